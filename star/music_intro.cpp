/*
 * Loops a track by polling its position every step and seeking back. The room start fixes which
 * track counts as its own, after any new music has been started.
 */
#include "star/music_intro.h"

#include "assets/ids/final_stage.h"
#include "assets/ids/frame.h"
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

int objMirvoPlayMusicWithIntro::switchTrack() { return musMirvoFinalStageEerie; }

void objMirvoPlayMusicWithIntro::ev_step() {
  int playing = audio_get_index(global.currentMusic);
  // Without the first test, an ownTrack of -1 would match a playing index of -1.
  bool mine = ownTrack >= 0 && playing == static_cast<int>(ownTrack);
  if (!mine && (playing < 0 || playing != switchTrack())) return;
  double pos = audio_sound_get_track_position(global.currentMusic);
  // With the default lengths, 51.203 goes back to 1.675, which is 0.010 past the introduction.
  if (rgt(pos, totalLength)) audio_sound_set_track_position(global.currentMusic, pos - loopLength);
}

QLMR_REGISTER(objMirvoPlayMusicWithIntro, d.sprite = sprPlayMusic; d.visible = false; d.depth = 0;);
