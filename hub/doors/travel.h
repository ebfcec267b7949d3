#pragma once
// Where a door ride ends: into a stage (the stage framework's entry, which
// --stage takes too), or into another hub room.
#include <string>

namespace doors {

// A room a door may send the game to: one the room table holds, never the boot room.
bool roomUsable(double room);
// Goes to `room`, or stays with a debug line when the door names no usable room.
void goToRoom(double room);
// Enters `stage` from the door at (x, y) with the door's own texts and room; a door
// that cannot go says why on the debug output and gives the player back.
void enterStage(double stage, const std::string& title, const std::string& maker, double room, double x, double y);

}  // namespace doors
