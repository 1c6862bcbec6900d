#define RIPPLES
@queue 2100
@include Shaders/Plastic
