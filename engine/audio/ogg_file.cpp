// OGG files are looked over before they are decoded: the pages, the Vorbis header and the
// length the last page declares, so that a small file of hours of silence is refused rather
// than decoded into gigabytes.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "engine/audio/audio_internal.h"
#include "engine/io/files.h"

namespace engine::audio {

namespace {

uint64_t le(std::string_view b, size_t at, int bytes) {
  uint64_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = v << 8 | static_cast<unsigned char>(b[at + static_cast<size_t>(i)]);
  return v;
}

std::string clock_text(double seconds) {
  auto s = static_cast<long long>(seconds);
  char buf[64];
  std::snprintf(buf, sizeof buf, "%lld:%02lld:%02lld", s / 3600, s / 60 % 60, s % 60);
  return buf;
}

}  // namespace

bool ogg_check(std::string_view b, OggInfo& out, std::string& why) {
  out = OggInfo{};
  size_t at = 0;
  uint64_t serial = 0;
  bool first = true;
  // Every page up to the end, or up to bytes that are not one (a decoder stops there too).
  while (b.size() - at >= 27 && std::memcmp(b.data() + at, "OggS", 4) == 0) {
    if (b[at + 4] != 0) {
      why = "has an Ogg page of an unknown version";
      return false;
    }
    size_t segments = static_cast<unsigned char>(b[at + 26]);
    if (b.size() - at - 27 < segments) break;
    size_t body = 0;
    for (size_t i = 0; i < segments; ++i) body += static_cast<unsigned char>(b[at + 27 + i]);
    if (b.size() - at - 27 - segments < body) break;
    std::string_view data = b.substr(at + 27 + segments, body);
    uint64_t granule = le(b, at + 6, 8), page_serial = le(b, at + 14, 4);
    if (first) {
      // The first page holds the identification header alone.
      if (!(b[at + 5] & 2) || data.size() < 30 || data.substr(0, 7) != std::string_view("\x01vorbis", 7) ||
          le(data, 7, 4) != 0) {
        why = "does not begin with a Vorbis header";
        return false;
      }
      out.channels = static_cast<unsigned char>(data[11]);
      out.sample_rate = static_cast<long>(le(data, 12, 4));
      if (out.channels < 1 || out.channels > kMaxOggChannels || out.sample_rate < kMinOggRate ||
          out.sample_rate > kMaxOggRate) {
        why = "declares " + std::to_string(out.channels) + " channels at " + std::to_string(out.sample_rate) +
              " Hz, which no sound has";
        return false;
      }
      serial = page_serial;
      first = false;
    } else if (page_serial == serial && granule != ~uint64_t{0} && granule > out.frames) {
      out.frames = granule;  // pages on which no packet ends say -1
    }
    at += 27 + segments + body;
  }
  if (first) {
    why = "not an Ogg file";
    return false;
  }
  if (out.frames == 0) {
    why = "holds no sound";
    return false;
  }
  double seconds = static_cast<double>(out.frames) / static_cast<double>(out.sample_rate);
  if (seconds > kMaxOggSeconds) {
    why = "declares " + clock_text(seconds) + " of sound, more than the " + clock_text(kMaxOggSeconds) +
          " a sound may last";
    return false;
  }
  return true;
}

bool ogg_read(const std::string& path, std::string& bytes, OggInfo& out, std::string& why) {
  why.clear();
  if (!read_file(path, bytes, kMaxOggFileBytes)) return false;  // the reader has named it
  return ogg_check(bytes, out, why);
}

}  // namespace engine::audio
