/*
 * Turns the view through a gravity flip while a still copy stands in for the Kid. A touch in the
 * right gravity swaps the Kid for the copy and sets spin. The steps that follow ease the view
 * until it reads as the target, and then gravity flips, a new Kid replaces the copy and the
 * controls change. The secret item inherits the second orb's collision but overrides the touch, so
 * it takes the Kid and starts the ending instead. The ring runs on its own clock and is drawn
 * around the Kid or the copy, whichever exists.
 */
#include "stages/osvik/orbs.h"

#include "assets/ids/osvik.h"
#include "frame/globals.h"
#include "frame/scripts.h"
#include "gimmicks/field_rotate.h"
#include "player/player.h"
#include "stages/osvik/camera.h"
#include "stages/osvik/flow.h"
#include "stages/osvik/glitch.h"
#include "stages/osvik/world.h"

using namespace engine;

namespace {
// The view keeps its angle in single precision: what is written is rounded to
// the nearest float, and that is what is read back.
void setViewAngle(double a) { view_angle[0] = static_cast<double>(static_cast<float>(a)); }
}  // namespace

void objOsvik_GravOrb::orb_create() {
  spin = 0;
  Angle = 0;
  randomfloat = random_range(1, 100);
  image_speed = 0;
  jumpBuffered = 0;
}

void objOsvik_GravOrb::orb_step(double turn, double target, double controls, int alarmSteps, bool backToZero) {
  image_angle += turn;
  if (req(spin, 1)) {
    // There is no Kid to take a press during the turn, so it is kept here and handed to the new
    // one.
    if (scrButtonCheckPressed(global.jumpButton)) jumpBuffered = 1;
    v_target = target;
    if (!req(view_angle[0], v_target)) {
      // The ease starts from the orb's own angle, not from where the view stands.
      Angle = lerp(Angle, v_target, 0.2);
      setViewAngle(Angle);
    } else {
      // Reached once per turn, as spin is cleared below. Angle goes back to 0 so the next turn
      // eases from the start.
      Angle = 0;
      // Must come before the Kid is made, because the offset of 4 * global.grav below uses the new
      // direction: with -1 the Kid appears 4 pixels higher in the room than the copy.
      scrFlipGrav();
      alarm[0] = alarmSteps;
      double buffered = jumpBuffered;
      with<objSpinTransitionPlayer>([buffered](objSpinTransitionPlayer& copy) {
        objPlayer* kid = instance_create<objPlayer>(copy.x, copy.y + 4 * global.grav);
        kid->rotateJumpBuffered = buffered;
        copy.instance_destroy();
      });
      global.invertControls = controls;
      spin = 0;
      // 360 and 0 look the same, but the next turn compares the number with its target and should
      // find the plain unturned view.
      if (backToZero) view_angle[0] = 0;
      jumpBuffered = 0;
    }
  }
  osvik::byWorld(image_index, 0.0, 1.0);
}

void objOsvik_GravOrb::orb_touch(double needGrav, int sound) {
  // Also keeps the orb from firing twice: the new Kid may still overlap it, but gravity has
  // changed by then. During the turn there is no Kid to touch it.
  if (!req(global.grav, needGrav)) return;
  instance_create<objOsvik_Count>(0, 0);
  with<objPlayer>([](objPlayer& p) {
    instance_create<objSpinTransitionPlayer>(p.x, p.y);
    p.instance_destroy();
  });
  audio_play_sound(sound, 0, false);
  spin = 1;
}

void objOsvik_GravOrb::orb_alarm(int n) {
  // Makes a camera only if the room has none, starting at the view's present left edge.
  if (n != 0 || instance_exists<objOsvik_Camera>()) return;
  objOsvik_Camera* cam = instance_create<objOsvik_Camera>(view_xview[0], 0);
  cam->x = view_xview[0];
}

void objOsvik_GravOrb::orb_draw() {
  // The bobbing is in the drawing alone. y is not changed, so the touch area stays still.
  draw_sprite_ext(sprite_index, image_index, x, ystart + scrOscillate(4, 150, randomfloat), image_xscale, image_yscale,
                  image_angle, image_blend, image_alpha);
}

// The two orbs undo each other: this one turns to 180 and inverts the controls, the other goes on
// to 360, which is stored as 0, and restores them.
void objOsvik_Grav1::ev_step() { orb_step(-2, 180, 1, 2, false); }

void objOsvik_Grav1::col_objPlayer(objPlayer&) { orb_touch(1, sndOsvik_Left); }

void objOsvik_Grav1::ev_room_start() {
  // A room entered upside down (a restart from a save taken so) starts turned.
  if (req(global.grav, -1)) {
    view_angle[0] = 180;
    global.invertControls = 1;
  }
}

void objOsvik_Grav2::ev_step() { orb_step(2, 360, 0, 5, true); }

// Goes through the virtual touched so that the secret item, which registers no collision of its
// own, gets its own reaction.
void objOsvik_Grav2::col_objPlayer(objPlayer& other) { touched(other); }

void objOsvik_Grav2::touched(objPlayer&) { orb_touch(-1, sndOsvik_Right); }

// ---- the secret item ----

void objOsvik_VashmereSecretItem::ev_create() {
  glowAngle = 0;
  collected = 0;
  itemID = 27;
  shrink = 0;
  angle_increment = 0;
  dontCollect = 0;
  image_alpha = 0;
}

void objOsvik_VashmereSecretItem::ev_step() {
  if (req(shrink, 0)) {
    image_angle = scrOscillate(10, 50, 0);
    image_xscale = image_yscale = 1 + scrOscillate(0.1, 150, 0);
  } else {
    image_angle += angle_increment;
    // The shrink speeds up: step n takes n / 500 off the scale, n * (n + 1) / 1000 in total. From
    // a scale of 1 that leaves 0.008 after 31 steps, and the 32nd goes below 0 and destroys the
    // item.
    angle_increment += 1;
    image_xscale -= angle_increment / 500;
    image_yscale -= angle_increment / 500;
    if (rle(image_xscale, 0)) instance_destroy();
  }
  glowAngle += 1;
  image_alpha += 0.1;
  if (rgt(image_alpha, 1)) image_alpha = 1;
}

void objOsvik_VashmereSecretItem::touched(objPlayer&) {
  // The Kid is replaced by the dummy even if dontCollect is set; that flag holds back the
  // collecting alone.
  if (objPlayer* kid = first<objPlayer>()) {
    instance_create<objOsvik_PlayerDummy>(kid->x, kid->y);
    with<objPlayer>([](objPlayer& p) { p.instance_destroy(); });
  }
  if (!truth(dontCollect) && req(collected, 0)) {
    collected = 1;
    global.secretItem[static_cast<size_t>(itemID)] = 1;
    audio_play_sound(sndGetItem, 0, false);
    shrink = 1;
  }
}

void objOsvik_VashmereSecretItem::ev_destroy() {
  // The ending waits for the shrink to finish, because Final is set here and not at the touch.
  with<objOsvik_FinalGlitch>([](objOsvik_FinalGlitch& g) { g.Final = 1; });
  if (req(global.grav, -1)) scrFlipGrav();
}

void objOsvik_VashmereSecretItem::ev_room_start() {
  if (req(global.secretItem[static_cast<size_t>(itemID)], 1)) instance_destroy();
}

void objOsvik_VashmereSecretItem::ev_draw() {
  draw_sprite_ext(sprSecretItemGlow, 0, x, y, image_xscale, image_yscale, glowAngle, 16777215, 1);
  // The blend mode stays in force until changed, so it must go back to normal or later drawing
  // would be additive too.
  draw_set_blend_mode(bm_add);
  draw_self();
  draw_set_blend_mode(bm_normal);
}

// ---- the countdown ring ----

void objOsvik_Count::ev_step() {
  // Scale eases back to 1, so setting it to 1.5 makes the digit pop. The ring closes in from a
  // radius of 1600 towards 50 in the same way.
  Scale = lerp(Scale, 1, 0.1);
  inner_radius = lerp(inner_radius, 50, 0.2);
  thickness = lerp(thickness, 6, 0.2);
  time += 1;
  if (keyboard_check_pressed(vk_space)) show_debug_message(Value(time).str());
  if (req(time, 35)) Scale = 1.5;
  if (req(time, 50)) {
    number = "2";
    Scale = 1.5;
  }
  if (req(time, 65)) {
    number = "1";
    Scale = 1.5;
  }
  // Fading takes 0.02 a step from an alpha of 1, so the ring is gone around step 125. That is
  // later than the turn ends, and by then it is drawn around the new Kid.
  if (req(time, 75)) fade = 1;
  if (req(fade, 1)) {
    alpha -= 0.02;
    if (rlt(alpha, 0)) instance_destroy();
  } else if (req(fade, 0)) {
    alpha += 0.02;
    if (rgt(alpha, 1)) alpha = 1;
  }
}

void objOsvik_Count::ev_draw() {
  int c = make_color_hsv(hue, 255, 255);
  hue += 2;
  double a = view_angle[0] + scrOscillate(8, 150, 0);
  constexpr double kStep = 360.0 / 40;
  // The Kid is looked for first and the copy next. With neither in the room nothing is drawn.
  Instance* centre = first<objPlayer>();
  if (!centre) centre = first<objSpinTransitionPlayer>();
  if (!centre) return;
  double cx = centre->x, cy = centre->y;
  draw_set_alpha(alpha);
  draw_set_font(fOsvik_Count);
  scrOsvik_DrawTextOutlineWithScale(cx, cy - 32, number, 16777215, 0, Scale, a);
  draw_set_colour(c);
  draw_primitive_begin(5);
  // 41 pairs of inner and outer points, 9 degrees apart. The last pair, at 360, repeats the first
  // and closes the ring.
  for (int k = 0; k <= 40; ++k) {
    double d = k * kStep;
    draw_vertex(cx + lengthdir_x(inner_radius, d), cy + lengthdir_y(inner_radius, d));
    draw_vertex(cx + lengthdir_x(inner_radius + thickness, d), cy + lengthdir_y(inner_radius + thickness, d));
  }
  draw_primitive_end();
  draw_set_alpha(1);
}

QLMR_REGISTER(objOsvik_Grav1, d.sprite = sprOsvik_Grav1; d.visible = true; d.depth = 0;
              d.collide(&objOsvik_Grav1::col_objPlayer););
QLMR_REGISTER(objOsvik_Grav2, d.sprite = sprOsvik_Grav2; d.visible = true; d.depth = 0;
              d.collide(&objOsvik_Grav2::col_objPlayer););
QLMR_REGISTER(objOsvik_VashmereSecretItem, d.sprite = sprOsvik_VashmereSecretItem; d.visible = true; d.depth = -10;);
QLMR_REGISTER(objOsvik_Count, d.sprite = -1; d.visible = true; d.depth = -10000000;);
