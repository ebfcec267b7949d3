/*
 * Runs a balloon ride by swapping the Kid for other instances. Boarding destroys objPlayer, keeps
 * his look in the balloon and creates an invisible rider hitbox; during the ride the balloon reads
 * the buttons, moves the view and draws the Kid itself. A pop goes through event_user(0), which
 * makes a new objPlayer from the kept values, while leaving by the top goes through event_user(1)
 * and changes room. The rider copies the balloon's position on contact and turns a killer's touch
 * into a pop followed by a kill.
 */
#include "stages/melbovo/balloon.h"

#include "assets/ids/melbovo.h"
#include "assets/ids/player.h"
#include "assets/rooms.h"
#include "frame/globals.h"
#include "frame/links.h"
#include "frame/objects.h"
#include "frame/scripts.h"
#include "gimmicks/field_screenwrap.h"
#include "gimmicks/objBlock.h"
#include "gimmicks/objPlayerKiller.h"
#include "player/objPlayer.h"
#include "player/player.h"
#include "star/shadow_spikes.h"
#include "stages/melbovo/puppet.h"
#include "stages/melbovo/spikes.h"
#include "stages/tulmo/enemies.h"

using namespace engine;

// ---- Balloon -------------------------------------------------------------------------

void objMelbovoBalloon::ev_create() {
  image_speed = 0.225;
  trg = 0;
  index = 0;
  drawX = 1;
  camera = 0;
  vspd = 0.075;
  max_vspeed = 3;
  if (room == rMelbovoBoss) instance_create<objMelbovoBalloonSpawn>(x, y);
  hat_sprite = scrGetCosmeticHatSprite(global.currentPlayerHat);
  pet_sprite = scrGetCosmeticPetSprite(global.currentPlayerPet);
  cosmetic_index = 0;
  cosmetic_img_spd = 0.2;
  hat_x = x;
  hat_y = y;
  pet_x = x;
  pet_y = y;
  pet_x_scale = 1;
  pet_theta = 0;
  pet_wiggle_spd = 2;
  pet_distance = 16;
  pet_follow_speed = 0.1;
}

// Boards the Kid once. y grows downward, so with the balloon at y 300 a Kid at 295 boards and one
// at 280 does not.
void objMelbovoBalloon::col_kid(Instance& other) {
  auto& kid = static_cast<objPlayer&>(other);
  // Landing on top of it does not board.
  if (truth(trg) || !rgt(kid.y, y - 10)) return;
  trg = 1;
  // A quarter of his speed carries over: a Kid falling at 8 pushes the balloon down at 2, which
  // the lift of 0.075 a step cancels after 27 steps.
  vspeed = kid.vspeed / 4;
  drawX = kid.xScale;
  hat_x = kid.hat_x;
  hat_y = kid.hat_y;
  pet_x = kid.pet_x;
  pet_y = kid.pet_y;
  // His facing, hat and pet values have to be copied before this, because event_user(0) gives them
  // to a newly created Kid.
  kid.instance_destroy();
  instance_create<objMelbovoOnBalloon>(x, y);
  if (!truth(camera) && instance_exists<objSmoothCamera>()) {
    // Remembers that a smooth camera was removed: ev_step then moves the view itself, and the pop
    // creates a new camera.
    camera = 1;
    with<objSmoothCamera>([](objSmoothCamera& c) { c.instance_destroy(); });
  }
}

void objMelbovoBalloon::ev_step() {
  index += 0.225;
  if (!truth(trg)) return;
  // The limit is tested before the lift is added, so the speed can end slightly past it: -2.99
  // still becomes -3.065.
  if (rgt(vspeed, -max_vspeed)) vspeed = vspeed - vspd;
  const bool left = scrButtonCheck(global.leftButton), right = scrButtonCheck(global.rightButton);
  if (left) {
    hspeed = -2;
    drawX = -1;
  }
  // With both buttons held this second test wins and the balloon goes right.
  if (right) {
    hspeed = 2;
    drawX = 1;
  }
  if (!left && !right) hspeed = 0;
  if (truth(camera)) {
    // The view moves only while its 800 pixel width fits in the room. In a room 1600 wide, x 500
    // puts its left edge at 100, while x 300 leaves it where it was.
    if (rgt(x, 400) && rlt(x, room_width - 400)) view_xview[0] = x - 400;
    if (rgt(y, 304) && rlt(y, room_height - 304)) view_yview[0] = y - 304;
  }
}

void objMelbovoBalloon::ev_end_step() {
  if (!instance_exists<objScreenWrap>()) {
    if (rlt(x, -16) || rgt(x, room_width + 16)) {
      event_user(0);
      // The pop has destroyed this balloon, so the rest of the step must not run on it.
      if (destroyed()) return;
    }
  }
  if (rlt(y, -16)) {
    event_user(1);
    return;
  }
  hat_sprite = scrGetCosmeticHatSprite(global.currentPlayerHat);
  pet_sprite = scrGetCosmeticPetSprite(global.currentPlayerPet);
  cosmetic_index += cosmetic_img_spd;
  // The pet covers a tenth of the way to a point 16 pixels behind the Kid: facing right at x 200
  // the target is 184, so a pet at 204 moves to 202.
  pet_x = lerp(pet_x, x - pet_distance * drawX, pet_follow_speed);
  pet_y = lerp(pet_y, y - 12 * global.grav + 4 * dsin(pet_theta), pet_follow_speed);
  if (!req(pet_sprite, -1)) {
    pet_theta += pet_wiggle_spd;
    pet_x_scale = drawX;
  }
}

void objMelbovoBalloon::col_pop(Instance&) { event_user(0); }

void objMelbovoBalloon::col_ridden_pop(Instance&) {
  if (truth(trg)) event_user(0);
}

void objMelbovoBalloon::col_wrap(Instance&) {
  if (!rlt(x, 0) && !rgt(x, room_width) && !rlt(y, 0) && !rgt(y, room_height)) return;
  // Shifts by a whole room size, so -4 in a room 800 wide becomes 796, which the next test leaves
  // alone.
  if (rlt(x, 0)) x = x + room_width;
  if (rgt(x, room_width)) x = x - room_width;
  if (rlt(y, 0)) y = y + room_height;
  if (rgt(y, room_height)) y = y - room_height;
}

void objMelbovoBalloon::ev_user(int n) {
  // Several collisions in one step can each ask for a pop; the first one counts.
  if (destroyed()) return;
  if (n == 0) {  // pop: the Kid comes back where the balloon was, and falls
    // Only a ridden balloon carries a Kid: an idle one popping must not bring a dead Kid back.
    if (truth(trg) && !instance_exists<objPlayer>()) {
      auto* kid = instance_create<objPlayer>(x, y);
      kid->xScale = drawX;
      kid->hat_x = hat_x;
      kid->hat_y = hat_y;
      kid->pet_x = pet_x;
      kid->pet_y = pet_y;
    }
    with<objMelbovoOnBalloon>([](objMelbovoOnBalloon& r) { r.instance_destroy(); });
    // Only the create-event camera: the placed one's settings are gone.
    if (truth(camera)) instance_create<objSmoothCamera>(x, y);
    instance_create<objMelbovoBalloonPop>(x, y);
    instance_destroy();
  } else if (n == 1) {  // out of the top: a death, but not of this attempt, and no save
    global.death += 1;
    global.stageDeath[static_cast<size_t>(global.stage)] += 1;
    room_goto(rMelbovoMoon);
  }
}

void objMelbovoBalloon::ev_draw() {
  draw_self();
  // The ridden balloon paints pet, Kid and hat in that order, each over the one before, since no
  // objPlayer is there to do it.
  if (!truth(trg)) return;
  if (!req(pet_sprite, -1))
    draw_sprite_ext(static_cast<int>(pet_sprite), cosmetic_index, pet_x, pet_y, pet_x_scale,
                    image_yscale * global.grav, 0, c_white, image_alpha);
  draw_sprite_ext(sprPlayerFall, index, x, y, drawX, 1, image_angle, c_white, 1);
  if (!req(hat_sprite, -1))
    draw_sprite_ext(static_cast<int>(hat_sprite), cosmetic_index, x, y, drawX, image_yscale * global.grav,
                    image_angle, c_white, image_alpha);
}

// ---- Rider --------------------------------------------------------------------------

void objMelbovoOnBalloon::ev_create() {
  hit = 0;
  init = 0;
}

void objMelbovoOnBalloon::col_balloon(Instance& other) {
  if (destroyed()) return;
  init = other.id;
  x = other.x;
  y = other.y;
  if (!truth(hit)) return;
  // The pop comes first because it brings objPlayer back for the kill that follows. It also
  // destroys this rider.
  other.event_user(0);
  scrKillPlayer();
  instance_destroy();
}

// Only marks the hit. The pop needs the balloon instance, which col_balloon receives the next time
// it runs.
void objMelbovoOnBalloon::col_killer(Instance&) {
  if (!truth(hit)) hit = 1;
}

// ---- Pop and appearing effects ------------------------------------------------------

void objMelbovoBalloonPop::ev_create() { image_speed = 0.225; }
void objMelbovoBalloonPop::ev_animation_end() { instance_destroy(); }

void objMelbovoBalloonSpawn::ev_create() {
  image_xscale = 3;
  image_yscale = 3;
  image_angle = 180;
  image_alpha = 0;
  image_speed = 0;
}

void objMelbovoBalloonSpawn::ev_step() {
  image_angle += (0 - image_angle) / 5;
  image_xscale += (1 - image_xscale) / 5;
  image_yscale += (1 - image_yscale) / 5;
  image_alpha += (1 - image_alpha) / 5;
  // Each step closes a fifth of the gap, so the scale nears 1 without a clear end. Starting at 3
  // it passes 1.25 on the tenth step, at about 1.21.
  if (rle(image_xscale, 1.25)) instance_destroy();
}

// Collision events in the order the balloon defines them.
QLMR_REGISTER(objMelbovoBalloon, d.sprite = sprMelbovoBalloon; d.depth = -5;
              d.collide_index(objMirvoShadowSpikeD::kIndex, &objMelbovoBalloon::col_pop);
              d.collide_index(objMelbovoPuppetAttack::kIndex, &objMelbovoBalloon::col_ridden_pop);
              d.collide_index(objMelbovoSpikeMiniDown::kIndex, &objMelbovoBalloon::col_pop);
              d.collide_index(objMelbovoSpikeLeft::kIndex, &objMelbovoBalloon::col_pop);
              d.collide_index(objMelbovoSpikeDown::kIndex, &objMelbovoBalloon::col_pop);
              d.collide_index(objMelbovoSpikeRight::kIndex, &objMelbovoBalloon::col_pop);
              d.collide_index(objScreenWrap::kIndex, &objMelbovoBalloon::col_wrap);
              d.collide_index(objTulmoEnemy_1::kIndex, &objMelbovoBalloon::col_pop);
              d.collide_index(objBlock::kIndex, &objMelbovoBalloon::col_pop);
              d.collide_index(objPlayer::kIndex, &objMelbovoBalloon::col_kid););
QLMR_REGISTER(objMelbovoOnBalloon, d.sprite = sprPlayerMask; d.depth = -25; d.visible = false;
              d.collide_index(objMelbovoBalloon::kIndex, &objMelbovoOnBalloon::col_balloon);
              d.collide_index(objPlayerKiller::kIndex, &objMelbovoOnBalloon::col_killer););
QLMR_REGISTER(objMelbovoBalloonPop, d.sprite = sprMelbovoBalloonPop; d.depth = -10;);
QLMR_REGISTER(objMelbovoBalloonSpawn, d.sprite = sprMelbovoBalloon; d.depth = -15;);
