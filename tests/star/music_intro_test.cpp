// Music with an intro: past the loop's end the track jumps back by one loop
// length keeping the overshoot, and only the object's own track is moved.
#include <gtest/gtest.h>

#include "frame/globals.h"
#include "gimmicks/hazards_fixture.h"
#include "star/music_intro.h"

namespace {

using namespace engine;

class StarMusicIntro : public hz::Test {};

TEST_F(StarMusicIntro, LoopsItsOwnTrackOnlyAndKeepsTheOvershoot) {
  hz::start([](RoomDef& r) { r.place<objMirvoPlayMusicWithIntro>(0, 0); });
  auto* m = first<objMirvoPlayMusicWithIntro>();
  ASSERT_EQ(audio_get_index(global.currentMusic), m->BGM);
  EXPECT_DOUBLE_EQ(m->totalLength, 51.193);
  audio_sound_set_track_position(global.currentMusic, 52);
  fx::step();
  double pos = audio_sound_get_track_position(global.currentMusic);
  EXPECT_GT(pos, 52 - 49.528 - 1e-9);
  EXPECT_LT(pos, 52 - 49.528 + 0.05);
  // Another object's music later in the room is not the object's to loop.
  audio_stop_sound(global.currentMusic);
  int other = asset_get_index("sndMirvoFreeRoamCamOn");
  global.currentMusic = audio_play_sound(other, 1, true);
  global.currentMusicID = other;
  m->loopLength = 0.1;
  m->totalLength = 0.15;
  audio_sound_set_track_position(global.currentMusic, 0.3);
  fx::step();
  EXPECT_GT(audio_sound_get_track_position(global.currentMusic), 0.29);
}

}  // namespace
