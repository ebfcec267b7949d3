#pragma once
// The stage-clear warp: a rainbow vortex that swallows the Kid and opens the
// stage-clear screen; its edge companion, its particle and its unused twin.
#include "engine/engine.h"
#include "player/objPlayer.h"

// Shared body of the two vortex warps (not an object of its own).
class StageVortex : public engine::Instance {
 public:
  double surf = -4, surf_size = 256, middle = 128, timer = 0, part_spawn_freq = 4;
  double initial_warp_size = 24, max_warp_size = 48, warp_size = 24, check_size = 20;
  double collided = 0, anim_timer = 0, anim_length = 30, anim_finished = 0;
  double fake_player_x = 0, fake_player_y = 0, fake_player_scale = 1, fake_player_angle = 0;
  double fake_player_actual_angle = 0, fake_player_dist = 0, spark_img_index = 0, spark_img_spd = 0.4;
  double shader = -1, shader_timer = 0, shader_timer_spd = 0.003, u_time = -1;
  void dump_vars(engine::VarSink& s) const override;
  void ev_step() override;
  void ev_destroy() override;
  void ev_draw() override;

 protected:
  void vortexCreate();
  // The letter-block form shows a sprite and emits nothing.
  virtual bool letterBlock() const { return false; }
  // Gap between the vortex and the Kid's box.
  virtual double captureDistance(const objPlayer& p) const;
  void drawVortex();
  void drawFigure();
};

class objWarpStageClear : public StageVortex {
  QLMR_OBJECT(objWarpStageClear, StageVortex, 276)
 public:
  double tobbBlock = 0;
  QLMR_VARS(tobbBlock)
  void ev_create() override;
  void ev_alarm(int n) override;
  void ev_draw() override;

 protected:
  bool letterBlock() const override { return engine::truth(tobbBlock); }
};

// A column beyond a room's edge: leaving the room there ends the stage.
class objOutsideRoomStageClear : public engine::Instance {
  QLMR_OBJECT(objOutsideRoomStageClear, engine::Instance, 277)
 public:
  void col_objPlayer(objPlayer& other);
};

// Particle of the vortex, in the warp surface's coordinates; never drawn by the engine.
class objStageEndWarpPart : public engine::Instance {
  QLMR_OBJECT(objStageEndWarpPart, engine::Instance, 16031)
 public:
  double scale_incr = -0.012, speed_incr = -0.12, max_spd = 1.5;
  QLMR_VARS(scale_incr, speed_incr, max_spd)
  void ev_create() override;
  void ev_step() override;
};

// Twin of the stage-clear warp that opens a stage-clear screen of its own.
class objStageEndWarp : public StageVortex {
  QLMR_OBJECT(objStageEndWarp, StageVortex, 16032)
 public:
  void ev_create() override;
  void ev_alarm(int n) override;

 protected:
  // No mask of its own: measured from the point (x, y).
  double captureDistance(const objPlayer& p) const override;
};
