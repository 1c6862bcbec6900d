#define DECAL
@include Shaders/Glass
