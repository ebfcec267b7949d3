/*
 * Drives the player actor: movement from the buttons, health, the brief immunity after a hit, and
 * the start of the game-over screen. The step sets the speeds that the inherited actor step
 * applies, while the collision handlers lower hp and start iframes. The step then notices when hp
 * has run out.
 */
#include "stages/mirvo/player.h"

#include "assets/ids/mirvo.h"
#include "engine/gfx/draw.h"
#include "frame/globals.h"
#include "frame/scripts.h"
#include "stages/mirvo/enemy_shots.h"
#include "stages/mirvo/hud.h"
#include "stages/mirvo/mirvo.h"
#include "stages/mirvo/shots.h"
#include "stages/mirvo/globals_mirvo.h"

using namespace engine;

void objMirvoPlayer::ev_create() {
  objMirvoActor::ev_create();
  image_speed = 0.25;
  max_hp = globalMirvo.starting_health;
  // Health resumes from the checkpoint, while the maximum is the fresh-start value.
  hp = global.remaining_health;
  iframes = 0;
  max_iframes = 40;
  spd = 2;
  hor = ver = 0;
  target_xscale = draw_xscale = 1;
  flip_speed = 0.4;
}

void objMirvoPlayer::ev_step() {
  // Moves with the speeds set in the previous step, so a button press takes effect one step later.
  objMirvoActor::ev_step();
  depth = -y;
  hor = ver = 0;
  if (!scrMirvoCheckShopOpen() && !scrMirvoCheckGameOver() && !scrMirvoCheckRestartPrompt()) {
    hor = (scrButtonCheck(global.rightButton) ? 1 : 0) - (scrButtonCheck(global.leftButton) ? 1 : 0);
    ver = (scrButtonCheck(global.downButton) ? 1 : 0) - (scrButtonCheck(global.upButton) ? 1 : 0);
  }
  // Standing in a splash cuts the pace from 2 to 1.
  double pace = place_meeting(*this, x, y, objMirvoStickySubstance::kIndex) ? spd / 2 : spd;
  hspd = hor * pace;
  vspd = ver * pace;
  sprite_index = (hor != 0 || ver != 0) ? sprMirvoPlayerRunning : sprMirvoPlayerIdle;
  if (hor > 0) target_xscale = 1;
  if (hor < 0) target_xscale = -1;
  // Turning passes through narrow widths: from 1 towards -1 it goes 0.2, then -0.28.
  draw_xscale = lerp(draw_xscale, target_xscale, flip_speed);
  hp = clamp(hp, 0, max_hp);
  // The existence test matters, as each game-over screen counts a death when created.
  if (hp <= 0 && !instance_exists<objMirvoGameOver>()) instance_create<objMirvoGameOver>(0, 0);
  if (iframes > 0) {
    iframes -= 1;
    // Flips the sign every second step for the flicker; the other branch restores 1.
    if (std::fmod(iframes, 2) == 0) image_alpha *= -1;
  } else {
    image_alpha = 1;
  }
}

// Tower shots hurt the builder too, at half their damage rounded up.
void objMirvoPlayer::col_objMirvoProjectile(objMirvoProjectile& shot) {
  // An ignored shot is not destroyed and flies on.
  if (iframes != 0 || scrMirvoCheckWaveClear() || scrMirvoCheckGameOver() || shot.destroyed()) return;
  // Damage 5 costs 3, and damage 1 still costs 1.
  hp -= std::ceil(shot.dmg / 2);
  iframes = max_iframes;
  shot.instance_destroy();
}

void objMirvoPlayer::col_objMirvoEnemyProjectile(objMirvoEnemyProjectile& shot) {
  if (iframes != 0 || scrMirvoCheckWaveClear() || scrMirvoCheckGameOver() || shot.destroyed()) return;
  hp -= shot.dmg;
  // Both kinds of shot share this timer, so a hit by one also shields from the other.
  iframes = max_iframes;
  shot.instance_destroy();
}

void objMirvoPlayer::ev_draw() {
  draw_set_colour(mirvo::kShadow);
  draw_set_alpha(0.4);
  draw_ellipse(x - 11, y - 6, x + 9, y + 2, false);
  draw_set_alpha(1);
  // Uses draw_xscale, so turning leaves image_xscale and the collision mask alone.
  draw_sprite_ext(sprite_index, image_index, x, y, draw_xscale, image_yscale, image_angle, image_blend, image_alpha);
}

QLMR_REGISTER(objMirvoPlayer, d.sprite = sprMirvoPlayerIdle; d.mask = sprMirvoPlayerMask; d.depth = 0;
              d.visible = true; d.collide(&objMirvoPlayer::col_objMirvoProjectile);
              d.collide(&objMirvoPlayer::col_objMirvoEnemyProjectile););
