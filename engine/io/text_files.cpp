// Text files by handle. Reads work on the whole file in memory; writes collect
// the text and land atomically when the handle is closed.
#include <cmath>
#include <map>

#include "engine/io/files.h"
#include "engine/io/io_internal.h"

namespace engine {

namespace {

// Keeps text files open under numeric handles in g_files, with the whole text of each one in
// memory. Opening for reading loads the file, and later reads move one cursor through it. Opening
// for writing or appending builds up text that reaches the disk in file_text_close, so a handle
// that is never closed saves nothing. Reads and writes go through get, which checks both handle
// and mode. String and real reads stop before a line break, so file_text_readln is needed to reach
// the next line.
struct TextFile {
  bool writing = false;
  std::string path;  // real path (writes)
  std::string name;  // the game's name (messages)
  std::string text;
  size_t pos = 0;  // read cursor
};

std::map<int, TextFile> g_files;
int g_next_handle = 0;

TextFile* get(double f, bool writing, const char* fn) {
  // NaN and infinity have no int value, so they are turned away before the cast. The cast drops
  // fractions: 2.7 finds handle 2.
  auto it = std::isfinite(f) ? g_files.find(static_cast<int>(f)) : g_files.end();
  if (it == g_files.end() || it->second.writing != writing) {
    show_debug_message(std::string(fn) + ": no text file open for " + (writing ? "writing" : "reading") +
                       " with handle " + string(f));
    return nullptr;
  }
  return &it->second;
}

double open_write(const std::string& name, bool append) {
  TextFile t;
  t.writing = true;
  t.name = name;
  t.path = data_path(name);
  if (t.path.empty()) return -1;
  if (append) {
    // The old text must be loaded first because closing rewrites the whole file, not just the
    // added part.
    std::string rp = io::read_path(name);
    read_file(rp, t.text, read_limit_for(name));  // a missing file starts empty
  }
  // Handles count up from 0 and are not reused after a close, so an old handle cannot reach a
  // newer file.
  int h = g_next_handle++;
  g_files.emplace(h, std::move(t));
  return h;
}

bool at_line_end(const TextFile& t) {
  return t.pos >= t.text.size() || t.text[t.pos] == '\r' || t.text[t.pos] == '\n';
}

}  // namespace

double file_text_open_read(const std::string& name) {
  std::string p = io::read_path(name);
  TextFile t;
  t.name = name;
  if (p.empty() || !read_file(p, t.text, read_limit_for(name))) {
    // read_file told what was wrong with a file that is there.
    show_debug_message("file_text_open_read: cannot open " + name);
    return -1;
  }
  int h = g_next_handle++;
  g_files.emplace(h, std::move(t));
  return h;
}

double file_text_open_write(const std::string& name) { return open_write(name, false); }
double file_text_open_append(const std::string& name) { return open_write(name, true); }

void file_text_close(double f) {
  auto it = std::isfinite(f) ? g_files.find(static_cast<int>(f)) : g_files.end();
  if (it == g_files.end()) {
    show_debug_message("file_text_close: no text file with handle " + string(f));
    return;
  }
  // The entry is erased below even when saving fails, so a close cannot be retried.
  if (it->second.writing && !write_file_atomic(it->second.path, it->second.text))
    show_debug_message("file_text_close: " + it->second.name + " was not saved");
  g_files.erase(it);
}

std::string file_text_read_string(double f) {
  TextFile* t = get(f, false, "file_text_read_string");
  if (!t) return {};
  // The break stays unread: a second call on the same line returns an empty string.
  size_t start = t->pos;
  while (!at_line_end(*t)) ++t->pos;
  return t->text.substr(start, t->pos - start);
}

double file_text_read_real(double f) {
  TextFile* t = get(f, false, "file_text_read_real");
  if (!t) return 0;
  size_t i = t->pos;
  while (i < t->text.size() && (t->text[i] == ' ' || t->text[i] == '\t')) ++i;
  size_t start = i;
  auto digit = [&](size_t k) { return k < t->text.size() && t->text[k] >= '0' && t->text[k] <= '9'; };
  if (i < t->text.size() && (t->text[i] == '-' || t->text[i] == '+')) ++i;
  while (digit(i)) ++i;
  if (i < t->text.size() && t->text[i] == '.') ++i;
  while (digit(i)) ++i;
  // An exponent counts only if a digit follows. "2.5e3" is taken whole, but "2.5e+x" gives 2.5 and
  // leaves the cursor on the "e".
  if (i < t->text.size() && (t->text[i] == 'e' || t->text[i] == 'E')) {
    size_t k = i + 1;
    if (k < t->text.size() && (t->text[k] == '-' || t->text[k] == '+')) ++k;
    if (digit(k)) {
      while (digit(k)) ++k;
      i = k;
    }
  }
  double v = 0;
  if (!io::parse_real(t->text.substr(start, i - start), v)) v = 0;
  t->pos = i;
  return v;
}

std::string file_text_readln(double f) {
  TextFile* t = get(f, false, "file_text_readln");
  if (!t) return {};
  size_t start = t->pos;
  while (!at_line_end(*t)) ++t->pos;
  if (t->pos < t->text.size()) {
    // CR LF is one break: "ab\r\ncd" read from 0 returns "ab\r\n" and leaves the cursor at 4.
    if (t->text[t->pos] == '\r' && t->pos + 1 < t->text.size() && t->text[t->pos + 1] == '\n') ++t->pos;
    ++t->pos;
  }
  return t->text.substr(start, t->pos - start);
}

bool file_text_eof(double f) {
  TextFile* t = get(f, false, "file_text_eof");
  // A bad handle counts as the end, so a loop that reads until eof still stops.
  return !t || t->pos >= t->text.size();
}

bool file_text_eoln(double f) {
  TextFile* t = get(f, false, "file_text_eoln");
  return !t || at_line_end(*t);
}

void file_text_write_string(double f, const std::string& s) {
  if (TextFile* t = get(f, true, "file_text_write_string")) t->text += s;
}

void file_text_write_real(double f, double v) {
  if (TextFile* t = get(f, true, "file_text_write_real")) t->text += io::real_round_trip(v);
}

void file_text_writeln(double f) {
  if (TextFile* t = get(f, true, "file_text_writeln")) t->text += "\r\n";
}

}  // namespace engine
