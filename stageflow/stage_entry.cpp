/*
 * Turns a stage number into a running stage: checks, hand-over of the player, title card and room
 * change. The short enterStageFromDoor builds a StageDoorEntry from the row in global.stageData,
 * and the long one acts on such an entry without reading the table. Both refuse before touching
 * the globals, so a failed entry leaves the game as it was. An object built at start-up gives the
 * runner the same route.
 */
#include "stageflow/stage_entry.h"

#include <cmath>

#include "engine/app/app.h"
#include "engine/core/rng_internal.h"
#include "frame/globals.h"
#include "player/objPlayer.h"
#include "stageflow/objTransitions.h"
#include "stageflow/stage.h"

using namespace engine;

namespace {
// Gives -1 when the table is not loaded or the cell holds no number; roomEnterable then turns that
// down like a missing room.
int firstRoomOf(int stage) {
  if (!ds_grid_exists(global.stageData)) return -1;
  Value v = ds_grid_get(global.stageData, stagecol::kFirstRoom, stage);
  return v.is_real() ? static_cast<int>(v.real()) : -1;
}

std::string textOf(int stage, int column) {
  Value v = ds_grid_get(global.stageData, column, stage);
  return v.is_string() ? v.str() : std::string();
}

// The space nearest the middle of a title becomes a line break.
std::string breakNearMiddle(std::string s) {
  size_t best = std::string::npos;
  // The size is cast before 1 is subtracted, so an empty title gives -0.5 rather than an unsigned
  // wrap-around.
  double mid = (static_cast<double>(s.size()) - 1) / 2, bestDist = 1e18;
  for (size_t i = 0; i < s.size(); ++i) {
    double d = std::abs(static_cast<double>(i) - mid);
    // Strictly nearer, so the earlier of two equally near spaces wins: in "ab cd ef" the middle is
    // 3.5, the spaces at 2 and 5 tie, and the result is "ab#cd ef".
    if (s[i] == ' ' && d < bestDist) {
      best = i;
      bestDist = d;
    }
  }
  if (best != std::string::npos) s[best] = '#';
  return s;
}

bool roomEnterable(int r) { return r > room_first && room_exists(r); }
}  // namespace

std::string stageDoorTitle(int stage) {
  if (stage == 3) return "Dreams Roam Endlessly#After Midnight";
  if (stage == 33) return breakNearMiddle(textOf(stage, stagecol::kTitle));
  // Stage 35 becomes "Star Stage 1" and stage 40 "Star Stage 6"; 41 falls through to the table's
  // title.
  if (stage >= 35 && stage <= 40) return "Star Stage " + std::to_string(stage - 34);
  return textOf(stage, stagecol::kTitle);
}

bool stageCanBeEntered(int stage, std::string* why) {
  auto fail = [&](const std::string& s) {
    if (why) *why = s;
    return false;
  };
  if (stage < 0 || stage > 41) return fail("stage " + std::to_string(stage) + " is not a stage (0 to 41)");
  if (!ds_grid_exists(global.stageData)) return fail("the stage table is not loaded");
  // Room 0 is the start-up room, never a stage's first room.
  if (!roomEnterable(firstRoomOf(stage)))
    return fail("stage " + std::to_string(stage) + ": the stage table names no existing first room");
  return true;
}

bool enterStageFromDoor(int stage, const StageDoorEntry& door, std::string* why) {
  // Checked again because a door can call this overload directly, without passing through
  // stageCanBeEntered.
  if (stage < 0 || stage > 41) {
    if (why) *why = "stage " + std::to_string(stage) + " is not a stage (0 to 41)";
    return false;
  }
  if (!roomEnterable(door.room)) {
    if (why) *why = "stage " + std::to_string(stage) + ": its door names no existing first room";
    return false;
  }
  auto* kid = first<objPlayer>();
  // The floor and position must be stored before the player is destroyed and the room changes
  // below, as both are read from the live game.
  global.lobbyLastFloor = room;
  global.lobbyLastX = kid ? static_cast<double>(kid->x) : door.x;
  global.lobbyLastY = kid ? static_cast<double>(kid->y) : door.y;
  global.noPause = 0;
  global.noRestart = 0;
  with<objPlayer>([](objPlayer& p) { p.instance_destroy(); });
  if (!instance_exists<objMirvoMusicFadeTransition>())
    instance_create<objMirvoMusicFadeTransition>(0, 0)->bubble_transition = 0;
  auto* card = instance_create<objMirvoStageIntro>(0, 0);
  card->stage_title = door.title;
  card->maker_name = door.maker;
  global.stage = stage;
  global.stagePresent = 1;
  resetStageVars();
  random_note_stage_entry();
  room_goto(door.room);
  return true;
}

bool enterStageFromDoor(int stage, std::string* why) {
  // Must come first: the title and maker lookups below read the grid without testing that it
  // exists.
  if (!stageCanBeEntered(stage, why)) return false;
  StageDoorEntry door;
  door.title = stageDoorTitle(stage);
  door.maker = textOf(stage, stagecol::kMaker);
  door.room = firstRoomOf(stage);
  return enterStageFromDoor(stage, door, why);
}

// --stage N: start as a game in progress on the stage's hub floor, then enter
// the stage from there.
namespace {
struct StageEntryForRunner {
  StageEntryForRunner() {
    // Runs during static initialisation, so the hooks are in place before main. The second passes
    // the runner's string on as `why`, which carries the reason for a refusal back.
    set_stage_entry_hooks({[](int stage) { return stageDefaultHubRoom(stage); },
                           [](int stage, std::string& why) { return enterStageFromDoor(stage, &why); }});
  }
} stage_entry_for_runner;
}  // namespace
