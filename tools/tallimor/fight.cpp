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
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/app/app.h"
#include "engine/app/replay.h"
#include "engine/assets/assets.h"
#include "engine/engine.h"
#include "frame/globals.h"
#include "player/objPlayer.h"
#include "stages/tallimor/boss.h"
#include "stages/tallimor/miniboss.h"
#include "tools/route/route.h"

using namespace engine;

namespace engine {
int stage_entry_prepare(const AppOptions& opt, WorldOptions& w);
}  // namespace engine

namespace {

struct Options {
  std::string room, replay, out, fight;
  int stage = -1, workers = 4;
  long long max_steps = 6000;
  unsigned seed = 0;
  std::vector<int> jumps{0, 3, 6};  // the jump lengths a move may hold
  bool few_jumps = false;           // jump only when staying down is not safe
} g_opt;

// One move: keys held for kLen steps; the shot is tapped every other step.
constexpr int kLen = 6;
struct Move {
  int dir = 0;   // -1, 0, 1
  int jump = 0;  // steps the jump is held from the first
  bool shoot = true;
};

std::vector<Move> moves() {
  std::vector<Move> out;
  for (int dir : {0, 1, -1})
    for (int jump : g_opt.jumps)
      for (bool shoot : {true})
        out.push_back({dir, jump, shoot});
  return out;
}

// Per-step keys as they were held, for the replay.
struct Keys {
  bool left, right, jump, shoot;
};
std::vector<Keys> g_timeline;

bool g_jump_held = false;
void play(const Move& m, bool record, int steps = kLen) {
  for (int i = 0; i < steps; ++i) {
    bool jump = i < m.jump;
    // A new jump needs the key up for a step first.
    if (i == 0 && m.jump > 0 && g_jump_held) jump = false;
    bool shoot = m.shoot && i % 2 == 0;
    route::set_keys(m.dir, jump, shoot);
    g_jump_held = jump;
    if (record) g_timeline.push_back({m.dir < 0, m.dir > 0, jump, shoot});
    world().step();
  }
}

bool kid_alive(double deaths) { return instance_exists(objPlayer::kIndex) && global.death <= deaths; }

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

// Tries `m` then each escape for `depth` moves; reports (alive, best left).
struct Verdict {
  int alive = 0;  // 0 dead in the move, 1 alive but no escape lives, 2 an escape lives
  double left = 1e9, left_now = 1e9, aim_now = 1e9, aim_ahead = 1e9;
};

Verdict judge(const Move& m, double deaths) {
  Verdict v;
  play(m, false);
  if (!kid_alive(deaths)) return v;
  v.alive = 1;
  v.left_now = boss_left();
  v.aim_now = aim();
  if (won()) {
    v.alive = 2;
    v.left = 0;
    return v;
  }
  const std::vector<Move> escapes = moves();
  for (const Move& e : escapes) {
    int fd[2];
    if (pipe(fd) != 0) continue;
    pid_t pid = fork();
    if (pid == 0) {
      close(fd[0]);
      alarm(4);
      double res[3] = {0, 1e9, 1e9};
      bool ok = true;
      for (int k = 0; k < 6 && ok; ++k) {
        play(e, false);
        ok = kid_alive(deaths);
        if (ok) res[2] = std::min(res[2], aim());
        if (won()) break;
      }
      res[0] = ok ? 1 : 0;
      res[1] = boss_left();
      (void)!write(fd[1], res, sizeof res);
      _exit(0);
    }
    close(fd[1]);
    double res[3] = {0, 1e9, 1e9};
    if (pid > 0) {
      (void)!read(fd[0], res, sizeof res);
      waitpid(pid, nullptr, 0);
    }
    close(fd[0]);
    if (res[0] > 0) {
      v.alive = 2;
      v.left = std::min(v.left, res[1]);
      v.aim_ahead = std::min(v.aim_ahead, res[2]);
    }
  }
  return v;
}

bool boot() {
  WorldOptions w;
  w.headless = true;
  w.deterministic = true;
  w.seed = g_opt.seed;
  w.start_room = g_opt.room;
  if (g_opt.stage >= 0) {
    AppOptions a;
    a.stage = g_opt.stage;
    if (stage_entry_prepare(a, w)) return false;
  }
  if (!world().start(w)) {
    std::fprintf(stderr, "tallimor_fight: %s\n", world().error().c_str());
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  Options& o = g_opt;
  for (int i = 1; i + 1 < argc; i += 2) {
    std::string a = argv[i], v = argv[i + 1];
    if (a == "--room") o.room = v;
    else if (a == "--stage") o.stage = std::atoi(v.c_str());
    else if (a == "--replay") o.replay = v;
    else if (a == "--out") o.out = v;
    else if (a == "--fight") o.fight = v;
    else if (a == "--workers") o.workers = std::max(1, std::atoi(v.c_str()));
    else if (a == "--max-steps") o.max_steps = std::atoll(v.c_str());
    else if (a == "--seed") o.seed = static_cast<unsigned>(std::atoi(v.c_str()));
    else if (a == "--few-jumps") o.few_jumps = v == "1";
    else if (a == "--jumps") {
      // Fewer jumps make a fight whose presses a step either way still do.
      o.jumps.clear();
      for (size_t at = 0; at <= v.size();) {
        size_t comma = std::min(v.find(',', at), v.size());
        o.jumps.push_back(std::atoi(v.substr(at, comma - at).c_str()));
        at = comma + 1;
      }
    }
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
  char tmpl[] = "/tmp/tallimor_fight_XXXXXX";
  if (!mkdtemp(tmpl)) return 1;
  set_data_dir(tmpl);
  std::string err;
  if (!assets_load(&err)) {
    std::fprintf(stderr, "tallimor_fight: assets: %s\n", err.c_str());
    return 1;
  }
  Replay prefix;
  if (!replay_load(o.replay, prefix, err)) {
    std::fprintf(stderr, "tallimor_fight: %s\n", err.c_str());
    return 2;
  }
  if (!boot()) return 1;
  // Play the prefix to its last input, as the runner would.
  ReplayPlayer p(prefix);
  long long n = 0;
  long long entered = -1;
  std::string last_room = prefix.sections.back().room;
  while (!world().ended()) {
    if (o.stage >= 0 && stage_entry_poll()) return 1;
    p.before_step(n + 1);
    if (p.all_applied() && p.waiting().empty()) break;
    world().step();
    ++n;
    p.after_step(n, room_get_name(room));
    if (room_get_name(room) == last_room && entered < 0) entered = n + 1;
    if (room_get_name(room) != last_room) entered = -1;
    if (n > 200000) {
      std::fprintf(stderr, "tallimor_fight: the prefix never ends\n");
      return 1;
    }
  }
  if (entered < 0 || room_get_name(room) != last_room) {
    std::fprintf(stderr, "tallimor_fight: the prefix does not end in %s\n", last_room.c_str());
    return 1;
  }
  const long long from = n + 1 - entered;  // section step of the first found step
  route::release_keys();
  const double deaths = global.death;
  std::fprintf(stderr, "fight: from %s step %lld, boss left %.0f\n", last_room.c_str(), from, boss_left());
  const std::vector<Move> all = moves();
  long long steps = 0;
  while (!won() && steps < o.max_steps) {
    // Judge every move in parallel, `workers` at a time.
    std::vector<Verdict> verdicts(all.size());
    size_t next = 0, running = 0;
    std::vector<std::pair<pid_t, std::pair<int, size_t>>> kids;
    while (next < all.size() || running > 0) {
      while (running < static_cast<size_t>(o.workers) && next < all.size()) {
        int fd[2];
        if (pipe(fd) != 0) return 1;
        pid_t pid = fork();
        if (pid == 0) {
          close(fd[0]);
          alarm(8);  // a world that never finishes its step is dropped
          Verdict v = judge(all[next], deaths);
          (void)!write(fd[1], &v, sizeof v);
          _exit(0);
        }
        close(fd[1]);
        kids.push_back({pid, {fd[0], next}});
        ++next;
        ++running;
      }
      auto k = kids.front();
      kids.erase(kids.begin());
      Verdict v;
      (void)!read(k.second.first, &v, sizeof v);
      close(k.second.first);
      waitpid(k.first, nullptr, 0);
      verdicts[k.second.second] = v;
      --running;
    }
    size_t best = 0;
    auto better = [&](size_t ia, size_t ib) {
      const Verdict& a = verdicts[ia];
      const Verdict& b = verdicts[ib];
      if (a.alive != b.alive) return a.alive > b.alive;
      // Every jump in a fight is a press the route report checks one step either way.
      if (o.few_jumps && a.alive == 2 && (all[ia].jump == 0) != (all[ib].jump == 0)) return all[ia].jump == 0;
      if (a.left_now != b.left_now) return a.left_now < b.left_now;
      if (a.left != b.left) return a.left < b.left;
      if (a.aim_ahead != b.aim_ahead) return a.aim_ahead < b.aim_ahead;
      return a.aim_now < b.aim_now;
    };
    for (size_t i = 1; i < verdicts.size(); ++i)
      if (better(i, best)) best = i;
    if (verdicts[best].alive < 2) std::fprintf(stderr, "fight: step %lld: no move keeps the Kid safe\n", steps);
    if (verdicts[best].alive == 0) {
      std::fprintf(stderr, "fight: the Kid dies at step %lld whatever he does\n", steps);
      break;
    }
    play(all[best], true);
    steps += kLen;
    if (steps % 120 == 0) std::fprintf(stderr, "fight: %lld steps, boss left %.0f\n", steps, boss_left());
  }
  route::release_keys();
  std::fprintf(stderr, "fight: %s after %lld steps\n", won() ? "won" : "not won", steps);
  // Append the timeline as spans to the prefix's last section.
  Replay out = prefix;
  const char* names[4] = {"left", "right", "jump", "shoot"};
  const int sec = static_cast<int>(out.sections.size()) - 1;
  for (int key = 0; key < 4; ++key)
    for (size_t t = 0; t < g_timeline.size();) {
      auto held = [&](size_t s) {
        const Keys& k = g_timeline[s];
        return key == 0 ? k.left : key == 1 ? k.right : key == 2 ? k.jump : k.shoot;
      };
      if (!held(t)) {
        ++t;
        continue;
      }
      size_t e = t;
      while (e + 1 < g_timeline.size() && held(e + 1)) ++e;
      ReplayEvent d;
      d.section = sec;
      d.binding = names[key];
      d.step = from + static_cast<long long>(t);
      d.down = true;
      out.events.push_back(d);
      ReplayEvent u = d;
      u.step = from + static_cast<long long>(e) + 1;
      u.down = false;
      out.events.push_back(u);
      t = e + 1;
    }
  std::stable_sort(out.events.begin(), out.events.end(), [](const ReplayEvent& a, const ReplayEvent& b) {
    return a.section != b.section ? a.section < b.section : a.step < b.step;
  });
  std::ofstream(o.out) << "# boss fight found by tallimor_fight\n" << replay_format(out);
  std::filesystem::remove_all(tmpl);
  return won() ? 0 : 1;
}
