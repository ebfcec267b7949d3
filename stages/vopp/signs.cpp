/*
 * Small stage objects that each work from their own step or draw event. The launchers count steps
 * in t and fire when its remainder hits a chosen value; t is raised before the test, so a launcher
 * with period 40 first fires on step 40, not at once. Others follow shared objects: the shoot sign
 * reads the eraser and rainbow controls, and the spike rain waits for the joke trigger to go.
 */
#include "stages/vopp/signs.h"

#include <cmath>

#include "assets/ids/vopp.h"
#include "gimmicks/hazard_cherries.h"
#include "stages/vopp/blocks.h"
#include "stages/vopp/apples.h"
#include "stages/vopp/controls.h"
#include "stages/vopp/pickups.h"
#include "stages/vopp/renderers.h"
#include "stages/vopp/spawners.h"

using namespace engine;

// Runs every step, so cherries made later are turned too. Only the position is handed on, not
// speed or direction.
void objVopp_SuperMarioInRealLife::ev_step() {
  with<objCherry>([](objCherry& c) {
    instance_create<objVopp_Apple>(c.x, c.y);
    c.instance_destroy();
  });
}

void objVopp_ShootIndicator::ev_create() { image_alpha = 0; }

void objVopp_ShootIndicator::ev_step() {
  if (auto* c = first<objVopp_EraserControl>()) {
    if (rgt(c->amnt, 0)) image_alpha = 1;
    // The later test wins: an amnt of 0.5 passes both and ends up hidden, so the sign needs at
    // least 1.
    if (rlt(c->amnt, 1)) image_alpha = 0;
  }
  if (auto* q = first<objVopp_Rainbow_Control>()) y = ystart + 4 * std::sin(q->t / 10);
}

void objVopp_TextAss::ev_create() { text = "bruh"; }

void objVopp_TextAss::ev_draw() {
  draw_set_font(fDefault18);
  draw_set_colour(c_black);
  draw_set_halign(fa_center);
  draw_set_valign(fa_top);
  draw_text(400, 64, text);
  // Alignment is shared draw state and would carry over to whatever text is drawn next.
  draw_set_halign(fa_left);
}

void objVopp_Uppies::ev_create() { t = 0; }

void objVopp_Uppies::ev_step() {
  t += 1;
  if (!req(mod(t, 3), 0)) return;
  auto* s = instance_create<objVopp_SpikeUp>(random(800), view_yview[0] + 608);
  s->speed = 1;
  s->direction = 90;
}

void objVopp_Lefties::ev_create() { t = 0; }

void objVopp_Lefties::ev_step() {
  t += 1;
  if (!req(mod(t, 40), 0)) return;
  auto* s = instance_create<objVopp_SpikeLeft>(x, y);
  s->speed = 5;
  s->direction = 180;
}

void objVopp_YoMamaJoke::ev_create() { t = 0; }

void objVopp_YoMamaJoke::ev_step() {
  // t stands still while the trigger exists, so the full run starts only after it is gone.
  if (instance_exists<objVopp_Joke>()) return;
  t += 1;
  // A negative band means no spike this step. Otherwise one falls every 10 steps, each time from
  // the next strip across: t = 10 picks 100 to 200, t = 40 picks 32 to 100.
  double band[2] = {-1, -1};
  double m = mod(t, 40);
  if (req(m, 0)) band[0] = 32, band[1] = 100;
  if (req(m, 10)) band[0] = 100, band[1] = 200;
  if (req(m, 20)) band[0] = 200, band[1] = 300;
  if (req(m, 30)) band[0] = 300, band[1] = 384;
  if (band[0] >= 0) {
    auto* s = instance_create<objVopp_SpikeDown>(x + random_range(band[0], band[1]), y - 32);
    s->speed = random_range(1, 3);
    s->direction = 270;
  }
  if (req(mod(t, 200), 0)) {
    auto* p = instance_create<objVopp_254>(x + random(416), y);
    p->gaming = 0;
    p->speed = 0.5;
    p->direction = 270;
  }
  // Ends one step before t = 1200, so the last pick-up comes at 1000, the fifth.
  if (req(t, 1199)) instance_destroy();
}

void objVopp_ShutUpBro::ev_step() {
  audio_stop_sound(sndVopp_mus1);
  audio_stop_sound(sndVopp_mus2);
  audio_stop_sound(sndVopp_mus3);
}

QLMR_REGISTER(objVopp_SuperMarioInRealLife, d.sprite = sprVopp_SuperMarioInRealLife; d.depth = 100000;);
QLMR_REGISTER(objVopp_ShootIndicator, d.sprite = sprVopp_ShootIndicator; d.depth = 0;);
QLMR_REGISTER(objVopp_TextAss, d.depth = 0;);
QLMR_REGISTER(objVopp_Uppies, d.depth = 0;);
QLMR_REGISTER(objVopp_Lefties, d.depth = 0;);
QLMR_REGISTER(objVopp_YoMamaJoke, d.depth = 0;);
QLMR_REGISTER(objVopp_ShutUpBro, d.depth = 0;);
QLMR_REGISTER(objVopp_AwesomeGaming, d.sprite = sprVopp_AwesomeGaming; d.depth = 0;);
QLMR_REGISTER(objVopp_GamingAwesome, d.sprite = sprVopp_GamingAwesome; d.depth = 0;);
QLMR_REGISTER(objVopp_IAmDumb, d.sprite = sprVopp_IAmDumb; d.depth = 10000000;);
