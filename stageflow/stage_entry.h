#pragma once
// Entering a stage from its hub door; --stage N takes the same road.
#include <string>

// The last move of a stage's hub door, once its wipe-out covers the screen:
// records the hub floor the door stands on (and the Kid's place on it) as the
// floor the player came from, clears noPause and noRestart, removes the hub
// player, opens the title card with the door's title and maker, sets
// global.stage and global.stagePresent, runs resetStageVars and goes to the
// stage's first room. A door makes the music fade (without the wipe-in) when
// the Kid presses up; if none is running, one is made here, so the stage's
// first room is saved on arrival and its music starts as through a door.
// False, with nothing changed and `why` set, for a stage outside 0 to 41 or a
// first room that does not exist.
struct StageDoorEntry {
  std::string title, maker;
  int room = -1;
  // Recorded as the position left when no hub player remains.
  double x = -1, y = -1;
};
bool enterStageFromDoor(int stage, const StageDoorEntry& door, std::string* why = nullptr);
// The same from the stage table's row, as the stage's door would carry it.
bool enterStageFromDoor(int stage, std::string* why = nullptr);

// Whether enterStageFromDoor(stage) would go; `why` says why not.
bool stageCanBeEntered(int stage, std::string* why = nullptr);

// The title a stage's door shows and hands to the title card: the table's, with
// the two contest titles too long for one line broken by a "#", and the star
// stages' doors' own names.
std::string stageDoorTitle(int stage);
