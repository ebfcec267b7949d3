#include "final/gimmicks/hidden_blocks.h"

#include "assets/ids/cosmetics.h"
#include "assets/ids/final_gimmicks.h"
#include "frame/globals.h"
#include "frame/scripts.h"
#include "player/objPlayer.h"

using namespace engine;

void objMirvoVoidBlock::ev_create() {
  full_vis_dist = 40;
  min_vis_dist = 80;
  shoot_reveal_dur = 15;
  shoot_t = 0;
  glow_alpha = 0;
  image_speed = 0;
  image_index = sprite_get_number(sprite_index) - 1;
}

void objMirvoVoidBlock::col_bullet(objBullet&) {
  audio_play_sound(sndMirvoVoidBlockShot, 0, false);
  shoot_t = shoot_reveal_dur;
}

void objMirvoVoidBlock::ev_step() {
  double frames = sprite_get_number(sprite_index);
  if (!instance_exists<objPlayer>()) {
    // The Kid is gone: sink back to the empty frame.
    image_index = lerp(image_index, frames, 0.1);
    return;
  }
  double r = 0;
  if (shoot_t > 0) {
    shoot_t -= 1;
    r = shoot_t / shoot_reveal_dur;
  }
  double d = clamp(distance_to_object(*this, objPlayer::kIndex), full_vis_dist, min_vis_dist);
  double a = (d - min_vis_dist) / (full_vis_dist - min_vis_dist);
  a = std::max(r, a);
  glow_alpha = r;
  // Full light lands on frame 0 up to rounding; never a hair below it, which the
  // animation would wrap round to the last frame.
  image_index = std::max(0.0, scrMirvoEaseInSine(a, frames - 1, 0, 1));
}

void objMirvoVoidBlock::ev_draw() {
  draw_self();
  if (glow_alpha > 0) {
    draw_set_alpha(glow_alpha);
    draw_set_blend_mode(bm_add);
    draw_sprite(sprite_index, image_index, x, y);
    draw_set_alpha(1);
    draw_set_blend_mode(bm_normal);
  }
}

void objMirvoTrollBlock::ev_create() {
  mask_index = sprMirvoNoMask;
  trg = -1;
}

void objMirvoTrollBlock::ev_step() {
  // A switch number off the board never arms the block, as an unset entry would not.
  bool armed = req(trg, -1);
  if (!armed && trg >= 0 && trg < global.trigger.size()) armed = global.trigger[static_cast<size_t>(trg)] > 0.5;
  if (!armed) return;
  mask_index = sprite_index;
  if (!visible && distance_to_object(*this, objPlayer::kIndex) <= 1) {
    audio_stop_sound(sndMirvoTrollBlockDing);
    audio_play_sound(sndMirvoTrollBlockDing, 0, false);
    visible = true;
  }
}

QLMR_REGISTER(objMirvoVoidBlock, d.sprite = sprMirvoVoidBlock; d.depth = -201; d.solid = true;
              d.collide(&objMirvoVoidBlock::col_bullet););
QLMR_REGISTER(objMirvoTrollBlock, d.sprite = sprMirvoTrollBlock; d.depth = -201; d.solid = true; d.visible = false;);
