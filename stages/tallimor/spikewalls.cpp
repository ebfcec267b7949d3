/*
 * Moves the spike hazards through small state machines in ev_step. Unseen triggers start the two
 * walls by touch and then destroy themselves, while the ceiling waits for global.trigger[1].
 * Turning points are mostly tested by equality, so a changed speed must still land exactly on
 * them.
 */
#include "stages/tallimor/spikewalls.h"

#include "assets/ids/blocks.h"
#include "assets/ids/tallimor.h"
#include "frame/globals.h"
#include "gimmicks/block_simple.h"
#include "gimmicks/hazard_common.h"
#include "stages/tallimor/blocks.h"
#include "stages/tallimor/goombas.h"

using namespace engine;

// ---- The chasing wall ------------------------------------------------------------------

void objTallimorSpikeWall::ev_create() {
  flag = 0;
  jump = 0;
  yspd = -8;
  t = 0;
}

// flag runs 0 waiting, 1 chasing, 2 turning, 3 rising, 4 finished. The stages are tested in that
// order, so turning and rising begin in the very step that sets them.
void objTallimorSpikeWall::ev_step() {
  objPlayer* kid = first<objPlayer>();
  if (req(flag, 1)) {
    x += 2;
    if (kid && kid->x < x + 32 && kid->y < y && req(jump, 0)) {
      jump += 1;
      hazards::play(sndTallimorMarioJump);
    }
    // Reached after 288 steps of 2 pixels. A jump of 2 is neither the 0 that allows a hop nor the
    // 1 that moves one, so hopping ends here.
    if (req(x, xstart + 576)) jump = 2;
    // Tested only in the step it gets there: with no Kid then, it runs on.
    if (req(x, xstart + 608) && kid) flag = 2;
  }
  // yspd runs from -8 to 8 over 17 steps that sum to 0, so a full hop peaks 36 pixels up and lands
  // at its starting height.
  if (req(jump, 1)) {
    y += yspd;
    yspd += 1;
    if (req(yspd, 9)) {
      yspd = -8;
      jump -= 1;
    }
  }
  if (req(flag, 2)) {
    // 18 steps of 5 degrees make a quarter turn; the 80 steps of rising then lift the wall 160
    // pixels.
    image_angle += 5;
    t += 1;
    if (req(t, 18)) {
      flag = 3;
      t = 0;
    }
  }
  if (req(flag, 3)) {
    y -= 2;
    t += 1;
    if (req(t, 80)) flag = 4;
  }
}

void objTallimorSpikewallTrigger::col_objPlayer(objPlayer&) {
  with<objTallimorSpikeWall>([](objTallimorSpikeWall& w) { w.flag = 1; });
  hazards::play(sndSpikeTrap);
  instance_destroy();
}

void objTallimorSpikewallTrigger2::col_objPlayer(objPlayer&) {
  with<objTallimorSpikeWall>([](objTallimorSpikeWall& w) {
    w.hspeed = 3;
    w.vspeed = -6;
    w.gravity = 0.4;
    hazards::play(sndTallimorMarioJump);
  });
  instance_destroy();
}

// ---- The crushing ceiling --------------------------------------------------------------

void objTallimorSpikeWallDown::ev_create() {
  flag = 0;
  auto* p = instance_create<objMovingPlatform>(x, y);
  p->image_xscale = 4;
  p->visible = false;
  platform = p->id;
  goomba = instance_create<objTallimorExplodingGoomba>(x + 48, y - 16)->id;
}

void objTallimorSpikeWallDown::ev_step() {
  if (truth(global.trigger[1]) && req(flag, 0)) {
    flag = 1;
    scrTallimorShake(5, 0);
    hazards::play(sndSpikeTrap);
  }
  if (req(flag, 1)) {
    y += 32;
    if (y >= 736) {
      flag = 2;
      alarm[0] = 100;
    }
  }
  if (req(flag, 3)) {
    // The drop goes in 32s and the climb in 2s, so y meets ystart exactly: from 96 it is 20 steps
    // down to 736 and 320 back.
    y -= 2;
    if (req(y, ystart)) flag = 4;
  }
  if (Instance* p = find_instance(platform)) p->y = y;
  if (Instance* g = find_instance(goomba)) g->y = y - 16;
}

void objTallimorSpikeWallDown::ev_alarm(int n) {
  // With no player when the alarm rings, flag stays 2 and the ceiling stays down.
  if (n == 0 && instance_exists<objPlayer>()) flag = 3;
}

// ---- The rushing wall ------------------------------------------------------------------

void objTallimorSpikeWallTrigger3::col_objPlayer(objPlayer&) {
  instance_create<objTallimorSpikeWall2>(3776, 768);
  hazards::play(sndSpikeTrap);
  scrTallimorShake(5, 0);
  instance_destroy();
}

void objTallimorSpikeWall2::ev_create() {
  triggered = 0;
  a = instance_create<objTallimorUp>(x - 32, y - 32)->id;
}

void objTallimorSpikeWall2::ev_step() {
  if (truth(global.trigger[4])) {
    // The launch below runs once; later steps return here, so the rush no longer adds to x.
    if (!req(triggered, 0)) return;
    if (Instance* s = find_instance(a)) s->instance_destroy();
    triggered = 1;
    with<objTallimorCoinBlock>([](objTallimorCoinBlock& c) {
      // idd 1 marks the coin blocks that objTallimorThwompTrigger creates.
      if (req(c.idd, 1)) c.instance_destroy();
    });
    hazards::play(sndSpikeTrap);
    scrTallimorShake(5, 0);
    image_angle = 330;
    direction = 330;
    speed = 32;
    return;
  }
  // From its creation at 3776 the rush takes 14 steps.
  if (x < 4224) x += 32;
  if (Instance* s = find_instance(a)) {
    s->x = x - 32;
    s->y = y - 32;
  }
}

void objTallimorSpikeWall2::ev_outside_room() { instance_destroy(); }

QLMR_REGISTER(objTallimorSpikeWall, d.sprite = sprTallimorSpikeWall; d.depth = -200;);
QLMR_REGISTER(objTallimorSpikewallTrigger, d.sprite = sprTriggerMask; d.visible = false;
              d.collide(&objTallimorSpikewallTrigger::col_objPlayer););
QLMR_REGISTER(objTallimorSpikewallTrigger2, d.sprite = sprTriggerMask; d.visible = false;
              d.collide(&objTallimorSpikewallTrigger2::col_objPlayer););
QLMR_REGISTER(objTallimorSpikeWallDown, d.sprite = sprTallimorSpikeWallDown; d.visible = true;);
QLMR_REGISTER(objTallimorSpikeWallTrigger3, d.sprite = sprTriggerMask; d.visible = false;
              d.collide(&objTallimorSpikeWallTrigger3::col_objPlayer););
QLMR_REGISTER(objTallimorSpikeWall2, d.sprite = sprTallimorSpikeWall; d.depth = -80; d.visible = true;);
