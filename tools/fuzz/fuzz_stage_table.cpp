// libFuzzer target: any stage table file must be read into the 43 rows, never crash;
// every row ends with rooms that exist (or none) and secret ids the game can index.
#include <unistd.h>

#include <climits>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/engine.h"
#include "frame/globals.h"
#include "stageflow/stage.h"

// Writes each input as the stage table in a data directory set up once per process, runs the
// loader, then traps if a row of the resulting grid breaks the rules for rooms, difficulty, rating
// or secret ids.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static std::string dir = [] {
    auto d = std::filesystem::temp_directory_path() / ("qlmr_fuzz_stages_" + std::to_string(::getpid()));
    std::filesystem::create_directories(d);
    engine::set_data_dir(d.string());
    return d.string();
  }();
  {
    std::ofstream f(dir + "/qlmr_stage_info.txt", std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  initAllStageData();
  using namespace stagecol;
  if (!engine::ds_grid_exists(global.stageData)) __builtin_trap();
  for (int row = 0; row < kRows; ++row) {
    for (int c : {kFirstRoom, kHubRoom}) {
      engine::Value r = engine::ds_grid_get(global.stageData, c, row);
      if (!r.is_real()) __builtin_trap();
      // A room of -1 means none and skips the existence check.
      if (r.real() != -1 && !engine::room_exists(r.real())) __builtin_trap();
    }
    for (int c : {kDifficulty, kRating}) {
      engine::Value v = engine::ds_grid_get(global.stageData, c, row);
      double top = c == kDifficulty ? 100 : 10;
      // The negated range also traps NaN, which a plain v < 0 || v > top would let through.
      if (!v.is_real() || !(v.real() >= 0 && v.real() <= top)) __builtin_trap();
    }
    // Ids must be whole and fit an int: 2.5 traps because its floor is 2.
    for (double id : stageSecretIds(row))
      if (id < 0 || id > INT_MAX || id != std::floor(id)) __builtin_trap();
  }
  // One process runs many inputs, so this one's data structures are cleared before the next.
  engine::ds_reset_all();
  return 0;
}
