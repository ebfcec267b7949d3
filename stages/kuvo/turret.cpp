/*
 * Aims and fires a camera turret and shows the health of one that can be hurt. The step event
 * judges sight and runs the shot timer, while runAniTimer tells the draw event whether to sweep
 * the camera or face the Kid. A mortal turret makes its bar at room start, so HP and mortal must
 * be set before then. Shots keep their speed and heading until they leave the room or a pane set
 * to stop lasers removes them.
 */
#include "stages/kuvo/turret.h"

#include "assets/ids/blocks.h"
#include "assets/ids/kuvo.h"
#include "gimmicks/objBlock.h"
#include "stages/kuvo/effects.h"

using namespace engine;

namespace {
// Colour values hold red in the lowest byte, so 255 is pure red and 0xFF0000 would be blue.
constexpr int kRed = 255;
}

void objTurret2_Kuvo::ev_create() {
  HP = 3;
  mortal = 1;
  active = 0;
  alarm[1] = 1;
  seenPlayer = 0;
  runTimer = 0;
  timer = 0;
  runAniTimer = 1;
  aniTimer = 0;
  hasPlayedPingPingSound = 0;
  snd = sndPingPing_Kuvo;
  theAngle = 0;
  image_index = 3;
  image_speed = 0;
}

void objTurret2_Kuvo::ev_alarm(int n) {
  if (n == 1) active = 1;
}

void objTurret2_Kuvo::ev_room_start() {
  // An immortal turret, such as the one rKuvo_12 places with mortal at 0, gets no bar.
  if (!truth(mortal)) return;
  auto* bar = instance_create<objMonsterHp_Kuvo>(x, y + 10);
  bar->startingHP = bar->currentHP = HP;
}

void objTurret2_Kuvo::ev_step() {
  // Sight from the camera's eye; with no Kid the last verdict stands.
  if (objPlayer* kid = first<objPlayer>())
    seenPlayer = collision_line(x + 16, y + 16, kid->x, kid->y, objBlock::kIndex, true, false) ? 0 : 1;
  if (std::trunc(active) > 0 && std::trunc(seenPlayer) > 0) {
    runTimer = 1;
    runAniTimer = 0;
    if (!truth(hasPlayedPingPingSound)) {
      audio_play_sound(sndPingPing_Kuvo, 0, false);
      audio_sound_gain(sndPingPing_Kuvo, 0.5, 0);
      hasPlayedPingPingSound = 1;
    }
  } else {
    // Losing sight discards the count and rearms the ping: 20 steps of sight, a block in between
    // and 10 more steps give no shot.
    runAniTimer = 1;
    runTimer = 0;
    timer = 0;
    hasPlayedPingPingSound = 0;
  }
  if (truth(runTimer)) timer += 1;
  // Fires on the 23rd step of unbroken sight and every 23 steps after that while it lasts.
  if (timer > 22) {
    // Aimed from the shot's own starting point, not from the eye 16 pixels in. With no Kid the
    // previous angle is used again.
    if (objPlayer* kid = first<objPlayer>()) theAngle = point_direction(x, y, kid->x, kid->y);
    auto* shot = instance_create<objLaserShot_Kuvo>(x, y);
    shot->speed = 14;
    shot->direction = theAngle;
    shot->image_angle = theAngle;
    audio_play_sound(sndLaserSound_Kuvo, 0, false);
    audio_sound_gain(sndLaserSound_Kuvo, 1, 0);
    timer = 0;
  }
}

void objTurret2_Kuvo::col_objBullet(objBullet& other) {
  if (truth(mortal)) {
    // No link to the bar is kept, so mortal turrets must stand far enough apart that each one's
    // own bar is the nearest.
    if (auto* bar = static_cast<objMonsterHp_Kuvo*>(instance_nearest(x, y, objMonsterHp_Kuvo::kIndex)))
      bar->currentHP -= 1;
    HP -= 1;
    audio_play_sound(sndBossHit, 0, false);
    other.instance_destroy();
  }
  // A turret with 3 HP falls to the third hit. An immortal one loses no HP and lets the bullet fly
  // on.
  if (HP < 1) {
    if (Instance* bar = instance_nearest(x, y, objMonsterHp_Kuvo::kIndex)) bar->instance_destroy();
    instance_create<objExplosion_Kuvo>(x, y);
    instance_destroy();
  }
}

void objTurret2_Kuvo::ev_draw() {
  draw_self();
  // The red is put back once the turret is drawn, so nothing after it turns red.
  draw_set_colour(kRed);
  if (truth(runAniTimer)) {
    aniTimer += 1;
  } else if (objPlayer* kid = first<objPlayer>()) {
    // These counts land in the bands below: 50 picks frame 3 for a Kid to the right, 10 picks
    // frame 0 otherwise. When sight is lost the sweep goes on from there.
    aniTimer = kid->x > x ? 50 : 10;
  }
  if (aniTimer < 20)
    image_index = 0;
  else if (aniTimer < 30)
    image_index = 1;
  else if (aniTimer < 40)
    image_index = 2;
  else if (aniTimer < 60)
    image_index = 3;
  else if (aniTimer < 70)
    image_index = 4;
  else if (aniTimer < 80)
    image_index = 5;
  else if (aniTimer > 80)
    aniTimer = 0;
  draw_set_colour(c_white);
}

void objTurret2_Kuvo::ev_destroy() { audio_stop_sound(snd); }
void objTurret2_Kuvo::ev_room_end() { audio_stop_sound(snd); }

void objMonsterHp_Kuvo::ev_create() {
  depth = -10000;
  startingHP = currentHP = 3;
}

void objMonsterHp_Kuvo::ev_draw() {
  // One hit on 3 HP leaves a share of 2/3, which scales the fill's width; a starting HP of 0 draws
  // it empty instead of dividing by zero.
  double share = startingHP > 0 ? currentHP / startingHP : 0;
  draw_sprite_ext(sprMonsterHp_Kuvo, 1, x, y - 25, share, 1, 0, c_white, 1);
  draw_sprite_ext(sprKidHpCanvas_Kuvo, 1, x, y - 25, 1, 1, 0, c_white, 1);
}

void objLaserShot_Kuvo::ev_create() { dieToBlock = 0; }

void objLaserShot_Kuvo::ev_outside_room() { instance_destroy(); }

QLMR_REGISTER(objTurret2_Kuvo, d.sprite = sprCameraShooter_Kuvo; d.collide(&objTurret2_Kuvo::col_objBullet););
QLMR_REGISTER(objMonsterHp_Kuvo, d.sprite = sprMonsterHp_Kuvo;);
QLMR_REGISTER(objLaserShot_Kuvo, d.sprite = sprLaserBodyShort_Kuvo;);
