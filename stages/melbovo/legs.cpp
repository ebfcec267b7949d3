/*
 * Places the rails and carries the Kid along them. Each rail tile makes a mask that stores the
 * line's height at both edges, and a flat tile also makes the legs. The legs work in two halves
 * that share connected and keep_speed: the end step finds a mask, rides it and reads the buttons,
 * and the step event drives the flight afterwards. A ride ends by running out of mask or by a
 * jump, and both set keep_speed; a block or a new rail clears it.
 */
#include "stages/melbovo/legs.h"

#include "assets/ids/melbovo.h"
#include "frame/globals.h"
#include "frame/scripts.h"
#include "gimmicks/objBlock.h"
#include "player/objPlayer.h"
#include "player/player.h"

using namespace engine;

namespace {

constexpr double kGrindSpeed = 6;

bool railingAt(double x, double y) { return instance_position(x, y, objMelbovoRailing::kIndex) != nullptr; }

// An end cap marks each end of a run; a scale of -1 draws it leftward of its position.
void drawCaps(const Instance& r, double rightDx, double rightDy, double rightScale, double leftDy) {
  if (!draw_shows()) return;
  if (!railingAt(r.x + 1, r.y))
    draw_sprite_ext(sprMelbovoRailingEnd, r.image_index, r.x + rightDx, r.y + rightDy, rightScale, 1, 0, c_white,
                    r.image_alpha);
  if (!railingAt(r.x - 1, r.y))
    draw_sprite_ext(sprMelbovoRailingEnd, r.image_index, r.x, r.y + leftDy, -1, 1, 0, c_white, r.image_alpha);
}

}  // namespace

// ---- Railings and their masks -------------------------------------------------------

void objMelbovoRailing::ev_create() {
  instance_create<objMelbovoRailingMask>(x, y);
  // Many flat tiles share one pair of legs, so only the first makes them; they wait outside the
  // room until their end step finds a Kid.
  if (!instance_exists<objMelbovoPlayerLegs>()) instance_create<objMelbovoPlayerLegs>(-32, -32);
}
// The sloped kinds never make the legs: a room of slopes alone has dead rails.
void objMelbovoRailing2::ev_create() { instance_create<objMelbovoRailingMask2>(x, y); }
void objMelbovoRailing3::ev_create() { instance_create<objMelbovoRailingMask3>(x, y); }

void objMelbovoRailing::ev_draw() {
  drawCaps(*this, 32, 0, 1, 0);
  draw_self();
}
void objMelbovoRailing2::ev_draw() {
  drawCaps(*this, 32, 16, -1, 0);
  draw_self();
}
void objMelbovoRailing3::ev_draw() {
  drawCaps(*this, 32, 0, 1, 16);
  draw_self();
}

void objMelbovoRailingMask::ev_create() {
  left = y;
  right = y;
}
void objMelbovoRailingMask2::ev_create() {
  // A tile at y 100 stores 100 and 116. The heights are taken once, so moving the mask later would
  // leave its line behind.
  left = y;
  right = y + 16;
}
void objMelbovoRailingMask3::ev_create() {
  left = y + 16;
  right = y;
}

// ---- Legs ---------------------------------------------------------------------------

void objMelbovoPlayerLegs::ev_create() {
  connected = 0;
  keep_speed = 0;
}

// Runs after the Kid's own step (which clears his hspeed when no direction is held).
void objMelbovoPlayerLegs::ev_step() {
  if (!truth(keep_speed)) return;
  with<objPlayer>([this](objPlayer& kid) {
    kid.frozen = 1;
    kid.hspeed = kGrindSpeed * kid.xScale;
    // The second test is the floor under the next position: landing ends the flight too.
    if (place_meeting(kid, kid.x + kid.hspeed, kid.y, objBlock::kIndex) ||
        place_meeting(kid, kid.x + kid.hspeed, kid.y + 1, objBlock::kIndex)) {
      keep_speed = 0;
      kid.frozen = 0;
    }
  });
}

void objMelbovoPlayerLegs::ev_end_step() {
  auto* kid = first<objPlayer>();
  if (kid) {
    x = kid->x;
    y = kid->y;
  } else {
    x = -32;
    y = -32;
  }
  auto* rail = static_cast<objMelbovoRailingMask*>(instance_place(*this, x, y, objMelbovoRailingMask::kIndex));
  if (!rail) {
    if (truth(connected)) {  // ridden off the end
      if (kid) kid->djump = 1;
      connected = 0;
      keep_speed = 1;
    }
  } else if (kid && rgt(kid->vspeed, 0)) {
    // Only a falling Kid gets here, so one rising through a rail is not caught. With a mask
    // underfoot and vspeed not above 0, connected keeps its old value.
    keep_speed = 0;
    connected = 1;
    kid->frozen = 1;
    kid->sprite_index = sprMelbovoPlayerOnRailing;
    kid->x = kid->x + kGrindSpeed * kid->xScale;
    // k is taken after the 6-pixel move but on the mask found before it, so it can run slightly
    // past 0 or 1 at a tile's edge. With edges at 100 and 132, x 116 gives 0.5; a line from 200 to
    // 216 is then at 208 and his y becomes 199.
    k = (kid->x - rail->bbox_left()) / (rail->bbox_right() - rail->bbox_left());
    kid->y = lerp(rail->left, rail->right, k) - 9;
    kid->vspeed = 0;
    kid->gravity = 0;
  }

  if (truth(connected)) {
    if (!audio_is_playing(sndMelbovoRail)) audio_play_sound(sndMelbovoRail, 0, true);
    for (int i = 0; i < 2; ++i) {
      auto* s = instance_create<objMelbovoSpark>(x, y + 12);
      // From 135 to 405 degrees: every way but the quarter centred on straight up.
      s->direction = random_range(-135, 135) + 270;
      s->speed = random(7);
      s->gravity = 0.4;
    }
  } else if (audio_is_playing(sndMelbovoRail)) {
    audio_stop_sound(sndMelbovoRail);
  }

  // Off the rails and out of flight only the hat is handled; the buttons below are read just while
  // riding or flying.
  if (!kid || (!truth(connected) && !truth(keep_speed))) {
    if (kid) playerHatReposition(*kid);
    return;
  }
  if (scrButtonCheckPressed(global.shootButton)) scrPlayerShoot(*kid);
  if (scrButtonCheckPressed(global.jumpButton)) {
    // From a rail it is always the full ground jump.
    if (truth(connected)) kid->onPlatform = 1;
    scrPlayerJump(*kid);
    // The jump becomes flight at once. If connected stayed set, the next end step without a mask
    // would count as riding off the end and set djump again.
    keep_speed = 1;
    connected = 0;
  }
  if (scrButtonCheckPressed(global.suicideButton)) {
    scrKillPlayer();
    return;
  }
  playerHatReposition(*kid);
}

// ---- Sparks -------------------------------------------------------------------------

void objMelbovoSpark::ev_create() {
  image_xscale = random_range(1, 2);
  image_yscale = random_range(0.25, 0.75);
  image_alpha = 1.5;
}

void objMelbovoSpark::ev_step() {
  image_angle = direction;
  // From 1.5 this takes about 30 steps, and the first 10 look fully opaque because alpha is still
  // 1 or more.
  image_alpha -= 0.05;
  if (rle(image_alpha, 0)) instance_destroy();
}

QLMR_REGISTER(objMelbovoRailing, d.sprite = sprMelbovoRailing;);
QLMR_REGISTER(objMelbovoRailing2, d.sprite = sprMelbovoRailing2;);
QLMR_REGISTER(objMelbovoRailing3, d.sprite = sprMelbovoRailing3;);
QLMR_REGISTER(objMelbovoRailingMask, d.sprite = sprMelbovoRailingMask; d.visible = false;);
QLMR_REGISTER(objMelbovoRailingMask2, d.sprite = sprMelbovoRailingMask2; d.visible = false;);
QLMR_REGISTER(objMelbovoRailingMask3, d.sprite = sprMelbovoRailingMask3; d.visible = false;);
QLMR_REGISTER(objMelbovoPlayerLegs, d.sprite = sprMelbovoPlayerLegsMask; d.visible = false; d.depth = 0;);
QLMR_REGISTER(objMelbovoSpark, d.sprite = sprMelbovoSpark;);
