/*
 * Resolves a door ride by changing room or by handing the door's data to enterStageFromDoor. If
 * that refuses, enterStage logs the reason, frees pause and restart and restores the hub players.
 */
#include "hub/doors/travel.h"

#include "frame/globals.h"
#include "hub/doors/neighbours.h"
#include "stageflow/stage_entry.h"

using namespace engine;

namespace doors {

bool roomUsable(double r) { return r > room_first && r == engine::floor(r) && room_exists(static_cast<int>(r)); }

void goToRoom(double r) {
  if (!roomUsable(r)) {
    show_debug_message("door in " + room_get_name(room) + " names no room; staying");
    return;
  }
  room_goto(static_cast<int>(r));
}

void enterStage(double stage, const std::string& title, const std::string& maker, double r, double x, double y) {
  StageDoorEntry door;
  door.title = title;
  door.maker = maker;
  // An unusable room is passed on as -1, so the cast only sees whole numbers found in the room
  // table.
  door.room = roomUsable(r) ? static_cast<int>(r) : -1;
  door.x = x;
  door.y = y;
  std::string why;
  if (enterStageFromDoor(static_cast<int>(stage), door, &why)) return;
  show_debug_message("door of stage " + std::to_string(static_cast<int>(stage)) + ": " + why);
  global.noPause = 0;
  global.noRestart = 0;
  restoreHubPlayers();
}

}  // namespace doors
