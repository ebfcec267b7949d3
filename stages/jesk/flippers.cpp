/*
 * Turns a shot at an armed panel into one gravity flip. image_index holds the state, 0 armed and 1
 * used; bullet and player contacts both go through ev_user(0), which ignores a used panel. A panel
 * whose trg is 0 or more watches that slot of global.trigger, and the first to see it set re-arms
 * the whole group. With trg at -1, ev_step does nothing.
 */
#include "stages/jesk/flippers.h"

#include <cmath>

#include "assets/ids/hazards.h"
#include "assets/ids/jesk.h"
#include "frame/globals.h"
#include "frame/scripts.h"
#include "gimmicks/field_yoshi.h"
#include "gimmicks/hazard_common.h"
#include "player/player.h"
#include "stages/jesk/sparkles.h"

using namespace engine;

void scrJeskFlipGravMome() {
  if (instance_exists<objYoshiControl>()) return;
  global.grav = -global.grav;
  with<objPlayer>([](objPlayer& k) {
    k.djump = 1;
    // Dropping the old sign first makes these follow the new global.grav, whatever direction they
    // had before.
    k.jump = std::fabs(k.jump) * global.grav;
    k.jump2 = std::fabs(k.jump2) * global.grav;
    k.gravity = std::fabs(k.gravity) * global.grav;
    scrSetPlayerMask(k);
    // Together the two moves shift the Kid 6 pixels along the new gravity, or 2 with dotkid set:
    // going from 1 to -1 lowers y by 6.
    if (!truth(global.dotkid)) k.y += 4 * global.grav;
    k.y += 2 * global.grav;
  });
}

void objJeskShootFlipperR::ev_create() {
  image_speed = 0;
  trg = -1;
  triggered = 0;
  left = is<objJeskShootFlipperL>() ? 1 : 0;
}

void objJeskShootFlipperR::ev_user(int n) {
  if (n != 0 || !req(image_index, 0)) return;
  image_index = 1;
  hazards::play(sndShootRefresher);
  scrJeskFlipGravMome();
  triggered = 0;
}

void objJeskShootFlipperR::sparkleColumn() {
  for (double i = 2; i < 32 * image_yscale; i += 4) {
    auto* s = instance_create<objJeskSparkle>(x + 2 + 27 * left, y + i);
    s->direction = 180 * left;
  }
}

void objJeskShootFlipperR::ev_step() {
  // triggered stays 1 from a re-arming until the panel is used, so meanwhile this panel neither
  // re-arms the group nor clears the slot.
  if (trg < 0 || !req(triggered, 0)) return;
  auto slot = static_cast<size_t>(trg);
  if (slot >= global.trigger.size() || !truth(global.trigger[slot])) return;
  // The first of the group to see its switch re-arms them all and clears it.
  with<objJeskShootFlipperR>([&](objJeskShootFlipperR& f) {
    if (!req(f.trg, trg)) return;
    f.image_index = 0;
    f.sparkleColumn();
    f.triggered = 1;
  });
  image_index = 0;
  sparkleColumn();
  triggered = 1;
  global.trigger[slot] = 0;
}

void objJeskShootFlipperR::col_objBullet(objBullet& other) {
  // A bullet inside the panel uses it only moving toward the panel's open side.
  double wanted = truth(left) ? 0 : 180;
  if (req(other.direction, wanted)) ev_user(0);
}

void objJeskShootFlipperR::col_objPlayer(objPlayer& other) {
  double facing = truth(left) ? 1 : -1;
  if (scrButtonCheckPressed(global.shootButton) && req(other.xScale, facing)) ev_user(0);
}

QLMR_REGISTER(objJeskShootFlipperR, d.sprite = sprJeskShootFlipperR; d.depth = 0;
              d.collide(&objJeskShootFlipperR::col_objBullet); d.collide(&objJeskShootFlipperR::col_objPlayer););
QLMR_REGISTER(objJeskShootFlipperL, d.sprite = sprJeskShootFlipperL; d.depth = 0;);
