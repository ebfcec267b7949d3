// The doors through the program itself: replays on the real hub floors, run headless
// to chosen steps and read from the dumps and the save file.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "assets/rooms.h"
#include "engine/engine.h"

namespace {

using nlohmann::json;
namespace fs = std::filesystem;

std::string replay(const std::string& name) {
  return std::string(QLMR_SOURCE_DIR) + "/tests/hub/doors/replays/" + name + ".txt";
}

class DoorReplay : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/qlmr_doorreplay_XXXXXX";
    dir_ = mkdtemp(tmpl) ? tmpl : "";
    ASSERT_FALSE(dir_.empty());
  }
  void TearDown() override { fs::remove_all(dir_); }

  // `start` is a room name, or "--stage N".
  json runTo(const std::string& start, const std::string& rep, int steps) {
    fs::remove_all(dir_ + "/Data");
    std::string dump = dir_ + "/dump.json";
    fs::remove(dump);
    std::string from = start.rfind("--", 0) == 0 ? start : "--room " + start;
    std::string cmd = std::string(QLMR_BIN) + " --headless " + from + " --slot 1 --steps " + std::to_string(steps) +
                      " --replay " + replay(rep) + " --dump " + dump + " --data-dir " + dir_ + " > /dev/null 2>&1";
    EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
    std::ifstream in(dump);
    return json::parse(in, nullptr, false);
  }
  json save() {
    std::ifstream in(dir_ + "/Data/save1");
    std::string line;
    if (!in || !std::getline(in, line)) return json();
    return json::parse(engine::base64_decode(line), nullptr, false);
  }
  static std::vector<const json*> all(const json& d, const std::string& obj) {
    std::vector<const json*> v;
    for (const auto& i : d["instances"])
      if (i["object"] == obj) v.push_back(&i);
    return v;
  }
  static const json* first(const json& d, const std::string& obj) {
    auto v = all(d, obj);
    return v.empty() ? nullptr : v[0];
  }
  std::string dir_;
};

// Up at step 70 at stage 0's door: the wipe comes at +90, the stage at +150.
TEST_F(DoorReplay, StageDoorRide) {
  struct Stop {
    int step;
    const char* room;
    bool wipe, card, hubPlayer;
    double stage, noPause;
  } stops[] = {
      {69, "rLobbyFloor6", false, false, true, 42, 0},
      {70, "rLobbyFloor6", false, false, true, 42, 1},
      {159, "rLobbyFloor6", false, false, true, 42, 1},
      {160, "rLobbyFloor6", true, false, true, 42, 1},
      {219, "rLobbyFloor6", true, false, true, 42, 1},
      {220, "rPulkoF01", false, true, false, 0, 0},
  };
  for (const Stop& s : stops) {
    SCOPED_TRACE("step " + std::to_string(s.step));
    json d = runTo("rLobbyFloor6", "stage-door", s.step);
    ASSERT_FALSE(d.is_discarded());
    EXPECT_EQ(d["room"], s.room);
    EXPECT_EQ(first(d, "objMirvoLobbyBubbleTransitionOut") != nullptr, s.wipe);
    EXPECT_EQ(first(d, "objMirvoLobbyPlayer") != nullptr, s.hubPlayer);
    EXPECT_EQ(d["globals"]["stage"], s.stage);
    EXPECT_EQ(d["globals"]["noPause"], s.noPause);
    const json* card = first(d, "objMirvoStageIntro");
    ASSERT_EQ(card != nullptr, s.card);
    if (card) {
      EXPECT_EQ((*card)["vars"]["stage_title"], "Gravity Lands");
      EXPECT_EQ((*card)["vars"]["maker_name"], "Pulko");
      EXPECT_EQ(d["globals"]["stagePresent"], 1);
      EXPECT_EQ(d["globals"]["lobbyLastFloor"], rLobbyFloor6);
      EXPECT_NEAR(d["globals"]["lobbyLastX"].get<double>(), 336, 16);
      // The stage's first room is saved on arrival.
      EXPECT_EQ(save()["saveRoom"], "rPulkoF01");
    }
    if (s.step == 70) {
      for (const json* door : all(d, "objMirvoLobbyStageDoor"))
        EXPECT_EQ((*door)["vars"]["riding"], (*door)["x"] == 336 ? 1 : 0);
      const json* fade = first(d, "objMirvoMusicFadeTransition");
      ASSERT_TRUE(fade);
      EXPECT_EQ((*fade)["vars"]["bubble_transition"], 0);
    }
  }
}

// The elevator: the menu opens on Floor 6, one row down is Floor 5, and the ride lands
// the player at Floor 5's elevator, under the wipe-in, with the arrival saved.
TEST_F(DoorReplay, ElevatorRideToAnotherFloor) {
  json open = runTo("rLobbyFloor6", "elevator", 16);
  const json* el = first(open, "objMirvoLobbyElevator");
  ASSERT_TRUE(el);
  EXPECT_EQ((*el)["vars"]["menu_open"], 1);
  EXPECT_EQ((*el)["vars"]["menu_sel"], 1);
  EXPECT_EQ((*el)["vars"]["here"], 0);
  EXPECT_EQ(open["globals"]["noRestart"], 1);
  json before = runTo("rLobbyFloor6", "elevator", 167);
  EXPECT_EQ(before["room"], "rLobbyFloor6");
  json after = runTo("rLobbyFloor6", "elevator", 175);
  EXPECT_EQ(after["room"], "rLobbyFloor5");
  EXPECT_TRUE(first(after, "objMirvoLobbyBubbleTransition"));
  const json* p = first(after, "objMirvoLobbyPlayer");
  ASSERT_TRUE(p);
  EXPECT_NEAR((*p)["x"].get<double>(), 145, 1);
  EXPECT_EQ(after["globals"]["noPause"], 0);
  EXPECT_EQ(after["globals"]["noRestart"], 0);
  EXPECT_EQ(save()["saveRoom"], "rLobbyFloor5");
}

// Leaving stage 0 by the pause menu: back on floor 6 at the stage's door, saved there.
TEST_F(DoorReplay, ReturnFromTheStageAtItsDoor) {
  json in = runTo("--stage 0", "return-from-stage", 60);
  EXPECT_EQ(in["room"], "rPulkoF01");
  EXPECT_EQ(in["globals"]["stage"], 0);
  json back = runTo("--stage 0", "return-from-stage", 320);
  EXPECT_EQ(back["room"], "rLobbyFloor6");
  EXPECT_EQ(back["globals"]["stage"], 42);
  EXPECT_EQ(back["globals"]["stageFrom"], 42);
  const json* p = first(back, "objMirvoLobbyPlayer");
  ASSERT_TRUE(p);
  EXPECT_EQ((*p)["x"], 337);  // stage 0's door at 336, one pixel right
  EXPECT_NEAR((*p)["y"].get<double>(), 743, 1);
  json s = save();
  EXPECT_EQ(s["saveRoom"], "rLobbyFloor6");
  EXPECT_EQ(s["savePlayerX"], 337);
}

// With no stage cleared the first star door (five clears) refuses and wobbles.
TEST_F(DoorReplay, LockedStarDoorRefuses) {
  json d = runTo("rStarFloor", "star-door-locked", 117);
  EXPECT_EQ(d["room"], "rStarFloor");
  int seen = 0;
  for (const json* door : all(d, "objMirvoLobbyStarStageDoor")) {
    EXPECT_EQ((*door)["vars"]["locked"], 1);
    EXPECT_EQ((*door)["vars"]["riding"], 0);
    if ((*door)["x"] == 560) {
      ++seen;
      EXPECT_EQ((*door)["vars"]["colliding"], 1);
      EXPECT_EQ((*door)["vars"]["lock_shake_limiter"], 17);  // pressed at 115, 20 less one a step
    }
  }
  EXPECT_EQ(seen, 1);
  EXPECT_EQ(d["globals"]["noPause"], 0);
}

}  // namespace
