// The frame of every shader that covers its whole target.
@depth off
@depthwrite off
@cull off
varying vec2 uv;
@vertex
void main() {
    uv = aUv;
    gl_Position = vec4(aPosition.xy, 1.0, 1.0);
}
@fragment
uniform sampler2D _MainTex;
