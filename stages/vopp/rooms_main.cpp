// The drawing stage's first six rooms, in play order: pillars over a pit, the
// wide room with the joke block and its secret, the eraser puzzle, the pencil
// lesson, the refresher climb and the room of cherries turned apples. Anchored
// instances stand where the stage's plan puts them; the ground between them
// is laid out here (legend in rooms_common.h).
#include "assets/ids/vopp.h"
#include "assets/rooms.h"
#include "frame/objects.h"
#include "gimmicks/field_refreshers.h"
#include "stageflow/objItems.h"
#include "stages/vopp/apples.h"
#include "stages/vopp/blocks.h"
#include "stages/vopp/pickups.h"
#include "stages/vopp/rooms_common.h"
#include "stages/vopp/signs.h"
#include "stages/vopp/warps.h"

using namespace engine;
using vopp::map;

namespace {
void warp(RoomDef& r, double x, double y, int to) {
  r.place<objVopp_Warp>(x, y, [to](objVopp_Warp& w) { w.roomTo = to; });
}
}  // namespace

// Pillars over a pit, up to the warp.
QLMR_ROOM(rVoppStage1) {
  vopp::stageRoom(r, {.startX = 64, .startY = 416, .music = sndVopp_mus1});
  map(r, {
             "#########################",  // 0
             "#.......................#",
             "#.......................#",
             "#.......................#",
             "#.......................#",
             "#.......................#",  // 5
             "#.......................#",
             "#.......................#",
             "#...................###.#",
             "#.......................#",
             "#.......................#",  // 10
             "#...........###.........#",
             "#.................##....#",
             "#.........#.............#",
             "#####...#...............#",
             "#.......................#",  // 15
             "#.......................#",
             "#.......................#",
             "#.......................#",
         });
  warp(r, 387, 323, rVoppStage2);
}

// Three screens in a loop. Left from the start along the floor: a ledge that
// only a late double jump reaches, a jump cut short by the roof onto the shelf
// under it, and up the shaft at the wall onto the roof for the first eraser; a
// fall from any of them is the climb again. Right along the broken walkway above
// the sealed warp, its gaps double jumps, to the second eraser at the foot of the
// pillar's spike and over it. Down onto the cell, up to the lower walkway and
// over its spike to the wall that hides a pick-up beside the joke block: erase
// the one, take it, erase the other and climb to the dropped secret, then back
// over the spike and down beside the cell, whose wall the last eraser opens.
QLMR_ROOM(rVoppStage2) {
  vopp::stageRoom(r, {.width = 2400, .startX = 864, .startY = 416, .music = sndVopp_mus1, .walls = 0});
  map(r, {
             "...........................................................................",  // 0
             "...........................................................................",
             "...........................................................................",
             "#.........................................................#................",
             "#........................................#................#................",
             "#....#####..............................<#................#................",  // 5
             "#.........#######....######....##############.............#...####.........",
             "#.........................................................#................",
             "#######...............................................^...#.............#..",
             "#...................................................################....#..",
             "#.........###.................................#####.....................#..",  // 10
             "#.............................................#...#.................#####..",
             "#.............................................#...#.....................#..",
             "#.............................S...............#...#.....................#..",
             "#########################################################################..",
             "...........................................................................",  // 15
             "...........................................................................",
             "...........................................................................",
             "...........................................................................",
         });
  r.place<objCamera>(0, -96);
  vopp::eraserPickUp(r, 224, 144);  // on the roof over the shelf
  vopp::eraserPickUp(r, 1256, 176);  // at the foot of the spike
  r.place<objVopp_254>(1872, 272, [](objVopp_254& p) { p.depth = 999999; });  // behind the wall's blocks
  r.place<objVopp_BlockBounce>(1888, 256, [](objVopp_BlockBounce& b) { b.joke = 1; });
  Placement& sign = r.place<objVopp_ShootIndicator>(1360, 408);
  sign.xscale = sign.yscale = 2;
  warp(r, 1540, 418, rVoppStage3Real);
  r.place<objVashmereSecretItem>(2000, -112, [](objVashmereSecretItem& s) { s.itemID = 30; });
}

// The warp waits in a pocket under the start. Round the corridor of spikes,
// up and back along the top for the erasers, through the wall at the top
// left, and one throw opens the pocket.
QLMR_ROOM(rVoppStage3Real) {
  vopp::stageRoom(r, {.startX = 32, .startY = 320, .music = sndVopp_mus1});
  map(r, {
             "#########################",  // 0
             "....#.....v.....v...v....",
             "....#....................",
             "....#....................",
             "....#..^......^.^........",
             "....#..##.....###........",  // 5
             "....#....................",
             "....#>...................",
             "....#...^^.^^^^..^^.^....",
             ".....##################..",
             ".S.......v...v...v.......",  // 10
             "###.....................#",
             "#.#....^...^...^...^.^^..",
             "#########################",
             ".........................",
             ".........................",  // 15
             ".........................",
             ".........................",
             ".........................",
         });
  for (auto [x, y] : {std::pair{272.0, 232.0}, {400.0, 232.0}, {560.0, 232.0}, {272.0, 136.0}, {496.0, 136.0}, {368.0, 344.0},
                      {560.0, 396.0}, {736.0, 232.0}})
    vopp::eraserPickUp(r, x, y);
  for (auto [x, y] : {std::pair{320.0, 176.0}, {608.0, 176.0}, {704.0, 80.0}, {416.0, 48.0}}) r.place<objVopp_Apple>(x, y);
  warp(r, 35, 387, rVoppStage3);
}

// The pencil lesson: the warp stands on a pillar no double jump reaches. Up
// the two steps for the ink, then a jump beside the pillar with the pencil
// drawing at its top; the double jump from there touches the trigger hung
// above, which makes the stroke solid under the Kid, and from the stroke the
// pillar is in reach.
QLMR_ROOM(rVoppStage3) {
  vopp::stageRoom(r, {.startX = 64, .startY = 416, .music = sndVopp_mus1, .walls = 0, .inkSet = false});
  map(r, {
             "#........................",  // 0
             "#........................",
             "#........................",
             "#........................",
             "#........................",
             "#........................",  // 5
             "#........................",
             "#........................",
             "#...............##.......",
             "#...............##.......",
             "#....##.........##.......",  // 10
             "#...............##.......",
             "#..##...........##......#",
             "#S..............##......#",
             "#########################",
             "#########################",  // 15
             "#########################",
             "#########################",
             "#########################",
         });
  vopp::inkPickUp(r, 128, 360);  // over the low step
  vopp::inkPickUp(r, 192, 296);  // over the high step
  r.place<objVopp_DrawTrigger>(480, 280);  // beside the pillar, a double jump up
  r.place<objVopp_AwesomeGaming>(608, 240);
  r.place<objVopp_GamingAwesome>(608, 48);
  r.place<objVopp_IAmDumb>(608, 48);
  warp(r, 516, 226, rVoppStage4Real);
}

// A spike bed too wide to jump, a hand below the ledges: draw the fall of a
// jump out over it (two of the inks float on the arc) and jump back, make the
// stroke solid at the trigger behind the start, land on it and leap on. Then
// over the rising teeth onto the ledge under the warp, which a double jump
// does not reach: choose the gun again and shoot the refresher on the way up
// for a third jump. Off the far side of the teeth the Kid falls out of the room.
QLMR_ROOM(rVoppStage4Real) {
  vopp::stageRoom(r, {.startX = 96, .startY = 320, .music = sndVopp_mus1, .inkSet = false});
  map(r, {
             "#........................",  // 0
             "#........................",
             "#........................",
             "#........................",
             "#........................",
             "#........................",  // 5
             "#........................",
             "#........................",
             "#..................^...^.",
             "#................^.#####.",
             "#DS...........S.^#...#...",  // 10
             "######........####...#...",
             "#....#^^^^^^^^####...#...",
             "#....#############...#...",
             ".........................",
             ".........................",  // 15
             ".........................",
             ".........................",
             ".........................",
         });
  for (auto [x, y] : {std::pair{144.0, 328.0}, {176.0, 328.0}, {224.0, 264.0}, {256.0, 280.0}}) vopp::inkPickUp(r, x, y);
  Placement& ref = r.place<objShootRefresherR>(768, 64, [](objShootRefresherR& s) { s.depth = -2140000000; });
  ref.yscale = 4;
  warp(r, 704, 64, rVoppStage4ReallyReal);
}

// Two columns of save points, a picture, and cherries that are apples by the
// first step.
QLMR_ROOM(rVoppStage4ReallyReal) {
  vopp::stageRoom(r, {.startX = 128, .startY = 448, .music = sndVopp_mus1});
  map(r, {
             ".........................",  // 0
             ".........................",
             "............cccccccccccc.",
             "............cccccccccccc.",
             "SS..........cccccccccccc.",
             "SS..........cccccccccccc.",  // 5
             "SS..........cccccccccccc.",
             "SS..........cccccccccccc.",
             "SS....###...cccccccccccc.",
             "SS..##...................",
             "SS.......................",  // 10
             "SS........###............",
             "SS......##...............",
             "SS.......................",
             "SS.......................",
             "###############..........",  // 15
             ".........................",
             ".........................",
             ".........................",
         });
  Placement& pic = r.place<objVopp_SuperMarioInRealLife>(192, 0);
  pic.xscale = 0.670968;
  pic.yscale = 0.651163;
  warp(r, 224, 216, rVoppStage6);
}
