/*
 * Throws the Kid upward when he touches a ball and gives back his air jumps through refreshers and
 * water. Two helpers carry most of it: bounce() sets his speed, and wexa::refill() raises djump by
 * an amount that depends on numJumps. Refreshers and water spikes reach refill() through user
 * event 0, while overlapping water sets djump straight to 1. Macros stamp out the classes that
 * differ in little but name and sprite.
 */
#include "stages/wexa/balls.h"

#include "assets/ids/hazards.h"
#include "assets/ids/wexa.h"
#include "assets/rooms.h"
#include "frame/globals.h"

using namespace engine;

namespace {
// Larger depths are drawn further back, so the water lies behind the balls, and both lie behind
// the vines at depth 11.
constexpr double kBallDepth = 1200000005;
constexpr double kWaterDepth = 1410065413;

// The speed is set, not added, so the Kid leaves at the same speed whether he was falling or
// rising. A touch that lasts several steps just sets it again.
void bounce() {
  // Not times the gravity: a ball always throws upward on the screen.
  with<objPlayer>([](objPlayer& k) { k.vspeed = -8.5; });
}
}  // namespace

namespace wexa {
// With numJumps at 2 one call is enough. Otherwise djump goes from 0 to 0.5 to 1 over two calls,
// and the cap keeps a third from storing more than one jump.
void refill(objPlayer& kid) {
  if (req(kid.numJumps, 2)) {
    kid.djump = 1;
  } else {
    kid.djump += 0.5;
    if (kid.djump > 1) kid.djump = 1;
  }
}
}  // namespace wexa

// The depth of 100 replaces kBallDepth for this instance and brings it in front of the water, but
// still behind things at depth 11.
#define QLMR_WEXA_BALL_EVENTS(Cls)                     \
  void Cls::ev_create() {                              \
    if (room == rStarLevel5) depth = 100;              \
  }                                                    \
  void Cls::col_objPlayer(objPlayer&) { bounce(); }
QLMR_WEXA_BALL_EVENTS(objWexa_Bouncy)
#undef QLMR_WEXA_BALL_EVENTS
// Only the round ball changes its depth in the star stage.
#define QLMR_WEXA_BALL_EVENTS(Cls) \
  void Cls::ev_create() {}         \
  void Cls::col_objPlayer(objPlayer&) { bounce(); }
QLMR_WEXA_BALL_EVENTS(objWexa_VBouncy)
QLMR_WEXA_BALL_EVENTS(objWexa_HBouncy)
QLMR_WEXA_BALL_EVENTS(objWexa_BouncyMini)
QLMR_WEXA_BALL_EVENTS(objWexa_BouncyMini2)
#undef QLMR_WEXA_BALL_EVENTS

namespace {
// The frame doubles as the used flag, 0 for fresh and 1 for spent, so the animation must stand
// still or it would change the flag.
void refresherCreate(Instance& r) {
  r.image_index = 0;
  r.image_speed = 0;
}

// Once a visit: nothing sets the frame back.
void refresherUse(Instance& r) {
  // Leaves before the sound and the refill, so a second hit on a spent refresher does nothing.
  if (rne(r.image_index, 0)) return;
  r.image_index = 1;
  audio_play_sound(sndShootRefresher, 0, false);
  with<objPlayer>([](objPlayer& k) { wexa::refill(k); });
}
}  // namespace

void objWexa_ShootRefresherR::ev_create() { refresherCreate(*this); }
void objWexa_ShootRefresherR::ev_user(int n) {
  if (n == 0) refresherUse(*this);
}
void objWexa_ShootRefresherL::ev_create() { refresherCreate(*this); }
// Both sides share one helper, and this override keeps the different base class from changing how
// the left one refills.
void objWexa_ShootRefresherL::ev_user(int n) {
  if (n == 0) refresherUse(*this);
}

// The base handler runs first, so the djump set here is the value that stands, whatever the base
// does to it.
void objWexa_Water3::col_objPlayer(objPlayer& other) {
  objWater2::col_objPlayer(other);
  with<objPlayer>([](objPlayer& k) { k.djump = 1; });
}

// The two routes give different amounts: user event 0 goes through refill() and may add just half
// a jump, while overlap gives the whole jump whatever numJumps is.
#define QLMR_WEXA_WATER_SPIKE_EVENTS(Cls)                           \
  void Cls::ev_user(int n) {                                        \
    if (n == 0) with<objPlayer>([](objPlayer& k) { wexa::refill(k); }); \
  }                                                                 \
  void Cls::col_objPlayer(objPlayer& other) {                       \
    objWater2::col_objPlayer(other);                                \
    with<objPlayer>([](objPlayer& k) { k.djump = 1; });             \
  }
QLMR_WEXA_WATER_SPIKE_EVENTS(objWexa_WaterSpikeUp)
QLMR_WEXA_WATER_SPIKE_EVENTS(objWexa_WaterSpikeRight)
QLMR_WEXA_WATER_SPIKE_EVENTS(objWexa_WaterSpikeLeft)
QLMR_WEXA_WATER_SPIKE_EVENTS(objWexa_WaterSpikeDown)
#undef QLMR_WEXA_WATER_SPIKE_EVENTS

#define QLMR_WEXA_BALL_DEF(Cls, Spr) \
  QLMR_REGISTER(Cls, d.sprite = Spr; d.depth = kBallDepth; d.collide(&Cls::col_objPlayer););
QLMR_WEXA_BALL_DEF(objWexa_Bouncy, sprWexa_Bouncy)
QLMR_WEXA_BALL_DEF(objWexa_VBouncy, sprWexa_VBouncy)
QLMR_WEXA_BALL_DEF(objWexa_HBouncy, sprWexa_HBouncy)
QLMR_WEXA_BALL_DEF(objWexa_BouncyMini, sprWexa_BouncyMini)
QLMR_WEXA_BALL_DEF(objWexa_BouncyMini2, sprWexa_BouncyMini2)
#undef QLMR_WEXA_BALL_DEF

QLMR_REGISTER(objWexa_ShootRefresherR, d.sprite = sprWexa_ShootRefresherR; d.depth = 0;);
QLMR_REGISTER(objWexa_ShootRefresherL, d.sprite = sprWexa_ShootRefresherL; d.depth = 0;);
QLMR_REGISTER(objWexa_TJumpR, d.sprite = sprtWexa_TJumpR; d.depth = 11;);
QLMR_REGISTER(objWexa_TJumpL, d.sprite = sprWexa_TJumpL; d.depth = 11;);
QLMR_REGISTER(objWexa_VineR, d.sprite = sprWexa_VineR; d.depth = 11;);
QLMR_REGISTER(objWexa_DarkVineR, d.sprite = sprWexa_DarkVineR; d.depth = 11;);
QLMR_REGISTER(objWexa_VineL, d.sprite = sprWexa_VineL; d.depth = 11;);
QLMR_REGISTER(objWexa_DarkVineL, d.sprite = sprWexa_DarkVineL; d.depth = 11;);
QLMR_REGISTER(objWexa_Water3, d.sprite = sprWexa_Water3; d.depth = kWaterDepth;
              d.collide(&objWexa_Water3::col_objPlayer););
#define QLMR_WEXA_WATER_SPIKE_DEF(Cls, Spr) \
  QLMR_REGISTER(Cls, d.sprite = Spr; d.depth = kWaterDepth; d.collide(&Cls::col_objPlayer););
QLMR_WEXA_WATER_SPIKE_DEF(objWexa_WaterSpikeUp, sprWexa_WaterSpikeUp)
QLMR_WEXA_WATER_SPIKE_DEF(objWexa_WaterSpikeRight, sprWexa_WaterSpikeRight)
QLMR_WEXA_WATER_SPIKE_DEF(objWexa_WaterSpikeLeft, sprWexa_WaterSpikeLeft)
QLMR_WEXA_WATER_SPIKE_DEF(objWexa_WaterSpikeDown, sprWexa_WaterSpikeDown)
#undef QLMR_WEXA_WATER_SPIKE_DEF
