// Each of the final stage's gimmick rooms has a route, tests/replays/final-<room>.txt,
// from its start across to its right edge; the runner plays it without a death
// and the Kid ends on the far side.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

namespace {

struct RoomRoute {
  const char* room;
  double min_x;  // the Kid ends at or right of this
};

const RoomRoute kRoutes[] = {{"rFinalTestPlatforms", 736}, {"rFinalTestBox", 736}, {"rFinalTestBubbles", 736},
                             {"rFinalTestObstacles", 736}, {"rFinalTestChase", 1536}};

TEST(FinalGimmickRoutes, EachRoomsRouteCrossesItWithoutADeath) {
  std::filesystem::path dir = std::filesystem::path(QLMR_SOURCE_DIR) / "tests" / "replays";
  for (const RoomRoute& rr : kRoutes) {
    SCOPED_TRACE(rr.room);
    std::string file = (dir / ("final-" + std::string(rr.room) + ".txt")).string();
    ASSERT_TRUE(std::filesystem::exists(file)) << "no route for " << rr.room;
    std::string dump = ::testing::TempDir() + "qlmr_final_gimmick_route.json";
    std::string cmd = std::string(QLMR_BIN) + " --headless --room " + rr.room + " --replay " + file +
                      " --data-dir " + ::testing::TempDir() + "qlmr_final_gimmick_route_data --dump " + dump + " 2>&1";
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
    EXPECT_EQ(j["room"], rr.room);
    EXPECT_EQ(j["globals"]["death"], 0);
    int kids = 0;
    for (auto& i : j["instances"]) {
      if (i["object"] != "objPlayer") continue;
      kids++;
      EXPECT_GE(i["x"].get<double>(), rr.min_x);
    }
    EXPECT_EQ(kids, 1);
  }
}

}  // namespace
