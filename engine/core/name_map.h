#pragma once
// A map by name that is searched with the name as given (a literal, a view)
// without building a string first: names looked up every step are mostly longer
// than a string holds in place, so each search cost an allocation.
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

struct NameHash {
  using is_transparent = void;
  size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

template <class V>
using NameMap = std::unordered_map<std::string, V, NameHash, std::equal_to<>>;

}  // namespace engine
