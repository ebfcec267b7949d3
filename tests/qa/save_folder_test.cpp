// The save folder as a player meets it, through the program itself: where it lies, one
// game at a time on it, no slot of theirs overwritten by a start from the command line,
// and outside files that are damaged or not files at all told about instead of taken.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <thread>

#include "frame/frame_fixture.h"
#include "final/credits/credits.h"
#include "frame/save.h"
#include "run_command.h"

namespace fs = std::filesystem;

namespace {

using Outcome = CommandResult;

// Runs the game with `args` (after `env`, a prefix of variable settings for env(1)).
Outcome run(const std::string& args, const std::string& env = "", const std::string& bin = QLMR_BIN) {
  return run_command((env.empty() ? "" : "env " + env + " ") + bin + " " + args + " 2>&1");
}

bool has(const Outcome& r, const std::string& s) { return r.out.find(s) != std::string::npos; }

class SaveFolder : public ffx::FrameTest {
 protected:
  std::string path(const std::string& rel) const { return (dir_ / rel).string(); }
  std::string text(const std::string& rel) const { return ffx::read_text(path(rel)); }
};

// A player's slot 1 with a stage cleared survives any start from the command line byte
// for byte; those play on a slot of their own. --slot 1 asks for the player's slot.
TEST_F(SaveFolder, CommandLineStartsLeaveThePlayersSlotsAlone) {
  ASSERT_TRUE(boot());
  global.saveStageCleared[4] = 1;
  global.saveRoom = "rLobbyFloor6";
  global.death = 321;
  const std::string slot = frameSaveText();
  const std::string data = path("game");
  ffx::write_text(data + "/Data/save1", slot);
  for (const std::string start : {"--room rPlayerTest", "--stage 4"}) {
    SCOPED_TRACE(start);
    fs::remove(data + "/Data/save0");
    Outcome r = run("--headless " + start + " --steps 60 --data-dir " + data);
    ASSERT_EQ(r.code, 0) << r.out;
    EXPECT_EQ(ffx::read_text(data + "/Data/save1"), slot);
    EXPECT_TRUE(fs::exists(data + "/Data/save0"));  // the run saved, on its own slot
  }
  Outcome r = run("--headless --room rPlayerTest --slot 1 --steps 60 --data-dir " + data);
  ASSERT_EQ(r.code, 0) << r.out;
  EXPECT_NE(ffx::read_text(data + "/Data/save1"), slot);
}

// One game per save folder: a second copy started while the first runs is told the folder
// is in use, and plays on without writing into it; once the first is gone, saving works.
TEST_F(SaveFolder, ASecondCopyOnTheFolderPlaysWithoutSaving) {
  const std::string data = path("shared");
  fs::create_directories(data);
  pid_t first = fork();
  if (first == 0) {
    int null = open("/dev/null", O_WRONLY);
    dup2(null, 1);
    dup2(null, 2);
    execl(QLMR_BIN, QLMR_BIN, "--headless", "--room", "rPlayerTest", "--slot", "1", "--steps", "100000000",
          "--data-dir", data.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  ASSERT_GT(first, 0);
  // The first copy is in play once its Kid has saved.
  for (int i = 0; i < 600 && !fs::exists(data + "/Data/save1"); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  ASSERT_TRUE(fs::exists(data + "/Data/save1"));
  const std::string save = ffx::read_text(data + "/Data/save1"), config = ffx::read_text(data + "/config.ini");
  Outcome second = run("--headless --room rPlayerTest --slot 1 --steps 60 --data-dir " + data);
  kill(first, SIGKILL);
  waitpid(first, nullptr, 0);
  EXPECT_EQ(second.code, 0) << second.out;
  EXPECT_TRUE(has(second, "in use by another copy of the game")) << second.out;
  EXPECT_EQ(ffx::read_text(data + "/Data/save1"), save);
  EXPECT_EQ(ffx::read_text(data + "/config.ini"), config);
  // The lock went with the first copy, killed as it was.
  fs::remove(data + "/Data/save1");
  Outcome third = run("--headless --room rPlayerTest --slot 1 --steps 60 --data-dir " + data);
  EXPECT_EQ(third.code, 0) << third.out;
  EXPECT_FALSE(has(third, "in use")) << third.out;
  EXPECT_TRUE(fs::exists(data + "/Data/save1"));
}

// Saves live in the user's data folder, made on first use: $XDG_DATA_HOME/qlmr2, else
// ~/.local/share/qlmr2; --data-dir still picks another.
TEST_F(SaveFolder, SavesLiveInTheUsersDataFolder) {
  struct Case {
    std::string env, args, folder;
  } cases[] = {
      {"XDG_DATA_HOME=" + path("xdg"), "", path("xdg/qlmr2")},
      {"-u XDG_DATA_HOME HOME=" + path("home"), "", path("home/.local/share/qlmr2")},
      {"XDG_DATA_HOME=" + path("unused"), "--data-dir " + path("given"), path("given")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.env + " " + c.args);
    Outcome r = run("--headless --room rPlayerTest --steps 30 " + c.args, c.env);
    ASSERT_EQ(r.code, 0) << r.out;
    EXPECT_TRUE(fs::exists(c.folder + "/config.ini"));
    EXPECT_TRUE(fs::exists(c.folder + "/Data/save0"));
  }
  EXPECT_FALSE(fs::exists(path("unused")));
}

// A replay that is a folder cannot be read, like a missing one (exit 2); one far too big
// is not read at all; an empty one is told about and the run plays without input.
TEST_F(SaveFolder, ReplayFilesThatAreNoReplays) {
  fs::create_directories(path("folder.txt"));
  ffx::write_text(path("empty.txt"), "");
  ffx::write_text(path("huge.txt"), std::string(engine::kMaxReplayFileBytes + 1, '#'));
  struct Case {
    std::string file, must_say;
    int code;
  } cases[] = {
      {path("folder.txt"), "folder.txt: is a folder, not a replay file", 2},
      {path("huge.txt"), "huge.txt: 4194305 bytes, more than the 4194304", 2},
      {path("empty.txt"), "empty.txt: the replay holds no input", 0},
  };
  for (const Case& c : cases) {
    Outcome r = run("--headless --room rPlayerTest --steps 5 --replay " + c.file + " --data-dir " + path("data"));
    EXPECT_EQ(r.code, c.code) << c.file << "\n" << r.out;
    EXPECT_TRUE(has(r, c.must_say)) << r.out;
  }
}

// Text that is not UTF-8 (here a stage title from a damaged table) reaches the dump
// escaped, not as an abort.
TEST_F(SaveFolder, DumpWritesTextThatIsNotUtf8Escaped) {
  std::string table = ffx::read_text(std::string(QLMR_SOURCE_DIR) + "/assets/data/qlmr_stage_info.txt");
  size_t row4 = 0;
  for (int i = 0; i < 4; ++i) row4 = table.find("\r\n", row4) + 2;
  table.insert(row4, "Bad\xff\xc3(");
  ffx::write_text(path("data/qlmr_stage_info.txt"), table);
  Outcome r = run("--headless --stage 4 --steps 20 --data-dir " + path("data") + " --dump " + path("dump.json"));
  ASSERT_EQ(r.code, 0) << r.out;
  auto d = nlohmann::json::parse(text("dump.json"), nullptr, false);
  ASSERT_FALSE(d.is_discarded());
  bool seen = false;
  for (auto& i : d["instances"])
    if (i["object"] == "objMirvoStageIntro") {
      seen = true;
      EXPECT_EQ(i["vars"]["stage_title"].get<std::string>().substr(0, 12), "Bad\\xFF\\xC3(");
    }
  EXPECT_TRUE(seen);
}

// An image or a sound replaced by a folder, and an image of the wrong size, are each told
// in one line naming the file; the game draws and plays its stand-ins. The program runs
// from a folder of its own, whose art and audio hold only the damaged files.
TEST_F(SaveFolder, AssetFilesThatAreFoldersOrOfTheWrongSize) {
  const fs::path bin = dir_ / "program";
  fs::create_directories(bin / "assets" / "manifests");
  fs::create_directories(bin / "assets" / "art" / "sprPlayerIdle.png");
  fs::create_directories(bin / "assets" / "audio" / "sndSwitch.ogg");
  fs::create_directory_symlink(fs::path(QLMR_SOURCE_DIR) / "assets" / "shaders", bin / "assets" / "shaders");
  fs::copy(fs::path(QLMR_SOURCE_DIR) / "assets" / "data", bin, fs::copy_options::recursive);
  fs::copy_file(QLMR_BIN, bin / "qlmr2");
  const std::string game = (bin / "qlmr2").string();
  Outcome r = run("--headless --room rPlayerTest --steps 5 --data-dir " + path("data"), "", game);
  ASSERT_EQ(r.code, 0) << r.out;
  EXPECT_TRUE(has(r, "asset sprPlayerIdle: " + (bin / "assets/art/sprPlayerIdle.png").string() + " is not a file"))
      << r.out;
  EXPECT_TRUE(has(r, "asset sndSwitch: " + (bin / "assets/audio/sndSwitch.ogg").string() + " is not a file"))
      << r.out;
  // The size is met when the image is drawn, in a window.
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display for the image size case";
  fs::remove(bin / "assets" / "art" / "sprPlayerIdle.png");
  fs::copy_file(fs::path(QLMR_SOURCE_DIR) / "assets" / "art" / "Blocks.png", bin / "assets" / "art" / "sprPlayerIdle.png");
  r = run("--room rPlayerTest --steps 5 --seed 0 --data-dir " + path("data") + " --screenshot " + path("shot.png"),
          "SDL_AUDIODRIVER=dummy", game);
  ASSERT_EQ(r.code, 0) << r.out;
  EXPECT_TRUE(has(r, "sprite sprPlayerIdle: image " + (bin / "assets/art/sprPlayerIdle.png").string() + " is "))
      << r.out;
  EXPECT_TRUE(has(r, "expected 4 frames of 32x32")) << r.out;
}

// The credits text: an empty file and one of random bytes each give one line naming the
// file and the fault; what is not text shows as '?', never as bytes the font cannot draw.
TEST_F(SaveFolder, CreditsThatAreEmptyOrNotText) {
  struct Case {
    const char* name;
    std::string text, must_say;
    size_t lines;
  } cases[] = {
      {"qa_credits_empty.txt", "", "credits: qa_credits_empty.txt is empty", 0},
      {"qa_credits_blank.txt", "\r\n \r\n", "credits: qa_credits_blank.txt is empty", 0},
      {"qa_credits_random.txt", std::string("\x89PNG\x00\x1a\xff\r\nok\xc3", 12),
       "credits: qa_credits_random.txt holds 5 bytes that are not text (the first at byte 0)", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string file = engine::program_dir() + "/" + c.name;
    ffx::write_text(file, c.text);
    debug_.clear();
    std::vector<std::string> lines = creditsReadLines(c.name);
    fs::remove(file);
    EXPECT_EQ(lines.size(), c.lines);
    int told = 0;
    for (const auto& l : debug_) told += l.rfind("credits: ", 0) == 0;
    EXPECT_EQ(told, 1);
    EXPECT_TRUE(debug_has(c.must_say));
    for (const auto& l : lines)
      for (char ch : l) EXPECT_TRUE(static_cast<unsigned char>(ch) >= 0x20 && static_cast<unsigned char>(ch) < 0x7F) << l;
  }
}

}  // namespace
