// Past the shaft: the airlock with its helmet, a low-gravity deck crossed by
// two rising columns of orbs and a pen of drifting spheres; the laser pit with
// its blinking bridge; and the saw hall, two wheels of blades turning about one
// hub between a second pair of space doors, crossed through the wheels.
#include "assets/ids/kuvo.h"
#include "assets/rooms.h"
#include "frame/objects.h"
#include "gimmicks/field_beams.h"
#include "gimmicks/hazard_lasers.h"
#include "gimmicks/hazard_spikes.h"
#include "player/objPlayer.h"
#include "stages/kuvo/beams.h"
#include "stages/kuvo/doors.h"
#include "stages/kuvo/hazards.h"
#include "stages/kuvo/lasers.h"
#include "stages/kuvo/orbs.h"
#include "stages/kuvo/room_look.h"
#include "stages/kuvo/sound.h"
#include "stages/kuvo/station.h"
#include "stages/kuvo/turret.h"
#include "stages/stage_map.h"

using namespace engine;
using namespace kuvo;
using stagemap::scaled;

namespace {

void spaceDoor(RoomDef& r, double x, double trg, double vol, bool lockedUntilHelmet) {
  r.place<objNoisyDoor_Kuvo>(x, 288, [=](objNoisyDoor_Kuvo& d) {
    d.trg = trg;
    d.sndOpen = sndADoor4_Kuvo;
    if (lockedUntilHelmet)
      d.spaceDoor2 = 1;
    else
      d.spaceDoor = 1;
    d.vol = vol;
  });
}

template <class Beam>
void hiddenBeam(RoomDef& r, double x, double y, double xs, double ys) {
  scaled<Beam>(r, x, y, xs, ys, [](Beam& b) { b.visible = false; });
}

void sweepingLaser(RoomDef& r, double x, double y, double p1, double p2) {
  r.place<objLaser_Kuvo>(x, y, [=](objLaser_Kuvo& l) {
    l.RS = 0;
    l.image_angle = 270;
    l.hover = 1;
    l.p1 = p1;
    l.p2 = p2;
    l.ts = 0.45;
  });
}

void bladeRing(RoomDef& r, double x, double y, double motion, double radius, double n, double dt) {
  r.place<objSawbladeCircleSmall_Kuvo>(x, y, [=](objSawbladeCircleSmall_Kuvo& s) {
    s.motion = motion;
    s.radius = radius;
    s.numCherries = n;
    s.dt = dt;
  });
}

}  // namespace

// No orb rises between the two columns, so a pillar there is the deck's one
// rest: the way leaps the near column from the airlock onto it, over a dip
// that leaves no floor under that column, and drops through the far column to
// the second door.
QLMR_ROOM(rKuvo_10) {
  stationRoom(r);
  hull(r, {
              "#########################",  //  0
              "################.g.g.g###",  //  1  the deck's viewports
              "################.......##",  //  2
              "################...g...##",  //  3
              "################.......##",  //  4  the low-gravity deck, under the orb columns
              "################.......##",  //  5
              "####.......#####.g.#.g.##",  //  6  the spheres' pen | a pillar between the columns
              "####.......#####...#...##",  //  7
              "...................#.....",  //  8  the way on | the way in, past the helmet
              "...................#.....",  //  9
              "####.......#########...##",  // 10  a dip under the near column
              "####.......#########...##",  // 11
              "#########################",  // 12
              "#########################",  // 13
              "#########################",  // 14
              "#########################",  // 15
              "#########################",  // 16
              "#########################",  // 17
              "#########################",  // 18
          });
  exitTo(r, 800, 256, 1, 2, rKuvo_9);
  exitTo(r, -32, 256, 1, 2, rKuvo_11);
  spaceDoor(r, 748, 2, 0.7, true);
  spaceDoor(r, 499, 3, 0.8, false);
  hiddenBeam<objRedBeam>(r, 752, 256, 8.14286, 2.03226);
  hiddenBeam<objRedBeam>(r, 480, 256, 4, 2);
  hiddenBeam<objGreenBeam>(r, 432, 256, 4, 2);
  // This one lies smaller than the others; worn, it takes the Kid's own scale.
  scaled<objHelmet_Kuvo>(r, 776, 296, 0.75, 0.75);
  for (double x : {560.0, 688.0}) r.place<objSphereSpawner_Kuvo>(x, 608);
  // The pen: seventeen spheres; of each pair on one spot the first drawn solid.
  const double pen[13][2] = {{192, 256}, {288, 352}, {224, 352}, {160, 288}, {160, 352}, {192, 320}, {256, 320},
                             {288, 288}, {320, 256}, {320, 320}, {160, 224}, {128, 256}, {128, 320}};
  for (const auto& c : pen) sphereCherry(r, c[0], c[1]);
  for (const auto& c : {std::pair{256.0, 256.0}, {288.0, 224.0}}) {
    sphereCherry(r, c.first, c.second, false);
    sphereCherry(r, c.first, c.second);
  }
  for (double x : {96.0, 352.0}) scaled<objBounceBlock_Kuvo>(r, x, 224, 1, 5);
  r.place<objPlayerStart>(768, 288);
}

// Eased: a baffle block hangs left of each laser, so its swing toward the way on
// stops above the Kid's head and he can slip under it: the way-in laser's short
// of the pit's edge, the inner ones' over the pit, the last one's under its
// mount. Every placed instance keeps its place.
QLMR_ROOM(rKuvo_11) {
  stationRoom(r);
  hull(r, {
              "#########################",  //  0
              "#########################",  //  1
              "####gggg#ggggggg#gggg####",  //  2  the pit's long viewport, the inner lasers' mounts
              "#g#...................#g#",  //  3  the outer lasers' mounts
              "#.......................#",  //  4
              "#.......................#",  //  5
              "#.......................#",  //  6
              "#.#....#.......#....#...#",  //  7  baffles: each laser's swing toward the way on stops on one
              ".........................",  //  8  the way on | the way in
              "...................S.....",  //  9
              "######..m.......m..######",  // 10  the pit, bridged by blinking beams
              "######.............######",  // 11
              "#####g......#......g#####",  // 12  a pillar to stand on
              "######......#......######",  // 13
              "#####g......#......g#####",  // 14
              "######......#......######",  // 15
              "#####g......#......######",  // 16
              "######......#......######",  // 17
              "######......#......######",  // 18
          });
  exitTo(r, 800, 256, 1, 2, rKuvo_10);
  exitTo(r, -32, 256, 1, 2, rKuvo_12);
  sweepingLaser(r, 80, 144, 270, 310);
  sweepingLaser(r, 720, 144, 230, 270);
  sweepingLaser(r, 272, 112, 250, 290);
  sweepingLaser(r, 528, 112, 250, 290);
  hiddenBeam<objKillerBlock>(r, 192, 512, 1.03226, 3);
  hiddenBeam<objKillerBlock>(r, 576, 512, 1.03226, 3);
  hiddenBeam<objKillerBlock>(r, 192, 608, 13, 1);
  for (double x = 288; x <= 480; x += 32)
    r.place<objLazerOnOff_Kuvo>(x, 320, [](objLazerOnOff_Kuvo& b) {
      b.behavior2 = 0;
      b.behavior1 = 1;
    });
  for (const auto& b : {std::pair{224.0, 448.0}, {544.0, 448.0}, {384.0, 352.0}})
    r.place<objBounceBlock_Kuvo>(b.first, b.second);
  r.place<objAmbience_Kuvo>(768, 256);
  r.place<objPlayerStart>(768, 288);
}

// A wall closes the walk, so the way goes under it: over the hub's gap onto the
// ledge inside the inner wheel, across its rim to the upper ledge and up
// through the hole past the outer wheel to the walk's far end. Low gravity
// holds from the first door, so a Kid who falls to the floor climbs back by the
// steps along the inner wheel.
QLMR_ROOM(rKuvo_12) {
  stationRoom(r);
  r.views[0].object = objSmoothCamera::kIndex;
  hull(r, {
              "#########################",  //  0
              "##.###ggggggggggggg######",  //  1  the turret's perch | the hall's viewport
              "##......##..........#####",  //  2
              "###.....##..........#####",  //  3
              "###.....##..........#####",  //  4
              "..##....##..........#####",  //  5
              "..##....##..........#####",  //  6
              "..##....##..........#####",  //  7
              "........##...............",  //  8  the way on | a wall across the walk | the way in
              ".S......##...............",  //  9
              "####...###.....##########",  // 10  the hole up | the walk, broken over the hub
              "###.##..................#",  // 11  the upper ledge, under the hole
              "###....###..............#",  // 12  the ledge by the hub, in the inner wheel's sweep
              "###.......#.............#",  // 13  steps back up from the floor
              "###........##...........#",  // 14
              "###..........##.........#",  // 15
              "###............##.......#",  // 16
              "###..............##.....#",  // 17
              "#########################",  // 18
          });
  exitTo(r, 800, 256, 1, 2, rKuvo_11);
  exitTo(r, -32, 256, 1, 2, rKuvo_bossStairs);
  spaceDoor(r, 720, 4, 0.7, false);
  spaceDoor(r, 80, 2, 0.7, true);
  hiddenBeam<objRedBeam>(r, 704, 256, 2.28571, 2);
  hiddenBeam<objRedBeam>(r, 80, 256, 2.28571, 2.06452);
  hiddenBeam<objGreenBeam>(r, 736, 256, 4, 2);
  hiddenBeam<objGreenBeam>(r, 32, 256, 4, 2);
  r.place<objTurret2_Kuvo>(64, 48, [](objTurret2_Kuvo& t) {
    t.HP = 5;
    t.mortal = 0;
  });
  scaled<objFreeTriggerNeg_Kuvo>(r, 0, 160, 1, 2, [](objFreeTriggerNeg_Kuvo& t) {
    t.trg = 2;
    t.doorTrigger = 1;
  });
  r.place<objHelmet_Kuvo>(768, 296);
  bladeRing(r, 400, 432, 1, 280, 7, 0.002);
  bladeRing(r, 400, 432, 1, 155, 5, -0.00333333333333333);
  bladeRing(r, 128, 608, 2, 60, 3, 0.00142857142857143);
  bladeRing(r, 320, 0, 2, 60, 3, 0.00142857142857143);
  bladeRing(r, 624, 592, 2, 120, 3, 0.00142857142857143);
  bladeRing(r, 208, 176, 2, 30, 1, 0.00142857142857143);
  r.place<objSmoothCamera>(768, 288);
  r.place<objPlayerStart>(768, 288);
}
