// The chase room's route, played by the runner from the room's start: the Kid
// lives through the whole chase and the villain's scene sends him into the boss room.
// The route still waits in wip/ until its presses' slack has been checked.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

namespace {

TEST(FinalChaseRoute, RunsFromTheRoomsStartIntoTheBossRoom) {
  std::filesystem::path file =
      std::filesystem::path(QLMR_SOURCE_DIR) / "tests" / "replays" / "wip" / "stage41-rFinalStageChase.txt";
  ASSERT_TRUE(std::filesystem::exists(file)) << file;
  std::string tag = std::to_string(getpid());
  std::string dump = ::testing::TempDir() + "qlmr_chase_route_" + tag + ".json";
  std::string data = ::testing::TempDir() + "qlmr_chase_route_data_" + tag;
  std::string cmd = std::string(QLMR_BIN) + " --headless --room rFinalStageChase --replay " + file.string() +
                    " --until room=rFinalBoss --data-dir " + data + " --dump " + dump + " 2>&1";
  FILE* p = popen(cmd.c_str(), "r");
  ASSERT_NE(p, nullptr);
  char buf[4096];
  std::string out;
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
  int st = pclose(p);
  ASSERT_TRUE(WIFEXITED(st) && WEXITSTATUS(st) == 0) << out;
  std::ifstream in(dump);
  auto j = nlohmann::json::parse(in);
  EXPECT_EQ(j["room"], "rFinalBoss");
  EXPECT_EQ(j["globals"]["death"], 0);
  std::filesystem::remove(dump);
  std::filesystem::remove_all(data);
}

}  // namespace
