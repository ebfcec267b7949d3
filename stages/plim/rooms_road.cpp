// The main road after LSD1: gravity (LSD2, LSD4), push blocks (LSD3), the
// dot-kid (LSD5), jump stars (LSD7) and the two-screen LSD6 with the clear warp.
#include <array>

#include "assets/ids/plim.h"
#include "assets/rooms.h"
#include "frame/objects.h"
#include "gimmicks/objBlock.h"
#include "player/objPlayer.h"
#include "stageflow/objSave.h"
#include "stageflow/objWarpStageClear.h"
#include "stages/decorations.h"
#include "stages/plim/plim_rooms_common.h"
#include "stages/plim/plim_triggers.h"

using namespace engine;

// Off the start ledge, clear of the spikes under it, into the first flip; up
// to the roof and along under it upside down over its hanging pair; the hop
// before its last spike meets the flip-down row and drops him on the shelf.
// Left off the shelf along the middle floor, hopping the two flips that would
// throw him up into the spikes above them, down at its end into the lane and
// right along it over its spikes, past the flip-down gate and the second save,
// under the warp's ledge and up its far side to the warp.
QLMR_ROOM(LSD2) {
  plim::look(r);
  plim::grid(r, {
                    ".......^^^^^^^^^^^^^^^...",
                    ".......===============...",
                    ".^.......vv....v...^v....",
                    ".======............#.....",
                    ".vvvvvv............#.....",
                    "...................#.....",
                    "...................#.....",
                    ".............^.....#.....",
                    ".............======#.....",
                    ".............vvvvvv#.....",
                    "..................<#.....",
                    "...................#.....",
                    "...^.........^^^^.^#^^...",
                    "..###########======#====.",
                    "....................vvv..",
                    ".........................",
                    "...^^.....^^..^^.^......#",
                    "=========================",
                    ".........................",
                });
  plim::sideWalls(r, true, true);
  r.place<objPlayerStart>(128, 0);
  r.place<objSave>(160, 64);
  r.place<objSave>(256, 448);
  r.place<objSaveBlocker>(192, 448);
  r.place<objSaveBlocker>(320, 448);
  for (auto [x, y] : {std::pair{224, 288}, {160, 384}, {288, 384}, {96, 256}, {544, 384}}) plim::flipUp(r, x, y);
  for (auto [x, y] : {std::pair{224, 352}, {64, 288}, {192, 480}, {192, 512}, {192, 544}, {512, 352}, {544, 224},
                      {544, 96}, {512, 96}, {448, 96}, {416, 96}})
    plim::flipDown(r, x, y);
  plim::warp(r, 736, 384, LSD3);
  plim::music(r, TvRiver);
  plim::tiles(r);
}

// Both push blocks stand in the way. The start floor has a hole into a pit:
// up through the slot over it onto the shelf, over the block, and push it off
// through the slot and the hole; down after it, and push it along the pit's
// floor to the far wall, whose ledge only a jump from the block reaches. Up
// onto the ledge in the little room and beside the wall into the low
// corridor, where the other block is pushed into the spiked hole it fills;
// down the shaft beside the x 64 column, under its foot (only drawn) and up
// into the warp behind it.
QLMR_ROOM(LSD3) {
  plim::look(r);
  plim::grid(r, {
                    ".........................",
                    ".........................",
                    ".........................",
                    ".........................",
                    "....^^^^^^...............",
                    "...========..............",
                    ".........................",
                    "....^=======..>..........",
                    ".....vvv......>.........<",
                    ".....>........>.......^^<",
                    ".....>....==..#.========<",
                    ">....>..............vv..<",
                    ">....^^...........^...^..",
                    ">....====....==.=========",
                    ">............vv..........",
                    ".........................",
                    ".........................",
                    ".........^...............",
                    "^........################",
                });
  plim::sideWalls(r, true, true);
  // The column at x 64 stops short of its drawn foot; the walls either side of
  // the little room and of the shaft are whole columns, the rock under the
  // little room and beside the pit one block each.
  for (auto [x, y, w, h] : {std::array{2, 0, 1, 18}, {4, 8, 1, 11}, {13, 0, 1, 13}, {5, 14, 4, 5}, {17, 14, 8, 4}})
    plim::block(r, x, y, w, h);
  // Just under the bottom edge: what the Kid walks on along the bottom row,
  // through the drawn cell at the foot of the column.
  r.place<objBlock>(0, 608).xscale = 9;
  r.place<objPlayerStart>(736, 384);
  r.place<objSave>(768, 384);
  r.place<objSaveBlocker>(704, 384);
  plim::push(r, 160, 192, Plim_Push, 3);
  plim::push(r, 608, 288, Plim_Push, 3);
  plim::warp(r, 32, 448, LSD4);
  // Behind the right wall, out of reach: the old way into the first secret room.
  plim::warp(r, 864, 448, LSDsecret, 1, Plim_Invisible);
  plim::music(r, TvRiver);
  plim::tiles(r);
  TileDef foot;
  foot.background = Blocks;
  foot.x = 64;
  foot.y = 576;
  r.tiles.push_back(foot);
  TileDef arrow;
  arrow.background = Arrow;
  arrow.x = 896;
  arrow.y = 448;
  r.tiles.push_back(arrow);
}

// Gravity gates: green faces kill a flipped Kid, red ones a Kid in normal
// gravity. Low hops right under the red faces, then up the flip into the
// second lane and left along its ceiling upside down; up the gap into the
// third lane and right into the flip-down, down the shaft past the greens,
// up the ledges on the right into the last flip; left along the roof through
// the red column to the flip-down, and left along the top to the warp.
QLMR_ROOM(LSD4) {
  plim::look(r);
  plim::grid(r, {
                    "....................=====",
                    "....................vvv..",
                    ".........................",
                    "^^..^....^^.^..^^........",
                    "==.=================.....",
                    "vv#...vv.vv.vv.vvv.#.....",
                    "...................===...",
                    "...........^..^....#vv..<",
                    "===.=======.=====........",
                    "vvv....vv.......#...===..",
                    "................#....vv..",
                    "..........=====.#>.......",
                    "^.^^^..^^#...v..#.....===",
                    "=====..==.......#......vv",
                    "................#>......<",
                    "...........^^...#...===..",
                    "...===.#.========....vv.<",
                    "...................^^^^^^",
                    "=========================",
                });
  plim::sideWalls(r, true, true);
  // Over the red column's top and the flip-down beside it: the roof the Kid
  // walks upside down runs on above the room's edge.
  r.place<objBlock>(544, -32).xscale = 3;
  r.place<objPlayerStart>(32, 448);
  r.place<objSave>(64, 544);
  r.place<objSave>(352, 384);
  for (auto [x, y] : {std::pair{288, 416}, {160, 192}, {480, 416}, {224, 0}, {768, 64}}) plim::flipUp(r, x, y);
  for (auto [x, y] : {std::pair{64, 352}, {576, 160}, {288, 352}, {544, 0}}) plim::flipDown(r, x, y);
  for (auto [x, y] : {std::pair{224, 352}, {160, 288}, {32, 384}, {160, 544}, {192, 512}, {256, 512}, {288, 544},
                      {224, 544}, {96, 544}, {192, 416}, {352, 256}, {160, 416}, {192, 32}, {192, 64}, {608, 64},
                      {608, 96}, {608, 32}, {608, 0}, {192, 0}})
    plim::kidDown(r, x, y);
  // Two of these share the cell (576, 256).
  for (auto [x, y] : {std::pair{256, 480}, {224, 448}, {192, 544}, {128, 448}, {32, 480}, {128, 480}, {576, 256},
                      {352, 64}, {352, 32}, {576, 288}, {576, 256}, {576, 320}})
    plim::kidUp(r, x, y);
  plim::warp(r, 64, 128, LSD5);
  plim::music(r, TvRiver);
  plim::tiles(r);
}

// The dot-kid, in four lanes that turn at the spiked edges: right along the
// top, left, right under a low roof, then left over the floor pits to the
// warp. A swap waits on each lane; the wide trigger by the lower save makes
// him a dot for good, and the last swap turns him back before the pits.
QLMR_ROOM(LSD5) {
  plim::look(r);
  plim::grid(r, {
                    ".........................",
                    "....v...vvv..vv..vvv.....",
                    ">........................",
                    ">.......................<",
                    ">.......................<",
                    ">...^...^^...^^..^^^....<",
                    "#####################..##",
                    ">........v..............<",
                    ">.......................<",
                    ">....^^^....^^^...^^^...<",
                    "#..======================",
                    ">........................",
                    ">........................",
                    ">....^^..^..^^..^..^....<",
                    "======================..#",
                    ">........................",
                    ">........................",
                    "...................^^^...",
                    "====^^^##^^^==^^^########",
                });
  r.place<objPlayerStart>(64, 128);
  r.place<objSave>(64, 160);
  r.place<objSave>(736, 544);
  for (auto [x, y] : {std::pair{528, 304}, {208, 240}, {624, 368}, {560, 560}}) plim::swap(r, x, y);
  r.place<objPlim_DotkidTrigger>(704, 512).xscale = 3;
  r.instances.back().yscale = 2;
  plim::warp(r, 64, 544, LSD7);
  plim::music(r, TvRiver);
  plim::tiles(r);
}

// Three faces to pick from under the lidded start: one, two or three jumps.
// Left along the top, right over the spiked posts under the spiked roof,
// down the spiked shaft and back left over the pits into the warp.
QLMR_ROOM(LSD7) {
  plim::look(r);
  plim::grid(r, {
                    "vvvvvvvv.................",
                    ".........................",
                    ".........................",
                    ".........^^.......^^^.^^<",
                    "...====##################",
                    ">........v.....v.....v...",
                    ">........................",
                    ">........................",
                    "......^.....^.....^......",
                    "......#..^..#..^..#..^...",
                    "======================...",
                    "===###########vvvvvvvv...",
                    "==============..........<",
                    "==============..........<",
                    "==============..........<",
                    "==============..........<",
                    "==============^^^.^^^...<",
                    "=========================",
                    "=========================",
                });
  plim::sideWalls(r, true, true);
  for (double x = 320; x < 480; x += 32) r.place<objBlock>(x, -32);
  r.place<objPlayerStart>(416, 0);
  r.place<objSave>(416, 32);
  r.place<objSave>(192, 96);
  r.place<objSaveBlocker>(256, 96);
  r.place<objSaveBlocker>(128, 96);
  plim::star(r, 1, 400, 80);
  plim::star(r, 2, 304, 80);
  plim::star(r, 3, 496, 80);
  plim::warp(r, 480, 480, LSD6);
  plim::music(r, TvRiver);
  plim::tiles(r);
}

// Two screens, switched at x 800 by the camera, and one climb through both:
// left along the bottom lane, up the left wall, right along the second lane
// over the spike pits into the hall, up onto the ledge and through the two
// breakables into the third lane; onto the step of the three breakables. Over
// their roof and up off its end lies the clear warp above the spike row (too
// high a jump meets the warp back to LSD7 above the edge); through them and
// left to the tunnel mouth, the chamber's opening waits behind the two
// breakables of the tunnel, or behind the pair of the corridor above it.
QLMR_ROOM(LSD6) {
  plim::look(r, 1600, 608);
  // '%' cells are rock, one stretched block a rectangle, placed below.
  plim::grid(r, {
                    "%%%%%%%%%%%%%%%%..........=======...........%%%%%%",
                    "%%%%%%%%%%%%%%%%%.=========.................%%%%%%",
                    "%%%%%%%%%%%%%%%%%........<#..====...........%%%%%%",
                    "%%%%%%%%%%%%%%%%%.........v..====..^^^^^^^..%%%%%%",
                    "%%%%%%%%%%%%%%%%%............===...=======........",
                    "%%%%%%%%%%%%%%%%%#.^^..^..#.........v..vv.=====...",
                    "%%%%%%%%%%%%%%%%%==========%%%%%%.................",
                    "%%%%%%%%%%%%%%%%...v.vv.v..%%%%%%.........%%%%%#.<",
                    "%%%%%%%%%%%%%%%%...........%%%%%%........<%%%%%..<",
                    "%%%%%%%%%%%%%%%%...........%%%%%%^#..^^..<%%%%%...",
                    "%v..............................v===============..",
                    "%>................................v..v......====..",
                    "%>................................................",
                    "%>.....^...^^...^....^^^..................========",
                    "%...=========================%............========",
                    "%............................%>......===..========",
                    "%..#.........................%>..........<========",
                    "%^^......^....^....^....^....%>..^^^^..^^<========",
                    "==================================================",
                });
  for (auto [x, y, w, h] : {std::array{0, 0, 16, 10}, {0, 10, 1, 8}, {16, 1, 1, 6}, {27, 6, 6, 1}, {27, 7, 6, 3},
                            {44, 0, 6, 2}, {44, 2, 6, 2}, {42, 7, 5, 1}, {42, 8, 5, 2}, {29, 14, 1, 4}})
    plim::block(r, x, y, w, h);
  plim::sideWalls(r, false, true);
  r.place<objBlock>(768, 640).yscale = 12;
  r.place<objCamera>(864, 512);
  r.place<objPlayerStart>(864, 544);
  r.place<objSave>(896, 544);
  r.place<objSaveBlocker>(832, 544);
  for (auto [x, y] : {std::pair{960, 32}, {992, 32}, {1408, 192}, {1376, 192}, {896, 160}, {928, 160}, {1472, 384},
                      {1504, 384}, {1440, 192}})
    plim::breakable(r, x, y);
  r.place<objTobbShootIndicator>(1376, 384).xscale = -1;
  // The room dresses the clear warp too; the warp neither draws nor touches with it.
  r.place<objWarpStageClear>(1216, 16, [](objWarpStageClear& w) { w.sprite_index = Plim_Warp; });
  plim::warp(r, 1216, -64, LSD7);
  plim::warp(r, 544, 0, LSD8);
  plim::music(r, TvRiver);
  plim::tiles(r);
  // The chamber's cells under its opening show arrows instead of stone.
  for (TileDef& t : r.tiles)
    if ((t.x == 800 && t.y == 192) || (t.x == 832 && (t.y == 160 || t.y == 192))) {
      t.background = Arrow2;
      t.left = 0;
      t.top = 0;
    }
}
