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

}  // namespace
