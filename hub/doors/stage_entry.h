#pragma once
// Where a door ride ends: into a stage, or into another hub room.
#include <string>

namespace doors {

// A room a door may send the game to: one the room table holds, never the boot room.
bool roomUsable(double room);
// Goes to `room`, or stays with a debug line when the door names no usable room.
void goToRoom(double room);
// Leaves the hub for a stage from the door the player stands at: records the floor and
// position, frees pause and restart, takes the hub player away, starts the title card,
// sets the stage and goes to its first room.
// (door_x, door_y) stands in for the position when no hub player is left.
void enterStage(double stage, const std::string& title, const std::string& maker, double room, double door_x,
                double door_y);

}  // namespace doors
