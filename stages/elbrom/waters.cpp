/*
 * Runs the pastel stage's waters and the spikes that release them. A bullet that hits a spike is
 * used up and becomes a water whose kind, offset, direction and scale mode come from the spike's
 * table row; curve spikes also hand over their curve fields. A curve jet then sets its speed each
 * step and swaps one overlapped block for a placeholder, which becomes a block again at the end of
 * a step in which it touches no jet of its kind. The spike can overwrite the water's defaults
 * because the create event has already run inside instance_create.
 */
#include "stages/elbrom/waters.h"

#include <cmath>

#include "assets/ids/hazards.h"
#include "frame/globals.h"
#include "gimmicks/hazard_pastel.h"
#include "gimmicks/objBlock.h"

using namespace engine;

// Multiplying by global.grav makes the cap follow gravity: with grav -1, a vspeed of -5 gives 5,
// which is over 2, and becomes -2. Movement against gravity gives a negative product and is left
// alone.
void objPasteloftVCarthWater::ev_end_step() {
  objPlayer* kid = first<objPlayer>();
  if (!kid || !req(global.playerV, 1) || !place_meeting(*this, x, y, objPlayer::kIndex)) return;
  if (rgt(kid->vspeed * global.grav, 2)) kid->vspeed = 2 * global.grav;
}

template <int Water>
void PastelPlaceholder<Water>::ev_create() {
  // The kind this turns back into. The jet sets the sprite and visibility after creation but
  // leaves this field alone.
  place_index = objBlock::kIndex;
  visible = false;
}

template <int Water>
void PastelPlaceholder<Water>::ev_end_step() {
  if (place_meeting(*this, x, y, Water)) return;
  instance_create(x, y, static_cast<int>(place_index));
  instance_destroy();
}

// The header names these kinds by the numbers 26102 and 26104, as the jets are declared after the
// placeholders. Both numbers must match, or the linker finds no bodies for the events the
// placeholder classes inherit.
template class PastelPlaceholder<objPastelGreenWaterSpecial::kIndex>;
template class PastelPlaceholder<objPastelGreenWaterSpecial3::kIndex>;

void PastelCurveJet::curveCreate() {
  curFrame = 0;
  maxFrame = 100;
  minSpeed = 1;
  maxSpeed = 2;
  pDir = 0;
}

// The step is counted before the division, so with maxFrame 100 the first call gives 0.01, and
// from the hundredth call on the result stays 1.
double PastelCurveJet::advance() {
  curFrame += 1;
  if (curFrame > maxFrame) curFrame = maxFrame;
  // A curve of no length is run at once rather than divided by zero.
  return maxFrame > 0 ? curFrame / maxFrame : 1;
}

// Writes only the axis pDir selects; a negative s runs the jet backwards along it.
void PastelCurveJet::setSpeed(double s) {
  switch (static_cast<int>(std::trunc(pDir))) {
    case 0: vspeed = -s; break;
    case 1: vspeed = s; break;
    case 2: hspeed = -s; break;
    case 3: hspeed = s; break;
    default: break;
  }
}

// A placeholder is not an objBlock, so the next step's search finds another overlapped block: a
// jet lying over three blocks opens them in three steps.
void PastelCurveJet::ev_step() {
  setSpeed(curveSpeed(advance()));
  // One block a step, platforms included, swapped where the jet stands now.
  Instance* blk = instance_place(*this, x, y, objBlock::kIndex);
  collide = blk ? blk->id : noone;
  if (!blk) return;
  Instance* p = instance_create(blk->x, blk->y, placeholderKind());
  a = p->id;
  p->sprite_index = blk->sprite_index;
  p->visible = blk->visible;
  // The block goes last because its position, sprite and visibility are read above.
  blk->instance_destroy();
}

// With the default values the speed is 1 - 2 * t^3: 0.75 halfway and -1 at the end. It turns
// negative at frame 80, so the jet reverses and then keeps going back at speed 1.
void objPastelGreenWaterSpecial::ev_create() {
  curveCreate();
  maxOffset = 2;
}

// With the default values the speed is 1 + 2 * t^3: 1.25 halfway, then 3 from the last frame on.
void objPastelGreenWaterSpecial3::ev_create() { curveCreate(); }

void PastelJetSpike::ev_create() {
  const JetSpikeRow& r = row();
  destroy = 0;
  waterSpeed = 2;
  pSize = 2;
  pSize2x = pSize2y = r.big ? 2 : 1;
  curFrame = 0;
  maxFrame = 100;
  minSpeed = 1;
  maxSpeed = 2;
  maxOffset = 2;
  pDir = r.pDir;
  // The alarm reads pSize when it fires, so a value set between creation and then still counts.
  if (r.big) alarm[0] = 1;
}

void PastelJetSpike::ev_alarm(int n) {
  if (n != 0) return;
  image_xscale = pSize;
  image_yscale = pSize;
}

void PastelJetSpike::col_objBullet(objBullet& other) {
  const JetSpikeRow& r = row();
  other.instance_destroy();
  Instance* w = instance_create(x + r.dx, y + r.dy, r.water);
  a = w->id;
  // A row with a curve must name a PastelCurveJet as its water, and a Slowing row must name
  // objPastelGreenWaterSpecial, because the casts below are not checked at run time.
  if (r.curve == JetSpikeRow::Straight) {
    // For objPastelGreenLeftBig, hs is -1 and waterSpeed 2, so hspeed becomes -2; vs is 0, so
    // vspeed keeps what the water was created with.
    if (r.hs != 0) w->hspeed = r.hs * waterSpeed;
    if (r.vs != 0) w->vspeed = r.vs * waterSpeed;
  } else {
    // The jet runs its own curve from these at its next step.
    auto& jet = static_cast<PastelCurveJet&>(*w);
    jet.curFrame = curFrame;
    jet.maxFrame = maxFrame;
    jet.minSpeed = minSpeed;
    jet.maxSpeed = maxSpeed;
    if (r.curve == JetSpikeRow::Slowing) static_cast<objPastelGreenWaterSpecial&>(*w).maxOffset = maxOffset;
    jet.pDir = pDir;
  }
  switch (r.scale) {
    case JetSpikeRow::Sized:
      w->image_xscale = pSize2x;
      w->image_yscale = pSize2y;
      break;
    case JetSpikeRow::TallOnly: w->image_yscale = 2; break;
    case JetSpikeRow::Unscaled: break;
  }
  // At its starting value of 0 the spike stays and releases a water for each bullet; any true
  // value makes the next hit its last.
  if (truth(destroy)) instance_destroy();
}

namespace {
using R = JetSpikeRow;
constexpr int kW2 = objWater2::kIndex, kVW = objPasteloftVCarthWater::kIndex, kGW = objPastelGreenWater::kIndex,
              kJ1 = objPastelGreenWaterSpecial::kIndex, kJ2 = objPastelGreenWaterSpecial2::kIndex,
              kJ3 = objPastelGreenWaterSpecial3::kIndex;
}  // namespace

// The values fill JetSpikeRow by position, so the table's columns must keep the order of its
// fields. The row is built on the first call and shared by all spikes of that class.
#define QLMR_JET_ROW(Cls, ...)                                      \
  const JetSpikeRow& Cls::row() const {                             \
    static const JetSpikeRow r{__VA_ARGS__};                        \
    return r;                                                       \
  }
//            object                       water  dx   dy   hs  vs  big    scale        curve       pDir
QLMR_JET_ROW(objPastelBlueUpBigSpecial,    kW2,   0, -32,  0, -1, true,  R::Sized,    R::Straight, 0)
QLMR_JET_ROW(objPastelBlueUpBigSpecial2,   kW2,   0,   0,  0, -1, true,  R::Sized,    R::Straight, 0)
QLMR_JET_ROW(objPastelBlueUpBigSpecial3,   kW2,   0, -32,  0, -1, true,  R::Sized,    R::Straight, 0)
QLMR_JET_ROW(objPastelBlueDownBig,         kW2,   0,   0,  0,  1, true,  R::Sized,    R::Straight, 0)
QLMR_JET_ROW(objPastelBlueDownVCarthBig,   kVW,   0,   0,  0,  1, true,  R::Sized,    R::Straight, 0)
QLMR_JET_ROW(objPastelBlueRightBig,        kW2,   0,   0,  1,  0, true,  R::Sized,    R::Straight, 0)
QLMR_JET_ROW(objPastelBlueRightVCarthBig,  kVW,   0,   0,  1,  0, true,  R::Sized,    R::Straight, 0)
QLMR_JET_ROW(objPastelGreenUpBig,          kGW,   0, -16,  0, -1, true,  R::Sized,    R::Straight, 0)
QLMR_JET_ROW(objPastelGreenLeftBig,        kGW, -32,   0, -1,  0, true,  R::Sized,    R::Straight, 0)
QLMR_JET_ROW(objPastelGreenRightBig,       kGW,   0,   0,  1,  0, true,  R::Sized,    R::Straight, 0)
QLMR_JET_ROW(objPastelGreenRightRoom4,     kGW,   0,   0,  1,  0, false, R::Sized,    R::Straight, 0)
QLMR_JET_ROW(objPastelGreenUpSpecial3,     kGW,   0, -32,  0, -1, false, R::Sized,    R::Straight, 0)
QLMR_JET_ROW(objPastelGreenUpSpecial2,     kJ2,   8,   0,  0, -1, false, R::Sized,    R::Straight, 0)
QLMR_JET_ROW(objPastelGreenRightSpecial2,  kJ2,   0,   0,  1,  0, false, R::Sized,    R::Straight, 0)
QLMR_JET_ROW(objPastelGreenUpSpecial4,     kJ2,   0,   0,  0, -1, false, R::Unscaled, R::Straight, 0)
QLMR_JET_ROW(objPastelGreenDownSpecial2,   kJ2,   0,   0,  0,  1, false, R::Unscaled, R::Straight, 0)
QLMR_JET_ROW(objPastelGreenSpecial,        kJ1,   0,   0,  0,  0, false, R::TallOnly, R::Slowing,  1)
QLMR_JET_ROW(objPastelGreenRightSpecial3,  kJ3,   0,   0,  0,  0, false, R::Sized,    R::Speeding, 3)
#undef QLMR_JET_ROW

QLMR_REGISTER(objPasteloftVCarthWater, d.sprite = sprWater; d.depth = -50;);
QLMR_REGISTER(objPlaceholderBlockSpecial, d.sprite = -1; d.depth = 0;);
QLMR_REGISTER(objPlaceholderBlockSpecial2, d.sprite = -1; d.depth = 0;);
QLMR_REGISTER(objPastelGreenWaterSpecial, d.sprite = sprPastelGreenWater; d.depth = -49;);
QLMR_REGISTER(objPastelGreenWaterSpecial2, d.sprite = sprPastelGreenWater; d.depth = -49;);
QLMR_REGISTER(objPastelGreenWaterSpecial3, d.sprite = sprPastelGreenWater; d.depth = -49;);

#define QLMR_JET_SPIKE_REG(Cls, Sprite) \
  QLMR_REGISTER(Cls, d.sprite = Sprite; d.depth = 0; d.collide(&Cls::col_objBullet););
QLMR_JET_SPIKE_REG(objPastelBlueUpBigSpecial, sprPastelBlueUp)
QLMR_JET_SPIKE_REG(objPastelBlueUpBigSpecial2, sprPastelBlueUp)
QLMR_JET_SPIKE_REG(objPastelBlueUpBigSpecial3, sprPastelBlueUp)
QLMR_JET_SPIKE_REG(objPastelBlueDownBig, sprPastelBlueDown)
QLMR_JET_SPIKE_REG(objPastelBlueDownVCarthBig, sprPastelBlueDown)
QLMR_JET_SPIKE_REG(objPastelBlueRightBig, sprPastelBlueRight)
QLMR_JET_SPIKE_REG(objPastelBlueRightVCarthBig, sprPastelBlueRight)
QLMR_JET_SPIKE_REG(objPastelGreenUpBig, sprPastelGreenUp)
QLMR_JET_SPIKE_REG(objPastelGreenLeftBig, sprPastelGreenLeft)
QLMR_JET_SPIKE_REG(objPastelGreenRightBig, sprPastelGreenRight)
QLMR_JET_SPIKE_REG(objPastelGreenRightRoom4, sprPastelGreenRight)
QLMR_JET_SPIKE_REG(objPastelGreenUpSpecial3, sprPastelGreenUp)
QLMR_JET_SPIKE_REG(objPastelGreenUpSpecial2, sprPastelGreenUp)
QLMR_JET_SPIKE_REG(objPastelGreenRightSpecial2, sprPastelGreenRight)
QLMR_JET_SPIKE_REG(objPastelGreenUpSpecial4, sprPastelGreenUp)
QLMR_JET_SPIKE_REG(objPastelGreenDownSpecial2, sprPastelGreenDown)
QLMR_JET_SPIKE_REG(objPastelGreenSpecial, sprPastelGreenDown)
QLMR_JET_SPIKE_REG(objPastelGreenRightSpecial3, sprPastelGreenRight)
#undef QLMR_JET_SPIKE_REG
