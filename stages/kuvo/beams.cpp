#include "stages/kuvo/beams.h"

#include "assets/ids/hazards.h"
#include "assets/ids/kuvo.h"
#include "player/player.h"
#include "stages/kuvo/blocks.h"

using namespace engine;

namespace {
// Lethal while timer is below `on`, harmless while above it and below `period`;
// at exactly `on` nothing changes, and past `period` the cycle starts over.
void blink(Instance& beam, double& timer, double& lethal, double on, double period, int lit, int dark) {
  if (timer >= 0 && timer < on) {
    lethal = 1;
    beam.sprite_index = lit;
  }
  if (timer > on && timer < period) {
    lethal = 0;
    beam.sprite_index = dark;
  }
  if (timer > period) timer = 0;
}

void killIfLethal(double lethal) {
  if (truth(lethal)) scrKillPlayer();
}
}  // namespace

void objLazerOnOff_Kuvo::ev_create() {
  image_speed = 0.3;
  lethal = 1;
  timer = 0;
  behavior1 = 0;
  behavior2 = 1;
}

void objLazerOnOff_Kuvo::ev_step() {
  timer += 1;
  if (truth(behavior1)) blink(*this, timer, lethal, 40, 80, sprBeamHblue_Kuvo, sprCLaserOffH);
  if (truth(behavior2)) blink(*this, timer, lethal, 25, 50, sprBeamHblue_Kuvo, sprCLaserOffH);
}

void objLazerOnOff_Kuvo::col_objPlayer(objPlayer&) { killIfLethal(lethal); }

void objLazerOnOffVert_Kuvo::ev_create() {
  image_speed = 0.3;
  lethal = 1;
  timer = 0;
}

// Its harmless span starts at 25 itself, one step before the horizontal beam's.
void objLazerOnOffVert_Kuvo::ev_step() {
  timer += 1;
  if (timer >= 0 && timer < 25) {
    lethal = 1;
    sprite_index = sprBeamVblue_Kuvo;
  }
  if (timer >= 25 && timer < 50) {
    lethal = 0;
    sprite_index = sprCLaserOffV;
  }
  if (timer > 50) timer = 0;
}

void objLazerOnOffVert_Kuvo::col_objPlayer(objPlayer&) { killIfLethal(lethal); }

void objLaserVgreen::ev_create() {
  image_speed = 0.3;
  lethal = 1;
}

void objLaserVgreen::ev_step() {
  if (instance_exists<objBattery_Kuvo>()) return;
  // Each beam of the gate sounds as it goes, all in the same step.
  audio_play_sound(sndSuccess_Kuvo, 0, false);
  audio_sound_gain(sndSuccess_Kuvo, 0.7, 0);
  if (instance_exists<objBlockTrig_Kuvo>()) with<objBlockTrig_Kuvo>([](objBlockTrig_Kuvo& b) { b.instance_destroy(); });
  instance_destroy();
}

void objLaserVgreen::col_objPlayer(objPlayer&) { killIfLethal(lethal); }

void objBattery_Kuvo::ev_create() {
  image_speed = 0.2;
  depth = 5;
}

void objBattery_Kuvo::col_objPlayer(objPlayer&) {
  audio_play_sound(sndBonus_Kuvo, 0, false);
  audio_sound_gain(sndBonus_Kuvo, 0.8, 0);
  instance_destroy();
}

QLMR_REGISTER(objLazerOnOff_Kuvo, d.sprite = sprBeamHblue_Kuvo; d.collide(&objLazerOnOff_Kuvo::col_objPlayer););
QLMR_REGISTER(objLazerOnOffVert_Kuvo, d.sprite = sprBeamVblue_Kuvo;
              d.collide(&objLazerOnOffVert_Kuvo::col_objPlayer););
QLMR_REGISTER(objLaserVgreen, d.sprite = sprBeamVgreen_Kuvo; d.collide(&objLaserVgreen::col_objPlayer););
QLMR_REGISTER(objBattery_Kuvo, d.sprite = sprBattery_Kuvo; d.collide(&objBattery_Kuvo::col_objPlayer););
