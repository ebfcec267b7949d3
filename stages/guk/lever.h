/*
 * Declares two blocks drawn from the same sprites: one is lowered by a lock and climbs back, the
 * other stays put and shakes.
 */
#pragma once
// The giant lever pulled down with the hook, and its switched-on twin.
#include "gimmicks/objBlock.h"

class objGUKLock;

class objGUKGiantLever : public objBlock {
  QLMR_OBJECT(objGUKGiantLever, objBlock, 41050)
 public:
  // block is the id of the grapple block made on contact; noone means the next contact makes one.
  double up_pos = 0, inc = 0, face_image = 0, block = engine::noone, snd = -1;
  QLMR_VARS(up_pos, inc, face_image, block, snd)
  void ev_create() override;
  void ev_step() override;
  void ev_end_step() override;
  void ev_room_end() override;
  void ev_draw() override;
  void col_lock(objGUKLock& other);
};

class objGUKGiantLeverON : public objBlock {
  QLMR_OBJECT(objGUKGiantLeverON, objBlock, 41051)
 public:
  void ev_create() override;
  void ev_alarm(int n) override;
  void ev_draw() override;
};
