#pragma once
// The bamboo boss: a figure in the background that cannot be hit. For 5600
// steps it plays one fixed timeline of cherry patterns (timeline.cpp) while the
// Kid survives on 8 hit points; then it opens the exit, offers the secret to a
// Kid still on 6 or more, and leaves endless double jumps behind.
// Beside it: the arena's backdrop, the end's jump refill and the spike-switch
// creator of the stage's sixth room.
#include "engine/engine.h"
#include "player/objPlayer.h"

class objGubbBoss : public engine::Instance {
  QLMR_OBJECT(objGubbBoss, engine::Instance, 42060)
 public:
  double t = 0, bossHP = 5685, playerHP = 8, secretRequiredHP = 6;
  // Steps left in which no cherry hurts after a hit.
  double fuck = 0;
  double infjump = 0, ang1 = 0, spd = 0, xx = 0, yy = 0;
  QLMR_VARS(t, bossHP, playerHP, secretRequiredHP, fuck, infjump, ang1, spd, xx, yy)
  void ev_create() override;
  void ev_step() override;
  void ev_user(int n) override;
  void ev_room_end() override;
  void ev_draw_end() override;

  void cherryRain();  // user event 0
  void endFight();
};

namespace gubbs {
// The attack entries, tested in their fixed order against the boss's `t`.
void runAttackTimeline(objGubbBoss& boss);
// The backdrop colour entries, run every step (also at a frozen `t`).
void runBackdropTimeline(objGubbBoss& boss);
}  // namespace gubbs

class objBossBackGubb : public engine::Instance {
  QLMR_OBJECT(objBossBackGubb, engine::Instance, 42061)
 public:
  double h = 0, s = 0, v = 0;
  QLMR_VARS(h, s, v)
  void ev_create() override;
  void ev_step() override;
};

class objGubbEndInfJump : public engine::Instance {
  QLMR_OBJECT(objGubbEndInfJump, engine::Instance, 42062)
 public:
  void ev_step() override;
  QLMR_DRAWS_NOTHING(objGubbEndInfJump)
};

// Puts the spike switch in place only when the Kid starts the room in its corner.
class objGubbSpikeSwitchCreator : public engine::Instance {
  QLMR_OBJECT(objGubbSpikeSwitchCreator, engine::Instance, 42063)
 public:
  void ev_create() override;
  void ev_alarm(int n) override;
  void col_objPlayer(objPlayer& other);
};
