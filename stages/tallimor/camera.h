#pragma once
// The course's camera: follows the Kid, or shows whole screens; eases, shakes,
// and narrows the active region around where it is heading.
#include "engine/engine.h"
#include "stages/tallimor/markers.h"

class objTallimorTransitionCamera : public engine::Instance {
  QLMR_OBJECT(objTallimorTransitionCamera, engine::Instance, 22010)
 public:
  double followPlayer = 0, dontDeactivate = 0, shake = 0, continuous = 0, transitioning = 1;
  double xTo = 0, yTo = 0, xToPrev = 0, yToPrev = 0;
  QLMR_VARS(followPlayer, dontDeactivate, shake, continuous, transitioning, xTo, yTo, xToPrev, yToPrev)
  void ev_create() override;
  void ev_room_start() override;
  void ev_step() override;
  void ev_end_step() override;
};

// Sets the camera's mode while the Kid stands in it.
class objTallimorCameraToggler : public engine::Instance {
  QLMR_OBJECT(objTallimorCameraToggler, engine::Instance, 22011)
 public:
  double toggle = 1;
  QLMR_VARS(toggle)
  void ev_step() override;
};

// Far scenery scrolling at 0.3 of the view.
class objTallimorParallax : public objTallimorDoNotDeactivate {
  QLMR_OBJECT(objTallimorParallax, objTallimorDoNotDeactivate, 22012)
 public:
  double bg_offset = 0;
  QLMR_VARS(bg_offset)
  void ev_step() override;
};

class objTallimorHills : public engine::Instance {
  QLMR_OBJECT(objTallimorHills, engine::Instance, 22013)
 public:
  void ev_create() override;
};
