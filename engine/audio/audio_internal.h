#pragma once
// Audio internals: the shared state the game thread changes and the device
// callback reads, and the sample sources behind it.
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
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
  int64_t start_frame = -1;          // device frame where it begins (its step's place); -1: at once
  int ramp_in = 0;                   // frames left of a fade-in after a jump into the middle of a track
  int ramp_out = 0;                  // frames left of the short fade of a stopped voice
  bool heard = false;                // the device has mixed some of it
};

// Songs stopped or moved fade over this long, so a cut wave never clicks.
constexpr double kEdgeSeconds = 0.005;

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
  std::vector<Voice> tails;  // stopped voices fading out; the game no longer sees them
  std::vector<Track> tracks;
  std::vector<int> fading;  // tracks whose gain may still be on its way (each once)
  double master = 1;
  double next_id = 100000;
  bool device_drives = false;  // the device callback moves the positions
  // Where sounds land in the device's stream. Each step's sounds start one step's worth of
  // frames after the last step's, so they keep the spacing of their steps instead of all
  // waiting for the next buffer; the place follows the device's pace and, slowly, the
  // game's clock (a device that asks at uneven moments moves nothing at once).
  double (*clock)() = nullptr;  // seconds; nullptr: the steady clock (tests set their own)
  double step_frame = -1;       // device frame where the next step's sounds start (-1: not yet)
  int steps_followed = 0;       // steps since that place was set afresh
  double mix_time = -1;         // game clock at the last mix (-1: none yet)
  double pace_time = -1;        // game clock and frames where the device's pace is measured from
  int64_t pace_mixed = 0;
  double pace = 0;              // frames the device takes a second (0: not measured yet)
  int64_t mixed = 0;            // frames mixed so far
  int rate = 44100, buffer = 1024;  // of the last mix
};

// The game's clock in seconds.
double now(const State& s);
// The device frame a sound played now starts at (-1: at once).
int64_t start_frame_now(State& s);
// Moves the place of the next step's sounds on by a step of `seconds`.
void follow_step(State& s, double seconds);
int edge_frames(const State& s);
// Copies a song's voice to the tails, to fade out over kEdgeSeconds, if the device plays
// it; says whether it did (the tail keeps the voice's source).
bool fade_out(State& s, Voice& v);

State& state();
// Tests: a sound known by index without the manifests (cleared by audio_reset).
void define_sound_for_tests(int sound, const SoundAsset& a);
// Asset facts (length, loop points, file), looked up once. nullptr: no such sound.
Track* track(State& s, int sound);
// Moves a voice on by `dt` seconds of the track: loops or finishes it.
void advance_voice(Voice& v, const Track& t, double dt);

// The source that plays a sound (decoded, streamed or generated). Game thread.
std::shared_ptr<Source> make_source(int sound, const Track& t);
// The generated sound of a sound with no file: an effect with its family's character, or
// for music a pattern of notes.
std::shared_ptr<Source> make_generated(const std::string& name, const Track& t);
// Forgets decoded and generated sources (audio_reset).
void clear_sources();
// Mixes every playing voice into interleaved stereo and moves their positions
// (the device callback; tests call it directly). `now` is the game clock when the
// device asks; without it (negative) new sounds start at the buffer's start.
void mix_into(float* out, int frames, int rate, double now = -1);
// Real length of a file in seconds, or a negative number when it cannot be used (the
// reason in `why`, empty when it has been told already).
double file_length(const std::string& path, std::string* why = nullptr);

// OGG files are checked before they are decoded, against limits far above any real sound
// (the game's longest song is a few minutes, a few MB).
constexpr size_t kMaxOggFileBytes = 64 << 20;
constexpr double kMaxOggSeconds = 30 * 60;
constexpr int kMaxOggChannels = 8;
constexpr long kMinOggRate = 1000, kMaxOggRate = 384000;
// Sounds up to this many frames are decoded whole; longer ones are decoded as they play.
constexpr uint64_t kDecodeWholeFrames = 48000 * 60;
struct OggInfo {
  int channels = 0;
  long sample_rate = 0;
  uint64_t frames = 0;  // as the last page declares
};
// An OGG in memory, looked over without decoding it: its pages, the Vorbis identification
// header and the length the last page declares. False with the reason in `why`.
bool ogg_check(std::string_view bytes, OggInfo& out, std::string& why);
// Reads an OGG (regular files only, no bigger than the limit) and checks it. `why` stays
// empty when the file is gone or the reader has already named what is wrong with it.
bool ogg_read(const std::string& path, std::string& bytes, OggInfo& out, std::string& why);

}  // namespace engine::audio
