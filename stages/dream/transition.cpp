/*
 * Carries the player between rooms: touching the warp destroys him and creates a persistent object
 * that whitens the view, changes room, then shrinks a cloud over the arrival point. One step
 * counter serves both phases, with the state telling them apart. After certain rooms it also
 * leaves a persistent note box that follows the player until its timer or a second room start ends
 * it.
 */
#include "stages/dream/transition.h"

#include "assets/ids/dream.h"
#include "assets/ids/stageflow.h"
#include "assets/rooms.h"
#include "frame/globals.h"
#include "player/player.h"
#include "stages/dream/globals_dream.h"
#include "stages/dream/scripts.h"
#include "stages/dream/beds.h"

using namespace engine;

namespace dream {

// 0 means no note: the caller tests the result as a condition, so frame 0 of the box is not used.
int sectionNoteFrame(int r) {
  if (r == rDulvaVisuals_4_Durbi) return 1;
  if (r == rTibboVisuals_4_Queen) return 2;
  if (r == rFenkViausls_4_Tibbo) return 3;
  if (r == rDurbiVisuals_4_Mokebbo) return 4;
  return 0;
}

bool fadesMusicOnLeaving(int r) {
  return r == rDulvaVisuals_4_Durbi || r == rFenkViausls_4_Tibbo || r == rDurbiVisuals_4_Mokebbo;
}

objFenkTransition* startTransition() { return instance_create<objFenkTransition>(0, 0); }

}  // namespace dream

// ---- twist warp --------------------------------------------------------------

void objFenkTwistWarp::ev_create() { grav = 1; }

void objFenkTwistWarp::col_objPlayer(objPlayer&) {
  // The flip comes before the player is destroyed and runs only when his gravity differs from the
  // warp's.
  if (rne(global.grav, grav)) scrFlipGrav();
  with<objPlayer>([](objPlayer& p) { p.instance_destroy(); });
  dream::startTransition();
}

// ---- transition -----------------------------------------------------------------

void objFenkTransition::ev_create() {
  t = 0;
  state = 0;
  startRoom = room;
  autosave = 1;
  length1 = 75;
  length2 = 100;
  if (dream::fadesMusicOnLeaving(room) && !truth(global.muteMusic)) audio_sound_gain(global.currentMusic, 0, 750);
  audio_play_sound(sndFenkMagicMultitwist, 0, false);
}

void objFenkTransition::ev_step() {
  t += 1;
  if (state < 0.5) {
    // The test is for equality and t has just been raised, so a length1 of 75 changes the room on
    // step 76. Change length1 before t passes it.
    if (!req(t, length1 + 1)) return;
    if (int frame = dream::sectionNoteFrame(room)) instance_create<objFenkTextbox>(0, 0)->image_index = frame;
    // A player reloaded into an earlier room during the fade is present again, so he is removed
    // here as well.
    with<objPlayer>([](objPlayer& p) { p.instance_destroy(); });
    if (truth(autosave)) global.autosave = 1;
    room_goto_next();
    state = 1;
    t = 0;
  } else if (req(t, length2 + 1)) {
    instance_destroy();
  }
}

void objFenkTransition::ev_room_start() {
  // A restart during the fade that reloads the room it started in ends it there.
  // A save in an earlier room (the joker's room has none of its own) does not:
  // the fade goes on there and carries the reloaded Kid on to the next room.
  if (req(room, startRoom)) instance_destroy();
}

void objFenkTransition::ev_draw() {
  if (state < 0.5) {
    draw_set_colour(c_white);
    // Alpha reaches 1 at t = 50, so with length1 at 75 the view stays fully white for about 25
    // steps before the room changes.
    draw_set_alpha(t / 50);
    draw_rectangle(view_xview[0], view_yview[0], view_xview[0] + view_wview[0], view_yview[0] + view_hview[0],
                   false);
    draw_set_alpha(1);
    return;
  }
  // Easing twice shrinks the cloud quickly, then lets it settle. At t = 50 of 100 the inner ease
  // gives 0.75 and the outer 0.9375, leaving a scale of about 0.22.
  double s = lerp(3.5, 0, fenkQuadEaseOut(fenkQuadEaseOut(t / length2)));
  double cx, cy;
  if (Instance* bed = first<objFenkBed>()) {
    cx = bed->x;
    cy = bed->y - 16;
  } else if (Instance* start = first<objPlayerStart>()) {
    cx = start->x + 16;
    cy = start->y - 16;
  } else {
    return;
  }
  draw_sprite_ext(sprFenkTransitionCloud, 0, cx, cy, s, s, 0, c_white, 1);
}

// ---- note box ----------------------------------------------------------------------

void objFenkTextbox::ev_create() {
  firstRoomStart = 1;
  // The box stays hidden until step 60 and goes at step 400.
  alarm[0] = 400;
  alarm[1] = 60;
  visible = false;
  image_speed = 0;
}

void objFenkTextbox::ev_alarm(int n) {
  if (n == 1) visible = true;
  if (n == 0) instance_destroy();
}

void objFenkTextbox::ev_room_start() {
  if (!truth(firstRoomStart)) {
    instance_destroy();
    return;
  }
  firstRoomStart = 0;
}

// End step follows the movement, so the box does not trail the player by a step.
void objFenkTextbox::ev_end_step() {
  objPlayer* kid = first<objPlayer>();
  if (!kid) {
    instance_destroy();
    return;
  }
  // The snow rooms and the forest keep their notes on the Kid's right.
  bool right = room == rFenkVisuals_1_Durbi || room == rFenkVisuals_2_Mokebbo || room == rFenkVisuals_3_Dulva ||
               room == rFenkViausls_4_Tibbo || room == rMokebboVisuals;
  x = kid->x + (right ? 0.45 : -0.45) * sprite_width();
  y = kid->y - 0.68 * sprite_height();
}

QLMR_REGISTER(objFenkTwistWarp, d.sprite = sprWarp; d.depth = 0; d.visible = true;
              d.collide(&objFenkTwistWarp::col_objPlayer););
// The lower depth draws the white and the cloud in front of the note box at -900.
QLMR_REGISTER(objFenkTransition, d.sprite = -1; d.depth = -1001; d.visible = true; d.persistent = true;);
QLMR_REGISTER(objFenkTextbox, d.sprite = sprFenkTextboxes; d.depth = -900; d.visible = true; d.persistent = true;);
