/*
 * Declares the controller, the exit it creates at the right edge and the static that covers the
 * room change, with the numeric state they carry between events.
 */
#pragma once
// The grapple room controller, the right-edge room exit and its static.
#include "engine/engine.h"

class objPlayer;

class objGrappleControl : public engine::Instance {
  QLMR_OBJECT(objGrappleControl, engine::Instance, 41030)
 public:
  // Bob phases, drawn once from -8 to 8 so that the pinned pictures do not all move together.
  double rng_const0 = 0, rng_const1 = 0, rng_const2 = 0;
  double blend = 0, tile_swap = 0, tile_frames = 0;
  // Ids of the left, top and bottom boundary blocks made at room start.
  double inst = engine::noone, inst2 = engine::noone, inst3 = engine::noone;
  QLMR_VARS(rng_const0, rng_const1, rng_const2, blend, tile_swap, tile_frames, inst, inst2, inst3)
  void ev_create() override;
  void ev_room_start() override;
  void ev_step() override;
  void ev_end_step() override;
  void ev_draw() override;
  void ev_room_end() override;
  void ev_destroy() override;
};

class objGUKRoomExit : public engine::Instance {
  QLMR_OBJECT(objGUKRoomExit, engine::Instance, 41031)
 public:
  void ev_alarm(int n) override;
  void col_objPlayer(objPlayer& other);
};

class objGUKFuzz : public engine::Instance {
  QLMR_OBJECT(objGUKFuzz, engine::Instance, 41032)
 public:
  // disa is 0 while alpha climbs and 1 while it falls.
  double surf_fuzz = -1, surf_fuzz_exists = 0, alpha = 0, disa = 0;
  QLMR_VARS(surf_fuzz, surf_fuzz_exists, alpha, disa)
  void ev_create() override;
  void ev_step() override;
  void ev_alarm(int n) override;
  void ev_draw_gui() override;
  void ev_destroy() override;
  void fill();
};

namespace guk {
// True in the six rooms before the power comes on.
bool poweredOff(int room);
}  // namespace guk
