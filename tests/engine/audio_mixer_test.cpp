#include <gtest/gtest.h>
#include <stdlib.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/audio/audio_internal.h"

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

std::string write_wav(const std::string& path, const std::vector<int16_t>& stereo, int rate) {
  FILE* f = std::fopen(path.c_str(), "wb");
  auto u32 = [&](uint32_t v) { std::fwrite(&v, 4, 1, f); };
  auto u16 = [&](uint16_t v) { std::fwrite(&v, 2, 1, f); };
  uint32_t data = static_cast<uint32_t>(stereo.size() * 2);
  std::fwrite("RIFF", 1, 4, f);
  u32(36 + data);
  std::fwrite("WAVEfmt ", 1, 8, f);
  u32(16);
  u16(1);
  u16(2);
  u32(rate);
  u32(rate * 4);
  u16(4);
  u16(16);
  std::fwrite("data", 1, 4, f);
  u32(data);
  std::fwrite(stereo.data(), 2, stereo.size(), f);
  std::fclose(f);
  return path;
}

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
