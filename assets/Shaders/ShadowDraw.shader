// Writes a brick's height into the shadow map; see Shaders/Shadows.
@blend max
@depth off
varying float height;
@vertex
void main() {
    vec3 position = WorldPosition();
    height = position.y + 1.0;
    // A stud is about one texel wide and would only fray the shadow, so its triangles get no area.
    gl_Position = aUv.x < 0.0 ? vec4(0.0, 0.0, 0.0, 1.0) : _ViewProjection * vec4(position, 1.0);
}
@fragment
void main() { fragColor = vec4(height); }
