@queue 3000
@include Shaders/VertexColor
@vertex
uniform vec4 _Color;
void main() { Place(aColor * _Color); }
