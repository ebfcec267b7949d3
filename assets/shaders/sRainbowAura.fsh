#version 330 core
// Three soft coloured blobs drift over the sprite and are added to its colour;
// u_visibility (0 to 1) scales the glow and the sprite keeps its own alpha.
in vec2 v_uv;
in vec4 v_colour;
uniform sampler2D u_tex;
uniform float u_time;
uniform float u_visibility;
out vec4 frag;

float blob(vec2 p, vec2 centre, float radius) {
  float d = length(p - centre) / radius;
  return exp(-d * d);
}

void main() {
  vec4 base = texture(u_tex, v_uv) * v_colour;
  vec2 p = fract(v_uv * 1.0);
  float t = u_time;
  vec2 c1 = vec2(0.5 + 0.35 * sin(t * 1.3), 0.5 + 0.35 * cos(t * 0.9));
  vec2 c2 = vec2(0.5 + 0.35 * sin(t * 0.8 + 2.1), 0.5 + 0.35 * cos(t * 1.4 + 1.0));
  vec2 c3 = vec2(0.5 + 0.35 * sin(t * 1.1 + 4.2), 0.5 + 0.35 * cos(t * 0.7 + 3.3));
  vec3 glow = vec3(1.0, 0.35, 0.6) * blob(p, c1, 0.45)
            + vec3(0.35, 0.9, 1.0) * blob(p, c2, 0.45)
            + vec3(1.0, 0.9, 0.3) * blob(p, c3, 0.45);
  frag = vec4(min(base.rgb + glow * u_visibility, vec3(1.0)), base.a);
}
