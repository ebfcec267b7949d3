#version 330 core
// Six bands of colour in a spiral about the surface's centre; the surface gives only the shape (its alpha).
in vec2 v_uv;
in vec4 v_colour;
uniform sampler2D u_tex;
uniform float u_time;
out vec4 frag;
void main() {
  const float PI = 3.14159265359;
  vec2 p = vec2(1.0 - 2.0 * v_uv.x, 1.0 - 2.0 * v_uv.y);
  float s = fract(atan(p.y, p.x) * (-0.5 / PI) + u_time - 0.25 * length(p));
  vec3 c;
  if (s > 0.166 * 5.0) c = vec3(1.0, 0.25, 0.20);
  else if (s > 0.166 * 4.0) c = vec3(1.0, 0.63, 0.01);
  else if (s > 0.166 * 3.0) c = vec3(1.0, 0.82, 0.01);
  else if (s > 0.166 * 2.0) c = vec3(0.26, 0.75, 0.12);
  else if (s > 0.166) c = vec3(0.07, 0.6, 0.95);
  else c = vec3(0.73, 0.36, 0.82);
  frag = vec4(c, texture(u_tex, v_uv).a);
}
