// PNG files are looked over before they are decoded: a few bytes of header can ask the
// decoder for gigabytes, and a small file's pixel data can inflate far past what its header
// declares. Only a file that passes reaches the decoder.
#include <stb_image.h>

#include <cstdint>
#include <cstring>
#include <memory>

#include "engine/assets/assets.h"
#include "engine/io/files.h"

namespace engine {

namespace {

uint32_t be32(std::string_view b, size_t at) {
  auto u = [&](size_t i) { return static_cast<uint32_t>(static_cast<unsigned char>(b[at + i])); };
  return u(0) << 24 | u(1) << 16 | u(2) << 8 | u(3);
}

// Bytes of filtered rows the pixel data must inflate to (the seven passes of an interlaced
// picture each have their own rows).
uint64_t raw_bytes(uint64_t w, uint64_t h, uint64_t bits, bool interlaced) {
  auto rows = [&](uint64_t pw, uint64_t ph) { return pw && ph ? ph * (1 + (pw * bits + 7) / 8) : 0; };
  if (!interlaced) return rows(w, h);
  static const uint64_t x0[7] = {0, 4, 0, 2, 0, 1, 0}, y0[7] = {0, 0, 4, 0, 2, 0, 1};
  static const uint64_t dx[7] = {8, 8, 4, 4, 2, 2, 1}, dy[7] = {8, 8, 8, 4, 4, 2, 2};
  uint64_t total = 0;
  for (int p = 0; p < 7; ++p)
    total += rows(w > x0[p] ? (w - x0[p] + dx[p] - 1) / dx[p] : 0, h > y0[p] ? (h - y0[p] + dy[p] - 1) / dy[p] : 0);
  return total;
}

}  // namespace

bool png_check(std::string_view b, int& w, int& h, std::string& why) {
  w = h = 0;
  if (b.size() < 8 || std::memcmp(b.data(), "\x89PNG\r\n\x1a\n", 8) != 0) {
    why = "not a PNG file";
    return false;
  }
  size_t at = 8;
  bool header = false, iphone = false;
  uint64_t bits = 0, expected = 0;
  std::string data;  // the pixel data, its chunks joined
  for (;;) {
    if (b.size() - at < 12) {
      why = "ends before its last chunk";
      return false;
    }
    uint32_t len = be32(b, at);
    std::string_view type = b.substr(at + 4, 4);
    if (len > b.size() - at - 12) {
      why = "a chunk runs past the end of the file";
      return false;
    }
    std::string_view body = b.substr(at + 8, len);
    at += 12 + len;
    if (!header && type != "CgBI" && type != "IHDR") {
      why = "does not begin with its header";
      return false;
    }
    if (type == "CgBI") {
      iphone = true;
    } else if (type == "IHDR") {
      if (header || len != 13) {
        why = "has a damaged header";
        return false;
      }
      header = true;
      uint32_t fw = be32(body, 0), fh = be32(body, 4);
      unsigned depth = static_cast<unsigned char>(body[8]), colour = static_cast<unsigned char>(body[9]);
      unsigned interlace = static_cast<unsigned char>(body[12]);
      const auto side = static_cast<uint32_t>(kMaxImageSide);
      if (fw == 0 || fh == 0 || fw > side || fh > side || static_cast<uint64_t>(fw) * fh > kMaxImagePixels) {
        why = "declares " + std::to_string(fw) + "x" + std::to_string(fh) + " pixels, more than the " +
              std::to_string(kMaxImageSide) + " a side and " + std::to_string(kMaxImagePixels) +
              " in all a picture may have";
        return false;
      }
      static const unsigned channels[7] = {1, 0, 3, 1, 2, 0, 4};
      bool depth_ok = depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16;
      if (colour > 6 || channels[colour] == 0 || !depth_ok || interlace > 1) {
        why = "has a damaged header";
        return false;
      }
      w = static_cast<int>(fw);
      h = static_cast<int>(fh);
      bits = channels[colour] * depth;
      expected = raw_bytes(fw, fh, bits, interlace == 1);
    } else if (type == "IDAT") {
      data.append(body);
    } else if (type == "IEND") {
      break;
    }
  }
  if (data.empty()) {
    why = "holds no pixel data";
    return false;
  }
  // Deflate packs at most 1032 bytes into one: data too short to fill the header's size is
  // told without inflating it.
  if (expected / 1032 > data.size() + 16) {
    why = "its pixel data ends before the " + std::to_string(w) + "x" + std::to_string(h) + " pixels it declares";
    return false;
  }
  // Inflated into room for exactly what the header allows: more, and the decoder would
  // keep growing its buffer for as long as the data lasts.
  std::unique_ptr<char[]> room(new char[expected]);
  int n = iphone ? stbi_zlib_decode_noheader_buffer(room.get(), static_cast<int>(expected), data.data(),
                                                    static_cast<int>(data.size()))
                 : stbi_zlib_decode_buffer(room.get(), static_cast<int>(expected), data.data(),
                                           static_cast<int>(data.size()));
  if (n < 0) {
    why = "its pixel data is damaged or inflates past the " + std::to_string(w) + "x" + std::to_string(h) +
          " pixels it declares";
    return false;
  }
  if (static_cast<uint64_t>(n) < expected) {
    why = "its pixel data ends before the " + std::to_string(w) + "x" + std::to_string(h) + " pixels it declares";
    return false;
  }
  return true;
}

bool png_load_rgba(const std::string& file, int& w, int& h, std::vector<unsigned char>& rgba, std::string& why) {
  w = h = 0;
  rgba.clear();
  why.clear();
  std::string bytes;
  if (!read_file(file, bytes, kMaxImageFileBytes)) return false;  // the reader has named it
  if (!png_check(bytes, w, h, why)) return false;
  int dw = 0, dh = 0, n = 0;
  unsigned char* px = stbi_load_from_memory(reinterpret_cast<const unsigned char*>(bytes.data()),
                                            static_cast<int>(bytes.size()), &dw, &dh, &n, 4);
  if (!px) {
    why = stbi_failure_reason();
    return false;
  }
  w = dw;
  h = dh;
  rgba.assign(px, px + static_cast<size_t>(dw) * static_cast<size_t>(dh) * 4);
  stbi_image_free(px);
  return true;
}

}  // namespace engine
