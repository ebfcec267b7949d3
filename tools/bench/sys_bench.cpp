// Audio mixing, save encoding and the input step: the per-step costs of the platform layer.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/audio/audio.h"
#include "engine/audio/audio_internal.h"
#include "engine/core/ds.h"
#include "engine/input/input.h"
#include "engine/io/files.h"

using namespace engine;

// A full device buffer with every voice busy.
static void BM_MixFullVoices(benchmark::State& st) {
  audio_reset();
  audio::state().device_drives = true;
  SoundAsset a;
  a.name = "sndBench";
  a.length = 1000;
  audio::define_sound_for_tests(0, a);
  for (int i = 0; i < st.range(0); ++i) audio_play_sound(0, 0, true);
  std::vector<float> buf(2 * 1024);
  for (auto _ : st) {
    audio::mix_into(buf.data(), 1024, 44100);
    benchmark::DoNotOptimize(buf.data());
  }
  audio_reset();
  audio::state().device_drives = false;
}
BENCHMARK(BM_MixFullVoices)->Arg(8)->Arg(64);

// The save record: about 260 keys, encoded, hashed and decoded as a save and load do.
static void BM_SaveRecordRoundTrip(benchmark::State& st) {
  double m = ds_map_create();
  for (int i = 0; i < 260; ++i) ds_map_add(m, "key[" + string(i) + "]", i * 1.25);
  for (auto _ : st) {
    std::string text = json_encode(m);
    std::string sum = md5_string_unicode(text);
    double back = json_decode(base64_decode(base64_encode(text)));
    benchmark::DoNotOptimize(sum);
    ds_map_destroy(back);
  }
  ds_map_destroy(m);
}
BENCHMARK(BM_SaveRecordRoundTrip);

static void BM_InputStep(benchmark::State& st) {
  input_reset();
  for (auto _ : st) {
    keyboard_key_press(vk_left);
    input_begin_step();
    benchmark::DoNotOptimize(keyboard_check(vk_left));
  }
  input_reset();
}
BENCHMARK(BM_InputStep);
