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

void snowRoom(RoomDef& r, double warpX, double warpY, int cols = 25) {
  dreamRoom(r, Section::Snow, box(cols, 17), 32.0 * cols);
  startWithBed(r, Section::Snow, 48, 512);
  sectionMusic(r, Section::Snow, 0, 0);
  twistWarp(r, warpX, warpY);
}

void duskRoom(RoomDef& r, double startX, double musicX, double depth = 0) {
  dreamRoom(r, Section::Dusk, box(25, 4));
  startWithBed(r, Section::Dusk, startX, 96);
  sectionMusic(r, Section::Dusk, musicX, 416);
  twistWarp(r, 320, 128, depth);
}

}  // namespace

QLMR_ROOM(rFenkVisuals_1_Durbi) { snowRoom(r, 632, 560); }
QLMR_ROOM(rFenkVisuals_2_Mokebbo) { snowRoom(r, 624, 448); }
QLMR_ROOM(rFenkVisuals_3_Dulva) {
  snowRoom(r, 1016, 368, 50);
  r.place<objCamera>(0, 0);  // screen by screen across its two screens
}
QLMR_ROOM(rFenkViausls_4_Tibbo) { snowRoom(r, 448, 192); }

QLMR_ROOM(rDurbiVisuals_1_Tibbo) { duskRoom(r, 704, 32); }
QLMR_ROOM(rDurbiVisuals_2_Dulva) { duskRoom(r, 688, 80); }
QLMR_ROOM(rDurbiVisuals_3_Fenk) { duskRoom(r, 704, 32); }
QLMR_ROOM(rDurbiVisuals_4_Mokebbo) { duskRoom(r, 704, 32, 1); }

QLMR_ROOM(rMokebboVisuals) {
  std::vector<std::string> map = box(150, 16);
  for (size_t row = 1; row < 16; ++row) map[row].back() = '.';  // open to the exit along the right edge
  dreamRoom(r, Section::Forest, map, 4800);
  // A 400 by 304 view drawn twice its size; it follows the Kid until the forest camera comes.
  ViewDef& v = r.views[0];
  v.wview = 400;
  v.hview = 304;
  v.object = objPlayer::kIndex;
  v.hborder = 200;
  v.vborder = 152;
  startWithBed(r, Section::Forest, 64, 448);
  sectionMusic(r, Section::Forest, 112, 64);
  Placement& exit = r.place<objWarpAutosaveNext>(4800, 0, [](objWarpAutosaveNext& w) { w.sprite_index = sprTriggerMask; });
  exit.yscale = 15;
}
