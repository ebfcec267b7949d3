#pragma once
// A game started in a chosen room as a game in progress, with a private data
// folder and the debug lines captured.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/fixture.h"
#include "frame/globals.h"
#include "player/objPlayer.h"

namespace sfx {

class StageflowTest : public fx::EngineTest {
 protected:
  void SetUp() override {
    fx::EngineTest::SetUp();
    global = Globals{};
    engine::input_reset();
    dir_ = std::filesystem::temp_directory_path() /
           ("qlmr_stageflow_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    engine::set_data_dir(dir_.string());
    debug_.clear();
    engine::set_debug_sink(&debug_);
  }
  void TearDown() override {
    engine::set_debug_sink(nullptr);
    fx::EngineTest::TearDown();
    engine::input_reset();
    std::filesystem::remove_all(dir_);
  }
  // Boots the game (start-up room, world controller, stage table) and goes to `room`.
  bool play(const std::string& room) {
    // What a --room start does, set here again since other tests may replace the hook.
    engine::set_room_override_hook([](int slot) {
      global.savenum = slot;
      global.gameStarted = 1;
      global.autosave = 1;
      global.noPause = 0;
    });
    engine::WorldOptions o;
    o.start_room = room;
    if (!engine::world().start(o)) return false;
    for (int i = 0; i < 5 && engine::room_get_name(engine::room) != room; ++i) fx::step();
    return engine::room_get_name(engine::room) == room;
  }
  void hold(int key) { engine::keyboard_key_press(key); }
  void release(int key) { engine::keyboard_key_release(key); }
  // One step with the key going down; it goes up before the next step.
  void press(int key) {
    engine::keyboard_key_press(key);
    fx::step();
    engine::keyboard_key_release(key);
  }
  // Steps until `done` holds, at most `limit` steps; false when it never did.
  template <class F>
  bool stepUntil(F done, int limit) {
    for (int i = 0; i < limit; ++i) {
      if (done()) return true;
      fx::step();
    }
    return done();
  }
  objPlayer* kid() { return engine::first<objPlayer>(); }
  std::string roomName() { return engine::room_get_name(engine::room); }
  bool debugHas(const std::string& s) const {
    for (const auto& l : debug_)
      if (l.find(s) != std::string::npos) return true;
    return false;
  }
  std::string saveFile() const { return (dir_ / "Data" / ("save" + std::to_string(static_cast<int>(global.savenum)))).string(); }

  std::filesystem::path dir_;
  std::vector<std::string> debug_;
};

}  // namespace sfx
