// The route report: plays a route as the runner does and says what it did,
// then moves each jump press one step either way to see whether the room can
// still be cleared from there.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>

#include "engine/app/app.h"
#include "engine/core/internal.h"
#include "engine/engine.h"
#include "frame/globals.h"
#include "player/objPlayer.h"
#include "tools/route/route.h"

using namespace engine;

namespace route {

namespace {
std::vector<int> newly_set(const std::vector<double>& before, const std::vector<double>& after) {
  std::vector<int> out;
  for (size_t i = 0; i < after.size(); ++i)
    if (after[i] > 0.5 && (i >= before.size() || before[i] <= 0.5)) out.push_back(static_cast<int>(i));
  return out;
}

// The latest section that has started: deaths are charged to it.
int current_section(const ReplayPlayer& p, size_t sections) {
  int cur = 0;
  for (size_t s = 0; s < sections; ++s)
    if (p.origin(static_cast<int>(s)) >= 0) cur = static_cast<int>(s);
  return cur;
}

struct Press {
  size_t event;   // index of the press in the replay
  long long at;   // absolute step it applies before
  long long end;  // absolute step of its release
  size_t visit;   // index of the room visit it falls in
};

// Bosses that drop no item, named by what their defeat sets: a global going to 1
// (in `room`, when given), or the run leaving the boss's room for the next.
struct BossSign {
  const char* name;
  const char* global;  // a flag that goes to 1, or null
  const char* room;    // where the flag must be set (null: anywhere), or the room left
  const char* next;    // the room its defeat sends the Kid to, or null
  const char* arena;   // the boss's room: its declared fight is this boss
};
constexpr BossSign kBossSigns[] = {
    {"the boss of stage 13 (bossDead_Kuvo)", "bossDead_Kuvo", nullptr, nullptr, "rKuvo_boss"},
    {"the final boss, first phase (into rFinalBoss2)", nullptr, "rFinalBoss", "rFinalBoss2", "rFinalBoss"},
    {"the final boss, second phase (gameClear)", "gameClear", "rFinalBoss2", nullptr, "rFinalBoss2"},
};

// The signs' flags as they stand (0 for a sign with none), in one pass over the globals.
std::vector<double> sign_flags() {
  struct Find : VarSink {
    std::vector<double> out = std::vector<double>(std::size(kBossSigns), 0.0);
    void put(std::string_view n, double v) override {
      for (size_t b = 0; b < std::size(kBossSigns); ++b)
        if (kBossSigns[b].global && n == kBossSigns[b].global) out[b] = v;
    }
    void put(std::string_view, const std::string&) override {}
    void put(std::string_view, const std::vector<double>&) override {}
    void put(std::string_view, const std::vector<std::string>&) override {}
    void put(std::string_view, const std::vector<std::vector<double>>&) override {}
  } f;
  globals_dump(f);
  return f.out;
}

// What the recorded run did at each step after the route's start, so a moved
// press whose run comes back to the same world can be judged without playing on.
struct Recorded {
  long long first = 0;  // absolute step of the first entry
  std::vector<uint64_t> hash;
  std::vector<double> deaths;
  std::vector<int> rooms;
  std::vector<long long> origins;  // each section's start, -1 if never
  bool kid_at_end = false;
  bool has(long long n) const { return n >= first && n - first < static_cast<long long>(hash.size()); }
  size_t at(long long n) const { return static_cast<size_t>(n - first); }
  // The world at step `n` of a run is the recorded one, and so is the replay's anchoring.
  bool same(long long n, const ReplayPlayer& p) const {
    if (!has(n) || hash[at(n)] != state_hash()) return false;
    for (size_t s = 0; s < origins.size(); ++s) {
      long long o = p.origin(static_cast<int>(s));
      if (o >= 0 ? o != origins[s] : origins[s] >= 0 && origins[s] <= n) return false;
    }
    return true;
  }
};

// A moved press's run is compared with the recorded one every few steps: the hash
// costs more than a step of most rooms.
constexpr long long kRejoinEvery = 4;
// Exit codes of a moved press's run that met the recorded world again.
constexpr int kRejoinedClears = 2, kRejoinedFails = 4;

// Index of the release that ends the press `i` (the next up of the same key in its section).
long long release_of(const Replay& r, size_t i) {
  const ReplayEvent& e = r.events[i];
  long long best = -1;
  for (size_t j = 0; j < r.events.size(); ++j) {
    const ReplayEvent& u = r.events[j];
    if (u.down || u.section != e.section || u.binding != e.binding || u.code != e.code || u.step <= e.step) continue;
    if (best < 0 || u.step < r.events[static_cast<size_t>(best)].step) best = static_cast<long long>(j);
  }
  return best;
}
}  // namespace

RouteReport report_route(const Replay& replay, const ReportPlan& plan) {
  RouteReport rep;
  ReplayPlayer player(replay);
  std::vector<double> secrets0 = global.secretItem, bosses0 = global.bossItem, cleared0 = global.stageCleared;
  std::vector<double> stars0 = global.crystalStar;
  const double clear0 = global.gameClear;
  double clear_stage = -1;  // the stage being played when the game was cleared
  const std::vector<double> flags0 = sign_flags();
  std::vector<bool> boss_seen(std::size(kBossSigns), false);
  Recorded rec;
  rec.first = static_cast<long long>(world().step_count()) + 1;
  std::vector<int> section_deaths(replay.sections.size(), 0);
  std::vector<Press> presses;
  std::string now = room_get_name(room);
  rep.rooms.push_back({now});
  double deaths = global.death;
  ShareTracker passing(plan.map_prefix);
  auto step_no = [] { return static_cast<long long>(world().step_count()); };
  // One step of the world with the replay's inputs around it.
  auto play_step = [](ReplayPlayer& p, long long n) {
    p.before_step(n);
    world().step();
    p.after_step(n, room_get_name(room));
  };
  while (!world().ended() && !player.done(step_no())) {
    long long n = step_no() + 1;
    // Note each jump press as it is applied, with the room it is made in.
    for (size_t i = 0; i < replay.events.size(); ++i) {
      const ReplayEvent& e = replay.events[i];
      long long o = player.origin(e.section);
      if (e.binding == "jump" && e.down && o >= 0 && o + e.step == n) {
        long long up = release_of(replay, i);
        long long end = up >= 0 ? player.origin(e.section) + replay.events[static_cast<size_t>(up)].step : n + 1;
        presses.push_back({i, n, end, rep.rooms.size() - 1});
      }
    }
    if (stage_entry_poll()) break;
    play_step(player, n);
    passing.step();
    ++rep.rooms.back().steps;
    if (global.death > deaths) {
      int d = static_cast<int>(global.death - deaths);
      rep.rooms.back().deaths += d;
      section_deaths[static_cast<size_t>(current_section(player, replay.sections.size()))] += d;
      deaths = global.death;
    }
    if (clear_stage < 0 && clear0 <= 0.5 && global.gameClear > 0.5) clear_stage = global.stage;
    const std::vector<double> flags = sign_flags();
    for (size_t b = 0; b < std::size(kBossSigns); ++b) {
      const BossSign& sign = kBossSigns[b];
      if (sign.global ? flags[b] > 0.5 && flags0[b] <= 0.5 && (!sign.room || now == sign.room)
                      : now == sign.room && room_get_name(room) == std::string(sign.next))
        boss_seen[b] = true;
    }
    if (room_get_name(room) != now) {
      now = room_get_name(room);
      rep.rooms.push_back({now});
    }
    if (plan.slack) {
      rec.hash.push_back(state_hash());
      rec.deaths.push_back(global.death);
      rec.rooms.push_back(room);
    }
  }
  for (size_t s = 0; s < replay.sections.size(); ++s) rec.origins.push_back(player.origin(static_cast<int>(s)));
  rep.steps = step_no();
  rep.final_room = now;
  rep.shares = passing.shares();
  passing.finish();
  rep.secrets = newly_set(secrets0, global.secretItem);
  rep.boss_items = newly_set(bosses0, global.bossItem);
  rep.crystal_stars = newly_set(stars0, global.crystalStar);
  for (size_t b = 0; b < std::size(kBossSigns); ++b)
    if (boss_seen[b]) rep.bosses.push_back(kBossSigns[b].name);
  rep.cleared = newly_set(cleared0, global.stageCleared);
  rep.game_clear = global.gameClear > 0.5 && clear0 <= 0.5;
  // The last stage has no clear of its own: the game clear is its clear.
  const int stage_no = static_cast<int>(clear_stage);
  if (rep.game_clear && std::find(rep.cleared.begin(), rep.cleared.end(), stage_no) == rep.cleared.end())
    rep.cleared.push_back(stage_no);
  // A declared fight the run gets out of alive is a boss beaten, named by its room
  // when no flag above names it.
  for (const ReplaySection& s : replay.sections) {
    if (!s.fight) continue;
    bool left = false, named = false;
    for (size_t v = 0; v + 1 < rep.rooms.size(); ++v) left = left || rep.rooms[v].room == s.room;
    for (size_t b = 0; b < std::size(kBossSigns); ++b)
      named = named || (boss_seen[b] && s.room == kBossSigns[b].arena);
    std::string name = "the fight in " + s.room;
    if (left && !named && std::find(rep.bosses.begin(), rep.bosses.end(), name) == rep.bosses.end())
      rep.bosses.push_back(name);
  }
  for (size_t s = 0; s < replay.sections.size(); ++s) {
    rep.deaths += section_deaths[s];
    rep.deaths_intended += std::min(section_deaths[s], replay.sections[s].deaths_intended);
  }
  for (auto& v : rep.rooms)
    for (const ReplaySection& s : replay.sections)
      if (s.room == v.room) v.deaths_intended = s.deaths_intended;
  objPlayer* k = first<objPlayer>();
  double endx = k ? static_cast<double>(k->x) : 0, endy = k ? static_cast<double>(k->y) : 0;
  rec.kid_at_end = k != nullptr;

  if (!plan.slack || !plan.boot) return rep;
  // Each press moved one step either way is tried in a process forked from a
  // second play of the route, just before the moved press would apply; the
  // searches run one worker each under a node budget, so the verdicts do not
  // depend on the machine's load. Up to `workers` of them run at once.
  // In a section declared a fight, a moved press changes where the Kid's shots
  // land, the boss answers differently and, hundreds of steps on, the inputs as
  // written no longer fit it; no search reaches the fight's end within its budget
  // either. There a press counts as movable when the Kid lives through the next
  // `fight_survive_steps` with the rest as written: the jump itself still works.
  std::vector<bool> in_fight(presses.size(), false);
  std::vector<Goal> goals(presses.size());
  std::vector<long long> fork_at(presses.size());
  rep.jumps.resize(presses.size());
  for (size_t i = 0; i < presses.size(); ++i) {
    const Press& p = presses[i];
    const ReplayEvent& e = replay.events[p.event];
    JumpSlack& js = rep.jumps[i];
    js.line = e.line;
    js.step = e.step;
    js.room = rep.rooms[p.visit].room;
    js.exact_declared = e.exact;
    js.before_room = e.step < 1;
    fork_at[i] = p.at - (js.before_room ? 0 : 1);
    const ReplaySection& sec = replay.sections[static_cast<size_t>(e.section)];
    in_fight[i] = sec.fight && e.step >= sec.fight_from;
    // Cleared means reaching the room the route goes to next, or, in its last
    // room, the place where it ends.
    Goal& goal = goals[i];
    if (p.visit + 1 < rep.rooms.size()) {
      goal.kind = Goal::Room;
      goal.name = rep.rooms[p.visit + 1].room;
    } else {
      goal.kind = Goal::Rect;
      goal.x1 = endx - 16, goal.x2 = endx + 16, goal.y1 = endy - 16, goal.y2 = endy + 16;
    }
  }
  std::vector<size_t> order(presses.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return fork_at[a] < fork_at[b]; });
  if (!plan.boot()) return rep;

  Replay own = replay;
  ReplayPlayer again(own);
  // A press's process exits with these bits: which sides clear, which met the
  // recorded run again, which were tried at all.
  constexpr int kEarlier = 1, kLater = 2, kEarlierRejoined = 4, kLaterRejoined = 8, kEarlierTried = 16,
                kLaterTried = 32;
  std::map<pid_t, std::pair<size_t, int>> running;  // child -> press, the sides it judges
  auto collect = [&] {
    int st = 0;
    pid_t pid = waitpid(-1, &st, 0);
    auto it = running.find(pid);
    if (pid <= 0 || it == running.end()) {
      if (pid <= 0) running.clear();
      return;
    }
    JumpSlack& js = rep.jumps[it->second.first];
    // A process that died judged its sides as failing.
    const int bits = WIFEXITED(st) ? WEXITSTATUS(st) : it->second.second;
    js.earlier = js.earlier || (bits & kEarlier);
    js.later = js.later || (bits & kLater);
    js.earlier_rejoined = js.earlier_rejoined || (bits & kEarlierRejoined);
    js.later_rejoined = js.later_rejoined || (bits & kLaterRejoined);
    js.earlier_tried = js.earlier_tried || (bits & kEarlierTried);
    js.later_tried = js.later_tried || (bits & kLaterTried);
    running.erase(it);
  };
  // One moved run in a process of its own, forked from the press's: the moved press
  // and its release, then the rest of the route as written or, with `search`, a
  // search for a way to the goal. Returns the run's exit code.
  auto moved_run = [&](size_t i, int d, bool search) {
    pid_t pid = fork();
    if (pid != 0) {
      int st = 0;
      if (pid < 0 || waitpid(pid, &st, 0) != pid) return -1;
      return WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    }
    const Press& p = presses[i];
    own.events[p.event].step += d;
    long long up = release_of(replay, p.event);
    if (up >= 0) own.events[static_cast<size_t>(up)].step += d;
    again.resort();
    double deaths0 = global.death;
    long long stop = p.end + d;
    while (!world().ended() && step_no() + 1 < stop) {
      long long n = step_no() + 1;
      if (stage_entry_poll()) _exit(3);
      play_step(again, n);
    }
    if (global.death > deaths0) _exit(1);
    const Goal& goal = goals[i];
    if (search) {
      SearchPlan s;
      s.goal = goal;
      s.budget_seconds = plan.slack_seconds;
      s.max_nodes = plan.slack_nodes;
      s.workers = 1;
      SearchResult r = find_route(s);
      if (std::getenv("QLMR_SLACK_DEBUG"))
        std::fprintf(stderr, "line %d %+d: %s, %lld nodes\n", rep.jumps[i].line, d, r.found ? "found" : "not found",
                     r.expanded);
      _exit(r.found ? 0 : 1);
    }
    const long long lived = stop + plan.fight_survive_steps;
    const int goal_room = goal.kind == Goal::Room ? room_get_index(goal.name) : -1;
    // What this loop decides after step `n`, from the recorded run's steps from there on.
    auto as_recorded = [&](long long n) {
      for (long long k = n + 1; rec.has(k); ++k) {
        if (rec.deaths[rec.at(k)] > deaths0) return 1;
        if (goal_room >= 0 && rec.rooms[rec.at(k)] == goal_room) return 0;
        if (in_fight[i] && k >= lived) return 0;
      }
      return goal.kind == Goal::Rect && rec.kid_at_end ? 0 : 1;  // the recorded run ends where the goal is
    };
    // Once both the recorded and the moved press are released, the same world at
    // the same step plays on as the recorded run did: nothing is left to prove.
    const long long rejoin_from = std::max(p.end, p.end + d) + 1;
    while (!world().ended() && !again.done(step_no())) {
      long long n = step_no() + 1;
      if (stage_entry_poll()) _exit(3);
      play_step(again, n);
      if (global.death > deaths0) _exit(1);
      if (goal.kind == Goal::Room && room_get_name(room) == goal.name) _exit(0);
      if (in_fight[i] && step_no() >= lived) _exit(0);
      if (plan.rejoin && n >= rejoin_from && n % kRejoinEvery == 0 && rec.same(n, again)) {
        if (std::getenv("QLMR_SLACK_DEBUG"))
          std::fprintf(stderr, "line %d %+d: rejoins the recorded run %lld steps after the release\n",
                       rep.jumps[i].line, d, n - stop);
        _exit(as_recorded(n) == 0 ? kRejoinedClears : kRejoinedFails);
      }
    }
    objPlayer* kk = first<objPlayer>();
    bool there = kk && kk->x >= goal.x1 && kk->x <= goal.x2 && kk->y >= goal.y1 && kk->y <= goal.y2;
    _exit(goal.kind == Goal::Rect && there ? 0 : 1);
  };
  // Judges the sides of press `i` in `tried_bits` (kEarlierTried, kLaterTried) one
  // after the other, in a process of its own. Every side plays the rest as written
  // before any searches: a search costs far more, and with one side enough a side
  // that clears as written spares the other's.
  auto judge = [&](size_t i, int tried_bits) {
    const int side[2] = {-1, 1};
    const bool wanted[2] = {(tried_bits & kEarlierTried) != 0, (tried_bits & kLaterTried) != 0};
    bool tried[2] = {false, false}, clears[2] = {false, false}, rejoined[2] = {false, false};
    auto settled = [&] { return !plan.both_sides && (clears[0] || clears[1]); };
    for (int s = 0; s < 2 && !settled(); ++s) {
      if (!wanted[s]) continue;
      const int code = moved_run(i, side[s], false);
      tried[s] = true;
      clears[s] = code == 0 || code == kRejoinedClears;
      rejoined[s] = code == kRejoinedClears;
    }
    // In a fight the rest as written is the whole test (see above).
    for (int s = 0; s < 2 && !in_fight[i] && !settled(); ++s)
      if (tried[s] && !clears[s]) clears[s] = moved_run(i, side[s], true) == 0;
    _exit((clears[0] ? kEarlier : 0) | (clears[1] ? kLater : 0) | (rejoined[0] ? kEarlierRejoined : 0) |
          (rejoined[1] ? kLaterRejoined : 0) | (tried[0] ? kEarlierTried : 0) | (tried[1] ? kLaterTried : 0));
  };
  const size_t workers = static_cast<size_t>(std::max(1, plan.workers));
  const auto started = std::chrono::steady_clock::now();
  auto out_of_time = [&] {
    return plan.slack_budget_seconds > 0 &&
           std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count() > plan.slack_budget_seconds;
  };
  size_t next = 0;
  while (next < order.size() && !world().ended() && !out_of_time()) {
    long long n = step_no() + 1;
    for (; next < order.size() && fork_at[order[next]] <= n && !out_of_time(); ++next) {
      size_t i = order[next];
      const int sides = rep.jumps[i].before_room ? kLaterTried : kEarlierTried | kLaterTried;
      // Both sides wanted: each in its own process, side by side. One side enough:
      // one process tries them in turn and stops at the first that clears.
      std::vector<int> jobs;
      if (plan.both_sides && sides != kLaterTried) jobs = {kEarlierTried, kLaterTried};
      else jobs = {sides};
      for (int job : jobs) {
        while (running.size() >= workers) collect();
        std::fflush(stdout);
        std::fflush(stderr);
        pid_t pid = fork();
        if (pid == 0) judge(i, job);
        if (pid > 0) running[pid] = {i, job};
      }
    }
    if (stage_entry_poll()) break;
    play_step(again, n);
  }
  for (; next < order.size(); ++next) rep.jumps[order[next]].checked = false;
  while (!running.empty()) collect();
  for (size_t s = 0; s < replay.sections.size(); ++s)
    rep.slack_sections.push_back({replay.sections[s].line, replay.sections[s].room});
  for (size_t i = 0; i < presses.size(); ++i) {
    SectionSlack& ss = rep.slack_sections[static_cast<size_t>(replay.events[presses[i].event].section)];
    ++ss.presses;
    if (rep.jumps[i].checked) ++ss.checked;
    rep.slack_cut = rep.slack_cut || !rep.jumps[i].checked;
  }
  return rep;
}

std::string RouteReport::text() const {
  std::ostringstream o;
  o << "rooms:\n";
  for (const RoomVisit& v : rooms) {
    o << "  " << v.room << "  " << v.steps << " steps";
    if (v.deaths) o << ", " << v.deaths << " death" << (v.deaths > 1 ? "s" : "");
    o << "\n";
  }
  auto list = [&](const char* what, const std::vector<int>& v) {
    o << what << ":";
    if (v.empty()) o << " none";
    for (int i : v) o << " " << i;
    o << "\n";
  };
  o << "deaths: " << deaths << " (" << deaths_intended << " declared intended)\n";
  list("secrets collected", secrets);
  list("crystal stars collected", crystal_stars);
  list("boss items collected", boss_items);
  o << "bosses defeated:";
  if (bosses.empty()) o << " none";
  for (size_t i = 0; i < bosses.size(); ++i) o << (i ? ", " : " ") << bosses[i];
  o << "\n";
  list("stages cleared", cleared);
  o << "game clear: " << (game_clear ? "yes" : "no") << "\n";
  o << "ends in: " << final_room << " after " << steps << " steps\n";
  o << "jump presses: " << jumps.size() << "\n";
  for (const JumpSlack& j : jumps) {
    o << "  line " << j.line << " (" << j.room << " step " << j.step << "): ";
    if (!j.checked) {
      o << "not checked (the slack budget ran out)\n";
      continue;
    }
    auto side = [](bool tried, bool clears) { return !tried ? "not tried" : clears ? "clears" : "fails"; };
    o << "one step earlier " << (j.before_room ? "is before the room" : side(j.earlier_tried, j.earlier))
      << ", later " << side(j.later_tried, j.later);
    if (j.frame_perfect()) o << (j.exact_declared ? "  frame-perfect, declared" : "  FRAME-PERFECT");
    o << "\n";
  }
  if (slack_cut) {
    o << "slack check cut by its budget; presses checked per section:\n";
    for (const SectionSlack& s : slack_sections)
      if (s.presses) o << "  line " << s.line << " @" << s.room << ": " << s.checked << " of " << s.presses << "\n";
  }
  o << "killers passed within " << kNearPx << " px:\n";
  for (const RoomShare& s : shares) {
    char line[64];
    std::snprintf(line, sizeof line, "%.2f (%d of %d)", s.share(), s.passed, s.killers);
    o << "  " << s.room << "  " << (s.killers ? line : "no killers") << "\n";
  }
  for (const std::string& f : faults()) o << "fault: " << f << "\n";
  return o.str();
}

std::vector<std::string> RouteReport::faults() const {
  std::vector<std::string> out;
  if (deaths > deaths_intended)
    out.push_back(std::to_string(deaths - deaths_intended) + " death(s) not declared with '# death intended'");
  if (slack_cut) out.push_back("the slack check was cut by its budget: not every press was checked");
  out.insert(out.end(), share_faults.begin(), share_faults.end());
  for (const JumpSlack& j : jumps)
    if (j.frame_perfect() && !j.exact_declared)
      out.push_back("line " + std::to_string(j.line) + ": the jump in " + j.room +
                    " needs its exact step and is not declared '# exact press intended'");
  return out;
}

}  // namespace route
