/*
 * Plays a worm fight as a head that steers and a list of segments dragged after it. Shooting the
 * orb creates the first head and the controller; the head's step picks a mode, sets its gravity,
 * pulls the chain and looks for a dead part. When one is found, up to two new worms are built from
 * the ends, with the segments' positions and hit points carried over, and the old worm goes. The
 * arrows follow heads by id, and once no head exists the controller stops the music and lifts the
 * pipes.
 */
#include "stages/tallimor/boss.h"

#include "assets/ids/tallimor.h"
#include "engine/gfx/draw.h"
#include "frame/scripts.h"
#include "gimmicks/hazard_common.h"
#include "gimmicks/objBlock.h"
#include "stageflow/objSave.h"
#include "stages/tallimor/pipes.h"

using namespace engine;

namespace {

// The open part of the room: above the floor line, between the walls' margins.
constexpr double kMargin = 96;

// A hit counts once every 10 steps; the fourth leaves the part at 0.
template <class Part>
void hit(Part& part, objBullet& bullet) {
  // The bullet is used up even when iframes keeps the hit from counting. sat falls from 150 by 10
  // a step, so the tint fades over 15 steps.
  bullet.instance_destroy();
  if (part.iframes > 0) return;
  part.sat = 150;
  part.iframes = 10;
  hazards::play(sndTallimorBossHit);
  part.hp -= 1;
}

// The cast is unchecked, so it must only be given ids from body; a missing instance stays null,
// which callers test for.
objTallimorBossBody* segment(double id) { return static_cast<objTallimorBossBody*>(find_instance(id)); }

}  // namespace

// ---- Orb -------------------------------------------------------------------------------

void objTallimorOrb::ev_create() { image_speed = 0.04; }

void objTallimorOrb::col_objBullet(objBullet& b) {
  b.instance_destroy();
  // No saving during the fight: a death goes back to before it.
  with<objSave>([](objSave& s) { s.instance_destroy(); });
  scrTallimorShake(10, 0);
  instance_create<objTallimorBoss>(464, -96)->initialWorm = 1;
  hazards::play(sndTallimorRoar);
  scrPlayMusic(musTallimorBoss, true);
  hazards::play(sndTallimorSmash);
  instance_create<objTallimorBossController>(0, 0);
  instance_destroy();
}

// ---- Head ------------------------------------------------------------------------------

void objTallimorBoss::ev_create() {
  bodyparts = 25;
  separator = 36;
  maxSpeed = 11;
  hp = 4;
  iframes = 0;
  sat = 0;
  mode = 0;
  destroy = -1;
  dig = 0;
  initialWorm = 0;
  direction = 270;
  speed = 3;
  instance_create<objTallimorBossArrow>(0, 0)->target = id;
  // initialWorm can only be set after this event has run, so the first body is left to the alarm.
  // Worms made by split keep 0 and build theirs at once, so the alarm adds no second body.
  alarm[0] = 1;
}

void objTallimorBoss::buildBody() {
  int n = static_cast<int>(bodyparts);
  body.assign(n, noone);
  for (int i = 0; i < n; ++i) {
    double sx = x - separator * (i + 1);
    Instance* s = i == n - 1 ? static_cast<Instance*>(instance_create<objTallimorBossTail>(sx, y))
                             : static_cast<Instance*>(instance_create<objTallimorBossBody>(sx, y));
    s->depth = depth + i;
    static_cast<objTallimorBossBody*>(s)->hp = hp;
    body[i] = s->id;
  }
}

void objTallimorBoss::ev_alarm(int n) {
  if (n == 0 && req(initialWorm, 1)) buildBody();
}

// Mode 0 falls through the open, 1 chases the Kid, 2 curves off a wall, 3 dives far below the room
// and 4 leaps far above it. The tests run in sequence on the same field, so more than one change
// can happen in a step, and a later one replaces an earlier choice. irandom(3) gives 0 to 3, hence
// a one in four chance.
void objTallimorBoss::changeMode(const objPlayer&) {
  double bottom = room_height - kMargin;
  bool inWall = place_meeting(*this, x, y, objTallimorWall::kIndex);
  if (req(mode, 0)) {
    if (inWall) {
      if (image_angle < 45 || image_angle > 135) mode = 2;
      if (req(irandom(3), 0)) mode = 4;
    }
    if (y > bottom) {
      mode = 1;
      if (req(irandom(3), 0)) mode = 3;
    }
  }
  if (req(mode, 1) && y < bottom && x > 0 && x < room_width && !inWall) mode = 0;
  if (req(mode, 2)) {
    // Released once it heads roughly upwards: on the left, 180 falls by 3 a step and is past 105
    // after 26 steps, at 102; on the right, 0 climbs to 78 in as many.
    if (x <= room_width / 2 ? direction < 105 : (direction > 75 && direction < 270)) mode = 1;
  }
  if (req(mode, 3) && y > room_height + 750) mode = 1;
  if (req(mode, 4) && y < -500) mode = 1;
}

void objTallimorBoss::steer(const objPlayer& kid) {
  switch (static_cast<int>(mode)) {
    case 0:
      gravity_direction = 270;
      gravity = 0.2;
      break;
    case 1:
      gravity_direction = point_direction(x, y, kid.x, kid.y);
      gravity = 0.2;
      break;
    case 2:
      gravity = 0;
      speed = lerp(speed, 5, 0.1);
      direction += x <= room_width / 2 ? -3 : 3;
      break;
    case 3: {
      double offset = kid.x > x ? -150 : 150;
      gravity_direction = point_direction(x, y, kid.x + offset, room_height + 750);
      gravity = 0.5;
      break;
    }
    case 4: {
      double offset = room_width / 2 + 300;
      if (kid.x > x) offset = -offset;
      // The target lies 300 px outside the room: x -300 when the Kid is to the right, room_width +
      // 300 otherwise, so the leap goes away from him.
      gravity_direction = point_direction(x, y, room_width / 2 + offset, -500);
      gravity = 0.5;
      break;
    }
  }
}

// Each segment is pulled to exactly `separator` behind its leader, head first.
void objTallimorBoss::pullChain() {
  Instance* leader = this;
  for (int i = 0; i < static_cast<int>(body.size()); ++i) {
    objTallimorBossBody* s = segment(body[i]);
    // A missing segment leaves the leader as it was, so the next one closes the gap.
    if (!s) continue;
    double d = point_direction(s->x, s->y, leader->x, leader->y);
    s->direction = d;
    s->x = leader->x - lengthdir_x(separator, d);
    s->y = leader->y - lengthdir_y(separator, d);
    s->speed = speed;
    s->image_angle = s->direction;
    // With several dead segments in one step the one farthest back wins, and a dead head then
    // overrides it with 0.
    if (s->hp <= 0) destroy = i;
    leader = s;
  }
}

void objTallimorBoss::ev_step() {
  objPlayer* kid = first<objPlayer>();
  if (kid) {
    changeMode(*kid);
    steer(*kid);
  }
  if (speed > maxSpeed) speed = maxSpeed;
  iframes = max(iframes - 1, 0);
  sat = max(sat - 10, 0);
  image_blend = make_color_hsv(0, sat, 255);
  image_angle = direction;
  pullChain();
  if (hp <= 0) destroy = 0;
  if (x >= kMargin && x <= room_width - kMargin && y <= room_height - kMargin) {
    // Kept full in the open, so the dig sound comes on the first step out of it, then about every
    // 100 px travelled.
    dig = 100;
  } else {
    dig += speed;
    if (dig >= 100) {
      dig = 0;
      hazards::play(sndTallimorDig);
    }
  }
  if (!req(destroy, -1)) split();
}

void objTallimorBoss::split() {
  int D = static_cast<int>(destroy);
  int n = static_cast<int>(bodyparts);
  auto copyInto = [](objTallimorBoss& w, const std::vector<double>& from, int first, int count) {
    for (int i = 0; i < count; ++i) {
      objTallimorBossBody* src = segment(from[first + i]);
      objTallimorBossBody* dst = segment(w.body[i]);
      if (!src || !dst) continue;
      dst->x = src->x;
      dst->y = src->y;
      dst->direction = src->direction;
      dst->image_angle = src->image_angle;
      dst->hp = src->hp;
    }
  };
  // With 25 parts and D 10, the rear worm starts at segment 11 and takes 14 parts, 11 to 24. D may
  // be 22 at most, so a rear worm has at least two parts; a shorter end vanishes.
  if (D < n - 2) {
    objTallimorBossBody* first = segment(body[D + 1]);
    if (first) {
      auto* rear = instance_create<objTallimorBoss>(first->x, first->y);
      rear->bodyparts = n - D - 1;
      rear->direction = first->direction;
      rear->speed = first->speed;
      rear->buildBody();
      copyInto(*rear, body, D + 1, static_cast<int>(rear->bodyparts));
      a = rear->id;
    }
  }
  // The front worm gets D + 1 parts, 11 for D 10, with segments 0 to 9 copied in. For D 0 or 1
  // nothing is kept in front.
  if (D != 0 && D != 1) {
    auto* front = instance_create<objTallimorBoss>(x, y);
    front->bodyparts = D + 1;
    front->direction = direction;
    front->speed = speed;
    front->buildBody();
    // Its last entry stays a fresh tail, pulled in behind at the next step.
    copyInto(*front, body, 0, D);
    b = front->id;
  }
  if (objTallimorBossBody* gone = segment(body[D])) {
    int pieces = static_cast<int>(irandom_range(3, 5));
    for (int i = 0; i < pieces; ++i) instance_create<objTallimorBossGore>(gone->x, gone->y);
  }
  // The old segments may go only now, since both copies and the gore read from them above.
  for (double sid : body)
    if (objTallimorBossBody* s = segment(sid)) s->instance_destroy();
  instance_destroy();
  scrTallimorShake(8, 0);
  hazards::play(sndTallimorBossDeath);
}

void objTallimorBoss::col_objBullet(objBullet& bullet) { hit(*this, bullet); }

// ---- Segments --------------------------------------------------------------------------

void objTallimorBossBody::ev_create() {
  hp = 0;
  iframes = 0;
  sat = 0;
}

void objTallimorBossBody::ev_step() {
  iframes = max(iframes - 1, 0);
  image_blend = make_color_hsv(0, sat, 255);
  sat = max(sat - 10, 0);
}

void objTallimorBossBody::col_objBullet(objBullet& bullet) { hit(*this, bullet); }

// ---- Arrow, gore, controller -----------------------------------------------------------

void objTallimorBossArrow::ev_step() {
  Instance* t = find_instance(target);
  if (!t) {
    instance_destroy();
    return;
  }
  image_angle = point_direction(x, y, t->x, t->y);
  // Hidden unless the head is more than 50 px outside the room. The clamp puts the arrow at x 16
  // for a head at x -120.
  visible = false;
  x = clamp(t->x, 16, room_width - 16);
  y = clamp(t->y, 16, room_height - 16);
  if (t->x < -50 || t->x > room_width + 50 || t->y < -50 || t->y > room_height + 50) visible = true;
}

void objTallimorBossGore::ev_create() {
  speed = random_range(2, 6);
  direction = random_range(25, 155);
  gravity = 0.2;
  image = irandom(image_number() - 1);
  rot = random(360);
  landed = 0;
}

void objTallimorBossGore::ev_step() {
  hspeed *= 0.98;
  image_alpha -= 0.005;
  if (image_alpha <= 0) {
    instance_destroy();
    return;
  }
  if (!truth(landed) && place_meeting(*this, x, y, objBlock::kIndex)) {
    // Zero speed also zeroes hspeed, which ev_draw adds to rot, so a landed piece stops turning.
    speed = 0;
    gravity = 0;
    landed = 1;
  }
}

void objTallimorBossGore::ev_draw() {
  rot += hspeed;
  draw_sprite_ext(sprTallimorBossGore, image, x, y, 1, 1, rot, 16777215, image_alpha);
}

void objTallimorBossController::ev_step() {
  // split makes its new heads before removing the old one, so the fight does not end while a worm
  // is being divided.
  if (instance_exists<objTallimorBoss>()) return;
  scrStopMusic();
  objPlayer* kid = first<objPlayer>();
  if (!kid || truth(kid->frozen)) return;
  with<objTallimorPipeWarp>([](objTallimorPipeWarp& p) {
    if (p.y > p.ystart) p.y -= 2;
    if (Instance* blk = find_instance(p.a)) blk->y = p.y;
  });
}

QLMR_REGISTER(objTallimorOrb, d.sprite = sprTallimorOrb; d.collide(&objTallimorOrb::col_objBullet););
QLMR_REGISTER(objTallimorBoss, d.sprite = sprTallimorWorm1; d.depth = -200; d.collide(&objTallimorBoss::col_objBullet););
QLMR_REGISTER(objTallimorBossBody, d.sprite = sprTallimorWorm2; d.depth = -200;
              d.collide(&objTallimorBossBody::col_objBullet););
QLMR_REGISTER(objTallimorBossTail, d.sprite = sprTallimorWorm3; d.depth = -200;);
QLMR_REGISTER(objTallimorBossArrow, d.sprite = sprTallimorBossArrow; d.depth = -200; d.visible = false;);
QLMR_REGISTER(objTallimorBossGore, d.sprite = sprTallimorBossGore;);
QLMR_REGISTER(objTallimorBossController, d.visible = true;);
