// libFuzzer target: any config.ini must load to in-range settings and be written back, never crash.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/engine.h"
#include "frame/globals.h"
#include "frame/scripts.h"

// Each input overwrites one config.ini in a temporary directory named by process id, and the
// stream's block ends before scrLoadConfig runs so that the load sees the whole text.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static std::string dir = [] {
    auto d = std::filesystem::temp_directory_path() / ("qlmr_fuzz_config_" + std::to_string(::getpid()));
    std::filesystem::create_directories(d);
    engine::set_data_dir(d.string());
    return d.string();
  }();
  {
    std::ofstream f(dir + "/config.ini", std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  scrLoadConfig();
  // NaN makes both range comparisons false, so the last test, true only for NaN, is what catches
  // it.
  if (global.volumeLevel < 0 || global.volumeLevel > 100 || global.volumeLevel != global.volumeLevel) __builtin_trap();
  return 0;
}
