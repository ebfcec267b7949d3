/*
 * Declares instances that do their work in overridden events and one collision method, keeping
 * their state in doubles that are listed again in QLMR_VARS. Several have no code of their own:
 * the marker counts by its mere presence, and the trees, lighthouse, sign and cylinder get their
 * looks at registration. Two handlers read the stage's shared fade, one for the background colour
 * and one for the screen shader.
 */
#pragma once
// What gives the stage its look: the drifting clouds kept across rooms, the
// trees and the lighthouse far behind, the bleaching handlers, the arrows, and
// the small props and zones.
#include "engine/engine.h"
#include "player/objPlayer.h"

class objDoxen_BgHandler : public engine::Instance {
  QLMR_OBJECT(objDoxen_BgHandler, engine::Instance, 40040)
 public:
  double timer = 0;
  QLMR_VARS(timer)
  void ev_create() override;
  void ev_step() override;
};

// While one of these exists the cloud handler keeps running; the first step without one ends it.
class objDoxen_BgMarker : public engine::Instance {
  QLMR_OBJECT(objDoxen_BgMarker, engine::Instance, 40041)
};
class objDoxen_BgTree : public engine::Instance {
  QLMR_OBJECT(objDoxen_BgTree, engine::Instance, 40042)
};
class objDoxen_Lighthouse : public engine::Instance {
  QLMR_OBJECT(objDoxen_Lighthouse, engine::Instance, 40043)
};

class objDoxen_BgColorHandler : public engine::Instance {
  QLMR_OBJECT(objDoxen_BgColorHandler, engine::Instance, 40044)
 public:
  // A copy of the shared fade, overwritten each step, so writing to it here changes nothing
  // lasting.
  double fade = 0;
  QLMR_VARS(fade)
  void ev_step() override;
};

class objDoxen_FadeShaderHandler : public engine::Instance {
  QLMR_OBJECT(objDoxen_FadeShaderHandler, engine::Instance, 40045)
 public:
  // The shader index is held as a double and cast to int before use; the three uniform handles are
  // looked up again on each post draw.
  double distAmt = 0.001, shader = -1, timer = 0, shader_param1 = -1, shader_param2 = -1, shader_param3 = -1;
  QLMR_VARS(distAmt, shader, timer, shader_param1, shader_param2, shader_param3)
  void ev_create() override;
  void ev_step() override;
  void ev_post_draw() override;
};

class objDoxen_Arrow : public engine::Instance {
  QLMR_OBJECT(objDoxen_Arrow, engine::Instance, 40046)
 public:
  // startX is the centre of the sway, taken from x at creation; moving x later has no effect, as
  // ev_step recomputes it from startX.
  double startX = 0, amplitude = 8;
  QLMR_VARS(startX, amplitude)
  void ev_create() override;
  void ev_step() override;
};

class objDoxenCogDisable : public engine::Instance {
  QLMR_OBJECT(objDoxenCogDisable, engine::Instance, 40047)
 public:
  void col_objPlayer(objPlayer& other);
};

class objDoxenHintStar : public engine::Instance {
  QLMR_OBJECT(objDoxenHintStar, engine::Instance, 40048)
 public:
  double t = 0;
  QLMR_VARS(t)
  void ev_create() override;
};
class objDoxenHintSign : public engine::Instance {
  QLMR_OBJECT(objDoxenHintSign, engine::Instance, 40049)
};
class objDoxen_RustedCylinder : public engine::Instance {
  QLMR_OBJECT(objDoxen_RustedCylinder, engine::Instance, 40050)
};
