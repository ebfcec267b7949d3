// Every committed stage route, played as the stage's door would start it:
// `tests/replays/stageNN.txt` clears stage NN with every secret and ends on its
// hub floor; `stageNN-<room>.txt` plays a room off the main route from --room.
// Both fail on a death or a frame-perfect jump press the route does not declare,
// or on a room whose way passes fewer of its killers than the share table holds.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <string>
#include <vector>

#include "stageflow/stage.h"
#include "stageflow/stageflow_fixture.h"

using namespace engine;

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
#else
constexpr bool kSanitized = false;
#endif

constexpr int kFirstStarStage = 35;
constexpr int kLastStage = 41;

std::vector<std::string> stageRoutes() {
  std::vector<std::string> out;
  std::filesystem::path dir = std::filesystem::path(QLMR_SOURCE_DIR) / "tests" / "replays";
  std::error_code ec;
  for (auto& e : std::filesystem::directory_iterator(dir, ec)) {
    std::string name = e.path().filename().string();
    if (name.rfind("stage", 0) == 0 && e.path().extension() == ".txt") out.push_back(e.path().string());
  }
  std::sort(out.begin(), out.end());
  return out;
}

std::string runCmd(const std::string& cmd, int& code) {
  std::string out;
  FILE* p = popen((cmd + " 2>&1").c_str(), "r");
  if (!p) return out;
  char buf[4096];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
  int st = pclose(p);
  code = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  return out;
}

class StageRoute : public sfx::StageflowTest, public ::testing::WithParamInterface<std::string> {};
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(StageRoute);

TEST_P(StageRoute, PlaysTheStageThroughAsDeclared) {
  const std::string file = GetParam();
  std::smatch m;
  std::string name = std::filesystem::path(file).filename().string();
  ASSERT_TRUE(std::regex_match(name, m, std::regex(R"(stage(\d\d)(?:-(\w+))?\.txt)")))
      << name << ": route files are stageNN.txt or stageNN-<room>.txt";
  int stage = std::stoi(m[1]);
  std::string room = m[2];
  bool main_route = room.empty();

  // What the stage table says the route must give.
  ASSERT_TRUE(play("rTestHub"));
  std::vector<double> secrets = stageSecretIds(stage);
  std::string floor = room_get_name(stageExitRoom(stage));

  std::string start = main_route ? "--stage " + std::to_string(stage) : "--room " + room;
  // The last stage has no clear of its own: it ends with the credits in the reception.
  const bool last_stage = main_route && stage == kLastStage;
  std::string until = last_stage ? " --until room=rLobbyReception" : "";
  // Per process: checkouts side by side may run the same route at once.
  std::string tag = std::to_string(getpid()) + "_" + name;
  std::string dump = ::testing::TempDir() + "qlmr_stage_route_" + tag + ".json";
  std::string data = ::testing::TempDir() + "qlmr_stage_route_data_" + tag;
  int code = -1;
  std::string out = runCmd(std::string(QLMR_BIN) + " --headless " + start + " --replay " + file + " --data-dir " +
                               data + " --dump " + dump + until,
                           code);
  ASSERT_EQ(code, 0) << out;
  std::ifstream in(dump);
  auto j = nlohmann::json::parse(in);
  auto& g = j["globals"];
  if (last_stage) {
    EXPECT_EQ(j["room"], "rLobbyReception") << "the route does not end in the reception after the credits";
    EXPECT_EQ(g["gameClear"], 1);
    EXPECT_EQ(g["stage"], 42);
    // The credits hand over with stageFrom 41; the reception's hub start, having placed the Kid, sets it
    // back to no stage.
    EXPECT_EQ(g["stageFrom"], 42);
  } else if (main_route) {
    EXPECT_EQ(g["stageCleared"][static_cast<size_t>(stage)], 1) << "stage " << stage << " is not cleared";
    EXPECT_EQ(j["room"], floor) << "the route ends off the stage's hub floor";
    for (double id : secrets)
      EXPECT_EQ(g["secretItem"][static_cast<size_t>(id)], 1) << "secret item " << id << " was not collected";
    // The star stages hold a crystal star each, numbered in stage order.
    if (stage >= kFirstStarStage && stage < kFirstStarStage + 6) {
      EXPECT_EQ(g["crystalStar"][static_cast<size_t>(stage - kFirstStarStage)], 1)
          << "crystal star " << stage - kFirstStarStage << " was not collected";
    }
  }

  // Deaths and presses on one exact step: what the route does not declare fails.
  // A press is on an exact step when neither side of it clears, so a side that clears
  // spares the other's search (--one-side). The slack of every press is a search
  // around it: the sanitizer build, many times slower, checks deaths and declarations
  // only (the plain build checks the slack; QLMR_ROUTE_NO_SLACK=1 leaves it out there
  // too, =0 keeps it in the sanitizer build). A check that would outrun the test's
  // time limit stops first and says per section how far it got (a cut check fails as well).
  const char* no_slack_env = std::getenv("QLMR_ROUTE_NO_SLACK");
  const bool no_slack = no_slack_env ? std::string(no_slack_env) == "1" : kSanitized;
  std::string slack = no_slack ? " --no-slack" : " --one-side --slack-budget 1400";
  // The same run holds each room to its share of killers passed (tests/replays/shares.txt).
  const std::string shares = std::string(QLMR_SOURCE_DIR) + "/tests/replays/shares.txt";
  out = runCmd(std::string(QLMR_ROUTE_BIN) + " report " + file + " " + start + slack + " --shares " + shares +
                   " --workers 2 --data-dir " + data,
               code);
  EXPECT_EQ(code, 0) << out;
}

INSTANTIATE_TEST_SUITE_P(Replays, StageRoute, ::testing::ValuesIn(stageRoutes()),
                         [](const ::testing::TestParamInfo<std::string>& i) {
                           std::string n = std::filesystem::path(i.param).stem().string();
                           std::replace_if(n.begin(), n.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
                           return n;
                         });

}  // namespace
