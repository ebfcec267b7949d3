// The dream stage as its hub door enters it: the bedroom first, and a skip
// that carries the Kid into the first dream room, saved there.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include <gtest/gtest.h>

namespace {

// Runs the real game as a separate process and reads its end state from the JSON it dumps. The
// name picks the working directory, so two runs sharing a name would wipe each other's files.
nlohmann::json run(const std::string& name, const std::string& how, const std::string& replayFile, int steps) {
  const std::string dir = ::testing::TempDir() + "qlmr_dream_entry_" + name;
  // Clears saves and the dump of an earlier run, so that an old dump cannot pass for the result of
  // this one.
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  const std::string dump = dir + "/dump.json";
  const std::string cmd = std::string(QLMR_BIN) + " --headless " + how + " --replay " + replayFile + " --steps " +
                          std::to_string(steps) + " --data-dir " + dir + "/data --dump " + dump + " >/dev/null 2>&1";
  // EXPECT, because an ASSERT cannot be used in a function that returns a value. If the game left
  // no dump, the parse below throws and the test fails there.
  EXPECT_EQ(std::system(cmd.c_str()), 0);
  std::ifstream in(dump);
  return nlohmann::json::parse(in);
}

// Like run, but enters through stage 3 and takes the replay as text, which it first writes to a
// file in its own directory.
nlohmann::json runStage3(const std::string& name, const std::string& replay, int steps) {
  const std::string dir = ::testing::TempDir() + "qlmr_dream_entry_" + name;
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  const std::string file = dir + "/replay.txt";
  // The unnamed stream closes at the end of this statement, so the replay is fully on disk before
  // the game starts to read it.
  std::ofstream(file) << replay;
  const std::string dump = dir + "/dump.json";
  const std::string cmd = std::string(QLMR_BIN) + " --headless --stage 3 --replay " + file + " --steps " +
                          std::to_string(steps) + " --data-dir " + dir + "/data --dump " + dump + " >/dev/null 2>&1";
  EXPECT_EQ(std::system(cmd.c_str()), 0);
  std::ifstream in(dump);
  return nlohmann::json::parse(in);
}

TEST(DreamEntry, TheDoorLeadsIntoTheBedroomAndSkipIntoTheFirstDreamRoom) {
  // An empty replay means no input at all: after 60 steps the Kid is still in the bedroom.
  auto j = runStage3("door", "", 60);
  EXPECT_EQ(j["room"], "rCollab_DreamIntro");
  EXPECT_EQ(j["globals"]["stage"], 3);
  // A single key press, down at 100 and up at 101, with the rest of the 300 steps left for the
  // change of room and the save.
  auto s = runStage3("skip", "100 down 83\n101 up 83\n", 300);
  EXPECT_EQ(s["room"], "rDulvaVisuals_1_Fenk");
  EXPECT_EQ(s["globals"]["saveRoom"], "rDulvaVisuals_1_Fenk") << "the arrival is saved";
}

// The clock fight is survived on foot: its replay reaches the outro with no death.
TEST(DreamEntry, TheClockFightRouteWakesTheKidWithoutADeath) {
  // Starts right in the boss room. The clock tests have it ring near step 1832 and the Kid wake
  // about 150 steps later, near 1982, so 2100 steps leave some room.
  auto j = run("clock", "--room rMokebboCollab_boss",
               std::string(QLMR_SOURCE_DIR) + "/tests/replays/stage03-rMokebboCollab_boss.txt", 2100);
  EXPECT_EQ(j["room"], "rMokebboCollab_DreamOutro");
  // The room alone would not show whether the Kid died on the way, so the death count is checked
  // too.
  EXPECT_EQ(j["globals"]["death"], 0);
}

}  // namespace
