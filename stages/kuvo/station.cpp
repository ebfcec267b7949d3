/*
 * Drives the objects that change the room or what the Kid wears. A helmet waits for a touch, then
 * follows him from the end step through user event 0. The see-through blocks share
 * global.turnVisible_Kuvo: touching one reveals them all along with the secrets, and a hide zone
 * or a room change clears the flag. Panes, bounce zones and the spike that waits for the boss
 * react on their own.
 */
#include "stages/kuvo/station.h"

#include "assets/ids/blocks.h"
#include "assets/ids/davok.h"
#include "assets/ids/hazards.h"
#include "assets/ids/kuvo.h"
#include "frame/globals.h"
#include "gimmicks/hazard_triggers.h"
#include "stageflow/objItems.h"
#include "stageflow/objWarps.h"
#include "stages/kuvo/orbs.h"
#include "stages/kuvo/turret.h"

using namespace engine;

void objHelmet_Kuvo::ev_create() {
  image_speed = 0;
  stayWithPlayer = 0;
  timer = 0;
  drawArrow = 1;
}

void objHelmet_Kuvo::col_objPlayer(objPlayer&) {
  if (truth(stayWithPlayer)) return;
  sprite_index = sprHelmetSmaller_Kuvo;
  stayWithPlayer = 1;
}

// After the Kid's own move, so a worn helmet never trails behind.
void objHelmet_Kuvo::ev_end_step() {
  if (truth(stayWithPlayer)) event_user(0);
}

void objHelmet_Kuvo::ev_user(int n) {
  if (n != 0) return;
  objPlayer* kid = first<objPlayer>();
  // With the Kid gone, a worn helmet removes itself rather than hang where he last was.
  if (!kid) {
    instance_destroy();
    return;
  }
  // One less than the Kid's depth draws the helmet in front of him.
  depth = kid->depth - 1;
  x = kid->x;
  y = kid->y - 11;
  image_xscale = kid->xScale;
  // Under flipped gravity the sprite turns over and sits 10 pixels above kid->y instead of 11.
  if (req(global.grav, 1)) {
    image_yscale = 1;
  } else {
    image_yscale = -1;
    y += 1;
  }
}

void objHelmet_Kuvo::ev_draw() {
  draw_self();
  if (truth(stayWithPlayer) || !truth(drawArrow)) return;
  timer += 0.4;
  draw_sprite(sprArrow_Kuvo, 0, x, y - 45 + timer);
  if (timer > 8) timer = 0;
}

// Overwrites visibility on every instance of the three kinds, and the blocks call it each step, so
// a value set elsewhere on one of them does not last.
void kuvoShowSecrets(bool shown) {
  with<objVashmereSecretItem>([&](Instance& i) { i.visible = shown; });
  with<objSecretCollectedIndicator>([&](Instance& i) { i.visible = shown; });
  with<objColoredWarp>([&](Instance& i) { i.visible = shown; });
}

void objBlockTurnVisible_Kuvo::ev_create() {
  helmet = 0;
  dim = 0;
  image_speed = 0;
  image_alpha = 1;
}

void objBlockTurnVisible_Kuvo::ev_step() {
  if (place_meeting(*this, x, y, objPlayer::kIndex)) {
    global.turnVisible_Kuvo = 1;
    if (truth(helmet)) {
      // This helmet skips the pickup collision, so its worn state and smaller sprite are set by
      // hand. Clearing the block's flag afterwards keeps it from making another each step.
      auto* worn = instance_create<objHelmet_Kuvo>(x, y);
      worn->stayWithPlayer = 1;
      worn->sprite_index = sprHelmetSmaller_Kuvo;
      helmet = 0;
    }
  }
  bool revealed = truth(global.turnVisible_Kuvo);
  double rest = truth(dim) ? 0.7 : 1;
  // A full block fades by 0.05 a step to about 0.4, in some twelve steps. Coming back at 0.1 a
  // step, a dim block stops near 0.7 after about three steps and others near 1 after about six.
  if (revealed && rge(image_alpha, 0.45)) image_alpha -= 0.05;
  if (!revealed && rlt(image_alpha, rest)) image_alpha += 0.1;
  kuvoShowSecrets(revealed);
}

void objBlockTurnVisible_Kuvo::ev_room_start() { global.turnVisible_Kuvo = 0; }
void objBlockTurnVisible_Kuvo::ev_room_end() { global.turnVisible_Kuvo = 0; }

// Hides but never reveals; showing the secrets is left to the blocks.
void objTurnVisibleFalse_Kuvo::ev_step() {
  if (!truth(global.turnVisible_Kuvo)) kuvoShowSecrets(false);
}

void objTurnVisibleFalse_Kuvo::col_objPlayer(objPlayer&) { global.turnVisible_Kuvo = 0; }

void objGlass_Kuvo::ev_create() {
  depth = -100;
  image_speed = 0;
  stopBullets = 1;
  stopLaser = 0;
}

void objGlass_Kuvo::col_objBullet(objBullet& other) {
  if (truth(stopBullets)) other.instance_destroy();
}

void objGlass_Kuvo::col_objLaserShot_Kuvo(objLaserShot_Kuvo& other) {
  if (truth(stopLaser)) other.instance_destroy();
}

// The pane is not solid, so the cherry is bounced off everything here.
void objBounceBlock_Kuvo::col_objCherryBounceRandom(objCherryBounceRandom& other) { move_bounce_all(other, false); }

void objSpikeTriggerUpHarmless_Kuvo::ev_create() {
  sprite_index = sprSpikeUp;
  trg = v = h = dir = spd = triggered = 0;
}

void objSpikeTriggerUpHarmless_Kuvo::ev_step() {
  // A trigger that comes before the boss is dead is not lost while it stays set: the spike goes on
  // the first step when both hold.
  if (truth(triggered) || !hazards::trigger_set(trg) || global.bossDead_Kuvo < 1) return;
  // A non-zero v or h wins over dir and spd. With all of them 0 the spike stays put, yet still
  // sounds and is spent.
  if (rne(v, 0) || rne(h, 0)) {
    vspeed = v;
    hspeed = h;
  } else if (rne(spd, 0)) {
    direction = dir;
    speed = spd;
  }
  for (int k = 0; k < 4; ++k) audio_play_sound(sndCherry, 69, false);
  triggered = 1;
}

void objRoom9Logic_Kuvo::ev_room_start() {
  for (int k = 0; k < 20; ++k) {
    auto* s = instance_create<objSphere3_Kuvo>(x, y);
    s->path_start(path5_Kuvo, 6, path_action_continue, true);
    // Set after path_start, which begins at the start of the path; the random position then
    // scatters the twenty spheres along it.
    s->path_position = random(1);
  }
}

QLMR_REGISTER(objHelmet_Kuvo, d.sprite = sprHelmet_Kuvo; d.collide(&objHelmet_Kuvo::col_objPlayer););
QLMR_REGISTER(objBlockTurnVisible_Kuvo, d.sprite = sprSlipBlockMask;);
QLMR_REGISTER(objTurnVisibleFalse_Kuvo, d.sprite = sprTriggerMask; d.visible = false;
              d.collide(&objTurnVisibleFalse_Kuvo::col_objPlayer););
QLMR_REGISTER(objGlass_Kuvo, d.sprite = sprGlass3_Kuvo; d.collide(&objGlass_Kuvo::col_objBullet);
              d.collide(&objGlass_Kuvo::col_objLaserShot_Kuvo););
QLMR_REGISTER(objBounceBlock_Kuvo, d.sprite = sprTriggerMask; d.visible = false;
              d.collide(&objBounceBlock_Kuvo::col_objCherryBounceRandom););
QLMR_REGISTER(objSpikeTriggerUpHarmless_Kuvo, d.sprite = sprSpikeTriggerUp; d.depth = 10;);
QLMR_REGISTER(objRoom9Logic_Kuvo, d.sprite = -1;);
