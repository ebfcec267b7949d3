#pragma once
// A fresh game for frame tests: start-values globals, a private data folder, helpers for input.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/fixture.h"
#include "frame/globals.h"
#include "frame/objWorld.h"

namespace ffx {

inline std::string read_text(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

inline void write_text(const std::string& path, const std::string& text) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  std::ofstream f(path, std::ios::binary);
  f << text;
}

class FrameTest : public fx::EngineTest {
 protected:
  void SetUp() override {
    fx::EngineTest::SetUp();
    global = Globals{};
    engine::input_reset();
    dir_ = std::filesystem::temp_directory_path() /
           ("qlmr_frame_" + std::to_string(::getpid()) + "_" +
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
  // Starts the game in its first room (the world controller's game start runs there).
  bool boot() { return fx::start(rInit); }
  // One step with the key going down; the key goes up before the next step.
  void press(int key) {
    engine::keyboard_key_press(key);
    fx::step();
    engine::keyboard_key_release(key);
  }
  void tap(int key, int steps_after = 1) {
    press(key);
    fx::step(steps_after);
  }
  objWorld& world() { return *engine::first<objWorld>(); }
  std::string config() { return read_text((dir_ / "config.ini").string()); }
  bool debug_has(const std::string& s) const {
    for (const auto& l : debug_)
      if (l.find(s) != std::string::npos) return true;
    return false;
  }

  std::filesystem::path dir_;
  std::vector<std::string> debug_;
};

}  // namespace ffx
