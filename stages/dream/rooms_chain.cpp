// The dream's middle rooms as far as the chain needs them: each section's
// look and music, the start with its bed, and the way out where the room
// puts it. Their gimmicks and layouts come with the section's objects; until
// the card door and the queen exist, a twist warp stands where the door
// stands (and the queen's room ends the same way).
#include <string>
#include <vector>

#include "frame/objPlayMusic.h"
#include "frame/objects.h"
#include "player/objPlayer.h"
#include "stageflow/objSave.h"
#include "stageflow/objWarps.h"
#include "stages/dream/beds.h"
#include "stages/dream/room_look.h"
#include "stages/dream/transition.h"

using namespace engine;
using namespace dream;

namespace {

// A closed box of walls `cols` cells wide with a floor row under the start
// (its row is the start's y in cells plus one).
std::vector<std::string> box(int cols, int floorRow) {
  std::vector<std::string> rows(19, "#" + std::string(static_cast<size_t>(cols - 2), '.') + "#");
  rows.front() = std::string(static_cast<size_t>(cols), '#');
  rows.back() = rows.front();
  for (int r = floorRow; r < 19; ++r) rows[static_cast<size_t>(r)] = rows.front();
  return rows;
}

void twistWarp(RoomDef& r, double x, double y, double depth = 0) {
  r.place<objFenkTwistWarp>(x, y, [depth](objFenkTwistWarp& w) {
    if (depth != 0) w.depth = depth;
  });
}

void spaceRoom(RoomDef& r, double warpX, double warpY) {
  dreamRoom(r, Section::Space, box(25, 17));
  startWithBed(r, Section::Space, 192, 512);
  r.place<objSaveBlocker>(256, 512);
  sectionMusic(r, Section::Space, 0, -32);
  twistWarp(r, warpX, warpY);
}

void cardRoom(RoomDef& r, double exitX, double exitY) {
  dreamRoom(r, Section::Cards, box(25, 10));
  startWithBed(r, Section::Cards, 400, 288);
  r.place<objSaveBlocker>(352, 288);
  sectionMusic(r, Section::Cards, 0, 0);
  twistWarp(r, exitX, exitY);
}

}  // namespace

QLMR_ROOM(rDulvaVisuals_1_Fenk) { spaceRoom(r, 192, 96); }
QLMR_ROOM(rDulvaVisuals_2_Tibbo) { spaceRoom(r, 160, 160); }
QLMR_ROOM(rDulvaVisuals_3_Mokebbo) { spaceRoom(r, 192, 96); }
QLMR_ROOM(rDulvaVisuals_4_Durbi) { spaceRoom(r, 192, 112); }

QLMR_ROOM(rTibboVisuals_1_Ebbo) { cardRoom(r, 128, 528); }
QLMR_ROOM(rTibboVisuals_2_Fenk) {
  cardRoom(r, 128, 528);
  r.place<objSaveBlocker>(432, 288);
  r.place<objFenkNoSave>(448, 288);
}
QLMR_ROOM(rTibboVisuals_2_Joker) {
  dreamRoom(r, Section::Cards, box(25, 18));
  r.place<objPlayerStart>(80, 544);
  sectionMusic(r, Section::Cards, 0, 0);
  twistWarp(r, 2592, 512);  // the door's start, far right of the room
}
QLMR_ROOM(rTibboVisuals_3_Durbi) { cardRoom(r, 128, 528); }
QLMR_ROOM(rTibboVisuals_4_Dulva) {
  cardRoom(r, 128, 528);
  r.place<objSaveBlocker>(432, 288);
  r.place<objFenkNoSave>(448, 288);
}
QLMR_ROOM(rTibboVisuals_4_Queen) {
  dreamRoom(r, Section::Cards, box(25, 18));
  r.place<objPlayerStart>(80, 544);
  r.place<objSaveBlocker>(64, 576);
  r.place<objSaveBlocker>(96, 576);
  twistWarp(r, 416, 256);  // where the queen stands; no music object
}
