#include "stages/plim/plim_triggers.h"

#include "assets/ids/blocks.h"
#include "frame/globals.h"
#include "player/player.h"

using namespace engine;

void objPlim_DotkidTrigger::ev_create() { onlyIfAlreadyDotkid = 0; }

void objPlim_DotkidTrigger::col_objPlayer(objPlayer& other) {
  // A normal Kid only uses up a trigger that waits for a dot-kid.
  if (truth(onlyIfAlreadyDotkid) && !truth(global.dotkid)) {
    instance_destroy();
    return;
  }
  global.dotkid = 1;
  scrSetPlayerMask(other);
  instance_destroy();
}

QLMR_REGISTER(objPlim_DotkidTrigger, d.sprite = sprTriggerMask; d.visible = false; d.depth = 0;
              d.collide(&objPlim_DotkidTrigger::col_objPlayer););
