#pragma once
// The bedroom at night where the dream begins: the Kid walks to his bed, jumps
// in and falls asleep, the light goes out and the dream's first room starts.
#include "engine/engine.h"
#include "player/objPlayer.h"

// Runs the scene on one step counter; skip ends it at once.
class objCollab_IntroCutscene : public engine::Instance {
  QLMR_OBJECT(objCollab_IntroCutscene, engine::Instance, 25920)
 public:
  double time = 0;  // steps since the scene began (the game's name, not the global)
  QLMR_VARS(time)
  void ev_create() override;
  void ev_step() override;
  QLMR_DRAWS_NOTHING(objCollab_IntroCutscene)
  void ev_draw_end() override;
};

// Lies on the player start, so the scene begins in the room's first step.
class objCollab_IntroCutsceneSpawner : public engine::Instance {
  QLMR_OBJECT(objCollab_IntroCutsceneSpawner, engine::Instance, 25921)
 public:
  void col_objPlayer(objPlayer& other);
};

// The bedroom's set: bed (drawn over the Kid), door and lamp glow.
class obCollab_DurbiBed : public engine::Instance {
  QLMR_OBJECT(obCollab_DurbiBed, engine::Instance, 25922)
};
class objCollab_DurbiCollabDoor : public engine::Instance {
  QLMR_OBJECT(objCollab_DurbiCollabDoor, engine::Instance, 25923)
};
class objCollab_LampLight : public engine::Instance {
  QLMR_OBJECT(objCollab_LampLight, engine::Instance, 25924)
};

// The dark of the night over the whole room.
class objCollab_NightLight : public engine::Instance {
  QLMR_OBJECT(objCollab_NightLight, engine::Instance, 25925)
 public:
  void ev_create() override;
};

// The alarm clock on the bedside, silent tonight.
class obj_intro_alarm_small : public engine::Instance {
  QLMR_OBJECT(obj_intro_alarm_small, engine::Instance, 25926)
 public:
  void ev_create() override;
};
