#pragma once
// Program entry: parses the command line, then runs headless or in a window.
#include <string>
#include <vector>

#include "engine/core/world.h"

namespace engine {

struct AppOptions {
  bool headless = false;
  std::string room;         // --room NAME
  long long steps = -1;     // --steps N (counted from the start of the program)
  std::string replay;       // --replay FILE
  unsigned seed = 0;        // --seed S
  bool seed_given = false;
  std::string dump;         // --dump FILE
  std::string screenshot;   // --screenshot FILE
  std::string data_dir;     // --data-dir DIR
  int slot = 0;             // --slot N; 0: the command line's own slot, which no menu shows
  int stage = -1;           // --stage N (a row of the stage table)
  bool start_at = false;    // --start X,Y with --room: the Kid begins there (route making)
  double start_x = 0, start_y = 0;
  std::vector<std::string> until;  // --until COND (any one holding ends the run)
};

int app_main(int argc, char** argv);
// Parses argv; on bad input writes a message to `err` and returns false.
bool parse_options(int argc, char** argv, AppOptions& out, std::string& err);
// "X,Y" as two finite numbers.
bool parse_point(const std::string& s, double& x, double& y);
// Runs with a window until the game ends (implemented by the platform layer).
int run_windowed(const AppOptions& opt);
// Runs without a window; returns the exit code.
int run_headless(const AppOptions& opt);
// Shared start-up of both modes: data folder, assets, --room check, world start.
// 0 on success, else the exit code (2 for bad input), after printing why.
int app_start_world(const AppOptions& opt, bool headless);
// The game's stage entry, for --stage N: the room the game starts in (the
// stage's hub floor) and the entry made once that room has started, which
// says why when the stage cannot be entered.
struct StageEntryHooks {
  int (*hub_room)(int stage) = nullptr;
  bool (*enter)(int stage, std::string& why) = nullptr;
};
void set_stage_entry_hooks(const StageEntryHooks& hooks);
// Called before every step of a --stage run (and once after the last): makes
// the entry when its time has come. 0, or the exit code after printing why.
int stage_entry_poll();
// Room names close to `name` (for the unknown-room message).
std::vector<std::string> room_near_names(const std::string& name, size_t max);
// Writes the state dump as JSON.
bool write_dump(const std::string& file);
std::string dump_json();

}  // namespace engine
