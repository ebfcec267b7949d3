#version 330 core
// The glitch kit's pass over a whole picture: rows slide sideways in bands,
// blocks of the picture jump, red and blue split apart and noise is laid over
// it. A preset sets the tuning; intensity scales all of it, 0 leaving the
// picture as it is.
in vec2 v_uv;
in vec4 v_colour;
uniform sampler2D u_tex;
uniform vec2 resolution;
uniform float time;
uniform float intensity;
uniform float lineShift;
uniform float lineSpeed;
uniform float jumbleness;
uniform float jumbleShift;
uniform float dispersion;
uniform float channelShift;
uniform float noiseLevel;
uniform float shakiness;
out vec4 frag;

float hash(vec2 p) { return fract(sin(dot(p, vec2(12.9898, 78.233))) * 43758.5453); }

float noise(vec2 p) {
  vec2 i = floor(p);
  vec2 f = fract(p);
  vec2 u = f * f * (3.0 - 2.0 * f);
  return mix(mix(hash(i), hash(i + vec2(1.0, 0.0)), u.x), mix(hash(i + vec2(0.0, 1.0)), hash(i + vec2(1.0, 1.0)), u.x),
             u.y);
}

void main() {
  float k = clamp(intensity, 0.0, 1.0);
  float t = time / 1000.0;
  vec2 px = gl_FragCoord.xy / max(resolution, vec2(1.0));
  vec2 uv = v_uv;
  float band = noise(vec2(px.y * 24.0 + t * lineSpeed * 10.0, t));
  uv.x += (band - 0.5) * lineShift * 4.0 * k;
  vec2 cell = floor(px * vec2(12.0, 20.0));
  if (hash(cell + floor(t * 8.0)) < jumbleness * 0.3 * k)
    uv += (vec2(hash(cell + 1.7), hash(cell + 3.1)) - 0.5) * jumbleShift * 0.1 * k;
  uv.x += (hash(vec2(floor(t * 30.0), 0.0)) - 0.5) * shakiness * 0.001 * k;
  float cs = (channelShift * (0.5 + band) + dispersion) * k;
  float r = texture(u_tex, uv + vec2(cs, 0.0)).r;
  float g = texture(u_tex, uv).g;
  float b = texture(u_tex, uv - vec2(cs, 0.0)).b;
  vec3 n = vec3(hash(px * 100.0 + t), hash(px * 100.0 + t + 1.0), hash(px * 100.0 + t + 2.0)) - 0.5;
  frag = vec4(clamp(vec3(r, g, b) + n * noiseLevel * 0.4 * k, 0.0, 1.0), 1.0) * vec4(v_colour.rgb, 1.0);
}
