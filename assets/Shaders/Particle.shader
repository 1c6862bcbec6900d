@queue 3100
@blend alpha
@depthwrite off
@cull off
varying vec4 tint;
varying vec2 corner;
@vertex
void main() {
    vec3 center = WorldPosition();
    vec3 sight = normalize(center - _CameraPosition);
    vec3 right = normalize(cross(vec3(0.01, 1.0, 0.0), sight));
    tint = aColor;
    corner = sign(aUv);
    gl_Position = _ViewProjection * vec4(center + right * aUv.x + cross(sight, right) * aUv.y, 1.0);
}
@fragment
void main() { fragColor = vec4(tint.rgb, tint.a * clamp(1.6 - 1.6 * dot(corner, corner), 0.0, 1.0)); }
