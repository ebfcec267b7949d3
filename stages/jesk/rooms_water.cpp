// Stages 4 to 8: the rooms of switches, flippers and the three waters. Used
// flippers wait for the switch of their number; the waters brake a fall (blue),
// take the double jump (red) or give it back on every step (violet).
#include <utility>

#include "assets/ids/hazards.h"
#include "assets/rooms.h"
#include "gimmicks/block_simple.h"
#include "gimmicks/objBlock.h"
#include "player/objPlayer.h"
#include "stageflow/objSave.h"
#include "stageflow/objWarps.h"
#include "stages/jesk/flippers.h"
#include "stages/jesk/room_look.h"
#include "stages/jesk/sparkles.h"
#include "stages/jesk/switch.h"
#include "stages/jesk/waters.h"

using namespace engine;
using namespace jesk;

namespace {

// A flipper that starts used and waits for switch `trg`.
template <class F>
void usedFlipper(RoomDef& r, double x, double y, double yscale, double trg) {
  r.place<F>(x, y, [trg](F& f) {
     f.image_index = 1;
     f.trg = trg;
   }).yscale = yscale;
}

void switchAt(RoomDef& r, double x, double y, double trg) {
  r.place<objJeskEpicTrigger>(x, y, [trg](objJeskEpicTrigger& t) { t.trg = trg; });
}

void warpTo(RoomDef& r, double x, double y, int to) {
  r.place<objWarp>(x, y, [to](objWarp& w) { w.roomTo = to; });
}

}  // namespace

// The switch below re-arms both flippers: the low one lifts the Kid to the
// ceiling, which he walks upside down to the warp.
QLMR_ROOM(rJeskStage4) {
  stageRoom(r);
  pulsingBackdrop(r);
  map(r, {
      "##===##===##===##===##===",  //  0
      "..........vvv....vv...vvv",  //  1
      "..............H>........H",  //  2
      "..............H>.......<H",  //  3
      "###====CCC....H>.......<H",  //  4
      "vvvvvv.CCC....H>.......<H",  //  5
      "H......CCC....H>.......<H",  //  6
      "H......CCC..^^H>.......<H",  //  7
      "H.......###===.........<H",  //  8
      "H.......vvvvvv.........<H",  //  9
      "H.......................H",  // 10
      "H..............^^^^^^^^^^",  // 11
      "H>.............#####=====",  // 12
      "H>...............vvv.....",  // 13
      "H>...................^^^^",  // 14
      "H>...................####",  // 15
      "H........................",  // 16
      "^^^^^####^^^^^^^^^^^^^^^^",  // 17
      "##===###===##===###===###",  // 18
         });
  r.place<objBlock>(-32, 0).yscale = 19;
  r.place<objPlayerStart>(64, 96);
  r.place<objSaveVHard>(96, 96);
  usedFlipper<objJeskShootFlipperL>(r, 224, 96, 2, 0);  // the quick way up from the start, once re-armed
  usedFlipper<objJeskShootFlipperR>(r, 160, 480, 2, 0);
  r.place<objJeskShootFlipperL>(416, 416);
  r.place<objJeskShootFlipperL>(448, 416);
  switchAt(r, 320, 192, 0);  // touched on the slow way down
  // A column to climb back to the start ledge.
  Placement& climb = r.place<objJeskReverseCatharsis>(160, 192);
  climb.xscale = 2;
  climb.yscale = 11;
  warpTo(r, 640, 32, rJeskStage5);
}

// The tall flipper has answered its switch already: one flip up to the
// ceiling, past the upper switch, and off its end to the warp in the corner.
QLMR_ROOM(rJeskStage5) {
  stageRoom(r);
  pulsingBackdrop(r);
  map(r, {
      ".........................",  //  0
      ".........................",  //  1
      "..#####=====#####=====...",  //  2
      "..............vv..vv....H",  //  3
      "........................H",  //  4
      "........................H",  //  5
      "........................H",  //  6
      "........................H",  //  7
      ".......................<H",  //  8
      ".......................<H",  //  9
      "........................H",  // 10
      "#####======.............H",  // 11
      "vvvvvvvvvv..............H",  // 12
      ".........................",  // 13
      ".........................",  // 14
      "..........#####..........",  // 15
      "..........vvvvv..........",  // 16
      "^^^^^^^^^^.....^^^^^^^...",  // 17
      "#####=====#####=====#####",  // 18
         });
  r.place<objBlock>(0, -32).xscale = 25;  // the lid walked upside down to the warp
  r.place<objBlock>(-32, 0).yscale = 19;
  r.place<objPlayerStart>(32, 320);
  r.place<objSaveVHard>(96, 320);
  r.place<objJeskShootFlipperL>(640, 224, [](objJeskShootFlipperL& f) {
     f.trg = 0;
     f.triggered = 1;
   }).yscale = 5;
  r.place<objJeskShootFlipperL>(64, 160);
  switchAt(r, 384, 416, 0);
  switchAt(r, 384, 128, 0);
  Placement& slow = r.place<objJeskCatharsisWater>(480, 96);
  slow.xscale = 3;
  slow.yscale = 4;
  warpTo(r, 768, 0, rJeskStage6);
}

// Along the bottom past the save, up the column of reverse water, back along
// the top under angry water, and down the slow drop into the warp.
QLMR_ROOM(rJeskStage6) {
  stageRoom(r);
  pulsingBackdrop(r);
  map(r, {
      "########========#########",  //  0
      "H.......................H",  //  1
      "H...aaaaaaaaaaaaaaa.....H",  //  2
      "H....^^..^^..^^..^......H",  //  3
      "H..###===####===####....H",  //  4
      "H>........vv...........<H",  //  5
      "I>..........H>.........<I",  //  6
      "I>..........H>.........<I",  //  7
      "I>..........H>..........I",  //  8
      "I>..........H>..........I",  //  9
      "I>..........H>..........I",  // 10
      "I...........H>..........I",  // 11
      "........................H",  // 12
      "........................H",  // 13
      "........................H",  // 14
      "........................H",  // 15
      "........................H",  // 16
      ".............^^.^^.^...^H",  // 17
      "####====####====####=====",  // 18
         });
  r.place<objBlock>(-32, 0).yscale = 19;
  r.place<objBlock>(0, -32).xscale = 25;
  r.place<objPlayerStart>(0, 544);
  r.place<objSaveBlocker>(192, 544);
  r.place<objSaveVHard>(288, 544);
  r.place<objSaveBlocker>(352, 544);
  for (int i = 0; i < 6; ++i) {
    Placement& w = r.place<objJeskReverseCatharsis>(640, 128 + 64 * i);
    w.xscale = 3;
    w.yscale = 2;
  }
  for (auto [y, h] : {std::pair{160.0, 2.0}, {224, 2}, {288, 3}}) {
    Placement& w = r.place<objJeskCatharsisWater>(64, y);
    w.xscale = 2;
    w.yscale = h;
  }
  warpTo(r, 48, 400, rJeskStage7);
}

// Four switches for six used flippers. The way on: down into the low corridor
// past the switch of the flipper beside it, up with that flipper to the
// platform the warp hangs from. Off the corridor's end a gap in the spiked
// shelf drops to the floor; behind the spikes at its far left, which are not
// what they seem, the way to the secret room.
QLMR_ROOM(rJeskStage7) {
  stageRoom(r);
  pulsingBackdrop(r);
  map(r, {
      "#==##==#==##==##=##==##==",  //  0
      "vvv.............^^......H",  //  1
      "......^...##==##===...^^H",  //  2
      ".###===........v....####H",  //  3
      "Hvvvvvv......rr.....vvvvH",  //  4
      "H................c......I",  //  5
      "H>......................I",  //  6
      "H>...............c......I",  //  7
      "H>......................I",  //  8
      "I>.................###===",  //  9
      "I>.............aaaa......",  // 10
      "I>.............##===##===",  // 11
      "I......................<H",  // 12
      "I......................<H",  // 13
      "###.^^^^^^^^^^.........<H",  // 14
      "...####====###.........<H",  // 15
      ".......................<H",  // 16
      "...............^^^^^^^^<.",  // 17
      "#==##==#==##==##=##==##==",  // 18
         });
  r.place<objBlock>(0, -32).xscale = 25;
  r.place<objBlock>(-32, 0).yscale = 15;  // above the hidden passage only
  r.place<objPlayerStart>(736, 256);
  r.place<objSaveVHard>(704, 256);
  usedFlipper<objJeskShootFlipperR>(r, 320, 384, 3, 0);
  usedFlipper<objJeskShootFlipperL>(r, 416, 416, 2, 2);
  usedFlipper<objJeskShootFlipperL>(r, 448, 256, 3, 1);
  usedFlipper<objJeskShootFlipperL>(r, 64, 160, 1, 0);
  usedFlipper<objJeskShootFlipperR>(r, 512, 320, 1, 3);
  usedFlipper<objJeskShootFlipperL>(r, 256, 384, 3, 0);
  switchAt(r, 128, 64, 1);
  switchAt(r, 672, 64, 0);
  switchAt(r, 752, 352, 2);
  switchAt(r, 656, 336, 3);
  warpTo(r, 384, 96, rJeskStage8);
  // The passage: spikes that vanish when touched, and the edge past them.
  for (double x : {0.0, 32.0, 64.0}) {
    r.place<objBlockFake>(x, 480, [](objBlockFake& b) { b.sprite_index = sprSpikeDown; });
    r.place<objBlockFake>(x, 544, [](objBlockFake& b) { b.sprite_index = sprSpikeUp; });
  }
  r.place<objOutsideRoomChanger>(-32, 480, [](objOutsideRoomChanger& c) { c.roomTo = rJeskSecret; }).yscale = 3;
  r.place<objJeskSecretTell>(0, 528, [](objJeskSecretTell& t) { t.mode = 1; });
}

// Along the bottom under angry water, up the left side in reverse water past
// the switch that re-arms the high flipper, then upside down along the ceiling
// past the second switch to the warp hanging from it.
QLMR_ROOM(rJeskStage8) {
  stageRoom(r);
  pulsingBackdrop(r);
  map(r, {
      "##==##==##==##==##==##===",  //  0
      "vvvvvvvvvv..vvv......vvvv",  //  1
      "H...............CCC.....H",  //  2
      "H...............CCC.....H",  //  3
      "H...............CCC.....H",  //  4
      "I......................<I",  //  5
      "I...###===###===###....<I",  //  6
      "I>.....................<I",  //  7
      "I>.....................<I",  //  8
      "H>.....................<H",  //  9
      "H>.....................<H",  // 10
      "H>..^^^^^^^^^..........<H",  // 11
      "H>..#####=====..........H",  // 12
      "I>..vvvvvvvvvv..........I",  // 13
      "I>......................I",  // 14
      "I>......................I",  // 15
      "I>...aaaaaaaa...........I",  // 16
      "I.....^..^..^..^...###===",  // 17
      "##==##==##==##==##==##===",  // 18
         });
  r.place<objBlock>(0, -32).xscale = 25;
  r.place<objBlock>(0, 608).xscale = 25;
  r.place<objPlayerStart>(736, 512);
  r.place<objSaveBlocker>(608, 512);
  r.place<objSaveVHard>(640, 512);
  usedFlipper<objJeskShootFlipperR>(r, 448, 384, 2, 0);
  r.place<objJeskShootFlipperL>(608, 160, [](objJeskShootFlipperL& f) {
    f.image_index = 1;
    f.trg = 1;
    f.depth = -12;  // drawn over the water beside it
  });
  for (auto [x, y] : {std::pair{672.0, 288.0}, {672, 320}, {704, 288}, {704, 320}}) r.place<objJeskShootFlipperL>(x, y);
  switchAt(r, 640, 64, 0);
  switchAt(r, 96, 128, 1);  // at the top of the climb: it re-arms the high flipper
  // The climb up the left side, past the wall's spikes.
  for (auto [y, h] : {std::pair{128.0, 4.0}, {256, 4}, {384, 5}}) {
    Placement& w = r.place<objJeskReverseCatharsis>(64, y);
    w.xscale = 2;
    w.yscale = h;
  }
  warpTo(r, 352, 32, rJeskClear);
}
