// The forest stage's rooms, walked left to right. Every room has the same
// frame: the settings object for cherries, vines and leaves at (0, 0), the
// forest track at (16, 0), the start at the left edge with its save beside it,
// and seamless edge exits that keep the Kid's height.
#include <algorithm>

#include "assets/ids/tavlo.h"
#include "assets/rooms.h"
#include "frame/objPlayMusic.h"
#include "frame/objects.h"
#include "gimmicks/field_vines.h"
#include "gimmicks/hazard_cherries.h"
#include "gimmicks/objBlock.h"
#include "player/objPlayer.h"
#include "stageflow/objItems.h"
#include "stageflow/objSave.h"
#include "stageflow/objWarpStageClear.h"
#include "stageflow/objWarps.h"
#include "stages/stage_map.h"
#include "stages/tavlo/blocks.h"
#include "stages/tavlo/boulder_trap.h"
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

// Rock off the 32-pixel grid (the half walls beside a shaft or a door), with
// its tiles.
void rock(RoomDef& r, double x, double y, double w, double h) {
  Placement& p = r.place<objBlock>(x, y);
  p.xscale = w / 32;
  p.yscale = h / 32;
  for (double ty = y; ty < y + h; ty += 32)
    for (double tx = x; tx < x + w; tx += 32) {
      TileDef t;
      t.background = bgTavloTiles;
      t.x = tx;
      t.y = ty;
      t.width = std::min(32.0, x + w - tx);
      t.height = std::min(32.0, y + h - ty);
      t.depth = stagemap::kTileDepth;
      r.tiles.push_back(t);
    }
}

// The two rooms two screens tall: the camera shows one screen at a time, the
// lower one (the secret area) on its own backdrop, and the leaves of the
// upper screen end on a strip across the whole width where the screens meet.
void tallRoom(RoomDef& r) {
  r.height = 1216;
  r.backgrounds[0].vtiled = false;
  BackgroundDef& secret = r.backgrounds[1];
  secret.visible = true;
  secret.index = bgTavloSecret;
  secret.y = 608;
  secret.htiled = true;
  secret.vtiled = false;
  r.place<objCamera>(48, 0);
  stagemap::scaled<objTavloDestroyLeaf_StopBoulder>(r, 0, 608, 25, 1);
}

// A button or door on switch board entry trg, turned by angle degrees.
template <class Part>
void wired(RoomDef& r, double x, double y, double angle, double trg) {
  r.place<Part>(x, y, [trg](Part& p) { p.trg = trg; }).angle = angle;
}

template <class Trap>
void dartTrap(RoomDef& r, double x, double y, double timer = -1, double maxtimer = -1) {
  r.place<Trap>(x, y, [timer, maxtimer](Trap& t) {
    if (timer >= 0) t.timer = timer;
    if (maxtimer >= 0) t.maxtimer = maxtimer;
  });
}

}  // namespace

// Three lanes crossed by turns. Along the floor over the two spike slabs,
// through the leaf the left trap shoots down the lane, up by the platform;
// back left over a spike, through the middle lane's leaf door and over its
// spike run; up at the left wall, then right under the low spiked ceiling,
// over the spike pair and through the three alternating down traps to the
// exit, behind two more leaves.
QLMR_ROOM(rTavloStage1) {
  forestRoom(r);
  stagemap::build(r, {
      //0         1         2
      //0123456789012345678901234
      "#########################",  //  0
      "#########################",  //  1
      "#........#####.........##",  //  2
      "#........#####.........##",  //  3
      "#..........v.v.c.......##",  //  4
      "#......................L.",  //  5
      "#.....c.........^^.....L.",  //  6
      "#..######################",  //  7
      "#.......c.#.......#######",  //  8
      "#.........#.c.....#######",  //  9
      "#.........L.......#######",  // 10
      "#....^^...L..^....#######",  // 11
      "###############..########",  // 12
      "#.......c#........#######",  // 13
      ".........L........#######",  // 14
      ".........L........#######",  // 15
      ".........L........#######",  // 16
      "######..####..###########",  // 17
      "#########################",  // 18
  }, bgTavloTiles, forestMarks());
  r.place<objPlatform>(496, 480);  // up from the floor lane
  r.place<objPlatform>(176, 320);  // over the middle lane's spike run
  r.place<objPlatform>(48, 320);   // up the left wall to the top lane
  r.place<objPlatform>(528, 112);  // over the top lane's spike pair
  platformTiles(r);
  r.place<objPlayerStart>(0, 512);
  r.place<objSave>(80, 512);
  r.place<objSaveBlocker>(144, 512).xscale = 0.5;
  r.place<objTavloSpikeTrap>(192, 544);  // in the floor's two gaps
  r.place<objTavloSpikeTrap>(384, 544);
  // Down the top lane in turns: the outer two, then the middle one 30 steps later.
  dartTrap<objTavloDartTrapD>(r, 624, 80, 30, 60);
  dartTrap<objTavloDartTrapD>(r, 672, 80, 30, 60);
  dartTrap<objTavloDartTrapD>(r, 648, 80, 60, 60);
  dartTrap<objTavloDartTrapL>(r, 560, 512);
  edgeExit(r, true, 0, 256, rTavloStage2);
}

// Three lanes by turns. Along the start ledge under the low roof, over its
// spike and under the quick down trap; up the step, where a high jump meets the
// top trap's darts, and down the shaft into the middle lane. Back left over its
// spikes and the cherry, through the leaf door, and down the hole by the floor
// trap; right along the floor lane in the crossfire of its two traps, over the
// boxes that stop their darts, the slabs and the cherries between; up the
// shelf in the hall and over the pit, under the curtain of right traps, to the
// exit ledge. A second leaf lies in the floor, under its tile.
QLMR_ROOM(rTavloStage2) {
  forestRoom(r);
  stagemap::build(r, {
      //0         1         2
      //0123456789012345678901234
      "#########################",  //  0
      "#########################",  //  1
      "...########....##########",  //  2
      "...########c...##########",  //  3
      "...########....##########",  //  4
      ".........c.....##########",  //  5
      "...........##..##########",  //  6
      "...........##..##########",  //  7
      "#############..###......#",  //  8
      "#....v...#c...c###......#",  //  9
      "#...c....#.....####......",  // 10
      "#........#.....####......",  // 11
      "#..^...c.L.^...####...###",  // 12
      "#..################..c###",  // 13
      "#......c..............###",  // 14
      "#............c.....#..###",  // 15
      "#.......................#",  // 16
      "#########..####..###.####",  // 17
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
  r.place<objTavloSpikeUp>(192, 208);  // on the ledge, before the down trap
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
  r.place<objTavloSpikeTrap>(288, 544);
  r.place<objTavloSpikeTrap>(480, 544);
  r.place<objTavloBox>(128, 512);
  r.place<objTavloBox>(448, 512);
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
    "........#...r-..c......##",  // 12
    "..........-#r............",  // 13
    "......#.#...r..-.........",  // 14
    "#####..L.-.#......l##..##",  // 15
    "#####..L...#c.c..-.######",  // 16
    "############.......######",  // 17
    "#########################",  // 18
  }, bgTavloTiles, marks);
  platformTiles(r);
  rock(r, 0, 416, 8, 64);  // behind the start: the third room is rock there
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

// Upper screen: from the start down into the corridor, where the button at
// its start opens the door in its ceiling; the box shields the Kid from the
// floor trap and is the first step of a stair, two platforms clear of the
// darts and the slabs, up to the door (the corridor is four rows tall so the
// jumps from platform to platform have headroom). Up into the middle, under the
// down trap, then up the left column through the two crossfires and the
// falling darts to the ceiling button that opens the door to the top floor.
// Along it through the leaves, over the shaft mouth to the boulder's ledge
// and the exit. Pushed off its ledge, the boulder drops down the shaft,
// flattens a spike and breaks the cover: the way down to the secret area.
// Lower screen: from the save, the button over the gate opens it; through
// the leaf, down its shaft to the pit whose button opens the low door;
// through the corridor of crossing and falling darts to the item, whose
// trigger sends the rolling boulder in from the right, over the head of a
// Kid who keeps to the floor. It rests in the hollow; back through the
// corridor to the step under the shaft, up to the gate's floor, the save
// and the exit to the right.
QLMR_ROOM(rTavloStage5_and_Secret) {
  forestRoom(r);
  r.backgrounds[0].htiled = false;  // drawn once
  tallRoom(r);
  std::vector<stagemap::Mark> marks = forestMarks();
  marks.push_back({'l', objWalljumpL::kIndex});
  marks.push_back({'r', objWalljumpR::kIndex});
  stagemap::build(r, {
    //0         1         2
    //0123456789012345678901234
    "#########################",  //  0
    "#...............c........",  //  1
    "#r......c.....L..........",  //  2
    "#r............L......####",  //  3
    "#r#######..#######...####",  //  4
    "#r..............##...####",  //  5
    "#r....c.-..c.-.l##...####",  //  6
    "#..............l##...####",  //  7
    "#.....-...-....l##...####",  //  8
    "#...............##...####",  //  9
    "#...............##...####",  // 10
    "#############...##...####",  // 11
    "#...............##...####",  // 12
    "................##...####",  // 13
    "................##...####",  // 14
    "#####......-..-.##...####",  // 15
    "#####...........##...####",  // 16
    "########..#..#####...####",  // 17
    "##################...####",  // 18
    "##################...####",  // 19
    "#########................",  // 20
    "#########................",  // 21
    "#########..c.-...........",  // 22
    "########.................",  // 23
    "######...................",  // 24
    "######....-.....l########",  // 25
    "######..........l########",  // 26
    "######L..........########",  // 27
    "#......######..##########",  // 28
    "#r.c-..##########.......#",  // 29
    "#..................-.-..#",  // 30
    "#.......................#",  // 31
    "#......#...-...-........#",  // 32
    "#.......................#",  // 33
    "#####..#####..###########",  // 34
    "#########################",  // 35
    "#########################",  // 36
    "#########################",  // 37
  }, bgTavloTiles, marks);
  platformTiles(r);
  rock(r, 160, 480, 16, 64);   // the start floor's end, where the button sits
  rock(r, 416, 352, 16, 64);   // the door's sides in the corridor ceiling
  rock(r, 496, 352, 16, 64);
  rock(r, 576, 128, 16, 512);  // the shaft, 64 wide
  rock(r, 656, 96, 16, 544);
  rock(r, 288, 640, 16, 96);   // the gate's column, under its button
  rock(r, 272, 960, 32, 32);   // over and under the low door
  rock(r, 272, 1056, 32, 32);
  r.place<objPlayerStart>(0, 448);
  r.place<objSave>(80, 448);
  r.place<objSaveBlocker>(128, 448).xscale = 0.5;
  r.place<objSave>(608, 768);
  r.place<objSaveBlocker>(544, 768).xscale = 0.5;
  // The secret: the boulder, the spikes on the cover of the shaft under it.
  r.place<objTavloBoulder>(720, 80);
  r.place<objTavloSpikeUp>(592, 512);
  r.place<objTavloSpikeUp>(624, 512);
  r.place<objTavloMultiUseFloor>(592, 544);
  r.place<objVashmereSecretItem>(720, 992, [](objVashmereSecretItem& s) { s.itemID = 11; });
  stagemap::scaled<objTavloTriggerBoulderTrap>(r, 688, 928, 1, 5);
  r.place<objTavloBreakeableBlock2>(752, 928);
  stagemap::scaled<objTavloDestroyLeaf_StopBoulder>(r, 48, 992, 1, 3);
  r.place<objTavloSpikeTrap>(256, 544);  // corridor floor
  r.place<objTavloSpikeTrap>(352, 544);
  r.place<objTavloSpikeTrap>(288, 128);  // top floor
  r.place<objTavloSpikeTrap>(416, 896);  // under the gate's button
  r.place<objTavloSpikeTrap>(384, 1088); // dart corridor
  r.place<objTavloBox>(224, 512);
  r.place<objTavloBox>(96, 320);    // on the middle floor, a step up the column
  r.place<objTavloBox>(448, 1056);
  dartTrap<objTavloDartTrapD>(r, 240, 160, -1, 55);
  dartTrap<objTavloDartTrapR>(r, 32, 304, -1, 30);
  dartTrap<objTavloDartTrapL>(r, 108, 240, -1, 40);
  dartTrap<objTavloDartTrapR>(r, 36, 240, -1, 40);
  dartTrap<objTavloDartTrapD>(r, 112, 16, 35, 70);  // the column's two, in turns
  dartTrap<objTavloDartTrapD>(r, 32, 16, 0, 70);
  for (double y : {1032.0, 1056.0}) {  // the dart corridor's volleys
    dartTrap<objTavloDartTrapR>(r, 304, y, -1, 58);
    dartTrap<objTavloDartTrapL>(r, 528, y, -1, 58);
  }
  dartTrap<objTavloDartTrapD>(r, 368, 960, -1, 58);
  dartTrap<objTavloDartTrapD>(r, 464, 960, -1, 58);
  dartTrap<objTavloDartTrapL>(r, 464, 512);
  wired<objTavloTriggerButton>(r, 208, 544, 180, 1);
  wired<objTavloSpikeDoor>(r, 432, 400, 90, 1);
  wired<objTavloTriggerButton>(r, 72, 64, 90, 2);
  wired<objTavloSpikeDoor>(r, 176, 112, 180, 2);
  wired<objTavloTriggerButton>(r, 336, 736, 180, 3);
  wired<objTavloSpikeDoor>(r, 240, 816, 0, 3);
  wired<objTavloSpikeDoor>(r, 272, 816, 180, 3);
  wired<objTavloTriggerButton>(r, 208, 1088, 270, 4);
  wired<objTavloSpikeDoor>(r, 304, 1056, 180, 4);
  edgeExit(r, false, 400, 496, rTavloStage4);
  edgeExit(r, true, 0, 816, rTavloStage6);
}

// The way on is the corridor at mid height, closed by the two doors, down which
// the left wall's trap shoots. From the start, over the cover of the shaft to
// the secret area, up the left column through the trap stack's volleys to the
// ledge from the fifth room; through the low tunnel to the button behind its
// wall, back down the hole to the corridor, through the opened doors and the
// leaves, and up over the box and the vines to the exit at the top. Below,
// the way up from the fifth room's secret area climbs the shaft through the
// cover; the hollow under it keeps the boulder that rolled there long ago.
QLMR_ROOM(rTavloStage6) {
  forestRoom(r);
  tallRoom(r);
  std::vector<stagemap::Mark> marks = forestMarks();
  marks.push_back({'l', objWalljumpL::kIndex});
  marks.push_back({'r', objWalljumpR::kIndex});
  stagemap::build(r, {
    //0         1         2
    //0123456789012345678901234
    "#########################",  //  0
    ".........#......c..#.....",  //  1
    "...............L...#.....",  //  2
    "####.#######..######r....",  //  3
    "#r...###############r....",  //  4
    "#r.-.###############rl###",  //  5
    "#r...###############rl###",  //  6
    "#.........L..........-..#",  //  7
    "#.........L.............#",  //  8
    "#...-.....###############",  //  9
    "#-........###############",  // 10
    "#..c......###############",  // 11
    "#...-####################",  // 12
    "#....####################",  // 13
    "#.-..####################",  // 14
    ".....####################",  // 15
    "##..#####################",  // 16
    "##..#####################",  // 17
    "##..#####################",  // 18
    "##.-#####################",  // 19
    "##..#####################",  // 20
    "##-.#####################",  // 21
    "##..#####################",  // 22
    "...-.####################",  // 23
    ".....####################",  // 24
    "####.####################",  // 25
    "####.####################",  // 26
    "#.....###################",  // 27
    "#.....###################",  // 28
    "#...-.###################",  // 29
    "#.....###################",  // 30
    "#....c###################",  // 31
    "#########################",  // 32
    "#########################",  // 33
    "#########################",  // 34
    "#########################",  // 35
    "#########################",  // 36
    "#########################",  // 37
  }, bgTavloTiles, marks);
  platformTiles(r);
  rock(r, 160, 288, 160, 16);  // the corridor's floor over the trap stack's lane
  rock(r, 0, 480, 8, 32);      // behind the start: the fifth room is rock there
  rock(r, 704, 144, 96, 16);   // the exit ledge, level with the next room's start
  r.place<objPlayerStart>(0, 480);
  r.place<objSave>(64, 480);
  r.place<objTavloMultiUseFloor>(64, 512, [](objTavloMultiUseFloor& f) { f.image_index = 1; });
  r.place<objTavloBoulderTrap2>(48, 976);
  r.place<objTavloSpikeTrap>(384, 96);  // in the button's hall
  r.place<objTavloBox>(192, 64);        // on the ledge, pushed through the tunnel
  r.place<objTavloBox>(608, 256);       // the step up to the exit
  dartTrap<objTavloDartTrapR>(r, 16, 224, -1, 64);  // down the corridor
  // The stack's outer two and its middle one in turns, half a period apart.
  dartTrap<objTavloDartTrapL>(r, 304, 296, 54, 54);
  dartTrap<objTavloDartTrapL>(r, 304, 324, 27, 54);
  dartTrap<objTavloDartTrapL>(r, 304, 352, 54, 54);
  wired<objTavloTriggerButton>(r, 352, 64, 180, 1);
  wired<objTavloSpikeDoor>(r, 176, 224, 0, 1);
  wired<objTavloSpikeDoor>(r, 208, 224, 0, 1);
  edgeExit(r, false, 0, 816, rTavloStage5_and_Secret);
  edgeExit(r, true, 0, 160, rTavloStage7);
}

// From the start ledge over the pit: of the three stones at its middle only
// the one between is rock, the outer two are spikes under the tiles. Over the
// two right traps, whose darts end on a stone short of the far wall: their
// lanes lie 12 pixels apart, too close for the Kid to fall between volleys,
// so he drops beyond the stone. Back along the middle,
// where boxes cover the slabs, to the button in the nook under the cliff; it
// opens the door in the floor under the two down traps. Below, over the two
// floor traps shooting at each other, to the exit.
QLMR_ROOM(rTavloStage7) {
  forestRoom(r);
  stagemap::build(r, {
    //0         1         2
    //0123456789012345678901234
    "#########################",  //  0
    "........................#",  //  1
    "......c.........c.......#",  //  2
    "........................#",  //  3
    "........................#",  //  4
    "........................#",  //  5
    "####...............#....#",  //  6
    "####......####.....#....#",  //  7
    "####^^^^^^####..........#",  //  8
    "####################....#",  //  9
    "####....................#",  // 10
    "####.....c........c.....#",  // 11
    "####........L...........#",  // 12
    "##..........L...........#",  // 13
    "#####...##..###..########",  // 14
    "#........................",  // 15
    "#....................L...",  // 16
    "#########################",  // 17
    "#########################",  // 18
  }, bgTavloTiles, forestMarks());
  rock(r, 0, 144, 128, 48);    // the start ledge
  rock(r, 192, 176, 64, 32);   // the one true stone
  rock(r, 160, 448, 16, 32);   // the door's sides in the middle floor
  rock(r, 240, 448, 16, 32);
  // The false stones, their spikes beneath the tiles.
  for (double sx : {128.0, 256.0}) {
    r.place<objTavloSpikeLeft>(sx, 176, [](objTavloSpikeLeft& s) { s.depth = 1000001; });
    r.place<objTavloSpikeRight>(sx + 32, 176, [](objTavloSpikeRight& s) { s.depth = 1000001; });
    for (double tx : {sx, sx + 32}) {
      TileDef t;
      t.background = bgTavloTiles;
      t.x = tx;
      t.y = 176;
      t.depth = stagemap::kTileDepth;
      r.tiles.push_back(t);
    }
  }
  r.place<objPlayerStart>(0, 112);
  r.place<objSave>(32, 112);
  r.place<objSaveBlocker>(96, 112).xscale = 0.5;
  r.place<objTavloSpikeTrap>(320, 448);
  r.place<objTavloSpikeTrap>(480, 448);
  r.place<objTavloBox>(128, 416);  // to be pushed onto the button
  r.place<objTavloBox>(576, 416);  // onto the slab beside it
  r.place<objTavloBox>(448, 512);
  dartTrap<objTavloDartTrapR>(r, 428, 184, 7, 14);  // the pair fires in turns
  dartTrap<objTavloDartTrapR>(r, 428, 208, 0, 14);
  dartTrap<objTavloDartTrapD>(r, 176, 304, -1, 45);
  dartTrap<objTavloDartTrapD>(r, 208, 304, -1, 45);
  dartTrap<objTavloDartTrapR>(r, 300, 512, -1, 14);
  dartTrap<objTavloDartTrapL>(r, 388, 512, -1, 14);
  wired<objTavloTriggerButton>(r, 112, 416, 270, 1);
  wired<objTavloSpikeDoor>(r, 240, 448, 270, 1);
  edgeExit(r, false, 0, 160, rTavloStage6);
  edgeExit(r, true, 416, 560, rTavloStage8);
}

// Up the staircase of down traps, each pair raining on the one below it in
// turns, with the left wall's trap shooting across the steps; along the top
// floor through the leaves, the box pushed to the hatch's edge to jump from
// to the button over it. Down the opened hatch through the crossfire of the
// two traps at its foot to the exit, which clears the stage.
QLMR_ROOM(rTavloStage8) {
  forestRoom(r);
  std::vector<stagemap::Mark> marks = forestMarks();
  marks.push_back({'r', objWalljumpR::kIndex});
  stagemap::build(r, {
    //0         1         2
    //0123456789012345678901234
    "#########################",  //  0
    "#.......................#",  //  1
    "#.......................#",  //  2
    "#........c..............#",  //  3
    "#..c....................#",  //  4
    "#.......................#",  //  5
    "#r......-...............#",  //  6
    "#.......................#",  //  7
    "#.....c.............c...#",  //  8
    "#.-.....................#",  //  9
    "#...................-...#",  // 10
    "#.....................c.#",  // 11
    "#....-..................#",  // 12
    "......................-.#",  // 13
    ".........................",  // 14
    ".........................",  // 15
    ".........................",  // 16
    "######..#################",  // 17
    "#########################",  // 18
  }, bgTavloTiles, marks);
  platformTiles(r);
  rock(r, 576, 32, 192, 16);    // the ceiling the button hangs from
  rock(r, 400, 176, 240, 64);   // the top floor, the hatch, and beyond it
  rock(r, 704, 176, 64, 64);
  rock(r, 400, 240, 160, 304);  // under the top floor, left of the hatch's shaft
  r.place<objTavloLeafBreakBlock>(448, 112);
  r.place<objTavloLeafBreakBlock>(448, 144);
  r.place<objPlayerStart>(0, 512);
  r.place<objSave>(48, 512);
  r.place<objSaveBlocker>(112, 512).xscale = 0.5;
  r.place<objTavloSpikeTrap>(192, 544);
  r.place<objTavloBox>(128, 512);  // onto the slab
  r.place<objTavloBox>(544, 144);  // to the hatch's edge
  // The staircase: the left pairs fire at the period's end, the right ones
  // 35 steps before it.
  for (double y : {456.0, 312.0})
    for (double x : {300.0, 324.0}) dartTrap<objTavloDartTrapD>(r, x, y, -1, 65);
  for (double y : {384.0, 240.0})
    for (double x : {348.0, 372.0}) dartTrap<objTavloDartTrapD>(r, x, y, 35, 65);
  dartTrap<objTavloDartTrapR>(r, 44, 272, -1, 24);
  dartTrap<objTavloDartTrapR>(r, 560, 424);  // at the hatch's foot
  dartTrap<objTavloDartTrapL>(r, 720, 424);
  r.place<objTavloTriggerButton>(656, 80).angle = 90;  // no creation code: entry 0
  r.place<objTavloSpikeDoor>(640, 208).angle = 90;
  r.place<objTavloSpikeDoor>(704, 208).angle = 270;
  edgeExit(r, false, 416, 560, rTavloStage7);
  r.place<objOutsideRoomStageClear>(800, 464).yscale = 2.5;
}
