/*
 * Carries a door ride into a stage or hub room. enterStage saves the return floor and position in
 * globals, sets up the title card and stage state, then leaves through goToRoom, which turns away
 * rooms that fail roomUsable.
 */
#include "hub/doors/stage_entry.h"

#include "frame/globals.h"
#include "hub/doors/neighbours.h"
#include "stageflow/objTransitions.h"
#include "stageflow/stage.h"

using namespace engine;

namespace doors {

bool roomUsable(double r) {
  return r > room_first && r == engine::floor(r) && room_exists(static_cast<int>(r));
}

void goToRoom(double r) {
  if (!roomUsable(r)) {
    show_debug_message("door in " + room_get_name(room) + " names no room; staying");
    return;
  }
  room_goto(static_cast<int>(r));
}

void enterStage(double stage, const std::string& title, const std::string& maker, double r, double door_x,
                double door_y) {
  global.lobbyLastFloor = room;
  objPlayer* p = firstHubPlayer();
  global.lobbyLastX = p ? p->x : door_x;
  global.lobbyLastY = p ? p->y : door_y;
  global.noPause = 0;
  global.noRestart = 0;
  // Must come after the position is read, since p points at one of the players destroyed here.
  destroyHubPlayers();
  auto* card = instance_create<objMirvoStageIntro>(0, 0);
  card->stage_title = title;
  card->maker_name = maker;
  global.stage = stage;
  global.stagePresent = 1;
  resetStageVars();
  goToRoom(r);
}

}  // namespace doors
