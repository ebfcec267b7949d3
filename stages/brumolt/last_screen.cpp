/*
 * Runs the hazards that wake when the camera reaches x 2400, a hidden pair of spikes, and an
 * object that switches off what lies outside the view. The dark Kids and the cherry poll the
 * camera in their step, latch it in shoot and start their alarms once through shoot2; the alarms
 * then re-arm themselves, even if the camera moves off. The trigger sets the spikes' active flag
 * to 1 and is gone after one touch, while popping the cherry sets it to 0, so spikes closed after
 * opening stay closed.
 */
#include "stages/brumolt/last_screen.h"

#include "assets/ids/brumolt.h"
#include "assets/ids/hazards.h"
#include "assets/ids/player.h"
#include "frame/globals.h"
#include "gimmicks/hazard_cherries.h"
#include "stageflow/shared.h"

using namespace engine;

namespace {
bool lastScreenShown() { return req(view_xview[0], kBrumoltLastScreenX); }

objCherry* fireCherry(const Instance& from, int hue, double direction, double speed) {
  auto* c = instance_create<objCherry>(from.x, from.y);
  c->sprite_index = sprCherryWhite;
  c->image_blend = make_colour_hsv(hue, 204, 255);
  c->direction = direction;
  c->speed = speed;
  c->depth = 1000000;
  return c;
}
}  // namespace

void objBrumoltDarkKid::ev_create() {
  image_xscale = -1;
  image_speed = 0.2;
  image_blend = make_colour_hsv(0, 0, 0);
  shoot = 0;
  shoot2 = 1;
  al = 50;
}

void objBrumoltDarkKid::ev_step() {
  if (lastScreenShown()) shoot = 1;
  // shoot2 drops to 0 here so that the alarm is set once; otherwise each step would push it back
  // to al and no shot would come.
  if (req(shoot, 1) && req(shoot2, 1)) {
    alarm[0] = al;
    shoot2 = 0;
  }
}

void objBrumoltDarkKid::ev_alarm(int n) {
  if (n != 0) return;
  // Always leftwards, whichever way the Kid faces.
  auto* b = instance_create<objBullet>(x, y);
  b->hspeed = -16;
  audio_play_sound(sndShoot, 0, false);
  alarm[0] = 450;
}

void objBrumoltCherry::ev_create() {
  image_speed = 1.0 / 15;
  image_blend = make_colour_hsv(220, 204, 255);
  shoot = 0;
  shoot2 = 1;
  rand = random(360);
}

void objBrumoltCherry::ev_step() {
  if (lastScreenShown()) shoot = 1;
  if (req(shoot, 1) && req(shoot2, 1)) {
    shoot2 = 0;
    alarm[0] = 100;
    alarm[1] = 200;
  }
  if (place_meeting(*this, x, y, objBullet::kIndex)) {
    // One bullet pops it, and the secret spikes close.
    with<objFenkSecretSpike>([](objFenkSecretSpike& s) { s.active = 0; });
    instance_destroy();
    with<objCherry>([](objCherry& c) { c.instance_destroy(); });
    audio_play_sound(sndDeath, 0, false);
    with<objBullet>([](objBullet& b) {
      if (place_meeting(b, b.x, b.y, objBrumoltCherry::kIndex)) b.instance_destroy();
    });
  }
}

void objBrumoltCherry::ev_alarm(int n) {
  if (n == 0) {
    // Aimed at the Kid; with no Kid, at the room's corner.
    objPlayer* k = first<objPlayer>();
    double dir = k ? point_direction(x, y, k->x, k->y) : point_direction(x, y, 0, 0);
    a = fireCherry(*this, 200, dir, 2.5)->id;
    alarm[0] = choose({100, 150});
  } else if (n == 1) {
    rand = random(360);
    // Twenty cherries 18 degrees apart close a full ring of 360, and the random start angle turns
    // the gaps each time. b ends up with the id of the last one.
    for (int i = 0; i < 20; ++i) b = fireCherry(*this, 240, rand + 18 * i, 1.5)->id;
    alarm[1] = choose({150, 200});
  }
}

void objFenkSecretSpike::ev_step() {
  // A slide takes about ten steps. x is worked out afresh from xstart, so it can't drift: with
  // xoff -32, t at 0.5 puts the spike 16 pixels left.
  t += truth(active) ? 0.1 : -0.1;
  t = clamp(t, 0, 1);
  x = xstart + lerp(0, xoff, t);
}

void objFenkSecretTrigger::col_objPlayer(objPlayer&) {
  with<objFenkSecretSpike>([](objFenkSecretSpike& s) { s.active = 1; });
  instance_destroy();
  double s = audio_play_sound(sndBlockChange, 0, false);
  audio_sound_gain(s, 0.5, 0);
}

void objBrumoltDeactivate::ev_create() {
  xViewLast = -10000;
  yViewLast = -10000;
}

void objBrumoltDeactivate::ev_end_step() {
  // Nothing to do while the view stands still. The start values of -10000 lie far from the stage,
  // so the first check falls through.
  if (req(view_xview[0], xViewLast) && req(view_yview[0], yViewLast)) return;
  // Everything is woken first, since what the last pass switched off must come back if the view
  // now shows it. The region call, with inside false, then switches off what lies outside the view
  // plus 32 pixels above and below.
  instance_activate_all();
  instance_deactivate_region(view_xview[0], view_yview[0] - 32, view_wview[0], view_hview[0] + 64, false, true);
  // Several of these kinds belong to stages not in this build: only kinds that exist are woken.
  static const char* const kKeepAwake[] = {
      "objFenkJR",   "objWorld",       "objImprovedSmoothingMode", "objPlayer",          "objBullet",
      "objFenkCamera", "objFenkOutside", "objFenkYellowSpike",     "objFenkShadow",      "objFenkClouds",
      "objBetterBlockCtrl", "objMirvoStageIntro", "objMirvoMusicFadeTransition", "objGameOver"};
  for (const char* name : kKeepAwake) {
    int kind = sf::objectIndex(name);
    if (kind >= 0) instance_activate_object(kind);
  }
  xViewLast = view_xview[0];
  yViewLast = view_yview[0];
}

QLMR_REGISTER(objBrumoltDarkKid, d.sprite = sprPlayerIdle; d.depth = 0;);
QLMR_REGISTER(objBrumoltCherry, d.sprite = sprCherryWhite; d.depth = 0;);
QLMR_REGISTER(objFenkSecretSpike, d.sprite = sprSpikeRight; d.depth = 0;);
QLMR_REGISTER(objFenkSecretTrigger, d.sprite = sprTriggerMask; d.visible = false; d.depth = 0;
              d.collide(&objFenkSecretTrigger::col_objPlayer););
QLMR_REGISTER(objBrumoltDeactivate, d.sprite = -1; d.depth = 0;);
