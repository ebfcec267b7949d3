#pragma once
// Things that bring the floors to life without touching the game: drifting
// leaves, bubbles from the swimming hub player, bobbing stars, chandeliers and
// the gallery's paintings with their stage titles.
#include <string>

#include "engine/engine.h"

class objMirvoLeafSpawnerBlock : public engine::Instance {
  QLMR_OBJECT(objMirvoLeafSpawnerBlock, engine::Instance, 18020)
 public:
  double is_pink = 0, min_time = 100, max_time = 200;
  QLMR_VARS(is_pink, min_time, max_time)
  void ev_create() override;
  void ev_alarm(int n) override;
};

class objMirvoLeafPart : public engine::Instance {
  QLMR_OBJECT(objMirvoLeafPart, engine::Instance, 18021)
 public:
  double block_touched = 0;
  QLMR_VARS(block_touched)
  void ev_create() override;
  void ev_step() override;
  void ev_outside_room() override;
};

class objMirvoWaterBubble : public engine::Instance {
  QLMR_OBJECT(objMirvoWaterBubble, engine::Instance, 18022)
 public:
  double t = 0, wiggle_spd = 30, outside_water = 0;
  QLMR_VARS(t, wiggle_spd, outside_water)
  void ev_create() override;
  void ev_step() override;
  void ev_alarm(int n) override;
};

class objMirvoFloatingStar : public engine::Instance {
  QLMR_OBJECT(objMirvoFloatingStar, engine::Instance, 18023)
 public:
  double theta_x = 0, theta_y = 0, travel_x = 8, travel_y = 8, x_spd = 0.25, y_spd = 1, glow_alpha = 0;
  QLMR_VARS(theta_x, theta_y, travel_x, travel_y, x_spd, y_spd, glow_alpha)
  void ev_create() override;
  void ev_step() override;
  void ev_draw() override;
};

class objMirvoChandelier : public engine::Instance {
  QLMR_OBJECT(objMirvoChandelier, engine::Instance, 18024)
 public:
  void ev_create() override;
};

// A contest stage's picture; its title and maker rise into view while the hub player stands below.
class objMirvoPainting : public engine::Instance {
  QLMR_OBJECT(objMirvoPainting, engine::Instance, 18025)
 public:
  double stage_index = -1, stage = -1;
  std::string stage_name = "Null", creator_name = "By: Null";
  double text_alpha = 0, text_travel = 0;
  QLMR_VARS(stage_index, stage, stage_name, creator_name, text_alpha, text_travel)
  void ev_create() override;
  void ev_room_start() override;
  void ev_step() override;
  void ev_draw() override;
  void ev_draw_end() override;
};
