#define GROUND
// After the bricks, which hide much of it.
@queue 2100
@include Shaders/Plastic
