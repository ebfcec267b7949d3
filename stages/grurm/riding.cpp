/*
 * Runs the spawners' self-restarting alarms and the block's repeated kill. A touch and alarm 0
 * both lead to murder(), which sets that alarm again, so a single contact keeps striking on later
 * steps for as long as a Kid exists.
 */
#include "stages/grurm/riding.h"

#include "assets/ids/grurm.h"
#include "assets/ids/player.h"
#include "assets/ids/stageflow.h"
#include "gimmicks/field_yoshi.h"
#include "player/player.h"

using namespace engine;

#define QLMR_YOSHI_SPAWNER_EVENTS(Cls)  \
  void Cls::ev_alarm(int n) {           \
    if (n != 0) return;                 \
    instance_create<objYoshi>(x, y);    \
    alarm[0] = kPeriod;                 \
  }
// kPeriod resolves to each class's own constant: 24, 25 and 100 steps.
QLMR_YOSHI_SPAWNER_EVENTS(objGribYoshiSpawner)
QLMR_YOSHI_SPAWNER_EVENTS(objJurmYoshiSpawner)
QLMR_YOSHI_SPAWNER_EVENTS(objGribYoshiSpawnerBoss)
#undef QLMR_YOSHI_SPAWNER_EVENTS

void objGribYoshiSpawner::col_objPlayerKiller(objPlayerKiller& killer) {
  // The killer is stopped, not destroyed, so it stays where it met the spawner.
  killer.hspeed = 0;
  killer.vspeed = 0;
}

// Forcing iframes to 0 makes the hit count even while the lost Yoshi's grace
// runs, and the alarm repeats it next step: a rider loses Yoshi, then dies.
void objGribInstaYoshiMurder::murder() {
  objPlayer* kid = first<objPlayer>();
  // With no Kid the alarm is not set again, which ends the repeat.
  if (!kid) return;
  alarm[0] = 1;
  kid->iframes = 0;
  scrKillPlayer();
}

void objGribInstaYoshiMurder::ev_alarm(int n) {
  if (n == 0) murder();
}

void objGribInstaYoshiMurder::col_objPlayer(objPlayer&) { murder(); }

// Never drawn, but the sprite still gives the spawner its shape for the collision below.
QLMR_REGISTER(objGribYoshiSpawner, d.sprite = sprSaveMask; d.visible = false; d.depth = 0;
              d.collide(&objGribYoshiSpawner::col_objPlayerKiller););
QLMR_REGISTER(objJurmYoshiSpawner, d.sprite = sprPlayerJump; d.visible = false; d.depth = 0;);
QLMR_REGISTER(objGribYoshiSpawnerBoss, d.sprite = sprSaveMask; d.visible = false; d.depth = 0;);
QLMR_REGISTER(objGribInstaYoshiMurder, d.sprite = sprGribYoshiKill; d.depth = 0;
              d.collide(&objGribInstaYoshiMurder::col_objPlayer););
