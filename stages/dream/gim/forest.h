#pragma once
// What the wide forest room holds: its camera and drifting fog, the leaves fields
// with their leaves, the cherries still, on paths and in rings, the falling saws
// and their spawner, the muncher, the leaves sound and the wind lines. The
// leaves, the leaves sound and the wind line also serve the sixth star stage.
#include <vector>

#include "assets/ids/dream_gim.h"
#include "engine/engine.h"
#include "gimmicks/block_simple.h"
#include "gimmicks/hazard_muncher.h"
#include "gimmicks/objPlayerKiller.h"
#include "player/objPlayer.h"

// ---- Camera and fog -----------------------------------------------------------

class obj_ebbo_forestcam : public engine::Instance {
  QLMR_OBJECT(obj_ebbo_forestcam, engine::Instance, 25520)
 public:
  double foggy = 0, xprev = 0, yprev = 0, xchange = 0, ychange = 0;
  QLMR_VARS(foggy, xprev, yprev, xchange, ychange)
  void ev_room_start() override;
  void ev_end_step() override;
  QLMR_DRAWS_NOTHING(obj_ebbo_forestcam)

 private:
  void follow_kid();
  void scroll_layers();
};

// One fog image drawn three times across the view, drifting right and wrapped
// back by one width once it has drifted that far.
class DreamFogDrawer : public engine::Instance {
 public:
  void fog_draw(int bg, double& offset);
};

class obj_ebbo_drawfogger : public DreamFogDrawer {
  QLMR_OBJECT(obj_ebbo_drawfogger, engine::Instance, 25521)
 public:
  double fogger = 0;
  QLMR_VARS(fogger)
  void ev_create() override { fogger = 0; }
  void ev_end_step() override { fogger += 0.665; }
  void ev_draw() override { fog_draw(bg_ebbo_fogger, fogger); }
};

class obj_ebbo_drawfoggest : public DreamFogDrawer {
  QLMR_OBJECT(obj_ebbo_drawfoggest, engine::Instance, 25522)
 public:
  double foggest = 0;
  QLMR_VARS(foggest)
  void ev_create() override { foggest = 0; }
  void ev_end_step() override { foggest += 0.835; }
  void ev_draw() override { fog_draw(bg_ebbo_foggest, foggest); }
};

class obj_ebbo_drawbigfog : public DreamFogDrawer {
  QLMR_OBJECT(obj_ebbo_drawbigfog, engine::Instance, 25523)
 public:
  double foggest = 0;
  QLMR_VARS(foggest)
  void ev_create() override { foggest = 0; }
  void ev_end_step() override { foggest += 1; }
  void ev_draw() override { fog_draw(bg_ebbo_BiggFog, foggest); }
};

// ---- Leaves fields ------------------------------------------------------------

class objDulvaLeaf : public engine::Instance {
  QLMR_OBJECT(objDulvaLeaf, engine::Instance, 25530)
 public:
  double angle = 0, ymax = 620, xmax = -1;
  QLMR_VARS(angle, ymax, xmax)
  void ev_create() override;
  void ev_step() override;
};

// What a leaves field adds to its parent field: leaves at room start, and one
// more on its upstream edge each time its timer runs out.
struct LeavesKind {
  bool vertical;  // leaves move along y (up and down fields)
  double dir;     // +1 down or right, -1 up or left
};
void leavesCreate(engine::Instance& field, const LeavesKind& k);
void leavesRoomStart(engine::Instance& field, const LeavesKind& k);
void leavesAlarm(engine::Instance& field, const LeavesKind& k);

#define QLMR_LEAVES_FIELD(Cls, ParentCls, Index, Vertical, Dir, Hsp)             \
  class Cls : public ParentCls {                                                 \
    QLMR_OBJECT(Cls, ParentCls, Index)                                           \
   public:                                                                       \
    static constexpr LeavesKind kKind{Vertical, Dir};                            \
    void ev_create() override {                                                  \
      ParentCls::ev_create();                                                    \
      set_push();                                                                \
      leavesCreate(*this, kKind);                                                \
    }                                                                            \
    void ev_room_start() override { leavesRoomStart(*this, kKind); }             \
    void ev_alarm(int n) override {                                              \
      if (n == 0) leavesAlarm(*this, kKind);                                     \
    }                                                                            \
                                                                                 \
   private:                                                                      \
    void set_push() { Hsp; }                                                     \
  };
QLMR_LEAVES_FIELD(objDulvaLeavesUp, objElevatorBlockUp, 25531, true, -1, (void)0)
QLMR_LEAVES_FIELD(objDulvaLeavesDown, objElevatorBlockDown, 25532, true, 1, (void)0)
QLMR_LEAVES_FIELD(objDulvaLeavesRight, objWindField, 25533, false, 1, hsp = 3)
QLMR_LEAVES_FIELD(objDulvaLeavesLeft, objWindField, 25534, false, -1, hsp = -3)
#undef QLMR_LEAVES_FIELD

// ---- Cherries -------------------------------------------------------------------

class objDurbi_ForestCherry : public objPlayerKiller {
  QLMR_OBJECT(objDurbi_ForestCherry, objPlayerKiller, 25540)
 public:
  void ev_create() override { image_speed = 1.0 / 15; }
  void ev_outside_room() override { instance_destroy(); }
};

class objDurbi_ForestCherry2 : public objPlayerKiller {
  QLMR_OBJECT(objDurbi_ForestCherry2, objPlayerKiller, 25541)
 public:
  void ev_create() override { image_speed = 1.0 / 15; }
  void ev_outside_room() override { instance_destroy(); }
};

// The stage's three cherry rings share one turn: a centre that never moves
// places its ring's cherries around itself every step, then advances `t`.
class DreamCherryRing : public engine::Instance {
 public:
  double numCherries = 3, dt = 0.005, motion = 1, radius = 80, t = 0;
  std::vector<double> cherries;
  void ring_create();
  // Makes the ring of `kind` at the centre, each cherry taking the centre's
  // sprite and `depth`, then stands it in place (one step of the turn).
  void ring_make(int kind, double cherryDepth, double scale);
  void ring_step();
};

class objDurbi_ForestCherryCircle : public DreamCherryRing {
  QLMR_OBJECT(objDurbi_ForestCherryCircle, engine::Instance, 25542)
 public:
  QLMR_VARS(numCherries, dt, motion, radius, t, cherries)
  void ev_create() override { ring_create(); }
  void ev_room_start() override;
  void ev_step() override { ring_step(); }
};

// ---- Saws and muncher -----------------------------------------------------------

// Falls straight down at 4 pixels a step; Yoshi's rider may bounce off its top.
class objTibboSaw : public objSaw {
  QLMR_OBJECT(objTibboSaw, engine::Instance, 25550)
 public:
  void ev_create() override;
  // Fallen out of the bottom for good: it goes, so they do not pile up. (A new
  // saw starts above the room, its origin being its bottom edge.)
  void ev_outside_room() override {
    if (bbox_top() >= engine::room_height) instance_destroy();
  }
};

class objTibboSpawn1 : public engine::Instance {
  QLMR_OBJECT(objTibboSpawn1, engine::Instance, 25551)
 public:
  double t = 0;
  QLMR_VARS(t)
  void ev_create() override { t = 0; }
  void ev_step() override;
};

class objTibboMuncher : public objMuncher {
  QLMR_OBJECT(objTibboMuncher, objPlayerKiller, 25552)
 public:
  void ev_create() override;
};

// ---- Ambience -------------------------------------------------------------------

class objFenkLeavesSound : public engine::Instance {
  QLMR_OBJECT(objFenkLeavesSound, engine::Instance, 25560)
 public:
  double startRoom = -1, sound = -1, volume = 0;
  QLMR_VARS(startRoom, sound, volume)
  void ev_create() override;
  void ev_end_step() override;
  void ev_room_start() override;
};

class objKebboWindLine : public engine::Instance {
  QLMR_OBJECT(objKebboWindLine, engine::Instance, 25561)
 public:
  double t = 0;
  QLMR_VARS(t)
  void ev_create() override;
  void ev_step() override;
};
