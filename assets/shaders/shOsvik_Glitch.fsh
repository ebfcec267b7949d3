#version 330 core
// The negative world's broken picture: rows slide sideways in drifting bands,
// red and blue split apart and noise crawls over everything, all scaled by
// `intensity` (0 leaves the frame untouched). The tuning is fixed here.
in vec2 v_uv;
in vec4 v_colour;
uniform sampler2D u_tex;
uniform float time;
uniform float intensity;
uniform vec2 resolution;
out vec4 frag;

const float seedOffset = 7.3333;
const float lineSpeed = 0.2952;
const float lineDrift = 0.3;
const float lineResolution = 5.2115;
const float lineVertShift = 0.6794;
const float lineShift = 0.0094;
const float dispersion = 0.0025;
const float channelShift = 0.0243;
const float noiseLevel = 0.4266;
const float shakiness = 7.7666;

float hash(vec2 p) {
  return fract(sin(dot(p, vec2(12.9898, 78.233)) + seedOffset) * 43758.5453);
}

float noise(vec2 p) {
  vec2 i = floor(p);
  vec2 f = fract(p);
  vec2 u = f * f * (3.0 - 2.0 * f);
  return mix(mix(hash(i), hash(i + vec2(1.0, 0.0)), u.x), mix(hash(i + vec2(0.0, 1.0)), hash(i + vec2(1.0, 1.0)), u.x),
             u.y);
}

void main() {
  vec2 uv = v_uv;
  float t = time;
  float k = max(intensity, 0.0);
  vec2 px = gl_FragCoord.xy / max(resolution, vec2(1.0));
  float band = noise(vec2(px.y * lineResolution * 10.0 + t * lineSpeed * 10.0, t * lineDrift));
  float wave = sin(px.y * 40.0 * lineVertShift + t * lineSpeed * 20.0);
  uv.x += ((band - 0.5) * lineShift * 4.0 + wave * lineShift) * k;
  uv.x += (hash(vec2(floor(t * 30.0), 0.0)) - 0.5) * shakiness * 0.001 * k;
  float cs = (channelShift * (0.5 + band) + dispersion) * k;
  float r = texture(u_tex, uv + vec2(cs, 0.0)).r;
  float g = texture(u_tex, uv).g;
  float b = texture(u_tex, uv - vec2(cs, 0.0)).b;
  vec3 n = vec3(hash(px * 100.0 + t), hash(px * 100.0 + t + 1.0), hash(px * 100.0 + t + 2.0)) - 0.5;
  vec3 c = vec3(r, g, b) + n * noiseLevel * 0.4 * k;
  frag = vec4(clamp(c, 0.0, 1.0), 1.0) * vec4(v_colour.rgb, 1.0);
}
