/*
 * Runs the beams as a chain of instances renewed every step. A laser creates its base once at room
 * start; each step it sends out a fresh end piece to find the wall, stretches itself to that point
 * and then turns. At end step the end piece leaves a shard and goes. Base and laser are paired by
 * tag, which holds the laser's id, and the switch reaches every laser in the room.
 */
#include "stages/kuvo/lasers.h"

#include <cmath>

#include "assets/ids/hazards.h"
#include "assets/ids/kuvo.h"
#include "frame/globals.h"
#include "gimmicks/hazard_lasers.h"

using namespace engine;

namespace {
constexpr double kReach = 1020;
constexpr double kSegment = 69;           // the body sprite's length
constexpr double kRootScale = 1.0 / 48;  // the scale of a beam that cannot leave its root
}  // namespace

void objLaser_Kuvo::ev_create() {
  sprite_index = sprLaserBody_Kuvo;
  depth = 1;
  tag = id;
  RS = 1;
  hover = 0;
  p1 = 45;
  p2 = 136;
  ts = 0.8;
  goLeft = 1;
  goRight = 0;
  aa = bb = 0;
  end_x = end_y = 0;
}

void objLaser_Kuvo::ev_room_start() {
  auto* base = instance_create<objLaserBase_Kuvo>(x, y);
  base->tag = id;
  // ev_create zeroes aa and bb on laser and base alike, so the room's values are handed over here,
  // and shift() has to come after them.
  if (truth(aa)) base->aa = 1;
  if (truth(bb)) base->bb = 1;
  base->shift();
}

void objLaser_Kuvo::ev_step() {
  auto* end = instance_create<objLaserEnd_Kuvo>(x, y);
  move_contact_solid(*end, image_angle, kReach);
  // A wall 345 px away gives 345 / 69 = 5 plus 1/48; a wall right at the root still leaves a scale
  // above zero.
  image_xscale = point_distance(x, y, end->x, end->y) / kSegment + kRootScale;
  end_x = end->x;
  end_y = end->y;

  if (!truth(hover)) image_angle += RS;
  if (truth(hover)) {
    // The turn comes once a bound is reached or passed, so the sweep can overshoot by less than
    // one ts: from 45 by 0.8 it takes 114 steps to 136.2, then goes back. With ts 0 the beam holds
    // still until a switch sets ts.
    if (image_angle <= p1 + kEpsilon) {
      goRight = 0;
      goLeft = 1;
    }
    if (image_angle >= p2 - kEpsilon) {
      goRight = 1;
      goLeft = 0;
    }
    if (truth(goLeft)) image_angle += ts;
    if (truth(goRight)) image_angle -= ts;
  }
}

void objLaser_Kuvo::ev_end_step() {
  // The end point was measured in the step event, so it is carried along by whatever distance the
  // laser has moved since.
  end_x += x - xprevious;
  end_y += y - yprevious;
}

void objLaser_Kuvo::ev_draw() {
  with<objLaserBase_Kuvo>([&](objLaserBase_Kuvo& base) {
    if (!req(base.tag, id)) return;
    // Copied as signed sideways motion: a speed copied into the base's own
    // direction would flip its sense at every draw.
    base.image_angle = image_angle;
    base.hspeed = hspeed;
    base.vspeed = vspeed;
    base.depth = -20;
  });
  draw_self();
  draw_sprite_ext(sprLaserBody_Kuvo, 0, x, y, 1, 1, image_angle, c_white, image_alpha);
  draw_sprite_ext(sprLaserEnd_Kuvo, 0, end_x, end_y, 1, 1, 0, c_white, image_alpha);
}

void objLaserBase_Kuvo::ev_create() {
  tag = aa = bb = 0;
  depth = -1000;
}

// Done by the laser as it makes the base: a base made during the room-start
// pass is not always reached by it.
void objLaserBase_Kuvo::shift() {
  if (truth(aa)) x -= 2;
  if (truth(bb)) x += 4;
}

// Travel: the base finds the wall and turns both itself and its own laser.
void objLaserBase_Kuvo::ev_end_step() {
  if (place_free(*this, x + hspeed, y)) return;
  // Both must turn together: if only the base did, the laser's next draw would copy the old hspeed
  // back onto it.
  hspeed = -hspeed;
  with<objLaser_Kuvo>([&](objLaser_Kuvo& laser) {
    if (req(laser.id, tag)) laser.hspeed = -laser.hspeed;
  });
}

void objLaserEnd_Kuvo::ev_end_step() {
  instance_create<objShard_Kuvo>(x, y);
  instance_destroy();
}

void objShard_Kuvo::ev_create() {
  image_index = irandom(image_number() - 1);
  image_speed = 0;
  direction = irandom(360);
  speed = random(6);
  // Between 0.1 and 0.3 times global.grav, so the shards fall the way gravity points when they are
  // made.
  gravity = (random(0.2) + 0.1) * global.grav;
  alarm[0] = random_range(5, 10);
}

void objShard_Kuvo::ev_alarm(int n) {
  if (n == 0) instance_destroy();
}

void objShard_Kuvo::ev_outside_room() { instance_destroy(); }

void objCLaserSwitch_Kuvo::ev_create() {
  image_index = 0;
  image_speed = 0;
  collision = 0;
  type1 = type2 = 0;
  playSound = 1;
}

void objCLaserSwitch_Kuvo::ev_step() {
  if (!place_meeting(*this, x, y, objPlayer::kIndex)) collision = 0;
}

void objCLaserSwitch_Kuvo::col_objPlayer(objPlayer&) {
  // collision is a latch: standing on the switch fires it once, and ev_step rearms it when the
  // player no longer touches it. Bullets bypass the latch, so each one fires it.
  if (req(collision, 0)) event_user(0);
  collision = 1;
}

void objCLaserSwitch_Kuvo::col_objBullet(objBullet& other) {
  event_user(0);
  other.instance_destroy();
}

void objCLaserSwitch_Kuvo::ev_user(int n) {
  if (n != 0) return;
  if (truth(playSound)) audio_play_sound(sndCeilingSwitch, 0, false);
  // image_index is the on/off state, kept equal on all these switches. The else matters: the first
  // branch also sets this switch to 1, so a separate second test would swap the beams straight
  // back.
  if (req(image_index, 0)) {
    with<objCLaserSwitch_Kuvo>([](objCLaserSwitch_Kuvo& s) { s.image_index = 1; });
    hazards::swap_ceiling_lasers(true);
  } else if (req(image_index, 1)) {
    with<objCLaserSwitch_Kuvo>([](objCLaserSwitch_Kuvo& s) { s.image_index = 0; });
    hazards::swap_ceiling_lasers(false);
  }
  // type1 reverses the rotation at every use; type2 sets a fixed sweep speed, so using it again
  // changes nothing.
  if (truth(type1)) with<objLaser_Kuvo>([](objLaser_Kuvo& l) { l.RS *= -1; });
  if (truth(type2)) with<objLaser_Kuvo>([](objLaser_Kuvo& l) { l.ts = 0.43; });
}

QLMR_REGISTER(objLaser_Kuvo, d.sprite = sprLaserStart_Kuvo; d.depth = -20;);
QLMR_REGISTER(objLaserBase_Kuvo, d.sprite = sprLaserStart_Kuvo; d.depth = 0;);
QLMR_REGISTER(objLaserEnd_Kuvo, d.sprite = sprLaserEnd_Kuvo; d.depth = 0;);
QLMR_REGISTER(objShard_Kuvo, d.sprite = sprShard_Kuvo; d.depth = -10;);
QLMR_REGISTER(objCLaserSwitch_Kuvo, d.sprite = sprCeilingSwitch_Kuvo; d.depth = 0;
              d.collide(&objCLaserSwitch_Kuvo::col_objBullet); d.collide(&objCLaserSwitch_Kuvo::col_objPlayer););
