#pragma once
// The card court: the crown that opens the door, the door itself, card blocks
// and spikes the king control slides, the kings, aces, queens and joker that
// drive them, the worn crown, the jack card over the gravity switches, and the
// queen's audience with its falling sword. Card spikes and blocks carry the
// offsets `xo`, `yo` of the place the king control slides them to.
#include "engine/engine.h"
#include "gimmicks/field_rotate.h"
#include "gimmicks/objBetterBlock.h"
#include "gimmicks/objPlayerKiller.h"
#include "player/objPlayer.h"
#include "stageflow/objSave.h"

// What the king controls read of the cards and spikes they slide.
struct CardOffsets {
  double xo = 0, yo = 0;
  virtual ~CardOffsets() = default;
};
// Places `inst` at lerp(start, start + offset, k).
void cardSlide(engine::Instance& inst, const CardOffsets& o, double k);

class obj_dorvimma_crown : public engine::Instance {
  QLMR_OBJECT(obj_dorvimma_crown, engine::Instance, 25570)
 public:
  double callmeishmael = 0;  // the bobbing phase, in degrees
  QLMR_VARS(callmeishmael)
  void ev_create() override { callmeishmael = 0; }
  void ev_step() override;
  void col_objPlayer(objPlayer& other);
};

class obj_dorvimma_door : public engine::Instance, public CardOffsets {
  QLMR_OBJECT(obj_dorvimma_door, engine::Instance, 25571)
 public:
  QLMR_VARS(xo, yo)
  void ev_create() override;
  void ev_end_step() override;
};

class obj_dorvimma_block : public objBetterBlock, public CardOffsets {
  QLMR_OBJECT(obj_dorvimma_block, objBetterBlock, 25572)
 public:
  QLMR_VARS(xo, yo)
  void ev_create() override;
};

// The card queen of the last card room: her speech, the sword, the way on.
class obj_dorvimma_her : public objPlayerKiller {
  QLMR_OBJECT(obj_dorvimma_her, objPlayerKiller, 25573)
 public:
  double index = -1;  // the dialogue frame shown, -1 for none
  double t = 0;
  QLMR_VARS(index, t)
  void ev_create() override;
  void ev_step() override;
  void ev_room_start() override;
  void ev_draw() override;
};

// The crown on the Kid's head.
class obj_dorvimma_crownbow : public engine::Instance {
  QLMR_OBJECT(obj_dorvimma_crownbow, engine::Instance, 25574)
 public:
  void ev_end_step() override { ev_user(0); }
  void ev_user(int n) override;
};

class obj_dorvimma_Jackofclubs : public engine::Instance {
  QLMR_OBJECT(obj_dorvimma_Jackofclubs, engine::Instance, 25575)
 public:
  void ev_draw() override;
};

class obj_dorvimma_sword : public engine::Instance {
  QLMR_OBJECT(obj_dorvimma_sword, engine::Instance, 25576)
 public:
  void col_objSaveBlocker(objSaveBlocker&) { vspeed = 0; }
  void col_objPlayer(objPlayer& other);
};

class obj_dorvimma_joker : public engine::Instance {
  QLMR_OBJECT(obj_dorvimma_joker, engine::Instance, 25577)
 public:
  double state = 0, hover = 0, xScaleStart = 1, img = 0;
  QLMR_VARS(state, hover, xScaleStart, img)
  void ev_create() override;
  void ev_end_step() override;
  void ev_draw() override;
  void col_objPlayer(objPlayer& other);
};

// ---- Kings ----------------------------------------------------------------------

// Slides its cards and spikes towards their offsets while a king is touched, back otherwise.
class DreamKingControl : public engine::Instance {
 public:
  double t = 0, touchPlayer = 0;
  void drive(double fall);
};

class obj_dorvimma_kingcontrol : public DreamKingControl {
  QLMR_OBJECT(obj_dorvimma_kingcontrol, engine::Instance, 25580)
 public:
  QLMR_VARS(t, touchPlayer)
  void ev_create() override;
  void ev_step() override;
};

class obj_dorvimma_kingcontroldoor : public DreamKingControl {
  QLMR_OBJECT(obj_dorvimma_kingcontroldoor, engine::Instance, 25581)
 public:
  QLMR_VARS(t, touchPlayer)
  void ev_create() override;
  void ev_step() override;
};

// A king card shows its face while the Kid touches it and reports to `Control`.
class DreamKingCard : public engine::Instance {
 public:
  double touchPlayer = 0, touchPlayerLast = 0;
  void card_create();
  void card_step();
  void card_touch(int controlKind);
  void ev_draw() override;
};

class obj_dorvimma_kingofhearts : public DreamKingCard {
  QLMR_OBJECT(obj_dorvimma_kingofhearts, engine::Instance, 25578)
 public:
  QLMR_VARS(touchPlayer, touchPlayerLast)
  void ev_create() override { card_create(); }
  void ev_step() override { card_step(); }
  void col_objPlayer(objPlayer&) { card_touch(obj_dorvimma_kingcontrol::kIndex); }
};

class obj_dorvimma_kingofheartsdoor : public DreamKingCard {
  QLMR_OBJECT(obj_dorvimma_kingofheartsdoor, engine::Instance, 25579)
 public:
  QLMR_VARS(touchPlayer, touchPlayerLast)
  void ev_create() override { card_create(); }
  void ev_step() override { card_step(); }
  void col_objPlayer(objPlayer&) { card_touch(obj_dorvimma_kingcontroldoor::kIndex); }
};

// ---- Aces -----------------------------------------------------------------------

class obj_dorvimma_aceofspades : public engine::Instance {
  QLMR_OBJECT(obj_dorvimma_aceofspades, engine::Instance, 25582)
 public:
  double flipped = 0, turn = 0, hover = 0, scale = 1;
  QLMR_VARS(flipped, turn, hover, scale)
  void ev_create() override;
  void ev_room_start() override { scale = image_xscale; }
  void ev_step() override;
  void col_objPlayer(objPlayer& other);
};

// Dresses the room's toggle spikes as black card spikes and takes away their
// shoot toggle: only the aces flip them here.
class obj_dorvimma_togglespikesprites : public engine::Instance {
  QLMR_OBJECT(obj_dorvimma_togglespikesprites, engine::Instance, 25583)
 public:
  void ev_room_start() override;
};

// ---- Queens ---------------------------------------------------------------------

class obj_dorvimma_queencontrol : public engine::Instance {
  QLMR_OBJECT(obj_dorvimma_queencontrol, engine::Instance, 25586)
 public:
  double diamonds = 0;  // 0: clubs face up; 1: diamonds face up
  QLMR_VARS(diamonds)
  void ev_create() override { diamonds = 0; }
  void ev_end_step() override;
};

// The two queens: touching the face-down one turns both over.
class DreamQueen : public engine::Instance {
 public:
  double hover = 0, img = 0;
  void queen_room_start(bool diamondsCard);
  void queen_end_step(bool diamondsCard);
  void ev_draw() override;
};

class obj_dorvimma_queenofclubs : public DreamQueen {
  QLMR_OBJECT(obj_dorvimma_queenofclubs, engine::Instance, 25584)
 public:
  QLMR_VARS(hover, img)
  void ev_room_start() override { queen_room_start(false); }
  void ev_end_step() override { queen_end_step(false); }
};

class obj_dorvimma_queenofdiamonds : public DreamQueen {
  QLMR_OBJECT(obj_dorvimma_queenofdiamonds, engine::Instance, 25585)
 public:
  QLMR_VARS(hover, img)
  void ev_room_start() override { queen_room_start(true); }
  void ev_end_step() override { queen_end_step(true); }
};

// ---- Card spikes ----------------------------------------------------------------

#define QLMR_CARD_SPIKE(Cls, Index)                        \
  class Cls : public objPlayerKiller, public CardOffsets { \
    QLMR_OBJECT(Cls, objPlayerKiller, Index)               \
   public:                                                 \
    QLMR_VARS(xo, yo)                                      \
    void ev_create() override {                            \
      xo = 0;                                              \
      yo = 0;                                              \
    }                                                      \
  };
QLMR_CARD_SPIKE(obj_dorvimma_sUp, 25587)
QLMR_CARD_SPIKE(obj_dorvimma_sDown, 25588)
QLMR_CARD_SPIKE(obj_dorvimma_sLeft, 25589)
QLMR_CARD_SPIKE(obj_dorvimma_sRight, 25590)
#undef QLMR_CARD_SPIKE

// Flies off to the right once the room's crown is taken.
class obj_dorvimma_sRight_CrownFly : public objPlayerKiller, public CardOffsets {
  QLMR_OBJECT(obj_dorvimma_sRight_CrownFly, objPlayerKiller, 25591)
 public:
  QLMR_VARS(xo, yo)
  void ev_create() override { xo = yo = 0; }
  void ev_step() override;
};

// The red and black spikes that the queen of diamonds slides out of and into
// the walls; no code of their own.
#define QLMR_QUEEN_SPIKE(Cls, Index) \
  class Cls : public objPlayerKiller { QLMR_OBJECT(Cls, objPlayerKiller, Index) };
QLMR_QUEEN_SPIKE(obj_dorvimma_sUpred, 25592)
QLMR_QUEEN_SPIKE(obj_dorvimma_sDownred, 25593)
QLMR_QUEEN_SPIKE(obj_dorvimma_sLeftred, 25594)
QLMR_QUEEN_SPIKE(obj_dorvimma_sRightred, 25595)
QLMR_QUEEN_SPIKE(obj_dorvimma_sUpblack, 25596)
QLMR_QUEEN_SPIKE(obj_dorvimma_sDownblack, 25597)
QLMR_QUEEN_SPIKE(obj_dorvimma_sLeftblack, 25598)
QLMR_QUEEN_SPIKE(obj_dorvimma_sRightblack, 25599)
#undef QLMR_QUEEN_SPIKE

// ---- Gravity card switch --------------------------------------------------------

// The rotate-kid arrows of the card room, with the card flip's sound.
class objRotateKidUpFenk : public objRotateKidUp {
  QLMR_OBJECT(objRotateKidUpFenk, objRotateKidUp, 25601)
 public:
  double thingy = engine::noone;  // the jack card shown for this spot
  QLMR_VARS(thingy)
  void col_objPlayer(objPlayer& other);
};

class objRotateKidDownFenk : public objRotateKidDown {
  QLMR_OBJECT(objRotateKidDownFenk, objRotateKidDown, 25602)
 public:
  void col_objPlayer(objPlayer& other);
};

// Puts a down arrow and a jack card on every up arrow, keeps the arrows out of
// reach during a turn and for 50 steps after, and bobs arrows and cards.
class obj_dorvimma_gravcontrol : public engine::Instance {
  QLMR_OBJECT(obj_dorvimma_gravcontrol, engine::Instance, 25600)
 public:
  double gargantuan = 0;  // bobbing phase, in degrees
  QLMR_VARS(gargantuan)
  void ev_room_start() override;
  void ev_end_step() override;
  QLMR_DRAWS_NOTHING(obj_dorvimma_gravcontrol)
};
