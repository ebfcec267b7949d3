#pragma once
// Station doors. A door is not solid itself: its invisible door block stands in
// the way until the door sets its trigger. Space doors kill a Kid who opens them
// while the room's helmet lies unworn; helmet doors stay locked until it is worn.
#include "engine/engine.h"
#include "player/objPlayer.h"

class objNoisyDoor_Kuvo : public engine::Instance {
  QLMR_OBJECT(objNoisyDoor_Kuvo, engine::Instance, 530)
 public:
  double trg = 0, isClosed = 1, isLocked = 0, vol = 0.8, sndOpen = -1, sndLocked = -1, hasPlayedSound = 0;
  double spaceDoor = 0, spaceDoor2 = 0;
  QLMR_VARS(trg, isClosed, isLocked, vol, sndOpen, sndLocked, hasPlayedSound, spaceDoor, spaceDoor2)
  void ev_create() override;
  void ev_room_start() override;
  void col_objPlayer(objPlayer& other);
  void ev_alarm(int n) override;
  void ev_room_end() override;
};

class objSideDoor_Kuvo : public engine::Instance {
  QLMR_OBJECT(objSideDoor_Kuvo, engine::Instance, 531)
 public:
  double trg = 0, isClosed = 1, vol = 0.4, snd = -1;
  QLMR_VARS(trg, isClosed, vol, snd)
  void ev_create() override;
  void col_objPlayer(objPlayer& other);
  void ev_room_end() override;
};

// Switches its board entry off on touch and shuts open doors of its entry again.
class objFreeTriggerNeg_Kuvo : public engine::Instance {
  QLMR_OBJECT(objFreeTriggerNeg_Kuvo, engine::Instance, 35050)
 public:
  double trg = 0, doorTrigger = 0, triggered = 0;
  QLMR_VARS(trg, doorTrigger, triggered)
  void ev_create() override;
  void ev_room_start() override;
  void col_objPlayer(objPlayer& other);
};

// Each helmet of the room that lies unworn kills the Kid once.
void kuvoKillForUnwornHelmets();
