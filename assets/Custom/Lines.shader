@include Shaders/VertexColor
@vertex
void main() { Place(aColor); }
