#version 330 core
// The flooded rooms' shimmer: pixels under the water mask (red channel) shift
// sideways along a sine that runs down the picture and moves with the phase.
in vec2 v_uv;
in vec4 v_colour;
uniform sampler2D u_tex;
uniform sampler2D shaderMask;
uniform float distAmount;
uniform float distPhase;
out vec4 frag;

void main() {
  float m = texture(shaderMask, v_uv).r;
  vec2 uv = vec2(v_uv.x + m * distAmount * sin(0.005 * (100000.0 * v_uv.y - distPhase)), v_uv.y);
  frag = v_colour * texture(u_tex, uv);
}
