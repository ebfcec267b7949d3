// The forest stage's rooms, walked left to right. Every room has the same
// frame: the settings object for cherries, vines and leaves at (0, 0), the
// forest track at (16, 0), the start at the left edge with its save beside it,
// and seamless edge exits that keep the Kid's height.
#include "frame/objPlayMusic.h"
#include "gimmicks/field_vines.h"
#include "gimmicks/hazard_cherries.h"
#include "gimmicks/objBlock.h"
#include "player/objPlayer.h"
#include "stageflow/objSave.h"
#include "stageflow/objWarps.h"
#include "stages/stage_map.h"
#include "stages/tavlo/blocks.h"
#include "stages/tavlo/darts.h"
#include "stages/tavlo/doors.h"
#include "stages/tavlo/look.h"
#include "stages/tavlo/spike_trap.h"

using namespace engine;

namespace {

constexpr int kForestGreen = 0x223a1e;  // BGR: a dark forest behind the tiles

// The frame every room of the stage shares.
void forestRoom(RoomDef& r) {
  stagemap::screen(r, bgTavloStage, kForestGreen);
  r.backgrounds[0].stretch = false;
  r.backgrounds[0].htiled = true;
  r.place<objTavloDesignSettings>(0, 0);
  r.place<objPlayMusic>(16, 0, [](objPlayMusic& m) { m.BGM = sndTavloForest; });
}

// The stage's own spikes in the grid.
std::vector<stagemap::Mark> forestMarks() {
  return {
      {'^', objTavloSpikeUp::kIndex},    {'v', objTavloSpikeDown::kIndex},
      {'<', objTavloSpikeLeft::kIndex},  {'>', objTavloSpikeRight::kIndex},
      {'i', objTavloMiniUp::kIndex, 8, 16}, {'!', objTavloMiniDown::kIndex, 8, 0},
      {'L', objTavloLeafBreakBlock::kIndex}, {'c', objCherry::kIndex, 16, 16},
      {'-', objPlatform::kIndex},
  };
}

// An edge exit one cell outside the room over rows top..bottom (pixels).
void edgeExit(RoomDef& r, bool right, double top, double bottom, int to) {
  Placement& p = r.place<objOutsideRoomChanger>(right ? r.width : -32, top, [to](objOutsideRoomChanger& e) {
    e.roomTo = to;
    e.smoothTransition = 1;
  });
  p.yscale = (bottom - top) / 32;
}

// Platforms are unseen; a strip of the tile sheet shows each.
void platformTiles(RoomDef& r) {
  for (const Placement& p : r.instances)
    if (p.object == objPlatform::kIndex) {
      TileDef t;
      t.background = bgTavloTiles;
      t.height = 8;
      t.x = p.x;
      t.y = p.y;
      t.depth = stagemap::kTileDepth;
      r.tiles.push_back(t);
    }
}

template <class Trap>
void dartTrap(RoomDef& r, double x, double y, double timer = -1, double maxtimer = -1) {
  r.place<Trap>(x, y, [timer, maxtimer](Trap& t) {
    if (timer >= 0) t.timer = timer;
    if (maxtimer >= 0) t.maxtimer = maxtimer;
  });
}

}  // namespace

// Along the floor: two spike slabs, a left dart trap firing down the corridor
// and the leaf wall it guards; then up the platforms of the right shaft under
// three alternating down traps to the exit ledge, behind two more leaves.
QLMR_ROOM(rTavloStage1) {
  forestRoom(r);
  stagemap::build(r, {
      //0         1         2
      //0123456789012345678901234
      "#########################",  //  0
      "#########################",  //  1
      "#........................",  //  2
      "#........................",  //  3
      "#........................",  //  4
      "#...................c..L.",  //  5
      "#......................L.",  //  6
      "#.....................###",  //  7
      "#....................-###",  //  8
      "#.....c...............###",  //  9
      "#............c........###",  // 10
      "#..........LL......-..###",  // 11
      "#..............c......###",  // 12
      "#........c............###",  // 13
      "..............L..-...-###",  // 14
      "..............L.......###",  // 15
      "..............L.......###",  // 16
      "######..####..###########",  // 17
      "#########################",  // 18
  }, bgTavloTiles, forestMarks());
  platformTiles(r);
  r.place<objPlayerStart>(0, 512);
  r.place<objSave>(80, 512);
  r.place<objSaveBlocker>(144, 512).xscale = 0.5;
  r.place<objTavloSpikeTrap>(192, 544);  // in the floor's two gaps
  r.place<objTavloSpikeTrap>(384, 544);
  // Down the shaft in turns: the outer two, then the middle one 30 steps later.
  dartTrap<objTavloDartTrapD>(r, 624, 80, 30, 60);
  dartTrap<objTavloDartTrapD>(r, 672, 80, 30, 60);
  dartTrap<objTavloDartTrapD>(r, 648, 80, 60, 60);
  dartTrap<objTavloDartTrapL>(r, 560, 512);
  edgeExit(r, true, 0, 256, rTavloStage2);
}

// From the start ledge under the down trap, down into the crossfire of the
// floor traps, shielded by the boxes pushed right over the slabs; the last
// box is a step up to the exit ledge, behind a leaf, under the stack of right
// traps. A second leaf lies in the floor, under its tile.
QLMR_ROOM(rTavloStage2) {
  forestRoom(r);
  stagemap::build(r, {
      //0         1         2
      //0123456789012345678901234
      "#########################",  //  0
      "#########################",  //  1
      "........................#",  //  2
      "........................#",  //  3
      "........c.......c.......#",  //  4
      "........................#",  //  5
      "....................c...#",  //  6
      "........................#",  //  7
      "#................c......#",  //  8
      "#.............c.........#",  //  9
      "#..c.....................",  // 10
      "#.....................L..",  // 11
      "#.....................###",  // 12
      "#.................c....##",  // 13
      "#.......c.....c.........#",  // 14
      "#.......................#",  // 15
      "#.......................#",  // 16
      "############..#..###.####",  // 17
      "#########################",  // 18
  }, bgTavloTiles, forestMarks());
  // The start ledge sits half a cell off the grid, under the start at y 208.
  r.place<objBlock>(0, 240).xscale = 11;
  for (int i = 0; i < 11; ++i) {
    TileDef t;
    t.background = bgTavloTiles;
    t.x = 32.0 * i;
    t.y = 240;
    t.depth = stagemap::kTileDepth;
    r.tiles.push_back(t);
  }
  TileDef floorTile;  // covers the buried leaf's lower half
  floorTile.background = bgTavloTiles;
  floorTile.x = 640;
  floorTile.y = 544;
  floorTile.depth = stagemap::kTileDepth;
  r.tiles.push_back(floorTile);
  r.place<objPlayerStart>(0, 208);
  r.place<objSave>(32, 208);
  r.place<objSaveBlocker>(112, 208).xscale = 0.5;
  r.place<objTavloLeafBreakBlock>(640, 528, [](objTavloLeafBreakBlock& b) { b.depth = 1000001; });
  r.place<objTavloSpikeTrap>(384, 544);
  r.place<objTavloSpikeTrap>(480, 544);
  r.place<objTavloBox>(448, 512);
  r.place<objTavloBox>(576, 512);
  dartTrap<objTavloDartTrapD>(r, 256, 176, 12, 25);
  dartTrap<objTavloDartTrapR>(r, 580, 248, 20, 35);
  dartTrap<objTavloDartTrapR>(r, 580, 272, 20, 35);
  dartTrap<objTavloDartTrapR>(r, 580, 296, 20, 35);
  dartTrap<objTavloDartTrapR>(r, 64, 512, 25, 62);
  dartTrap<objTavloDartTrapL>(r, 432, 64);
  dartTrap<objTavloDartTrapL>(r, 736, 512);
  edgeExit(r, false, 0, 256, rTavloStage1);
  edgeExit(r, true, 304, 400, rTavloStage3);
}

// Over the two slabs of the start floor and down into the pit, where the two
// floor traps shoot at each other under the sweeping row of five down traps;
// a box shields the gap between them. Over the pit's slabs and up the vines
// and the platform to the exit ledge, behind its leaf. The right vines lead
// back up to the start; two spikes lie hidden under the tiles above.
QLMR_ROOM(rTavloStage3) {
  forestRoom(r);
  std::vector<stagemap::Mark> marks = forestMarks();
  marks.push_back({'l', objWalljumpL::kIndex});
  marks.push_back({'r', objWalljumpR::kIndex});
  stagemap::build(r, {
      //0         1         2
      //0123456789012345678901234
      "#########################",  //  0
      "#########################",  //  1
      "#.......................#",  //  2
      "#...................c...#",  //  3
      "#....c......c...........#",  //  4
      "#.....................c.#",  //  5
      "#........c..............#",  //  6
      "#.....c.........c.......#",  //  7
      "#..c....................#",  //  8
      "#.......................#",  //  9
      ".....................L...",  // 10
      ".................-.######",  // 11
      "###..#.............######",  // 12
      "########r.........l######",  // 13
      "########r.......-.l######",  // 14
      "########r..........######",  // 15
      "########...........######",  // 16
      "##############....#######",  // 17
      "#########################",  // 18
  }, bgTavloTiles, marks);
  platformTiles(r);
  r.place<objPlayerStart>(0, 352);
  r.place<objSave>(64, 352);
  r.place<objTavloSpikeTrap>(96, 384);
  r.place<objTavloSpikeTrap>(192, 384);
  r.place<objTavloSpikeTrap>(448, 544);
  r.place<objTavloSpikeTrap>(512, 544);
  r.place<objTavloBox>(320, 512);  // between the two floor traps
  r.place<objTavloBox>(448, 512);
  r.place<objTavloBox>(544, 512);
  // The sweep: 20, 30, 40, 50 then 10 steps after each period's start.
  const double sweep[5] = {30, 20, 10, 50, 40};
  for (int i = 0; i < 5; ++i) dartTrap<objTavloDartTrapD>(r, 304 + 32 * i, 304, sweep[i], 50);
  dartTrap<objTavloDartTrapL>(r, 384, 512, 20, 35);
  dartTrap<objTavloDartTrapR>(r, 272, 512, 20, 35);
  // Hidden spikes on a shelf, under the tiles.
  r.place<objBlock>(640, 208).xscale = 2;
  for (double sx : {640.0, 672.0}) {
    r.place<objTavloSpikeUp>(sx, 176, [](objTavloSpikeUp& s) { s.depth = 1000001; });
    TileDef t;
    t.background = bgTavloTiles;
    t.x = sx;
    t.y = 176;
    t.depth = stagemap::kTileDepth;
    r.tiles.push_back(t);
    t.y = 208;
    r.tiles.push_back(t);
  }
  edgeExit(r, false, 304, 400, rTavloStage2);
  edgeExit(r, true, 320, 496, rTavloStage4);
}

// From the start under the ledge from the third room, down into the low
// passage under the down trap, behind its two leaves; up the shaft's
// platforms through the crossfire of the two stacked trap columns to the
// upper floor, where the top trap's darts cross above every jump; through the
// leaf at its end, down the chute, and the box pushed off the corridor's edge
// falls onto the button in the pit and opens the spike door to the exit.
// The pit's vines and platforms bring a Kid who falls in back up.
QLMR_ROOM(rTavloStage4) {
  forestRoom(r);
  std::vector<stagemap::Mark> marks = forestMarks();
  marks.push_back({'l', objWalljumpL::kIndex});
  marks.push_back({'r', objWalljumpR::kIndex});
  stagemap::build(r, {
    //0         1         2
    //0123456789012345678901234
    "#########...c..c.........",  //  0
    "#########................",  //  1
    "#.......#....L..^..LL####",  //  2
    "#.c..c..#..########..####",  //  3
    "#.......#..#.........####",  //  4
    "#.-.....#.-#.........####",  //  5
    "#..c.-..#..#.-..c....####",  //  6
    "#.......#-.#.........####",  //  7
    "#..-....#..#..c..-..c####",  //  8
    "#.....c...-#r........####",  //  9
    "........#...r..-.....####",  // 10
    "###......-.#r........####",  // 11
    "........#...r-..c....####",  // 12
    "..........-#r............",  // 13
    "......#.#...r..-.........",  // 14
    "######.L.-.#......l##..##",  // 15
    "######.L...#c.c..-.######",  // 16
    "############.......######",  // 17
    "#########################",  // 18
  }, bgTavloTiles, marks);
  platformTiles(r);
  r.place<objPlayerStart>(0, 448);
  r.place<objSave>(48, 448);
  r.place<objSaveBlocker>(128, 448).xscale = 0.5;
  r.place<objTavloSpikeTrap>(672, 480);  // in the corridor floor before the door
  r.place<objTavloBox>(608, 448);        // on the corridor's edge over the pit
  dartTrap<objTavloDartTrapD>(r, 224, 448, 10, 35);  // over the low passage
  // Across the shaft in turns, bottom to top: the left column fires 45, 25
  // and 5 steps into each period, the right one 10, 40 and 20.
  dartTrap<objTavloDartTrapL>(r, 352, 448, 5);
  dartTrap<objTavloDartTrapL>(r, 352, 384, 25);
  dartTrap<objTavloDartTrapL>(r, 352, 320, 45);
  dartTrap<objTavloDartTrapR>(r, 256, 416, 40);
  dartTrap<objTavloDartTrapR>(r, 256, 352, 10);
  dartTrap<objTavloDartTrapR>(r, 256, 288, 30);
  dartTrap<objTavloDartTrapL>(r, 736, 16, -1, 60);  // along the top of the room
  r.place<objTavloTriggerButton>(608, 544, [](objTavloTriggerButton& b) { b.trg = 1; }).angle = 270;
  r.place<objTavloSpikeDoor>(792, 480, [](objTavloSpikeDoor& d) { d.trg = 1; }).angle = 180;
  edgeExit(r, false, 320, 496, rTavloStage3);
  edgeExit(r, true, 400, 496, rTavloStage5_and_Secret);
}
