// The state dump shows every variable of every object: each public data member
// of a kind the dump can show (numbers, strings, their lists) is named in the
// object's QLMR_VARS and comes out of its dump_vars. The members are read from
// the game's sources, so a variable added without its list entry fails here.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/engine.h"

namespace {

namespace fs = std::filesystem;

// Compares the members written in the game's sources with the names each live object puts in its
// dump. declaredObjects strips a file to plain statements and picks out public members of dumpable
// types; the test then builds each object through its registered factory and collects its dumped
// names in a NameSink. The check goes one way: a declared member missing from the dump fails, an
// extra name in the dump does not.
struct Declared {
  std::string file, object;
  std::vector<std::string> members;
};

// Without this, a brace or semicolon inside a comment or string would upset the brace counting and
// the splitting into statements that follow.
std::string withoutCommentsAndStrings(const std::string& src) {
  std::string out;
  for (size_t i = 0; i < src.size(); ++i) {
    if (src.compare(i, 2, "//") == 0) {
      while (i < src.size() && src[i] != '\n') ++i;
      out += '\n';
    } else if (src.compare(i, 2, "/*") == 0) {
      size_t end = src.find("*/", i + 2);
      // Stops on the closing slash, which the loop's own increment then passes; an unclosed
      // comment swallows the rest of the text.
      i = end == std::string::npos ? src.size() : end + 1;
    } else if (src[i] == '"' || src[i] == '\'') {
      char q = src[i];
      for (++i; i < src.size() && src[i] != q; ++i)
        if (src[i] == '\\') ++i;
      out += "\"\"";
    } else {
      out += src[i];
    }
  }
  return out;
}

// The class body from `from` to its closing brace, nested braces (function
// bodies, initialisers) dropped.
std::string flatBody(const std::string& src, size_t from) {
  std::string flat;
  int depth = 0;
  for (size_t i = from; i < src.size(); ++i) {
    char c = src[i];
    if (c == '{') {
      if (depth++ == 0) flat += "{";
    } else if (c == '}') {
      if (depth == 0) break;
      // The added semicolon ends a function that has none: "void f() { x = 1; } double y;" becomes
      // "void f() {}; double y;", so y gets a statement of its own.
      if (--depth == 0) flat += "};";
    } else if (depth == 0) {
      flat += c;
    }
  }
  return flat;
}

std::string trim(const std::string& s) {
  size_t a = s.find_first_not_of(" \t\n\r");
  size_t b = s.find_last_not_of(" \t\n\r");
  return a == std::string::npos ? "" : s.substr(a, b - a + 1);
}

// The names a declaration statement declares, split at commas outside brackets.
std::vector<std::string> declarators(const std::string& rest) {
  // For "a = max(1, 2), b[3]" the comma inside the brackets is at depth 1 and does not split, so
  // the names are a and b.
  std::vector<std::string> names;
  int depth = 0;
  std::string cur;
  auto flush = [&] {
    std::smatch m;
    static const std::regex name(R"(^\s*(\w+)\s*(\[|=|\{|$))");
    // The match refers into cur, so the name is copied out before cur is cleared.
    if (std::regex_search(cur, m, name)) names.push_back(m[1]);
    cur.clear();
  };
  for (char c : rest) {
    if (c == '(' || c == '{' || c == '<' || c == '[') ++depth;
    if (c == ')' || c == '}' || c == '>' || c == ']') --depth;
    if (c == ',' && depth == 0)
      flush();
    else
      cur += c;
  }
  flush();
  return names;
}

// The public members of dumpable types that each object declares.
std::vector<Declared> declaredObjects(const fs::path& file) {
  std::ifstream in(file);
  std::stringstream ss;
  ss << in.rdbuf();
  const std::string src = withoutCommentsAndStrings(ss.str());
  static const std::regex objectMacro(R"(QLMR_OBJECT\((\w+),[^)]*\))");
  static const std::regex varsMacro(R"(QLMR_VARS\([^)]*\))");
  static const std::regex access(R"(^(public|private|protected)\s*:\s*)");
  static const std::regex skipped(
      R"(^(static|using|friend|typedef|enum|template|constexpr|virtual|explicit|inline|class|struct|const|mutable|~|\[\[))");
  static const std::regex dumpable(
      R"(^(double|float|int|bool|long|unsigned|size_t|u?int\d+_t|std::string|std::vector<(double|float|int|bool|std::string|std::vector<(double|int)>)>)$)");
  std::vector<Declared> out;
  for (std::sregex_iterator it(src.begin(), src.end(), objectMacro), end; it != end; ++it) {
    Declared d{file.string(), (*it)[1], {}};
    // The variable list turns into a semicolon so that it cannot run into the member declared
    // after it.
    std::string flat = std::regex_replace(flatBody(src, static_cast<size_t>(it->position() + it->length())),
                                          varsMacro, ";");
    // Members that follow the object macro count as public until an access label says otherwise.
    bool isPublic = true;
    std::stringstream statements(flat);
    for (std::string st; std::getline(statements, st, ';');) {
      st = trim(st);
      std::smatch a;
      while (std::regex_search(st, a, access)) {
        isPublic = a[1] == "public";
        st = trim(a.suffix());
      }
      if (st.empty() || !isPublic || std::regex_search(st, skipped)) continue;
      // Only the part before an initialiser is searched, so "double f()" is dropped while "double
      // a = g(1)" stays a variable.
      if (st.substr(0, st.find_first_of("={")).find('(') != std::string::npos) continue;  // a function
      size_t j = 0;
      // Walks over the type: names, colons and everything inside angle brackets, spaces and commas
      // included. "std::vector<double> a, b" splits into the type and "a, b".
      for (int angle = 0; j < st.size() && (std::isalnum(static_cast<unsigned char>(st[j])) || st[j] == '_' ||
                                            st[j] == ':' || st[j] == '<' || angle > 0);
           ++j) {
        angle += st[j] == '<';
        angle -= st[j] == '>';
      }
      std::string type = st.substr(0, j), rest = trim(st.substr(j));
      type.erase(std::remove(type.begin(), type.end(), ' '), type.end());
      // The remainder must begin with a name, which drops pointers and references such as "double*
      // p".
      if (!std::regex_match(type, dumpable) || rest.empty() || !(std::isalpha(static_cast<unsigned char>(rest[0])) || rest[0] == '_'))
        continue;
      for (const std::string& n : declarators(rest)) d.members.push_back(n);
    }
    if (!d.members.empty()) out.push_back(d);
  }
  return out;
}

class NameSink : public engine::VarSink {
 public:
  std::set<std::string> names;
  // The views are copied into owned strings, since the set is read after dump_vars has returned;
  // the values are ignored.
  void put(std::string_view n, double) override { names.emplace(n); }
  void put(std::string_view n, const std::string&) override { names.emplace(n); }
  void put(std::string_view n, const std::vector<double>&) override { names.emplace(n); }
  void put(std::string_view n, const std::vector<std::string>&) override { names.emplace(n); }
  void put(std::string_view n, const std::vector<std::vector<double>>&) override { names.emplace(n); }
};

TEST(DumpVars, EveryPublicVariableOfEveryObjectIsInItsDump) {
  const fs::path root = QLMR_SOURCE_DIR;
  int objects = 0;
  for (const char* dir : {"engine", "frame", "gimmicks", "hub", "player", "stageflow", "stages", "star", "final"}) {
    // The iterator throws if a listed folder does not exist, so a renamed folder fails the test
    // and is not silently skipped.
    for (const auto& e : fs::recursive_directory_iterator(root / dir)) {
      if (e.path().extension() != ".h" && e.path().extension() != ".cpp") continue;
      for (const Declared& d : declaredObjects(e.path())) {
        const engine::ObjectDef* def = engine::object_def_by_name(d.object);
        if (!def || !def->factory) continue;  // declared but not part of the game
        ++objects;
        // The factory hands over a raw pointer, which the test owns and frees after each object.
        std::unique_ptr<engine::Instance> made(def->factory());
        NameSink sink;
        made->dump_vars(sink);
        for (const std::string& m : d.members)
          EXPECT_TRUE(sink.names.count(m)) << d.object << " (" << fs::relative(d.file, root).string() << ") leaves `"
                                           << m << "` out of its dump";
      }
    }
  }
  // A scan that matched nothing would leave no member to check and pass, hence the lower bound.
  EXPECT_GT(objects, 500) << "the scan found too few objects to be reading the sources";
}

}  // namespace
