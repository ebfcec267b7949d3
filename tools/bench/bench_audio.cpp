// The mixer: one 1,024-frame buffer (23 ms of sound) of a generated song and a number
// of generated effects, as the device callback mixes it.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/audio/audio_internal.h"

namespace {

void BM_MixBuffer(benchmark::State& state) {
  using namespace engine;
  audio_reset();
  audio::state().device_drives = true;
  const char* effects[] = {"sndJump", "sndDeath", "sndMirvoExplosion", "sndItem", "sndMirvoKidLand", "sndShoot",
                           "sndMirvoMenuConfirm", "sndFenkLeavesLoop"};
  SoundAsset song;
  song.name = "musBenchSong";
  song.music = true;
  song.length = 60;
  audio::define_sound_for_tests(0, song);
  for (int i = 0; i < 8; ++i) {
    SoundAsset a;
    a.name = effects[i];
    a.length = 1;
    audio::define_sound_for_tests(i + 1, a);
  }
  audio_play_sound(0, 1, true);
  for (int i = 0; i < state.range(0); ++i) audio_play_sound(1 + i % 8, 0, true);
  std::vector<float> buf(2 * 1024);
  double t = 0;
  for (auto _ : state) {
    audio::mix_into(buf.data(), 1024, 44100, t += 1024.0 / 44100);
    benchmark::DoNotOptimize(buf.data());
  }
  audio_reset();
  audio::state().device_drives = false;
}
BENCHMARK(BM_MixBuffer)->Arg(0)->Arg(8)->Arg(32)->Unit(benchmark::kMicrosecond);

}  // namespace
