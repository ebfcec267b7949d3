/*
 * Save points that answer a press of the shoot button while the player touches them. The press
 * runs user event 0, which leads to trySave: it writes the save, locks the point and sets h to 1.
 * From there h is the clock of the feedback, moved on by squash each step until it rests at 31.
 * One kind shows this through its scale and position, the other through sat, and that second kind
 * destroys itself after the press.
 */
#include "stages/vopp/saves.h"

#include "assets/ids/hazards.h"
#include "assets/ids/stageflow.h"
#include "assets/ids/vopp.h"
#include "assets/rooms.h"
#include "frame/globals.h"
#include "frame/scripts.h"
#include "player/objPlayer.h"
#include "stages/vopp/controls.h"
#include "stages/vopp/pickups.h"
#include "stages/vopp/renderers.h"

using namespace engine;

namespace {

// Returns false when the point removed itself (no save points on Very Hard and up).
template <class Save>
bool saveCreate(Save& s) {
  if (vopp::secretLookAtCreate()) s.sprite_index = sprVopp_Bummer7;
  s.image_speed = 0;
  s.canSave = 1;
  s.grav = 1;
  if (global.difficulty > 1) {
    s.instance_destroy();
    return false;
  }
  s.sat = 255;
  s.h = 0;
  return true;
}

template <class Save>
void trySave(Save& s) {
  objPlayer* kid = first<objPlayer>();
  if (!truth(s.canSave) || !kid || rne(global.grav, s.grav)) return;
  bool inside = kid->x >= 0 && kid->x <= room_width && kid->y >= 0 && kid->y <= room_height;
  // Standing outside the room blocks a save only while edgeDeath is on. The borders themselves
  // count as inside.
  if (!inside && truth(global.edgeDeath)) return;
  s.canSave = 0;
  // The lock lasts 30 steps and the squash 29, so a new save can't restart h halfway and leave the
  // scale and position shifted for good.
  s.alarm[0] = 30;
  s.image_index = 1;
  s.image_speed = 0.017;
  scrSaveGame(true);
  s.h = 1;
}

// The feedback: 14 steps in, one held, 14 back out. `in` and `out` shape one step.
template <class Save, class In, class Out>
void squash(Save& s, In in, Out out) {
  if (s.h > 0 && s.h < 16) {
    s.h += 1;
    in();
  }
  // Not an else: when h goes from 15 to 16 above, this test passes in the same step, so that in
  // and out cancel. Both run 15 times in all, which brings the point back exactly.
  if (s.h > 15 && s.h < 31) {
    s.h += 1;
    out();
  }
}

}  // namespace

void objVopp_Save::ev_create() { saveCreate(*this); }
void objVopp_Save::ev_alarm(int n) {
  if (n == 0) canSave = 1;
}
void objVopp_Save::ev_step() {
  squash(
      *this,
      [&] {
        image_xscale -= 0.05;
        image_yscale -= 0.05;
        x += 1;
        y += 1;
      },
      [&] {
        image_xscale += 0.05;
        image_yscale += 0.05;
        x -= 1;
        y -= 1;
      });
}
void objVopp_Save::ev_user(int n) {
  if (n == 0) trySave(*this);
}
// At 0.017 frames a step, the frame set by trySave stays for about 59 steps before this puts the
// idle one back.
void objVopp_Save::ev_animation_end() {
  image_index = 0;
  image_speed = 0;
}
void objVopp_Save::ev_draw() {
  if (vopp::drawsSecretLook()) draw_sprite_ext(sprite_index, 0, x, y, image_xscale, image_yscale, 0, 0, 1);
}
void objVopp_Save::col_objBullet(objBullet&) {
  if (room == rStarLevel4) event_user(0);
}
void objVopp_Save::col_objPlayer(objPlayer&) {
  if (scrButtonCheckPressed(global.shootButton)) event_user(0);
}

void objVopp_SaveL::ev_create() { saveCreate(*this); }
void objVopp_SaveL::ev_alarm(int n) {
  if (n == 0) canSave = 1;
}
void objVopp_SaveL::ev_step() {
  // 15 calls of 17 make 255, so sat reaches 0 but never goes below it.
  squash(*this, [&] { sat -= 17; }, [&] { sat += 17; });
}
void objVopp_SaveL::ev_user(int n) {
  if (n == 0) trySave(*this);
}
void objVopp_SaveL::ev_animation_end() {
  image_index = 0;
  image_speed = 0;
}

void objVopp_SaveL::ev_draw() {
  if (vopp::drawsSecretLook()) {
    draw_sprite_ext(sprVopp_Save, 0, x, y, 1, 1, 0, make_color_hsv(0, -sat, -sat), 1);
    return;
  }
  vopp::drawRainbowSave(x, y, sat);
}

// One press only: saved or not, it breaks.
void objVopp_SaveL::col_objPlayer(objPlayer&) {
  if (!scrButtonCheckPressed(global.shootButton)) return;
  event_user(0);
  vopp::burst(x, y);
  audio_play_sound(sndDotkidChange, 1, false);
  instance_destroy();
}

QLMR_REGISTER(objVopp_Save, d.sprite = sprVopp_Save; d.mask = sprSaveMask; d.depth = 1;
              d.collide(&objVopp_Save::col_objBullet); d.collide(&objVopp_Save::col_objPlayer););
QLMR_REGISTER(objVopp_SaveL, d.sprite = sprVopp_Save; d.mask = sprSaveMask; d.depth = 1;
              d.collide(&objVopp_SaveL::col_objPlayer););
