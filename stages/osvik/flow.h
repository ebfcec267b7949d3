/*
 * Declares the instances that move the stage from scene to scene, as sets of event overrides whose
 * state is held in plain doubles, flags included. The warp and the final trigger also take a
 * handler for contact with the player, while the others run from engine events alone. The curtain
 * is split in two: the transition holds the grid size and counters and draws nothing, and its
 * parts draw themselves in the GUI layer, above the room picture.
 */
#pragma once
// How the stage moves on: the opening door scene, the warps with their tile
// curtain, the Kid's dummy figure, the final trigger and the end card.
#include "engine/engine.h"
#include "player/objPlayer.h"

class objOsvik_Happydoor : public engine::Instance {
  QLMR_OBJECT(objOsvik_Happydoor, engine::Instance, 37020)
 public:
  double Si = 1, Fade = 0, time = 0, A1 = 0, A2 = 0, A3 = 0, A4 = 0;
  QLMR_VARS(Si, Fade, time, A1, A2, A3, A4)
  void ev_create() override;
  void ev_begin_step() override;
  void ev_step() override;
  void ev_alarm(int n) override;
  void ev_room_end() override;
  void ev_room_start() override;
  void ev_draw() override;
};

class objOsvik_Warp : public engine::Instance {
  QLMR_OBJECT(objOsvik_Warp, engine::Instance, 37021)
 public:
  void ev_create() override;
  void ev_step() override;
  void col_objPlayer(objPlayer& other);
};

class objOsvik_Transition : public engine::Instance {
  QLMR_OBJECT(objOsvik_Transition, engine::Instance, 37022)
 public:
  // The default width and height count cells, not pixels, if set beside the stage's view: 25 * 32
  // = 800 and 19 * 32 = 608.
  double fade = 1, spawn = 0, counter = -1, width = 25, height = 19, timer = 1, xx = 0, yy = 0;
  QLMR_VARS(fade, spawn, counter, width, height, timer, xx, yy)
  void ev_create() override;
  void ev_begin_step() override;
  void ev_step() override;
  QLMR_DRAWS_NOTHING(objOsvik_Transition)
};

class objOsvik_TransitionPart : public engine::Instance {
  QLMR_OBJECT(objOsvik_TransitionPart, engine::Instance, 37023)
 public:
  double xx = 0, yy = 0, timer = 0;
  QLMR_VARS(xx, yy, timer)
  void ev_create() override;
  void ev_begin_step() override;
  void ev_step() override;
  void ev_draw_gui() override;
};

// The secret item creates one of these at the Kid's position just before it destroys the Kid, so a
// figure is left standing there while the item shrinks.
class objOsvik_PlayerDummy : public engine::Instance {
  QLMR_OBJECT(objOsvik_PlayerDummy, engine::Instance, 37024)
 public:
  double timeplayer = 0, luz = 0, luz_1 = 0;
  QLMR_VARS(timeplayer, luz, luz_1)
  void ev_create() override;
  void ev_step() override;
};

class objOsvik_FinalTrigger : public engine::Instance {
  QLMR_OBJECT(objOsvik_FinalTrigger, engine::Instance, 37025)
 public:
  double active = 0;
  QLMR_VARS(active)
  void ev_create() override;
  void ev_user(int n) override;
  void ev_room_end() override;
  void col_objPlayer(objPlayer& other);
};

// "This is not my happiness": the end card.
class objOsvik_TINMH : public engine::Instance {
  QLMR_OBJECT(objOsvik_TINMH, engine::Instance, 37026)
 public:
  double Phase = 0;
  QLMR_VARS(Phase)
  void ev_create() override;
  void ev_alarm(int n) override;
  void ev_begin_step() override;
  void ev_step() override;
};

