// A field of fireballs with one way through, back and forth: right along the
// floor on the moving block under a ceiling of fire, up the ledges on the
// right, left along the stones under the blade, up the left wall and right
// again over the top run to the exit.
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
  // The middle stone of the top run gives way under him.
  for (double x : {416.0, 448.0, 480.0}) r.place<objGUKFallingBlock>(x, 128);
  r.place<objMiniBlock>(472, 232);
  grid(r, {
              "#########################",  //  0
              "o.ooo....o....o....o....o",  //  1
              "oo.....j....j....j.......",  //  2
              "ooo......................",  //  3
              "oo..##oo###oo...oo###oo##",  //  4
              "o...ooooooooooooooooooooo",  //  5
              "o.j#...ooooo........ooooo",  //  6
              "o.......ooo.............o",  //  7
              "o#...j..o.o.j...j.......o",  //  8
              "o.......................o",  //  9
              "#####oo#####oo##oo##....#",  // 10
              "#ooooooooooooooooooo..###",  // 11
              "#ooooooooooooooooooo.j.o#",  // 12
              "#ooo###ooooooooooooo##..#",  // 13
              "#ooo...ooooooooooooo...o#",  // 14
              "######..oooooooooooo..###",  // 15
              "######..........j.....oo#",  // 16
              "###########.oooooooooooo#",  // 17
              "#########################",  // 18
          });
}
