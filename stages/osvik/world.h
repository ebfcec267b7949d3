#pragma once
// The two worlds of the stage: a controller holds which one is on, zones switch
// it, and the switch trades the twins, the tiles, the backdrops and the music.
#include "engine/engine.h"
#include "player/objPlayer.h"

namespace osvik {
// The world of the room: 1 negative, 0 normal (0 too when no controller stands).
double dark();
// Looks that follow the world: 1 gives the negative one, 0 the normal one, any
// other value leaves it.
template <class T>
void byWorld(T& field, T normal, T negative) {
  double d = dark();
  if (engine::req(d, 1)) field = negative;
  else if (engine::req(d, 0)) field = normal;
}
inline constexpr double kFrontTiles = 1000000, kBackTiles = 2000000;
}  // namespace osvik

void scrOsvik_Negative();
void scrOsvik_Normal();
void scrOsvik_Change();

class objOsvik_WorldsController : public engine::Instance {
  QLMR_OBJECT(objOsvik_WorldsController, engine::Instance, 37000)
 public:
  double a = 0, Dark_1 = 0;  // a: alpha of the switch flash
  QLMR_VARS(a, Dark_1)
  void ev_create() override;
  void ev_begin_step() override;
  void ev_step() override;
  void ev_draw() override;
};

// Zone to the negative world.
class objOsvik_ChangingWorlds : public engine::Instance {
  QLMR_OBJECT(objOsvik_ChangingWorlds, engine::Instance, 37001)
 public:
  void col_objPlayer(objPlayer& other);
};

// Zone back to the normal world.
class objOsvik_ChangingWorlds_1 : public engine::Instance {
  QLMR_OBJECT(objOsvik_ChangingWorlds_1, engine::Instance, 37002)
 public:
  void col_objPlayer(objPlayer& other);
};

// A mark over a negative zone, gone at its first switch.
class objOsvikX : public engine::Instance {
  QLMR_OBJECT(objOsvikX, engine::Instance, 37003)
};

// Dresses the shared spikes, cherries, vines and push blocks in the stage's
// sprites of the current world.
class objOsvik_SpriteChanger : public engine::Instance {
  QLMR_OBJECT(objOsvik_SpriteChanger, engine::Instance, 37004)
 public:
  double First = 1, Dark = 0;
  QLMR_VARS(First, Dark)
  void ev_create() override;
  void ev_begin_step() override;
  QLMR_DRAWS_NOTHING(objOsvik_SpriteChanger)
};
