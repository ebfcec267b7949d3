#pragma once
// Small moving hazards: the turning cog, the centre that circles a ring of
// blades (plain, breathing, swinging or wobbling), the path-riding asteroid,
// and the drifting star field nothing places.
#include <vector>

#include "engine/engine.h"
#include "gimmicks/objPlayerKiller.h"

class objCogWheel_Kuvo : public objPlayerKiller {
  QLMR_OBJECT(objCogWheel_Kuvo, objPlayerKiller, 517)
 public:
  double spd = 4;
  QLMR_VARS(spd)
  void ev_create() override;
  void ev_step() override;
};

class objSawbladeCircleSmall_Kuvo : public engine::Instance {
  QLMR_OBJECT(objSawbladeCircleSmall_Kuvo, engine::Instance, 521)
 public:
  double numCherries = 3, radius = 80, dt = 0.005, motion = 1, t = 0;
  std::vector<double> cherries;
  QLMR_VARS(numCherries, radius, dt, motion, t, cherries)
  void ev_create() override;
  void ev_room_start() override;
  void ev_step() override;
};

class objAstroid_Kuvo : public objPlayerKiller {
  QLMR_OBJECT(objAstroid_Kuvo, objPlayerKiller, 529)
 public:
  double pathFollower = 0, spd = 3, timer = 0;
  QLMR_VARS(pathFollower, spd, timer)
  void ev_create() override;
  void ev_room_start() override;
  void ev_step() override;
};

class objSmallStarSpawner_Kuvo : public engine::Instance {
  QLMR_OBJECT(objSmallStarSpawner_Kuvo, engine::Instance, 35043)
 public:
  double timer = 0, highRoom = 0;
  QLMR_VARS(timer, highRoom)
  void ev_create() override;
  void ev_room_start() override;
  void ev_step() override;
  QLMR_DRAWS_NOTHING(objSmallStarSpawner_Kuvo)
};

class objSmallStar_Kuvo : public engine::Instance {
  QLMR_OBJECT(objSmallStar_Kuvo, engine::Instance, 35044)
 public:
  void ev_create() override;
  void ev_outside_room() override;
};

// Where a circling centre's blade i stands this step (motion 2 breathes through
// the centre to the far side, 3 and 4 swing the angle).
struct KuvoBladeSpot {
  double x, y;
};
KuvoBladeSpot kuvoBladeSpot(const objSawbladeCircleSmall_Kuvo& c, int i);
