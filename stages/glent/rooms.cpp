// The flip-on-jump stage: seven fixed screens on a near-black sky. The jump key
// flips the Kid between floor and ceiling, so every room is a course of floors
// and ceilings with spikes on both; the controllers reverse the controls and
// flip gravity at random. The sixth room is the survival challenge between two
// gravity lines; the seventh, wrapped at every edge, holds the stage clear.
#include <string>
#include <vector>

#include "assets/ids/glent.h"
#include "assets/ids/stageflow.h"
#include "assets/ids/star.h"
#include "frame/objPlayMusic.h"
#include "gimmicks/block_simple.h"
#include "gimmicks/field_gravity.h"
#include "gimmicks/field_screenwrap.h"
#include "gimmicks/field_water.h"
#include "gimmicks/hazard_spikes.h"
#include "gimmicks/objBlock.h"
#include "player/objPlayer.h"
#include "stageflow/objWarpStageClear.h"
#include "stageflow/objWarps.h"
#include "stages/glent/objects.h"
#include "stages/stage_map.h"

using namespace engine;

namespace {

constexpr int kSky1 = 0x0a0a0a;  // the first room's grey
constexpr int kSky = 0x0d0d0d;

// What every room of the stage holds: the mode, the start, the guard, the room's
// controller; then the music and the star field up to the survival room.
template <class Control>
void glentRoom(RoomDef& r, int colour, double startX, double startY, bool musicAndDots = true) {
  r.width = 800;
  r.height = 608;
  r.speed = 50;
  r.colour = colour;
  r.show_colour = true;
  r.views_enabled = true;
  r.views[0].visible = true;
  r.place<objRoomStartVPlayer>(0, 0);
  r.place<objPlayerStart>(startX, startY);
  r.place<objGlentBugFix>(32, 0);
  r.place<Control>(64, 0);
  if (!musicAndDots) return;
  r.place<objPlayMusic>(96, 0, [](objPlayMusic& m) { m.BGM = musGlent; });
  r.place<objGlentDotSpawner>(128, 0);
}

// Spikes as the shared kinds, saves as the stage's own, the hidden block.
std::vector<stagemap::Mark> glentMarks() {
  return {
      {'^', objSpikeUp::kIndex},   {'v', objSpikeDown::kIndex},  {'<', objSpikeLeft::kIndex},
      {'>', objSpikeRight::kIndex}, {'S', objGlentSave::kIndex}, {'?', objBlockInvis::kIndex},
  };
}

void grid(RoomDef& r, int tiles, const std::vector<std::string>& rows) { stagemap::build(r, rows, tiles, glentMarks()); }

}  // namespace

// Three bands, each a step on the last: along the bottom a flip over each
// wall and over the pit in the floor (down again past its spike); up the shaft,
// the middle band back left under its hanging spike, which punishes a straight
// flip up; the top band between pits open to the sky, two flips each, to the
// warp. A hidden block spares an early flip past the last pit.
QLMR_ROOM(rGlent1) {
  glentRoom<objGlentKidCont1>(r, kSky1, 64, 544);
  grid(r, bGlent1, {
      //0         1         2
      //0123456789012345678901234
      "##########..###...#######",  //  0
      "##########..###..?#######",  //  1
      "######..................#",  //  2
      "######.......#.....#....#",  //  3
      "######.......#.....#....#",  //  4
      "######.......#.....#....#",  //  5
      "######..#################",  //  6
      "######......v....#......#",  //  7
      "######...........#......#",  //  8
      "######....#......#......#",  //  9
      "######....#.............#",  // 10
      "######....#.............#",  // 11
      "####################....#",  // 12
      "#.......#.......#.......#",  // 13
      "#.......#.......#.......#",  // 14
      "#....#..#.......#.......#",  // 15
      "#....#..................#",  // 16
      "#.S..#........^.........#",  // 17
      "###########...###########",  // 18
  });
  stagemap::scaled<objWarpAutosaveNext>(r, 656, 64, 3, 3);
}

// A tunnel of spike beds that take turns on the floor and the ceiling, four
// saves along the floor, the warp at the far end of the floor.
QLMR_ROOM(rGlent2) {
  glentRoom<objGlentKidCont1>(r, kSky, 32, 480);
  grid(r, bGlent2, {
      //0         1         2
      //0123456789012345678901234
      "#########################",  //  0
      "#########################",  //  1
      "#########################",  //  2
      "#########################",  //  3
      "#########################",  //  4
      "#########################",  //  5
      "#########################",  //  6
      "#########################",  //  7
      "#########################",  //  8
      "#########################",  //  9
      "#########################",  // 10
      "#>....vv..vv..vv........#",  // 11
      "#>......................#",  // 12
      "#>......................#",  // 13
      "#>......................#",  // 14
      "#..^^^..^^..^^..^^^^^^..#",  // 15
      "#########################",  // 16
      "#########################",  // 17
      "#########################",  // 18
  });
  for (double x : {64.0, 208.0, 336.0, 464.0}) r.place<objGlentSave>(x, 480);
  stagemap::scaled<objWarpAutosaveNext>(r, 752, 496, 0.5, 0.5);
}

// Gravity turns at random here. Up the stair of overhangs by the start, where
// a turn only sets the Kid back; along the low top corridor, where the spikes
// take turns on the ceiling and the floor, so a turn is safe only where the
// other side is clear; then the taller middle and bottom bands, wider beds
// and more time to steer, to the tilted warp behind everything on the floor.
QLMR_ROOM(rGlent3) {
  glentRoom<objGlentKidCont2>(r, kSky, 64, 544);
  grid(r, bGlent3, {
      //0         1         2
      //0123456789012345678901234
      "#########################",  //  0
      "#########################",  //  1
      "###.....v.....v.........#",  //  2
      "###.....................#",  //  3
      "###........^.....^......#",  //  4
      "###..################...#",  //  5
      "###..#......vv..........#",  //  6
      "#....#..................#",  //  7
      "#....#..................#",  //  8
      "#....#..................#",  //  9
      "#..###...^......^^......#",  // 10
      "#....#..#################",  // 11
      "#....#..#################",  // 12
      "#....#......v...........#",  // 13
      "###..#..................#",  // 14
      "#....#..................#",  // 15
      "#....#..................#",  // 16
      "#.S..#....^...^.........#",  // 17
      "#########################",  // 18
  });
  Placement& w = stagemap::scaled<objWarpAutosaveNext>(r, 640, 544, 3, 5, [](objWarpAutosaveNext& i) {
    i.depth = 69696969;
  });
  w.angle = 45;
}

// Three bands up to the warp, each harder: along the bottom, wide beds that
// take turns with room to land between them; back along the middle, single
// spikes every other column, a flip at each; along the top, gates where a
// spike on one side stands beside one on the other, so the Kid flips from
// under a spike and must steer clear of it on the way across. Each band ends
// at a wall, the warp's against the last.
QLMR_ROOM(rGlent4) {
  glentRoom<objGlentKidCont2>(r, kSky, 64, 512);
  grid(r, bGlent4, {
      //0         1         2
      //0123456789012345678901234
      "#########################",  //  0
      "#########################",  //  1
      "#.....v....v..v....v...##",  //  2
      "#......................##",  //  3
      "#......................##",  //  4
      "#......................##",  //  5
      "#......^..^....^..^....##",  //  6
      "#...#####################",  //  7
      "#....v...v...v...v......#",  //  8
      "#.......................#",  //  9
      "#.......................#",  // 10
      "#......^...^...^...^....#",  // 11
      "####################...##",  // 12
      "#.....vv......vv........#",  // 13
      "#.......................#",  // 14
      "#.......................#",  // 15
      "#.........^^......^.....#",  // 16
      "#########################",  // 17
      "#########################",  // 18
  });
  r.place<objGlentSave>(224, 512);
  stagemap::scaled<objWarpAutosaveNext>(r, 694, 102, 1.3125, 3.1875);
}

// The last course before the challenge: a hall hung with save points, the sign
// by the start, and the warp under the hanging column on the right.
QLMR_ROOM(rGlent5) {
  glentRoom<objGlentKidCont3>(r, kSky, 96, 448);
  grid(r, bGlent5, {
      //0         1         2
      //0123456789012345678901234
      "#########################",  //  0
      "#########################",  //  1
      "#########################",  //  2
      "#.................###...#",  //  3
      "#.................###...#",  //  4
      "#.................###...#",  //  5
      "#.................###...#",  //  6
      "#.................###...#",  //  7
      "#.................###...#",  //  8
      "#.................###...#",  //  9
      "#.......................#",  // 10
      "#.......................#",  // 11
      "#.......................#",  // 12
      "#.......................#",  // 13
      "#.......................#",  // 14
      "#########################",  // 15
      "#########################",  // 16
      "#########################",  // 17
      "#########################",  // 18
  });
  // The floor's top row in the test tiles: the stage's last stretch of ground.
  for (TileDef& t : r.tiles)
    if (t.y == 480) t.background = bTestRoomTiles;
  for (double y = 128; y <= 384; y += 32)
    for (double x : {352.0, 384.0, 416.0}) r.place<objGlentSave>(x, y);
  r.place<objGlentSave>(224, 128);
  r.place<objGlentSave>(256, 192);
  stagemap::scaled<objGlentSave>(r, 128, 224, 6, 5);
  stagemap::scaled<objGlentSave>(r, 128, 160, -0.71875, 2.78125).angle = 76;
  r.place<objSign>(160, 448, [](objSign& s) { s.signText = "Final Challenge"; });
  r.place<objWarpAutosaveNext>(640, 320);
}

// Fifteen seconds between two gravity lines under the cherries; the timer's
// warp is the only way on.
QLMR_ROOM(rGlent6) {
  glentRoom<objGlentKidCont3>(r, kSky, 384, 304);
  r.place<objScreenWrapFull>(160, 0);
  r.place<objGlentAvoidance>(192, 0);
  stagemap::scaled<objGlentLine>(r, 0, 128, 25, 1);
  stagemap::scaled<objGlentLine>(r, 0, 480, 25, 1);
}

// Wrapped at every edge, silent, with the stage-clear warp on the right.
QLMR_ROOM(rGlent7) {
  glentRoom<objGlentKidCont3>(r, kSky, 64, 256, false);
  r.backgrounds[0].visible = true;
  r.backgrounds[0].index = bGlent6;
  r.backgrounds[0].stretch = true;
  r.place<objScreenWrapFull>(160, 0);
  r.place<objWarpStageClear>(736, 288);
}
