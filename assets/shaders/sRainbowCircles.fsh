#version 330 core
// Rings of six colours moving outward from the surface's centre, shown where the surface has ink.
in vec2 v_uv;
in vec4 v_colour;
uniform sampler2D u_tex;
uniform float u_time;
out vec4 frag;
void main() {
  vec2 p = vec2(1.0 - 2.0 * v_uv.x, 1.0 - 2.0 * v_uv.y);
  float strength = fract(u_time - 2.5 * (length(p) * 0.5));
  vec3 c;
  if (strength > 0.166 * 5.0) c = vec3(1.0, 0.47, 0.455);
  else if (strength > 0.166 * 4.0) c = vec3(0.99, 0.75, 0.40);
  else if (strength > 0.166 * 3.0) c = vec3(0.99, 0.99, 0.59);
  else if (strength > 0.166 * 2.0) c = vec3(0.62, 0.88, 0.62);
  else if (strength > 0.166) c = vec3(0.62, 0.755, 0.81);
  else c = vec3(0.8, 0.6, 0.79);
  frag = vec4(c, texture(u_tex, v_uv).a);
}
