// The ground's studs are too many to be triangles: they are traced, one a cell, on a top face whose uv gives their
// radius and height. Each is drawn half sunk into the face, and shorter at a low angle, so that it stays in its cell.
varying vec4 studded;  // World x and z, then the way from the foot of a stud to where its cap is seen.
flat varying float radius;

@vertex
void PlaceStuds(vec3 position) {
    vec3 sight = position - _CameraPosition;
    studded = vec4(position.xz, sight.xz * (aUv.y / max(-sight.y, 0.01)));
    radius = aUv.x;
}

@fragment
const float kLongestLean = 0.38;
const vec2 kSunOverGround = vec2(0.7071);

float Within(vec2 offset, vec2 pixel) {
    float reach = length(offset);
    return clamp((radius - reach) * reach / (dot(abs(offset), pixel) + 1e-5) + 0.5, 0.0, 1.0);
}

// Gives a factor for the light and an addition to the shine.
vec2 GroundStud(float sun) {
    vec2 pixel = 0.8 * fwidth(studded.xy);
    vec2 spot = fract(studded.xy + 0.5) - 0.5;
    float run = length(studded.zw) + 1e-5;
    vec2 toEye = studded.zw * (-1.0 / run);
    float lean = 0.5 * min(run, kLongestLean);

    vec2 onCap = spot + toEye * lean;
    vec2 onFoot = spot - toEye * lean;
    float cap = Within(onCap, pixel);
    float body = Within(spot - toEye * clamp(dot(spot, toEye), -lean, lean), pixel);

    float across = clamp(dot(spot, vec2(-toEye.y, toEye.x)) / radius, -1.0, 1.0);
    float facing = sqrt(1.0 - across * across);
    vec2 normal = toEye * facing + vec2(-toEye.y, toEye.x) * across;
    float side = 0.64 + 0.13 * facing + 0.06 * across + 0.2 * sun * max(dot(normal, kSunOverGround), 0.0);

    float shade = clamp(1.0 - (length(onFoot + kSunOverGround * 0.07) - radius) * 11.0, 0.0, 1.0);
    float light = mix(mix(1.0 - shade * (0.07 + 0.1 * sun), side, body), 1.05, cap);
    float rim = clamp(1.0 - (radius - length(onCap)) * 16.0, 0.0, 1.0) * cap;
    float shine = rim * (0.1 + 0.25 * sun) * (0.65 + dot(onCap, toEye + 0.5 * kSunOverGround));

    // Studs of a few pixels would shimmer; they fade to their mean.
    float contrast = clamp(1.5 - 4.0 * max(pixel.x, pixel.y), 0.0, 1.0);
    return mix(vec2(0.95, 0.01), vec2(light, shine), contrast);
}
@both
