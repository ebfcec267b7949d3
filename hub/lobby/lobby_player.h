#pragma once
// The hub player that walks the hotel floors in the Kid's place, its shadow on
// the wall, the floor set-up that swaps the Kid for it, and the hub camera.
#include "engine/engine.h"
#include "player/objPlayer.h"

// Runs at 4 (6 with the speed orb), walks slopes, squashes on jumps and landings,
// splashes in water; the Kid's create, end step and death stay his.
class objMirvoLobbyPlayer : public objPlayer {
  QLMR_OBJECT(objMirvoLobbyPlayer, objPlayer, 18000)
 public:
  double t = 0;
  double draw_squish_x = 0, draw_squish_y = 0, draw_alpha = 1;
  double has_landed = 1, in_water = 0, draw_shadow = 1;
  double mg_iframes = 0, mg_max_iframes = 20;
  double oil_mode = 0, oil_slip_amnt = 0, oil_slip_accel = 0.05;
  double firstStep = 1;
  QLMR_VARS(t, draw_squish_x, draw_squish_y, draw_alpha, has_landed, in_water, draw_shadow, mg_iframes,
            mg_max_iframes, oil_mode, oil_slip_amnt, oil_slip_accel, firstStep)

  void ev_create() override;
  void ev_step() override;
  void ev_user(int n) override;
  void ev_draw() override;

  void col_hubBlock(engine::Instance& other);
  void col_hubPlatform(engine::Instance& other);
  void col_hubKiller(engine::Instance& other);

  // Scales and offsets the hub player and its shadow are drawn with.
  struct Look {
    double dx, dy, xs, ys, yoff;
  };
  Look look() const;
};

// A dark copy of the hub player's sprite, 2 pixels left and down, far behind.
class objMirvoLobbyPlayerShadow : public engine::Instance {
  QLMR_OBJECT(objMirvoLobbyPlayerShadow, engine::Instance, 18001)
 public:
  void ev_draw() override;
};

// In the room's first step turns every player into a fresh hub player and gives it a camera.
class objFloorInitializer : public engine::Instance {
  QLMR_OBJECT(objFloorInitializer, engine::Instance, 18002)
 public:
  void ev_create() override;
  void ev_alarm(int n) override;
};

// Eases after the hub player and scrolls view 0 inside the room.
class objMirvoLobbyCam : public engine::Instance {
  QLMR_OBJECT(objMirvoLobbyCam, engine::Instance, 18003)
 public:
  double snapDiv = 4, follow_player = 1, max_x = 0, max_y = 0;
  QLMR_VARS(snapDiv, follow_player, max_x, max_y)
  void ev_create() override;
  void ev_end_step() override;
};
