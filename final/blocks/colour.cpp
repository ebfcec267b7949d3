/*
 * Each block compares its own colour number with the current and next numbers in globalFinal, and
 * sets its mask, eased size and glow from the result in event_user(0). Landing latches
 * globalPlayer.player_on_block. The controller watches that latch and, once no block has the Kid
 * on top, moves both numbers on and clears it. It then reruns event_user(0) on the blocks, so that
 * their masks fit the new colour before the Kid is tested against them.
 */
#include "final/blocks/colour.h"

#include <cmath>

#include "assets/ids/cosmetics.h"
#include "assets/ids/final_blocks.h"
#include "frame/globals.h"
#include "frame/scripts.h"
#include "player/objPlayer.h"
#include "player/player.h"
#include "player/globals_player.h"
#include "final/globals_final.h"

using namespace engine;

void objMirvoColorBlock::ev_create() {
  color_id = 0;
  active = 0;
  active_block_x_scale = active_block_y_scale = 0;
  glow_alpha = 0;
  glow_spd = 2;
  draw_t = ease_t = 0;
  ease_length = 15;
  // The first block to be created makes the controller, so a room needs none of its own.
  if (!instance_exists<objMirvoColorBlockController>()) instance_create<objMirvoColorBlockController>(0, 0);
}

void objMirvoColorBlock::ev_room_start() {
  // By the colour itself: the controller resets the cycle in this same pass.
  if (req(color_id, 0)) {
    active = 1;
    active_block_x_scale = image_xscale;
    active_block_y_scale = image_yscale;
    // A full count skips the growing animation, so colour 0 starts at full size.
    ease_t = ease_length;
  } else {
    mask_index = sprMirvoNoMask;
  }
}

void objMirvoColorBlock::ev_end_step() {
  if (auto* p = first<objPlayer>()) {
    // One pixel up tests for a Kid standing on top, and vspeed >= 0 rules out one who is rising.
    // The latch lets the sound and the flash happen once per landing, not on each step he stands
    // there.
    if (place_meeting(*this, x, y - 1, objPlayer::kIndex) && p->vspeed >= 0 && !truth(globalPlayer.player_on_block)) {
      globalPlayer.player_on_block = 1;
      with<objMirvoColorBlock>([](objMirvoColorBlock& b) {
        if (req(b.color_id, globalFinal.current_color_id)) b.glow_alpha = 1;
      });
      audio_play_sound(sndMirvoColorBlockLand, 0, false);
    }
    // Catches a Kid who is inside the block when its colour turns solid.
    if (place_meeting(*this, x, y, objPlayer::kIndex) && truth(active)) scrKillPlayer();
  }
  event_user(0);
}

// The registered solid flag isn't changed here, so the mask decides whether a block can be
// touched. This runs once a step from the end step and once more when the controller changes
// colour, which moves the ease on by an extra count.
void objMirvoColorBlock::ev_user(int n) {
  if (n != 0) return;
  if (req(color_id, globalFinal.current_color_id)) {
    active = 1;
    mask_index = sprite_index;
  } else if (req(color_id, globalFinal.next_color_id)) {
    active = 0;
    mask_index = sprMirvoNoMask;
    // Taken from the clock, not counted per block, so blocks of the next colour with equal
    // glow_spd pulse together. With glow_spd 2 a reading of 900 gives 90 degrees, the peak alpha
    // of 0.25 below.
    draw_t = current_time() / 20 * glow_spd;
  } else {
    active = 0;
    mask_index = sprMirvoNoMask;
    draw_t = 0;
  }
  if (truth(active)) {
    ease_t = min(ease_t + 1, ease_length);
    active_block_x_scale = scrMirvoEaseOutElastic(ease_t, 0, image_xscale, ease_length);
    active_block_y_scale = scrMirvoEaseOutElastic(ease_t, 0, image_yscale, ease_length);
    // The landing flash of 1 fades to 0.9, then 0.81 while the Kid stays, and is cut to 0 once the
    // latch is cleared.
    glow_alpha = truth(globalPlayer.player_on_block) ? lerp(glow_alpha, 0, 0.1) : 0;
  } else {
    ease_t = max(ease_t - 1, 0);
    active_block_x_scale = scrMirvoEaseInSine(ease_t, 0, image_xscale, ease_length);
    active_block_y_scale = scrMirvoEaseInSine(ease_t, 0, image_yscale, ease_length);
    glow_alpha = std::fabs(dsin(draw_t)) * 0.25;
  }
}

void objMirvoColorBlock::ev_draw() {
  draw_sprite_ext(sprite_index, 1, x, y, image_xscale, image_yscale, 0, c_white, 0.4);
  draw_sprite_ext(sprite_index, 0, x, y, active_block_x_scale, active_block_y_scale, 0, c_white, 1);
  draw_set_blend_mode(bm_add);
  draw_sprite_ext(sprite_index, 0, x, y, image_xscale, image_yscale, 0, c_white, glow_alpha);
  draw_set_blend_mode(bm_normal);
}

void objMirvoColorBlockController::resetCycle() {
  globalFinal.current_color_id = 0;
  globalFinal.next_color_id = 1;
  globalFinal.max_colod_id = 1;
  globalPlayer.player_on_block = 0;
}

void objMirvoColorBlockController::ev_create() {
  // The method goes on after this call, so a surplus controller still resets the cycle.
  if (instance_number<objMirvoColorBlockController>() > 1) instance_destroy();
  resetCycle();
}

// A persistent controller isn't created again in the next room, so the reset has to happen here as
// well.
void objMirvoColorBlockController::ev_room_start() { resetCycle(); }

void objMirvoColorBlockController::ev_end_step() {
  if (!truth(globalPlayer.player_on_block)) return;
  bool standing = false;
  with<objMirvoColorBlock>([&](objMirvoColorBlock& b) {
    if (place_meeting(b, b.x, b.y - 1, objPlayer::kIndex)) standing = true;
  });
  if (standing) return;
  static const int kLeave[4] = {sndMirvoColorBlockRed, sndMirvoColorBlockBlue, sndMirvoColorBlockGreen,
                                sndMirvoColorBlockYellow};
  // Has to come before the numbers move on, as the sound belongs to the colour being left.
  for (int c = 0; c < 4; ++c)
    if (req(globalFinal.current_color_id, c)) audio_play_sound(kLeave[c], 0, false);
  // Both numbers wrap past the highest colour. With a highest of 1 the pair goes from 0 and 1 to 1
  // and 0; with 3 it goes from 3 and 0 to 0 and 1.
  globalFinal.current_color_id += 1;
  if (globalFinal.current_color_id > globalFinal.max_colod_id) globalFinal.current_color_id = 0;
  globalFinal.next_color_id += 1;
  if (globalFinal.next_color_id > globalFinal.max_colod_id) globalFinal.next_color_id = 0;
  globalPlayer.player_on_block = 0;
  with<objMirvoColorBlock>([](objMirvoColorBlock& b) { b.event_user(0); });
  // A block that has just turned solid may already overlap the Kid, and its end step would kill
  // him. Taking back one step of vertical movement, 4 pixels up for a vspeed of 4, can lift him
  // clear.
  with<objPlayer>([](objPlayer& p) {
    if (place_meeting(p, p.x, p.y, objMirvoColorBlock::kIndex)) p.y -= p.vspeed;
  });
}

void objMirvoChangeColorBlockGlobals::ev_create() {
  start_id = 0;
  new_max = 3;
}

// The highest colour is an index, not a count, so 3 runs through four colours. Blocks pick up the
// new numbers at their next event_user(0). The area is used up on first touch, even when there is
// no controller and nothing changes.
void objMirvoChangeColorBlockGlobals::col_objPlayer(objPlayer&) {
  if (instance_exists<objMirvoColorBlockController>()) {
    // start_id is taken as the rooms give it (0); one above the cycle's last
    // colour would leave nothing solid, so it is kept inside the cycle.
    globalFinal.max_colod_id = clamp(new_max, 1, 3);
    globalFinal.current_color_id = clamp(start_id, 0, globalFinal.max_colod_id);
    globalFinal.next_color_id = globalFinal.current_color_id + 1;
    if (globalFinal.next_color_id > globalFinal.max_colod_id) globalFinal.next_color_id = 0;
  }
  instance_destroy();
}

QLMR_REGISTER(objMirvoColorBlock, d.sprite = -1; d.solid = true; d.visible = true; d.depth = 0;);
QLMR_REGISTER(objMirvoColorBlockRed, d.sprite = sprMirvoColorBlockRed; d.solid = true; d.visible = true;
              d.depth = -99;);
QLMR_REGISTER(objMirvoColorBlockBlue, d.sprite = sprMirvoColorBlockBlue; d.solid = true; d.visible = true;
              d.depth = -99;);
QLMR_REGISTER(objMirvoColorBlockGreen, d.sprite = sprMirvoColorBlockGreen; d.solid = true; d.visible = true;
              d.depth = -99;);
QLMR_REGISTER(objMirvoColorBlockYellow, d.sprite = sprMirvoColorBlockYellow; d.solid = true; d.visible = true;
              d.depth = -99;);
QLMR_REGISTER(objMirvoColorBlockController, d.sprite = -1; d.persistent = true; d.depth = 0;);
QLMR_REGISTER(objMirvoChangeColorBlockGlobals, d.sprite = sprMirvoChangeColorBlockMaxID; d.visible = false;
              d.depth = -1000; d.collide(&objMirvoChangeColorBlockGlobals::col_objPlayer););
