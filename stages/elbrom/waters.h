#pragma once
// The pastel stage's own waters and the spikes that release them: the V-mode
// water, the green jets that open walls through placeholders (a slowing one,
// a speeding-up one, and a plain one that opens only the special blocks), and
// the eighteen blue and green spikes that turn each bullet into a water.
#include "engine/engine.h"
#include "gimmicks/field_water.h"
#include "gimmicks/objPlayerKiller.h"
#include "player/objPlayer.h"

// Water 2 that, in V mode, brakes the fall once more at the end of the step.
class objPasteloftVCarthWater : public objWater2 {
  QLMR_OBJECT(objPasteloftVCarthWater, objWater2, 26100)
 public:
  void ev_end_step() override;
};

// A block under a curve jet: not solid, not a block, looking like the block it
// stands for, and a plain block again once its jet has gone.
template <int Water>
class PastelPlaceholder : public engine::Instance {
 public:
  double place_index = -1;
  void ev_create() override;
  void ev_end_step() override;
};

class objPlaceholderBlockSpecial : public PastelPlaceholder<26102> {
  QLMR_OBJECT(objPlaceholderBlockSpecial, engine::Instance, 26110)
 public:
  QLMR_VARS(place_index)
};
class objPlaceholderBlockSpecial2 : public PastelPlaceholder<26104> {
  QLMR_OBJECT(objPlaceholderBlockSpecial2, engine::Instance, 26111)
 public:
  QLMR_VARS(place_index)
};

// The two curve jets. Direction `pDir`: 0 up, 1 down, 2 left, 3 right.
class PastelCurveJet : public engine::Instance {
 public:
  double curFrame = 0, maxFrame = 100, minSpeed = 1, maxSpeed = 2, pDir = 0;
  double collide = engine::noone, a = engine::noone;
  void ev_step() override;

 protected:
  void curveCreate();
  // The fraction of the curve run so far, after counting this step.
  double advance();
  void setSpeed(double s);
  virtual double curveSpeed(double t) = 0;
  virtual int placeholderKind() const = 0;
};

class objPastelGreenWaterSpecial : public PastelCurveJet {
  QLMR_OBJECT(objPastelGreenWaterSpecial, engine::Instance, 26102)
 public:
  double maxOffset = 2;
  QLMR_VARS(curFrame, maxFrame, minSpeed, maxSpeed, maxOffset, pDir, collide, a)
  void ev_create() override;

 protected:
  double curveSpeed(double t) override { return maxOffset - (maxSpeed * t * t * t + minSpeed); }
  int placeholderKind() const override { return objPlaceholderBlockSpecial::kIndex; }
};

// No code: it opens only the special blocks, which watch for it.
class objPastelGreenWaterSpecial2 : public engine::Instance {
  QLMR_OBJECT(objPastelGreenWaterSpecial2, engine::Instance, 26103)
};

class objPastelGreenWaterSpecial3 : public PastelCurveJet {
  QLMR_OBJECT(objPastelGreenWaterSpecial3, engine::Instance, 26104)
 public:
  double theSpeed = 0;
  QLMR_VARS(curFrame, maxFrame, minSpeed, maxSpeed, pDir, theSpeed, collide, a)
  void ev_create() override;

 protected:
  double curveSpeed(double t) override {
    theSpeed = maxSpeed * t * t * t + minSpeed;
    return theSpeed;
  }
  int placeholderKind() const override { return objPlaceholderBlockSpecial2::kIndex; }
};

// One row per spike: what it releases, where, which way, and how it is sized.
struct JetSpikeRow {
  enum Scale { Sized, Unscaled, TallOnly };
  enum Curve { Straight, Slowing, Speeding };
  int water;       // object released
  double dx, dy;   // corner of the water from the spike's corner, fixed pixels
  double hs, vs;   // direction: the speed axis and sign
  bool big;        // scaled by pSize one step after creation
  Scale scale;
  Curve curve;
  double pDir;     // default jet direction of the curve spikes
};

class PastelJetSpike : public objPlayerKiller {
 public:
  using Parent = objPlayerKiller;
  double destroy = 0, waterSpeed = 2, pSize = 2, pSize2x = 1, pSize2y = 1;
  double curFrame = 0, maxFrame = 100, minSpeed = 1, maxSpeed = 2, pDir = 0, maxOffset = 2;
  double a = engine::noone;
  QLMR_VARS(destroy, waterSpeed, pSize, pSize2x, pSize2y, curFrame, maxFrame, minSpeed, maxSpeed, pDir,
            maxOffset, a)
  void ev_create() override;
  void ev_alarm(int n) override;
  void col_objBullet(objBullet& other);
  virtual const JetSpikeRow& row() const = 0;
};

#define QLMR_JET_SPIKE(Cls, Index)                       \
  class Cls : public PastelJetSpike {                    \
    QLMR_OBJECT(Cls, objPlayerKiller, Index)             \
   public:                                               \
    const JetSpikeRow& row() const override;             \
  };
QLMR_JET_SPIKE(objPastelBlueUpBigSpecial, 26120)
QLMR_JET_SPIKE(objPastelBlueUpBigSpecial2, 26121)
QLMR_JET_SPIKE(objPastelBlueUpBigSpecial3, 26122)
QLMR_JET_SPIKE(objPastelBlueDownBig, 26123)
QLMR_JET_SPIKE(objPastelBlueDownVCarthBig, 26124)
QLMR_JET_SPIKE(objPastelBlueRightBig, 26125)
QLMR_JET_SPIKE(objPastelBlueRightVCarthBig, 26126)
QLMR_JET_SPIKE(objPastelGreenUpBig, 26127)
QLMR_JET_SPIKE(objPastelGreenLeftBig, 26128)
QLMR_JET_SPIKE(objPastelGreenRightBig, 26129)
QLMR_JET_SPIKE(objPastelGreenRightRoom4, 26130)
QLMR_JET_SPIKE(objPastelGreenUpSpecial3, 26131)
QLMR_JET_SPIKE(objPastelGreenUpSpecial2, 26132)
QLMR_JET_SPIKE(objPastelGreenRightSpecial2, 26133)
QLMR_JET_SPIKE(objPastelGreenUpSpecial4, 26134)
QLMR_JET_SPIKE(objPastelGreenDownSpecial2, 26135)
QLMR_JET_SPIKE(objPastelGreenSpecial, 26136)
QLMR_JET_SPIKE(objPastelGreenRightSpecial3, 26137)
#undef QLMR_JET_SPIKE
