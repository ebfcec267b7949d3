#pragma once
// The boss's cherries. Every kind draws the same cherry; they differ in colour,
// opacity and depth, in what they do by themselves and in whether they hurt.
// The hurting family (Cherry1 to Cherry9 and Wrap1) costs the Kid a hit point
// while the boss exists and kills outright once it has gone; the path cherry
// always kills; the rest are harmless.
#include "engine/engine.h"
#include "gimmicks/objPlayerKiller.h"
#include "player/objPlayer.h"

class objStarDestroyer;

class objGubbCustomPlayerKiller : public engine::Instance {
  QLMR_OBJECT(objGubbCustomPlayerKiller, engine::Instance, 42040)
 public:
  double hurt = 1;
  QLMR_VARS(hurt)
  void ev_create() override;
  void ev_outside_room() override;
  void col_objPlayer(objPlayer& other);
};

// A hurting kind whose only own rule is its colour (a hue, or a random one).
#define QLMR_GUBB_CHERRY(Cls, Index)                          \
  class Cls : public objGubbCustomPlayerKiller {              \
    QLMR_OBJECT(Cls, objGubbCustomPlayerKiller, Index)        \
   public:                                                    \
    void ev_create() override;                                \
  };
QLMR_GUBB_CHERRY(objGubbCherry2, 42042)
QLMR_GUBB_CHERRY(objGubbCherry3, 42043)
QLMR_GUBB_CHERRY(objGubbCherry4, 42044)
QLMR_GUBB_CHERRY(objGubbCherry5, 42045)
QLMR_GUBB_CHERRY(objGubbCherry6, 42046)
QLMR_GUBB_CHERRY(objGubbCherry7, 42047)
QLMR_GUBB_CHERRY(objGubbCherry8, 42048)
QLMR_GUBB_CHERRY(objGubbCherry9, 42049)
#undef QLMR_GUBB_CHERRY

class objGubbCherry1 : public objGubbCustomPlayerKiller {
  QLMR_OBJECT(objGubbCherry1, objGubbCustomPlayerKiller, 42041)
 public:
  void col_objStarDestroyer(objStarDestroyer& other);
};

class objGubbCherryWrap1 : public objGubbCustomPlayerKiller {
  QLMR_OBJECT(objGubbCherryWrap1, objGubbCustomPlayerKiller, 42050)
 public:
  double wrap = 1;
  QLMR_VARS(wrap)
  void ev_create() override;
  void ev_outside_room() override;
};

class objGubbCherryPath1 : public objPlayerKiller {
  QLMR_OBJECT(objGubbCherryPath1, objPlayerKiller, 42051)
 public:
  void ev_create() override;
  void ev_step() override;
  void ev_outside_room() override;
};

class objGubbCherryNoKill : public engine::Instance {
  QLMR_OBJECT(objGubbCherryNoKill, engine::Instance, 42052)
 public:
  void ev_create() override;
  void ev_outside_room() override;
};

class objGubbCherryNoKill2 : public engine::Instance {
  QLMR_OBJECT(objGubbCherryNoKill2, engine::Instance, 42053)
 public:
  double wrap = 1;
  QLMR_VARS(wrap)
  void ev_create() override;
  void ev_outside_room() override;
};

class objGubbCherryNoKill3 : public engine::Instance {
  QLMR_OBJECT(objGubbCherryNoKill3, engine::Instance, 42054)
 public:
  void ev_create() override;
  void ev_alarm(int n) override;
};

class objGubbCherryNoKill4 : public engine::Instance {
  QLMR_OBJECT(objGubbCherryNoKill4, engine::Instance, 42055)
 public:
  void ev_create() override;
  void ev_step() override;
  void ev_outside_room() override;
};

class objGubbCherryNoKill5 : public engine::Instance {
  QLMR_OBJECT(objGubbCherryNoKill5, engine::Instance, 42056)
 public:
  void ev_create() override;
  void ev_outside_room() override;
};

class objGubbCherrySP1 : public engine::Instance {
  QLMR_OBJECT(objGubbCherrySP1, engine::Instance, 42057)
 public:
  void ev_create() override;
  void ev_step() override;
  void ev_destroy() override;
  void ev_outside_room() override;
};

class objGubbCherryOrbit1 : public engine::Instance {
  QLMR_OBJECT(objGubbCherryOrbit1, engine::Instance, 42058)
 public:
  double Orbit = 0, Angle = 0, Speed = 5, Center_X = 400, Center_Y = 304;
  QLMR_VARS(Orbit, Angle, Speed, Center_X, Center_Y)
  void ev_create() override;
  void ev_step() override;
};
