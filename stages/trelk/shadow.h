#pragma once
// The shadow stage's shadow: it walks the Kid's path exactly 100 steps late,
// a trail of dots shows where it will walk next, and shoot puts the Kid where
// it stands. The last room has a mirror image 288 pixels away instead.
#include <vector>

#include "engine/engine.h"

namespace trelk {
// Steps between the Kid's move and the shadow's.
inline constexpr int kDelay = 100;
// The shadow sprite for a Kid sprite, or -1 for one the map does not name.
int shadowSprite(int kidSprite);
// Moves the Kid; a place inside a solid ends in the shared crush death.
void moveKid(engine::Instance& kid, double x, double y);
}  // namespace trelk

// At room start, the shadow at the Kid unless one exists.
class objTrelkGenerateShadow : public engine::Instance {
  QLMR_OBJECT(objTrelkGenerateShadow, engine::Instance, 32100)
 public:
  void ev_room_start() override;
};

class objTrelkShadow : public engine::Instance {
  QLMR_OBJECT(objTrelkShadow, engine::Instance, 32101)
 public:
  // A ring of the Kid's states: the slot of this step is shown, then rewritten.
  std::vector<double> arrayX = std::vector<double>(trelk::kDelay, 0.0);
  std::vector<double> arrayY = std::vector<double>(trelk::kDelay, 0.0);
  std::vector<double> arrayS = std::vector<double>(trelk::kDelay, 0.0);
  std::vector<double> arrayI = std::vector<double>(trelk::kDelay, 0.0);
  std::vector<double> arrayD = std::vector<double>(trelk::kDelay, 0.0);
  double counter = 0, color1 = 50;
  QLMR_VARS(arrayX, arrayY, arrayS, arrayI, arrayD, counter, color1)
  void ev_create() override;
  void ev_step() override;
  void ev_end_step() override;
  void ev_draw() override;
};

// The dots of every shadow's record: the next 100 places it will take.
class objTrelkShadowTrail : public engine::Instance {
  QLMR_OBJECT(objTrelkShadowTrail, engine::Instance, 32102)
 public:
  void ev_draw() override;
};

// The last room's mirror image, `k` pixels below (or above) the Kid.
class objTrelkShadow2 : public engine::Instance {
  QLMR_OBJECT(objTrelkShadow2, engine::Instance, 32103)
 public:
  double k = 288;
  QLMR_VARS(k)
  void ev_create() override;
  void ev_step() override;
  void ev_end_step() override;
};

// Named by the game, used by nothing.
class objTrelkTrailPart : public engine::Instance {
  QLMR_OBJECT(objTrelkTrailPart, engine::Instance, 32104)
};
class objTrelkMarker : public engine::Instance {
  QLMR_OBJECT(objTrelkMarker, engine::Instance, 32105)
};

// Background clocks: one more every 100 steps, each fading in and out as it grows.
class objTrelkGenerateClock : public engine::Instance {
  QLMR_OBJECT(objTrelkGenerateClock, engine::Instance, 32106)
 public:
  void ev_create() override;
  void ev_alarm(int n) override;
};

class objTrelkClock : public engine::Instance {
  QLMR_OBJECT(objTrelkClock, engine::Instance, 32107)
 public:
  double state = 0;  // 0 fading in, 1 fading out
  QLMR_VARS(state)
  void ev_create() override;
  void ev_step() override;
  void ev_draw() override;
};
