/*
 * Declares platforms that move themselves and a wheel that moves others. The ones that can be
 * stood on derive from objBetterMovingPlatform, so carrying the Kid is left to that base and these
 * classes set position, frame and drawing. The wheel's hub is a plain instance that refers to its
 * platforms by id.
 */
#pragma once
// The stage's platforms (falling, swinging, on wheels) and its two clouds: a
// picture in one world, a solid cloud in the other.
#include <vector>

#include "engine/engine.h"
#include "gimmicks/objBetterBlock.h"
#include "gimmicks/objBlock.h"

class objOsvik_FallPlatform : public objBetterMovingPlatform {
  QLMR_OBJECT(objOsvik_FallPlatform, objBetterMovingPlatform, 37060)
 public:
  // Floating is cleared for good when the platform drops. oscillate turns off the bobbing alone
  // and leaves it able to fall.
  double offset = 0, Floating = 1, oscillate = 1;
  QLMR_VARS(offset, Floating, oscillate)
  void ev_create() override;
  void ev_step() override;
  void ev_end_step() override;
};

class objOsvik_MovingPlatform : public objBetterMovingPlatform {
  QLMR_OBJECT(objOsvik_MovingPlatform, objBetterMovingPlatform, 37061)
 public:
  // The four direction flags start at 0, so the platform stands still until one is set.
  double der_lateral = 0, izq_lateral = 0, down_vertical = 0, up_vertical = 0, Distance = 32, Speed = 100;
  QLMR_VARS(der_lateral, izq_lateral, down_vertical, up_vertical, Distance, Speed)
  void ev_create() override;
  void ev_step() override;
};

// The wheel: its hub, turning its platforms on a circle.
class obj_ferrisplatform : public engine::Instance {
  QLMR_OBJECT(obj_ferrisplatform, engine::Instance, 37062)
 public:
  // num_plat is read when the platforms are made, so raising it later adds none but does change
  // their spacing. size is the radius in pixels. active stays 0 until the platforms exist.
  double num_plat = 4, size = 64, spd = 1.25, turn = 1, angle = 45, active = 0;
  std::vector<double> platform;
  QLMR_VARS(num_plat, size, spd, turn, angle, active, platform)
  void ev_create() override;
  void ev_begin_step() override;
  void ev_alarm(int n) override;
};

class obj_ferrisplatform_platform : public objBetterMovingPlatform {
  QLMR_OBJECT(obj_ferrisplatform_platform, objBetterMovingPlatform, 37063)
 public:
  double platform = engine::noone;
  QLMR_VARS(platform)
  void ev_create() override;
  void ev_step() override;
  void ev_draw() override;
};

class objOsvik_Cloud : public engine::Instance {
  QLMR_OBJECT(objOsvik_Cloud, engine::Instance, 37064)
 public:
  void ev_create() override;
};

class objOsvik_Cloud_1 : public objBlock {
  QLMR_OBJECT(objOsvik_Cloud_1, objBlock, 37065)
 public:
  void ev_create() override;
};
