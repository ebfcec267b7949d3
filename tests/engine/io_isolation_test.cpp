// The suite never sees what a game run left beside the program: a config.ini
// and a save planted in the build folder reach neither the in-process readers
// nor the program the tests run.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "engine/io/files.h"

namespace fs = std::filesystem;
using namespace engine;

namespace {
// Puts a file in place for the test's length, keeping whatever was there.
class Planted {
 public:
  Planted(const fs::path& p, const std::string& text) : path_(p), keep_(p.string() + ".kept-by-test") {
    std::error_code ec;
    made_folder_ = !fs::exists(p.parent_path());
    fs::create_directories(p.parent_path(), ec);
    if (fs::exists(p)) fs::rename(p, keep_, ec);
    std::ofstream(p, std::ios::binary) << text;
  }
  ~Planted() {
    std::error_code ec;
    fs::remove(path_, ec);
    if (fs::exists(keep_)) fs::rename(keep_, path_, ec);
    if (made_folder_) fs::remove(path_.parent_path(), ec);
  }

 private:
  fs::path path_, keep_;
  bool made_folder_ = false;
};

TEST(IoIsolation, WhatAGameRunLeftBesideTheProgramIsNotSeen) {
  const fs::path game = QLMR_GAME_DIR;
  Planted config(game / "config.ini", "[Settings]\r\nMute_music=\"1.000000\"\r\nVolume_level=\"7.000000\"\r\n"
                                      "[Controls]\r\nJump=\"65.000000\"\r\n");
  Planted save(game / "Data" / "save1", "left by a game run");

  // In-process readers: the data folder and the program folder are the suite's own.
  EXPECT_NE(fs::path(program_dir()), game);
  EXPECT_NE(fs::path(data_dir()), game);
  EXPECT_FALSE(file_exists("config.ini"));
  EXPECT_FALSE(file_exists("Data\\save1"));
  EXPECT_TRUE(file_exists("qlmr_stage_info.txt"));  // the shipped files are there
  ini_open("config.ini");
  EXPECT_EQ(ini_read_real("Settings", "Mute_music", -5), -5);
  ini_close();
  file_delete("config.ini");

  // The program the tests run starts from its defaults.
  std::string dir = ::testing::TempDir() + "qlmr_isolation_data";
  fs::remove_all(dir);
  std::string dump = dir + "/dump.json";
  std::string cmd = std::string(QLMR_BIN) + " --headless --steps 3 --data-dir " + dir + " --dump " + dump +
                    " > /dev/null 2>&1";
  fs::create_directories(dir);
  int st = std::system(cmd.c_str());
  ASSERT_TRUE(WIFEXITED(st) && WEXITSTATUS(st) == 0) << cmd;
  std::ifstream in(dump);
  std::stringstream ss;
  ss << in.rdbuf();
  auto j = nlohmann::json::parse(ss.str());
  EXPECT_EQ(j["globals"]["muteMusic"], 0);
  EXPECT_EQ(j["globals"]["volumeLevel"], 100);
  EXPECT_EQ(j["globals"]["jumpButton"][0], 16);
  fs::remove_all(dir);
}
// The player's own files are the data folder's alone: a stale save or config beside the
// program is never taken for theirs (a slot that looks used and then loads as invalid).
TEST(IoIsolation, ThePlayersFilesAreNeverTakenFromBesideTheProgram) {
  const fs::path program = program_dir();
  Planted save(program / "Data" / "save1", "a stale save");
  Planted config(program / "config.ini", "[Settings]\r\nVolume_level=\"7.000000\"\r\n");
  Planted review(program / "reviews" / "stage99.txt", "shipped beside the program");
  EXPECT_FALSE(file_exists("Data\\save1"));
  EXPECT_FALSE(file_exists("data/save1"));
  EXPECT_EQ(file_text_open_read("Data\\save1"), -1);
  EXPECT_FALSE(file_exists("config.ini"));
  ini_open("config.ini");
  EXPECT_EQ(ini_read_real("Settings", "Volume_level", -5), -5);
  ini_close();
  file_delete("config.ini");
  // What the game ships still comes from beside the program.
  EXPECT_TRUE(file_exists("reviews\\stage99.txt"));
}

}  // namespace
