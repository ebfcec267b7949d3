#pragma once
// The Yoshi stage's riding gimmicks: invisible spawners that drop a Yoshi at
// their spot on a fixed period once started, and the block that kills even a
// rider (the first touch only loses Yoshi, the next step kills).
#include "engine/engine.h"
#include "gimmicks/objPlayerKiller.h"
#include "player/objPlayer.h"

// The spawners: each one's alarm 0 makes a Yoshi at its spot and starts again
// after its period. They have no create event, so a placed spawner whose
// creation code starts no alarm never spawns.
#define QLMR_YOSHI_SPAWNER(Cls, Index, Period, ...) \
  class Cls : public engine::Instance {            \
    QLMR_OBJECT(Cls, engine::Instance, Index)      \
   public:                                         \
    static constexpr double kPeriod = Period;      \
    void ev_alarm(int n) override;                 \
    __VA_ARGS__                                    \
  };
// The first kind also stops every killer it overlaps.
QLMR_YOSHI_SPAWNER(objGribYoshiSpawner, 31400, 24, void col_objPlayerKiller(objPlayerKiller& killer);)
QLMR_YOSHI_SPAWNER(objJurmYoshiSpawner, 31401, 25)
QLMR_YOSHI_SPAWNER(objGribYoshiSpawnerBoss, 31402, 100)
#undef QLMR_YOSHI_SPAWNER

class objGribInstaYoshiMurder : public engine::Instance {
  QLMR_OBJECT(objGribInstaYoshiMurder, engine::Instance, 31403)
 public:
  void ev_alarm(int n) override;
  void col_objPlayer(objPlayer& kid);

 private:
  void murder();
};
