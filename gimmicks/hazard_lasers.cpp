/*
 * A laser kills the player at the end of a step if its `killer` is set and he touches it. Switches
 * control that flag: a bullet, or the start of a contact with the player, runs the switch's user
 * event, which derives the new state from its current frame. It then writes the state to all
 * switches of its kind and to the four laser kinds of its family. The plain and ceiling families
 * do not affect each other.
 */
#include "gimmicks/hazard_lasers.h"

#include "assets/ids/hazards.h"
#include "gimmicks/hazard_common.h"
#include "player/player.h"

using namespace engine;

void objLaser::ev_create() { killer = 0; }

void objLaser::ev_end_step() {
  // The test sees the whole step, so a switch flipped by a collision already counts.
  if (std::trunc(killer) > 0 && place_meeting(*this, x, y, objPlayer::kIndex)) scrKillPlayer();
}

// The parent's create event clears `killer`, so it has to run before a lit kind sets it.
#define QLMR_LASER_CREATE(Cls, Speed, Killer) \
  void Cls::ev_create() {                     \
    Parent::ev_create();                      \
    image_speed = Speed;                      \
    if (Killer) killer = 1;                   \
  }
// The plain kinds animate at 0.4 when lit and 0.1 when dark, the same speeds their switch applies.
// The ceiling kinds run at 0.3 either way, so theirs leaves the speed alone.
QLMR_LASER_CREATE(objLaserOffH, 0.1, false)
QLMR_LASER_CREATE(objLaserOnH, 0.4, true)
QLMR_LASER_CREATE(objLaserOffV, 0.1, false)
QLMR_LASER_CREATE(objLaserOnV, 0.4, true)
QLMR_LASER_CREATE(objCLaserOffH, 0.3, false)
QLMR_LASER_CREATE(objCLaserOnH, 0.3, true)
QLMR_LASER_CREATE(objCLaserOffV, 0.3, false)
QLMR_LASER_CREATE(objCLaserOnV, 0.3, true)
#undef QLMR_LASER_CREATE

namespace {
// Sets every laser of one kind lit or dark; speed < 0 leaves the animation alone.
template <class L>
void set_lasers(bool lit, int lit_sprite, int dark_sprite, double lit_speed, double dark_speed) {
  with<L>([&](L& l) {
    // Flag and sprite change together, so a laser that looks lit is also one that kills.
    l.killer = lit ? 1 : 0;
    l.sprite_index = lit ? lit_sprite : dark_sprite;
    double s = lit ? lit_speed : dark_speed;
    if (s >= 0) l.image_speed = s;
  });
}
}  // namespace

// `collision` remembers that the player is already touching. The first contact flips the lasers,
// further contacts do nothing, and the step event clears the flag once he is off; without it the
// lasers would flip on every step he stayed. The animation is stopped because the frame number
// holds the switch's state.
#define QLMR_SWITCH_COMMON(Cls)                                          \
  void Cls::ev_create() {                                                \
    collision = 0;                                                       \
    image_speed = 0;                                                     \
  }                                                                      \
  void Cls::ev_step() {                                                  \
    if (!place_meeting(*this, x, y, objPlayer::kIndex)) collision = 0;   \
  }                                                                      \
  void Cls::col_objPlayer(objPlayer&) {                                  \
    if (!truth(collision)) event_user(0);                                \
    collision = 1;                                                       \
  }
QLMR_SWITCH_COMMON(objLaserSwitch)
QLMR_SWITCH_COMMON(objCLaserSwitch)
#undef QLMR_SWITCH_COMMON

void objLaserSwitch::col_objBullet(objBullet& other) {
  // Destroying the bullet keeps it from flipping the switch again on the next step. Bullets do not
  // consult `collision`, so a shot works even while the player stands at the switch.
  other.instance_destroy();
  event_user(0);
}

void objCLaserSwitch::col_objBullet(objBullet& other) {
  event_user(0);
  other.instance_destroy();
}

void objLaserSwitch::ev_user(int n) {
  if (n != 0) return;
  hazards::play(sndLaserSwitch);
  // Frame 0: every laser as placed; frame 1: every laser inverted.
  bool inverted = req(image_index, 0);
  // The new state has to be worked out before this loop, which also overwrites this switch's own
  // frame. Since all switches end on the same frame, any of them can undo the change.
  with<objLaserSwitch>([&](objLaserSwitch& s) { s.image_index = inverted ? 1 : 0; });
  // From frame 0 the Off kinds light up and the On kinds go dark; the next use, from frame 1, puts
  // each back as placed.
  set_lasers<objLaserOffH>(inverted, sprLaserOnH, sprLaserOffH, 0.4, 0.1);
  set_lasers<objLaserOffV>(inverted, sprLaserOnV, sprLaserOffV, 0.4, 0.1);
  set_lasers<objLaserOnH>(!inverted, sprLaserOnH, sprLaserOffH, 0.4, 0.1);
  set_lasers<objLaserOnV>(!inverted, sprLaserOnV, sprLaserOffV, 0.4, 0.1);
}

void objCLaserSwitch::ev_user(int n) {
  if (n != 0) return;
  hazards::play(sndCeilingSwitch);
  bool inverted;
  // Only frames 0 and 1 stand for a state. On any other frame the sound has played but nothing
  // flips.
  if (req(image_index, 0))
    inverted = true;
  else if (req(image_index, 1))
    inverted = false;
  else
    return;
  with<objCLaserSwitch>([&](objCLaserSwitch& s) { s.image_index = inverted ? 1 : 0; });
  hazards::swap_ceiling_lasers(inverted);
}

// Sets a given state and does not toggle, so repeating a call with the same value changes nothing.
// It leaves the switches' frames alone: a caller has to set those too, or the next use of a switch
// starts from the old state.
void hazards::swap_ceiling_lasers(bool inverted) {
  set_lasers<objCLaserOffH>(inverted, sprCLaserOnH, sprCLaserOffH, -1, -1);
  set_lasers<objCLaserOffV>(inverted, sprCLaserOnV, sprCLaserOffV, -1, -1);
  set_lasers<objCLaserOnH>(!inverted, sprCLaserOnH, sprCLaserOffH, -1, -1);
  set_lasers<objCLaserOnV>(!inverted, sprCLaserOnV, sprCLaserOffV, -1, -1);
}

QLMR_REGISTER(objLaser, d.sprite = -1; d.depth = 0;);
// Each kind's sprite here matches the `killer` value its create event gives it, so lasers look
// right before any switch is used.
QLMR_REGISTER(objLaserOffH, d.sprite = sprLaserOffH; d.depth = 0;);
QLMR_REGISTER(objLaserOnH, d.sprite = sprLaserOnH; d.depth = 0;);
QLMR_REGISTER(objLaserOffV, d.sprite = sprLaserOffV; d.depth = 0;);
QLMR_REGISTER(objLaserOnV, d.sprite = sprLaserOnV; d.depth = 0;);
QLMR_REGISTER(objCLaserOffH, d.sprite = sprCLaserOffH; d.depth = 0;);
QLMR_REGISTER(objCLaserOnH, d.sprite = sprCLaserOnH; d.depth = 0;);
QLMR_REGISTER(objCLaserOffV, d.sprite = sprCLaserOffV; d.depth = 0;);
QLMR_REGISTER(objCLaserOnV, d.sprite = sprCLaserOnV; d.depth = 0;);
QLMR_REGISTER(objLaserSwitch, d.sprite = sprSwitch; d.depth = 0; d.collide(&objLaserSwitch::col_objBullet);
              d.collide(&objLaserSwitch::col_objPlayer););
QLMR_REGISTER(objCLaserSwitch, d.sprite = sprCeilingSwitch; d.depth = 0; d.collide(&objCLaserSwitch::col_objBullet);
              d.collide(&objCLaserSwitch::col_objPlayer););
