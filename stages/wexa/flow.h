#pragma once
// The bouncy-ball stage's way through: its save points, the fading room
// transition out of rWexa_MyBalls, the music fades, and the ending in
// rWexa_Champ where the picture melts column by column, darkens and opens the
// stage-clear screen.
#include "engine/engine.h"
#include "player/objPlayer.h"
#include "stageflow/objWarps.h"

// Save points that sound at every try and save only as the shared ones allow.
#define QLMR_WEXA_SAVE(Cls, Index)            \
  class Cls : public engine::Instance {       \
    QLMR_OBJECT(Cls, engine::Instance, Index) \
   public:                                    \
    double canSave = 1, grav = 1;             \
    QLMR_VARS(canSave, grav)                  \
    void ev_create() override;                \
    void ev_user(int n) override;             \
    void ev_alarm(int n) override;            \
    void ev_animation_end() override;         \
    void col_objBullet(objBullet& other);     \
    void col_objPlayer(objPlayer& other);     \
  };
QLMR_WEXA_SAVE(objWexa_Save, 32220)
QLMR_WEXA_SAVE(objWexa_SaveDark, 32221)
#undef QLMR_WEXA_SAVE

// The black fade over the change of room: 30 steps darker, 29 brighter.
class objWexa_RoomTransition : public engine::Instance {
  QLMR_OBJECT(objWexa_RoomTransition, engine::Instance, 32222)
 public:
  double roomTo = -1, fadeIn = 1, fadeOut = 0, fadeTime = 0, fadeMax = 30, fadeAlpha = 0;
  double autosaveOnArrival = 0;  // below Impossible the next room's Kid saves
  QLMR_VARS(roomTo, fadeIn, fadeOut, fadeTime, fadeMax, fadeAlpha, autosaveOnArrival)
  void ev_create() override;
  void ev_step() override;
  void ev_room_start() override;
  void ev_draw() override;
};

// Removes the Kid at once and starts the fade to the next room.
class objWexa_TransitionWarp : public objWarpNext {
  QLMR_OBJECT(objWexa_TransitionWarp, objWarpNext, 32223)
 public:
  void col_objPlayer(objPlayer& other);
};

// The ending: the Kid's touch starts the melt; no pause in its room.
class objWexa_TransitionWarp2 : public engine::Instance {
  QLMR_OBJECT(objWexa_TransitionWarp2, engine::Instance, 32224)
 public:
  double effectActivate = 0, inc = 0, xx = 0, alpha = 0, i = 0;
  QLMR_VARS(effectActivate, inc, xx, alpha, i)
  void ev_create() override;
  void ev_room_end() override;
  void ev_draw_gui() override;
  void col_objPlayer(objPlayer& other);
};

// The Kid's look left behind by the ending's warp (the game's own name).
class bitch : public engine::Instance {
  QLMR_OBJECT(bitch, engine::Instance, 32225)
};

// Placed at a room's start: the music fades to silence over 5 seconds.
class objWexa_MusicFade : public engine::Instance {
  QLMR_OBJECT(objWexa_MusicFade, engine::Instance, 32226)
 public:
  void ev_create() override;
};
