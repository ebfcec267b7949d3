/*
 * Handles refreshers that restore the Kid's air jump, and a button that moves booster blocks. The
 * shot and toggle kinds act on user event 0 and share dreamLendDoubleJump, which leaves a hidden
 * helper behind to end the loan. The touch refresher works by collision instead, hiding itself and
 * setting an alarm for its return. Several objects keep their state in what is drawn: the image
 * index or the visible flag.
 */
#include "stages/dream/gim/refreshers.h"

#include "assets/ids/dream_gim.h"
#include "assets/ids/hazards.h"
#include "frame/globals.h"
#include "gimmicks/hazard_common.h"
#include "gimmicks/hazard_triggers.h"

using namespace engine;

void dreamLendDoubleJump() {
  with<objPlayer>([](objPlayer& p) {
    // Tested before numJumps becomes 2, as that value is the only sign of a loan. A second
    // refresher hit during the loan finds 2 and adds no second helper.
    if (req(p.numJumps, 1)) instance_create<objKRefresherRemoveJumpAgain>(0, 0);
    p.numJumps = 2;
    p.djump = 1;
  });
}

void objKShootRefresherR::ev_user(int n) {
  if (n != 0 || !req(image_index, 0)) return;
  image_index = 1;  // spent until the room starts again
  hazards::play(sndShootRefresher);
  dreamLendDoubleJump();
}

void objKToggleRefresherR::ev_create() {
  image_speed = 0;
  active = 1;
}

void objKToggleRefresherR::ev_room_start() {
  if (!truth(active)) image_index = 1;
}

void objKToggleRefresherR::ev_user(int n) {
  if (n != 0 || !truth(active)) return;
  // The object that was hit is flipped along with the rest: members at 1, 0, 0 become 0, 1, 1.
  // Only an active member can start the swap.
  with<objKToggleRefresherR>([](objKToggleRefresherR& r) {
    r.active = truth(r.active) ? 0 : 1;
    r.image_index = truth(r.active) ? 0 : 1;
  });
  hazards::play(sndShootRefresher);
  dreamLendDoubleJump();
}

// A djump of 0 means the lent jump has been used. Until then, or while there is no Kid, the helper
// waits.
void objKRefresherRemoveJumpAgain::ev_end_step() {
  objPlayer* kid = first<objPlayer>();
  if (!kid || !req(kid->djump, 0)) return;
  with<objPlayer>([](objPlayer& p) { p.numJumps = 1; });
  instance_destroy();
}

void objectTibboRefresher::ev_create() {
  refreshTime = -1;
  trg = 0;
}

void objectTibboRefresher::ev_step() { image_yscale = global.grav; }

void objectTibboRefresher::ev_alarm(int n) {
  if (n == 0) visible = true;
}

void objectTibboRefresher::ev_room_start() { hazards::trigger_entry(trg) = 0; }

void objectTibboRefresher::col_objPlayer(objPlayer&) {
  // The trap is sprung even by a spent refresher.
  hazards::trigger_entry(trg) = 1;
  if (!visible) return;
  with<objPlayer>([](objPlayer& p) {
    // Three jumps take an air jump in halves, so the touch gives half.
    if (req(p.numJumps, 2)) {
      p.djump = 1;
    } else {
      // From 0 a touch gives 0.5 and a second gives 1, where the cap holds it.
      p.djump += 0.5;
      if (p.djump > 1) p.djump = 1;
    }
  });
  visible = false;
  // With the default of -1 the alarm stays off and the refresher does not come back by itself.
  alarm[0] = refreshTime;
}

void objMokebboBoosterblockmover::ev_create() {
  trg = 0;
  image_speed = 0;
}

void objMokebboBoosterblockmover::ev_step() {
  if (!req(image_index, 1)) return;
  with<objBoosterBlock>([](objBoosterBlock& b) {
    // Slides 2 pixels a step, so the full 64 take 32 steps. The max stops an odd remainder from
    // overshooting, and the test leaves alone a block already further left.
    if (b.x > b.xstart - 64) b.x = engine::max(b.x - 2, b.xstart - 64);
  });
}

void objMokebboBoosterblockmover::ev_room_start() { hazards::trigger_entry(trg) = 0; }

void objMokebboBoosterblockmover::col_objBullet(objBullet&) {
  if (req(image_index, 0)) image_index = 1;
}

QLMR_REGISTER(objKShootRefresherR, d.sprite = sprShootRefresherRFenk; d.depth = 0;);
QLMR_REGISTER(objKShootRefresherL, d.sprite = sprShootRefresherLFenk; d.depth = 0;);
QLMR_REGISTER(objKToggleRefresherR, d.sprite = sprToggleShootRefresherR; d.depth = 0;);
QLMR_REGISTER(objKToggleRefresherL, d.sprite = sprToggleShootRefresherL; d.depth = 0;);
QLMR_REGISTER(objFenkFixedToggleShootRefresherR, d.sprite = sprToggleShootRefresherRFenk; d.depth = 0;
              d.collide(&objFenkFixedToggleShootRefresherR::col_objBullet););
QLMR_REGISTER(objFenkFixedToggleShootRefresherL, d.sprite = sprToggleShootRefresherLFenk; d.depth = 0;
              d.collide(&objFenkFixedToggleShootRefresherL::col_objBullet););
QLMR_REGISTER(objKRefresherRemoveJumpAgain, d.visible = false; d.depth = 0;);
QLMR_REGISTER(objectTibboRefresher, d.sprite = sprJumpRefresher; d.depth = 0;
              d.collide(&objectTibboRefresher::col_objPlayer););
QLMR_REGISTER(objMokebboBoosterblockmover, d.sprite = sprButton; d.depth = 0;
              d.collide(&objMokebboBoosterblockmover::col_objBullet););
