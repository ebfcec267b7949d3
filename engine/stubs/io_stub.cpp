// Temporary do-nothing definitions so everything links before the module lands.
// The module owner deletes this file when the real definitions exist.
#include "engine/io/files.h"
#include <string>
#include <vector>
#include <string_view>
#pragma GCC diagnostic ignored "-Wunused-parameter"
namespace engine {
void set_data_dir(const std::string& dir) {}
// Returns a reference, so it needs an object that outlives the call. The local static is built on
// the first call and lives until the program ends. It stays empty because set_data_dir drops its
// argument.
const std::string& data_dir() { static std::string s; return s; }
// Holds its own static, separate from the one in data_dir, so the two references never name the
// same string.
const std::string& program_dir() { static std::string s; return s; }
std::string data_path(const std::string& name) { return {}; }
std::string program_path(const std::string& name) { return {}; }
bool file_exists(const std::string& name) { return {}; }
bool file_delete(const std::string& name) { return {}; }
bool directory_exists(const std::string& name) { return {}; }
bool directory_create(const std::string& name) { return {}; }
// Returns false, so a caller that checks the result sees a failed write and not a silent loss.
bool write_file_atomic(const std::string& path, const std::string& contents) { return {}; }
// Returns false and leaves out untouched, so the caller's string keeps whatever it held before the
// call.
bool read_file(const std::string& path, std::string& out) { return {}; }
void ini_open(const std::string& name) {}
void ini_close() {}
// The default is not handed back: a read with def 5 yields 0, and the string version below yields
// an empty string.
double ini_read_real(const std::string& section, const std::string& key, double def) { return {}; }
std::string ini_read_string(const std::string& section, const std::string& key, const std::string& def) { return {}; }
void ini_write_real(const std::string& section, const std::string& key, double v) {}
void ini_write_string(const std::string& section, const std::string& key, const std::string& v) {}
bool ini_key_exists(const std::string& section, const std::string& key) { return {}; }
bool ini_section_exists(const std::string& section) { return {}; }
void ini_key_delete(const std::string& section, const std::string& key) {}
void ini_section_delete(const std::string& section) {}
// The three open calls return the same handle, 0, and the calls that take a handle ignore it.
double file_text_open_read(const std::string& name) { return {}; }
double file_text_open_write(const std::string& name) { return {}; }
double file_text_open_append(const std::string& name) { return {}; }
void file_text_close(double f) {}
std::string file_text_read_string(double f) { return {}; }
double file_text_read_real(double f) { return {}; }
void file_text_readln(double f) {}
// False on each call, so a loop that runs until end of file needs another way out while these
// definitions are linked.
bool file_text_eof(double f) { return {}; }
bool file_text_eoln(double f) { return {}; }
void file_text_write_string(double f, const std::string& s) {}
void file_text_write_real(double f, double v) {}
void file_text_writeln(double f) {}
std::string json_encode(double map) { return {}; }
// The result is 0 for any text, so it does not tell valid input from malformed input.
double json_decode(const std::string& s) { return {}; }
std::string base64_encode(const std::string& s) { return {}; }
std::string base64_decode(const std::string& s) { return {}; }
std::string md5_string_unicode(const std::string& s) { return {}; }
std::string md5_string_utf8(const std::string& s) { return {}; }
void show_debug_message(const std::string& s) {}
void show_message(const std::string& s) {}
// Inside this namespace the plain name string means this function, which is why the type is
// written std::string throughout.
std::string string(double v) { return {}; }
std::string string_upper(const std::string& s) { return {}; }
std::string string_lower(const std::string& s) { return {}; }
double string_length(const std::string& s) { return {}; }
std::string string_char_at(const std::string& s, double pos) { return {}; }
std::string string_copy(const std::string& s, double pos, double len) { return {}; }
double string_pos(const std::string& sub, const std::string& s) { return {}; }
std::string string_delete(const std::string& s, double pos, double len) { return {}; }
std::string string_insert(const std::string& sub, const std::string& s, double pos) { return {}; }
// The result is empty even when sub does not occur in s; the input is not passed through.
std::string string_replace(const std::string& s, const std::string& sub, const std::string& nw) { return {}; }
std::string string_replace_all(const std::string& s, const std::string& sub, const std::string& nw) { return {}; }
double string_count(const std::string& sub, const std::string& s) { return {}; }
std::string string_repeat(const std::string& s, double n) { return {}; }
std::string string_digits(const std::string& s) { return {}; }
std::string string_letters(const std::string& s) { return {}; }
std::string string_format(double v, double tot, double dec) { return {}; }
std::string chr(double c) { return {}; }
double ord(const std::string& s) { return {}; }
double real(const std::string& s) { return {}; }
}
