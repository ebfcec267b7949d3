// Helper of the kill-during-save test: boots the game headless in the data
// folder given, then writes save slots 1 to 3 and config.ini in a loop, for
// ever, through the game's own save and config writers. After each file is
// complete it prints "<file> <n>" (n counts from 1 in this run and is stored
// in the file: the deaths of a slot, the volume level mod 101 of the config).
#include <cstdio>
#include <string>

#include "engine/app/app.h"
#include "engine/core/world.h"
#include "frame/globals.h"
#include "frame/save.h"
#include "frame/scripts.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s DATA_DIR\n", argv[0]);
    return 2;
  }
  engine::AppOptions opt;
  opt.headless = true;
  opt.data_dir = argv[1];
  if (int rc = engine::app_start_world(opt, true)) return rc;
  for (int i = 0; i < 3; ++i) engine::world().step();
  std::printf("ready\n");
  std::fflush(stdout);
  for (long n = 1;; ++n) {
    for (int slot = 1; slot <= 3; ++slot) {
      global.savenum = slot;
      global.death = static_cast<double>(n);
      scrSaveGame(true);
      std::printf("save%d %ld\n", slot, n);
      std::fflush(stdout);
    }
    global.volumeLevel = static_cast<double>(n % 101);
    scrSaveConfig();
    std::printf("config %ld\n", n);
    std::fflush(stdout);
  }
}
