// The crusher hall, where metal bars ride up and down between the hull's
// decks and a stuck down-beam guards the climb to the way out, and the sentry
// block: a drop past a sealed door, a corridor under two ceiling sentries, a
// lift through blinking beams and a drift of spheres to the shaft's elevator.
#include "assets/ids/kuvo.h"
#include "assets/rooms.h"
#include "frame/objWorld.h"
#include "gimmicks/block_simple.h"
#include "gimmicks/hazard_lasers.h"
#include "gimmicks/hazard_triggers.h"
#include "gimmicks/objBlock.h"
#include "player/objPlayer.h"
#include "stageflow/objItems.h"
#include "stages/kuvo/beams.h"
#include "stages/kuvo/blocks.h"
#include "stages/kuvo/doors.h"
#include "stages/kuvo/hazards.h"
#include "stages/kuvo/lasers.h"
#include "stages/kuvo/room_look.h"
#include "stages/kuvo/shaft.h"
#include "stages/kuvo/station.h"
#include "stages/kuvo/turret.h"
#include "stages/stage_map.h"

using namespace engine;
using namespace kuvo;
using stagemap::scaled;

// Eased so that a fair way through exists: the lower hall's floor has a foxhole
// behind the door, out of the lower turret's sight, to pop up from and shoot it;
// the climb runs straight up beside the sill of the way out (the sill's right
// block is gone) with a foothold halfway, left of everything the down-beam sweeps.
QLMR_ROOM(rKuvo_5) {
  stationRoom(r);
  hull(r, {
              "##.................######",  //  0  open to the bars' run above the hull
              "..V...............g######",  //  1  the way out, behind its gate
              "..V................######",  //  2
              "..V...............g######",  //  3
              "..V................######",  //  4
              "#.V................######",  //  5  the way out's sill; the climb runs on up beside it
              "#VV...........g....######",  //  6  the stuck down-beam hangs from the climb's wall
              "#V.................######",  //  7
              "#V.................######",  //  8
              "#V#################.....#",  //  9  the deck the bars pound | the cog's recess
              "#V.......................",  // 10  the lower hall, from the drop
              "#V............wwww.......",  // 11
              "###...........wwww.......",  // 12  the switch's ledge
              "#.............wwww.......",  // 13
              "#.............wwww.....S.",  // 14
              "#################..######",  // 15  a foxhole to shoot the turret from
              "#########################",  // 16
              "#########################",  // 17
              "#########################",  // 18
          });
  // The bars' upper stop, above the room.
  scaled<objBlock>(r, 64, -256, 17, 1);
  // A foothold halfway up the climb, left of the down-beam's reach.
  r.place<objPlatform>(32, 256, [](objPlatform& p) { p.visible = true; });
  exitTo(r, 800, 320, 1, 5, rKuvo_4);
  exitTo(r, -32, 32, 1, 4, rKuvo_6);
  // Never reached: a door left out in the dark past the hull.
  r.place<objNoisyDoor_Kuvo>(1200, 736, [](objNoisyDoor_Kuvo& d) { d.trg = 1; });
  r.place<objNoisyDoor_Kuvo>(608, 448, [](objNoisyDoor_Kuvo& d) {
    d.trg = 1;
    d.sndOpen = sndADoor3_Kuvo;
  });
  for (double x : {272.0, 528.0})
    r.place<objTurret2_Kuvo>(x, x < 400 ? 400 : 208, [](objTurret2_Kuvo& t) { t.HP = 5; });
  r.place<objLaser_Kuvo>(56, 208, [](objLaser_Kuvo& l) {
    l.RS = 0;
    l.image_angle = 270;
    l.hover = 1;
    l.p1 = 265;
    l.p2 = 359;
    l.ts = 0;
  });
  r.place<objCLaserSwitch_Kuvo>(64, 352, [](objCLaserSwitch_Kuvo& s) { s.type2 = 1; });
  scaled<objFreeTriggerNeg_Kuvo>(r, 384, 320, 1, 5, [](objFreeTriggerNeg_Kuvo& t) {
    t.trg = 1;
    t.doorTrigger = 1;
  });
  r.place<objCogWheel_Kuvo>(640, 288, [](objCogWheel_Kuvo& c) { c.depth = 1001; });
  // Sixteen bars come down slowly from above the hull; the two at (320, -128)
  // share a start and a rule, so they move as one bar.
  const double slow[16][2] = {{64, -192},  {96, -96},   {128, -128}, {160, -176}, {192, -160}, {224, -192},
                              {256, -96},  {288, -176}, {320, -128}, {320, -128}, {352, -144}, {384, -176},
                              {416, -96},  {448, -128}, {480, -176}, {512, -160}};
  for (const auto& b : slow) r.place<objMoser_Kuvo>(b[0], b[1], [](objMoser_Kuvo& m) { m.vspeed = 1.5; });
  // Four keep their quick default, under the deck.
  for (double x : {112.0, 144.0, 176.0, 208.0}) r.place<objMoser_Kuvo>(x, 456);
  r.place<objPlayerStart>(704, 448);
}

QLMR_ROOM(rKuvo_6) {
  stationRoom(r, 608, false);
  hull(r, {
              "######.##########.#######",  //  0  the down-beam's slot | the elevator's way up
              "##.....g...........#.....",  //  1  the drift of spheres | the sealed door | the way in
              "##....#g...........#.....",  //  2
              "##.....g.................",  //  3
              "##.H...g........S........",  //  4
              "##...###........#.###..##",  //  5  the lift's top | the elevator | the drop
              "##...############........",  //  6  the alcove behind the false wall
              "##...##############.#..##",  //  7
              "##...################...#",  //  8
              "##...######.......###..g#",  //  9  a vent of blinking beams
              "##...######.......###..g#",  // 10
              "##...################...#",  // 11
              "##...#####..........#...#",  // 12  the sentries' corridor
              "##.......#..........#...#",  // 13
              "##.......#..........#...#",  // 14
              "##...................../#",  // 15
              "##....L.m....m....m..S/##",  // 16
              "###.#####################",  // 17  the lift waits in the floor
              "#########################",  // 18
          });
  exitTo(r, 800, 32, 1, 4, rKuvo_5);
  exitTo(r, 544, -32, 1, 1, rKuvo_7);
  r.place<objNoisyDoor_Kuvo>(624, 128, [](objNoisyDoor_Kuvo& d) {
    d.trg = 1;
    d.isLocked = 1;
  });
  for (double x : {640.0, 288.0})
    r.place<objNoisyDoor_Kuvo>(x, 512, [x](objNoisyDoor_Kuvo& d) {
      d.trg = x > 400 ? 2 : 3;
      d.sndOpen = sndADoor4_Kuvo;
    });
  r.place<objSentryDown_Kuvo>(384, 384, [](objSentryDown_Kuvo& s) {
    s.isSpammer = 0;
    s.trg = 4;
    s.increaseAngle = 1;
    s.numberOfBullets = 4;
    s.offSync = 1;
    s.bulletSpeed = 3;
  });
  r.place<objSentryDown_Kuvo>(512, 384, [](objSentryDown_Kuvo& s) {
    s.isSpammer = 1;
    s.trg = 4;
    s.increaseAngle = 1;
    s.numberOfBullets = 5;
  });
  auto on4 = [](objFreeTrigger& t) { t.trg = 4; };
  scaled<objFreeTrigger>(r, 288, 480, 1, 2, on4);
  scaled<objFreeTrigger>(r, 672, 256, 2, 1, on4);
  scaled<objFreeTriggerNeg_Kuvo>(r, 224, 480, 1, 2, [](objFreeTriggerNeg_Kuvo& t) { t.trg = 4; });
  scaled<objFreeTriggerNeg_Kuvo>(r, 384, 384, 1, 5, [](objFreeTriggerNeg_Kuvo& t) {
    t.trg = 2;
    t.doorTrigger = 1;
  });
  scaled<objFreeTriggerNeg_Kuvo>(r, 128, 480, 1, 2, [](objFreeTriggerNeg_Kuvo& t) {
    t.trg = 3;
    t.doorTrigger = 1;
  });
  r.place<objLaser_Kuvo>(216, 16, [](objLaser_Kuvo& l) {
    l.image_angle = 270;
    l.speed = 0;
    l.RS = 0;
    l.aa = 1;
  });
  r.place<objMovingPlatform_Kuvo>(544, 160, [](objMovingPlatform_Kuvo& p) { p.resetGlobal = 1; });
  r.place<objMovingPlatform_Kuvo>(96, 544, [](objMovingPlatform_Kuvo& p) {
    p.theSpeed = -1.6;
    p.resetGlobal = 1;
    p.stopY = 96;
  });
  r.place<objPlatformStopper_Kuvo>(96, 64);
  // The lift's shaft: five rows of three beams on the slow cycle, each row a
  // half cycle behind the one below.
  for (double y : {448.0, 320.0, 192.0})
    for (double x : {64.0, 96.0, 128.0})
      r.place<objLazerOnOff_Kuvo>(x, y, [](objLazerOnOff_Kuvo& b) {
        b.behavior2 = 0;
        b.behavior1 = 1;
      });
  for (double y : {384.0, 256.0})
    for (double x : {64.0, 96.0, 128.0})
      r.place<objLazerOnOff_Kuvo>(x, y, [](objLazerOnOff_Kuvo& b) {
        b.behavior2 = 0;
        b.behavior1 = 1;
        b.timer = 40;
      });
  // The vent's quick beams and the one across the gap before the alcove.
  for (double x = 352; x <= 544; x += 32) r.place<objLazerOnOff_Kuvo>(x, 288);
  r.place<objLazerOnOff_Kuvo>(608, 225);
  for (const auto& c : {std::pair{352.0, 64.0}, {416.0, 64.0}, {352.0, 128.0}, {288.0, 160.0}, {448.0, 128.0},
                        {288.0, 64.0}, {480.0, 64.0}})
    sphereCherry(r, c.first, c.second);
  // The drift is fenced by four panes and the elevator's side.
  for (double y = 32; y <= 128; y += 32) r.place<objBounceBlock_Kuvo>(224, y);
  scaled<objBounceBlock_Kuvo>(r, 512, 32, 1, 4);
  r.place<objVashmereSecretItem>(560, 208, [](objVashmereSecretItem& i) {
    i.visible = false;
    i.itemID = 31;
  });
  r.place<objBlockTurnVisible_Kuvo>(576, 192, [](objBlockTurnVisible_Kuvo& b) {
    b.sprite_index = sprSpaceTileBlock_Kuvo;
    b.image_index = 0;
    b.image_alpha = 0.7;
    b.dim = 1;
  });
  r.place<objBlockTurnVisible_Kuvo>(544, 192, [](objBlockTurnVisible_Kuvo& b) {
    b.visible = false;
    b.image_index = 1;
  });
  // Dropping on down the shaft hides the alcove again.
  scaled<objTurnVisibleFalse_Kuvo>(r, 672, 288, 2, 1);
  for (double x : {216.0, 264.0})
    r.place<objCogWheel_Kuvo>(x, 432, [](objCogWheel_Kuvo& c) {
      c.image_xscale = 0.8;
      c.image_yscale = 0.8;
      c.depth = 1001;
    });
  // Left over outside the hull; the running world controller makes it leave.
  r.place<objWorld>(-96, -96);
  r.place<objPlayerStart>(752, 128);
}
