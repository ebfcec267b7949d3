// The final stage's unfinished routes, played by the runner from their rooms'
// starts: the chase route lives through the whole chase and the villain's scene
// sends the Kid into the boss room; the first room's route, still short of the
// room's end, brings him alive to where it stops, and so does the detour room's.
// They wait in wip/ until they are whole and their presses' slack has been checked.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace {

// Plays a wip replay from the room's start with the given stop argument and
// returns the dump; the runner must exit cleanly.
nlohmann::json playWip(const std::string& name, const std::string& room, const std::string& stop) {
  std::filesystem::path file = std::filesystem::path(QLMR_SOURCE_DIR) / "tests" / "replays" / "wip" / name;
  EXPECT_TRUE(std::filesystem::exists(file)) << file;
  std::string tag = std::to_string(getpid()) + "_" + room;
  std::string dump = ::testing::TempDir() + "qlmr_wip_route_" + tag + ".json";
  std::string data = ::testing::TempDir() + "qlmr_wip_route_data_" + tag;
  std::string cmd = std::string(QLMR_BIN) + " --headless --room " + room + " --replay " + file.string() + " " + stop +
                    " --data-dir " + data + " --dump " + dump + " 2>&1";
  FILE* p = popen(cmd.c_str(), "r");
  EXPECT_NE(p, nullptr);
  if (!p) return {};
  char buf[4096];
  std::string out;
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
  int st = pclose(p);
  EXPECT_TRUE(WIFEXITED(st) && WEXITSTATUS(st) == 0) << out;
  std::ifstream in(dump);
  nlohmann::json j = in ? nlohmann::json::parse(in) : nlohmann::json{};
  std::filesystem::remove(dump);
  std::filesystem::remove_all(data);
  return j;
}

TEST(FinalChaseRoute, RunsFromTheRoomsStartIntoTheBossRoom) {
  nlohmann::json j = playWip("stage41-rFinalStageChase.txt", "rFinalStageChase", "--until room=rFinalBoss");
  ASSERT_FALSE(j.is_null());
  EXPECT_EQ(j["room"], "rFinalBoss");
  EXPECT_EQ(j["globals"]["death"], 0);
}

// The first room's route ends in area 21's opened upper gate, past the void shaft, the lift, the colour bridges,
// the orb bars, the hall's diagonal stream, area 11's rings, area 12's steps, area 14's platform pit, area 15's
// two wheels, area 18's bars and steps, area 19's rising streams, area 20's spike rows and area 21's first eye;
// a change to the rooms before it shows here.
TEST(FinalClimbRoute, ClimbsToTheTopWalkAndShootsTheFirstEyesGateOpen) {
  nlohmann::json j = playWip("stage41-rFinalStage.txt", "rFinalStage", "--steps 9100");
  ASSERT_FALSE(j.is_null());
  EXPECT_EQ(j["room"], "rFinalStage");
  EXPECT_EQ(j["globals"]["death"], 0);
  const nlohmann::json* kid = nullptr;
  int gateBlocks = 0;
  for (const auto& i : j["instances"]) {
    if (i["object"] == "objPlayer") kid = &i;
    if (i["object"] == "objMirvoEye") {
      EXPECT_NE(i["x"].get<double>(), 22976.0) << "the upper floor's eye is still open";
    }
    if (i["object"] == "objMirvoEyeBlock" && i["y"].get<double>() == 640.0) ++gateBlocks;
  }
  EXPECT_EQ(gateBlocks, 0);  // the upper gate is gone
  ASSERT_NE(kid, nullptr);
  EXPECT_GE((*kid)["x"].get<double>(), 22912.0);  // where the gate stood
  EXPECT_LT((*kid)["x"].get<double>(), 23040.0);
  EXPECT_NEAR((*kid)["y"].get<double>(), 663.3, 1.0);  // on the upper floor, F 672
}


// The detour room's route so far: past area 3's box (the key opens it), over area 4's wall ahead of the dark
// clone, on area 5's snake past the expanding ring, between area 6's void streams, orb circles and troll blocks,
// along area 7 under its box and down into area 8, whose box bursts with the key and hands the camera back, then
// onto area 9's floor and up the steps of areas 9 and 10 into area 11; a change to those areas shows here.
TEST(FinalDetourRoute, OpensAreaEightsBoxAndClimbsAreasNineAndTenIntoEleven) {
  nlohmann::json j = playWip("stage41-rFinalStagePart2.txt", "rFinalStagePart2", "--steps 5700");
  ASSERT_FALSE(j.is_null());
  EXPECT_EQ(j["room"], "rFinalStagePart2");
  EXPECT_EQ(j["globals"]["death"], 0);
  const nlohmann::json* kid = nullptr;
  const nlohmann::json* cam = nullptr;
  std::vector<double> boxes;
  for (const auto& i : j["instances"]) {
    if (i["object"] == "objPlayer") kid = &i;
    if (i["object"] == "objMirvoStarStageCam") cam = &i;
    if (i["object"] == "objMirvoPandoraBox") boxes.push_back(i["x"].get<double>());
  }
  // Area 3's and area 8's boxes are gone; area 7's, never woken, and the last one stand.
  EXPECT_EQ(boxes, (std::vector<double>{11328, 25856}));
  ASSERT_NE(cam, nullptr);
  EXPECT_EQ((*cam)["vars"]["index"], 11.0);
  ASSERT_NE(kid, nullptr);
  EXPECT_NEAR((*kid)["x"].get<double>(), 13365.0, 16.0);
  EXPECT_NEAR((*kid)["y"].get<double>(), 1687.4, 1.0);  // on area 11's floor, F 1696
}

}  // namespace
