#pragma once
// Music with an introduction heard once: whenever the track passes the end of
// its loop section it is moved back by one loop length, keeping the overshoot.
// It loops only its own track: music another object started later in the room
// is left alone. With BGM -2 its track is the one it found playing.
#include "frame/objPlayMusic.h"

class objMirvoPlayMusicWithIntro : public objPlayMusic {
  QLMR_OBJECT(objMirvoPlayMusicWithIntro, objPlayMusic, 45000)
 public:
  double introLength = 1.665, loopLength = 49.528, totalLength = 51.193;
  double ownTrack = -1;
  QLMR_VARS(introLength, loopLength, totalLength, ownTrack)
  void ev_create() override;
  void ev_room_start() override;
  void ev_step() override;
};
