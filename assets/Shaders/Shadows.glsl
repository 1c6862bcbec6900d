// The shadow map holds, for each ray of the sun, 1 more than the height of the highest thing on it. A level face is
// then the same in every texel, so that it needs no bias and cannot stripe.
varying vec3 shadowPoint;  // Texels across and up, and the height.
uniform sampler2D _ShadowTex;

@vertex
uniform mat4 _ShadowCamera;
uniform float _ShadowRatio;
uniform float _GetShadow;

const vec3 kToSun = vec3(0.4056, 0.8192, 0.4056);
const float kFilterReach = 2.0;  // Texels.
const float kHeightBias = 0.04;
const float kAboveAll = 1000.0;

void PlaceInShadowMap(vec3 position, vec3 normal) {
    vec2 size = vec2(textureSize(_ShadowTex, 0)) * vec2(1.0, _ShadowRatio);
    vec2 perUnit = vec2(length(transpose(_ShadowCamera)[0].xyz), length(transpose(_ShadowCamera)[1].xyz)) * size * 0.5;
    float texel = 1.0 / max(min(perUnit.x, perUnit.y), 0.01);
    // Step off the face by as much as its height in the map can differ within the filter's reach.
    float steepness = length(vec3(0.0, dot(normal, kToSun) / kToSun.y, 0.0) - normal);
    position += normal * (kFilterReach * texel * min(steepness, 1.2));
    vec2 clip = (_ShadowCamera * vec4(position, 1.0)).xy;
    bool receives = _GetShadow * _ShadowRatio > 0.0;
    shadowPoint = vec3((clip * 0.5 + 0.5) * size, receives ? max(position.y + 1.0 + kHeightBias, 0.0) : kAboveAll);
}

@fragment
float HeightAt(ivec2 texel) { return texelFetch(_ShadowTex, texel, 0).r; }

vec3 LitRow(ivec2 texel) {
    vec3 heights = vec3(HeightAt(texel - ivec2(1, 0)), HeightAt(texel), HeightAt(texel + ivec2(1, 0)));
    return step(heights, shadowPoint.zzz);
}

vec3 SplineWeights(float t) { return vec3(0.5 * (1.0 - t) * (1.0 - t), 0.5 + t - t * t, 0.5 * t * t); }

float Sunlight() {
    ivec2 texel = clamp(ivec2(shadowPoint.xy), ivec2(1), textureSize(_ShadowTex, 0) - 2);
    vec2 within = fract(shadowPoint.xy);
    mat3 lit = mat3(LitRow(texel - ivec2(0, 1)), LitRow(texel), LitRow(texel + ivec2(0, 1)));
    return dot(lit * SplineWeights(within.y), SplineWeights(within.x));
}
