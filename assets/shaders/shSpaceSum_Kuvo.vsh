#version 330 core
// Hands the room position on, so the star field is laid out in room pixels.
in vec2 a_pos;
in vec2 a_uv;
in vec4 a_colour;
uniform mat4 u_proj;
out vec2 v_pos;
void main() {
  gl_Position = u_proj * vec4(a_pos, 0.0, 1.0);
  v_pos = a_pos;
}
