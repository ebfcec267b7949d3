#version 330 core
// An endless glowing tunnel flown through along a winding path: a short ray march
// through folded bars, with dark lines of a set thickness that take no glow.
in vec2 v_uv;
in vec4 v_colour;
uniform float u_time;
uniform float u_shadow_line_thicness;
out vec4 frag;

float glow;

vec2 tunnelPath(float z) {
  float a = sin(0.2 * z + 1.5);
  float b = sin(0.2 * z);
  return vec2(2.0 * a, a * b);
}

vec2 turn(vec2 p, float a) { return vec2(p.x * cos(a) + p.y * sin(a), -p.x * sin(a) + p.y * cos(a)); }

vec2 sectors(vec2 p, float angle) {
  float a = (p.x == 0.0 && p.y == 0.0) ? 0.0 : atan(p.y, p.x);
  a = mod(a - angle * 0.5, angle) - angle * 0.5;
  return vec2(cos(a), sin(a)) * length(p);
}

vec2 mirror(vec2 p, vec2 offset) {
  p = abs(p) - offset;
  if (p.x < p.y) p = p.yx;
  return p;
}

float field(vec3 p) {
  p.xy -= tunnelPath(p.z);
  p.xy = turn(p.xy, 0.07 * p.z);
  vec3 q = p;
  q.xy = sectors(q.xy, 6.28 / 7.0);
  q.xy = mirror(q.xy, vec2(1.0, 0.7));
  q.xy = turn(q.xy, 0.4 * q.z);
  q.xy = mirror(q.xy, vec2(0.1, 0.2));
  q.xy = sectors(q.xy, 6.28 / 3.0);
  float lines = length(q.xy) - u_shadow_line_thicness;

  p.z = mod(p.z + 0.4, 0.8) - 0.4;
  p.xy = sectors(p.xy, 0.785 * 3.0);
  p.xz = mirror(p.xz, vec2(5.0, 0.01));
  p.xy = sectors(p.xy, 0.785 * 0.5);
  p.x = abs(p.x) - 2.1;
  p.xy = mirror(p.xy, vec2(0.4, 2.0));
  vec3 a = abs(p);
  vec3 m = max(a, a.yzx);
  float bars = min(m.x, min(m.y, m.z)) - 0.02;
  glow += 0.005 / (0.01 + bars * bars);
  return min(bars, lines);
}

void main() {
  vec2 uv = vec2(2.0 * v_uv.x - 1.0, 1.0 - 2.0 * v_uv.y);
  vec3 eye = vec3(0.0, 0.0, -3.0 + u_time);
  vec3 target = vec3(0.0, 0.0, u_time);
  eye.xy += tunnelPath(eye.z);
  target.xy += tunnelPath(target.z);
  vec3 forward = normalize(target - eye);
  vec3 right = normalize(cross(forward, vec3(0.0, 1.0, 0.0)));
  vec3 up = normalize(cross(right, forward));
  vec3 dir = normalize(forward + right * uv.x + up * uv.y);
  glow = 0.0;
  float dist = 0.0, i = 0.0;
  for (i = 0.0; i < 1.0; i += 0.03) {
    float d = field(eye + dir * dist);
    d = max(abs(d), 0.006);
    dist += 0.8 * d;
  }
  vec3 c = mix(vec3(0.3, 0.2, 0.0), vec3(0.2, 0.0, 0.2), uv.y / 2.0 + 0.99);
  c = (c - 0.5) * 1.3 + 0.5;
  c += glow * 0.03;
  frag = vec4(c, 1.0);
}
