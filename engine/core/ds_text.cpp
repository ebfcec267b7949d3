/*
 * Turns lists and maps into hexadecimal text and back. Writer appends fields to a string and
 * Reader takes them off in the same order, passing any failure up as an empty optional. The read
 * functions parse into a local container and move it into the structure only when the whole text
 * has been used. Kinds are not written, so a nested id comes back as a Plain real.
 */
#include <cstdint>
#include <cstring>
#include <optional>

#include "engine/core/ds.h"

namespace engine {
namespace {

// The tags differ so that a list's text is refused by ds_map_read and the reverse.
constexpr uint32_t kListTag = 0x12E;
constexpr uint32_t kMapTag = 0x192;
constexpr uint32_t kReal = 0, kString = 1, kUndefined = 5;

class Writer {
 public:
  void u32(uint32_t v) {
    // Lowest byte first, whatever the host's own order: 0x12E becomes 2E010000.
    for (int i = 0; i < 4; ++i) byte(static_cast<uint8_t>(v >> (8 * i)));
  }
  void f64(double d) {
    uint64_t b;
    // Copying the bits keeps the exact double, which a decimal form might round.
    std::memcpy(&b, &d, 8);
    for (int i = 0; i < 8; ++i) byte(static_cast<uint8_t>(b >> (8 * i)));
  }
  void value(const Value& v) {
    if (v.is_string()) {
      std::string s = v.str();
      u32(kString);
      // The length counts bytes, not hex digits, so a string may contain zero bytes.
      u32(static_cast<uint32_t>(s.size()));
      for (char c : s) byte(static_cast<uint8_t>(c));
    } else if (v.is_undefined()) {
      u32(kUndefined);
    } else {
      u32(kReal);
      f64(v.real());
    }
  }
  std::string text() const { return out_; }

 private:
  void byte(uint8_t b) {
    static const char* kHex = "0123456789ABCDEF";
    out_ += kHex[b >> 4];
    out_ += kHex[b & 15];
  }
  std::string out_;
};

class Reader {
 public:
  explicit Reader(const std::string& t) : t_(t) {}
  std::optional<uint32_t> u32() {
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) {
      auto b = byte();
      if (!b) return std::nullopt;
      v |= static_cast<uint32_t>(*b) << (8 * i);
    }
    return v;
  }
  std::optional<Value> value() {
    auto type = u32();
    if (!type) return std::nullopt;
    if (*type == kUndefined) return Value();
    if (*type == kReal) {
      uint64_t b = 0;
      for (int i = 0; i < 8; ++i) {
        auto c = byte();
        if (!c) return std::nullopt;
        b |= static_cast<uint64_t>(*c) << (8 * i);
      }
      double d;
      std::memcpy(&d, &b, 8);
      return Value(d);
    }
    if (*type == kString) {
      // Each byte takes two characters, hence the halving in the check below. The subtraction
      // cannot wrap because pos_ never passes the end.
      auto n = u32();
      // A length beyond the text is corrupt; checking first avoids a huge reserve.
      if (!n || *n > (t_.size() - pos_) / 2) return std::nullopt;
      std::string s;
      for (uint32_t i = 0; i < *n; ++i) {
        auto c = byte();
        if (!c) return std::nullopt;
        s += static_cast<char>(*c);
      }
      return Value(std::move(s));
    }
    // An unknown type has no known length, so nothing after it could be read.
    return std::nullopt;
  }
  bool done() const { return pos_ == t_.size(); }

 private:
  static int nibble(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
  }
  std::optional<uint8_t> byte() {
    // An odd character left at the end fails here as well.
    if (pos_ + 2 > t_.size()) return std::nullopt;
    int h = nibble(t_[pos_]), l = nibble(t_[pos_ + 1]);
    if (h < 0 || l < 0) return std::nullopt;
    // Moves on only after both digits proved valid.
    pos_ += 2;
    return static_cast<uint8_t>(h * 16 + l);
  }
  // A reference, so the text must outlive the Reader.
  const std::string& t_;
  size_t pos_ = 0;
};

}  // namespace

std::string ds_list_write(double id) {
  const DsList* l = ds_list_get(id);
  if (!l) return "";
  Writer w;
  w.u32(kListTag);
  w.u32(static_cast<uint32_t>(l->items.size()));
  for (const auto& e : l->items) w.value(e.v);
  return w.text();
}

std::string ds_map_write(double id) {
  const DsMap* m = ds_map_get(id);
  if (!m) return "";
  Writer w;
  w.u32(kMapTag);
  w.u32(static_cast<uint32_t>(m->items.size()));
  // Entries go out in ValueLess order, not in the order they were added.
  for (const auto& [k, e] : m->items) {
    w.value(k);
    w.value(e.v);
  }
  return w.text();
}

bool ds_list_read(double id, const std::string& text) {
  DsList* l = ds_list_get(id);
  if (!l) return false;
  // Cleared before parsing, so each failure return below leaves the list empty.
  l->items.clear();
  Reader r(text);
  auto tag = r.u32();
  auto n = r.u32();
  if (!tag || *tag != kListTag || !n) return false;
  std::vector<DsEntry> items;
  // No space is reserved from the count: a false, huge one just ends at the first value that is
  // not there.
  for (uint32_t i = 0; i < *n; ++i) {
    auto v = r.value();
    if (!v) return false;
    items.push_back({*v, DsKind::Plain});
  }
  if (!r.done()) return false;
  l->items = std::move(items);
  return true;
}

bool ds_map_read(double id, const std::string& text) {
  DsMap* m = ds_map_get(id);
  if (!m) return false;
  m->items.clear();
  Reader r(text);
  auto tag = r.u32();
  auto n = r.u32();
  if (!tag || *tag != kMapTag || !n) return false;
  decltype(m->items) items;
  for (uint32_t i = 0; i < *n; ++i) {
    auto k = r.value();
    if (!k) return false;
    auto v = r.value();
    if (!v) return false;
    // If a key occurs twice in the text, the later value wins.
    items[*k] = {*v, DsKind::Plain};
  }
  if (!r.done()) return false;
  m->items = std::move(items);
  return true;
}

}  // namespace engine
