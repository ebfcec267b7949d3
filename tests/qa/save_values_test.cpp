// Saves whose check matches but whose numbers lie far outside what the game writes
// (hand-edited files), and damaged files read by the save-file menu.
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>

#include "../stageflow/stageflow_fixture.h"
#include "frame/menus.h"
#include "frame/save.h"
#include "frame/scripts.h"

using namespace engine;

namespace {

class QaSaveValues : public sfx::StageflowTest {
 protected:
  std::string slot_path(int n) { return (dir_ / "Data" / ("save" + std::to_string(n))).string(); }
  void write(const std::string& path, const std::string& text) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << text;
  }
  // The current record with `edit` applied and a fresh check.
  std::string signed_record(const std::function<void(double)>& edit) {
    double m = frameDecodeSaveMap(frameSaveText());
    ds_map_delete(m, "mapMd5");
    edit(m);
    ds_map_add(m, "mapMd5", md5_string_unicode(json_encode(m) + global.md5StrAdd));
    std::string out = base64_encode(json_encode(m));
    ds_map_destroy(m);
    return out;
  }
};

TEST_F(QaSaveValues, IndexAndDirectionKeysOutOfRangeTakeTheStartValue) {
  struct Case {
    const char* key;
    double value;
    bool taken;
  } cases[] = {
      {"saveGrav", -1, true},      {"saveGrav", 0, false},        {"saveGrav", 0.5, false},
      {"saveGrav", 1e300, false},  {"saveStage", 12, true},       {"saveStage", 0, true},
      {"saveStage", 42, true},     {"saveStage", 43, false},      {"saveStage", -1, false},
      {"saveStage", 41.5, false},  {"saveStage", 1e300, false},   {"timeMicro", 999999, true},
      {"timeMicro", 1e300, false}, {"timeMicro", -1e300, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " = " + std::to_string(c.value));
    global.saveRoom = "rTitle";
    global.saveGrav = 1;
    global.saveStage = 7;
    global.timeMicro = 5;
    std::string t = signed_record([&](double m) { ds_map_replace(m, c.key, c.value); });
    debug_.clear();
    ASSERT_TRUE(frameLoadSaveText(t));
    double got = std::string(c.key) == "saveGrav" ? global.saveGrav
                 : std::string(c.key) == "saveStage" ? global.saveStage
                                                      : global.timeMicro;
    // Refused: a new game's value, never the one the game held before.
    double start = std::string(c.key) == "saveGrav" ? 1 : std::string(c.key) == "saveStage" ? 42 : 0;
    EXPECT_EQ(got, c.taken ? c.value : start);
    EXPECT_EQ(debugHas(std::string(c.key) + " = "), !c.taken);
  }
}

// Each edited save is loaded and then played: run, jump, shoot, pause, restart.
// A value outside what a game can hold is refused and the key's start value taken,
// with a debug line naming the file and the key; the far ends of what a game can hold
// are taken as they stand, and play goes on with them.
TEST_F(QaSaveValues, ExtremeNumbersLoadAndPlay) {
  struct Case {
    const char* key;
    double value;
    bool refused;
  } cases[] = {
      {"saveGrav", 0, true},
      {"saveGrav", 1e300, true},
      {"saveStage", 1e300, true},
      {"saveStage", 2.5e9, true},
      {"timeMicro", 1e308, true},
      {"currentPlayerHat", 1e300, true},
      {"currentPlayerPet", -1e300, true},
      {"savePlayerX", 1e300, true},
      {"savePlayerY", -1e300, true},
      {"death", 1e308, true},
      {"time", 1e308, true},
      {"attemptTime", 1e308, true},
      {"difficulty", 1e300, true},
      {"savePermaNumJumps", 1e300, true},
      {"savePermaNumJumps", -1e300, true},
      {"stageTime[3]", 1e308, true},
      // The far ends of what a game may hold are taken as they stand.
      {"death", 1e9, false},
      {"time", 3e9, false},
      {"currentPlayerHat", 13, false},
      {"savePermaNumJumps", 1000, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " = " + std::to_string(c.value));
    ASSERT_TRUE(play("rPlayerTest"));
    fx::step(3);
    global.saveRoom = "rPlayerTest";
    if (auto* p = kid()) {
      global.savePlayerX = p->x;
      global.savePlayerY = p->y;
    }
    // What the game holds for the key, as it would write it.
    auto held = [&c] {
      double m = frameDecodeSaveMap(frameSaveText());
      double v = frameMapNumber(m, c.key, -12345);
      ds_map_destroy(m);
      return v;
    };
    write(slot_path(1), signed_record([&](double m) { ds_map_replace(m, c.key, c.value); }));
    global.savenum = 1;
    debug_.clear();
    scrLoadGame(true);
    EXPECT_FALSE(debugHas("Save invalid!"));
    double start = -12345;
    for (const SaveKeyRange& r : frameSaveKeyRanges())
      if (r.key == c.key) start = r.start;
    EXPECT_EQ(held(), c.refused ? start : c.value);
    EXPECT_EQ(debugHas(slot_path(1) + ": " + c.key + " = "), c.refused);
    EXPECT_TRUE(global.grav == 1 || global.grav == -1);
    EXPECT_EQ(global.stage, global.saveStage);
    hold(vk_right);
    for (int i = 0; i < 60; ++i) {
      if (i % 10 == 0) press(vk_shift);
      fx::step();
    }
    press('Z');
    press(vk_escape);
    fx::step(5);
    press(vk_escape);
    fx::step(5);
    release(vk_right);
    press('R');
    fx::step(20);
    EXPECT_TRUE(global.grav == 1 || global.grav == -1);
    EXPECT_EQ(room, room_get_index("rPlayerTest"));
    fx::reset();
  }
}

// The menu reads every slot without the check, so a damaged file can hold anything.
TEST_F(QaSaveValues, MenuShowsDamagedSlotsWithoutTrouble) {
  ASSERT_TRUE(play("rPlayerTest"));
  write(slot_path(1), base64_encode(R"({"time":1e308,"death":1e308,"difficulty":1e300,"saveGameClear":1})"));
  write(slot_path(2), base64_encode(R"({"time":-1e308,"difficulty":-1e300,"saveBossItem[0]":1e300})"));
  write(slot_path(3), std::string("\xff\xfe\x00garbage", 10));
  auto* menu = instance_create<objDifficultyMenu>(0, 0);
  fx::step(3);
  ASSERT_EQ(menu->timeStr.size(), 3u);
  std::regex shape(R"(-?\d+:\d\d:\d\d)");
  for (const auto& t : menu->timeStr) EXPECT_TRUE(std::regex_match(t, shape)) << t;
  EXPECT_EQ(menu->timeStr[2], "0:00:00");
}

TEST(QaFormatTime, HugeTimesKeepTheClockShape) {
  std::regex shape(R"(-?\d+:\d\d:\d\d)");
  for (double t : {0.0, 59.7, 3725.0, 1e15, 1e19, 1e308, -1e308, -3725.0}) {
    std::string s = formatTime(t);
    EXPECT_TRUE(std::regex_match(s, shape)) << t << " -> " << s;
    EXPECT_EQ(s[0] == '-', t < 0) << t;
  }
  EXPECT_EQ(formatTime(3725), "1:02:05");
}

}  // namespace
