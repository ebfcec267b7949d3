#pragma once
// Card-suit blocks A to D: each suit is either solid (a moving-family block,
// or for C's spike a killer) or a ghost drawn far behind that nothing meets.
// A card trigger turns its own suit solid and the other three into ghosts,
// disables its own suit's triggers and enables the others'.
#include "engine/engine.h"
#include "gimmicks/objBetterBlock.h"
#include "gimmicks/objPlayerKiller.h"

// The bounce of a moving card block off solid instances, in either form.
void melbovoCardBounce(engine::Instance& self);

#define QLMR_MELBOVO_CARD(Name, Index)                                    \
  class Name : public objBetterBlock {                                    \
    QLMR_OBJECT(Name, objBetterBlock, Index)                              \
   public:                                                                \
    void col_block(engine::Instance&) { melbovoCardBounce(*this); }       \
  };                                                                      \
  class Name##Off : public engine::Instance {                             \
    QLMR_OBJECT(Name##Off, engine::Instance, Index + 10)                  \
   public:                                                                \
    void ev_step() override {                                             \
      if (engine::rgt(image_alpha, 0.5)) image_alpha -= 0.025;            \
    }                                                                     \
    void col_block(engine::Instance&) { melbovoCardBounce(*this); }       \
  };
QLMR_MELBOVO_CARD(objMelbovoCardBlockA, 53030)
QLMR_MELBOVO_CARD(objMelbovoCardBlockB, 53031)
QLMR_MELBOVO_CARD(objMelbovoCardBlockC, 53032)
QLMR_MELBOVO_CARD(objMelbovoCardBlockD, 53033)
#undef QLMR_MELBOVO_CARD

class objMelbovoCardSpikeC : public objPlayerKiller {
  QLMR_OBJECT(objMelbovoCardSpikeC, objPlayerKiller, 53034)
};
class objMelbovoCardSpikeCOff : public engine::Instance {
  QLMR_OBJECT(objMelbovoCardSpikeCOff, engine::Instance, 53044)
 public:
  void ev_step() override {
    if (engine::rgt(image_alpha, 0.5)) image_alpha -= 0.025;
  }
};

// One trigger per suit (0 = A ... 3 = D), alike but for the suit.
class MelbovoCardTrigger : public engine::Instance {
 public:
  using Parent = engine::Instance;
  double enabled = 1, wobbleV_speed = 0, wobbleV_distance = 2, aaV = 0, newY = 0;
  QLMR_VARS(enabled, wobbleV_speed, wobbleV_distance, aaV, newY)
  void ev_create() override;
  void ev_step() override;
  void ev_draw() override;
  void ev_user(int n) override;
  void col_kid(engine::Instance&) { event_user(0); }
  void col_balloon(engine::Instance& balloon);
  virtual int suit() const = 0;
};

#define QLMR_MELBOVO_TRIGGER(Name, Index, Suit)   \
  class Name : public MelbovoCardTrigger {        \
    QLMR_OBJECT(Name, engine::Instance, Index)    \
   public:                                        \
    int suit() const override { return Suit; }    \
  };
QLMR_MELBOVO_TRIGGER(objMelbovoCardBlockTriggerA, 53050, 0)
QLMR_MELBOVO_TRIGGER(objMelbovoCardBlockTriggerB, 53051, 1)
QLMR_MELBOVO_TRIGGER(objMelbovoCardBlockTriggerC, 53052, 2)
QLMR_MELBOVO_TRIGGER(objMelbovoCardBlockTriggerD, 53053, 3)
#undef QLMR_MELBOVO_TRIGGER
