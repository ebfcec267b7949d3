/*
 * Animates the vines and the flames, and registers their sprites. White and black vines watch
 * global.vine7 on each step and switch between a bright, moving look and a dim, still one. Fire
 * vines only set their animation speed, and the plain vines have no events at all. Flames drift
 * from a random start and destroy themselves.
 */
#include "gimmicks/field_vines.h"

#include "assets/ids/hazards.h"
#include "frame/globals.h"

using namespace engine;

namespace {
// usable_when: the value of global.vine7 under which this colour can be used.
template <class V>
void pair_vine_step(V& v, double usable_when) {
  // `a` records the look already applied, so the writes happen only on a change. A white vine
  // (usable at 0) that sees 1 goes to alpha 0.3 and stops; back at 0 it brightens again. A value
  // that is neither 0 nor 1 keeps the present look.
  double state = global.vine7;
  bool usable = req(state, usable_when);
  if (usable && req(v.a, 1)) {
    v.a = 0;
    v.image_alpha = 1;
    v.image_speed = 0.2;
  } else if (!usable && req(state, 1 - usable_when) && req(v.a, 0)) {
    v.a = 1;
    v.image_alpha = 0.3;
    v.image_speed = 0;
  }
}
}  // namespace

// Vines start as usable; if global.vine7 says otherwise, the first step dims them.
#define QLMR_PAIR_VINE_EVENTS(Cls, UsableWhen) \
  void Cls::ev_create() {                      \
    image_speed = 0.2;                         \
    a = 0;                                     \
  }                                            \
  void Cls::ev_step() { pair_vine_step(*this, UsableWhen); }
// White passes 0 and black passes 1, so at either value one colour is bright and the other dim.
QLMR_PAIR_VINE_EVENTS(objWhiteVineR, 0)
QLMR_PAIR_VINE_EVENTS(objWhiteVineL, 0)
QLMR_PAIR_VINE_EVENTS(objBlackVineR, 1)
QLMR_PAIR_VINE_EVENTS(objBlackVineL, 1)
#undef QLMR_PAIR_VINE_EVENTS

void objFireVineR::ev_create() { image_speed = 0.2; }
void objFireVineL::ev_create() { image_speed = 0.2; }

void objFirePart::ev_create() {
  hspeed = random_range(-2, 2);
  vspeed = random_range(-1, 5);
  image_speed = 0.15;
  // Negative gravity pulls upwards under the default direction: a flame that starts down at 5
  // stops falling after 25 steps and then rises.
  gravity = -0.2;
}

void objFirePart::ev_animation_end() { instance_destroy(); }

// The two wall-jump strips have depth 11, so they are drawn behind the vines at depth 0.
QLMR_REGISTER(objWalljumpR, d.sprite = sprWalljumpR; d.depth = 11;);
QLMR_REGISTER(objWalljumpL, d.sprite = sprWalljumpL; d.depth = 11;);
QLMR_REGISTER(objRedVineR, d.sprite = sprRedVineR; d.depth = 0;);
QLMR_REGISTER(objRedVineL, d.sprite = sprRedVineL; d.depth = 0;);
QLMR_REGISTER(objIceVineR, d.sprite = sprIceVineR; d.depth = 0;);
QLMR_REGISTER(objIceVineL, d.sprite = sprIceVineL; d.depth = 0;);
QLMR_REGISTER(objBlueVineR, d.sprite = sprBlueVineR; d.depth = 0;);
QLMR_REGISTER(objBlueVineL, d.sprite = sprBlueVineL; d.depth = 0;);
QLMR_REGISTER(objYellowVineR, d.sprite = sprYellowVineR; d.depth = 0;);
QLMR_REGISTER(objYellowVineL, d.sprite = sprYellowVineL; d.depth = 0;);
QLMR_REGISTER(objPurpleVineR, d.sprite = sprPurpleVineR; d.depth = 0;);
QLMR_REGISTER(objPurpleVineL, d.sprite = sprPurpleVineL; d.depth = 0;);
QLMR_REGISTER(objWhiteVineR, d.sprite = sprWhiteVineR; d.depth = 0;);
QLMR_REGISTER(objWhiteVineL, d.sprite = sprWhiteVineL; d.depth = 0;);
QLMR_REGISTER(objBlackVineR, d.sprite = sprBlackVineR; d.depth = 0;);
QLMR_REGISTER(objBlackVineL, d.sprite = sprBlackVineL; d.depth = 0;);
QLMR_REGISTER(objFireVineR, d.sprite = sprFireVineR; d.depth = 0;);
QLMR_REGISTER(objFireVineL, d.sprite = sprFireVineL; d.depth = 0;);
QLMR_REGISTER(objFirePart, d.sprite = sprFirePart; d.depth = 0;);
