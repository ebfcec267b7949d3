#pragma once
// A fresh game for frame tests: start-values globals, a private data folder, helpers for input.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "assets/rooms.h"
#include "engine/fixture.h"
#include "game_fixture.h"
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

class FrameTest : public gamefx::GameTest {
 protected:
  FrameTest() : GameTest("frame") {}
  // Starts the game in its first room (the world controller's game start runs there).
  bool boot() { return fx::start(rInit); }
  void tap(int key, int steps_after = 1) {
    press(key);
    fx::step(steps_after);
  }
  objWorld& world() { return *engine::first<objWorld>(); }
  std::string config() { return read_text((dir_ / "config.ini").string()); }
  bool debug_has(const std::string& s) const { return debug_contains(s); }
};

}  // namespace ffx
