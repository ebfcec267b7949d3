/*
 * Runs two fields that act on a Kid inside them by chance, and draws each through a surface of its
 * own. A roll made in one step is read in the next step inside, so it also survives his leaving
 * and coming back. The surfaces are made at room start and freed at room end.
 */
#include "star/level1/fields.h"

#include "assets/ids/player.h"
#include "assets/ids/star.h"
#include "frame/globals.h"
#include "player/objPlayer.h"
#include "player/player.h"

using namespace engine;

namespace {
// The pattern at alpha 0.4 over the surface's last picture, never cleared, so
// it trails; then the surface at the field's place.
void drawField(Instance& f, double& surf, int bg, double xx, double yy) {
  // Surfaces can be lost while the game runs, so a missing one is made again before drawing.
  if (!surface_exists(surf)) surf = surface_create(f.sprite_width(), f.sprite_height());
  surface_set_target(surf);
  // Each draw leaves 60% of the old picture, then 36%, which makes the trail.
  draw_set_alpha(0.4);
  draw_background_tiled(bg, xx, yy);
  draw_set_alpha(1);
  surface_reset_target();
  draw_surface(surf, f.x, f.y);
}
void freeSurf(double& surf) {
  if (surface_exists(surf)) surface_free(surf);
  surf = -4;
}
}  // namespace

void objGlentReverseControlsField::ev_create() { a = xx = yy = 0; }
void objGlentReverseControlsField::ev_room_start() { mySurf = surface_create(sprite_width(), sprite_height()); }

void objGlentReverseControlsField::ev_step() {
  if (place_meeting(*this, x, y, objPlayer::kIndex)) {
    if (req(a, 1)) global.invertControls = 1;
    if (req(a, 2)) global.invertControls = 0;
    // Gives 0 to 60, so each effect has 1 chance in 61; the starting 0 does nothing.
    a = irandom(60);
  }
  xx -= 1;
  if (xx < -32) xx += 32;
  yy += 0.5;
  if (yy > 32) yy -= 32;
}

void objGlentReverseControlsField::ev_draw() { drawField(*this, mySurf, bGlent1, xx, yy); }
void objGlentReverseControlsField::ev_room_end() { freeSurf(mySurf); }

void objGlentFlipGravityField::ev_create() { b = xx = yy = 0; }
void objGlentFlipGravityField::ev_room_start() { mySurf = surface_create(sprite_width(), sprite_height()); }

void objGlentFlipGravityField::ev_step() {
  if (place_meeting(*this, x, y, objPlayer::kIndex)) {
    if (req(b, 1)) {
      // Picks the sound by the gravity before the flip, so it must come first.
      audio_play_sound(req(global.grav, 1) ? sndVFlip1 : sndVFlip2, 0, false);
      scrFlipGrav();
    }
    b = irandom(40);
  }
  xx += 1;
  if (xx > 32) xx -= 32;
  yy -= 0.5;
  if (yy < -32) yy += 32;
}

void objGlentFlipGravityField::ev_draw() { drawField(*this, mySurf, bGlent2, xx, yy); }
void objGlentFlipGravityField::ev_room_end() { freeSurf(mySurf); }

QLMR_REGISTER(objGlentReverseControlsField, d.sprite = sprPiss; d.depth = 0;);
QLMR_REGISTER(objGlentFlipGravityField, d.sprite = sprPiss; d.depth = 1000;);
