#include "engine/app/replay.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/input/input.h"

namespace engine {

bool replay_parse(const std::string& text, const std::string& file, std::vector<ReplayEvent>& out,
                  std::string& err) {
  std::istringstream in(text);
  std::string line;
  int n = 0;
  out.clear();
  while (std::getline(in, line)) {
    ++n;
    auto hash = line.find('#');
    if (hash != std::string::npos) line.erase(hash);
    std::istringstream ls(line);
    std::string a, b, c, extra;
    if (!(ls >> a)) continue;
    auto bad = [&](const std::string& why) {
      err = file + ":" + std::to_string(n) + ": " + why + " (expected 'STEP down|up CODE')";
      return false;
    };
    if (!(ls >> b >> c) || (ls >> extra)) return bad("malformed line");
    ReplayEvent e;
    size_t used = 0;
    try {
      e.step = std::stoll(a, &used);
      if (used != a.size() || e.step < 0) return bad("bad step '" + a + "'");
      e.code = std::stoi(c, &used);
      if (used != c.size()) return bad("bad code '" + c + "'");
    } catch (...) {
      return bad("bad number");
    }
    if (b == "down") e.down = true;
    else if (b == "up") e.down = false;
    else return bad("bad action '" + b + "'");
    bool key = e.code >= 0 && e.code <= 255;
    bool pad = e.code >= 32769 && e.code <= 32788;
    if (!key && !pad) return bad("code " + c + " is neither a key code nor a gamepad button");
    out.push_back(e);
  }
  std::stable_sort(out.begin(), out.end(), [](const ReplayEvent& x, const ReplayEvent& y) { return x.step < y.step; });
  return true;
}

bool replay_load(const std::string& file, std::vector<ReplayEvent>& out, std::string& err) {
  std::ifstream f(file, std::ios::binary);
  if (!f) {
    err = file + ": cannot read the replay file";
    return false;
  }
  std::stringstream ss;
  ss << f.rdbuf();
  return replay_parse(ss.str(), file, out, err);
}

void replay_apply(const std::vector<ReplayEvent>& ev, size_t& next, long long step) {
  while (next < ev.size() && ev[next].step <= step) {
    const ReplayEvent& e = ev[next++];
    if (e.code >= 32769) {
      gamepad_button_set(0, e.code, e.down);
    } else if (e.down) {
      keyboard_key_press(e.code);
    } else {
      keyboard_key_release(e.code);
    }
  }
}

}  // namespace engine
