// The headless runner as a program: arguments, replay files, dumps, exit codes.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "assets/rooms.h"
#include "run_command.h"

namespace {

using RunResult = CommandResult;

// `prefix` goes before the program (an environment for it, a time limit).
RunResult run(const std::string& args, const std::string& prefix = "") {
  return run_command(prefix + " " + std::string(QLMR_BIN) + " " + args + " 2>&1");
}

std::string temp(const std::string& name) { return ::testing::TempDir() + "qlmr_core_cli_" + name; }

std::string slurp(const std::string& f) {
  std::ifstream in(f);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

void write(const std::string& f, const std::string& s) { std::ofstream(f) << s; }

TEST(CoreCli, BadInputGivesCodeTwoAndSaysWhy) {
  std::string bad = temp("bad.replay");
  write(bad, "# a comment\n3 down 37\n5 sideways 37\n");
  std::string dir = temp("data");
  struct Case {
    std::string args, must_say;
  };
  std::vector<Case> cases = {
      {"--headless --room rMenuu --steps 2", "rMenu"},
      {"--headless --room rMenu --steps 2 --replay " + bad, bad + ":3"},
      {"--headless --room rMenu --steps 2 --replay " + temp("missing.replay"), "missing.replay"},
      {"--headless --steps ten", "--steps"},
      {"--headless --frobnicate", "--frobnicate"},
      {"--headless --steps 2 --dump /nonexistent-dir/x/dump.json", "dump.json"},
      // Checked before the run, which would have saved on its slot by then.
      {"--headless --room rPlayerTest --steps 30 --dump " + temp("no-such-dir") + "/dump.json",
       "the folder " + temp("no-such-dir") + " does not exist"},
      {"--headless --room '' --steps 2", "--room needs a value, not an empty one"},
      {"--headless --data-dir '' --steps 2", "--data-dir needs a value, not an empty one"},
      {"--headless --room --steps 5", "--room needs a value, not the option '--steps'"},
      {"--headless --room rPlayerTest --replay /dev/zero --steps 2", "/dev/zero: more than the 4194304 bytes"},
  };
  for (auto& c : cases) {
    std::filesystem::remove_all(dir);
    RunResult r = run(c.args + " --data-dir " + dir);
    EXPECT_EQ(r.code, 2) << c.args << "\n" << r.out;
    EXPECT_NE(r.out.find(c.must_say), std::string::npos) << c.args << "\n" << r.out;
    EXPECT_FALSE(std::filesystem::exists(dir + "/Data/save0")) << c.args << ": the run went ahead";
  }
}

// --room on a player's slot that holds a save keeps that save beside it first, and never
// overwrites a copy an earlier run left: that one may be the player's only own save.
TEST(CoreCli, RoomOnAUsedSlotKeepsTheSaveBesideIt) {
  std::string dir = temp("used_slot");
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir + "/Data");
  const std::string players = "the player's own save\n";
  write(dir + "/Data/save2", players);
  std::string args = "--headless --room rPlayerTest --slot 2 --steps 30 --data-dir " + dir;
  RunResult first = run(args);
  ASSERT_EQ(first.code, 0) << first.out;
  EXPECT_NE(first.out.find("kept as " + dir + "/Data/save2.bak"), std::string::npos) << first.out;
  EXPECT_EQ(slurp(dir + "/Data/save2.bak"), players);
  const std::string played = slurp(dir + "/Data/save2");
  EXPECT_NE(played, players);  // the run saved on the slot
  RunResult second = run(args);
  EXPECT_EQ(second.code, 2) << second.out;
  EXPECT_NE(second.out.find("save2.bak is there from before"), std::string::npos) << second.out;
  EXPECT_EQ(slurp(dir + "/Data/save2.bak"), players);
  EXPECT_EQ(slurp(dir + "/Data/save2"), played);
  // An empty slot has nothing to keep.
  RunResult empty = run("--headless --room rPlayerTest --slot 3 --steps 30 --data-dir " + dir);
  EXPECT_EQ(empty.code, 0) << empty.out;
  EXPECT_FALSE(std::filesystem::exists(dir + "/Data/save3.bak"));
}

// A named pipe in place of config.ini is named and passed over: the run goes on with the
// default settings rather than wait for a writer.
TEST(CoreCli, ANamedPipeInPlaceOfTheConfigDoesNotHoldTheStart) {
  std::string dir = temp("pipes");
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  ASSERT_EQ(::mkfifo((dir + "/config.ini").c_str(), 0644), 0);
  RunResult r = run("--headless --room rPlayerTest --steps 5 --data-dir " + dir, "timeout 60");
  EXPECT_EQ(r.code, 0) << r.out;
  EXPECT_NE(r.out.find(dir + "/config.ini: is a named pipe, not a file"), std::string::npos) << r.out;
}

// A copy that cannot lock the folder writes nothing there, so it leaves a dead
// writer's temporary alone too.
TEST(CoreCli, WithoutTheLockNoTemporaryIsRemoved) {
  std::string dir = temp("nolock");
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir + "/qlmr2.lock");
  std::filesystem::create_directories(dir + "/Data");
  pid_t dead = fork();
  if (dead == 0) _exit(0);
  waitpid(dead, nullptr, 0);
  std::string stale = dir + "/Data/save1.tmp" + std::to_string(dead);
  write(stale, "half");
  RunResult r = run("--headless --room rPlayerTest --steps 5 --data-dir " + dir);
  EXPECT_EQ(r.code, 0) << r.out;
  EXPECT_TRUE(std::filesystem::exists(stale)) << r.out;
  std::filesystem::remove_all(dir + "/qlmr2.lock");
  r = run("--headless --room rPlayerTest --steps 5 --data-dir " + dir);
  EXPECT_FALSE(std::filesystem::exists(stale)) << r.out;
}

TEST(CoreCli, DumpIsDeterministicAndShaped) {
  std::string rp = temp("ok.replay");
  write(rp, "1 down 39  # right\n4 up 39\n2 down 32769\n");
  std::string a = temp("a.json"), b = temp("b.json"), dir = temp("data2");
  std::string args = "--headless --room rMenu --steps 7 --seed 5 --replay " + rp + " --data-dir " + dir + " --dump ";
  ASSERT_EQ(run(args + a).code, 0);
  ASSERT_EQ(run(args + b).code, 0);
  std::string ja = slurp(a);
  EXPECT_EQ(ja, slurp(b));
  auto j = nlohmann::json::parse(ja);
  EXPECT_EQ(j["room"], "rMenu");
  EXPECT_EQ(j["step"], 7);
  EXPECT_TRUE(j["globals"].is_object());
  EXPECT_TRUE(j["instances"].is_array());
  for (auto& inst : j["instances"]) {
    for (const char* k : {"object", "id", "x", "y", "xprevious", "yprevious", "hspeed", "vspeed", "speed",
                          "direction", "gravity", "sprite_index", "image_index", "image_xscale", "image_yscale",
                          "image_angle", "image_alpha", "depth", "visible", "solid", "bbox", "persistent", "alarm", "vars"})
      EXPECT_TRUE(inst.contains(k)) << k;
  }
}

// Rows of the shipped stage table, split into fields.
std::vector<std::vector<std::string>> stageTable() {
  std::string text = slurp(std::string(QLMR_SOURCE_DIR) + "/assets/data/qlmr_stage_info.txt");
  std::vector<std::vector<std::string>> rows;
  size_t from = 0;
  for (;;) {
    size_t end = text.find("\r\n", from);
    std::string line = text.substr(from, end == std::string::npos ? std::string::npos : end - from);
    std::vector<std::string> fields;
    size_t f = 0;
    for (;;) {
      size_t tab = line.find('\t', f);
      fields.push_back(line.substr(f, tab == std::string::npos ? std::string::npos : tab - f));
      if (tab == std::string::npos) break;
      f = tab + 1;
    }
    rows.push_back(fields);
    if (end == std::string::npos) break;
    from = end + 2;
  }
  return rows;
}

TEST(CoreCli, StageEntersItsFirstRoomAsThroughItsDoor) {
  auto table = stageTable();
  ASSERT_GT(table.size(), 4u);
  ASSERT_EQ(table[4][4], "rLobbyFloor6");
  std::string dir = temp("stage_data"), dump = temp("stage4.json");
  std::filesystem::remove_all(dir);
  RunResult r = run("--headless --stage 4 --steps 20 --data-dir " + dir + " --dump " + dump);
  ASSERT_EQ(r.code, 0) << r.out;
  auto j = nlohmann::json::parse(slurp(dump));
  EXPECT_EQ(j["room"], table[4][3]);
  EXPECT_EQ(j["globals"]["stage"], 4);
  EXPECT_EQ(j["globals"]["lobbyLastFloor"], rLobbyFloor6);  // the hub floor of the row
  EXPECT_EQ(j["room_width"], 800);
  EXPECT_EQ(j["room_speed"], 50);
  int cards = 0, fades = 0;
  for (auto& i : j["instances"]) {
    if (i["object"] == "objMirvoStageIntro") {
      ++cards;
      EXPECT_EQ(i["vars"]["stage_title"], table[4][0]);
      EXPECT_EQ(i["vars"]["maker_name"], table[4][1]);
    }
    if (i["object"] == "objMirvoMusicFadeTransition") {
      ++fades;
      EXPECT_EQ(i["vars"]["bubble_transition"], 0);  // a stage opens under its title card, not a wipe
      EXPECT_EQ(i["vars"]["saved"], 1);
    }
  }
  EXPECT_EQ(cards, 1);
  EXPECT_EQ(fades, 1);
  // The arrival was saved, on the command line's own slot: the player's first slot is untouched.
  EXPECT_TRUE(std::ifstream(dir + "/Data/save0").good());
  EXPECT_FALSE(std::filesystem::exists(dir + "/Data/save1"));
}

TEST(CoreCli, StageOutsideTheTableOrWithoutItsFirstRoomGivesCodeTwo) {
  // A table whose row 5 names a first room that does not exist.
  std::string dir = temp("stage_bad_table");
  std::string text = slurp(std::string(QLMR_SOURCE_DIR) + "/assets/data/qlmr_stage_info.txt");
  std::string first5 = stageTable().at(5).at(3);
  size_t at = text.find("\t" + first5 + "\t");
  ASSERT_NE(at, std::string::npos);
  text.replace(at + 1, first5.size(), "rNoSuchRoom");
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  write(dir + "/qlmr_stage_info.txt", text);
  struct Case {
    std::string args, must_say;
  };
  std::vector<Case> cases = {
      {"--stage 42", "0 to 41"},
      {"--stage -1", "0 to 41"},
      {"--stage four", "--stage"},
      {"--stage", "--stage"},
      {"--stage 3 --room rMenu", "--room"},
      {"--stage 5 --steps 20", "stage 5"},
  };
  for (auto& c : cases) {
    RunResult r = run("--headless " + c.args + " --data-dir " + dir);
    EXPECT_EQ(r.code, 2) << c.args << "\n" << r.out;
    EXPECT_NE(r.out.find(c.must_say), std::string::npos) << c.args << "\n" << r.out;
  }
  // The same damaged table leaves the other rows playable.
  EXPECT_EQ(run("--headless --stage 6 --steps 5 --data-dir " + dir).code, 0);
}

// Without a display SDL offers only drivers that draw nowhere: the game says so and
// how to run instead, and stops, rather than running unseen at full speed.
TEST(CoreCli, WithoutADisplayTheGameSaysSoAndStops) {
  for (const char* env : {"SDL_VIDEODRIVER=offscreen", "SDL_VIDEODRIVER=dummy", "-u DISPLAY -u WAYLAND_DISPLAY"}) {
    SCOPED_TRACE(env);
    RunResult r = run("--room rTest1 --steps 50 --data-dir " + temp("nodisplay"),
                      std::string("timeout 60 env ") + env + " SDL_AUDIODRIVER=dummy");
    EXPECT_EQ(r.code, 1) << r.out;
    EXPECT_NE(r.out.find("no display found"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("--headless"), std::string::npos) << r.out;
  }
}

// A replay played in a window draws the random numbers a headless run draws
// (the generator is fixed, at --seed when given): the boot draws the star
// backdrop's timer, so the dumps agree on it.
TEST(CoreCli, AReplayInAWindowDrawsTheHeadlessNumbers) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs a display (the suite runs under Xvfb)";
  std::string replay = temp("window.replay");
  write(replay, "@rTest1\n0-20 right\n");
  auto timer = [&](const std::string& mode, const std::string& seed) {
    std::string dump = temp("window.json");
    std::filesystem::remove(dump);
    RunResult r = run(mode + " --room rTest1 --replay " + replay + seed + " --steps 30 --data-dir " + temp("window") +
                          " --dump " + dump,
                      "env LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=dummy");
    EXPECT_EQ(r.code, 0) << r.out;
    auto j = nlohmann::json::parse(slurp(dump), nullptr, false);
    return j.is_discarded() ? -1.0 : j["globals"]["starBGTimer"].get<double>();
  };
  for (const std::string seed : {"", " --seed 7"}) {
    SCOPED_TRACE(seed);
    EXPECT_EQ(timer("", seed), timer("--headless", seed));
  }
  EXPECT_NE(timer("--headless", ""), timer("--headless", " --seed 7"));
}

}  // namespace
