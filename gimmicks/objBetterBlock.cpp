#include "gimmicks/objBetterBlock.h"

#include <cmath>

#include "assets/ids/blocks.h"
#include "frame/globals.h"
#include "player/objPlayer.h"
#include "player/player.h"
#include "stageflow/roomsets.h"

using namespace engine;

bool scrIsBetterBlock(const Instance* inst) { return inst && !inst->destroyed() && inst->is<objBetterBlock>(); }
bool scrIsBetterPlatform(const Instance* inst) {
  return inst && !inst->destroyed() && inst->is<objBetterMovingPlatform>();
}
bool scrIsBlock(const Instance* inst) {
  return inst && !inst->destroyed() && (inst->solid || scrIsBetterBlock(inst));
}

namespace {

// First member of the block family that the family counts as solid and that the
// Kid meets at (tx, ty), in instance order.
Instance* first_solid_member(objPlayer& k, double tx, double ty) {
  if (!place_meeting(k, tx, ty, objBlock::kIndex)) return nullptr;
  for (Instance* m : instance_place_list(k, tx, ty, objBlock::kIndex))
    if (scrIsBlock(m)) return m;
  return nullptr;
}

// A scripted block's carry: platCheck is the wanted distance; steps of one
// pixel, the last one fractional, stopping before the first solid.
void block_carry_move(objPlayer& k, bool vertical) {
  k.platCounter = 1;
  while (rle(k.platCounter, std::ceil(std::fabs(k.platCheck)))) {
    // The fractional step is the last: a distance within the comparison's
    // tolerance of a whole pixel would otherwise be stepped again forever.
    bool last = false;
    if (rgt(k.platCounter, std::fabs(k.platCheck))) {
      k.platCounter = std::fabs(k.platCheck);
      last = true;
    }
    double off = sign(k.platCheck) * k.platCounter;
    double tx = vertical ? k.x : k.x + off;
    double ty = vertical ? k.y + off : k.y;
    if (Instance* m = first_solid_member(k, tx, ty)) {
      k.platCheck = sign(k.platCheck) * (k.platCounter - 1);
      k.platCounter = std::ceil(std::fabs(k.platCheck));
      if (vertical) {
        bool landing = global.grav == 1 ? rgt(k.platCheck, 0) : rlt(k.platCheck, 0);
        if (landing) k.onPlatform = m->is<objPlatform>() ? 1 : 0;
      }
    }
    k.platCounter += 1;
    if (last) break;
  }
}

// A scripted platform's vertical carry: whole pixels; it may set the Kid down
// on another member or stop him under a ceiling.
void platform_carry_vertical(objPlayer& k) {
  k.platCounter = 1;
  const double g = global.grav;
  while (rle(k.platCounter, std::ceil(std::fabs(k.platCheck)))) {
    double ty = k.y + sign(k.platCheck) * k.platCounter;
    if (place_meeting(k, k.x, ty, objBlock::kIndex)) {
      for (Instance* m : instance_place_list(k, k.x, ty, objBlock::kIndex)) {
        if (m->id == k.riding) continue;
        bool down = g == 1 ? (rgt(k.platCheck, 0) && rge(m->bbox_top(), k.y + 9 - k.gravity))
                           : (rlt(k.platCheck, 0) && rle(m->bbox_bottom(), k.y - 9 - k.gravity));
        if (down) {
          k.y = g == 1 ? m->bbox_top() - 9 : m->bbox_bottom() + 9;
          k.platCheck = 0;
          k.onPlatform = m->is<objPlatform>() ? 1 : 0;
          k.riding = m->id;
          break;
        }
        bool ceiling = scrIsBlock(m) && (g == 1 ? (rlt(k.platCheck, 0) && rle(m->bbox_bottom(), k.y - 13))
                                                : (rgt(k.platCheck, 0) && rge(m->bbox_top(), k.y + 13 - k.gravity)));
        if (ceiling) {
          k.vspeed = 0;
          k.platCheck = 0;
          k.y = g == 1 ? m->bbox_bottom() + 13 : m->bbox_top() - 13;
          break;
        }
      }
    }
    k.platCounter += 1;
  }
}

void platform_carry_horizontal(objPlayer& k) {
  k.platCounter = 1;
  while (rle(k.platCounter, std::ceil(std::fabs(k.platCheck)))) {
    double tx = k.x + sign(k.platCheck) * k.platCounter;
    if (first_solid_member(k, tx, k.y)) {
      k.platCheck = sign(k.platCheck) * (k.platCounter - 1);
      k.platCounter = std::ceil(std::fabs(k.platCheck));
    }
    k.platCounter += 1;
  }
}

// The rider rules of the scripted family, tried in turn until one finds the Kid:
// within 2 pixels of the standing side now, then (while carrying) at the start
// of the step, then further along the carrier's motion away from him. `ybase`
// is where that last rule looks from: the block's y, the platform's yprevious;
// `top_prev` and `bottom_prev` are the carrier's edges at the start of the step.
objPlayer* find_rider(Instance& self, bool carrying, double ybase, double top_prev, double bottom_prev) {
  const double g = global.grav;
  auto at = [&](double lx, double ly) {
    return static_cast<objPlayer*>(instance_place(self, lx, ly, objPlayer::kIndex));
  };
  objPlayer* found = at(self.x, self.y - 2 * g);
  if (found || !carrying) return found;
  found = at(self.xprevious, self.yprevious - 2 * g);
  if (!found && g == 1) found = at(self.xprevious, ybase - 2 * g - max(self.bbox_top() - top_prev, 0));
  if (!found && g == -1) found = at(self.xprevious, ybase - 2 * g - min(self.bbox_bottom() - bottom_prev, 0));
  return found;
}

}  // namespace

// ---- objBetterBlock ------------------------------------------------------

void objBetterBlock::ev_create() {
  Parent::ev_create();
  bbox_tPrevious = bbox_top();
  bbox_bPrevious = bbox_bottom();
  bbox_lPrevious = bbox_left();
  bbox_rPrevious = bbox_right();
  wasCarrying = 0;
  player = noone;
  carry = 1;
}

void objBetterBlock::ev_user(int n) {
  switch (n) {
    case 0: push_horizontal(); break;
    case 1: push_vertical(); break;
    case 2: ride(); break;
    case 3: record_bbox(); break;
    default: break;
  }
}

void objBetterBlock::push_horizontal() {
  if (!instance_exists<objPlayer>()) return;
  Instance* found = instance_place(*this, x, y, objPlayer::kIndex);
  player = found ? found->id : noone;
  if (!found) return;
  auto& k = static_cast<objPlayer&>(*found);
  double side, shift;
  if (rlt(k.xprevious, bbox_lPrevious + (bbox_rPrevious - bbox_lPrevious) / 2)) {
    side = -1;
    shift = bbox_left() - bbox_lPrevious;
  } else {
    side = 1;
    shift = bbox_right() - bbox_rPrevious;
  }
  // Still inside after undoing his own motion and following the block's: not a side hit.
  if (place_meeting(k, k.x - k.PhSpd + std::ceil(shift) + side, k.y, id)) return;
  if (side < 0) {
    k.hPush += (bbox_left() - 6) - k.x;
    k.x = bbox_left() - 6;
  } else {
    k.hPush += (bbox_right() + 6) - k.x;
    k.x = bbox_right() + 6;
  }
  if (place_meeting(k, k.x, k.y, objBlock::kIndex) && !place_meeting(k, k.x, k.y - k.gravity, objBlock::kIndex))
    k.y -= k.gravity;
}

void objBetterBlock::push_vertical() {
  if (!instance_exists<objPlayer>()) return;
  Instance* found = instance_place(*this, x, y, objPlayer::kIndex);
  player = found ? found->id : noone;
  if (!found) return;
  auto& k = static_cast<objPlayer&>(*found);
  double side, shift;
  if (rlt(k.yprevious - 2, bbox_tPrevious + (bbox_bPrevious - bbox_tPrevious) / 2)) {
    side = -1;
    shift = bbox_top() - bbox_tPrevious;
  } else {
    side = 1;
    shift = bbox_bottom() - bbox_bPrevious;
  }
  if (place_meeting(k, k.x, k.y - k.PvSpd + shift + side, id)) return;
  const bool normal = global.grav == 1;
  if (side < 0) {
    if (normal) {
      k.y = bbox_top() - 9;
      k.vspeed = 0;
      wasCarrying = 1;
    } else {
      k.y = bbox_top() - 13;
      k.vspeed = min(min(0.0, shift), k.vspeed);
    }
  } else {
    if (normal) {
      k.y = bbox_bottom() + 13;
      k.vspeed = max(max(0.0, shift), k.vspeed);
    } else {
      k.y = bbox_bottom() + 9;
      k.vspeed = 0;
      wasCarrying = 1;
    }
  }
  if (place_meeting(k, k.x, k.y, objBetterBlock::kIndex)) {
    for (Instance* b : instances_of(objBetterBlock::kIndex))
      if (b->active() && place_meeting(k, k.x, k.y, b->id)) b->ev_user(0);
  }
}

void objBetterBlock::ride() {
  if (!instance_exists<objPlayer>()) return;
  const double g = global.grav;
  objPlayer* k = find_rider(*this, truth(wasCarrying), y, bbox_tPrevious, bbox_bPrevious);
  // One inside the block is not riding it.
  if (k && place_meeting(*this, x, y, k->id)) k = nullptr;
  player = k ? k->id : noone;

  if (k) {
    if (!find_instance(k->riding) || k->riding == id) {
      k->riding = id;
      k->djump = 1;
      k->onPlatform = 1;
      if (g == 1) {
        if (k->vspeed > 0) k->vspeed = 0;
        k->platCheck = bbox_top() - 9 - k->y;
      } else {
        if (k->vspeed < 0) k->vspeed = 0;
        k->platCheck = bbox_bottom() + 9 - k->y;
      }
      block_carry_move(*k, true);
      k->y += k->platCheck;
      if (truth(carry)) {
        k->platCheck = (x - xprevious) - k->hPush;
        if (place_meeting(*k, k->x + k->platCheck, k->y + g, id) || sign(k->platCheck) == sign(k->PhSpd)) {
          block_carry_move(*k, false);
          k->x += k->platCheck;
        }
      }
    }
  }
  wasCarrying = player != noone ? 1 : 0;
}

void objBetterBlock::record_bbox() {
  bbox_tPrevious = bbox_top();
  bbox_bPrevious = bbox_bottom();
  bbox_lPrevious = bbox_left();
  bbox_rPrevious = bbox_right();
}

// ---- objBetterMovingPlatform ---------------------------------------------

void objBetterMovingPlatform::ev_create() {
  // Replaces the platform's own create event.
  yspeed = 0;
  player = noone;
  wasCarrying = 0;
  image_speed = 0;
  bbox_tPrevious = bbox_top();
  bbox_bPrevious = bbox_bottom();
}

void objBetterMovingPlatform::ev_user(int n) {
  if (n == 0) ride();
}

void objBetterMovingPlatform::ride() {
  const double g = global.grav;
  objPlayer* k = find_rider(*this, truth(wasCarrying), yprevious, bbox_tPrevious, bbox_bPrevious);

  // Jump-through: only a Kid who came from the standing side counts.
  if (k) {
    bool from_side = g == 1 ? rle(k->yprevious + 9 - k->gravity, bbox_tPrevious)
                            : rge(k->yprevious - 9, bbox_bPrevious);
    if (!from_side) k = nullptr;
  }
  player = k ? k->id : noone;

  if (k) {
    Instance* carrier = find_instance(k->riding);
    bool claim = !carrier || k->riding == id || scrIsBetterBlock(carrier);
    if (!claim && carrier && sign(y - yprevious) == -g)
      claim = g == 1 ? rlt(bbox_top(), carrier->bbox_top()) : rgt(bbox_bottom(), carrier->bbox_bottom());
    if (claim) {
      k->riding = id;
      k->djump = 1;
      k->onPlatform = 1;
      if (g == 1) {
        if (k->vspeed > 0) k->vspeed = 0;
        k->platCheck = bbox_top() - 9 - k->y;
      } else {
        if (k->vspeed < 0) k->vspeed = 0;
        k->platCheck = bbox_bottom() + 9 - k->y;
      }
      platform_carry_vertical(*k);
      k->y += k->platCheck;
      if (k->riding == id) {
        k->platCheck = (x - xprevious) - k->hPush;
        platform_carry_horizontal(*k);
        k->x += k->platCheck;
      }
    }
  }
  wasCarrying = player != noone ? 1 : 0;
  bbox_tPrevious = bbox_top();
  bbox_bPrevious = bbox_bottom();
}

// ---- objBetterBlockCtrl --------------------------------------------------

namespace {
std::vector<collide::Box> kid_boxes() {
  std::vector<collide::Box> out;
  for (Instance* k : instances_of(objPlayer::kIndex))
    if (k->active()) {
      const collide::Box b = collide::bbox_at(*k, k->x, k->y);
      if (!b.empty()) out.push_back(b);
    }
  return out;
}
}  // namespace

void objBetterBlockCtrl::ev_create() {
  if (instance_number<objBetterBlockCtrl>() > 1) instance_destroy();
}

void objBetterBlockCtrl::ev_end_step() {
  if (scrIsDravelRoom()) return;
  objPlayer* k = first<objPlayer>();
  if (!k) {
    with<objBetterBlock>([](objBetterBlock& b) { b.wasCarrying = 0; });
    with<objBetterMovingPlatform>([](objBetterMovingPlatform& p) { p.wasCarrying = 0; });
    return;
  }
  k->riding = noone;
  // The family's user events make, remove and (de)activate nothing, so one
  // snapshot of each kind serves every pass as a fresh one would.
  const std::vector<Instance*> blocks = instances_of(objBetterBlock::kIndex);
  const std::vector<Instance*> platforms = instances_of(objBetterMovingPlatform::kIndex);
  if (!blocks.empty() || !platforms.empty()) {
    auto user_event = [](const std::vector<Instance*>& members, int n) {
      for (Instance* i : members)
        if (i->active()) {
          detail::SelfScope s(i);
          i->ev_user(n);
        }
    };
    for (int n = 0; n < 4; ++n) user_event(blocks, n);
    user_event(platforms, 0);
    with(objBow::kIndex, [](Instance& b) { b.ev_user(0); });
    with<objPlayer>([](objPlayer& p) {
      p.hPush = 0;
      p.PhSpd = 0;
      p.PvSpd = 0;
    });
  }
  // Crush test. A block on a half pixel is tested a tenth of a pixel away from
  // the Kid, so merely touching its edge is not a crush. A block that does not
  // reach a Kid's box within a pixel meets no Kid that close: it is passed over.
  objPlayer* kid = k;  // the passes above make and remove no Kid
  std::vector<collide::Box> kids = kid_boxes();
  collide::each_reaching(objBlock::kIndex, kids, [&](Instance& b) {
    double xoff = 0, yoff = 0;
    if (req(std::fmod(b.x, 1.0), 0.5)) xoff = sign(b.x - kid->x) / 10;
    if (req(std::fmod(b.y, 1.0), 0.5)) yoff = sign(b.y - kid->y) / 10;
    if (scrIsBlock(&b) && place_meeting(b, b.x + xoff, b.y + yoff, objPlayer::kIndex)) {
      scrKillPlayer();
      kid = first<objPlayer>();
      if (!kid) return false;
      kids = kid_boxes();
    }
    return true;
  });
}

QLMR_REGISTER(objBetterBlock, d.sprite = sprBlockMask; d.visible = false; d.solid = false; d.depth = 0;);
QLMR_REGISTER(objBetterMovingPlatform, d.sprite = sprMovingPlatform; d.visible = true; d.solid = false; d.depth = 1;);
QLMR_REGISTER(objBetterBlockCtrl, d.sprite = sprTriggerMask; d.visible = false; d.solid = false; d.depth = 0;
              d.persistent = true;);
