#pragma once
// Entering a stage from its hub door; --stage N takes the same road.
#include <string>

// The last move of a stage's hub door, once its wipe-out covers the screen:
// records the hub floor of the stage's row (and the Kid's place on it) as the
// floor the player came from, clears noPause and noRestart, removes the hub
// player, opens the title card with the row's title and maker, sets
// global.stage, runs resetStageVars and goes to the row's first room. A door
// makes the music fade (without the wipe-in) when the Kid presses up; if none
// is running, one is made here, so the stage's first room is saved on arrival
// and its music starts as through a door.
// False, with nothing changed and `why` set, for a stage outside 0 to 41 or a
// row whose first room does not exist.
bool enterStageFromDoor(int stage, std::string* why = nullptr);

// Whether enterStageFromDoor(stage) would go; `why` says why not.
bool stageCanBeEntered(int stage, std::string* why = nullptr);
