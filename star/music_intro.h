#pragma once
// Music with an introduction heard once: whenever the track passes the end of
// its loop section it is moved back by one loop length, keeping the overshoot.
// It loops only its own track: music another object started later in the room
// is left alone, except the eerie track of the final stage's visual switch,
// which has no starter of its own and keeps the room's loop points. With BGM -2
// its track is the one it found playing.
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
  // The track the final stage's visual switch starts in mid-room.
  static int switchTrack();
};
