@include Shaders/FullScreen
void main() { fragColor = texture(_MainTex, uv); }
