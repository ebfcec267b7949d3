#pragma once
// What the dream world's rooms share: one screen each on the night-purple
// backdrop, pale lilac walls, and the exits as invisible room changers.
#include <string>
#include <vector>

#include "engine/engine.h"

namespace duud {

// Legend (besides the common marks): H V lasers lit, h w lasers dark, L laser
// switch, / and \ floor slopes, Y a ceiling slope, K killer block, D and U
// gravity arrows, F save for flipped gravity, c cherry.
// `autosave`: the start saves after making the Kid.
void dreamRoom(engine::RoomDef& r, const std::vector<std::string>& map, double startX, double startY, int music,
               bool autosave = false);

// An invisible changer to `roomTo`, stretched by the scales.
void exitTo(engine::RoomDef& r, double x, double y, int roomTo, double xscale = 1, double yscale = 1);

}  // namespace duud
