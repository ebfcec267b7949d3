// The two laser halls after the airlock: the gate hall, where a travelling
// down-beam sweeps the lower corridor and two-colour gates bar the way on, and
// the cross hall, where four lasers turn about the room's middle.
#include "assets/ids/kuvo.h"
#include "assets/rooms.h"
#include "gimmicks/field_beams.h"
#include "player/objPlayer.h"
#include "gimmicks/hazard_lasers.h"
#include "stages/kuvo/doors.h"
#include "stages/kuvo/lasers.h"
#include "stages/kuvo/room_look.h"
#include "stages/kuvo/sound.h"
#include "stages/kuvo/station.h"
#include "stages/stage_map.h"

using namespace engine;
using namespace kuvo;
using stagemap::scaled;

namespace {

// A laser that slides along its ceiling slot, pointing straight down.
void slidingLaser(RoomDef& r, double x, double y, double speed) {
  r.place<objLaser_Kuvo>(x, y, [speed](objLaser_Kuvo& l) {
    l.image_angle = 270;
    l.speed = speed;
    l.RS = 0;
    l.aa = 1;
  });
}

// A laser that sweeps between `p1` and `p2` at `ts` degrees a step.
void sweepingLaser(RoomDef& r, double x, double y, double angle, double p1, double p2, double ts) {
  r.place<objLaser_Kuvo>(x, y, [=](objLaser_Kuvo& l) {
    l.RS = 0;
    l.image_angle = angle;
    l.hover = 1;
    l.p1 = p1;
    l.p2 = p2;
    l.ts = ts;
  });
}

}  // namespace

QLMR_ROOM(rKuvo_2) {
  stationRoom(r);
  hull(r, {
              "#########################",  //  0
              "#########################",  //  1
              "#####################....",  //  2  the shaft's top and the hidden alcove
              "#......##############....",  //  3  the slot of the two exit lasers
              ".###.....###....L.g.#..##",  //  4  the way out, roofed at its end | the hall
              ".........###......g.#..##",  //  5
              "..w.L....###...........##",  //  6
              "#######..###..........m##",  //  7
              "#........###.............",  //  8  the way in, from the airlock
              "#...#....###\\..../..Sm...",  //  9
              "#.......##########.......",  // 10
              "#.......#.V........######",  // 11  the down-beam's slot
              "#.........V#.##.##.######",  // 12  hanging blocks to shelter under
              "#..m.#....V........######",  // 13
              "#.........V......m.######",  // 14
              "#.S.......V....g...######",  // 15
              "#\\........V...Lg../######",  // 16
              "#########################",  // 17
              "#########################",  // 18
          });
  // The down-beam travels its slot over the lower corridor; the exit pair
  // slides along the slot above the way out.
  slidingLaser(r, 544, 368, -2);
  slidingLaser(r, 80, 112, -1);
  slidingLaser(r, 208, 112, -1);
  sweepingLaser(r, 48, 272, 273, 272, 345, 0.6);
  sweepingLaser(r, 400, 240, 290, 290, 410, 1.1);
  // Lit until a switch is flipped: the climb to the way out; lit after: the shaft.
  for (double x : {224.0, 256.0}) r.place<objCLaserOnH>(x, 288);
  for (double y : {128.0, 160.0, 192.0}) scaled<objCLaserOffH>(r, 672, y, 2, 1);
  exitTo(r, -32, 128, 1, 3, rKuvo_3);
  exitTo(r, 800, 256, 1, 3, rKuvo_1);
  exitTo(r, 800, 64, 1, 2, rKuvo_1);
  scaled<objBlockTurnVisible_Kuvo>(r, 736, 64, 1, 2, [](objBlockTurnVisible_Kuvo& b) {
    b.sprite_index = sprSpaceTileBlock_Kuvo;
    b.image_index = 2;
    b.image_alpha = 0.7;
    b.dim = 1;
  });
  scaled<objBlockTurnVisible_Kuvo>(r, 768, 64, 1, 2, [](objBlockTurnVisible_Kuvo& b) {
    b.sprite_index = sprSpaceTileBlock_Kuvo;
    b.image_index = 1;
  });
  scaled<objGreenBeam>(r, 768, 64, 8, 2, [](objGreenBeam& b) { b.visible = false; });
  // Dropping back down the shaft hides the alcove again.
  scaled<objTurnVisibleFalse_Kuvo>(r, 672, 224, 2, 1);
  r.place<objPlayerStart>(736, 320);
}

QLMR_ROOM(rKuvo_3) {
  stationRoom(r);
  hull(r, {
              "#########################",  //  0
              "#########################",  //  1
              "#.......................#",  //  2
              "#..........oooo.........#",  //  3
              "#..........g#g...........",  //  4  the way in, from the gate hall
              "#....................S...",  //  5
              "#...................#....",  //  6  a bulkhead shields the airlock from the cross
              "#.........#...#.....#.###",  //  7  the cross's four corner guards
              "#oooo...................#",  //  8
              "#.....#..........#......#",  //  9  shelters east and west
              "#.................#.....#",  // 10
              "#...#.....#...#.g.......#",  // 11
              ".|..#...|...|....|#.....#",  // 12  the way on, under a lintel and through the airlock door
              ".|......|...|...#|......#",  // 13  a step to reach the switch from, in the corner guard's shadow
              "#####.V.|...|....|.oooo.#",  // 14  blinking gates over the floor
              "#####.V.|...|....|......#",  // 15
              "#####.V.|...|....|......#",  // 16
              "#########################",  // 17
              "#########################",  // 18
          });
  exitTo(r, 800, 128, 1, 3, rKuvo_2);
  exitTo(r, -32, 384, 1, 3, rKuvo_4);
  // Four beams turning together about the middle, a quarter turn apart.
  for (double a : {270.0, 180.0, 0.0, 90.0})
    r.place<objLaser_Kuvo>(400, 304, [a](objLaser_Kuvo& l) {
      l.image_angle = a;
      l.RS = 1;
    });
  r.place<objNoisyDoor_Kuvo>(96, 448, [](objNoisyDoor_Kuvo& d) {
    d.trg = 1;
    d.vol = 0.4;
  });
  r.place<objCLaserSwitch_Kuvo>(512, 384, [](objCLaserSwitch_Kuvo& s) { s.type1 = 1; });
  r.place<objAmbience_Kuvo>(672, 160);
  r.place<objPlayerStart>(704, 192);
}
