/*
 * Both kinds of sign run on the same two templates: the step watches for the player and the up
 * press and sets showText, and the draw reads it. The classes differ in starting values and in the
 * clip range they pass.
 */
#include "stages/grurm/signs.h"

#include "assets/ids/frame.h"
#include "assets/ids/hazards.h"
#include "frame/globals.h"
#include "frame/scripts.h"
#include "player/objPlayer.h"

using namespace engine;

namespace {

// Plays sndJGV<n> for the numbers this kind of sign speaks.
template <class Sign>
void signStep(Sign& s, int firstClip, int lastClip) {
  // Stepping off hides the line but does not stop a clip already playing.
  if (!place_meeting(s, s.x, s.y, objPlayer::kIndex)) {
    s.showText = 0;
    return;
  }
  if (!scrButtonCheckPressed(global.upButton)) return;
  // An idd outside the range plays nothing, yet the line still shows: 12 plays sndJGV12, 0 stays
  // silent.
  for (int n = firstClip; n <= lastClip; ++n)
    if (req(s.idd, n)) audio_play_sound(asset_get_index("sndJGV" + std::to_string(n)), 0, false);
  s.showText = 1;
}

template <class Sign>
void signDraw(Sign& s) {
  s.draw_self();
  if (!truth(s.showText)) return;
  draw_set_colour(c_red);
  draw_set_font(fDefault24);
  draw_set_halign(fa_center);
  draw_text(s.x + s.sprite_width() / 2, s.y - string_height(s.signText), s.signText);
  // Alignment is shared drawing state, so it goes back to left for later text.
  draw_set_halign(fa_left);
}

}  // namespace

void objGriboTutorialSign::ev_create() {
  signText = "";
  idd = 0;
  showText = 0;
}
void objGriboTutorialSign::ev_step() { signStep(*this, 1, 14); }
void objGriboTutorialSign::ev_draw() { signDraw(*this); }

void objGriboBossSign::ev_create() {
  signText = "how 2 win";
  idd = 15;
  showText = 0;
  image_xscale = 2;
  image_yscale = 2;
}
void objGriboBossSign::ev_step() { signStep(*this, 15, 15); }
void objGriboBossSign::ev_draw() { signDraw(*this); }

QLMR_REGISTER(objGriboTutorialSign, d.sprite = sprSign; d.depth = -5;);
QLMR_REGISTER(objGriboBossSign, d.sprite = sprSign; d.depth = -5;);
