#pragma once
// Helpers for the framework's debug and test rooms.
#include <functional>
#include <string>

#include "engine/engine.h"

namespace sfroom {

// Places a kind known by name; a kind that does not exist (yet) is left out with a debug line.
void placeNamed(engine::RoomDef& r, const char* name, double x, double y,
                std::function<void(engine::Instance&)> code = {});
// The test beds' common look: grey, one 800 by 608 view.
void testRoomLook(engine::RoomDef& r);
// A tile of the test tile set under every plain block.
void tileBlocks(engine::RoomDef& r);
// `count` blocks in a row from (x, y), 32 pixels apart.
void blockRow(engine::RoomDef& r, double x, double y, int count);

}  // namespace sfroom
