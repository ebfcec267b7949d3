#pragma once
// The letter-block stage's machinery around its letters: the eye that unmasks
// them, the secret, the objects that wait for a switch-board entry and then act
// once (triggerable blocks, placeholders, hidden killers, a hidden trigger and
// a hidden exit), the sound cue of each room and the clear room's flying frame.
// Watchers read their entry in their Step; the triggers set it in their
// collision events, so every watcher acts in the step after the touch.
#include "assets/ids/blocks.h"
#include "assets/ids/tobb.h"
#include "engine/engine.h"
#include "stageflow/objItems.h"
#include "stages/tobb/letters.h"

// While the Kid stands in its middle band, every letter shows what it is.
class objTobbEye : public engine::Instance {
  QLMR_OBJECT(objTobbEye, engine::Instance, 43000)
 public:
  void ev_step() override;
};

// The stage's secret item; everything comes from its parent.
class objTobbABC : public objVashmereSecretItem {
  QLMR_OBJECT(objTobbABC, objVashmereSecretItem, 43001)
};

// A killer dressed as a colour wall that turns into `objToCreate`.
class TobbTriggerable : public objKillerTrigger {
 public:
  using GameParent = objKillerTrigger;
  using Parent = objKillerTrigger;
  double objToCreate = -1;
  QLMR_VARS(objToCreate)
  static void setup(engine::ObjectDef& d);
  void ev_step() override;
};
#define TOBB_TRIGGERABLES(ROW)                              \
  ROW(objTobbBlueTriggerable, TobbTriggerable, 43200, sprTobbB)   \
  ROW(objTobbGreenTriggerable, TobbTriggerable, 43201, sprTobbG)  \
  ROW(objTobbRedTriggerable, TobbTriggerable, 43202, sprTobbR)    \
  ROW(objTobbYellowTriggerable, TobbTriggerable, 43203, sprTobbY)
#define TOBB_DECLARE_ROW(Cls, Fam, I, Spr) \
  class Cls : public Fam {                 \
    QLMR_OBJECT(Cls, Fam::GameParent, I)   \
  };
TOBB_TRIGGERABLES(TOBB_DECLARE_ROW)

// An invisible placeholder that puts `objToCreate` in its cell.
class objTobbGenericBlockTrigger : public engine::Instance {
  QLMR_OBJECT(objTobbGenericBlockTrigger, engine::Instance, 43210)
 public:
  double trg = 0, xoffset = 0, yoffset = 0, objToCreate = -1, triggered = 0;
  QLMR_VARS(trg, xoffset, yoffset, objToCreate, triggered)
  void ev_create() override;
  void ev_step() override;
};

// A hidden red X: shown on entry `trg1`, replaced on entry `trg2`.
template <class X>
class TobbDoubleTrigger : public X {
 public:
  double trg1 = 0, trg2 = 0, xoffset = 0, yoffset = 0, objToCreate = -1, triggered = 0, triggered2 = 0;
  void dump_vars(engine::VarSink& s) const override;
  void ev_create() override;
  void ev_step() override;
};
class objTobbDoubleTriggerX : public TobbDoubleTrigger<objTobbRedX> {
  QLMR_OBJECT(objTobbDoubleTriggerX, objTobbRedX, 43211)
};
class objTobbDoubleTriggerXRight : public TobbDoubleTrigger<objTobbRedXRight> {
  QLMR_OBJECT(objTobbDoubleTriggerXRight, objTobbRedXRight, 43212)
};

// A hidden green T: entry `revealTrg` shows it and makes `newTrg` its entry.
class objTobbTriggeredTrigger : public objTobbGreenT {
  QLMR_OBJECT(objTobbTriggeredTrigger, objTobbGreenT, 43213)
 public:
  double revealTrg = 0, newTrg = 99, triggered = 0;
  void dump_vars(engine::VarSink& s) const override;
  void ev_create() override;
  void ev_step() override;
  void ev_room_start() override;
};

// A hidden blue E that shows itself on entry `trg`; it warps while hidden too.
class objTobbTriggerVisibleBlueE : public objTobbBlueE {
  QLMR_OBJECT(objTobbTriggerVisibleBlueE, objTobbBlueE, 43214)
 public:
  double trg = 0, triggered = 0;
  void dump_vars(engine::VarSink& s) const override;
  void ev_create() override;
  void ev_step() override;
};

// One sound cue a room: each watched entry sounds once per visit, in
// ascending order within a step.
class TobbSoundCue : public engine::Instance {
 public:
  using GameParent = engine::Instance;
  using Parent = engine::Instance;
  double trig1 = 0, trig2 = 0, trig3 = 0, trig4 = 0;
  void dump_vars(engine::VarSink& s) const override;  // the flags of the watched entries
  static void setup(engine::ObjectDef& d);
  void ev_create() override;
  void ev_step() override;
};
#define TOBB_CUES(ROW)                                      \
  ROW(objTobbTutorialSounds, TobbSoundCue, 43220, sprTriggerMask) \
  ROW(objTobbFitSounds, TobbSoundCue, 43221, sprTriggerMask)      \
  ROW(objTobbMazeSounds, TobbSoundCue, 43222, sprTriggerMask)     \
  ROW(objTobbClearSounds, TobbSoundCue, 43223, sprTriggerMask)
TOBB_CUES(TOBB_DECLARE_ROW)

// The clear room's frame: walls until entry `trg` is set, then every block
// flies at where the Kid stood, all arriving together 100 steps later.
template <class Wall>
class TobbMoving : public Wall {
 public:
  using GameParent = Wall;
  double trg = 0, triggered = 0, px = 0, py = 0;
  void dump_vars(engine::VarSink& s) const override;
  static void setup(engine::ObjectDef& d);
  void ev_create() override;
  void ev_step() override;
};
#define TOBB_MOVING(ROW)                                               \
  ROW(objTobbBlueMoving, TobbMoving<objTobbBlue>, 43230, sprTobbB)     \
  ROW(objTobbGreenMoving, TobbMoving<objTobbGreen>, 43231, sprTobbG)   \
  ROW(objTobbRedMoving, TobbMoving<objTobbRed>, 43232, sprTobbR)       \
  ROW(objTobbYellowMoving, TobbMoving<objTobbYellow>, 43233, sprTobbY)
#define TOBB_DECLARE_MOVING(Cls, Fam, I, Spr) \
  class Cls : public Fam {                    \
    QLMR_OBJECT(Cls, Fam::GameParent, I)      \
  };
TOBB_MOVING(TOBB_DECLARE_MOVING)
#undef TOBB_DECLARE_MOVING
#undef TOBB_DECLARE_ROW
