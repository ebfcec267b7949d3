// gubbs_fight: finds the Kid's inputs for the bamboo boss's 5600-step survival
// fight, inside a run of the whole stage (the fight's random draws follow the
// run). A depth-first search over 6-step moves: at each point every move is
// tried in a forked copy of the world and judged by escapes played after it;
// a move is kept when some escape lives on without a hit, the one keeping the
// Kid furthest from armed cherries first. When no move does, it backs up, the
// further the more often one depth fails. Hits are taken only once backing up
// has failed for long (at most --hits of them).
//
//   gubbs_fight --replay PREFIX --out FILE [--workers N] [--hits H] [--end T]
//               [--stuck N] [--resume FOUND [--resume-back STEPS]]
//
// PREFIX is a stage-28 route whose last input takes the Kid into rGubbBoss1;
// FILE gets PREFIX with an @rGubbBoss1 section for the fight as far as found
// (written as it goes). --resume starts from the fight section of an earlier
// FILE, less its last STEPS. The search runs with an empty data directory: play
// FILE with `--data-dir` of a fresh directory to see what it saw.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "engine/app/app.h"
#include "engine/app/replay.h"
#include "engine/assets/assets.h"
#include "engine/engine.h"
#include "frame/globals.h"
#include "player/objPlayer.h"
#include "stages/gubbs/boss.h"
#include "stages/gubbs/cherries.h"
#include "tools/fight/fight.h"
#include "tools/route/route.h"

using namespace engine;

namespace {

struct Options {
  std::string replay, out, resume;
  long long resume_back = 60;  // steps of the resumed fight given up to search again
  int workers = 4, hits = 2;
  double end = 5600;
  long long stuck_limit = 60;  // back-ups without new depth before a hit is allowed
} g_opt;

constexpr int kLen = 6;        // steps a move lasts
constexpr int kEscape = 8;     // moves an escape lasts
constexpr int kTries = 3;      // moves of a level tried before backing up
constexpr double kCap = 48;    // clearance above this counts the same
constexpr double kGood = 16;   // a move or escape this clear is taken without trying the rest

struct Keys {
  signed char dir;
  bool jump;
};
std::vector<Keys> g_timeline;  // key state of each fight step from the section's first

// A move: a direction held, and what the jump key does.
struct Move {
  int dir;
  int jump;  // 0 up, 1 held (pressed anew if it was up), 2 pressed anew, 3 tapped
};
std::vector<Move> all_moves() {
  std::vector<Move> out;
  for (int d : {0, -1, 1})
    for (int j : {0, 1, 2, 3}) out.push_back({d, j});
  return out;
}
const std::vector<Move> kMoves = all_moves();

bool g_jump_held = false;
Keys keys_at(const Move& m, int i) {
  bool jump = false;
  switch (m.jump) {
    case 1: jump = true; break;
    case 2: jump = i > 0; break;
    case 3: jump = i == 1 || i == 2; break;
    default: break;
  }
  return {static_cast<signed char>(m.dir), jump};
}

void step_keys(Keys k) {
  route::set_keys(k.dir, k.jump, false);
  g_jump_held = k.jump;
  world().step();
}

objGubbBoss* boss() { return first<objGubbBoss>(); }
double hp() {
  objGubbBoss* b = boss();
  return b ? b->playerHP : 99;
}

double g_deaths0 = 0;
bool alive() { return instance_exists(objPlayer::kIndex) && global.death <= g_deaths0; }

// Gap between the Kid's box and the nearest cherry that can still hurt or kill.
double clearance() {
  objPlayer* k = first<objPlayer>();
  if (!k) return -100;
  const double kl = k->bbox_left(), kr = k->bbox_right(), kt = k->bbox_top(), kb = k->bbox_bottom();
  double best = kCap;
  auto consider = [&](Instance* c) {
    double gx = std::max(c->bbox_left() - kr, kl - c->bbox_right());
    double gy = std::max(c->bbox_top() - kb, kt - c->bbox_bottom());
    best = std::min(best, std::max(gx, gy));
  };
  const bool armed_only = boss() != nullptr;
  for (Instance* c : instances_of(objGubbCustomPlayerKiller::kIndex))
    if (!armed_only || static_cast<objGubbCustomPlayerKiller*>(c)->hurt == 1) consider(c);
  for (Instance* c : instances_of(objGubbCherryPath1::kIndex)) consider(c);
  // The room's edges kill too.
  best = std::min({best, kl, 800 - kr, kt, 608 - kb});
  return best;
}

struct Score {
  int dead = 1;        // died in the move
  int hits = 99;       // hit points lost in the move
  int esc_dead = 1;    // every escape died
  int esc_hits = 99;   // fewest hits of a living escape
  double clear = -1e9; // the closer call of the move and that escape
  double aim = 0;      // the Kid's distance from the phase's safe spot after the move
  bool ok(int allowed) const { return !dead && !esc_dead && hits + esc_hits <= allowed; }
};
bool better(const Score& a, const Score& b) {
  if (a.dead != b.dead) return a.dead < b.dead;
  if (a.hits + a.esc_hits != b.hits + b.esc_hits) return a.hits + a.esc_hits < b.hits + b.esc_hits;
  if (a.esc_dead != b.esc_dead) return a.esc_dead < b.esc_dead;
  // Clear enough either way: the one nearer the safe spot.
  if (a.clear >= kGood && b.clear >= kGood && std::floor(a.aim / 8) != std::floor(b.aim / 8)) return a.aim < b.aim;
  return a.clear > b.clear;
}

// Where the Kid is safest in a phase of the fight, if anywhere: the streams
// from the orbiting emitters pass the centre at 60 pixels or more until the
// emitters start dropping cherries into it.
// Later the emitters drop cherries into the centre, and only what lies
// beyond their orbit is out of reach: the corners. At the very end the rain
// from the top turns back at about y 300.
bool safe_spot(double t, double& x, double& y) {
  if (t >= 2740 && t <= 3184) {
    x = 400;
    y = 304;
    return true;
  }
  if (t > 3184 && t <= 3420) {
    const objPlayer* k = first<objPlayer>();
    x = k && k->x > 400 ? 720 : 80;
    y = k && k->y > 304 ? 528 : 80;
    return true;
  }
  // The last rings, the spiral and the rain all start at the top: the Kid
  // waits at the bottom, where the rain turns back and the floor rises.
  if (t >= 5200) {
    x = 400;
    y = 500;
    return true;
  }
  return false;
}
double aim_of() {
  objPlayer* k = first<objPlayer>();
  objGubbBoss* b = boss();
  double x, y;
  if (!k || !b || !safe_spot(b->t, x, y)) return 0;
  return std::hypot((k->bbox_left() + k->bbox_right()) / 2 - x, (k->bbox_top() + k->bbox_bottom()) / 2 - y);
}
bool aiming() {
  double x, y;
  return boss() && safe_spot(boss()->t, x, y);
}

bool fight_over() { return boss() == nullptr; }

// The hover escape: taps jump whenever the Kid sinks below the spot and steers
// towards it, so he holds there on the unlimited double jump.
std::array<double, 3> play_hover(double tx, double ty) {
  double hp0 = hp(), clear = kCap;
  for (int i = 0; i < kEscape * kLen; ++i) {
    objPlayer* k = first<objPlayer>();
    if (!k) return {1, 99, -100};
    const double cx = (k->bbox_left() + k->bbox_right()) / 2, cy = (k->bbox_top() + k->bbox_bottom()) / 2;
    Keys key{0, false};
    if (cx < tx - 3) key.dir = 1;
    if (cx > tx + 3) key.dir = -1;
    key.jump = !g_jump_held && cy > ty && k->vspeed > -1;
    step_keys(key);
    if (!alive()) return {1, 99, -100};
    clear = std::min(clear, clearance());
    if (fight_over()) break;
  }
  return {0, hp0 - hp(), clear};
}

// The places the hover escapes hold at: the phase's safe spot and beside it,
// then where the Kid is and beside that, so a volley aimed at him is sidestepped.
constexpr int kHovers = 8;
bool hover_target(int n, double& tx, double& ty) {
  objPlayer* k = first<objPlayer>();
  if (!k) return false;
  const double dx[4] = {0, -120, 120, 0}, dy[4] = {0, 0, 0, -90};
  if (n < 4) {
    if (!boss() || !safe_spot(boss()->t, tx, ty)) return false;
  } else {
    tx = (k->bbox_left() + k->bbox_right()) / 2;
    ty = (k->bbox_top() + k->bbox_bottom()) / 2;
  }
  tx = std::clamp(tx + dx[n % 4], 40.0, 760.0);
  ty = std::clamp(ty + dy[n % 4], 60.0, 540.0);
  return true;
}

// Plays one escape: a fixed sequence of moves, or with none a hover (its
// number in the first move's `dir`); returns (dead, hits, clearance).
std::array<double, 3> play_escape(const std::vector<Move>& seq) {
  if (seq.size() == 1) {
    double tx, ty;
    if (!hover_target(seq[0].dir, tx, ty)) return {1, 99, -100};
    return play_hover(tx, ty);
  }
  double hp0 = hp(), clear = kCap;
  for (const Move& m : seq)
    for (int i = 0; i < kLen; ++i) {
      Keys k = keys_at(m, i);
      if (i == 0 && k.jump && g_jump_held && m.jump != 1) k.jump = false;
      step_keys(k);
      if (!alive()) return {1, 99, -100};
      clear = std::min(clear, clearance());
      if (fight_over()) return {0, hp0 - hp(), clear};
    }
  return {0, hp0 - hp(), clear};
}

std::vector<std::vector<Move>> escapes(long long depth) {
  std::vector<std::vector<Move>> out;
  for (int h = 0; h < kHovers; ++h) out.push_back({Move{h, 0}});  // the hovers
  for (const Move& m : kMoves) out.push_back(std::vector<Move>(kEscape, m));
  std::mt19937 rng(static_cast<unsigned>(depth * 7919 + 13));
  for (int r = 0; r < 12; ++r) {
    std::vector<Move> s;
    for (int i = 0; i < kEscape; ++i) s.push_back(kMoves[rng() % kMoves.size()]);
    out.push_back(s);
  }
  return out;
}

Score judge(const Move& m, long long depth) {
  Score s;
  double hp0 = hp(), clear = kCap;
  for (int i = 0; i < kLen; ++i) {
    Keys k = keys_at(m, i);
    if (i == 0 && k.jump && g_jump_held && m.jump != 1) k.jump = false;
    step_keys(k);
    if (!alive()) return s;
    clear = std::min(clear, clearance());
  }
  s.dead = 0;
  s.hits = static_cast<int>(hp0 - hp());
  s.aim = aim_of();
  if (fight_over()) {
    s.esc_dead = 0;
    s.esc_hits = 0;
    s.clear = clear;
    return s;
  }
  for (const auto& seq : escapes(depth)) {
    using Res = std::array<double, 3>;
    const Res r = fight::in_fork(10, Res{1, 99, -100}, [&]() { return play_escape(seq); });
    Score t = s;
    t.esc_dead = static_cast<int>(r[0]);
    t.esc_hits = static_cast<int>(r[1]);
    t.clear = std::min(clear, r[2]);
    if (better(t, s)) s = t;
    if (s.ok(0) && s.clear >= kGood) break;
  }
  return s;
}

// The cursor: a process holding the world at the search's current step.
struct Cursor {
  pid_t pid = -1;
  int to = -1, from = -1;
};

void cursor_loop(int in, int out, long long depth) {
  for (;;) {
    int cmd[2];
    if (read(in, cmd, sizeof cmd) != sizeof cmd) _exit(0);
    if (cmd[0] == 0) _exit(0);
    if (cmd[0] == 3) {  // where the cursor stands
      double r[3] = {alive() ? 1.0 : 0.0, hp(), boss() ? boss()->t : -1};
      (void)!write(out, r, sizeof r);
      continue;
    }
    if (cmd[0] == 1) {  // advance by a move
      const Move& m = kMoves[static_cast<size_t>(cmd[1])];
      for (int i = 0; i < kLen; ++i) {
        Keys k = keys_at(m, i);
        if (i == 0 && k.jump && g_jump_held && m.jump != 1) k.jump = false;
        step_keys(k);
      }
      ++depth;
      double r[3] = {alive() ? 1.0 : 0.0, hp(), boss() ? boss()->t : -1};
      (void)!write(out, r, sizeof r);
    } else {  // judge every move, `workers` at a time
      std::vector<Score> sc(kMoves.size());
      // Moves are judged in order of preference: a clear one ends the judging.
      const bool ok = fight::fork_each(
          sc, g_opt.workers, 60, [&](size_t i) { return judge(kMoves[i], depth); },
          std::function<bool(const Score&)>(
              [](const Score& s) { return s.ok(0) && s.clear >= kGood && (!aiming() || s.aim < 12); }));
      if (!ok) _exit(1);
      (void)!write(out, sc.data(), sizeof(Score) * sc.size());
    }
  }
}

// A cursor at the root's world moved on by the timeline so far.
Cursor spawn_cursor() {
  int a[2], b[2];
  if (pipe(a) != 0 || pipe(b) != 0) std::exit(1);
  pid_t p = fork();
  if (p == 0) {
    close(a[1]);
    close(b[0]);
    for (const Keys& k : g_timeline) step_keys(k);
    cursor_loop(a[0], b[1], static_cast<long long>(g_timeline.size()) / kLen);
  }
  close(a[0]);
  close(b[1]);
  return {p, a[1], b[0]};
}

void kill_cursor(Cursor& c) {
  int cmd[2] = {0, 0};
  (void)!write(c.to, cmd, sizeof cmd);
  close(c.to);
  close(c.from);
  waitpid(c.pid, nullptr, 0);
  c.pid = -1;
}

void write_out(const Replay& prefix, long long from) {
  Replay out = prefix;
  ReplaySection sec;
  sec.room = "rGubbBoss1";
  out.sections.push_back(sec);
  std::vector<fight::KeyTrack> keys{{"left", {}}, {"right", {}}, {"jump", {}}};
  for (const Keys& k : g_timeline) {
    keys[0].held.push_back(k.dir < 0);
    keys[1].held.push_back(k.dir > 0);
    keys[2].held.push_back(k.jump);
  }
  fight::append_spans(out, static_cast<int>(out.sections.size()) - 1, from, keys);
  std::ofstream(g_opt.out) << replay_format(out);
}

}  // namespace

int main(int argc, char** argv) {
  Options& o = g_opt;
  for (int i = 1; i + 1 < argc; i += 2) {
    std::string a = argv[i], v = argv[i + 1];
    if (a == "--replay") o.replay = v;
    else if (a == "--out") o.out = v;
    else if (a == "--workers") o.workers = std::max(1, fight::to_int(v));
    else if (a == "--hits") o.hits = std::atoi(v.c_str());
    else if (a == "--end") o.end = std::atof(v.c_str());
    else if (a == "--stuck") o.stuck_limit = std::atoll(v.c_str());
    else if (a == "--resume") o.resume = v;
    else if (a == "--resume-back") o.resume_back = std::atoll(v.c_str());
    else {
      std::fprintf(stderr, "gubbs_fight: bad option %s\n", a.c_str());
      return 2;
    }
  }
  if (o.replay.empty() || o.out.empty()) {
    std::fprintf(stderr, "usage: gubbs_fight --replay PREFIX --out FILE [--workers N] [--hits H] [--end T]\n");
    return 2;
  }
  signal(SIGPIPE, SIG_IGN);
  fight::Session session;
  if (int rc = fight::open_session("gubbs_fight", o.replay, session)) return rc;
  const Replay& prefix = session.prefix;
  std::string err;
  if (!fight::boot("gubbs_fight", 0, "", 28)) return 1;
  ReplayPlayer p(prefix);
  long long n = 0, entered = -1;
  while (!world().ended()) {
    if (stage_entry_poll()) return 1;
    p.before_step(n + 1);
    if (entered >= 0 && p.all_applied()) break;
    world().step();
    ++n;
    p.after_step(n, room_get_name(room));
    if (entered < 0 && room_get_name(room) == "rGubbBoss1") entered = n + 1;
    if (n > 200000) {
      std::fprintf(stderr, "gubbs_fight: the prefix never reaches rGubbBoss1\n");
      return 1;
    }
  }
  const long long from = n + 1 - entered;
  route::release_keys();
  g_jump_held = false;
  g_deaths0 = global.death;
  std::fprintf(stderr, "fight: entered at run step %lld, fight inputs from section step %lld\n", entered, from);

  // The search: at each depth, the moves ranked by their score.
  struct Level {
    std::vector<size_t> order;
    std::vector<Score> score;
    size_t next = 0;
    int tried = 0;
  };
  struct Path {
    std::vector<Level> levels;
    std::vector<size_t> chosen;
    std::vector<double> hp_after;
    std::vector<Keys> timeline;
  };
  Path cur_path, best;
  double base_hp = 8;
  if (!o.resume.empty()) {
    // Start from a fight found before: its keys, less the last few moves.
    Replay r;
    if (!replay_load(o.resume, r, err)) {
      std::fprintf(stderr, "gubbs_fight: %s\n", err.c_str());
      return 2;
    }
    int sec = -1;
    for (size_t i = 0; i < r.sections.size(); ++i)
      if (r.sections[i].room == "rGubbBoss1") sec = static_cast<int>(i);
    std::vector<const ReplayEvent*> ev;
    long long last = from;
    for (const ReplayEvent& e : r.events)
      if (e.section == sec) {
        ev.push_back(&e);
        last = std::max(last, e.step);
      }
    std::stable_sort(ev.begin(), ev.end(), [](const ReplayEvent* a, const ReplayEvent* b) { return a->step < b->step; });
    bool l = false, rt = false, j = false;
    size_t k = 0;
    for (long long st = from; st < last; ++st) {
      while (k < ev.size() && ev[k]->step <= st) {
        const std::string& b = ev[k]->binding;
        (b == "left" ? l : b == "right" ? rt : j) = ev[k]->down;
        ++k;
      }
      cur_path.timeline.push_back({static_cast<signed char>(l ? -1 : rt ? 1 : 0), j});
    }
    long long keep = static_cast<long long>(cur_path.timeline.size()) - o.resume_back;
    keep = std::max(0LL, keep - keep % kLen);
    cur_path.timeline.resize(static_cast<size_t>(keep));
    g_timeline = cur_path.timeline;
  }
  int hits_allowed = 0;
  Cursor cur = spawn_cursor();
  {
    int cmd[2] = {3, 0};
    (void)!write(cur.to, cmd, sizeof cmd);
    double r[3];
    if (read(cur.from, r, sizeof r) != sizeof r || r[0] < 1) {
      std::fprintf(stderr, "gubbs_fight: the resumed fight does not live\n");
      return 1;
    }
    base_hp = r[1];
    hits_allowed = static_cast<int>(8 - base_hp);  // those taken before are spent
    std::fprintf(stderr, "fight: from t %.0f on %.0f hit points\n", r[2], r[1]);
  }
  long long stuck = 0, backups = 0;
  std::map<size_t, int> fails;
  double t_now = 0;
  auto respawn = [&]() {
    kill_cursor(cur);
    g_timeline = cur_path.timeline;
    cur = spawn_cursor();
  };
  while (t_now < o.end) {
    Path& P = cur_path;
    if (P.levels.size() == P.chosen.size()) {
      int cmd[2] = {2, 0};
      (void)!write(cur.to, cmd, sizeof cmd);
      Level L;
      L.score.resize(kMoves.size());
      if (read(cur.from, L.score.data(), sizeof(Score) * kMoves.size()) !=
          static_cast<ssize_t>(sizeof(Score) * kMoves.size()))
        return 1;
      for (size_t i = 0; i < kMoves.size(); ++i) L.order.push_back(i);
      std::stable_sort(L.order.begin(), L.order.end(),
                       [&](size_t a, size_t b) { return better(L.score[a], L.score[b]); });
      P.levels.push_back(L);
    }
    Level& L = P.levels.back();
    const int used = static_cast<int>(8 - (P.hp_after.empty() ? base_hp : P.hp_after.back()));
    while (L.next < L.order.size() && !L.score[L.order[L.next]].ok(hits_allowed - used)) ++L.next;
    // Only the best few moves of a level are tried: deeper trouble is met by backing up further.
    if (L.next < L.order.size() && L.tried < kTries) {
      size_t idx = L.order[L.next++];
      ++L.tried;
      int cmd[2] = {1, static_cast<int>(idx)};
      (void)!write(cur.to, cmd, sizeof cmd);
      double r[3];
      if (read(cur.from, r, sizeof r) != sizeof r) return 1;
      if (r[0] < 1) {  // the judged escape lived, the move alone did not: should not happen
        respawn();
        continue;
      }
      for (int i = 0; i < kLen; ++i) {
        Keys k = keys_at(kMoves[idx], i);
        bool held = P.timeline.empty() ? false : P.timeline.back().jump;
        if (i == 0 && k.jump && held && kMoves[idx].jump != 1) k.jump = false;
        P.timeline.push_back(k);
      }
      P.chosen.push_back(idx);
      P.hp_after.push_back(r[1]);
      t_now = r[2] < 0 ? o.end : r[2];
      if (P.chosen.size() > best.chosen.size() || best.timeline.empty()) {
        best = P;
        stuck = 0;
        if (best.chosen.size() % 10 == 0) {
          std::fprintf(stderr, "fight: t %.0f, hp %.0f, backups %lld\n", t_now, r[1], backups);
          g_timeline = best.timeline;
          write_out(prefix, from);
        }
      }
      continue;
    }
    // No move here keeps the Kid safe: back up.
    ++stuck;
    ++backups;
    if (stuck > o.stuck_limit && hits_allowed < o.hits) {
      ++hits_allowed;
      std::fprintf(stderr, "fight: stuck after t %zu: a hit is allowed (%d in all)\n",
                   best.chosen.size() * kLen, hits_allowed);
      cur_path = best;
      cur_path.levels.back().next = 0;
      stuck = 0;
      respawn();
      continue;
    }
    // Failing again and again at one depth backs up further each time.
    const size_t depth = P.chosen.size();
    const int f = ++fails[depth];
    size_t back = f > 12 ? 12 : f > 6 ? 6 : f > 3 ? 3 : 1;
    if (backups % 20 == 0)
      std::fprintf(stderr, "fight: backing up at t %zu (best %zu), %lld back-ups\n", depth * kLen,
                   best.chosen.size() * kLen, backups);
    P.levels.pop_back();
    for (size_t b = 0; b < back; ++b) {
      if (P.chosen.empty()) break;
      if (b > 0) P.levels.pop_back();
      P.chosen.pop_back();
      P.hp_after.pop_back();
      P.timeline.resize(P.timeline.size() - kLen);
    }
    if (P.levels.empty()) {
      std::fprintf(stderr, "fight: no way through\n");
      break;
    }
    respawn();
  }
  std::fprintf(stderr, "fight: ended at t %.0f, hp %.0f\n", t_now,
               best.hp_after.empty() ? base_hp : best.hp_after.back());
  g_timeline = best.timeline;
  kill_cursor(cur);
  write_out(prefix, from);
  fight::close_session(session);
  return 0;
}
