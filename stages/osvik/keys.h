/*
 * Declares the two sides of the stage's locks, which know each other by slot number alone. The
 * sending side is the key, a free trigger, and two kinds of floor button, which are plain
 * instances. The receiving side derives from objBlock, so it blocks the way until it destroys
 * itself. Slot numbers start at 0 and have to be set to match on both sides.
 */
#pragma once
// Keys open key blocks, floor buttons open block boxes, and the door at the
// end of the last room starts the ending.
#include "engine/engine.h"
#include "gimmicks/hazard_triggers.h"
#include "gimmicks/objBlock.h"
#include "player/objPlayer.h"

class objOsvik_Key : public objFreeTrigger {
  QLMR_OBJECT(objOsvik_Key, objFreeTrigger, 37070)
 public:
  // Animation starts the sequence and time counts its steps. luz widens the drawn key and luz_1
  // then narrows it, replacing luz.
  double Animation = 0, time = 0, luz = 0, luz_1 = 0, draw_xscale = 1, draw_yscale = 1, Offset = 0;
  QLMR_VARS(Animation, time, luz, luz_1, draw_xscale, draw_yscale, Offset)
  void ev_create() override;
  void ev_begin_step() override;
  void ev_step() override;
  void ev_draw() override;
  void col_objPlayer(objPlayer& other);
};

class objOsvik_KeyBlock : public objBlock {
  QLMR_OBJECT(objOsvik_KeyBlock, objBlock, 37071)
 public:
  // triggered and Destroy are both set when the slot is first seen on, and neither is set back.
  double trg = 0, triggered = 0, Destroy = 0, notactive = 1, white = 0, Scale = 1, Angle = 0;
  QLMR_VARS(trg, triggered, Destroy, notactive, white, Scale, Angle)
  void ev_create() override;
  void ev_step() override;
  void ev_draw() override;
};

class objOsvik_Door : public engine::Instance {
  QLMR_OBJECT(objOsvik_Door, engine::Instance, 37072)
 public:
  // At 0 the door ignores the Kid altogether.
  double Active = 1;
  QLMR_VARS(Active)
  void ev_create() override;
  void col_objPlayer(objPlayer& other);
};

class objOsvik_ButtonPress_Player : public engine::Instance {
  QLMR_OBJECT(objOsvik_ButtonPress_Player, engine::Instance, 37073)
 public:
  double trg1 = 0;
  QLMR_VARS(trg1)
  void ev_create() override;
  void ev_step() override;
  void ev_room_start() override;
};

class objOsvik_ButtonPress : public engine::Instance {
  QLMR_OBJECT(objOsvik_ButtonPress, engine::Instance, 37074)
 public:
  double trg = 0;
  QLMR_VARS(trg)
  void ev_create() override;
  void ev_step() override;
  void ev_room_start() override;
};

class objOsvik_BlockBox : public objBlock {
  QLMR_OBJECT(objOsvik_BlockBox, objBlock, 37075)
 public:
  // two chooses how the slots combine: nonzero needs both, zero takes either.
  double trg = 0, trg1 = 0, two = 1, triggered = 0;
  QLMR_VARS(trg, trg1, two, triggered)
  void ev_create() override;
  void ev_begin_step() override;
};

class objOsvik_BlockBox_Empty : public engine::Instance {
  QLMR_OBJECT(objOsvik_BlockBox_Empty, engine::Instance, 37076)
 public:
  void ev_create() override;
  void ev_step() override;
};
