#version 330 core
// Bends the picture by a map of ripples, splitting the colours along the bend.
in vec2 v_uv;
in vec4 v_colour;
uniform sampler2D u_tex;
uniform sampler2D tex_waves;
uniform float fx_strength;
uniform float aspect;
uniform float aberration;
out vec4 frag;
void main() {
  vec2 offset = (texture(tex_waves, v_uv).rg - 0.5) * 2.0 * fx_strength;
  offset.x /= aspect;
  vec4 c = texture(u_tex, v_uv + offset);
  c += texture(u_tex, v_uv + offset * (1.0 - aberration)) * vec4(1.0, 0.0, 1.0, 1.0);
  c += texture(u_tex, v_uv + offset * (1.0 + aberration)) * vec4(0.0, 1.0, 1.0, 1.0);
  frag = c * vec4(0.5, 0.5, 0.33, 0.33);
}
