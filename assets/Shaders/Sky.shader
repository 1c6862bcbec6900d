// A gradient from the ground to the zenith, and a motif tiled over a ceiling and a floor that are endlessly far away.
@depthwrite off
@cull off
varying vec3 direction;
flat varying vec3 zenith, horizon, nadir;
flat varying vec4 motifColor;
flat varying float motifScale;
@vertex
uniform mat4 _ClipToDirection;
uniform vec4 _Zenith, _Horizon, _Nadir, _MotifColor;
uniform float _MotifScale;
uniform vec4 _Ground;  // The terrain's lowest x and z, then its highest.

vec3 RayThrough(vec2 clip) { return mat3(_ClipToDirection) * vec3(clip, 1.0); }

bool MeetsGround(vec2 clip) {
    vec3 ray = RayThrough(clip);
    vec2 hit = _CameraPosition.xz - ray.xz * (_CameraPosition.y / min(ray.y, -0.0001));
    return ray.y < 0.0 && _CameraPosition.y > 0.0 && all(greaterThan(vec4(hit, _Ground.zw), vec4(_Ground.xy, hit)));
}

void main() {
    vec2 here = aPosition.xy;
    direction = RayThrough(here);
    zenith = _Zenith.rgb;
    horizon = _Horizon.rgb;
    nadir = _Nadir.rgb;
    motifColor = _MotifColor;
    motifScale = _MotifScale;
    // A software renderer shades hidden pixels too, so a tile that lies wholly behind the terrain gets no area.
    bool hidden = MeetsGround(here) && MeetsGround(aUv) && MeetsGround(vec2(here.x, aUv.y)) && MeetsGround(vec2(aUv.x, here.y));
    gl_Position = vec4(hidden ? vec2(0.0) : here, 1.0, 1.0);
}
@fragment
uniform sampler2D _Motif;
void main() {
    vec3 ray = normalize(direction);
    float height = abs(ray.y);
    float away = 1.0 - height;
    vec3 color = mix(ray.y > 0.0 ? zenith : nadir, horizon, away * away * away);
    vec4 motif = textureLod(_Motif, fract(ray.xz * (motifScale / (height + 0.3))), 0.0) * motifColor;
    fragColor = vec4(mix(color, motif.rgb, motif.a * min(height * 6.0, 1.0)), 1.0);
}
