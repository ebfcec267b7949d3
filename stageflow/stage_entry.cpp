#include "stageflow/stage_entry.h"

#include "engine/app/app.h"
#include "frame/globals.h"
#include "player/objPlayer.h"
#include "stageflow/objTransitions.h"
#include "stageflow/stage.h"

using namespace engine;

namespace {
int firstRoomOf(int stage) {
  if (!ds_grid_exists(global.stageData)) return -1;
  Value v = ds_grid_get(global.stageData, stagecol::kFirstRoom, stage);
  return v.is_real() ? static_cast<int>(v.real()) : -1;
}

std::string textOf(int stage, int column) {
  Value v = ds_grid_get(global.stageData, column, stage);
  return v.is_string() ? v.str() : std::string();
}
}  // namespace

bool stageCanBeEntered(int stage, std::string* why) {
  auto fail = [&](const std::string& s) {
    if (why) *why = s;
    return false;
  };
  if (stage < 0 || stage > 41) return fail("stage " + std::to_string(stage) + " is not a stage (0 to 41)");
  if (!ds_grid_exists(global.stageData)) return fail("the stage table is not loaded");
  int first = firstRoomOf(stage);
  // Room 0 is the start-up room, never a stage's first room.
  if (first <= 0 || !room_exists(first))
    return fail("stage " + std::to_string(stage) + ": the stage table names no existing first room");
  return true;
}

bool enterStageFromDoor(int stage, std::string* why) {
  if (!stageCanBeEntered(stage, why)) return false;
  auto* kid = first<objPlayer>();
  global.lobbyLastFloor = stageExitRoom(stage);
  global.lobbyLastX = kid ? static_cast<double>(kid->x) : -1;
  global.lobbyLastY = kid ? static_cast<double>(kid->y) : -1;
  global.noPause = 0;
  global.noRestart = 0;
  with<objPlayer>([](objPlayer& p) { p.instance_destroy(); });
  if (!instance_exists<objMirvoMusicFadeTransition>())
    instance_create<objMirvoMusicFadeTransition>(0, 0)->bubble_transition = 0;
  auto* card = instance_create<objMirvoStageIntro>(0, 0);
  card->stage_title = textOf(stage, stagecol::kTitle);
  card->maker_name = textOf(stage, stagecol::kMaker);
  global.stage = stage;
  resetStageVars();
  room_goto(firstRoomOf(stage));
  return true;
}

// --stage N: start as a game in progress on the stage's hub floor, then enter
// the stage from there.
namespace {
struct StageEntryForRunner {
  StageEntryForRunner() {
    set_stage_entry_hooks({[](int stage) { return stageDefaultHubRoom(stage); },
                           [](int stage, std::string& why) { return enterStageFromDoor(stage, &why); }});
  }
} stage_entry_for_runner;
}  // namespace
