// A field of fireballs with one way through: along the floor on a moving
// block, up the refreshers, round the blade and out along the top on the
// block that travels the ceiling.
#include "assets/ids/guk.h"
#include "gimmicks/block_simple.h"
#include "player/objPlayer.h"
#include "stages/guk/blocks.h"
#include "stages/guk/killers.h"
#include "stages/guk/room_look.h"

using namespace engine;
using namespace guk;

QLMR_ROOM(rGUKRoom16) {
  hall(r, 800, 608, 128, 448);
  r.place<objGUKMovingBlockH>(32, 32, [](objGUKMovingBlockH& m) {
    m.spd = 1.25;
    m.sprite_index = sprGUKMovingBlockR;
  });
  r.place<objGUKMovingBlockH>(352, 544, [](objGUKMovingBlockH& m) {
    m.spd = 2;
    m.sprite_index = sprGUKMovingBlockR;
  });
  r.place<objGUKSawBlade>(304, 272, [](objGUKSawBlade& s) { s.spd = 6; });
  for (double x : {576.0, 640.0, 704.0}) r.place<objGUKFallingBlock>(x, 160);
  r.place<objMiniBlock>(472, 232);
  grid(r, {
              "#########################",  //  0
              "#.....................o..",  //  1
              "#..........j..........o..",  //  2
              "ooooooooooooooo....oo.o..",  //  3
              "oooooooooooooooo...oo....",  //  4
              "ooooo..........oo..oooooo",  //  5
              "oooo..j....j....o..oooooo",  //  6
              "#oo...............ooooooo",  //  7
              "#o....oooooooo.....oooooo",  //  8
              "#o...oooooooooo.....ooooo",  //  9
              "#oo.ooooooooooooo....oooo",  // 10
              "#oo.oooooooooooooo....ooo",  // 11
              "#o..j....j...j....j....oo",  // 12
              "#o..........j...........o",  // 13
              "#ooo...oooooooooooo...ooo",  // 14
              "######.................##",  // 15
              "######..........j........",  // 16
              "######........oooooooo...",  // 17
              "#########################",  // 18
          });
}
