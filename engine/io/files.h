#pragma once
// Files beside the program: INI, text files, save paths, JSON, base64, MD5.
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// The folder holding config.ini and Data/: on Linux the user's data folder
// ($XDG_DATA_HOME/qlmr2, else ~/.local/share/qlmr2), elsewhere beside the program;
// --data-dir sets another. Created by the first write into it.
void set_data_dir(const std::string& dir);
const std::string& data_dir();
// Folder the shipped data files sit in (beside the program).
const std::string& program_dir();
// Tests only: reads that fall back to the program folder look in `dir`
// instead, so what a game run left beside the binary is never seen.
void set_program_dir(const std::string& dir);
// Maps a game file name ("Data\\save1", "config.ini") into the data folder.
std::string data_path(const std::string& name);
// Same for files shipped beside the program (stage table, reviews, credits).
std::string program_path(const std::string& name);
// Both return "" (with a debug line) for a name that would leave its folder:
// ".." components, or an absolute path outside the data and program folders.

// The program folder with a trailing separator (the game's `working_directory`).
std::string working_directory();

// One game at a time per data folder: the first copy holds a lock on it for its whole
// life (a lock file, released by the system when the process ends, however it ends).
// A copy that finds the folder held plays on without writing into it.
enum class DataDirLock { None, Held, InUse };
DataDirLock lock_data_dir();
// True while another copy of the game holds the data folder (writes into it are refused).
bool data_dir_in_use();

// Reads look in the data folder first, then beside the program; writes go to the data folder.
// The player's own files (config.ini, everything in Data/) are only ever the data folder's:
// a stale copy beside the program is not theirs.
bool file_exists(const std::string& name);
bool file_delete(const std::string& name);
bool directory_exists(const std::string& name);
bool directory_create(const std::string& name);
// Writes through a temporary file, flushed and renamed into place. False on failure
// (the old file is left as it was, the failure goes to the debug output and, when
// asked, its reason in a player's words to `why`).
bool write_file_atomic(const std::string& path, const std::string& contents, std::string* why = nullptr);

// Outside files are sized up before they are read: each kind has a limit a few times
// the largest real one, and a bigger file is not read at all.
constexpr size_t kMaxSaveFileBytes = 256 * 1024;        // a slot: about 7 KB, more with a tower field
constexpr size_t kMaxDataFileBytes = 64 * 1024;         // stage table, credits, reviews, templates, config: 5 KB at most
constexpr size_t kMaxReplayFileBytes = 4 * 1024 * 1024;  // the whole-game replay: 390 KB
// Reads a whole file. False when it is missing, unreadable, bigger than `limit` or not a
// regular file (a folder, a named pipe, a device, a socket: never waited on, never read);
// all but a missing file say so in one debug line naming it (a few times per file).
bool read_file(const std::string& path, std::string& out, size_t limit = kMaxSaveFileBytes);
// A file the user names on the command line: pipes and devices are read too, but never
// more than `limit` + 1 bytes. False with the reason in `why`; nothing is printed.
bool read_named_file(const std::string& path, std::string& out, size_t limit, std::string& why);
// Why the last read_file failed, in a few words ("" for a missing file).
const std::string& read_file_error();
// The limit read_file uses for a game file name: slots get the save limit, the rest the data one.
size_t read_limit_for(const std::string& name);

// Debug lines about one outside file: each says "<file>: <what>"; after `cap` lines the
// rest are only counted, and one last line tells how many were not shown.
class FileFaults {
 public:
  explicit FileFaults(std::string file, int cap = 10) : file_(std::move(file)), cap_(cap) {}
  ~FileFaults();
  FileFaults(const FileFaults&) = delete;
  FileFaults& operator=(const FileFaults&) = delete;
  void operator()(const std::string& what);
  int count() const { return count_; }

 private:
  std::string file_;
  int cap_, count_ = 0;
};
// Removes what writes killed midway left in the data folder and the folders
// in it: "<name>.tmp<pid>" files of processes no longer running. Run at start.
// Returns how many were removed (each gets a debug line).
int remove_stale_temporaries();
// Tests: the next `n` atomic writes fail as a full disk would (before the rename).
void io_fail_next_writes(int n);

// INI, engine semantics: ini_open reads the file (missing: empty); writes stay in
// memory until ini_close, which writes the file atomically.
void ini_open(const std::string& name);
void ini_close();
double ini_read_real(const std::string& section, const std::string& key, double def);
std::string ini_read_string(const std::string& section, const std::string& key, const std::string& def);
void ini_write_real(const std::string& section, const std::string& key, double v);
void ini_write_string(const std::string& section, const std::string& key, const std::string& v);
bool ini_key_exists(const std::string& section, const std::string& key);
bool ini_section_exists(const std::string& section);
void ini_key_delete(const std::string& section, const std::string& key);
void ini_section_delete(const std::string& section);

// Text files by handle (real ids).
double file_text_open_read(const std::string& name);
// Write handles collect the text; closing writes the file atomically (folders created).
double file_text_open_write(const std::string& name);
double file_text_open_append(const std::string& name);
void file_text_close(double f);
std::string file_text_read_string(double f);
double file_text_read_real(double f);
// Skips past the line end (CR LF, LF or CR) and returns what it skipped, line end included.
std::string file_text_readln(double f);
bool file_text_eof(double f);
bool file_text_eoln(double f);
void file_text_write_string(double f, const std::string& s);
void file_text_write_real(double f, double v);
void file_text_writeln(double f);

// JSON over ds_map/ds_list ids; the encoder is canonical (sorted keys, fixed number form).
std::string json_encode(double map);
double json_decode(const std::string& s);  // map id, or -1 when not valid JSON

std::string base64_encode(const std::string& s);
std::string base64_decode(const std::string& s);  // empty on bad input
// MD5 of the text as UTF-16LE, lower-case hex.
std::string md5_string_unicode(const std::string& s);
std::string md5_string_utf8(const std::string& s);

// Maps kept in a checked file of our own form; load gives a map id or -1.
bool ds_map_secure_save(double map, const std::string& name);
double ds_map_secure_load(const std::string& name);

// Debug output and message boxes.
void show_debug_message(const std::string& s);
void show_message(const std::string& s);
// The error box; with `abort` the game ends after it.
void show_error(const std::string& s, bool abort);
// Developer dialogs of the room editor: no dialog exists, so they answer their defaults.
double get_integer(const std::string& prompt, double def);
std::string get_open_filename(const std::string& filter, const std::string& fname);
// Tests: every debug line and message text ("MESSAGE: ..." for boxes) is also
// appended here while set; nullptr turns it off.
void set_debug_sink(std::vector<std::string>* sink);

// The platform, for code that only runs on one.
constexpr int os_windows = 0, os_macosx = 1, os_ios = 3, os_android = 4, os_linux = 6;
#if defined(_WIN32)
constexpr int os_type = os_windows;
#elif defined(__APPLE__)
constexpr int os_type = os_macosx;
#else
constexpr int os_type = os_linux;
#endif

// External library functions. Definitions are recorded but no library is
// loaded (the game's only one is a Windows library it never calls), so a call
// returns 0 and notes it on the debug output; ids below 0 or never returned
// by external_define return 0 silently.
constexpr int dll_cdecl = 0, dll_stdcall = 1;
constexpr int ty_real = 0, ty_string = 1;
double external_define(const std::string& library, const std::string& name, int call_type, int result_type,
                       int argc, const std::vector<int>& arg_types = {});
double external_call(double id, const std::vector<std::string>& args = {});
void external_free(const std::string& library);
// Tests: how many calls reached a recorded definition.
int external_calls_made();

// Strings.
// Length of the valid UTF-8 sequence that starts at s[i] (overlong forms, surrogates and
// code points past U+10FFFF are not valid), or 0 when none does.
size_t utf8_sequence_length(std::string_view s, size_t i);
std::string string(double v);
std::string string_upper(const std::string& s);
std::string string_lower(const std::string& s);
double string_length(const std::string& s);                               // characters (UTF-8)
std::string string_char_at(const std::string& s, double pos);             // 1-based
std::string string_copy(const std::string& s, double pos, double len);    // 1-based
double string_pos(const std::string& sub, const std::string& s);           // 1-based, 0 none
std::string string_delete(const std::string& s, double pos, double len);
std::string string_insert(const std::string& sub, const std::string& s, double pos);
std::string string_replace(const std::string& s, const std::string& sub, const std::string& nw);
std::string string_replace_all(const std::string& s, const std::string& sub, const std::string& nw);
double string_count(const std::string& sub, const std::string& s);
std::string string_repeat(const std::string& s, double n);
std::string string_digits(const std::string& s);
std::string string_letters(const std::string& s);
std::string string_format(double v, double tot, double dec);
std::string chr(double c);
double ord(const std::string& s);
double real(const std::string& s);  // 0 when not a number

}  // namespace engine
