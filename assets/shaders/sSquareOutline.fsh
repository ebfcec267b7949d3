#version 330 core
// Square outline: a transparent pixel with ink at one of the eight offsets takes the outline colour.
in vec2 v_uv;
in vec4 v_colour;
uniform sampler2D u_tex;
uniform float outline_width;
uniform float outline_height;
uniform vec3 outline_color;
out vec4 frag;
void main() {
  float m = 0.0;
  for (int i = -1; i <= 1; i++) {
    for (int j = -1; j <= 1; j++) {
      vec2 uv = v_uv + vec2(outline_width * float(i), outline_height * float(j));
      m = max(m, texture(u_tex, uv).a);
    }
  }
  vec4 base = texture(u_tex, v_uv);
  if (m > 0.0 && base.a == 0.0) {
    frag = vec4(outline_color, m);
  } else {
    frag = v_colour * base;
  }
}
