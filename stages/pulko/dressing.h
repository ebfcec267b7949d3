#pragma once
// The grid world's look beyond its tiles: a soft dark outline along the outer
// edges of each room's solid mass, and the first area's clouds, which scroll
// on without a break from room to room.
#include "engine/engine.h"

// Draws the outline of the room's blocks into a new room-sized surface kept in
// the caller's surfOutline.
double scrPulkoDrawOutlineSurface(class objPulkoOutline& self);

class objPulkoOutline : public engine::Instance {
  QLMR_OBJECT(objPulkoOutline, engine::Instance, 21190)
 public:
  double surfExists = 0;
  double surfOutline = -4;
  QLMR_VARS(surfExists, surfOutline)
  void ev_create() override;
  void ev_draw() override;
  void ev_user(int n) override;
  void ev_destroy() override;
  void ev_room_end() override;
  void ev_game_end() override;
};

class objPulkoClouds : public engine::Instance {
  QLMR_OBJECT(objPulkoClouds, engine::Instance, 21191)
 public:
  double t = 0;
  double r = -1;
  double realObj = 0;
  QLMR_VARS(t, r, realObj)
  void ev_create() override;
  void ev_room_start() override;
  void ev_draw() override;
};
