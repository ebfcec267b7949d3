/*
 * Runs the stage's scripted passages: the opening door scene, the tile curtain between rooms, the
 * final trigger and the end card. The door scene and the curtain are persistent, because each
 * starts in one room, calls room_goto_next and finishes in the next. Both remove the player before
 * the change and set global.autosave. The final trigger starts the ending by creating its actors,
 * and the end card creates the stage end screen when it has faded.
 */
#include "stages/osvik/flow.h"

#include "assets/ids/blocks.h"
#include "assets/ids/osvik.h"
#include "assets/rooms.h"
#include "frame/globals.h"
#include "frame/scripts.h"
#include "stageflow/stage.h"
#include "stages/osvik/camera.h"
#include "stages/osvik/glitch.h"
#include "stages/osvik/orbs.h"
#include "stages/osvik/save.h"
#include "stages/osvik/wind.h"

using namespace engine;

namespace {
void coverView(int colour, double alpha) {
  draw_set_colour(colour);
  draw_set_alpha(alpha);
  draw_rectangle(view_xview[0], view_yview[0], view_xview[0] + view_wview[0], view_yview[0] + view_hview[0], false);
  // Alpha is shared drawing state, so it is put back to 1 or later drawing would come out faded.
  draw_set_alpha(1);
}
}  // namespace

// ---- opening door scene ----

void objOsvik_Happydoor::ev_create() {
  Si = 1;
  Fade = 0;
  time = 0;
  A1 = A2 = A3 = A4 = 0;
}

void objOsvik_Happydoor::ev_begin_step() {
  if (scrButtonCheckPressed(global.restartButton)) instance_destroy();
}

void objOsvik_Happydoor::ev_step() {
  // F2 drops the scene; with it the room change never comes.
  if (keyboard_check_pressed(vk_f2)) {
    instance_destroy();
    return;
  }
  if (room == rOsvik_OP) {
    // Jump skips the pictures by starting the fade at once.
    if (scrButtonCheckPressed(global.jumpButton)) Fade = 1;
    with<objPlayer>([](objPlayer& p) { p.frozen = 1; });
  }
  time += 1;
  if (req(Si, 1)) {
    // The pictures appear one after another, 0.01 per step. A1 grows from time 6 to 119, which is
    // 114 steps and passes full opacity before A2 begins.
    if (time > 5 && time < 120) A1 += 0.01;
    if (req(time, 120)) audio_play_sound(sndOsvik_Door, 0, false);
    if (time > 120 && time < 240) A2 += 0.01;
    if (time > 240 && time < 360) A3 += 0.01;
    if (req(time, 410)) Fade = 1;
  } else if (req(Si, 0)) {
    time = 0;
    A1 = A2 = A3 = 0;
  }
  if (truth(Fade)) {
    // The cover needs about 100 steps to close; the room changes only when it hides everything.
    // ev_room_end then clears Fade, and the branch below opens the cover again in the new room.
    A4 += 0.01;
    if (rgt(A4, 1)) {
      Si = 0;
      A4 = 1;
      // The alarm travels with this persistent object, so the save in ev_alarm happens in the new
      // room.
      alarm[0] = 3;
      room_goto_next();
      global.autosave = 1;
      with<objPlayer>([](objPlayer& p) { p.instance_destroy(); });
    }
  } else {
    A4 -= 0.01;
    if (rlt(A4, 0)) A4 = 0;
  }
}

void objOsvik_Happydoor::ev_alarm(int n) {
  if (n == 0) scrSaveGame(true);
}

void objOsvik_Happydoor::ev_room_end() {
  Fade = 0;
  Si = 0;
}

void objOsvik_Happydoor::ev_room_start() {
  // Lives on only in these two rooms; anywhere else it goes at once, together with a pending
  // alarm.
  if (room != rOsvik_OP && room != rOsvik_00) instance_destroy();
}

void objOsvik_Happydoor::ev_draw() {
  double r = scrOscillate(2, 400, 0);
  const double alpha[3] = {A1, A2, A3};
  for (int k = 0; k < 3; ++k) draw_sprite_ext(sprOsvik____, k, 400, 304, 1, 1, r, image_blend, alpha[k]);
  coverView(16777215, A4);
}

// ---- warp, tile curtain and dummy ----

void objOsvik_Warp::ev_create() { image_speed = 0.5; }

void objOsvik_Warp::ev_step() { image_xscale = image_yscale = 1 + scrOscillate(0.1, 150, 0); }

// The transition removes the player as it is created, which keeps this collision from firing again
// and starting a second curtain.
void objOsvik_Warp::col_objPlayer(objPlayer&) { instance_create<objOsvik_Transition>(view_xview[0], 0); }

void objOsvik_Transition::ev_create() {
  fade = 1;
  spawn = 0;
  // Starts one before the first column, as ev_step adds 1 before it places tiles.
  counter = -1;
  width = 25;
  height = 19;
  timer = 1;
  if (objPlayer* kid = first<objPlayer>()) {
    // Must come while the player still exists: the dummy's create event copies the player's looks
    // and position, and destroys the dummy if there is no player.
    instance_create<objOsvik_PlayerDummy>(kid->x, kid->y);
    with<objPlayer>([](objPlayer& p) { p.instance_destroy(); });
  }
}

void objOsvik_Transition::ev_begin_step() {
  if (scrButtonCheckPressed(global.restartButton)) instance_destroy();
}

void objOsvik_Transition::ev_step() {
  if (keyboard_check_pressed(vk_f2)) {
    instance_destroy();
    return;
  }
  // Once the room has changed it idles: the tiles open by themselves, and the
  // restart key or F2 clears it.
  if (!truth(fade)) return;
  timer += 1 / room_speed;
  // timer starts at 1, so this holds from the first step and the columns begin without a wait.
  if (std::fmod(timer, 4) > 0.5) {
    // Tested before the increment: counter -1 gives column 0 at x 0, and 24 gives the last, column
    // 25 at x 800. Each column is 19 tiles of 32 pixels, 608 high.
    if (counter < width) spawn = 1;
    counter += 1;
  }
  if (truth(spawn)) {
    for (int r = 0; r < height; ++r) {
      xx = 32 * counter;
      yy = 32 * r;
      objOsvik_TransitionPart* part = instance_create<objOsvik_TransitionPart>(0, 0);
      part->xx = xx;
      part->yy = yy;
    }
    spawn = 0;
  }
  // Keeps counting after the last column so the tiles can close; the room changes when counter
  // reaches 56.
  if (counter - 30 > width) {
    global.autosave = 1;
    room_goto_next();
    counter = -1;
    fade = 0;
    timer = 1;
  }
}

void objOsvik_TransitionPart::ev_create() {
  image_speed = 0.45;
  // Hides the normal drawing at the instance's own position. ev_draw_gui uses draw_sprite, which
  // ignores image_alpha, so the tile still shows there.
  image_alpha = 0;
  timer = 0;
  xx = yy = 0;
}

void objOsvik_TransitionPart::ev_begin_step() {
  if (scrButtonCheckPressed(global.restartButton)) instance_destroy();
}

void objOsvik_TransitionPart::ev_step() {
  if (keyboard_check_pressed(vk_f2)) {
    instance_destroy();
    return;
  }
  // On the last frame the tile stops and covers the screen until timer passes 40; then a negative
  // image_speed plays it backwards.
  if (image_index > image_number() - 1) {
    image_speed = 0;
    timer += 1;
    if (timer > 40) {
      image_speed = -0.3;
      timer = 0;
    }
  }
  // The speed test matters: a new tile is also below frame 0.5 but runs forwards.
  if (image_speed < 0 && image_index < 0.5) instance_destroy();
}

// xx and yy are screen positions, so the curtain stays in place when the view moves.
void objOsvik_TransitionPart::ev_draw_gui() { draw_sprite(sprite_index, image_index, xx, yy); }

void objOsvik_PlayerDummy::ev_create() {
  if (objPlayer* kid = first<objPlayer>()) {
    sprite_index = kid->sprite_index;
    image_speed = kid->image_speed;
    image_xscale = kid->image_xscale;
    image_yscale = kid->image_yscale;
    x = kid->x;
    y = kid->y;
    with<objPlayer>([](objPlayer& p) { p.instance_destroy(); });
  } else {
    instance_destroy();
  }
  timeplayer = 0;
  luz = 0;
  luz_1 = 0;
}

void objOsvik_PlayerDummy::ev_step() {
  timeplayer += 1;
  // Squash: scale 1 by 1 becomes 1.2 by 0.9 after one step. The flag is set at the end of step 1,
  // so this begins in step 2.
  if (truth(luz)) {
    image_xscale = lerp(image_xscale, 1.4, 0.5);
    image_yscale = lerp(image_yscale, 0.8, 0.5);
  }
  if (truth(luz_1)) {
    // Ends the squash, which would otherwise pull against the stretch to zero width.
    luz = 0;
    image_xscale = lerp(image_xscale, 0, 0.5);
    image_yscale = lerp(image_yscale, 1.5, 0.5);
  }
  if (req(timeplayer, 1)) {
    audio_play_sound(sndOsvik_Key, 1, false);
    luz = 1;
  }
  if (req(timeplayer, 5)) luz_1 = 1;
}

// ---- final trigger and end card ----

void objOsvik_FinalTrigger::ev_create() { active = 0; }

void objOsvik_FinalTrigger::col_objPlayer(objPlayer&) { event_user(0); }

void objOsvik_FinalTrigger::ev_user(int n) {
  // The player may overlap the trigger for many steps; active lets the ending start only once.
  if (n != 0 || truth(active)) return;
  active = 1;
  instance_create<objOsvik_Grav1>(3120, 464);
  instance_create<objOsvik_VashmereSecretItem>(2912, 48);
  instance_create<objOsvik_Vignette>(view_xview[0], 0);
  instance_create<objOsvik_FinalGlitch>(0, 0);
  // The player stays frozen until objOsvik_Vignette, created above, has darkened past 0.4 and
  // clears the flag.
  with<objPlayer>([](objPlayer& p) { p.frozen = 1; });
  with<objOsvik_JumpRefresher>([](objOsvik_JumpRefresher& j) { j.dissapear = 1; });
  with<objOsvik_Save>([](objOsvik_Save& s) { s.dissapear = 1; });
}

// The vignette slows this music, so its pitch is restored when the room ends.
void objOsvik_FinalTrigger::ev_room_end() { audio_sound_pitch(musOsvik_Stage, 1); }

void objOsvik_TINMH::ev_create() {
  x = 400;
  y = 304;
  image_alpha = 0;
  Phase = 0;
  // The card is fully visible after about 100 steps and holds until this alarm.
  alarm[0] = 200;
}

void objOsvik_TINMH::ev_alarm(int n) {
  if (n == 0) Phase = 1;
}

void objOsvik_TINMH::ev_begin_step() {
  if (req(Phase, 0)) {
    image_alpha += 0.01;
    if (rgt(image_alpha, 1)) image_alpha = 1;
  } else if (req(Phase, 1)) {
    image_alpha -= 0.02;
    // Alpha falls from 1 to 0 in about 50 steps and on to -1 in 50 more, which leaves an empty
    // pause before the end screen.
    if (rlt(image_alpha, -1)) {
      instance_destroy();
      createStageEndScreen();
    }
  }
}

void objOsvik_TINMH::ev_step() {
  image_xscale += 0.0001;
  image_yscale += 0.0001;
}

QLMR_REGISTER(objOsvik_Happydoor, d.sprite = -1; d.visible = true; d.persistent = true; d.depth = -10000;);
QLMR_REGISTER(objOsvik_Warp, d.sprite = sprOsvik_Warp; d.visible = true; d.depth = 0;
              d.collide(&objOsvik_Warp::col_objPlayer););
QLMR_REGISTER(objOsvik_Transition, d.sprite = -1; d.visible = true; d.persistent = true; d.depth = 0;);
QLMR_REGISTER(objOsvik_TransitionPart, d.sprite = sprOsvik_Transition; d.visible = true; d.persistent = true;
              d.depth = 0;);
QLMR_REGISTER(objOsvik_PlayerDummy, d.sprite = -1; d.visible = true; d.depth = 0;);
QLMR_REGISTER(objOsvik_FinalTrigger, d.sprite = sprTriggerMask; d.visible = false; d.depth = 0;
              d.collide(&objOsvik_FinalTrigger::col_objPlayer););
QLMR_REGISTER(objOsvik_TINMH, d.sprite = sprOsvik_TINMH; d.visible = true; d.depth = 0;);
