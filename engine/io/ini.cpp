// INI files as the engine keeps them: read whole on open, changed in memory,
// written back whole (and atomically) on close.
#include <cstdio>
#include <utility>
#include <vector>

#include "engine/io/files.h"
#include "engine/io/io_internal.h"

namespace engine {

namespace {

struct Section {
  std::string name;
  std::vector<std::pair<std::string, std::string>> keys;  // file order
};

// The one INI file open at a time. `dirty` records that something changed and decides whether
// closing writes the file. Pointers from find and value lead into the vectors and hold just until
// sections or keys are added or removed.
struct Ini {
  bool open = false, dirty = false;
  std::string path;
  std::vector<Section> sections;

  Section* find(const std::string& s) {
    for (auto& sec : sections)
      if (sec.name == s) return &sec;
    return nullptr;
  }
  std::string* value(const std::string& s, const std::string& k) {
    Section* sec = find(s);
    if (!sec) return nullptr;
    for (auto& kv : sec->keys)
      if (kv.first == k) return &kv.second;
    return nullptr;
  }
} g_ini;

std::string trim(const std::string& s) {
  size_t a = s.find_first_not_of(" \t\r\n");
  if (a == std::string::npos) return {};
  size_t b = s.find_last_not_of(" \t\r\n");
  return s.substr(a, b - a + 1);
}

void parse(const std::string& text, std::vector<Section>& out) {
  Section* cur = nullptr;
  size_t i = 0;
  while (i < text.size()) {
    // Either character ends a line, so CR LF yields an extra empty line, which is skipped below.
    size_t j = text.find_first_of("\r\n", i);
    if (j == std::string::npos) j = text.size();
    std::string line = trim(text.substr(i, j - i));
    i = j + 1;
    if (line.empty() || line[0] == ';' || line[0] == '#') continue;
    if (line[0] == '[') {
      size_t close = line.find(']');
      // Without a closing bracket the rest of the line is the name. For "[a]" the bracket is at 2,
      // so one character is taken.
      std::string name = trim(line.substr(1, close == std::string::npos ? std::string::npos : close - 1));
      cur = nullptr;
      // A section header that appears again continues the first section of that name. The pointer
      // is looked up anew each time because push_back may move the sections.
      for (auto& s : out)
        if (s.name == name) cur = &s;
      if (!cur) {
        out.push_back({name, {}});
        cur = &out.back();
      }
      continue;
    }
    // The first '=' divides the line, so "a=b=c" is key "a" with value "b=c".
    size_t eq = line.find('=');
    if (eq == std::string::npos || !cur) continue;  // lines before any section are ignored
    std::string key = trim(line.substr(0, eq));
    std::string val = trim(line.substr(eq + 1));
    // Takes off one pair of quotes, after trimming, so blanks inside the quotes survive. The
    // length test keeps a lone quote from counting as both ends.
    if (val.size() >= 2 && val.front() == '"' && val.back() == '"') val = val.substr(1, val.size() - 2);
    bool seen = false;
    for (auto& kv : cur->keys) seen = seen || kv.first == key;
    if (!seen && !key.empty()) cur->keys.emplace_back(key, val);  // the first of duplicates counts
  }
}

// Values are written quoted, so a value may hold '=' or ';'; line ends cannot be kept.
std::string clean(const std::string& v) {
  // Quotes are dropped as well, since the format written here has no way to escape them.
  std::string r;
  for (char c : v)
    if (c != '\r' && c != '\n' && c != '"') r += c;
  return r;
}

bool check_open(const char* fn) {
  if (!g_ini.open) show_debug_message(std::string(fn) + ": no INI file is open");
  return g_ini.open;
}

}  // namespace

void ini_open(const std::string& name) {
  if (g_ini.open) {
    show_debug_message("ini_open: closing the INI file still open");
    // Saves the pending changes of the earlier file before its state is replaced.
    ini_close();
  }
  g_ini = Ini{};
  g_ini.open = true;
  // Writing goes to the data folder even when the text below was read from the copy beside the
  // program. A refused name leaves the path empty, and ini_close then reports that nothing was
  // saved.
  g_ini.path = data_path(name);
  std::string text;
  std::string rp = io::read_path(name);
  if (!rp.empty() && read_file(rp, text, read_limit_for(name))) parse(text, g_ini.sections);
}

void ini_close() {
  if (!check_open("ini_close")) return;
  // A file that was just read is not rewritten. A changed one is built from the parsed sections,
  // so comments and repeated keys from the old text are gone.
  if (g_ini.dirty) {
    std::string out;
    for (const auto& sec : g_ini.sections) {
      out += "[" + sec.name + "]\r\n";
      for (const auto& kv : sec.keys) out += kv.first + "=\"" + kv.second + "\"\r\n";
    }
    if (g_ini.path.empty() || !write_file_atomic(g_ini.path, out))
      show_debug_message("ini_close: the INI file was not saved");
  }
  // Resets the state whether or not the write succeeded, so the next ini_open starts afresh.
  g_ini = Ini{};
}

double ini_read_real(const std::string& section, const std::string& key, double def) {
  if (!check_open("ini_read_real")) return def;
  const std::string* v = g_ini.value(section, key);
  if (!v) return def;
  return real(*v);  // a value that is not a number reads as 0
}

std::string ini_read_string(const std::string& section, const std::string& key, const std::string& def) {
  if (!check_open("ini_read_string")) return def;
  const std::string* v = g_ini.value(section, key);
  return v ? *v : def;
}

void ini_write_string(const std::string& section, const std::string& key, const std::string& v) {
  if (!check_open("ini_write_string")) return;
  std::string k = clean(trim(key)), s = clean(trim(section));
  if (k.empty()) return;
  // Set even when the new value equals the old one.
  g_ini.dirty = true;
  if (std::string* cur = g_ini.value(s, k)) {
    *cur = clean(v);
    return;
  }
  Section* sec = g_ini.find(s);
  if (!sec) {
    g_ini.sections.push_back({s, {}});
    // Taken after the push_back, which may have moved the vector's contents.
    sec = &g_ini.sections.back();
  }
  sec->keys.emplace_back(k, clean(v));
}

void ini_write_real(const std::string& section, const std::string& key, double v) {
  // The largest double takes 309 digits before the point, so with sign, point, six decimals and
  // the end mark it still fits. Decimals past the sixth are rounded off: 0.1234567 is stored as
  // "0.123457".
  char buf[400];
  std::snprintf(buf, sizeof buf, "%f", v);
  ini_write_string(section, key, buf);
}

bool ini_key_exists(const std::string& section, const std::string& key) {
  return check_open("ini_key_exists") && g_ini.value(section, key) != nullptr;
}

bool ini_section_exists(const std::string& section) {
  return check_open("ini_section_exists") && g_ini.find(section) != nullptr;
}

void ini_key_delete(const std::string& section, const std::string& key) {
  if (!check_open("ini_key_delete")) return;
  if (Section* sec = g_ini.find(section)) {
    for (auto it = sec->keys.begin(); it != sec->keys.end(); ++it)
      if (it->first == key) {
        // Erasing invalidates the iterator, so the loop must end here. Parsing and writing keep
        // keys unique within a section, so one removal is enough.
        sec->keys.erase(it);
        g_ini.dirty = true;
        return;
      }
  }
}

void ini_section_delete(const std::string& section) {
  if (!check_open("ini_section_delete")) return;
  for (auto it = g_ini.sections.begin(); it != g_ini.sections.end(); ++it)
    if (it->name == section) {
      g_ini.sections.erase(it);
      g_ini.dirty = true;
      return;
    }
}

}  // namespace engine
