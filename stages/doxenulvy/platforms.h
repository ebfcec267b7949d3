#pragma once
// Save points that the dot Kid cannot use, the tower save that starts the
// rising platforms, the platforms, and the fade-in of the dark tower's platforms.
#include "engine/engine.h"
#include "gimmicks/block_simple.h"
#include "stageflow/objSave.h"

class objDoxen_Save : public objSave {
  QLMR_OBJECT(objDoxen_Save, objSave, 40030)
 public:
  void ev_user(int n) override;
};

class objDoxen_TowerSave : public objSave {
  QLMR_OBJECT(objDoxen_TowerSave, objSave, 40031)
 public:
  void ev_user(int n) override;
};

class objDoxen_Platform : public objMovingPlatformNoBounce {
  QLMR_OBJECT(objDoxen_Platform, objMovingPlatformNoBounce, 40032)
};

class objDoxen_RisePlatform : public objDoxen_Platform {
  QLMR_OBJECT(objDoxen_RisePlatform, objDoxen_Platform, 40033)
 public:
  void ev_step() override;
  void ev_room_start() override;
};

class objDoxen_SidewaysPlatform : public objMovingPlatform {
  QLMR_OBJECT(objDoxen_SidewaysPlatform, objMovingPlatform, 40034)
};

class objDoxen_PlatformTrigger : public engine::Instance {
  QLMR_OBJECT(objDoxen_PlatformTrigger, engine::Instance, 40035)
 public:
  double setSpeed = 2;
  QLMR_VARS(setSpeed)
  void ev_create() override;
  void col_objPlayer(objPlayer& other);
};

class objDoxen_PlatformFadeEvent : public engine::Instance {
  QLMR_OBJECT(objDoxen_PlatformFadeEvent, engine::Instance, 40036)
 public:
  double init = 0;
  QLMR_VARS(init)
  void ev_create() override;
  void ev_room_start() override;
  void ev_step() override;
  void ev_alarm(int n) override;
  void ev_room_end() override;
};

namespace doxen {
// Where the tower's platforms stop, and where they wait for a Kid restarted halfway up.
inline constexpr double kRiseTop = 192, kRiseHalfway = 904;
// Starts every rising platform upward at `speed` pixels a step.
void startRise(double speed);
}  // namespace doxen
