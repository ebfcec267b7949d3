#pragma once
// Audio internals: the shared state the game thread changes and the device
// callback reads, and the sample sources behind it.
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/assets/assets.h"

namespace engine::audio {

// Something that can be sampled at a time in seconds, stereo.
class Source {
 public:
  virtual ~Source() = default;
  virtual void sample(double t, float& l, float& r) = 0;
};

// A linear gain fade; times in seconds.
struct Fade {
  double value = 1, target = 1, remaining = 0;
  void set(double to, double seconds);
  void advance(double dt);
};

struct Voice {
  double id = 0;
  int sound = -1;
  double priority = 0;
  bool loop = false, paused = false, finished = false;
  double pos = 0;  // seconds into the track
  double pitch = 1;
  Fade gain;
  double mixed_gain = -1;            // gain the device used last, for smooth changes
  std::shared_ptr<Source> source;    // only while a device plays
};

struct Track {  // per asset
  bool known = false;
  Fade gain;
  double pitch = 1;
  double start = 0;  // where new plays begin
  double length = 0, loop_start = 0, loop_end = 0;
  std::string name;
  std::string file;  // real file, or "" for a generated sound
  bool music = false;
};

struct State {
  std::mutex mu;
  std::vector<Voice> voices;
  std::vector<Track> tracks;
  double master = 1;
  double next_id = 100000;
  bool device_drives = false;  // the device callback moves the positions
};

State& state();
// Tests: a sound known by index without the manifests (cleared by audio_reset).
void define_sound_for_tests(int sound, const SoundAsset& a);
// Asset facts (length, loop points, file), looked up once. nullptr: no such sound.
Track* track(State& s, int sound);
// Moves a voice on by `dt` seconds of the track: loops or finishes it.
void advance_voice(Voice& v, const Track& t, double dt);

// The source that plays a sound (decoded, streamed or generated). Game thread.
std::shared_ptr<Source> make_source(int sound, const Track& t);
// Forgets decoded and generated sources (audio_reset).
void clear_sources();
// Mixes every playing voice into interleaved stereo and moves their positions
// (the device callback; tests call it directly).
void mix_into(float* out, int frames, int rate);
// Real length of a file in seconds, or a negative number when it cannot be read.
double file_length(const std::string& path);

}  // namespace engine::audio
