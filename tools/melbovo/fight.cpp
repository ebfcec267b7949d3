// melbovo_fight: finds the Kid's inputs for the balloon stage's dragon, as the
// rainbow fight search does: greedy moves judged in forked copies of the world,
// with backing up, the boss's hit points first, then the aim. In the second
// phase the dragon hangs high at the right wall, so the aim is the Kid's height
// against the dragon's middle while he faces it (a mini dragon's back lifts him).
//
//   melbovo_fight --stage 6 --replay PREFIX --out FILE [--workers N] [--max-steps N]
//                 [--seed S] [--jumps 0,3,6] [--few-jumps 1] [--slack 0] [--macros 0]
//                 [--press-check 300]
//
// Over the acid the dragon's box bottom (y about 320-340) is out of reach of
// short moves: from a mini dragon's back (y 484) only a full jump with the double
// jump at its top, shooting near the peak, gets a bullet there. Those come as
// scripted moves, taken only when they hit.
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
#include "stages/melbovo/boss.h"
#include "stages/melbovo/boss_fx.h"
#include "tools/fight/fight.h"
#include "tools/route/route.h"

using namespace engine;
using fight::kLen;
using fight::Move;
using fight::Verdict;

namespace {

struct Options : fight::Options {
  bool slack = true;   // a jump press must do a step later too
  bool macros = true;  // the full jump and double jump at the dragon
  long long press_check = 300;  // steps a kept press moved a step must live on
} g_opt;

// The dragon is gone once beaten (its falling body takes its place).
bool won() { return instance_number(objMelbovoBoss::kIndex) == 0; }

double boss_left() {
  objMelbovoBoss* b = first<objMelbovoBoss>();
  return b ? std::max(0.0, b->bossHP) : 0;
}

// How badly the Kid lines up for a shot: his height against the dragon's
// middle, more when he faces away from it.
double aim() {
  objPlayer* k = first<objPlayer>();
  objMelbovoBoss* b = first<objMelbovoBoss>();
  if (!k || !b) return 1e9;
  const bool facing = (b->x - k->x) * k->xScale >= 0;
  double a = std::fabs(b->y - k->y) + (facing ? 0 : 200);
  // Once the acid shows, the floor is lost: the Kid must keep over a mini dragon.
  objMelbovoAcidTop* acid = first<objMelbovoAcidTop>();
  if (acid && acid->visible) {
    double off = 1e9;
    for (Instance* m : instances_of(objMelbovoDragonMini::kIndex)) {
      const double l = m->bbox_left() + 4, r = m->bbox_right() - 4;
      off = std::min(off, k->x < l ? l - k->x : k->x > r ? k->x - r : 0.0);
    }
    if (off < 1e9) a += 4 * off;
  }
  return a;
}

fight::Greedy g_fight(boss_left, aim, won);

// The full jump, the double jump near its top and shots at the peak, facing
// right (the dragon keeps to the right wall): right held the first `r` steps,
// the first jump held `n`, the key up two steps (so a press moved a step either
// way stays a press of its own), the second jump held `m`.
Move climb_shot(int r, int n, int m) {
  Move mv;
  const int second = 1 + n + 2, end = second + m + 14;
  for (int i = 0; i < end; ++i) {
    fight::Keys k{};
    k.right = i < std::max(1, r);
    k.jump = (i >= 1 && i <= n) || (i >= second && i < second + m);
    k.shoot = i >= n + 6 && i % 2 == 0;
    mv.script.push_back(k);
  }
  return mv;
}

// Only worth judging from a mini dragon's back while the dragon can be hurt.
std::vector<Move> climb_shots() {
  std::vector<Move> out;
  objMelbovoBoss* b = first<objMelbovoBoss>();
  objPlayer* k = first<objPlayer>();
  if (!g_opt.macros || !b || !k || b->phase != 2 || b->iframes > 0) return out;
  if (!place_meeting(*k, k->x, k->y + 1, objMelbovoDragonMini::kIndex)) return out;
  for (int r : {1, 8, 16, 99})
    for (int n : {19, 22})
      for (int m : {12, 17}) out.push_back(climb_shot(r, n, m));
  return out;
}

// Still for `wait` steps, then `dir` held: whether the Kid stands on a mini
// dragon within 45 steps and lives 12 more.
int lands(int dir, int wait) {
  for (int i = 0; i < 45; ++i) {
    route::set_keys(i < wait ? 0 : dir, false, i % 2 == 0);
    world().step();
    if (!g_fight.kid_alive()) return 0;
    objPlayer* k = first<objPlayer>();
    if (k && place_meeting(*k, k->x, k->y + 1, objMelbovoDragonMini::kIndex)) {
      for (int j = 0; j < 12; ++j) {
        route::set_keys(0, false, j % 2 == 0);
        world().step();
        if (!g_fight.kid_alive()) return 0;
      }
      return 1;
    }
  }
  return 0;
}

// The script with the jump press that starts at step `at` moved by `d`.
Move moved_press(const Move& m, size_t at, int d) {
  Move out = m;
  size_t e = at;
  while (e < m.script.size() && m.script[e].jump) ++e;
  for (size_t i = at; i < e; ++i) out.script[i].jump = false;
  for (size_t i = at; i < e; ++i) {
    const long long j = static_cast<long long>(i) + d;
    if (j >= 0 && j < static_cast<long long>(out.script.size())) out.script[static_cast<size_t>(j)].jump = true;
  }
  return out;
}

// As the plain judging, but a move that presses jump counts as safe only when the
// same press a step later is safe too: the route report moves every press of
// the fight a step either way and wants the Kid to live on.
Verdict judge(const Move& m) {
  if (!m.script.empty()) {
    // A scripted move counts only when it hits, and, with slack, when each of
    // its presses moved a step either way still leaves the Kid a way on.
    const double before = boss_left();
    Verdict v = fight::in_fork(0, Verdict{}, [&]() { return g_fight.judge(m); });
    if (v.alive < 2 || v.left_now >= before) {
      v.alive = std::min(v.alive, 1);
      return v;
    }
    // A climb lasts long enough that its escapes' horizon falls short: after it
    // the Kid must come down on a mini dragon's back and live a while there.
    const int next_ok = fight::in_fork(0, 0, [&]() {
      g_fight.play(m, false);
      if (won()) return 1;  // the last hit takes the mini dragons away
      for (int d : {-1, 0, 1})
        for (int wait : {0, 6, 12, 18, 24})
          if (fight::in_fork(0, 0, [&]() { return lands(d, wait); })) return 1;
      return 0;
    });
    if (!next_ok) {
      v.alive = 1;
      return v;
    }
    if (g_opt.slack)
      for (size_t i = 0; i < m.script.size(); ++i) {
        if (!m.script[i].jump || (i > 0 && m.script[i - 1].jump)) continue;
        for (int d : {-1, 1}) {
          const Move moved = moved_press(m, i, d);
          if (fight::in_fork(0, 0, [&]() { return g_fight.judge(moved).alive; }) < 2) {
            v.alive = 1;
            return v;
          }
        }
      }
    return v;
  }
  return g_opt.slack ? g_fight.judge_late_press_too(m) : g_fight.judge(m);
}

}  // namespace

int main(int argc, char** argv) {
  Options& o = g_opt;
  for (int i = 1; i + 1 < argc; i += 2) {
    std::string a = argv[i], v = argv[i + 1];
    if (fight::parse_option(a, v, o)) continue;
    if (a == "--slack") o.slack = v == "1";
    else if (a == "--macros") o.macros = v == "1";
    else if (a == "--press-check") o.press_check = std::atoll(v.c_str());
    else {
      std::fprintf(stderr, "melbovo_fight: bad option %s\n", a.c_str());
      return 2;
    }
  }
  if ((o.room.empty() && o.stage < 0) || o.replay.empty() || o.out.empty()) {
    std::fprintf(stderr, "usage: melbovo_fight --stage N|--room NAME --replay PREFIX --out FILE\n");
    return 2;
  }
  g_fight.long_jumps = true;
  g_fight.escape_secs = 30;
  g_fight.extra_moves = climb_shots;
  g_fight.moved_press_steps = o.slack ? o.press_check : 0;
  fight::Session session;
  long long from = 0;  // section step of the first found step
  if (int rc = g_fight.start("melbovo_fight", o, session, from)) return rc;
  const Replay& prefix = session.prefix;
  auto write_out = [&](const std::string& path) {
    std::ofstream(path) << "# boss fight found by melbovo_fight\n" << replay_format(g_fight.with_timeline(prefix, from));
  };
  int rc = 0;
  if (!g_fight.search(o, judge, [&](const std::string& tag) { write_out(o.out + "." + tag); }, rc)) return rc;
  route::release_keys();
  write_out(o.out);
  fight::close_session(session);
  return won() ? 0 : 1;
}
