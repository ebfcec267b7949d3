#pragma once
// Alphabet Blocks: every obstacle is a 32-pixel letter tile in one of four
// colours that is, underneath, an ordinary gimmick (A a cherry, B a breakable
// block, E a warp ...). While the Kid stands in the eye, the letters that take
// part in the eye swap show the sprite of what they really are.
//
// One family class per letter holds the shared code; the table TOBB_LETTERS
// below has one row per object (colour, letter, turn, family, index, sprite),
// and the family's setup() gives every member the same flags.
#include <type_traits>

#include "assets/ids/tobb.h"
#include "engine/engine.h"
#include "gimmicks/block_simple.h"
#include "gimmicks/field_refreshers.h"
#include "gimmicks/field_rotate.h"
#include "gimmicks/field_vines.h"
#include "gimmicks/field_water.h"
#include "gimmicks/hazard_cherries.h"
#include "gimmicks/hazard_triggers.h"
#include "gimmicks/objBlock.h"
#include "player/objPlayer.h"
#include "stageflow/objWarps.h"

// The two variables of the eye swap. `static` is a C++ word, so the field is
// `isStatic`; the dump shows it under the game's name.
struct TobbSwapState {
  double swapped = 0, isStatic = 0;
};

template <class P>
class TobbLetter : public P, public TobbSwapState {
 public:
  void dump_vars(engine::VarSink& s) const override {
    P::dump_vars(s);
    s.put("swapped", swapped);
    s.put("static", isStatic);
  }

 protected:
  void swapInit() {
    swapped = 0;
    isStatic = 0;
  }
  // The eye swap: show `trueSprite` while the eye holds, the object's own
  // sprite again once it lets go. The way back ignores `static`. Answers +1
  // when it revealed, -1 when it disguised again, 0 otherwise.
  int eyeSwap(int trueSprite);
  // The same pair acting on `visible` (the fake letters vanish in the eye).
  int eyeSwapVisible();
};

// A letter whose parent already carries the swap state keeps it; any other
// parent gets it added.
template <class P>
using TobbSwapped = std::conditional_t<std::is_base_of_v<TobbSwapState, P>, P, TobbLetter<P>>;

namespace tobb {
int ownSprite(const engine::Instance& i);
}

// ---- families ----------------------------------------------------------------

// Colour walls and the letters D, Y and Z: solid blocks without code.
class TobbWall : public objBlock {
 public:
  using GameParent = objBlock;
  static void setup(engine::ObjectDef& d);
};

class TobbCherryLetter : public TobbLetter<objCherry> {  // A
 public:
  using GameParent = objCherry;
  static void setup(engine::ObjectDef& d);
  void ev_create() override;
  void ev_step() override;
};

class TobbBreakLetter : public TobbLetter<objBreakableBlock> {  // B
 public:
  using GameParent = objBreakableBlock;
  static void setup(engine::ObjectDef& d);
  void ev_create() override { swapInit(); }
  void ev_step() override;
};

class TobbSlideLetter : public TobbLetter<objSlideBlockR> {  // C: pushes right
 public:
  using GameParent = objSlideBlockR;
  static void setup(engine::ObjectDef& d);
  void ev_create() override;
  void ev_step() override;
};

// C turned down: pushes left; the blue, green and red ones turn into another
// letter once switch-board entry `trg` is set.
class TobbSlideDownLetter : public TobbLetter<objSlideBlockL> {
 public:
  using GameParent = objSlideBlockL;
  double trg = 0, triggered = 0;
  static void setup(engine::ObjectDef& d);
  void dump_vars(engine::VarSink& s) const override;
  void ev_create() override;
  void ev_step() override;
};

class TobbWarpLetter : public TobbLetter<objWarp> {  // E
 public:
  using GameParent = objWarp;
  static void setup(engine::ObjectDef& d);
  void ev_create() override;
  void ev_step() override;
};

class TobbFakeLetter : public TobbLetter<objBlockFake> {  // F
 public:
  using GameParent = objBlockFake;
  static void setup(engine::ObjectDef& d);
  void ev_create() override { swapInit(); }
  void ev_step() override;
};

class TobbFlipUpLetter : public TobbLetter<objRotateKidUp> {  // G: back to normal gravity
 public:
  using GameParent = objRotateKidUp;
  static void setup(engine::ObjectDef& d);
  void dump_vars(engine::VarSink& s) const override;
  void ev_create() override;
  void ev_step() override;
  void col_objPlayer(objPlayer& other);
};

class TobbFlipDownLetter : public TobbLetter<objRotateKidDown> {  // G turned down: flips gravity
 public:
  using GameParent = objRotateKidDown;
  static void setup(engine::ObjectDef& d);
  void dump_vars(engine::VarSink& s) const override;
  void ev_create() override;
  void ev_step() override;
  void col_objPlayer(objPlayer& other);
};

class TobbHighGravLetter : public engine::Instance {  // H
 public:
  using GameParent = engine::Instance;
  static void setup(engine::ObjectDef& d);
  void col_objPlayer(objPlayer& other);
};

class TobbInvisLetter : public objBlockInvis {  // I: hidden until the Kid comes up against it
 public:
  using GameParent = objBlockInvis;
  static void setup(engine::ObjectDef& d);
  void ev_step() override;
};

class TobbInvisShownLetter : public objBlockInvis {  // I Vis: the same block, shown from the start
 public:
  using GameParent = objBlockInvis;
  static void setup(engine::ObjectDef& d);
};

class TobbSpringLetter : public TobbLetter<objBoosterBlock> {  // J: launches against gravity
 public:
  using GameParent = objBoosterBlock;
  static void setup(engine::ObjectDef& d);
  void ev_create() override;
  void ev_step() override;
  void col_objPlayer(objPlayer& other);
};

class TobbSpringDownLetter : public TobbSpringLetter {  // J turned down: launches with gravity
 public:
  static void setup(engine::ObjectDef& d);
  void ev_step() override;
  void col_objPlayer(objPlayer& other);
};

class TobbKeyLetter : public objBlock {  // K
 public:
  using GameParent = objBlock;
  static void setup(engine::ObjectDef& d);
  void col_objPlayer(objPlayer& other);
};

class TobbLockLetter : public objBlock {  // L
 public:
  using GameParent = objBlock;
  static void setup(engine::ObjectDef& d);
  void col_objPlayer(objPlayer& other);
};

class TobbPushLetter : public TobbLetter<objPushBlock> {  // M
 public:
  using GameParent = objPushBlock;
  static void setup(engine::ObjectDef& d);
  void ev_create() override;
  void ev_step() override;
};

class TobbNormalLetter : public engine::Instance {  // N: the Kid's movement back to its defaults
 public:
  using GameParent = engine::Instance;
  static void setup(engine::ObjectDef& d);
  void col_objPlayer(objPlayer& other);
};

class TobbOneJumpLetter : public engine::Instance {  // O
 public:
  using GameParent = engine::Instance;
  static void setup(engine::ObjectDef& d);
  void col_objPlayer(objPlayer& other);
};

class TobbPlatformLetter : public TobbLetter<objPlatform> {  // P
 public:
  using GameParent = objPlatform;
  static void setup(engine::ObjectDef& d);
  void ev_create() override;
  void ev_step() override;
};

class TobbQuickLetter : public engine::Instance {  // Q
 public:
  using GameParent = engine::Instance;
  static void setup(engine::ObjectDef& d);
  void col_objPlayer(objPlayer& other);
};

class TobbRefreshLetter : public TobbLetter<objJumpRefresher> {  // R
 public:
  using GameParent = objJumpRefresher;
  static void setup(engine::ObjectDef& d);
  void ev_create() override;
  void ev_step() override;
};

class TobbSaveLetter : public TobbLetter<engine::Instance> {  // S
 public:
  using GameParent = engine::Instance;
  double canSave = 1, grav = 1;
  static void setup(engine::ObjectDef& d);
  void dump_vars(engine::VarSink& s) const override;
  void ev_create() override;
  void ev_step() override;
  void ev_user(int n) override;
  void ev_alarm(int n) override;
  void ev_animation_end() override;
  void col_objBullet(objBullet& other);
  void col_objPlayer(objPlayer& other);
};

// T in red: the touch trigger with the plain swap.
class TobbPlainTriggerLetter : public TobbLetter<objFreeTrigger> {
 public:
  using GameParent = objFreeTrigger;
  static void setup(engine::ObjectDef& d);
  void ev_create() override;
  void ev_step() override;
};

// T in blue, green and yellow: in the eye they show their number, and in the
// maze a trigger already touched hides.
class TobbTriggerLetter : public TobbLetter<objFreeTrigger> {
 public:
  using GameParent = objFreeTrigger;
  double number = 0;
  static void setup(engine::ObjectDef& d);
  void dump_vars(engine::VarSink& s) const override;
  void ev_create() override;
  void ev_step() override;
  void ev_draw() override { draw_self(); }
  void ev_draw_end() override;
};

class TobbUnlimitedLetter : public engine::Instance {  // U
 public:
  using GameParent = engine::Instance;
  static void setup(engine::ObjectDef& d);
  void col_objPlayer(objPlayer& other);
};

class TobbVineLetter : public TobbLetter<objWalljumpR> {  // V: holds the Kid on its left face
 public:
  using GameParent = objWalljumpR;
  static void setup(engine::ObjectDef& d);
  void ev_create() override { swapInit(); }
  void ev_step() override;
};

class TobbVineDownLetter : public TobbLetter<objWalljumpL> {  // V turned down: its right face
 public:
  using GameParent = objWalljumpL;
  static void setup(engine::ObjectDef& d);
  void ev_create() override { swapInit(); }
  void ev_step() override;
};

class TobbWaterLetter : public TobbLetter<objWater> {  // W
 public:
  using GameParent = objWater;
  static void setup(engine::ObjectDef& d);
  void ev_create() override { swapInit(); }
  void ev_step() override;
};

class TobbKillerLetter : public TobbLetter<objBlock> {  // X
 public:
  using GameParent = objBlock;
  static void setup(engine::ObjectDef& d);
  void ev_create() override { swapInit(); }
  void ev_step() override;
  void col_objPlayer(objPlayer& other);
};

// ---- the table ---------------------------------------------------------------

// The four colours of one letter and turn: objTobb<Colour><Letter><Turn> with
// sprite sprTobb<initial><Letter><Turn>, at indices I to I + 3.
#define TOBB_FOUR(ROW, LETTER, TURN, FAM, FIRST)                                 \
  ROW(objTobbBlue##LETTER##TURN, FAM, (FIRST) + 0, sprTobbB##LETTER##TURN)   \
  ROW(objTobbGreen##LETTER##TURN, FAM, (FIRST) + 1, sprTobbG##LETTER##TURN)  \
  ROW(objTobbRed##LETTER##TURN, FAM, (FIRST) + 2, sprTobbR##LETTER##TURN)    \
  ROW(objTobbYellow##LETTER##TURN, FAM, (FIRST) + 3, sprTobbY##LETTER##TURN)

// clang-format off
#define TOBB_LETTERS(ROW)                                   \
  TOBB_FOUR(ROW, , , TobbWall, 43010)                       \
  TOBB_FOUR(ROW, A, , TobbCherryLetter, 43020)              \
  TOBB_FOUR(ROW, B, , TobbBreakLetter, 43030)               \
  TOBB_FOUR(ROW, B, Right, TobbBreakLetter, 43034)          \
  TOBB_FOUR(ROW, B, Down, TobbBreakLetter, 43038)           \
  TOBB_FOUR(ROW, B, Left, TobbBreakLetter, 43042)           \
  TOBB_FOUR(ROW, C, , TobbSlideLetter, 43050)               \
  TOBB_FOUR(ROW, C, Down, TobbSlideDownLetter, 43054)       \
  TOBB_FOUR(ROW, D, , TobbWall, 43060)                      \
  TOBB_FOUR(ROW, E, , TobbWarpLetter, 43070)                \
  TOBB_FOUR(ROW, F, , TobbFakeLetter, 43080)                \
  TOBB_FOUR(ROW, F, Right, TobbFakeLetter, 43084)           \
  TOBB_FOUR(ROW, F, Down, TobbFakeLetter, 43088)            \
  TOBB_FOUR(ROW, F, Left, TobbFakeLetter, 43092)            \
  TOBB_FOUR(ROW, G, , TobbFlipUpLetter, 43100)              \
  TOBB_FOUR(ROW, G, Down, TobbFlipDownLetter, 43104)        \
  TOBB_FOUR(ROW, H, , TobbHighGravLetter, 43110)            \
  TOBB_FOUR(ROW, I, , TobbInvisLetter, 43120)               \
  ROW(objTobbBlueIVis, TobbInvisShownLetter, 43124, sprTobbBI)   \
  ROW(objTobbGreenIVis, TobbInvisShownLetter, 43125, sprTobbGI)  \
  ROW(objTobbRedIVis, TobbInvisShownLetter, 43126, sprTobbRI)    \
  ROW(objTobbYellowIVis, TobbInvisShownLetter, 43127, sprTobbYI) \
  TOBB_FOUR(ROW, J, , TobbSpringLetter, 43130)              \
  TOBB_FOUR(ROW, J, Down, TobbSpringDownLetter, 43134)      \
  TOBB_FOUR(ROW, K, , TobbKeyLetter, 43140)                 \
  TOBB_FOUR(ROW, L, , TobbLockLetter, 43150)                \
  TOBB_FOUR(ROW, Y, , TobbWall, 43160)                      \
  TOBB_FOUR(ROW, Z, , TobbWall, 43170)                      \
  TOBB_FOUR(ROW, M, , TobbPushLetter, 44010)                \
  TOBB_FOUR(ROW, M, Right, TobbPushLetter, 44014)           \
  TOBB_FOUR(ROW, M, Down, TobbPushLetter, 44018)            \
  TOBB_FOUR(ROW, M, Left, TobbPushLetter, 44022)            \
  TOBB_FOUR(ROW, N, , TobbNormalLetter, 44030)              \
  TOBB_FOUR(ROW, O, , TobbOneJumpLetter, 44040)             \
  TOBB_FOUR(ROW, P, , TobbPlatformLetter, 44050)            \
  TOBB_FOUR(ROW, Q, , TobbQuickLetter, 44060)               \
  TOBB_FOUR(ROW, R, , TobbRefreshLetter, 44070)             \
  TOBB_FOUR(ROW, S, , TobbSaveLetter, 44080)                \
  ROW(objTobbBlueT, TobbTriggerLetter, 44090, sprTobbBT)     \
  ROW(objTobbGreenT, TobbTriggerLetter, 44091, sprTobbGT)    \
  ROW(objTobbRedT, TobbPlainTriggerLetter, 44092, sprTobbRT) \
  ROW(objTobbYellowT, TobbTriggerLetter, 44093, sprTobbYT)   \
  TOBB_FOUR(ROW, U, , TobbUnlimitedLetter, 44100)           \
  TOBB_FOUR(ROW, V, , TobbVineLetter, 44110)                \
  TOBB_FOUR(ROW, V, Down, TobbVineDownLetter, 44114)        \
  TOBB_FOUR(ROW, W, , TobbWaterLetter, 44120)               \
  TOBB_FOUR(ROW, W, Right, TobbWaterLetter, 44124)          \
  TOBB_FOUR(ROW, W, Down, TobbWaterLetter, 44128)           \
  TOBB_FOUR(ROW, W, Left, TobbWaterLetter, 44132)           \
  TOBB_FOUR(ROW, X, , TobbKillerLetter, 44140)              \
  TOBB_FOUR(ROW, X, Right, TobbKillerLetter, 44144)
// clang-format on

#define TOBB_DECLARE_LETTER(Cls, Fam, I, Spr) \
  class Cls : public Fam {                    \
    QLMR_OBJECT(Cls, Fam::GameParent, I)      \
  };
TOBB_LETTERS(TOBB_DECLARE_LETTER)
#undef TOBB_DECLARE_LETTER
