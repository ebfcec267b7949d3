// What the stage route shows beyond the common route checks: it meets each
// room's puzzle on the way (the corridor's spin, the trigger grid's second T,
// the maze's eye, the clear room's key) in the room that holds it, and it
// clears the stage without a death.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

namespace {

std::string routeFile() { return std::string(QLMR_SOURCE_DIR) + "/tests/replays/stage31.txt"; }

// Plays the stage route from the door until `until` holds (or to its end).
nlohmann::json playRouteUntil(const std::string& until, const std::string& tag) {
  std::string tmp = ::testing::TempDir() + "qlmr_tobb_route_" + tag;
  std::string cmd = std::string(QLMR_BIN) + " --headless --stage 31 --replay " + routeFile() + " --data-dir " + tmp +
                    " --dump " + tmp + ".json" +
                    (until.empty() ? "" : " --until '" + until + "'") + " > /dev/null 2>&1";
  EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
  std::ifstream in(tmp + ".json");
  return nlohmann::json::parse(in, nullptr, false);
}

TEST(TobbRoute, MeetsEachRoomsPuzzleInItsRoom) {
  struct Case {
    const char* until;
    const char* room;
  };
  const Case cases[] = {
      {"global.grav=-1", "rTobbStageCorridor"},        // the yellow G's spin
      {"global.trigger[2]=1", "rTobbStageFIT"},        // the green T, shown by the red T
      {"global.eyeTrigger=1", "rTobbStageMaze"},       // standing in the eye
      {"global.keyYellow=1", "rTobbStageClear"},       // the key of THANKS
      {"room=rTobbStageBonus", "rTobbStageBonus"},     // through the lock to the E of CLEAR
  };
  int n = 0;
  for (const Case& c : cases) {
    auto j = playRouteUntil(c.until, std::to_string(n++));
    ASSERT_FALSE(j.is_discarded()) << c.until;
    EXPECT_EQ(j["room"], c.room) << c.until;
    EXPECT_EQ(j["globals"]["death"], 0) << c.until;
  }
  auto end = playRouteUntil("", "end");
  ASSERT_FALSE(end.is_discarded());
  EXPECT_EQ(end["globals"]["stageCleared"][31], 1);
  EXPECT_EQ(end["globals"]["death"], 0);
}

}  // namespace
