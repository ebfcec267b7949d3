/*
 * Drives two sets of spikes whose `killer` flag says whether a touch is deadly. Toggle spikes each
 * flip their own flag on a press of shoot; switcher spikes have theirs flipped by objSpikeSwitch.
 * Both test for the Kid in the end step, after a press has been handled, so a toggle spike turned
 * on over the Kid kills in that same step.
 */
#include "gimmicks/hazard_togglespikes.h"

#include "assets/ids/hazards.h"
#include "frame/globals.h"
#include "frame/scripts.h"
#include "gimmicks/hazard_common.h"
#include "player/player.h"

using namespace engine;

void objToggleSpike::ev_create() {
  ready = 0;
  // Presses are ignored until this alarm sets `ready`, five steps after creation.
  alarm[0] = 5;
  killer = 1;
}

void objToggleSpike::ev_alarm(int n) {
  if (n == 0) ready = 1;
}

void objToggleSpike::ev_step() {
  // Every toggle spike reads the same press, so the whole room flips together.
  if (scrButtonCheckPressed(global.shootButton) && ready > 0) killer = truth(killer) ? 0 : 1;
}

void objToggleSpike::ev_end_step() {
  if (killer > 0 && place_meeting(*this, x, y, objPlayer::kIndex)) scrKillPlayer();
}

// The alpha is worked out on every draw, so it follows `killer` however that was changed.
void objToggleSpike::ev_draw() {
  image_alpha = 1;
  if (!truth(killer)) image_alpha = 0.3;
  draw_self();
}

// The parent's create must come first: it sets `killer` to 1, which would undo the 0, and it
// starts the alarm without which the spike would never get ready.
#define QLMR_EMPTY_CREATE(Cls) \
  void Cls::ev_create() {      \
    Parent::ev_create();       \
    killer = 0;                \
  }
QLMR_EMPTY_CREATE(objToggleSpike_UpEmpty)
QLMR_EMPTY_CREATE(objToggleSpike_RightEmpty)
QLMR_EMPTY_CREATE(objToggleSpike_LeftEmpty)
QLMR_EMPTY_CREATE(objToggleSpike_DownEmpty)
#undef QLMR_EMPTY_CREATE

void objSwitcherSpike::ev_create() { killer = 0; }

void objSwitcherSpike::ev_end_step() {
  if (killer > 0 && place_meeting(*this, x, y, objPlayer::kIndex)) scrKillPlayer();
}

// objSwitcherSpike has no step of its own, so this override replaces nothing.
#define QLMR_ALPHA_RULE(Cls) \
  void Cls::ev_step() { image_alpha = truth(killer) ? 1 : 0.3; }
// Does not call the parent's create, which would only set the 0 that is replaced here.
#define QLMR_ORANGE_CREATE(Cls) \
  void Cls::ev_create() { killer = 1; }
QLMR_ALPHA_RULE(objGreenSpikeUp)
QLMR_ALPHA_RULE(objGreenSpikeRight)
QLMR_ALPHA_RULE(objGreenSpikeLeft)
QLMR_ALPHA_RULE(objGreenSpikeDown)
QLMR_ALPHA_RULE(objOrangeSpikeUp)
QLMR_ALPHA_RULE(objOrangeSpikeRight)
QLMR_ALPHA_RULE(objOrangeSpikeLeft)
QLMR_ALPHA_RULE(objOrangeSpikeDown)
QLMR_ORANGE_CREATE(objOrangeSpikeUp)
QLMR_ORANGE_CREATE(objOrangeSpikeRight)
QLMR_ORANGE_CREATE(objOrangeSpikeLeft)
QLMR_ORANGE_CREATE(objOrangeSpikeDown)
#undef QLMR_ALPHA_RULE
#undef QLMR_ORANGE_CREATE

void objSpikeSwitch::ev_create() { number = 0; }

void objSpikeSwitch::col_objPlayer(objPlayer&) {
  // The switch goes at the first touch, so it works once; the lines below use none of its fields.
  instance_destroy();
  hazards::play(sndSpikeSwitch);
  // Green and orange spikes share this base, so one touch makes the green ones deadly as the
  // orange ones go harmless, and the next switch swaps them back.
  with<objSwitcherSpike>([](objSwitcherSpike& s) { s.killer = truth(s.killer) ? 0 : 1; });
}

// `number` is also the frame of the digit sprite; at 0 nothing is added.
void objSpikeSwitch::ev_draw() {
  draw_self();
  // The switch's number at half size, centred on its upper right corner.
  if (number > 0) draw_sprite_ext(sprWimbo123456, number, bbox_right(), y, 0.5, 0.5, 0, c_white, 1);
}

QLMR_REGISTER(objToggleSpike, d.sprite = -1; d.depth = 0;);
QLMR_REGISTER(objToggleSpike_Up, d.sprite = sprSpikeUp; d.depth = 0;);
QLMR_REGISTER(objToggleSpike_Right, d.sprite = sprSpikeRight; d.depth = 0;);
QLMR_REGISTER(objToggleSpike_Left, d.sprite = sprSpikeLeft; d.depth = 0;);
QLMR_REGISTER(objToggleSpike_Down, d.sprite = sprSpikeDown; d.depth = 0;);
// The same sprite as objToggleSpike_Up, so only the alpha of 0.3 shows that it starts harmless.
QLMR_REGISTER(objToggleSpike_UpEmpty, d.sprite = sprSpikeUp; d.depth = 0;);
QLMR_REGISTER(objToggleSpike_RightEmpty, d.sprite = sprSpikeRight; d.depth = 0;);
QLMR_REGISTER(objToggleSpike_LeftEmpty, d.sprite = sprSpikeLeft; d.depth = 0;);
QLMR_REGISTER(objToggleSpike_DownEmpty, d.sprite = sprSpikeDown; d.depth = 0;);
// A base without a sprite; the coloured spikes supply one, and with it the mask for the overlap
// test.
QLMR_REGISTER(objSwitcherSpike, d.sprite = -1; d.depth = 0;);
QLMR_REGISTER(objGreenSpikeUp, d.sprite = sprGreenSpikeUp; d.depth = 0;);
QLMR_REGISTER(objGreenSpikeRight, d.sprite = sprGreenSpikeRight; d.depth = 0;);
QLMR_REGISTER(objGreenSpikeLeft, d.sprite = sprGreenSpikeLeft; d.depth = 0;);
QLMR_REGISTER(objGreenSpikeDown, d.sprite = sprGreenSpikeDown; d.depth = 0;);
QLMR_REGISTER(objOrangeSpikeUp, d.sprite = sprOrangeSpikeUp; d.depth = 0;);
QLMR_REGISTER(objOrangeSpikeRight, d.sprite = sprOrangeSpikeRight; d.depth = 0;);
QLMR_REGISTER(objOrangeSpikeLeft, d.sprite = sprOrangeSpikeLeft; d.depth = 0;);
QLMR_REGISTER(objOrangeSpikeDown, d.sprite = sprOrangeSpikeDown; d.depth = 0;);
QLMR_REGISTER(objSpikeSwitch, d.sprite = sprSpikeSwitch; d.depth = 0;
              d.collide(&objSpikeSwitch::col_objPlayer););
