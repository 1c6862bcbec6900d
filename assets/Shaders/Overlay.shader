@blend premultiplied
@depth off
@depthwrite off
@cull off
varying vec2 uv;
varying vec4 tint;
flat varying float premultiplied;
@vertex
uniform float _Premultiplied;
void main() {
    uv = aUv;
    premultiplied = _Premultiplied;
    tint = vec4(aColor.rgb * aColor.a, aColor.a);
    gl_Position = _ViewProjection * vec4(aPosition.xy, 0.0, 1.0);
}
@fragment
uniform sampler2D _MainTex;
void main() {
    vec4 texel = texture(_MainTex, uv);
    fragColor = vec4(texel.rgb * max(texel.a, premultiplied), texel.a) * tint;
}
