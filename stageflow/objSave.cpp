/*
 * Implements the save points and the things around them. A bullet, or the shoot button pressed
 * while the Kid touches the point, raises user event 0, which checks the conditions, saves and
 * blocks further saves until alarm 0 fires 30 steps later. The classic kinds differ in the gravity
 * they need and the highest difficulty at which they exist; the new kind shows its state by colour
 * instead. A blocker swallows bullets, and a toast sometimes pops out when the new point is ready
 * again.
 */
#include "stageflow/objSave.h"

#include "assets/ids/stageflow.h"
#include "assets/rooms.h"
#include "frame/globals.h"
#include "frame/scripts.h"
#include "stageflow/shared.h"

using namespace engine;

namespace {
// A save is refused while the Kid is outside the room and about to die for it.
bool kidOutsideWithEdgeDeath() {
  // Without a Kid there is nobody to be outside, so this check does not refuse the save.
  objPlayer* p = first<objPlayer>();
  if (!p) return false;
  // A position exactly on the border, such as x = 0, still counts as inside.
  bool outside = p->x < 0 || p->x > room_width || p->y < 0 || p->y > room_height;
  return outside && truth(global.edgeDeath);
}
}  // namespace

// ---- classic save point ------------------------------------------------------

void objSave::ev_create() {
  image_speed = 0;
  canSave = 1;
  grav = 1;
  // The plain save point exists up to difficulty 1.
  if (global.difficulty > 1) {
    instance_destroy();
    return;
  }
  starStage1SaveDestroy = 0;
}

// keepUpTo is the highest difficulty at which the point stays: with 2 it is kept at 2 and
// destroyed at 3. A negative shownSprite keeps the registered sprite.
void objSave::variantCreate(double g, double keepUpTo, int shownSprite) {
  image_speed = 0;
  canSave = 1;
  grav = g;
  if (global.difficulty > keepUpTo) {
    instance_destroy();
    return;
  }
  if (shownSprite >= 0) sprite_index = shownSprite;
}

void objSaveMedium::ev_create() { variantCreate(1, 0, -1); }
// Registered with a sprite of its own, but shown in play as the plain save point.
void objSaveVHard::ev_create() { variantCreate(1, 2, sprSave); }
void objSaveMediumFlip::ev_create() { variantCreate(-1, 0, -1); }
void objSaveFlip::ev_create() { variantCreate(-1, 1, -1); }
void objSaveVHardFlip::ev_create() { variantCreate(-1, 2, sprSaveFlip); }

void objSave::ev_user(int n) {
  if (n != 0) return;
  if (!truth(canSave) || !instance_exists<objPlayer>()) return;
  // grav is 1 for upright points and -1 for flipped ones, so a point works just while gravity
  // points its way.
  if (rne(global.grav, grav)) return;
  if (kidOutsideWithEdgeDeath()) return;
  if (room == rJurpGriboClearRoom && sf::kindExists("objYoshiControl")) return;
  // Cleared before saving. A press that also fires a bullet can trigger the point twice, and the
  // second trigger then finds it closed.
  canSave = 0;
  alarm[0] = 30;
  image_index = 1;
  // At this speed a frame lasts about 59 steps (1 / 0.017), longer than the 30-step wait, so the
  // point can save again while still lit.
  image_speed = 0.017;
  scrSaveGame(true);
  // The lookup yields a negative index when the sprite does not exist; without the last test, an
  // instance with no sprite could match it.
  if (room == rStarLevel3 && sprite_index == asset_get_index("sprRuvoSave") && sprite_index >= 0) {
    int snd = asset_get_index("sndRuvoSave");
    if (snd >= 0) audio_play_sound(snd, 0, false);
  }
}

void objSave::ev_alarm(int n) {
  if (n == 0) canSave = 1;
}

void objSave::ev_animation_end() {
  // Back to the unlit frame, and stopped so that the animation does not loop.
  image_index = 0;
  image_speed = 0;
}

void objSave::col_objBullet(objBullet&) { event_user(0); }

void objSave::col_objPlayer(objPlayer&) {
  // Lets the Kid save while standing in the point, where his shot might start beyond it. It needs
  // a fresh press; holding the button does nothing.
  if (scrButtonCheckPressed(global.shootButton)) event_user(0);
}

// ---- new save point ----------------------------------------------------------

void objSave_new::ev_create() {
  image_speed = 0;
  canSave = 1;
  grav = 1;
  textY = y;
  textAlpha = 0;
  flareAlpha = 0;
}

void objSave_new::ev_user(int n) {
  if (n != 0) return;
  // Same conditions as the classic point, but with no difficulty limit.
  if (!instance_exists<objPlayer>() || !truth(canSave) || rne(global.grav, grav)) return;
  if (kidOutsideWithEdgeDeath()) return;
  canSave = 0;
  flareAlpha = 1;
  alarm[0] = 30;
  // Green lasts while the point is closed; alarm 0 turns it red when it can save again.
  sprite_index = sprMirvoSaveGreen;
  image_speed = 0.4;
  audio_play_sound(sndMirvoSaveGreen, 0, false);
  scrSaveGame(true);
}

void objSave_new::ev_alarm(int n) {
  if (n != 0) return;
  canSave = 1;
  sprite_index = sprMirvoSaveRed;
  image_speed = 0.4;
  audio_play_sound(sndMirvoSaveRed, 0, false);
  // irandom(29) gives 0 to 29, so a toast appears about once in 30 times. The offset of 16 is the
  // middle of a 32-pixel cell.
  if (req(irandom(29), 1)) instance_create<objMirvoSaveToast>(x + 16, y + 16);
}

void objSave_new::ev_animation_end() {
  // Holds the last frame, so each colour change plays once.
  image_index = image_number() - 1;
  image_speed = 0;
}

void objSave_new::ev_step() {
  if (truth(canSave)) {
    textAlpha -= 0.075;
  } else {
    // Covers a fifth of the remaining way to 8 pixels above the point each step: 1.6 pixels first,
    // then 1.28, slowing as it nears.
    textY = lerp(textY, y - 8, 0.2);
    textAlpha += 0.05;
  }
  textAlpha = clamp(textAlpha, 0, 1);
  // The text drops back to its start just when it is fully faded, so the jump is not seen.
  if (req(textAlpha, 0)) textY = y;
  if (flareAlpha > 0) flareAlpha -= 0.1;
}

void objSave_new::ev_draw() {
  draw_sprite_ext(sprMirvoSaveText, 0, x + 16, textY, 1, 1, 0, c_white, textAlpha);
  draw_sprite_ext(sprite_index, image_index, x, y, image_xscale, image_yscale, image_angle, c_white, image_alpha);
  // flareAlpha is both size and alpha, so the flare shrinks as it fades, within about ten steps of
  // the save.
  draw_sprite_ext(sprMirvoSaveFlare, 0, x + 16, y + 16, flareAlpha, flareAlpha, 0, c_white, flareAlpha);
}

// ---- new save blocker --------------------------------------------------------

void objSaveBlocker_new::ev_create() {
  // Puts the origin in the middle, so the scaling in ev_step grows from the centre. This changes
  // the sprite itself, for every instance that uses it.
  sprite_set_offset(sprite_index, 16, 16);
  maxTime = 50;
  // Starting at the end of the timer leaves the blocker at rest and unseen until a bullet hits it.
  timer = maxTime;
  glowAlpha = 0;
  image_alpha = 0;
  image_speed = 0;
  alarm[0] = 1;
}

void objSaveBlocker_new::ev_alarm(int n) {
  if (n != 0) return;
  // The centred sprite covers the cell it was placed on.
  x += sprite_width() / 2;
  y += sprite_height() / 2;
}

void objSaveBlocker_new::ev_step() {
  timer += 1;
  timer = clamp(timer, 0, maxTime);
  // Fading waits until the timer has run out: after a hit the blocker stays for 50 steps, then
  // takes about 20 to vanish. The glow starts to fade at once.
  if (req(timer, maxTime) && image_alpha > 0) image_alpha -= 0.05;
  if (glowAlpha > 0) glowAlpha -= 0.05;
  image_xscale = sf::easeOutElastic(timer, 0.5, 1, maxTime);
  image_yscale = image_xscale;
}

void objSaveBlocker_new::col_objBullet(objBullet& other) {
  audio_sound_pitch(sndMirvoSaveBlocker, random_range(0.9, 1.1));
  audio_play_sound(sndMirvoSaveBlocker, 0, false);
  // Setting the timer back to 0 replays the elastic scaling, even when an earlier hit is still
  // playing.
  timer = 0;
  image_alpha = 1;
  glowAlpha = 1;
  // The bullet ends here, so it cannot go on to a save point behind the blocker.
  other.instance_destroy();
}

void objSaveBlocker_new::ev_draw() {
  draw_sprite_ext(sprite_index, 0, x, y, image_xscale, image_yscale, image_angle, c_white, image_alpha);
  draw_set_blend_mode(bm_add);
  // Drawn a second time with additive blending to brighten the sprite; the mode is set back
  // afterwards for later draws.
  draw_sprite_ext(sprite_index, 0, x, y, image_xscale, image_yscale, image_angle, c_white, glowAlpha);
  draw_set_blend_mode(bm_normal);
}

// ---- toast -------------------------------------------------------------------

void objMirvoSaveToast::ev_create() {
  // 90 is straight up, so the toast pops up leaning slightly right or left. Gravity of 0.1 against
  // a speed of 4 turns it around after about 39 steps.
  direction = choose({80.0, 100.0});
  speed = 4;
  gravity = 0.1;
  image_speed = 0;
  timer = 0;
  audio_play_sound(sndMirvoSaveToaster, 0, false);
}

void objMirvoSaveToast::ev_step() {
  timer += 1;
  // Visible for 50 steps, then gone after about 20 more.
  if (timer > 50) image_alpha -= 0.05;
  if (image_alpha <= 0) {
    instance_destroy();
    return;
  }
  // direction changes as gravity bends the path, so the toast turns to follow its flight.
  image_angle = direction;
}

QLMR_REGISTER(objSave, d.sprite = sprSave; d.mask = sprSaveMask; d.depth = 1;
              d.collide(&objSave::col_objBullet); d.collide(&objSave::col_objPlayer););
QLMR_REGISTER(objSaveMedium, d.sprite = sprSaveMedium; d.mask = sprSaveMask; d.depth = 1;);
QLMR_REGISTER(objSaveVHard, d.sprite = sprSaveVHard; d.mask = sprSaveMask; d.depth = 1;);
QLMR_REGISTER(objSaveMediumFlip, d.sprite = sprSaveMediumFlip; d.mask = sprSaveMask; d.depth = 1;);
QLMR_REGISTER(objSaveFlip, d.sprite = sprSaveFlip; d.mask = sprSaveMask; d.depth = 1;);
QLMR_REGISTER(objSaveVHardFlip, d.sprite = sprSaveVHardFlip; d.mask = sprSaveMask; d.depth = 1;);
QLMR_REGISTER(objSaveBlocker, d.sprite = sprSaveBlocker; d.visible = false;);
QLMR_REGISTER(objSave_new, d.sprite = sprMirvoSaveGreen; d.mask = sprSaveMask; d.depth = 1;);
QLMR_REGISTER(objSaveBlocker_new, d.sprite = sprMirvoSaveBlocker; d.depth = -300;
              d.collide(&objSaveBlocker_new::col_objBullet););
QLMR_REGISTER(objMirvoSaveToast, d.sprite = sprMirvoSaveToast; d.depth = 2;);
