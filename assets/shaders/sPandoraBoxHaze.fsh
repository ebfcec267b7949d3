#version 330 core
// The haze over the box arena's copies: the picture wobbles by the red channel
// of a scrolling distortion texture.
in vec2 v_uv;
in vec4 v_colour;
uniform sampler2D u_tex;
uniform sampler2D distort_tex;
uniform float time;
out vec4 frag;

void main() {
  float dx = 0.02 * texture(distort_tex, fract(v_uv * 2.0 + vec2(0.0, time))).r;
  float dy = 0.02 * texture(distort_tex, fract(v_uv * 4.0 + vec2(0.0, 1.5 * time))).r;
  frag = v_colour * texture(u_tex, v_uv + vec2(dx, dy));
}
