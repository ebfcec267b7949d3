/*
 * Declares visual instances that look after themselves once created, plus the view test that two
 * of them share. The ones that fade keep a Phase, moved on by alarm 0, and the memory that
 * osvik::leftView needs to notice a departure once.
 */
#pragma once
// Effects that never take part in play: blood of a burst walker, drifting
// background clouds, the refresher flash, wind particles, block fragments, and
// the three stand-ins the world switch uses while it trades the twins.
#include "engine/engine.h"
#include "gimmicks/objBlock.h"

// A one-time burst: all its drops are created in the create event.
class objOsvik_BloodEff : public engine::Instance {
  QLMR_OBJECT(objOsvik_BloodEff, engine::Instance, 37100)
 public:
  void ev_create() override;
};

// A falling drop that leaves objOsvik_Blood2 dots behind and ends at the first block it touches.
class objOsvik_Blood1 : public engine::Instance {
  QLMR_OBJECT(objOsvik_Blood1, engine::Instance, 37101)
 public:
  void ev_create() override;
  void ev_step() override;
  void col_objBlock(objBlock& other);
};

class objOsvik_Blood2 : public engine::Instance {
  QLMR_OBJECT(objOsvik_Blood2, engine::Instance, 37102)
 public:
  void ev_step() override;
};

// An emitter without a picture; its alarm creates the clouds.
class objOsvik_PartCloud : public engine::Instance {
  QLMR_OBJECT(objOsvik_PartCloud, engine::Instance, 37103)
 public:
  void ev_create() override;
  void ev_alarm(int n) override;
  QLMR_DRAWS_NOTHING(objOsvik_PartCloud)
};

class objOsvik_BkCloud : public engine::Instance {
  QLMR_OBJECT(objOsvik_BkCloud, engine::Instance, 37104)
 public:
  // Phase is 0 while fading in or holding and 1 while fading out. wasOutsideView is written by
  // leftView at each end step and should not be changed elsewhere, or a departure is missed or
  // reported twice.
  double Phase = 0, wasOutsideView = 0;
  QLMR_VARS(Phase, wasOutsideView)
  void ev_create() override;
  void ev_alarm(int n) override;
  void ev_begin_step() override;
  void ev_step() override;
  void ev_end_step() override;
};

// Plays its animation once and is destroyed at the end of it.
class objOsvik_SpriteEffect : public engine::Instance {
  QLMR_OBJECT(objOsvik_SpriteEffect, engine::Instance, 37105)
 public:
  void ev_create() override;
  void ev_animation_end() override;
};

class objOsvik_AirPart : public engine::Instance {
  QLMR_OBJECT(objOsvik_AirPart, engine::Instance, 37106)
 public:
  double Phase = 0, wasOutsideView = 0;
  QLMR_VARS(Phase, wasOutsideView)
  void ev_create() override;
  void ev_alarm(int n) override;
  void ev_step() override;
  void ev_end_step() override;
  // A second way out besides the view test in the end step.
  void ev_outside_room() override;
};

class objOsvik_BlockBreak : public engine::Instance {
  QLMR_OBJECT(objOsvik_BlockBreak, engine::Instance, 37107)
 public:
  // Degrees added to image_angle per step, chosen once at creation.
  double rotation = 0;
  QLMR_VARS(rotation)
  void ev_create() override;
  void ev_step() override;
  void ev_outside_room() override;
};

class objOsvik_FakeBreakBlock : public objBlock {
  QLMR_OBJECT(objOsvik_FakeBreakBlock, objBlock, 37108)
 public:
  void ev_create() override;
};

class objOsvik_FakeShell : public engine::Instance {
  QLMR_OBJECT(objOsvik_FakeShell, engine::Instance, 37109)
 public:
  void ev_create() override;
};

class objOsvik_FakeCloud : public engine::Instance {
  QLMR_OBJECT(objOsvik_FakeCloud, engine::Instance, 37110)
 public:
  void ev_create() override;
};

namespace osvik {
// The outside-view event: true once when the box has gone wholly outside view 0.
bool leftView(engine::Instance& self, double& wasOutside);
}
