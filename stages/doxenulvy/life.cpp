/*
 * Animates birds and ghosts that fade in, drift and fade out, and runs the fight that starts when
 * one kind of ghost is shot. The spawners roll each step while their timer is zero, then count
 * down from 200 and create drifters on the way. The drifters share one fade routine, advanced by
 * their step event and told to end by alarm 0. The shot ghost is replaced by an enemy that
 * alternates between following the player and charging, and that keeps the room changers
 * deactivated until it is destroyed.
 */
#include "stages/doxenulvy/life.h"

#include "assets/ids/blocks.h"
#include "assets/ids/doxenulvy.h"
#include "frame/globals.h"
#include "stages/doxenulvy/killers.h"
#include "stageflow/objWarps.h"

using namespace engine;

namespace {
// One step of a drifter's fade: in to the hold level, out once alarm 0 has said so.
void drift(Instance& self, double& state, double fadeIn, double hold) {
  // State 1 has no branch, so the alpha rests there until the alarm sets state 2. A bird gains
  // 0.04 a step and passes 0.96 after about 25 steps, well before its alarm at 150.
  if (state == 0) {
    self.image_alpha += fadeIn;
    if (self.image_alpha > hold) state = 1;
  } else if (state == 2) {
    self.image_alpha -= 0.04;
    if (self.image_alpha < 0.04) self.instance_destroy();
  }
}

const int kRedTint = make_colour_hsv(0, 192, 255);
}  // namespace

void objDoxen_Bird::ev_create() {
  image_alpha = 0;
  state = 0;
  hspeed = -2;
  alarm[0] = 150;
}
void objDoxen_Bird::ev_step() { drift(*this, state, 0.04, 0.96); }
void objDoxen_Bird::ev_alarm(int n) {
  if (n == 0) state = 2;
}

void objDoxen_PlayerGhost::ev_create() {
  image_alpha = 0;
  state = 0;
  vspeed = 2;
  alarm[0] = 150;
  image_speed = 0.2;
  image_xscale = choose<double>({-1, 1});
}
void objDoxen_PlayerGhost::ev_step() { drift(*this, state, 0.02, 0.5); }
void objDoxen_PlayerGhost::ev_alarm(int n) {
  if (n == 0) state = 2;
}

void objDoxen_RedGhost::ev_create() {
  objDoxen_PlayerGhost::ev_create();
  image_blend = kRedTint;
}

void objDoxen_RedGhost::col_objBullet(objBullet&) {
  // The bullet flies on.
  audio_play_sound(sndDoxen_UndertaleAmalgamate, 0, false);
  instance_destroy();
}

void objDoxen_SpawnerGhost::ev_create() {
  objDoxen_PlayerGhost::ev_create();
  image_blend = kRedTint;
}

void objDoxen_SpawnerGhost::col_objBullet(objBullet& other) {
  instance_create<objDoxen_EnemyGhost>(x, y);
  other.instance_destroy();
  audio_play_sound(sndDoxen_UndertaleAmalgamate, 0, false);
  instance_destroy();
}

void objDoxen_BirdSpawner::ev_step() {
  if (spawnTimer == 0) {
    if (irandom(300) != 0) return;
    spawnTimer = 200;
    spawnX = random_range(room_width / 2.0, room_width);
    spawnY = random(room_height / 2.0);
    double cry = audio_play_sound(sndDoxen_Seagulls, 0, false);
    audio_sound_pitch(cry, random_range(0.8, 1.2));
    return;
  }
  // The first of three birds appears on the step after the roll, the others 20 and 40 steps later.
  // Each starts 32 pixels lower: a rolled spawnY of 100 gives 132, 164 and 196.
  if (spawnTimer == 200 || spawnTimer == 180 || spawnTimer == 160) {
    spawnY += 32;
    instance_create<objDoxen_Bird>(spawnX, spawnY);
  }
  spawnTimer -= 1;
}

void objDoxen_GhostSpawner::ev_step() {
  if (spawnTimer == 0) {
    if (irandom(200) != 0) return;
    spawnTimer = 200;
    spawnX = random_range(224, room_width - 224);
    // The spot lies in the upper half of the 608 pixel view, since the ghost sinks 300 pixels (2 a
    // step) before alarm 0 starts its fade.
    spawnY = random_range(view_yview[0], view_yview[0] + 304);
    return;
  }
  if (spawnTimer == 200) instance_create<objDoxen_PlayerGhost>(spawnX, spawnY);
  spawnTimer -= 1;
}

// --- the small boss ---

void objDoxen_EnemyGhost::ev_create() {
  iFrames = 0;
  iFramesMax = 50;
  hp_max = 5;
  hp = hp_max;
  // Starting below zero delays the first ring: the timer reaches 1 only after 31 steps with a
  // player present.
  phaseTimer = -30;
  phase = 0;
  trailTimer = 0;
  trailPeriod = 10;
  numTrailSprites = 4;
  size_t n = static_cast<size_t>(numTrailSprites);
  trailsX.assign(n, 0);
  trailsY.assign(n, 0);
  trailsXScale.assign(n, 0);
  trailsAlpha.assign(n, 0);
  trailsIndex.assign(n, 0);
  nextTrail = 0;
  image_blend = kRedTint;
  image_alpha = 0.9;
  // No way out while it lives.
  instance_deactivate_object(objRoomChanger::kIndex);
}

void objDoxen_EnemyGhost::ev_destroy() { instance_activate_object(objRoomChanger::kIndex); }

void objDoxen_EnemyGhost::ev_step() {
  if (iFrames > 0) {
    iFrames -= 1;
    image_alpha = 0.5;
  } else {
    image_alpha = 0.9;
  }
  trailTimer += 1;
  if (trailTimer == trailPeriod) {
    trailTimer = 0;
    // The slots are reused in turn, one every 10 steps, so with four slots a copy lasts 40 steps.
    // By then its alpha has shrunk to about 0.13 of its starting value.
    size_t s = static_cast<size_t>(nextTrail);
    trailsX[s] = x;
    trailsXScale[s] = image_xscale;
    trailsY[s] = y;
    trailsAlpha[s] = image_alpha;
    nextTrail = static_cast<double>((s + 1) % static_cast<size_t>(numTrailSprites));
  }
  for (double& a : trailsAlpha) a *= 0.95;
  objPlayer* k = first<objPlayer>();
  // Without a player the phase clock stands still, while the flicker and the trail above carry on.
  if (!k) return;
  phaseTimer += 1;
  image_xscale = x < k->x ? 1 : -1;
  // The charge keeps the heading it was given at its start; 40 steps at speed 8 cover about 320
  // pixels.
  if (phase == 1) {
    if (phaseTimer == 40) {
      phase = 0;
      speed = 1;
      phaseTimer = 0;
    }
  } else if (phase == 0) {
    direction = point_direction(x, y, k->x, k->y);
    speed = 1;
    if (phaseTimer == 100) {
      phase = 1;
      direction = point_direction(x, y, k->x, k->y);
      speed = 8;
      phaseTimer = 0;
    } else if (std::fmod(phaseTimer, 50) == 1) {
      // The remainder is 1 at timer values 1 and 51, so each follow phase throws two rings, each
      // aimed once at the player's current position.
      auto* ring = instance_create<objDoxen_CherryCircle>(x, y);
      ring->speed = 3;
      ring->direction = point_direction(ring->x, ring->y, k->x, k->y);
    }
  }
}

void objDoxen_EnemyGhost::col_objBullet(objBullet& other) {
  if (iFrames != 0) return;  // not consumed while it flickers
  other.instance_destroy();
  hp -= 1;
  // Opens the 50 steps in which the check above ignores bullets, so the five hits needed cannot
  // land together.
  iFrames = iFramesMax;
  audio_play_sound(sndBossHit, 0, false);
  if (hp <= 0) {
    audio_play_sound(sndDoxen_UndertaleAmalgamate, 0, false);
    instance_destroy();
  }
}

// The copies are drawn first so that the ghost covers them; slots not yet filled have alpha 0 and
// do not show.
void objDoxen_EnemyGhost::ev_draw() {
  for (size_t i = 0; i < trailsX.size(); ++i)
    draw_sprite_ext(sprite_index, trailsIndex[i], trailsX[i], trailsY[i], trailsXScale[i], 1, 0, image_blend,
                    trailsAlpha[i]);
  draw_self();
}

QLMR_REGISTER(objDoxen_Bird, d.sprite = sprDoxen_Bird; d.depth = 1000001;);
QLMR_REGISTER(objDoxen_PlayerGhost, d.sprite = sprDoxen_PlayerGhost; d.depth = -100;);
QLMR_REGISTER(objDoxen_RedGhost, d.sprite = sprDoxen_PlayerGhost; d.depth = -100;
              d.collide(&objDoxen_RedGhost::col_objBullet););
QLMR_REGISTER(objDoxen_SpawnerGhost, d.sprite = sprDoxen_PlayerGhost; d.depth = -100;
              d.collide(&objDoxen_SpawnerGhost::col_objBullet););
QLMR_REGISTER(objDoxen_BirdSpawner, d.visible = true;);
QLMR_REGISTER(objDoxen_GhostSpawner, d.visible = true;);
QLMR_REGISTER(objDoxen_EnemyGhost, d.sprite = sprDoxen_PlayerGhost; d.depth = -100;
              d.collide(&objDoxen_EnemyGhost::col_objBullet););
