#pragma once
// The stage's backdrop: two drifting tiled layers with a tunnel of frames cut
// out of the front one. The pulsing controller keeps the stage clock running
// from room to room; the alternative one zooms steadily at its room's rate `d`
// and starts the clock again in the next room. Skip cycles the effect speed,
// which the speed label names for a moment.
#include <string>

#include "engine/engine.h"

namespace jesk {
// What the two controllers share: the picture and the skip button. Not an
// object of its own; each controller is a root object.
class Backdrop : public engine::Instance {
 public:
  using Parent = engine::Instance;
  double rectAngle = 0;  // tunnel phase: each ring's scale and turn
  double bg = -1;        // the surface the front layer is cut on
  QLMR_VARS(rectAngle, bg)
  void ev_create() override;
  void ev_destroy() override;
  void ev_draw() override;

 protected:
  void skipButton();
  // The front layer with the tunnel cut out, drawn into `bg`.
  void drawFrontLayer();
};
}  // namespace jesk

class objJeskBGController : public jesk::Backdrop {
  QLMR_OBJECT(objJeskBGController, jesk::Backdrop, 33060)
 public:
  void ev_step() override;
  void ev_room_start() override;
  void ev_room_end() override;
};

class objJeskBGContAlt : public jesk::Backdrop {
  QLMR_OBJECT(objJeskBGContAlt, jesk::Backdrop, 33061)
 public:
  double d = 1;  // tunnel rate, negative runs it outwards
  QLMR_VARS(d)
  void ev_create() override;
  void ev_step() override;
  void ev_room_start() override;
  void ev_room_end() override;
};

class objJeskSpeedText : public engine::Instance {
  QLMR_OBJECT(objJeskSpeedText, engine::Instance, 33062)
 public:
  double t = 0;
  std::string text;
  QLMR_VARS(t, text)
  void ev_create() override;
  QLMR_DRAWS_NOTHING(objJeskSpeedText)
  void ev_draw_gui() override;
};
