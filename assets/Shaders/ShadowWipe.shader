// Before the bricks of the same patch.
@queue 1000
@depth off
@include Shaders/Flat
