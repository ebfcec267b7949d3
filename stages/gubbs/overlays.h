#pragma once
// The stage's camera, its moon climb and its screen dressing: the shaking
// screen camera, the moon that runs the lift climb, the spotlight, the frame,
// the pre-boss colour backdrop, the secret room's message and two hidden marks.
#include "engine/engine.h"
#include "player/objPlayer.h"

class objGubbShakeCamera : public engine::Instance {
  QLMR_OBJECT(objGubbShakeCamera, engine::Instance, 42030)
 public:
  double leaveRoom = 0, shake_mag = 0, shake_mag_acc = 0;
  QLMR_VARS(leaveRoom, shake_mag, shake_mag_acc)
  void ev_create() override;
  void ev_end_step() override;
  void ev_user(int n) override;
};

class objMoonGubb : public engine::Instance {
  QLMR_OBJECT(objMoonGubb, engine::Instance, 42031)
 public:
  double t = 0;
  QLMR_VARS(t)
  void ev_create() override;
  void ev_step() override;
  void ev_room_end() override;
  QLMR_DRAWS_NOTHING(objMoonGubb)
};

class objGubbSpotlight : public engine::Instance {
  QLMR_OBJECT(objGubbSpotlight, engine::Instance, 42032)
 public:
  void ev_step() override;
  void ev_end_step() override;
  void ev_user(int n) override;
};

class objBorderGubb : public engine::Instance {
  QLMR_OBJECT(objBorderGubb, engine::Instance, 42033)
 public:
  void ev_create() override;
};

class objBossEntryBackGubb : public engine::Instance {
  QLMR_OBJECT(objBossEntryBackGubb, engine::Instance, 42034)
 public:
  double h = 0, s = 255, v = 75;
  QLMR_VARS(h, s, v)
  void ev_create() override;
  void ev_step() override;
};

class objGubbSecretMessage : public engine::Instance {
  QLMR_OBJECT(objGubbSecretMessage, engine::Instance, 42035)
 public:
  void ev_create() override;
  void ev_alarm(int n) override;
  void col_objPlayer(objPlayer& other);
};

// Hidden until the Kid comes within a pixel of it.
class objMoleGubb : public engine::Instance {
  QLMR_OBJECT(objMoleGubb, engine::Instance, 42036)
 public:
  void ev_step() override;
};

class objTagGubb : public engine::Instance {
  QLMR_OBJECT(objTagGubb, engine::Instance, 42037)
 public:
  void ev_step() override;
};
