// The dream world's route past its boss: room50's only exit lies under the
// boss, which kills on touch, so the Kid reaches room72 alive only once twenty
// shots have brought it down. The whole route (both secrets, the clear) is
// checked by the common stage-route test.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

namespace {

nlohmann::json runTo(const std::string& until, const std::string& name) {
  std::string tmp = ::testing::TempDir() + "qlmr_dream_route_" + name;
  std::string cmd = std::string(QLMR_BIN) + " --headless --stage 33 --replay " + QLMR_SOURCE_DIR +
                    "/tests/replays/stage33.txt --data-dir " + tmp + " --dump " + tmp + ".json " + until +
                    " > /dev/null 2>&1";
  EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
  std::ifstream in(tmp + ".json");
  return nlohmann::json::parse(in, nullptr, false);
}

TEST(DuudRoute, TheBossFallsToShotsAndTheKidWalksOutThroughItsPlace) {
  auto boss = runTo("--until room=room50", "boss");
  ASSERT_FALSE(boss.is_discarded());
  ASSERT_EQ(boss["room"], "room50");
  int bosses = 0;
  for (auto& i : boss["instances"]) bosses += i["object"] == "object248";
  EXPECT_EQ(bosses, 1) << "the boss stands over the exit when the Kid comes in";

  auto after = runTo("--until room=room72", "after");
  ASSERT_FALSE(after.is_discarded());
  EXPECT_EQ(after["room"], "room72");
  EXPECT_EQ(after["globals"]["death"], 0) << "no death on the way, the boss room included";
  EXPECT_EQ(after["globals"]["secretItem"][23], 1) << "the first secret lies before the boss";
}

}  // namespace
