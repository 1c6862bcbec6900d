#define RIPPLES
@include Shaders/Terrain
@queue 2120
