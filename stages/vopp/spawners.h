#pragma once
// Apple spawners and apple circles, the fog clouds the joke block sends, and
// the joke trigger that launches the off-screen spikes once the room's draw
// trigger is used.
#include <vector>

#include "engine/engine.h"

class objPlayer;

class objVopp_AppleSpawner : public engine::Instance {
  QLMR_OBJECT(objVopp_AppleSpawner, engine::Instance, 36060)
 public:
  double t = 35, s = 3, d = 0, b = 1, ts = 0;  // period, speed, direction, bounce, age
  QLMR_VARS(t, s, d, b, ts)
  void ev_create() override;
  void ev_step() override;
};

class objVopp_AppleCircle : public engine::Instance {
  QLMR_OBJECT(objVopp_AppleCircle, engine::Instance, 36061)
 public:
  double numCherries = 3, radius = 80, dt = 0.005, motion = 1, t = 0;
  std::vector<int> cherries;  // the ring's apples by id
  QLMR_VARS(numCherries, radius, dt, motion, t, cherries)
  void ev_create() override;
  void ev_room_start() override;
  void ev_step() override;
};

// While clouds drift by they fade the Kid's bow; it comes back as the room ends.
class objVopp_Fog : public engine::Instance {
  QLMR_OBJECT(objVopp_Fog, engine::Instance, 36062)
 public:
  void ev_step() override;
  void ev_outside_room() override { instance_destroy(); }
  void ev_room_end() override;
};

class objVopp_Joke : public engine::Instance {
  QLMR_OBJECT(objVopp_Joke, engine::Instance, 36063)
 public:
  void col_objPlayer(objPlayer& other);
};

namespace vopp {
// The bow as it was before any fog touched it.
void restoreBow();
}  // namespace vopp
