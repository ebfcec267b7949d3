// The replay format: each kind of line, each kind of mistake, and a run played
// through bindings and room-anchored sections.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/app/replay.h"
#include "engine/core/rng.h"
#include "engine/core/rng_internal.h"
#include "engine/input/input.h"
#include "stageflow/stageflow_fixture.h"

using namespace engine;

namespace {

struct Ev {
  long long step;
  bool down;
  int code;
  std::string binding;
  int section;
};

struct LineCase {
  std::string text;
  std::vector<Ev> want;
};

TEST(ReplayFormat, LinesReadAsTheirEvents) {
  const std::vector<LineCase> cases = {
      {"3 down 37", {{3, true, 37, "", 0}}},
      {"3 up 32769   # old form, pad code", {{3, false, 32769, "", 0}}},
      {"10 down left", {{10, true, 0, "left", 0}}},
      {"120-135 right", {{120, true, 0, "right", 0}, {136, false, 0, "right", 0}}},
      {"7 jump", {{7, true, 0, "jump", 0}, {8, false, 0, "jump", 0}}},
      {"5-6 key:90", {{5, true, 90, "", 0}, {7, false, 90, "", 0}}},
      {"0 down gp_face1", {{0, true, gp_face1, "", 0}}},
      {"2-4 gp_padr", {{2, true, gp_padr, "", 0}, {5, false, gp_padr, "", 0}}},
      {"1 down shoot\n@rTest2\n0-3 pause\n@rTest3\n9 up restart",
       {{1, true, 0, "shoot", 0}, {0, true, 0, "pause", 1}, {4, false, 0, "pause", 1}, {9, false, 0, "restart", 2}}},
      {"# only a comment\n\n   \n", {}},
      {"4 down up\n4 down down", {{4, true, 0, "up", 0}, {4, true, 0, "down", 0}}},
  };
  for (const LineCase& c : cases) {
    SCOPED_TRACE(c.text);
    Replay r;
    std::string err;
    ASSERT_TRUE(replay_parse(c.text, "t.txt", r, err)) << err;
    ASSERT_EQ(r.events.size(), c.want.size());
    for (size_t i = 0; i < c.want.size(); ++i) {
      EXPECT_EQ(r.events[i].step, c.want[i].step) << i;
      EXPECT_EQ(r.events[i].down, c.want[i].down) << i;
      EXPECT_EQ(r.events[i].binding, c.want[i].binding) << i;
      if (c.want[i].binding.empty()) {
        EXPECT_EQ(r.events[i].code, c.want[i].code) << i;
      }
      EXPECT_EQ(r.events[i].section, c.want[i].section) << i;
    }
  }
}

TEST(ReplayFormat, NotesCountDeathsAndMarkExactPresses) {
  Replay r;
  std::string err;
  ASSERT_TRUE(replay_parse("@rTest1\n# death intended\n# death intended\n# fight\n3-9 right\n"
                           "12-20 jump  # exact press intended\n# exact press intended\n30 jump\n40 jump\n"
                           "50 jump  # exact press intended: the ledge is one cell wide\n60 jump  # not an exact press intended\n",
                           "t.txt", r, err))
      << err;
  ASSERT_EQ(r.sections.size(), 2u);
  EXPECT_EQ(r.sections[0].deaths_intended, 0);
  EXPECT_EQ(r.sections[1].deaths_intended, 2);
  EXPECT_FALSE(r.sections[0].fight);
  EXPECT_TRUE(r.sections[1].fight);
  EXPECT_EQ(r.sections[1].room, "rTest1");
  EXPECT_EQ(r.sections[1].line, 1);
  std::vector<bool> exact;
  for (auto& e : r.events)
    if (e.down) exact.push_back(e.exact);
  EXPECT_EQ(exact, (std::vector<bool>{false, true, true, false, true, false}));
  // Writing it back and reading it again gives the same events.
  Replay again;
  ASSERT_TRUE(replay_parse(replay_format(r), "u.txt", again, err)) << err << replay_format(r);
  EXPECT_TRUE(again.sections.back().fight);
  ASSERT_EQ(again.events.size(), r.events.size());
  for (size_t i = 0; i < r.events.size(); ++i) {
    EXPECT_EQ(again.events[i].step, r.events[i].step);
    EXPECT_EQ(again.events[i].down, r.events[i].down);
    EXPECT_EQ(again.events[i].exact, r.events[i].exact);
  }
  EXPECT_EQ(again.sections[1].deaths_intended, 2);
}

TEST(ReplayFormat, MistakesNameTheLineAndTheForms) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"5 sideways 37", "bad action 'sideways'"},
      {"x down 37", "bad step 'x'"},
      {"-3 down 37", "bad step '-3'"},
      {"3 down 300", "code 300 is neither"},
      {"3 down 32800", "code 32800 is neither"},
      {"3 down key:256", "bad key code 'key:256'"},
      {"3 down key:", "bad key code"},
      {"3 down jumpp", "unknown key 'jumpp'"},
      {"9-4 right", "ends before it starts"},
      {"4- right", "bad step or span '4-'"},
      {"a-b right", "bad step or span"},
      {"3", "malformed line"},
      {"3 down 37 extra", "malformed line"},
      {"@", "one room name"},
      {"@rTest1 rTest2", "one room name"},
      {"99999999999999999999 down 37", "bad step"},
  };
  for (auto& [text, why] : cases) {
    SCOPED_TRACE(text);
    Replay r;
    std::string err;
    EXPECT_FALSE(replay_parse("# first line\n" + text + "\n", "route.txt", r, err));
    EXPECT_NE(err.find("route.txt:2: "), std::string::npos) << err;
    EXPECT_NE(err.find(why), std::string::npos) << err;
    EXPECT_NE(err.find("expected 'STEP down|up KEY', 'FROM-TO KEY'"), std::string::npos) << err;
  }
}

TEST(ReplayFormat, UntilConditions) {
  struct Case {
    std::string text;
    bool ok, room;
    std::string name;
    int index;
    std::string value;
  };
  const std::vector<Case> cases = {
      {"room=rTest2", true, true, "rTest2", -1, ""},
      {"global.death", true, false, "death", -1, ""},
      {"global.grav=-1", true, false, "grav", -1, "-1"},
      {"global.stageCleared[5]=1", true, false, "stageCleared", 5, "1"},
      {"room=", false, false, "", -1, ""},
      {"death=1", false, false, "", -1, ""},
      {"global.", false, false, "", -1, ""},
      {"global.stageCleared[x]=1", false, false, "", -1, ""},
      {"global.a b", false, false, "", -1, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    UntilCondition u;
    std::string err;
    ASSERT_EQ(until_parse(c.text, u, err), c.ok) << err;
    if (!c.ok) {
      EXPECT_NE(err.find("expected room=NAME"), std::string::npos) << err;
      continue;
    }
    EXPECT_EQ(u.room, c.room);
    EXPECT_EQ(u.name, c.name);
    EXPECT_EQ(u.index, c.index);
    EXPECT_EQ(u.value, c.value);
  }
}

class ReplayPlay : public sfx::StageflowTest {
 protected:
};

// A named key goes through the binding in force when it is pressed, and its
// release lets go of that same key even after the binding changed.
TEST_F(ReplayPlay, NamesFollowTheBindingsInForce) {
  ASSERT_TRUE(play("rTest1"));
  Replay r;
  std::string err;
  ASSERT_TRUE(replay_parse("@rTest1\n0-9 right\n", "t.txt", r, err)) << err;
  global.rightButton[0] = 68;  // rebound to D
  ReplayPlayer p(r);
  long long n = static_cast<long long>(world().step_count()) + 1;
  p.before_step(n);
  EXPECT_TRUE(keyboard_check_direct(68));
  EXPECT_FALSE(keyboard_check_direct(39));
  global.rightButton[0] = 39;
  for (int i = 0; i < 10; ++i) {
    fx::step();
    p.after_step(n, roomName());
    p.before_step(++n);
  }
  EXPECT_FALSE(keyboard_check_direct(68));
  EXPECT_FALSE(p.done(n));
  EXPECT_TRUE(p.done(n + ReplayPlayer::kTail));
}

// Steps of a section count from the entry into its room, wherever that falls.
TEST_F(ReplayPlay, SectionsStartAtTheirRoomsEntry) {
  ASSERT_TRUE(play("rTest1"));
  Replay r;
  std::string err;
  ASSERT_TRUE(replay_parse("@rTest1\n0-400 right\n@rTest2\n0-5 left\n", "t.txt", r, err)) << err;
  ReplayPlayer p(r);
  long long n = static_cast<long long>(world().step_count());
  EXPECT_EQ(p.origin(1), n + 1);
  EXPECT_EQ(p.origin(2), -1);
  long long entered = -1;
  for (int i = 0; i < 400 && entered < 0; ++i) {
    p.before_step(++n);
    fx::step();
    p.after_step(n, roomName());
    if (roomName() == "rTest2") entered = n;
  }
  ASSERT_GT(entered, 0) << "holding right walks rTest1 to its warp";
  EXPECT_EQ(p.origin(2), entered + 1);
  EXPECT_TRUE(p.waiting().empty());
  p.before_step(entered + 1);
  EXPECT_TRUE(keyboard_check_direct(37));
}

// The draw after `n` draws from `seed`: what a generator note of (seed, 1, n) must give next.
double drawAfter(double seed, int n) {
  random_set_seed(seed);
  for (int i = 0; i < n; ++i) random(1);
  return random(1);
}

// The whole-game replay's generator note: set as its section starts, it waits
// for the next stage door and rules the draws from that room's entry, and only
// there; a plain room change before the door leaves the generator alone.
TEST_F(ReplayPlay, GeneratorNoteWaitsForTheNextStageEntry) {
  ASSERT_TRUE(play("rTest1"));
  Replay r, again;
  std::string err;
  ASSERT_TRUE(replay_parse("@rTest1\n# generator at the next stage: 7 1 5\n0 right\n", "t.txt", r, err)) << err;
  ASSERT_TRUE(replay_parse(replay_format(r), "u.txt", again, err)) << err;
  EXPECT_TRUE(again.sections[1].stage_generator && again.sections[1].generator_draws == 5) << replay_format(r);

  const double expected = drawAfter(7, 5);
  random_set_seed(99);
  ReplayPlayer p(r);
  room_goto(room_get_index("rTest2"));
  fx::step();
  RandomState s;
  EXPECT_FALSE(random_last_stage_entry(s)) << "no stage door was taken";
  random_note_stage_entry();
  room_goto(room_get_index("rTest1"));
  fx::step();
  ASSERT_TRUE(random_last_stage_entry(s));
  EXPECT_EQ(s.seed, 7);
  EXPECT_EQ(s.calls, 1u);
  EXPECT_EQ(s.draws, 5u);
  random_restore({7, 1, 5});
  EXPECT_EQ(random(1), expected);

  for (const char* bad : {"# generator at the next stage: 7 1\n", "# generator at the next stage: 7 1 x\n",
                          "# generator at the next stage: 7 1 2 3\n"})
    EXPECT_FALSE(replay_parse(std::string("@rTest1\n") + bad, "b.txt", r, err)) << bad;
}

// The room note: set as its section starts, it rules the draws from the next
// room entered (a boss fight recorded from its own room meets them after any
// route), once; a second note in one section is refused.
TEST_F(ReplayPlay, RoomGeneratorNoteRulesOnlyTheNextRoomEntered) {
  ASSERT_TRUE(play("rTest1"));
  Replay r, again;
  std::string err;
  ASSERT_TRUE(replay_parse("@rTest1\n0 right\n# generator at the next room: 7 1 5\n", "t.txt", r, err)) << err;
  ASSERT_TRUE(replay_parse(replay_format(r), "u.txt", again, err)) << err;
  EXPECT_TRUE(again.sections[1].room_generator && !again.sections[1].stage_generator) << replay_format(r);

  const double expected = drawAfter(7, 5);
  random_set_seed(99);
  ReplayPlayer p(r);
  room_goto(room_get_index("rTest2"));
  fx::step();
  RandomState s;
  ASSERT_TRUE(random_last_room_entry(s));
  EXPECT_EQ(s.seed, 7);
  EXPECT_EQ(s.draws, 5u);
  random_restore(s);
  EXPECT_EQ(random(1), expected);
  room_goto(room_get_index("rTest1"));
  fx::step();
  ASSERT_TRUE(random_last_room_entry(s));
  EXPECT_FALSE(s.seed == 7 && s.draws == 5) << "the note is spent on the first room entered";

  EXPECT_FALSE(replay_parse("@rTest1\n# generator at the next room: 1 0 0\n# generator at the next stage: 1 0 0\n",
                            "b.txt", r, err));
}

}  // namespace

namespace {

std::string runBin(const std::string& args, int& code) {
  std::string out;
  FILE* p = popen((std::string(QLMR_BIN) + " " + args + " 2>&1").c_str(), "r");
  if (!p) return out;
  char buf[4096];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
  int st = pclose(p);
  code = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  return out;
}

std::string tmp(const std::string& name) { return ::testing::TempDir() + "qlmr_replay_format_" + name; }

// Each extra argument makes the runner refuse the run (exit 2) and say why.
void expectRefused(const std::string& base, const std::vector<std::pair<std::string, std::string>>& cases) {
  for (auto& [arg, why] : cases) {
    int code = -1;
    std::string out = runBin(base + " " + arg, code);
    EXPECT_EQ(code, 2) << arg << "\n" << out;
    EXPECT_NE(out.find(why), std::string::npos) << arg << "\n" << out;
  }
}

// The runner: no --steps ends 300 steps after the last input; --until ends at once.
TEST(ReplayRunner, StopsWhereTheReplayOrAConditionSays) {
  std::string rp = tmp("walk.txt"), dump = tmp("dump.json"), dir = tmp("data");
  std::ofstream(rp) << "@rTest1\n0-99 right\n";
  std::string base = "--headless --room rTest1 --replay " + rp + " --data-dir " + dir + " --dump " + dump;
  auto dumped = [&] {
    std::ifstream in(dump);
    return nlohmann::json::parse(in);
  };
  int code = -1;
  std::string out = runBin(base, code);
  ASSERT_EQ(code, 0) << out;
  auto j = dumped();
  // The section starts on the room's first step S; its last input is the release at S + 100.
  long long first = j["step"].get<long long>() - 100 - ReplayPlayer::kTail;
  EXPECT_GT(first, 0);
  EXPECT_LT(first, 6);  // the few steps the boot takes to reach the room

  out = runBin(base + " --until room=rTest2", code);
  ASSERT_EQ(code, 0) << out;
  EXPECT_EQ(dumped()["room"], "rTest2");
  EXPECT_LT(dumped()["step"].get<long long>(), first + 100);
  out = runBin(base + " --until global.grav=1", code);
  ASSERT_EQ(code, 0) << out;
  EXPECT_EQ(dumped()["step"], 1);  // holds from the first step

  const std::vector<std::pair<std::string, std::string>> bad = {
      {"--until global.nothingLikeThis", "no global named 'nothingLikeThis'"},
      {"--until global.stageCleared", "is a list: give an index"},
      {"--until global.stageCleared[99]=1", "has no element 99"},
      {"--until room=rNoSuchRoom", "unknown room 'rNoSuchRoom'"},
      {"--until rTest2", "expected room=NAME"},
  };
  expectRefused(base, bad);
  // A section whose room never comes is named.
  std::ofstream(rp) << "@rTest1\n0-9 right\n@rTest9\n0 jump\n";
  out = runBin(base, code);
  EXPECT_EQ(code, 0);
  EXPECT_NE(out.find(":3: the section @rTest9 never started"), std::string::npos) << out;
}

// --start puts the --room target's Kid at a point of its own, once: a death
// brings him back to the save his creation made there.
TEST(ReplayRunner, StartPointPlacesTheRoomsKid) {
  std::string dump = tmp("start.json"), dir = tmp("start-data");
  int code = -1;
  std::string base = "--headless --room rTest1 --steps 10 --data-dir " + dir + " --dump " + dump;
  std::string out = runBin(base, code);
  ASSERT_EQ(code, 0) << out;
  auto kid = [&]() -> nlohmann::json {
    std::ifstream in(dump);
    const nlohmann::json j = nlohmann::json::parse(in);
    for (auto& i : j["instances"])
      if (i["object"] == "objPlayer") return i;
    return {};
  };
  const double startX = kid()["x"].get<double>();
  out = runBin(base + " --start " + std::to_string(startX + 64) + ",100.5", code);
  ASSERT_EQ(code, 0) << out;
  EXPECT_DOUBLE_EQ(kid()["x"].get<double>(), startX + 64);
  const std::vector<std::pair<std::string, std::string>> bad = {
      {"--start 10", "needs a point X,Y"},
      {"--start 10,y", "needs a point X,Y"},
      {"--start nan,4", "needs a point X,Y"},
  };
  expectRefused(base, bad);
  out = runBin("--headless --steps 3 --start 1,2", code);
  EXPECT_EQ(code, 2);
  EXPECT_NE(out.find("--start needs --room"), std::string::npos) << out;
}

// The view meets a --start Kid as it meets one coming in from the room before: in
// rooms whose camera places the view from the Kid as it is made, the first step's
// view holds him, on a screen other than the room's start.
TEST(ReplayRunner, StartPointMovesTheViewAsARoomEntryDoes) {
  struct Case {
    const char* room;
    double x, y;
  };
  for (Case c : {Case{"rTallimorStage1", 4100, 1100}, Case{"rGUKRoomBoss", 300, 1500}}) {
    SCOPED_TRACE(c.room);
    std::string dump = tmp("start-view.json");
    int code = -1;
    std::string out = runBin("--headless --room " + std::string(c.room) + " --start " + std::to_string(c.x) + "," +
                                 std::to_string(c.y) + " --steps 1 --data-dir " + tmp("start-view-data") + " --dump " +
                                 dump,
                             code);
    ASSERT_EQ(code, 0) << out;
    std::ifstream in(dump);
    const nlohmann::json j = nlohmann::json::parse(in);
    ASSERT_FALSE(j["views"].empty());
    const auto& v = j["views"][0];
    const double vx = v["view_xview"], vy = v["view_yview"], vw = v["view_wview"], vh = v["view_hview"];
    EXPECT_TRUE(c.x >= vx && c.x < vx + vw && c.y >= vy && c.y < vy + vh)
        << "the view stands at " << vx << "," << vy;
  }
}

}  // namespace

// A boss met partway through a room: the fight starts at the entry after the
// note, and writing the replay back keeps it there.
TEST(ReplayFormat, FightNoteAfterEntriesStartsAtTheNextOne) {
  struct Case {
    const char* text;
    long long from;
  };
  const Case cases[] = {
      {"@rTest1\n# fight\n3-9 right\n40 jump\n", 0},
      {"@rTest1\n3-9 right\n# fight\n40 jump\n52-60 shoot\n", 40},
      {"@rTest1\n3-9 right\n44 shoot  # fight\n50 jump\n", 44},
  };
  for (const Case& c : cases) {
    Replay r, again;
    std::string err;
    ASSERT_TRUE(replay_parse(c.text, "t.txt", r, err)) << err;
    EXPECT_TRUE(r.sections[1].fight) << c.text;
    EXPECT_EQ(r.sections[1].fight_from, c.from) << c.text;
    ASSERT_TRUE(replay_parse(replay_format(r), "u.txt", again, err)) << err;
    EXPECT_TRUE(again.sections[1].fight) << replay_format(r);
    EXPECT_EQ(again.sections[1].fight_from, c.from) << replay_format(r);
    EXPECT_EQ(again.events.size(), r.events.size());
  }
}
