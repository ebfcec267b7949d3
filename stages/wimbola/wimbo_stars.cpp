#include "stages/wimbola/wimbo_stars.h"

#include <string>

#include "assets/ids/blocks.h"
#include "assets/ids/hazards.h"
#include "assets/ids/wimbola.h"
#include "frame/scripts.h"
#include "player/objPlayer.h"
#include "player/player.h"

using namespace engine;

void Obj_CreateWimboEffect::ev_create() { alarm[0] = 5; }

// One star from each edge of the screen, every ten steps.
void Obj_CreateWimboEffect::ev_alarm(int) {
  instance_create<Obj_WimboEffectStar>(random(800), 0);
  instance_create<Obj_WimboEffectStar>(random(800), 608);
  instance_create<Obj_WimboEffectStar>(0, random(608));
  instance_create<Obj_WimboEffectStar>(800, random(608));
  alarm[0] = 10;
}

// Heads once for the middle and keeps going past it; the colour comes a step later.
void Obj_WimboEffectStar::ev_create() {
  image_alpha = 1;
  image_speed = 0;
  alarm[static_cast<int>(irandom(1))] = 1;
  move_towards_point(400, 300, random_range(1, 5));
}

void Obj_WimboEffectStar::ev_alarm(int n) {
  image_blend = n == 0 ? make_colour_rgb(0, 255, 255) : make_colour_rgb(128, 0, 128);
}

void Obj_WimboEffectStar::ev_step() {
  image_alpha -= 0.0125;
  image_xscale -= 0.0125;
  image_yscale -= 0.0125;
  image_angle += 5;
  if (req(image_alpha, 0)) instance_destroy();
}

// Ticks once a second while the Kid lives; a tick that finds him gone stops it for good.
void Obj_WimboTimeLimit::ev_alarm(int) {
  if (instance_exists<objPlayer>()) {
    setS -= 1;
    alarm[0] = room_speed;
  } else {
    alarm[0] = 0;
  }
  audio_play_sound(sndBossHit, 0, false);
}

void Obj_WimboTimeLimit::ev_step() {
  if (setS >= 0) return;
  if (setMin > 0) {
    setS += 60;
    setMin -= 1;
  } else if (setH > 0) {
    setS += 60;
    setMin += 59;
    setH -= 1;
  } else {
    with<objPlayer>([](objPlayer&) { scrKillPlayer(); });
    with<Obj_WimboTimeLimit>([](Obj_WimboTimeLimit& t) { t.instance_destroy(); });
  }
}

// Minutes, then the seconds with a leading zero below ten; hours are never shown.
void Obj_WimboTimeLimit::ev_draw() {
  draw_sprite(sprite_index, 0, x, y);
  draw_set_font(fWimbo1);
  draw_set_colour(make_colour_rgb(0, 255, 255));
  draw_set_halign(fa_right);
  draw_text(x + 50, y + 5, real_to_string(setMin));
  if (setS < 10) draw_text(x + 100, y + 5, "0");
  draw_text(x + 120, y + 5, real_to_string(setS));
  draw_set_halign(fa_left);
}

void Obj_ChanceWimbo1::col_objPlayer(Instance&) {
  with<Obj_WimboTimeLimit>([](Obj_WimboTimeLimit& t) { t.alarm[0] = room_speed; });
  instance_destroy();
  audio_play_sound(sndBlockChange, 0, false);
}

// Taking one trigger takes them all.
void Obj_ChanceWimbo1::ev_destroy() {
  with<Obj_ChanceWimbo1>([](Obj_ChanceWimbo1& c) { c.instance_destroy(); });
}

QLMR_REGISTER(Obj_CreateWimboEffect, d.sprite = sprBlock; d.visible = false; d.depth = 0;);
QLMR_REGISTER(Obj_WimboEffectStar, d.sprite = sprDoubleJumpStar; d.depth = 10000007;);
QLMR_REGISTER(Obj_WimboTimeLimit, d.sprite = spr_WimboTimeLimit; d.depth = -10;);
QLMR_REGISTER(Obj_ChanceWimbo1, d.sprite = sprTriggerMask; d.depth = 0;
              d.collide_index(objPlayer::kIndex, &Obj_ChanceWimbo1::col_objPlayer););
