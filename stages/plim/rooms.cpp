// The dream rooms LSD1 to LSD10. Blocks and spikes are grids ('#' block,
// '^' 'v' '<' '>' spikes); the re-dressed gimmicks, saves and exits stand where
// the stage puts them, listed after each grid.
#include "assets/ids/plim.h"
#include "assets/rooms.h"
#include "frame/objects.h"
#include "gimmicks/objBlock.h"
#include "gimmicks/hazard_triggers.h"
#include "player/objPlayer.h"
#include "stageflow/objSave.h"
#include "stageflow/objWarpStageClear.h"
#include "stages/decorations.h"
#include "stages/plim/plim_rooms_common.h"
#include "stages/plim/plim_saves.h"
#include "stages/plim/plim_triggers.h"

using namespace engine;

// Three lanes climbed in turns: across from the start shelf to the second
// save, back down and left along the floor under the shelf's hanging spikes,
// up the spiked left wall, right along the middle lane over its pairs, up the
// right wall and left along the top under the edge spikes, up the step to the warp.
QLMR_ROOM(LSD1) {
  plim::look(r);
  plim::grid(r, {
                    "...v.v.v...v....v.v..v.v.",
                    ".........................",
                    ".........................",
                    ".........................",
                    "...^#>...^^..^^....^^....",
                    "...====================.<",
                    "........................<",
                    "........................<",
                    "......................==.",
                    "......^^...^^...^^.......",
                    "...===================...",
                    ">..v.....................",
                    ">........^...............",
                    ">........======..........",
                    ">##>......v..v..........<",
                    ">...................^^^.<",
                    ">................======.<",
                    "^^^^..^^........^.......<",
                    "#########################",
                });
  plim::sideWalls(r, true, true);
  r.place<objPlayerStart>(352, 384);
  r.place<objSave>(384, 384);
  r.place<objSave>(608, 480);
  plim::warp(r, 128, 0, LSD2);
  plim::music(r, TvRiver);
  plim::tiles(r);
}

// The secret road's hard room: every gimmick of the stage on one screen, in
// four lanes. The Kid starts on the trigger save and goes left along the floor,
// the one-jump face over the flip pit; up the left steps and right along the
// middle past the red gap (its trigger takes the start save away), the two-jump
// face and the three-jump one that the spiked chimney needs; left along the top
// over the red gap to the save; up the left onto the shelf under the roof and
// right over its gaps, then down the shaft past the flip and the wall spikes
// into the exit. The faint warp in the floor beside the start gives up.
QLMR_ROOM(LSD8) {
  plim::look(r);
  plim::grid(r, {
                    "........vvv.......vvvvv..",
                    "........................<",
                    "........====.===.=====#.<",
                    ".............vvv.........",
                    ".........................",
                    "^^^..^^^###^.....^^......",
                    "============.=======.....",
                    "....<vv.vvv.....vv...<...",
                    "....<................<..<",
                    ">....................<..<",
                    ">..#...^^.......^..^.^...",
                    ".....========.========...",
                    "##....vvvv..vvv..........",
                    ".......................>.",
                    "...#.................<...",
                    "^^^.^..^^.^..^.....^.<...",
                    "########===.####.=====...",
                    "================.=====.^.",
                    "================.========",
                });
  plim::sideWalls(r, true, true);
  // A lid over the roof lane, so a full jump there bumps instead of leaving the room.
  r.place<objBlock>(0, -32).xscale = 25;
  // The wall between the lanes and the exit shaft.
  r.place<objBlock>(704, 96).yscale = 15;
  // Two blocks a shade wider than their cells.
  r.place<objBlock>(640, 416).xscale = 2.03226;
  r.place<objBlock>(672, 96).xscale = 1.03;
  r.place<objPlayerStart>(480, 480);
  r.place<objPlim_TriggerSave>(480, 480);
  r.place<objSave>(288, 128);
  r.place<objFreeTrigger>(576, 288);
  r.place<objFreeTrigger>(416, 320);
  plim::flipUp(r, 352, 512);
  plim::flipUp(r, 768, 160);
  plim::flipDown(r, 192, 448);
  plim::star(r, 1, 368, 496);
  plim::star(r, 3, 592, 304);
  plim::star(r, 2, 496, 272);
  plim::swap(r, 432, 336);
  plim::swap(r, 112, 176);
  plim::swap(r, 784, 144);
  for (auto [x, y] : {std::pair{384, 320}, {896, 352}, {352, 320}, {320, 320}, {576, 320}, {576, 256}})
    plim::kidUp(r, x, y);
  plim::kidDown(r, 416, 352);
  plim::kidDown(r, 384, 192);
  plim::warp(r, 768, 544, LSDItemRoom);
  plim::warp(r, 512, 576, LSDwimp, 0.5);
  plim::music(r, ComeOnAnd);
  plim::tiles(r);
}
