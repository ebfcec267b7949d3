// The sounds that stand in for missing files. An effect takes a character from the
// family its name belongs to (a rising blip for a jump, a noise burst for an explosion,
// a chime for an item) and varies inside it by a hash of the name, so two effects of a
// room rarely sound alike. Music is a soft pattern of notes picked from the name.
// Every note starts and ends at zero, so note changes and loop points never click.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "engine/audio/audio_internal.h"

namespace engine::audio {

namespace {

constexpr double kTwoPi = 6.28318530717958647692;
constexpr double kEdge = 0.005;  // seconds of the ramps at a note's ends

uint32_t name_hash(const std::string& s) {
  uint32_t h = 2166136261u;
  for (unsigned char c : s) h = (h ^ c) * 16777619u;
  return h;
}

// Numbers in [0, 1) one after another from a seed.
class Dice {
 public:
  explicit Dice(uint32_t seed) : h_(seed) {}
  double next() {
    h_ = h_ * 1664525u + 1013904223u;
    return static_cast<double>(h_ >> 8) / 16777216.0;
  }
  double in(double lo, double hi) { return lo + (hi - lo) * next(); }
  double log_in(double lo, double hi) { return lo * std::pow(hi / lo, next()); }

 private:
  uint32_t h_;
};

// White noise at whole steps of `rate`, joined by straight lines (a soft low pass).
double noise(double t, double rate, uint32_t seed) {
  double x = t * rate;
  double i = std::floor(x);
  auto white = [seed](double k) {
    auto h = static_cast<uint32_t>(static_cast<int64_t>(k)) * 2654435761u ^ seed;
    h ^= h >> 15;
    h *= 2246822519u;
    h ^= h >> 13;
    h *= 3266489917u;
    h ^= h >> 16;
    return static_cast<double>(h) / 2147483648.0 - 1;
  };
  double a = white(i);
  return a + (white(i + 1) - a) * (x - i);
}

// Rises from zero over `attack`, falls back to zero over the last kEdge before `end`.
double edges(double t, double end, double attack) {
  return std::clamp(std::min(t / attack, (end - t) / kEdge), 0.0, 1.0);
}

// The lower-case words of a name: "sndMirvoKidLandFromLongFall" gives snd mirvo kid land
// from long fall; digits and underscores split words too.
std::vector<std::string> words(const std::string& name) {
  std::vector<std::string> out;
  std::string w;
  auto flush = [&] {
    if (!w.empty()) out.push_back(w);
    w.clear();
  };
  for (size_t i = 0; i < name.size(); ++i) {
    auto c = static_cast<unsigned char>(name[i]);
    if (!std::isalpha(c)) {
      flush();
      continue;
    }
    if (std::isupper(c) && !w.empty()) {
      bool after_lower = std::islower(static_cast<unsigned char>(name[i - 1]));
      bool before_lower = i + 1 < name.size() && std::islower(static_cast<unsigned char>(name[i + 1]));
      if (after_lower || before_lower) flush();
    }
    w += static_cast<char>(std::tolower(c));
  }
  flush();
  return out;
}

// A family of effects: the words that name it (a stem ends in '*') and the ranges its
// members are drawn from. The first family with a word of the name wins; the last one
// takes every name no other family claims.
struct Family {
  const char* words;
  double lo, hi;              // start pitch, Hz
  double sweep_lo, sweep_hi;  // end pitch over start pitch
  double noise;               // share of noise in the sound
  double noise_lo, noise_hi;  // noise rate, Hz (how bright it hisses)
  double grit;                // how fast the noise dies within the sound, 1/s (0: with the tone)
  double bright;              // 0 a sine, 1 a hollow square
  double body_lo, body_hi;    // seconds it lasts, at most the sound's length (0: all of it, held)
  double decay;               // how fast it dies over its body
  double gain;
  double second;              // > 0: a second struck note at this share of the body (a chime)
  double vibrato;             // depth, a share of the pitch
  double tremolo;             // depth of a beat in the loudness
};

const Family kFamilies[] = {
    // The Kid's death: loud, long, a hissing wail that falls and beats; nothing else is like it.
    {"death dead agony",  //
     500, 800, 0.1, 0.15, 0.55, 3000, 6000, 0, 0.6, 0.6, 0.9, 1.8, 0.5, 0, 0, 0.6},
    // Explosions and breaks: a burst of noise over a low falling thump.
    {"explo* boom blast bomb crash smash break* shatter glass poof pop crumble destroy* splash* burst collapse "
     "glitch stuck",
     50, 110, 0.5, 0.7, 0.8, 1500, 8000, 0, 0.2, 0.25, 0.7, 4, 0.42, 0, 0, 0},
    // Losses and defeats: a falling, wavering tone.
    {"lose lost hurt killed defeat* die groan shutdown vanish despawn disappear* error locked cancel bruh cry down",
     300, 1000, 0.35, 0.6, 0.1, 2000, 4000, 0, 0.5, 0.2, 0.5, 1.5, 0.25, 0, 0.03, 0},
    // Jumps and bounces: a short rising blip.
    {"jump spring bounce* flip vflip hop propel*",  //
     200, 700, 1.5, 2.3, 0, 0, 0, 0, 0.7, 0.08, 0.16, 1.2, 0.22, 0, 0, 0},
    // Shots and dashes: a bright falling zap, loud enough to carry over a stage's music
    // (the Kid shoots all the time and must hear each shot leave).
    {"shoot shot gun laser* beam bullet fire missile spit throw launch dash ricochet grapple* swallow zap trap",
     600, 3000, 0.2, 0.6, 0.15, 6000, 12000, 20, 0.8, 0.05, 0.2, 2.5, 0.38, 0, 0, 0},
    // Items and saves: a chime of two struck notes.
    {"item coin cherry star heart key bonus success clear collect* pickup level best finish complete save ding dink "
     "chime bell gain unlock mushroom diamond loot ping secret reward restored win",
     600, 2000, 1, 1, 0, 0, 0, 0, 0.15, 0.35, 0.6, 3, 0.2, 0.3, 0, 0},
    // Blocks, landings, doors: a low thud with a knock of noise.
    {"block land* stomp thwomp fall* drop hit punch impact crush step door slam bump knock snap gear dig pipe "
     "ground elevator cage clap barrel kick beat",
     45, 220, 0.4, 0.75, 0.35, 1500, 3000, 120, 0.1, 0.08, 0.3, 5, 0.45, 0, 0, 0},
    // A menu's moves: a dry wooden tick, too short to have a tune.
    {"option",  //
     900, 1400, 1, 1, 0.35, 2500, 4000, 150, 0.1, 0.025, 0.035, 4, 0.2, 0, 0, 0},
    // A menu's accepts: two bright notes climbing.
    {"confirm accept",  //
     500, 750, 1.1, 1.2, 0, 0, 0, 0, 0.45, 0.16, 0.2, 1.2, 0.18, 0.45, 0, 0},
    // A menu's backs: a soft low note sliding down.
    {"back",  //
     380, 480, 0.55, 0.62, 0, 0, 0, 0, 0.15, 0.13, 0.17, 1.5, 0.22, 0, 0, 0},
    // Menus, switches, dialogue: a short tick.
    {"menu ui dialog select option cursor move switch* lever button click tick scroll pause trigger toggle keybind "
     "note blip cam camera left right speed next card* start end open close lightswitch placed sold",
     400, 3000, 1, 1.05, 0, 0, 0, 0, 0.6, 0.03, 0.08, 3, 0.17, 0, 0, 0},
    // Warps and magic: a wavering sweep.
    {"warp* teleport magic transform spawn appear glow shrink expand grow portal change charg* shield orb pulse "
     "generat* wrap visual power multitwist bubble* sparkle",
     350, 1100, 0.5, 2, 0.05, 8000, 12000, 0, 0.3, 0.25, 0.6, 1, 0.18, 0, 0.04, 0},
    // Creatures and voices: a nasal call with vibrato.
    {"sheep yoshi roar squeak seagull* voice jgv how chompy alive amalgamate monster sans troll billy bartender dulva "
     "laugh",
     220, 650, 0.7, 1.3, 0.05, 3000, 5000, 0, 0.7, 0.2, 0.45, 1, 0.22, 0, 0.08, 0},
    // Loops and ambience: a held hum with a slow beat.
    {"loop ambient ambience wind leaves seashore machine alarm noise engine wheel rail crickets",  //
     70, 260, 1, 1, 0.45, 800, 2500, 0, 0.4, 0, 0, 0, 0.14, 0, 0, 0.4},
    // Anything else: a plain tone.
    {"",  //
     300, 1400, 0.85, 1.2, 0, 0, 0, 0, 0.4, 0.12, 0.35, 2.5, 0.2, 0, 0, 0},
};

const Family& family_of(const std::vector<std::string>& name_words) {
  for (const Family& f : kFamilies) {
    std::istringstream keys(f.words);
    std::string key;
    while (keys >> key) {
      bool stem = key.back() == '*';
      if (stem) key.pop_back();
      for (const auto& w : name_words)
        if (stem ? w.rfind(key, 0) == 0 : w == key) return f;
    }
  }
  return kFamilies[std::size(kFamilies) - 1];
}

class EffectSource : public Source {
 public:
  EffectSource(const std::string& name, double length) {
    auto ws = words(name);
    const Family& f = family_of(ws);
    f_ = &f;
    uint32_t h = name_hash(name);
    seed_ = h;
    Dice d(h);
    f0_ = d.log_in(f.lo, f.hi);
    // A pair of high and low notes (the metronome) keeps its order.
    for (const auto& w : ws) {
      if (w == "high") f0_ = f.hi;
      if (w == "low") f0_ = f.lo;
    }
    glide_ = std::log(d.in(f.sweep_lo, f.sweep_hi));
    noise_rate_ = d.in(f.noise_lo, f.noise_hi);
    noise_ = std::min(0.9, f.noise * d.in(0.5, 1.5));
    bright_ = std::clamp(f.bright + d.in(-0.2, 0.2), 0.0, 1.0);
    body_ = f.body_hi > 0 ? std::min(length, d.in(f.body_lo, f.body_hi)) : length;
    body_ = std::max(body_, 0.02);
    decay_ = f.decay * d.in(0.6, 1.6);
    attack_ = f.body_hi > 0 ? 0.002 : 0.02;
    static const double intervals[] = {1.25, 1.335, 1.5, 2.0};
    interval_ = intervals[static_cast<int>(d.next() * 4)];
    vib_rate_ = d.in(5, 9);
    trem_rate_ = f.decay > 0 ? d.in(7, 10) : d.in(2, 5);
  }

  void sample(double t, float& l, float& r) override {
    l = r = 0;
    if (t < 0 || t >= body_) return;
    const Family& f = *f_;
    double v = note(t, body_, f0_);
    if (f.second > 0) {
      double t2 = f.second * body_;
      // The first note steps back as the second is struck, smoothly so it does not click.
      if (t >= t2) v = (1 - 0.4 * std::min(1.0, (t - t2) / kEdge)) * v + note(t - t2, body_ - t2, f0_ * interval_);
    }
    if (f.tremolo > 0) v *= 1 - f.tremolo * (0.5 + 0.5 * std::sin(kTwoPi * trem_rate_ * t));
    auto out = static_cast<float>(f.gain * v);
    l = r = out;
  }

 private:
  // One struck note from `t` = 0 to `end`: the swept tone, the noise, the envelope.
  double note(double t, double end, double f0) const {
    const Family& f = *f_;
    double env = edges(t, end, attack_) * (decay_ > 0 ? std::exp(-decay_ * t / body_) : 1.0);
    if (env <= 0) return 0;
    // Phase of a pitch gliding exponentially from f0 to f0 * e^glide over the body.
    double k = glide_;
    double cycles = std::fabs(k) < 1e-6 ? f0 * t : f0 * body_ / k * (std::exp(k * t / body_) - 1);
    if (f.vibrato > 0) cycles += f.vibrato * f0 / (kTwoPi * vib_rate_) * std::sin(kTwoPi * vib_rate_ * t);
    double x = kTwoPi * (cycles - std::floor(cycles));
    double tone = (std::sin(x) + bright_ * (std::sin(3 * x) / 3 + std::sin(5 * x) / 5)) / (1 + 0.4 * bright_);
    if (f.second > 0) tone += 0.25 * std::sin(2.76 * x) * std::exp(-12 * t);  // a bell's bright partial
    double v = (1 - noise_) * tone;
    if (noise_ > 0) v += noise_ * noise(t, noise_rate_, seed_) * (f.grit > 0 ? std::exp(-f.grit * t) : 1.0);
    return env * v;
  }

  const Family* f_ = nullptr;
  uint32_t seed_ = 0;
  double f0_ = 440, glide_ = 0, noise_ = 0, noise_rate_ = 4000, bright_ = 0, body_ = 0.3, decay_ = 1, attack_ = 0.002;
  double interval_ = 1.5, vib_rate_ = 6, trem_rate_ = 4;
};

// Placeholder music: a melody of sixteen notes over a bass that changes every four,
// picked from the name. The loop points start the pattern afresh, so a loop lands on a
// note's start; the bass keeps its phase across its note changes.
class PatternSource : public Source {
 public:
  PatternSource(const std::string& name, const Track& t) {
    static const double scale[] = {220.0, 246.94, 277.18, 329.63, 369.99, 440.0, 493.88, 554.37};
    uint32_t h = name_hash(name);
    for (double& n : notes_) {
      h = h * 1664525u + 1013904223u;
      n = scale[(h >> 16) % 8];
    }
    beat_ = 0.2 + 0.05 * ((h >> 8) % 4);
    for (double s : {t.loop_start, t.loop_end, t.length})
      if (s > 0 && (seams_.empty() || s > seams_.back())) seams_.push_back(s);
    for (int j = 0; j < 4; ++j) {
      bass_start_[j + 1] = bass_start_[j] + bass(j) * 4 * beat_;
    }
  }
  void sample(double t, float& l, float& r) override {
    l = r = 0;
    if (t < 0) return;
    double from = 0, to = 1e300;
    for (double s : seams_) {
      if (s <= t) {
        from = s;
      } else {
        to = s;
        break;
      }
    }
    double u = t - from, span = to - from;
    auto b = static_cast<int64_t>(u / beat_);
    double in = u - static_cast<double>(b) * beat_;
    double note_end = std::min(beat_, span - static_cast<double>(b) * beat_);
    double f = notes_[b % 16];
    double env = std::min(1.0, in / 0.01) * std::clamp((note_end - in) / kEdge, 0.0, 1.0) * std::exp(-3.0 * in / beat_);
    double ph = in * f;
    double tri = 4 * std::fabs(ph - std::floor(ph) - 0.5) - 1;
    // The bass: phase summed over its earlier notes, faded only at the seams.
    int64_t bar = b / 4;
    double in_bar = u - static_cast<double>(bar) * 4 * beat_;
    double cycles = static_cast<double>(bar / 4) * bass_start_[4] + bass_start_[bar % 4] + bass(bar % 4) * in_bar;
    double seam = edges(u, span, kEdge);
    double bass_v = seam * std::sin(kTwoPi * (cycles - std::floor(cycles)));
    double v = 0.12 * env * tri + 0.06 * bass_v;
    l = static_cast<float>(v);
    r = static_cast<float>(v * 0.9);
  }

 private:
  double bass(int64_t bar) const { return notes_[(bar * 4) % 16] / 2; }

  double notes_[16] = {};
  double beat_ = 0.25;
  std::vector<double> seams_;  // loop start, loop end and the end, ascending
  double bass_start_[5] = {};  // bass cycles before each bar of the pattern's four
};

}  // namespace

std::shared_ptr<Source> make_generated(const std::string& name, const Track& t) {
  if (t.music) return std::make_shared<PatternSource>(name, t);
  return std::make_shared<EffectSource>(name, t.length);
}

}  // namespace engine::audio
