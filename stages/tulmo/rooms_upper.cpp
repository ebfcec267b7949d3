// The upper room over the main room's right half: the one switch of the
// first rooms. Coming up the right shaft in fire, lava seals the way out to the
// secret room: left along the fire lane over its lava, up through the gap in its
// roof into the upper lane, over its lava and off its end, past the lava cell
// hanging over the hole, onto the switch's ledge (ice). Off the ledge over the
// hole and under the slab's end, along the floor lane in low hops (the ice
// hangs from the slab), over the shaft and into the seal, now dark. Coming back
// the same way to the switch again (fire), the drop off the ledge's end must
// clear the lava by the hole, so the Kid goes down in fire.
#include "assets/rooms.h"
#include "player/objPlayer.h"
#include "stages/tulmo/room_look.h"
#include "stages/tulmo/switch.h"
#include "stages/tulmo/traps.h"

using namespace engine;
using namespace tulmo;

QLMR_ROOM(rTulmo01_2) {
  mountainRoom(r, 1600, 608, true);
  grid(r, {
      //0         1         2         3         4
      //01234567890123456789012345678901234567890123456789
      "#................................................#",  //  0
      "#................................................#",  //  1
      "#................................................#",  //  2
      "#................................................#",  //  3
      "#.......####.....................................#",  //  4
      "#................................................#",  //  5
      "#...................##########...................#",  //  6
      "#..................I.......I.....................#",  //  7  the upper lane under its roof; its ice only ever glows behind the Kid
      "#..###...........................................#",  //  8
      "#...................L..I..L........L.............#",  //  9
      "#.................#############...########.......#",  // 10  the gap at 31-33 up from the fire lane
      "#.............................#.....I...I........#",  // 11
      "#.............................#L.................#",  // 12
      "#...............L.............#L.....LL.......####",  // 13  the fire lane in from the shaft; lava hangs over the hole
      "#......................#####################....L.",  // 14  the slab, its end clear of the hole; lava seals the way out to the secret room
      "#..........#####...........I.....I.....II..L....L.",  // 15  the switch's ledge; ice hangs over the floor lane, never over its floor ice
      "#..........................................L....##",  // 16
      "#..............LL.......I.....I.....I......L....##",  // 17  lava by the way down; single ice cells on the floor lane
      "#################...########################...###",  // 18  up from the main room at 544 and 1408
  });
  r.place<objPlayerStart>(1504, 544);
  r.place<objTulmoSwitchState>(432, 448);
  for (double wx : {544.0, 1408.0}) {
    Placement& down = r.place<objTulmoRTM_Warp>(wx, 592, [](objTulmoRTM_Warp& w) {
      w.roomTo = rTulmo01;
      w.addX = 800;
    });
    down.xscale = 3;
  }
  Placement& secret = r.place<objTulmoRTM_Warp>(1584, 448, [](objTulmoRTM_Warp& w) { w.roomTo = rTulmo01_Secret; });
  secret.yscale = 2;
  themeObjects(r, true, true);
}
