/*
 * Starts the stage's platforms under the Kid, removes fake blocks on touch, restyles plain spikes
 * and moves a switch-driven one. Platforms and the moving spike are set going once and nothing
 * here stops them again; the spike waits on an entry of the global switch board that other code
 * sets.
 */
#include "stages/gubbs/platforms.h"

#include "assets/ids/blocks.h"
#include "assets/ids/gubbs.h"
#include "assets/ids/hazards.h"
#include "frame/globals.h"
#include "gimmicks/hazard_spikes.h"

using namespace engine;

namespace {
// The Kid stands on the platform or lands on it in this step.
bool kidOnTop(Instance& p) {
  objPlayer* k = first<objPlayer>();
  // Shifting the platform against the Kid's motion equals moving the Kid: falling at 5 with
  // gravity 1, the platform is tested 6 pixels higher. Under gravity -1 the shift turns round and
  // finds a Kid standing on the underside.
  return k && place_meeting(p, p.x, p.y - k->vspeed - global.grav, objPlayer::kIndex);
}

void restyleSpikes() {
  with<objSpikeUp>([](Instance& s) { s.sprite_index = sprGubbSpikeU; });
  with<objSpikeRight>([](Instance& s) { s.sprite_index = sprGubbSpikeR; });
  with<objSpikeDown>([](Instance& s) { s.sprite_index = sprGubbSpikeD; });
  with<objSpikeLeft>([](Instance& s) { s.sprite_index = sprGubbSpikeL; });
}
}  // namespace

// A speed that other code has set (the moon lift) takes the platform off the test.
void objPlatformRiseGubb::ev_step() {
  // Once the speed is no longer 0 the test is skipped, so stepping off does not stop the rise.
  if (yspeed == 0 && kidOnTop(*this)) yspeed = -2;
  Parent::ev_step();
}

void objPlatformFallGubb::ev_step() {
  if (vspeed == 0 && kidOnTop(*this)) vspeed = 2;
  Parent::ev_step();
}

namespace {
void vanish(Instance& block) {
  audio_play_sound(sndBlockChange, 0, false);
  block.instance_destroy();
}
}  // namespace

void objSandFakeGubb::col_objPlayer(objPlayer&) { vanish(*this); }
void objRobotFakeGubb::col_objPlayer(objPlayer&) { vanish(*this); }

// Blocks thrown out of the arena would otherwise live on unseen.
void objGubbMetal::ev_outside_room() { instance_destroy(); }

void objGubbSpikes::ev_create() {
  restyleSpikes();
  alarm[0] = 1;
}

void objGubbSpikes::ev_alarm(int n) {
  if (n == 0) restyleSpikes();
}

void objSpikeTriggerUpNoKill::ev_create() {
  trg = 0;
  v = 0;
  h = 0;
  dir = 0;
  spd = 0;
  snd = -1;
  triggered = 0;
  // Takes the place of the registered trigger sprite, so it looks like a plain spike.
  sprite_index = sprSpikeUp;
}

void objSpikeTriggerUpNoKill::ev_step() {
  if (truth(triggered)) return;
  size_t i = static_cast<size_t>(trg);
  // An index past the end of the switch board counts as not set.
  if (i >= global.trigger.size() || !truth(global.trigger[i])) return;
  // The pair v and h wins over dir and spd. With v = -8 the spike rises at 8; with both at 0, dir
  // = 90 and spd = 8 give the same motion.
  if (v == 0 && h == 0) {
    if (spd != 0) {
      direction = dir;
      speed = spd;
    }
  } else {
    vspeed = v;
    hspeed = h;
  }
  // Set even when no speed was given, so the sound plays once and the switch is not read again.
  triggered = 1;
  if (snd != -1) audio_play_sound(static_cast<int>(snd), 0, false);
}

QLMR_REGISTER(objPlatformRiseGubb, d.sprite = sprRisePlatformGubb; d.depth = 1;);
QLMR_REGISTER(objPlatformFallGubb, d.sprite = sprFallPlatformGubb; d.depth = 1;);
QLMR_REGISTER(objSandFakeGubb, d.sprite = sprSandGubb; d.depth = 0; d.collide(&objSandFakeGubb::col_objPlayer););
QLMR_REGISTER(objRobotFakeGubb, d.sprite = sprRobotBlockGubb; d.depth = 0; d.collide(&objRobotFakeGubb::col_objPlayer););
QLMR_REGISTER(objGubbMetal, d.sprite = sprBlockMask; d.visible = false; d.depth = 100;);
// The base is an invisible mask, so each look turns drawing on for itself.
QLMR_REGISTER(objGubbMetal1, d.sprite = sprGubbMetal1; d.visible = true; d.depth = 100;);
QLMR_REGISTER(objGubbMetal2, d.sprite = sprGubbMetal2; d.visible = true; d.depth = 100;);
QLMR_REGISTER(objGubbMetal3, d.sprite = sprGubbMetal3; d.visible = true; d.depth = 100;);
QLMR_REGISTER(objGubbSpikes, d.depth = 0;);
QLMR_REGISTER(objSpikeTriggerUpNoKill, d.sprite = sprSpikeTriggerUp; d.depth = 10;);
