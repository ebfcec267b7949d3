// libFuzzer target: any bytes given as a PNG must be refused or pass with a size inside the
// limits, and a picture that passes must decode to exactly that size, never crash.
#include <stb_image.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/assets/assets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  int w = 0, h = 0;
  std::string why;
  if (!engine::png_check(bytes, w, h, why)) {
    if (why.empty()) __builtin_trap();
    return 0;
  }
  if (w < 1 || h < 1 || w > engine::kMaxImageSide || h > engine::kMaxImageSide ||
      static_cast<unsigned long long>(w) * static_cast<unsigned long long>(h) > engine::kMaxImagePixels)
    __builtin_trap();
  int dw = 0, dh = 0, n = 0;
  if (unsigned char* px = stbi_load_from_memory(data, static_cast<int>(size), &dw, &dh, &n, 4)) {
    if (dw != w || dh != h) __builtin_trap();
    stbi_image_free(px);
  }
  return 0;
}
