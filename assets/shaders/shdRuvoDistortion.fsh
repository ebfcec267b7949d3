#version 330 core
// Every pixel takes its colour from a point up and to the left of it by a small
// amount that differs from pixel to pixel and changes with the counter.
in vec2 v_uv;
in vec4 v_colour;
uniform sampler2D u_tex;
uniform float u_uCounter;
uniform float intensity;
out vec4 frag;

void main() {
  float r = intensity * fract(sin((u_uCounter + v_uv.x) * 12.9898 + v_uv.y * 78.233) * 43758.5453);
  frag = v_colour * texture(u_tex, v_uv - vec2(r, r));
}
