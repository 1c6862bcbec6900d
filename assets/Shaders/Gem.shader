#define FACETS
@include Shaders/Glass
