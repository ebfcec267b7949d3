/*
 * Drives the stage's traps, most of which wait in ev_step for an entry of global.trigger, read
 * through trig, while others start when the player touches them. firstSight keeps a trap's
 * starting sound from repeating while its switch stays on. Timed endings go through alarms, so an
 * object that sets one has to stay alive until it rings. The wide platform instead steps through a
 * numbered flag.
 */
#include "stages/tallimor/traps.h"

#include "assets/ids/hazards.h"
#include "assets/ids/tallimor.h"
#include "assets/ids/wimbola.h"
#include "frame/globals.h"
#include "frame/scripts.h"
#include "gimmicks/block_simple.h"
#include "gimmicks/field_yoshi.h"
#include "gimmicks/hazard_common.h"
#include "gimmicks/hazard_triggers.h"
#include "player/player.h"
#include "stages/tallimor/blocks.h"
#include "stages/tallimor/pipes.h"

using namespace engine;

namespace {
// An index outside global.trigger counts as off, so a bad number leaves the trap idle instead of
// reading past the end.
bool trig(double n) {
  int i = static_cast<int>(n);
  return i >= 0 && i < static_cast<int>(global.trigger.size()) && truth(global.trigger[i]);
}
// First sight of the switch: the sound, once.
bool firstSight(double& triggered, int snd) {
  if (truth(triggered)) return false;
  triggered = 1;
  hazards::play(snd);
  return true;
}
}  // namespace

// ---- Thwomps ---------------------------------------------------------------------------

void objTallimorThwompTrigger::ev_room_start() { global.trigger[3] = 0; }

// Sets up the whole scene in one touch: it stretches and drops each thwomp, closes the area with
// blocks and lays a strip carrying index 3, the entry cleared at room start.
void objTallimorThwompTrigger::col_objPlayer(objPlayer&) {
  with<objTallimorThwomp>([](objTallimorThwomp& t) {
    hazards::play(sndBlockChange);
    t.image_xscale = 4;
    t.ev_user(0);
  });
  // The idd of 1 lets objTallimorSpikeWall2 pick out this pair and remove it at launch.
  for (double cx : {4256.0, 4288.0}) instance_create<objTallimorCoinBlock>(cx, 768)->idd = 1;
  for (double cy = 800; cy <= 928; cy += 32) instance_create<objTallimorDingBlock>(4064, cy);
  auto* strip = instance_create<objFreeTrigger>(4096, 896);
  strip->trg = 3;
  strip->image_xscale = 3;
  instance_destroy();
}

void objTallimorThwomp::ev_create() {
  image_speed = 0;
  image_index = 0;
  flashing = 0;
  t = 0;
}

// The fall and the fuse start together: alarm 0 counts its 100 steps whether or not the thwomp has
// landed.
void objTallimorThwomp::ev_user(int n) {
  if (n != 0) return;
  image_index = 2;
  vspeed = 0;
  gravity = 0.4;
  alarm[0] = 100;
}

void objTallimorThwomp::ev_step() {
  // Looks one step ahead while falling, then moves straight down (270) to contact, so it does not
  // sink into the block. Zeroing gravity keeps the landing sound from playing again.
  if (vspeed > 0 && place_meeting(*this, x, y + vspeed, objBlock::kIndex)) {
    move_contact_solid(*this, 270, vspeed);
    vspeed = 0;
    gravity = 0;
    hazards::play(sndThwomp);
  }
  if (req(flashing, 1)) {
    t += 1;
    // One cycle is 40 steps: red while t is 1 to 19, white from 20 to 40.
    image_blend = t < 20 ? 255 : 16777215;
    if (req(t, 40)) t = 0;
  }
}

void objTallimorThwomp::ev_alarm(int n) {
  // With no player at alarm 0 the fuse ends here. Once alarm 1 is set, the explosion comes 100
  // steps later without another check.
  if (n == 0 && instance_exists<objPlayer>()) {
    alarm[1] = 100;
    flashing = 1;
  } else if (n == 1) {
    instance_create<objTallimorExplosion>(x + (bbox_right() - bbox_left()) / 2, y + 32);
    hazards::play(sndTallimorExplosion);
    scrTallimorShake(10, 0);
    instance_destroy();
  }
}

// A kid no lower than 32 pixels below the thwomp's y bounces, but only while an objYoshiControl
// exists; every other touch kills. The jump button makes the bounce -15 instead of -5.
void objTallimorThwomp::col_objPlayer(objPlayer& kid) {
  if (kid.y <= y + 32 && instance_exists<objYoshiControl>()) {
    hazards::play(sndYoshiJump);
    kid.vspeed = scrButtonCheck(global.jumpButton) ? -15 : -5;
  } else {
    scrKillPlayer();
  }
}

void objTallimorThwomp2::ev_create() {
  image_speed = 0;
  image_index = 2;
  trg = 0;
  stop = 0;
}

void objTallimorThwomp2::ev_step() {
  // The switch may stay on after landing, so stop keeps gravity from being set again.
  if (!trig(trg) || !req(stop, 0)) return;
  gravity = 0.6;
  // This thwomp lands on objTallimorWall, not objBlock. The loop closes the last gap a pixel at a
  // time.
  if (place_meeting(*this, x, y + vspeed, objTallimorWall::kIndex)) {
    while (!place_meeting(*this, x, y + 1, objTallimorWall::kIndex)) y += 1;
    vspeed = 0;
    gravity = 0;
    hazards::play(sndThwomp);
    stop = 1;
  }
}

// ---- The trap family -------------------------------------------------------------------

void objTallimorSpikeTrap::ev_step() {
  if (trig(7) && !truth(triggered)) {
    triggered = 1;
    // Two traps set off together play it once.
    if (!audio_is_playing(sndSpikeTrap)) hazards::play(sndSpikeTrap);
    hspeed = 4;
  }
  if (x >= 5568) hspeed = 0;
}

void objTallimorBoxingGlove::ev_step() {
  if (!trig(10)) return;
  firstSight(triggered, sndTallimorSpring);
  // Each step covers 30 percent of what is left: of 64 pixels, 44.8 remain after one step and
  // 31.36 after two, so the punch starts fast and eases out.
  x = lerp(x, xstart - 64, 0.3);
}

void objTallimorFallingFloor::ev_create() {
  objBetterBlock::ev_create();
  triggered = 0;
}

void objTallimorFallingFloor::ev_step() {
  if (trig(12)) {
    firstSight(triggered, sndTallimorFall);
    y += 12;
  }
  if (y >= 1216) instance_destroy();
}

void objTallimorMoleYo::ev_step() {
  // Rises 32 pixels in four steps of 8, then this test stops it for good.
  if (!trig(trg) || !(y > ystart - 32)) return;
  firstSight(triggered, sndTallimorMarioJump);
  y -= 8;
}

// ---- Slide blocks, springs, laser ------------------------------------------------------

void objTallimorSlideBlockTrigger::ev_create() { triggered = 0; }

void objTallimorSlideBlockTrigger::col_objPlayer(objPlayer&) {
  // The trigger lives on for 90 steps to receive its alarm, so without this test a player still
  // touching it would add seven more blocks each step.
  if (truth(triggered)) return;
  for (int i = 0; i < 7; ++i) instance_create<objSlideBlockL>(4192 + 32 * i, 992)->h = -5;
  triggered = 1;
  alarm[0] = 90;
}

void objTallimorSlideBlockTrigger::ev_alarm(int n) {
  if (n != 0) return;
  // Clears every objSlideBlockL, not just the seven made above.
  with<objSlideBlockL>([](objSlideBlockL& b) { b.instance_destroy(); });
  hazards::play(sndBlockChange);
  instance_destroy();
}

void objTallimorSpring::ev_create() {
  objBetterBlock::ev_create();
  image_speed = 0;
  bounce_speed = 20;
  can_bounce = 1;
}

void objTallimorSpring::ev_step() {
  // can_bounce stays 0 for the 25 steps until the alarm, so one landing launches the player once.
  if (!req(can_bounce, 1) || !place_meeting(*this, x, y - 1, objPlayer::kIndex)) return;
  double speed_up = bounce_speed;
  with<objPlayer>([speed_up](objPlayer& p) {
    // maxVspeed is raised to match the launch speed; ev_alarm puts the normal value back.
    p.maxVspeed = speed_up;
    p.vspeed = -speed_up;
    p.djump = 1;
  });
  can_bounce = 0;
  hazards::play(sndTallimorSpring);
  image_index = 1;
  alarm[0] = 25;
}

void objTallimorSpring::ev_alarm(int n) {
  if (n != 0) return;
  image_index = 0;
  can_bounce = 1;
  with<objPlayer>([](objPlayer& p) { p.maxVspeed = kTallimorNormalMaxVspeed; });
}

void objTallimorLaser::col_objTallimorShinyBlock(objTallimorShinyBlock& block) {
  detail::SelfScope as(&block);
  // Stopping the sound first makes blocks broken close together restart it instead of layering
  // copies.
  audio_stop_sound(sndBreak);
  hazards::play(sndBreak);
  scrTallimorCreateDebris(block);
  block.instance_destroy();
}

// One frame every 8 steps.
void objTallimorAxe::ev_create() { image_speed = 0.125; }

// ---- The wide platform -----------------------------------------------------------------

void objTallimorWideplatformTrigger1::ev_create() {
  flag = 0;
  t = 0;
}

void objTallimorWideplatformTrigger1::ev_step() {
  objPlayer* kid = first<objPlayer>();
  // Without a player the whole sequence pauses, even a tip or slide already under way.
  if (!kid) return;
  // On or above its leftmost cell, it tips.
  if (req(flag, 0) && kid->bbox_right() >= x && kid->x < x + 32 && kid->y < y) {
    flag = 1;
    hazards::play(sndTallimorFall);
  }
  // Eight steps lower it 32 pixels and turn it 90 degrees in all.
  if (req(flag, 1)) {
    y += 4;
    image_angle -= 11.25;
    if (req(y, ystart + 32)) flag = 2;
  }
  // True while the kid's x is within the 32 pixels left of the platform. At flag 2 this sets off
  // the flame triggers; the slide needs flag 3, which this method does not set.
  bool justLeft = kid->x > x - 32 && kid->x < x;
  if (justLeft && req(flag, 2))
    with<objTallimorFlameTrigger>([](objTallimorFlameTrigger& f) { f.flag = 1; });
  if (justLeft && req(flag, 3)) {
    flag = 4;
    hazards::play(sndTallimorSwallow);
  }
  if (req(flag, 4)) {
    x -= 8;
    if (req(x, xstart - 64)) flag = 5;
  }
  if (req(flag, 5)) {
    t += 1;
    // After 50 steps the platform jumps from xstart - 64 to xstart + 64, and flag 6 ends the
    // sequence.
    if (req(t, 50)) {
      flag = 6;
      hazards::play(sndTallimorSpit);
      x += 128;
    }
  }
}

QLMR_REGISTER(objTallimorThwompTrigger, d.sprite = sprTriggerMask; d.visible = false;
              d.collide(&objTallimorThwompTrigger::col_objPlayer););
QLMR_REGISTER(objTallimorThwomp, d.sprite = sprThwomp; d.collide(&objTallimorThwomp::col_objPlayer););
QLMR_REGISTER(objTallimorThwomp2, d.sprite = sprThwomp; d.depth = 10;);
QLMR_REGISTER(objTallimorSpikeTrap, d.sprite = sprTallimorRight;);
QLMR_REGISTER(objTallimorBoxingGlove, d.sprite = sprTallimorBoxingGlove; d.depth = 10;);
QLMR_REGISTER(objTallimorFallingFloor, d.sprite = sprTallimorFallingFloor;);
// One deeper than the default depth in tileBlocks, so it is drawn behind those tiles.
QLMR_REGISTER(objTallimorMoleYo, d.sprite = sprTallimorMoleYo; d.depth = 1000001;);
QLMR_REGISTER(objTallimorAxe, d.sprite = sprTallimorAxe; d.visible = true;);
QLMR_REGISTER(objTallimorSlideBlockTrigger, d.sprite = sprTriggerMask; d.visible = false;
              d.collide(&objTallimorSlideBlockTrigger::col_objPlayer););
QLMR_REGISTER(objTallimorSpring, d.sprite = sprTallimorSpring;);
QLMR_REGISTER(objTallimorLaser, d.sprite = sprTallimorLaser; d.depth = -300;
              d.collide(&objTallimorLaser::col_objTallimorShinyBlock););
QLMR_REGISTER(objTallimorWideplatformTrigger1, d.sprite = sprTallimorWidePlatform; d.solid = true;);
