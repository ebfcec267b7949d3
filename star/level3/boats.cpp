/*
 * Links a section's boat parts by number instead of by pointer: the diamond, boat, attacker and
 * silencing marker of one section must carry the same index, which handlers compare while scanning
 * a type. That index also picks the attack, since a bullet on the diamond writes it into an idle
 * attacker's state, and ev_step then fires rings at 1 or volleys at 2. The marker returns the
 * state to 0, from where another hit can wake the attacker again.
 */
#include "star/level3/boats.h"

#include "assets/ids/blocks.h"
#include "assets/ids/brumolt.h"
#include "assets/ids/bunto.h"
#include "assets/ids/mabbock.h"
#include "player/objPlayer.h"
#include "stageflow/objSave.h"
#include "stages/bunto/rainbow_shot.h"
#include "stages/decorations.h"
#include "stages/doxenulvy/water.h"

using namespace engine;

namespace {

constexpr double kGlide = 0.125;
constexpr double kBoatOffset = 16;
constexpr double kHitPush = 64;

}  // namespace

void objStarYuyuko::ev_create() {
  image_speed = 0.1;
  state = 0;
  // ystart keeps the placed height, so settle() later eases the attacker down to it, closing 7% of
  // the gap each step.
  y -= 1.5 * sprite_height();
  SpiralDirection = random(360);
  RoundsFired = 0;
  attackTimer1A = 0;
  attackTimer4 = 0;
}

void objStarYuyuko::settle() { y += (ystart - y) * 0.07; }

void objStarYuyuko::ring() {
  for (int i = 0; i < 10; i++) {
    auto* a = instance_create<objBunto_RainbowShot>(x, y);
    a->speed = random_range(4, 6);
    a->direction = SpiralDirection + 360.0 * i / 10;
    a->image_index = std::fmod(RoundsFired, 2) == 0 ? 0 : 4;
  }
  SpiralDirection -= random_range(10, 15);
  RoundsFired += 1;
  attackTimer1A = 20;
}

// Just outside one of the view's corners, heading into the screen.
void objStarYuyuko::cornerShot() {
  // The doubled -16 makes the top edge twice as likely as the bottom.
  double row = choose({-16.0, -16.0, 624.0});
  double col = choose({-16.0, 816.0});
  auto* a = instance_create<objBunto_RainbowShot>(col, row);
  a->image_index = irandom(5);
  a->speed = random_range(2, 4);
  a->image_xscale = 0.7;
  a->image_yscale = 0.7;
  bool top = row < 0, left = col < 0;
  // Angles run counterclockwise with y pointing down, so 315 from the top left heads down and
  // right.
  double dir = top ? (left ? 315 : 225) : (left ? 45 : 135);
  a->direction = dir + random_range(-30, 30);
  a->x += view_xview[0];
  a->y += view_yview[0];
}

void objStarYuyuko::ev_step() {
  if (auto* kid = instance_find<objPlayer>(0)) image_xscale = kid->x > x ? 1 : -1;
  if (req(state, 1)) {
    settle();
    if (attackTimer1A > 0) attackTimer1A -= 1;
    if (req(attackTimer1A, 0)) ring();
  } else if (req(state, 2)) {
    settle();
    if (attackTimer4 > 0) attackTimer4 -= 1;
    if (req(attackTimer4, 0)) {
      cornerShot();
      cornerShot();
      attackTimer4 = 14;
    }
  } else if (req(state, 3)) {
    // From the trigger's vspeed of 2 this dips for about 20 steps, then climbs ever faster;
    // settle() must stay out of this state or it would pull the attacker back.
    vspeed -= 0.1;
  }
}

void objStarYuyukoState0::col_objPlayer(objPlayer&) {
  double idx = index;
  with<objStarYuyuko>([idx](objStarYuyuko& y) {
    if (req(y.index, idx)) y.state = 0;
  });
  instance_destroy();
}

void objStarBoatTrigger1::col_objPlayer(objPlayer&) {
  with<objStarYuyuko>([](objStarYuyuko& y) { y.state = 2; });
  instance_destroy();
}

void objStarBoatTrigger2::col_objPlayer(objPlayer&) {
  with<objStarYuyuko>([](objStarYuyuko& y) {
    y.state = 3;
    y.vspeed = 2;
  });
  instance_destroy();
}

void objStarBoatDiamod::ev_create() {
  image_speed = 0;
  // Without this the first step would start gliding the diamond towards 0.
  xTarget = x;
  yTarget = y;
}

void objStarBoatDiamod::ev_step() {
  // An eighth of the remaining gap per step: after one hit 8 pixels, then 7, then 6.125.
  x += (xTarget - x) * kGlide;
  y += (yTarget - y) * kGlide;
  double idx = index, bx = x + kBoatOffset;
  with<objStarStage3Boat>([idx, bx](objStarStage3Boat& b) {
    if (req(b.index, idx)) b.x = bx;
  });
}

void objStarBoatDiamod::ev_animation_end() {
  image_speed = 0;
  image_index = 0;
}

void objStarBoatDiamod::col_objBullet(objBullet& b) {
  b.instance_destroy();
  image_index = 1;
  image_speed = 0.4;
  audio_play_sound(sndBrumoltDiamond, 0, false);
  // Moves the target, not x, so a second hit during the glide adds its full 64.
  xTarget += kHitPush;
  double here = x;
  with<objSave>([here](objSave& s) {
    // Exact match on x, which this hit has not changed yet: a save placed at the diamond's x goes
    // on the first hit, before the glide separates them.
    if (s.x == here) s.instance_destroy();
  });
  with<objTobbShootIndicator>([](objTobbShootIndicator& s) { s.instance_destroy(); });
  double idx = index;
  with<objStarYuyuko>([idx](objStarYuyuko& y) {
    // Needs state 0, so further hits leave a running attack alone.
    if (req(y.index, idx) && req(y.state, 0)) y.state = idx;
  });
}

// The placed height is the default; the room's zones at 624 set 768 instead.
void objStarSetWaterLevel::ev_create() { waterY = y; }

void objStarSetWaterLevel::col_objPlayer(objPlayer&) {
  double wy = waterY;
  with<objDoxen_ShaderWater>([wy](objDoxen_ShaderWater& w) { w.y = wy; });
  instance_destroy();
}

QLMR_REGISTER(objStarYuyuko, d.sprite = sprBunto_Yuyuko; d.depth = 20;);
QLMR_REGISTER(objStarYuyukoState0, d.sprite = sprSlipBlockMask; d.visible = false; d.depth = 0;
              d.collide(&objStarYuyukoState0::col_objPlayer););
QLMR_REGISTER(objStarBoatTrigger1, d.sprite = sprTriggerMask; d.visible = false; d.depth = 0;
              d.collide(&objStarBoatTrigger1::col_objPlayer););
QLMR_REGISTER(objStarBoatTrigger2, d.sprite = sprTriggerMask; d.visible = false; d.depth = 0;
              d.collide(&objStarBoatTrigger2::col_objPlayer););
QLMR_REGISTER(objStarBoatDiamod, d.sprite = sprBrumoltDiamond; d.depth = -1;
              d.collide(&objStarBoatDiamod::col_objBullet););
QLMR_REGISTER(objStarStage3Boat, d.sprite = sprMabbockBoat; d.visible = true; d.depth = 1;);
QLMR_REGISTER(objStarSetWaterLevel, d.sprite = sprSlipBlockMask; d.visible = false; d.depth = 0;
              d.collide(&objStarSetWaterLevel::col_objPlayer););
