// The final stage's unfinished routes, played by the runner from their rooms'
// starts: the chase route lives through the whole chase and the villain's scene
// sends the Kid into the boss room; the first room's route runs through the
// villain's first scene into the detour room, and the detour room's, still short
// of its end, brings him alive to where it stops. They wait in wip/ until the
// stage's whole route takes them.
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

// A room route that ends in the next room with no death, saved there on arrival.
void expectEnteredAndSaved(const nlohmann::json& j, const std::string& room) {
  ASSERT_FALSE(j.is_null());
  EXPECT_EQ(j["room"], room);
  EXPECT_EQ(j["globals"]["death"], 0);
  EXPECT_EQ(j["globals"]["saveRoom"], room);
}

TEST(FinalChaseRoute, RunsFromTheRoomsStartIntoTheBossRoom) {
  nlohmann::json j = playWip("stage41-rFinalStageChase.txt", "rFinalStageChase", "--until room=rFinalBoss");
  ASSERT_FALSE(j.is_null());
  EXPECT_EQ(j["room"], "rFinalBoss");
  EXPECT_EQ(j["globals"]["death"], 0);
}

// The first room's route runs from its start to the villain's scene, which sends the Kid on to the detour room:
// past the void shaft, the lift, the colour bridges, the orb bars, the hall's diagonal stream, area 11's rings,
// area 12's steps, area 14's platform pit, area 15's two wheels, area 18's bars and steps, area 19's rising
// streams, area 20's spike rows, area 21's four eyes and both gates, the shaft of areas 22 to 24 and the beam
// corridor of area 25; a change to any of them shows here.
TEST(FinalClimbRoute, RunsFromTheRoomsStartThroughTheVillainsSceneIntoTheDetourRoom) {
  nlohmann::json j = playWip("stage41-rFinalStage.txt", "rFinalStage", "--until room=rFinalStagePart2 --steps 15000");
  // The scene set autosave, so the Kid that the detour room makes has saved there at once.
  expectEnteredAndSaved(j, "rFinalStagePart2");
  bool kid = false;
  for (const auto& i : j["instances"]) kid = kid || i["object"] == "objPlayer";
  EXPECT_TRUE(kid);
}

// The detour room's route so far: past area 3's box (the key opens it), over area 4's wall, shooting its five
// eyes and through the block they open, on area 5's snake past the expanding ring, between area 6's void streams, orb circles and troll blocks,
// along area 7 under its box and down into area 8, whose box bursts with the key and hands the camera back, up
// the steps of areas 9 to 12, over area 15's colour bridge, past portal 4's clone and under the troll column,
// shooting out area 15's four eyes, through the eye block's door and down area 16's shaft onto area 17's floor;
// a change to those areas shows here.
TEST(FinalDetourRoute, ShootsAreaFifteensFourEyesAndDropsDownTheShaftOntoAreaSeventeensFloor) {
  nlohmann::json j = playWip("stage41-rFinalStagePart2.txt", "rFinalStagePart2", "--steps 10950");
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
    EXPECT_NE(i["object"], "objMirvoDarkClone");  // portal 3's and 4's clones were shaken off
    if (i["object"] == "objMirvoEye") {
      EXPECT_NE(i["vars"]["num"], 1.0) << "an eye of area 15 stands";
    }
    if (i["object"] == "objMirvoEyeBlock") {
      EXPECT_NE(i["x"], 19424.0) << "the shaft's door stands";
      EXPECT_NE(i["x"], 6528.0) << "area 4's block stands";
    }
  }
  // Area 3's and area 8's boxes are gone; area 7's, never woken, the last one and the one sealed past the end stand.
  EXPECT_EQ(boxes, (std::vector<double>{11328, 25680, 27776}));
  ASSERT_NE(cam, nullptr);
  EXPECT_EQ((*cam)["vars"]["index"], 17.0);
  ASSERT_NE(kid, nullptr);
  EXPECT_NEAR((*kid)["x"].get<double>(), 19668.0, 16.0);
  EXPECT_NEAR((*kid)["y"].get<double>(), 1991.5, 1.0);  // on area 17's floor under the slot, F 2000
}

// On from there: area 17's save and restart, the flip screens' rain, area 22's eyes and gate ahead of the clone,
// area 23's box and the villain's scene, into the chase room with no death and the save made there.
TEST(FinalDetourRoute, PlaysOnThroughTheLastGateAndTheSceneIntoTheChaseRoom) {
  nlohmann::json j = playWip("stage41-rFinalStagePart2.txt", "rFinalStagePart2", "--until room=rFinalStageChase");
  expectEnteredAndSaved(j, "rFinalStageChase");
}

}  // namespace
