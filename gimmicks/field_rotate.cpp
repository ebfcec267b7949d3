#include "gimmicks/field_rotate.h"

#include "assets/ids/hazards.h"
#include "assets/ids/player.h"
#include "frame/globals.h"
#include "frame/scripts.h"
#include "gimmicks/hazard_common.h"
#include "player/player.h"
#include "gimmicks/field_yoshi.h"
#include "frame/links.h"

using namespace engine;

void objRotateKid::rotate_create() {
  spin = 0;
  jumpBuffered = 0;
  jumpBufferLeeway = 40;
}

// Ignores a touch under the wrong gravity or during a turn, so the angle and the swap are never
// started twice.
void objRotateKid::rotate_start(double needed_grav) {
  if (!req(global.grav, needed_grav) || truth(spin)) return;
  with<objPlayer>([](objPlayer& p) {
    instance_create<objSpinTransitionPlayer>(p.x, p.y);
    p.instance_destroy();
  });
  hazards::play(sndBlockChange);
  spin = 1;
}

void objRotateKid::rotate_step(double target, bool down) {
  if (!req(spin, 1)) return;
  // The leeway counts back from this: for target 180 a press counts from 140 degrees, for 360 from
  // 320.
  v_target = target;
  // A jump pressed in the last stretch of the turn carries over to the new Kid.
  if (scrButtonCheckPressed(global.jumpButton) && view_angle[0] >= v_target - jumpBufferLeeway) jumpBuffered = 1;
  // Letting go cancels the buffered jump, so it has to be held until the turn ends.
  if (scrButtonCheckReleased(global.jumpButton)) jumpBuffered = 0;
  // The test is for equality, so the start angle must lie below the target by a multiple of 5.
  // From 0 to 180 takes 36 steps, and the next step does the flip.
  if (rne(view_angle[0], v_target)) {
    view_angle[0] += 5;
    return;
  }
  // Flips before the Kid is made, because his offset uses the new sign: 4 pixels up at -1, 4 down
  // at 1.
  scrFlipGrav();
  double buffered = jumpBuffered;
  with<objSpinTransitionPlayer>([buffered](objSpinTransitionPlayer& s) {
    auto* kid = instance_create<objPlayer>(s.x, s.y + 4 * global.grav);
    kid->rotateJumpBuffered = buffered;
    s.instance_destroy();
  });
  if (down) {
    global.invertControls = 1;
  } else {
    global.invertControls = 0;
    // 360 looks the same as 0, but the next Down turn must start below 180 or it would never meet
    // its target.
    view_angle[0] = 0;
  }
  spin = 0;
  jumpBuffered = 0;
}

void objRotateKidDown::ev_step() { rotate_step(180, true); }
void objRotateKidDown::col_objPlayer(objPlayer&) { rotate_start(1); }
void objRotateKidDown::ev_room_start() {
  // A room entered upside down is shown upside down.
  if (req(global.grav, -1)) {
    view_angle[0] = 180;
    global.invertControls = 1;
  }
}

// Continues from 180 in the same direction instead of turning back to 0.
void objRotateKidUp::ev_step() { rotate_step(360, false); }
void objRotateKidUp::col_objPlayer(objPlayer&) { rotate_start(-1); }

void objSpinTransitionPlayer::ev_create() {
  image_speed = 0.3;
  hat_sprite = scrGetCosmeticHatSprite(global.currentPlayerHat);
  pet_sprite = scrGetCosmeticPetSprite(global.currentPlayerPet);
  cosmetic_index = 0;
  cosmetic_img_spd = 0.2;
  hat_x = x;
  hat_y = y;
  pet_x = x;
  pet_y = y;
  with<objPlayer>([this](objPlayer& p) {
    pet_x = p.pet_x;
    pet_y = p.pet_y;
  });
  pet_x_scale = 1;
  pet_theta = 0;
  pet_wiggle_spd = 2;
  pet_distance = 16;
  pet_follow_speed = 0.1;
  hat_yoshi_x_offset = -3;
  hat_yoshi_y_offset = -37;
  xScale = 1;
}

void objSpinTransitionPlayer::ev_step() { image_angle = view_angle[0]; }

void objSpinTransitionPlayer::ev_end_step() {
  hat_sprite = scrGetCosmeticHatSprite(global.currentPlayerHat);
  pet_sprite = scrGetCosmeticPetSprite(global.currentPlayerPet);
  cosmetic_index += cosmetic_img_spd;
  // Closes a tenth of the gap per step: 16 pixels behind becomes 14.4.
  pet_x = lerp(pet_x, x - pet_distance * xScale, pet_follow_speed);
  pet_y = lerp(pet_y, y - 12 * global.grav + dsin(pet_theta) * 4, pet_follow_speed);
  if (rne(pet_sprite, -1)) {
    pet_theta += pet_wiggle_spd;
    pet_x_scale = xScale;
  }
}

namespace {
// The Kid's hat rule, for the spin player who wears his hat during a turn.
void hat_reposition(objSpinTransitionPlayer& s) {
  if (req(s.hat_sprite, -1)) return;
  double g = global.grav;
  s.hat_x = engine::round(s.x);
  s.hat_y = engine::round(s.y);
  if (req(g, -1)) s.hat_y += 1;
  // With xScale 1 and gravity 1 the hat sits 3 pixels left and 37 up; both offsets mirror with
  // their sign.
  if (instance_exists<objYoshiControl>()) {
    s.hat_x += s.hat_yoshi_x_offset * s.xScale;
    s.hat_y += s.hat_yoshi_y_offset * g;
  }
  if (s.sprite_index == sprPlayerIdle) {
    // True on the second of every four frames, such as image_index 1.5 or 5.2, when the hat moves
    // with the body.
    if (std::floor(mod(s.image_index, 4)) == 1) s.hat_y += s.image_yscale * g;
  } else if (s.sprite_index == sprPlayerJump) {
    s.hat_y -= s.image_yscale * 2 * g;
  } else if (s.sprite_index == sprPlayerFall) {
    s.hat_y += s.image_yscale * g;
  } else if (s.sprite_index == sprPlayerRunning) {
    s.hat_x += s.xScale;
  } else if (s.sprite_index == sprPlayerSliding) {
    s.hat_y += s.image_yscale * g;
  }
}
}  // namespace

void objSpinTransitionPlayer::ev_draw() {
  // Must precede the hat's drawing, since it works out hat_x and hat_y for this frame.
  hat_reposition(*this);
  if (!hazards::room_is("rOsvik_OP") && rne(pet_sprite, -1))
    draw_sprite_ext(static_cast<int>(pet_sprite), cosmetic_index, pet_x, pet_y, pet_x_scale,
                    image_yscale * global.grav, 0, image_blend, image_alpha);
  draw_self();
  if (rne(hat_sprite, -1))
    draw_sprite_ext(static_cast<int>(hat_sprite), cosmetic_index, hat_x, hat_y, xScale, image_yscale, image_angle,
                    image_blend, image_alpha);
}

QLMR_REGISTER(objRotateKidDown, d.sprite = sprRotateKidDown; d.depth = 0;
              d.collide(&objRotateKidDown::col_objPlayer););
QLMR_REGISTER(objRotateKidUp, d.sprite = sprRotateKidUp; d.depth = 0; d.collide(&objRotateKidUp::col_objPlayer););
QLMR_REGISTER(objSpinTransitionPlayer, d.sprite = sprPlayerFall; d.depth = 0;);
