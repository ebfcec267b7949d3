#pragma once
// The flooded rooms' water: the level that carries the surface height from
// room to room, the water body, the shimmer drawn through it and the breath
// the Kid holds under it.
#include "engine/engine.h"
#include "gimmicks/block_simple.h"

class objDoxen_WaterLevel : public engine::Instance {
  QLMR_OBJECT(objDoxen_WaterLevel, engine::Instance, 40000)
 public:
  double init = 0, waterLevel = -1, relativeLevel = 0, riseSpeed = 2, resetLevel = 1;
  QLMR_VARS(init, waterLevel, relativeLevel, riseSpeed, resetLevel)
  void ev_create() override;
  void ev_step() override;
  void ev_room_start() override;
};

// Marks a flooded room; the water controllers live only where one stands.
class objDoxen_WaterMarker : public engine::Instance {
  QLMR_OBJECT(objDoxen_WaterMarker, engine::Instance, 40001)
};

class objDoxen_ShaderWater : public objWaterUnrefreshing {
  QLMR_OBJECT(objDoxen_ShaderWater, objWaterUnrefreshing, 40002)
 public:
  double starStage3Static = 0;
  QLMR_VARS(starStage3Static)
  void ev_create() override;
  void ev_draw() override;
};

class objDoxen_WaterShaderHandler : public engine::Instance {
  QLMR_OBJECT(objDoxen_WaterShaderHandler, engine::Instance, 40003)
 public:
  double init = 0, counter = 0;
  QLMR_VARS(init, counter)
  void ev_create() override;
  void ev_destroy() override;
  void ev_begin_step() override;
  void ev_room_start() override;
  void ev_game_end() override;
  void ev_draw_begin() override;
  void ev_draw_end() override;
  void ev_post_draw() override;
};

class objDoxen_BreathHandler : public engine::Instance {
  QLMR_OBJECT(objDoxen_BreathHandler, engine::Instance, 40004)
 public:
  double breath = 190, maxBreath = 190;
  QLMR_VARS(breath, maxBreath)
  void ev_create() override;
  void ev_begin_step() override;
  void ev_step() override;
  void ev_room_start() override;
  void ev_draw() override;
};

namespace doxen {
// Makes the surface again at the size when the engine has lost it (its old
// picture is gone; every user redraws it each frame), and frees one that exists.
void keepSurface(double& s, double w, double h);
void freeSurface(double& s);
// The stage's shimmer clock (steps since the water shader handler was made), 0 without one.
double shaderCounter();
// Where the shimmered frame goes in a window of the given size: the 800 by 608
// view centred at the largest scale that fits.
struct Fit {
  double x, y, scale;
};
Fit fitToWindow(double ww, double wh);
// false: the water mask is painted and blurred every frame (to compare with it kept).
inline bool keepWaterMask = true;
}  // namespace doxen
