// Unlit vertex colours, pulled a little towards the camera so that they never fight with the surface they lie on.
@blend alpha
@depthwrite off
@cull off
varying vec4 tint;
@vertex
const float kPull = 0.004;
void Place(vec4 color) {
    tint = color;
    gl_Position = _ViewProjection * vec4(mix(WorldPosition(), _CameraPosition, kPull), 1.0);
}
@fragment
void main() { fragColor = tint; }
