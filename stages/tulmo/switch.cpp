/*
 * Flips global.theme when the Kid touches the switch in walking, launched or balloon form, then
 * spreads the change. col_touch latches the contact and raises user event 0, which writes the new
 * theme before telling its readers. In the star room the switch addresses those readers itself;
 * elsewhere it hands the work to objTulmoThemeController. ev_step releases the latch and eases the
 * spin that col_touch asked for.
 */
#include "stages/tulmo/switch.h"

#include "assets/ids/tulmo.h"
#include "frame/globals.h"
#include "player/objPlayer.h"
#include "stages/melbovo/legs.h"
#include "stages/tulmo/barrels.h"
#include "stages/tulmo/enemies.h"
#include "stages/tulmo/lava.h"
#include "stages/tulmo/theme.h"
#include "stages/tulmo/traps.h"
#include "stages/tulmo/walls.h"
#include "star/level5/tints5.h"

using namespace engine;

namespace {
const int kWalls[] = {objTulmoLavaWall_H::kIndex, objTulmoIceWall_H::kIndex, objTulmoLavaWall_V::kIndex,
                      objTulmoIceWall_V::kIndex};
}

void objTulmoSwitchState::ev_create() {
  collision = 0;
  changeOnce = 0;
  angle = 0;
  rotate = 0;
  image_speed = 0;
}

void objTulmoSwitchState::ev_step() {
  bool touched = place_meeting(*this, x, y, objPlayer::kIndex) ||
                 place_meeting(*this, x, y, objTulmoBarrelPlayerLaunch::kIndex) ||
                 place_meeting(*this, x, y, objMelbovoOnBalloon::kIndex);
  // The latch holds while a carrier still overlaps, so one long touch flips the theme once. With
  // changeOnce set it is not released here, which makes the switch single-use.
  if (!touched && !truth(changeOnce)) collision = 0;
  // Covers 15% of the remaining turn each step: after a first touch the angle goes from 0 to 54,
  // then 99.9, closing in on 360.
  angle = lerp(angle, rotate, 0.15);
}

void objTulmoSwitchState::col_touch(Instance&) {
  if (!truth(collision)) {
    event_user(0);
    rotate += 360;
  }
  collision = 1;
}

void objTulmoSwitchState::ev_user(int n) {
  if (n != 0) return;
  audio_play_sound(sndTulmoSwitchState, 0, false);
  global.theme = truth(global.theme) ? 0 : 1;
  // A negative index means there is no such room, and the controller branch runs instead.
  int star = room_get_index("rStarLevel5");
  if (star >= 0 && room == star) {
    for (int o : {objTulmoEnemy_1::kIndex, objTulmoEnemy_2::kIndex}) scrTulmoObjectEventUser(o, 0);
    for (int o : kWalls) scrTulmoObjectEventUser(o, 2);
    for (int o : {objTulmoVineR::kIndex, objTulmoVineL::kIndex, objTulmoFinalSegment_Top::kIndex,
                  objTulmoFinalSegment_Depth::kIndex})
      scrTulmoObjectEventUser(o, 0);
    with<objTulmoStarStageBackground>([](objTulmoStarStageBackground& b) { b.alpha = 0.4; });
    const bool ice = truth(global.theme);
    with<objTulmoSwitchState>([ice](objTulmoSwitchState& s) { s.image_index = ice ? 1 : 0; });
  } else {
    with<objTulmoThemeController>([](objTulmoThemeController& c) {
      c.event_user(0);
      c.event_user(1);
    });
  }
  // Event 0 makes the walls that are now unlit throw their particles; the event 2 sent earlier
  // only sets visibility.
  for (int o : kWalls) scrTulmoObjectEventUser(o, 0);
}

void objTulmoSwitchState::ev_draw() {
  draw_sprite_ext(sprite_index, image_index, x, y, image_xscale, image_yscale, angle, image_blend, image_alpha);
  draw_sprite_ext(truth(global.theme) ? sprTulmoIconIceSmall : sprTulmoIconFireSmall, 0, x, y, image_xscale,
                  image_yscale, 0, 16777215, image_alpha);
  if (changeOnce > 0 && collision > 0)
    draw_sprite_ext(sprTulmoSquareBlack, 0, x, y, image_xscale, image_yscale, angle, 16777215, 0.4);
}

QLMR_REGISTER(objTulmoSwitchState, d.sprite = sprTulmoSquareSwitch; d.depth = 0;
              d.collide_index(objPlayer::kIndex, &objTulmoSwitchState::col_touch);
              d.collide_index(objTulmoBarrelPlayerLaunch::kIndex, &objTulmoSwitchState::col_touch);
              d.collide_index(objMelbovoOnBalloon::kIndex, &objTulmoSwitchState::col_touch););
