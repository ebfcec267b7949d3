// base64 (RFC 4648, standard alphabet, padded), MD5 digests, and the checked
// map files.
#include <openssl/evp.h>

#include <cstdio>

#include "engine/core/ds.h"
#include "engine/io/files.h"
#include "engine/io/io_internal.h"

namespace engine {

namespace {

// A character's position is its six-bit value; b64_value is the inverse and must stay in step with
// it.
const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int b64_value(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}

// Two hex digits for each digest byte, high half first, so MD5's 16 bytes give 32 characters. A
// failed digest gives an empty string.
std::string md5_hex(const std::string& bytes) {
  unsigned char d[EVP_MAX_MD_SIZE];
  unsigned int n = 0;
  if (EVP_Digest(bytes.data(), bytes.size(), d, &n, EVP_md5(), nullptr) != 1) {
    show_debug_message("md5: digest failed");
    return {};
  }
  static const char hex[] = "0123456789abcdef";
  std::string out;
  for (unsigned i = 0; i < n; ++i) {
    out += hex[d[i] >> 4];
    out += hex[d[i] & 15];
  }
  return out;
}

// UTF-8 to UTF-16LE; a byte that starts no valid sequence becomes U+FFFD.
std::string utf16le(const std::string& s) {
  std::string out;
  // An upper bound: one to three input bytes give at most two output bytes, and four give four.
  out.reserve(2 * s.size());
  auto put = [&](unsigned u) {
    out += static_cast<char>(u & 0xFF);
    out += static_cast<char>(u >> 8);
  };
  size_t i = 0, n = s.size();
  // Also checks the end of the text, so a sequence cut short fails the test instead of being read
  // past the end.
  auto cont = [&](size_t k) { return k < n && (static_cast<unsigned char>(s[k]) & 0xC0) == 0x80; };
  while (i < n) {
    unsigned c = static_cast<unsigned char>(s[i]);
    // The defaults cover a bad byte: one replacement character, one byte skipped, and decoding
    // goes on at the next byte.
    unsigned u = 0xFFFD;
    size_t len = 1;
    if (c < 0x80) {
      u = c;
    } else if ((c & 0xE0) == 0xC0 && cont(i + 1)) {
      // C3 A9 gives (3 << 6) | 0x29 = U+00E9. A value that would fit in a shorter form is
      // overlong, and the whole sequence becomes a single U+FFFD.
      u = ((c & 0x1F) << 6) | (s[i + 1] & 0x3F);
      len = 2;
      if (u < 0x80) u = 0xFFFD;
    } else if ((c & 0xF0) == 0xE0 && cont(i + 1) && cont(i + 2)) {
      u = ((c & 0x0F) << 12) | ((s[i + 1] & 0x3F) << 6) | (s[i + 2] & 0x3F);
      len = 3;
      if (u < 0x800 || (u >= 0xD800 && u <= 0xDFFF)) u = 0xFFFD;
    } else if ((c & 0xF8) == 0xF0 && cont(i + 1) && cont(i + 2) && cont(i + 3)) {
      u = ((c & 0x07) << 18) | ((s[i + 1] & 0x3F) << 12) | ((s[i + 2] & 0x3F) << 6) | (s[i + 3] & 0x3F);
      len = 4;
      if (u < 0x10000 || u > 0x10FFFF) u = 0xFFFD;
    }
    i += len;
    if (u >= 0x10000) {
      // Splits into a surrogate pair: U+1F600 leaves 0xF600, whose top ten bits give D83D and low
      // ten bits DE00.
      u -= 0x10000;
      put(0xD800 | (u >> 10));
      put(0xDC00 | (u & 0x3FF));
    } else {
      put(u);
    }
  }
  return out;
}

}  // namespace

std::string base64_encode(const std::string& s) {
  std::string out;
  out.reserve((s.size() + 2) / 3 * 4);
  size_t i = 0;
  // Going through unsigned char keeps bytes from 0x80 up from turning negative and spilling into
  // the neighbouring bits.
  auto b = [&](size_t k) { return static_cast<unsigned>(static_cast<unsigned char>(s[k])); };
  for (; i + 3 <= s.size(); i += 3) {
    unsigned v = b(i) << 16 | b(i + 1) << 8 | b(i + 2);
    out += kAlphabet[v >> 18];
    out += kAlphabet[(v >> 12) & 63];
    out += kAlphabet[(v >> 6) & 63];
    out += kAlphabet[v & 63];
  }
  // One byte left over fills two characters, the second padded with zero bits: "M" becomes "TQ==".
  // Two left over fill three: "Ma" becomes "TWE=".
  if (s.size() - i == 1) {
    unsigned v = b(i) << 16;
    out += kAlphabet[v >> 18];
    out += kAlphabet[(v >> 12) & 63];
    out += "==";
  } else if (s.size() - i == 2) {
    unsigned v = b(i) << 16 | b(i + 1) << 8;
    out += kAlphabet[v >> 18];
    out += kAlphabet[(v >> 12) & 63];
    out += kAlphabet[(v >> 6) & 63];
    out += '=';
  }
  return out;
}

std::string base64_decode(const std::string& s) {
  // Padding may be left off; anything else outside the alphabet is bad input.
  size_t n = s.size();
  size_t pad = 0;
  while (n > 0 && s[n - 1] == '=' && pad < 2) --n, ++pad;
  // When padding is given it must complete a group of four: "TQ==" and "TQ" pass, "TQ=" does not.
  if (pad > 0 && (n + pad) % 4 != 0) return {};
  // A single character in the last group holds six bits, too few for a byte.
  if (n % 4 == 1) return {};
  std::string out;
  out.reserve(n / 4 * 3 + 2);
  // Old bits drift off the top of the accumulator harmlessly, since at most 12 of the low ones are
  // still needed. For "TQ" the values 19 and 16 make 12 bits: the upper eight are 0x4D, 'M', and
  // the last four are dropped.
  unsigned acc = 0;
  int bits = 0;
  for (size_t i = 0; i < n; ++i) {
    int v = b64_value(s[i]);
    if (v < 0) return {};
    acc = (acc << 6) | static_cast<unsigned>(v);
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      out += static_cast<char>((acc >> bits) & 0xFF);
    }
  }
  return out;
}

std::string md5_string_unicode(const std::string& s) { return md5_hex(utf16le(s)); }
std::string md5_string_utf8(const std::string& s) { return md5_hex(s); }

// Checked map file: the map's JSON in base64 on the first line, its MD5 on the
// second. Only a file whose check matches loads.
bool ds_map_secure_save(double map, const std::string& name) {
  std::string text = json_encode(map);
  // An empty map still encodes as "{}", so empty text means there was no such map.
  if (text.empty()) return false;
  std::string path = data_path(name);
  // The MD5 is taken over the JSON, not over its base64 form, so loading has to decode before it
  // can compare. Base64 holds no line end, which makes the first '\n' a sure divider.
  return !path.empty() && write_file_atomic(path, base64_encode(text) + "\n" + md5_string_utf8(text) + "\n");
}

double ds_map_secure_load(const std::string& name) {
  std::string raw;
  std::string path = io::read_path(name);
  if (path.empty() || !read_file(path, raw, read_limit_for(name))) return -1;
  size_t nl = raw.find('\n');
  if (nl == std::string::npos) return -1;
  std::string text = base64_decode(raw.substr(0, nl));
  std::string sum = raw.substr(nl + 1);
  while (!sum.empty() && (sum.back() == '\n' || sum.back() == '\r')) sum.pop_back();
  // Bad base64 decodes to nothing and is caught here too. The comparison is exact, so the digest
  // must be in lower case.
  if (text.empty() || sum != md5_string_utf8(text)) {
    show_debug_message("ds_map_secure_load: " + name + " fails its check");
    return -1;
  }
  return json_decode(text);
}

}  // namespace engine
