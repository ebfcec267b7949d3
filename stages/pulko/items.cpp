/*
 * Runs the grid world's pickups, paired warps and save points. A pickup or a warp back writes 1 to
 * its entry in the stage's progress array, and at room start that entry decides what still stands
 * and how it looks. The first touch on a warp back opens the shortcut; later ones travel, as
 * touching a warp forward does. Save points leave the array alone: they test gravity and position,
 * save, then re-arm by alarm while a separate instance draws the rings.
 */
#include "stages/pulko/items.h"

#include "assets/ids/pulko.h"
#include "assets/ids/stageflow.h"
#include "frame/globals.h"
#include "frame/scripts.h"
#include "player/player.h"
#include "stageflow/shared.h"
#include "stageflow/stage.h"
#include "stages/pulko/stage.h"
#include "stages/pulko/globals_pulko.h"

using namespace engine;

namespace {
constexpr int kWhite = 16777215;
constexpr double kWarpCooldown = 50;
constexpr double kSaveRearm = 30;
// The entry whose warp back, once on, calls up the stage end screen instead of changing rooms.
constexpr int kStageExit = 6;

// The progress entry a placed object names; null outside the array.
double* progress(double i) {
  // Fractions round down, so 3.7 names entry 3, while -0.5 becomes -1 and is refused.
  double k = std::floor(i);
  if (k < 0 || k >= static_cast<double>(global.pulkoProgress.size())) return nullptr;
  return &global.pulkoProgress[static_cast<size_t>(k)];
}
bool progressSet(double i) {
  double* e = progress(i);
  return e && req(*e, 1);
}

bool insideRoom(const Instance& k) { return k.x >= 0 && k.x <= room_width && k.y >= 0 && k.y <= room_height; }

void destroyArrows() {
  with<objPulkoWarpArrowIndicator>([](objPulkoWarpArrowIndicator& a) { a.instance_destroy(); });
}

// Warping, back or forward alike: gravity back to the warp's, the Kid moved with his fall
// stopped (or handed to the target's start), then away.
void warp(objRoomChanger& w) {
  if (rne(global.grav, w.grav)) scrFlipGrav();
  // Only both coordinates at 0 count as no landing point; warpX 0 with warpY 96 still moves the
  // Kid.
  if (req(w.warpX, 0) && req(w.warpY, 0)) {
    with<objPlayer>([](objPlayer& k) { k.instance_destroy(); });
  } else {
    with<objPlayer>([&](objPlayer& k) {
      k.x = w.warpX;
      k.y = w.warpY;
      k.vspeed = 0;
    });
  }
  if (room_exists(static_cast<int>(w.roomTo))) room_goto(static_cast<int>(w.roomTo));
}
}  // namespace

void objPulkoItem::ev_create() { i = 0; }

void objPulkoItem::ev_room_start() {
  if (progressSet(i)) instance_destroy();
}

void objPulkoItem::col_objPlayer(objPlayer&) {
  if (double* e = progress(i)) *e = 1;
  audio_play_sound(sndItem, 0, false);
  instance_destroy();
}

void objPulkoWarpBack::ev_create() {
  objRoomChanger::ev_create();
  i = 0;
  cooldown = 0;
}

void objPulkoWarpBack::ev_step() {
  if (cooldown > 0) {
    cooldown -= 1;
    if (req(cooldown, 0)) image_alpha = 1;
  }
}

void objPulkoWarpBack::ev_room_start() {
  // A warp already on is not dimmed and still has cooldown 0 from its create, so it works at the
  // first touch.
  if (progressSet(i)) {
    destroyArrows();
  } else {
    image_blend = 0;
    image_alpha = 0.5;
  }
}

void objPulkoWarpBack::ev_user(int n) {
  if (n == 0 && instance_exists<objPlayer>()) createStageEndScreen();
}

void objPulkoWarpBack::col_objPlayer(objPlayer&) {
  // Contact repeats while the Kid stands here; without this test the step after switching on would
  // already carry him off.
  if (!req(cooldown, 0)) return;
  if (!progressSet(i)) {
    // The first touch only switches it on.
    if (double* e = progress(i)) *e = 1;
    cooldown = kWarpCooldown;
    image_blend = kWhite;
    destroyArrows();
    return;
  }
  if (req(i, kStageExit)) {
    event_user(0);
    return;
  }
  warp(*this);
}

void objPulkoWarpForward::ev_create() {
  objRoomChanger::ev_create();
  i = 0;
  cooldown = 0;
}

void objPulkoWarpForward::ev_room_start() {
  // Decided at room start alone: setting the entry later in the visit does not bring this warp
  // back.
  if (!progressSet(i)) instance_destroy();
}

void objPulkoWarpForward::col_objPlayer(objPlayer&) { warp(*this); }

void objPulkoSave::ev_create() {
  image_speed = 0;
  canSave = 1;
  grav = 1;
  // Medium and Hard only.
  if (global.difficulty > 1) instance_destroy();
}

void objPulkoSave::col_objPlayer(objPlayer&) {
  if (scrButtonCheckPressed(global.shootButton)) event_user(0);
}

void objPulkoSave::ev_alarm(int n) {
  if (n == 0) canSave = 1;
}

void objPulkoSave::ev_user(int n) {
  if (n != 0) return;
  objPlayer* k = first<objPlayer>();
  // A press is refused during re-arming, without a Kid, or when gravity differs from this point's
  // own: 1 here, -1 in the flipped kind.
  if (!truth(canSave) || !k || !req(global.grav, grav)) return;
  if (!insideRoom(*k) && truth(global.edgeDeath)) return;
  canSave = 0;
  alarm[0] = kSaveRearm;
  image_index = 1;
  // Plays slowly on from frame 1 until the animation end restores frame 0 and stops it, whatever
  // the re-arm alarm is doing.
  image_speed = 0.017;
  scrSaveGame(true);
  double cx = x + 16, cy = y + 16;
  with<objPulkoGlobal>([&](objPulkoGlobal& g) {
    if (part_system_exists(globalPulko.pulkoPsys) && part_type_exists(g.savePartType))
      part_particles_create(globalPulko.pulkoPsys, cx, cy, g.savePartType, 60);
  });
  instance_create<objPulkoSaveCircle>(cx, cy);
  audio_play_sound(sndPulkoSave, 0, false);
}

void objPulkoSave::ev_animation_end() {
  image_index = 0;
  image_speed = 0;
}

void objPulkoSaveFlip::ev_create() {
  objPulkoSave::ev_create();
  // Must follow the base create, which sets grav to 1.
  grav = -1;
}

namespace {
// A ring's radius at age u: fast at first, slowing to a stop at 144.
double ringRadius(double u) { return 144 - (60 - u) * (60 - u) / 25; }
}  // namespace

// Three purple rings, five steps apart; the engine clamps the alphas.
void objPulkoSaveCircle::ev_draw() {
  draw_set_colour(make_colour_hsv(212.5, 255, 255));
  draw_set_alpha((50 - t) / 50);
  // The radius runs from 144 - 3600 / 25 = 0 at t 0, through 108 at t 30, to 144 at t 60.
  draw_circle(x, y, ringRadius(t), true);
  for (double lag : {5.0, 10.0}) {
    if (t < lag) continue;
    const double u = t - lag;
    // Starts at 2, so the ring stays opaque until u is 25, then fades to 0 at 50; the last ring
    // gets there exactly at t 60.
    draw_set_alpha((50 - u) / 25);
    draw_circle(x, y, ringRadius(u), true);
  }
  if (req(t, 60)) instance_destroy();
  draw_set_alpha(1);
  t += 1;
}

QLMR_REGISTER(objPulkoItem, d.sprite = sprSecretItem; d.depth = 0; d.collide(&objPulkoItem::col_objPlayer););
QLMR_REGISTER(objPulkoWarpBack, d.sprite = sprWarp; d.depth = 0; d.collide(&objPulkoWarpBack::col_objPlayer););
QLMR_REGISTER(objPulkoWarpForward, d.sprite = sprWarp; d.depth = 0;
              d.collide(&objPulkoWarpForward::col_objPlayer););
QLMR_REGISTER(objPulkoWarpArrowIndicator, d.sprite = sprArrowIndicator2; d.depth = 0;);
QLMR_REGISTER(objPulkoSave, d.sprite = sprPulkoSave; d.mask = sprSaveMask; d.depth = 1;
              d.collide(&objPulkoSave::col_objPlayer););
QLMR_REGISTER(objPulkoSaveFlip, d.sprite = sprPulkoSaveFlip; d.mask = sprSaveMask; d.depth = 0;);
QLMR_REGISTER(objPulkoSaveCircle, d.sprite = -1; d.depth = 1600;);
