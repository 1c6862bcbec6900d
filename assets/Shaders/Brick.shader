@pass
@include Shaders/Plastic
@pass
@small
#define SMALL
@include Shaders/Plastic
