// libFuzzer target: any bytes given as an OGG must be refused with a reason or pass with a
// channel count, rate and length inside the limits, never crash.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/audio/audio_internal.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace engine::audio;
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  OggInfo info;
  std::string why;
  if (!ogg_check(bytes, info, why)) {
    if (why.empty()) __builtin_trap();
    return 0;
  }
  if (info.channels < 1 || info.channels > kMaxOggChannels || info.sample_rate < kMinOggRate ||
      info.sample_rate > kMaxOggRate || info.frames == 0 ||
      static_cast<double>(info.frames) / static_cast<double>(info.sample_rate) > kMaxOggSeconds)
    __builtin_trap();
  return 0;
}
