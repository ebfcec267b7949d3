// The station's drop: a tall shaft split by a spine. The way down runs right of
// it, past the asteroid drift and through a hall where four blades breathe out
// and back, then past a wheel of six; the way back up runs left of it, on ledges
// and then on jump-through rungs, each over a corner of the one below so that a
// straight double jump reaches it, past the eye of a small wheel. Nine
// batteries lie along both ways and feed the green gate at the top, where the
// helmet waits beside the side door that opens the way on.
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
              "########...##.....#######",  // 15  the climb's top | the spine | the drop's mouth, under the pulsing pair
              "#..........##...........#",  // 16
              "#..........##...........#",  // 17
              "#.....---..###########..#",  // 18  the last rung | the catch ledge; the chute beside it
              "#......g...##..........g#",  // 19  glass under each rung shows where it is | the drift: rocks loop their ovals
              "#....b.....##..........g#",  // 20
              "#...---....##..........g#",  // 21
              "#....g.....##...........#",  // 22
              "#..........##........b..#",  // 23  a battery at the drift's edge, taken off the chute's ledge
              "#...---....##.........###",  // 24
              "#....g.....##...........#",  // 25
              "#..........##...........#",  // 26
              "#.....---..##...........#",  // 27
              "#......g...#####..#######",  // 28  the floor under the drift, a hole to the wheel hall
              "#..........##...........#",  // 29  the wheel hall: four blades breathe out from (672, 1152)
              "#...---....##...........#",  // 30
              "#....g.....##...b.......#",  // 31
              "#..b.......##./#####\\...#",  // 32  the climb passes the small wheel's eye for a battery
              "#.---......##...........#",  // 33
              "#..g.......##...........#",  // 34
              "#..........####.........#",  // 35
              "#...---....##...........#",  // 36
              "#....g.....##......b....#",  // 37
              "#..........##...#####...#",  // 38
              "#.....---..##...........#",  // 39
              "#......g...##...........#",  // 40
              "#..........#####........#",  // 41
              "#...---....##...........#",  // 42
              "#....g.....##...........#",  // 43
              "#..........##g.../#######",  // 44  ledges down through the hall, a battery on every other
              "#..........##g..........#",  // 45
              "#####\\.....##...........#",  // 46  the climb's lower half: ledges left and right
              "#..........######\\......#",  // 47
              "#..........##...........#",  // 48
              "#..../####.##..........b#",  // 49
              "#..........##g.......####",  // 50
              "#..........##g..........#",  // 51
              "#####\\.....##...........#",  // 52
              "#..........#####.......g#",  // 53  the hex wheel's reach: six blades about (640, 1696)
              "#..........##..........g#",  // 54
              "#..../####.##.....b.....#",  // 55
              "#..........##....###....#",  // 56
              "#.b........##...........#",  // 57
              "#####\\.....##...........#",  // 58
              "#..........######\\......#",  // 59
              "#.......................#",  // 60  the bottom deck, open under the spine
              "#..../####..............#",  // 61
              "#......................g#",  // 62
              "#......................g#",  // 63
              "#####\\..................#",  // 64
              "#.......................#",  // 65
              "#.......................#",  // 66
              "#....w/####.............#",  // 67  dead beams in the nook's doorway
              "#....w..................#",  // 68
              "#\\.b.w..........S....../#",  // 69  the bottom deck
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
