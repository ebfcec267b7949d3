#pragma once
// Gravity orbs turn the view through half a turn and flip gravity, with a
// countdown ring around the Kid's still copy; the stage's secret item is an orb.
#include "engine/engine.h"
#include "player/objPlayer.h"

class objOsvik_GravOrb : public engine::Instance {
  // Shared code of the two orbs; not a game object of its own.
 public:
  double spin = 0, Angle = 0, v_target = 0, randomfloat = 0, jumpBuffered = 0;
  void orb_create();
  void orb_step(double turn, double target, double controls, int alarmSteps, bool backToZero);
  void orb_touch(double needGrav, int sound);
  void orb_draw();
  void orb_alarm(int n);
};

class objOsvik_Grav1 : public objOsvik_GravOrb {
  QLMR_OBJECT(objOsvik_Grav1, engine::Instance, 37040)
 public:
  QLMR_VARS(spin, Angle, v_target, randomfloat, jumpBuffered)
  void ev_create() override { orb_create(); }
  void ev_step() override;
  void ev_alarm(int n) override { orb_alarm(n); }
  void ev_room_start() override;
  void ev_draw() override { orb_draw(); }
  void col_objPlayer(objPlayer& other);
};

class objOsvik_Grav2 : public objOsvik_GravOrb {
  QLMR_OBJECT(objOsvik_Grav2, engine::Instance, 37041)
 public:
  QLMR_VARS(spin, Angle, v_target, randomfloat, jumpBuffered)
  void ev_create() override { orb_create(); }
  void ev_step() override;
  void ev_alarm(int n) override { orb_alarm(n); }
  void ev_draw() override { orb_draw(); }
  void col_objPlayer(objPlayer& other);
  // The touch; the secret item, a child, takes the Kid instead.
  virtual void touched(objPlayer& other);
};

class objOsvik_VashmereSecretItem : public objOsvik_Grav2 {
  QLMR_OBJECT(objOsvik_VashmereSecretItem, objOsvik_Grav2, 37042)
 public:
  double itemID = 27, collected = 0, dontCollect = 0, shrink = 0, angle_increment = 0, glowAngle = 0;
  QLMR_VARS(itemID, collected, dontCollect, shrink, angle_increment, glowAngle)
  void ev_create() override;
  void ev_step() override;
  void ev_destroy() override;
  void ev_room_start() override;
  void ev_draw() override;
  void touched(objPlayer& other) override;
};

class objOsvik_Count : public engine::Instance {
  QLMR_OBJECT(objOsvik_Count, engine::Instance, 37043)
 public:
  std::string number = "3";
  double alpha = 0, Scale = 1, hue = 0, fade = 0, time = 0, inner_radius = 1600, thickness = 192;
  QLMR_VARS(number, alpha, Scale, hue, fade, time, inner_radius, thickness)
  void ev_step() override;
  void ev_draw() override;
};
