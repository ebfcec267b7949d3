#version 330 core
// Passes the picture through unchanged.
in vec2 v_uv;
in vec4 v_colour;
uniform sampler2D u_tex;
out vec4 frag;

void main() { frag = v_colour * texture(u_tex, v_uv); }
