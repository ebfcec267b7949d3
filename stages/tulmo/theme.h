#pragma once
// The fire-and-ice stage's theme: the persistent controller that applies
// global.theme to every theme object at each room start and each switch (one
// fixed list of user events), swaps the tile sheet and the spike sprites and
// veils the screen red or aqua; the stage's shared scripts; the wall marker.
#include "engine/engine.h"

bool scrTulmoCheckThemeRoom();
// Runs user event n on every instance of a kind (or on one instance by id).
void scrTulmoObjectEventUser(double target, int n);
void scrTulmoSpikesSprites(double target, int sprite);
// amplitude * sin(2 pi f / period), f = fmod(count_t + offset, period).
double scrTulmoOscillate(double count_t, double amplitude, double period, double offset);
bool scrTulmoCheck_InsideRoom(const engine::Instance& self, double mx, double my);
// Every reader takes 1 as ice and any other value as fire.
bool tulmoIce();

class objTulmoThemeController : public engine::Instance {
  QLMR_OBJECT(objTulmoThemeController, engine::Instance, 30000)
 public:
  double isDuplicated = 0, bgFire = -1, bgIce = -1, alpha = 0.2, color = 255, canFade = 0;
  QLMR_VARS(isDuplicated, bgFire, bgIce, alpha, color, canFade)
  void ev_create() override;
  void ev_room_start() override;
  void ev_alarm(int n) override;
  void ev_user(int n) override;
  void ev_draw_gui() override;
  void ev_destroy() override;
  void ev_game_end() override;
};

// The invisible marker: bouncing enemies turn on it, a flying Kid leaves for rTulmo03.
class objTulmoWall : public engine::Instance {
  QLMR_OBJECT(objTulmoWall, engine::Instance, 30027)
};
