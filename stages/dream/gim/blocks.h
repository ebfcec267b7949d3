#pragma once
// Moving blocks that wait for their entry of the switch board, then start once
// and for good: by fixed speeds, by a speed in a direction, or along a path.
#include "engine/engine.h"
#include "gimmicks/objBetterBlock.h"

// Shared code of the two trigger blocks; not a game object of its own.
class DreamTriggerBlock : public objBetterBlock {
 public:
  double trg = 0, v = 0, h = 0, dir = 0, spd = 0, path = -1, pathSpeed = 0, triggered = 0;
  void trigger_create();
  // Starts the block when its entry is set; true on the step it starts.
  bool start_when_triggered();
};

// The sounding kind: a loop plays from the start until its path ends or it goes.
class objFenkBetterBlockTrigger : public DreamTriggerBlock {
  QLMR_OBJECT(objFenkBetterBlockTrigger, objBetterBlock, 25500)
 public:
  double sound = -1;
  QLMR_VARS(trg, v, h, dir, spd, path, pathSpeed, triggered, sound)
  void ev_create() override;
  void ev_step() override;
  void ev_path_end() override { stop_loop(); }
  void ev_destroy() override { stop_loop(); }
  void ev_room_end() override { instance_destroy(); }

 private:
  void stop_loop();
};

class objTibboBetterBlockTrigger : public DreamTriggerBlock {
  QLMR_OBJECT(objTibboBetterBlockTrigger, objBetterBlock, 25501)
 public:
  QLMR_VARS(trg, v, h, dir, spd, path, pathSpeed, triggered)
  void ev_create() override { trigger_create(); }
  void ev_step() override { start_when_triggered(); }
};
