#pragma once
// The stage's carried sound: the music bent down in the dark rooms, the wind
// that follows the Kid down the descent, and the surf of the flooded rooms.
// Each lives while rooms hold its marker and ramps out after them.
#include "engine/engine.h"

class objDoxen_PitchBend : public engine::Instance {
  QLMR_OBJECT(objDoxen_PitchBend, engine::Instance, 40070)
 public:
  double pitchTimer = 50, pitchMaxTimer = 50, pitch1 = 1, pitch2 = 0.75;
  QLMR_VARS(pitchTimer, pitchMaxTimer, pitch1, pitch2)
  void ev_create() override;
  void ev_step() override;
};
class objDoxen_PitchBendMarker : public engine::Instance {
  QLMR_OBJECT(objDoxen_PitchBendMarker, engine::Instance, 40071)
};

class objDoxen_Wind : public engine::Instance {
  QLMR_OBJECT(objDoxen_Wind, engine::Instance, 40072)
 public:
  double windSound = -1, posY = 0, windPitch = 1;
  QLMR_VARS(windSound, posY, windPitch)
  void ev_create() override;
  void ev_step() override;
  void ev_destroy() override;
};
class objDoxen_WindMarker : public engine::Instance {
  QLMR_OBJECT(objDoxen_WindMarker, engine::Instance, 40073)
};
class objDoxen_FaintWindMarker : public engine::Instance {
  QLMR_OBJECT(objDoxen_FaintWindMarker, engine::Instance, 40074)
};

class objDoxen_Seashore : public engine::Instance {
  QLMR_OBJECT(objDoxen_Seashore, engine::Instance, 40075)
 public:
  double seaSound = -1, fade = 1;
  QLMR_VARS(seaSound, fade)
  void ev_create() override;
  void ev_step() override;
  void ev_destroy() override;
};
class objDoxen_SeaMarker : public engine::Instance {
  QLMR_OBJECT(objDoxen_SeaMarker, engine::Instance, 40076)
};
