// The engine's string functions: positions count characters (UTF-8), from 1.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "engine/core/value.h"
#include "engine/io/files.h"
#include "engine/io/io_internal.h"

namespace engine {

namespace io {

// Checks the grammar by hand before strtod sees the text, so what strtod alone would take, such as
// hex, "inf" or trailing junk, is refused. Blanks around the number are allowed: " -.5e3 " gives
// -500. On false, `out` is untouched.
bool parse_real(const std::string& s, double& out) {
  size_t i = 0, n = s.size();
  auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (i < n && blank(s[i])) ++i;
  size_t start = i;
  if (i < n && (s[i] == '+' || s[i] == '-')) ++i;
  size_t digits = 0;
  while (i < n && s[i] >= '0' && s[i] <= '9') ++i, ++digits;
  if (i < n && s[i] == '.') {
    ++i;
    while (i < n && s[i] >= '0' && s[i] <= '9') ++i, ++digits;
  }
  if (digits == 0) return false;
  if (i < n && (s[i] == 'e' || s[i] == 'E')) {
    size_t k = i + 1;
    if (k < n && (s[k] == '+' || s[k] == '-')) ++k;
    size_t ed = 0;
    while (k < n && s[k] >= '0' && s[k] <= '9') ++k, ++ed;
    // An "e" without digits is not consumed, so "1e" stops here at the "e" and the end-of-text
    // check below refuses it.
    if (ed > 0) i = k;
  }
  size_t end = i;
  while (i < n && blank(s[i])) ++i;
  if (i != n) return false;
  out = std::strtod(s.substr(start, end - start).c_str(), nullptr);
  return true;
}

std::string real_round_trip(double v) {
  if (v == 0) return "0";  // -0 as well: equal values give equal text
  char buf[40];
  // Below 2^53 the cast to long long is exact. NaN fails the first test and infinity the second,
  // so both fall through to snprintf.
  if (v == std::trunc(v) && std::fabs(v) < 9007199254740992.0) {
    // Exact as a 64-bit integer: the same digits as "%.0f", without printf.
    return std::string(buf, std::to_chars(buf, buf + sizeof buf, static_cast<long long>(v)).ptr);
  }
  // No precision below the shortest round-trip digit count can round-trip, so the
  // search starts there (nearly always its first try) and gives the same text.
  int first = 1;
  if (std::isfinite(v)) {
    char* e = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific).ptr;
    // Counts the mantissa digits only, stopping at the "e": 1234.5 is written "1.2345e+03" and
    // gives 5.
    first = 0;
    for (char* c = buf; c < e && *c != 'e'; ++c) first += *c >= '0' && *c <= '9';
  }
  // 17 significant digits are enough for any finite double. NaN never equals itself, so it runs
  // through all the tries and leaves its text in buf.
  for (int prec = first; prec <= 17; ++prec) {
    std::snprintf(buf, sizeof buf, "%.*g", prec, v);
    if (std::strtod(buf, nullptr) == v) break;
  }
  return buf;
}

}  // namespace io

// Returns 1 to 4 for a well-formed character starting at byte i, and 0 at the end of the text, on
// a stray continuation byte, or on a truncated, overlong, surrogate or too large sequence.
size_t utf8_sequence_length(std::string_view s, size_t i) {
  if (i >= s.size()) return 0;
  unsigned char c = static_cast<unsigned char>(s[i]);
  size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
  if (n <= 1) return n;
  if (i + n > s.size()) return 0;
  // The shift keeps just the payload bits of the lead byte: 0x1F for two bytes, 0x0F for three,
  // 0x07 for four.
  unsigned cp = c & (0x7F >> n);
  for (size_t k = 1; k < n; ++k) {
    unsigned char t = static_cast<unsigned char>(s[i + k]);
    if ((t & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (t & 0x3F);
  }
  // Smallest code point that needs each length; C0 80 decodes to 0, below 0x80, and is refused as
  // overlong.
  static const unsigned kLeast[5] = {0, 0, 0x80, 0x800, 0x10000};
  return cp >= kLeast[n] && cp <= 0x10FFFF && (cp < 0xD800 || cp > 0xDFFF) ? n : 0;
}

namespace {

// Byte offsets of each character start, plus the end.
std::vector<size_t> char_starts(const std::string& s) {
  // Every byte except a continuation byte counts as a start, without validation. "aé" gives {0, 1,
  // 3}, so the character count is the size minus one, and an empty string still has one entry.
  std::vector<size_t> out;
  for (size_t i = 0; i < s.size(); ++i)
    if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) out.push_back(i);
  out.push_back(s.size());
  return out;
}

// Characters [from, from + count) of s, 0-based and clipped.
std::string char_range(const std::string& s, long long from, long long count) {
  auto st = char_starts(s);
  long long chars = static_cast<long long>(st.size()) - 1;
  // The part before the text uses up count: from -2 with count 5 becomes 0 with 3.
  if (from < 0) {
    count += from;
    from = 0;
  }
  if (count <= 0 || from >= chars) return {};
  long long to = std::min(chars, from + count);
  return s.substr(st[from], st[to] - st[from]);
}

// Rounds down, so 2.7 is 2 and -0.5 is -1. The clamp keeps the cast defined and leaves callers
// room to add and subtract positions without overflow.
long long to_index(double v) {
  if (std::isnan(v)) return 0;
  if (v > 1e15) return 1000000000000000LL;
  if (v < -1e15) return -1000000000000000LL;
  return static_cast<long long>(std::floor(v));
}

}  // namespace

// One formatting for string() and Value text: the core's.
std::string string(double v) { return real_to_string(v); }

// Only ASCII letters change; the bytes of longer UTF-8 characters are all 0x80 or above and pass
// through intact.
std::string string_upper(const std::string& s) {
  std::string r = s;
  for (char& c : r)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return r;
}

std::string string_lower(const std::string& s) {
  std::string r = s;
  for (char& c : r)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return r;
}

double string_length(const std::string& s) { return static_cast<double>(char_starts(s).size() - 1); }

std::string string_char_at(const std::string& s, double pos) {
  long long p = to_index(pos);
  if (p < 1) p = 1;  // the engine reads position 0 and below as the first character
  return char_range(s, p - 1, 1);
}

std::string string_copy(const std::string& s, double pos, double len) {
  long long p = to_index(pos);
  // Moving the start up to 1 does not shorten len: position -3 with length 2 still copies the
  // first two characters.
  if (p < 1) p = 1;
  return char_range(s, p - 1, to_index(len));
}

double string_pos(const std::string& sub, const std::string& s) {
  if (sub.empty()) return 0;
  size_t at = s.find(sub);
  if (at == std::string::npos) return 0;
  // find works in bytes, so the characters before the match are counted: "1" in "né1" is at byte 3
  // but position 3 comes from two characters plus one.
  return string_length(s.substr(0, at)) + 1;
}

std::string string_delete(const std::string& s, double pos, double len) {
  long long p = to_index(pos) - 1;
  long long n = to_index(len);
  // Unlike string_copy, a position below 1 is not moved to the start; nothing is deleted.
  if (p < 0 || n <= 0) return s;
  // 1LL << 60 means "to the end", as char_range clips it. Deleting 3 from position 2 of "abcdef"
  // joins "a" and "ef".
  return char_range(s, 0, p) + char_range(s, p + n, 1LL << 60);
}

std::string string_insert(const std::string& sub, const std::string& s, double pos) {
  // A position past the end appends, since the first range is then the whole text and the second
  // is empty.
  long long p = to_index(pos) - 1;
  if (p < 0) p = 0;
  return char_range(s, 0, p) + sub + char_range(s, p, 1LL << 60);
}

std::string string_replace(const std::string& s, const std::string& sub, const std::string& nw) {
  if (sub.empty()) return s;
  size_t at = s.find(sub);
  if (at == std::string::npos) return s;
  return s.substr(0, at) + nw + s.substr(at + sub.size());
}

std::string string_replace_all(const std::string& s, const std::string& sub, const std::string& nw) {
  // An empty sub would match without moving i forward, and the loop would never end.
  if (sub.empty()) return s;
  std::string out;
  size_t i = 0;
  // The search resumes after the match in s, so inserted text is not searched again and replacing
  // "a" with "aa" ends.
  for (size_t at; (at = s.find(sub, i)) != std::string::npos; i = at + sub.size()) out += s.substr(i, at - i) + nw;
  return out + s.substr(i);
}

double string_count(const std::string& sub, const std::string& s) {
  if (sub.empty()) return 0;
  double n = 0;
  // Matches do not overlap: "aa" occurs twice in "aaaa".
  for (size_t at = s.find(sub); at != std::string::npos; at = s.find(sub, at + sub.size())) ++n;
  return n;
}

std::string string_repeat(const std::string& s, double n) {
  std::string out;
  // The size is tested before each append, so the result can pass 2^26 bytes by less than one copy
  // of s.
  for (long long i = 0, k = to_index(n); i < k && out.size() < (1u << 26); ++i) out += s;
  return out;
}

std::string string_digits(const std::string& s) {
  std::string out;
  for (char c : s)
    if (c >= '0' && c <= '9') out += c;
  return out;
}

std::string string_letters(const std::string& s) {
  std::string out;
  for (char c : s)
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) out += c;
  return out;
}

std::string string_format(double v, double tot, double dec) {
  int d = static_cast<int>(std::clamp<long long>(to_index(dec), 0, 30));
  int t = static_cast<int>(std::clamp<long long>(to_index(tot), 0, 60));
  // Large enough for the longest result: a double near 1e308 has 309 places before the point, plus
  // sign, point and 30 decimals.
  char buf[512];
  // `tot` counts the places before the point; the engine pads them with blanks.
  std::snprintf(buf, sizeof buf, "%*.*f", t + (d > 0 ? d + 1 : 0), d, v);
  return buf;
}

std::string chr(double c) {
  long long v = to_index(c);
  // Surrogates and values beyond Unicode give an empty string.
  if (v < 0 || v > 0x10FFFF || (v >= 0xD800 && v <= 0xDFFF)) return {};
  auto u = static_cast<unsigned>(v);
  std::string out;
  if (u < 0x80) {
    out += static_cast<char>(u);
  } else if (u < 0x800) {
    // 0xE9 splits into 3 and 0x29, giving the bytes C3 A9.
    out += static_cast<char>(0xC0 | (u >> 6));
    out += static_cast<char>(0x80 | (u & 0x3F));
  } else if (u < 0x10000) {
    out += static_cast<char>(0xE0 | (u >> 12));
    out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (u & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (u >> 18));
    out += static_cast<char>(0x80 | ((u >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (u & 0x3F));
  }
  return out;
}

double ord(const std::string& s) {
  if (s.empty()) return 0;
  // Bytes past the end read as 0, so a cut-off character still yields a number without reading
  // outside s.
  auto b = [&](size_t i) { return i < s.size() ? static_cast<unsigned char>(s[i]) : 0u; };
  unsigned c = b(0);
  if (c < 0x80) return c;
  if ((c & 0xE0) == 0xC0) return ((c & 0x1F) << 6) | (b(1) & 0x3F);
  if ((c & 0xF0) == 0xE0) return ((c & 0x0F) << 12) | ((b(1) & 0x3F) << 6) | (b(2) & 0x3F);
  return ((c & 0x07) << 18) | ((b(1) & 0x3F) << 12) | ((b(2) & 0x3F) << 6) | (b(3) & 0x3F);
}

// Text that is not a number gives 0, the same as "0"; io::parse_real tells the two apart.
double real(const std::string& s) {
  double v = 0;
  return io::parse_real(s, v) ? v : 0;
}

}  // namespace engine
