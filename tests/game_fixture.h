#pragma once
// A fresh game for subsystem tests: start-value globals, released keys, a private
// data folder and the debug lines captured.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/fixture.h"
#include "frame/globals.h"

namespace gamefx {

class GameTest : public fx::EngineTest {
 protected:
  explicit GameTest(const char* area) : area_(area) {}
  void SetUp() override {
    fx::EngineTest::SetUp();
    engine::globals_reset();  // every folder's part, not only the frame's
    engine::input_reset();
    dir_ = std::filesystem::temp_directory_path() /
           ("qlmr_" + std::string(area_) + "_" + std::to_string(::getpid()) + "_" +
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
  // One step with the key going down; it goes up before the next step.
  void press(int key) {
    engine::keyboard_key_press(key);
    fx::step();
    engine::keyboard_key_release(key);
  }
  bool debug_contains(const std::string& s) const {
    for (const auto& l : debug_)
      if (l.find(s) != std::string::npos) return true;
    return false;
  }

  const char* area_;
  std::filesystem::path dir_;
  std::vector<std::string> debug_;
};

}  // namespace gamefx
