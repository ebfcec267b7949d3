// bunto_fight: finds the Kid's inputs for the rainbow boss fight, where the
// route finder has no distance to a hit to go by. Greedy with lookahead, as the
// platformer-parody stage's fight search: every few steps each move is tried in a
// forked copy of the world, followed by a few escape moves; of the moves after
// which the Kid lives on, the one that leaves the boss weakest is played, then
// the one that lines the Kid up with the spike that shoots at the boss. The
// found steps are appended to the prefix replay's last section.
//
//   bunto_fight --stage 20 --replay PREFIX --out FILE [--workers N] [--max-steps N]
//               [--seed S] [--jumps 0,3,6] [--few-jumps 1] [--slack 0]
// --few-jumps 1 jumps only when no move on the ground keeps the Kid safe: each jump of a
// fight is a press the route report moves a step either way; for the same reason a
// jump press is taken only when the press a step later keeps the Kid safe too
// (--slack 0 drops that).
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "engine/app/app.h"
#include "engine/app/replay.h"
#include "engine/engine.h"
#include "frame/globals.h"
#include "player/objPlayer.h"
#include "stages/bunto/rainbow_boss.h"
#include "stages/bunto/stage_flow.h"
#include "tools/fight/fight.h"
#include "tools/route/route.h"

using namespace engine;
using fight::kLen;
using fight::Move;
using fight::Verdict;

namespace {

struct Options : fight::Options {
  bool slack = true;  // a jump press must do a step later too
} g_opt;

bool won() { return instance_number(objBunto_Yuyuko::kIndex) == 0 && instance_number(objBunto_WarpFade::kIndex) > 0; }

// How much boss is left: the smaller the better; 0 when the fight is won.
double boss_left() {
  objBunto_Yuyuko* b = first<objBunto_Yuyuko>();
  return b ? std::max(0.0, static_cast<double>(b->CurrentHP)) : 0;
}

// How badly the Kid lines up for a shot at the spike: vertical distance to its
// middle, more when he faces away from it.
double aim() {
  objPlayer* k = first<objPlayer>();
  if (!k) return 1e9;
  double best = 1e9;
  for (Instance* s : instances_of(objBunto_ShootingSpike::kIndex)) {
    double tx = s->x + 16, ty = s->y + 16;
    bool facing = (tx - k->x) * k->xScale >= 0;
    best = std::min(best, std::fabs(ty - k->y) + (facing ? 0 : 200));
  }
  return best;
}

fight::Greedy g_fight(boss_left, aim, won);

// As the plain judging, but a move that presses jump counts as safe only when the
// same press a step later is safe too: the route report moves every press of
// the fight a step either way and wants the Kid to live on.
Verdict judge(const Move& m) {
  return g_opt.slack ? g_fight.judge_late_press_too(m) : g_fight.judge(m);
}

}  // namespace

int main(int argc, char** argv) {
  Options& o = g_opt;
  for (int i = 1; i + 1 < argc; i += 2) {
    std::string a = argv[i], v = argv[i + 1];
    if (fight::parse_option(a, v, o)) continue;
    if (a == "--slack") o.slack = v == "1";
    else {
      std::fprintf(stderr, "bunto_fight: bad option %s\n", a.c_str());
      return 2;
    }
  }
  if ((o.room.empty() && o.stage < 0) || o.replay.empty() || o.out.empty()) {
    std::fprintf(stderr, "usage: bunto_fight --stage N|--room NAME --replay PREFIX --out FILE\n");
    return 2;
  }
  g_fight.long_jumps = true;
  g_fight.escape_secs = 30;
  fight::Session session;
  long long from = 0;  // section step of the first found step
  if (int rc = g_fight.start("bunto_fight", o, session, from)) return rc;
  const Replay& prefix = session.prefix;
  auto write_out = [&](const std::string& path) {
    std::ofstream(path) << "# boss fight found by bunto_fight\n" << replay_format(g_fight.with_timeline(prefix, from));
  };
  int rc = 0;
  if (!g_fight.search(o, judge, [&](const std::string& tag) { write_out(o.out + "." + tag); }, rc)) return rc;
  route::release_keys();
  write_out(o.out);
  fight::close_session(session);
  return won() ? 0 : 1;
}
