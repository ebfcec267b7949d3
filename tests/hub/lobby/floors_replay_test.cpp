// Every hotel floor walked end to end by the program itself: a headless replay
// from the hub spawn to the far wall, hopping out of the pools on the way.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// One walk to test. `steps` sets both the length of the run and the last hop, and must leave time
// to spare: floor 1 is 1200 wide, about 300 steps at 4 pixels a step, and gets 400.
struct Walk {
  const char* room;
  int key;        // 39 right, 37 left
  // Read only for walks to the right; a walk to the left ends near 0.
  double width;   // the room's
  int steps;
};

class LobbyDir : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the unique name into this array, so it must be writable and not a pointer to
    // a literal.
    char tmpl[] = "/tmp/qlmr_lobbywalk_XXXXXX";
    dir_ = mkdtemp(tmpl) ? tmpl : "";
    ASSERT_FALSE(dir_.empty());
  }
  void TearDown() override { fs::remove_all(dir_); }
  std::string dir_;
};

class LobbyWalk : public LobbyDir, public ::testing::WithParamInterface<Walk> {};

TEST_P(LobbyWalk, FromTheSpawnToTheFarWall) {
  const Walk& w = GetParam();
  // Run the whole way; a short hop every 40 steps climbs out of any pool.
  std::ofstream replay(dir_ + "/walk.txt");
  // A replay line is a step, down or up, and a key code. The direction key goes down at step 5 and
  // is not released.
  replay << "# walk to the far wall\n5 down " << w.key << "\n";
  // Jump is held for 12 steps, down at 40 and up at 52, then again from 80. With 400 steps the
  // last hop starts at 360, nine in total.
  for (int s = 40; s < w.steps; s += 40) replay << s << " down 16\n" << s + 12 << " up 16\n";
  // Closing writes out the buffered lines; the program started below reads the file as a separate
  // process and could otherwise find it incomplete.
  replay.close();
  std::string dump = dir_ + "/dump.json";
  std::string cmd = std::string(QLMR_BIN) + " --headless --room " + w.room + " --steps " + std::to_string(w.steps) +
                    " --replay " + dir_ + "/walk.txt --dump " + dump + " --data-dir " + dir_ + " > /dev/null 2>&1";
  ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
  std::ifstream in(dump);
  // With exceptions turned off, a missing or broken dump gives a discarded value, which the next
  // check reports as a plain failure.
  json d = json::parse(in, nullptr, false);
  ASSERT_FALSE(d.is_discarded());
  EXPECT_EQ(d["room"], w.room);
  const json* player = nullptr;
  for (const auto& i : d["instances"])
    if (i["object"] == "objMirvoLobbyPlayer") player = &i;
  ASSERT_TRUE(player) << "no hub player on " << w.room;
  double x = (*player)["x"];
  // The walk counts as complete within 64 pixels of the wall: past 1136 on floor 1, or below 64
  // when going left.
  if (w.key == 39)
    EXPECT_GT(x, w.width - 64) << w.room;
  else
    EXPECT_LT(x, 64) << w.room;
}

// The room names become the test names, so a room can be listed only once.
INSTANTIATE_TEST_SUITE_P(Lobby, LobbyWalk,
                         ::testing::Values(Walk{"rLobbyReception", 37, 2000, 600}, Walk{"rLobbyFloor1", 39, 1200, 400},
                                           Walk{"rLobbyFloor2", 39, 1600, 500}, Walk{"rLobbyFloor3", 39, 1792, 560},
                                           Walk{"rLobbyFloor4", 39, 1504, 480}, Walk{"rLobbyFloor5", 39, 1808, 560},
                                           Walk{"rLobbyFloor6", 39, 1120, 360}, Walk{"rLobbyGallery", 39, 1232, 400},
                                           Walk{"rStarFloor", 39, 1392, 420}),
                         [](const auto& i) { return std::string(i.param.room); });

// The committed replay of floor 1, dumped at steps along the way.
class LobbyFloor1Replay : public LobbyDir {
 protected:
  // Runs the program afresh from step 0 on each call and returns its state at the end. Comparing
  // two calls works only because the same replay gives the same run.
  json at(int steps) {
    std::string dump = dir_ + "/dump.json";
    std::string cmd = std::string(QLMR_BIN) + " --headless --room rLobbyFloor1 --steps " + std::to_string(steps) +
                      " --replay " + QLMR_SOURCE_DIR + "/tests/hub/lobby/floor1_talk.txt --dump " + dump +
                      " --data-dir " + dir_ + " > /dev/null 2>&1";
    EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
    std::ifstream in(dump);
    return json::parse(in, nullptr, false);
  }
  // The result points into `d`, which must outlive it, and is null when no such object is in the
  // dump.
  static const json* first(const json& d, const char* obj) {
    for (const auto& i : d["instances"])
      if (i["object"] == obj) return &i;
    return nullptr;
  }
  // Looks among the object's own variables first, then among the built-in fields such as x. A
  // missing object gives -1e9 instead of a null access.
  static double var(const json& d, const char* obj, const char* name) {
    const json* i = first(d, obj);
    if (!i) return -1e9;
    return (*i)["vars"].contains(name) ? (*i)["vars"][name].get<double>() : (*i)[name].get<double>();
  }
};

TEST_F(LobbyFloor1Replay, RunsAtFourJumpsWithAStretchAndTalksAtTheLettersPace) {
  json a = at(20), b = at(21);
  EXPECT_DOUBLE_EQ(var(b, "objMirvoLobbyPlayer", "x") - var(a, "objMirvoLobbyPlayer", "x"), 4);
  // The stretch shrinks to 0.8 of itself per step: 0.32 * 0.8 = 0.256.
  json jump = at(80), after = at(81);
  EXPECT_NEAR(var(jump, "objMirvoLobbyPlayer", "draw_squish_y"), 0.32, 1e-12);
  EXPECT_NEAR(var(after, "objMirvoLobbyPlayer", "draw_squish_y"), 0.256, 1e-12);
  EXPECT_LT(var(after, "objMirvoLobbyPlayer", "vspeed"), 0);
  // Up beside the character opens the box; it opens for 20 steps and types from its 22nd.
  json open = at(130);
  ASSERT_TRUE(first(open, "objMirvoDialogBox"));
  EXPECT_EQ(var(open, "objMirvoDialogBox", "timer"), 0);
  // The box is new at step 130, so its 22nd step is 152 and the second letter comes at 154; 151 is
  // the last step without text.
  json still = at(151), letter = at(152), second = at(154);
  // Text is read from the JSON directly because `var` converts to a number.
  EXPECT_EQ((*first(still, "objMirvoDialogBox"))["vars"]["displayed_text"], "");
  EXPECT_EQ((*first(letter, "objMirvoDialogBox"))["vars"]["displayed_text"], "C");
  EXPECT_EQ((*first(second, "objMirvoDialogBox"))["vars"]["displayed_text"], "Ca");
  EXPECT_EQ((*first(second, "objMirvoDialogBox"))["vars"]["npc_name"], "Frost");
  EXPECT_EQ(var(second, "objMirvoLobbyPlayer", "frozen"), 1);
}

}  // namespace
