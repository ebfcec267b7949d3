#version 330 core
// Three soft coloured blobs drift over the sprite and are added to its colour;
// u_visibility (0 to 1) scales the glow and the sprite keeps its own alpha.
// Sprites share texture pages, so the blobs live in screen space: each is a
// smooth periodic lobe about the size of a box, wandering with u_time.
in vec2 v_uv;
in vec4 v_colour;
uniform sampler2D u_tex;
uniform float u_time;
uniform float u_visibility;
out vec4 frag;

const float TAU = 6.2831853;

float blob(vec2 p, vec2 centre) {
  vec2 d = 0.5 + 0.5 * cos(TAU * (p - centre));
  return pow(d.x * d.y, 3.0);
}

void main() {
  vec4 base = texture(u_tex, v_uv) * v_colour;
  vec2 p = gl_FragCoord.xy / 56.0;
  float t = u_time;
  vec2 c1 = vec2(0.30 * sin(t * 1.3), 0.30 * cos(t * 0.9));
  vec2 c2 = vec2(0.33 + 0.30 * sin(t * 0.8 + 2.1), 0.33 + 0.30 * cos(t * 1.4 + 1.0));
  vec2 c3 = vec2(0.66 + 0.30 * sin(t * 1.1 + 4.2), 0.66 + 0.30 * cos(t * 0.7 + 3.3));
  vec3 glow = vec3(1.0, 0.30, 0.65) * blob(p, c1)
            + vec3(0.30, 0.85, 1.0) * blob(p, c2)
            + vec3(1.0, 0.90, 0.30) * blob(p, c3);
  frag = vec4(min(base.rgb + glow * u_visibility, vec3(1.0)), base.a);
}
