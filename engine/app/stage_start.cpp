// --stage N: boots as usual into the stage's hub floor as a game in progress,
// then enters the stage from there the way its door does.
#include <cstdio>

#include "engine/app/app.h"
#include "engine/core/world.h"

namespace engine {

namespace {
StageEntryHooks g_hooks;
int g_stage = -1;      // the stage still to be entered, -1 once done or without --stage
int g_hub_room = -1;
}  // namespace

void set_stage_entry_hooks(const StageEntryHooks& hooks) { g_hooks = hooks; }

// Sets the start room for --stage; 0, or the exit code after printing why.
int stage_entry_prepare(const AppOptions& opt, WorldOptions& w) {
  g_stage = -1;
  if (opt.stage < 0) return 0;
  if (!g_hooks.hub_room || !g_hooks.enter) {
    std::fprintf(stderr, "qlmr2: --stage: this program has no stage entry\n");
    return 2;
  }
  g_hub_room = g_hooks.hub_room(opt.stage);
  if (!room_exists(g_hub_room)) {
    std::fprintf(stderr, "qlmr2: --stage %d: its hub floor is not a room\n", opt.stage);
    return 2;
  }
  g_stage = opt.stage;
  w.start_room = room_get_name(g_hub_room);
  return 0;
}

int stage_entry_poll() {
  if (g_stage < 0 || room != g_hub_room || world().ended()) return 0;
  int stage = g_stage;
  g_stage = -1;
  std::string why;
  if (!g_hooks.enter(stage, why)) {
    std::fprintf(stderr, "qlmr2: --stage %d: %s\n", stage, why.c_str());
    return 2;
  }
  return 0;
}

}  // namespace engine
