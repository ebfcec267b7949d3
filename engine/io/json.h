#pragma once
// JSON text <-> a plain tree, independent of the data structures. The save
// check hashes the encoder's text, so the encoder is canonical: members sorted
// by key bytes, no whitespace, numbers in their shortest round-trip form.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine::json {

struct Node {
  enum class Kind { Null, Number, String, Array, Object };
  Kind kind = Kind::Null;
  double num = 0;
  std::string str;
  std::vector<Node> items;                             // Array
  std::vector<std::pair<std::string, Node>> members;   // Object, in text order

  // Special members are defined after the class: clang with libstdc++ wants Node
  // complete before the vector of (key, Node) pairs is built or destroyed.
  Node();
  ~Node();
  Node(const Node&);
  Node(Node&&) noexcept;
  Node& operator=(const Node&);
  Node& operator=(Node&&) noexcept;
  static Node number(double v);
  static Node string(std::string s);
};
inline Node::Node() = default;
inline Node::~Node() = default;
inline Node::Node(const Node&) = default;
inline Node::Node(Node&&) noexcept = default;
inline Node& Node::operator=(const Node&) = default;
inline Node& Node::operator=(Node&&) noexcept = default;
inline Node Node::number(double v) { Node n; n.kind = Kind::Number; n.num = v; return n; }
inline Node Node::string(std::string s) { Node n; n.kind = Kind::String; n.str = std::move(s); return n; }

constexpr int kMaxDepth = 128;

// Strict RFC 8259; true and false read as the numbers 1 and 0. False (and `out`
// untouched) on any error or nesting deeper than kMaxDepth.
bool parse(std::string_view text, Node& out);
std::string encode(const Node& n);

}  // namespace engine::json
