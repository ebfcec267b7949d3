#pragma once
// Wind columns that lift (or, hung from the ceiling, push down) the Kid, their
// fans, and the bounce refreshers that fling him up or down.
#include "engine/engine.h"
#include "player/objPlayer.h"

class objOsvik_WindBlower : public engine::Instance {
  QLMR_OBJECT(objOsvik_WindBlower, engine::Instance, 37050)
 public:
  void ev_create() override;
};

class objOsvik_WindColumn : public engine::Instance {
  // Shared code of the two columns; not a game object of its own.
 public:
  double Speed = 2, Amount = 5, xposition = 16, strength = 0.75, Air = engine::noone;
  void column_create();
  void column_emit(double dir);
};

class objOsvik_Wind : public objOsvik_WindColumn {
  QLMR_OBJECT(objOsvik_Wind, engine::Instance, 37051)
 public:
  QLMR_VARS(Speed, Amount, xposition, strength, Air)
  void ev_create() override { column_create(); }
  void ev_alarm(int n) override;
  void col_objPlayer(objPlayer& other);
};

class objOsvik_Wind_2 : public objOsvik_WindColumn {
  QLMR_OBJECT(objOsvik_Wind_2, engine::Instance, 37052)
 public:
  QLMR_VARS(Speed, Amount, xposition, strength, Air)
  void ev_create() override { column_create(); }
  void ev_alarm(int n) override;
  void col_objPlayer(objPlayer& other);
};

class objOsvik_Refresher : public engine::Instance {
  // Shared code of the two refreshers; not a game object of its own.
 public:
  double a = 0, refreshTime = 100;
  void refresher_step();
  void refresher_touch(bool upwards);
  void refresher_draw(double flash);
  void refresher_look();
};

class objOsvik_JumpRefresher : public objOsvik_Refresher {
  QLMR_OBJECT(objOsvik_JumpRefresher, engine::Instance, 37053)
 public:
  double dissapear = 0;
  QLMR_VARS(a, refreshTime, dissapear)
  void ev_create() override;
  void ev_step() override;
  void ev_alarm(int n) override;
  void ev_draw() override { refresher_draw(0.35 * a); }
  void col_objPlayer(objPlayer& other);
};

class objOsvik_JumpRefresher_1 : public objOsvik_Refresher {
  QLMR_OBJECT(objOsvik_JumpRefresher_1, engine::Instance, 37054)
 public:
  QLMR_VARS(a, refreshTime)
  void ev_create() override;
  void ev_step() override;
  void ev_alarm(int n) override;
  void ev_draw() override { refresher_draw(a); }
  void col_objPlayer(objPlayer& other);
};
