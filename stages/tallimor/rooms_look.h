#pragma once
// The stage's look, shared by its rooms: one 800 by 608 view moved by the
// stage camera, and block tiles drawn under every plain block.
#include "engine/engine.h"

namespace tallimor {

constexpr int rgb(int r, int g, int b) { return b * 65536 + g * 256 + r; }

void screenRoom(engine::RoomDef& r, double w, double h, int colour);
// A tile of `sheet` over every 32-pixel cell of every plain block, scaled ones included.
void tileBlocks(engine::RoomDef& r, int sheet, double depth = 1000000);

}  // namespace tallimor
