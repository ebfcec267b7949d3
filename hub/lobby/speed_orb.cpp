/*
 * Floats an orb over a ground aura and flips global.lobbyPlayerSpeedUp when up is pressed while
 * the player touches the aura. Creation finds the ground and picks the look that matches the
 * switch. Each step handles the press and eases the effects back to rest, then the end step places
 * the arrow.
 */
#include "hub/lobby/speed_orb.h"

#include "assets/ids/lobby.h"
#include "frame/globals.h"
#include "frame/scripts.h"
#include "gimmicks/objBlock.h"
#include "player/objPlayer.h"

using namespace engine;

void objMirvoSpeedOrb::ev_create() {
  timer = 0;
  colliding = 0;
  draw_y = y;
  draw_scale = 1;
  glow_alpha = 0;
  float_dist = 4;
  arrow_x = x;
  arrow_y = y;
  arrow_image_index = 0;
  aura_index = 0;
  aura_xscale = aura_yscale = 1;
  aura_alpha = 1;
  image_speed = 0.4;
  // The ground under the orb; the room's bottom edge ends the search where there is none.
  double h = y;
  while (!place_meeting(*this, x, h, objBlock::kIndex) && h < room_height) h += 1;
  // This height also serves the player test in ev_step, which tries the orb's own mask down here.
  aura_y = h + 16;
  if (truth(global.lobbyPlayerSpeedUp)) {
    sprite_index = sprMirvoNormalSpeedOrb;
    aura_index = 1;
  }
}

void objMirvoSpeedOrb::ev_step() {
  timer += 1;
  if (place_meeting(*this, x, aura_y, objPlayer::kIndex)) {
    colliding = 1;
    if (scrButtonCheckPressed(global.upButton)) {
      global.lobbyPlayerSpeedUp = truth(global.lobbyPlayerSpeedUp) ? 0 : 1;
      glow_alpha = 1;
      draw_scale = 1.5;
      aura_xscale = 0.5;
      aura_yscale = 1.5;
      // Only counts up; it starts at 1 when the switch is on, so its parity follows each flip
      // here.
      aura_index += 1;
      if (truth(global.lobbyPlayerSpeedUp)) {
        audio_play_sound(sndMirvoLobbyFastSpeed, 0, false);
        sprite_index = sprMirvoNormalSpeedOrb;
      } else {
        audio_play_sound(sndMirvoLobbyNormalSpeed, 0, false);
        sprite_index = sprMirvoSpeedOrb;
      }
    }
  } else {
    colliding = 0;
  }
  draw_y = ystart + dsin(timer) * float_dist;
  aura_alpha = 0.7 + 0.3 * dsin(timer);
  glow_alpha = lerp(glow_alpha, 0, 0.1);
  // Also runs in the step of the press, so a scale of 1.5 is already 1.4 when first drawn.
  draw_scale = lerp(draw_scale, 1, 0.2);
  aura_xscale = lerp(aura_xscale, 1, 0.2);
  aura_yscale = lerp(aura_yscale, 1, 0.2);
}

void objMirvoSpeedOrb::ev_end_step() {
  arrow_image_index += 0.3;
  if (truth(colliding))
    if (objPlayer* p = first<objPlayer>()) {
      arrow_x = p->x;
      arrow_y = p->y - 16;
    }
}

void objMirvoSpeedOrb::ev_animation_end() {
  // Holds the animation for 70 steps between loops, until alarm 0 restarts it.
  image_speed = 0;
  alarm[0] = 70;
}

void objMirvoSpeedOrb::ev_alarm(int n) {
  if (n == 0) image_speed = 0.4;
}

void objMirvoSpeedOrb::ev_draw() {
  draw_sprite_ext(sprMirvoSpeedOrbGroundAura, aura_index, x, aura_y, aura_xscale, aura_yscale, 0, -1, aura_alpha);
  draw_sprite_ext(sprite_index, image_index, x, draw_y, draw_scale, draw_scale, 0, -1, image_alpha);
  draw_set_blend_mode(bm_add);
  // Three additive passes strengthen the flash; the mode must return to normal or the arrow would
  // be added too.
  for (int i = 0; i < 3; ++i)
    draw_sprite_ext(sprite_index, image_index, x, draw_y, draw_scale, draw_scale, 0, -1, glow_alpha);
  draw_set_blend_mode(bm_normal);
  if (truth(colliding)) draw_sprite(sprMirvoPressUpArrow, arrow_image_index, arrow_x, arrow_y);
}

QLMR_REGISTER(objMirvoSpeedOrb, d.sprite = sprMirvoSpeedOrb; d.depth = 0;);
