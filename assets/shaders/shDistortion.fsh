#version 330 core
// Waves the picture up and down and reduces it towards black and white as
// v_fade grows.
in vec2 v_uv;
in vec4 v_colour;
uniform sampler2D u_tex;
uniform float v_distAmt;
uniform float v_distOffset;
uniform float v_fade;
out vec4 frag;

void main() {
  vec4 s = texture(u_tex, vec2(v_uv.x, v_uv.y + v_distAmt * sin(3.14 * 10.0 * v_uv.x + v_distOffset)));
  vec4 faded = (s.r > 0.5 || s.g > 0.5 || s.b > 0.5) ? vec4(1.0) : vec4(0.0, 0.0, 0.0, 1.0);
  frag = v_colour * ((1.0 - v_fade) * s + v_fade * faded);
}
