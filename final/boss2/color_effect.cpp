#include "final/boss2/color_effect.h"

using namespace engine;

void objMirvoFB2DefeatCutsceneColorEffect::ev_create() { t = 0; }

void objMirvoFB2DefeatCutsceneColorEffect::ev_step() {
  t += 1;
  if (req(t, 1000)) room_goto(rCredits);
}

QLMR_REGISTER(objMirvoFB2DefeatCutsceneColorEffect, d.sprite = -1; d.depth = -10001;);
