// Glossy plastic. Whatever is even across a flat face is worked out at the vertices.
// Define GLASS for the see-through kind, FACETS to make that sparkle, DECAL for a picture on one face, GROUND for
// terrain, STUDS for its studded tops and RIPPLES for water and ice. Define SMALL (not with GLASS) where faces cover few
// pixels: the highlight is then worked out at the vertices.
flat varying vec4 paint;   // The colour, and 1 over its strongest channel.
varying vec4 mirror;       // The reflected line of sight (see ToLampSpace), or the highlight if SMALL; the light
                           // that is not the sun's.
varying vec4 edges;
#ifdef RIPPLES
varying vec2 place;
#endif
#ifdef DECAL
varying vec3 decalPoint;  // The picture's uv, and whether it may lie here.
#endif
@include Shaders/Shadows

@both
float Saturate(float value) { return clamp(value, 0.0, 1.0); }

float Lobe(float alignment, float tightness) {
    float lobe = Saturate((alignment - 1.0) * tightness + 1.0);
    lobe *= lobe;
    return lobe * lobe;
}

// A spot from the camera's lamp, a tall streak beside it for upright curves, and the glow of the sky ahead on tops.
float Highlight(vec3 reflected) {
    float glow = 0.16 * Lobe(dot(reflected, vec3(0.45, 0.61, -0.65)), 1.3);
#ifdef GROUND
    return glow;
#else
    vec2 level = reflected.xz * inversesqrt(dot(reflected.xz, reflected.xz) + 0.02);
    float spot = Lobe(0.7071 * (reflected.y + reflected.z), 4.0);
    float streak = Lobe(dot(level, vec2(0.8, 0.6)), 2.0) * Saturate(1.0 - 3.0 * reflected.y);
    return 0.55 * spot + 0.2 * streak + glow;
#endif
}

@vertex
uniform vec4 _LampFill;   // Towards the camera's lamp, as strong as it shines.
uniform vec4 _LampLevel;  // xy: level, towards that lamp.
uniform sampler2D _LUT;
uniform float _Brightness;
uniform float _SideShade;  // Makes the steps of a hill readable.
uniform vec4 _DirX, _DirY, _DirZ, _DecalMapFit;

vec3 BaseColor() {
    bool fromPalette = aColor.g == 0.0 && aColor.b == 1.0;
    vec3 color = fromPalette ? texelFetch(_LUT, ivec2(aColor.r * 64.0, 0), 0).rgb : aColor.rgb;
    // The palette is authored for the option's default of a quarter; more gives paler colours.
    float pale = 0.25 + 0.75 * dot(color, vec3(0.3, 0.59, 0.11));
    return clamp(mix(color, vec3(pale), max(_Brightness - 0.25, 0.3 * _Brightness - 0.075) * 0.7), 0.0, 1.0);
}

// The sky, and a lamp that goes with the camera so that no side is ever dull and no two sides are alike.
float FillLight(vec3 normal) {
    float lamp = max(dot(normal, _LampFill.xyz), 0.0);
    float stud = aUv.x < 0.0 ? (0.1 + 0.14 * normal.y) * aUv.y - 0.2 : 0.0;
    return 0.71 - 0.11 * normal.y + 0.24 * lamp * (1.0 - 0.55 * normal.y) + stud - _SideShade * (1.0 - normal.y);
}

// To the side of the camera's lamp, up, and level towards that lamp.
vec3 ToLampSpace(vec3 direction) {
    vec2 back = _LampLevel.xy;
    return vec3(dot(direction.xz, vec2(-back.y, back.x)), direction.y, dot(direction.xz, back));
}

void main() {
    vec3 position = WorldPosition();
    vec3 normal = WorldNormal();
    vec3 color = BaseColor();
    paint = vec4(color, 1.0 / max(max(color.r, color.g), max(color.b, 0.01)));
    vec3 reflected = ToLampSpace(reflect(position - _CameraPosition, normal));
#ifdef SMALL
    mirror = vec4(Highlight(normalize(reflected)), 0.0, 0.0, FillLight(normal));
#else
    mirror = vec4(reflected, FillLight(normal));
#endif
    edges = aEdges;
#ifdef STUDS
    PlaceStuds(position);
#endif
#ifdef RIPPLES
    place = position.xz;
#endif
    PlaceInShadowMap(position, normal);
#ifdef DECAL
    vec2 onFace = vec2(dot(aPosition, _DirX.xyz), dot(aPosition, _DirY.xyz));
    // The face's "up" axis is the one that pointed down on screen when the decal was laid.
    vec2 uv = onFace * _DecalMapFit.xy + _DecalMapFit.zw;
    decalPoint = vec3(uv.x, 1.0 - uv.y, aColor.a * step(0.2, dot(aNormal, _DirZ.xyz)));
#endif
    gl_Position = _ViewProjection * vec4(position, 1.0);
}

@fragment
uniform sampler2D _DecalMap;
uniform sampler2D _RefractTex;
uniform sampler2D _Cube;
uniform float _Gloss, _Seam, _Outline, _Bold, _GlassOff;

const vec3 kFillTint = vec3(0.975, 0.99, 1.05);
const vec3 kSunColor = vec3(0.40, 0.37, 0.29);
const vec3 kSkyLight = vec3(0.0, 0.015, 0.05);
const float kBevelWidth = 0.075;
const float kSeamWidth = 0.016;

void main() {
    // The gloss, the seams' strength, their width, and the least opacity.
    vec4 finish = vec4(_Gloss, _Seam * (1.0 - _Outline), kSeamWidth * (1.0 + 4.0 * _Bold), _GlassOff);
    float sun = Sunlight();
    float direct = sun * SunFacing();
#ifdef SMALL
    float highlight = mirror.x;
#else
    vec3 reflected = normalize(mirror.xyz);
    float highlight = Highlight(reflected);
#endif
    vec4 color = vec4(paint.rgb, 1.0);
    vec3 hue = paint.rgb * paint.a;

    // A seam is never thinner than a pixel; it grows fainter instead.
    float toEdge = min(min(edges.x, edges.y), min(edges.z, edges.w));
    float perPixel = 1.0 / (fwidth(toEdge) + 1e-4);
    float seam = Saturate((finish.z - toEdge) * perPixel + 0.8) * Saturate(0.25 + 1.5 * finish.z * perPixel) * finish.y;
    float bevel = Saturate(1.0 - toEdge / kBevelWidth);
    float shine = (highlight * (0.4 + 0.6 * sun) + bevel * finish.y * (0.17 + 0.7 * direct)) * finish.x;
    vec3 light = mirror.w * kFillTint + direct * kSunColor;

#ifdef STUDS
    vec2 stud = GroundStud(sun);
    light *= stud.x;
    shine += stud.y * finish.x;
#endif
#ifdef RIPPLES
    // Moulded waves, which fade before they can shimmer.
    vec2 swell = sin(place.yx * vec2(0.61, 0.83));
    float wave = sin(dot(place, vec2(0.7, 1.9)) + 1.6 * swell.y) * sin(dot(place, vec2(1.1, -0.5)) + 1.3 * swell.x);
    wave *= Saturate(1.4 - 2.5 * fwidth(place.x + place.y));
    light *= 1.0 + 0.035 * wave;
    shine += 0.2 * Lobe(wave, 1.6) * sun;
#endif
#ifdef GLASS
    shine += texture(_Cube, reflected.xz * 0.5 + 0.5).r * 0.35;
#ifdef FACETS
    color.rgb = mix(color.rgb, texture(_RefractTex, reflected.xy * 0.5 + 0.5).rgb, 0.35);
#endif
    color.a = max(Saturate(0.34 + 0.7 * shine + 0.4 * bevel + seam), finish.w);
#endif
#ifdef DECAL
    vec4 picture = texture(_DecalMap, decalPoint.xy);
    float inside = step(max(abs(decalPoint.x - 0.5), abs(decalPoint.y - 0.5)), 0.5) * step(0.5, decalPoint.z);
    color = mix(color, vec4(picture.rgb, 1.0), picture.a * inside);
    hue = mix(hue, vec3(1.0), picture.a * inside);
#endif

    // Plastic grows richer in the shade, not greyer: a yellow turns towards orange, never olive.
    vec3 lit = color.rgb * light * mix(hue, vec3(1.0), Saturate(0.15 + 0.9 * light.g));
    lit += kSkyLight * (1.0 - direct);
    fragColor = vec4((lit + shine * (1.0 - 0.5 * lit) * mix(color.rgb, vec3(1.0), 0.45 + shine)) * (1.0 - seam), color.a);
}
