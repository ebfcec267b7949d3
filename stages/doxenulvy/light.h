#pragma once
// The lighthouse's light and the dark: the pulsing tints, the lamp's wedge seen
// from outside and its beam seen from inside, the water cogs, the pale cog that
// puts the lamp out, and the glow of the killers in the dark rooms.
#include "engine/engine.h"
#include "player/objPlayer.h"

// The three overlays that cut the lamp's light out of a darkness surface share
// their events; each draws its own shape.
#define QLMR_DOXEN_OVERLAY_EVENTS            \
  void ev_create() override;                 \
  void ev_step() override;                   \
  void ev_destroy() override { freeAll(); }  \
  void ev_room_end() override { freeAll(); } \
  void ev_game_end() override { freeAll(); } \
  void ev_draw() override;                   \
  void freeAll();

class objDoxen_LighthouseTint : public engine::Instance {
  QLMR_OBJECT(objDoxen_LighthouseTint, engine::Instance, 40060)
 public:
  double counter = 0, lighthouseSurf = -1;
  QLMR_VARS(counter, lighthouseSurf)
  QLMR_DOXEN_OVERLAY_EVENTS
};

class objDoxen_LighthouseCone : public engine::Instance {
  QLMR_OBJECT(objDoxen_LighthouseCone, engine::Instance, 40061)
 public:
  double counter = 0, lighthouseSurf = -1;
  QLMR_VARS(counter, lighthouseSurf)
  QLMR_DOXEN_OVERLAY_EVENTS
};

class objDoxen_LighthouseInsideCone : public engine::Instance {
  QLMR_OBJECT(objDoxen_LighthouseInsideCone, engine::Instance, 40062)
 public:
  double counter = 0, lighthouseSurf = -1, lightSurf = -1;
  QLMR_VARS(counter, lighthouseSurf, lightSurf)
  QLMR_DOXEN_OVERLAY_EVENTS
};

class objDoxen_LighthouseDarkTint : public engine::Instance {
  QLMR_OBJECT(objDoxen_LighthouseDarkTint, engine::Instance, 40063)
 public:
  double counter = 0;
  QLMR_VARS(counter)
  void ev_create() override { counter = 0; }
  void ev_step() override;
  void ev_draw() override;
};

class objDoxen_WaterTrigger : public engine::Instance {
  QLMR_OBJECT(objDoxen_WaterTrigger, engine::Instance, 40064)
 public:
  double riseAmt = 32, riseSpeed = 2, active = 0, fenkDisabled = 0;
  QLMR_VARS(riseAmt, riseSpeed, active, fenkDisabled)
  void ev_create() override;
  void ev_step() override;
  void ev_draw() override;
  void col_objPlayer(objPlayer& other);
};

class objDoxen_LighthouseTrigger : public engine::Instance {
  QLMR_OBJECT(objDoxen_LighthouseTrigger, engine::Instance, 40065)
 public:
  double active = 0;
  QLMR_VARS(active)
  void ev_create() override { active = 0; }
  void ev_step() override;
  void ev_alarm(int n) override;
  void col_objPlayer(objPlayer& other);
};

class objDoxen_KillerHighlighter : public engine::Instance {
  QLMR_OBJECT(objDoxen_KillerHighlighter, engine::Instance, 40066)
 public:
  double timer = 0;
  QLMR_VARS(timer)
  void ev_create() override;
  void ev_step() override { timer += 1; }
  void ev_room_start() override;
  QLMR_DRAWS_NOTHING(objDoxen_KillerHighlighter)
  void ev_draw_end() override;
};

class objDoxen_HighlighterMarker : public engine::Instance {
  QLMR_OBJECT(objDoxen_HighlighterMarker, engine::Instance, 40067)
};
class objDoxen_WhiteStripe : public engine::Instance {
  QLMR_OBJECT(objDoxen_WhiteStripe, engine::Instance, 40068)
};

namespace doxen {
// The lamp's strength for a pulse phase in degrees: 0.5 to 1.
inline double lightStrength(double counter) { return 0.75 + 0.25 * engine::dsin(counter); }
}  // namespace doxen
