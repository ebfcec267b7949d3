/*
 * Runs blocks that move on their own, mostly in end steps; the donut block and the wheel platform
 * also read wasCarrying there to notice a rider. Two controllers spawn their parts from an alarm
 * set at creation, so settings changed in between still count. The expanding controller then
 * destroys itself, while the wheel stays and keeps its platforms' ids. Wheel and platforms work
 * both ways: a ridden platform adds to the wheel's rotSpd, and the wheel turns that into an angle,
 * a slide along its track and new platform positions.
 */
#include "gimmicks/block_variants.h"

#include <cmath>

#include "assets/ids/blocks.h"
#include "frame/globals.h"
#include "player/objPlayer.h"
#include "player/player.h"

using namespace engine;

// ---- Donut block ---------------------------------------------------------

void objBetterBlockDonutBlock::ev_create() {
  Parent::ev_create();
  timer = -1;
  active = 1;
  falling = 0;
  xOrigin = x;
  yOrigin = y;
  actualShake = 0;
  shakeXOff = 0;
  image_speed = 0;
}

// Counts consecutive carried steps. The first sets timer to 35, the 18th brings it to 18 and
// starts the shaking, and the 36th reaches 0 and drops the block. One step without a rider puts
// timer back to -1, and once falling is set the countdown is skipped.
void objBetterBlockDonutBlock::ev_end_step() {
  if (!truth(falling)) {
    if (truth(active) && truth(wasCarrying)) {
      if (timer == -1) {
        timer = 35;
        image_index = 1;
      } else {
        timer -= 1;
      }
      if (rle(timer, 18)) {
        shakeXOff = irandom_range(-3, 3);
        if (truth(actualShake)) x = xOrigin + shakeXOff;
      } else {
        shakeXOff = 0;
        if (truth(actualShake)) {
          x = xOrigin;
          y = yOrigin;
        }
      }
      if (rle(timer, 0)) {
        falling = 1;
        friction = 0;
        // Both values carry the sign of global.grav, so with flipped gravity the block falls
        // upwards.
        vspeed = global.grav;
        gravity = 0.08 * global.grav;
        shakeXOff = 0;
        if (truth(actualShake)) {
          x = xOrigin;
          y = yOrigin;
        }
        timer = -1;
      }
    } else if (truth(active)) {
      timer = -1;
      image_index = 0;
      shakeXOff = 0;
      if (truth(actualShake)) {
        x = xOrigin;
        y = yOrigin;
      }
    }
  }
  // The sign of vspeed picks which edge to test; a resting block has sign 0 and is not removed.
  if ((sign(vspeed) == 1 && rge(bbox_top(), room_height + 32)) || (sign(vspeed) == -1 && rle(bbox_bottom(), -32)))
    instance_destroy();
}

void objBetterBlockDonutBlock::ev_draw() {
  // Without a real shake only the picture jitters; the solid stays put.
  if (truth(actualShake))
    draw_self();
  else
    draw_sprite_ext(sprite_index, image_index, xOrigin + shakeXOff, y, image_xscale, image_yscale, image_angle,
                    image_blend, image_alpha);
}

// ---- Expanding blocks ----------------------------------------------------

void objBetterBlockExpandCtrl::ev_create() {
  horizontal = 1;
  moveTime = 64;
  blocks = 5;
  alarm[0] = 1;
}

// Spreads the blocks evenly about the controller: 5 gives i from -2 to 2 and ranges -64, -32, 0,
// 32, 64, while 4 gives -1.5 to 1.5 and ranges -48, -16, 16, 48. A fraction is dropped first, and
// a count below 1 spawns nothing.
void objBetterBlockExpandCtrl::ev_alarm(int n) {
  if (n != 0) return;
  blocks = std::floor(blocks);
  if (blocks < 1) {
    instance_destroy();
    return;
  }
  double h = (blocks - 1) / 2;
  for (i = -h; rle(i, h); i += 1) {
    auto* b = instance_create<objBetterBlockExpandBlock>(x, y);
    if (!b) continue;
    b->range = i * 32;
    b->horizontal = horizontal;
    b->moveTime = moveTime;
  }
  instance_destroy();
}

void objBetterBlockExpandBlock::ev_create() {
  Parent::ev_create();
  range = 0;
  move = 0;
  carry = 0;
  timer = 95;
  moveTime = 64;
  horizontal = 1;
  alarm[0] = 1;
}

// Alarm 0 starts the first wait, and alarm 1 ends each wait by picking a direction: out from the
// start position, otherwise back.
void objBetterBlockExpandBlock::ev_alarm(int n) {
  if (n == 0) {
    alarm[1] = static_cast<int>(timer);
  } else if (n == 1) {
    bool at_start = truth(horizontal) ? req(x, xstart) : req(y, ystart);
    move = at_start ? 1 : -1;
  }
}

void objBetterBlockExpandBlock::ev_end_step() {
  if (move == 0 || moveTime == 0) return;
  double& pos = truth(horizontal) ? x : y;
  const double start = truth(horizontal) ? xstart : ystart;
  pos += move * range / moveTime;
  // Landing exactly on the target matters, since alarm 1 compares the position with the start to
  // choose a direction. With range 64 and moveTime 64 the block moves 1 pixel a step, then waits.
  // A block with range 0 arrives at once.
  if (move > 0 && rge(std::fabs(pos - start), std::fabs(range))) {
    pos = start + range;
    move = 0;
    alarm[1] = static_cast<int>(timer);
  } else if (move < 0 && ((range > 0 && rle(pos, start)) || (range < 0 && rge(pos, start)))) {
    pos = start;
    move = 0;
    alarm[1] = static_cast<int>(timer);
  }
}

// ---- Hammer brothers -----------------------------------------------------

void objBetterBlockHammerBrosBlock::ev_create() {
  Parent::ev_create();
  image_speed = 0.1;
  moveSine = 4.71238898038469;
  centerX = xstart;
  centerY = ystart;
  domain = 120;
  range = 80;
  rotDir = 1;
}

// Swings between 202.5 and 337.5 degrees, about 111 pixels to either side and up to 49 pixels
// above the start. The angle step shrinks from pi / 100 in the middle towards pi / 190 further
// out, so the block slows near its turning points.
void objBetterBlockHammerBrosBlock::ev_end_step() {
  moveSine += rotDir * lerp(pi / 100, pi / 190, std::fabs(x - centerX) / domain);
  if (rge(moveSine, 15 * pi / 8)) {
    moveSine = 15 * pi / 8;
    rotDir = -1;
  } else if (rle(moveSine, 9 * pi / 8)) {
    moveSine = 9 * pi / 8;
    rotDir = 1;
  }
  x = centerX + lengthdir_x(domain, radtodeg(moveSine));
  y = centerY - range + lengthdir_y(range, radtodeg(moveSine));
}

void objBetterBlockHammerBro::ev_create() {
  image_speed = 0;
  auto* b = instance_create<objBetterBlockHammerBrosBlock>(x - 31, y);
  stand = b ? b->id : noone;
  hp = 5;
  iframes = -1;
  alarm[0] = 10;
}

// Turns round before each throw. With image_xscale 1 the hammer starts 25 pixels to the left and
// flies at 120 degrees, up and left; with -1 it starts on the right and flies at 60 degrees.
void objBetterBlockHammerBro::ev_alarm(int n) {
  if (n != 0) return;
  image_xscale = -image_xscale;
  if (auto* h = instance_create<objBetterBlockHammer>(x - 25 * image_xscale, y - 26)) {
    h->direction = 90 + 30 * image_xscale;
    h->speed = 5;
    h->gravity = 0.18;
    h->image_xscale = -image_xscale;
  }
  alarm[0] = 30;
}

void objBetterBlockHammerBro::ev_end_step() {
  if (hp > 0) {
    if (iframes > 0) iframes -= 1;
    if (Instance* s = find_instance(stand)) {
      x = s->x + 32;
      y = s->y;
    }
  } else if (y > 608) {
    instance_destroy();
  }
}

// A hit costs hp only while iframes is 0 or less, but the bullet is used up either way.
void objBetterBlockHammerBro::col_objBullet(objBullet& other) {
  if (hp > 0 && iframes <= 0) {
    hp -= 1;
    if (hp <= 0) {
      ev_user(0);
    } else {
      iframes = 23;
      audio_play_sound(sndBossHit, 0, false);
    }
  }
  other.instance_destroy();
}

void objBetterBlockHammerBro::col_objPlayer(objPlayer& other) {
  if (hp <= 0) return;
  // y grows downwards, so a stomp needs the Kid at least 28 pixels above this origin; with flipped
  // gravity contact kills from any side. A stomp ends the fight whatever hp is left.
  if (rgt(other.y, y - 28) || global.grav == -1) {
    scrKillPlayer();
  } else {
    hp = 0;
    other.vspeed = -6;
    other.djump = 1;
    ev_user(0);
  }
}

// Shared death for bullets and stomps. Both bring hp to 0 first, which stops ev_end_step from
// pinning the body to its stand, so the launch speeds can take effect.
void objBetterBlockHammerBro::ev_user(int n) {
  if (n != 0) return;
  image_yscale = -1;
  y -= sprite_get_height(sprite_index);
  hspeed = choose({1.0, -1.0}) * random_range(2, 5);
  vspeed = random_range(-3.5, -2);
  gravity = 0.14;
  audio_play_sound(sndBetterBlockEnemyDie, 0, false);
  alarm[0] = 0;
}

void objBetterBlockHammer::ev_create() {
  Parent::ev_create();
  image_speed = 0;
  alarm[0] = 8;
}

void objBetterBlockHammer::ev_alarm(int n) {
  if (n != 0) return;
  image_angle -= sign(hspeed) * 30;
  alarm[0] = 8;
}

void objBetterBlockHammer::ev_step() {
  if (rge(y, room_height + 13)) instance_destroy();
}

// ---- Scaling block -------------------------------------------------------

void objBetterBlockScalingBlock::ev_create() { Parent::ev_create(); }

void objBetterBlockScalingBlock::ev_step() {
  image_xscale = xscaleMid + xscaleAmp * std::sin(xscaleSine);
  image_yscale = yscaleMid + yscaleAmp * std::sin(yscaleSine);
  xscaleSine += xscaleInc;
  yscaleSine += yscaleInc;
}

// ---- Wheel ---------------------------------------------------------------

void objBetterBlockWheelCtrl::ev_create() {
  minX = x - 80;
  maxX = x + 80;
  leftY = y - 80;
  rightY = y + 80;
  image_speed = 0;
  alarm[0] = 1;
}

// With 4 platforms and angle 0, k = 1 is straight above the hub and k = 4 is to its right. The 16
// and 8 shift from the spoke's end to the platform's own position.
void objBetterBlockWheelCtrl::place_platform(Instance& p, double k) const {
  double th = angle + k * 360 / platforms;
  p.x = x + lengthdir_x(dist, th) - 16;
  p.y = y + lengthdir_y(dist, th) - 8;
}

void objBetterBlockWheelCtrl::ev_alarm(int n) {
  if (n != 0) return;
  if (truth(horizontal) || truth(vertical)) {
    if (truth(horizontal)) {
      x = clamp(x, minX, maxX);
      // Equal ends would divide by zero, so that axis is switched off instead.
      if (rne(minX, maxX))
        trackPos = (x - minX) / (maxX - minX);
      else
        horizontal = 0;
    }
    if (truth(vertical)) {
      y = clamp(y, min(leftY, rightY), max(leftY, rightY));
      // With both axes on, trackPos comes from x alone, and the end step later sets y from it.
      if (!truth(horizontal)) {
        if (rne(leftY, rightY))
          trackPos = (y - leftY) / (rightY - leftY);
        else
          vertical = 0;
      }
    }
    if (truth(horizontal) && truth(vertical))
      trackSize = point_distance(minX, leftY, maxX, rightY);
    else if (truth(horizontal))
      trackSize = maxX - minX;
    else if (truth(vertical))
      trackSize = std::fabs(rightY - leftY);
  }
  int count = static_cast<int>(platforms);
  if (static_cast<int>(platform.size()) < count + 1) platform.resize(static_cast<size_t>(count + 1), -1);
  for (int k = count; k >= 1; --k) {
    auto* p = instance_create<objBetterBlockWheelPlatform>(x, y);
    if (!p) continue;
    place_platform(*p, k);
    platform[static_cast<size_t>(k)] = p->id;
    p->ctrl = id;
  }
}

// Order matters: riders are found first, then come friction and cap, then the track, and last the
// platforms, so they are placed with this step's angle and centre. playerOn is cleared at the end
// and must be found anew each step.
void objBetterBlockWheelCtrl::ev_end_step() {
  const int count = static_cast<int>(platforms);
  for (int k = 1; k <= count && k < static_cast<int>(platform.size()); ++k) {
    Instance* p = find_instance(platform[static_cast<size_t>(k)]);
    if (p && place_meeting(*p, p->xprevious, p->yprevious - global.grav, objPlayer::kIndex)) playerOn = 1;
  }
  if (truth(rotate) && rotSpd != 0) {
    if (!audio_is_playing(pushSFX)) pushSFX = audio_play_sound(sndBetterBlockWheel, 0, false);
    // An empty wheel loses frict each step and stops once within it, which keeps it from swinging
    // past zero. A ridden wheel loses nothing, but still stops at half of frict or less.
    if ((playerOn == 0 && rle(std::fabs(rotSpd), frict)) || (playerOn == 1 && rle(std::fabs(rotSpd), frict / 2)))
      rotSpd = 0;
    else if (playerOn == 0)
      rotSpd -= sign(rotSpd) * frict;
    if (rge(rotCap, 0) && rge(std::fabs(rotSpd), rotCap)) rotSpd = sign(rotSpd) * rotCap;
    angle += rotSpd;
    audio_sound_gain(pushSFX, clamp(std::fabs(5 * rotSpd / (3 * rotCap)), 0, 1), 0);
  } else {
    audio_stop_sound(pushSFX);
  }
  if (truth(move) && trackSize != 0) {
    // Positive rotSpd is anticlockwise, so the minus sign rolls the wheel left as it turns that
    // way. A rotSpd of 4.5 with spdMult 0.15 gives 0.675 pixels a step, which trackSize turns into
    // a fraction of the track.
    spd = -rotSpd * spdMult;
    if (rge(spdCap, 0) && rgt(std::fabs(spd), spdCap)) spd = spdCap * sign(spd);
    trackPos = clamp(trackPos + spd / trackSize, 0, 1);
    if (truth(horizontal)) x = lerp(minX, maxX, trackPos);
    if (truth(vertical)) y = lerp(leftY, rightY, trackPos);
  }
  for (int k = 1; k <= count && k < static_cast<int>(platform.size()); ++k)
    if (Instance* p = find_instance(platform[static_cast<size_t>(k)])) place_platform(*p, k);
  playerOn = 0;
}

void objBetterBlockWheelCtrl::ev_room_end() { audio_stop_sound(pushSFX); }

void objBetterBlockWheelCtrl::ev_draw() {
  if (truth(move) && (truth(horizontal) || truth(vertical))) {
    x1 = truth(horizontal) ? minX : x;
    x2 = truth(horizontal) ? maxX : x;
    y1 = truth(vertical) ? leftY : y;
    y2 = truth(vertical) ? rightY : y;
    draw_set_colour(12632256);
    draw_line_width(x1, y1, x2, y2, 3);
    draw_set_colour(-1);
  }
  draw_self();
  for (int s = 0; s < static_cast<int>(platforms); ++s)
    for (int c = 1; c <= static_cast<int>(chains); ++c) {
      // Links sit at even fractions of dist, 20, 40, 60 and 80 for the defaults, so the last lies
      // at the spoke's end.
      double d = c * dist / chains, dir = angle + s * 360 / platforms;
      draw_sprite(sprBetterBlockYIChain, 0, x + lengthdir_x(d, dir), y + lengthdir_y(d, dir));
    }
}

void objBetterBlockWheelPlatform::ev_create() {
  Parent::ev_create();
  ctrl = noone;
}

// The push is full when the platform is level with the hub and zero straight above or below it:
// with rotMult 0.1 and dist 80, it is 0.1 at the side and 0.05 at 40 pixels of height. Adding 8
// undoes the offset from place_platform. Under normal gravity a rider on the right pushes
// clockwise, which is negative.
void objBetterBlockWheelPlatform::ev_end_step() {
  Instance* c = find_instance(ctrl);
  if (!c || !truth(wasCarrying)) return;
  auto& w = static_cast<objBetterBlockWheelCtrl&>(*c);
  if ((rlt(std::fabs(w.rotSpd), w.rotCap) || w.rotCap == 0) && w.dist != 0)
    w.rotSpd += sign(w.x - x) * global.grav * w.rotMult * (1 - std::fabs(y + 8 - w.y) / w.dist);
}

QLMR_REGISTER(objBetterBlockDonutBlock, d.sprite = sprBetterBlockDonutBlock; d.depth = 0;);
QLMR_REGISTER(objBetterBlockExpandCtrl, d.sprite = sprBetterBlockExpandBlock; d.visible = false;);
QLMR_REGISTER(objBetterBlockExpandBlock, d.sprite = sprBetterBlockExpandBlock;);
QLMR_REGISTER(objBetterBlockHammerBrosBlock, d.sprite = sprBetterBlockHammerBrosBlock;);
QLMR_REGISTER(objBetterBlockHammerBro, d.sprite = sprBetterBlockHammerBro; d.collide(&objBetterBlockHammerBro::col_objBullet);
              d.collide(&objBetterBlockHammerBro::col_objPlayer););
QLMR_REGISTER(objBetterBlockHammer, d.sprite = sprBetterBlockHammer;);
QLMR_REGISTER(objBetterBlockScalingBlock, d.sprite = sprBetterBlockScaleBlock;);
QLMR_REGISTER(objBetterBlockWheelCtrl, d.sprite = sprBetterBlockYIChain; d.depth = 1;);
QLMR_REGISTER(objBetterBlockWheelPlatform, d.sprite = sprBetterBlockYIPlatform;);
