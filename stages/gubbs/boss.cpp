/*
 * Runs a survival fight on a countdown: each step with a player present advances t, takes one from
 * bossHP and runs the attack timeline. The health left when endFight runs decides whether the
 * secret item appears before the exit.
 */
#include "stages/gubbs/boss.h"

#include "assets/ids/blocks.h"
#include "assets/ids/gubbs.h"
#include "assets/rooms.h"
#include "frame/globals.h"
#include "frame/scripts.h"
#include "gimmicks/hazard_togglespikes.h"
#include "stageflow/objItems.h"
#include "stages/gubbs/cherries.h"
#include "stages/gubbs/warps.h"

using namespace engine;

namespace {
constexpr int kSecretItem = 3;
constexpr double kWarpHidden = 1000;  // how far below the exit waits while the secret is out
}  // namespace

void objGubbBoss::ev_create() {
  image_alpha = 0.75;
  t = 0;
  xx = 0;
  yy = 0;
  ang1 = 0;
  spd = 0;
  infjump = 0;
  // Stopped first, so every attempt starts the track from its beginning.
  scrStopMusic();
  scrPlayMusic(musBambooSwordGubb, false);
  // A timer in steps rather than damage to deal; it is drawn as the time left.
  bossHP = 5685;
  playerHP = 8;
  // Two lost points still earn the secret: 8 - 2 = 6 passes, 5 does not.
  secretRequiredHP = 6;
  fuck = 0;
}

void objGubbBoss::ev_step() {
  // With no player, t and bossHP stand still, while the backdrop timeline below keeps running.
  if (objPlayer* kid = first<objPlayer>()) {
    if (req(infjump, 1)) kid->djump = 1;
    t += 1;
    bossHP -= 1;
    gubbs::runAttackTimeline(*this);
  }
  if (!truth(global.debugNoDeath)) {
    if (objPlayer* kid = first<objPlayer>()) {
      // Counts down the faded steps: from 3, the Kid is half transparent for three steps and solid
      // on the fourth.
      if (fuck > 0) {
        kid->image_alpha = 0.5;
        fuck -= 1;
      } else {
        kid->image_alpha = 1;
      }
    }
  }
  gubbs::runBackdropTimeline(*this);
}

void objGubbBoss::ev_user(int n) {
  if (n == 0) cherryRain();
}

// Forty cherries, 22 apart from x 0 to 858. Gravity points up (90), so it brakes the fall: 12 /
// 0.25 = 48 steps to a halt, then they rise.
void objGubbBoss::cherryRain() {
  xx = 0;
  for (int i = 0; i < 40; ++i) {
    auto* c = instance_create<objGubbCherry7>(xx, 0);
    c->vspeed = 12;
    c->gravity_direction = 90;
    c->gravity = 0.25;
    xx += 22;
  }
}

void objGubbBoss::endFight() {
  auto* warp = instance_create<objGubbWarp>(384, 512);
  warp->roomTo = rGubbEnd;
  if (playerHP >= secretRequiredHP) {
    auto* item = instance_create<objVashmereSecretItem>(400, 100);
    item->halo_alpha = 0.8;  // the item's glow
    item->itemID = kSecretItem;
    // Made mid-room, the item misses its own room-start test: the boss does it.
    if (truth(global.secretItem[kSecretItem])) {
      item->instance_destroy();
    } else {
      // Only an item not yet owned moves the exit, from y 512 to 1512.
      with<objGubbWarp>([](objGubbWarp& w) { w.y += kWarpHidden; });
    }
  }
  instance_destroy();
  // Refills the jump every step from now on, whatever infjump was.
  instance_create<objGubbEndInfJump>(0, 0);
}

void objGubbBoss::ev_room_end() { audio_stop_sound(musBambooSwordGubb); }

void objGubbBoss::ev_draw_end() {
  const double vx = view_xview[0], vy = view_yview[0];
  draw_set_colour(c_white);
  draw_set_font(fgubb1);
  draw_set_halign(fa_left);
  draw_set_valign(fa_top);
  draw_text(vx + 8, vy + 8, "Time Left: " + string(bossHP));
  if (playerHP >= secretRequiredHP) {
    // The gold stays set for the health line below; under the threshold that line is white.
    draw_set_colour(make_colour_rgb(255, 195, 15));
    draw_sprite(sprGubbsSecretHint, 0, vx + 90, vy + 31);
  }
  draw_text(vx + 8, vy + 28, "Health: " + string(playerHP));
}

void objBossBackGubb::ev_create() {
  x = 0;
  y = 0;
  h = 0;
  s = 0;
  v = 0;
  image_blend = make_color_hsv(0, 0, 0);
}

// Rebuilt every step, so change h, s and v; a colour written straight to image_blend is
// overwritten.
void objBossBackGubb::ev_step() { image_blend = make_color_hsv(h, s, v); }

void objGubbEndInfJump::ev_step() {
  with<objPlayer>([](objPlayer& p) { p.djump = 1; });
}

// A short-lived probe: a player touching it before the alarm gets the spike switch, otherwise it
// vanishes.
void objGubbSpikeSwitchCreator::ev_create() { alarm[0] = 2; }

void objGubbSpikeSwitchCreator::ev_alarm(int n) {
  if (n == 0) instance_destroy();
}

void objGubbSpikeSwitchCreator::col_objPlayer(objPlayer&) {
  instance_destroy();
  instance_create<objSpikeSwitch>(640, 224)->depth = 2;
}

// Larger depths draw first, which keeps the backdrop behind the boss.
QLMR_REGISTER(objGubbBoss, d.sprite = sprGubbGumi; d.depth = 10000000;);
QLMR_REGISTER(objBossBackGubb, d.sprite = sprGubbBossBack; d.depth = 100000000;);
QLMR_REGISTER(objGubbEndInfJump, d.depth = 0;);
QLMR_REGISTER(objGubbSpikeSwitchCreator, d.sprite = sprTriggerMask; d.visible = false; d.depth = 0;
              d.collide(&objGubbSpikeSwitchCreator::col_objPlayer););
