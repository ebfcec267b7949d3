// The device side: sample sources (decoded WAV/OGG, streamed OGG; the generated
// placeholders are in generated.cpp) and the SDL callback that mixes every voice.
#include <SDL.h>
#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <cstdint>
#include <cstdlib>
#include <map>

#include "engine/assets/assets.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_internal.h"
#include "engine/io/files.h"

namespace engine {

namespace audio {

namespace {

// Files above this size (or music) are streamed instead of decoded whole.
constexpr std::uintmax_t kStreamAbove = 1 << 20;

bool ends_with(const std::string& s, const char* ext) {
  size_t n = std::strlen(ext);
  if (s.size() < n) return false;
  for (size_t i = 0; i < n; ++i)
    if (std::tolower(static_cast<unsigned char>(s[s.size() - n + i])) != ext[i]) return false;
  return true;
}

// Interleaved stereo floats at their own rate.
class PcmSource : public Source {
 public:
  PcmSource(std::vector<float> data, int rate) : d_(std::move(data)), rate_(rate) {}
  void sample(double t, float& l, float& r) override {
    double f = t * rate_;
    size_t frames = d_.size() / 2;
    if (f < 0 || frames == 0) return void(l = r = 0);
    size_t i = static_cast<size_t>(f);
    if (i >= frames) return void(l = r = 0);
    size_t j = i + 1 < frames ? i + 1 : i;
    float a = static_cast<float>(f - static_cast<double>(i));
    l = d_[2 * i] + (d_[2 * j] - d_[2 * i]) * a;
    r = d_[2 * i + 1] + (d_[2 * j + 1] - d_[2 * i + 1]) * a;
  }

 private:
  std::vector<float> d_;
  int rate_;
};

// Decodes an OGG as it plays, from the file's bytes it holds; jumps (loops, set position) seek.
class StreamSource : public Source {
 public:
  static std::shared_ptr<Source> open(std::string bytes) {
    std::shared_ptr<StreamSource> s(new StreamSource(std::move(bytes)));
    if (!s->v_) return nullptr;
    return s;
  }
  ~StreamSource() override {
    if (v_) stb_vorbis_close(v_);
  }
  void sample(double t, float& l, float& r) override {
    l = r = 0;
    if (t < 0) return;
    auto i = static_cast<int64_t>(t * rate_);
    if (!ensure(i + 1) && !ensure(i)) return;
    float a = static_cast<float>(t * rate_ - static_cast<double>(i));
    const float* p = frame(i);
    const float* q = has(i + 1) ? frame(i + 1) : p;
    l = p[0] + (q[0] - p[0]) * a;
    r = p[1] + (q[1] - p[1]) * a;
  }

 private:
  explicit StreamSource(std::string bytes) : bytes_(std::move(bytes)) {
    int err = 0;
    v_ = stb_vorbis_open_memory(reinterpret_cast<const unsigned char*>(bytes_.data()),
                                static_cast<int>(bytes_.size()), &err, nullptr);
    if (!v_) return;
    stb_vorbis_info info = stb_vorbis_get_info(v_);
    rate_ = static_cast<int>(info.sample_rate);
    ch_ = info.channels;
  }
  bool has(int64_t i) const { return i >= start_ && i < start_ + static_cast<int64_t>(buf_.size() / 2); }
  const float* frame(int64_t i) const { return &buf_[2 * static_cast<size_t>(i - start_)]; }
  // Makes frame i available, keeping the frame before it so interpolation spans chunks.
  bool ensure(int64_t i) {
    if (has(i)) return true;
    int64_t end = start_ + static_cast<int64_t>(buf_.size() / 2);
    if (i < start_ || i > end + rate_) {  // a jump: seek
      int64_t from = i > 0 ? i - 1 : 0;
      if (!stb_vorbis_seek(v_, static_cast<unsigned>(from))) return false;
      start_ = from;
      buf_.clear();
    } else if (!buf_.empty()) {
      float last[2] = {buf_[buf_.size() - 2], buf_[buf_.size() - 1]};
      start_ = end - 1;
      buf_.assign(last, last + 2);
    }
    while (!has(i)) {
      float tmp[4096 * 2];
      int n = 0;
      if (ch_ == 1) {
        float mono[4096];
        n = stb_vorbis_get_samples_float_interleaved(v_, 1, mono, 4096);
        for (int k = 0; k < n; ++k) tmp[2 * k] = tmp[2 * k + 1] = mono[k];
      } else {
        n = stb_vorbis_get_samples_float_interleaved(v_, 2, tmp, 4096 * 2);
      }
      if (n <= 0) return false;
      buf_.insert(buf_.end(), tmp, tmp + 2 * n);
    }
    return true;
  }

  std::string bytes_;  // the decoder reads from these
  stb_vorbis* v_ = nullptr;
  int rate_ = 44100, ch_ = 2;
  int64_t start_ = 0;
  std::vector<float> buf_;
};

// WAV files are decoded whole; none of the game's is near this.
constexpr size_t kMaxWavFileBytes = 64 << 20;

// A WAV read from memory (SDL_LoadWAV_RW frees the reader); false when it cannot be, with
// the reason unless the file reader has told it.
bool open_wav(const std::string& path, SDL_AudioSpec& fmt, Uint8*& buf, Uint32& len, std::string& why) {
  std::string bytes;
  if (!read_file(path, bytes, kMaxWavFileBytes)) return false;  // the reader has named it
  if (!SDL_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, &fmt, &buf, &len)) {
    why = std::string("cannot be decoded: ") + SDL_GetError();
    return false;
  }
  return true;
}

std::shared_ptr<Source> load_wav(const std::string& path, std::string& why) {
  SDL_AudioSpec fmt;
  Uint8* buf = nullptr;
  Uint32 len = 0;
  if (!open_wav(path, fmt, buf, len, why)) return nullptr;
  SDL_AudioCVT cvt;
  std::vector<float> out;
  if (SDL_BuildAudioCVT(&cvt, fmt.format, fmt.channels, fmt.freq, AUDIO_F32SYS, 2, fmt.freq) >= 0) {
    cvt.len = static_cast<int>(len);
    std::vector<Uint8> work(static_cast<size_t>(len) * cvt.len_mult);
    std::memcpy(work.data(), buf, len);
    cvt.buf = work.data();
    if (SDL_ConvertAudio(&cvt) == 0) {
      const auto* f = reinterpret_cast<const float*>(work.data());
      out.assign(f, f + cvt.len_cvt / sizeof(float));
    }
  }
  SDL_FreeWAV(buf);
  if (out.empty()) {
    why = "cannot be decoded";
    return nullptr;
  }
  return std::make_shared<PcmSource>(std::move(out), fmt.freq);
}

// A checked OGG opened for decoding; nullptr with the reason when it cannot be.
stb_vorbis* open_ogg(const std::string& path, std::string& bytes, OggInfo& info, std::string& why) {
  if (!ogg_read(path, bytes, info, why)) return nullptr;
  int err = 0;
  stb_vorbis* v = stb_vorbis_open_memory(reinterpret_cast<const unsigned char*>(bytes.data()),
                                         static_cast<int>(bytes.size()), &err, nullptr);
  if (!v) why = "cannot be decoded (Vorbis error " + std::to_string(err) + ")";
  return v;
}

// Streamed when it is music, a big file or a long sound; else decoded whole, never past the
// length it declares (its pages could say less than it holds).
std::shared_ptr<Source> load_ogg(const std::string& path, bool music, std::string& why) {
  std::string bytes;
  OggInfo info;
  stb_vorbis* v = open_ogg(path, bytes, info, why);
  if (!v) return nullptr;
  if (music || bytes.size() > kStreamAbove || info.frames > kDecodeWholeFrames) {
    stb_vorbis_close(v);
    return StreamSource::open(std::move(bytes));
  }
  int ch = std::min(stb_vorbis_get_info(v).channels, 2);
  std::vector<float> out;
  out.reserve(static_cast<size_t>(info.frames) * 2);
  float tmp[4096 * 2];
  while (out.size() < static_cast<size_t>(info.frames) * 2) {
    int n = stb_vorbis_get_samples_float_interleaved(v, ch, tmp, 4096 * ch);
    if (n <= 0) break;
    for (int k = 0; k < n; ++k) {
      out.push_back(tmp[k * ch]);
      out.push_back(tmp[k * ch + ch - 1]);
    }
  }
  stb_vorbis_close(v);
  out.resize(std::min(out.size(), static_cast<size_t>(info.frames) * 2));
  if (out.empty()) {
    why = "cannot be decoded";
    return nullptr;
  }
  return std::make_shared<PcmSource>(std::move(out), static_cast<int>(info.sample_rate));
}

// Decoded and generated sources are shared by every voice of a sound.
std::map<int, std::shared_ptr<Source>> g_cache;

SDL_AudioDeviceID g_dev = 0;
int g_rate = 44100;

void callback(void*, Uint8* stream, int len) {
  mix_into(reinterpret_cast<float*>(stream), len / static_cast<int>(2 * sizeof(float)), g_rate, now(state()));
}

}  // namespace

namespace {

// Mixes one voice into the buffer from frame `from`, under the short ramps that take a cut
// or a jump from and to zero.
void mix_voice(Voice& v, const Track& t, const State& s, float* out, int from, int frames, int edge) {
  double target = v.gain.value * t.gain.value * s.master;
  double g0 = v.mixed_gain < 0 ? target : v.mixed_gain;
  double speed = v.pitch * t.pitch / s.rate;
  for (int i = from; i < frames && !v.finished; ++i) {
    if (v.ramp_out > 0 && --v.ramp_out == 0) {
      v.finished = true;
      break;
    }
    float l, r;
    v.source->sample(v.pos, l, r);
    // Gain changes arrive once a step; spread each over the buffer.
    double g = g0 + (target - g0) * (i + 1) / frames;
    if (v.ramp_in > 0) g *= 1.0 - static_cast<double>(v.ramp_in--) / edge;
    if (v.ramp_out > 0) g *= static_cast<double>(v.ramp_out) / edge;
    out[2 * i] += l * static_cast<float>(g);
    out[2 * i + 1] += r * static_cast<float>(g);
    advance_voice(v, t, speed);
  }
  v.heard = true;
  v.mixed_gain = target;
}

}  // namespace

void mix_into(float* out, int frames, int rate, double now) {
  std::fill(out, out + 2 * frames, 0.0f);
  State& s = state();
  std::lock_guard lock(s.mu);
  s.rate = rate;
  s.buffer = frames;
  int edge = edge_frames(s);
  for (auto& v : s.voices) {
    if (v.finished || v.paused || !v.source) continue;
    int64_t wait = v.start_frame - s.mixed;
    if (wait >= frames) continue;
    mix_voice(v, s.tracks[v.sound], s, out, static_cast<int>(std::max<int64_t>(0, wait)), frames, edge);
  }
  for (auto& v : s.tails) mix_voice(v, s.tracks[v.sound], s, out, 0, frames, edge);
  std::erase_if(s.tails, [](const Voice& v) { return v.finished; });
  for (int i = 0; i < 2 * frames; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
  s.mixed += frames;
  if (now >= 0) {
    s.mix_time = now;
    // The device's own pace, measured over as long as it has played.
    if (s.pace_time < 0) {
      s.pace_time = now;
      s.pace_mixed = s.mixed;
    } else if (now - s.pace_time > 0.5) {
      s.pace = static_cast<double>(s.mixed - s.pace_mixed) / (now - s.pace_time);
    }
  }
}

void clear_sources() { g_cache.clear(); }

double file_length(const std::string& path, std::string* why) {
  std::string reason;
  double len = -1;
  if (ends_with(path, ".ogg")) {
    std::string bytes;
    OggInfo info;
    if (stb_vorbis* v = open_ogg(path, bytes, info, reason)) {
      stb_vorbis_close(v);
      len = static_cast<double>(info.frames) / static_cast<double>(info.sample_rate);
    }
  } else if (ends_with(path, ".wav")) {
    SDL_AudioSpec fmt;
    Uint8* buf = nullptr;
    Uint32 bytes = 0;
    if (open_wav(path, fmt, buf, bytes, reason)) {
      SDL_FreeWAV(buf);
      int frame_bytes = SDL_AUDIO_BITSIZE(fmt.format) / 8 * fmt.channels;
      if (frame_bytes > 0 && fmt.freq > 0) len = static_cast<double>(bytes) / frame_bytes / fmt.freq;
      else reason = "cannot be decoded";
    }
  }
  if (len < 0 && why) *why = ends_with(path, ".ogg") || ends_with(path, ".wav") ? reason : "is no OGG or WAV file";
  return len;
}

std::shared_ptr<Source> make_source(int sound, const Track& t) {
  std::string name = t.name.empty() ? std::to_string(sound) : t.name;
  auto it = g_cache.find(sound);
  if (it != g_cache.end()) return it->second;
  std::shared_ptr<Source> src;
  std::string why;
  if (!t.file.empty()) src = ends_with(t.file, ".ogg") ? load_ogg(t.file, t.music, why) : load_wav(t.file, why);
  // Each voice of a streamed sound has a decoder of its own.
  if (src && dynamic_cast<StreamSource*>(src.get())) return src;
  if (!src && !why.empty()) show_debug_message("audio: " + t.file + ": " + why + "; a tone stands in");
  if (!src) src = make_generated(name, t);
  g_cache[sound] = src;
  return src;
}

}  // namespace audio

using namespace audio;

bool audio_open_device() {
  if (g_dev) return true;
  if (!SDL_WasInit(SDL_INIT_AUDIO) && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    show_debug_message(std::string("audio: no audio system: ") + SDL_GetError());
    return false;
  }
  SDL_AudioSpec want{}, have{};
  want.freq = 44100;
  want.format = AUDIO_F32SYS;
  want.channels = 2;
  want.samples = 1024;
  want.callback = callback;
  g_dev = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
  if (!g_dev) {
    show_debug_message(std::string("audio: no audio device: ") + SDL_GetError());
    return false;
  }
  g_rate = have.freq;
  State& s = state();
  // The callback must stop before the state it reads is torn down at exit.
  static bool hooked = (std::atexit(audio_close_device), true);
  (void)hooked;
  {
    std::lock_guard lock(s.mu);
    s.device_drives = true;
    for (auto& v : s.voices)
      if (!v.source) v.source = make_source(v.sound, s.tracks[v.sound]);
  }
  SDL_PauseAudioDevice(g_dev, 0);
  return true;
}

void audio_close_device() {
  if (!g_dev) return;
  SDL_CloseAudioDevice(g_dev);  // waits for the callback to finish
  g_dev = 0;
  State& s = state();
  std::lock_guard lock(s.mu);
  s.device_drives = false;
  s.tails.clear();
  s.mix_time = s.step_frame = s.pace_time = -1;
  s.pace = 0;
  for (auto& v : s.voices) v.source.reset();
  g_cache.clear();
}

}  // namespace engine
