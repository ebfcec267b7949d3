/*
 * Runs the miniboss fight from the closing of the arena to its opening. Touching the trigger strip
 * creates the boss and the walls; the boss then rides a platform it created, throws hammers on an
 * alarm and loses hp to bullets. Its defeat sets an alarm on the strip, which must therefore
 * survive the whole fight. When that alarm runs out the strip removes the walls, leaves a spring
 * and destroys itself.
 */
#include "stages/tallimor/miniboss.h"

#include "assets/ids/blocks.h"
#include "assets/ids/tallimor.h"
#include "engine/gfx/draw.h"
#include "gimmicks/block_variants.h"
#include "gimmicks/hazard_cannon.h"
#include "gimmicks/hazard_common.h"
#include "gimmicks/objBlock.h"
#include "stages/tallimor/blocks.h"
#include "stages/tallimor/traps.h"

using namespace engine;

void objTallimorMinibossTrigger::ev_create() { active = 0; }

void objTallimorMinibossTrigger::col_objPlayer(objPlayer&) {
  // Contact can repeat step after step; active lets a single boss and set of walls through.
  if (!req(active, 0)) return;
  instance_create<objTallimorMiniboss>(7472, 896);
  hazards::play(sndBlockChange);
  active = 1;
  // The arena's walls, left pair first, each column top to bottom.
  for (double wx : {7200.0, 7232.0, 7680.0, 7712.0})
    for (double wy : {992.0, 1024.0, 1056.0}) instance_create<objTallimorShinyBlock2>(wx, wy);
}

void objTallimorMinibossTrigger::ev_step() {
  if (!req(active, 1)) return;
  // Bills stop at walls and floors.
  with<objRedBulletBill>([](objRedBulletBill& b) {
    if (place_meeting(b, b.x, b.y, objBlock::kIndex)) b.instance_destroy();
  });
}

void objTallimorMinibossTrigger::ev_alarm(int n) {
  if (n == 0) ev_user(0);
}

void objTallimorMinibossTrigger::ev_user(int n) {
  if (n != 0) return;
  with<objTallimorShinyBlock2>([](objTallimorShinyBlock2& w) { w.instance_destroy(); });
  auto* spring = instance_create<objTallimorSpring>(7040, 1024);
  spring->image_xscale = 2;
  spring->image_yscale = spring->image_xscale;
  hazards::play(sndBlockChange);
  instance_destroy();
}

void objTallimorMiniboss::ev_create() {
  image_speed = 0;
  stand = instance_create<objBetterBlockHammerBrosBlock>(x - 31, y)->id;
  hp = 7;
  sat = 0;
  // At or below zero the boss can be hurt, so the first bullet counts.
  iframes = -1;
  alarm[0] = 10;
}

void objTallimorMiniboss::ev_alarm(int n) {
  if (n != 0) return;
  // Turns before throwing, so hammers alternate sides. When image_xscale becomes -1 the hammer
  // starts at x + 25 and flies at 60 degrees, up and right; at 1 it starts at x - 25 and flies at
  // 120.
  image_xscale = -image_xscale;
  auto* hammer = instance_create<objBetterBlockHammer>(x - 25 * image_xscale, y - 26);
  hammer->direction = 90 + 30 * image_xscale;
  hammer->speed = 5;
  hammer->gravity = 0.18;
  hammer->image_xscale = -image_xscale;
  alarm[0] = 30;
}

void objTallimorMiniboss::ev_end_step() {
  if (hp <= 0) {
    // A beaten boss has left the platform and falls freely until it is below the room.
    if (y > room_height) instance_destroy();
    return;
  }
  // The platform is kept by id and looked up afresh, so a platform that is gone merely leaves the
  // boss where it was.
  if (Instance* s = find_instance(stand)) {
    x = s->x + 32;
    y = s->y;
  }
  if (iframes > 0) {
    iframes -= 1;
    image_blend = make_color_hsv(0, sat, 255);
    // sat starts at 150, so the red fades over 15 steps; the remaining 8 of the 23 protected steps
    // show plain white.
    if (sat > 0) sat -= 10;
  } else {
    image_blend = 16777215;
  }
}

void objTallimorMiniboss::col_objBullet(objBullet& b) {
  if (hp > 0 && iframes <= 0) {
    hp -= 1;
    // Reached by the fourth hit, 7 down to 3. Since hp drops by one at a time, the value is met
    // once and a single pair of cannons appears.
    if (req(hp, 3)) {
      for (double cx : {7288.0, 7656.0}) {
        auto* c = instance_create<objRedBulletCannon>(cx, 790);
        c->delay = 150;
        c->followPlayer = 1;
        c->alarm[0] = 50;
      }
    }
    sat = 150;
    if (hp <= 0) {
      ev_user(0);
    } else {
      iframes = 23;
      hazards::play(sndTallimorBossHit);
    }
  }
  // Spent even when the hit did not count, so a bullet cannot wait inside the boss for iframes to
  // run out.
  b.instance_destroy();
}

void objTallimorMiniboss::col_objPlayer(objPlayer&) {
  if (hp <= 0) return;
  instance_create<objTallimorExplosion>(x, y);
  hazards::play(sndTallimorExplosion);
  scrTallimorShake(10, 0);
  instance_destroy();
}

void objTallimorMiniboss::ev_user(int n) {
  if (n != 0) return;
  image_yscale = -1;
  // Flipping turns the image about its origin, so y is shifted by the sprite's height along with
  // it.
  y -= sprite_get_height(static_cast<int>(sprite_index));
  hspeed = random_range(2, 5) * choose({1.0, -1.0});
  vspeed = random_range(-3.5, -2);
  gravity = 0.14;
  hazards::play(sndBetterBlockEnemyDie);
  with<objRedBulletCannon>([](objRedBulletCannon& c) { c.instance_destroy(); });
  with<objRedBulletBill>([](objRedBulletBill& c) { c.instance_destroy(); });
  // Leaves 100 steps between the defeat and the opening of the arena.
  with<objTallimorMinibossTrigger>([](objTallimorMinibossTrigger& t) { t.alarm[0] = 100; });
  alarm[0] = 0;
}

QLMR_REGISTER(objTallimorMinibossTrigger, d.sprite = sprTriggerMask; d.visible = false;
              d.collide(&objTallimorMinibossTrigger::col_objPlayer););
QLMR_REGISTER(objTallimorMiniboss, d.sprite = sprBetterBlockHammerBro; d.depth = -15; d.visible = true;
              d.collide(&objTallimorMiniboss::col_objBullet); d.collide(&objTallimorMiniboss::col_objPlayer););
