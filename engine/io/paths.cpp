// Where files live, how game names map onto them, and writes that never leave
// half a file behind.
#include <SDL.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <map>
#include <set>
#include <system_error>

#include "engine/core/world.h"
#include "engine/io/files.h"
#include "engine/io/io_internal.h"

namespace fs = std::filesystem;

namespace engine {

namespace {

std::string exe_dir() {
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (!ec) return exe.parent_path().string();
  if (char* base = SDL_GetBasePath()) {
    std::string s = base;
    SDL_free(base);
    while (s.size() > 1 && s.back() == '/') s.pop_back();
    return s;
  }
  return fs::current_path(ec).string();
}

int g_fail_writes = 0;
std::vector<std::string>* g_debug_sink = nullptr;

// Lexically normal absolute form, without a trailing separator.
std::string normal_dir(const std::string& dir) {
  std::error_code ec;
  fs::path p = fs::absolute(fs::path(dir), ec);
  if (ec) p = fs::path(dir);
  std::string s = p.lexically_normal().string();
  while (s.size() > 1 && s.back() == '/') s.pop_back();
  return s;
}

// The user's data folder on Linux; beside the program elsewhere, or with no home at all.
std::string default_data_dir() {
#if defined(__linux__)
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && xdg[0] == '/') return normal_dir(std::string(xdg) + "/qlmr2");
  const char* home = std::getenv("HOME");
  if (home && home[0] == '/') return normal_dir(std::string(home) + "/.local/share/qlmr2");
#endif
  return normal_dir(exe_dir());
}

std::string& data_dir_ref() {
  static std::string d = default_data_dir();
  return d;
}

int g_lock_fd = -1;
DataDirLock g_lock = DataDirLock::None;

void unlock_data_dir() {
  if (g_lock_fd >= 0) ::close(g_lock_fd);  // closing the file drops the lock
  g_lock_fd = -1;
  g_lock = DataDirLock::None;
}

bool is_under(const std::string& path, const std::string& dir) {
  if (path == dir) return true;
  return path.size() > dir.size() && path.compare(0, dir.size(), dir) == 0 &&
         (dir == "/" || path[dir.size()] == '/');
}

// Relative part of a game name with backslashes turned into slashes; false
// when it would climb out of its folder.
bool relative_parts(const std::string& name, std::string& out) {
  std::string s = name;
  for (char& c : s)
    if (c == '\\') c = '/';
  // Names the game builds from working_directory come back as absolute paths
  // inside one of our folders; anything else absolute is refused.
  bool absolute = !s.empty() && s[0] == '/';
  if (s.size() >= 2 && s[1] == ':') return false;  // a drive letter
  if (absolute) {
    std::string norm = fs::path(s).lexically_normal().string();
    for (const std::string* dir : {static_cast<const std::string*>(&data_dir_ref()), &program_dir()}) {
      if (is_under(norm, *dir) && norm.size() > dir->size()) {
        s = norm.substr(dir->size() + 1);
        absolute = false;
        break;
      }
    }
    if (absolute) return false;
  }
  std::string res;
  size_t i = 0;
  while (i <= s.size()) {
    size_t j = s.find('/', i);
    if (j == std::string::npos) j = s.size();
    std::string part = s.substr(i, j - i);
    if (part == "..") return false;
    if (!part.empty() && part != ".") {
      if (!res.empty()) res += '/';
      res += part;
    }
    i = j + 1;
  }
  if (res.empty()) return false;
  out = res;
  return true;
}

std::string map_into(const std::string& dir, const std::string& name) {
  std::string rel;
  if (!relative_parts(name, rel)) {
    show_debug_message("file name refused (outside the game's folders): " + name);
    return {};
  }
  return dir + "/" + rel;
}

// config.ini and the slots in Data/: written by the game, so never a shipped file.
bool players_file(const std::string& name) {
  std::string rel;
  if (!relative_parts(name, rel)) return false;
  std::string first = rel.substr(0, rel.find('/'));
  for (char& c : first) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return first == "config.ini" || (first == "data" && rel.size() > 5);
}

bool is_file(const std::string& p) {
  std::error_code ec;
  return !p.empty() && fs::is_regular_file(p, ec);
}

// Anything by that name, a file or not.
bool is_there(const std::string& p) {
  std::error_code ec;
  return !p.empty() && fs::exists(fs::symlink_status(p, ec));
}

}  // namespace

void set_data_dir(const std::string& dir) {
  unlock_data_dir();
  data_dir_ref() = normal_dir(dir);
}

DataDirLock lock_data_dir() {
  if (g_lock == DataDirLock::Held) return g_lock;
  unlock_data_dir();
  std::error_code ec;
  fs::create_directories(data_dir_ref(), ec);
  std::string file = data_dir_ref() + "/qlmr2.lock";
  int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) {
    // A folder that cannot hold the lock cannot hold saves either; the writes will say why.
    show_debug_message("could not lock " + data_dir_ref() + ": " + std::strerror(errno));
    return g_lock;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    int err = errno;
    ::close(fd);
    if (err == EWOULDBLOCK) {
      g_lock = DataDirLock::InUse;
      show_debug_message(data_dir_ref() + " is in use by another copy of the game; this one does not save");
    } else {
      show_debug_message("could not lock " + data_dir_ref() + ": " + std::strerror(err));
    }
    return g_lock;
  }
  g_lock_fd = fd;
  g_lock = DataDirLock::Held;
  return g_lock;
}

bool data_dir_in_use() { return g_lock == DataDirLock::InUse; }
const std::string& data_dir() { return data_dir_ref(); }
namespace {
std::string& program_dir_ref() {
  static std::string d = normal_dir(exe_dir());
  return d;
}
}  // namespace
const std::string& program_dir() { return program_dir_ref(); }
void set_program_dir(const std::string& dir) { program_dir_ref() = normal_dir(dir); }
std::string data_path(const std::string& name) { return map_into(data_dir_ref(), name); }
std::string program_path(const std::string& name) { return map_into(program_dir(), name); }
std::string working_directory() { return program_dir() + "/"; }

namespace io {

std::string read_path(const std::string& name) {
  std::string d = data_path(name);
  if (d.empty() || is_file(d) || players_file(name)) return d;
  std::string p = program_path(name);
  if (!is_there(d)) return is_there(p) ? p : d;
  // Something that is no file (a pipe, a folder) stands in the data folder in place of one
  // the game ships: named once, and the shipped copy is read, else the reader names it.
  if (!is_file(p)) return d;
  static std::set<std::string> told;
  if (told.insert(d).second) show_debug_message(d + ": is not a file; " + p + " is read in its place");
  return p;
}

bool ensure_parent_dir(const std::string& path, std::string* why) {
  fs::path parent = fs::path(path).parent_path();
  if (parent.empty()) return true;
  std::error_code ec;
  fs::create_directories(parent, ec);
  std::error_code dir_ec;
  if (fs::is_directory(parent, dir_ec)) return true;
  if (why) *why = ec ? ec.message() : "its folder cannot be made";
  return false;
}

}  // namespace io

bool file_exists(const std::string& name) { return is_file(io::read_path(name)); }

bool file_delete(const std::string& name) {
  std::string p = data_path(name);
  if (!is_file(p)) return false;
  if (data_dir_in_use()) {
    show_debug_message("not deleting " + p + ": the folder is in use by another copy of the game");
    return false;
  }
  std::error_code ec;
  return fs::remove(p, ec);
}

bool directory_exists(const std::string& name) {
  std::string p = data_path(name);
  std::error_code ec;
  return !p.empty() && fs::is_directory(p, ec);
}

bool directory_create(const std::string& name) {
  std::string p = data_path(name);
  if (p.empty()) return false;
  std::error_code ec;
  fs::create_directories(p, ec);
  return fs::is_directory(p, ec);
}

void io_fail_next_writes(int n) { g_fail_writes = n; }

bool write_file_atomic(const std::string& path, const std::string& contents, std::string* reason) {
  auto fail = [&](const std::string& why) {
    show_debug_message("could not write " + path + ": " + why);
    if (reason) *reason = why;
    return false;
  };
  if (path.empty()) return fail("no file name");
  if (data_dir_in_use() && is_under(normal_dir(path), data_dir_ref()))
    return fail("the save folder is in use by another copy of the game");
  std::string why;
  if (!io::ensure_parent_dir(path, &why)) return fail(why);
  std::string tmp = path + ".tmp" + std::to_string(getpid());
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return fail(std::strerror(errno));
  bool ok = true;
  size_t done = 0;
  if (g_fail_writes > 0) {
    --g_fail_writes;
    ok = false;
    why = "disk full";
  }
  while (ok && done < contents.size()) {
    ssize_t n = ::write(fd, contents.data() + done, contents.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      ok = false;
      why = std::strerror(errno);
    } else {
      done += static_cast<size_t>(n);
    }
  }
  if (ok && ::fsync(fd) != 0) {
    ok = false;
    why = std::strerror(errno);
  }
  if (::close(fd) != 0 && ok) {
    ok = false;
    why = std::strerror(errno);
  }
  if (ok && std::rename(tmp.c_str(), path.c_str()) != 0) {
    ok = false;
    why = std::strerror(errno);
  }
  if (!ok) {
    ::unlink(tmp.c_str());
    return fail(why);
  }
  // The rename itself is durable only once the folder is synced.
  int dfd = ::open(fs::path(path).parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd >= 0) {
    ::fsync(dfd);
    ::close(dfd);
  }
  if (reason) reason->clear();
  return true;
}

namespace {
// The pid of a temporary left by write_file_atomic ("save1.tmp4711"), or -1.
long temporary_pid(const std::string& file) {
  size_t at = file.rfind(".tmp");
  if (at == std::string::npos || at == 0 || at + 4 >= file.size()) return -1;
  std::string digits = file.substr(at + 4);
  if (digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string::npos) return -1;
  return std::stol(digits);
}
}  // namespace

int remove_stale_temporaries() {
  std::error_code ec;
  int removed = 0;
  // A crashing machine can leave thousands: a few are named, the rest counted.
  FileFaults told(data_dir_ref());
  fs::recursive_directory_iterator it(data_dir_ref(), fs::directory_options::skip_permission_denied, ec), end;
  for (; !ec && it != end; it.increment(ec)) {
    // The data folder and the folders in it (Data/): nothing deeper is ours.
    if (it.depth() >= 1) it.disable_recursion_pending();
    if (!it->is_regular_file(ec)) continue;
    long pid = temporary_pid(it->path().filename().string());
    if (pid <= 0) continue;
    // A writer still running (another copy of the game) owns its temporary.
    if (pid != getpid() && (::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH)) continue;
    std::error_code rm;
    if (fs::remove(it->path(), rm)) {
      ++removed;
      told("removed " + it->path().filename().string() + ", left by a write that did not finish");
    }
  }
  return removed;
}

namespace {
std::string g_read_error;
// Lines told about each file so far: a file read again and again is told about a few times.
constexpr int kReadFaultLines = 3;
std::map<std::string, int> g_read_faults;

bool read_fault(const std::string& path, const std::string& why) {
  g_read_error = why;
  int& told = ++g_read_faults[path];
  if (told <= kReadFaultLines) show_debug_message(path + ": " + why + "; not read");
  if (told == kReadFaultLines + 1) show_debug_message(path + ": further faults of this file are not shown");
  return false;
}

// What a file that is not a regular one is, for messages.
const char* kind_of(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISFIFO(mode)) return "a named pipe";
  if (S_ISSOCK(mode)) return "a socket";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  return "not a regular file";
}

// Reads `path` into `out`, never more than `limit` + 1 bytes whatever the file is. With
// `regular_only` the open does not wait (a named pipe without a writer would hold it for
// ever) and anything but a regular file is refused, judged on the opened file itself.
bool read_bounded(const std::string& path, std::string& out, size_t limit, bool regular_only, std::string& why,
                  bool& missing) {
  out.clear();
  missing = false;
  int flags = O_RDONLY | O_CLOEXEC | O_NOCTTY | (regular_only ? O_NONBLOCK : 0);
  int fd = ::open(path.c_str(), flags);
  if (fd < 0) {
    int e = errno;
    missing = e == ENOENT;
    struct stat st {};
    // A socket cannot be opened at all; name it as what it is.
    if (e == ENXIO && ::stat(path.c_str(), &st) == 0) why = std::string("is ") + kind_of(st.st_mode) + ", not a file";
    else why = std::strerror(e);
    return false;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    why = std::strerror(errno);
    ::close(fd);
    return false;
  }
  if (S_ISDIR(st.st_mode) || (regular_only && !S_ISREG(st.st_mode))) {
    ::close(fd);
    why = std::string("is ") + kind_of(st.st_mode) + ", not a file";
    return false;
  }
  auto too_big = [&](const std::string& size) {
    why = size + "more than the " + std::to_string(limit) + " bytes a file of its kind can hold";
    out.clear();
    ::close(fd);
    return false;
  };
  // A regular file is sized up before anything is read; a file that grows meanwhile, or
  // one with no size (a pipe, a device), is cut one byte past the limit.
  if (S_ISREG(st.st_mode) && static_cast<unsigned long long>(st.st_size) > limit)
    return too_big(std::to_string(st.st_size) + " bytes, ");
  char buf[65536];
  for (;;) {
    size_t room = limit + 1 - out.size();
    ssize_t n = ::read(fd, buf, std::min(sizeof buf, room));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      why = std::strerror(errno);
      out.clear();
      ::close(fd);
      return false;
    }
    if (n == 0) break;
    out.append(buf, static_cast<size_t>(n));
    if (out.size() > limit) return too_big("");
  }
  ::close(fd);
  return true;
}
}  // namespace

bool read_file(const std::string& path, std::string& out, size_t limit) {
  g_read_error.clear();
  out.clear();
  if (path.empty()) return false;
  std::string why;
  bool missing = false;
  if (read_bounded(path, out, limit, true, why, missing)) return true;
  return missing ? false : read_fault(path, why);
}

bool read_named_file(const std::string& path, std::string& out, size_t limit, std::string& why) {
  bool missing = false;
  why.clear();
  return read_bounded(path, out, limit, false, why, missing);
}

const std::string& read_file_error() { return g_read_error; }

size_t read_limit_for(const std::string& name) {
  std::string rel;
  bool slot = relative_parts(name, rel) && players_file(name) && rel != "config.ini";
  return slot ? kMaxSaveFileBytes : kMaxDataFileBytes;
}

FileFaults::~FileFaults() {
  if (count_ > cap_)
    show_debug_message(file_ + ": " + std::to_string(count_ - cap_) + " more faults like these not shown");
}

void FileFaults::operator()(const std::string& what) {
  if (++count_ <= cap_) show_debug_message(file_ + ": " + what);
}

// ---- Debug output and message boxes ----------------------------------------

void set_debug_sink(std::vector<std::string>* sink) { g_debug_sink = sink; }

void show_debug_message(const std::string& s) {
  std::cerr << s << '\n';
  if (g_debug_sink) g_debug_sink->push_back(s);
}

namespace {
void message_box(Uint32 flags, const char* title, const std::string& s, const char* prefix) {
  SDL_Window* w = SDL_WasInit(SDL_INIT_VIDEO) ? SDL_GL_GetCurrentWindow() : nullptr;
  std::string line = std::string(prefix) + s;
  if (g_debug_sink) g_debug_sink->push_back(line);
  if (w) {
    // The box is modal: the game waits here until the player closes it.
    if (SDL_ShowSimpleMessageBox(flags, title, s.c_str(), w) == 0) return;
  }
  std::cerr << line << '\n';
}
}  // namespace

void show_message(const std::string& s) { message_box(SDL_MESSAGEBOX_INFORMATION, "Quillmarch 2", s, "MESSAGE: "); }

void show_error(const std::string& s, bool abort) {
  message_box(SDL_MESSAGEBOX_ERROR, "Error", s, "ERROR: ");
  if (abort) game_end();
}

double get_integer(const std::string& prompt, double def) {
  show_debug_message("get_integer: no dialog, answering " + string(def) + " to: " + prompt);
  return def;
}

std::string get_open_filename(const std::string& filter, const std::string& fname) {
  show_debug_message("get_open_filename: no dialog, no file chosen");
  return {};
}

}  // namespace engine
