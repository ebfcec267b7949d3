/*
 * Connects what the Kid or a pushed block touches to what opens, mostly through numbered trigger
 * slots rather than direct references. A key passes its touch to the free trigger it derives from
 * and then plays its own animation, while floor buttons rewrite their slot in each step. Key
 * blocks and block boxes poll their slots and open by themselves. The door uses no slot: it
 * removes the Kid and sets Final on the glitch object, which then runs the ending.
 */
#include "stages/osvik/keys.h"

#include "assets/ids/osvik.h"
#include "frame/globals.h"
#include "frame/scripts.h"
#include "gimmicks/block_simple.h"
#include "stages/osvik/camera.h"
#include "stages/osvik/glitch.h"
#include "stages/osvik/save.h"
#include "stages/osvik/world.h"

using namespace engine;
using hazards::trigger_entry;
using hazards::trigger_set;

// ---- key and key blocks ----

void objOsvik_Key::ev_create() {
  trg = 0;
  Animation = 0;
  time = 0;
  luz = 0;
  luz_1 = 0;
  draw_xscale = draw_yscale = 1;
  // A random phase keeps several keys from bobbing in unison.
  Offset = random_range(1, 100);
  image_speed = 0;
}

void objOsvik_Key::ev_begin_step() {
  // Follows the view's angle so the key still looks upright after a gravity orb has turned the
  // view.
  image_angle = view_angle[0];
  // The scale blocks stand before the code that sets their flags, so a flag acts one step later.
  // Touched at width 1, the key widens to 1.2, 1.3, 1.35 and 1.375 in steps 2 to 5. Step 6 eases
  // once more to about 1.39 and then halves it, and from there the width goes on halving towards
  // 0.
  if (truth(luz)) {
    draw_xscale = lerp(draw_xscale, 1.4, 0.5);
    draw_yscale = lerp(draw_yscale, 0.8, 0.5);
  }
  if (truth(luz_1)) {
    luz = 0;
    draw_xscale = lerp(draw_xscale, 0, 0.5);
    draw_yscale = lerp(draw_yscale, 1.5, 0.5);
  }
  if (truth(Animation)) {
    image_index = 1;
    time += 1;
    // time grows by 1 a step, so this equality holds once and the sound and sparks come a single
    // time.
    if (req(time, 1)) {
      audio_play_sound(sndOsvik_Key, 1, false);
      luz = 1;
      for (int k = 0; k < 8; ++k) {
        objOsvik_StarEffect* s = osvik::keySpark(x, y);
        s->gravity = 0;
        s->direction = random(360);
        s->speed = random_range(3, 5);
      }
    }
    if (req(time, 5)) luz_1 = 1;
  }
}

void objOsvik_Key::ev_step() { y = ystart + scrOscillate(4, 150, Offset); }

void objOsvik_Key::col_objPlayer(objPlayer& other) {
  objFreeTrigger::col_objPlayer(other);
  // Touching the key again changes nothing in the animation, because time keeps counting and is
  // not reset.
  Animation = 1;
}

void objOsvik_Key::ev_draw() {
  draw_sprite_ext(sprite_index, image_index, x, y, draw_xscale, draw_yscale, image_angle, image_blend, image_alpha);
}

void objOsvik_KeyBlock::ev_create() {
  trg = 0;
  triggered = 0;
  Destroy = 0;
  notactive = 1;
  white = 0;
  Scale = 1;
  Angle = 0;
}

void objOsvik_KeyBlock::ev_step() {
  // The latch starts the opening once, and the block goes on opening even if its slot is cleared
  // afterwards.
  if (req(triggered, 0) && trigger_set(trg)) {
    Destroy = 1;
    triggered = 1;
  }
  // Alpha loses 0.05 a step, so a block at full alpha is gone after about twenty steps. It stays
  // solid while it fades, since nothing here clears that before the destroy.
  if (!req(Destroy, 0)) {
    notactive = 0;
    Scale = lerp(Scale, 0, 0.1);
    Angle = lerp(Angle, 180, 0.1);
    image_xscale = image_yscale = Scale;
    image_angle = Angle;
    image_alpha -= 0.05;
    white = 1;
  }
  if (image_alpha < 0) {
    instance_destroy();
    return;
  }
  // white is the frame to draw: 0 or 2 by world while the block is closed, 1 while it opens.
  // Clearing notactive keeps this call from overwriting the 1.
  if (truth(notactive)) osvik::byWorld(white, 0.0, 2.0);
}

void objOsvik_KeyBlock::ev_draw() {
  draw_sprite_ext(sprite_index, white, x, y, image_xscale, image_yscale, image_angle, image_blend, image_alpha);
}

void objOsvik_Door::ev_create() {
  Active = 1;
  image_speed = 0;
}

void objOsvik_Door::col_objPlayer(objPlayer&) {
  // Touching the door is not enough: up must be pressed in a step in which the Kid overlaps it.
  if (!truth(Active) || !scrButtonCheckPressed(global.upButton)) return;
  // Before the final trigger there is no ending to start: taking the Kid then
  // would leave the player stuck until a restart.
  if (!instance_exists<objOsvik_FinalGlitch>()) return;
  audio_play_sound(sndOsvik_Door, 0, false);
  with<objPlayer>([](objPlayer& p) { p.instance_destroy(); });
  with<objOsvik_FinalGlitch>([](objOsvik_FinalGlitch& g) { g.Final = 1; });
}

// ---- floor buttons and block boxes ----

void objOsvik_ButtonPress_Player::ev_create() {
  trg1 = 0;
  image_speed = 0;
}

void objOsvik_ButtonPress_Player::ev_step() {
  bool pressed = place_meeting(*this, x, y, objPlayer::kIndex);
  image_index = pressed ? 1 : 0;
  // Written in both cases, so the slot follows the button and clears when the Kid steps off.
  // Buttons sharing a slot would overwrite one another, so each needs its own.
  trigger_entry(trg1) = pressed ? 1 : 0;
}

// The slot lives outside the instance and could still hold a press from before, which a box would
// read before this button's first step.
void objOsvik_ButtonPress_Player::ev_room_start() { trigger_entry(trg1) = 0; }

void objOsvik_ButtonPress::ev_create() {
  trg = 0;
  image_speed = 0;
}

void objOsvik_ButtonPress::ev_step() {
  // Same as the player's button, but it reacts to push blocks and ignores the Kid.
  bool pressed = place_meeting(*this, x, y, objPushBlock::kIndex);
  image_index = pressed ? 1 : 0;
  trigger_entry(trg) = pressed ? 1 : 0;
}

void objOsvik_ButtonPress::ev_room_start() { trigger_entry(trg) = 0; }

void objOsvik_BlockBox::ev_create() {
  trg = 0;
  trg1 = 0;
  two = 1;
  triggered = 0;
  image_speed = 0;
}

void objOsvik_BlockBox::ev_begin_step() {
  // With two set, both slots must be on at the same time: trg on and trg1 off leaves the box shut.
  // With two at 0, either one opens it. This runs in begin step, ahead of the buttons' step event,
  // so it sees what they wrote in the step before.
  bool opens = truth(two) ? req(triggered, 0) && trigger_set(trg) && trigger_set(trg1)
                          : (req(triggered, 0) && trigger_set(trg)) || trigger_set(trg1);
  if (opens) {
    // The solid box is swapped for one that is not registered as solid, which is what opens the
    // way.
    instance_create<objOsvik_BlockBox_Empty>(x, y);
    instance_destroy();
    triggered = 1;
  }
  osvik::byWorld(sprite_index, static_cast<int>(sprOsvik_BlockBox), static_cast<int>(sprOsvik_BlockBox_1));
}

void objOsvik_BlockBox_Empty::ev_create() {
  image_speed = 0;
  image_index = 1;
  audio_play_sound(sndOsvik_Key, 0, false);
  with<objOsvik_Camera>([](objOsvik_Camera& c) { c.shake = 2; });
  for (int k = 0; k < 5; ++k) {
    objOsvik_StarEffect* s = osvik::keySpark(random_range(x - 16, x + 16), random_range(y - 16, y + 16));
    s->direction = random(360);
    s->speed = random_range(3, 5);
    s->gravity = 0;
  }
}

void objOsvik_BlockBox_Empty::ev_step() {
  osvik::byWorld(sprite_index, static_cast<int>(sprOsvik_BlockBox), static_cast<int>(sprOsvik_BlockBox_1));
  // Set again in each step so that the open frame stays whichever world's sprite was just chosen.
  image_index = 1;
}

QLMR_REGISTER(objOsvik_Key, d.sprite = sprOsvik_Key; d.visible = true; d.depth = 0;
              d.collide(&objOsvik_Key::col_objPlayer););
QLMR_REGISTER(objOsvik_KeyBlock, d.sprite = sprOsvik_KeyBlock; d.visible = true; d.solid = true; d.depth = 0;);
QLMR_REGISTER(objOsvik_Door, d.sprite = sprOsvik_Door; d.visible = true; d.depth = 0;
              d.collide(&objOsvik_Door::col_objPlayer););
QLMR_REGISTER(objOsvik_ButtonPress_Player, d.sprite = sprOsvik_Button_Player; d.visible = true; d.depth = 0;);
QLMR_REGISTER(objOsvik_ButtonPress, d.sprite = sprOsvik_Button_Box; d.visible = true; d.depth = 0;);
QLMR_REGISTER(objOsvik_BlockBox, d.sprite = sprOsvik_BlockBox; d.visible = true; d.solid = true; d.depth = 0;);
QLMR_REGISTER(objOsvik_BlockBox_Empty, d.sprite = sprOsvik_BlockBox; d.visible = true; d.depth = 0;);
