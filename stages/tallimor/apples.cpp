/*
 * Runs a timed trap on one counter: touching the gauntlet fixes the camera to its screen grid,
 * puts up two columns of blocks and throws apples until a laser takes over, then hands the camera
 * back and removes itself. The apples carry their own kill flag, which the gauntlet clears for the
 * last volleys. The growing apple waits on a global switch, and the endless run works by moving
 * Kid, camera and backgrounds left by the same distance in one collision.
 */
#include "stages/tallimor/apples.h"

#include "assets/ids/hazards.h"
#include "assets/ids/tallimor.h"
#include "engine/gfx/draw.h"
#include "frame/globals.h"
#include "gimmicks/hazard_common.h"
#include "player/player.h"
#include "stages/tallimor/blocks.h"
#include "stages/tallimor/camera.h"
#include "stages/tallimor/goombas.h"
#include "stages/tallimor/traps.h"

using namespace engine;

namespace {

void cameraFollows(double follow) {
  with<objTallimorTransitionCamera>([follow](objTallimorTransitionCamera& c) { c.followPlayer = follow; });
}

objTallimorApple* throwApple(double x, double y, double dir, double speed) {
  auto* a = instance_create<objTallimorApple>(x, y);
  a->direction = dir;
  a->speed = speed;
  return a;
}

// Each value is drawn once, in this order: height, direction, speed.
void leftApple(double lo, double hi) {
  double y = random_range(0, 608);
  double dir = random_range(-30, 30);
  throwApple(view_xview[0], y, dir, random_range(lo, hi));
}
void bottomApple(double lo, double hi) {
  double x = random_range(view_xview[0], view_xview[0] + 800);
  double dir = random_range(60, 120);
  throwApple(x, 608, dir, random_range(lo, hi));
}

bool every(double t, int n) { return req(engine::mod(t, n), 0); }

}  // namespace

void objTallimorAppleGauntlet::ev_create() {
  active = 0;
  t = 0;
}

void objTallimorAppleGauntlet::run() {
  t += 1;
  if (t < 400) {
    if (every(t, 25)) hazards::play(sndCherry);
    if (every(t, 10)) leftApple(5, 8);
    if (t > 200 && every(t, 20)) bottomApple(5, 8);
  } else {
    if (every(t, 10)) hazards::play(sndCherry);
    leftApple(10, 15);
    bottomApple(10, 15);
    // Reaches every apple alive, so those thrown before step 400 lose their kill flag too and the
    // denser volleys do not kill.
    with<objTallimorApple>([](objTallimorApple& a) {
      a.image_xscale = 2;
      a.image_yscale = 2;
      a.killer = 0;
    });
    scrTallimorShake(10, 0);
  }
  // A Kid missing at step 500 means no laser, yet t has already advanced, so the timeline still
  // runs to its end.
  if (!instance_exists<objPlayer>()) return;
  if (req(t, 470)) hazards::play(sndTallimorLaser);
  if (req(t, 500))
    if (auto* g = first<objTallimorExplodingGoomba>()) instance_create<objTallimorLaser>(g->x + 16, g->y);
}

void objTallimorAppleGauntlet::ev_step() {
  if (place_meeting(*this, x, y, objPlayer::kIndex) && req(active, 0)) {
    active = 1;
    cameraFollows(0);
    // Two columns of eight blocks, from y 224 up to 0 in steps of 32; each brings its own solid
    // block along.
    for (double wx : {2784.0, 3104.0})
      for (double wy = 224; wy >= 0; wy -= 32) instance_create<objTallimorShinyBlock>(wx, wy);
    hazards::play(sndBlockChange);
  }
  // run also gets the step that begins at t 500 and leaves t at 501, which lets the next phase
  // start in that same step.
  if (req(active, 1) && t <= 500) run();
  auto* g = first<objTallimorExplodingGoomba>();
  auto* laser = first<objTallimorLaser>();
  if (t > 500 && t < 550) {
    t += 1;
    if (g && laser) {
      laser->x = g->x + 16;
      if (laser->image_xscale < 1000) laser->image_xscale += 20;
      if (laser->image_yscale < 10) laser->image_yscale += 1;
    }
  }
  // The counter can go from 549 to 551 within one step, through both phases; after that it rises
  // by one, so the exact test for 590 is still met.
  if (t >= 550) {
    t += 1;
    if (g && laser) {
      laser->x = g->x + 16;
      laser->image_yscale -= 1;
      if (laser->image_yscale <= 0) with<objTallimorLaser>([](objTallimorLaser& l) { l.instance_destroy(); });
    }
    if (req(t, 590)) {
      cameraFollows(1);
      instance_destroy();
    }
  }
}

void objTallimorApple::ev_create() {
  image_speed = 1.0 / 15;
  killer = 1;
}

// Gone once it has left view 0.
void objTallimorApple::ev_end_step() {
  if (bbox_right() < view_xview[0] || bbox_left() > view_xview[0] + view_wview[0] ||
      bbox_bottom() < view_yview[0] || bbox_top() > view_yview[0] + view_hview[0])
    instance_destroy();
}

void objTallimorApple::col_objPlayer(objPlayer&) {
  if (req(killer, 1)) scrKillPlayer();
}

void objTallimorGrowApple::ev_create() {
  triggered = 0;
  image_speed = 0;
}

void objTallimorGrowApple::ev_step() {
  if (truth(global.trigger[2]) && req(triggered, 0)) {
    triggered = 1;
    hazards::play(sndTallimorSwallow);
  }
  if (req(triggered, 1)) {
    image_xscale += 0.4;
    image_yscale = image_xscale;
  }
}

void objTallimorInfiniteRun::col_objPlayer(objPlayer& kid) {
  kid.x -= 32;
  kid.pet_x -= 32;
  with<objTallimorTransitionCamera>([](objTallimorTransitionCamera& c) {
    c.x -= 32;
    view_xview[0] = c.x;
    view_yview[0] = c.y;
  });
  background_x[1] -= 32;
  with<objTallimorParallax>([](objTallimorParallax& p) {
    // Background 0 sits at 0.3 of the view, so 32 px less view gives -9.6 and this -22.4 makes up
    // the full -32. Calling ev_step applies it at once.
    p.bg_offset -= 22.4;
    p.ev_step();
  });
}

QLMR_REGISTER(objTallimorAppleGauntlet, d.sprite = sprTriggerMask; d.visible = false;);
QLMR_REGISTER(objTallimorApple, d.sprite = sprCherry; d.depth = -200; d.visible = true;
              d.collide(&objTallimorApple::col_objPlayer););
QLMR_REGISTER(objTallimorGrowApple, d.sprite = sprCherry; d.depth = -100;);
QLMR_REGISTER(objTallimorInfiniteRun, d.sprite = sprTriggerMask; d.visible = false;
              d.collide(&objTallimorInfiniteRun::col_objPlayer););
