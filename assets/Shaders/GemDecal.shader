#define DECAL
@include Shaders/Gem
