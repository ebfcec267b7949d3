// The route tools: found routes play back in the plain runner, and the report
// tells a jump that needs one exact step from a fair one.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "assets/ids/bedo.h"
#include "gimmicks/hazard_spikes.h"
#include "gimmicks/objBlock.h"
#include "stageflow/objWarps.h"
#include "stageflow/rooms_common.h"
#include "stageflow/stageflow_fixture.h"
#include "tools/route/route.h"

using namespace engine;

namespace {

std::string runCmd(const std::string& cmd, int& code) {
  std::string out;
  FILE* p = popen((cmd + " 2>&1").c_str(), "r");
  if (!p) return out;
  char buf[4096];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
  int st = pclose(p);
  code = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  return out;
}

std::string tmp(const std::string& name) { return ::testing::TempDir() + "qlmr_route_" + name; }

// The finder on its own, then the runner with nothing but the file it wrote.
TEST(RouteFinder, FoundRoutesPlayToTheExitInThePlainRunner) {
  struct Case {
    const char *from, *to, *goals;
  };
  // Two rooms to their exits, and one by way of the gravity flip under its ceiling.
  for (Case c : {Case{"rTest1", "rTest2", ""}, Case{"rTest13", "rTest14", ""},
                 Case{"rTest3", "rTestWrap", " --goal global.grav=-1 --goal rect=160,250,185,300 --goal exit"}}) {
    const char *from = c.from, *to = c.to;
    SCOPED_TRACE(from);
    std::string file = tmp(std::string(from) + ".txt"), dump = tmp("found.json");
    int code = -1;
    std::string out = runCmd(std::string(QLMR_ROUTE_BIN) + " find --room " + from + c.goals +
                                 " --workers 2 --budget 120 --quiet --out " + file,
                             code);
    ASSERT_EQ(code, 0) << out;
    out = runCmd(std::string(QLMR_BIN) + " --headless --room " + from + " --replay " + file + " --data-dir " +
                     tmp("data") + " --dump " + dump,
                 code);
    ASSERT_EQ(code, 0) << out;
    std::ifstream in(dump);
    auto j = nlohmann::json::parse(in);
    EXPECT_EQ(j["room"], to);
    EXPECT_EQ(j["globals"]["death"], 0);
  }
}

// The distance the search steers by counts every kind of exit: a stage's own
// room changers, the next-room warps and the clear warps, not only objWarp.
TEST(RouteFinder, HeadsForEveryKindOfExit) {
  for (const char* r : {"LSD1", "nuldraproom1", "nuldraproom2"}) {
    SCOPED_TRACE(r);
    int code = -1;
    std::string out = runCmd(std::string(QLMR_ROUTE_BIN) + " find --room " + r + " --nodes 3 --workers 1 --quiet",
                             code);
    EXPECT_EQ(code, 1) << out;
    size_t at = out.find("the closest came ");
    ASSERT_NE(at, std::string::npos) << out;
    EXPECT_GT(std::atoi(out.c_str() + at + 17), 0) << out;
  }
}

TEST(RouteFinder, SaysWhyWhenNothingIsFound) {
  int code = -1;
  std::string out = runCmd(std::string(QLMR_ROUTE_BIN) + " find --room rTest1 --goal rect=0,0,10,10 --workers 1 "
                                                          "--budget 2 --quiet",
                           code);
  EXPECT_EQ(code, 1);
  EXPECT_NE(out.find("no route found to the Kid inside 0,0 to 10,10: the budget of 2 s ran out after"), std::string::npos) << out;
  EXPECT_NE(out.find("closest came"), std::string::npos) << out;
  out = runCmd(std::string(QLMR_ROUTE_BIN) + " --help", code);
  EXPECT_EQ(code, 0);
  EXPECT_NE(out.find("usage: qlmr_route find"), std::string::npos);
  out = runCmd(std::string(QLMR_ROUTE_BIN) + " find --room rTest1 --goal sideways", code);
  EXPECT_EQ(code, 2);
  EXPECT_NE(out.find("is not one of exit"), std::string::npos) << out;
}

// A run-up, a pit with spikes in it and a ledge beyond with the warp. A star at
// the start takes the double jump away, so the pit is crossed by the ground jump
// alone, and the gap decides how much of the run-up it may start from.
void pitRoom(RoomDef& r, double gap, int endRoom) {
  sfroom::testRoomLook(r);
  r.place<objPlayerStart>(32, 448);
  sfroom::placeNamed(r, "objSingleJumpStar", 32, 448);
  sfroom::blockRow(r, 0, 480, 8);  // the run-up ends at x 256
  for (double x = 256; x < 256 + gap + 32; x += 32) r.place<objSpikeUp>(x, 576);
  for (double x = 256 + gap; x < 800; x += 32) r.place<objBlock>(x, 480);
  r.place<objWarp>(736, 448, [endRoom](objWarp& w) { w.roomTo = endRoom; });
}

class RouteReportTest : public sfx::StageflowTest {
 protected:
  int end_ = -1, pit_ = -1;
  void rooms(double gap) {
    end_ = fx::room("rRouteFixtureEnd", [](RoomDef& r) { sfroom::testRoomLook(r); });
    pit_ = fx::room("rRouteFixturePit", [gap, this](RoomDef& r) { pitRoom(r, gap, end_); });
  }
};

route::RouteReport reportOf(RouteReportTest& t, const std::string& text, double gap, bool slack,
                            const std::function<void(route::ReportPlan&)>& tweak = {});

// Gap 128 is crossed only by the press on step 70 (69 and 71 land in the pit);
// gap 96 is crossed by presses from step 60 on.
TEST_F(RouteReportTest, AJumpOnOneExactStepIsFlaggedAFairOneIsNot) {
  const std::string route = "@rRouteFixturePit\n0-299 right\n70-89 jump\n";
  route::RouteReport exact = reportOf(*this, route, 128, true);
  ASSERT_EQ(exact.rooms.size(), 2u) << exact.text();
  EXPECT_EQ(exact.rooms[0].room, "rRouteFixturePit");
  EXPECT_EQ(exact.final_room, "rRouteFixtureEnd");
  EXPECT_EQ(exact.deaths, 0);
  ASSERT_EQ(exact.jumps.size(), 1u);
  EXPECT_EQ(exact.jumps[0].line, 3);
  EXPECT_EQ(exact.jumps[0].step, 70);
  EXPECT_TRUE(exact.jumps[0].frame_perfect()) << exact.text();
  ASSERT_EQ(exact.faults().size(), 1u) << exact.text();
  EXPECT_NE(exact.faults()[0].find("line 3"), std::string::npos);

  route::RouteReport declared = reportOf(*this, "@rRouteFixturePit\n0-299 right\n70-89 jump  # exact press intended\n", 128, true);
  EXPECT_TRUE(declared.faults().empty()) << declared.text();

  route::RouteReport fair = reportOf(*this, route, 96, true);
  ASSERT_EQ(fair.jumps.size(), 1u);
  EXPECT_TRUE(fair.jumps[0].earlier && fair.jumps[0].later) << fair.text();
  EXPECT_TRUE(fair.faults().empty()) << fair.text();
}

TEST_F(RouteReportTest, DeathsCountAgainstWhatTheSectionDeclares) {
  const std::string dies = "@rRouteFixturePit\n0-299 right\n69-88 jump\n";
  route::RouteReport r = reportOf(*this, dies, 128, false);
  EXPECT_EQ(r.deaths, 1) << r.text();
  EXPECT_EQ(r.deaths_intended, 0);
  ASSERT_EQ(r.faults().size(), 1u);
  EXPECT_NE(r.faults()[0].find("not declared"), std::string::npos);
  r = reportOf(*this, "@rRouteFixturePit\n# death intended\n0-299 right\n69-88 jump\n", 128, false);
  EXPECT_EQ(r.deaths_intended, 1);
  EXPECT_TRUE(r.faults().empty()) << r.text();
}

// In a section declared a fight a moved press only has to keep the Kid alive for
// a while: the pit's exact jump (whose misses die within a hundred steps of the
// release) passes with a short watch and is flagged with a long one, and a fight
// that is not declared is judged as any room.
TEST_F(RouteReportTest, InAFightAMovedPressOnlyHasToKeepTheKidAlive) {
  struct Case {
    const char* note;
    long long survive;
    bool flagged;
  };
  for (Case c : {Case{"# fight\n", 100, true}, Case{"# fight\n", 2, false}, Case{"", 2, true}}) {
    std::string text = std::string("@rRouteFixturePit\n") + c.note + "0-299 right\n70-89 jump\n";
    route::RouteReport r = reportOf(*this, text, 128, true,
                                    [&](route::ReportPlan& p) { p.fight_survive_steps = c.survive; });
    ASSERT_EQ(r.jumps.size(), 1u) << r.text();
    EXPECT_EQ(r.jumps[0].frame_perfect(), c.flagged) << c.note << "watched " << c.survive << " steps\n" << r.text();
  }
}

// A moved press whose run meets the recorded world again is judged by the recorded
// run from there: the verdicts are those of playing every run out. The fair jump
// pressed a step earlier lands where the recorded one lands and stops early (a step
// later it lands a tenth of a pixel higher, and plays out).
TEST_F(RouteReportTest, AMovedPressThatRejoinsTheRouteIsJudgedByIt) {
  const std::string route = "@rRouteFixturePit\n0-299 right\n70-89 jump\n";
  route::RouteReport on = reportOf(*this, route, 96, true);
  route::RouteReport off = reportOf(*this, route, 96, true, [](route::ReportPlan& p) { p.rejoin = false; });
  ASSERT_EQ(on.jumps.size(), 1u);
  ASSERT_EQ(off.jumps.size(), 1u);
  EXPECT_TRUE(on.jumps[0].earlier && on.jumps[0].later) << on.text();
  EXPECT_TRUE(off.jumps[0].earlier && off.jumps[0].later) << off.text();
  EXPECT_TRUE(on.jumps[0].earlier_rejoined) << on.text();
  EXPECT_FALSE(off.jumps[0].earlier_rejoined || off.jumps[0].later_rejoined);
}

// Stopping at the first side that clears, the check still flags the exact press:
// the hop on the run-up clears a step earlier, so its later side is left untried;
// the pit's jump fails both ways, so both are searched (a few nodes each: no way
// across is found within any budget).
TEST_F(RouteReportTest, AOneSidedCheckFlagsWhatTheWholeCheckDoes) {
  const std::string route = "@rRouteFixturePit\n0-299 right\n10-12 jump\n70-89 jump\n";
  route::RouteReport r = reportOf(*this, route, 128, true, [](route::ReportPlan& p) {
    p.both_sides = false;
    p.slack_nodes = 5;
  });
  ASSERT_EQ(r.jumps.size(), 2u) << r.text();
  const route::JumpSlack &hop = r.jumps[0], &pit = r.jumps[1];
  EXPECT_EQ(hop.line, 3);
  EXPECT_TRUE(hop.earlier_tried && hop.earlier && !hop.later_tried) << r.text();
  EXPECT_NE(r.text().find("later not tried"), std::string::npos) << r.text();
  EXPECT_EQ(pit.line, 4);
  EXPECT_TRUE(pit.earlier_tried && pit.later_tried) << r.text();
  EXPECT_TRUE(pit.frame_perfect()) << r.text();
  ASSERT_EQ(r.faults().size(), 1u) << r.text();
  EXPECT_NE(r.faults()[0].find("line 4"), std::string::npos);
}

// A slack check cut by its budget says how far it got and is no pass.
TEST_F(RouteReportTest, ACutSlackCheckSaysHowFarItGot) {
  route::RouteReport r = reportOf(*this, "@rRouteFixturePit\n0-299 right\n70-89 jump\n", 96, true,
                                  [](route::ReportPlan& p) { p.slack_budget_seconds = 1e-9; });
  ASSERT_EQ(r.jumps.size(), 1u);
  EXPECT_FALSE(r.jumps[0].checked);
  EXPECT_FALSE(r.jumps[0].frame_perfect());
  EXPECT_TRUE(r.slack_cut);
  ASSERT_FALSE(r.slack_sections.empty());
  const route::SectionSlack& pit = r.slack_sections.back();
  EXPECT_EQ(pit.room, "rRouteFixturePit");
  EXPECT_EQ(pit.presses, 1);
  EXPECT_EQ(pit.checked, 0);
  EXPECT_NE(r.text().find("line 1 @rRouteFixturePit: 0 of 1"), std::string::npos) << r.text();
  ASSERT_EQ(r.faults().size(), 1u) << r.text();
  EXPECT_NE(r.faults()[0].find("cut by its budget"), std::string::npos);
}

route::RouteReport reportOf(RouteReportTest& t, const std::string& text, double gap, bool slack,
                            const std::function<void(route::ReportPlan&)>& tweak) {
  struct Access : RouteReportTest {
    static bool boot(RouteReportTest& t, double gap) {
      fx::reset();
      global = Globals{};
      input_reset();
      static_cast<Access&>(t).rooms(gap);
      return static_cast<Access&>(t).play("rRouteFixturePit");
    }
  };
  Replay r;
  std::string err;
  EXPECT_TRUE(replay_parse(text, "fixture.txt", r, err)) << err;
  EXPECT_TRUE(Access::boot(t, gap));
  route::ReportPlan plan;
  plan.slack = slack;
  plan.slack_nodes = 50;
  plan.workers = 2;
  plan.boot = [&t, gap] { return Access::boot(t, gap); };
  if (tweak) tweak(plan);
  return route::report_route(r, plan);
}

}  // namespace

// After a --stage start the search must begin where the runner's section for the
// first stage room begins, or the found inputs meet the room's hazards out of phase.
TEST(RouteFinder, AStageSearchStartsWhereTheRunnersSectionDoes) {
  for (int stage : {1, 32}) {
    SCOPED_TRACE(stage);
    int code = -1;
    std::string dump = tmp("entry.json");
    std::string out = runCmd(std::string(QLMR_BIN) + " --headless --stage " + std::to_string(stage) +
                                 " --steps 400 --until room=" + (stage == 1 ? "rTallimorStage1" : "rArea1") +
                                 " --data-dir " + tmp("data") + " --dump " + dump,
                             code);
    ASSERT_EQ(code, 0) << out;
    std::ifstream in(dump);
    long long entered = nlohmann::json::parse(in)["step"];
    // A goal that holds at once: the finder only reports where it would start.
    out = runCmd(std::string(QLMR_ROUTE_BIN) + " find --stage " + std::to_string(stage) +
                     " --goal rect=0,0,100000,100000 --workers 1 --budget 5",
                 code);
    ASSERT_EQ(code, 0) << out;
    EXPECT_NE(out.find("step 0 (step " + std::to_string(entered + 1) + " of the run)"), std::string::npos) << out;
  }
}

// The fight goals: a variable of an instance, and staying alive for a while.
TEST(RouteFinder, ReadsTheFightGoals) {
  struct Case {
    const char* text;
    bool ok;
    route::Goal::Kind kind;
    const char *name, *var;
    char op;
    double value;
  };
  for (const Case& c : {Case{"var=objBoss.bossHP<6", true, route::Goal::Var, "objBoss", "bossHP", '<', 6},
                        Case{"var=objBoss.t=100", true, route::Goal::Var, "objBoss", "t", '=', 100},
                        Case{"var=objBoss.a_b>-2.5", true, route::Goal::Var, "objBoss", "a_b", '>', -2.5},
                        Case{"alive=120", true, route::Goal::Alive, "", "", '=', 120},
                        Case{"var=objBoss<6", false, route::Goal::Var, "", "", '=', 0},
                        Case{"var=.hp<6", false, route::Goal::Var, "", "", '=', 0},
                        Case{"var=objBoss.<6", false, route::Goal::Var, "", "", '=', 0},
                        Case{"var=objBoss.hp<", false, route::Goal::Var, "", "", '=', 0},
                        Case{"var=objBoss.hp<6x", false, route::Goal::Var, "", "", '=', 0},
                        Case{"alive=0", false, route::Goal::Alive, "", "", '=', 0},
                        Case{"alive=ten", false, route::Goal::Alive, "", "", '=', 0}}) {
    SCOPED_TRACE(c.text);
    route::Goal g;
    std::string err;
    ASSERT_EQ(route::Goal::parse(c.text, g, err), c.ok) << err;
    if (!c.ok) {
      EXPECT_FALSE(err.empty());
      continue;
    }
    EXPECT_EQ(g.kind, c.kind);
    EXPECT_EQ(g.name, c.name);
    EXPECT_EQ(g.var, c.var);
    if (c.kind == route::Goal::Var) {
      EXPECT_EQ(g.op, c.op);
    }
    EXPECT_DOUBLE_EQ(g.value, c.value);
  }
}

// Waiting is a route too: the Kid lives the steps asked for and is still in the
// room at the end of them (leaving it is no way to wait).
TEST(RouteFinder, AnAliveGoalKeepsTheKidInTheRoomForItsSteps) {
  std::string file = tmp("alive.txt"), dump = tmp("alive.json");
  int code = -1;
  std::string out = runCmd(std::string(QLMR_ROUTE_BIN) + " find --room rTest1 --goal alive=200 --workers 2 "
                                                          "--budget 60 --quiet --out " + file,
                           code);
  ASSERT_EQ(code, 0) << out;
  out = runCmd(std::string(QLMR_BIN) + " --headless --room rTest1 --replay " + file + " --steps 201 --data-dir " +
                   tmp("data") + " --dump " + dump,
               code);
  ASSERT_EQ(code, 0) << out;
  std::ifstream in(dump);
  auto j = nlohmann::json::parse(in);
  EXPECT_EQ(j["room"], "rTest1");
  EXPECT_EQ(j["globals"]["death"], 0);
}

// The report names what a run did: the last stage's two boss phases, its game
// clear (its clear), a star stage's crystal star and a boss by its own flag.
TEST(RouteReport, NamesTheBossesTheClearAndTheCrystalStars) {
  struct Case {
    const char* file;
    int stage;
    std::vector<std::string> says;
  };
  const std::vector<Case> cases = {
      {"stage41.txt", 41,
       {"bosses defeated: the final boss, first phase (into rFinalBoss2), the final boss, second phase (gameClear)\n",
        "stages cleared: 41\n", "game clear: yes\n"}},
      {"stage36.txt", 36, {"crystal stars collected: 1\n", "stages cleared: 36\n", "game clear: no\n"}},
      // A boss that sets a flag of its own, named once (its room's declared fight is the same boss).
      {"stage13.txt", 13, {"bosses defeated: the boss of stage 13 (bossDead_Kuvo)\n", "stages cleared: 13\n"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    int code = -1;
    std::string out = runCmd(std::string(QLMR_ROUTE_BIN) + " report " + QLMR_SOURCE_DIR + "/tests/replays/" + c.file +
                                 " --stage " + std::to_string(c.stage) + " --no-slack --data-dir " + tmp("names"),
                             code);
    EXPECT_EQ(code, 0) << out;
    for (const std::string& line : c.says) EXPECT_NE(out.find(line), std::string::npos) << line << out;
  }
}

// The generator a stage route's room met, read by playing the route up to that
// room: a note in the route before the room wins over the draws before it.
TEST(RouteGenerator, ARoomOfAStageRouteGivesTheGeneratorTheRouteMetThere) {
  std::ifstream in(std::string(QLMR_SOURCE_DIR) + "/tests/replays/stage15.txt");
  std::vector<std::string> route;
  for (std::string line; std::getline(in, line);) route.push_back(line);
  auto upTo = [&](const std::string& room) {
    std::string path = tmp("prefix_" + room + ".txt");
    std::ofstream out(path);
    for (const std::string& line : route) {
      out << line << "\n";
      if (line.rfind("@" + room, 0) == 0) break;
    }
    return path;
  };
  auto note = [](const std::string& out) {
    size_t at = out.find("# generator at the next room: ");
    return at == std::string::npos ? std::string() : out.substr(at, out.find('\n', at) - at);
  };
  int code = -1;
  std::string first = runCmd(std::string(QLMR_ROUTE_BIN) + " generator --stage 15 --replay " + upTo("rVoppStage2"), code);
  ASSERT_EQ(code, 0) << first;
  std::string later = runCmd(std::string(QLMR_ROUTE_BIN) + " generator --stage 15 --replay " + upTo("rVoppStage3Real"), code);
  ASSERT_EQ(code, 0) << later;
  std::string pinned;
  for (const std::string& line : route)
    if (line.rfind("# generator at the next room: ", 0) == 0 && pinned.empty()) pinned = line;
  ASSERT_FALSE(pinned.empty()) << "the route pins the rooms after its changed one";
  EXPECT_NE(note(first), "") << first;
  EXPECT_NE(note(first), note(later));
  EXPECT_EQ(note(later), pinned) << later;
  std::string bad = runCmd(std::string(QLMR_ROUTE_BIN) + " generator --stage 15", code);
  EXPECT_EQ(code, 2) << bad;
}
