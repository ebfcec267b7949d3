/*
 * Swaps the Kid for other instances and back. A barrel destroys the Kid that touches it and
 * remembers him in a flag; a jump press then fires a flight object in his place. The flight ends
 * in another barrel, in a room change, in a hand-back through user event 0 that makes a new Kid,
 * or in a fatal touch that makes a Kid and kills him when alarm 11 runs out. handedBack and alarm
 * 11 together keep one flight from making two Kids.
 */
#include "stages/tulmo/barrels.h"

#include <cmath>

#include "assets/ids/player.h"
#include "assets/ids/tulmo.h"
#include "assets/rooms.h"
#include "frame/globals.h"
#include "frame/scripts.h"
#include "gimmicks/block_simple.h"
#include "gimmicks/objBetterBlock.h"
#include "gimmicks/objBlock.h"
#include "gimmicks/objPlayerKiller.h"
#include "player/objPlayer.h"
#include "player/player.h"
#include "stageflow/objWarps.h"
#include "stages/melbovo/legs.h"
#include "stages/tulmo/enemies.h"
#include "stages/tulmo/theme.h"
#include "stages/tulmo/walls.h"

using namespace engine;

// ---- Barrel ------------------------------------------------------------------------

void objTulmoBarrel::ev_create() {
  inside = 0;
  spd = 8;
  starStageFix = 0;
}

void objTulmoBarrel::col_kid(Instance& kid) {
  inside = 1;
  kid.instance_destroy();
  // The legs are a separate instance and would stay behind without him; the hand-back creates new
  // ones.
  with<objMelbovoPlayerLegs>([](objMelbovoPlayerLegs& l) { l.instance_destroy(); });
}

void objTulmoBarrel::col_launched(Instance& flight) {
  inside = 1;
  flight.instance_destroy();
}

void objTulmoBarrel::ev_step() {
  if (!truth(inside) || !scrButtonCheckPressed(global.jumpButton)) return;
  inside = 0;
  // The barrel points up at angle 0, so firing adds 90: angle 0 puts the muzzle 32 pixels above
  // the centre, angle 270 gives 360 and puts it 32 to the right.
  double d = image_angle + 90;
  double px = x + lengthdir_x(32, d), py = y + lengthdir_y(32, d);
  auto* shot = instance_create<objTulmoBarrelPlayerLaunch>(px, py);
  shot->direction = d;
  shot->speed = spd;
  if (truth(starStageFix)) shot->asd = 1;
  // Mirrored when fired to the left: angle 90 gives 0, below 180, so -1; angle 270 gives 180, so
  // 1. Straight up, angle 0, gives -90 and counts as left.
  shot->image_xscale = rlt(image_angle - 90, 180) ? -1 : 1;
  auto* smoke = instance_create<objTulmoBarrelSmoke>(px, py);
  smoke->image_angle = d - 90;
  audio_play_sound(sndTulmoBarrelBreak, 0, false);
}

void objTulmoBarrelSmoke::ev_create() { image_speed = 0.4; }
void objTulmoBarrelSmoke::ev_animation_end() { instance_destroy(); }

// ---- Launched Kid -------------------------------------------------------------------

void objTulmoBarrelPlayerLaunch::ev_create() {
  image_speed = 0.2;
  angle = 0;
  asd = 0;
}

// The spin is kept apart from image_angle and used just for drawing, so the collision mask does
// not turn with it. At 15 degrees a step, a full turn takes 24 steps.
void objTulmoBarrelPlayerLaunch::ev_step() { angle += 15 * image_xscale; }

void objTulmoBarrelPlayerLaunch::solidResponse() {
  with<objPushBlock>([](objPushBlock& p) {
    p.x = p.xMoved;
    p.y = p.yMoved;
  });
  const bool normal = req(global.grav, 1);
  // The flight is moved flush to the wall and corrected before the hand-back, because the new Kid
  // is created at its x and y. vspeed is left alone, so he keeps rising or falling along the wall.
  if (!place_free(*this, x + hspeed, y)) {
    bool left = normal ? rle(hspeed, 0) : rlt(hspeed, 0);
    move_contact_solid(*this, left ? 180 : 0, std::fabs(hspeed));
    hspeed = 0;
    fitKid();
    event_user(0);
  }
  // After a wall hit above, this can still run in a corner; the second event_user then returns at
  // once because handedBack is set.
  if (!place_free(*this, x, y + vspeed)) {
    move_contact_solid(*this, rle(vspeed, 0) ? 90 : 270, std::fabs(vspeed));
    vspeed = 0;
    fitKid();
    event_user(0);
  }
  // Both axes are free but the diagonal is not: the flight drops its sideways speed and flies on
  // past the corner.
  if (!place_free(*this, x + hspeed, y + vspeed)) hspeed = 0;
}

// The Kid's mask is never mirrored, while a flight facing left has its mask
// mirrored to cover the pixels his would a pixel further left. Flush against
// a wall on his right he would come back a pixel inside it and be crushed, so
// he comes back that pixel to the left, over the pixels the flight held.
void objTulmoBarrelPlayerLaunch::fitKid() {
  if (!rlt(image_xscale, 0)) return;
  // Tests the height at which the Kid will be created, 8 pixels lower when asd is set.
  const double facing = image_xscale, ky = y + (truth(asd) ? 8 : 0);
  // Unmirrored for the test alone, then restored, since the hand-back copies the facing to the
  // Kid.
  image_xscale = 1;
  // Shifts just when one pixel to the left frees him; a deeper overlap is left as it is.
  const bool inside = !place_free(*this, x, ky) && place_free(*this, x - 1, ky);
  image_xscale = facing;
  if (inside) x -= 1;
}

void objTulmoBarrelPlayerLaunch::fatalTouch() {
  // The flight lives on until the alarm fires and may touch more killers meanwhile; without this
  // check each touch would make another Kid.
  if (alarm[11] > 0 || truth(handedBack)) return;
  instance_create<objPlayer>(x, y);
  alarm[11] = 1;
}

void objTulmoBarrelPlayerLaunch::ev_alarm(int n) {
  if (n == 0) {
    event_user(0);
  } else if (n == 11) {
    scrKillPlayer();
    instance_destroy();
  }
}

void objTulmoBarrelPlayerLaunch::ev_user(int n) {
  // Once only, and never after a fatal touch has made the Kid who is about to die.
  if (n != 0 || truth(handedBack) || alarm[11] > 0 || destroyed()) return;
  // Set before the Kid is made, since destroying the flight does not stop a handler that is still
  // running.
  handedBack = 1;
  auto* kid = instance_create<objPlayer>(x, y + (truth(asd) ? 8 : 0));
  // The vertical speed carries over and hspeed is not passed on; after a floor or ceiling hit
  // vspeed is already 0.
  kid->vspeed = static_cast<double>(vspeed);
  kid->xScale = image_xscale;
  instance_create<objMelbovoPlayerLegs>(-32, -32);
  instance_destroy();
}

void objTulmoBarrelPlayerLaunch::col_block(Instance& other) {
  if (other.solid) solidResponse();
}
// Hands the Kid back where the flight is, without first moving it into contact as solidResponse
// does.
void objTulmoBarrelPlayerLaunch::col_betterBlock(Instance&) { ev_alarm(0); }

// In ice an enemy acts as a solid to land against; in fire its touch is fatal.
void objTulmoBarrelPlayerLaunch::col_enemy(Instance&) {
  if (tulmoIce())
    solidResponse();
  else
    fatalTouch();
}

void objTulmoBarrelPlayerLaunch::col_killer(Instance&) { fatalTouch(); }

void objTulmoBarrelPlayerLaunch::col_wall(Instance& other) {
  // A hidden wall lets the flight through, so one handler serves the fire and ice walls alike.
  if (other.visible) fatalTouch();
}

void objTulmoBarrelPlayerLaunch::col_outsideChanger(Instance&) { room_goto(rTulmo03_Intro); }

void objTulmoBarrelPlayerLaunch::col_marker(Instance&) {
  audio_play_sound(choose({static_cast<double>(sndTulmoPunch1), static_cast<double>(sndTulmoPunch2)}), 0, false);
  room_goto(rTulmo03);
}

void objTulmoBarrelPlayerLaunch::ev_outside_room() { fatalTouch(); }

void objTulmoBarrelPlayerLaunch::ev_draw() {
  draw_sprite_ext(sprite_index, image_index, x, y, image_xscale, image_yscale, angle, image_blend, image_alpha);
}

QLMR_REGISTER(objTulmoBarrel, d.sprite = sprTulmoBarrel_Default; d.depth = 0;
              d.collide_index(objPlayer::kIndex, &objTulmoBarrel::col_kid);
              d.collide_index(objTulmoBarrelPlayerLaunch::kIndex, &objTulmoBarrel::col_launched););
QLMR_REGISTER(objTulmoBarrelSmoke, d.sprite = sprTulmoBarrel_Smoke; d.depth = 0;);
// These handlers take a plain Instance, which lets the four wall objects share col_wall.
QLMR_REGISTER(objTulmoBarrelPlayerLaunch, d.sprite = sprPlayerFall; d.depth = 0;
              d.collide_index(objBlock::kIndex, &objTulmoBarrelPlayerLaunch::col_block);
              d.collide_index(objBetterBlock::kIndex, &objTulmoBarrelPlayerLaunch::col_betterBlock);
              d.collide_index(objTulmoEnemy_1::kIndex, &objTulmoBarrelPlayerLaunch::col_enemy);
              d.collide_index(objPlayerKiller::kIndex, &objTulmoBarrelPlayerLaunch::col_killer);
              d.collide_index(objTulmoLavaWall_H::kIndex, &objTulmoBarrelPlayerLaunch::col_wall);
              d.collide_index(objTulmoLavaWall_V::kIndex, &objTulmoBarrelPlayerLaunch::col_wall);
              d.collide_index(objTulmoIceWall_H::kIndex, &objTulmoBarrelPlayerLaunch::col_wall);
              d.collide_index(objTulmoIceWall_V::kIndex, &objTulmoBarrelPlayerLaunch::col_wall);
              d.collide_index(objOutsideRoomChanger::kIndex, &objTulmoBarrelPlayerLaunch::col_outsideChanger);
              d.collide_index(objTulmoWall::kIndex, &objTulmoBarrelPlayerLaunch::col_marker););
