#pragma once
// The secret room's fight: thirty seconds of grey cherry waves around a small
// frame that follows the Kid, a red countdown, the stage secret flying through
// once, and at zero a huge warp that closes in and sends him back to stage 7.
#include <unordered_map>
#include <utility>

#include "engine/engine.h"
#include "player/objPlayer.h"
#include "stageflow/objWarps.h"

class objJeskSecretBossControllerThingImSorryDulva : public engine::Instance {
  QLMR_OBJECT(objJeskSecretBossControllerThingImSorryDulva, engine::Instance, 33070)
 public:
  double step = 1504;  // the countdown, in steps
  double xx = 0, yy = -100;  // where the number is drawn
  double over = 0, ang = 90, d_ang = 1, secret_spawn = 500;
  QLMR_VARS(step, xx, yy, over, ang, d_ang, secret_spawn)
  void ev_create() override;
  void ev_alarm(int n) override;
  void ev_step() override;
  void ev_draw() override;

  // The grey level counter of each cherry the fight colours (`hue` in the game),
  // kept here since the shared cherries have no such variable.
  std::unordered_map<int, double> hue;

 private:
  void colourCherries();
  void wave(engine::Instance& kid);
  void spawn(engine::Instance& c);
  void moveFrame(engine::Instance& kid);
};

// A black cherry silhouette that shrinks away behind every cherry.
class objJeskSecretTrail : public engine::Instance {
  QLMR_OBJECT(objJeskSecretTrail, engine::Instance, 33071)
 public:
  void ev_step() override;
};

// The closing warp at the end of the countdown.
class objJeskBigWarp : public objRoomChanger {
  QLMR_OBJECT(objJeskBigWarp, objRoomChanger, 33072)
 public:
  void ev_create() override;
  void ev_step() override;
  void col_objPlayer(objPlayer& other);
};

// The picture beside the way back; it rises away with the warp.
class objJeskSecretExit : public engine::Instance {
  QLMR_OBJECT(objJeskSecretExit, engine::Instance, 33073)
};

// The frame spikes' offsets from the Kid (`xx`, `yy`, set by the room). The
// shared spikes have no variables for them, so the fight keeps them by spike;
// the frame's blocks and flippers carry their own.
void jeskSetSpikeOffset(engine::Instance& spike, double xx, double yy);
std::pair<double, double> jeskSpikeOffset(const engine::Instance& spike);
