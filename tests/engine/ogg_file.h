#pragma once
// OGG files for tests that need one, built bit by bit (there is no encoder at hand): the
// smallest Vorbis setup a decoder takes (one codebook, a floor with no partitions, an empty
// residue, one mode of short blocks), then one-byte packets, each 128 frames of silence.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ogg_test {

// One Ogg page of stream 7, with its checksum. `type`: 2 first page, 4 last page.
inline std::string page(int type, uint64_t granule, uint32_t number, const std::vector<std::string>& packets) {
  std::string lacing, body;
  for (const std::string& p : packets) {
    lacing += std::string(p.size() / 255, '\xff');
    lacing += static_cast<char>(p.size() % 255);
    body += p;
  }
  std::string s = "OggS";
  s += '\0';
  s += static_cast<char>(type);
  for (int i = 0; i < 8; ++i) s += static_cast<char>(granule >> (8 * i));
  s += std::string("\x07\0\0\0", 4);
  for (int i = 0; i < 4; ++i) s += static_cast<char>(number >> (8 * i));
  s += std::string(4, '\0');
  s += static_cast<char>(lacing.size());
  s += lacing + body;
  uint32_t crc = 0;
  for (unsigned char c : s) {
    crc ^= static_cast<uint32_t>(c) << 24;
    for (int k = 0; k < 8; ++k) crc = crc & 0x80000000u ? crc << 1 ^ 0x04c11db7u : crc << 1;
  }
  for (int i = 0; i < 4; ++i) s[22 + static_cast<size_t>(i)] = static_cast<char>(crc >> (8 * i));
  return s;
}

// Bits packed from the lowest up, as Vorbis packs them.
struct Bits {
  std::string out;
  int used = 8;
  void put(uint64_t v, int n) {
    for (int i = 0; i < n; ++i) {
      if (used == 8) out += '\0', used = 0;
      if (v >> i & 1) out.back() = static_cast<char>(out.back() | 1 << used);
      ++used;
    }
  }
};

inline std::string identification(int channels, uint32_t rate) {
  std::string id = std::string("\x01vorbis", 7) + std::string(4, '\0');
  id += static_cast<char>(channels);
  for (int i = 0; i < 4; ++i) id += static_cast<char>(rate >> (8 * i));
  return id + std::string(12, '\0') + "\xb8\x01";  // blocks of 256 and 2048 frames
}

inline std::string setup() {
  Bits b;
  b.put(0, 8);                               // one codebook:
  b.put(0x564342, 24), b.put(1, 16), b.put(2, 24);  //   one dimension, two entries
  b.put(0, 1), b.put(0, 1), b.put(0, 5), b.put(0, 5), b.put(0, 4);  // of one bit each, no lookup
  b.put(0, 6), b.put(0, 16);                 // the unused time stage
  b.put(0, 6), b.put(1, 16);                 // one floor of type 1:
  b.put(0, 5), b.put(0, 2), b.put(8, 4);     //   no partitions
  b.put(0, 6), b.put(0, 16);                 // one residue of type 0:
  b.put(0, 24), b.put(0, 24), b.put(0, 24), b.put(0, 6), b.put(0, 8), b.put(0, 3), b.put(0, 1);  // empty
  b.put(0, 6), b.put(0, 16), b.put(0, 1), b.put(0, 1), b.put(0, 2), b.put(0, 8), b.put(0, 8), b.put(0, 8);
  b.put(0, 6), b.put(0, 1), b.put(0, 16), b.put(0, 16), b.put(0, 8);  // one mode of short blocks
  b.put(1, 1);
  return std::string("\x05vorbis", 7) + b.out;
}

// `frames` frames of silence; the last page says `declared` (none: `frames`).
inline std::string silence(uint64_t frames, int channels = 2, uint32_t rate = 44100,
                           std::optional<uint64_t> declared = std::nullopt) {
  std::string comment = std::string("\x03vorbis", 7) + std::string(8, '\0') + "\x01";
  std::string s = page(2, 0, 0, {identification(channels, rate)}) + page(0, 0, 1, {comment, setup()});
  uint64_t packets = (frames + 127) / 128 + 1, done = 0;  // the first packet only primes the decoder
  for (uint32_t n = 2; done < packets; ++n) {
    uint64_t here = std::min<uint64_t>(255, packets - done);
    done += here;
    bool last = done == packets;
    uint64_t granule = last ? declared.value_or(frames) : (done - 1) * 128;
    s += page(last ? 4 : 0, granule, n, std::vector<std::string>(here, std::string(1, '\0')));
  }
  return s;
}

}  // namespace ogg_test
