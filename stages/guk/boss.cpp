/*
 * Drives a boss fight through one state number: 0 hovers until a lock is attached to the boss, 1
 * and 2 are the fight, 3 is the defeat and -1 flies off upwards. The step code moves the boss and
 * switches states, mine hits lower hp and can force state 2 or 3, and alarms time the jets, the
 * voice lines and the ending. Drawing also advances the face and body animation. Music and intro
 * flags are global, so they outlast the boss instance.
 */
#include "stages/guk/boss.h"

#include <cmath>

#include "assets/ids/guk.h"
#include "frame/globals.h"
#include "frame/scripts.h"
#include "gimmicks/hazard_lasers.h"
#include "player/objPlayer.h"
#include "stages/guk/blocks.h"
#include "stages/guk/hook.h"
#include "stages/guk/signs.h"
#include "stages/guk/globals_guk.h"

using namespace engine;

namespace {
const int kQuips[] = {sndGUKBossGrapple1,  sndGUKBossGrapple2,  sndGUKBossGrapple3,  sndGUKBossGrapple4,
                      sndGUKBossGrapple5,  sndGUKBossGrapple6,  sndGUKBossGrapple7,  sndGUKBossGrapple8,
                      sndGUKBossGrapple9,  sndGUKBossGrapple10, sndGUKBossGrapple11, sndGUKBossGrapple12,
                      sndGUKBossGrapple13, sndGUKBossGrapple14, sndGUKBossGrapple15, sndGUKBossGrapple16};

// Only the first lock is looked at. No lock, or an attached id that finds no instance, counts as
// not held.
bool lockHoldsBoss() {
  objGUKLock* l = first<objGUKLock>();
  if (!l) return false;
  Instance* a = find_instance(l->attached);
  return a && object_get_name(a->object_index) == "objGUKBoss";
}
}  // namespace

void objGUKBoss::ev_create() {
  state = 0;
  hp = maxhp = 4;
  knockback = face_image = face_frames = body_frames = land = 0;
  quips = ds_list_create();
  for (int q : kQuips) ds_list_add(quips, q);
  image_speed = 0;
}

void objGUKBoss::stopQuips() {
  if (!ds_list_exists(quips)) return;
  // This 16 and the 0 to 15 range in alarm 2 both rely on the length of kQuips, so change them
  // together.
  for (int i = 0; i < 16; ++i) audio_stop_sound(ds_list_find_value(quips, i).real());
}

void objGUKBoss::ev_room_start() { alarm[5] = 15; }

void objGUKBoss::ev_step() {
  if (req(globalGuk.GUKBossMusicPlaying, 1) && !audio_is_playing(musGUKBoss)) audio_play_sound(musGUKBoss, 60, true);
  objPlayer* k = first<objPlayer>();
  // Without a player the boss leaves, unless already defeated. With hp at 5 a mine hit leaves 4,
  // above the limit of 3 that would switch it to state 2.
  if (!k && !req(state, 3)) {
    state = -1;
    hp = 5;
    image_angle = 0;
    image_index = 0;
  }
  if (!(alarm[0] > 0)) alarm[0] = 3;
  if (req(state, -1)) {
    vspeed = -8;
    stopQuips();
  }
  if (req(state, 0)) {
    y = ystart + scrOscillate(24, 150, 0);
    // The states are tested by separate ifs, so the fight branch below already runs in this same
    // step. It keeps the alarm of 1, as it only re-arms an expired one. The music starts a step
    // later, because its check sits at the top.
    if (lockHoldsBoss()) {
      audio_stop_sound(sndGUKBossIntro);
      state = 1;
      face_image = 2;
      face_frames = 0;
      globalGuk.GUKBossMusicPlaying = 1;
      alarm[2] = 1;
    }
    if (!instance_exists<objGUKLock>()) state = 0;
  }
  if (req(state, 1) || req(state, 2)) {
    if (!instance_exists<objGUKLock>()) state = -1;
    const double kdir = k ? k->dir : 0, kx = k ? k->x : 0;
    // The double fmod brings negative angles into 0 to 360: a dir of -90 becomes 270, which leaves
    // the boss upright at 0.
    image_angle = std::fmod(std::fmod(kdir, 360) + 360, 360) - 270;
    y += 1;
    x -= sign(x - kx);
    // A hit sets 10, which fades over 40 steps and lifts the boss 205 pixels in total, or 165
    // after the steady sinking of 1 a step.
    if (knockback > 0) {
      y -= knockback;
      knockback -= 0.25;
    }
    if (!(alarm[2] > 0)) alarm[2] = irandom_range(180, 225);
  }
  if (req(state, 3)) {
    audio_stop_sound(musGUKBoss);
    // Without clearing this flag, the check at the top would start the music again on the next
    // step.
    globalGuk.GUKBossMusicPlaying = 0;
    globalGuk.GUKBossPlayedAudioIntro = 0;
    if (instance_exists<objGUKLock>()) {
      with<objGUKLock>([](objGUKLock& l) { l.instance_destroy(); });
      with<objGrappleHook>([](objGrappleHook& h) { h.instance_destroy(); });
    }
    with<objCLaserOnH>([](objCLaserOnH& l) { l.instance_destroy(); });
    if (y < 1768) {
      face_image = 3;
      image_angle += 24;
      if (x < 160 || x > 640) {
        hspeed = -hspeed;
        audio_play_sound(sndGUKBossBounce, 10, false);
      }
    } else {
      mask_index = sprGUKEmptyMask;
      vspeed = 0;
      hspeed = 0;
      // This branch runs on every step after landing; land keeps the sound and the 75-step pause
      // from starting over.
      if (req(land, 0)) {
        audio_play_sound(sndGUKBossLand, 10, false);
        land = 1;
        alarm[3] = 75;
      }
    }
  }
}

void objGUKBoss::col_mine(objGUKMine& m) {
  m.instance_destroy();
  with<objDravelArrow>([](objDravelArrow& a) { a.instance_destroy(); });
  audio_play_sound(sndGUKMineExplode, 3, false);
  audio_play_sound(sndGUKBossHit, 5, false);
  knockback = 10;
  hp -= 1;
  // The defeat test must come second, since hp 0 also passes this one and state 3 has to win.
  if (hp <= 3) state = 2;
  if (hp <= 0) {
    state = 3;
    objPlayer* k = first<objPlayer>();
    // The boss is thrown towards the player's side, or straight down if both share the same x.
    hspeed = -8 * sign(x - (k ? k->x : 0));
    vspeed = 3;
    // Cancels the pending voice line.
    alarm[2] = -2;
  }
  stopQuips();
  instance_create<objGUKFlash>(view_xview[0], view_yview[0]);
}

void objGUKBoss::ev_alarm(int n) {
  switch (n) {
    case 0:
      if (!req(state, 3)) {
        const double a = image_angle;
        auto* p1 = instance_create<objGUKBossParticle>(x + lengthdir_x(42, a + 225), y + lengthdir_y(32, a + 225));
        p1->direction = a + 225;
        p1->speed = 3;
        auto* p2 = instance_create<objGUKBossParticle>(x + lengthdir_x(32, a + 315), y + lengthdir_y(32, a + 315));
        p2->direction = a + 315;
        p2->speed = 3;
      }
      break;
    case 2:
      if (!req(state, 3)) {
        // Nothing is re-armed here; the step code picks the next delay of 180 to 225 steps.
        snd = irandom_range(0, 15);
        audio_play_sound(ds_list_find_value(quips, static_cast<int>(snd)).real(), 2, false);
      }
      break;
    case 3:
      face_image = 2;
      image_index = 3;
      audio_play_sound(sndGUKBossOutro, 20, false);
      alarm[4] = 555;
      break;
    case 4:
      face_image = 3;
      event_user(0);
      break;
    case 5:
      // Retrying the room doesn't replay the intro, as the flag stays set until the boss is
      // defeated.
      if (req(globalGuk.GUKBossPlayedAudioIntro, 0)) {
        audio_play_sound(sndGUKBossIntro, 10, false);
        globalGuk.GUKBossPlayedAudioIntro = 1;
      }
      break;
    default:
      break;
  }
}

void objGUKBoss::ev_user(int n) {
  if (n != 0) return;
  // The exit opens a little every step, for good.
  with<objGUKElectricBlock>([](objGUKElectricBlock& b) { b.y -= 2; });
  alarm[4] = 1;
}

void objGUKBoss::ev_draw() {
  draw_self();
  if (req(state, 0)) {
    if (audio_is_playing(sndGUKBossIntro)) {
      face_frames += 1;
      if (face_frames >= 9) {
        face_frames = 0;
        face_image = req(face_image, 0) ? 1 : 0;
      }
    } else {
      face_image = 6;
    }
  } else if (req(state, -1)) {
    face_image = 6;
  } else if (req(state, 1) || req(state, 2)) {
    body_frames += 1;
    if (req(face_image, 2) && face_frames < 250) face_frames += 1;
    // From a count of 250 on, face 4 is set at each draw, so the hit face below shows only while
    // its sound plays.
    if (req(face_frames, 250)) face_image = 4;
    if (body_frames >= 5) {
      image_index = req(image_index, 1) ? 2 : 1;
      body_frames = 0;
    }
    if (audio_is_playing(sndGUKBossHit)) face_image = 3;
  }
  draw_sprite_ext(sprGUKBossFace, face_image, x, y, image_xscale, image_yscale, image_angle, c_white, 1);
  if (hp > 0) {
    draw_set_colour(c_white);
    draw_rectangle(x - 32, y - 40, x + 32, y - 36, true);
    // The bar is 64 pixels wide: 3 of 4 hp fills 48.
    draw_rectangle(x - 32, y - 40, x - 32 + lerp(0, 64, hp / maxhp), y - 36, false);
  }
}

void objGUKBoss::ev_room_end() {
  stopQuips();
  // The list isn't freed along with the instance. The id of -1 then makes a later stopQuips return
  // early.
  if (ds_list_exists(quips)) ds_list_destroy(quips);
  quips = -1;
}

QLMR_REGISTER(objGUKBoss, d.sprite = sprGUKBoss; d.depth = 100000002; d.collide(&objGUKBoss::col_mine););

// ---- jets, mines, flash --------------------------------------------------------------

void objGUKBossParticle::ev_create() {
  image_speed = 0;
  image_index = irandom(2);
  // The creator sets direction only after this event, so the random spread has to wait for the
  // alarm.
  alarm[0] = 1;
}
void objGUKBossParticle::ev_alarm(int n) {
  if (n == 0) direction = direction + random_range(-45, 45);
}
void objGUKBossParticle::ev_step() {
  // From full alpha a particle lasts 24 steps.
  image_alpha -= 0.0425;
  if (image_alpha <= 0) instance_destroy();
}
QLMR_REGISTER(objGUKBossParticle, d.sprite = sprGUKBossParticle; d.depth = 0;);

QLMR_REGISTER(objGUKMine, d.sprite = sprGUKMine; d.depth = 0;);

void objGUKFlash::ev_create() {
  image_xscale = view_wview[0];
  image_yscale = view_hview[0];
  started = 0;
}
void objGUKFlash::ev_step() {
  image_alpha -= 0.1;
  if (req(started, 0)) {
    started = 1;
    // Alpha reaches 0 after about 10 steps, so the alarm removes the flash once it is invisible.
    alarm[0] = 11;
  }
}
void objGUKFlash::ev_alarm(int n) {
  if (n == 0) instance_destroy();
}
void objGUKFlash::ev_end_step() {
  // Follows the view after the step's movement, so the flash keeps covering the screen.
  x = view_xview[0];
  y = view_yview[0];
}
QLMR_REGISTER(objGUKFlash, d.sprite = sprGUKWhitePixel; d.depth = -10000000; d.persistent = true;);
