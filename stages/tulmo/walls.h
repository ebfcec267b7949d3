#pragma once
// Lava and ice walls: deadly surfaces lit in one theme only. A switch hides
// the walls of the theme left with a burst of five particles and lights the
// others at once; a room start only refreshes them, silently.
#include "engine/engine.h"
#include "player/objPlayer.h"

class objTulmoThemeWall : public engine::Instance {
  QLMR_OBJECT(objTulmoThemeWall, engine::Instance, 30032)
 public:
  double fire_eff = -1, fire_type = -1;
  QLMR_VARS(fire_eff, fire_type)
  void ev_create() override;
  void ev_user(int n) override;
  void ev_room_end() override;
  void ev_destroy() override;
  void ev_game_end() override;
  void col_kid(objPlayer& kid);

 private:
  bool lit() const;
  void aim();
  void release();
};

#define QLMR_THEME_WALL(Cls, Index)                \
  class Cls : public objTulmoThemeWall {           \
    QLMR_OBJECT(Cls, objTulmoThemeWall, Index)     \
  };
QLMR_THEME_WALL(objTulmoLavaWall_H, 30010)
QLMR_THEME_WALL(objTulmoIceWall_H, 30011)
QLMR_THEME_WALL(objTulmoLavaWall_V, 30012)
QLMR_THEME_WALL(objTulmoIceWall_V, 30013)
#undef QLMR_THEME_WALL
