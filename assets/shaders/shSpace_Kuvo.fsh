#version 330 core
// A volumetric fractal star field: five slices through a folded space, each
// pixel summing how fast the fold's length changes along its ray.
in vec2 v_pos;
uniform vec3 iResolution;
uniform float iTime;
out vec4 frag;

void main() {
  // The field is taken at the middle of the room's pixel, so a view standing between
  // pixels shows the same stars as one on them.
  vec2 uv = (floor(v_pos) + 0.5) / iResolution.xy - 0.5;
  uv.y *= -iResolution.y / iResolution.x;
  vec3 dir = vec3(uv * 0.8, 1.0);
  float time = iTime * 0.005 + 0.25;
  vec3 from = vec3(1.0, 0.5, 0.5) + vec3(time * 2.0, time, -2.0);
  float s = 0.1, fade = 1.0;
  vec3 v = vec3(0.0);
  for (int r = 0; r < 5; r++) {
    vec3 p = from + s * dir * 0.5;
    p = abs(vec3(0.85) - mod(p, vec3(1.7)));
    float pa = 0.0, a = 0.0;
    // The fold's squared length carried from step to step: one division and one
    // root a step.
    float d = dot(p, p);
    for (int i = 0; i < 17; i++) {
      p = abs(p) * (1.0 / d) - 0.53;
      d = dot(p, p);
      float l = sqrt(d);
      a += abs(l - pa);
      pa = l;
    }
    a *= a * a;
    v += fade;
    v += vec3(s, s * s, s * s * s * s) * a * 0.0015 * fade;
    fade *= 0.73;
    s += 0.1;
  }
  v = mix(vec3(length(v)), v, 0.85);
  frag = vec4(v * 0.01, 1.0);
}
