@include Shaders/FullScreen
uniform sampler2D _SecondTex;

@pass
// The outline of the shape in _SecondTex: a white line, a coloured glow outside it and a faint wash inside.
@fragment
uniform vec4 _Color;
uniform float _PingPong;
float Shape(vec2 offset) { return texture(_SecondTex, uv + offset / vec2(textureSize(_SecondTex, 0))).a; }
float Around(vec2 offset) {
    vec2 turned = vec2(-offset.y, offset.x);
    return Shape(offset) + Shape(turned) + Shape(-offset) + Shape(-turned);
}
void main() {
    // Blurred, so that its contours do not show the small texture's steps: 0.5 on the shape's edge.
    float near = 0.12 * Shape(vec2(0.0)) + 0.11 * (Around(vec2(0.75, 0.3)) + Around(vec2(0.6, 1.45)));
    float inside = smoothstep(0.46, 0.56, near);
    vec3 frame = texture(_MainTex, uv).rgb;
    vec3 outer = mix(frame, _Color.rgb, smoothstep(0.01, 0.12, near) * (0.75 + _PingPong));
    outer = mix(outer, vec3(1.0), smoothstep(0.2, 0.32, near));
    fragColor = vec4(mix(outer, frame + 0.25 * (_PingPong + 0.15), inside), 1.0);
}

@pass
// The ghost picture over the frame.
@fragment
void main() {
    vec4 ghost = texture(_SecondTex, uv);
    fragColor = mix(texture(_MainTex, uv), vec4(ghost.rgb, 1.0), ghost.a);
}

@pass
// A photo: picture files hold colours that are not multiplied by their alpha.
@fragment
void main() {
    vec4 frame = texture(_MainTex, uv);
    fragColor = vec4(frame.rgb / max(frame.a, 0.001), frame.a);
}
