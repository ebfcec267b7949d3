// config.ini defaults, clamps and bad values; the save record's round trip, its check and its file.
#include <sys/mount.h>

#include <cstdio>
#include <functional>

#include "assets/rooms.h"
#include "frame/save.h"
#include "frame/scripts.h"
#include "frame_fixture.h"
#include "player/objPlayer.h"

namespace {

using namespace engine;

class FrameConfig : public ffx::FrameTest {
 protected:
  void load_with(const std::string& settings) {
    ffx::write_text((dir_ / "config.ini").string(), settings);
    scrLoadConfig();
  }
};

TEST_F(FrameConfig, MissingFileIsWrittenCompleteWithDefaults) {
  scrLoadConfig();
  std::string c = config();
  for (const char* want :
       {"[Settings]", "Mute_music=\"0.000000\"", "Volume_level=\"100.000000\"", "Fullscreen_mode=\"0.000000\"",
        "Smoothing_mode=\"0.000000\"", "Vsync_mode=\"0.000000\"", "Original_death_sound=\"0.000000\"",
        "Reduce_effects=\"0.000000\"", "[Controls]", "Left=\"37.000000\"", "Pause=\"27.000000\"",
        "Align_right=\"68.000000\"", "[Controller]", "Index=\"-1.000000\"", "Jump=\"32769.000000\"",
        "Pause=\"32778.000000\"", "[Misc]", "skipGameIntro=\"0.000000\""})
    EXPECT_NE(c.find(want), std::string::npos) << want << "\n" << c;
  EXPECT_EQ(global.menuAcceptButton, (Binding{16, 32769}));
  EXPECT_EQ(global.menuOptionsButton, (Binding{13, 32777}));
}

TEST_F(FrameConfig, VolumeIsFlooredAndClamped) {
  struct Case {
    const char* text;
    double want;
  } cases[] = {{"150", 100}, {"-5", 0}, {"55.9", 55}, {"100", 100}, {"abc", 100}, {"nan", 100}, {"7 apples", 100}};
  for (const auto& c : cases) {
    load_with(std::string("[Settings]\nVolume_level=") + c.text + "\n");
    EXPECT_EQ(global.volumeLevel, c.want) << c.text;
    EXPECT_NE(config().find("Volume_level=\"" + std::to_string(static_cast<int>(c.want)) + ".000000\""),
              std::string::npos)
        << c.text;
  }
}

TEST_F(FrameConfig, MissingKeysTakeDefaultsAndOthersAreReadAsTheyStand) {
  load_with("[Controls]\nJump=65\nShoot=\"not a key\"\n[Settings]\nSmoothing_mode=1\n[Controller]\nIndex=2\n");
  EXPECT_EQ(global.jumpButton[0], 65);
  EXPECT_EQ(global.shootButton[0], 90);  // present but no number: its default
  EXPECT_EQ(global.leftButton[0], 37);   // missing: default
  EXPECT_EQ(global.jumpButton[1], 32769);
  EXPECT_EQ(global.smoothingMode, 1);
  EXPECT_EQ(global.controllerIndex, 2);
  // Menu keys never move with the file.
  load_with("[Controls]\nLeft=1\n");
  EXPECT_EQ(global.menuLeftButton, (Binding{37, 32783}));
}

// Every key is read against its kind; a value outside it is told once, with its key and
// the default taken, and the default is what the file is written back with.
TEST_F(FrameConfig, ValuesOutsideTheirKindTakeTheDefault) {
  struct Case {
    const char* section;
    const char* key;
    const char* value;
    double (*got)();
    double want;
    bool told;
  } cases[] = {
      {"Settings", "Volume_level", "\"loud\"", [] { return global.volumeLevel; }, 100, true},
      {"Settings", "Mute_music", "7", [] { return global.muteMusic; }, 0, true},
      {"Settings", "Fullscreen_mode", "0.5", [] { return global.fullscreenMode; }, 0, true},
      {"Settings", "Reduce_effects", "1", [] { return global.reduceEffects; }, 1, false},
      {"Controls", "Jump", "\"-5\"", [] { return global.jumpButton[0]; }, 16, true},
      {"Controls", "Jump", "\"99999999\"", [] { return global.jumpButton[0]; }, 16, true},
      {"Controls", "Left", "\"1e308\"", [] { return global.leftButton[0]; }, 37, true},
      {"Controls", "Left", "65.5", [] { return global.leftButton[0]; }, 37, true},
      {"Controls", "Left", "65", [] { return global.leftButton[0]; }, 65, false},
      {"Controller", "Jump", "90", [] { return global.jumpButton[1]; }, 32769, true},  // a key, not a button
      {"Controller", "Jump", "32770", [] { return global.jumpButton[1]; }, 32770, false},
      {"Controller", "Index", "99", [] { return global.controllerIndex; }, -1, true},
      {"Misc", "skipGameIntro", "inf", [] { return global.skipGameIntro; }, 0, true},
  };
  for (const auto& c : cases) {
    std::string line = std::string(c.key) + "=" + c.value;
    SCOPED_TRACE(line);
    debug_.clear();
    load_with(std::string("[") + c.section + "]\n" + line + "\n");
    EXPECT_EQ(c.got(), c.want);
    int told = 0;
    for (const auto& l : debug_)
      if (l.find(std::string("config.ini: ") + c.section + "/" + c.key + " = ") != std::string::npos) {
        ++told;
        EXPECT_NE(l.find("the default " + string(c.want) + " is used"), std::string::npos) << l;
      }
    EXPECT_EQ(told, c.told ? 1 : 0);
    // Written back as taken: the next start reads it without a word.
    debug_.clear();
    scrLoadConfig();
    EXPECT_EQ(c.got(), c.want);
    EXPECT_FALSE(debug_has("config.ini: "));
  }
}

TEST_F(FrameConfig, FailedWriteKeepsThePreviousFile) {
  scrLoadConfig();
  std::string before = config();
  global.volumeLevel = 30;
  io_fail_next_writes(1);
  scrSaveConfig();
  EXPECT_EQ(config(), before);
  EXPECT_TRUE(debug_has("could not write"));
  scrSaveConfig();
  EXPECT_NE(config().find("Volume_level=\"30.000000\""), std::string::npos);
}

TEST_F(FrameConfig, CaptionTexts) {
  // In this order each row changes one thing the caption shows (or, within a second, nothing).
  struct Case {
    const char* def;
    double started, death, time;
    const char* want;
  } cases[] = {{"Quillmarch 2", 0, 5, 100, "Quillmarch 2"},
               {"Quillmarch 2", 1, 0, 0, "Quillmarch 2 - Deaths: 0 Time: 0:00:00"},
               {"Quillmarch 2", 1, 12, 3725, "Quillmarch 2 - Deaths: 12 Time: 1:02:05"},
               {"Quillmarch 2", 1, 12, 3725.9, "Quillmarch 2 - Deaths: 12 Time: 1:02:05"},
               {"Quillmarch 2", 1, 12, 3726, "Quillmarch 2 - Deaths: 12 Time: 1:02:06"},
               {"Quillmarch 2", 1, 3, 59.7, "Quillmarch 2 - Deaths: 3 Time: 0:00:59"},
               {"Other", 1, 3, 59.7, "Other - Deaths: 3 Time: 0:00:59"},
               {"Other", 0, 3, 59.7, "Other"},
               {"Other", 0, 4, 61, "Other"},
               {"Quillmarch 2", 1, 1000, 36000, "Quillmarch 2 - Deaths: 1000 Time: 10:00:00"}};
  global.roomCaptionLast = "";
  for (const auto& c : cases) {
    global.roomCaptionDef = c.def;
    global.gameStarted = c.started;
    global.death = c.death;
    global.time = c.time;
    scrSetRoomCaption();
    EXPECT_EQ(global.roomCaptionLast, c.want);
    EXPECT_EQ(window_get_caption(), c.want);
  }
  // Whoever clears the last caption has the window's caption set again.
  window_set_caption("");
  global.roomCaptionLast = "";
  scrSetRoomCaption();
  EXPECT_EQ(window_get_caption(), "Quillmarch 2 - Deaths: 1000 Time: 10:00:00");
}

class FrameSave : public ffx::FrameTest {
 protected:
  void SetUp() override {
    ffx::FrameTest::SetUp();
    ASSERT_TRUE(boot());
    fx::step();
  }
  std::string slot_path(int n) { return (dir_ / "Data" / ("save" + std::to_string(n))).string(); }
  // Re-encodes a file's record with one value changed, keeping its old check value.
  std::string tampered(const std::string& text, const std::string& key, const Value& v) {
    double m = frameDecodeSaveMap(text);
    ds_map_replace(m, key, v);
    std::string out = base64_encode(json_encode(m));
    ds_map_destroy(m);
    return out;
  }
};

TEST_F(FrameSave, FullRecordRoundTrip) {
  global.savenum = 2;
  global.death = 17;
  global.time = 4242;
  global.timeMicro = 1234;
  global.stageDeath[7] = 3;
  global.stageTime[42] = 99;
  global.saveStage = 12;
  global.attemptDeath = 4;
  global.difficulty = 2;
  global.saveRoom = "rTitle";
  global.savePlayerX = 64;
  global.savePlayerY = 96;
  global.saveGrav = -1;
  global.currentPlayerHat = 3;
  global.currentPlayerPet = 1;
  global.lobbyMinigameHighScore = 77;
  global.skipFBIntro = 1;
  global.saveSecretItem[31] = 1;
  global.saveBossItem[39] = 1;
  global.saveStageCleared[35] = 1;
  global.saveStageCleared[0] = 1;
  global.saveCrystalStar[5] = 1;
  global.playerHat[13] = 1;
  global.playerPet[2] = 1;
  global.saveTheme = 1;
  global.saveSeed = 555;
  global.saveLayout = 6;
  global.pulkoSaveProgress[11] = 8;
  scrSaveGame(false);
  std::string text = ffx::read_text(slot_path(2));
  ASSERT_FALSE(text.empty());
  EXPECT_EQ(text.find('\n'), std::string::npos);  // one line, no line end
  double m = frameDecodeSaveMap(text);
  ASSERT_GE(m, 0);
  // The tower-defence keys (4); death, time, timeMicro (3); two per stage row (43);
  // the 17 single values from saveStage to savePermaNumJumps; one per secret, boss
  // item, stage (0 to the last), crystal star, hat and pet; saveGameClear, saveTheme,
  // saveSeed, saveLayout (4); the 12 tower-defence progress slots; the check value.
  const double keys = 4 + 3 + 2 * 43 + 17 + global.secretItemTotal + global.bossItemTotal +
                      (global.totalNumberOfStages + 1) + global.totalNumberOfCrystalStars +
                      global.totalNumberOfHats + global.totalNumberOfPets + 4 + 12 + 1;
  EXPECT_EQ(keys, 259);
  EXPECT_EQ(ds_map_size(m), keys);
  EXPECT_TRUE(ds_map_find_value(m, "mapMd5").is_string());
  EXPECT_TRUE(ds_map_exists_key(m, "saveStageClear[35]"));
  ds_map_destroy(m);
  EXPECT_EQ(global.totalStagesCleared, 2);
  EXPECT_EQ(global.totalSecretsFound, 1);
  EXPECT_EQ(global.totalCrystalStarsFound, 1);
  Globals saved = global;
  global = Globals{};
  global.md5StrAdd = saved.md5StrAdd;
  ASSERT_TRUE(frameLoadSaveText(text));
  EXPECT_EQ(global.death, 17);
  EXPECT_EQ(global.time, 4242);
  EXPECT_EQ(global.timeMicro, 1234);
  EXPECT_EQ(global.stageDeath, saved.stageDeath);
  EXPECT_EQ(global.stageTime, saved.stageTime);
  EXPECT_EQ(global.saveStage, 12);
  EXPECT_EQ(global.attemptDeath, 4);
  EXPECT_EQ(global.difficulty, 2);
  EXPECT_EQ(global.saveRoom, "rTitle");
  EXPECT_EQ(global.savePlayerX, 64);
  EXPECT_EQ(global.savePlayerY, 96);
  EXPECT_EQ(global.saveGrav, -1);
  EXPECT_EQ(global.currentPlayerHat, 3);
  EXPECT_EQ(global.currentPlayerPet, 1);
  EXPECT_EQ(global.lobbyMinigameHighScore, 77);
  EXPECT_EQ(global.skipFBIntro, 1);
  EXPECT_EQ(global.saveSecretItem, saved.saveSecretItem);
  EXPECT_EQ(global.saveBossItem, saved.saveBossItem);
  EXPECT_EQ(global.saveStageCleared, saved.saveStageCleared);
  EXPECT_EQ(global.saveCrystalStar, saved.saveCrystalStar);
  // The hats and pets owned come back from what was set before saving, not from the
  // save copies, so a save that did not copy them is caught.
  EXPECT_EQ(global.savePlayerHat[13], 1);
  EXPECT_EQ(global.savePlayerPet[2], 1);
  EXPECT_EQ(global.saveTheme, 1);
  EXPECT_EQ(global.saveSeed, 555);
  EXPECT_EQ(global.saveLayout, 6);
  EXPECT_EQ(global.pulkoSaveProgress, saved.pulkoSaveProgress);
  EXPECT_EQ(global.saveTotalStagesCleared, 2);
  // The load proper hands the owned hats and pets to the game.
  global.playerHat.assign(global.playerHat.size(), 0);
  global.playerPet.assign(global.playerPet.size(), 0);
  ffx::write_text(slot_path(2), text);
  global.savenum = 2;
  scrLoadGame(true);
  ASSERT_EQ(global.playerHat.size(), global.totalNumberOfHats);
  ASSERT_EQ(global.playerPet.size(), global.totalNumberOfPets);
  for (int i = 0; i < static_cast<int>(global.totalNumberOfHats); ++i)
    EXPECT_EQ(global.playerHat[i], i == 13 ? 1 : 0) << "hat " << i;
  for (int i = 0; i < static_cast<int>(global.totalNumberOfPets); ++i)
    EXPECT_EQ(global.playerPet[i], i == 2 ? 1 : 0) << "pet " << i;
  EXPECT_EQ(global.currentPlayerHat, 3);
}

TEST_F(FrameSave, RefusedFilesChangeNothing) {
  global.saveRoom = "rTitle";
  global.death = 5;
  scrSaveGame(false);
  std::string good = ffx::read_text(slot_path(1));
  struct Case {
    const char* name;
    std::string text;
  } cases[] = {
      {"changed value, old check", tampered(good, "death", 6)},
      {"changed room, old check", tampered(good, "saveRoom", std::string("rMenu"))},
      {"check not a text", tampered(good, "mapMd5", 5)},
      {"not base64 json", "!!!not a save"},
      {"empty", ""},
      {"json but not an object", base64_encode("[1,2,3]")},
      {"one character changed", std::string(good).replace(10, 1, good[10] == 'A' ? "B" : "A")},
  };
  for (const auto& c : cases) {
    global.death = 99;
    EXPECT_FALSE(frameLoadSaveText(c.text)) << c.name;
    EXPECT_EQ(global.death, 99) << c.name;
  }
  EXPECT_TRUE(debug_has("md5 doesn't match"));
  EXPECT_TRUE(frameLoadSaveText(good));
  EXPECT_EQ(global.death, 5);
}

// Builds a record by hand so keys can be left out or given the wrong kind, with a valid check.
class FrameSaveKeys : public FrameSave {
 protected:
  std::string signed_record(const std::function<void(double)>& edit) {
    global.saveRoom = "rTitle";
    double m = frameDecodeSaveMap(frameSaveText());
    ds_map_delete(m, "mapMd5");
    edit(m);
    ds_map_add(m, "mapMd5", md5_string_unicode(json_encode(m) + global.md5StrAdd));
    std::string out = base64_encode(json_encode(m));
    ds_map_destroy(m);
    return out;
  }
};

TEST_F(FrameSaveKeys, MissingAndMistypedKeys) {
  global.attemptDeath = 9;
  global.attemptTime = 9;
  global.skipFBIntro = 1;
  global.death = 4;
  std::string t = signed_record([](double m) {
    ds_map_delete(m, "attemptDeath");
    ds_map_delete(m, "attemptTime");
    ds_map_delete(m, "skipFBIntro");
    ds_map_replace(m, "death", std::string("lots"));  // a text where a number belongs
    ds_map_delete(m, "difficulty");
    ds_map_delete(m, "savePermaNumJumps");
  });
  global.death = 11;
  global.savePermaNumJumps = 3;
  global.difficulty = 3;
  ASSERT_TRUE(frameLoadSaveText(t));
  EXPECT_EQ(global.attemptDeath, 0);
  EXPECT_EQ(global.attemptTime, 0);
  EXPECT_EQ(global.skipFBIntro, 0);
  EXPECT_TRUE(debug_contains("lacks skipFBIntro"));
  EXPECT_EQ(global.savePermaNumJumps, 2);  // an old record: the normal two jumps
  EXPECT_TRUE(debug_contains("lacks savePermaNumJumps"));
  EXPECT_EQ(global.death, 11);  // treated as missing: the value stays
  EXPECT_EQ(global.difficulty, 3);
  // A room name that the game lacks, or no saveRoom at all, is refused without the check line.
  debug_.clear();
  EXPECT_FALSE(frameLoadSaveText(signed_record([](double m) { ds_map_replace(m, "saveRoom", std::string("rNope")); })));
  EXPECT_FALSE(frameLoadSaveText(signed_record([](double m) { ds_map_delete(m, "saveRoom"); })));
  EXPECT_FALSE(frameLoadSaveText(signed_record([](double m) { ds_map_replace(m, "saveRoom", 3); })));
  EXPECT_FALSE(debug_has("md5 doesn't match"));
}

TEST_F(FrameSaveKeys, RecordWithoutGravityStageProgressReadsItAsZero) {
  global.pulkoSaveProgress.assign(12, 1.0);
  std::string older = signed_record([](double m) {
    for (int i = 0; i < 12; ++i) ds_map_delete(m, "pulkoSaveProgress[" + std::to_string(i) + "]");
  });
  std::string partial = signed_record([](double m) { ds_map_delete(m, "pulkoSaveProgress[4]"); });
  global.pulkoSaveProgress.assign(12, 1.0);
  debug_.clear();
  ASSERT_TRUE(frameLoadSaveText(older));
  EXPECT_EQ(global.pulkoSaveProgress, std::vector<double>(12, 0.0));
  EXPECT_TRUE(debug_has("pulkoSaveProgress"));
  // A record that has them keeps what it holds; only a missing one reads as 0.
  global.pulkoSaveProgress.assign(12, 0.0);
  debug_.clear();
  ASSERT_TRUE(frameLoadSaveText(partial));
  std::vector<double> want(12, 1.0);
  want[4] = 0;
  EXPECT_EQ(global.pulkoSaveProgress, want);
  EXPECT_TRUE(debug_has("pulkoSaveProgress"));
}

TEST_F(FrameSave, FailedWriteKeepsThePreviousFile) {
  global.death = 1;
  scrSaveGame(false);
  std::string before = ffx::read_text(slot_path(1));
  ASSERT_FALSE(before.empty());
  global.death = 2;
  io_fail_next_writes(1);
  scrSaveGame(false);
  EXPECT_EQ(ffx::read_text(slot_path(1)), before);
  EXPECT_TRUE(debug_has("could not write"));
  // Another slot's file is never touched by a save of this one.
  global.savenum = 3;
  scrSaveGame(false);
  EXPECT_EQ(ffx::read_text(slot_path(1)), before);
}

// A save that fails is told to the player once per run of failures, with its reason; the
// game plays on, every save tries again, and the first that lands says so. The faults: an
// injected one, a folder where the slot's file should be, a read-only folder and a full
// disk (the last two on small mounts of their own, where the machine lets a test mount).
TEST_F(FrameSave, FailedSavesAreToldOncePerRunOfFailures) {
  struct Fault {
    const char* name;
    const char* reason;  // what the notice names
    std::function<bool(const std::filesystem::path&)> make;  // false: this machine cannot make it
    std::function<void(const std::filesystem::path&)> mend;
  };
  namespace fs = std::filesystem;
  auto mount_tmpfs = [](const fs::path& at, const char* opts) {
    fs::create_directories(at);
    return ::mount("tmpfs", at.c_str(), "tmpfs", 0, opts) == 0;
  };
  const Fault faults[] = {
      {"injected", "disk full", [](const fs::path&) { io_fail_next_writes(3); return true; },
       [](const fs::path&) { io_fail_next_writes(0); }},
      {"folder in the slot's place", "Is a directory",
       [](const fs::path& d) { return fs::create_directories(d / "Data" / "save1"); },
       [](const fs::path& d) { fs::remove_all(d / "Data" / "save1"); }},
      {"read-only folder", "Read-only file system",
       [&](const fs::path& d) {
         return mount_tmpfs(d, "size=64k") && ::mount(nullptr, d.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
       },
       [](const fs::path& d) { ::mount(nullptr, d.c_str(), nullptr, MS_REMOUNT, "size=64k"); }},
      {"full disk", "No space left on device",
       [&](const fs::path& d) {
         if (!mount_tmpfs(d, "size=16k")) return false;
         std::ofstream fill(d / "filler", std::ios::binary);
         fill << std::string(64 * 1024, 'x');  // as much as fits
         return true;
       },
       [](const fs::path& d) { fs::remove(d / "filler"); }},
  };
  for (const Fault& f : faults) {
    SCOPED_TRACE(f.name);
    const fs::path d = dir_ / (std::string("slot_") + std::to_string(&f - faults));
    set_data_dir(d.string());
    if (!f.make(d)) {
      ::umount2(d.c_str(), MNT_DETACH);
      std::printf("skipped the %s case: this machine does not let a test mount a folder\n", f.name);
      continue;
    }
    frameResetSaveNotice();
    debug_.clear();
    global.savenum = 1;
    global.death = 1;
    scrSaveGame(true);
    EXPECT_EQ(frameSaveNotice(), std::string("Progress not saved: ") + f.reason);
    // The notice stays a while, then goes; play went on all along.
    fx::step(10);
    EXPECT_FALSE(frameSaveNotice().empty());
    fx::step(400);
    EXPECT_EQ(frameSaveNotice(), "");
    // The same fault again is not told again.
    global.death = 2;
    scrSaveGame(false);
    EXPECT_EQ(frameSaveNotice(), "");
    int told = 0;
    for (const auto& l : debug_) told += l.find("saving fails") != std::string::npos;
    EXPECT_EQ(told, 1);
    // Mended: the next save lands, and the player is told.
    f.mend(d);
    global.death = 3;
    scrSaveGame(false);
    EXPECT_EQ(frameSaveNotice(), "Saving works again");
    std::string text = ffx::read_text((d / "Data" / "save1").string());
    ASSERT_TRUE(frameLoadSaveText(text));
    EXPECT_EQ(global.death, 3);
    // Working saves say nothing more; a new failure is told again.
    fx::step(400);
    scrSaveGame(false);
    EXPECT_EQ(frameSaveNotice(), "");
    io_fail_next_writes(1);
    scrSaveGame(false);
    EXPECT_EQ(frameSaveNotice(), "Progress not saved: disk full");
    ::umount2(d.c_str(), MNT_DETACH);
  }
  set_data_dir(dir_.string());
}

TEST_F(FrameSave, InvalidSaveShowsMessageAndRestarts) {
  ffx::write_text(slot_path(1), "garbage");
  ffx::write_text(slot_path(2), "keep me");
  global.savenum = 1;
  scrLoadGame(true);
  EXPECT_TRUE(debug_has("Save invalid!"));
  fx::step(3);
  EXPECT_EQ(ffx::read_text(slot_path(2)), "keep me");
  EXPECT_EQ(ffx::read_text(slot_path(1)), "garbage");
  EXPECT_EQ(instance_number<objWorld>(), 1);
}

TEST_F(FrameSave, RestoreGoesToTheSavedRoomWithOneKid) {
  global.saveRoom = "rMenu";
  global.savePlayerX = 100;
  global.savePlayerY = 200;
  global.saveGrav = -1;
  global.saveStageCleared[4] = 1;
  global.stageCleared[4] = 0;
  global.death = 8;
  scrLoadGame(false);
  fx::step();
  EXPECT_EQ(room, rMenu);
  EXPECT_EQ(instance_number<objPlayer>(), 1);
  EXPECT_EQ(first<objPlayer>()->x, 100);
  EXPECT_EQ(global.grav, -1);
  EXPECT_EQ(global.stageCleared[4], 1);
  EXPECT_EQ(global.death, 8);
  EXPECT_EQ(global.gameStarted, 1);
}

}  // namespace
