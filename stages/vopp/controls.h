#pragma once
// The drawing stage's two tools. The up key switches between the eraser and
// the pencil (an even count of switches is the eraser); shoot throws an eraser
// or, held, lays one faint mark a step that a draw trigger later makes solid.
// Each tool has its own stock, shown in the top-left corner.
#include "engine/engine.h"
#include "gimmicks/objBlock.h"

class objBullet;

class objVopp_Select : public engine::Instance {
  QLMR_OBJECT(objVopp_Select, engine::Instance, 36000)
 public:
  double w = 0;  // switches made in this room
  QLMR_VARS(w)
  void ev_create() override;
  void ev_step() override;
};

class objVopp_EraserControl : public engine::Instance {
  QLMR_OBJECT(objVopp_EraserControl, engine::Instance, 36001)
 public:
  double amnt = 0;  // throws left
  QLMR_VARS(amnt)
  void ev_create() override;
  void ev_step() override;
  QLMR_DRAWS_NOTHING(objVopp_EraserControl)
  void ev_draw_gui() override;
};

class objVopp_DrawControl : public engine::Instance {
  QLMR_OBJECT(objVopp_DrawControl, engine::Instance, 36002)
 public:
  double amnt = 0;  // ink left, in marks
  double g = 0;     // 1 from a shoot press with the pencil until its release
  QLMR_VARS(amnt, g)
  void ev_create() override;
  void ev_step() override;
  QLMR_DRAWS_NOTHING(objVopp_DrawControl)
  void ev_draw_gui() override;
};

// What the pencil's marks become: an 8 by 8 block centred on its origin.
class objVopp_Draw : public objBlock {
  QLMR_OBJECT(objVopp_Draw, objBlock, 36003)
 public:
  void ev_create() override {}
};

// A pencil mark: faint and passable until a draw trigger makes it solid.
class objVopp_DrawInit : public engine::Instance {
  QLMR_OBJECT(objVopp_DrawInit, engine::Instance, 36004)
 public:
  void ev_create() override;
};

// The secret rooms' marker: while one exists the stage takes its dark look.
class objVopp_SecretRoom : public engine::Instance {
  QLMR_OBJECT(objVopp_SecretRoom, engine::Instance, 36005)
 public:
  bool made = false;  // its create event has run
  QLMR_VARS(made)
  void ev_create() override { made = true; }
  void ev_step() override;
};

// The thrown eraser: straight ahead at 16 pixels a step, renewing the double
// jump at the shoot refreshers it is about to reach and eating the Kid's shots.
class objVopp_Eraser : public engine::Instance {
  QLMR_OBJECT(objVopp_Eraser, engine::Instance, 36006)
 public:
  void ev_create() override;
  void ev_step() override;
  void col_objBullet(objBullet& other);
  void col_stop(engine::Instance& other);
  void col_boss(engine::Instance& other);
  void col_shatter(engine::Instance& other);
};

namespace vopp {
// The room's tool selector, or nullptr; the controls do nothing without one.
objVopp_Select* selector();
// The selected tool: even switch counts are the eraser.
bool eraserSelected(const objVopp_Select& s);
// The secret rooms' dark look: on while a secret-room marker exists.
bool secretLook();
// The same, for create events: a room's placed instances all exist before the
// first create event runs, so only a marker made earlier in the room counts.
bool secretLookAtCreate();
// The secret look is drawn: the secret room stands and a renderer shows it.
bool drawsSecretLook();
}  // namespace vopp
