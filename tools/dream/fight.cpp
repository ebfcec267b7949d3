// dream_fight: finds the Kid's inputs for the clock fight, which lasts a fixed
// time and is survived, not won by damage: the Kid has five hit points and the
// fight ends when the clock has rung for 150 steps. Greedy with lookahead, as
// the other fight searches: every few steps each move is tried in a forked
// copy of the world, followed by a few escape moves; of the moves after which
// the Kid lives on, the one that costs the fewest hit points is played. The
// found steps are appended to the prefix replay's last section.
//
//   dream_fight --stage 3 | --room rMokebboCollab_boss --replay PREFIX --out FILE
//               [--workers N] [--max-steps N] [--seed S] [--jumps 0,3,6] [--few-jumps 1]
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>

#include "assets/rooms.h"
#include "engine/app/replay.h"
#include "engine/engine.h"
#include "player/objPlayer.h"
#include "stages/dream/clock.h"
#include "tools/fight/fight.h"
#include "tools/route/route.h"

using namespace engine;
using fight::kLen;
using fight::Verdict;

namespace {

fight::Options g_opt;

bool won() { return room == rMokebboCollab_DreamOutro; }

// Hits taken so far, with a little weight for a shot near the Kid (so he keeps clear).
double hits() {
  if (won()) return 0;
  obj_ending_playerhp* h = first<obj_ending_playerhp>();
  double taken = h ? h->image_index : 5;
  return taken + 1;  // never 0 before the outro
}

// How close the nearest shot is: the smaller the worse, so it is negated.
double crowding() {
  objPlayer* k = first<objPlayer>();
  if (!k) return 1e9;
  double nearest = 1e9;
  for (Instance* p : instances_of(obj_ending_projectile::kIndex))
    nearest = std::min(nearest, point_distance(k->x, k->y, p->x, p->y) / std::max(0.5, p->image_xscale));
  return -nearest;
}

fight::Greedy g_fight(hits, crowding, won);

}  // namespace

int main(int argc, char** argv) {
  fight::Options& o = g_opt;
  for (int i = 1; i + 1 < argc; i += 2) {
    std::string a = argv[i], v = argv[i + 1];
    if (!fight::parse_option(a, v, o)) {
      std::fprintf(stderr, "dream_fight: bad option %s\n", a.c_str());
      return 2;
    }
  }
  if ((o.room.empty() && o.stage < 0) || o.replay.empty() || o.out.empty()) {
    std::fprintf(stderr, "usage: dream_fight --stage 3|--room rMokebboCollab_boss --replay PREFIX --out FILE\n");
    return 2;
  }
  g_fight.escape_secs = 8;
  g_fight.win_removes_kid = true;  // the outro's creation code takes the Kid
  fight::Session session;
  long long from = 0;
  if (int rc = g_fight.start("dream_fight", o, session, from)) return rc;
  const Replay& prefix = session.prefix;
  const auto all = g_fight.moves();
  long long steps = 0;
  while (!won() && steps < o.max_steps) {
    std::vector<Verdict> verdicts(all.size());
    if (!fight::fork_each(verdicts, o.workers, 30, [&](size_t i) { return g_fight.judge(all[i]); })) return 1;
    const size_t best = g_fight.pick(verdicts, all, o.few_jumps);
    if (verdicts[best].alive == 0) {
      std::fprintf(stderr, "fight: the Kid dies at step %lld whatever he does\n", steps);
      break;
    }
    g_fight.play(all[best], true);
    steps += kLen;
    if (steps % 120 == 0) std::fprintf(stderr, "fight: %lld steps, hits %.0f\n", steps, hits() - 1);
  }
  route::release_keys();
  std::fprintf(stderr, "fight: %s after %lld steps\n", won() ? "survived" : "not survived", steps);
  std::ofstream(o.out) << "# clock fight found by dream_fight\n" << replay_format(g_fight.with_timeline(prefix, from));
  fight::close_session(session);
  return won() ? 0 : 1;
}
