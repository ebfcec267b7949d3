#pragma once
// Music with an introduction heard once: whenever the track passes the end of
// its loop section it is moved back by one loop length, keeping the overshoot.
#include "frame/objPlayMusic.h"

class objMirvoPlayMusicWithIntro : public objPlayMusic {
  QLMR_OBJECT(objMirvoPlayMusicWithIntro, objPlayMusic, 45000)
 public:
  double introLength = 1.665, loopLength = 49.528, totalLength = 51.193;
  QLMR_VARS(introLength, loopLength, totalLength)
  void ev_create() override;
  void ev_room_start() override;
  void ev_step() override;
};
