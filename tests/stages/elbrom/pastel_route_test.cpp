// What the stage's routes show beyond the common route checks: the V-mode copy
// of room 3 is played in V mode to room 4, and the main route has the secret
// before it leaves room 2 for room 3, without a death.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

namespace {

const std::string kDir = std::string(QLMR_SOURCE_DIR) + "/tests/replays/";

// Plays `replay` from `start` until `until` ("room=NAME", or a step count).
nlohmann::json runTo(const std::string& start, const std::string& replay, const std::string& until) {
  std::string tmp = ::testing::TempDir() + "qlmr_pastel_route_" + replay + "_" + until;
  std::string stop = until.rfind("room=", 0) == 0 ? " --until " + until : " --steps " + until;
  std::string cmd = std::string(QLMR_BIN) + " --headless " + start + " --replay " + kDir + replay +
                    " --data-dir " + tmp + " --dump " + tmp + ".json" + stop + " > /dev/null 2>&1";
  EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
  std::ifstream in(tmp + ".json");
  return nlohmann::json::parse(in, nullptr, false);
}

TEST(ElbromRoutes, TheVModeCopyIsPlayedInVModeToRoom4) {
  auto on = runTo("--room rPasteloft3_1", "stage04-rPasteloft3_1.txt", "100");
  ASSERT_FALSE(on.is_discarded());
  EXPECT_EQ(on["globals"]["playerV"], 1);  // from the room's own start
  EXPECT_EQ(on["globals"]["grav"], -1);    // the first jump flipped him to the ceiling
  auto out = runTo("--room rPasteloft3_1", "stage04-rPasteloft3_1.txt", "room=rPasteloft4");
  ASSERT_FALSE(out.is_discarded());
  EXPECT_EQ(out["room"], "rPasteloft4");
  EXPECT_EQ(out["globals"]["death"], 0);
}

TEST(ElbromRoutes, TheSecretIsCollectedBeforeRoom3) {
  auto j = runTo("--stage 4", "stage04.txt", "room=rPasteloft3");
  ASSERT_FALSE(j.is_discarded());
  EXPECT_EQ(j["globals"]["secretItem"][17], 1);
  EXPECT_EQ(j["globals"]["death"], 0);
}

}  // namespace
