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
#include "stages/bunto/rainbow_boss.h"
#include "stages/bunto/stage_flow.h"
#include "tools/route/route.h"

using namespace engine;

namespace engine {
int stage_entry_prepare(const AppOptions& opt, WorldOptions& w);
}  // namespace engine

namespace {

struct Options {
  std::string room, replay, out;
  int stage = -1, workers = 4;
  long long max_steps = 6000;
  unsigned seed = 0;
  std::vector<int> jumps{0, 3, 6};  // the jump lengths a move may hold
  bool few_jumps = false;           // jump only when staying down is not safe
  bool slack = true;                // a jump press must do a step later too
} g_opt;

// One move: keys held for kLen steps; the shot is tapped every other step.
constexpr int kLen = 6;
struct Move {
  int dir = 0;   // -1, 0, 1
  int jump = 0;  // steps the jump is held from the first
  bool shoot = true;
  int delay = 0;  // steps the jump key waits (a press moved a step later)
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
    bool jump = i >= m.delay && i < m.jump;
    // A new jump needs the key up for a step first; a long jump (held past the
    // move) goes on holding a held key, so a single jump can be a full one.
    if (i == 0 && m.jump > 0 && m.jump <= kLen && g_jump_held) jump = false;
    bool shoot = m.shoot && i % 2 == 0;
    route::set_keys(m.dir, jump, shoot);
    g_jump_held = jump;
    if (record) g_timeline.push_back({m.dir < 0, m.dir > 0, jump, shoot});
    world().step();
  }
}

bool kid_alive(double deaths) { return instance_exists(objPlayer::kIndex) && global.death <= deaths; }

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

// Tries `m` then each escape for `depth` moves; reports (alive, best left).
struct Verdict {
  int alive = 0;  // 0 dead in the move, 1 alive but no escape lives, 2 an escape lives
  double left = 1e9, left_now = 1e9, aim_now = 1e9, aim_ahead = 1e9;
};

Verdict judge_plain(const Move& m, double deaths) {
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
      alarm(30);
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

// As judge_plain, but a move that presses jump counts as safe only when the
// same press a step later is safe too: the route report moves every press of
// the fight a step either way and wants the Kid to live on.
Verdict judge(const Move& m, double deaths) {
  const bool fresh = m.jump > 0 && !(g_jump_held && m.jump > kLen);
  if (fresh && g_opt.slack) {
    Move late = m;
    late.delay = g_jump_held ? 2 : 1;
    int fd[2];
    int late_alive = 0;
    if (pipe(fd) == 0) {
      pid_t pid = fork();
      if (pid == 0) {
        close(fd[0]);
        int a = judge_plain(late, deaths).alive;
        (void)!write(fd[1], &a, sizeof a);
        _exit(0);
      }
      close(fd[1]);
      if (pid > 0) {
        (void)!read(fd[0], &late_alive, sizeof late_alive);
        waitpid(pid, nullptr, 0);
      }
      close(fd[0]);
    }
    if (late_alive < 2) {
      Verdict v = judge_plain(m, deaths);
      v.alive = std::min(v.alive, 1);
      return v;
    }
  }
  return judge_plain(m, deaths);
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
    std::fprintf(stderr, "bunto_fight: %s\n", world().error().c_str());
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
    else if (a == "--workers") o.workers = std::max(1, std::atoi(v.c_str()));
    else if (a == "--max-steps") o.max_steps = std::atoll(v.c_str());
    else if (a == "--seed") o.seed = static_cast<unsigned>(std::atoi(v.c_str()));
    else if (a == "--few-jumps") o.few_jumps = v == "1";
    else if (a == "--slack") o.slack = v == "1";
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
      std::fprintf(stderr, "bunto_fight: bad option %s\n", a.c_str());
      return 2;
    }
  }
  if ((o.room.empty() && o.stage < 0) || o.replay.empty() || o.out.empty()) {
    std::fprintf(stderr, "usage: bunto_fight --stage N|--room NAME --replay PREFIX --out FILE\n");
    return 2;
  }
  char tmpl[] = "/tmp/bunto_fight_XXXXXX";
  if (!mkdtemp(tmpl)) return 1;
  set_data_dir(tmpl);
  std::string err;
  if (!assets_load(&err)) {
    std::fprintf(stderr, "bunto_fight: assets: %s\n", err.c_str());
    return 1;
  }
  Replay prefix;
  if (!replay_load(o.replay, prefix, err)) {
    std::fprintf(stderr, "bunto_fight: %s\n", err.c_str());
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
      std::fprintf(stderr, "bunto_fight: the prefix never ends\n");
      return 1;
    }
  }
  if (entered < 0 || room_get_name(room) != last_room) {
    std::fprintf(stderr, "bunto_fight: the prefix does not end in %s\n", last_room.c_str());
    return 1;
  }
  const long long from = n + 1 - entered;  // section step of the first found step
  route::release_keys();
  const double deaths = global.death;
  std::fprintf(stderr, "fight: from %s step %lld, boss left %.0f\n", last_room.c_str(), from, boss_left());
  const std::vector<Move> all = moves();
  // The prefix with the timeline so far appended as spans to its last section.
  auto write_out = [&](const std::string& path) {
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
    std::ofstream(path) << "# boss fight found by bunto_fight\n" << replay_format(out);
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
          alarm(60);  // a world that never finishes its step is dropped (the machine may be busy)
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
    for (int b : banned) verdicts[static_cast<size_t>(b)].alive = 0;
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
    if (verdicts[best].alive < 2) {
      std::fprintf(stderr, "fight: step %lld: no move keeps the Kid safe, hp %.0f\n", steps, boss_left());
      _exit(first_move < 0 ? kNoMove : kBacked + first_move);
    }
    if (moves_here == 0) first_move = static_cast<int>(best);
    ++moves_here;
    double before = boss_left();
    play(all[best], true);
    steps += kLen;
    if (boss_left() < before) {
      std::fprintf(stderr, "fight: %lld steps, boss left %.0f\n", steps, boss_left());
      // So far: a later search can start from it.
      write_out(o.out + ".hp" + std::to_string(static_cast<int>(boss_left())));
    }
  }
  if (!won()) _exit(first_move < 0 ? kNoMove : kBacked + first_move);
  route::release_keys();
  std::fprintf(stderr, "fight: %s after %lld steps\n", won() ? "won" : "not won", steps);
  write_out(o.out);
  std::filesystem::remove_all(tmpl);
  return won() ? 0 : 1;
}
