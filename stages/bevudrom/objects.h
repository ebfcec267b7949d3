#pragma once
// The rest of the time-block stage: the end button of the last corridor room,
// the thwomp it drops, the turning electric spinners and the persistent
// background that drains to grey once the button is shot.
#include "engine/engine.h"
#include "gimmicks/objPlayerKiller.h"

class objBullet;
class objPlayer;

// Shot once: freezes the Kid, swaps the music, silences the ticks, greys the
// background, and drops one thwomp 500 steps later.
class objBevuDromEndButton : public engine::Instance {
  QLMR_OBJECT(objBevuDromEndButton, engine::Instance, 27306)
 public:
  double thwomp_spawn = 0, thwomp_timer = 0, trg = 0;
  QLMR_VARS(thwomp_spawn, thwomp_timer, trg)
  void ev_create() override;
  void ev_step() override;
  void ev_room_start() override;
  void col_objBullet(objBullet& other);
};

// Falls from above the room; its touch carries the Kid to the last room.
class objBevuDromThwompWarp : public engine::Instance {
  QLMR_OBJECT(objBevuDromThwompWarp, engine::Instance, 27307)
 public:
  double roomTo = -1, warpX = 352, warpY = 384, grav = 1;
  QLMR_VARS(roomTo, warpX, warpY, grav)
  void ev_create() override;
  void col_objPlayer(objPlayer& other);
};

class objBevuDromElectricSpinner : public objPlayerKiller {
  QLMR_OBJECT(objBevuDromElectricSpinner, objPlayerKiller, 27308)
 public:
  double image_angle_speed = 2;
  QLMR_VARS(image_angle_speed)
  void ev_create() override;
  void ev_step() override { image_angle += image_angle_speed; }
};

// Draws the laser picture behind a room, its hue swinging between 110 and 150.
class objBevuDromBackgroundChanger : public engine::Instance {
  QLMR_OBJECT(objBevuDromBackgroundChanger, engine::Instance, 27309)
 public:
  double BGhue = 110, BGsat = 170, ascending = 1, deactivate = 0;
  QLMR_VARS(BGhue, BGsat, ascending, deactivate)
  void ev_create() override;
  void ev_step() override;
  void ev_room_start() override;
  void ev_draw() override;
};
