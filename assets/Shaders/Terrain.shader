#define GROUND
@queue 2100
@include Shaders/GroundStuds
@include Shaders/Plastic
