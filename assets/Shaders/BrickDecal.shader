#define DECAL
@include Shaders/Brick
