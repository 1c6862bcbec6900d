@include Shaders/FullScreen

@pass
@fragment
void main() { fragColor = texture(_MainTex, uv); }

@pass
@fragment
void main() { fragColor = vec4(texture(_MainTex, uv).rgb, 1.0); }
