#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/audio/audio_internal.h"
#include "engine/io/files.h"
#include "ogg_file.h"
#include "wav_file.h"

using namespace engine;

namespace {

// Mixing as the device would, without a device: positions move with the frames mixed.
class AudioMixer : public ::testing::Test {
 protected:
  void SetUp() override {
    audio_reset();
    audio::state().device_drives = true;
    SoundAsset blip;
    blip.name = "sndMixBlip";
    blip.length = 0.5;
    audio::define_sound_for_tests(0, blip);
    SoundAsset song;
    song.name = "musMixSong";
    song.music = true;
    song.length = 4;
    audio::define_sound_for_tests(1, song);
  }
  void TearDown() override {
    audio_reset();
    audio::state().device_drives = false;
  }
  static double peak(const std::vector<float>& b) {
    double p = 0;
    for (float f : b) p = std::max(p, std::fabs(static_cast<double>(f)));
    return p;
  }
};

}  // namespace

TEST_F(AudioMixer, GeneratedSoundsPlayAndMoveOn) {
  double b = audio_play_sound(0, 0, false);
  double m = audio_play_sound(1, 0, true);
  std::vector<float> buf(2 * 441);
  audio::mix_into(buf.data(), 441, 44100);
  EXPECT_GT(peak(buf), 0.01);
  EXPECT_NEAR(audio_sound_get_track_position(b), 0.01, 1e-6);
  EXPECT_NEAR(audio_sound_get_track_position(m), 0.01, 1e-6);
  // The step runs fades but leaves the positions to the device.
  audio_step(0.02);
  EXPECT_NEAR(audio_sound_get_track_position(m), 0.01, 1e-6);
  audio_pause_sound(m);
  audio_stop_sound(b);
  audio::mix_into(buf.data(), 441, 44100);
  EXPECT_EQ(peak(buf), 0);
  EXPECT_NEAR(audio_sound_get_track_position(m), 0.01, 1e-6);
  audio_resume_sound(m);
  audio_master_gain(0);
  audio::mix_into(buf.data(), 441, 44100);  // the first buffer ramps down to the new gain
  audio::mix_into(buf.data(), 441, 44100);
  EXPECT_EQ(peak(buf), 0);
}

TEST_F(AudioMixer, WavFilesDecodeToTheirSamples) {
  char tmpl[] = "/tmp/qlmr_wav_XXXXXX";
  ASSERT_NE(mkdtemp(tmpl), nullptr);
  std::vector<int16_t> pcm;
  for (int i = 0; i < 800; ++i) {
    pcm.push_back(static_cast<int16_t>(i * 20));
    pcm.push_back(static_cast<int16_t>(-i * 20));
  }
  std::string path = write_wav(std::string(tmpl) + "/snd.wav", pcm, 8000);
  EXPECT_NEAR(audio::file_length(path), 0.1, 1e-9);
  audio::Track t;
  t.file = path;
  t.length = 0.1;
  auto src = audio::make_source(7, t);
  ASSERT_TRUE(src);
  float l, r;
  src->sample(100.0 / 8000, l, r);
  EXPECT_NEAR(l, 2000 / 32768.0, 1e-4);
  EXPECT_NEAR(r, -2000 / 32768.0, 1e-4);
  src->sample(100.5 / 8000, l, r);  // halfway between two frames
  EXPECT_NEAR(l, 2010 / 32768.0, 1e-4);
  EXPECT_LT(audio::file_length(std::string(tmpl) + "/missing.ogg"), 0);
  std::filesystem::remove_all(tmpl);
}

// A real OGG decodes, whole when it is a short sound and as it plays when it is music or
// long, to what it holds (silence here) and not to the tone that stands in for a file that
// cannot be used; a stream seeks to any time.
TEST_F(AudioMixer, OggFilesDecodeWholeOrAsTheyPlay) {
  char tmpl[] = "/tmp/qlmr_ogg_XXXXXX";
  ASSERT_NE(mkdtemp(tmpl), nullptr);
  std::string dir = tmpl;
  auto put = [&](const std::string& name, const std::string& bytes) {
    std::ofstream(dir + "/" + name, std::ios::binary) << bytes;
    return dir + "/" + name;
  };
  struct Case {
    std::string file;
    bool music;
    double length;
    bool decoded;
  } cases[] = {
      {put("short.ogg", ogg_test::silence(44100)), false, 1.0, true},
      {put("mono.ogg", ogg_test::silence(22050, 1, 22050)), false, 1.0, true},
      {put("song.ogg", ogg_test::silence(44100 * 3)), true, 3.0, true},
      {put("long.ogg", ogg_test::silence(44100 * 90)), false, 90.0, true},
      {put("broken.ogg", ogg_test::silence(44100).substr(0, 100)), false, -1, false},
  };
  int k = 20;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    std::vector<std::string> debug;
    set_debug_sink(&debug);
    double len = audio::file_length(c.file);
    audio::Track t;
    t.name = "sndOggTest";
    t.file = c.file;
    t.music = c.music;
    t.length = 1;
    auto src = audio::make_source(k++, t);
    set_debug_sink(nullptr);
    ASSERT_TRUE(src);
    if (c.decoded) {
      EXPECT_NEAR(len, c.length, 1e-9);
      EXPECT_TRUE(debug.empty()) << debug[0];
    } else {
      EXPECT_LT(len, 0);
      ASSERT_EQ(debug.size(), 1u);
      EXPECT_NE(debug[0].find(c.file), std::string::npos) << debug[0];
    }
    double loudest = 0;
    for (double at : {0.0, 0.01, 0.02, 0.05, 0.1, 0.2, 0.5, 0.9, 0.03}) {
      float l = 0, r = 0;
      src->sample(at, l, r);
      loudest = std::max({loudest, std::fabs(static_cast<double>(l)), std::fabs(static_cast<double>(r))});
    }
    if (c.decoded) {
      EXPECT_EQ(loudest, 0);
    } else {
      EXPECT_GT(loudest, 0);  // the tone
    }
  }
  std::filesystem::remove_all(dir);
}

namespace {

double g_clock = 0;
double fake_clock() { return g_clock; }

// First frame of each sound in a recording: loud after at least 20 ms of silence.
std::vector<int64_t> onsets(const std::vector<float>& left) {
  std::vector<int64_t> out;
  int64_t quiet = 1 << 30;
  for (size_t i = 0; i < left.size(); ++i) {
    if (std::fabs(left[i]) > 1e-3) {
      if (quiet > 882) out.push_back(static_cast<int64_t>(i));
      quiet = 0;
    } else {
      ++quiet;
    }
  }
  return out;
}

}  // namespace

// A device that asks for its buffers at uneven moments and a game whose steps run late
// now and then: a sound every 25 steps still starts 25 steps' frames after the last, to
// 2 ms. A device of its own pace that now and then falls behind for good (the disk
// driver) spaces them by its pace, each gap as long as the one before to 2 ms.
TEST_F(AudioMixer, SoundsKeepTheSpacingOfTheirSteps) {
  struct Case {
    const char* what;
    double late_every, late_by;  // every n-th step runs late by so many seconds
    double call_jitter;          // device calls come up to this late after their time
    double lag_every, lag_by;    // every n-th call the device falls behind for good
  } cases[] = {{"on time", 0, 0, 0, 0, 0},         {"late steps", 7, 0.009, 0, 0, 0},
               {"uneven calls", 0, 0, 0.004, 0, 0}, {"both", 5, 0.008, 0.003, 0, 0},
               {"a device that lags", 5, 0.008, 0.001, 60, 0.006}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    audio_reset();
    audio::state().device_drives = true;
    audio::state().clock = fake_clock;
    SoundAsset tick;
    tick.name = "sndMixTick";
    tick.length = 0.05;
    audio::define_sound_for_tests(0, tick);
    const int buffer = 1024;
    const double period = buffer / 44100.0, step = 0.02;
    std::vector<float> rec, buf(2 * buffer);
    int calls = 0;
    double lagged = 0;
    uint32_t jitter = 12345;
    auto call_time = [&] {
      jitter = jitter * 1664525u + 1013904223u;
      if (c.lag_every > 0 && calls % static_cast<int>(c.lag_every) == 0) lagged += c.lag_by;
      return 0.001 + calls * period + lagged + c.call_jitter * ((jitter >> 8) / 16777216.0);
    };
    double next_call = call_time();
    auto mix_until = [&](double t) {
      while (next_call <= t) {
        g_clock = next_call;
        audio::mix_into(buf.data(), buffer, 44100, g_clock);
        for (int i = 0; i < buffer; ++i) rec.push_back(buf[2 * i]);
        ++calls;
        next_call = call_time();
      }
    };
    for (int k = 0; k < 1000; ++k) {
      double start = 0.1 + k * step;
      bool late = c.late_every > 0 && k % static_cast<int>(c.late_every) == 0;
      mix_until(start + (late ? c.late_by : 0));
      g_clock = start + (late ? c.late_by : 0) + 0.0005;
      if (k % 25 == 0 && k > 0) audio_play_sound(0, 0, false);
      g_clock += 0.001;
      audio_step(step);
    }
    mix_until(0.1 + 1000 * step + 0.1);
    auto on = onsets(rec);
    ASSERT_GE(on.size(), 35u);
    // The device's pace in frames a second, as the test made it.
    double pace = c.lag_every > 0 ? 44100 * period / (period + c.lag_by / c.lag_every) : 44100;
    for (size_t i = 1; i < on.size(); ++i) {
      double gap = static_cast<double>(on[i] - on[i - 1]);
      EXPECT_NEAR(gap, 25 * step * pace, c.lag_every > 0 ? 0.01 * 25 * step * pace : 88) << "sound " << i;
      if (i > 1) {
        EXPECT_NEAR(gap, static_cast<double>(on[i - 1] - on[i - 2]), 88) << "sound " << i;  // 2 ms
      }
    }
  }
  audio_reset();
  audio::state().device_drives = true;
}

// A song the game stops (or moves) goes on from where it was and fades out over 5 ms
// instead of cutting its wave; the game sees it stopped at once.
TEST_F(AudioMixer, AStoppedOrMovedSongFadesOverFiveMilliseconds) {
  struct Case {
    const char* what;
    bool move;  // moved to another place instead of stopped
  } cases[] = {{"stopped", false}, {"moved", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    audio_reset();
    audio::state().device_drives = true;
    SoundAsset song;
    song.name = "musMixSong";
    song.music = true;
    song.length = 4;
    audio::define_sound_for_tests(1, song);
    double m = audio_play_sound(1, 0, true);
    std::vector<float> before(2 * 4410), after(2 * 4410);
    audio::mix_into(before.data(), 4410, 44100);
    if (c.move)
      audio_sound_set_track_position(m, 2.345);
    else
      audio_stop_sound(m);
    EXPECT_EQ(audio_is_playing(m), c.move);
    audio::mix_into(after.data(), 4410, 44100);
    double largest = 0, usual = 0, last = before[2 * 4409];
    for (int i = 0; i < 4410; ++i) {
      largest = std::max(largest, std::fabs(static_cast<double>(after[2 * i]) - last));
      last = after[2 * i];
      if (i > 0) usual = std::max(usual, std::fabs(static_cast<double>(before[2 * i]) - before[2 * i - 2]));
    }
    EXPECT_LE(largest, 1.5 * usual) << "a step of " << largest << " where the song's own are at most " << usual;
    if (!c.move) {
      EXPECT_GT(std::fabs(after[0]), 0) << "heard on for a moment";
      for (int i = 221; i < 4410; ++i) ASSERT_EQ(after[2 * i], 0) << "frame " << i;
    }
  }
  audio_reset();
  audio::state().device_drives = true;
}
