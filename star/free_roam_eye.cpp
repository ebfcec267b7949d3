/*
 * Switches the star cameras into and out of free roam while the Kid stands at the pedestal. Up
 * saves the camera bounds that the eye replaces, writes its own and freezes the Kid; shoot undoes
 * all three. Both switches then ignore input until alarm 0 rings 40 steps later. The cameras do
 * the panning themselves, and since this runs in the end step, they take up a change in their next
 * step.
 */
#include "star/free_roam_eye.h"

#include "assets/ids/cosmetics.h"
#include "assets/ids/star.h"
#include "frame/globals.h"
#include "frame/scripts.h"
#include "player/objPlayer.h"
#include "star/camera.h"

using namespace engine;

namespace {
// Both camera kinds, the twin first.
template <class F>
void eachCamera(F&& fn) {
  with<objMirvoStarStageCam>([&](objMirvoStarStageCam& c) { fn(static_cast<StarCamCommon&>(c)); });
  with<objStarCamera>([&](objStarCamera& c) { fn(static_cast<StarCamCommon&>(c)); });
}
}  // namespace

void objMirvoFreeRoamEye::ev_create() {
  // -1 marks a bound this eye doesn't set, and in the old slots a bound with nothing saved.
  cam_min_x = cam_max_x = cam_min_y = cam_max_y = -1;
  old_min_x = old_max_x = old_min_y = old_max_y = -1;
  active = 0;
  colliding = 0;
  listen_for_input = 1;
  t = 0;
  eye_y_offset = -16;
  eye_y = y + eye_y_offset;
  eye_wiggle = 3;
  eye_img_speed = 0.3;
  eye_img_index = 0;
  arrow_x = x;
  arrow_y = y;
  arrow_image_index = 0;
}

void objMirvoFreeRoamEye::ev_end_step() {
  t += 1;
  eye_img_index += eye_img_speed;
  // Bobs 3 pixels either way around a point 16 above the start, one cycle in 120 steps.
  eye_y = ystart + eye_y_offset + dsin(t * 3) * eye_wiggle;
  arrow_image_index += 0.3;
  bool at = place_meeting(*this, x, bbox_bottom() - 1, objPlayer::kIndex);
  colliding = at ? 1 : 0;
  if (at) {
    if (auto* p = first<objPlayer>()) {
      arrow_x = p->x;
      arrow_y = p->y - 16;
    }
  }
  // Switching off needs the Kid here too, which freezing him helps to ensure.
  if (!at || !truth(listen_for_input)) return;
  // Each eye bound with the camera bound it stands for and the slot that keeps it.
  struct Bound {
    double* eye;
    double* old;
    double StarCamCommon::*cam;
  };
  const Bound bounds[4] = {{&cam_min_x, &old_min_x, &StarCamCommon::xMin},
                           {&cam_max_x, &old_max_x, &StarCamCommon::xMax},
                           {&cam_min_y, &old_min_y, &StarCamCommon::yMin},
                           {&cam_max_y, &old_max_y, &StarCamCommon::yMax}};
  if (!truth(active) && scrButtonCheckPressed(global.upButton)) {
    active = 1;
    audio_play_sound(sndMirvoFreeRoamCamOn, 0, false);
    eachCamera([&](StarCamCommon& c) {
      c.free_roam = 1;
      for (const Bound& b : bounds)
        if (!req(*b.eye, -1)) {
          *b.old = c.*b.cam;
          // The camera's value has to be saved before this overwrites it. Each bound is handled
          // alone, so a room may set just some of the four.
          c.*b.cam = *b.eye;
        }
    });
    with<objPlayer>([](objPlayer& p) { p.frozen = 1; });
    listen_for_input = 0;
    alarm[0] = 40;
  }
  if (truth(active) && scrButtonCheckPressed(global.shootButton)) {
    active = 0;
    audio_play_sound(sndMirvoFreeRoamCamOff, 0, false);
    eachCamera([&](StarCamCommon& c) {
      c.free_roam = 0;
      for (const Bound& b : bounds)
        if (!req(*b.old, -1)) c.*b.cam = *b.old;
    });
    // The saved bounds are spent once every camera has them back.
    for (const Bound& b : bounds) *b.old = -1;
    with<objPlayer>([](objPlayer& p) { p.frozen = 0; });
    listen_for_input = 0;
    alarm[0] = 40;
  }
}

void objMirvoFreeRoamEye::ev_alarm(int n) {
  if (n == 0) listen_for_input = 1;
}

void objMirvoFreeRoamEye::ev_draw() {
  draw_self();
  draw_sprite(sprMirvoEyeCam, eye_img_index, x, eye_y);
  // The hint shows just when pressing up would work.
  if (truth(colliding) && !truth(active) && truth(listen_for_input))
    draw_sprite(sprMirvoPressUpArrow, arrow_image_index, arrow_x, arrow_y);
}

QLMR_REGISTER(objMirvoFreeRoamEye, d.sprite = sprMirvoEyeCamPedestal; d.depth = 0;);
