// The ghost rooms: every shoot press swaps the solid and the see-through
// toggle blocks ('F' full, 'E' empty in the grids), so each screen is crossed
// by choosing when to shoot. '#' block, '^' 'v' '<' '>' spikes, 'W' wall-jump wall.
#include <string>
#include <vector>

#include "assets/ids/nuldrap.h"
#include "frame/objPlayMusic.h"
#include "gimmicks/field_vines.h"
#include "gimmicks/hazard_spikes.h"
#include "gimmicks/objBlock.h"
#include "player/objPlayer.h"
#include "stageflow/objSave.h"
#include "stageflow/objWarpStageClear.h"
#include "stageflow/objWarps.h"
#include "stages/nuldrap/toggle_blocks.h"

using namespace engine;

namespace {

void ghostLook(RoomDef& r) {
  r.width = 800;
  r.height = 608;
  r.speed = 50;
  r.colour = 0;
  r.views_enabled = true;
  r.views[0].visible = true;
  r.backgrounds[0].visible = true;
  r.backgrounds[0].index = nuldrapBackground;
  r.backgrounds[0].stretch = true;
  r.backgrounds[0].htiled = false;
  r.backgrounds[0].vtiled = false;
}

void ghostGrid(RoomDef& r, const std::vector<std::string>& rows) {
  r.grid(rows, {{'#', objBlock::kIndex},
                {'F', nuldrapobjToggleBlockFull::kIndex},
                {'E', nuldrapobjToggleBlockEmpty::kIndex},
                {'^', objSpikeUp::kIndex},
                {'v', objSpikeDown::kIndex},
                {'<', objSpikeLeft::kIndex},
                {'>', objSpikeRight::kIndex},
                {'W', objWalljumpL::kIndex}});
}

// A stone tile under every block.
void ghostTiles(RoomDef& r, const std::vector<std::string>& rows) {
  for (size_t j = 0; j < rows.size(); ++j)
    for (size_t c = 0; c < rows[j].size(); ++c) {
      if (rows[j][c] != '#') continue;
      TileDef t;
      t.background = nuldrapTileset;
      t.left = 32.0 * static_cast<double>((c + j) % 3);
      t.top = 32.0 * static_cast<double>(j % 2);
      t.x = 32.0 * static_cast<double>(c);
      t.y = 32.0 * static_cast<double>(j);
      t.depth = 1000000;
      r.tiles.push_back(t);
    }
}

void ghostMusic(RoomDef& r) {
  r.place<objPlayMusic>(0, -64, [](objPlayMusic& m) { m.BGM = nuldrapSMMGhost; });
}

}  // namespace

// The way winds through the whole room, a shot at every turn: along the
// bottom a shot in the hop off the ghost floor makes the bridge under the low
// spikes, and the lid over the save is opened from below; up the right every
// stone is made by a shot in the air; along the top the floor's two gaps take
// a shot in the hop over the spike between them; down the left and back under
// the spiked ceiling to the warp above its step.
QLMR_ROOM(nuldraproom1) {
  ghostLook(r);
  const std::vector<std::string> rows = {
                    "#########################",
                    "#.vv.....vv...vvv.......#",
                    "#.......................#",
                    "#....^......^.....^.....#",
                    "#...####FFFF#EEE#####...#",
                    "#>..<vvvvvvvv.vvvvvv>...#",
                    "#>..<...............>...#",
                    "#...<EEEEEEEEEEEEEEE>..F#",
                    "#....^^^^^^..^^^^^###...#",
                    "#............#.........<#",
                    "#............#W......E.<#",
                    "#.......^..^##W........<#",
                    "####FFF##EE###....F....<#",
                    "#....vvvvvv.....E.......#",
                    "#...............E.......#",
                    "#...............E...^^^.#",
                    "####FFFEEEEFEEE#EF.E#####",
                    "####...^^^^....#^^^^....#",
                    "#########################",
  };
  ghostGrid(r, rows);
  r.place<objMiniLeft>(112, 256);
  r.place<objMiniLeft>(112, 272);
  r.place<objMiniUp>(200, 112);
  r.place<objPlayerStart>(32, 480);
  r.place<objSave>(64, 480);
  r.place<objSave>(448, 544);
  r.place<objWarpNext>(384, 320);
  ghostMusic(r);
  ghostTiles(r, rows);
}

// Three locks, each opened by a shot and shut behind by the next: along the
// bottom the wall opens to a shot from under its spike and the Kid shoots again
// standing between it and its ghost twin; up through the trapdoor and back
// along the middle a shot in the hop over the spikes takes the ghost wall down
// and lays the bridge; up the left the trapdoor opens to a shot and, shot
// again at the top of the jump, shuts under him as the lid over him opens; over
// the top ledges a last shot in the long jump makes the step to the warp.
QLMR_ROOM(nuldraproom2) {
  ghostLook(r);
  const std::vector<std::string> rows = {
                    "#########################",
                    "#>vvvvvv..............<<#",
                    "#>.....................<#",
                    "#>.....................<#",
                    "#>.....^...............<#",
                    "#>..#####FF...FFF......<#",
                    "##EE<...................#",
                    "#>..<.................E<#",
                    "#>..<...^^^^^^^^^^^^^^^<#",
                    "##FF#######vvvvvvvvvv####",
                    "#>......E.............<<#",
                    "#>......E.............<<#",
                    "#>......E^.....^.....^<<#",
                    "####FFF###^#####^##FF####",
                    "#>.vvv....v.E...........#",
                    "#.........F.E..........<#",
                    "#.........F.E^......##.<#",
                    "#######^^#######^^#######",
                    "#########################",
  };
  ghostGrid(r, rows);
  r.place<objMiniDown>(200, 320);
  r.place<objMiniDown>(216, 320);
  r.place<objMiniRight>(672, 336);
  r.place<objPlayerStart>(32, 512);
  r.place<objSave>(96, 512);
  r.place<objSave>(480, 512);
  r.place<objWarpStageClear>(736, 192);
  ghostMusic(r);
  ghostTiles(r, rows);
}
