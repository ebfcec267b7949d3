#pragma once
// A booted game for the menu tests: helpers to reach each opening room and to write
// slot files through the game's own saving.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "assets/rooms.h"
#include "engine/fixture.h"
#include "frame/globals.h"
#include "frame/save.h"
#include "frame/scripts.h"
#include "game_fixture.h"
#include "hub/menus/menus.h"

namespace mfx {

class MenuTest : public gamefx::GameTest {
 protected:
  MenuTest() : GameTest("menus") {}
  void SetUp() override {
    GameTest::SetUp();
    booted_ = false;
  }
  // Starts the game; two steps later it stands in the volume check.
  bool boot() {
    booted_ = true;
    if (!fx::start(rInit)) return false;
    fx::step(2);
    return true;
  }
  void fresh() {
    TearDown();
    SetUp();
  }
  void tap(int key, int steps_after = 1) {
    press(key);
    fx::step(steps_after);
  }
  // Holds a key down for `steps` steps, then lets it go.
  void hold(int key, int steps) {
    engine::keyboard_key_press(key);
    fx::step(steps);
    engine::keyboard_key_release(key);
  }
  std::string file(const std::string& name) const {
    std::ifstream f(dir_ / name, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
  }
  void write(const std::string& name, const std::string& text) {
    std::filesystem::create_directories((dir_ / name).parent_path());
    std::ofstream(dir_ / name, std::ios::binary) << text;
  }
  std::string config() const { return file("config.ini"); }
  // A slot file written by the game itself, for a game saved in `room`.
  void save_slot(int slot, double deaths, double seconds, int stages, const char* room = "rLobbyReception") {
    if (!booted_) {
      ASSERT_TRUE(boot());
    }
    Globals keep = global;
    global.savenum = slot;
    global.death = deaths;
    global.time = seconds;
    global.saveRoom = room;
    global.savePlayerX = 320;
    global.savePlayerY = 416;
    for (int i = 0; i < stages; ++i) global.saveStageCleared[static_cast<size_t>(i)] = 1;
    scrSaveGame(false);
    global = keep;
  }
  // Boots and walks to the title: the volume check passed, the intro skipped.
  void to_title() {
    if (!booted_) {
      ASSERT_TRUE(boot());
    }
    ASSERT_EQ(engine::room, rVolumeCheck);
    tap(engine::vk_shift, 60);
    ASSERT_EQ(engine::room, rGameIntro);
    tap('S', 1);
    ASSERT_EQ(engine::room, rNewTitle);
    fx::step(60);
  }
  // From the title: "Play Game", then the save-file menu's opening.
  objNewSaveFileMenu* to_save_menu() {
    tap(engine::vk_enter, 20);
    fx::step(20);
    return engine::first<objNewSaveFileMenu>();
  }
  objNewTitleMenu& title() { return *engine::first<objNewTitleMenu>(); }
  bool booted_ = false;
};

}  // namespace mfx
