// Rooms of the stage's table that play never enters; only what they hold.
#include "gimmicks/block_simple.h"
#include "stages/guk/blocks.h"
#include "stages/guk/finale.h"

using namespace engine;

QLMR_ROOM(rGUKRoom11) {
  Placement& wall = r.place<objGUKNoGrappleBlock>(0, 0);
  wall.yscale = 42;
}

// A copy of the chase's finale objects at the same places.
QLMR_ROOM(room439) {
  r.width = 6816;
  r.height = 608;
  Placement& trigger = r.place<objGUKFinalTrigger>(480, 0);
  trigger.xscale = 1.5;
  trigger.yscale = 15;
  Placement& wall = r.place<objSlipBlock>(512, 0);
  wall.xscale = 2;
  wall.yscale = 15;
  r.place<objGUKTheGun>(400, 272);
}
