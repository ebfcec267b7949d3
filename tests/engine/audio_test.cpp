/*
 * Plays small made-up sounds through the engine's audio calls and moves time on by hand, a
 * fiftieth of a second per step, so that fades, positions and ends come down to plain arithmetic.
 * The calls take either an asset index or the id of one playing instance, and several tests use
 * both to show which state belongs to which. That state is shared by the whole engine, so the
 * fixture clears it around each test and defines its sounds before anything plays. The last tests
 * turn to damaged or overlong files, first at the header check, then through a real play.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/audio/audio_internal.h"
#include "engine/io/files.h"
#include "ogg_file.h"

using namespace engine;

namespace {
// Fifty steps make one second, so a fade of 1000 ms takes 50 steps and 10 steps move a position by
// 0.2 s.
constexpr double kStep = 1.0 / 50;
constexpr int kBlip = 0, kSong = 1, kLoop = 2;

class Audio : public ::testing::Test {
 protected:
  void SetUp() override {
    audio_reset();
    SoundAsset blip;
    blip.name = "sndTestBlip";
    blip.length = 0.5;
    SoundAsset song;
    song.name = "musTestSong";
    song.music = true;
    song.length = 10;
    // A looping voice plays 0 to 2 once, then goes round between 2 and 8. The song is longer than
    // its loop end, so the tests can tell a loop point from the end of the track.
    song.loop_start = 2;
    song.loop_end = 8;
    SoundAsset loop;
    loop.name = "musTestLoop";
    loop.music = true;
    loop.length = 4;
    audio::define_sound_for_tests(kBlip, blip);
    audio::define_sound_for_tests(kSong, song);
    audio::define_sound_for_tests(kLoop, loop);
  }
  void TearDown() override { audio_reset(); }
  static void steps(int n) {
    for (int i = 0; i < n; ++i) audio_step(kStep);
  }
};
}  // namespace

// The gain falls by 0.02 a step, so step 10 gives 0.8 and step 49 gives 0.02. The sample at step
// 80 shows that it stays at 0 instead of running below it.
TEST_F(Audio, FadeOverOneSecondSampledOverSteps) {
  double m = audio_play_sound(kSong, 1, true);
  audio_sound_gain(m, 0, 1000);
  struct Sample {
    int step;
    double gain;
  } samples[] = {{0, 1}, {10, 0.8}, {25, 0.5}, {49, 0.02}, {50, 0}, {80, 0}};
  int done = 0;
  for (const auto& s : samples) {
    // Sample steps are counted from the start of the fade, so only the difference is run: 10, then
    // 15, then 24, and so on. The samples must stay in rising order.
    steps(s.step - done);
    done = s.step;
    EXPECT_NEAR(audio_sound_get_gain(m), s.gain, 1e-9) << "step " << s.step;
  }
  EXPECT_TRUE(audio_is_playing(m));  // a faded-out sound goes on playing
  // A new fade starts from wherever the gain stands.
  audio_sound_gain(m, 1, 500);
  // Five steps are 0.1 s of a 0.5 s fade from 0 to 1, hence 0.2.
  steps(5);
  EXPECT_NEAR(audio_sound_get_gain(m), 0.2, 1e-9);
  // A fade time of 0 takes effect at once, with no step between, and replaces the fade still under
  // way.
  audio_sound_gain(m, 0.3, 0);
  EXPECT_EQ(audio_sound_get_gain(m), 0.3);
}

TEST_F(Audio, AssetGainAndPitchApplyToEveryInstance) {
  double a = audio_play_sound(kSong, 0, true);
  audio_sound_gain(kSong, 0.5, 200);
  steps(5);
  // Halfway through the 200 ms fade from 1 to 0.5 the asset stands at 0.75.
  EXPECT_NEAR(audio_sound_get_gain(kSong), 0.5 + 0.5 * 0.5, 1e-9);
  EXPECT_EQ(audio_sound_get_gain(a), 1);  // the instance keeps its own gain
  audio_sound_pitch(kSong, 2);
  audio_sound_pitch(a, 1.5);
  steps(50);
  // The first 0.1 s was played at normal speed, before the pitches were set. Asset and instance
  // pitch then multiply, and 3.1 is still short of the loop end at 8.
  EXPECT_NEAR(audio_sound_get_track_position(a), 0.1 + 3.0, 1e-9);  // then 1 s at 2 x 1.5
  EXPECT_EQ(audio_sound_get_pitch(a), 1.5);
  EXPECT_EQ(audio_sound_get_pitch(kSong), 2);
}

TEST_F(Audio, TrackPositionSetReadAndLoops) {
  double m = audio_play_sound(kSong, 1, true);
  // Instance ids start at 100000, well above the asset indices, which lets one argument stand for
  // either.
  EXPECT_GE(m, 100000);
  audio_sound_set_track_position(m, 5);
  EXPECT_EQ(audio_sound_get_track_position(m), 5);
  steps(50);
  EXPECT_NEAR(audio_sound_get_track_position(m), 6, 1e-9);
  // Past the loop end it goes back to the loop start.
  audio_sound_set_track_position(m, 7.9);
  // 7.9 plus 0.2 is 8.1. The 0.1 beyond the loop end is carried over to give 2.1, so a loop loses
  // no time.
  steps(10);
  EXPECT_NEAR(audio_sound_get_track_position(m), 2.1, 1e-9);
  // Without loop points the whole track loops.
  double w = audio_play_sound(kLoop, 1, true);
  audio_sound_set_track_position(w, 3.95);
  steps(5);
  EXPECT_NEAR(audio_sound_get_track_position(w), 0.05, 1e-9);
  // A position past the end is held at the track's length, not wrapped round.
  audio_sound_set_track_position(w, 99);
  EXPECT_EQ(audio_sound_get_track_position(w), 4);
  // A position set on the asset is where later plays start.
  audio_sound_set_track_position(kSong, 25);
  EXPECT_EQ(audio_sound_get_track_position(kSong), 10);
  audio_sound_set_track_position(kSong, 1.5);
  EXPECT_EQ(audio_sound_get_track_position(audio_play_sound(kSong, 1, false)), 1.5);
}

TEST_F(Audio, OneShotsEndAndLeave) {
  double b = audio_play_sound(kBlip, 0, false);
  EXPECT_EQ(audio_sound_length(b), 0.5);
  EXPECT_EQ(audio_get_index(b), kBlip);
  // 24 steps are 0.48 s of a 0.5 s sound. The 25th step ends it, and from then on its id is no
  // longer known.
  steps(24);
  EXPECT_TRUE(audio_is_playing(b));
  EXPECT_TRUE(audio_is_playing(kBlip));
  steps(1);
  EXPECT_FALSE(audio_is_playing(b));
  EXPECT_FALSE(audio_is_playing(kBlip));
  EXPECT_FALSE(audio_exists(b));
  EXPECT_EQ(audio_get_index(b), -1);
  EXPECT_TRUE(audio_voices().empty());
}

TEST_F(Audio, PauseResumeAndStop) {
  double m = audio_play_sound(kSong, 1, true);
  double n = audio_play_sound(kSong, 1, true);
  double b = audio_play_sound(kLoop, 0, true);
  steps(10);
  audio_pause_sound(m);
  steps(50);
  // The 50 steps run while paused add nothing, so only the first 10 count.
  EXPECT_NEAR(audio_sound_get_track_position(m), 0.2, 1e-9);
  EXPECT_TRUE(audio_is_playing(m));  // paused counts as playing
  EXPECT_TRUE(audio_is_paused(m));
  EXPECT_FALSE(audio_is_paused(n));
  audio_resume_sound(m);
  steps(10);
  EXPECT_NEAR(audio_sound_get_track_position(m), 0.4, 1e-9);
  audio_pause_all();
  EXPECT_TRUE(audio_is_paused(b));
  audio_resume_all();
  EXPECT_FALSE(audio_is_paused(kSong));
  audio_stop_sound(kSong);  // an asset stops all of its instances
  EXPECT_FALSE(audio_is_playing(m));
  EXPECT_FALSE(audio_is_playing(n));
  EXPECT_TRUE(audio_is_playing(b));
  audio_stop_all();
  EXPECT_FALSE(audio_is_playing(b));
}

TEST_F(Audio, VoiceLimitDropsTheLowestPriority) {
  std::vector<double> ids;
  // Fills all 64 voices, with a single one of priority 0 among those of priority 5.
  for (int i = 0; i < 64; ++i) ids.push_back(audio_play_sound(kSong, i == 10 ? 0 : 5, true));
  // With no voice of lower priority to give way, the new sound is refused with -1 and nothing
  // playing is touched.
  EXPECT_EQ(audio_play_sound(kBlip, -1, false), -1);  // outranked by everything playing
  double hi = audio_play_sound(kBlip, 5, false);
  EXPECT_GE(hi, 100000);
  EXPECT_FALSE(audio_is_playing(ids[10]));  // the priority-0 voice made room
  EXPECT_TRUE(audio_is_playing(ids[0]));
  // One voice left as one came in, so the count stays at the limit.
  EXPECT_EQ(audio_voices().size(), 64u);
}

TEST_F(Audio, BadArgumentsChangeNothing) {
  EXPECT_EQ(audio_play_sound(99999, 0, false), -1);
  EXPECT_EQ(audio_play_sound(-1, 0, false), -1);
  double m = audio_play_sound(kSong, 1, true);
  // Negative numbers, an undefined asset, an instance id that was not handed out, and NaN. The
  // gain of such an id reads 0, not the usual 1.
  for (double bad : {-1.0, -4.0, 99999.0, 123456.0, 0.0 / 0.0}) {
    audio_stop_sound(bad);
    audio_pause_sound(bad);
    audio_sound_gain(bad, 0, 0);
    audio_sound_set_track_position(bad, 3);
    EXPECT_FALSE(audio_is_playing(bad)) << bad;
    EXPECT_EQ(audio_sound_get_gain(bad), 0) << bad;
  }
  audio_sound_gain(m, -2, 0);
  EXPECT_EQ(audio_sound_get_gain(m), 0);
  audio_master_gain(0.5);
  EXPECT_EQ(audio_get_master_gain(), 0.5);
  EXPECT_TRUE(audio_is_playing(m));
  // No step has run, so a position other than 0 would mean that one of the calls above had reached
  // this voice.
  EXPECT_EQ(audio_sound_get_track_position(m), 0);
}

// A real stream of a moment of silence whose last page says it holds `frames` frames.
std::string oggDeclaring(uint64_t frames, int channels = 2, uint32_t rate = 44100) {
  return ogg_test::silence(128, channels, rate, frames);
}

// OGG files are looked over before any decoding: the length their last page declares, the
// rate and channels of their header.
TEST(AudioOgg, HeadersAreCheckedBeforeDecoding) {
  // `why` need only be part of the message, and `frames` counts only for accepted files. Exactly
  // 30 minutes, 79380000 frames at 44100 Hz, is still accepted. The huge count stops one short of
  // all ones, which Ogg keeps for a page where no packet ends.
  struct Case {
    std::string bytes;
    bool ok;
    std::string why;
    uint64_t frames;
  } cases[] = {
      {oggDeclaring(44100), true, "", 44100},
      {oggDeclaring(static_cast<uint64_t>(44100) * 30 * 60), true, "", 44100ull * 30 * 60},
      {oggDeclaring(static_cast<uint64_t>(44100) * 3 * 3600), false,
       "declares 3:00:00 of sound, more than the 0:30:00 a sound may last", 0},
      {oggDeclaring(~uint64_t{0} - 1), false, "of sound, more than the 0:30:00", 0},
      {oggDeclaring(44100, 0), false, "declares 0 channels at 44100 Hz", 0},
      {oggDeclaring(44100, 2, 0), false, "declares 2 channels at 0 Hz", 0},
      {oggDeclaring(0), false, "holds no sound", 0},
      {ogg_test::page(2, 0, 0, {std::string(30, 'v')}), false, "does not begin with a Vorbis header", 0},
      {"OggS but nothing a decoder can use", false, "has an Ogg page of an unknown version", 0},
      {"ID3\x04 tags before the first page", false, "not an Ogg file", 0},
      {"", false, "not an Ogg file", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    audio::OggInfo info;
    std::string why;
    EXPECT_EQ(audio::ogg_check(c.bytes, info, why), c.ok);
    EXPECT_NE(why.find(c.why), std::string::npos) << why;
    if (c.ok) {
      EXPECT_EQ(info.frames, c.frames);
    }
  }
}

TEST_F(Audio, AFileThatCannotBeDecodedIsNamedOnceAndTheGeneratedSoundPlays) {
  std::string dir = ::testing::TempDir() + "qlmr_audio_damaged";
  std::filesystem::create_directories(dir);
  struct Case {
    std::string file, bytes, says;
  } cases[] = {{dir + "/sndBroken.ogg", "OggS but nothing a decoder can use", ""},
               {dir + "/sndBroken.wav", "RIFF0000WAVEjunk", ""},
               {dir + "/sndEmpty.ogg", "", ""},
               // Three hours of silence in a few bytes: refused before anything is decoded.
               {dir + "/sndLong.ogg", oggDeclaring(static_cast<uint64_t>(44100) * 3 * 3600),
                "declares 3:00:00 of sound"}};
  // Clear of the fixture's indices 0 to 2, and raised for each case so that each file belongs to a
  // new asset.
  int k = 10;
  for (const auto& c : cases) {
    // The unnamed stream closes at the end of this statement, so the bytes are on disk before the
    // sound is played.
    std::ofstream(c.file, std::ios::binary) << c.bytes;
    SoundAsset a;
    a.name = "sndDamaged" + std::to_string(k);
    a.length = 0.5;
    a.file = c.file;
    audio::define_sound_for_tests(k, a);
    std::vector<std::string> debug;
    set_debug_sink(&debug);
    double first = audio_play_sound(k, 0, false);
    // The second play must add no message, which the size check below relies on.
    audio_play_sound(k, 0, false);
    // Detached before the checks, because a failed ASSERT leaves the function and the sink would
    // then point at a vector that is gone.
    set_debug_sink(nullptr);
    EXPECT_GE(first, 100000) << c.file;
    EXPECT_TRUE(audio_is_playing(first)) << c.file;
    EXPECT_EQ(audio_sound_length(k), 0.5) << c.file;  // the generated sound's length
    ASSERT_EQ(debug.size(), 1u) << c.file;
    EXPECT_NE(debug[0].find(c.file), std::string::npos) << debug[0];
    EXPECT_NE(debug[0].find(c.says), std::string::npos) << debug[0];
    ++k;
  }
  std::filesystem::remove_all(dir);
}
