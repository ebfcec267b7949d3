// The Last Door, first room: a long run right under the star look, mostly one
// fixed screen or short scroll per camera area. It crosses orb rings, the void
// shaft of area 6, colour blocks, orb bars, the platform pit of area 14, the
// climb of areas 15 to 20, the eye gates of area 21, the drop down areas 22 to
// 24, and the beam corridor of area 25, with its winds and cannons, that ends at
// the villain's first scene.
// Each camera area has a trigger of its own index at each end; the gaps between
// areas hold triggers without creation code, which free the camera.
//
// Coordinates are room pixels; "F" in a comment is the top of a floor.
#include <tuple>

#include "final/blocks/cannons.h"
#include "final/blocks/colour.h"
#include "final/blocks/eyes.h"
#include "final/blocks/orb_blocks.h"
#include "final/blocks/propellers.h"
#include "final/blocks/sentries.h"
#include "final/blocks/spawners.h"
#include "final/gimmicks/bubble.h"
#include "final/gimmicks/dark_voids.h"
#include "final/gimmicks/platforms.h"
#include "final/stage/stage_kit.h"
#include "final/stage/story.h"
#include "gimmicks/block_simple.h"
#include "player/objPlayer.h"
#include "stageflow/objSave.h"
#include "star/camera.h"
#include "star/free_roam_eye.h"
#include "star/room_kit.h"
#include "star/shadow_spikes.h"

using namespace engine;
using finalstage::area;
using finalstage::Orbs;
using finalstage::placeOrbBlocks;
using finalstage::placePlatformStreams;
using finalstage::placeVoids;
using finalstage::placeWheels;
using finalstage::hiddenKiller;
using finalstage::trigger;
using starroom::block;
using starroom::row;
using starroom::save;

namespace {

using U = objMirvoShadowSpikeU;
using D = objMirvoShadowSpikeD;

// A trigger as tall as a passage whose floor is at f.
void gate(RoomDef& r, double x, double f, double index) { trigger(r, x, f - 96, 32, 96, index); }

Placement& colourSwitch(RoomDef& r, double x, double y) {
  return r.place<objMirvoChangeColorBlockGlobals>(x, y, [](objMirvoChangeColorBlockGlobals& c) {
    c.start_id = 0;
    c.new_max = 1;
  });
}

// Red and blue blocks in turn, n of them from x, each w cells wide.
void colourBridge(RoomDef& r, double x, double y, int n, int w) {
  for (int i = 0; i < n; ++i)
    for (int c = 0; c < w; ++c) {
      double bx = x + (i * w + c) * 32;
      if (i % 2 == 0)
        r.place<objMirvoColorBlockRed>(bx, y);
      else
        r.place<objMirvoColorBlockBlue>(bx, y);
    }
}

// ---- Areas 1 to 5: the way in --------------------------------------------------------
void areas1to5(RoomDef& r) {
  // Area 1, F 1152: the start under a spiked overhang, a spike hop, a step and
  // a pit, then a ledge over the way on to area 2.
  block(r, 96, 768, 32, 416);
  block(r, 96, 768, 1312, 32);
  block(r, 96, 1152, 832, 384);
  block(r, 352, 928, 192, 32);
  row<D>(r, 384, 960, 4);
  row<U>(r, 736, 1120, 2);
  block(r, 928, 1088, 64, 448);
  block(r, 1120, 1152, 288, 384);
  hiddenKiller(r, 992, 1504, 128, 32);
  row<D>(r, 1024, 800, 3);
  block(r, 1184, 992, 128, 32);
  r.place<objPlayerStart>(576, 1120);
  trigger(r, 544, 1088, 96, 96, 1);
  gate(r, 1344, 1152, 1);
  save(r, 1344, 1120);

  // Area 2, F 1088: one screen of low ceilings and a spiked floor.
  block(r, 1408, 544, 800, 32);
  block(r, 1408, 1088, 928, 64);
  gate(r, 1440, 1088, 2);
  row<U>(r, 1632, 1056, 3);
  block(r, 1856, 992, 64, 96);
  row<D>(r, 1952, 576, 4);
  row<U>(r, 2048, 1056, 2);
  trigger(r, 2240, 992, 32, 96, -1);
  // An eye sentry high over the spikes: it wakes as the Kid comes in and sleeps
  // about as long as a straight run takes to pass under it, so a slower Kid
  // stands still while it is open.
  r.place<objMirvoEyeSentryEnable>(1504, 960).yscale = 4;
  r.place<objMirvoEyeSentry>(1728, 736);
  r.place<objMirvoEyeSentryDisable>(1952, 960).yscale = 4;

  // Area 3: a drop to F 1472 and a climb back to the ledge at F 1216.
  area(r, 2336, 416, 12.5, 17, 3);
  area(r, 2336, 416, 12.5, 17, 3);
  gate(r, 2352, 1088, 3);
  block(r, 2336, 1472, 800, 32);
  block(r, 2336, 416, 800, 32);
  row<U>(r, 2560, 1440, 4);
  block(r, 2688, 1376, 160, 32);
  block(r, 2880, 1280, 96, 32);
  row<U>(r, 2848, 1440, 4);
  block(r, 2976, 1216, 160, 256);
  gate(r, 3104, 1216, 3);
  // A second sentry over the drop, woken by a strip across the fall and put
  // to sleep on the last step of the climb.
  r.place<objMirvoEyeSentryEnable>(2336, 1184).xscale = 8;
  r.place<objMirvoEyeSentry>(2688, 1008);
  r.place<objMirvoEyeSentryDisable>(2912, 1184).yscale = 3;
  save(r, 3104, 1184);  // in the area's far trigger, so a restart finds its view

  // The gap to area 4, F 1216, over a hidden pit.
  block(r, 3136, 1216, 352, 64);
  hiddenKiller(r, 3488, 1472, 128, 32);
  block(r, 3616, 1216, 256, 64);
  // A spiked post stands in the middle of the pit, its tip three cells over
  // the floor: the jump across has to go high, not long.
  block(r, 3536, 1152, 32, 320);
  row<U>(r, 3536, 1120, 1);
  trigger(r, 3168, 1120, 32, 96, -1);
  trigger(r, 3552, 1120, 32, 96, -1);
  trigger(r, 3808, 1120, 32, 96, -1);

  // Area 4, F 1216: a scrolling run of spike rows and two pits.
  block(r, 3872, 672, 1568, 32);
  block(r, 3872, 1216, 512, 32);
  gate(r, 3888, 1216, 4);
  row<U>(r, 4128, 1184, 3);
  hiddenKiller(r, 4384, 1472, 128, 32);
  block(r, 4512, 1152, 352, 96);
  row<D>(r, 4640, 1024, 3);
  hiddenKiller(r, 4864, 1472, 128, 32);
  block(r, 4992, 1216, 448, 32);
  row<U>(r, 5120, 1184, 2);
  save(r, 3888, 1184);
  gate(r, 5408, 1216, 4);

  // The gap down to area 5.
  block(r, 5440, 1216, 256, 32);
  trigger(r, 5472, 1120, 32, 96, -1);
  trigger(r, 5856, 1248, 32, 96, -1);
  block(r, 5696, 1440, 512, 32);
  row<U>(r, 5696, 1408, 2);  // at the foot of the drop: he runs off the ledge, not steps down it
  trigger(r, 6144, 1344, 32, 96, -1);

  // Area 5, F 1440: the bubble lesson under the two orb rings. A wall shuts the
  // floor off under a shelf; a bubble over two steps on the left carries the Kid
  // under the lower ring and up the right side clear of it, past the strip that
  // shows the jump sign and, 176 px higher, the one that hides it, beside the
  // shelf he jumps out onto. The low bubble is the same lesson from the floor.
  block(r, 6208, 896, 800, 32);
  block(r, 6208, 1440, 800, 32);
  block(r, 6208, 1376, 192, 64);
  block(r, 6288, 1312, 112, 64);
  block(r, 6880, 1120, 128, 32);
  block(r, 6976, 1152, 32, 288);
  gate(r, 6224, 1440, 5);
  gate(r, 6976, 1120, 5);
  r.place<objMirvoBubble>(6352, 1280);
  r.place<objMirvoBubble>(6640, 1360);
  r.place<objMirvoBubbleJumpSign>(6928, 1328);
  r.place<objMirvoBubbleActivateSign>(6752, 1264).xscale = 3;
  r.place<objMirvoBubbleDeactivateSign>(6752, 1088).xscale = 3;
  // Spikes bed the floor either side of the low bubble: a Kid who drops out of
  // a ride dies, and the low one is reached from a bare island.
  row<U>(r, 6400, 1408, 3);
  row<U>(r, 6816, 1408, 5);
  // Up by the ceiling, over the upper ring: a ride that tempts and goes nowhere.
  r.place<objMirvoBubble>(6288, 1008);
  r.place<objMirvoBubble>(6592, 976);
}

// ---- Areas 6 to 10: the void shaft, the colour bridge, the orb bars -------------------
void areas6to10(RoomDef& r) {
  // The gap to area 6, F 1440.
  block(r, 7008, 1440, 864, 32);
  trigger(r, 7040, 1344, 32, 96, -1);
  trigger(r, 7392, 1344, 32, 96, -1);
  trigger(r, 7712, 1344, 32, 96, -1);
  save(r, 7392, 1408);
  // Rock hangs low over the walk, spikes under it a third of a cell over the
  // Kid's head: he walks it without a jump, and stands up only at the save
  // between the two slabs.
  for (auto [x, n] : {std::pair{7200.0, 5}, {7456.0, 8}}) {
    block(r, x, 1248, n * 32.0, 128);
    row<D>(r, x, 1376, n);
  }

  // Area 6: a shaft of voids from the entry ledge down to its floor (F 2432);
  // the platform lift at x 8368 carries the Kid to the exit ledge at F 2016.
  block(r, 7744, 928, 32, 384);
  block(r, 7776, 928, 800, 32);
  gate(r, 7792, 1440, 6);
  block(r, 7744, 1472, 32, 992);
  block(r, 7776, 2432, 800, 32);
  block(r, 8256, 1184, 64, 32);
  block(r, 8576, 928, 32, 992);
  block(r, 8480, 2016, 640, 32);
  save(r, 8544, 1984);
  gate(r, 8544, 2016, 6);

  // The gap to area 7: the first colour switch, reached under a roof of
  // hanging pillars, each a different length with spikes at its foot; the
  // longest end a third of a cell over the Kid's head, so a jump between them
  // has to be small.
  trigger(r, 8640, 1920, 32, 96, -1);
  trigger(r, 8992, 1920, 32, 96, -1);
  block(r, 8608, 1824, 448, 32);
  for (auto [x, y] : {std::pair{8672.0, 1952.0}, {8800.0, 1888.0}, {8928.0, 1952.0}}) {
    block(r, x, 1856, 64, y - 1856);
    row<D>(r, x, y, 2);
  }

  // Area 7: red and blue blocks over a pit, between two void columns.
  block(r, 9120, 1472, 1920, 32);
  gate(r, 9136, 2016, 7);
  colourBridge(r, 9216, 2016, 9, 3);
  hiddenKiller(r, 9216, 2368, 864, 32);
  block(r, 10080, 2016, 160, 32);
  gate(r, 10208, 2016, 7);

  // Area 8, F 2016: a void column rises through the floor.
  // Past the column the floor sinks into a pit two cells deep with spikes at
  // its bottom, three wide: the hop over it has to carry.
  // Red and blue in turn from past the save, walked up to the hop over the pit.
  finalstage::colourFloor(r, 10240, 2016, "##bbrrbbrrbbbrr");
  hiddenKiller(r, 10240, 2144, 448, 32);
  block(r, 10816, 2016, 224, 32);
  block(r, 10688, 2048, 32, 32);
  block(r, 10816, 2048, 32, 32);
  block(r, 10688, 2080, 160, 32);
  gate(r, 10272, 2016, 8);
  save(r, 10272, 1984);
  row<U>(r, 10720, 2048, 3);
  gate(r, 11008, 2016, 8);

  // Area 9, F 2016: the two three-armed bars turn above a raised walk.
  // Under the bars the floor is red and blue in turn: the Kid walks it, since a
  // jump to dodge an arm lands on a colour gone by.
  finalstage::colourFloor(r, 11040, 2016, "bbbrrrbbbrrrbbrrrbbbrrbbrrr");
  hiddenKiller(r, 11040, 2144, 464, 32);
  trigger(r, 11056, 1920, 32, 96, -1);
  gate(r, 11120, 2016, 9);
  block(r, 11424, 1888, 160, 32);
  gate(r, 11872, 2016, 9);

  // Area 10, F 2016: four square voids cross the long hall; the eye shows all of it.
  // Its floor is red and blue in turn from past the save: each jump, over the
  // spikes, the block and the voids, takes off from one colour and lands on the
  // other, so a Kid who jumps where no jump is needed falls through.
  finalstage::colourFloor(r, 11904, 2016, "###1++rrbbbbbR+bbbbrrrrrr###bbbb0++0++#######bbbbbbrrrrB+bbbbbrrrrrr");
  block(r, 11504, 1408, 2576, 32);
  gate(r, 11936, 2016, 10);
  block(r, 12000, 1824, 64, 32);
  save(r, 11936, 1984);
  row<U>(r, 12704, 1984, 3);
  block(r, 13120, 1920, 96, 96);
  // Off the block and short of where the diagonal stream rises through the floor
  // (x 13547..13840): the Kid waits between them for a void to come up, then jumps it.
  row<U>(r, 13248, 1984, 3);
  gate(r, 14048, 2016, 10);
  hiddenKiller(r, 11504, 2144, 2576, 32);
}

// ---- Areas 11 to 14: orb rings, the steps, the second colour bridge, the pit ----------
void areas11to14(RoomDef& r) {
  block(r, 14080, 1952, 64, 32);
  trigger(r, 14096, 1856, 32, 96, -1);

  // Area 11, F 1952: three rings turning in turn over the floor.
  block(r, 14144, 1408, 800, 32);
  // Its floor, red and blue in turn, gives way under a Kid who jumps the rings.
  finalstage::colourFloor(r, 14144, 1952, "bbbbrrbbbbbR+bbbbbR+bbbbbrr1++1++");
  hiddenKiller(r, 14144, 2144, 1056, 32);
  gate(r, 14160, 1952, 11);
  gate(r, 14608, 1952, 11);

  // Area 12: steps up to the ledge at F 1600.
  gate(r, 14704, 1952, 12);
  save(r, 14704, 1920);
  block(r, 15200, 1856, 192, 128);
  block(r, 15456, 1760, 192, 224);
  block(r, 15712, 1664, 192, 320);
  block(r, 15904, 1600, 192, 384);
  row<D>(r, 15488, 1440, 4);
  gate(r, 16064, 1600, 12);

  // Area 13: the second colour bridge over a pit at F 1600.
  gate(r, 16112, 1600, 13);
  colourBridge(r, 16160, 1600, 6, 3);
  hiddenKiller(r, 16096, 1888, 800, 32);
  gate(r, 16864, 1600, 13);

  // Area 14: the path platforms' pit, entered on a ledge at F 1856.
  block(r, 16736, 1600, 160, 32);
  block(r, 16896, 1856, 224, 32);
  block(r, 17088, 1824, 32, 32);  // a stone at the ledge's end, to run against before the first track
  gate(r, 16928, 1856, 14);
  save(r, 16928, 1824);
  hiddenKiller(r, 17120, 2144, 1440, 32);
  // Five closed tracks of path platforms over the pit, each riding its shape:
  // a diamond off the ledge, a hexagon where the diagonal streams end, a
  // triangle over the low stream with a small diamond over each of its sides,
  // the last one reaching over the far ledge. The first diamond turns down from
  // the ledge, so a platform leaving it sinks away under the Kid's hop (a wide
  // window to land in) and carries him along its low side, under the voids'
  // fork, before it rises towards the hexagon.
  using finalstage::placeTrack;
  placeTrack(r, {{17216, 1856, true}, {17360, 2000, true}, {17504, 1856, true}, {17360, 1712, true}}, 2);
  placeTrack(r,
             {{17632, 1696, true},
              {17824, 1696, false},
              {17888, 1760, true},
              {17824, 1824, false},
              {17632, 1824, true},
              {17568, 1760, false}},
             2);
  placeTrack(r, {{17984, 1984, true}, {18496, 1984, true}, {18240, 1728, true}}, 2);
  placeTrack(r, {{17920, 1680, true}, {18048, 1552, false}, {18176, 1680, true}, {18048, 1808, true}}, 2);
  placeTrack(r, {{18304, 1680, true}, {18432, 1552, true}, {18560, 1680, false}, {18432, 1808, true}}, 2);
  block(r, 18560, 1856, 160, 32);
  gate(r, 18592, 1856, 14);
}

// ---- Areas 15 to 20: the climb ---------------------------------------------------------
void areas15to20(RoomDef& r) {
  // Area 15: two wheels lift the Kid from F 1856 to the ledge at F 992; the upper
  // wheel turns inside an orb ring.
  gate(r, 18688, 1856, 15);
  block(r, 18720, 2080, 704, 32);
  block(r, 18848, 1728, 96, 32);
  block(r, 19232, 1440, 96, 32);
  // Two steps under the ledge: the upper wheel's lowest platforms pass out of a
  // double jump's reach from the block below; from the upper step the Kid
  // boards a platform as it rises on the wheel's right side.
  block(r, 19328, 1312, 64, 32);
  block(r, 19264, 1216, 64, 32);
  save(r, 19392, 960);
  block(r, 19296, 992, 192, 32);
  // Past the colour switch the floor is red and blue in turn under the voids,
  // walked, not jumped, up to the bars; the two steps beside them are colour
  // blocks too, each the colour that comes after the one jumped from.
  finalstage::colourFloor(r, 19488, 992, "rrrbbbbrrbbbbrrB+bbbb");
  block(r, 20160, 992, 704, 32);
  gate(r, 19392, 992, 15);

  // Area 16 and area 17 inside it: the third colour switch and the colour floor.
  gate(r, 19440, 992, 16);
  gate(r, 19696, 992, 17);
  hiddenKiller(r, 19424, 1248, 2304, 32);

  // Area 18: up the steps beside the two-armed bars.
  gate(r, 20080, 992, 18);
  for (auto [x, y, red] : {std::tuple{20208.0, 944.0, true}, {20336.0, 848.0, false}, {20336.0, 944.0, true}}) {
    Placement& p = red ? r.place<objMirvoColorBlockRed>(x, y) : r.place<objMirvoColorBlockBlue>(x, y);
    p.xscale = p.yscale = 3;
  }

  // Area 19 and 20, F 672: the top walk under the platform stream, with squares
  // running along it and up from it.
  block(r, 20192, 192, 2496, 32);
  // The walk dips under the spawn of the squares that rise at x 20576: their
  // column leaves 56 px gaps that no run or jump passes through fairly, so the
  // Kid drops between the two rising columns into a trench and jumps back up
  // through a gap of the squares running right under the walk.
  block(r, 20384, 672, 128, 32);
  block(r, 20512, 800, 224, 32);
  // The walk's floor starts red and blue in turn; the hop over the post lands on
  // the colour after the one it left, and a Kid who falls through meets the
  // killer under it.
  finalstage::colourFloor(r, 20704, 672, "##rrrbbbbbrrrrr");
  hiddenKiller(r, 20736, 832, 448, 32);
  block(r, 21184, 672, 1504, 32);
  block(r, 20704, 704, 32, 96);
  gate(r, 20400, 672, 19);
  save(r, 20400, 640);
  // As tall as the passage: down to the trench floor, which the way runs through.
  trigger(r, 20560, 576, 32, 224, 20);
  // The first of the walk's three hops clears a spiked post, the two after
  // it pairs of spikes.
  block(r, 21200, 640, 32, 32);
  row<U>(r, 21200, 608, 1);
  row<U>(r, 21696, 640, 2);
  row<U>(r, 22208, 640, 2);
  gate(r, 22656, 672, 20);
}

// ---- Area 25's wind and cannons ----------------------------------------------------------
// Propeller blocks two cells square, each with its own wind, and a line of
// cannon warps: the corridor's wall is higher and its pits are wider than any
// jump, so the Kid rides the wind up the wall and over three pits and is fired
// over the fourth.
void windAndCannons(RoomDef& r) {
  using finalstage::propeller;
  using finalstage::Wind;
  // An updraft over a wall higher than a double jump: from the stone before
  // them the Kid jumps over the row of propellers (their tops kill) and is
  // lifted to the wall's top.
  block(r, 24128, 3040, 32, 32);
  for (int i = 0; i < 4; ++i) propeller(r, Wind::up, 24224 + 64 * i, 3040, 448);
  block(r, 24448, 2784, 64, 288);
  // Off the wall's top into a tailwind that carries him over the pit beyond.
  for (int i = 0; i < 4; ++i) propeller(r, Wind::right, 24544, 2816 + 64 * i, 512);
  block(r, 24512, 3040, 64, 32);
  block(r, 25440, 3040, 32, 32);  // a stone past the pit's far lip to stop against
  // Updrafts from the floor of a pit: he crosses rising in one and sinking
  // between it and the next. The first lifts him onto a ledge in the pit,
  // where he lands and runs against a stone, so the three after it are taken
  // from one place. The far lip is a pair of propellers facing him, whose
  // headwind throws a Kid who comes in too low back over the pit: he must rise
  // over their tops.
  block(r, 26848, 3040, 32, 32);  // a stone to jump from
  propeller(r, Wind::up, 26976, 3136, 320);
  block(r, 27040, 2880, 160, 32);
  block(r, 27168, 2848, 32, 32);
  for (int i = 0; i < 3; ++i) propeller(r, Wind::up, 27232 + 96 * i, 3136, 320);
  for (double y : {2976.0, 3040.0}) propeller(r, Wind::left, 27488, y, 224);
  // The cannons' pit: eleven cannons fire the Kid across, low, up over a
  // pillar, along the top and down under a column of propellers hung from the
  // ceiling, onto the bench.
  block(r, 27936, 2848, 32, 352);
  row<U>(r, 27936, 2816, 1);
  for (double y : {2656.0, 2720.0, 2784.0}) propeller(r, Wind::down, 28352, y, 224);
  for (auto [x, y] : {std::pair{27696.0, 2912.0}, {27792.0, 2912.0}, {27888.0, 2912.0}, {27888.0, 2784.0},
                      {27984.0, 2784.0}, {28080.0, 2784.0}, {28176.0, 2784.0}, {28272.0, 2784.0},
                      {28272.0, 2912.0}, {28368.0, 2912.0}, {28464.0, 2912.0}})
    r.place<objMirvoCannonWarp>(x, y);
  block(r, 28544, 2880, 32, 48);  // the last shot ends against it, over the bench
  // Two steps up to a column of three propellers on the bench: from its top the
  // Kid jumps into their tailwind, which carries him over the gap after it.
  block(r, 28640, 2912, 64, 64);
  block(r, 28704, 2848, 64, 128);
  for (double y : {2816.0, 2880.0, 2944.0}) propeller(r, Wind::right, 28800, y, 352);
}

// ---- Areas 21 to 25: the eye gates, the drop, the beam corridor -----------------------
void areas21to25(RoomDef& r) {
  // Area 21: one eye opens the gate on the upper floor (F 672), three more the wall
  // at the end of the lower floor (F 864).
  block(r, 22688, 384, 800, 32);
  block(r, 22688, 672, 352, 32);
  // The lowest eye sits in a pit under the floor, level only with a Kid standing in it; the pit runs
  // 96 px left of the eye, so he shoots it from out of reach of its burst and jumps out to the left.
  block(r, 22688, 864, 128, 96);
  block(r, 22816, 928, 160, 32);
  block(r, 22944, 896, 32, 32);
  block(r, 22944, 864, 544, 32);
  gate(r, 22704, 672, 21);
  r.place<objMirvoEye>(22976, 512);
  for (double x : {22944.0, 23008.0}) {
    Placement& p = r.place<objMirvoEyeBlock>(x, 640, [](objMirvoEyeBlock& b) { b.target = 1; });
    p.xscale = p.yscale = 2;
  }
  for (auto [x, y] : {std::pair{22912.0, 896.0}, {23136.0, 432.0}, {23200.0, 800.0}})
    r.place<objMirvoEye>(x, y, [](objMirvoEye& e) { e.num = 1; });
  for (double y : {768.0, 832.0}) {
    Placement& p = r.place<objMirvoEyeBlock>(23392, y, [](objMirvoEyeBlock& b) {
      b.num = 1;
      b.target = 3;
    });
    p.xscale = p.yscale = 2;
  }
  save(r, 22704, 640);
  gate(r, 23328, 864, 21);

  // Area 22: the top of the drop.
  block(r, 23488, 864, 128, 32);
  trigger(r, 23488, 768, 32, 96, 22);
  r.place<objMirvoFreeRoamEye>(23584, 848, [](objMirvoFreeRoamEye& e) { e.cam_max_y = 1952; });
  block(r, 23456, 896, 32, 1664);
  block(r, 24288, 528, 32, 2048);
  block(r, 23616, 864, 480, 32);
  row<U>(r, 23664, 832, 2);  // past the eye: the walk to the drop starts with a hop
  // Spikes line the shaft's far wall from the lip's height down: the Kid runs
  // off the lip and falls close, and one who jumps off it is thrown into them.
  using L = objMirvoShadowSpikeL;
  row<L>(r, 24256, 896, 8, 0, 32);

  // Areas 23 and 24: the fall past the ring and the diamond lane on the right side.
  trigger(r, 24112, 1152, 132, 32, 23);
  block(r, 23616, 1536, 480, 32);
  trigger(r, 24144, 1680, 96, 33, 24);
  block(r, 23808, 2464, 480, 32);

  // Area 25, F 3072: the beam corridor. The Kid lands on the eye's ledge, and the
  // orientation switches turn the beams as he goes.
  trigger(r, 23488, 2560, 314, 32, 25);
  trigger(r, 23488, 2736, 256, 112, 25);
  colourSwitch(r, 23552, 2528).xscale = 8;
  block(r, 23616, 2848, 96, 32);
  r.place<objMirvoFreeRoamEye>(23664, 2832, [](objMirvoFreeRoamEye& e) { e.cam_max_x = 28960; });
  block(r, 23744, 2976, 64, 96);
  // The floor breaks at the wind pits and the cannons' pit (see below).
  for (auto [x0, x1] : {std::pair{23424.0, 24640.0}, {25024.0, 26912.0}, {27520.0, 27648.0}, {28320.0, 28832.0},
                        {29120.0, 31104.0}})
    block(r, x0, 3072, x1 - x0, 64);
  block(r, 23392, 2560, 32, 576);
  save(r, 23616, 2816);  // on the landing ledge, inside the drop's last trigger
  {
    Placement& p = r.place<objMirvoActivateBeamSpawner>(23872, 2880, [](objMirvoActivateBeamSpawner& s) {
      s.spawn_period = 110;
      s.beam_tell_period = 60;
    });
    p.xscale = 6;
    p.yscale = 6;
  }
  auto orient = [&r](double x, double y, bool horizontal) {
    Placement& p = horizontal ? r.place<objMirvoChangeBeamOrientation>(
                                    x, y, [](objMirvoChangeBeamOrientation& s) { s.horizontal = 1; })
                              : r.place<objMirvoChangeBeamOrientation>(x, y);
    p.yscale = (3072 - y) / 32;
  };
  orient(25536, 2752, false);
  orient(25600, 2736, true);
  orient(26448, 2912, false);
  orient(26800, 2944, true);
  orient(27184, 2784, false);
  row<U>(r, 25856, 3040, 2);
  block(r, 27520, 2944, 128, 128);
  // The last block runs on as a bench under the song's fade zone, whose foot
  // stands 64 px over the floor: a Kid on the floor would pass under it.
  for (auto [x0, x1] : {std::pair{28320.0, 28832.0}, {29120.0, 29760.0}})
    block(r, x0, 2976, x1 - x0, 96);
  row<U>(r, 29536, 2944, 2);
  windAndCannons(r);
  {
    Placement& p = r.place<objMirvoDeactivateBeamSpawner>(29440, 2688);
    p.yscale = 12;
  }
  block(r, 23808, 2592, 7296, 32);
  block(r, 31072, 2624, 32, 448);
  // The song fades, the villain speaks and sends the Kid on.
  if (Placement* p = finalstage::placeNamed(r, "objMirvoFinalStageSongFadeOut", 29664, 2608)) {
    p->xscale = 1.5;
    p->yscale = 12.5;
  }
  // 13 cells up from the floor, higher than any jump.
  if (Placement* p = finalstage::placeNamed(r, "objMirvoFinalStageCutsceneTrigger", 30304, 2656)) p->yscale = 13;
  finalstage::placeStoryScene(r, 30688, 2752, finalstage::climbScene());
}

// ---- Still voids ----------------------------------------------------------------------
// They make the pits' unseen floors seen and line the two shafts the Kid falls
// down, the void shaft of area 6 and the drop of areas 22 to 24, so each is
// threaded down its middle.
void stillVoids(RoomDef& r) {
  using finalstage::Shape;
  using finalstage::voidLine;
  for (auto [x, y, n] : {std::tuple{992.0, 1504.0, 4}, {3488.0, 1472.0, 4}, {4384.0, 1472.0, 4},
                         {4864.0, 1472.0, 4}, {8608.0, 2464.0, 16}, {9216.0, 2368.0, 27}, {16096.0, 1888.0, 25},
                         {17120.0, 2144.0, 27}})
    voidLine(r, Shape::square, x, y, n, 32, 0);
  // A ceiling of voids a third of a cell over the Kid's head along area 16's
  // walk, from past the colour switch to short of the bars: he walks it low and
  // keeps his jump for the bars. Its squares, and the columns' below, come off
  // the end of the platform pit's floor, which lies below that area's view.
  voidLine(r, Shape::square, 19520, 928, 12, 32, 0);
  // Two more hang in columns over area 12's run to the steps, each down to the
  // same third of a cell over his head, so he runs under them and jumps for
  // the steps only past them.
  for (auto [x, n] : {std::pair{14848.0, 4}, {15008.0, 2}}) voidLine(r, Shape::square, x, 1920 - 32.0 * n, n, 0, 32);
  // Area 6: two cells thick on the left wall under the entry ledge, three on the
  // right wall over the exit, clear of the lift.
  voidLine(r, Shape::square, 7776, 1472, 30, 0, 32);
  voidLine(r, Shape::diamond, 7808, 1472, 30, 0, 32);
  voidLine(r, Shape::square, 8544, 960, 30, 0, 32);
  voidLine(r, Shape::diamond, 8512, 960, 30, 0, 32);
  voidLine(r, Shape::diamond, 8480, 960, 11, 0, 32);
  voidLine(r, Shape::circle, 8480, 1312, 9, 0, 32);
  // The drop: its left wall from the top walk down, and the left side of the
  // channel the Kid falls down by the right wall, under both ledges' ends.
  voidLine(r, Shape::square, 23488, 896, 26, 0, 32);
  voidLine(r, Shape::diamond, 23488, 1728, 26, 0, 32);
  voidLine(r, Shape::circle, 23520, 896, 23, 0, 32);
  for (auto [y, n] : {std::pair{1088.0, 14}, {1568.0, 26}}) {
    voidLine(r, Shape::diamond, 24096, y, n, 0, 32);
    voidLine(r, Shape::circle, 24128, y, n, 0, 32);
  }
}

}  // namespace

QLMR_ROOM(rFinalStage) {
  finalstage::frame(r, 31000, 3200, finalstage::climbLook());

  // Camera areas 1 to 25; each comment gives the camera's x and y ranges.
  area(r, 128, 768, 20, 12, 1);          // 128..607, 768..927
  area(r, 1408, 544, 12.5, 9, 2);        // fixed
  area(r, 3872, 672, 24.5, 9, 4);        // 3872..4639
  area(r, 6208, 896, 12.5, 9, 5);
  area(r, 7776, 928, 12.5, 24, 6);       // y 928..1855
  area(r, 9120, 1472, 30, 14.5, 7);
  area(r, 10240, 1600, 12.5, 13, 8);
  area(r, 11104, 1488, 12.5, 9, 9);
  area(r, 11504, 1408, 40.25, 12, 10);
  area(r, 14144, 1408, 12.5, 9, 11);
  area(r, 14672, 1408, 22.25, 9, 12);
  area(r, 16096, 1344, 12.5, 9, 13);
  area(r, 16896, 1504, 29.25, 9, 14);
  area(r, 18656, 896, 12, 19, 15);
  area(r, 19424, 704, 36, 9, 16);
  area(r, 19680, 736, 12, 9, 17);
  area(r, 20064, 544, 12.5, 9, 18);
  area(r, 20192, 192, 12.5, 9, 19);
  area(r, 20528, 192, 33.75, 9, 20);
  area(r, 22688, 384, 12.5, 9, 21);
  area(r, 23488, 528, 12.5, 9, 22);
  area(r, 23488, 1104, 12.5, 11, 23);
  area(r, 23488, 1744, 12.5, 12.75, 24);
  area(r, 23424, 2592, 120, 9, 25);      // 23424..30303

  areas1to5(r);
  areas6to10(r);
  areas11to14(r);
  areas15to20(r);
  areas21to25(r);
  stillVoids(r);

  // Bubbles high over the way, out of a jump's reach from it: each takes a Kid
  // who goes for it on a ride that ends where he started.
  for (auto [x, y] : {std::pair{2560.0, 704.0}, {2848.0, 608.0}, {9440.0, 1664.0}, {12320.0, 1568.0},
                      {13632.0, 1536.0}, {19904.0, 752.0}, {24640.0, 2720.0}, {26000.0, 2704.0}})
    r.place<objMirvoBubble>(x, y);

  r.place<objMirvoFreeRoamEye>(8288, 1168);
  r.place<objMirvoFreeRoamEye>(12032, 1808);
  r.place<objMirvoFreeRoamEye>(17040, 1840);

  colourSwitch(r, 9056, 1984);
  colourSwitch(r, 16000, 1568);
  colourSwitch(r, 19456, 960);

  // Unseen killers: the room's edges, top and bottom, and the walls beside the start and the end.
  for (double x : {0.0, 9600.0, 19200.0, 28800.0}) {
    double w = std::min(9600.0, 31000 - x);
    hiddenKiller(r, x, -32, w, 32);
    hiddenKiller(r, x, 3168, w, 32);
  }
  hiddenKiller(r, 64, 768, 32, 448);
  hiddenKiller(r, 31104, 2592, 32, 576);
  hiddenKiller(r, 23360, 2624, 32, 480);
  hiddenKiller(r, 8608, 2464, 512, 32);

  // The void streams; the killer marker of each stands where its voids leave the way.
  placeVoids(r, {
    {8000, 1552, 2, -90, 3, 0.5, 100, 0, 8000, 2432},   {8096, 1376, 2, 90, 2, 0.25, 60, 0, 8096, 960},
    {8192, 2368, 2, 90, 3, 0.5, 100, 0, 8192, 960},     {8432, 960, 2, -90, 3, 0.5, 140, 0, 8432, 2432},
    {9248, 1152, 0, -90, 2, 4, 300, 0, 9248, 2400},     {9376, 2368, 0, 90, 2, 4, 300, 0, 9376, 1440},
    {10592, 2400, 2, 90, 2, 0.4, 160, 0, 10592, 1504},  {12576, 2256, 0, 90, 3, 4, 120, 0, 12576, 1408},
    {12960, 1280, 0, -90, 3, 4, 120, 0, 12960, 2176},   {13344, 1376, 0, -45, 3, 4, 120, 0, 13760, 1792},
    {13776, 2096, 0, 135, 3, 4, 120, 0, 13360, 1680},   {17280, 1792, 1, 135, 3, 0.25, 50, 0, 17024, 1536},
    {17344, 1792, 1, 45, 3, 0.25, 50, 0, 17600, 1536},  {17696, 1824, 1, -90, 2, 0.5, 100, 0, 17696, 2080},
    {18208, 1984, 1, 0, 3, 0.25, 70, 0, 18560, 1984},   {18208, 1984, 1, 180, 3, 0.25, 70, 0, 17856, 1984},
    {20432, 416, 1, 90, 2, 0.13, 60, 0, 20432, 192},    {20480, 1024, 0, 90, 3, 2, 90, 0, 20480, 224},
    {20576, 736, 0, 0, 2, 2, 60, 0, 22656, 736},        {20576, 736, 0, 90, 2, 2, 60, 0, 20576, 224},
    {24032, 2000, 1, 0, 3, 0.5, 90, 0, 24288, 2000},    {25120, 2960, 2, -90, 3.5, 0.25, 60, 0, 25120, 3072},
    {26384, 3040, 1, 45, 2, 0.25, 100, 0, 26656, 2768}, {26672, 2912, 1, 135, 2, 0.25, 100, 50, 26400, 2640},
});
  placePlatformStreams(r, {
    {8368, 2368, 90, 2, 50, 1, 8368, 960},       {17440, 2048, 0, 2, 60, 1, 18624, 2048},
    {17696, 1792, -135, 2, 60, 1, 17408, 2080},  {17952, 2048, 135, 2, 60, 1, 17664, 1760},
    {20480, 352, 0, 3, 60, 1, 22656, 352},       {23072, 608, 0, 2.5, 40, 0, 23456, 608},
    {23328, 512, 180, 2.5, 40, 0, 22720, 512},
});
  placeWheels(r, {
    {8096, 1168, 2, 1, 0.005, 100, 0},
    {19120, 1584, 3, 0, -0.00333333333333333, 64, 0},
    {19152, 1072, 3, 0, 0.00333333333333333, 120, 0},
    {23200, 800, 4, 0, -0.00333333333333333, 96, 0},
});
  placeOrbBlocks(r, {
    {Orbs::circle, 6464, 1136, 3, 32, -0.00333333333333333, 112, 0},  {Orbs::circle, 6688, 1232, 3, 32, 0.00333333333333333, 96, 0.125},
    {Orbs::circle, 9792, 1760, 3, 64, -0.00333333333333333, 96, 0},   {Orbs::circle, 9888, 2048, 3, 64, 0.00333333333333333, 96, 0.125},
    {Orbs::circle, 14368, 1760, 4, 24, 0.004, 80, 0},                 {Orbs::circle, 14528, 1760, 4, 24, -0.004, 80, 0},
    {Orbs::circle, 14688, 1760, 4, 24, 0.004, 80, 0},                 {Orbs::circle, 19136, 1056, 3, 24, 0.00333333333333333, 120, 0.5},
    {Orbs::circle, 23824, 1344, 3, 48, 0.00666666666666667, 144, 0},  {Orbs::line, 11344, 1648, 2, 24, 0.004, 140, 0},
    {Orbs::line, 11344, 1648, 2, 24, 0.004, 140, 0.333},            {Orbs::line, 11344, 1648, 2, 24, 0.004, 140, 0.666},
    {Orbs::line, 11632, 1648, 2, 24, -0.004, 140, 0.5},             {Orbs::line, 11632, 1648, 2, 24, -0.004, 140, 0.833},
    {Orbs::line, 11632, 1648, 2, 24, -0.004, 140, 1.166},           {Orbs::line, 20048, 896, 3, 24, 0.00333333333333333, 108, 0},
    {Orbs::line, 20048, 896, 3, 24, 0.00333333333333333, 108, 0.5}, {Orbs::line, 20048, 1120, 3, 24, -0.00333333333333333, 108, 0},
    {Orbs::line, 20048, 1120, 3, 24, -0.00333333333333333, 108, 0.5}, {Orbs::line, 25232, 2768, 3, 24, 0.00666666666666667, 108, 0},
});
}
