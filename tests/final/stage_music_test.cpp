// The final rooms' loop points: each intro starter moves its track back by its
// loop length once past intro + loop, and the eerie track that the chase room's
// visual switch starts in mid-room is looped by the same numbers.
#include <gtest/gtest.h>

#include <vector>

#include "assets/ids/final_stage.h"
#include "assets/ids/teku.h"
#include "final/stage/stage_kit.h"
#include "frame/globals.h"
#include "gimmicks/hazards_fixture.h"
#include "star/music_intro.h"

namespace {

using namespace engine;

class FinalMusic : public hz::Test {};

struct LoopCase {
  const finalstage::Look& (*look)();
  double passAt;      // intro + loop
  bool hasSwitch;     // the room's visual switch starts the eerie track
};

TEST_F(FinalMusic, EachRoomLoopsPastItsEndAndTheSwitchTrackLoopsByTheSameNumbers) {
  for (const LoopCase& c : {LoopCase{finalstage::detourLook, 243.154, false}, LoopCase{finalstage::chaseLook, 139.681, true}}) {
    const finalstage::Look& look = c.look();
    SCOPED_TRACE(look.loopLength);
    hz::start([&look](RoomDef& r) {
      r.place<objMirvoPlayMusicWithIntro>(0, 0, [&look](objMirvoPlayMusicWithIntro& m) {
        m.BGM = look.bgm;
        m.introLength = look.introLength;
        m.loopLength = look.loopLength;
      });
    });
    ASSERT_EQ(audio_get_index(global.currentMusic), look.bgm);
    std::vector<int> tracks = {static_cast<int>(look.bgm)};
    if (c.hasSwitch) tracks.push_back(musMirvoFinalStageEerie);
    for (int track : tracks) {
      if (track != audio_get_index(global.currentMusic)) {
        // What the visual switch does: the new track becomes the current music.
        audio_stop_sound(global.currentMusic);
        global.currentMusic = audio_play_sound(track, 0, true);
        global.currentMusicID = track;
      }
      // Just short of the end nothing moves; just past it the track jumps back.
      audio_sound_set_track_position(global.currentMusic, c.passAt - 0.2);
      fx::step();
      EXPECT_GT(audio_sound_get_track_position(global.currentMusic), c.passAt - 0.21) << track;
      audio_sound_set_track_position(global.currentMusic, c.passAt + 0.01);
      fx::step();
      double pos = audio_sound_get_track_position(global.currentMusic);
      EXPECT_NEAR(pos, c.passAt + 0.01 - look.loopLength, 0.05) << track;
    }
  }
}

}  // namespace
