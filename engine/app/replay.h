#pragma once
// Replay files: one event a line, `STEP down|up CODE`, `#` starts a comment.
#include <string>
#include <vector>

namespace engine {

struct ReplayEvent {
  long long step = 0;
  bool down = true;
  int code = 0;  // key code 0-255 or gamepad button constant
};

// Reads a replay; on failure `err` names the file and line and the result is false.
bool replay_load(const std::string& file, std::vector<ReplayEvent>& out, std::string& err);
bool replay_parse(const std::string& text, const std::string& file, std::vector<ReplayEvent>& out,
                  std::string& err);
// Applies the events due before step `step` (all with STEP <= step from `next` on).
void replay_apply(const std::vector<ReplayEvent>& ev, size_t& next, long long step);

}  // namespace engine
