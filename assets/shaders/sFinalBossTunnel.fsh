#version 330 core
// An endless glowing tunnel flown through along a winding path: a short ray march
// through folded bars, with dark lines of a set thickness that take no glow.
in vec2 v_uv;
in vec4 v_colour;
uniform float u_time;
uniform float u_shadow_line_thicness;
out vec4 frag;

float glow;

// Sine and cosine of x together, sharing one reduction to a quarter turn and a few terms
// of their series (within 1e-6): the software rasterizer's sin and cos each redo the
// reduction, and the march takes two pairs a step.
vec2 sinCos(float x) {
  float q = floor(x * 0.636619772 + 0.5);
  float r = x - q * 1.57079633;
  float r2 = r * r;
  float s = r * (1.0 + r2 * (-1.0 / 6.0 + r2 * (1.0 / 120.0 - r2 / 5040.0)));
  float c = 1.0 + r2 * (-0.5 + r2 * (1.0 / 24.0 + r2 * (-1.0 / 720.0 + r2 / 40320.0)));
  int n = int(q) & 3;
  vec2 sc = n == 0 ? vec2(s, c) : n == 1 ? vec2(c, -s) : n == 2 ? vec2(-s, -c) : vec2(-c, s);
  return sc;
}

// The path at z from the sine and cosine of 0.2 z (sin(0.2 z + 1.5) by the sum of angles).
vec2 pathOf(vec2 sc) {
  float a = sc.x * 0.0707372017 + sc.y * 0.997494987;
  return vec2(2.0 * a, a * sc.x);
}

vec2 tunnelPath(float z) { return pathOf(sinCos(0.2 * z)); }

// p turned by the angle whose sine and cosine are sc.
vec2 turnBy(vec2 p, vec2 sc) { return vec2(p.x * sc.y + p.y * sc.x, -p.x * sc.x + p.y * sc.y); }

// p turned back into the sector that holds angle 0: by k sectors, the cosine and sine of
// k times the angle taken from a table (cheaper than cos and sin of the folded angle),
// picked by comparisons (an indexed read costs as much as the cos and sin). The sectors
// lie mirrored about the x axis, so the sector of (x, |y|) is found by which of the
// edges between sectors it lies past (a cross product each, cheaper than its angle), and
// a turn back is the turn forward with its sine negated where y < 0.
// k * 6.28 / 7.0, k from 0 to 4
const vec2 TURNS_SEVENTH[5] = vec2[](
    vec2(1.000000000, 0.000000000),
    vec2(0.623845505, 0.781547686),
    vec2(-0.221633572, 0.975130022),
    vec2(-0.900375720, 0.435113276),
    vec2(-0.901757120, -0.432243100));
// (k + 0.5) * 6.28 / 7.0, the edges past sector k
const vec2 EDGES_SEVENTH[4] = vec2[](
    vec2(0.901067563, 0.433678738),
    vec2(0.223186335, 0.974775800),
    vec2(-0.622599980, 0.782540264),
    vec2(-0.999998732, 0.001592653));
// k * 0.785 * 3.0, k from 0 to 1
const vec2 TURNS_WIDE[2] = vec2[](
    vec2(1.000000000, 0.000000000),
    vec2(-0.706261645, 0.707950909));
const vec2 EDGES_WIDE[1] = vec2[](vec2(0.383235147, 0.923650812));
// k * 0.785 * 0.5, k from 0 to 8
const vec2 TURNS_NARROW[9] = vec2[](
    vec2(1.000000000, 0.000000000),
    vec2(0.923955699, 0.382499497),
    vec2(0.707388269, 0.706825181),
    vec2(0.383235147, 0.923650812),
    vec2(0.000796327, 0.999999683),
    vec2(-0.381763605, 0.924260001),
    vec2(-0.706261645, 0.707950909),
    vec2(-0.923345339, 0.383970553),
    vec2(-0.999998732, 0.001592653));
const vec2 EDGES_NARROW[8] = vec2[](
    vec2(0.980804695, 0.194992693),
    vec2(0.831635481, 0.555321913),
    vec2(0.555983990, 0.831193000),
    vec2(0.195773672, 0.980649106),
    vec2(-0.194211590, 0.980959662),
    vec2(-0.554659483, 0.832077435),
    vec2(-0.830749991, 0.556645715),
    vec2(-0.980492895, 0.196554527));

// The fold takes its angle with x as the arctangent's first argument, the angle of
// (y, x), and rebuilds the point from it as (cos, sin): so p is swapped, then turned.
#define SECTORS(p, turns, edges, last)                                              \
  {                                                                                 \
    p = p.yx;                                                                       \
    float y_ = abs(p.y);                                                            \
    vec2 cs_ = turns[0];                                                            \
    for (int i_ = 0; i_ < (last); ++i_)                                             \
      cs_ = y_ * edges[i_].x > p.x * edges[i_].y ? turns[i_ + 1] : cs_;             \
    cs_.y = p.y < 0.0 ? -cs_.y : cs_.y;                                             \
    p = vec2(p.x * cs_.x + p.y * cs_.y, -p.x * cs_.y + p.y * cs_.x);                \
  }

vec2 mirror(vec2 p, vec2 offset) {
  p = abs(p) - offset;
  if (p.x < p.y) p = p.yx;
  return p;
}

float field(vec3 p) {
  // The bars' twist, 0.4 z, is twice the path's angle: its sine and cosine by doubling.
  vec2 sc = sinCos(0.2 * p.z);
  p.xy -= pathOf(sc);
  p.xy = turnBy(p.xy, sinCos(0.07 * p.z));
  vec3 q = p;
  SECTORS(q.xy, TURNS_SEVENTH, EDGES_SEVENTH, 4)
  q.xy = mirror(q.xy, vec2(1.0, 0.7));
  q.xy = turnBy(q.xy, vec2(2.0 * sc.x * sc.y, sc.y * sc.y - sc.x * sc.x));
  // Only q's length is read from here on, which neither a mirror's swap nor a fold into
  // thirds (a turn about the middle) changes.
  q.xy = abs(q.xy) - vec2(0.1, 0.2);
  float lines = length(q.xy) - u_shadow_line_thicness;

  // (mod(p.z + 0.4, 0.8) - 0.4, with a product for mod's quotient)
  p.z -= 0.8 * floor(p.z * 1.25 + 0.5);
  SECTORS(p.xy, TURNS_WIDE, EDGES_WIDE, 1)
  p.xz = mirror(p.xz, vec2(5.0, 0.01));
  SECTORS(p.xy, TURNS_NARROW, EDGES_NARROW, 8)
  p.x = abs(p.x) - 2.1;
  // The middle of the three sizes is the same whichever way round they stand, so this
  // mirror needs no swap.
  p.xy = abs(p.xy) - vec2(0.4, 2.0);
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
