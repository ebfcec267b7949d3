#version 330 core
// Nine taps along `direction` (in 1024ths), weighted as a small gaussian.
in vec2 v_uv;
in vec4 v_colour;
uniform sampler2D u_tex;
uniform vec2 direction;
out vec4 frag;

void main() {
  float w[5] = float[](0.2270270270, 0.1945945946, 0.1216216216, 0.0540540541, 0.0162162162);
  vec4 sum = vec4(0.0);
  for (int k = -4; k <= 4; ++k) sum += w[abs(k)] * texture(u_tex, v_uv + float(k) * direction / 1024.0);
  frag = sum * v_colour;
}
