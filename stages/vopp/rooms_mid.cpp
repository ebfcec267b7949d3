// The drawing stage's middle rooms, in play order: the water shaft, the apple
// gallery, the spike shaft with its rings, the drawn shield and the pencil
// bridge under the spike ceiling (legend in rooms_common.h).
#include "assets/ids/vopp.h"
#include "assets/rooms.h"
#include "gimmicks/field_refreshers.h"
#include "gimmicks/field_water.h"
#include "gimmicks/hazard_cherries.h"
#include "gimmicks/hazard_triggers.h"
#include "stages/vopp/apples.h"
#include "stages/vopp/blocks.h"
#include "stages/vopp/controls.h"
#include "stages/vopp/pickups.h"
#include "stages/vopp/rooms_common.h"
#include "stages/vopp/spawners.h"
#include "stages/vopp/warps.h"

using namespace engine;
using vopp::map;

namespace {
void warp(RoomDef& r, double x, double y, int to) {
  r.place<objVopp_Warp>(x, y, [to](objVopp_Warp& w) { w.roomTo = to; });
}
void bouncer(RoomDef& r, double x, double y, std::function<void(objVopp_Apple&)> motion) {
  r.place<objVopp_Apple>(x, y, [motion](objVopp_Apple& a) {
    motion(a);
    a.bounce = 1;
  });
}
void refresher(RoomDef& r, double x, double y, double ys) {
  Placement& p = r.place<objShootRefresherL>(x, y, [](objShootRefresherL& s) { s.depth = -2140000000; });
  p.yscale = ys;
}
void water(RoomDef& r, double x, double y, double xs, double ys, double alpha) {
  Placement& p = r.place<objWater2>(x, y, [alpha](objWater2& w) { w.image_alpha = alpha; });
  p.xscale = xs;
  p.yscale = ys;
}
void circle(RoomDef& r, double x, double y, std::function<void(objVopp_AppleCircle&)> set) {
  r.place<objVopp_AppleCircle>(x, y, set);
}
}  // namespace

// Over the spike bed and under the swinging apple column, up the water shaft
// past its apple, erase the spikes that close the top corridor, and drop down
// the left to the warp.
QLMR_ROOM(rVoppStage6) {
  vopp::stageRoom(r, {.startX = 288, .startY = 352, .music = sndVopp_mus1});
  map(r, {
             "#########################",  // 0
             ".....v.v.v.v.v.v....v.v..",
             ".........................",
             ".................^^......",
             "...####################..",
             "...#...................#.",  // 5
             "..<#...................#.",
             ">..#...................#.",
             "..<#...................#.",
             ">..#..................<#.",
             "...#...................#.",  // 10
             "###....S....D..........#.",
             "......#######.>........#.",
             "..#..........#>........#.",
             "..#..........#>^^^^...^..",
             "..#..........###########.",  // 15
             "..#..........#...........",
             "..#^^^^^^^^^^#...........",
             "#########################",
         });
  bouncer(r, 774, 160, [](objVopp_Apple& a) { a.vspeed = 3.5; });
  bouncer(r, 614, 448, [](objVopp_Apple& a) { a.vspeed = 3.5; });
  for (double x : {230.0, 268.0, 306.0}) bouncer(r, x, 480, [](objVopp_Apple& a) { a.vspeed = random_range(2, 3); });
  bouncer(r, 128, 420, [](objVopp_Apple& a) { a.hspeed = 3; });
  circle(r, 624, 64, [](objVopp_AppleCircle& c) {
    c.radius = 60;
    c.dt = -0.005;
  });
  circle(r, 560, 400, {});
  vopp::eraserPickUp(r, 528, 424);  // over the spike bed
  vopp::eraserPickUp(r, 656, 456);  // clear of the spike at (704, 448)
  vopp::inkPickUp(r, 400, 352);
  refresher(r, 672, 448, 1);
  water(r, 768, 96, 1, 11, 0.5);
  warp(r, 34, 323, rVoppStage5);
}

// The warp sits boxed in over the start. Down through the gallery where the
// right-hand spawners sweep their rows, take the erasers and the pencil, up
// the left shaft past the trigger; the joke then sends the hidden spike along
// the start floor, and one throw opens the box.
QLMR_ROOM(rVoppStage5) {
  vopp::stageRoom(r, {.startX = 288, .startY = 352, .music = sndVopp_mus1});
  map(r, {
             "#########################",  // 0
             "#...............vvvvvv...",
             "#........................",
             "#........................",
             "#.......^^^..............",
             "#.......###..^^^^^^^^....",  // 5
             "#.......#L#..########....",
             "#.......#L#L^............",
             "#.....#######............",
             ".........................",
             ".........................",  // 10
             "......S....^^............",
             "..####################...",
             ".........................",
             ".D..##################.#.",
             "###......................",  // 15
             ".........................",
             "^^^...^...^.^.^...^.....^",
             "#########################",
         });
  struct Side {
    double at, s, t;  // the row (side spawners) or the column (falling ones)
  };
  for (Side sp : {Side{484.0, 4.0, 85.0}, Side{548.0, 5.0, 200.0}, Side{516.0, 2.0, 150.0}})
    r.place<objVopp_AppleSpawner>(680, sp.at, [sp](objVopp_AppleSpawner& a) {
      a.s = sp.s;
      a.t = sp.t;
      a.d = 180;
      a.b = 0;
      a.vspeed = random_range(2, 5);
      a.x += 64;
    });
  for (Side sp : {Side{536.0, 4.0, 30.0}, Side{584.0, 3.0, 57.0}, Side{632.0, 2.0, 77.0}})
    r.place<objVopp_AppleSpawner>(sp.at, 288, [sp](objVopp_AppleSpawner& a) {
      a.s = sp.s;
      a.t = sp.t;
      a.d = 270;
      a.b = 0;
    });
  for (double y : {480.0, 512.0, 544.0}) r.place<objFreeTrigger>(-64, y);
  for (double x : {544.0, 576.0, 608.0}) r.place<objFreeTrigger>(x, 416);
  for (double x : {208.0, 400.0, 592.0}) vopp::eraserPickUp(r, x, 520);  // over the spikes, in a jump's way
  vopp::inkPickUp(r, 112, 440);
  r.place<objVopp_Joke>(128, 352);
  r.place<objVopp_SpikeRight>(-128, 352);
  r.place<objVopp_SpikeRight>(32, 256);
  warp(r, 292, 210, rVoppStage7);
}

// Left through the water with its two rings, refresher to refresher up the
// left, along the top between the three big rings and up to the warp; the
// spiked right half holds the pencil and the trigger. Eased: the left wall
// and its spikes start two rows lower (those two blocks now make a step at the
// foot of the lower corridor, the spikes lengthen the spike columns beside it
// and in the right half), and the left-facing spike that capped the wall ends
// the right wall's column. Over the old wall no jump out of the upper water
// kept the Kid inside the room's top.
QLMR_ROOM(rVoppStage7) {
  vopp::stageRoom(r, {.startX = 288, .startY = 416, .music = sndVopp_mus1});
  map(r, {
             "................#########",  // 0
             ".........................",
             "..................^^^^...",
             ".....#>.....###..########",
             ".....#>.....<..#.........",
             ".....#>.....<#>..........",  // 5
             ".....#>.....<#>..........",
             "........S^^.<#>.........<",
             "........###..#>.........<",
             "........vv..<#>.........<",
             "....##......<#>.^^......<",  // 10
             "......>......#>.######..<",
             "......>......#vvvvvvvv..<",
             "......>......#>.........<",
             "......>#######>.........<",
             "......>......#>.........<",  // 15
             "......>......#>.........<",
             "....##>......#^^^^^^^^D..",
             "#########################",
         });
  water(r, 0, 320, 4, 9, 0.5);
  water(r, 0, 32, 2, 6, 0.5);
  for (auto [x, y] : {std::pair{128.0, 384.0}, {96.0, 256.0}, {672.0, 64.0}}) refresher(r, x, y, 2);
  for (double y : {512.0, 384.0}) circle(r, 56, y, [](objVopp_AppleCircle& c) { c.radius = 50; });
  for (auto [x, turn] : {std::pair{288.0, 0.00333333333333333}, {480.0, 0.00333333333333333}, {384.0, -0.00333333333333333}}) {
    double dt = turn;  // a structured binding cannot be captured by every compiler we build with
    circle(r, x, 160, [dt](objVopp_AppleCircle& c) {
      c.numCherries = 4;
      c.radius = 80;
      c.dt = dt;
    });
  }
  for (double x : {8.0, 38.0}) bouncer(r, x, 128, [](objVopp_Apple& a) { a.vspeed = random_range(2, 4); });
  for (auto [x, y] : {std::pair{184.0, 470.0}, {176.0, 296.0}, {240.0, 120.0}, {304.0, 72.0}, {560.0, 72.0}, {400.0, 272.0}})
    vopp::eraserPickUp(r, x, y);
  vopp::inkPickUp(r, 688, 520);
  warp(r, 435, 2, rVoppStage4Tutorial);
}

// A drawn stroke already stands between the apple rows and the way on. The
// wall beside the start ledge keeps the Kid from jumping past it all: drop
// through the ledge's gap between the slow apples into the low lane (the
// block at its left end turns the fast row back), walk on under the slow
// row, jump up beside the stroke while no apple is turning there, and over
// its top to the ledges up to the warp. No side walls: solid ones at x -32
// and 800 would hold the bouncing apples fired from x -32 inside the left
// wall, and none would cross to the catchers at x 832.
QLMR_ROOM(rVoppStage4Tutorial) {
  vopp::stageRoom(r, {.startX = 112, .startY = 192, .music = sndVopp_mus1, .walls = 0});
  map(r, {
             ".........................",  // 0
             ".........#...............",
             ".........#...............",
             ".........#...............",
             ".........#...............",
             ".........#...............",  // 5
             ".....S...#.......##......",
             "..####.###...............",
             ".........................",
             "..................##.....",
             ".........................",  // 10
             ".........................",
             "...............##........",
             ".........................",
             ".....#...................",
             "......#####..............",  // 15
             ".........................",
             ".........................",
             ".........................",
         });
  for (int i = 0; i <= 22; ++i) r.place<objVopp_Draw>(388 - 51.0 * i / 22, 398 + 4 * i);
  r.place<objVopp_AppleSpawner>(-32, 448, [](objVopp_AppleSpawner& s) {
    s.s = 6;
    s.t = 30;
  });
  r.place<objVopp_AppleSpawner>(-32, 416, [](objVopp_AppleSpawner& s) { s.t = 45; });
  for (double x : {-64.0, 832.0})
    for (double y : {416.0, 448.0}) r.place<objCherryNotDestroyOutsideRoom>(x, y);
  warp(r, 576, 160, rVoppStage4);
}

// Round the room over the spike floor and the apple rows, past the ring to
// the ink, then back down to the low trigger: two drawn steps above it lead
// up to the bar and the warp. Eased: the spike column beside the start ledge
// is one spike shorter (that spike now sits on the right of the trigger's
// ledge), since under the bar above the ledge no jump cleared the full
// column; the top spike row starts one tile further right, so the bar's top
// can be reached from the right.
QLMR_ROOM(rVoppStage4) {
  vopp::stageRoom(r, {.startX = 112, .startY = 192, .music = sndVopp_mus1, .walls = 2});
  map(r, {
             "#.........vvvvvvvv.......",  // 0
             "#.....###................",
             "#.###.vvv................",
             "#........................",
             "#.....................^..",
             "#.....>.............###..",  // 5
             "#..S..>.............vvv..",
             "..####.......<.D^........",
             ".............<###>.......",
             "........^D...<...>.......",
             "........###......>.......",  // 10
             ".................^.......",
             "...........^^....###.....",
             "...........##............",
             ".........................",
             ".........................",  // 15
             "^^^^^^^^^^^^^^...........",
             "##############...........",
             ".........................",
         });
  bouncer(r, 742, 128, [](objVopp_Apple& a) { a.vspeed = -1.75; });
  bouncer(r, 774, 40, [](objVopp_Apple& a) { a.vspeed = 1.5; });
  r.place<objVopp_Apple>(320, 96);
  r.place<objVopp_Apple>(560, 320);
  circle(r, 448, 144, [](objVopp_AppleCircle& c) {
    c.numCherries = 4;
    c.radius = 64;
    c.dt = -0.00285714285714286;
    c.motion = 1;
  });
  r.place<objVopp_AppleSpawner>(-32, 480, [](objVopp_AppleSpawner& s) {
    s.s = 4;
    s.t = 45;
  });
  r.place<objVopp_AppleSpawner>(-32, 448, [](objVopp_AppleSpawner& s) {
    s.s = 3;
    s.t = 50;
  });
  for (double x : {-64.0, 832.0})
    for (double y : {448.0, 480.0}) r.place<objCherryNotDestroyOutsideRoom>(x, y);
  for (auto [x, y] : {std::pair{304.0, 296.0}, {392.0, 232.0}, {600.0, 200.0}}) vopp::eraserPickUp(r, x, y);
  vopp::inkPickUp(r, 656, 120);
  vopp::inkPickUp(r, 704, 120);
  warp(r, 112, 16, rVoppStage8);
}
