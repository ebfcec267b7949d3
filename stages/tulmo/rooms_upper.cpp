// The upper room over the main room's right half: the one switch of the
// first rooms. Coming up the right shaft in fire, lava seals the way out to the
// secret room: over to the switch at the far end and back across the ice pits
// in ice; coming back, the switch again, so the Kid goes down in fire.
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
      "#................................................#",  //  0  no roof: no jump reaches it
      "#................................................#",  //  1
      "#................................................#",  //  2
      "#................................................#",  //  3
      "#................................................#",  //  4
      "#................................................#",  //  5
      "#................................................#",  //  6
      "#................................................#",  //  7
      "#.............................#####..............#",  //  8
      "#.......................................####.....#",  //  9
      "#.....#####......................................#",  // 10
      "#.......................##############...........#",  // 11
      "#........................LLLLLLLLLLLL............#",  // 12  lava under the roof
      "#..####.......................................####",  // 13
      "#...............................................L.",  // 14  lava seals the way out to the secret room
      "#..........#####................................L.",  // 15  the switch's ledge
      "#...............................................##",  // 16
      "#.......................LIIII##IIII##IIII.......##",  // 17  ice pits between the stones; the start stands free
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
