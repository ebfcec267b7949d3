/*
 * A bullet costs the thrower one hp, then iframes must fall to zero before another counts.
 */
#include "stages/teku/enemies.h"
#include "assets/ids/blocks.h"
#include "assets/ids/hazards.h"

using namespace engine;

namespace {
constexpr double kInvulnerableSteps = 11;
}

void objBetterBlockHammerBroTekuBeku::col_objBullet(objBullet& other) {
  if (hp > 0 && iframes <= 0) {
    hp -= 1;
    // At 0 hp the outer test fails, so later bullets can't run ev_user(0) again.
    if (hp <= 0) {
      ev_user(0);
    } else {
      iframes = kInvulnerableSteps;
      audio_play_sound(sndBossHit, 0, false);
    }
  }
  // Bullets that do no damage are used up too.
  other.instance_destroy();
}

QLMR_REGISTER(objBetterBlockHammerBroTekuBeku, d.sprite = sprBetterBlockHammerBro;
              d.collide(&objBetterBlockHammerBroTekuBeku::col_objBullet);
              d.collide(&objBetterBlockHammerBroTekuBeku::col_objPlayer););
QLMR_REGISTER(objTekuInvisableKillerBlock, d.sprite = sprKillerBlock; d.visible = false; d.depth = 0;);
