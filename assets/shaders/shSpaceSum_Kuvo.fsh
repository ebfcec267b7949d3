#version 330 core
// The star field from its five slices' pictures (see shSpaceSlice_Kuvo), summed as
// the whole field's shader sums them.
in vec2 v_pos;
uniform vec2 uView;  // the room pixel at the slices' pictures' corner
uniform sampler2D uSlice0, uSlice1, uSlice2, uSlice3, uSlice4;
out vec4 frag;

float sliceAt(sampler2D t, ivec2 px) {
  uvec4 b = uvec4(texelFetch(t, px, 0) * 255.0 + 0.5);
  return uintBitsToFloat(b.x | (b.y << 8u) | (b.z << 16u) | (b.w << 24u));
}

void main() {
  ivec2 px = ivec2(floor(v_pos - uView));
  float cubes[5] = float[5](sliceAt(uSlice0, px), sliceAt(uSlice1, px), sliceAt(uSlice2, px), sliceAt(uSlice3, px),
                            sliceAt(uSlice4, px));
  float s = 0.1, fade = 1.0;
  vec3 v = vec3(0.0);
  for (int r = 0; r < 5; r++) {
    float a = cubes[r];
    v += fade;
    v += vec3(s, s * s, s * s * s * s) * a * 0.0015 * fade;
    fade *= 0.73;
    s += 0.1;
  }
  v = mix(vec3(length(v)), v, 0.85);
  frag = vec4(v * 0.01, 1.0);
}
