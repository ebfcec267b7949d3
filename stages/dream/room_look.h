#pragma once
// What every dream room shares: its section's look (backdrop, wall tiles,
// music), one view over the room, the player start with its bed beside it,
// and walls written as a grid of 32-pixel cells ('#' wall, marks as in
// stagemap, 'W' a twist warp).
#include <string>
#include <vector>

#include "engine/engine.h"
#include "stages/stage_map.h"

namespace dream {

enum class Section { Bedroom, Space, Cards, Snow, Dusk, Forest, Clock };

struct SectionLook {
  int backdrop;   // background slot 0
  int tiles;      // wall tile sheet
  int music;      // the section's track for its objPlayMusic, -1 none
  int colour;     // room colour under the backdrop
  bool mirrorBed; // the card and dusk rooms turn the bed to face left
};
const SectionLook& look(Section s);

// Size, speed, the section's backdrop and one view showing (0, 0) to (800, 608)
// on the whole window; walls from `map` under the section's tiles.
void dreamRoom(engine::RoomDef& r, Section s, const std::vector<std::string>& map, double width = 800,
               double height = 608);
// The room's walls and marks alone (for rooms that set their own look).
void dreamWalls(engine::RoomDef& r, Section s, const std::vector<std::string>& map);

// The player start and, 16 pixels to its right, the bed the Kid arrives at.
void startWithBed(engine::RoomDef& r, Section s, double x, double y);
// The section's music object at (x, y).
void sectionMusic(engine::RoomDef& r, Section s, double x, double y);

}  // namespace dream
