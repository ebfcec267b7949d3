// The main road through the program: boot with no room given, the volume check, the
// intro skipped, the title, New Game on slot 1, the reception, the elevator to floor 6
// and the first stage door into that stage's first room.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "assets/rooms.h"
#include "engine/engine.h"

namespace {

using nlohmann::json;
namespace fs = std::filesystem;

const std::string kReplay = std::string(QLMR_SOURCE_DIR) + "/tests/replays/main-road.txt";

class MainRoad : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/qlmr_mainroad_XXXXXX";
    dir_ = mkdtemp(tmpl) ? tmpl : "";
    ASSERT_FALSE(dir_.empty());
  }
  void TearDown() override { fs::remove_all(dir_); }
  // A fresh run from boot to `steps`: its dump, and the save file then.
  json runTo(int steps, json& save) {
    fs::remove_all(dir_ + "/Data");
    fs::remove(dir_ + "/config.ini");
    std::string dump = dir_ + "/dump.json";
    fs::remove(dump);
    std::string cmd = std::string(QLMR_BIN) + " --headless --steps " + std::to_string(steps) + " --replay " +
                      kReplay + " --dump " + dump + " --data-dir " + dir_ + " > /dev/null 2>&1";
    EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
    std::ifstream sin(dir_ + "/Data/save1");
    std::string line;
    save = sin && std::getline(sin, line) ? json::parse(engine::base64_decode(line), nullptr, false) : json();
    std::ifstream in(dump);
    return json::parse(in, nullptr, false);
  }
  std::string dir_;
};

TEST_F(MainRoad, FromBootToTheFirstStage) {
  struct Stop {
    int step;
    const char* room;
    double stage;
    const char* saveRoom;  // nullptr: no save file yet
  } stops[] = {
      {55, "rVolumeCheck", 42, nullptr},
      {140, "rGameIntro", 42, nullptr},
      {200, "rNewTitle", 42, nullptr},
      {500, "rLobbyReception", 42, "rLobbyReception"},
      {695, "rLobbyFloor6", 42, "rLobbyFloor6"},
      {915, "rPulkoF01", 0, "rPulkoF01"},
  };
  for (const Stop& s : stops) {
    SCOPED_TRACE("step " + std::to_string(s.step));
    json save;
    json d = runTo(s.step, save);
    ASSERT_FALSE(d.is_discarded());
    EXPECT_EQ(d["room"], s.room);
    EXPECT_EQ(d["globals"]["stage"], s.stage);
    if (!s.saveRoom) {
      EXPECT_TRUE(save.is_null());
      continue;
    }
    ASSERT_TRUE(save.is_object());
    EXPECT_EQ(save["saveRoom"], s.saveRoom);
    if (std::string(s.room) == "rPulkoF01") {
      EXPECT_EQ(save["saveStage"], 0);
      EXPECT_EQ(d["globals"]["lobbyLastFloor"], rLobbyFloor6);
      EXPECT_EQ(d["globals"]["savenum"], 1);
      int cards = 0;
      for (const auto& i : d["instances"]) cards += i["object"] == "objMirvoStageIntro";
      EXPECT_EQ(cards, 1);
    } else if (std::string(s.room) == "rLobbyFloor6") {
      // Arrived by the elevator, at the floor's elevator.
      EXPECT_NEAR(save["savePlayerX"].get<double>(), 145, 1);
    }
  }
}

}  // namespace
