// The final stage's test rooms each have a route, tests/replays/final-<room>.txt,
// from the room's Kid start across its gimmicks into the room its warp leads to;
// the plain runner plays it there without a death.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace {

// Plays each recorded route in a child process of the built game and judges the run from outside.
// A row's room picks both the replay file and the room to start in, and its next room is where the
// run is told to stop. The child's exit status is checked first, then the JSON dump must show that
// next room and no deaths.
struct Leg {
  const char* room;
  const char* next;
};

const std::vector<Leg> kLegs = {
    {"rFinalTestBlocks", "rFinalTestCannons"},
    {"rFinalTestCannons", "rFinalTestAttacks"},
    {"rFinalTestAttacks", "rFinalTestClones"},
    {"rFinalTestClones", "rFinalTestPlatforms"},
    {"rFinalTestScenes", "rFinalTestPlatforms"},
    {"rFinalTestPreBoss", "rFinalBoss"},
};

std::string run(const std::string& cmd, int& status) {
  std::string out;
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) {
    status = -1;
    return out;
  }
  char buf[4096];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
  // The status is in wait form, so the caller unpacks it with WIFEXITED and WEXITSTATUS; the -1 of
  // a failed popen does not pass as a normal exit.
  status = pclose(p);
  return out;
}

TEST(FinalTestRoomRoutes, EachRouteCrossesItsRoomIntoTheNext) {
  std::filesystem::path dir = std::filesystem::path(QLMR_SOURCE_DIR) / "tests" / "replays";
  for (const Leg& leg : kLegs) {
    SCOPED_TRACE(leg.room);
    std::string file = (dir / (std::string("final-") + leg.room + ".txt")).string();
    ASSERT_TRUE(std::filesystem::exists(file)) << "no route for " << leg.room;
    std::string dump = ::testing::TempDir() + "qlmr_final_room_route.json";
    // With 2>&1 the errors share the pipe, so a failed leg prints them too.
    std::string cmd = std::string(QLMR_BIN) + " --headless --room " + leg.room + " --replay " + file +
                      " --data-dir " + ::testing::TempDir() + "qlmr_final_room_route_data --until room=" + leg.next +
                      " --dump " + dump + " 2>&1";
    int st = 0;
    std::string out = run(cmd, st);
    ASSERT_TRUE(WIFEXITED(st) && WEXITSTATUS(st) == 0) << out;
    std::ifstream in(dump);
    auto j = nlohmann::json::parse(in);
    EXPECT_EQ(j["room"], leg.next);
    EXPECT_EQ(j["globals"]["death"], 0);
  }
}

}  // namespace
