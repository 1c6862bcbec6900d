// A gradient from the ground to the zenith, and a motif tiled over a ceiling and a floor that are endlessly far away.
@depthwrite off
@cull off
varying vec3 direction;
@vertex
uniform mat4 _ClipToDirection;
void main() {
    direction = mat3(_ClipToDirection) * vec3(aPosition.xy, 1.0);
    gl_Position = vec4(aPosition.xy, 1.0, 1.0);
}
@fragment
uniform vec4 _Zenith, _Horizon, _Nadir, _MotifColor;
uniform float _MotifScale;
uniform sampler2D _Motif;
void main() {
    vec3 ray = normalize(direction);
    float height = abs(ray.y);
    float away = 1.0 - height;
    vec3 color = mix(ray.y > 0.0 ? _Zenith.rgb : _Nadir.rgb, _Horizon.rgb, away * away * away);
    vec4 motif = textureLod(_Motif, fract(ray.xz * (_MotifScale / (height + 0.3))), 0.0) * _MotifColor;
    fragColor = vec4(mix(color, motif.rgb, motif.a * min(height * 6.0, 1.0)), 1.0);
}
