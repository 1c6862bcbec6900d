@include Shaders/Plastic
