// The tall climb, entered at its foot from the main room. Its floor fills in
// behind the Kid once he touches the trigger above it; vine walls, rings and
// runners lead to the barrels' nest, where the region puts the climbed-past
// half to sleep; past the path flames and the lasers the last barrel fires
// him straight up out of the top, the only way on.
#include "assets/rooms.h"
#include "gimmicks/block_simple.h"
#include "gimmicks/field_gravity.h"
#include "gimmicks/field_rotate.h"
#include "gimmicks/field_vines.h"
#include "gimmicks/hazard_lasers.h"
#include "gimmicks/hazard_triggers.h"
#include "player/objPlayer.h"
#include "stageflow/objSave.h"
#include "stageflow/objWarps.h"
#include "stages/tulmo/barrels.h"
#include "stages/tulmo/enemies.h"
#include "stages/tulmo/music.h"
#include "stages/tulmo/room_look.h"
#include "stages/tulmo/switch.h"
#include "stages/tulmo/theme.h"
#include "stages/tulmo/traps.h"

using namespace engine;
using namespace tulmo;

namespace {

// The flame runs straight at spd and, with linearBounce set, turns at the objTulmoWall markers, so
// a lane needs one at both ends. dir is in degrees: 0 is right, 180 left. Both values are captured
// by copy, so the setup code does not lean on the helper's arguments.
void runner(RoomDef& r, double x, double y, double spd, double dir) {
  r.place<objTulmoEnemy_1>(x, y, [spd, dir](objTulmoEnemy_1& e) {
    e.direction = dir;
    e.spd = spd;
    e.linearBounce = 1;
  });
}

// Sets a flame 16 px below or above the barrels' line at y 1744, so at 1760 or 1728. Only the low
// ones get offset 50; the high ones keep the class's default.
void bobber(RoomDef& r, double x, bool low) {
  r.place<objTulmoEnemy_1>(x, 1744, [low](objTulmoEnemy_1& e) {
    e.y += low ? 16 : -16;
    e.oscillator = 1;
    if (low) e.offset = 50;
  });
}

// The rings made here share one dt and start from t = 0, so they turn in step with each other. The
// large depth draws them behind anything with a smaller one.
void ring(RoomDef& r, double x, double y) {
  r.place<objTulmoCircle>(x, y, [](objTulmoCircle& c) {
    c.numCherries = 3;
    c.dt = 0.005;
    c.motion = 1;
    c.radius = 96;
    c.t = 0;
    c.divX = 2;
    c.depth = 1000010;
  });
}

}  // namespace

// The grid's 25 by 95 characters are cells of 32 px, which makes the 800 by 3040 of the room; row
// 94 is y 3008. The placements further down use pixels, so adding or removing a grid row moves the
// stone but leaves them where they were.
QLMR_ROOM(rTulmo02) {
  mountainRoom(r, 800, 3040, true);
  grid(r, {
      //0         1         2
      //0123456789012345678901234
      "#.......................#",  //  0
      "#.......................#",  //  1
      "#.......................#",  //  2
      "#.......................#",  //  3
      "#.......................#",  //  4
      "#.......................#",  //  5
      "#.......................#",  //  6
      "#...................CC..#",  //  7
      "#................########",  //  8
      "#.......................#",  //  9
      "#.......................#",  // 10
      "#iii....................#",  // 11
      "###########.............#",  // 12
      "#CCCCCCCCCC.............#",  // 13
      "#.......................#",  // 14
      "#.......................#",  // 15
      "#...............#...#...#",  // 16
      "#...............r...l...#",  // 17
      "#...............r...l...#",  // 18
      "#...............r...l...#",  // 19
      "#>..............r...#...#",  // 20
      "#>..............r.......#",  // 21
      "#...............r.......#",  // 22
      "#.............iirii.....#",  // 23
      "#.............#####.....#",  // 24
      "#.......................#",  // 25
      "#.......................#",  // 26
      "#iiiiiii................#",  // 27
      "########................#",  // 28
      "#.......................#",  // 29
      "#............#####.....<#",  // 30
      "#.......................#",  // 31
      "#..#...............###..#",  // 32
      "#..r..#.................#",  // 33
      "#].r..l.................#",  // 34
      "#].r..l................##",  // 35
      "#].r..l.................#",  // 36
      "#].r..l.......iiiiiii...#",  // 37
      "#].#..#.......###########",  // 38
      "#]......................#",  // 39
      "#]......................#",  // 40
      "#]......................#",  // 41
      "#.................#.....#",  // 42
      "#......##.........r.....#",  // 43
      "#..........##.....r..#..#",  // 44
      "#iiiiiiiii........r..l..#",  // 45
      "##########........r..l..#",  // 46
      "#!!!!!!!!!..###...r..l..#",  // 47
      "#.................r..#..#",  // 48
      "#............iiii.r.....#",  // 49
      "#.........#######.#.....#",  // 50
      "#.........!!!!!!!.......#",  // 51
      "#.......................#",  // 52
      "#.......................#",  // 53
      "#######.................#",  // 54
      "#.......................#",  // 55
      "#....#.................[#",  // 56
      "#....r.................[#",  // 57
      "#....r..#..............[#",  // 58
      "#....r..l..............[#",  // 59
      "###..r..l..............[#",  // 60
      "#....r..liiiii.........[#",  // 61
      "#....r..l########......[#",  // 62
      "#....r..l!!!!!.........[#",  // 63
      "#....#..#........##....[#",  // 64
      "#......................[#",  // 65
      "#...........#..........[#",  // 66
      "#...........r..........[#",  // 67
      "#...........r..#.......[#",  // 68
      "#...........r..l.iiiiiii#",  // 69
      "#...........r..l.########",  // 70
      "#...........r..l........#",  // 71
      "#######.....r..#........#",  // 72
      "#!!!!!!.....r...........#",  // 73
      "#...........#...........#",  // 74
      "#.......................#",  // 75
      "#.................#######",  // 76
      "#.......................#",  // 77
      "#.......................#",  // 78
      "#.......................#",  // 79
      "#...........#####...###.#",  // 80
      "#...........!!!!!.......#",  // 81
      "#iiiii..................#",  // 82
      "#########.........##....#",  // 83
      "#.......................#",  // 84
      "#...............ii......#",  // 85
      "#...............#######.#",  // 86
      "#.......................#",  // 87
      "#.......................#",  // 88
      "#............##.........#",  // 89
      "#.........iiiii.........#",  // 90
      "#.........#####.........#",  // 91
      "#..................###..#",  // 92
      "#.......................#",  // 93
      "######..#################",  // 94
  });
  // The foot: the way back down, the entry save, the music change over the entry.
  r.place<objTulmoRTM_Warp>(192, 3024, [](objTulmoRTM_Warp& w) { w.roomTo = rTulmo01; }).xscale = 2;
  // Column 5 is the last floor cell before the gap at x 192 to 255 where the warp lies, so the Kid
  // starts on stone and does not drop straight out.
  r.place<objPlayerStart>(160, 2976);
  r.place<objSave>(208, 2976);
  r.place<objTulmoMusicChange>(192, 2960).xscale = 2;
  // The left edge of the floor that fades in. The placed block is the first cell and makes the two
  // below it, at y 2592 and 2624; the corner piece at 2656 follows. The copies get their frame
  // through the returned pointer, since this setup code belongs to the placed block only.
  r.place<objTulmoBlockTriggerFadeIn>(192, 2560, [](objTulmoBlockTriggerFadeIn& b) {
    for (int i = 1; i <= 2; ++i) instance_create<objTulmoBlockTriggerFadeIn>(b.x, b.y + 32 * i)->image_index = 1;
    b.image_index = 1;
  });
  r.place<objTulmoBlockTriggerFadeIn>(192, 2656, [](objTulmoBlockTriggerFadeIn& b) { b.image_index = 2; });
  // The top edge, eight cells from x 224 to 479: this block and seven made to its right.
  r.place<objTulmoBlockTriggerFadeIn>(224, 2656, [](objTulmoBlockTriggerFadeIn& b) {
    for (int i = 1; i <= 7; ++i) instance_create<objTulmoBlockTriggerFadeIn>(b.x + 32 * i, b.y);
  });
  // Frame 3 is the one stretched into a fill. Here 4 by 15 cells reach from x 64 to 192 and down
  // to y 3040; the next fill, 9 by 11 from (192, 2688), takes over at 192 and ends at x 480, flush
  // with the top edge.
  r.place<objTulmoBlockTriggerFadeIn>(64, 2560, [](objTulmoBlockTriggerFadeIn& b) {
    b.image_xscale = 4;
    b.image_yscale = 15;
    b.image_index = 3;
  });
  r.place<objTulmoBlockTriggerFadeIn>(192, 2688, [](objTulmoBlockTriggerFadeIn& b) {
    b.image_xscale = 9;
    b.image_yscale = 11;
    b.image_index = 3;
  });
  r.place<objFreeTrigger>(480, 2512, [](objFreeTrigger& t) { t.trg = 1; }).yscale = 4;
  // Each marker is two cells tall, y 2720 to 2783, so one pair turns both runners at 2736 and
  // 2768. Moving a lane means moving its markers too.
  r.place<objTulmoWall>(384, 2720).yscale = 2;
  r.place<objTulmoWall>(64, 2720).yscale = 2;
  runner(r, 368, 2736, 2, 0);
  runner(r, 368, 2768, 2, 0);
  r.place<objTulmoSwitchState>(224, 2848, [](objTulmoSwitchState& s) { s.changeOnce = 1; });
  // The rings and the runner between the vine walls.
  for (auto [cx, cy] : {std::pair{96.0, 2208.0}, {96.0, 2400.0}, {704.0, 2208.0}, {704.0, 2400.0}}) ring(r, cx, cy);
  r.place<objTulmoWall>(256, 2352);
  r.place<objTulmoWall>(512, 2352);
  runner(r, 464, 2368, 2, 0);
  r.place<objYellowVineL>(192, 2064, [](objYellowVineL& v) {
    v.visible = false;
    v.image_yscale = 0.005;
  });
  // The barrels' nest with the bobbing flames between its barrels.
  r.place<objTulmoBarrel>(272, 1824);
  // Angle 0 fires up, 270 right and 90 left. The way through is up from (272, 1824), right across
  // the flames at y 1744, up again from (528, 1744), then left from (528, 1664) toward the switch.
  // The barrel at (528, 1824) only sends the Kid back to the first one.
  r.place<objTulmoBarrel>(272, 1744).angle = 270;
  r.place<objTulmoBarrel>(528, 1744);
  r.place<objTulmoBarrel>(528, 1824).angle = 90;
  r.place<objTulmoBarrel>(528, 1664).angle = 90;
  // Together with the two loops this gives one high and one low flame in each of five columns, x
  // 336 to 464.
  bobber(r, 336, true);
  for (double bx : {368.0, 400.0, 432.0, 464.0, 336.0}) bobber(r, bx, false);
  for (double bx : {368.0, 400.0, 432.0, 464.0}) bobber(r, bx, true);
  r.place<objTulmoSwitchState>(272, 1648, [](objTulmoSwitchState& s) { s.changeOnce = 1; });
  r.place<objSave>(272, 1568);
  r.place<objSave>(400, 1536);
  r.place<objSaveBlocker>(448, 1536);
  Placement& sleep = r.place<objTulmoDeactivateRegion>(224, 1520, [](objTulmoDeactivateRegion& d) {
    d.max_X = 800;
    // Row 59 down to the room's bottom. The lowest barrels of the nest, at y 1824, lie 64 px above
    // this line, so they stay out of the region.
    d.min_Y = 1888;
    d.max_Y = room_height;
  });
  sleep.xscale = 7;
  sleep.yscale = 2;
  // Above the nest: the big ring, the runners between their markers, the path flames.
  r.place<objTulmoCircle>(624, 1440, [](objTulmoCircle& c) {
    c.numCherries = 5;
    c.dt = 1.0 / 490;
    c.motion = 1;
    c.radius = 160;
    c.depth = 1000010;
  });
  // Neighbouring lanes start 8 px either side of x 288, the middle between the markers, and head
  // outward in opposite directions, so they mirror each other.
  runner(r, 280, 1536, 1, 180);
  runner(r, 296, 1504, 1, 0);
  runner(r, 280, 1472, 1, 180);
  runner(r, 296, 1440, 1, 0);
  r.place<objTulmoWall>(192, 1424).yscale = 4;
  r.place<objTulmoWall>(352, 1424).yscale = 4;
  r.place<objTulmoSwitchState>(288, 1280);
  for (double kx : {128.0, 96.0, 64.0})
    r.place<objKidBlockDown>(kx, 1184, [](objKidBlockDown& k) { k.depth = 1000010; });
  r.place<objTulmoBarrel>(224, 1104).angle = 270;
  r.place<objTulmoEnemy_2>(720, 1072, [](objTulmoEnemy_2& e) {
    // The placed enemy is only a seed: it makes five at its own position, spread over the path at
    // 0.2, 0.4, 0.6, 0.8 and 1, then removes itself. Dividing by 5.0 matters, as whole-number
    // division would put four of them at 0.
    for (int i = 1; i <= 5; ++i) instance_create<objTulmoEnemy_2>(e.x, e.y)->path_position = i / 5.0;
    e.instance_destroy();
  });
  r.place<objSave>(384, 960);
  // The top: gravity arrows, the lasers and their switch, the last barrel.
  r.place<objCLaserSwitch>(96, 656);
  // On the right the two kinds alternate every 32 px from y 288 to 448; the left has the first
  // kind only. The left beams end at x 288 and the right ones begin at 544, which leaves the
  // middle open for the last barrel's shot.
  for (double ly : {288.0, 352.0, 416.0}) {
    r.place<objCLaserOnH>(32, ly).xscale = 8;
    r.place<objCLaserOnH>(544, ly).xscale = 7;
  }
  for (double ly : {320.0, 384.0, 448.0}) r.place<objCLaserOffH>(544, ly).xscale = 7;
  for (double lx : {320.0, 480.0, 640.0}) r.place<objCLaserOnV>(lx, 480).yscale = 3;
  // The platform at y 192 is picked out by its height and goes to x 160. Changing 192.0 in the
  // list alone would send it to 576 with the others.
  for (double py : {768.0, 576.0, 192.0, 96.0}) r.place<objMovingPlatform>(py == 192.0 ? 160 : 576, py);
  // Read from the bottom up, the arrows swap sides each time: 800 right, 736 left, 640 right, 544
  // left, 320 right, 224 left, 128 right.
  for (double ry : {736.0, 544.0, 224.0}) r.place<objRotateKidUp>(64, ry);
  for (double ry : {800.0, 640.0, 320.0, 128.0}) r.place<objRotateKidDown>(704, ry);
  for (double vy : {544.0, 576.0, 608.0}) r.place<objFireVineL>(736, vy);
  for (double vy : {160.0, 192.0, 224.0, 256.0, 288.0, 320.0}) r.place<objPurpleVineR>(512, vy);
  // Without an angle it fires up. Column 12 has no grid tile above this barrel, and a tile added
  // there would stand in the flight.
  r.place<objTulmoBarrel>(400, 896);
  // Meant for the flying Kid alone, who goes on to the launch scene whatever
  // it names; a Kid who climbs out on foot is sent the same way, not into the empty room.
  Placement& top = r.place<objOutsideRoomChanger>(352, -48, [](objOutsideRoomChanger& c) { c.roomTo = rTulmo03_Intro; });
  // Three cells wide from x 352 to 448, centred on the barrel's x of 400, and two tall, so it
  // reaches 16 px down into the room.
  top.xscale = 3;
  top.yscale = 2;
  themeObjects(r, true, true);
}
