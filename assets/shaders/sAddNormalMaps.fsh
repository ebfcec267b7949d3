#version 330 core
// A normal-map sprite laid over the flat normal at the strength of its alpha.
in vec2 v_uv;
in vec4 v_colour;
uniform sampler2D u_tex;
out vec4 frag;
void main() {
  vec4 texel = texture(u_tex, v_uv);
  frag = vec4(mix(vec3(0.5, 0.5, 1.0), texel.rgb, v_colour.a), 1.0);
}
