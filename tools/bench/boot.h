#pragma once
// A room booted for a benchmark the way `qlmr2 --room NAME` does (room 0, the world
// controller, then the room), its saves and settings in a scratch folder of the
// process rather than beside the program.
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/app/app.h"
#include "engine/engine.h"

namespace benchboot {

// Starts the room and steps until it is entered (600 steps at most); false when the
// world did not start.
inline bool boot(const std::string& name, bool headless, bool seed_given) {
  static const std::string data = [] {
    auto dir = std::filesystem::temp_directory_path() / ("qlmr_bench_boot_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    return dir.string();
  }();
  engine::world().reset();
  engine::AppOptions opt;
  opt.headless = headless;
  opt.room = name;
  opt.data_dir = data;
  opt.seed_given = seed_given;
  if (engine::app_start_world(opt, headless) != 0) return false;
  const int target = engine::room_get_index(name);
  for (int i = 0; i < 600 && engine::room != target && !engine::world().ended(); ++i) engine::world().step();
  return true;
}

}  // namespace benchboot
