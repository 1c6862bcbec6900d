@include Shaders/ShadowLevels
// Define SMALL where faces cover few pixels: the map is then read at one texel, with no filter.
varying vec4 shadowPoint;  // Texels across and up, the level, and how squarely the sun meets the face.
uniform usampler2D _ShadowBlocks;

@vertex
uniform mat4 _ShadowCamera;
uniform vec4 _ShadowPlacing;  // The map's texels across and up, and a filter's reach in world units.
uniform float _ShadowRatio;
uniform float _GetShadow;

const vec3 kToSun = vec3(0.4056, 0.8192, 0.4056);
const float kHeightBias = 0.04;

void PlaceInShadowMap(vec3 position, vec3 normal) {
    // Step off the face by as much as its height in the map can differ within the filter's reach.
    float steepness = length(vec3(0.0, dot(normal, kToSun) / kToSun.y, 0.0) - normal);
    position += normal * (_ShadowPlacing.z * min(steepness, 1.2));
    vec2 clip = (_ShadowCamera * vec4(position, 1.0)).xy;
    bool receives = _GetShadow * _ShadowRatio > 0.0;
    float level = receives ? LevelOf(position.y + kHeightBias) : kTopLevel + 1.0;
    shadowPoint = vec4((clip * 0.5 + 0.5) * _ShadowPlacing.xy, level, max(dot(normal, kToSun), 0.0) * (0.6 + 0.4 * normal.y));
}

@fragment
vec3 SplineWeights(float t) { return vec3(0.5 * (1.0 - t) * (1.0 - t), 0.5 + t - t * t, 0.5 * t * t); }

float SunFacing() { return shadowPoint.w; }

// From 0 in full shadow to 1.
float Sunlight() {
    // A sampled texel costs a software renderer less than a fetched one, and the sampler keeps it on the map.
    vec2 corner = floor(shadowPoint.xy);
    uvec2 block = texture(_ShadowBlocks, (corner + 0.5) / vec2(textureSize(_ShadowBlocks, 0))).xy;
    ivec4 own = ivec4(max(shadowPoint.z, 0.0));
    float centre = float(int(block.x >> 28 | block.y >> 28 << 4) <= own.x);
#ifdef SMALL
    return centre;
#endif
    vec4 low = vec4(lessThanEqual(ivec4(uvec4(block.x) >> uvec4(0, 7, 14, 21) & 127u), own));
    vec4 high = vec4(lessThanEqual(ivec4(uvec4(block.y) >> uvec4(0, 7, 14, 21) & 127u), own));
    vec2 within = shadowPoint.xy - corner;
    return dot(mat3(low.xyz, low.w, centre, high) * SplineWeights(within.y), SplineWeights(within.x));
}
