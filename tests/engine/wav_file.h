#pragma once
// A 16-bit stereo WAV file written from samples, for tests that need a real sound file.
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

inline std::string write_wav(const std::string& path, const std::vector<int16_t>& stereo, int rate) {
  FILE* f = std::fopen(path.c_str(), "wb");
  auto u32 = [&](uint32_t v) { std::fwrite(&v, 4, 1, f); };
  auto u16 = [&](uint16_t v) { std::fwrite(&v, 2, 1, f); };
  uint32_t data = static_cast<uint32_t>(stereo.size() * 2);
  std::fwrite("RIFF", 1, 4, f);
  u32(36 + data);
  std::fwrite("WAVEfmt ", 1, 8, f);
  u32(16);
  u16(1);
  u16(2);
  u32(rate);
  u32(rate * 4);
  u16(4);
  u16(16);
  std::fwrite("data", 1, 4, f);
  u32(data);
  std::fwrite(stereo.data(), 2, stereo.size(), f);
  std::fclose(f);
  return path;
}
