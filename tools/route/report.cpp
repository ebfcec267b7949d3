// The route report: plays a route as the runner does and says what it did,
// then moves each jump press one step either way to see whether the room can
// still be cleared from there.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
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
    player.before_step(n);
    world().step();
    player.after_step(n, room_get_name(room));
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
  for (const Press& p : presses) {
    const ReplayEvent& e = replay.events[p.event];
    JumpSlack js;
    js.line = e.line;
    js.step = e.step;
    js.room = rep.rooms[p.visit].room;
    js.exact_declared = e.exact;
    // Cleared means reaching the room the route goes to next, or, in its last
    // room, the place where it ends.
    Goal goal;
    if (p.visit + 1 < rep.rooms.size()) {
      goal.kind = Goal::Room;
      goal.name = rep.rooms[p.visit + 1].room;
    } else {
      goal.kind = Goal::Rect;
      goal.x1 = endx - 16, goal.x2 = endx + 16, goal.y1 = endy - 16, goal.y2 = endy + 16;
    }
    for (int d : {-1, 1}) {
      Replay moved = replay;
      moved.events[p.event].step += d;
      long long up = release_of(replay, p.event);
      if (up >= 0) moved.events[static_cast<size_t>(up)].step += d;
      if (moved.events[p.event].step < 0) {
        js.before_room = true;
        continue;
      }
      pid_t pid = fork();
      if (pid == 0) {
        if (!plan.boot()) _exit(3);
        ReplayPlayer mp(moved);
        double deaths0 = global.death;
        long long stop = p.end + d;
        while (!world().ended() && step_no() + 1 < stop) {
          long long n = step_no() + 1;
          if (stage_entry_poll()) _exit(3);
          mp.before_step(n);
          world().step();
          mp.after_step(n, room_get_name(room));
        }
        if (global.death > deaths0) _exit(1);
        // The rest of the route as written may still do; else search for a way.
        pid_t rest = fork();
        if (rest == 0) {
          while (!world().ended() && !mp.done(step_no())) {
            long long n = step_no() + 1;
            if (stage_entry_poll()) _exit(3);
            mp.before_step(n);
            world().step();
            mp.after_step(n, room_get_name(room));
            if (global.death > deaths0) _exit(1);
            if (goal.kind == Goal::Room && room_get_name(room) == goal.name) _exit(0);
          }
          objPlayer* kk = first<objPlayer>();
          bool there = kk && kk->x >= goal.x1 && kk->x <= goal.x2 && kk->y >= goal.y1 && kk->y <= goal.y2;
          _exit(goal.kind == Goal::Rect && there ? 0 : 1);
        }
        int st = 0;
        waitpid(rest, &st, 0);
        if (WIFEXITED(st) && WEXITSTATUS(st) == 0) _exit(0);
        SearchPlan s;
        s.goal = goal;
        s.budget_seconds = plan.slack_seconds;
        s.workers = plan.workers;
        _exit(find_route(s).found ? 0 : 1);
      }
      int st = 0;
      bool ok = pid > 0 && waitpid(pid, &st, 0) == pid && WIFEXITED(st) && WEXITSTATUS(st) == 0;
      (d < 0 ? js.earlier : js.later) = ok;
    }
    rep.jumps.push_back(js);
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
