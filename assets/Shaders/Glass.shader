@queue 3000
@blend alpha
#define GLASS
@include Shaders/Plastic
