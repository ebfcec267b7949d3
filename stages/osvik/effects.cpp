#include "stages/osvik/effects.h"

#include "assets/ids/osvik.h"
#include "stages/osvik/world.h"

using namespace engine;

// Reports the change, not the state: true only on the call where the box is outside and the
// previous call had it inside. The caller keeps wasOutside per instance; as it starts at 0, an
// instance created outside the view is reported on its first call.
bool osvik::leftView(Instance& self, double& wasOutside) {
  bool outside = self.bbox_right() < view_xview[0] || self.bbox_left() >= view_xview[0] + view_wview[0] ||
                 self.bbox_bottom() < view_yview[0] || self.bbox_top() >= view_yview[0] + view_hview[0];
  bool fired = outside && !truth(wasOutside);
  wasOutside = outside ? 1 : 0;
  return fired;
}

// ---- blood of a burst walker ----

void objOsvik_BloodEff::ev_create() {
  // Nine drops at 0, 20 and so on up to 160 degrees, a fan over the upper half, since 90 points
  // up.
  for (int d = 0; d < 180; d += 20) {
    objOsvik_Blood1* drop = instance_create<objOsvik_Blood1>(x, y);
    drop->speed = random_range(8, 12);
    drop->direction = d;
  }
}

void objOsvik_Blood1::ev_create() {
  gravity = 0.2;
  gravity_direction = 270;
}

// Leaves one dot per step, which draws the drop's trail.
void objOsvik_Blood1::ev_step() { instance_create<objOsvik_Blood2>(x, y); }

void objOsvik_Blood1::col_objBlock(objBlock&) { instance_destroy(); }

void objOsvik_Blood2::ev_step() {
  image_xscale -= 0.07;
  image_yscale -= 0.07;
  // From scale 1, the fifteenth step gives -0.05 and removes the dot; a negative scale would draw
  // it mirrored and growing.
  if (image_xscale < 0) instance_destroy();
}

// ---- background clouds ----

void objOsvik_PartCloud::ev_create() { alarm[0] = 1; }

void objOsvik_PartCloud::ev_alarm(int n) {
  if (n != 0) return;
  objOsvik_BkCloud* c = instance_create<objOsvik_BkCloud>(random(room_width), random_range(32, 160));
  c->hspeed = random_range(-0.6, -1);
  c->direction = 180;
  // Arms itself again, so a new cloud comes every 10 steps.
  alarm[0] = 10;
}

void objOsvik_BkCloud::ev_create() {
  image_xscale = random_range(0.2, 1);
  image_yscale = image_xscale;
  // random(1) stays below 1, so with the animation stopped frame 0 is shown.
  image_index = random(1);
  image_speed = 0;
  image_alpha = 0;
  Phase = 0;
  // The fade in reaches its limit of 0.6 after about 60 steps, the cloud holds it until step 80,
  // and the fade out takes about 60 more.
  alarm[0] = 80;
}

void objOsvik_BkCloud::ev_alarm(int n) {
  if (n == 0) Phase = 1;
}

void objOsvik_BkCloud::ev_begin_step() {
  if (req(Phase, 0)) {
    image_alpha += 0.01;
    if (image_alpha > 0.6) image_alpha = 0.6;
  } else if (req(Phase, 1)) {
    image_alpha -= 0.01;
    if (image_alpha < 0) instance_destroy();
  }
}

void objOsvik_BkCloud::ev_step() {
  image_xscale += 0.0001;
  image_yscale += 0.0001;
  osvik::byWorld(sprite_index, static_cast<int>(sprOsvik_BkCloud), static_cast<int>(sprOsvik_BkCloud_1));
}

void objOsvik_BkCloud::ev_end_step() {
  // Clouds start at a random x in the whole room, so one that starts beyond the view is removed at
  // its first end step.
  if (osvik::leftView(*this, wasOutsideView)) instance_destroy();
}

// ---- refresher flash, wind particles, block fragments ----

void objOsvik_SpriteEffect::ev_create() { image_speed = 0.5; }

void objOsvik_SpriteEffect::ev_animation_end() { instance_destroy(); }

void objOsvik_AirPart::ev_create() {
  image_alpha = 0;
  image_index = choose({0.0, 1.0});
  image_speed = 0;
  Phase = 0;
}

// ev_create does not arm this alarm, so the time before the fade out is up to whoever sets
// alarm[0].
void objOsvik_AirPart::ev_alarm(int n) {
  if (n == 0) Phase = 1;
}

void objOsvik_AirPart::ev_step() {
  if (req(Phase, 0)) {
    // Full opacity takes 13 steps, as 13 times 0.08 is 1.04, cut back to 1.
    image_alpha += 0.08;
    if (image_alpha > 1) image_alpha = 1;
  } else if (req(Phase, 1)) {
    image_alpha -= 0.08;
    if (image_alpha < 0) instance_destroy();
  }
}

void objOsvik_AirPart::ev_end_step() {
  if (osvik::leftView(*this, wasOutsideView)) instance_destroy();
}

void objOsvik_AirPart::ev_outside_room() { instance_destroy(); }

void objOsvik_BlockBreak::ev_create() {
  image_index = random_range(0, 5);
  // Both speeds are negative, so a fragment starts up and to the left before gravity pulls it
  // down.
  hspeed = random_range(-2, -0.5);
  vspeed = random_range(-2, -0.5);
  image_speed = 0;
  gravity_direction = 270;
  gravity = 0.4;
  // random(11) stays below 11, so this gives whole degrees from -5 to 5, and 0 means no spin.
  rotation = -5 + engine::floor(random(11));
}

void objOsvik_BlockBreak::ev_step() {
  // Spins only while the fragment is moving.
  if (!req(hspeed, 0) || !req(vspeed, 0)) image_angle += rotation;
}

void objOsvik_BlockBreak::ev_outside_room() { instance_destroy(); }

// ---- stand-ins of the world switch ----

void objOsvik_FakeBreakBlock::ev_create() {
  image_speed = 0;
  // The same sprite and frame that objOsvik_KillerBlock starts with.
  image_index = 1;
}

void objOsvik_FakeShell::ev_create() {
  image_speed = 0;
  image_index = 0;
}

void objOsvik_FakeCloud::ev_create() {
  image_speed = 0;
  image_index = 1;
}

QLMR_REGISTER(objOsvik_BloodEff, d.sprite = -1; d.visible = true; d.depth = 0;);
QLMR_REGISTER(objOsvik_Blood1, d.sprite = sprOsvik_Blood; d.visible = true; d.depth = 0;
              d.collide(&objOsvik_Blood1::col_objBlock););
QLMR_REGISTER(objOsvik_Blood2, d.sprite = sprOsvik_Blood; d.visible = true; d.depth = 0;);
QLMR_REGISTER(objOsvik_PartCloud, d.sprite = -1; d.visible = true; d.depth = 0;);
// Higher depths are drawn first, so this huge value puts the clouds behind instances of lower
// depth.
QLMR_REGISTER(objOsvik_BkCloud, d.sprite = sprOsvik_BkCloud; d.visible = true; d.depth = 559939584;);
QLMR_REGISTER(objOsvik_SpriteEffect, d.sprite = sprOsvik_JumpRefresherEff; d.visible = true; d.depth = 0;);
QLMR_REGISTER(objOsvik_AirPart, d.sprite = sprOsvik_AirPart; d.visible = true; d.depth = 0;);
QLMR_REGISTER(objOsvik_BlockBreak, d.sprite = sprOsvik_BreakTrocitos; d.visible = true; d.depth = 0;);
QLMR_REGISTER(objOsvik_FakeBreakBlock, d.sprite = sprOsvik_BlockBreak; d.visible = true; d.solid = true; d.depth = 0;);
QLMR_REGISTER(objOsvik_FakeShell, d.sprite = sprOsvik_Wexamond; d.visible = true; d.depth = 0;);
QLMR_REGISTER(objOsvik_FakeCloud, d.sprite = sprOsvik_Cloud; d.visible = true; d.depth = 0;);
