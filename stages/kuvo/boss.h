#pragma once
// The saucer fight. The director is the boss room's save point: its first shot
// saves, closes the gates and brings the saucer in; the saucer then runs one long
// timeline of attacks and ring moves until its last orb is shot.
#include "engine/engine.h"
#include "player/objPlayer.h"
#include "stages/kuvo/orbs.h"

class objEvent_Kuvo : public engine::Instance {
  QLMR_OBJECT(objEvent_Kuvo, engine::Instance, 537)
 public:
  double canSave = 1, grav = 1, collision = 0, fade = 0;
  QLMR_VARS(canSave, grav, collision, fade)
  void ev_create() override;
  void ev_room_start() override;
  void col_objBullet(objBullet& other);
  void ev_user(int n) override;
  void ev_alarm(int n) override;
  void ev_begin_step() override;
  void ev_room_end() override;
};

class objUfo_Kuvo : public engine::Instance {
  QLMR_OBJECT(objUfo_Kuvo, engine::Instance, 538)
 public:
  double drawText = 1, m2d_alpha = 0, m2d_alpha_delta = 0, m2d_radius_mult = 1, tag = 0, runTimer = 0, timer = 0;
  double startX = 400, startY = 542.5, theAngle = 0, a1 = 1, bossDead = 0, canPlayWarpSFX = 1, deathTimer = 0;
  double runDeathTimer = 0;
  KuvoPatternCursor cursor;
  QLMR_VARS(drawText, m2d_alpha, m2d_alpha_delta, m2d_radius_mult, tag, runTimer, timer, startX, startY, theAngle,
            a1, bossDead, canPlayWarpSFX, deathTimer, runDeathTimer)
  void ev_create() override;
  void ev_alarm(int n) override;
  void ev_step() override;
  void ev_user(int n) override;
  void ev_room_end() override;
  void ev_draw() override;

 private:
  void timeline();
  void deathSequence();
  void flyHome(double tx, double ty, double jump);
  void ringGate(int limit);
};

// Twelve orbs around every saucer, each riding it from then on.
void kuvoRingAroundUfos();
