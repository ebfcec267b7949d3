#include "stages/kuvo/blocks.h"

#include "assets/ids/kuvo.h"
#include "frame/globals.h"
#include "gimmicks/hazard_triggers.h"

using namespace engine;

void objBlockTrig_Kuvo::ev_create() {
  objBlock::ev_create();
  trg = 0;
  depth = -1010;
}

void objBlockTrig_Kuvo::ev_step() {
  if (hazards::trigger_set(trg)) instance_destroy();
}

void objMoser_Kuvo::ev_create() {
  objBetterBlock::ev_create();
  vspeed = 2.7;
}

// Every step of overlap reverses: a bar that starts in a block trembles in place.
void objMoser_Kuvo::col_objBlock(objBlock&) { vspeed = -vspeed; }

QLMR_REGISTER(objBlockTrig_Kuvo, d.sprite = sprDoorBlock_Kuvo; d.visible = false; d.solid = true;);
QLMR_REGISTER(objMoser_Kuvo, d.sprite = sprMetalLong_Kuvo; d.collide(&objMoser_Kuvo::col_objBlock););
