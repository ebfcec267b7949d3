#version 330 core
// One slice of the star field as a picture of the room's pixels under the view: each
// pixel its fold's sum cubed, stored as the float's four bytes. Painted only over the
// pixels an older picture, moved along, does not hold.
in vec2 v_pos;
uniform vec3 iResolution;
uniform float iTime;
uniform float uDepth;  // the slice's s
uniform vec2 uView;    // the room pixel at the picture's corner
out vec4 frag;

void main() {
  // The field's own sum for this slice, as the whole field's shader takes it.
  vec2 uv = (v_pos + uView) / iResolution.xy - 0.5;
  uv.y *= -iResolution.y / iResolution.x;
  vec3 dir = vec3(uv * 0.8, 1.0);
  float time = iTime * 0.005 + 0.25;
  vec3 from = vec3(1.0, 0.5, 0.5) + vec3(time * 2.0, time, -2.0);
  float s = uDepth;
  vec3 p = from + s * dir * 0.5;
  p = abs(vec3(0.85) - mod(p, vec3(1.7)));
  float pa = 0.0, a = 0.0;
  float d = dot(p, p);
  for (int i = 0; i < 17; i++) {
    p = abs(p) * (1.0 / d) - 0.53;
    d = dot(p, p);
    float l = sqrt(d);
    a += abs(l - pa);
    pa = l;
  }
  a *= a * a;
  uint b = floatBitsToUint(a);
  frag = vec4(uvec4(b, b >> 8u, b >> 16u, b >> 24u) & 255u) / 255.0;
}
