#include "star/music_intro.h"

#include "frame/globals.h"
#include "frame/scripts.h"

using namespace engine;

void objMirvoPlayMusicWithIntro::ev_create() {
  BGM = asset_get_index("musStarStage1");
  introLength = 1.665;
  loopLength = 49.528;
  totalLength = introLength + loopLength;
}

// The creation code has set the lengths by now.
void objMirvoPlayMusicWithIntro::ev_room_start() {
  if (rne(BGM, -2)) scrPlayMusic(BGM, true);
  totalLength = introLength + loopLength;
  ownTrack = rne(BGM, -2) ? BGM : audio_get_index(global.currentMusic);
}

void objMirvoPlayMusicWithIntro::ev_step() {
  if (ownTrack < 0 || audio_get_index(global.currentMusic) != static_cast<int>(ownTrack)) return;
  double pos = audio_sound_get_track_position(global.currentMusic);
  if (rgt(pos, totalLength)) audio_sound_set_track_position(global.currentMusic, pos - loopLength);
}

QLMR_REGISTER(objMirvoPlayMusicWithIntro, d.sprite = sprPlayMusic; d.visible = false; d.depth = 0;);
