/*
 * Runs the wind columns and the bounce refreshers. A column's alarm 0 emits one particle and arms
 * itself again, while contact with the column changes the player's vertical speed by its strength.
 * A refresher reacts to a touch only at full opacity: it flings the player, goes half transparent
 * and waits for its own alarm 0 to restore it. In both families the variants hand a direction to
 * shared base code.
 */
#include "stages/osvik/wind.h"

#include "assets/ids/osvik.h"
#include "frame/globals.h"
#include "frame/scripts.h"
#include "stages/osvik/effects.h"
#include "stages/osvik/world.h"

using namespace engine;

void objOsvik_WindBlower::ev_create() { image_speed = 0.5; }

void objOsvik_WindColumn::column_create() {
  alarm[0] = 5;
  Speed = random_range(1.5, 2.5);
  Amount = 5;
  xposition = 16;
  strength = 0.75;
}

// A particle in the column's lowest (or, hanging, highest) 32 pixels, fading
// once it has climbed the column's height less 16 pixels.
void objOsvik_WindColumn::column_emit(double dir) {
  bool up = req(dir, 90);
  double px = random_range(x - xposition, x + xposition);
  // y is the column's base: a rising column fills the 32 px above it, a hung one the 32 px below.
  double py = up ? random_range(y, y - 32) : random_range(y, y + 32);
  objOsvik_AirPart* air = instance_create<objOsvik_AirPart>(px, py);
  Air = air->id;
  air->direction = dir;
  air->speed = Speed;
  air->hspeed = random_range(0.2, -0.2);
  // A column flipped to hang down has a negative height, hence the absolute value.
  double h = up ? sprite_height() : std::fabs(sprite_height());
  // Steps until the particle has covered the height less 16 px: a height of 176 at speed 2 gives
  // (176 - 16) / 2 = 80.
  air->alarm[0] = engine::floor((h - 16) / Speed);
  // Amount is the pause in steps between two particles, not a number of particles. Without this
  // line the column would emit once and stop.
  alarm[0] = Amount;
}

void objOsvik_Wind::ev_alarm(int n) {
  if (n == 0) column_emit(90);
}

void objOsvik_Wind::col_objPlayer(objPlayer&) {
  double s = strength;
  with<objPlayer>([s](objPlayer& p) {
    // Runs on each step of contact, so the push adds up: four steps at 0.75 take 3 off vspeed.
    p.vspeed = p.vspeed - s;
    p.djump = 1;
  });
}

void objOsvik_Wind_2::ev_alarm(int n) {
  if (n == 0) column_emit(270);
}

void objOsvik_Wind_2::col_objPlayer(objPlayer&) {
  double s = strength;
  with<objPlayer>([s](objPlayer& p) {
    p.vspeed = p.vspeed + s;
    p.djump = 1;
  });
}

// ---- bounce refreshers ----

void objOsvik_Refresher::refresher_step() {
  image_yscale = global.grav;
  y = ystart + scrOscillate(8, 150, 0);
  // From 1 the flash is used up in about ten steps. The value is not clamped and keeps falling
  // until a touch sets it to 1 again.
  a -= 0.1;
}

void objOsvik_Refresher::refresher_touch(bool upwards) {
  // The opacity doubles as the ready flag, so a refresher that is recharging or fading out ignores
  // the player.
  if (!req(image_alpha, 1)) return;
  audio_play_sound(sndOsvik_Bounce1, 0, false);
  a = 1;
  instance_create<objOsvik_SpriteEffect>(x, y);
  with<objPlayer>([upwards](objPlayer& p) {
    // Upwards adds to the present speed, downwards replaces it: a player falling at 5 leaves with
    // -75 or with exactly 80.
    p.vspeed = upwards ? p.vspeed - 80 : 80.0;
    p.djump = 1;
  });
  image_alpha = 0.5;
  alarm[0] = refreshTime;
}

void objOsvik_Refresher::refresher_look() {
  osvik::byWorld(sprite_index, static_cast<int>(sprOsvik_JumpRefresher), static_cast<int>(sprOsvik_Warp));
}

void objOsvik_Refresher::refresher_draw(double flash) {
  draw_self();
  draw_set_colour(16777215);
  draw_set_alpha(flash);
  // Covers the whole of view 0 in white. The alpha goes back to 1 afterwards, or whatever is drawn
  // next would be faded too.
  draw_rectangle(view_xview[0], view_yview[0], view_xview[0] + view_wview[0], view_yview[0] + view_hview[0], false);
  draw_set_alpha(1);
}

void objOsvik_JumpRefresher::ev_create() {
  dissapear = 0;
  image_speed = 0.5;
  a = 0;
  refreshTime = 100;
}

void objOsvik_JumpRefresher::ev_step() {
  refresher_step();
  if (req(dissapear, 1)) {
    // From full opacity the fade takes about 50 steps, and the first of them already makes the
    // refresher unresponsive.
    image_alpha -= 0.02;
    if (rlt(image_alpha, 0)) {
      instance_destroy();
      return;
    }
  }
  refresher_look();
}

void objOsvik_JumpRefresher_1::ev_step() {
  refresher_step();
  refresher_look();
}

void objOsvik_JumpRefresher::ev_alarm(int n) {
  if (n == 0) image_alpha = 1;
}

void objOsvik_JumpRefresher::col_objPlayer(objPlayer&) { refresher_touch(true); }

void objOsvik_JumpRefresher_1::ev_create() {
  // Replaces the registered sprite; from the first step on, refresher_look chooses by world.
  sprite_index = sprOsvik_JumpRefresher;
  image_speed = 0.5;
  a = 0;
  refreshTime = 100;
}

void objOsvik_JumpRefresher_1::ev_alarm(int n) {
  if (n == 0) image_alpha = 1;
}

void objOsvik_JumpRefresher_1::col_objPlayer(objPlayer&) { refresher_touch(false); }

QLMR_REGISTER(objOsvik_WindBlower, d.sprite = sprOsvik_WindBlower; d.visible = true; d.depth = 0;);
QLMR_REGISTER(objOsvik_Wind, d.sprite = sprOsvik_Wind; d.visible = false; d.depth = -50;
              d.collide(&objOsvik_Wind::col_objPlayer););
QLMR_REGISTER(objOsvik_Wind_2, d.sprite = sprOsvik_Wind; d.visible = false; d.depth = -50;
              d.collide(&objOsvik_Wind_2::col_objPlayer););
QLMR_REGISTER(objOsvik_JumpRefresher, d.sprite = sprOsvik_JumpRefresher; d.visible = true; d.depth = -9999;
              d.collide(&objOsvik_JumpRefresher::col_objPlayer););
QLMR_REGISTER(objOsvik_JumpRefresher_1, d.sprite = sprOsvik_JumpRefresher_1; d.visible = true; d.depth = -9999;
              d.collide(&objOsvik_JumpRefresher_1::col_objPlayer););
