#include "stages/melbovo/legs.h"

void objMelbovoPlayerLegs::ev_create() {
  connected = 0;
  keep_speed = 0;
}

QLMR_REGISTER(objMelbovoPlayerLegs, d.sprite = sprMelbovoPlayerLegs; d.visible = false; d.depth = 0;);
QLMR_REGISTER(objMelbovoOnBalloon, d.sprite = sprPlayerFall; d.depth = -5;);
