/*
 * Runs the sheep platforms from launch to vanishing. A sheep stands with its animation stopped and
 * io at 0 until the Kid comes close; then io becomes 1 for its whole flock, and the end of the
 * animation destroys each one. Flocks are matched by the screen numbers xp and yp, taken once on
 * creation. Launch spikes create a sheep first and then overwrite its speed and size, which works
 * because big sizes are applied by an alarm one step later.
 */
#include "stages/elbrom/sheep.h"

#include "assets/ids/elbrom.h"
#include "assets/ids/hazards.h"
#include "frame/scripts.h"
#include "gimmicks/hazard_common.h"

using namespace engine;

namespace {
constexpr double kScreenW = 800, kScreenH = 608;

// The Kid's box within the rectangle (inclusive pixels).
bool kidIn(double l, double t, double r, double b) {
  return collision_rectangle(l, t, r, b, objPlayer::kIndex, false, false) != nullptr;
}

// Starts every small and swaying sheep of the screen (xp, yp).
void startSmallFlock(double xp, double yp) {
  with<objPasteloftSheep>([&](objPasteloftSheep& s) {
    if (!req(s.xp, xp) || !req(s.yp, yp)) return;
    s.image_speed = 0.2;
    s.io = 1;
  });
}

// Puts the sheep at the spike's own position and leaves speed and size to the caller. The field a
// holds the id of the latest sheep only.
template <class Spike, class Sheep>
Sheep* launchSheep(Spike& s) {
  auto* sheep = instance_create<Sheep>(s.x, s.y);
  s.a = sheep->id;
  return sheep;
}
}  // namespace

void objPasteloftSheep::ev_create() {
  image_speed = 0;
  io = 0;
  // A sheep made at x 850, y 600 gets screen (1, 0). One that flies on to another screen still
  // vanishes with the flock of the screen it came from.
  xp = engine::div(x, kScreenW);
  yp = engine::div(y, kScreenH);
  objBetterBlock::ev_create();
}

void objPasteloftSheep::ev_begin_step() {
  if (!req(io, 0)) return;
  // Blocks keep the Kid from overlapping a sheep, so the box must reach past its 32 pixels to
  // notice him standing on it or beside it.
  if (!kidIn(x - 2, y - 2, x + 34, y + 34)) return;
  hazards::play(sndPasteloftSheep);
  // This sheep is part of the flock, so its own io turns 1 here too, and the first test keeps the
  // sound from playing again next step.
  startSmallFlock(xp, yp);
}

void objPasteloftSheep::ev_animation_end() { instance_destroy(); }

void objPasteloftSheepBig::ev_create() {
  image_speed = 0;
  io = 0;
  xp = engine::div(x, kScreenW);
  yp = engine::div(y, kScreenH);
  pSize2x = 2;
  pSize2y = 2;
  // The delay leaves the creator time to change pSize2x and pSize2y before they become the scale.
  alarm[0] = 1;
  objBetterBlock::ev_create();
}

void objPasteloftSheepBig::ev_alarm(int n) {
  if (n != 0) return;
  image_xscale = pSize2x;
  image_yscale = pSize2y;
}

// The right edge grows with the setting: x + 34 at size 1, x + 66 at size 2.
void objPasteloftSheepBig::ev_begin_step() {
  if (!req(io, 0)) return;
  // The settings, not the current scale: a sheep in its first step is still 1 by 1.
  if (!kidIn(x - 2, y - 2, x + 34 + 32 * (pSize2x - 1), y + 34 + 32 * (pSize2y - 1))) return;
  hazards::play(sndPasteloftSheep);
  // A big sheep starts the small flock as well, but a small one does not start the big sheep.
  startSmallFlock(xp, yp);
  // Big sheep vanish slower in the star stage's room.
  double spd = hazards::room_is("rStarLevel6") ? 0.075 : 0.2;
  double myXp = xp, myYp = yp;
  with<objPasteloftSheepBig>([&](objPasteloftSheepBig& s) {
    if (!req(s.xp, myXp) || !req(s.yp, myYp)) return;
    s.io = 1;
    // One frame lasts 5 steps at 0.2 and about 13 at 0.075.
    s.image_speed = spd;
  });
}

void objPasteloftSheepBig::ev_animation_end() { instance_destroy(); }

void objPasteloftSheepSwaying::ev_create() {
  pMag = 32;
  pPer = 150;
  pOff = 0;
  pHori = 0;
  objPasteloftSheep::ev_create();
}

// The position is worked out from the start point each step, so the sway cannot drift. Any pHori
// other than 0 sways sideways, and the other axis is left alone.
void objPasteloftSheepSwaying::ev_step() {
  if (req(pHori, 0))
    y = ystart + scrOscillate(pMag, pPer, pOff);
  else
    x = xstart + scrOscillate(pMag, pPer, pOff);
}

void PastelLaunchSpike::ev_create() {
  destroy = 0;
  waterSpeed = 2;
}

// hs and vs hold -1, 0 or 1: a left spike with waterSpeed 2 gives hspeed -2 and leaves vspeed
// untouched.
void PastelLaunchSpike::launch() {
  auto* sheep = launchSheep<PastelLaunchSpike, objPasteloftSheep>(*this);
  if (hs != 0) sheep->hspeed = hs * waterSpeed;
  if (vs != 0) sheep->vspeed = vs * waterSpeed;
  // In this room the up spike hands its own scale to the sheep; the other small spikes do not.
  if (object_index == objPLBUp::kIndex && hazards::room_is("rStarLevel6")) {
    sheep->image_xscale = image_xscale;
    sheep->image_yscale = image_yscale;
  }
}

void PastelLaunchSpike::col_objBullet(objBullet& other) {
  other.instance_destroy();
  // launch is virtual, so the big spikes share this handler and change only which sheep is made.
  // Unless destroy is set, the spike stays for further bullets.
  launch();
  if (truth(destroy)) instance_destroy();
}

void PastelBigLaunchSpike::ev_create() {
  PastelLaunchSpike::ev_create();
  pSize = 2;
  pSize2x = 2;
  pSize2y = 2;
  // As with the big sheep, pSize set just after creation still counts.
  alarm[0] = 1;
}

void PastelBigLaunchSpike::ev_alarm(int n) {
  if (n != 0) return;
  image_xscale = pSize;
  image_yscale = pSize;
}

void objPLBDownBig::launch() {
  auto* sheep = launchSheep<objPLBDownBig, objPasteloftSheepBig>(*this);
  sheep->vspeed = waterSpeed;
  // Both axes take pSize, the spike's own scale, while the right-hand big spike gives width and
  // height separately.
  sheep->pSize2x = pSize;
  sheep->pSize2y = pSize;
}

void objPLBRightBig::launch() {
  auto* sheep = launchSheep<objPLBRightBig, objPasteloftSheepBig>(*this);
  sheep->hspeed = waterSpeed;
  sheep->pSize2x = pSize2x;
  sheep->pSize2y = pSize2y;
}

void objPLBRightToggle::ev_create() {
  objToggleSpike::ev_create();
  // Set after the parent's create, so that this 0 is what remains. trigState also starts at 0 and
  // is raised by objPasteloftTriggerCtrl.
  killer = 0;
  destroy = 0;
  waterSpeed = 2;
  pSize2x = 2;
  pSize2y = 2;
  trigState = 0;
}

void objPLBRightToggle::col_objBullet(objBullet& other) {
  // Unarmed or harmless, the bullet flies on through.
  if (!req(killer, 1) || !req(trigState, 1)) return;
  other.instance_destroy();
  auto* sheep = launchSheep<objPLBRightToggle, objPasteloftSheepBig>(*this);
  sheep->hspeed = waterSpeed;
  sheep->pSize2x = pSize2x;
  sheep->pSize2y = pSize2y;
  if (truth(destroy)) instance_destroy();
}

QLMR_REGISTER(objPasteloftSheep, d.sprite = sprPasteloftSheep; d.depth = -49;);
QLMR_REGISTER(objPasteloftSheepBig, d.sprite = sprPasteloftSheep; d.depth = -49;);
QLMR_REGISTER(objPasteloftSheepSwaying, d.sprite = sprPasteloftSheep; d.depth = -49;);
QLMR_REGISTER(objPLBUp, d.sprite = sprPLBUp; d.depth = 0; d.collide(&objPLBUp::col_objBullet););
QLMR_REGISTER(objPLBDown, d.sprite = sprPLBDown; d.depth = 0; d.collide(&objPLBDown::col_objBullet););
QLMR_REGISTER(objPLBLeft, d.sprite = sprPLBLeft; d.depth = 0; d.collide(&objPLBLeft::col_objBullet););
QLMR_REGISTER(objPLBRight, d.sprite = sprPLBRight; d.depth = 0; d.collide(&objPLBRight::col_objBullet););
QLMR_REGISTER(objPLBDownBig, d.sprite = sprPLBDown; d.depth = 0; d.collide(&objPLBDownBig::col_objBullet););
QLMR_REGISTER(objPLBRightBig, d.sprite = sprPLBRight; d.depth = 0; d.collide(&objPLBRightBig::col_objBullet););
QLMR_REGISTER(objPLBRightToggle, d.sprite = sprSpikeRight; d.depth = 0;
              d.collide(&objPLBRightToggle::col_objBullet););
