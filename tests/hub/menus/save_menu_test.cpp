// The save-file menu: slot summaries from good, old, new and damaged files, and the
// roads from a slot into the game.
#include <sys/stat.h>

#include "assets/rooms.h"
#include "menus_fixture.h"
#include "player/objPlayer.h"

namespace {

using namespace engine;

class MenuSaves : public mfx::MenuTest {};

TEST(MenuSaveTime, HoursWithoutLimitThenTwoDigitMinutesAndSeconds) {
  struct Case {
    double t;
    const char* text;
  } cases[] = {{0, "0:00:00"}, {59, "0:00:59"}, {3600, "1:00:00"}, {3725, "1:02:05"}, {360000, "100:00:00"},
               {4000.7, "1:06:40"}};
  for (const auto& c : cases) EXPECT_EQ(menuFormatSaveTime(c.t), c.text) << c.t;
}

TEST_F(MenuSaves, SummariesOfGoodOldNewAndDamagedFiles) {
  auto record = [](const std::string& json) { return base64_encode(json) + "\n"; };
  struct Case {
    const char* what;
    std::string text;  // empty name: no file at all
    bool exists;
    const char* deaths;
    const char* time;
    double completion;
  } cases[] = {
      {"no file", "", false, "///", "//://://", 0},
      {"empty file", "\n", true, "///", "//://://", 0},
      {"not base64", "%%%% not a save %%%%\n", true, "///", "//://://", 0},
      {"not JSON", record("{\"death\": 3, "), true, "///", "//://://", 0},
      {"JSON, not a record", record("[1, 2, 3]"), true, "///", "//://://", 0},
      {"older file: only deaths and time", record("{\"death\": 7, \"time\": 59}"), true, "7", "0:00:59", 0},
      {"newer file: keys this game lacks",
       record("{\"death\": 12, \"time\": 3725, \"saveTotalStagesCleared\": 36, \"saveTotalSecretsFound\": 32,"
              " \"saveTotalCrystalStarsFound\": 6, \"saveGameClear\": 1, \"hatColour\": \"red\", \"x\": [1]}"),
       true, "12", "1:02:05", 100},
      {"words where numbers belong", record("{\"death\": \"lots\", \"time\": \"noon\", \"saveGameClear\": 1}"), true,
       "///", "//://://", 1},
      {"37 of 74 found", record("{\"saveTotalStagesCleared\": 20, \"saveTotalSecretsFound\": 17}"), true, "///",
       "//://://", 50},
      {"73 of 74 found", record("{\"saveTotalStagesCleared\": 35, \"saveTotalSecretsFound\": 32,"
                                " \"saveTotalCrystalStarsFound\": 6}"),
       true, "///", "//://://", 98},
  };
  for (const auto& c : cases) {
    std::filesystem::remove_all(dir_ / "Data");
    if (!c.text.empty() || c.exists) write("Data/save3", c.text);
    SaveSummary s = menuReadSlotSummary("Data\\save3");
    EXPECT_EQ(s.exists, c.exists) << c.what;
    EXPECT_EQ(s.deaths, c.deaths) << c.what;
    EXPECT_EQ(s.time, c.time) << c.what;
    EXPECT_EQ(s.completion_target, c.completion) << c.what;
  }
  // The file is named where it lies, as the player would look for it.
  EXPECT_TRUE(debug_contains((dir_ / "Data" / "save3").string() + " does not hold a save record"));
}

TEST_F(MenuSaves, MenuShowsEverySlotAndKeepsNoRecordsOpen) {
  save_slot(2, 12, 3725, 1);
  write("Data/save4", "garbage");
  to_title();
  double before = ds_map_create();
  auto* m = to_save_menu();
  double after = ds_map_create();
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->save_exists, (std::vector<double>{0, 1, 0, 1}));
  EXPECT_EQ(m->save_deaths[1], "12");
  EXPECT_EQ(m->save_time[1], "1:02:05");
  EXPECT_EQ(m->save_stages_cleared[1], 1);
  EXPECT_EQ(m->save_completion_target[1], 1);
  EXPECT_EQ(m->save_deaths[3], "///");
  for (double id = before + 1; id < after; ++id) EXPECT_FALSE(ds_map_exists(id)) << id;  // every record freed
  EXPECT_GT(after, before + 1);  // records were read in between
  fx::step(40);
  EXPECT_EQ(m->save_completion[1], 1);  // counted up after the opening
}

TEST_F(MenuSaves, CursorWrapsOverTheGridAndSubMenusToggleOnlyUpAndDown) {
  save_slot(1, 0, 0, 0);
  to_title();
  auto* m = to_save_menu();
  ASSERT_EQ(m->active, 1);
  struct Move {
    int key;
    double to;
  } moves[] = {{vk_left, 3}, {vk_up, 1}, {vk_right, 2}, {vk_down, 0}, {vk_up, 2}, {vk_down, 0}};
  for (const auto& mv : moves) {
    tap(mv.key);
    EXPECT_EQ(m->save_index, mv.to) << mv.key;
  }
  tap(vk_shift, 30);  // a used slot: "Continue" / "New Game" after the content fade
  ASSERT_EQ(m->sub_menu_index[0], 1);
  EXPECT_EQ(m->active, 1);
  tap(vk_left);
  EXPECT_EQ(m->option_index[0], 0);
  tap(vk_up);
  EXPECT_EQ(m->option_index[0], 1);
  tap(vk_down);
  EXPECT_EQ(m->option_index[0], 0);
  tap(90, 30);  // back to the summary
  EXPECT_EQ(m->sub_menu_index[0], 0);
  tap(vk_escape, 20);  // back out: the boxes fade over 20 steps, then 20 more
  EXPECT_EQ(title().can_interact, 0);
  fx::step(20);
  EXPECT_EQ(instance_number<objNewSaveFileMenu>(), 0);
  EXPECT_EQ(title().can_interact, 1);
}

TEST_F(MenuSaves, EmptySlotStartsANewGameInTheReception) {
  to_title();
  auto* m = to_save_menu();
  tap(vk_right);
  press(vk_enter);  // an empty slot: no question
  EXPECT_EQ(m->fade_in_overlay, 1);
  fx::step(69);
  EXPECT_EQ(room, rNewTitle);
  fx::step();
  EXPECT_EQ(room, rLobbyReception);
  EXPECT_EQ(global.savenum, 2);
  EXPECT_EQ(global.gameStarted, 1);
  // The reception's hub start saves on arrival, which uses up the autosave.
  EXPECT_EQ(global.autosave, 0);
  EXPECT_EQ(global.saveRoom, "rLobbyReception");
  EXPECT_TRUE(file_exists("Data\\save2"));
  EXPECT_EQ(global.difficulty, 0);
}

// A slot whose place holds a pipe or a link to nowhere shows as unreadable, not empty,
// and choosing it starts no game over it: the player is told and the menu stays.
TEST_F(MenuSaves, UnreadableSlotIsShownAndLeftAlone) {
  namespace fs = std::filesystem;
  fs::create_directories(dir_ / "Data");
  ASSERT_EQ(::mkfifo((dir_ / "Data" / "save1").c_str(), 0644), 0);
  fs::create_symlink(dir_ / "nowhere", dir_ / "Data" / "save2");
  to_title();
  auto* m = to_save_menu();
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->save_unreadable, (std::vector<double>{1, 1, 0, 0}));
  EXPECT_EQ(m->save_exists, (std::vector<double>{0, 0, 0, 0}));
  press(vk_enter);
  EXPECT_EQ(m->fade_in_overlay, 0);
  EXPECT_EQ(frameSaveNotice(), "Save 1 cannot be read; it is left as it is");
  fx::step(80);
  EXPECT_EQ(room, rNewTitle);
  EXPECT_EQ(m->active, 1);
  EXPECT_TRUE(fs::is_fifo(fs::symlink_status(dir_ / "Data" / "save1")));
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status(dir_ / "Data" / "save2")));
}

TEST_F(MenuSaves, ContinueRestoresTheSavedRoomAndNewGameErasesTheFile) {
  save_slot(3, 4, 100, 2, "rPlayerTest");
  to_title();
  auto* m = to_save_menu();
  tap(vk_down);
  ASSERT_EQ(m->save_index, 2);
  tap(vk_shift, 30);
  press(vk_shift);  // "Continue"
  EXPECT_EQ(m->load_game, 1);
  fx::step(71);
  EXPECT_EQ(room, rPlayerTest);
  objPlayer* kid = first<objPlayer>();
  ASSERT_NE(kid, nullptr);  // back where the game was saved
  EXPECT_EQ(kid->x, 320);
  EXPECT_NEAR(kid->y, 416, 1);  // one step of gravity since
  EXPECT_EQ(global.death, 4);
  EXPECT_EQ(global.savenum, 3);
  EXPECT_EQ(global.gameStarted, 1);

  fresh();
  save_slot(3, 4, 100, 2, "rPlayerTest");
  to_title();
  m = to_save_menu();
  tap(vk_down);
  tap(vk_shift, 30);
  tap(vk_down);
  tap(vk_shift, 30);  // "New Game": the question
  ASSERT_EQ(m->sub_menu_index[2], 2);
  tap(vk_shift, 30);  // "Nope" goes back to "Continue" / "New Game", on "Continue"
  EXPECT_EQ(m->sub_menu_index[2], 1);
  EXPECT_EQ(m->option_index[2], 0);
  tap(vk_down);
  tap(vk_shift, 30);
  tap(vk_down);
  press(vk_shift);  // "Yeah"
  fx::step(70);
  EXPECT_EQ(room, rLobbyReception);
  // The old file is gone: the one there now is the new game's arrival save.
  ASSERT_TRUE(file_exists("Data\\save3"));
  std::string line = file("Data/save3");
  line.resize(line.find_first_of("\r\n") == std::string::npos ? line.size() : line.find_first_of("\r\n"));
  double map = json_decode(base64_decode(line));
  EXPECT_EQ(ds_map_find_value(map, "death").real(), 0);
  EXPECT_EQ(ds_map_find_value(map, "saveRoom").str(), "rLobbyReception");
  EXPECT_EQ(global.death, 0);
}

TEST_F(MenuSaves, TamperedFileIsSummarisedButRefusedOnContinue) {
  save_slot(1, 9, 10, 0);
  // The same record with more deaths than its check covers.
  std::string line = file("Data/save1");
  line.resize(line.find_first_of("\r\n") == std::string::npos ? line.size() : line.find_first_of("\r\n"));
  double map = json_decode(base64_decode(line));
  ds_map_replace(map, "death", 1);
  write("Data/save1", base64_encode(json_encode(map)));
  ds_map_destroy(map);
  to_title();
  auto* m = to_save_menu();
  EXPECT_EQ(m->save_deaths[0], "1");
  tap(vk_shift, 30);
  press(vk_shift);
  fx::step(72);
  EXPECT_TRUE(debug_contains("md5 doesn't match"));
  EXPECT_TRUE(debug_contains("Save invalid!"));
  EXPECT_EQ(global.gameStarted, 0);  // the game started over
  EXPECT_NE(room, rPlayerTest);
}

TEST_F(MenuSaves, SlotFileGoneBeforeContinueShowsTheMenuAgain) {
  save_slot(1, 1, 1, 0);
  to_title();
  auto* m = to_save_menu();
  tap(vk_shift, 30);
  press(vk_shift);
  file_delete("Data\\save1");
  fx::step(70);
  EXPECT_TRUE(debug_contains("File " + (dir_ / "Data" / "save1").string() + " no longer exists"));
  EXPECT_EQ(room, rNewTitle);
  EXPECT_EQ(m->save_exists[0], 0);
  EXPECT_EQ(m->active, 1);
  EXPECT_EQ(m->overlay_alpha, 0);
}

}  // namespace

namespace {

class MenuSecureSaves : public mfx::MenuTest {};

TEST_F(MenuSecureSaves, WithExtraProtectionOnlyTheSecureFormIsRead) {
  double m = engine::ds_map_create();
  engine::ds_map_add(m, "death", 5);
  engine::ds_map_add(m, "time", 61);
  std::filesystem::create_directories(dir_ / "Data");
  engine::ds_map_secure_save(m, "Data\\save1");
  engine::ds_map_destroy(m);
  write("Data/save2", engine::base64_encode("{\"death\": 7}"));
  global.extraSaveProtection = 1;
  SaveSummary secure = menuReadSlotSummary("Data\\save1");
  EXPECT_EQ(secure.deaths, "5");
  EXPECT_EQ(secure.time, "0:01:01");
  SaveSummary plain = menuReadSlotSummary("Data\\save2");
  EXPECT_TRUE(plain.exists);
  EXPECT_EQ(plain.deaths, "///");  // a base64 line is not tried
}

}  // namespace
