#version 330 core
// Plain pass-through: position by the projection, colour and texture coordinate handed on.
in vec2 a_pos;
in vec2 a_uv;
in vec4 a_colour;
uniform mat4 u_proj;
out vec2 v_uv;
out vec4 v_colour;
void main() {
  gl_Position = u_proj * vec4(a_pos, 0.0, 1.0);
  v_uv = a_uv;
  v_colour = a_colour;
}
