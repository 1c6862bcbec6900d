@vertex
void main() { gl_Position = _ViewProjection * vec4(WorldPosition(), 1.0); }
@fragment
uniform vec4 _Color;
void main() { fragColor = _Color; }
