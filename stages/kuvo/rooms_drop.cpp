// The station's drop: a tall shaft through an asteroid drift and pulsing rings of
// saw blades, whose nine batteries feed the green gate at its top. Past the
// gate, the helmet waits beside the side door that opens the way on.
// The mouth is wider than a double jump, so a second ledge under its left half
// carries the climb back over to the way on.
#include "assets/ids/kuvo.h"
#include "assets/rooms.h"
#include "frame/objects.h"
#include "gimmicks/field_beams.h"
#include "player/objPlayer.h"
#include "stages/kuvo/blocks.h"
#include "stages/kuvo/doors.h"
#include "stages/kuvo/hazards.h"
#include "stages/kuvo/room_look.h"
#include "stages/kuvo/station.h"
#include "stages/stage_map.h"

using namespace engine;
using namespace kuvo;
using stagemap::scaled;

namespace {

void bladeRing(RoomDef& r, double x, double y, double motion, double radius, double n, double dt) {
  r.place<objSawbladeCircleSmall_Kuvo>(x, y, [=](objSawbladeCircleSmall_Kuvo& s) {
    s.motion = motion;
    s.radius = radius;
    s.numCherries = n;
    s.dt = dt;
  });
}

}  // namespace

QLMR_ROOM(rKuvo_4) {
  stationRoom(r, 2432);
  ViewDef& v = r.views[0];
  v.object = objSmoothCamera::kIndex;
  v.hborder = 400;
  v.vborder = 304;
  hull(r, {
              "#########################",  //  0
              "#########################",  //  1
              "#########################",  //  2
              "#.................#######",  //  3  the helmet's chamber, the side door on its floor
              "#.................#######",  //  4
              "#.................#######",  //  5
              "#.................#######",  //  6
              "#.................#######",  //  7
              "#.................#######",  //  8
              "#...#####################",  //  9
              "G.................#######",  // 10  the way on, barred by the green gate and the door block
              "G.................#######",  // 11
              "G.#......................",  // 12  the way in, from the cross hall
              "G........................",  // 13
              "G........................",  // 14
              "########..........#######",  // 15  the shaft's mouth
              "#.......................#",  // 16
              "#.......................#",  // 17
              "#.......---....---......#",  // 18  jump-through ledges under each gap, to climb back by
              "#.......................#",  // 19
              "#.......................#",  // 20
              "#g..........b........../#",  // 21
              "##...####################",  // 22  nine decks, a battery on each
              "#.......................#",  // 23
              "#g.....................g#",  // 24
              "#.---...................#",  // 25
              "#.......................#",  // 26
              "#\\.........b.......\\...g#",  // 27
              "####################...##",  // 28
              "#.......................#",  // 29
              "#g.....................g#",  // 30
              "#...................---.#",  // 31
              "#.......................#",  // 32
              "#g.../......b........../#",  // 33
              "##...####################",  // 34
              "#.......................#",  // 35
              "#g.....................g#",  // 36
              "#.---...................#",  // 37
              "#.......................#",  // 38
              "#\\.........b.......\\...g#",  // 39
              "####################...##",  // 40
              "#.......................#",  // 41
              "#g.....................g#",  // 42
              "#...................---.#",  // 43
              "#.......................#",  // 44
              "#g.../......b........../#",  // 45
              "##...####################",  // 46
              "#.......................#",  // 47
              "#g.....................g#",  // 48
              "#.---...................#",  // 49
              "#.......................#",  // 50
              "#\\.........b.......\\...g#",  // 51
              "####################...##",  // 52
              "#.......................#",  // 53
              "#g.....................g#",  // 54
              "#...................---.#",  // 55
              "#.......................#",  // 56
              "#g..........b........../#",  // 57
              "##...####################",  // 58
              "#.......................#",  // 59
              "#.......................#",  // 60
              "#.---...................#",  // 61
              "#.......................#",  // 62
              "#\\.........b...........g#",  // 63
              "####################...##",  // 64
              "#.......................#",  // 65
              "#.......................#",  // 66
              "#.....w.............---.#",  // 67
              "#.....w.................#",  // 68
              "#\\....w.....b...S....../#",  // 69  the bottom deck
              "#########################",  // 70
              "#########################",  // 71
              "#########################",  // 72
              "#########################",  // 73
              "#########################",  // 74
              "#########################",  // 75
          });
  exitTo(r, 800, 384, 1, 3, rKuvo_3);
  exitTo(r, -32, 320, 1, 5, rKuvo_5);
  scaled<objRedBeam>(r, 320, 224, 8, 1, [](objRedBeam& b) { b.visible = false; });
  scaled<objGreenBeam>(r, 288, 96, 4, 4, [](objGreenBeam& b) { b.visible = false; });
  scaled<objGreenBeam>(r, 384, 96, 4, 4, [](objGreenBeam& b) { b.visible = false; });
  scaled<objGreenBeam>(r, 320, 144, 8, 1, [](objGreenBeam& b) { b.visible = false; });
  // The drift: each rock loops its own copy of the oval from a random point of it.
  for (double x = 448; x <= 592; x += 48)
    for (double y = 672; y <= 816; y += 48)
      r.place<objAstroid_Kuvo>(x, y, [](objAstroid_Kuvo& a) {
        a.pathFollower = 1;
        a.path_start(path2_Kuvo, a.spd, 2, false);
        a.path_position = random(1);
      });
  bladeRing(r, 352, 432, 2, 120, 2, 0.00142857142857143);
  bladeRing(r, 144, 1072, 2, 120, 2, 0.00142857142857143);
  bladeRing(r, 672, 1152, 2, 400, 4, 0.001);
  bladeRing(r, 640, 1696, 2, 220, 6, 0.00111111111111111);
  // The side door and the way-on's door block share entry 0: opening one lifts the other.
  r.place<objSideDoor_Kuvo>(352, 240, [](objSideDoor_Kuvo& d) { d.vol = 0.5; });
  r.place<objHelmet_Kuvo>(224, 240);
  scaled<objBlockTrig_Kuvo>(r, 0, 320, 1, 5);
  r.place<objSmoothCamera>(736, 448);
  r.place<objPlayerStart>(736, 448);
}
