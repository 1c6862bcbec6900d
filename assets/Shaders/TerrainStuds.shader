#define STUDS
@include Shaders/GroundStuds
@include Shaders/Terrain
// Kept together, since a change of shader costs time.
@queue 2110
