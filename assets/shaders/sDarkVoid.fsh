#version 330 core
// The dark voids: every shape of the void surface gets a coloured outline, a
// texture that drifts with time and camera inside, and a wobble from the
// distortion texture.
in vec2 v_uv;
in vec4 v_colour;
uniform sampler2D u_tex;
uniform sampler2D u_inner_texture;
uniform sampler2D distort_tex;
uniform float u_outline_w;
uniform float u_outline_h;
uniform float u_texture_h_offset;
uniform float u_texture_v_offset;
uniform float u_tex_size;
uniform vec2 u_cam_pos;
uniform vec3 u_outline_color;
uniform float distort_time;
uniform float distort_size;
uniform float distort_strength;
out vec4 frag;

void main() {
  // The wobble swings both ways about grey, so a shape is drawn where its mask kills.
  float dx = distort_strength * (texture(distort_tex, fract(v_uv * distort_size + vec2(0.0, distort_time))).r - 0.5);
  float dy =
      distort_strength * (texture(distort_tex, fract(v_uv * distort_size * 2.0 + vec2(0.0, 1.5 * distort_time))).r - 0.5);
  vec2 q = v_uv + vec2(dx, dy);
  float a = texture(u_tex, q).a;
  float m = 1.0;
  for (int i = -1; i <= 1; ++i)
    for (int j = -1; j <= 1; ++j)
      m = min(m, texture(u_tex, q + vec2(u_outline_w * float(i), u_outline_h * float(j))).a);
  if (m == 0.0 && a > 0.0) {
    frag = vec4(u_outline_color, a);
    return;
  }
  vec2 offset = vec2(u_texture_h_offset, u_texture_v_offset) - u_cam_pos / (0.75 * u_tex_size);
  vec4 inner = texture(u_inner_texture, fract(v_uv * vec2(800.0 / u_tex_size, 608.0 / u_tex_size) - offset));
  frag = vec4(1.0, 1.0, 1.0, a) * inner;
}
