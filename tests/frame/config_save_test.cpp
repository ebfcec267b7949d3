// config.ini defaults, clamps and bad values; the save record's round trip, its check and its file.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <set>

#include "assets/rooms.h"
#include "frame/menus.h"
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

// The file is written back with the game's settings alone: damage and keys of no use to
// the game are told in one line and dropped; a volume past its ends is that end, told.
TEST_F(FrameConfig, WrittenBackWithTheGamesSettingsAlone) {
  load_with("[Settings]\nVolume_level=1e308\n\x01\x02junk\xff\n[Evil]\nx=1\n;a remark\n[Controls]\nJump=65\n");
  EXPECT_EQ(global.volumeLevel, 100);
  EXPECT_EQ(global.jumpButton[0], 65);
  const std::string file = (dir_ / "config.ini").string();
  EXPECT_TRUE(debug_has(file + ": Settings/Volume_level = \"1e308\" is out of range; 100 is used"));
  EXPECT_TRUE(debug_has(file + ": 3 lines that hold no setting of the game (the first is line 3)"));
  std::string c = config();
  for (const char* gone : {"junk", "Evil", "\nx=", "remark"})
    EXPECT_EQ(c.find(gone), std::string::npos) << gone << "\n" << c;
  EXPECT_NE(c.find("Jump=\"65.000000\""), std::string::npos);
  EXPECT_NE(c.find("Volume_level=\"100.000000\""), std::string::npos);
  // What the game wrote reads back without a word.
  debug_.clear();
  scrLoadConfig();
  EXPECT_FALSE(debug_has("config.ini: "));
  EXPECT_EQ(config(), c);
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
  EXPECT_EQ(global.death, 0);  // a new game's count, and the key named
  EXPECT_TRUE(debug_contains("death = \"lots\" is not a number; the start value 0 is used"));
  EXPECT_EQ(global.difficulty, 3);  // missing: the value stays
  // A room name that the game lacks, or no saveRoom at all, is refused without the check line.
  debug_.clear();
  EXPECT_FALSE(frameLoadSaveText(signed_record([](double m) { ds_map_replace(m, "saveRoom", std::string("rNope")); })));
  EXPECT_FALSE(frameLoadSaveText(signed_record([](double m) { ds_map_delete(m, "saveRoom"); })));
  EXPECT_FALSE(frameLoadSaveText(signed_record([](double m) { ds_map_replace(m, "saveRoom", 3); })));
  EXPECT_FALSE(debug_has("md5 doesn't match"));
}

// Each number of a record whose check holds is read against its key's range: a value of
// another kind or outside it takes the key's start value, told in one line that names the
// file and the key; values within the range are taken as they stand.
TEST_F(FrameSaveKeys, ValuesOutsideTheirRangeTakeTheStartValue) {
  struct Case {
    const char* key;
    std::function<void(double, const char*)> put;
    double (*got)();
    double want;
    const char* told;  // what the line says of the value ("" when it is taken)
  };
  auto num = [](double v) { return [v](double m, const char* k) { ds_map_replace(m, k, v); }; };
  auto list = [](double m, const char* k) {
    double l = ds_list_create();
    ds_list_add(l, 1);
    ds_map_delete(m, k);
    ds_map_add_list(m, k, l);
  };
  const Case cases[] = {
      {"death", list, [] { return global.death; }, 0, "a list"},
      {"death", num(41), [] { return global.death; }, 41, ""},
      {"death", num(-1), [] { return global.death; }, 0, "-1 is outside 0 to 1000000000"},
      {"death", num(2.5), [] { return global.death; }, 0, "2.50 is outside"},
      {"time", num(1e308), [] { return global.time; }, 0, "is outside 0 to"},
      {"time", num(3725.5), [] { return global.time; }, 3725.5, ""},
      {"currentPlayerHat", num(9223372036854775808.0), [] { return global.currentPlayerHat; }, -1,
       "is outside -1 to 13"},
      {"currentPlayerHat", num(13), [] { return global.currentPlayerHat; }, 13, ""},
      {"currentPlayerPet", num(4), [] { return global.currentPlayerPet; }, -1, "4 is outside -1 to 3"},
      {"saveGrav", num(0), [] { return global.saveGrav; }, 1, "0 is outside"},
      {"difficulty", num(7), [] { return global.difficulty; }, 0, "7 is outside 0 to 3"},
      {"savePlayerX", num(-1e300), [] { return global.savePlayerX; }, 0, "is outside"},
      {"saveSecretItem[3]", num(5), [] { return global.saveSecretItem[3]; }, 0, "5 is outside 0 to 1"},
      {"savePlayerHat[2]", [](double m, const char* k) { ds_map_replace(m, k, std::string("yes")); },
       [] { return global.savePlayerHat[2]; }, 0, "\"yes\" is not a number"},
      {"saveSeed", num(1.5), [] { return global.saveSeed; }, -1, "1.50 is outside"},
      {"saveStage", num(12), [] { return global.saveStage; }, 12, ""},
      {"stageTime[42]", num(-3), [] { return global.stageTime[42]; }, 0, "-3 is outside"},
      {"mirvo_remaining_cash", num(1e308), [] { return global.remaining_cash; }, 70, "is outside"},
  };
  const std::string file = slot_path(1);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + ": " + c.told);
    global.savenum = 1;
    ffx::write_text(file, signed_record([&](double m) { c.put(m, c.key); }));
    debug_.clear();
    scrLoadGame(true);
    EXPECT_FALSE(debug_has("Save invalid!"));
    EXPECT_EQ(c.got(), c.want);
    int lines = 0;
    for (const auto& l : debug_)
      if (l.rfind(file + ": " + c.key + " = ", 0) == 0) {
        ++lines;
        EXPECT_NE(l.find(c.told), std::string::npos) << l;
        EXPECT_NE(l.find("the start value " + string(c.want) + " is used"), std::string::npos) << l;
      }
    EXPECT_EQ(lines, *c.told ? 1 : 0);
    fx::reset();
    ASSERT_TRUE(boot());
  }
}

// The ranges cover every number the record holds, and a record the game writes fits them.
TEST_F(FrameSaveKeys, EveryNumberOfTheRecordHasARange) {
  double m = frameDecodeSaveMap(frameSaveText());
  std::set<std::string> ranged;
  for (const SaveKeyRange& r : frameSaveKeyRanges()) {
    EXPECT_TRUE(ranged.insert(r.key).second) << r.key << " twice";
    EXPECT_TRUE(r.start >= r.lo && r.start <= r.hi) << r.key;
    ASSERT_TRUE(ds_map_exists_key(m, r.key)) << r.key << " is not in the record";
    double v = frameMapNumber(m, r.key, std::nan(""));
    EXPECT_TRUE(v >= r.lo && v <= r.hi) << r.key << " = " << v;
  }
  for (Value k = ds_map_find_first(m); !k.is_undefined(); k = ds_map_find_next(m, k))
    if (ds_map_find_value(m, k).is_real()) {
      EXPECT_TRUE(ranged.count(k.str())) << k.str() << " has no range";
    }
  ds_map_destroy(m);
}

// A record full of bad values says so in a few lines, then how many more there were.
TEST_F(FrameSaveKeys, ManyBadValuesGiveAFewLines) {
  std::string t = signed_record([](double m) {
    for (const SaveKeyRange& r : frameSaveKeyRanges()) ds_map_replace(m, r.key, std::string("x"));
  });
  debug_.clear();
  ASSERT_TRUE(frameLoadSaveText(t, "the file"));
  int lines = 0;
  for (const auto& l : debug_) lines += l.rfind("the file: ", 0) == 0;
  EXPECT_LE(lines, 6);
  EXPECT_TRUE(debug_has("the file: " + std::to_string(frameSaveKeyRanges().size() - 5) + " more faults"));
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

// A save that fails is told to the player with its reason, on screen while saves keep
// failing (once on the debug output); the game plays on, saves try again, and the first
// that lands says so. The faults: an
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
    // The notice stays for as long as saves fail; play went on all along.
    fx::step(410);
    EXPECT_EQ(frameSaveNotice(), std::string("Progress not saved: ") + f.reason);
    // The same fault again is not told again on the debug output.
    global.death = 2;
    scrSaveGame(false);
    EXPECT_EQ(frameSaveNotice(), std::string("Progress not saved: ") + f.reason);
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

// A save every step on a disk that refuses them: a few tries say so, then one a second;
// the newest record waits meanwhile, and lands once the disk takes it again.
TEST_F(FrameSave, SavesFailingEveryStepAreToldAFewTimes) {
  global.saveRoom = "rTitle";
  debug_.clear();
  io_fail_next_writes(1000000);
  for (int i = 1; i <= 500; ++i) {
    global.death = i;
    scrSaveGame(false);
    fx::step();
  }
  int lines = 0;
  for (const auto& l : debug_) lines += l.find(slot_path(1)) != std::string::npos;
  EXPECT_LE(lines, 3 + 500 / 50 + 1);
  EXPECT_GE(lines, 3);
  EXPECT_FALSE(std::filesystem::exists(slot_path(1)));
  EXPECT_EQ(frameSaveNotice(), "Progress not saved: disk full");
  io_fail_next_writes(0);
  fx::step(60);
  global.death = 0;
  ASSERT_TRUE(frameLoadSaveText(ffx::read_text(slot_path(1))));
  EXPECT_EQ(global.death, 500);
  EXPECT_EQ(frameSaveNotice(), "Saving works again");
}

// A copy that cannot take the save folder's lock (it is a folder; another copy holds it)
// writes nothing there: no save, no settings, no erase. The player is told at the start,
// the notice stays, and a new game, an erase or a save point each say so again.
TEST_F(FrameSave, WithoutTheLockNothingIsWritten) {
  namespace fs = std::filesystem;
  struct Case {
    const char* name;
    std::function<int(const fs::path&)> hold;  // a descriptor to close afterwards, or -1
    const char* why;
  } cases[] = {
      {"the lock is a folder", [](const fs::path& d) { fs::create_directories(d / "qlmr2.lock"); return -1; },
       "qlmr2.lock in the save folder is a folder"},
      {"another copy holds it",
       [](const fs::path& d) {
         int fd = ::open((d / "qlmr2.lock").c_str(), O_RDWR | O_CREAT, 0644);
         ::flock(fd, LOCK_EX);
         return fd;
       },
       "another copy of the game is using the save folder"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path d = dir_ / (std::string("held_") + std::to_string(&c - cases));
    ffx::write_text((d / "Data" / "save2").string(), "the other copy's save");
    ffx::write_text((d / "config.ini").string(), "[Settings]\nVolume_level=40\n[Other]\nkeep=1\n");
    set_data_dir(d.string());
    int fd = c.hold(d);
    scrLoadConfig();  // a game start
    const std::string notice = std::string("Saving is off: ") + c.why;
    EXPECT_EQ(frameSaveNotice(), notice);
    EXPECT_EQ(global.volumeLevel, 40);
    long written = frameSavesWritten();
    global.savenum = 1;
    scrSaveGame(true);
    EXPECT_EQ(frameSaveNotice(), "Saving is off: progress not saved");
    global.volumeLevel = 10;
    scrSaveConfig();
    EXPECT_TRUE(frameStartNewGame(2));
    EXPECT_EQ(frameSaveNotice(), "Saving is off: Save 2 is not erased");
    EXPECT_TRUE(frameStartNewGame(3));
    EXPECT_EQ(frameSaveNotice(), "Saving is off: this game will not be saved");
    fx::step(400);
    EXPECT_EQ(frameSaveNotice(), notice);  // still there, long after
    EXPECT_EQ(frameSavesWritten(), written);
    EXPECT_FALSE(fs::exists(d / "Data" / "save1"));
    EXPECT_EQ(ffx::read_text((d / "Data" / "save2").string()), "the other copy's save");
    EXPECT_EQ(ffx::read_text((d / "config.ini").string()), "[Settings]\nVolume_level=40\n[Other]\nkeep=1\n");
    EXPECT_FALSE(debug_has("could not write"));
    if (fd >= 0) ::close(fd);
    fs::remove_all(d / "qlmr2.lock");
    // The lock free again: the next game start saves.
    scrLoadConfig();
    EXPECT_EQ(frameSaveNotice(), "");
    scrSaveGame(true);
    EXPECT_TRUE(fs::exists(d / "Data" / "save1"));
  }
  set_data_dir(dir_.string());
  frameTakeSaveLock();
}

// A slot's place holding what is not a file (a pipe, links that lead nowhere or in a loop,
// a link to a device) is unreadable, never empty: no new game starts over it and no save
// replaces it.
TEST_F(FrameSave, SlotsThatAreNoFilesAreLeftAlone) {
  namespace fs = std::filesystem;
  const fs::path slot = slot_path(1);
  struct Case {
    const char* name;
    std::function<void()> make;
  } cases[] = {
      {"named pipe", [&] { ::mkfifo(slot.c_str(), 0644); }},
      {"dangling link", [&] { fs::create_symlink(dir_ / "nowhere", slot); }},
      {"looping link", [&] { fs::create_symlink(slot, slot); }},
      {"link to a device", [&] { fs::create_symlink("/dev/null", slot); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::create_directories(slot.parent_path());
    c.make();
    const fs::file_type type = fs::symlink_status(slot).type();
    EXPECT_EQ(frameSlotState("Data\\save1"), SlotState::Unreadable);
    auto* classic = instance_create<objDifficultyMenu>(0, 0);
    EXPECT_EQ(classic->unreadable, (std::vector<double>{1, 0, 0}));
    EXPECT_EQ(classic->exists, (std::vector<double>{0, 0, 0}));
    classic->instance_destroy();
    EXPECT_FALSE(frameStartNewGame(1));
    EXPECT_EQ(frameSaveNotice(), "Save 1 cannot be read; it is left as it is");
    global.savenum = 1;
    scrSaveGame(true);
    EXPECT_EQ(frameSaveNotice(), "Progress not saved: Save 1 is not a file");
    EXPECT_EQ(fs::symlink_status(slot).type(), type);
    fs::remove(slot);
    frameResetSaveNotice();
  }
  EXPECT_EQ(frameSlotState("Data\\save1"), SlotState::Empty);
  scrSaveGame(true);
  EXPECT_EQ(frameSlotState("Data\\save1"), SlotState::File);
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
