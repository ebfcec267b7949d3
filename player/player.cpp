/*
 * Moves the Kid through jumps, gravity flips and wall clings, and also handles his shots, block
 * tests and hat. global.grav serves throughout as a sign, 1 or -1, that turns "towards the floor"
 * into a y direction, and fitToGravity brings the Kid's own fields into line after it changes.
 * Vines and the T-jump wall lend him abilities through fields on objPlayer, and scrPlayerWallJumps
 * both grants them and takes them back, so the order of its steps matters.
 */
#include "player/player.h"

#include <cmath>

#include "assets/ids/player.h"
#include "assets/rooms.h"
#include "frame/globals.h"
#include "frame/links.h"
#include "frame/scripts.h"
#include "gimmicks/field_vines.h"
#include "gimmicks/field_water.h"
#include "gimmicks/field_yoshi.h"
#include "gimmicks/hazard_jumpspikes.h"
#include "gimmicks/objBetterBlock.h"
#include "gimmicks/objBlock.h"
#include "player/effects.h"
#include "player/lookup.h"
#include "player/objPlayer.h"

using namespace engine;

namespace {

// Whole-number truth, as operands of && and || count.
bool whole(double v) { return std::trunc(v) >= 1; }

// Run by ground, air and flip jumps, but not by jumps off a wall or vine.
void jumpSpikes() {
  with<objJumpSpike>([](objJumpSpike& s) { s.event_user(0); });
}

// Reads global.grav, so the flip must come first. Taking the absolute value before applying the
// sign makes repeated calls harmless: 8.5 or -8.5 becomes -8.5 under flipped gravity. It clears
// vspeed, so a caller that wants a launch speed must set it afterwards.
void fitToGravity(objPlayer& k) {
  double g = global.grav;
  k.vspeed = 0;
  k.jump = std::fabs(k.jump) * g;
  k.jump2 = std::fabs(k.jump2) * g;
  k.gravity = std::fabs(k.gravity) * g;
  scrSetPlayerMask(k);
  // The upright and flipped masks differ, so the Kid shifts 4 pixels towards the new floor; the
  // dot uses one mask both ways and stays put.
  if (!truth(global.dotkid)) k.y += 4 * g;
}

}  // namespace

// ---- Jumps and gravity ----------------------------------------------------

void scrPlayerJump(objPlayer& k) {
  double g = global.grav;
  // One pixel towards the floor is enough to count as standing. Such a jump costs nothing and
  // refills djump.
  if (place_meeting(k, k.x, k.y + g, objBlock::kIndex) || whole(k.onPlatform) ||
      place_meeting(k, k.x, k.y + g, objWater::kIndex)) {
    k.vspeed = -k.jump;
    k.djump = 1;
    kid::play(sndJump);
    jumpSpikes();
    // Must follow the refill above, since it takes the air jump away again.
    if (kid::meet(k, k.x, k.y, "objJeskAngryWater")) k.djump = 0;
    return;
  }
  // A half-spent djump of 0.5 still allows a jump. objWater2 and the infinite-jump settings allow
  // one even at 0.
  bool allowed = rgt(k.djump, 0) || place_meeting(k, k.x, k.y + g, objWater2::kIndex) || whole(global.infJump) ||
                 whole(global.debugInfJump);
  // numJumps of 1 refuses the air jump even when an infinite-jump setting is on.
  if (!allowed || req(k.numJumps, 1)) return;
  k.vspeed = -k.jump2;
  k.sprite_index = sprPlayerJump;
  kid::play(sndDJump);
  // These two leave a full djump after the jump, but do not permit one by themselves: the test
  // above must already have passed.
  if (place_meeting(k, k.x, k.y + g, objWater3::kIndex) || kid::meet(k, k.x, k.y + g, "objJeskReverseCatharsis"))
    k.djump = 1;
  else if (req(k.numJumps, 2))
    k.djump = 0;
  else if (req(k.numJumps, 3))
    k.djump -= 0.5;
  jumpSpikes();
}

void scrPlayerVJump(objPlayer& k) {
  // A negative product means moving away from the floor under either gravity. Rising at -8.5 is
  // cut to -3.825, while a fall is left alone.
  if (k.vspeed * global.grav < 0) k.vspeed *= 0.45;
}

void scrVPlayerJump(objPlayer& k) {
  if (!place_meeting(k, k.x, k.y + global.grav, objBlock::kIndex) && !whole(k.onPlatform)) return;
  // The flip clears vspeed and changes the sign of jump, so the launch speed has to be set after
  // it. From normal gravity jump becomes -8.5, which sends the Kid up to the new floor.
  scrFlipGrav();
  k.vspeed = k.jump;
  kid::play(req(global.grav, -1) ? sndVFlip1 : sndVFlip2);
  jumpSpikes();
}

void scrFlipGrav() {
  if (instance_exists<objYoshiControl>()) return;
  global.grav = -global.grav;
  with<objPlayer>([](objPlayer& k) {
    k.djump = 1;
    fitToGravity(k);
  });
}

// Used for the Blue vine: unlike scrFlipGrav it leaves djump alone and works while objYoshiControl
// exists.
void scrFlipGravNoDjump() {
  global.grav = -global.grav;
  with<objPlayer>([](objPlayer& k) { fitToGravity(k); });
}

void scrSetPlayerMask(Instance& self) {
  if (truth(global.dotkid))
    self.mask_index = sprPlayerMaskDot;
  else if (req(global.grav, 1))
    self.mask_index = sprPlayerMask;
  else
    self.mask_index = sprPlayerMaskFlip;
}

// ---- Walls and vines --------------------------------------------------------

namespace {

// The order carries meaning: scrPlayerWallJumps handles Wall to Purple before its landing check
// and White to Fire after it. TJump must follow all the fixed kinds, because it is also the size
// of their table.
enum Kind { Wall, Ice, Red, Blue, Yellow, Purple, White, Black, Fire, TJump, KindCount };

struct KindDef {
  int left, right;
};
// The T-jump wall belongs to one stage; it is found by name (-1 when not built in).
KindDef kindDef(int kind) {
  // Rows are picked by the Kind value, so they must stay in enum order.
  static const KindDef kFixed[TJump] = {
      {objWalljumpL::kIndex, objWalljumpR::kIndex},     {objIceVineL::kIndex, objIceVineR::kIndex},
      {objRedVineL::kIndex, objRedVineR::kIndex},       {objBlueVineL::kIndex, objBlueVineR::kIndex},
      {objYellowVineL::kIndex, objYellowVineR::kIndex}, {objPurpleVineL::kIndex, objPurpleVineR::kIndex},
      {objWhiteVineL::kIndex, objWhiteVineR::kIndex},   {objBlackVineL::kIndex, objBlackVineR::kIndex},
      {objFireVineL::kIndex, objFireVineR::kIndex},
  };
  if (kind < TJump) return kFixed[kind];
  static const KindDef kTJump = {kid::obj("objWexa_TJumpL"), kid::obj("objWexa_TJumpR")};
  return kTJump;
}

// A negative index stands for an object that is not built in and counts as no contact.
bool meetIndex(const Instance& k, double px, double py, int kind) { return kind >= 0 && place_meeting(k, px, py, kind); }

struct WallSprites {
  int slide, jumpoff, dropoff;
};

void lendTJump(objPlayer& k) {
  // Only a Kid without three jumps gets the loan mark, so one who already has three does not lose
  // them later. An empty djump gains 0.5, the price of one air jump at numJumps 3.
  if (!req(k.numJumps, 3)) {
    if (req(k.tJump, -4)) k.tJump = 1;
    k.numJumps = 3;
  }
  if (req(k.djump, 0)) k.djump += 0.5;
}

void cling(objPlayer& k, Kind kind, bool left, bool right, const WallSprites& spr) {
  if (!left && !right) return;
  if (kind == Yellow) k.gravity = 0;
  k.xScale = right ? -1 : 1;
  // Under normal gravity the default slides down at 2 and Red climbs at 2. Yellow holds still, and
  // Ice leaves vspeed untouched.
  switch (kind) {
    case Ice: break;
    case Red: k.vspeed = -2 * global.grav; break;
    case Yellow: k.vspeed = 0; break;
    default: k.vspeed = 2 * global.grav; break;
  }
  k.sprite_index = spr.slide;
  k.image_speed = 0.5;

  // Leaving takes a fresh press away from the wall. Jump need only be held at that moment, and
  // decides between a leap at 15 and a drop at 3.
  bool away = (left && scrButtonCheckPressed(global.rightButton)) ||
              (right && scrButtonCheckPressed(global.leftButton));
  if (!away) return;
  bool jumpoff = scrButtonCheck(global.jumpButton);
  if (jumpoff) {
    k.hspeed = right ? -15 : 15;
    if (kind == Blue) {
      // Saved before the flip changes global.grav. From normal gravity the speed becomes 9,
      // downwards and so away from the new floor above; the flip clears vspeed, so this comes
      // last.
      bool wasNormal = req(global.grav, 1);
      scrFlipGravNoDjump();
      k.vspeed = wasNormal ? 9 : -9;
    } else {
      if (kind == TJump) lendTJump(k);
      k.vspeed = -9 * global.grav;
    }
    kid::play(sndWallJump);
    k.sprite_index = spr.jumpoff;
  } else {
    k.hspeed = right ? -3 : 3;
    k.sprite_index = spr.dropoff;
  }
  switch (kind) {
    // Low gravity survives leaving Yellow only if an earlier Purple vine is still in effect.
    case Yellow: k.lowGravVine = req(k.vinegrav, 0) ? 0 : 1; break;
    case Purple:
      k.lowGravVine = 1;
      k.vinegrav = 1;
      break;
    case White:
      // Jumping off White makes Black the live vine, and jumping off Black makes White live again;
      // a mere drop changes neither.
      if (jumpoff) global.vine7 = 1;
      break;
    case Black:
      if (jumpoff) global.vine7 = 0;
      break;
    case Fire:
      k.maxSpeed = 6;
      k.vinespeed = 1;
      break;
    default: break;
  }
}

// Ends the loan once something lies below the Kid or his air jumps are spent. When both hold, the
// second pass finds nothing left to change.
void tJumpReturn(objPlayer& k, bool clearBelow) {
  auto giveBack = [&] {
    if (!req(k.numJumps, 2)) k.numJumps = 2;
    if (k.tJump > 0.5) k.tJump = -4;
  };
  if (!clearBelow) giveBack();
  if (req(k.djump, 0)) giveBack();
}

}  // namespace

void scrPlayerWallJumps(objPlayer& k) {
  // Walls and vines grip only when the space one pixel towards the floor is free. Contacts are
  // gathered before any cling acts, because a cling can flip gravity and move the Kid.
  bool clear = place_free(k, k.x, k.y + global.grav);
  bool L[KindCount], R[KindCount];
  for (int i = 0; i < KindCount; ++i) {
    KindDef d = kindDef(i);
    L[i] = clear && meetIndex(k, k.x - 1, k.y, d.left);
    R[i] = clear && meetIndex(k, k.x + 1, k.y, d.right);
  }
  bool whiteLive = req(global.vine7, 0), blackLive = req(global.vine7, 1);
  L[White] = L[White] && whiteLive;
  R[White] = R[White] && whiteLive;
  L[Black] = L[Black] && blackLive;
  R[Black] = R[Black] && blackLive;

  WallSprites spr{sprPlayerSliding, sprPlayerJump, sprPlayerFall};
  // The room's own sprites are used only if all three are found, so the sets never mix.
  if (kid::isBedoRoom()) {
    int s = kid::asset("sprBedoPlayerSliding"), j = kid::asset("sprBedoPlayerJump"),
        f = kid::asset("sprBedoPlayerFall");
    if (s >= 0 && j >= 0 && f >= 0) spr = {s, j, f};
  }

  k.vineTimer += 1;
  for (int i = Wall; i <= Purple; ++i) cling(k, static_cast<Kind>(i), L[i], R[i], spr);

  if (req(k.vinegrav, 1) && req(mod(k.vineTimer, 10), 1) && global.psys >= 0)
    part_particles_create(global.psys, k.x, k.y, global.vinePart, 2);

  // Landing ends the Purple and Fire effects. As Fire is handled below, speed gained from it in
  // this call lasts at least until the next one.
  if (place_meeting(k, k.x, k.y + global.grav, objBlock::kIndex) || truth(k.onPlatform)) {
    if (req(k.vinegrav, 1)) {
      k.lowGravVine = 0;
      k.vinegrav = 0;
    }
    if (req(k.vinespeed, 1)) {
      k.maxSpeed = 3;
      k.vinespeed = 0;
    }
  }

  for (int i = White; i <= Fire; ++i) cling(k, static_cast<Kind>(i), L[i], R[i], spr);
  // Touching the T-jump wall keeps the loan; it can be returned only in a call without that
  // contact.
  if (L[TJump] || R[TJump])
    cling(k, TJump, L[TJump], R[TJump], spr);
  else if (whole(k.tJump))
    tJumpReturn(k, clear);

  if (whole(k.tJump) && req(mod(k.vineTimer, 10), 1) && global.ssys >= 0)
    part_particles_create(global.ssys, k.x, k.y, global.tJumpPart, 2);
  if (req(k.vinespeed, 1) && req(mod(k.vineTimer, 3), 1)) {
    instance_create<objFirePart>(k.x, k.y);
  }
}

// ---- Shooting -----------------------------------------------------------------

double scrPlayerShoot(Instance& shooter) {
  if (scrIsDravelRoom()) return 0;
  // While objYoshiControl exists, a shot dismounts the Kid and fires no bullet.
  if (instance_exists<objYoshiControl>()) {
    kid::play(sndShoot);
    kid::play(sndDeath);
    with<objYoshiControl>([](objYoshiControl& y) { y.instance_destroy(); });
    // The shooter may be another instance, so the first Kid stands in for it; with no Kid at all,
    // the shooter itself is moved.
    objPlayer* k = shooter.as<objPlayer>();
    if (!k) k = first<objPlayer>();
    Instance& kidInst = k ? static_cast<Instance&>(*k) : shooter;
    kidInst.mask_index = sprPlayerMask;
    kidInst.y -= 20 * global.grav;
    objYoshiDead* d = instance_create<objYoshiDead>(kidInst.x, kidInst.y);
    if (objPlayer* s = shooter.as<objPlayer>()) s->a = d ? d->id : noone;
    if (d && k) d->image_xscale = k->xScale;
    if (k) {
      k->maxSpeed = 3;
      k->maxVspeed = 9;
      k->jump = 8.5 * global.grav;
      k->djump = 1;
    }
    return 0;
  }
  // Counted before creation: with three bullets out a fourth is fired, with four nothing happens.
  if (instance_number<objBullet>() <= 3) {
    double by = shooter.y;
    if (truth(global.dotkid)) by -= 2 * global.grav;
    objBullet* b = instance_create<objBullet>(shooter.x, by);
    kid::play(sndShoot);
    if (b && room == rWexa_Tower) event_perform(*b, EventType::Step, 0);
  }
  return 0;
}

// ---- Block tests --------------------------------------------------------------

namespace {
// An instance already marked destroyed can still be found, so it is turned into null here.
Instance* resolve(double inst) {
  Instance* i = find_instance(inst);
  return (i && !i->destroyed()) ? i : nullptr;
}
double selfId() {
  Instance* s = current_self();
  return s ? s->id : noone;
}
}  // namespace

bool scrIsBetterBlock(double inst) {
  Instance* i = resolve(inst);
  return i && object_is_ancestor_or_self(i->object_index, objBetterBlock::kIndex);
}
bool scrIsBetterBlock() { return scrIsBetterBlock(selfId()); }

bool scrIsBetterPlatform(double inst) {
  Instance* i = resolve(inst);
  return i && object_is_ancestor_or_self(i->object_index, objBetterMovingPlatform::kIndex);
}
bool scrIsBetterPlatform() { return scrIsBetterPlatform(selfId()); }

bool scrIsBlock(double inst) {
  Instance* i = resolve(inst);
  if (!i) return false;
  // Any solid instance counts as a block; a better block counts even when it is not solid.
  if (i->solid) return true;
  return scrIsBetterBlock(inst);
}
bool scrIsBlock() { return scrIsBlock(selfId()); }

// Tests contact at whole steps and stops one step short of the first hit. With a limit of 3.5 it
// tests steps 0 to 4: a first hit at 4 moves 3 steps, no hit moves 3.5. Contact at step 0 moves
// nothing, and the result is the id hit or noone.
double scrMoveContactObject(Instance& self, double xamt, double yamt, double limit, double target) {
  if (limit < 0) return noone;
  double n = std::ceil(limit);
  for (double i = 0; i <= n; i += 1) {
    double px = self.x + xamt * i, py = self.y + yamt * i;
    if (place_meeting(self, px, py, target)) {
      Instance* hit = instance_place(self, px, py, target);
      if (i > 0) {
        self.x += xamt * (i - 1);
        self.y += yamt * (i - 1);
      }
      return hit ? hit->id : noone;
    }
  }
  self.x += xamt * limit;
  self.y += yamt * limit;
  return noone;
}

// ---- Hat ----------------------------------------------------------------------

double playerHatReposition(objPlayer& k) {
  if (req(k.hat_sprite, -1)) return 0;
  double g = global.grav;
  k.hat_x = engine::round(k.x);
  k.hat_y = engine::round(k.y);
  if (req(g, -1)) k.hat_y += 1;
  if (instance_exists<objYoshiControl>()) {
    k.hat_x += k.hat_yoshi_x_offset * k.xScale;
    k.hat_y += k.hat_yoshi_y_offset * g;
  }
  if (k.sprite_index == sprPlayerIdle) {
    // The hat dips towards the feet on frames 1, 5 and so on, following a four-frame idle cycle.
    if (std::floor(mod(k.image_index, 4)) == 1) k.hat_y += k.image_yscale * g;
  } else if (k.sprite_index == sprPlayerJump) {
    k.hat_y -= k.image_yscale * 2 * g;
  } else if (k.sprite_index == sprPlayerFall || k.sprite_index == sprPlayerSliding) {
    k.hat_y += k.image_yscale * g;
  } else if (k.sprite_index == sprPlayerRunning) {
    k.hat_x += k.xScale;
  }
  return 0;
}

