// The elevator shaft: two rooms of glass-walled tube the lift climbs through,
// and its top, where it parks beside the first of two doors, with something
// groaning in the dark under the floor.
#include "assets/ids/kuvo.h"
#include "assets/rooms.h"
#include "gimmicks/hazard_triggers.h"
#include "player/objPlayer.h"
#include "stages/kuvo/doors.h"
#include "stages/kuvo/room_look.h"
#include "stages/kuvo/shaft.h"
#include "stages/kuvo/sound.h"
#include "stages/kuvo/station.h"
#include "stages/kuvo/turret.h"
#include "stages/stage_map.h"

using namespace engine;
using namespace kuvo;
using stagemap::scaled;

namespace {

// A tube five cells wide about the lift's column, panes set in its walls on the
// rows `panes` picks.
std::vector<std::string> tube(bool (*panes)(int row, bool left)) {
  std::vector<std::string> rows;
  for (int row = 0; row < 19; ++row) {
    std::string s(25, '#');
    for (int c = 15; c <= 19; ++c) s[c] = '.';
    if (panes(row, true)) s[14] = 'g';
    if (panes(row, false)) s[20] = 'g';
    rows.push_back(s);
  }
  return rows;
}

// A lift that is already climbing when the room begins, to carry the Kid on up.
void climbingLift(RoomDef& r) {
  r.place<objMovingPlatform_Kuvo>(544, 608, [](objMovingPlatform_Kuvo& p) {
    p.active = 1;
    p.hasBeenActive = 1;
    p.vspeed = p.theSpeed;
  });
}

}  // namespace

QLMR_ROOM(rKuvo_7) {
  stationRoom(r, 608, false);
  hull(r, tube([](int row, bool left) { return left ? row % 4 == 0 && row <= 16 : row % 4 == 2; }));
  climbingLift(r);
  exitTo(r, 544, -32, 1, 1, rKuvo_8);
  exitTo(r, 544, 608, 1, 1, rKuvo_6);
  r.place<objPlayerStart>(544, 576);
}

QLMR_ROOM(rKuvo_8) {
  stationRoom(r);
  hull(r, tube([](int row, bool) { return row % 2 == 0; }));
  climbingLift(r);
  exitTo(r, 544, -32, 1, 1, rKuvo_9);
  exitTo(r, 544, 608, 1, 1, rKuvo_7);
  r.place<objPlayerStart>(544, 576);
}

// Past the first door (which wakes the sentry) the corridor ends in a drop; the
// way runs back along the hall below and up a shaft under the sentry, whose
// shots rain down it, into a low lane whose roof hides the Kid from the camera
// beside the sentry, and out through the second door.
QLMR_ROOM(rKuvo_9) {
  stationRoom(r);
  hull(r, {
              "#########################",  //  0
              "#########################",  //  1
              "#########################",  //  2
              "#########################",  //  3
              "#########################",  //  4
              "#########################",  //  5  the sentry hangs over the chamber, the camera beside it
              "##......###ggg#.....#####",  //  6
              "##......###ggg#.....#####",  //  7
              "..###...###.............#",  //  8  the way on, under a roof the camera cannot see past | the way in
              "........###........S....#",  //  9
              "######..###..####.#######",  // 10  the shaft up into the rain | the drop | the lift parks in the floor
              "######....#..#g.....g####",  // 11  a lintel | a pocket off the shaft, where it groans
              "#######......#......g####",  // 12  the step up
              "#######......##g...g#####",  // 13
              "###############g...g#####",  // 14
              "###############g...g#####",  // 15
              "###############g...g#####",  // 16
              "###############g...g#####",  // 17
              "###############g...g#####",  // 18
          });
  r.place<objMovingPlatform_Kuvo>(544, 608, [](objMovingPlatform_Kuvo& p) {
    p.stopY = 320;
    p.room9Logic = 1;
    p.active = 1;
    p.hasBeenActive = 1;
    p.vspeed = p.theSpeed;
  });
  r.place<objPlatformStopper_Kuvo>(544, 288);
  exitTo(r, 544, 608, 1, 1, rKuvo_8);
  exitTo(r, -32, 256, 1, 2, rKuvo_10);
  r.place<objTurret2_Kuvo>(112, 208, [](objTurret2_Kuvo& t) { t.HP = 5; });
  for (double x : {464.0, 32.0})
    r.place<objNoisyDoor_Kuvo>(x, 288, [x](objNoisyDoor_Kuvo& d) {
      d.trg = x > 100 ? 2 : 3;
      d.sndOpen = sndADoor4_Kuvo;
    });
  for (double x : {437.0, 48.0}) scaled<objFreeTrigger>(r, x, 256, 1, 2, [](objFreeTrigger& t) { t.trg = 1; });
  scaled<objFreeTriggerNeg_Kuvo>(r, 0, 256, 1, 2, [](objFreeTriggerNeg_Kuvo& t) { t.trg = 4; });
  r.place<objSentryDown_Kuvo>(160, 192, [](objSentryDown_Kuvo& s) {
    s.isSpammer = 0;
    s.trg = 1;
    s.increaseAngle = 1;
    s.numberOfBullets = 4;
    s.bulletSpeed = 3;
  });
  r.place<objSFX_Kuvo>(448, 384, [](objSFX_Kuvo& s) {
    s.timer = random_range(125, 250);
    s.playedTimed = 1;
    s.snd = sndGroan_Kuvo;
    s.vol = 0.7;
    s.threshold = 350;
  });
  r.place<objPlayerStart>(512, 288);
}
