// The tower, stage 7's one room: twelve screens of a shaft nine blocks wide
// between two walls, descended from the start at the top to the zoom-out goal
// at the bottom. The grid covers the tower's eleven columns (x 224 to 575)
// from y -64: '#' a block, 'h' a half-height block, '^' 'v' '>' '<' the
// tower's spikes, 'c' a cherry (centred in its cell), '~' slow-fall water.
// Capital letters only mark where an anchored instance stands (placed after
// the grid): K start, S save, P picture, U D L R yellow spikes by direction,
// J refresher, m mini spike, H half block, B bouncing cherry, G goal.
// Each screen is nineteen rows; the last screen's pool, strip and the secret
// beyond the wall opening are placed after the grid.
#include <string>
#include <vector>

#include "assets/ids/fenk.h"
#include "frame/objPlayMusic.h"
#include "gimmicks/hazard_cherries.h"
#include "player/objPlayer.h"
#include "stageflow/objItems.h"
#include "stages/fenk/tower_frame.h"
#include "stages/fenk/tower_hazards.h"
#include "stages/fenk/tower_scenery.h"

using namespace engine;

namespace {

const std::vector<std::string> kTower = {
    // tower-grid-begin
    "###########",  // y -64: the lid
    "###########",
    // screen 0: the start, the first save, the picture and its yellow spike
    "#>......K.#",
    "#>........#",
    "#>........#",
    "#>........#",
    "#>........#",
    "#>.U......#",
    "#>>P....S.#",
    "#^^^^^^^#.#",
    "#hhhhh##..#",
    "#c.......~#",
    "#...#######",
    "#...vvvv#.#",
    "#^^.....D.#",
    "#######...#",
    "###^^^^~~~#",
    "#######~~~#",
    "#######..<#",
    "#######..<#",
    "#######..<#",
    // screen 1: the save off to the left, down the water channel, two drops past yellow spikes
    "#######..<#",
    "#^^^.....<#",
    "####......#",
    "#.S.....#.#",
    "########D.#",
    "########.~#",
    "########~.#",
    "########.~#",
    "######...~#",
    "#..##.....#",
    "#^^D......#",
    "####.######",
    "#^^.~..^^^#",
    "###D~..####",
    "##..~.....#",
    "#########~#",
    "#####....~#",
    "#####....~#",
    "#####^^^^~#",
    // screen 2: the cherry gallery, the save on the low shelf and the hole by the refresher
    "#########.#",
    "#cc.c.c...#",
    "#......#..#",
    "#......D..#",
    "#c........#",
    "#....######",
    "#c....^^^^#",
    "#c........#",
    "########..#",
    "#^^^^^....#",
    "#c...#....#",
    "#c........#",
    "#c........#",
    "#c.m...#S.#",
    "###.##D####",
    "#>.....^^^#",
    "#c.~#####c#",
    "###..######",
    "###..######",
    // screen 3: the spiked chute, the half-width yellow spike and the second refresher
    "###..######",
    "##>..<#####",
    "##>..<#####",
    "##>#.<#####",
    "#..D~<....#",
    "#...~.....#",
    "#...#####.#",
    "#...^^^^^~#",
    "#........~#",
    "#...L....~#",
    "######...~#",
    "#c........#",
    "#^^..######",
    "####~.^^^^#",
    "#...~.....#",
    "#^^####...#",
    "###.......#",
    "######.J..#",
    "#######...#",
    // screen 4: the save under the ceiling spike, the mini pair, the up spike and the bouncing cherry's lane
    // (the cell over the up yellow spike's left is open, so the hop over it to the low
    // corridor clears with a step to spare; its block stands by the left wall above)
    "#######...#",
    "#######...#",
    "#######...#",
    "#######...#",
    "#...D.....#",
    "##........#",
    "#.......S.#",
    "#.#########",
    "#..##^^^^<#",
    "#...D....<#",
    "#~....H..<#",
    "#........<#",
    "######..###",
    "######m...#",
    "#####...#c#",
    "#####....c#",
    "#.....U..^#",
    "#.#########",
    "#....#..B.#",
    // screen 5: the right-pointing yellow spike, water all the way down, the save over the pit
    "#.####....#",
    "#.~.......#",
    "####.....<#",
    "####~....<#",
    "#R>.~...cc#",
    "#>..~.....#",
    "#...~.....#",
    "#...~..####",
    "#..##^^^^^#",
    "#..vv######",
    "#~~.......#",
    "#.....S.^^#",
    "#######.###",
    "#^^^^^.~.L#",
    "##.....~..#",
    "#D.#...~..#",
    "#cc....~..#",
    "#######~###",
    "#######.###",
    // screen 6: the cherry walls
    "#######.###",
    "#c.....~..#",
    "#cc....~.##",
    "#cc....~.D#",
    "#cc....~..#",
    "#...#######",
    "#c..^^^^^^#",
    "#c.~......#",
    "#c.~......#",
    "#c...######",
    "#c.......##",
    "#.#.......#",
    "#.D.......#",
    "#>........#",
    "#######...#",
    "#^^^^^^..<#",
    "#cccc....<#",
    "######.~.##",
    "######.~.##",
    // screen 7: the save beside the right-pointing yellow spike, the staircase of ceiling spikes
    "######...##",
    "######...##",
    "###......<#",
    "#>........#",
    "#>........#",
    "#.S.......#",
    "#.##R######",
    "#~.v..#vvv#",
    "#~....D#..#",
    "#~.....D..#",
    "#~......#.#",
    "#~......D.#",
    "#..^......#",
    "#########.#",
    "#^^^^^^^^.#",
    "#cc..#...~#",
    "#^^^.D....#",
    "#######.###",
    "#######.###",
    // screen 8: the mini spike on the landing, the save, the fast yellow spike beside the drop
    "#######.###",
    "######...##",
    "######...##",
    "###......##",
    "#>.#......#",
    "#>.D......#",
    "#>.......<#",
    "#>....m..<#",
    "#...#######",
    "#...vv^^^^#",
    "#.....#####",
    "#.......###",
    "#^^S......#",
    "######....#",
    "#vvvvD....#",
    "#cccc....c#",
    "#^^^^...cc#",
    "######.####",
    "######.####",
    // screen 9: the half block under the entry, the up spike to hop and the mini spikes
    "######.####",
    "######.####",
    "######...##",
    "#.....H...#",
    "#>....D...#",
    "#>.....~..#",
    "#>........#",
    "#>........#",
    "##m.U.....#",
    "#...#######",
    "#...vvvvvv#",
    "#.....cccc#",
    "#.m#......#",
    "#########.#",
    "########..#",
    "#########.#",
    "#########.#",
    "#########.#",
    "###.......#",
    // screen 10: the last yellow spikes, the still refresher
    "#########.#",
    "#########.#",
    "#########.#",
    "#########.#",
    "#>..#.....#",
    "#>..D.....#",
    "#####.#####",
    "#vvvv.vvvv#",
    "#cc..~....#",
    "#....~....#",
    "#.#..~....#",
    "#.D...^^^^#",
    "###.#######",
    "#v....J^^v#",
    "#..~...##.#",
    "#..~.######",
    "#..~.######",
    "#....######",
    "#....ccccc#",
    // screen 11: the music strip, the pool, the opening in the right wall, the goal's floor
    "#.........#",
    "#.........#",
    "#.........#",
    "#.........#",
    "#.........#",
    "#.........#",
    "#.........#",
    "#.........#",
    "#.........#",
    "#.........#",
    "#.........#",
    "#.........#",
    "#..........",
    "#..........",
    "#.........#",
    "#.........#",
    "#....G....#",
    "###########",
    "#.#########",
    // tower-grid-end
};

constexpr double kLeft = 224, kTop = -64;

// Half-size blocks: 'h' cells of the grid, and the ones that carry spikes off the grid.
void halfBlock(RoomDef& r, double x, double y, double xs, double ys) {
  Placement& p = r.place<objFenkBlock>(x, y);
  p.xscale = xs;
  p.yscale = ys;
}

struct Yellow {
  char dir;
  double x, y, h, v;
};

// Every yellow spike sets one speed for the refresher it releases.
const Yellow kYellow[] = {
    {'U', 320, 160, 0, -2},   {'D', 608, 352, 0, 1.6},  {'D', 480, 384, 0, 2.5},  {'D', 480, 736, 0, 2.75},
    {'D', 320, 928, 0, 1.9},  {'D', 320, 1024, 0, 3.5}, {'D', 448, 1312, 0, 1.4}, {'D', 416, 1664, 0, 2.5},
    {'D', 320, 1952, 0, 1.5}, {'L', 352, 2096, -4, 0},  {'D', 352, 2560, 0, 2},   {'D', 352, 2720, 0, 2},
    {'D', 416, 2768, 0, 3},   {'U', 416, 2944, 0, -1.7}, {'R', 256, 3168, 1.75, 0}, {'L', 512, 3456, -2, 0},
    {'D', 256, 3520, 0, 2.5}, {'D', 512, 3744, 0, 1.9}, {'D', 288, 4032, 0, 0.95}, {'R', 352, 4448, 3, 0},
    {'D', 416, 4512, 0, 1.2}, {'D', 448, 4544, 0, 1},   {'D', 480, 4608, 0, 2.5}, {'D', 384, 4768, 0, 1.35},
    {'D', 320, 5024, 0, 0.4}, {'D', 384, 5312, 0, 5},   {'D', 416, 5584, 0, 2.5}, {'U', 352, 5728, 0, -3},
    {'D', 352, 6240, 0, 2.75}, {'D', 288, 6432, 0, 3},
};

void placeYellow(RoomDef& r, const Yellow& s) {
  auto set = [s](objFenkYellowSpike& k) {
    k.h = s.h;
    k.v = s.v;
  };
  switch (s.dir) {
    case 'U': r.place<objFenkYellowUp>(s.x, s.y, [set](objFenkYellowUp& k) { set(k); }); break;
    case 'D': r.place<objFenkYellowDown>(s.x, s.y, [set](objFenkYellowDown& k) { set(k); }); break;
    case 'R': r.place<objFenkYellowRight>(s.x, s.y, [set](objFenkYellowRight& k) { set(k); }); break;
    default: {
      // The one at (352, 2096) is half as wide, hanging off a half-width block.
      Placement& p = r.place<objFenkYellowLeft>(s.x, s.y, [set](objFenkYellowLeft& k) { set(k); });
      if (s.x == 352) p.xscale = 0.5;
    }
  }
}

}  // namespace

QLMR_ROOM(rFenkStage) {
  r.width = 800;
  r.height = 7296;
  r.speed = 50;
  r.persistent = false;
  r.views_enabled = true;
  r.views[0].visible = true;
  r.views[0].xview = 0;
  r.views[0].yview = 4864;
  r.views[0].wview = 800;
  r.views[0].hview = 608;
  r.views[0].wport = 800;
  r.views[0].hport = 608;
  r.backgrounds[0].visible = true;
  r.backgrounds[0].index = bgFenkBricks;

  r.grid(kTower,
         {{'#', objFenkBlock::kIndex},
          {'^', objFenkSpikeUp::kIndex},
          {'v', objFenkSpikeDown::kIndex},
          {'>', objFenkSpikeRight::kIndex},
          {'<', objFenkSpikeLeft::kIndex},
          {'~', objFenkCatharsisWater::kIndex}},
         32, kLeft, kTop);
  for (size_t row = 0; row < kTower.size(); ++row)
    for (size_t col = 0; col < kTower[row].size(); ++col) {
      double x = kLeft + 32.0 * static_cast<double>(col), y = kTop + 32.0 * static_cast<double>(row);
      if (kTower[row][col] == 'h') halfBlock(r, x, y, 1, 0.5);
      if (kTower[row][col] == 'c') r.place<objFenkCherry>(x + 16, y + 16);
    }
  // Half blocks that carry spikes between grid lines.
  halfBlock(r, 368, 2096, 0.5, 1);   // behind the half-width yellow spike
  halfBlock(r, 416, 2752, 1, 0.5);   // over the yellow spike at y 2768
  halfBlock(r, 416, 2864, 1, 0.5);   // under the back-to-back mini spikes
  halfBlock(r, 416, 5568, 1, 0.5);   // the landing over the yellow spike at y 5584

  for (const Yellow& s : kYellow) placeYellow(r, s);
  // Out in the dark beyond the right wall, out of reach: a spike and a yellow spike.
  r.place<objFenkSpikeUp>(608, 320);

  for (auto [x, y] : {std::pair{480, 192}, {288, 704}, {480, 1632}, {480, 2624}, {416, 3392}, {288, 4416},
                      {320, 5248}})
    r.place<objFenkSave>(x, y);
  for (auto [x, y] : {std::pair{304, 1648}, {320, 3504}, {336, 3504}, {416, 5104}}) r.place<objFenkMiniUp>(x, y);
  for (auto [x, y] : {std::pair{432, 2848}, {288, 5728}}) r.place<objFenkMiniRight>(x, y);
  for (auto [x, y] : {std::pair{416, 2848}, {304, 5856}}) r.place<objFenkMiniLeft>(x, y);
  for (auto [x, y] : {std::pair{336, 1680}, {432, 2384}, {432, 6512}}) {
    Placement& p = r.place<objFenkJR>(x, y);
    p.xscale = 2;
    p.yscale = 2;
  }
  // The last screen: a pool over the goal's floor, nine blocks wide and eight deep.
  Placement& pool = r.place<objFenkCatharsisWater>(256, 6976);
  pool.xscale = 9;
  pool.yscale = 8;

  r.place<objFenkOutside>(192, -128, [](objFenkOutside& o) { o.type = 0; });
  r.place<objFenkOutside>(608, -128, [](objFenkOutside& o) { o.type = 1; });
  r.place<objFenkOutside>(640, -64, [](objFenkOutside& o) { o.type = 2; });
  for (double x : {192, 544, 576}) r.place<objFenkOutsideBlock>(x, -64).yscale = 250;

  r.place<objPlayerStart>(496, 0);
  r.place<objFenkCamera>(0, -32);
  r.place<objPlayMusic>(32, -32, [](objPlayMusic& m) { m.BGM = musFenkEggEngines2; });
  r.place<objFenkInstructions>(320, 192);
  r.place<objFenkClouds>(608, 0);
  r.place<objCherryBounce>(480, 3008, [](objCherryBounce& c) {
    c.hspeed = choose({1.0, -1.0});
    c.sprite_index = sprFenkCherry;
    c.image_xscale = 0.5;
    c.image_yscale = 0.5;
  });
  r.place<objFenkStopMusic>(256, 6688).xscale = 9;
  r.place<objVashmereSecretItem>(640, 6928, [](objVashmereSecretItem& s) {
    s.itemID = 28;
    s.depth = 0;
  });
  r.place<objFenkZoomOut>(384, 7200);
  // Out of the opening a jump and a double jump fall short of the secret, so one
  // block of the goal's lower floor row stands out there as a step up to it.
  r.place<objFenkBlock>(608, 7040);
  // Markers off the left edge, one on each boundary between screens; never met in play.
  for (double y : {544, 608, 1216, 1824, 3040, 3648, 4256, 4864, 5472, 6080, 6688})
    r.place<objFenkSpikeDown>(-96, y, [](objFenkSpikeDown& s) { s.visible = false; });
  r.place<objFenkSpikeDown>(-64, 2432, [](objFenkSpikeDown& s) { s.visible = false; }).xscale = -1;
}
