/*
 * Gives the tower shots their flight, their end and what they leave behind. A shot grows from
 * nothing, uses up its range by its speed each step and then shrinks away; a pierce below zero
 * removes it at once instead. The shots' destroy events tell these ends apart by the range: if
 * some is left they create an impact or explosion, otherwise nothing. Explosions are shots too,
 * standing still until their animation ends. Each kind runs the base create event first and then
 * overwrites its numbers, so that order has to stay.
 */
#include "stages/mirvo/shots.h"

#include "assets/ids/mirvo.h"
#include "engine/gfx/draw.h"
#include "frame/scripts.h"
#include "stages/mirvo/mirvo.h"

using namespace engine;

namespace {
// Speed, damage, pierce and range of a kind of shot.
void setShot(objMirvoProjectile& s, double spd, double dmg, double pierce, double range) {
  s.speed = spd;
  s.dmg = dmg;
  s.pierce = pierce;
  s.range = range;
}

bool insideRoom(const Instance& i) { return i.x > 0 && i.x < room_width && i.y > 0 && i.y < room_height; }

void explosionCreate(objMirvoProjectile& e, double dmg, double shake, int snd) {
  e.dmg = dmg;
  // Removal needs a pierce below zero, so 1000 keeps a blast alive through its animation. The
  // speed of 0 set below does the same for the range, which then never runs down.
  e.pierce = 1000;
  e.image_speed = 0.5;
  e.image_xscale = e.image_yscale = 1;
  e.speed = 0;
  scrMirvoShake(shake, 10, 80, 40);
  audio_stop_sound(snd);
  audio_play_sound(snd, 0, false);
}
}  // namespace

void objMirvoProjectile::ev_create() {
  dmg = 1;
  pierce = 0;
  range = 9999;
  despawn = 0;
  trail_obj = noone;
  image_speed = 0.3;
  image_xscale = image_yscale = 0;
  speed = 2.5;
}

void objMirvoProjectile::ev_end_step() {
  if (trail_obj != noone) instance_create(x, y, static_cast<int>(trail_obj));
  if (truth(despawn) || scrMirvoCheckWaveClear()) {
    image_xscale -= 0.1;
    image_yscale -= 0.1;
    // Ten subtractions of 0.1 from 1 leave about 1.4e-16 rather than 0, so a plain test against 0
    // would keep the shot one step too long.
    if (image_xscale <= 1e-9) instance_destroy();
  } else if (rlt(image_xscale, 1)) {
    image_xscale += 0.1;
    image_yscale += 0.1;
  }
  if (pierce < 0 && !destroyed()) instance_destroy();
  // An aimer shot with speed 3 and range 128 reaches -1 after 43 steps, gets despawn in step 44
  // and starts to shrink in step 45.
  if (range > 0)
    range -= speed;
  else
    despawn = 1;
}

// Gone wholly out of the room: it shrinks away without a hit.
void objMirvoProjectile::ev_outside_room() { range = 0; }

void objMirvoProjectile::ev_destroy() {
  if (range > 0 && !scrMirvoCheckWaveClear()) instance_create<objMirvoProjectileImpact>(x, y);
}

void objMirvoAimerProjectile::ev_create() {
  objMirvoProjectile::ev_create();
  setShot(*this, 3, 1, 0, 128);
}
void objMirvoBlasterProjectile::ev_create() {
  objMirvoProjectile::ev_create();
  setShot(*this, 2, 2, 0, 96);
}
void objMirvoBlasterProjectile::ev_destroy() {
  // This replaces the base event, so the explosion takes the place of the ordinary impact.
  if (insideRoom(*this) && !scrMirvoCheckWaveClear() && range > 0) instance_create<objMirvoBlasterExplosion>(x, y);
}
void objMirvoOctoProjectile::ev_create() {
  objMirvoProjectile::ev_create();
  setShot(*this, 1.5, 1, 0, 48);
}
void objMirvoSpiralProjectile::ev_create() {
  objMirvoProjectile::ev_create();
  setShot(*this, 1, 1, 2, 144);
}
void objMirvoSprayerProjectile::ev_create() {
  objMirvoProjectile::ev_create();
  setShot(*this, 2.5, 1.5, 0, 128);
}
void objMirvoSprayerProjectile::ev_step() { image_angle = direction; }
void objMirvoBouncerProjectile::ev_create() {
  objMirvoProjectile::ev_create();
  setShot(*this, 1.5, 6, 0, 500);
}
void objMirvoBouncerProjectile::ev_step() {
  if (scrMirvoCheckWaveClear()) return;
  double h = sprite_height();
  if (x >= room_width || x <= 0) {
    // Turning round is not enough, as the shot would still be past the edge and turn again next
    // step. At x = 401 with hspeed 1.5 it becomes -1.5 and x moves to 398, back inside a room 400
    // wide.
    hspeed = -hspeed;
    x += 2 * hspeed;
  }
  if (y >= room_height + h / 2 || y <= h / 2) {
    vspeed = -vspeed;
    y += 2 * vspeed;
  }
}
void objMirvoBouncerProjectile::ev_destroy() {
  if (!insideRoom(*this) || scrMirvoCheckWaveClear() || range <= 0) return;
  instance_create<objMirvoBouncerExplosion>(x, y);
  scrMakeCircle(x, y, random(360), 3, 2, objMirvoBouncerMiniProjectile::kIndex);
}
void objMirvoBouncerMiniProjectile::ev_create() {
  objMirvoProjectile::ev_create();
  setShot(*this, 1.5, 2, 1, 48);
}
void objMirvoBlasterExplosion::ev_create() {
  objMirvoProjectile::ev_create();
  explosionCreate(*this, 1, 4, sndMirvoExplosion);
}
void objMirvoBouncerExplosion::ev_create() {
  objMirvoProjectile::ev_create();
  explosionCreate(*this, 6, 2, sndMirvoElectricExplosion);
}

void objMirvoProjectileImpact::ev_create() {
  // Random mirroring gives one sprite four looks, and the pitch below varies by a tenth either
  // way.
  image_speed = 0.5;
  image_xscale = choose({1.0, -1.0});
  image_yscale = choose({1.0, -1.0});
  audio_stop_sound(sndMirvoProjectileHit);
  audio_sound_pitch(sndMirvoProjectileHit, random_range(0.9, 1.1));
  audio_play_sound(sndMirvoProjectileHit, 0, false);
}

QLMR_REGISTER(objMirvoProjectile, d.depth = -500; d.visible = true;);
QLMR_REGISTER(objMirvoAimerProjectile, d.sprite = sprMirvoRedProjectile; d.depth = -500;);
QLMR_REGISTER(objMirvoBlasterProjectile, d.sprite = sprMirvoOrangeProjectile; d.depth = -500;);
QLMR_REGISTER(objMirvoOctoProjectile, d.sprite = sprMirvoYellowProjectile; d.depth = -500;);
QLMR_REGISTER(objMirvoSpiralProjectile, d.sprite = sprMirvoCyanProjectile; d.depth = -500;);
QLMR_REGISTER(objMirvoSprayerProjectile, d.sprite = sprMirvoPinkProjectile; d.depth = -500;);
QLMR_REGISTER(objMirvoBouncerProjectile, d.sprite = sprMirvoBouncerProjectile; d.depth = -500;);
QLMR_REGISTER(objMirvoBouncerMiniProjectile, d.sprite = sprMirvoBouncerMiniProjectile; d.depth = -500;);
QLMR_REGISTER(objMirvoBlasterExplosion, d.sprite = sprMirvoBlasterTowerExplosion; d.depth = 0;);
QLMR_REGISTER(objMirvoBouncerExplosion, d.sprite = sprMirvoBouncerProjectileExplosion; d.depth = 0;);
QLMR_REGISTER(objMirvoProjectileImpact, d.sprite = sprMirvoProjectileImpact; d.depth = -501;);
