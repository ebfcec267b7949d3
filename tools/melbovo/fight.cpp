// melbovo_fight: finds the Kid's inputs for the balloon stage's dragon, as the
// rainbow fight search does: greedy moves judged in forked copies of the world,
// with backing up, the boss's hit points first, then the aim. In the second
// phase the dragon hangs high at the right wall, so the aim is the Kid's height
// against the dragon's middle while he faces it (a mini dragon's back lifts him).
//
//   melbovo_fight --stage 6 --replay PREFIX --out FILE [--workers N] [--max-steps N]
//                 [--seed S] [--jumps 0,3,6] [--few-jumps 1] [--slack 0]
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
  bool slack = true;  // a jump press must do a step later too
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

// As the plain judging, but a move that presses jump counts as safe only when the
// same press a step later is safe too: the route report moves every press of
// the fight a step either way and wants the Kid to live on.
Verdict judge(const Move& m) {
  const bool fresh = m.jump > 0 && !(g_fight.jump_held && m.jump > kLen);
  if (fresh && g_opt.slack) {
    Move late = m;
    late.delay = g_fight.jump_held ? 2 : 1;
    const int late_alive = fight::in_fork(0, 0, [&]() { return g_fight.judge(late).alive; });
    if (late_alive < 2) {
      Verdict v = g_fight.judge(m);
      v.alive = std::min(v.alive, 1);
      return v;
    }
  }
  return g_fight.judge(m);
}

}  // namespace

int main(int argc, char** argv) {
  Options& o = g_opt;
  for (int i = 1; i + 1 < argc; i += 2) {
    std::string a = argv[i], v = argv[i + 1];
    if (fight::parse_option(a, v, o)) continue;
    if (a == "--slack") o.slack = v == "1";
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
  fight::Session session;
  long long from = 0;  // section step of the first found step
  if (int rc = g_fight.start("melbovo_fight", o, session, from)) return rc;
  const Replay& prefix = session.prefix;
  const std::vector<Move> all = g_fight.moves();
  auto write_out = [&](const std::string& path) {
    std::ofstream(path) << "# boss fight found by melbovo_fight\n" << replay_format(g_fight.with_timeline(prefix, from));
  };
  long long steps = 0;
  // Backing up: every kCheck moves the process becomes a checkpoint that forks
  // the search on and waits. A search that finds no safe move exits with the
  // move it took first after its checkpoint, and the checkpoint tries again with
  // that move banned; once kRetries tries fail it backs up in turn.
  constexpr int kCheck = 5, kRetries = 3;
  constexpr int kBacked = 10;  // exit codes from here on: backed up, first move = code - kBacked
  constexpr int kNoMove = 99;  // not one move from the checkpoint lives
  int first_move = -1;
  int moves_here = kCheck;  // the first thing the search does is set a checkpoint
  bool root = true;
  std::vector<int> banned;
  while (!won() && steps < o.max_steps) {
    if (moves_here == kCheck) {
      std::vector<int> ban_child;
      bool resumed = false;
      for (int tries = 0; tries < kRetries; ++tries) {
        std::fflush(stderr);
        pid_t pid = fork();
        if (pid == 0) {
          banned = ban_child;
          first_move = -1;
          moves_here = 0;
          root = false;
          resumed = true;
          break;
        }
        int st = 0;
        waitpid(pid, &st, 0);
        int code = WIFEXITED(st) ? WEXITSTATUS(st) : 1;
        if (code == 0) _exit(0);
        if (code < kBacked) _exit(code);
        if (code == kNoMove) break;
        ban_child.push_back(code - kBacked);
        std::fprintf(stderr, "fight: backed up to step %lld (try %zu)\n", steps, ban_child.size() + 1);
      }
      if (!resumed) {
        if (root) {
          std::fprintf(stderr, "fight: no way on from the start\n");
          return 1;
        }
        _exit(first_move < 0 ? kNoMove : kBacked + first_move);
      }
    }
    // Judge every move in parallel, `workers` at a time; a world that never
    // finishes its step is dropped (the machine may be busy).
    std::vector<Verdict> verdicts(all.size());
    if (!fight::fork_each(verdicts, o.workers, 60, [&](size_t i) { return judge(all[i]); })) return 1;
    for (int b : banned) verdicts[static_cast<size_t>(b)].alive = 0;
    const size_t best = g_fight.pick(verdicts, all, o.few_jumps);
    if (verdicts[best].alive < 2) {
      std::fprintf(stderr, "fight: step %lld: no move keeps the Kid safe, hp %.0f\n", steps, boss_left());
      _exit(first_move < 0 ? kNoMove : kBacked + first_move);
    }
    if (moves_here == 0) first_move = static_cast<int>(best);
    ++moves_here;
    double before = boss_left();
    g_fight.play(all[best], true);
    steps += kLen;
    if (boss_left() < before) {
      std::fprintf(stderr, "fight: %lld steps, boss left %.0f\n", steps, boss_left());
      // So far: a later search can start from it.
      write_out(o.out + ".hp" + std::to_string(static_cast<int>(boss_left())));
    }
  }
  if (!won()) {
    // Survived to the step limit: kept, so a later search can start from it.
    write_out(o.out + ".survived");
    _exit(first_move < 0 ? kNoMove : kBacked + first_move);
  }
  route::release_keys();
  std::fprintf(stderr, "fight: %s after %lld steps\n", won() ? "won" : "not won", steps);
  write_out(o.out);
  fight::close_session(session);
  return won() ? 0 : 1;
}
