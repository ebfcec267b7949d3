#version 330 core
// The star sky: a flat field broken by drifting holes that step down in
// terraces, each terrace shifted in hue and value, with a bevel along the
// terrace edges and a darkening towards the bottom. The noise comes from the
// vertex shader, at the corners of the sky's cells.
in vec2 v_uv;
in vec2 v_noise;
uniform float u_hue_increment;
uniform float u_sat_increment;
uniform float u_val_increment;
uniform vec3 u_base_col_hsv;
out vec4 frag;

const float STEPS = 6.0;
const float CUTOFF = 0.5;

float depth(float n) { return floor(((n - CUTOFF) / (1.0 - CUTOFF)) * STEPS) / STEPS; }

vec3 hsv2rgb(vec3 c) {
  vec4 K = vec4(1.0, 2.0 / 3.0, 1.0 / 3.0, 3.0);
  vec3 p = abs(fract(c.xxx + K.xyz) * 6.0 - K.www);
  return c.z * mix(K.xxx, clamp(p - K.xxx, 0.0, 1.0), c.y);
}

void main() {
  float n = v_noise.x;
  vec3 col;
  if (n < CUTOFF) {
    col = hsv2rgb(u_base_col_hsv);
  } else {
    float d = depth(n);
    float hue = u_base_col_hsv.x + d * STEPS * u_hue_increment + u_hue_increment;
    float sat = u_base_col_hsv.y + d * STEPS * u_sat_increment + u_sat_increment;
    float val = u_base_col_hsv.z + d * u_val_increment;
    float d2 = depth(v_noise.y);
    val -= d - d2;
    col = hsv2rgb(vec3(hue, sat, val));
  }
  frag = vec4(col * (0.7 - 0.3 * v_uv.y), 1.0);
}
