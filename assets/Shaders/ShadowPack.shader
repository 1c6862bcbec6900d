@bits on
@include Shaders/FullScreen
@include Shaders/ShadowLevels
uint Level(int x, int y) {
    ivec2 texel = clamp(ivec2(gl_FragCoord.xy) + ivec2(x, y), ivec2(0), textureSize(_MainTex, 0) - 1);
    return uint(clamp(LevelOf(texelFetch(_MainTex, texel, 0).r - 1.0), 0.0, kTopLevel));
}
void main() {
    uint centre = Level(0, 0);
    fragBits = uvec4(Level(-1, -1) | Level(0, -1) << 7 | Level(1, -1) << 14 | Level(-1, 0) << 21 | centre << 28,
                     Level(1, 0) | Level(-1, 1) << 7 | Level(0, 1) << 14 | Level(1, 1) << 21 | centre >> 4 << 28, 0u, 0u);
}
