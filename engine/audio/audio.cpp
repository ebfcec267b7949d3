// The sound state machine: instances with positions, loops, fades, pitch and
// pause. The world advances it once per step; with a device open the device
// moves the positions as it plays and the step only runs the fades.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <map>

#include "engine/assets/assets.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_internal.h"
#include "engine/io/files.h"

namespace engine {

namespace audio {

namespace {

constexpr size_t kMaxVoices = 64;
constexpr double kFirstInstance = 100000;

bool is_instance(double x) { return x >= kFirstInstance; }

std::map<int, SoundAsset> g_test_sounds;

const SoundAsset* asset(int sound) {
  auto it = g_test_sounds.find(sound);
  return it != g_test_sounds.end() ? &it->second : sound_asset(sound);
}

std::string find_file(const SoundAsset& a) {
  std::error_code ec;
  std::vector<std::string> candidates;
  if (!a.file.empty()) {
    candidates.push_back(a.file);
    candidates.push_back(asset_file_dir() + "/" + a.file);
  }
  for (const char* ext : {".ogg", ".wav"}) {
    candidates.push_back(asset_file_dir() + "/audio/" + a.name + ext);
    candidates.push_back(program_dir() + "/" + a.name + ext);  // streamed music ships beside the program
  }
  for (const auto& c : candidates)
    if (!c.empty() && std::filesystem::is_regular_file(c, ec)) return c;
  return {};
}

Voice* voice(State& s, double id) {
  for (auto& v : s.voices)
    if (v.id == id && !v.finished) return &v;
  return nullptr;
}

// Every live voice a sound-or-instance argument names.
template <class F>
void each(State& s, double x, F&& f) {
  if (!std::isfinite(x)) return;
  for (auto& v : s.voices)
    if (!v.finished && (is_instance(x) ? v.id == x : v.sound == static_cast<int>(x) && x >= 0)) f(v);
}

double clamp_gain(double g) { return std::isfinite(g) ? std::max(0.0, g) : 0.0; }

}  // namespace

void Fade::set(double to, double seconds) {
  target = to;
  if (seconds <= 0 || !std::isfinite(seconds)) {
    value = to;
    remaining = 0;
  } else {
    remaining = seconds;
  }
}

void Fade::advance(double dt) {
  if (remaining <= 0) return;
  if (dt >= remaining) {
    value = target;
    remaining = 0;
    return;
  }
  value += (target - value) * dt / remaining;
  remaining -= dt;
}

void define_sound_for_tests(int sound, const SoundAsset& a) {
  std::lock_guard lock(state().mu);
  g_test_sounds[sound] = a;
  if (static_cast<size_t>(sound) < state().tracks.size()) state().tracks[sound] = Track{};
}

State& state() {
  static State s;
  return s;
}

Track* track(State& s, int sound) {
  const SoundAsset* a = sound >= 0 ? asset(sound) : nullptr;
  if (!a) return nullptr;
  if (s.tracks.size() <= static_cast<size_t>(sound)) s.tracks.resize(sound + 1);
  Track& t = s.tracks[sound];
  if (!t.known) {
    t.known = true;
    t.music = a->music;
    t.name = a->name;
    t.file = find_file(*a);
    t.length = a->length > 0 ? a->length : 0.3;
    if (!t.file.empty()) {
      std::string why;
      double real_len = file_length(t.file, &why);
      if (real_len > 0)
        t.length = real_len;
      else {
        if (!why.empty())
          show_debug_message("audio: " + t.file + " (" + a->name + "): " + why + "; its generated sound stands in");
        t.file.clear();
      }
    }
    t.loop_start = std::clamp(a->loop_start, 0.0, t.length);
    t.loop_end = a->loop_end > t.loop_start && a->loop_end <= t.length ? a->loop_end : t.length;
    if (t.loop_end <= t.loop_start) t.loop_start = 0, t.loop_end = t.length;
  }
  return &t;
}

double now(const State& s) {
  if (s.clock) return s.clock();
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

int edge_frames(const State& s) { return std::max(1, static_cast<int>(std::lround(kEdgeSeconds * s.rate))); }

namespace {
// The device frame a sound played now could start at: in the next buffer, half a buffer
// on, so that a step that runs a little late still finds its place unmixed.
double frame_now(const State& s) {
  return static_cast<double>(s.mixed) + (now(s) - s.mix_time) * (s.pace > 0 ? s.pace : s.rate) + s.buffer / 2.0;
}
}  // namespace

int64_t start_frame_now(State& s) {
  if (!s.device_drives || s.mix_time < 0) return -1;
  double at = s.step_frame >= 0 ? s.step_frame : frame_now(s);
  // Never before the next buffer; never far on, should the device have stalled.
  return std::clamp(static_cast<int64_t>(std::llround(at)), s.mixed, s.mixed + 4 * static_cast<int64_t>(s.buffer));
}

void follow_step(State& s, double seconds) {
  if (!s.device_drives || s.mix_time < 0) return;
  double pace = s.pace > 0 ? s.pace : s.rate;
  double want = frame_now(s) + seconds * pace;
  if (s.step_frame >= 0) s.step_frame += seconds * pace;
  double off = want - s.step_frame;
  // Two buffers off is a stall or a jump of the game's clock: start afresh.
  if (s.step_frame < 0 || std::fabs(off) > 2.0 * s.buffer) {
    s.step_frame = want;
    s.steps_followed = 1;
    return;
  }
  // A step never comes before its time, but often after it, and device calls are uneven
  // too: follow the earliest steps (at once while the place is new), and later ones only
  // slowly, so a late step or call moves the sounds around it by a fraction of a millisecond.
  ++s.steps_followed;
  s.step_frame += off * (off < 0 ? std::max(0.005, 1.0 / s.steps_followed) : 0.002);
}

bool fade_out(State& s, Voice& v) {
  if (!s.device_drives || v.finished || v.paused || !v.heard || !v.source || !s.tracks[v.sound].music) return false;
  Voice tail = v;
  tail.ramp_out = edge_frames(s);
  s.tails.push_back(std::move(tail));
  return true;
}

void advance_voice(Voice& v, const Track& t, double dt) {
  v.pos += dt;
  if (v.loop) {
    double span = t.loop_end - t.loop_start;
    if (v.pos >= t.loop_end && span > 0) v.pos = t.loop_start + std::fmod(v.pos - t.loop_end, span);
  } else if (v.pos >= t.length) {
    v.pos = t.length;
    v.finished = true;
  }
}

}  // namespace audio

using namespace audio;

double audio_play_sound(int snd, double priority, bool loop) {
  State& s = state();
  std::lock_guard lock(s.mu);
  Track* t = track(s, snd);
  if (!t) {
    show_debug_message("audio_play_sound: no sound with index " + string(snd));
    return -1;
  }
  std::erase_if(s.voices, [](const Voice& v) { return v.finished; });
  if (s.voices.size() >= kMaxVoices) {
    // Full: the lowest priority gives way (the oldest of equals), unless it outranks the new one.
    auto low = std::min_element(s.voices.begin(), s.voices.end(),
                                [](const Voice& a, const Voice& b) { return a.priority < b.priority; });
    if (low->priority > priority) return -1;
    fade_out(s, *low);
    s.voices.erase(low);
  }
  Voice v;
  v.id = s.next_id++;
  v.sound = snd;
  v.priority = priority;
  v.loop = loop;
  v.pos = std::clamp(t->start, 0.0, t->length);
  if (s.device_drives) {
    v.source = make_source(snd, *t);
    v.start_frame = start_frame_now(s);
    if (v.pos > 0 && t->music) v.ramp_in = edge_frames(s);  // from the middle of a wave
  }
  s.voices.push_back(std::move(v));
  return s.voices.back().id;
}

double audio_play_sound_at(int snd, double x, double y, double z, double falloff_ref, double falloff_max,
                           double falloff_factor, bool loop, double priority) {
  // There is no listener position in this game; the sound plays unplaced.
  return audio_play_sound(snd, priority, loop);
}

void audio_stop_sound(double x) {
  State& s = state();
  std::lock_guard lock(s.mu);
  each(s, x, [&](Voice& v) {
    fade_out(s, v);
    v.finished = true;
  });
}

void audio_stop_all() {
  State& s = state();
  std::lock_guard lock(s.mu);
  for (auto& v : s.voices) {
    fade_out(s, v);
    v.finished = true;
  }
}
void sound_stop_all() { audio_stop_all(); }

void audio_pause_sound(double x) {
  State& s = state();
  std::lock_guard lock(s.mu);
  each(s, x, [](Voice& v) { v.paused = true; });
}

void audio_resume_sound(double x) {
  State& s = state();
  std::lock_guard lock(s.mu);
  each(s, x, [](Voice& v) { v.paused = false; });
}

void audio_pause_all() {
  State& s = state();
  std::lock_guard lock(s.mu);
  for (auto& v : s.voices) v.paused = true;
}

void audio_resume_all() {
  State& s = state();
  std::lock_guard lock(s.mu);
  for (auto& v : s.voices) v.paused = false;
}

bool audio_is_playing(double x) {
  State& s = state();
  std::lock_guard lock(s.mu);
  bool any = false;
  each(s, x, [&](Voice&) { any = true; });
  return any;
}

bool audio_is_paused(double x) {
  State& s = state();
  std::lock_guard lock(s.mu);
  bool any = false;
  each(s, x, [&](Voice& v) { any = any || v.paused; });
  return any;
}

void audio_sound_gain(double x, double gain, double ms) {
  State& s = state();
  std::lock_guard lock(s.mu);
  double g = clamp_gain(gain);
  double secs = std::isfinite(ms) ? ms / 1000.0 : 0;
  if (is_instance(x)) {
    if (Voice* v = voice(s, x)) v->gain.set(g, secs);
  } else if (Track* t = std::isfinite(x) ? track(s, static_cast<int>(x)) : nullptr) {
    t->gain.set(g, secs);
    const int k = static_cast<int>(t - s.tracks.data());
    if (std::find(s.fading.begin(), s.fading.end(), k) == s.fading.end()) s.fading.push_back(k);
  }
}

double audio_sound_get_gain(double x) {
  State& s = state();
  std::lock_guard lock(s.mu);
  if (is_instance(x)) {
    Voice* v = voice(s, x);
    return v ? v->gain.value : 0;
  }
  Track* t = std::isfinite(x) ? track(s, static_cast<int>(x)) : nullptr;
  return t ? t->gain.value : 0;
}

void audio_sound_pitch(double x, double pitch) {
  if (!std::isfinite(pitch)) return;
  double p = std::clamp(pitch, 1.0 / 256, 256.0);
  State& s = state();
  std::lock_guard lock(s.mu);
  if (is_instance(x)) {
    if (Voice* v = voice(s, x)) v->pitch = p;
  } else if (Track* t = std::isfinite(x) ? track(s, static_cast<int>(x)) : nullptr) {
    t->pitch = p;
  }
}

double audio_sound_get_pitch(double x) {
  State& s = state();
  std::lock_guard lock(s.mu);
  if (is_instance(x)) {
    Voice* v = voice(s, x);
    return v ? v->pitch : 1;
  }
  Track* t = std::isfinite(x) ? track(s, static_cast<int>(x)) : nullptr;
  return t ? t->pitch : 1;
}

double audio_sound_get_track_position(double x) {
  State& s = state();
  std::lock_guard lock(s.mu);
  if (is_instance(x)) {
    Voice* v = voice(s, x);
    return v ? v->pos : 0;
  }
  Track* t = std::isfinite(x) ? track(s, static_cast<int>(x)) : nullptr;
  return t ? t->start : 0;
}

void audio_sound_set_track_position(double x, double seconds) {
  if (!std::isfinite(seconds)) return;
  State& s = state();
  std::lock_guard lock(s.mu);
  if (is_instance(x)) {
    if (Voice* v = voice(s, x)) {
      Track* t = track(s, v->sound);
      // A jump fades the old place out and the new one in; a streamed song reads the
      // new place from a stream of its own.
      if (fade_out(s, *v)) v->source = make_source(v->sound, *t);
      v->pos = std::clamp(seconds, 0.0, t->length);
      if (s.device_drives && t->music && (v->heard || v->pos > 0)) v->ramp_in = edge_frames(s);
    }
  } else if (Track* t = std::isfinite(x) ? track(s, static_cast<int>(x)) : nullptr) {
    t->start = std::clamp(seconds, 0.0, t->length);
  }
}

double audio_sound_length(double x) {
  State& s = state();
  std::lock_guard lock(s.mu);
  int snd = -1;
  if (is_instance(x)) {
    if (Voice* v = voice(s, x)) snd = v->sound;
  } else if (std::isfinite(x)) {
    snd = static_cast<int>(x);
  }
  Track* t = track(s, snd);
  return t ? t->length : -1;
}

void audio_master_gain(double gain) {
  State& s = state();
  std::lock_guard lock(s.mu);
  s.master = clamp_gain(gain);
}

double audio_get_master_gain() {
  State& s = state();
  std::lock_guard lock(s.mu);
  return s.master;
}

bool audio_exists(double x) {
  State& s = state();
  std::lock_guard lock(s.mu);
  if (is_instance(x)) return voice(s, x) != nullptr;
  return std::isfinite(x) && track(s, static_cast<int>(x)) != nullptr;
}

int audio_get_index(double inst) {
  State& s = state();
  std::lock_guard lock(s.mu);
  Voice* v = is_instance(inst) ? voice(s, inst) : nullptr;
  return v ? v->sound : -1;
}

std::vector<AudioVoice> audio_voices() {
  State& s = state();
  std::lock_guard lock(s.mu);
  std::vector<AudioVoice> out;
  for (const auto& v : s.voices)
    if (!v.finished) out.push_back({v.id, v.sound, v.priority, v.pos, v.gain.value, v.pitch, v.loop, v.paused});
  return out;
}

void audio_step(double seconds) {
  if (!(seconds > 0) || !std::isfinite(seconds)) return;
  State& s = state();
  std::lock_guard lock(s.mu);
  follow_step(s, seconds);
  // Only a track given a gain can be fading: the others are passed over.
  std::erase_if(s.fading, [&](int k) {
    if (static_cast<size_t>(k) >= s.tracks.size()) return true;
    Fade& f = s.tracks[static_cast<size_t>(k)].gain;
    f.advance(seconds);
    return f.remaining <= 0;
  });
  for (auto& v : s.voices) {
    if (v.finished) continue;
    v.gain.advance(seconds);
    if (!v.paused && !s.device_drives) advance_voice(v, s.tracks[v.sound], seconds * v.pitch * s.tracks[v.sound].pitch);
  }
  std::erase_if(s.voices, [](const Voice& v) { return v.finished; });
}

void audio_reset() {
  State& s = state();
  std::lock_guard lock(s.mu);
  s.voices.clear();
  s.tails.clear();
  s.tracks.clear();
  s.fading.clear();
  s.clock = nullptr;
  s.step_frame = s.mix_time = s.pace_time = -1;
  s.pace = 0;
  g_test_sounds.clear();
  clear_sources();
  s.master = 1;
  s.next_id = kFirstInstance;
}

}  // namespace engine
