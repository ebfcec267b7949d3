// The stage's whole route, door to hub floor: both bosses fall on the way (the
// worm's pipe only rises once no head is left) and the Kid never dies. The
// common stage-route test checks its deaths and presses; this one what the
// fights leave behind.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

namespace {

// Plays the route until `until` (room=NAME), to a step count, or to its end.
nlohmann::json runTo(const std::string& until) {
  std::string tmp = ::testing::TempDir() + "qlmr_tallimor_route" + (until.empty() ? std::string("_end") : "_" + until.substr(until.find('=') + 1));
  std::string cmd = std::string(QLMR_BIN) + " --headless --stage 1 --replay " + QLMR_SOURCE_DIR +
                    "/tests/replays/stage01.txt --data-dir " + tmp + " --dump " + tmp + ".json" +
                    (until.empty()                    ? std::string()
                     : until.rfind("room=", 0) == 0 ? " --until " + until
                                                    : " --steps " + until) + " > /dev/null 2>&1";
  EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
  std::ifstream in(tmp + ".json");
  return nlohmann::json::parse(in, nullptr, false);
}

TEST(TallimorRoute, ClearsTheStageWithBothBossesDown) {
  // Sinking into the upper pipe: the miniboss was shot down, its arena opened
  // and the spring of its end stands beside it.
  auto pipe = runTo("3340");
  ASSERT_FALSE(pipe.is_discarded());
  ASSERT_EQ(pipe["room"], "rTallimorStage1");
  int springs = 0, minibosses = 0, walls = 0;
  for (auto& i : pipe["instances"]) {
    springs += i["object"] == "objTallimorSpring";
    minibosses += i["object"] == "objTallimorMiniboss" || i["object"] == "objTallimorMinibossTrigger";
    walls += i["object"] == "objTallimorShinyBlock2";
  }
  EXPECT_EQ(springs, 5);
  EXPECT_EQ(minibosses, 0);
  EXPECT_EQ(walls, 0);
  auto boss = runTo("room=rTallimorBoss");
  ASSERT_FALSE(boss.is_discarded());
  EXPECT_EQ(boss["globals"]["death"], 0) << "the course and the miniboss";
  auto end = runTo("");
  ASSERT_FALSE(end.is_discarded());
  EXPECT_EQ(end["room"], "rLobbyFloor6");
  EXPECT_EQ(end["globals"]["stageCleared"][1], 1);
  EXPECT_EQ(end["globals"]["death"], 0);
}

TEST(TallimorRoute, UpperRowSideRouteMeetsItsTraps) {
  // The side route through the upper row, played to its end: switch 1 dropped the
  // crushing ceiling, which climbed home again; the growing apple was passed under
  // without a jump; the gauntlet ran out and its laser broke the arena's walls at the
  // goomba's height; the Kid is back down on the course, alive.
  std::string tmp = ::testing::TempDir() + "qlmr_tallimor_upper";
  std::string cmd = std::string(QLMR_BIN) + " --headless --room rTallimorStage1 --replay " + QLMR_SOURCE_DIR +
                    "/tests/replays/stage01-rTallimorStage1.txt --data-dir " + tmp + " --dump " + tmp +
                    ".json > /dev/null 2>&1";
  ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
  std::ifstream in(tmp + ".json");
  auto j = nlohmann::json::parse(in, nullptr, false);
  ASSERT_FALSE(j.is_discarded());
  auto& g = j["globals"];
  EXPECT_EQ(g["death"], 0);
  EXPECT_EQ(g["trigger"][1], 1);
  EXPECT_EQ(g["trigger"][2], 0);
  int gauntlets = 0, kids = 0, wallBlocks = 0, brokenRow = 0;
  for (auto& i : j["instances"]) {
    std::string o = i["object"];
    gauntlets += o == "objTallimorAppleGauntlet";
    if (o == "objTallimorSpikeWallDown") {
      EXPECT_EQ(i["y"], 256) << "the ceiling is back home";
      EXPECT_EQ(i["vars"]["flag"], 4);
    }
    if (o == "objTallimorGrowApple") {
      EXPECT_EQ(i["vars"]["triggered"], 0);
    }
    if (o == "objTallimorShinyBlock" && (i["x"] == 2784 || i["x"] == 3104) && i["y"] < 256) {
      ++wallBlocks;
      brokenRow += i["y"] >= 192;
    }
    if (o == "objPlayer") {
      ++kids;
      EXPECT_GT(i["x"], 3584) << "off the platform's far end";
      EXPECT_GT(i["y"], 608) << "down in the lower row";
    }
  }
  EXPECT_EQ(gauntlets, 0) << "the gauntlet ran to its end";
  EXPECT_EQ(wallBlocks, 12) << "two columns of eight, less the two the laser crossed in each";
  EXPECT_EQ(brokenRow, 0);
  EXPECT_EQ(kids, 1);
}

}  // namespace
