/*
 * Runs touch-driven and switch-driven gimmicks by polling in step events. Lines, circles and shot
 * panels turn gravity over through scrFlipGrav() and then spend themselves: a line is destroyed, a
 * panel keeps its image frame as a used mark. The mover polls entries 0 and 1 of global.trigger
 * and shifts platforms and a spike for a limited number of steps.
 */
#include "stages/pulko/small.h"

#include "assets/ids/hazards.h"
#include "assets/ids/pulko.h"
#include "frame/globals.h"
#include "frame/scripts.h"
#include "gimmicks/hazard_spikes.h"
#include "player/objPlayer.h"
#include "player/player.h"
#include "stages/pulko/gravity.h"

using namespace engine;

namespace {
constexpr double kPlatformRiseSteps = 256, kSpikeSinkSteps = 9;
// The one spike of floor 5 that the mover lowers, known by where it is placed.
constexpr double kSunkSpikeX = 672, kSunkSpikeY = 224;

// An index past the end of the board reads as not set.
bool boardSet(size_t i) { return i < global.trigger.size() && truth(global.trigger[i]); }
}  // namespace

void objPulkoGravLineH::ev_step() {
  if (!place_meeting(*this, x, y, objPlayer::kIndex)) return;
  scrFlipGrav();
  // The coin sound at half the master volume.
  audio_master_gain(global.volumeLevel / 200);
  audio_play_sound(sndVCoin, 0, false);
  audio_master_gain(global.volumeLevel / 100);
  instance_destroy();
}

void objPulkoGravCircle::ev_create() { scrPulkoUseLargeSprite(*this, sprPulkoGravCirclex2); }

void objPulkoButton::ev_create() {
  objFreeTrigger::ev_create();
  image_speed = 0;
}

void objPulkoButton::col_objPlayer(objPlayer& other) {
  objFreeTrigger::col_objPlayer(other);
  image_index = 1;
}

void objPulkoObjectMover::ev_step() {
  if (boardSet(0)) {
    t += 1;
    if (t < kPlatformRiseSteps) {
      with<objPulkoGravityPlatformUp>([](objPulkoGravityPlatformUp& p) { p.y -= 0.5; });
      with<objPulkoGravityPlatformDown>([](objPulkoGravityPlatformDown& p) { p.y -= 0.5; });
    }
  }
  if (boardSet(1)) {
    t2 += 1;
    if (t2 < kSpikeSinkSteps) {
      with<objSpikeDown>([](objSpikeDown& s) {
        if (req(s.xstart, kSunkSpikeX) && req(s.ystart, kSunkSpikeY)) s.y += 4;
      });
    }
  }
}

QLMR_REGISTER(objPulkoGravLineH, d.sprite = sprPulkoGravLineH; d.depth = -1;);
QLMR_REGISTER(objPulkoGravLineV, d.sprite = sprPulkoGravLineV; d.depth = -1;);
QLMR_REGISTER(objPulkoGravCircle, d.sprite = sprPulkoGravCircle; d.depth = 0;);
QLMR_REGISTER(objPulkoButton, d.sprite = sprPulkoButton; d.depth = 0; d.collide(&objPulkoButton::col_objPlayer););
QLMR_REGISTER(objPulkoObjectMover, d.sprite = -1; d.depth = 0;);

void objPulkoShootWallFlipBruhR::ev_create() { image_speed = 0; }

void objPulkoShootWallFlipBruhR::ev_user(int n) {
  // Frame 0 means unused, so once the panel has flipped gravity a further event 0 does nothing.
  if (n != 0 || !req(image_index, 0)) return;
  image_index = 1;
  audio_play_sound(sndShootRefresher, 0, false);
  scrFlipGrav();
}

// The L panel asks for xScale 1, the other for -1: with L at x 400, a Kid at 390 with xScale 1
// fires event 0, as 432 > 390.
void objPulkoShootWallFlipBruhR::ev_step() {
  objPlayer* kid = first<objPlayer>();
  if (!kid || !scrButtonCheckPressed(global.shootButton) || !place_meeting(*this, x, y, objPlayer::kIndex)) return;
  // Only while he faces the panel's face.
  const bool facing = is<objPulkoShootWallFlipBruhL>() ? x + 32 > kid->x && req(kid->xScale, 1)
                                                       : x < kid->x && req(kid->xScale, -1);
  if (facing) event_user(0);
}

void objPulkoYo::ev_create() { visible = false; }

void objPulkoYo::ev_step() {
  // Visibility doubles as the used mark: once shown, the mole neither dings nor kills again.
  if (visible || !place_meeting(*this, x, y, objPlayer::kIndex)) return;
  visible = true;
  audio_play_sound(sndPulkoDing, 0, false);
  scrKillPlayer();
}

QLMR_REGISTER(objPulkoShootWallFlipBruhR, d.sprite = sprPulkoShootWallFlipBruhR; d.depth = 0;);
QLMR_REGISTER(objPulkoShootWallFlipBruhL, d.sprite = sprPulkoShootWallFlipBruhL; d.depth = 0;);
QLMR_REGISTER(objPulkoYo, d.sprite = sprMoleYo; d.depth = 0;);
