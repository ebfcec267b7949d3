#pragma once
// Shared between the file modules; game code does not use these.
#include <string>

namespace engine::io {

// Real path to read a game file name from: the data folder when the file is there,
// else beside the program; "" when the name is refused. Anything by that name that
// is no file (a pipe, a folder) is named: in the data folder in place of a shipped
// file, once, and the shipped copy is read; else by the reader, which refuses it.
std::string read_path(const std::string& name);
// Creates the folders above a real path; false when that fails, with the reason in `why`.
bool ensure_parent_dir(const std::string& path, std::string* why = nullptr);
// Strict decimal number ("-12", "3.5", "1e3", surrounding blanks allowed).
bool parse_real(const std::string& s, double& out);
// Shortest text that reads back as the same double; integers without a fraction.
std::string real_round_trip(double v);

}  // namespace engine::io
