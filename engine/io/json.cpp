// JSON parser and canonical encoder, and the bridge to ds_map/ds_list ids.
#include "engine/io/json.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/core/ds.h"
#include "engine/io/files.h"
#include "engine/io/io_internal.h"

namespace engine {

namespace json {

namespace {

// Recursive descent over a text the caller must keep alive. Each value method starts on the first
// character of its value and leaves i_ just past the end. After a false result, the position and
// the node are half done and must not be used.
class Parser {
 public:
  explicit Parser(std::string_view t) : t_(t) {}

  bool document(Node& out) {
    ws();
    if (!value(out, 0)) return false;
    ws();
    // Anything but blanks after the value makes the document invalid.
    return i_ == t_.size();
  }

 private:
  std::string_view t_;
  size_t i_ = 0;

  bool more() const { return i_ < t_.size(); }
  // The end of the text reads as '\0', which matches no expected character, so callers need no
  // separate end check.
  char peek() const { return more() ? t_[i_] : '\0'; }
  void ws() {
    while (more() && (t_[i_] == ' ' || t_[i_] == '\t' || t_[i_] == '\n' || t_[i_] == '\r')) ++i_;
  }
  bool lit(std::string_view w) {
    if (t_.substr(i_, w.size()) != w) return false;
    i_ += w.size();
    return true;
  }

  bool value(Node& out, int depth) {
    switch (peek()) {
      case '{': return object(out, depth + 1);
      case '[': return array(out, depth + 1);
      case '"': out.kind = Node::Kind::String; return string(out.str);
      // Booleans become the numbers 1 and 0, so text that is decoded and encoded again shows 1
      // where it had true.
      case 't': out = Node::number(1); return lit("true");
      case 'f': out = Node::number(0); return lit("false");
      case 'n': out = Node{}; return lit("null");
      default: return number(out);
    }
  }

  bool object(Node& out, int depth) {
    // The outermost object or array has depth 1. The limit keeps hostile or broken nesting from
    // exhausting the stack, here and in the recursive code that later walks the tree.
    if (depth > kMaxDepth) return false;
    ++i_;
    out = Node{};
    out.kind = Node::Kind::Object;
    ws();
    if (peek() == '}') return ++i_, true;
    for (;;) {
      ws();
      std::string key;
      // A key is required after each comma too, so {"a":1,} is refused.
      if (peek() != '"' || !string(key)) return false;
      ws();
      if (peek() != ':') return false;
      ++i_;
      ws();
      Node v;
      if (!value(v, depth)) return false;
      // Repeated keys are all kept in text order; build_map and the encoder rely on that order to
      // let the last one win.
      out.members.emplace_back(std::move(key), std::move(v));
      ws();
      if (peek() == ',') { ++i_; continue; }
      if (peek() == '}') return ++i_, true;
      return false;
    }
  }

  bool array(Node& out, int depth) {
    if (depth > kMaxDepth) return false;
    ++i_;
    out = Node{};
    out.kind = Node::Kind::Array;
    ws();
    if (peek() == ']') return ++i_, true;
    for (;;) {
      ws();
      Node v;
      if (!value(v, depth)) return false;
      out.items.push_back(std::move(v));
      ws();
      if (peek() == ',') { ++i_; continue; }
      if (peek() == ']') return ++i_, true;
      return false;
    }
  }

  bool number(Node& out) {
    // Checks the JSON grammar by hand first, because strtod would also accept forms such as "inf"
    // or hex.
    size_t s = i_;
    auto digits = [&] {
      size_t n = 0;
      while (more() && t_[i_] >= '0' && t_[i_] <= '9') ++i_, ++n;
      return n;
    };
    if (peek() == '-') ++i_;
    // A leading zero stands alone: for "01" the number ends after the 0, and the caller then
    // refuses the stray 1.
    if (peek() == '0') ++i_;
    else if (digits() == 0) return false;
    if (peek() == '.') {
      ++i_;
      if (digits() == 0) return false;
    }
    if (peek() == 'e' || peek() == 'E') {
      ++i_;
      if (peek() == '+' || peek() == '-') ++i_;
      if (digits() == 0) return false;
    }
    // The copy gives strtod the end mark that a string_view lacks. A number too large for a double
    // comes back as infinity, which the encoder writes as null.
    out = Node::number(std::strtod(std::string(t_.substr(s, i_ - s)).c_str(), nullptr));
    return true;
  }

  bool hex4(unsigned& u) {
    if (i_ + 4 > t_.size()) return false;
    u = 0;
    for (int k = 0; k < 4; ++k) {
      char c = t_[i_++];
      // Each digit moves the earlier ones up four bits: "00e9" goes 0, 0, 0xE, 0xE9.
      u <<= 4;
      if (c >= '0' && c <= '9') u |= c - '0';
      else if (c >= 'a' && c <= 'f') u |= c - 'a' + 10;
      else if (c >= 'A' && c <= 'F') u |= c - 'A' + 10;
      else return false;
    }
    return true;
  }

  // Appends one code point as one to four bytes: U+20AC becomes E2 82 AC. Surrogates must be
  // replaced before the call, as string does.
  static void utf8(std::string& o, unsigned u) {
    if (u < 0x80) {
      o += static_cast<char>(u);
    } else if (u < 0x800) {
      o += static_cast<char>(0xC0 | (u >> 6));
      o += static_cast<char>(0x80 | (u & 0x3F));
    } else if (u < 0x10000) {
      o += static_cast<char>(0xE0 | (u >> 12));
      o += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
      o += static_cast<char>(0x80 | (u & 0x3F));
    } else {
      o += static_cast<char>(0xF0 | (u >> 18));
      o += static_cast<char>(0x80 | ((u >> 12) & 0x3F));
      o += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
      o += static_cast<char>(0x80 | (u & 0x3F));
    }
  }

  // The caller must have seen the opening quote, since it is skipped unchecked. Fails on a raw
  // control character, an unknown escape or a missing closing quote.
  bool string(std::string& out) {
    ++i_;  // opening quote
    out.clear();
    while (more()) {
      char c = t_[i_++];
      if (c == '"') return true;
      if (static_cast<unsigned char>(c) < 0x20) return false;
      if (c != '\\') {
        out += c;
        continue;
      }
      if (!more()) return false;
      char e = t_[i_++];
      switch (e) {
        case '"': out += '"'; break;
        case '\\': out += '\\'; break;
        case '/': out += '/'; break;
        case 'b': out += '\b'; break;
        case 'f': out += '\f'; break;
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        case 't': out += '\t'; break;
        case 'u': {
          unsigned u;
          if (!hex4(u)) return false;
          if (u >= 0xD800 && u <= 0xDBFF && t_.substr(i_, 2) == "\\u") {
            // Remembers the place before the second escape. If that one is no low half, it is read
            // again as a character of its own on the next turn.
            size_t back = i_;
            i_ += 2;
            unsigned lo;
            if (!hex4(lo)) return false;
            if (lo >= 0xDC00 && lo <= 0xDFFF) {
              // D83D followed by DE00 gives 0x10000 + 0xF400 + 0x200 = U+1F600.
              u = 0x10000 + ((u - 0xD800) << 10) + (lo - 0xDC00);
            } else {
              i_ = back;  // not a pair: the high half stands alone
              u = 0xFFFD;
            }
          } else if (u >= 0xD800 && u <= 0xDFFF) {
            // A low half with no high half before it, or a high half with no escape after it, has
            // no character of its own.
            u = 0xFFFD;
          }
          utf8(out, u);
          break;
        }
        default: return false;
      }
    }
    return false;
  }
};

void encode_string(const std::string& s, std::string& o) {
  o += '"';
  size_t plain = 0;  // start of the characters not yet written, none of which needs escaping
  for (size_t i = 0; i < s.size(); ++i) {
    char c = s[i];
    // Through unsigned char, bytes from 0x80 up count as plain, so UTF-8 text is copied through
    // unescaped.
    if (c != '"' && c != '\\' && static_cast<unsigned char>(c) >= 0x20) continue;
    o.append(s, plain, i - plain);
    plain = i + 1;
    switch (c) {
      case '"': o += "\\\""; break;
      case '\\': o += "\\\\"; break;
      case '\n': o += "\\n"; break;
      case '\r': o += "\\r"; break;
      case '\t': o += "\\t"; break;
      case '\b': o += "\\b"; break;
      case '\f': o += "\\f"; break;
      default: {
        char buf[8];
        std::snprintf(buf, sizeof buf, "\\u%04x", static_cast<unsigned>(static_cast<unsigned char>(c)));
        o += buf;
      }
    }
  }
  // Writes what follows the last escape, or the whole string when nothing needed one.
  o.append(s, plain, std::string::npos);
  o += '"';
}

void encode_into(const Node& n, std::string& o) {
  switch (n.kind) {
    case Node::Kind::Null: o += "null"; break;
    case Node::Kind::Number:
      // JSON has no infinities or NaN.
      o += std::isfinite(n.num) ? io::real_round_trip(n.num) : "null";
      break;
    case Node::Kind::String: encode_string(n.str, o); break;
    case Node::Kind::Array:
      o += '[';
      for (size_t k = 0; k < n.items.size(); ++k) {
        if (k) o += ',';
        encode_into(n.items[k], o);
      }
      o += ']';
      break;
    case Node::Kind::Object: {
      // Sorting pointers avoids copying whole subtrees.
      std::vector<const std::pair<std::string, Node>*> m;
      for (const auto& kv : n.members) m.push_back(&kv);
      // The sort must be stable: equal keys have to keep their text order for the skip below to
      // pick the last. With a:1, b:2, a:3 the order becomes a:1, a:3, b:2 and the output
      // {"a":3,"b":2}.
      std::stable_sort(m.begin(), m.end(), [](auto* a, auto* b) { return a->first < b->first; });
      o += '{';
      bool first = true;
      for (size_t k = 0; k < m.size(); ++k) {
        if (k + 1 < m.size() && m[k + 1]->first == m[k]->first) continue;  // the last of equal keys counts
        if (!first) o += ',';
        first = false;
        encode_string(m[k]->first, o);
        o += ':';
        encode_into(m[k]->second, o);
      }
      o += '}';
      break;
    }
  }
}

}  // namespace

bool parse(std::string_view text, Node& out) {
  // Parsed into a local node, so `out` is unchanged when the text is invalid.
  Node n;
  if (!Parser(text).document(n)) return false;
  out = std::move(n);
  return true;
}

std::string encode(const Node& n) {
  std::string o;
  encode_into(n, o);
  return o;
}

}  // namespace json

namespace {

using json::Node;

Node from_value(const Value& v) {
  if (v.is_string()) return Node::string(v.str());
  if (v.is_real()) return Node::number(v.real());
  return Node{};
}

Node list_node(double id, int depth, bool& deep);

// Copies a map into a node tree. Past the depth limit it sets `deep` and returns a null node,
// which also ends the recursion for a map that contains itself.
Node map_node(double id, int depth, bool& deep) {
  Node n;
  if (depth > json::kMaxDepth) {
    deep = true;
    return n;
  }
  n.kind = Node::Kind::Object;
  double size = ds_map_size(id);
  Value k = ds_map_find_first(id);
  for (double c = 0; c < size && !k.is_undefined(); ++c, k = ds_map_find_next(id, k)) {
    // A real key is turned into text, so the key 1 and the key "1" end up as equal members; the
    // encoder then keeps the later one.
    std::string key = k.is_string() ? k.str() : io::real_round_trip(k.real());
    Value v = ds_map_find_value(id, k);
    switch (ds_map_value_kind(id, k)) {
      // The nested id is checked before it is followed, so a map destroyed since it was stored
      // becomes null.
      case DsKind::Map: n.members.emplace_back(key, ds_map_exists(v.real()) ? map_node(v.real(), depth + 1, deep) : Node{}); break;
      case DsKind::List: n.members.emplace_back(key, ds_list_exists(v.real()) ? list_node(v.real(), depth + 1, deep) : Node{}); break;
      case DsKind::Value: n.members.emplace_back(key, from_value(v)); break;
    }
  }
  return n;
}

Node list_node(double id, int depth, bool& deep) {
  Node n;
  if (depth > json::kMaxDepth) {
    deep = true;
    return n;
  }
  n.kind = Node::Kind::Array;
  double size = ds_list_size(id);
  for (double i = 0; i < size; ++i) {
    Value v = ds_list_find_value(id, i);
    switch (ds_list_value_kind(id, i)) {
      case DsKind::Map: n.items.push_back(ds_map_exists(v.real()) ? map_node(v.real(), depth + 1, deep) : Node{}); break;
      case DsKind::List: n.items.push_back(ds_list_exists(v.real()) ? list_node(v.real(), depth + 1, deep) : Node{}); break;
      case DsKind::Value: n.items.push_back(from_value(v)); break;
    }
  }
  return n;
}

double build_list(const Node& n);

// Builds nested maps and lists first and then attaches them to this one by id. The parser's depth
// limit bounds the recursion.
double build_map(const Node& n) {
  double id = ds_map_create();
  for (const auto& [key, v] : n.members) {
    if (ds_map_exists_key(id, key)) ds_map_delete(id, key);  // the last of equal keys counts, as in the encoder
    switch (v.kind) {
      case Node::Kind::Object: ds_map_add_map(id, key, build_map(v)); break;
      case Node::Kind::Array: ds_map_add_list(id, key, build_list(v)); break;
      case Node::Kind::Number: ds_map_add(id, key, v.num); break;
      case Node::Kind::String: ds_map_add(id, key, v.str); break;
      case Node::Kind::Null: ds_map_add(id, key, Value{}); break;
    }
  }
  return id;
}

double build_list(const Node& n) {
  double id = ds_list_create();
  for (const Node& v : n.items) {
    switch (v.kind) {
      // The child's id goes in as a plain number, then the entry just added, at size - 1, is
      // marked as a map. Without the mark the encoder would write the id itself as a number.
      case Node::Kind::Object: ds_list_add(id, build_map(v)); ds_list_mark_as_map(id, ds_list_size(id) - 1); break;
      case Node::Kind::Array: ds_list_add(id, build_list(v)); ds_list_mark_as_list(id, ds_list_size(id) - 1); break;
      case Node::Kind::Number: ds_list_add(id, v.num); break;
      case Node::Kind::String: ds_list_add(id, v.str); break;
      case Node::Kind::Null: ds_list_add(id, Value{}); break;
    }
  }
  return id;
}

// The same text as encoding map_node's tree, written straight from the structures: a
// map whose keys are all strings already holds them once each in byte order, which is
// the encoder's order. Other maps (a real key's text may sort among the strings or
// equal one) go through the tree.
void write_map(double id, int depth, bool& deep, std::string& o);
void write_list(double id, int depth, bool& deep, std::string& o);

// One value of a map or list at `depth`; a nested map or list gone since is null.
void write_entry(const DsEntry& e, int depth, bool& deep, std::string& o) {
  // Means an id just for the Map and List kinds; the Value case does not use it.
  double nested = e.v.real();
  switch (e.kind) {
    // The void cast gives both branches of the conditional the same type.
    case DsKind::Map: ds_map_exists(nested) ? write_map(nested, depth + 1, deep, o) : void(o += "null"); break;
    case DsKind::List: ds_list_exists(nested) ? write_list(nested, depth + 1, deep, o) : void(o += "null"); break;
    case DsKind::Value: json::encode_into(from_value(e.v), o); break;
  }
}

void write_map(double id, int depth, bool& deep, std::string& o) {
  if (depth > json::kMaxDepth) {
    deep = true;
    // Null in place of the nested map keeps the text valid JSON, and matches the null node
    // map_node returns at the same depth.
    o += "null";
    return;
  }
  // The result is used unchecked, so callers must make sure the map exists, as json_encode and
  // write_entry do.
  const DsMap* m = ds_map_get(id);
  // Keys order reals first and anything else after the strings: the ends tell.
  if (!m->items.empty() && (!m->items.begin()->first.is_string() || !m->items.rbegin()->first.is_string())) {
    // The current depth is passed along, so the nesting limit still counts from the outermost map.
    json::encode_into(map_node(id, depth, deep), o);
    return;
  }
  o += '{';
  bool first = true;
  for (const auto& [k, e] : m->items) {
    if (!first) o += ',';
    first = false;
    json::encode_string(k.str(), o);
    o += ':';
    write_entry(e, depth, deep, o);
  }
  o += '}';
}

void write_list(double id, int depth, bool& deep, std::string& o) {
  // The same cut-off as for maps; a list that contains itself ends here.
  if (depth > json::kMaxDepth) {
    deep = true;
    o += "null";
    return;
  }
  o += '[';
  const DsList* l = ds_list_get(id);
  for (size_t i = 0; i < l->items.size(); ++i) {
    if (i) o += ',';
    write_entry(l->items[i], depth, deep, o);
  }
  o += ']';
}

}  // namespace

std::string json_encode(double map) {
  if (!ds_map_exists(map)) {
    show_debug_message("json_encode: no map with id " + string(map));
    // Callers can tell this from an empty map, which gives "{}".
    return {};
  }
  // Shared by the whole recursion, so however many places are cut off, one debug line reports it.
  bool deep = false;
  std::string text;
  write_map(map, 1, deep, text);
  if (deep) show_debug_message("json_encode: nesting too deep (a map inside itself?); cut off with null");
  return text;
}

double json_decode(const std::string& s) {
  Node n;
  if (!json::parse(s, n)) return -1;
  if (n.kind == Node::Kind::Object) return build_map(n);
  if (n.kind == Node::Kind::Array) {
    // The engine hands a top-level array back inside a map, under "default".
    double id = ds_map_create();
    // So "[1,2]" comes back as a map that encodes to {"default":[1,2]}, not as the original array.
    ds_map_add_list(id, "default", build_list(n));
    return id;
  }
  // A bare number, string or null is valid JSON but has no map to stand for it, so it is refused
  // like bad text.
  return -1;
}

}  // namespace engine
