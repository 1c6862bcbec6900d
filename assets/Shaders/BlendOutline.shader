@include Shaders/FullScreen
uniform sampler2D _SecondTex;

@pass
// The outline of the shape in _SecondTex: a white line, a coloured glow outside it and a faint wash inside.
@fragment
uniform vec4 _Color;
uniform float _PingPong;
float Shape(vec2 offset) { return texture(_SecondTex, uv + offset / vec2(textureSize(_SecondTex, 0))).a; }
void main() {
    float inside = smoothstep(0.35, 0.65, Shape(vec2(0.0)));
    float near = 0.25 * (Shape(vec2(1.0, 0.4)) + Shape(vec2(-0.4, 1.0)) + Shape(vec2(-1.0, -0.4)) + Shape(vec2(0.4, -1.0)));
    vec3 frame = texture(_MainTex, uv).rgb;
    vec3 outer = mix(frame, _Color.rgb, smoothstep(0.0, 0.12, near) * (0.75 + _PingPong));
    outer = mix(outer, vec3(1.0), smoothstep(0.12, 0.26, near));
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
