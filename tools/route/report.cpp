// The route report: plays a route as the runner does and says what it did,
// then moves each jump press one step either way to see whether the room can
// still be cleared from there.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>

#include "engine/app/app.h"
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
  std::vector<int> section_deaths(replay.sections.size(), 0);
  std::vector<Press> presses;
  std::string now = room_get_name(room);
  rep.rooms.push_back({now});
  double deaths = global.death;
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
    ++rep.rooms.back().steps;
    if (global.death > deaths) {
      int d = static_cast<int>(global.death - deaths);
      rep.rooms.back().deaths += d;
      section_deaths[static_cast<size_t>(current_section(player, replay.sections.size()))] += d;
      deaths = global.death;
    }
    if (room_get_name(room) != now) {
      now = room_get_name(room);
      rep.rooms.push_back({now});
    }
  }
  rep.steps = step_no();
  rep.final_room = now;
  rep.secrets = newly_set(secrets0, global.secretItem);
  rep.bosses = newly_set(bosses0, global.bossItem);
  rep.cleared = newly_set(cleared0, global.stageCleared);
  for (size_t s = 0; s < replay.sections.size(); ++s) {
    rep.deaths += section_deaths[s];
    rep.deaths_intended += std::min(section_deaths[s], replay.sections[s].deaths_intended);
  }
  for (auto& v : rep.rooms)
    for (const ReplaySection& s : replay.sections)
      if (s.room == v.room) v.deaths_intended = s.deaths_intended;
  objPlayer* k = first<objPlayer>();
  double endx = k ? static_cast<double>(k->x) : 0, endy = k ? static_cast<double>(k->y) : 0;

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
  std::map<pid_t, std::pair<size_t, int>> running;  // child -> press, direction
  auto collect = [&] {
    int st = 0;
    pid_t pid = waitpid(-1, &st, 0);
    auto it = running.find(pid);
    if (pid <= 0 || it == running.end()) {
      if (pid <= 0) running.clear();
      return;
    }
    JumpSlack& js = rep.jumps[it->second.first];
    (it->second.second < 0 ? js.earlier : js.later) = WIFEXITED(st) && WEXITSTATUS(st) == 0;
    running.erase(it);
  };
  auto try_moved = [&](size_t i, int d) {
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
    // The rest of the route as written may still do; else search for a way.
    pid_t rest = fork();
    if (rest == 0) {
      const long long lived = stop + plan.fight_survive_steps;
      while (!world().ended() && !again.done(step_no())) {
        long long n = step_no() + 1;
        if (stage_entry_poll()) _exit(3);
        play_step(again, n);
        if (global.death > deaths0) _exit(1);
        if (goal.kind == Goal::Room && room_get_name(room) == goal.name) _exit(0);
        if (in_fight[i] && step_no() >= lived) _exit(0);
      }
      objPlayer* kk = first<objPlayer>();
      bool there = kk && kk->x >= goal.x1 && kk->x <= goal.x2 && kk->y >= goal.y1 && kk->y <= goal.y2;
      _exit(goal.kind == Goal::Rect && there ? 0 : 1);
    }
    int st = 0;
    waitpid(rest, &st, 0);
    if (WIFEXITED(st) && WEXITSTATUS(st) == 0) _exit(0);
    if (in_fight[i]) _exit(1);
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
  };
  const size_t workers = static_cast<size_t>(std::max(1, plan.workers));
  size_t next = 0;
  while (next < order.size() && !world().ended()) {
    long long n = step_no() + 1;
    for (; next < order.size() && fork_at[order[next]] <= n; ++next) {
      size_t i = order[next];
      for (int d : {-1, 1}) {
        if (d < 0 && rep.jumps[i].before_room) continue;
        while (running.size() >= workers) collect();
        std::fflush(stdout);
        std::fflush(stderr);
        pid_t pid = fork();
        if (pid == 0) try_moved(i, d);
        if (pid > 0) running[pid] = {i, d};
      }
    }
    if (stage_entry_poll()) break;
    play_step(again, n);
  }
  while (!running.empty()) collect();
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
  list("bosses defeated", bosses);
  list("stages cleared", cleared);
  o << "ends in: " << final_room << " after " << steps << " steps\n";
  o << "jump presses: " << jumps.size() << "\n";
  for (const JumpSlack& j : jumps) {
    o << "  line " << j.line << " (" << j.room << " step " << j.step << "): one step earlier "
      << (j.before_room ? "is before the room" : j.earlier ? "clears" : "fails") << ", later "
      << (j.later ? "clears" : "fails");
    if (j.frame_perfect()) o << (j.exact_declared ? "  frame-perfect, declared" : "  FRAME-PERFECT");
    o << "\n";
  }
  for (const std::string& f : faults()) o << "fault: " << f << "\n";
  return o.str();
}

std::vector<std::string> RouteReport::faults() const {
  std::vector<std::string> out;
  if (deaths > deaths_intended)
    out.push_back(std::to_string(deaths - deaths_intended) + " death(s) not declared with '# death intended'");
  for (const JumpSlack& j : jumps)
    if (j.frame_perfect() && !j.exact_declared)
      out.push_back("line " + std::to_string(j.line) + ": the jump in " + j.room +
                    " needs its exact step and is not declared '# exact press intended'");
  return out;
}

}  // namespace route
