/*
 * Starts waiting blocks when their trigger is set, with the sounding kind adding a loop that it
 * stops itself.
 */
#include "stages/dream/gim/blocks.h"

#include "assets/ids/blocks.h"
#include "assets/ids/dream_gim.h"
#include "gimmicks/hazard_triggers.h"

using namespace engine;

void DreamTriggerBlock::trigger_create() {
  objBetterBlock::ev_create();
  trg = 0;
  v = 0;
  h = 0;
  dir = 0;
  spd = 0;
  path = -1;
  pathSpeed = 0;
  triggered = 0;
}

bool DreamTriggerBlock::start_when_triggered() {
  // `triggered` makes the start happen once; clearing the trigger later changes nothing.
  if (truth(triggered) || !hazards::trigger_set(trg)) return false;
  // Speeds win over a direction start, which wins over the path.
  if (rne(v, 0) || rne(h, 0)) {
    vspeed = v;
    hspeed = h;
  } else if (rne(spd, 0)) {
    direction = dir;
    speed = spd;
  } else if (rne(path, -1)) {
    // End action 0 stops the block at the path's end, and false runs the path from where the block
    // stands.
    path_start(static_cast<int>(path), pathSpeed, 0, false);
  }
  triggered = 1;
  return true;
}

void objFenkBetterBlockTrigger::ev_create() {
  trigger_create();
  sound = -1;
}

void objFenkBetterBlockTrigger::ev_step() {
  // The loop starts even when nothing was set to move.
  if (start_when_triggered()) sound = audio_play_sound(sndFenkBlockMovingLoop, 0, true);
}

void objFenkBetterBlockTrigger::stop_loop() {
  // -1 means no loop is playing, so path end and destroy can both call this.
  if (rne(sound, -1)) {
    audio_stop_sound(static_cast<int>(sound));
    sound = -1;
  }
}

QLMR_REGISTER(objTibboBetterBlockTrigger, d.sprite = sprBlockMask; d.depth = 0;);
QLMR_REGISTER(objFenkBetterBlockTrigger, d.sprite = sprBlockMask; d.depth = 0;);
