// The committed fight route, played from the boss room's start: the warm-up
// and the whole fight without a death, ending in the second phase's room.
// (Deaths and press slack are also checked for every route by StageRoute.)
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

namespace {

TEST(FinalBoss1Route, TheFightRouteBeatsTheBossAndEndsInTheSecondPhase) {
  std::filesystem::path file = std::filesystem::path(QLMR_SOURCE_DIR) / "tests" / "replays" / "stage41-rFinalBoss.txt";
  // A missing route is a fault, not a skip: a renamed file must not turn this green.
  ASSERT_TRUE(std::filesystem::exists(file)) << file << ": the fight route is missing";
  std::string tag = std::to_string(getpid());
  std::string dump = ::testing::TempDir() + "qlmr_fb1_route_" + tag + ".json";
  std::string data = ::testing::TempDir() + "qlmr_fb1_route_data_" + tag;
  std::string cmd = std::string(QLMR_BIN) + " --headless --room rFinalBoss --replay " + file.string() +
                    " --until room=rFinalBoss2 --data-dir " + data + " --dump " + dump + " 2>&1";
  FILE* p = popen(cmd.c_str(), "r");
  ASSERT_NE(p, nullptr);
  std::string out;
  char buf[4096];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
  int st = pclose(p);
  ASSERT_TRUE(WIFEXITED(st) && WEXITSTATUS(st) == 0) << out;
  std::ifstream in(dump);
  auto j = nlohmann::json::parse(in);
  EXPECT_EQ(j["room"], "rFinalBoss2");
  EXPECT_EQ(j["globals"].value("death", 0.0), 0) << "the route wins without a death";
  EXPECT_EQ(j["globals"].value("skipFBIntro", 0.0), 0) << "a won fight clears the skip";
}

}  // namespace
