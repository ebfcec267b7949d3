// The road a new player takes, run by the program itself from boot with no room
// given: volume check, the whole intro, the title, an empty slot, the reception.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

namespace {

namespace fs = std::filesystem;

class MenuRoad : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/qlmr_menuroad_XXXXXX";
    dir_ = mkdtemp(tmpl) ? tmpl : "";
    ASSERT_FALSE(dir_.empty());
  }
  void TearDown() override { fs::remove_all(dir_); }
  nlohmann::json run_to(int steps) {
    std::string dump = dir_ + "/dump.json";
    fs::remove(dump);
    std::string cmd = std::string(QLMR_BIN) + " --headless --steps " + std::to_string(steps) + " --replay " +
                      QLMR_SOURCE_DIR + "/tests/replays/menus-new-game.txt --dump " + dump + " --data-dir " + dir_ +
                      " > /dev/null 2>&1";
    EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
    std::ifstream in(dump);
    return nlohmann::json::parse(in, nullptr, false);
  }
  std::string dir_;
};

TEST_F(MenuRoad, FromBootThroughNewGameToTheReception) {
  struct Stop {
    int step;
    const char* room;
    double started;
  } stops[] = {{100, "rVolumeCheck", 0}, {500, "rGameIntro", 0}, {1000, "rNewTitle", 0}, {1300, "rLobbyReception", 1}};
  nlohmann::json d;
  for (const auto& s : stops) {
    d = run_to(s.step);
    ASSERT_TRUE(d.is_object()) << s.step;
    EXPECT_EQ(d["room"], s.room) << s.step;
    EXPECT_EQ(d["globals"]["gameStarted"], s.started) << s.step;
  }
  // The last stop's dump: a second run here would find the slot already used.
  EXPECT_EQ(d["globals"]["savenum"], 1);
  EXPECT_EQ(d["globals"]["autosave"], 0);  // used up by the reception's arrival save
  EXPECT_EQ(d["globals"]["saveRoom"], "rLobbyReception");
  EXPECT_TRUE(fs::exists(dir_ + "/Data/save1"));
  EXPECT_EQ(d["globals"]["difficulty"], 0);
  // The volume check wrote the configuration when it was passed.
  EXPECT_TRUE(fs::exists(dir_ + "/config.ini"));
}

}  // namespace
