/*
 * Animates the hub's scenery: drifting leaves, rising bubbles, bobbing stars, chandeliers and the
 * stage paintings. Leaf spawners create leaves on a repeating alarm, and leaves and bubbles remove
 * themselves when they touch a block or leave their area. Paintings take their texts from
 * global.stageData at room start, fade them by the player's position in ev_step and draw them in
 * ev_draw_end, after the normal draw pass.
 */
#include "hub/lobby/lobby_decor.h"

#include "assets/ids/lobby.h"
#include "frame/globals.h"
#include "frame/scripts.h"
#include "gimmicks/objBlock.h"
#include "hub/lobby/lobby_blocks.h"
#include "player/objPlayer.h"

using namespace engine;

// ---- Leaves -----------------------------------------------------------------------

void objMirvoLeafSpawnerBlock::ev_create() {
  is_pink = 0;
  min_time = 100;
  max_time = 200;
  alarm[0] = irandom_range(min_time, max_time);
}

void objMirvoLeafSpawnerBlock::ev_alarm(int n) {
  if (n != 0) return;
  // The alarm fires once per arming, so it is set again here with a fresh random wait.
  alarm[0] = irandom_range(min_time, max_time);
  double dy = random(sprite_height());
  double dx = random(sprite_width());
  auto* leaf = instance_create<objMirvoLeafPart>(x + dx, y + dy);
  // The leaf is registered without a sprite, so its spawner has to choose one.
  leaf->sprite_index = truth(is_pink) ? sprMirvoPinkLeafPart : sprMirvoYellowLeafPart;
}

void objMirvoLeafPart::ev_create() {
  image_alpha = 0;
  image_speed = 0.2;
  image_xscale = random_range(0.5, 1);
  image_yscale = image_xscale;
  hspeed = random_range(-0.5, -0.8);
  vspeed = random_range(0.2, 0.7);
  block_touched = 0;
}

void objMirvoLeafPart::ev_step() {
  // The flag stays set after the first touch, so the leaf fades out even if it drifts clear of the
  // block. From full opacity that takes about 20 steps.
  if (truth(block_touched)) {
    image_alpha -= 0.05;
    if (image_alpha <= 0) instance_destroy();
    return;
  }
  if (image_alpha < 1) image_alpha += 0.05;
  if (place_meeting(*this, x, y, objBlock::kIndex)) block_touched = 1;
}

// Clears leaves that miss every block, which would otherwise pile up beyond the room.
void objMirvoLeafPart::ev_outside_room() { instance_destroy(); }

// ---- Bubbles ----------------------------------------------------------------------

void objMirvoWaterBubble::ev_create() {
  image_xscale = image_yscale = 0;
  // Negative gravity pulls the bubble upward.
  gravity = -0.07;
  t = 0;
  wiggle_spd = 30;
  outside_water = 0;
}

void objMirvoWaterBubble::ev_step() {
  if (image_xscale < 1) {
    image_xscale += 0.1;
    image_yscale += 0.1;
  }
  // Pops on leaving the water or on meeting a block. Setting outside_water makes this run once;
  // otherwise the alarm would be reset to 5 on each step and never fire. Zero speed and gravity
  // hold the pop picture still.
  if (!truth(outside_water) &&
      (!place_meeting(*this, x, y, objMirvoWater::kIndex) || place_meeting(*this, x, y, objBlock::kIndex))) {
    outside_water = 1;
    sprite_index = sprMirvoWaterBubblePop;
    alarm[0] = 5;
    speed = 0;
    gravity = 0;
  }
  if (!truth(outside_water)) {
    // 30 degrees a step makes a 12-step wiggle of at most a third of a pixel per step.
    t += wiggle_spd;
    x += dsin(t) / 3;
  }
}

void objMirvoWaterBubble::ev_alarm(int n) {
  if (n == 0) instance_destroy();
}

// ---- Floating stars ---------------------------------------------------------------

void objMirvoFloatingStar::ev_create() {
  image_speed = 0;
  // irandom includes its upper bound, hence the - 1.
  image_index = irandom(image_number() - 1);
  image_xscale = choose({1.0, -1.0});
  theta_x = random(360);
  theta_y = random(360);
  travel_x = travel_y = 8;
  x_spd = 0.25;
  y_spd = 1;
  glow_alpha = 0;
}

// The position is worked out from the start point each time, so the star cannot wander off. It
// stays within 8 pixels, with a sideways cycle of 1440 steps and a vertical one of 360; the glow
// pulses three times per vertical cycle.
void objMirvoFloatingStar::ev_step() {
  theta_x += x_spd;
  theta_y += y_spd;
  x = xstart + dsin(theta_x) * travel_x;
  y = ystart + dcos(theta_y) * travel_y;
  glow_alpha = dsin(theta_y * 3);
}

void objMirvoFloatingStar::ev_draw() {
  draw_sprite_ext(sprite_index, image_index, x - 2, y + 2, image_xscale, 1, 0, 0, 0.5);
  draw_self();
  draw_set_blend_mode(bm_add);
  draw_sprite_ext(sprite_index, image_index, x, y, image_xscale, 1, 0, -1, glow_alpha);
  // Without this reset, whatever is drawn next would also be blended additively.
  draw_set_blend_mode(bm_normal);
}

// ---- Chandeliers ------------------------------------------------------------------

void objMirvoChandelier::ev_create() {
  image_speed = 0.3;
  image_index = irandom(image_number() - 1);
}

// ---- Paintings --------------------------------------------------------------------

void objMirvoPainting::ev_create() {
  stage_index = -1;
  stage_name = "Null";
  creator_name = "By: Null";
  text_alpha = 0;
  text_travel = 0;
}

void objMirvoPainting::ev_room_start() {
  // stage_index counts from 1 and grid rows from 0, so painting 5 reads row 4. With no stage or no
  // grid, the placeholder texts stay. ev_create resets stage_index to -1, so it has to be set
  // between that event and this one.
  stage = stage_index - 1;
  if (stage < 0 || !ds_grid_exists(global.stageData)) return;
  stage_name = ds_grid_get(global.stageData, 0, stage).str();
  creator_name = ds_grid_get(global.stageData, 1, stage).str();
}

void objMirvoPainting::ev_step() {
  // Tests the painting's own mask moved 64 pixels down, so the title appears for a player below
  // the frame. It fades fully in over about 10 steps, while text_travel covers a fifth of the
  // remaining way each step: 3.2, then 5.76, towards 16.
  if (place_meeting(*this, x, y + 64, objPlayer::kIndex)) {
    text_alpha = engine::min(text_alpha + 0.1, 1);
    text_travel = lerp(text_travel, 16, 0.2);
  } else {
    text_alpha = engine::max(text_alpha - 0.1, 0);
    text_travel = lerp(text_travel, 0, 0.2);
  }
}

void objMirvoPainting::ev_draw() {
  draw_self();
  if (stage_index >= 0) draw_sprite(sprMirvoReceptionStagePaintings, stage_index - 1, x + 5, y + 5);
}

// The titles go over the whole room: outlined text drawn in the middle of the
// pass would keep the tiles drawn after it from showing.
void objMirvoPainting::ev_draw_end() {
  if (text_alpha <= 0) return;
  draw_set_alpha(text_alpha);
  draw_set_font(fMenuLobby6);
  scrDrawTextSquareOutline(x + 24, y - 4 - text_travel, stage_name, 15269877, 3020820, 1, 1, 2);
  draw_set_font(fLobbySmall);
  scrDrawTextSquareOutline(x + 24, y + 8 - text_travel, creator_name, 15269877, 3020820, 1, 1, 2);
  // Drawing opacity is shared state, so it is put back for later draws.
  draw_set_alpha(1);
}

// Not drawn; the sprite only sets the area in which leaves appear.
QLMR_REGISTER(objMirvoLeafSpawnerBlock, d.sprite = sprMirvoLeafBlock; d.visible = false; d.depth = 0;);
QLMR_REGISTER(objMirvoLeafPart, d.depth = 0;);
QLMR_REGISTER(objMirvoWaterBubble, d.sprite = sprMirvoWaterBubble; d.depth = -11;);
QLMR_REGISTER(objMirvoFloatingStar, d.sprite = sprMirvoFloor5Stars; d.depth = 100;);
QLMR_REGISTER(objMirvoChandelier, d.sprite = sprMirvoChandelier; d.depth = -100;);
QLMR_REGISTER(objMirvoPainting, d.sprite = sprMirvoReceptionPaintingFrame; d.depth = 0;);
