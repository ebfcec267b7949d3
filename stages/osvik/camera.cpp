/*
 * Moves view 0 after the player one screen cell at a time and derives the backdrop from it. The
 * camera's step glides its own position and writes the view, and its end step adds more shake and
 * lets it decay. The vignette feeds that shake during the ending.
 */
#include "stages/osvik/camera.h"

#include "assets/ids/hazards.h"
#include "assets/ids/osvik.h"
#include "player/objPlayer.h"

using namespace engine;

namespace {
// The top left corner of the screen cell holding the Kid (truncating division).
double cell(double pos, double size) { return engine::div(std::trunc(pos), size) * size; }
// Covers 1/7.5 of the remaining way per step, so 0 towards 800 first gives about 107. The snap
// within one pixel makes it land exactly.
double glide(double at, double to) { return std::fabs(to - at) < 1 ? to : at + (to - at) / 7.5; }
}  // namespace

void objOsvik_Camera::ev_create() {
  if (objPlayer* kid = first<objPlayer>()) x = cell(kid->x, view_wview[0]);
  y = 0;
  shake = 0;
}

void objOsvik_Camera::ev_step() {
  if (objPlayer* kid = first<objPlayer>()) {
    x = glide(x, cell(kid->x, view_wview[0]));
    y = glide(y, cell(kid->y, view_hview[0]));
  } else {
    // The view is still written below in this last step.
    instance_destroy();
  }
  view_xview[0] = x + random_range(-shake, shake);
  view_yview[0] = y + random_range(-shake, shake);
}

void objOsvik_Camera::ev_end_step() {
  view_xview[0] += random_range(-shake, shake);
  view_yview[0] += random_range(-shake, shake);
  // Shake fades by a tenth per step: 1, 0.9, 0.81.
  shake *= 0.9;
}

void objOsvik_Parallax::ev_end_step() {
  static constexpr double kRate[8] = {0, 1.5, 1.7, 1.9, 1.8, 2, 2.3, 3};
  // Starts at layer 1 because the rate 0 of layer 0 would be a divisor. At view x 300, layer 1
  // sits at 200 and layer 7 at 100.
  for (int k = 1; k <= 7; ++k) background_x[k] = view_xview[0] / kRate[k];
}

void objOsvik_Vignette::ev_create() {
  image_alpha = 0;
  Pitch = 1;
}

void objOsvik_Vignette::ev_step() {
  Pitch -= 0.01;
  image_alpha += 0.02;
  audio_sound_pitch(musOsvik_Stage, Pitch);
  // Reached after about 20 steps; from then on the darkness flickers between 0.4 and 0.5 and the
  // player is released.
  if (image_alpha > 0.4) {
    with<objPlayer>([](objPlayer& p) { p.frozen = 0; });
    image_alpha = random_range(0.4, 0.5);
  }
  if (Pitch < 0.2) Pitch = 0.2;
  // Set anew each step, so the camera's decay cannot end the shake.
  with<objOsvik_Camera>([](objOsvik_Camera& c) { c.shake = 1; });
  x = view_xview[0];
}

QLMR_REGISTER(objOsvik_Camera, d.sprite = sprCamera; d.visible = false; d.depth = 0;);
QLMR_REGISTER(objOsvik_Parallax, d.sprite = -1; d.visible = true; d.depth = 0;);
QLMR_REGISTER(objOsvik_Vignette, d.sprite = sprOsvik_Vignette; d.visible = true; d.depth = 0;);
