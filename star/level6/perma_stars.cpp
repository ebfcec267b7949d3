/*
 * Gives three jump stars one shared behaviour through a macro: touching one sets the Kid's jump
 * count and records the same count in the globals. The macro supplies the create and collision
 * events, and the registrations below bind each collision handler to its class.
 */
#include "star/level6/perma_stars.h"

#include "assets/ids/hazards.h"
#include "frame/globals.h"
#include "gimmicks/hazard_common.h"

using namespace engine;

// A Kid who already has the star's count returns early, so neither take nor the write to the
// global happens.
#define QLMR_PERMA_EVENTS(Cls, Jumps, Snd)                      \
  void Cls::ev_create() {                                       \
    effect = 0;                                                 \
    xs = 1;                                                     \
    ys = 1;                                                     \
    aa = 1;                                                     \
  }                                                             \
  void Cls::col_objPlayer(objPlayer& other) {                   \
    if (req(other.numJumps, Jumps)) return;                     \
    take(other, Jumps, Snd);                                    \
    global.permaNumJumps = Jumps;                               \
  }
// The number serves as the count tested, the count given and the count recorded, so the three
// cannot drift apart.
QLMR_PERMA_EVENTS(objPermaSingleJumpStar, 1, sndLoseStar)
QLMR_PERMA_EVENTS(objPermaDoubleJumpStar, 2, sndLoseStar)
QLMR_PERMA_EVENTS(objPermaTripleJumpStar, 3, sndGainStar)
#undef QLMR_PERMA_EVENTS

QLMR_REGISTER(objPermaSingleJumpStar, d.sprite = sprSingleJumpStar; d.depth = 0;
              d.collide(&objPermaSingleJumpStar::col_objPlayer););
QLMR_REGISTER(objPermaDoubleJumpStar, d.sprite = sprDoubleJumpStar; d.depth = 0;
              d.collide(&objPermaDoubleJumpStar::col_objPlayer););
QLMR_REGISTER(objPermaTripleJumpStar, d.sprite = sprTripleJumpStar; d.depth = 0;
              d.collide(&objPermaTripleJumpStar::col_objPlayer););
