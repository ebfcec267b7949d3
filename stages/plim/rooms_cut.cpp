// The two cut rooms, reached only from the item room, and the two original
// secret rooms: every gimmick of the stage mixed, each room with two ways back.
#include "assets/ids/plim.h"
#include "assets/rooms.h"
#include "gimmicks/hazard_triggers.h"
#include "gimmicks/objBlock.h"
#include "player/objPlayer.h"
#include "stageflow/objSave.h"
#include "stages/plim/plim_rooms_common.h"
#include "stages/plim/plim_scenery.h"
#include "stages/plim/plim_triggers.h"

using namespace engine;

// Four lanes from the start by the floor up to the warp high in the middle.
// Right along the floor over the flip to the three-jump face and up the right
// edge; left under the spikes and the red face to the breakable gate, shot open
// from the step before it; up the left into the low lane, where the face on
// the path makes him a dot; up the right steps and left along the top, the face
// by the warp turning him back. The faint warp waits past the gate, down the
// left: the wide triggers on the floor only confirm a dot-kid.
QLMR_ROOM(LSD9) {
  plim::look(r);
  plim::grid(r, {
                    ".vvvvvv....vvvvvvvvvvvvvv",
                    ">........................",
                    ">.......................<",
                    ">^...^...^.^..^....^^....",
                    "======================..<",
                    "======================..<",
                    "======================.#.",
                    "...========.==========...",
                    ".......vvv..v.v....vv...<",
                    "........................<",
                    "#..=============.========",
                    "...##.....vv....#vvv.....",
                    ".........................",
                    "...###..^^....^^.........",
                    "#.###############===.===.",
                    ".............#...........",
                    ">............#...........",
                    ">..^^.^^..^^.#.......^^..",
                    "============.============",
                });
  plim::sideWalls(r, true, true);
  r.place<objPlayerStart>(480, 544);
  r.place<objSave>(448, 544);
  r.place<objSave>(256, 544);
  plim::flipUp(r, 96, 96);
  plim::flipUp(r, 576, 544);
  plim::flipDown(r, 0, 480);
  plim::flipDown(r, 320, 96);
  plim::push(r, 512, 96, Plim_Push);
  plim::push(r, 224, 64, Plim_Push);
  for (auto [x, y] : {std::pair{256, 96}, {416, 416}, {544, 96}, {512, 320}, {320, 288}, {640, 448}}) plim::kidUp(r, x, y);
  for (auto [x, y] : {std::pair{480, 256}, {384, 352}, {320, 256}}) plim::kidDown(r, x, y);
  plim::star(r, 1, 208, 272);
  plim::star(r, 2, 112, 80);
  plim::star(r, 2, 368, 240);
  plim::star(r, 3, 784, 528);
  plim::swap(r, 496, 48);
  plim::swap(r, 432, 304);
  for (auto [x, y] : {std::pair{192, 64}, {0, 224}, {32, 224}, {64, 224}, {96, 384}, {128, 384}}) plim::breakable(r, x, y);
  Placement& narrow = r.place<objPlim_DotkidTrigger>(224, 512, [](objPlim_DotkidTrigger& t) { t.onlyIfAlreadyDotkid = 1; });
  narrow.xscale = 3;
  narrow.yscale = 2;
  Placement& wide = r.place<objPlim_DotkidTrigger>(416, 512, [](objPlim_DotkidTrigger& t) { t.onlyIfAlreadyDotkid = 1; });
  wide.xscale = 4;
  wide.yscale = 2;
  plim::warp(r, 416, 64, LSDItemRoom);
  plim::warp(r, 384, 576, LSDItemRoom, 0.5);
  plim::music(r, TvRiver);
  plim::tiles(r);
}

// Out of the start box through its floor, right along the spiked lane to the
// shaft on the right; the swap there makes him a dot for the low hops left
// under the spikes and the red faces, through the breakable gates and down
// the left. Right along the bottom to the flip, back left upside down past
// the three-jump face, up the gap, under the breakable and up through the
// flip save into the roof lane, which leads to the faint warp.
QLMR_ROOM(LSD10) {
  plim::look(r);
  plim::grid(r, {
                    "........vv...............",
                    "...........==========....",
                    "...........#....#====....",
                    "^^^^^.^...^#....#====....",
                    "=======.====.========...<",
                    "======.....#.v.vvvvvv...<",
                    "======.....#............<",
                    "======.....#............<",
                    "======.....#..^^...^^.^.<",
                    "=======.===============.<",
                    ">.............vv..vvv...<",
                    "..##...#................<",
                    ".............^..^^...^^..",
                    "..===.===================",
                    ">.vv.....vv....v.v####===",
                    ">.................####===",
                    "..................#####==",
                    "...^.^^...^^....^.#======",
                    "=========================",
                });
  plim::sideWalls(r, true, true);
  // The roof the Kid walks upside down runs on above the room's edge.
  r.place<objBlock>(0, -32).xscale = 18;
  r.place<objPlayerStart>(416, 64);
  r.place<objSave>(416, 96);
  r.place<objSaveFlip>(224, 256);
  plim::flipUp(r, 448, 480);
  plim::flipDown(r, 352, 384);
  plim::flipDown(r, 320, 384);
  plim::push(r, 288, 192, Plim_PushDown);
  plim::push(r, 672, 64, Plim_PushDown);
  plim::push(r, 160, 32, Plim_PushDown);
  plim::push(r, 256, 384, Plim_PushUp);
  for (auto [x, y] : {std::pair{448, 160}, {320, 224}, {320, 192}, {320, 160}}) plim::kidUp(r, x, y);
  for (auto [x, y] : {std::pair{288, 352}, {288, 320}, {352, 320}, {320, 320}}) plim::kidDown(r, x, y);
  plim::star(r, 1, 208, 16);
  plim::star(r, 1, 528, 464);
  plim::star(r, 2, 304, 48);
  plim::star(r, 2, 432, 336);
  plim::star(r, 2, 560, 272);
  plim::star(r, 3, 240, 464);
  plim::swap(r, 240, 208);
  plim::swap(r, 784, 400);
  plim::swap(r, 272, 496);
  for (auto [x, y] : {std::pair{224, 384}, {704, 64}, {128, 320}, {96, 320}, {64, 384}, {96, 384}, {160, 320}})
    plim::breakable(r, x, y);
  // Sets switch 0, which nothing in this room reads.
  r.place<objFreeTrigger>(224, 192);
  r.place<objPlim_DotkidTrigger>(224, 256).yscale = 2;
  plim::warp(r, 544, 0, LSDItemRoom);
  plim::warp(r, 352, 0, LSDItemRoom, 0.5);
  plim::music(r, TvRiver);
  plim::tiles(r);
}

// The first original secret: up and round the whole room by its flips. Left
// along the floor to the flip at the wall, up through the red gate and right
// upside down along the hall's roof, over the floats and under the push
// column; up past the red faces at its end and left along the top, through two
// red gates and over the green pillar, flipped back at the far end; right
// along the middle lane under a roof of spikes and the green faces round a
// flip, down the gap and left along the floor through the green gate to the
// warp. Deep jumps meet a flip that turns him onto something deadly. The faint
// warp waits at the end of the passage under the floor, over its pits.
QLMR_ROOM(LSDsecret) {
  plim::look(r);
  const std::vector<std::string> rows = {
                    "..=======================",
                    "..f..v...v.D.U...v.D.v...",
                    "..f..P.....D.U.....D.....",
                    "...........D.......D.....",
                    "....^.^..^.D....^.^D.^...",
                    "...=======..===========DD",
                    "...vvvUFUv..#vDv...v..U..",
                    "...........<#.D.........<",
                    "...........<#.D..P......<",
                    "....^..D....#.D^^PU^f#^^<",
                    "==========..#>D..P.#DP#..",
                    ">.vvDvUDFv..#>D....v.Dv..",
                    ">.....U.....#.F..........",
                    "......U.....#.F..........",
                    ".....^U.^...#.F...^..^...",
                    ".=.=========#============",
                    ".........................",
                    "...^...^...^...^...^.....",
                    "..###.###.###.###.===.===",
  };
  plim::grid(r, rows);
  plim::sideWalls(r, true, true);
  r.place<objPlayerStart>(768, 448);
  r.place<objSave>(736, 448);
  // U, D: the kid blocks; F, f: the flip blocks; P: the push blocks below.
  for (size_t j = 0; j < rows.size(); ++j)
    for (size_t i = 0; i < rows[j].size(); ++i) {
      double x = 32.0 * static_cast<double>(i), y = 32.0 * static_cast<double>(j);
      switch (rows[j][i]) {
        case 'U': plim::kidUp(r, x, y); break;
        case 'D': plim::kidDown(r, x, y); break;
        case 'F': plim::flipUp(r, x, y); break;
        case 'f': plim::flipDown(r, x, y); break;
        default: break;
      }
    }
  plim::push(r, 160, 64, Plim_Push);
  plim::push(r, 544, 256, Plim_PushDown);
  plim::push(r, 544, 288, Plim_PushDown);
  plim::push(r, 544, 320, Plim_PushUp);
  plim::push(r, 672, 320, Plim_PushUp);
  r.place<objTevraPlimSecretIndicator>(128, 384);
  plim::warp(r, 32, 448, LSDItemRoom);
  plim::warp(r, 768, 544, LSDItemRoom, 0.5);
  plim::music(r, ComeOnAnd);
  plim::tiles(r);
}

// The second original secret: the start and the top warp a wall apart. Off
// the save ledge's end down the slot between the spikes and the red faces,
// left along the floor over the pits and under the flips that would throw him
// up; flipped at the far end he falls up the left past the jump faces. Out of
// the shaft at the top the breakable gate is shot open and the roof lane runs
// right to the warp; out of it at the middle the lane under the blocks runs to
// the faint warp under the save ledge.
QLMR_ROOM(LSDsecret2) {
  plim::look(r);
  plim::grid(r, {
                    "#=#.=========.===.=======",
                    ".....v.vv..vv.#..........",
                    "...#..........#..........",
                    "...#.....^^..^#=======#..",
                    "...#=========#...v.v..#..",
                    "......v..v..v.........<..",
                    ">.....................<..",
                    ">.....................<..",
                    ">...^..^^..^^^.^...^^.<..",
                    ">..#==================#..",
                    "....v..vv..vv..v.vvv..v.v",
                    "........................<",
                    "........................<",
                    ".....^^..^^..^^.....^^...",
                    "=====##==##==##=====##===",
                    ".........................",
                    ".........................",
                    ".........................",
                    ".........................",
                });
  plim::sideWalls(r, true, true);
  r.place<objPlayerStart>(544, 0);
  r.place<objSave>(576, 64);
  r.place<objSaveBlocker>(640, 64);
  for (auto [x, y] : {std::pair{0, 416}, {32, 416}, {64, 416}, {160, 320}, {192, 320}, {416, 320}, {448, 320},
                      {640, 320}})
    plim::flipUp(r, x, y);
  for (auto [x, y] : {std::pair{0, 32}, {0, 96}, {0, 128}, {0, 160}, {160, 256}, {288, 256}, {448, 256},
                      {544, 256}, {576, 256}, {672, 256}})
    plim::flipDown(r, x, y);
  for (auto [x, y] : {std::pair{96, 192}, {96, 224}, {96, 256}, {0, 320}, {0, 352}, {0, 384}, {128, 96},
                      {192, 96}, {128, 224}, {224, 224}, {320, 224}, {480, 192}, {640, 192}})
    plim::kidUp(r, x, y);
  for (auto [x, y] : {std::pair{768, 160}, {768, 224}, {768, 288}, {576, 384}, {672, 32}, {704, 32}})
    plim::kidDown(r, x, y);
  plim::push(r, 512, 320, Plim_Push);
  plim::breakable(r, 96, 0);
  plim::breakable(r, 96, 32);
  for (auto [x, y] : {std::pair{720, 496}, {336, 400}, {368, 368}, {80, 176}}) plim::star(r, 1, x, y);
  for (auto [x, y] : {std::pair{720, 528}, {80, 144}}) plim::star(r, 2, x, y);
  for (auto [x, y] : {std::pair{144, 432}, {80, 112}}) plim::star(r, 3, x, y);
  plim::swap(r, 560, 208);
  plim::swap(r, 720, 560);
  r.place<objTevraPlimSecretIndicator>(192, 32);
  plim::warp(r, 416, 0, LSDItemRoom);
  plim::warp(r, 672, 128, LSDItemRoom, 0.5);
  plim::music(r, ComeOnAnd);
  plim::tiles(r);
}
