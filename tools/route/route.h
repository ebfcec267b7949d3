#pragma once
// Route tools: a search for the Kid's inputs from the world as it stands to a
// goal, and the report of a whole route (rooms, deaths, items, jump slack).
//
// The search works in macro actions: hold left, right or nothing for some
// steps, with the jump held for the first few of them (or not at all), and
// optionally a shot on the first. A death ends a branch. States are exact:
// every branch is the real world stepped by the real engine. The engine's world
// is one per process, so a state is copied by forking the process (the default)
// or rebuilt by booting again and re-running the inputs (--copy resim); the
// numbers behind the choice are in tools/bench/README.md.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "assets/ids/bedo.h"
#include "engine/app/replay.h"
#include "tools/route/shares.h"

namespace route {

struct Macro {
  int dir = 0;     // -1 left, 0 none, 1 right
  int jump = 0;    // steps the jump is held from the first, 0 for none
  int steps = 1;
  bool shoot = false;
};

struct Goal {
  enum Kind { LeaveRoom, Room, Rect, Global, NoneLeft, Var, Alive } kind = LeaveRoom;
  std::string name;  // room or kind name
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  // Var: the first instance of `name` has `var` `op` `value` (op one of < = >).
  // Alive: the Kid has lived `value` steps from the search's start.
  std::string var;
  char op = '=';
  double value = 0;
  engine::UntilCondition cond;
  // Reads "room=NAME", "rect=X1,Y1,X2,Y2", "global.NAME[=V]", "none=objKind",
  // "var=objKind.NAME<V" (or = or >), "alive=STEPS", "exit".
  static bool parse(const std::string& text, Goal& out, std::string& err);
  std::string describe() const;
};

struct SearchPlan {
  Goal goal;
  double budget_seconds = 60;  // wall time
  long long max_nodes = 0;     // 0: no limit
  int workers = 1;
  bool fork_copy = true;       // false: rebuild states by booting again (for measurement)
  bool shoot = false;          // add shooting to the actions
  bool progress = false;       // a line on stderr every second
  // Brings a fresh process to the search's start (used by --copy resim).
  std::function<bool()> rebuild;
};

struct SearchResult {
  bool found = false;
  std::vector<Macro> path;
  long long steps = 0;      // steps from the start to the goal
  long long expanded = 0;   // nodes expanded
  long long simulated = 0;  // engine steps run over all branches
  double seconds = 0;
  std::string reason;       // why nothing was found
};

// Searches from the world as it stands now (the world is left as it was).
SearchResult find_route(const SearchPlan& plan);

// Drives the Kid's keys by binding name; keeps what is held across calls.
void set_keys(int dir, bool jump, bool shoot);
void release_keys();
// Runs one macro; stops early (returning the steps run) when `stop` holds after a step.
int run_macro(const Macro& m, const std::function<bool()>& stop = {});

// Appends the macros as replay events, from step `from` of section `section`.
void append_events(const std::vector<Macro>& path, long long from, int section, engine::Replay& out);

// The whole-route report.
struct JumpSlack {
  int line = 0;
  long long step = 0;  // within its section
  std::string room;
  bool earlier = false, later = false;  // the room is still cleared with the press moved
  bool before_room = false;  // one step earlier falls before the section starts: judged by later alone
  bool exact_declared = false;
  bool checked = true;  // false when the slack budget ran out before its turn
  // Judged by the recorded run from where the moved press's run met its world again.
  bool earlier_rejoined = false, later_rejoined = false;
  // Played at all: without both sides, a side is left once the other has cleared.
  bool earlier_tried = false, later_tried = false;
  bool frame_perfect() const { return checked && !earlier && !later; }
};

// How far the slack check got in each section of the route.
struct SectionSlack {
  int line = 0;
  std::string room;
  int presses = 0, checked = 0;
};

struct RoomVisit {
  std::string room;
  long long steps = 0;
  int deaths = 0;
  int deaths_intended = 0;  // declared in the section that plays it
};

struct RouteReport {
  std::vector<RoomVisit> rooms;
  int deaths = 0, deaths_intended = 0;
  std::vector<int> secrets, boss_items;  // item numbers collected on the way
  std::vector<int> crystal_stars;        // crystal star numbers collected
  std::vector<std::string> bosses;       // each named by what its defeat sets
  std::vector<int> cleared;              // stage numbers whose stageCleared went to 1 (or the game's, 41)
  bool game_clear = false;               // gameClear went to 1
  std::string final_room;
  long long steps = 0;
  std::vector<JumpSlack> jumps;
  std::vector<SectionSlack> slack_sections;
  bool slack_cut = false;  // the slack budget ran out before every press was checked
  std::vector<RoomShare> shares;          // per room, the killers the way passes near
  std::vector<std::string> share_faults;  // the shares against a table (shares.h), when given one
  std::string text() const;
  // Undeclared deaths and undeclared frame-perfect presses, one line each.
  std::vector<std::string> faults() const;
};

struct ReportPlan {
  bool slack = true;
  long long slack_nodes = 100;  // search budget for each moved press, in nodes expanded
  double slack_seconds = 600;   // and a wall-time backstop
  // In a section declared "# fight" a press moved one step only has to leave the
  // Kid alive for this many steps with the rest as written (see report.cpp).
  long long fight_survive_steps = 300;
  int workers = 1;
  // A moved press whose run comes back to the recorded world (same state hash at the
  // same step) is judged by the recorded run from there (off: plays every one out, to compare).
  bool rejoin = true;
  // Wall time for the whole slack check, 0 for none: presses not reached by then are left unchecked.
  double slack_budget_seconds = 0;
  // Off: once one side of a press clears, the other is not tried. The verdict (a press
  // is frame-perfect when neither side clears) is the same; the report says less.
  bool both_sides = true;
  // Writes each room's map with the path drawn on it to PREFIX<room>.png (empty: none).
  std::string map_prefix;
  // Brings a fresh process to the start of the route (boot and room); the replay then plays from there.
  std::function<bool()> boot;
};

// A hash of everything the world goes on from: instances (place, motion, alarms,
// paths, timelines, variables), globals, views, the room and the generator.
uint64_t state_hash();

// Plays `replay` from the current (booted) world and reports on it.
RouteReport report_route(const engine::Replay& replay, const ReportPlan& plan);

}  // namespace route
