// A whole minigame round played through the program, headless, from the start
// button to the end of the timetable: the same seed gives the same score.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/engine.h"

namespace {

using nlohmann::json;
namespace fs = std::filesystem;

const std::string kReplay = std::string(QLMR_SOURCE_DIR) + "/tests/replays/minigame-round.txt";

struct Round {
  json dump;
  json save;
};

Round play(const std::string& dir, int seed) {
  fs::remove_all(dir);
  fs::create_directories(dir);
  std::string dump = dir + "/dump.json";
  std::string cmd = std::string(QLMR_BIN) + " --headless --room rMinigameFloor --slot 1 --steps 4300 --seed " +
                    std::to_string(seed) + " --replay " + kReplay + " --dump " + dump + " --data-dir " + dir +
                    " > /dev/null 2>&1";
  EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
  Round r;
  std::ifstream din(dump);
  r.dump = json::parse(din, nullptr, false);
  std::ifstream sin(dir + "/Data/save1");
  std::string line;
  if (sin && std::getline(sin, line)) r.save = json::parse(engine::base64_decode(line), nullptr, false);
  return r;
}

const json* first(const json& d, const std::string& obj) {
  for (const auto& i : d["instances"])
    if (i["object"] == obj) return &i;
  return nullptr;
}

TEST(MinigameReplay, SameSeedSameRoundSameScore) {
  char tmpl[] = "/tmp/qlmr_minigame_XXXXXX";
  std::string base = mkdtemp(tmpl) ? tmpl : "";
  ASSERT_FALSE(base.empty());
  Round a = play(base + "/a", 3), b = play(base + "/b", 3);
  for (const Round* r : {&a, &b}) {
    ASSERT_TRUE(r->dump.is_object());
    EXPECT_EQ(r->dump["room"], "rMinigameFloor");
    const json* ctl = first(r->dump, "objMirvoMinigameCannonController");
    ASSERT_NE(ctl, nullptr);
    EXPECT_EQ((*ctl)["vars"]["t"], 3780);  // the whole timetable ran
    EXPECT_EQ((*ctl)["vars"]["active"], 0);
  }
  double score = a.dump["globals"]["lobbyMinigameScore"].get<double>();
  EXPECT_GT(score, 0);
  EXPECT_EQ(b.dump["globals"]["lobbyMinigameScore"].get<double>(), score);
  // The first round beat the best of 0: the best is that score, and it is in the save.
  EXPECT_EQ(a.dump["globals"]["lobbyMinigameHighScore"].get<double>(), score);
  ASSERT_TRUE(a.save.is_object());
  EXPECT_EQ(a.save["lobbyMinigameHighScore"].get<double>(), score);
  fs::remove_all(base);
}

}  // namespace
