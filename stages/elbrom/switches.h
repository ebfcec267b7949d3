#pragma once
// One-shot switches: the dot-kid trigger and changer change the Kid's size;
// the trigger gate of the fifth room presses its switches and arms the toggle
// launch spike.
#include "engine/engine.h"
#include "player/objPlayer.h"

class objPasteloftDotkid : public engine::Instance {
  QLMR_OBJECT(objPasteloftDotkid, engine::Instance, 26700)
 public:
  void col_objPlayer(objPlayer& other);
};

class objPasteloftDotkidChanger : public engine::Instance {
  QLMR_OBJECT(objPasteloftDotkidChanger, engine::Instance, 26701)
 public:
  void ev_step() override;
  void col_objPlayer(objPlayer& other);
};

class objPasteloftTriggerOn : public engine::Instance {
  QLMR_OBJECT(objPasteloftTriggerOn, engine::Instance, 26702)
 public:
  void ev_create() override;
};

class objPasteloftTriggerOff : public engine::Instance {
  QLMR_OBJECT(objPasteloftTriggerOff, engine::Instance, 26703)
 public:
  void ev_create() override;
  void col_objPlayer(objPlayer& other);
};

class objPasteloftTriggerCtrl : public engine::Instance {
  QLMR_OBJECT(objPasteloftTriggerCtrl, engine::Instance, 26704)
 public:
  void col_objPlayer(objPlayer& other);
};

// The flash over the toggle launch spike: grows and fades for 34 steps.
class objPasteloftSpikeVE : public engine::Instance {
  QLMR_OBJECT(objPasteloftSpikeVE, engine::Instance, 26705)
 public:
  void ev_step() override;
};
