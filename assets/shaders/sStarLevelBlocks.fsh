#version 330 core
// The star look's obstacles: the silhouettes of the obstacle surface filled
// with a repeating texture that follows the room, with an inside outline.
in vec2 v_uv;
in vec4 v_colour;
uniform sampler2D u_tex;
uniform sampler2D u_block_texture;
uniform float u_outline_w;
uniform float u_outline_h;
uniform float u_texture_h_offset;
uniform float u_texture_v_offset;
uniform float u_tex_size;
uniform vec2 u_cam_pos;
uniform vec3 u_outline_color;
out vec4 frag;

void main() {
  float a0 = texture(u_tex, v_uv).a;
  float m = 1.0;
  for (int i = -1; i <= 1; ++i)
    for (int j = -1; j <= 1; ++j)
      m = min(m, texture(u_tex, v_uv + vec2(u_outline_w * float(i), u_outline_h * float(j))).a);
  if (m == 0.0 && a0 > 0.0) {
    frag = vec4(u_outline_color, 1.0);
    return;
  }
  vec2 o = vec2(u_texture_h_offset, u_texture_v_offset) - u_cam_pos / u_tex_size;
  vec2 st = fract(v_uv * vec2(800.0 / u_tex_size, 608.0 / u_tex_size) - o);
  frag = texture(u_block_texture, st) * vec4(1.0, 1.0, 1.0, a0);
}
