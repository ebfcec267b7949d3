/*
 * Turns the first bullet that hits a camera into a statue at the Kid's position. The bullet
 * handler sets spin and fade, which the camera's step then uses to turn, fade and remove it. The
 * statue gives up being solid if it starts over the Kid, and takes it back once they are apart.
 */
#include "gimmicks/field_camera.h"

#include "assets/ids/hazards.h"
#include "assets/ids/player.h"
#include "gimmicks/hazard_common.h"

using namespace engine;

void objCameraGimmick::ev_create() {
  spin = 0;
  fade = 0;
}

void objCameraGimmick::ev_step() {
  if (req(spin, 1)) image_angle -= 1;
  // From full alpha the fade takes about 20 steps.
  if (req(fade, 1)) image_alpha -= 0.05;
  if (image_alpha < 0) instance_destroy();
}

void objCameraGimmick::col_objBullet(objBullet& other) {
  // One picture per camera; later bullets fly on.
  if (rne(spin, 0)) return;
  other.instance_destroy();
  hazards::play(sndCamera);
  spin = 1;
  fade = 1;
  if (objPlayer* kid = first<objPlayer>()) instance_create<objCameraStatue>(kid->x, kid->y);
}

void objCameraStatue::ev_create() {
  image_speed = 0;
  vspeed = -6;
  a = 0;
  hazards::play(sndTransform);
  // See-through and not solid while the Kid is still inside it.
  if (place_meeting(*this, x, y, objPlayer::kIndex)) {
    solid = false;
    a = 1;
    image_alpha = 0.5;
  }
  image_blend = c_black;
}

void objCameraStatue::ev_step() {
  if (!place_meeting(*this, x, y, objPlayer::kIndex) && req(a, 1)) {
    a = 0;
    solid = true;
    image_alpha = 1;
  }
  // Slows the rise from 6 to 0 over 24 steps.
  if (vspeed < 0) vspeed += 0.25;
}

QLMR_REGISTER(objCameraGimmick, d.sprite = sprCamera; d.depth = 0; d.collide(&objCameraGimmick::col_objBullet););
QLMR_REGISTER(objCameraStatue, d.sprite = sprPlayerIdle; d.solid = true; d.visible = true; d.depth = -1;);
