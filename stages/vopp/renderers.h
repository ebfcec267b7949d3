#pragma once
// How the stage looks: a drop shadow under every fixture, and a persistent
// renderer that fills the fixtures' shapes with a scrolling rainbow through a
// stencil cut with blend factors. The renderer also keeps the Kid and his bow
// above it. The quality control (L) sets how finely the strip-drawn fixtures
// colour themselves; nothing places it.
#include <string>

#include "engine/engine.h"

class objVopp_Shadow : public engine::Instance {
  QLMR_OBJECT(objVopp_Shadow, engine::Instance, 36080)
 public:
  void ev_draw() override;
};

class objVopp_EffectSpawner : public engine::Instance {
  QLMR_OBJECT(objVopp_EffectSpawner, engine::Instance, 36081)
 public:
  void ev_create() override;
};

class objVopp_Rainbow : public engine::Instance {
  QLMR_OBJECT(objVopp_Rainbow, engine::Instance, 36082)
 public:
  double blocks = -1, bg = -1, step = 0;
  // Depths of the Kid and the bow before the renderer lifted them.
  double kidDepth = 0, bowDepth = 0;
  bool lifted = false;
  QLMR_VARS(blocks, bg, step, kidDepth, bowDepth, lifted)
  void ev_create() override;
  void ev_step() override;
  void ev_room_end() override;
  void ev_destroy() override;
  void ev_draw() override;
};

class objVopp_Rainbow_Control : public engine::Instance {
  QLMR_OBJECT(objVopp_Rainbow_Control, engine::Instance, 36083)
 public:
  double t = 0, d = 0, p = 0;
  std::string q;
  QLMR_VARS(t, d, p, q)
  void ev_create() override;
  void ev_step() override;
  void ev_draw() override;
};

namespace vopp {
// The strip-by-strip rainbow of a 32 by 32 fixture, by the quality control's
// level; nothing without a quality control.
void drawRainbowStrips(int spr, double x, double y);
// The rainbow save point's strips.
void drawRainbowSave(double x, double y, double sat);
}  // namespace vopp
