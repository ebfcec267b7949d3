// The lava run. In the first room the Kid lands in a pocket that seals once
// he is over the lava, which then rises in fire and sinks in ice between the
// floor and the ceiling; a trigger far right opens the pocket again, where the
// second secret and a warp back to the exit wait. In the last room a barrel
// fires him through a line of switches and theme walls to the stage's end.
#include "assets/ids/hazards.h"
#include "assets/rooms.h"
#include "gimmicks/field_beams.h"
#include "gimmicks/field_rotate.h"
#include "gimmicks/hazard_spikes.h"
#include "gimmicks/hazard_triggers.h"
#include "gimmicks/block_simple.h"
#include "player/objPlayer.h"
#include "stageflow/objItems.h"
#include "stageflow/objSave.h"
#include "stageflow/objWarps.h"
#include "stages/tulmo/backdrop.h"
#include "stages/tulmo/barrels.h"
#include "stages/tulmo/enemies.h"
#include "stages/tulmo/lava.h"
#include "stages/tulmo/music.h"
#include "stages/tulmo/room_look.h"
#include "stages/tulmo/switch.h"
#include "stages/tulmo/theme.h"
#include "stages/tulmo/traps.h"

using namespace engine;
using namespace tulmo;

namespace {

using TopCode = std::function<void(objTulmoFinalSegment_Top&)>;
using BodyCode = std::function<void(objTulmoFinalSegment_Depth&)>;

// Lays a strip of lava surface that many 32 px tiles long, rightward from x. For the ceiling the
// placement is flipped, so it extends up from y instead of down. A depth of 0 means keep the
// class's own, so 0 itself cannot be asked for.
void surface(RoomDef& r, double x, double y, double tiles, bool ceiling, double depth) {
  Placement& p = r.place<objTulmoFinalSegment_Top>(x, y, TopCode([tiles, depth](objTulmoFinalSegment_Top& s) {
    s.xScale = tiles;
    s.image_xscale = tiles;
    if (depth != 0) s.depth = depth;
  }));
  if (ceiling) p.yscale = -1;
}

// Lays the mass of lava behind a surface, 19 tiles or 608 px tall. It belongs one tile beyond its
// surface: floor 544 goes with 576, ceiling 64 with 32.
void body(RoomDef& r, double x, double y, double tiles, bool ceiling, double depth) {
  Placement& p = r.place<objTulmoFinalSegment_Depth>(x, y, BodyCode([tiles, ceiling, depth](objTulmoFinalSegment_Depth& s) {
    s.image_xscale = tiles;
    s.image_yscale = 19;
    // The height of 19 set above is positive and replaces the placement's flip, so the block is
    // lifted by its own 608 px instead. Given y 32 it spans -576 to 32, its lower edge meeting the
    // flipped surface.
    if (ceiling) s.y -= 608;
    if (depth != 0) s.depth = depth;
  }));
  if (ceiling) p.yscale = -1;
}

// Scales are in 32 px cells, and 1 leaves the block as it is. No trigger number is set here, so
// these blocks answer to the class's default, unlike those of fadeOut.
void fadeIn(RoomDef& r, double x, double y, double frame, double xs = 1, double ys = 1) {
  r.place<objTulmoBlockTriggerFadeIn>(x, y, [=](objTulmoBlockTriggerFadeIn& b) {
    if (xs != 1) b.image_xscale = xs;
    if (ys != 1) b.image_yscale = ys;
    b.image_index = frame;
  });
}

// Scales must go through the placement here, because the setup code reads image_xscale to choose
// the frame: 3 for a piece wider than one cell, 1 otherwise. The height does not count, so a tall
// piece one cell wide gets frame 1.
void fadeOut(RoomDef& r, double x, double y, double xs = 1, double ys = 1) {
  Placement& p = r.place<objTulmoBlockTriggerFadeOut>(x, y, [](objTulmoBlockTriggerFadeOut& b) {
    b.image_index = b.image_xscale > 1 ? 3 : 1;
    b.trg = 0;
    // Lower depths draw in front, so the stone covers the lava at -5 as well as what lies inside
    // the pocket.
    b.depth = -12;
  });
  p.xscale = xs;
  p.yscale = ys;
}

// trg is the number the trigger fires, and blocks react to their own number. ys is the height in
// cells: 5 from y 320 reaches down to 480.
void trigger(RoomDef& r, double x, double y, double trg, double ys) {
  r.place<objFreeTrigger>(x, y, [trg](objFreeTrigger& t) { t.trg = trg; }).yscale = ys;
}

// Same contract as the runner of the climb: it needs an objTulmoWall marker at both ends of its
// lane. 90 sends it upward first.
void runner(RoomDef& r, double x, double y, double spd, double dir) {
  r.place<objTulmoEnemy_1>(x, y, [spd, dir](objTulmoEnemy_1& e) {
    e.linearBounce = 1;
    e.spd = spd;
    e.direction = dir;
  });
}

}  // namespace

// The grid is 75 by 19 cells of 32 px, the 2400 by 608 of the room. The lava, blocks and triggers
// are placed in pixels and do not follow when grid columns are added or removed.
QLMR_ROOM(rTulmo03) {
  mountainRoom(r, 2400, 608, true);
  // The stone past the trigger's ledge has no mini spike on top (it went to the
  // landing pocket's floor), so the drop onto it from the ledge is a fair jump.
  grid(r, {
      //0         1         2         3         4         5         6         7
      //012345678901234567890123456789012345678901234567890123456789012345678901234
      "#####################......................................................",  //  0
      "#...................##.#.##.......#.......#.......#...#...................#",  //  1
      "#...................#...............................................i.....#",  //  2
      "#...................#........##......##......##......##......##...##......#",  //  3
      "#...................#........v...............v...............v...........l#",  //  4
      "#...................#....................................................l#",  //  5
      "#.##................#.........#..!....#.......#.........#........#...#...l#",  //  6
      "#>...............................#.......#.......#.......#................#",  //  7
      "#>...............................v.......v.......!.......v................#",  //  8
      "#..........................#............#.......#..........#.......ii....l#",  //  9
      "#.....##................#...#.......#.......#.......#.......#...#..##.#..l#",  // 10
      "#......................................ii..............ii................l#",  // 11
      "#..................<............i......##......ii......##......ii........l#",  // 12
      "#..................<.......i...##..........i...##..i......i....##..i.......",  // 13
      "#.ii^i^^iii...i.^ii^.......##......##......##......##.....##.......##......",  // 14
      "####################..##...................................................",  // 15
      "####################....................................................###",  // 16
      "####################....................................................###",  // 17
      "####################....................................................###",  // 18
  });
  // The lava comes in two stretches that meet at x 832: 5 tiles from 672 for the pocket and 49
  // from 832 to the room's end at 2400. Each has a surface and a body at floor and ceiling, eight
  // pieces in all. The run's pieces have depth -5, in front; the pocket's 1000005 puts them far
  // behind. Moving the seam means changing both x and tiles in all eight.
  surface(r, 832, 544, 49, false, -5);
  body(r, 672, 576, 5, false, 1000005);
  surface(r, 832, 64, 49, true, -5);
  body(r, 832, 32, 49, true, -5);
  // Stands one cell past the column at x 800 that closes the pocket, so the Kid is already out
  // over the lava when it fires.
  trigger(r, 864, 320, 1, 5);
  fadeIn(r, 800, 384, 1);
  fadeIn(r, 800, 480, 2);
  fadeIn(r, 800, 416, 1);
  fadeIn(r, 800, 448, 1);
  // Fills x 256 to 640 and y 96 to 608, which takes in the player start at (384, 120). The block
  // at (640, 224) carries the fill on to x 800.
  fadeIn(r, 256, 96, 3, 12, 16);
  fadeIn(r, 800, 352, 1);
  body(r, 672, 32, 5, true, 1000005);
  surface(r, 672, 64, 5, true, 1000005);
  // Closes the upper pocket, x 640 to 800 and y 64 to 224, with the column at x 800 as its right
  // edge. The coloured warp at (672, 96) and the secret item at (808, 144) lie under this stone
  // until number 0 fires.
  fadeOut(r, 640, 64, 5, 5);
  fadeOut(r, 800, 64);
  r.place<objVashmereSecretItem>(808, 144, [](objVashmereSecretItem& s) { s.itemID = 29; });
  // Fires 0, the number fadeOut gives its blocks, so this is what opens the pocket.
  trigger(r, 1248, 304, 0, 1.03226);
  // With the block at y 64 this makes five cells down to 224, the same height as the stretched
  // piece beside them.
  for (double fy : {96.0, 128.0, 160.0, 192.0}) fadeOut(r, 800, fy);
  fadeIn(r, 640, 224, 3, 5, 9);
  r.place<objTulmoCircle>(2080, 240, [](objTulmoCircle& c) {
    c.numCherries = 8;
    c.dt = 0.0025;
    c.motion = 1;
    c.radius = 160;
    c.divX = 2;
  });
  runner(r, 1840, 432, 4, 0);
  runner(r, 1936, 432, 4, 180);
  // The helper takes a fixed direction, so this middle flame is written out: choose sits inside
  // the setup code and picks left or right whenever that code runs, not once when the room is
  // defined. Its neighbours start 48 px to either side and run inward.
  r.place<objTulmoEnemy_1>(1888, 432, [](objTulmoEnemy_1& e) {
    e.linearBounce = 1;
    e.spd = 4;
    e.direction = choose({0.0, 180.0});
  });
  // Two upright lanes side by side, the second 32 px lower. Both flames start 48 px under their
  // upper marker at the same speed, so they keep step.
  runner(r, 1744, 208, 2, 90);
  runner(r, 1712, 240, 2, 90);
  // Fires number 1 a second time, 64 px before the exit warp and over the same height, y 416 to
  // 512.
  trigger(r, 2320, 416, 1, 3);
  r.place<objTulmoRTM_Warp>(2384, 416, [](objTulmoRTM_Warp& w) { w.roomTo = rTulmo03_2; }).yscale = 3;
  surface(r, 672, 544, 5, false, 1000005);
  body(r, 832, 576, 49, false, -5);
  // Has its own number, 2, so touching it neither closes nor opens the pocket. It sits in the
  // empty middle column of the two rows of spikes.
  r.place<objFreeTrigger>(1888, 224, [](objFreeTrigger& t) { t.trg = 2; });
  // The markers the runners turn on.
  for (auto [mx, my] : {std::pair{1792.0, 416.0}, {1952.0, 416.0}, {1696.0, 160.0}, {1728.0, 128.0},
                        {1696.0, 352.0}, {1728.0, 320.0}})
    r.place<objTulmoWall>(mx, my);
  // Hidden spikes around the third trigger.
  for (auto [sx, sy] : {std::pair{1824.0, 192.0}, {1856.0, 192.0}, {1920.0, 192.0}, {1952.0, 192.0},
                        {1824.0, 256.0}, {1856.0, 256.0}, {1920.0, 256.0}, {1952.0, 256.0}})
    r.place<objTulmoTriggerVisible>(sx, sy);
  r.place<objPlayerStart>(384, 120);
  r.place<objSave>(768, 448);
  r.place<objSaveBlocker>(800, 448);
  r.place<objColoredWarp>(672, 96);
  r.place<objColoredWarp>(2320, 240);
  r.place<objTulmoSwitchState>(1120, 368);
  r.place<objTulmoSwitchState>(1504, 336);
  r.place<objTulmoSwitchState>(2016, 432);
  r.place<objTulmoSwitchState>(848, 240);
  r.place<objRotateKidUp>(1312, 384);
  r.place<objRotateKidUp>(1344, 384);
  r.place<objRotateKidUp>(1632, 384);
  r.place<objRotateKidDown>(1632, 128);
  r.place<objMovingPlatform>(992, 384);
  themeObjects(r, true, true);
}

// 100 by 19 cells, 3200 by 608 px. There is no pocket here, so each lava piece spans all 100
// tiles, and the depth of 0 leaves the class's own in place.
QLMR_ROOM(rTulmo03_2) {
  mountainRoom(r, 3200, 608, true);
  grid(r, {
      //0         1         2         3         4         5         6         7         8         9
      //0123456789012345678901234567890123456789012345678901234567890123456789012345678901234567890123456789
      "....................................................................................................",  //  0
      "....................................................................................................",  //  1
      "...............i.......i.......i.......i.......i...i......##..##..##..##..##..##..##..##..##..##..##",  //  2
      ".......#...#...#...#...#...#...#...#...#...#...#...#................................................",  //  3
      ".......L...I...L...I...L...I...L...I...L...I...L...I................................................",  //  4
      ".......L...I...L...I...L...I...L...I...L...I...L...I................................................",  //  5
      ".......L...I...L...I...L...I...L...I...L...I...L...I..............L...........L...........L.........",  //  6
      "............................................................I.....L.....I.....L.....I.....L.....I...",  //  7
      "............................................................I.....L.....I.....L.....I.....L.....I...",  //  8
      "............................................................I.....L.....I.....L.....I.....L.....I...",  //  9
      "........................................................##..I.....L.....I.....L.....I.....L.....I...",  // 10
      "............................................................I.....L.....I.....L...........L.........",  // 11
      "..................i.......i.......i.......i..........................................................",  // 12
      "......i...i...i..##...i..##...i..##...i..##...i..##...i.............................................",  // 13
      ".....##..##..##......##......##......##......##......##.............................................",  // 14
      "..........................................................C.C.C.C.C.C.C.C.C.C.C.C.C.C.C.C.C.C.C.C...",  // 15
      "####................................................................................................",  // 16
      "####..........................................................#.#...#.#...#.....#.....#.....#.....#.",  // 17
      "####................................................................................................",  // 18
  });
  surface(r, 0, 544, 100, false, 0);
  body(r, 0, 576, 100, false, 0);
  surface(r, 0, 64, 100, true, 0);
  body(r, 0, 32, 100, true, 0);
  r.place<objPlayerStart>(16, 480);
  r.place<objSave>(224, 448);
  trigger(r, 384, 224, 1, 3);
  r.place<objPurpleBeam>(848, 160, [](objPurpleBeam& b) { b.sprite_index = sprPurpleBeamLighter; }).yscale = 5;
  r.place<objTulmoCircle>(1376, 304, [](objTulmoCircle& c) {
    // The centre at y 304 is half the room's height, so a radius of 192 reaches from 112 to 496
    // and leaves 48 px to the lava surfaces at 64 and 544.
    c.numCherries = 8;
    c.dt = 0.002;
    c.motion = 1;
    c.radius = 192;
    c.divX = 2;
  });
  // Six flames that never move: stones to stand on in ice.
  for (double ex : {624.0, 1008.0, 1136.0, 1616.0, 1680.0, 1744.0}) r.place<objTulmoEnemy_1>(ex, 400);
  r.place<objGreenBeam>(496, 352);
  r.place<objGreenBeam>(1168, 352);
  r.place<objYellowBeam>(1552, 352);
  r.place<objMovingPlatform>(1696, 448);
  r.place<objTulmoSwitchState>(592, 240);
  r.place<objTulmoSwitchState>(1744, 304);
  // The barrel fires along row 9 through six switches and the walls between them.
  r.place<objTulmoBarrel>(1808, 304).angle = 270;
  for (double sx : {2032.0, 2224.0, 2416.0, 2608.0, 2800.0, 2992.0}) r.place<objTulmoSwitchState>(sx, 304);
  // Begins at the room's right edge and spans y 256 to 352, centred on the barrel's line at 304.
  r.place<objTulmoTransitionFinal>(3200, 256).yscale = 3;
  r.place<objTulmoRTM_Warp>(-16, 416, [](objTulmoRTM_Warp& w) {
    w.roomTo = rTulmo03;
    // The first room is 800 px narrower, 2400 against 3200, and this shift makes up the difference
    // for a Kid leaving by the left edge. It has to change if either width does.
    w.addX = -800;
  }).yscale = 3;
  r.place<objTulmoThemeController>(0, 0);
  // The setup code leaves the music object itself alone and uses the moment to push the spikes
  // back. with reaches only instances that already exist, so a spike created later would keep its
  // own depth.
  r.place<objTulmoSetMusic>(48, 160, [](objTulmoSetMusic&) {
    for (int o : {objSpikeUp::kIndex, objSpikeDown::kIndex, objMiniUp::kIndex, objMiniDown::kIndex})
      with(o, [](Instance& s) { s.depth = 1000001; });
  });
  r.place<objTulmoSetBackground>(64, 0);
  r.place<objTulmoParticleBackground>(96, 0);
  r.place<objTulmoSmoothCamera>(128, 0);
}
