/*
 * Handles saving, leaving a room and the ending. Save points funnel bullets and the shoot button
 * into user event 0, which decides whether to save. The transition warp removes the Kid and hands
 * over to a persistent fade object, which changes the room when the picture is dark and then
 * brightens it again. The ending warp swaps the Kid for a still copy and then does its work in the
 * GUI draw event, so its timing counts draws. Progress is shared through global fields such as
 * autosave and noPause.
 */
#include "stages/wexa/flow.h"

#include <cmath>

#include "assets/ids/blocks.h"
#include "assets/ids/stageflow.h"
#include "assets/ids/wexa.h"
#include "frame/globals.h"
#include "frame/scripts.h"
#include "stageflow/stage.h"

using namespace engine;

namespace {
// The melt works on the game's picture, whatever the window's size.
constexpr int kGameWidth = 800, kGameHeight = 608;

// The Kid is read without a check, so callers must know that he exists. The borders count as
// inside, so x equal to room_width passes. With edgeDeath below 1 his position does not matter.
bool kidInsideOrNoEdgeDeath() {
  objPlayer* p = first<objPlayer>();
  bool inside = p->x >= 0 && p->x <= room_width && p->y >= 0 && p->y <= room_height;
  return inside || std::trunc(global.edgeDeath) < 1;
}
}  // namespace

// The order of the conditions matters: instance_exists must come before kidInsideOrNoEdgeDeath(),
// which reads the Kid. A successful save clears canSave, and alarm 0 sets it again 30 steps later,
// so tries in between sound but write nothing. A save also needs the Kid's gravity to match grav,
// which is 1 here.
#define QLMR_WEXA_SAVE_EVENTS(Cls)                                                         \
  void Cls::ev_create() {                                                                  \
    image_speed = 0;                                                                       \
    canSave = 1;                                                                           \
    grav = 1;                                                                              \
    if (global.difficulty > 1) instance_destroy();                                         \
  }                                                                                        \
  void Cls::ev_user(int n) {                                                               \
    if (n != 0) return;                                                                    \
    if (std::trunc(canSave) > 0 && instance_exists<objPlayer>() && req(global.grav, grav) && \
        kidInsideOrNoEdgeDeath()) {                                                        \
      canSave = 0;                                                                         \
      alarm[0] = 30;                                                                       \
      image_index = 1;                                                                     \
      image_speed = 0.017;                                                                 \
      scrSaveGame(true);                                                                   \
    }                                                                                      \
    audio_play_sound(sndWexa_Save, 0, false); /* every try sounds */                       \
  }                                                                                        \
  void Cls::ev_alarm(int n) {                                                              \
    if (n == 0) canSave = 1;                                                               \
  }                                                                                        \
  void Cls::ev_animation_end() {                                                           \
    image_index = 0;                                                                       \
    image_speed = 0;                                                                       \
  }                                                                                        \
  void Cls::col_objBullet(objBullet&) { event_user(0); }                                   \
  void Cls::col_objPlayer(objPlayer&) {                                                    \
    if (scrButtonCheckPressed(global.shootButton)) event_user(0);                          \
  }
QLMR_WEXA_SAVE_EVENTS(objWexa_Save)
QLMR_WEXA_SAVE_EVENTS(objWexa_SaveDark)
#undef QLMR_WEXA_SAVE_EVENTS

void objWexa_RoomTransition::ev_create() {
  // The next room in the game's order is the default; a creator can still overwrite roomTo after
  // instance_create returns.
  roomTo = room_next(room);
  fadeIn = 1;
  fadeOut = 0;
  fadeTime = 0;
  fadeMax = 30;
  fadeAlpha = 0;
}

void objWexa_RoomTransition::ev_step() {
  // The darkness grows by 1/30 a step: 0.5 at step 15, and 1 at step 30, when the room change is
  // asked for.
  if (truth(fadeIn)) {
    fadeTime = std::min(fadeTime + 1, fadeMax);
    fadeAlpha = fadeTime / fadeMax;
    if (req(fadeTime, fadeMax)) {
      // The autosave is armed only now, as the room changes: a restart during
      // the darkening finds none, so no save pairs this room with the next
      // room's arrival point.
      if (truth(autosaveOnArrival)) global.autosave = 1;
      room_goto(static_cast<int>(roomTo));
      fadeIn = 0;
      fadeOut = 1;
      fadeTime = 0;
    }
  }
  // This is not an else: the step that asks for the new room falls through to here with fadeTime
  // at 0 and ends with it at 1 and alpha at 29/30. That leaves 29 more steps before the fade
  // destroys itself.
  if (truth(fadeOut)) {
    fadeTime = std::min(fadeTime + 1, fadeMax);
    fadeAlpha = 1 - fadeTime / fadeMax;
    if (req(fadeTime, fadeMax)) instance_destroy();
  }
}

// The fade outlives its room, so if a room other than roomTo starts, such as the old one again, it
// must go, or it would still carry out its change there.
void objWexa_RoomTransition::ev_room_start() {
  if (room != static_cast<int>(roomTo)) instance_destroy();
}

// The rectangle is offset by the view's corner because this event draws in room coordinates.
// Colour and alpha are shared drawing state, so they are put back for whatever draws next.
void objWexa_RoomTransition::ev_draw() {
  draw_set_colour(c_black);
  draw_set_alpha(fadeAlpha);
  draw_rectangle(view_xview[0], view_yview[0], view_xview[0] + 800, view_yview[0] + 608, false);
  draw_set_colour(c_white);
  draw_set_alpha(1);
}

// autosaveOnArrival is 1 for difficulties below 3, and the fade holds on to it until the room
// changes. Destroying the Kid also ends the overlap, so he cannot start a second fade.
void objWexa_TransitionWarp::col_objPlayer(objPlayer&) {
  auto* t = instance_create<objWexa_RoomTransition>(0, 0);
  t->autosaveOnArrival = global.difficulty < 3 ? 1 : 0;
  // Unlike the next-room warp it leaves the gravity as it is.
  with<objPlayer>([](objPlayer& p) { p.instance_destroy(); });
}

void objWexa_TransitionWarp2::ev_create() {
  image_speed = 0;
  inc = 0;
  xx = 0;
  alpha = 0;
  global.noPause = 1;
  effectActivate = 0;
}

// The flag is global and would outlast this room, so it has to be cleared on the way out.
void objWexa_TransitionWarp2::ev_room_end() { global.noPause = 0; }

// The look is copied before the Kid is destroyed, since it is read from him.
void objWexa_TransitionWarp2::col_objPlayer(objPlayer& other) {
  effectActivate = 1;
  auto* look = instance_create<bitch>(other.x, other.y);
  look->sprite_index = other.sprite_index;
  look->image_index = other.image_index;
  look->image_xscale = other.xScale;
  other.instance_destroy();
}

void objWexa_TransitionWarp2::ev_draw_gui() {
  if (!truth(effectActivate)) return;
  // One column a pixel wide at a time, each shifted by a running offset that
  // wanders further from column to column the further right it lies.
  for (i = 0; i <= kGameWidth; i += 1) {
    // inc must grow before the fmod below, as a divisor of 0 would give NaN. It gains 0.000075 in
    // each of 801 passes, about 0.06 a draw, and so reaches 9 after 150 draws.
    inc += 0.000075;
    double step = irandom(i) * 0.125;
    // fmod keeps the shift smaller than inc in size: with inc at 9, a shift of 8.5 and a step of 1
    // wrap round to 0.5. xx carries over from one column to the next, so neighbours stay related.
    xx = std::fmod(xx + choose({-step, step}), inc);
    draw_surface_part(application_surface, i, 0, 1, kGameHeight, i, xx);
  }
  // The black is full after about 100 draws. alpha keeps counting to 1.5, which holds the dark
  // picture for about 50 more, and the clamp keeps the drawn value in range.
  if (rge(inc, 9)) {
    alpha += 0.01;
    draw_set_alpha(std::clamp(alpha, 0.0, 1.0));
    draw_set_colour(c_black);
    draw_rectangle(-1, -1, kGameWidth, kGameHeight, false);
    if (rgt(alpha, 1.5)) {
      global.autosave = 1;
      createStageEndScreen();
    }
  }
  draw_set_alpha(1);
}

void objWexa_MusicFade::ev_create() {
  // The time is in milliseconds, and the fade runs on without a step event here.
  audio_sound_gain(global.currentMusic, 0, 5000);
  global.musicFading = 1;
  global.currentGain = audio_sound_get_gain(global.currentMusic);
}

QLMR_REGISTER(objWexa_Save, d.sprite = sprWexa_Save; d.mask = sprSaveMask; d.depth = 1;
              d.collide(&objWexa_Save::col_objBullet); d.collide(&objWexa_Save::col_objPlayer););
QLMR_REGISTER(objWexa_SaveDark, d.sprite = sprWexa_DarkSave; d.mask = sprSaveMask; d.depth = 1;
              d.collide(&objWexa_SaveDark::col_objBullet); d.collide(&objWexa_SaveDark::col_objPlayer););
// It must be persistent to survive its own room change, and the very low depth puts the black over
// the rest of the room.
QLMR_REGISTER(objWexa_RoomTransition, d.depth = -1000000000; d.visible = true; d.persistent = true;);
QLMR_REGISTER(objWexa_TransitionWarp, d.sprite = sprTriggerMask; d.depth = 0; d.visible = true;
              d.collide(&objWexa_TransitionWarp::col_objPlayer););
QLMR_REGISTER(objWexa_TransitionWarp2, d.sprite = sprTriggerMask; d.depth = 0; d.visible = true;
              d.collide(&objWexa_TransitionWarp2::col_objPlayer););
QLMR_REGISTER(bitch, d.depth = 0; d.visible = true;);
QLMR_REGISTER(objWexa_MusicFade, d.depth = 0; d.visible = true;);
