// tallimor_fight: finds the Kid's inputs for the stage's two boss fights, the
// hammer miniboss and the worm, where the route finder's distance search only
// walks him into the boss. Greedy with lookahead: every few steps each move is
// tried in a forked copy of the world, followed by a few escape moves; of the
// moves after which the Kid lives on, the one that leaves the boss weakest is
// played. The found steps are appended to the prefix replay's last section.
//
//   tallimor_fight --stage N | --room NAME --replay PREFIX --fight miniboss|worm
//                  [--workers N] [--max-steps N] [--seed S] [--jumps 0,3,6] [--few-jumps 1]
//                  --out FILE
// --few-jumps 1 jumps only when no move on the ground keeps the Kid safe: each jump of a
// fight is a press the route report moves a step either way, and the worm homes on the Kid.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "engine/app/replay.h"
#include "engine/engine.h"
#include "frame/globals.h"
#include "player/objPlayer.h"
#include "stages/tallimor/boss.h"
#include "stages/tallimor/miniboss.h"
#include "tools/fight/fight.h"
#include "tools/route/route.h"

using namespace engine;
using fight::kLen;
using fight::Move;
using fight::Verdict;

namespace {

struct Options : fight::Options {
  std::string fight;  // miniboss or worm
} g_opt;

bool won();

// How much boss is left: the smaller the better; 0 when the fight is won.
double boss_left() {
  if (g_opt.fight == "miniboss") {
    double hp = 0;
    for (Instance* i : instances_of(objTallimorMiniboss::kIndex)) hp += std::max(0.0, static_cast<objTallimorMiniboss*>(i)->hp);
    // Before the fight starts there is no miniboss: count it whole.
    if (instance_number(objTallimorMiniboss::kIndex) == 0 && instance_number(objTallimorMinibossTrigger::kIndex) > 0) {
      for (Instance* t : instances_of(objTallimorMinibossTrigger::kIndex))
        if (static_cast<objTallimorMinibossTrigger*>(t)->active == 0) return 8;
    }
    if (instance_number(objTallimorMiniboss::kIndex) == 0 && !won()) return 100;  // blown up
    return hp;
  }
  double left = 0;
  for (Instance* i : instances_of(objTallimorBoss::kIndex)) left += 1 + static_cast<objTallimorBoss*>(i)->hp;
  for (Instance* i : instances_of(objTallimorBossBody::kIndex)) left += 1 + static_cast<objTallimorBossBody*>(i)->hp;
  return left;
}

// How badly the Kid lines up for a shot: vertical distance to the nearest target,
// more when he faces away from it.
double aim() {
  objPlayer* k = first<objPlayer>();
  if (!k) return 1e9;
  double best = 1e9;
  auto consider = [&](double tx, double ty) {
    bool facing = (tx - k->x) * k->xScale >= 0;
    best = std::min(best, std::fabs(ty - k->y) + (facing ? 0 : 200));
  };
  if (g_opt.fight == "miniboss") {
    for (Instance* i : instances_of(objTallimorMiniboss::kIndex))
      if (static_cast<objTallimorMiniboss*>(i)->hp > 0) consider(i->x, i->y - 22);
  } else {
    for (Instance* i : instances_of(objTallimorBoss::kIndex)) consider(i->x, i->y);
    for (Instance* i : instances_of(objTallimorBossBody::kIndex)) consider(i->x, i->y);
  }
  return best;
}

bool won() {
  if (g_opt.fight == "miniboss") {
    // Killed, not blown up: the trigger counts down to opening the arena.
    for (Instance* t : instances_of(objTallimorMinibossTrigger::kIndex))
      if (t->alarm[0] > 0) return true;
    return false;
  }
  return instance_number(objTallimorBoss::kIndex) == 0;
}

fight::Greedy g_fight(boss_left, aim, won);

}  // namespace

int main(int argc, char** argv) {
  Options& o = g_opt;
  for (int i = 1; i + 1 < argc; i += 2) {
    std::string a = argv[i], v = argv[i + 1];
    if (fight::parse_option(a, v, o)) continue;
    if (a == "--fight") o.fight = v;
    else {
      std::fprintf(stderr, "tallimor_fight: bad option %s\n", a.c_str());
      return 2;
    }
  }
  if ((o.room.empty() && o.stage < 0) || o.replay.empty() || o.out.empty() ||
      (o.fight != "miniboss" && o.fight != "worm")) {
    std::fprintf(stderr, "usage: tallimor_fight --stage N|--room NAME --replay PREFIX --fight miniboss|worm --out FILE\n");
    return 2;
  }
  g_fight.escape_secs = 4;
  fight::Session session;
  long long from = 0;  // section step of the first found step
  if (int rc = g_fight.start("tallimor_fight", o, session, from)) return rc;
  const Replay& prefix = session.prefix;
  const std::vector<Move> all = g_fight.moves();
  long long steps = 0;
  while (!won() && steps < o.max_steps) {
    // Judge every move in parallel, `workers` at a time; a world that never
    // finishes its step is dropped.
    std::vector<Verdict> verdicts(all.size());
    if (!fight::fork_each(verdicts, o.workers, 8, [&](size_t i) { return g_fight.judge(all[i]); })) return 1;
    const size_t best = g_fight.pick(verdicts, all, o.few_jumps);
    if (verdicts[best].alive < 2) std::fprintf(stderr, "fight: step %lld: no move keeps the Kid safe\n", steps);
    if (verdicts[best].alive == 0) {
      std::fprintf(stderr, "fight: the Kid dies at step %lld whatever he does\n", steps);
      break;
    }
    g_fight.play(all[best], true);
    steps += kLen;
    if (steps % 120 == 0) std::fprintf(stderr, "fight: %lld steps, boss left %.0f\n", steps, boss_left());
  }
  route::release_keys();
  std::fprintf(stderr, "fight: %s after %lld steps\n", won() ? "won" : "not won", steps);
  std::ofstream(o.out) << "# boss fight found by tallimor_fight\n" << replay_format(g_fight.with_timeline(prefix, from));
  fight::close_session(session);
  return won() ? 0 : 1;
}
