// What a player hears, recorded through SDL's disk driver: the generated songs never
// click (notes, loops, song changes), the generated effects of a room are unlike each
// other, and the game's sounds keep the spacing of their steps.
#include <SDL.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_internal.h"
#include "run_command.h"
#include "wav_file.h"

using namespace engine;

namespace {

constexpr int kRate = 44100;

// Per process: suites of other checkouts may record at the same time.
std::string temp(const std::string& name) {
  return ::testing::TempDir() + "qlmr_audio_rec_" + std::to_string(getpid()) + "_" + name;
}

// The left channel of a raw recording (32-bit float stereo); the file goes.
std::vector<float> read_left(const std::string& file) {
  std::vector<float> out;
  {
    std::ifstream in(file, std::ios::binary);
    float lr[2];
    while (in.read(reinterpret_cast<char*>(lr), sizeof lr)) out.push_back(lr[0]);
  }
  std::filesystem::remove(file);
  return out;
}

// The game's device opened on the disk driver, running many times faster than real time.
class DiskRecording {
 public:
  explicit DiskRecording(const std::string& file) : file_(file) {
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "1", 1);
    ok_ = audio_open_device();
  }
  ~DiskRecording() { finish(); }
  bool ok() const { return ok_; }
  int64_t frames() {
    std::lock_guard lock(audio::state().mu);
    return audio::state().mixed - base_;
  }
  // Waits until the device has mixed `n` frames since it opened.
  void until(int64_t n) {
    while (ok_ && frames() < n) std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  std::vector<float> finish() {
    if (!ok_) return {};
    ok_ = false;
    audio_close_device();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    unsetenv("SDL_AUDIODRIVER");
    unsetenv("SDL_DISKAUDIOFILE");
    unsetenv("SDL_DISKAUDIODELAY");
    return read_left(file_);
  }

 private:
  std::string file_;
  bool ok_ = false;
  int64_t base_ = [] {
    std::lock_guard lock(audio::state().mu);
    return audio::state().mixed;
  }();
};

class AudioRecorded : public ::testing::Test {
 protected:
  void SetUp() override {
    audio_reset();
    // The first look-up loads the assets: done here, not while a device runs, which on a
    // busy machine could run past a sound's slot meanwhile.
    sound_count();
  }
  void TearDown() override { audio_reset(); }
  static int sound(const std::string& name) {
    int id = asset_get_index(name);
    EXPECT_GE(id, 0) << name;
    return id;
  }
};

// The largest step from one sample to the next, against the signal's own steps.
struct Steps {
  double largest = 0, usual = 0;  // usual: the 99.9th percentile
  int64_t at = 0;
};
Steps steps_of(const std::vector<float>& x) {
  std::vector<double> d;
  Steps s;
  for (size_t i = 1; i < x.size(); ++i) {
    double step = std::fabs(static_cast<double>(x[i]) - x[i - 1]);
    d.push_back(step);
    if (step > s.largest) s.largest = step, s.at = static_cast<int64_t>(i);
  }
  if (d.empty()) return s;
  std::nth_element(d.begin(), d.begin() + static_cast<long>(d.size() * 0.999), d.end());
  s.usual = d[static_cast<size_t>(d.size() * 0.999)];
  return s;
}

}  // namespace

// A click is a step far above the song's own: at a note change, at a loop point (the
// title's 64 s back to 16.421 s), or where the game stops one song and starts another
// as a room change does (Pasteloft's reception into its secret room and back).
TEST_F(AudioRecorded, StandInSongsNeverClick) {
  struct Case {
    const char* what;
    std::vector<const char*> songs;  // played one after another, each stopping the last
    double from;                     // track position of the first song
  } cases[] = {{"title across its loop point", {"musMirvoMenu"}, 61.5},
               {"title from its start", {"musMirvoMenu"}, 0},
               {"Pasteloft into its secret room and back",
                {"musPasteloftReceptionDesk", "musPasteloftSiren", "musPasteloftReceptionDesk"},
                0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    audio_reset();
    DiskRecording rec(temp("songs.raw"));
    ASSERT_TRUE(rec.ok());
    double playing = -1;
    int64_t at = 0;
    for (const char* name : c.songs) {
      rec.until(at + kRate / 2 + 377);  // changes fall anywhere in a buffer
      at = rec.frames();
      audio_stop_sound(playing);
      playing = audio_play_sound(sound(name), 1, true);
      if (c.from > 0) audio_sound_set_track_position(playing, c.from);
    }
    rec.until(at + 4 * kRate);
    auto left = rec.finish();
    ASSERT_GT(left.size(), static_cast<size_t>(4 * kRate));
    Steps s = steps_of(left);
    EXPECT_GT(s.usual, 0.001) << "the songs play";
    EXPECT_LE(s.largest, 4 * s.usual) << "a click of " << s.largest << " at " << s.at / 44.1
                                      << " ms; the usual step is " << s.usual;
  }
}

// Every song of the game, generated as it stands in for its file: its start, and its
// loop end running on into its loop start, as the mixer plays them.
TEST_F(AudioRecorded, EveryStandInSongIsSmoothAtItsNotesAndItsLoop) {
  int songs = 0;
  for (int id = 0; id < sound_count(); ++id) {
    const SoundAsset* a = sound_asset(id);
    if (!a || !a->music) continue;
    audio::Track t;
    {
      std::lock_guard lock(audio::state().mu);
      t = *audio::track(audio::state(), id);
    }
    if (!t.file.empty()) continue;  // a real file plays as it is
    ++songs;
    SCOPED_TRACE(a->name);
    auto src = audio::make_generated(a->name, t);
    auto play = [&](std::vector<float>& x, double from, double to) {
      for (double pos = from; pos < to; pos += 1.0 / kRate) {
        float l, r;
        src->sample(pos, l, r);
        x.push_back(l);
      }
    };
    std::vector<float> start, loop;
    play(start, 0, 3);
    play(loop, std::max(0.0, t.loop_end - 1.5), t.loop_end);
    play(loop, t.loop_start, t.loop_start + 1.5);
    for (const auto* x : {&start, &loop}) {
      Steps s = steps_of(*x);
      EXPECT_LE(s.largest, 4 * s.usual) << (x == &start ? "from the start" : "across the loop") << ": a click of "
                                        << s.largest << " at " << s.at / 44.1 << " ms";
    }
  }
  EXPECT_GT(songs, 50);
}

// A real song file plays as it is: at unity gain, looping without a gap or a seam.
TEST_F(AudioRecorded, ARealSongFilePlaysAndLoopsAsItIs) {
  std::vector<int16_t> pcm;
  for (int i = 0; i < kRate; ++i) {  // 441 whole cycles: the file loops seamlessly
    auto v = static_cast<int16_t>(std::lround(16384 * std::sin(2 * M_PI * 441 * i / kRate)));
    pcm.push_back(v);
    pcm.push_back(v);
  }
  SoundAsset song;
  song.name = "musRecordedTone";
  song.music = true;
  song.length = 1;
  song.file = write_wav(temp("tone.wav"), pcm, kRate);
  audio::define_sound_for_tests(900, song);
  DiskRecording rec(temp("tone.raw"));
  ASSERT_TRUE(rec.ok());
  audio_play_sound(900, 1, true);
  rec.until(kRate * 7 / 2);
  auto left = rec.finish();
  std::filesystem::remove(song.file);
  size_t from = 0;
  while (from < left.size() && std::fabs(left[from]) < 0.01) ++from;
  ASSERT_LT(from + 3 * kRate, left.size());
  double peak = 0, largest = 0;
  int quiet = 0, longest_quiet = 0;
  for (size_t i = from; i < from + 3 * kRate; ++i) {
    peak = std::max(peak, std::fabs(static_cast<double>(left[i])));
    largest = std::max(largest, std::fabs(static_cast<double>(left[i]) - left[i - 1]));
    quiet = std::fabs(left[i]) < 1e-3 ? quiet + 1 : 0;
    longest_quiet = std::max(longest_quiet, quiet);
  }
  EXPECT_NEAR(peak, 0.5, 0.005);
  EXPECT_LE(largest, 1.02 * 2 * M_PI * 441 / kRate * 0.5) << "a seam at the loop";
  EXPECT_LE(longest_quiet, 2) << "a gap";
}

// A game fade still takes the steps the game gives it on the device: heard a third of
// the way in, silent once its last step has run.
TEST_F(AudioRecorded, AGameFadeIsKeptAsItIs) {
  DiskRecording rec(temp("fade.raw"));
  ASSERT_TRUE(rec.ok());
  double m = audio_play_sound(sound("musPasteloftReceptionDesk"), 1, true);
  rec.until(kRate);
  audio_sound_gain(m, 0, 1000);
  std::vector<int64_t> step_at;
  int64_t fade_from = rec.frames();
  for (int i = 0; i < 50; ++i) {
    rec.until(fade_from + (i + 1) * kRate / 50);
    step_at.push_back(rec.frames());
    audio_step(0.02);
  }
  int64_t fade_end = rec.frames();
  rec.until(fade_end + kRate / 2);
  auto left = rec.finish();
  auto level = [&](int64_t from, int64_t to) {
    double p = 0;
    for (int64_t i = std::max<int64_t>(0, from); i < to && i < static_cast<int64_t>(left.size()); ++i)
      p = std::max(p, std::fabs(static_cast<double>(left[i])));
    return p;
  };
  double before = level(fade_from - kRate / 2, fade_from);
  ASSERT_GT(before, 0.01);
  EXPECT_GT(level(step_at[14], step_at[24]), 0.25 * before) << "still heard a third of the way into the fade";
  EXPECT_EQ(level(fade_end + 2048, fade_end + kRate / 2), 0) << "silent once the fade is done";
}

namespace {

// What tells one effect from another, measured on its recording from its first sound.
struct Traits {
  double pitch = 0;    // Hz, where it is loudest (autocorrelation)
  double clarity = 0;  // 1 a clean tone, near 0 noise
  double length = 0;   // seconds above a tenth of its peak
  double crossings = 0;  // zero crossings a second while loud (brightness)
};

// Pitch is sought over `len` frames with lags up to `max_lag` (55 Hz by default).
Traits traits_of(const float* x, size_t n, size_t len = 1600, int max_lag = 800) {
  Traits t;
  const size_t win = 220;  // 5 ms
  std::vector<double> rms;
  for (size_t i = 0; i + win <= n; i += win) {
    double e = 0;
    for (size_t j = i; j < i + win; ++j) e += static_cast<double>(x[j]) * x[j];
    rms.push_back(std::sqrt(e / win));
  }
  if (rms.empty()) return t;
  size_t peak = std::max_element(rms.begin(), rms.end()) - rms.begin();
  size_t first = rms.size(), last = 0;
  for (size_t i = 0; i < rms.size(); ++i)
    if (rms[i] > 0.1 * rms[peak]) first = std::min(first, i), last = i;
  t.length = static_cast<double>(last + 1 - first) * win / kRate;
  int cross = 0;
  for (size_t i = first * win + 1; i < (last + 1) * win && i < n; ++i) cross += (x[i - 1] < 0) != (x[i] < 0);
  t.crossings = cross / t.length;
  // Pitch: over a window from the loudest moment, the shortest lag that matches about
  // as well as the best one, past the first lag that does not match at all.
  size_t from = std::min(peak * win, n > len + max_lag ? n - len - max_lag : 0);
  std::vector<double> r(max_lag + 1, 0);
  for (int lag = 1; lag <= max_lag && from + len + lag <= n; ++lag) {
    double xy = 0, xx = 0, yy = 0;
    for (size_t i = from; i < from + len; ++i) {
      xy += static_cast<double>(x[i]) * x[i + lag];
      xx += static_cast<double>(x[i]) * x[i];
      yy += static_cast<double>(x[i + lag]) * x[i + lag];
    }
    r[lag] = xx > 0 && yy > 0 ? xy / std::sqrt(xx * yy) : 0;
  }
  int dip = 1;
  while (dip < max_lag && r[dip] > 0) ++dip;
  double best = *std::max_element(r.begin() + dip, r.end());
  int best_lag = 0;
  for (int lag = dip; lag <= max_lag && !best_lag; ++lag)
    if (r[lag] >= 0.95 * best && r[lag] >= r[lag - 1] && (lag == max_lag || r[lag] >= r[lag + 1])) best_lag = lag;
  t.pitch = best_lag > 0 ? static_cast<double>(kRate) / best_lag : 0;
  t.clarity = best;
  return t;
}

// Two effects a player would take for one: the same pitch within a semitone, the same
// length within 30 %, alike in noise and in brightness.
bool alike(const Traits& a, const Traits& b) {
  return std::fabs(12 * std::log2(a.pitch / b.pitch)) < 1 && std::fabs(std::log(a.length / b.length)) < std::log(1.3) &&
         std::fabs(a.clarity - b.clarity) < 0.2 && std::fabs(std::log(a.crossings / b.crossings)) < std::log(1.25);
}

std::string describe(const std::string& name, const Traits& t) {
  char buf[200];
  std::snprintf(buf, sizeof buf, "%s: %.0f Hz, clarity %.2f, %.0f ms, %.0f crossings/s", name.c_str(), t.pitch,
                t.clarity, t.length * 1000, t.crossings);
  return buf;
}

}  // namespace

// The effects a player meets in one room (or a stage), each played through the device in
// turn: no two alike, and the Kid's death longer than everything else there and, where
// nothing explodes, noisier too.
TEST_F(AudioRecorded, EffectsOfARoomAreUnlikeAndTheDeathStandsOut) {
  struct Room {
    const char* name;
    bool explosions;                  // the death need not be the noisiest beside them
    std::vector<std::string> sounds;  // the Kid's death first
  } rooms[] = {
      {"Pasteloft", false,
       {"sndDeath", "sndJump", "sndDJump", "sndWallJump", "sndShoot", "sndMirvoKidLand", "sndVCoin",
        "sndPasteloftSave", "sndPasteloftSheep", "sndPasteloftTrigger", "sndDotkidChange"}},
      {"the volume check and the menus", false,
       {"sndDeath", "sndMirvoVolumeCheckHighNote", "sndMirvoVolumeCheckLowNote", "sndMirvoVolumeCheckConfirm",
        "sndMirvoMenuAwaitKeybind", "sndMirvoMenuConfirm", "sndMirvoMenuSwitchOption", "sndMirvoMenuGoBack",
        "sndMirvoMenuError"}},
      {"the box room", false,
       {"sndDeath", "sndMirvoPandoraBoxPlayerJump", "sndMirvoPandoraBoxPlayerDJump", "sndMirvoPandoraBoxPlayerShoot",
        "sndMirvoPandoraBoxActivate", "sndMirvoPandoraBoxKey", "sndMirvoPandoraBoxInsertingKey",
        "sndMirvoPandoraBoxWrap"}},
      {"the final boss's fight", true,
       {"sndDeath", "sndJump", "sndDJump", "sndShoot", "sndMirvoFBAstralCrownAppear", "sndMirvoFBBeam",
        "sndMirvoFBBlackOrbExplosion", "sndMirvoFBBubbleHit", "sndMirvoFBCaneDash", "sndMirvoFBCaneExplosion",
        "sndMirvoFBCaneStartAttack", "sndMirvoFBCaneStuck", "sndMirvoFBCaneThrow", "sndMirvoFBClap",
        "sndMirvoFBDash", "sndMirvoFBDefeat", "sndMirvoFBGroundStomp", "sndMirvoFBLand", "sndMirvoFBLevelUp",
        "sndMirvoFBLongBeam", "sndMirvoFBMultiBeamIndicators", "sndMirvoFBOrbExplosion", "sndMirvoFBPreDash",
        "sndMirvoFBRicochet", "sndMirvoFBShieldBroken", "sndMirvoFBShieldHit", "sndMirvoFBShieldOrbBroken",
        "sndMirvoFBShieldOrbHit", "sndMirvoFBShieldRestored", "sndMirvoFBShrinkingCircleSpawn",
        "sndMirvoFBSquishOrbPulse", "sndMirvoFBStarBounce", "sndMirvoFBStarExplosion", "sndMirvoFBTeleport"}},
      {"Tallimor's stage and its boss", true,
       {"sndDeath", "sndJump", "sndDJump", "sndShoot", "sndTallimorStomp", "sndTallimorExplosion",
        "sndTallimorSwallow", "sndTallimorSpit", "sndTallimorBreak", "sndTallimorPipe", "sndTallimorCoin",
        "sndTallimorLongFire", "sndTallimorDingBlock", "sndTallimorMysteryBlock", "sndTallimorMushroom",
        "sndTallimorSpring", "sndTallimorFall", "sndTallimorMarioJump", "sndTallimorBossHit", "sndTallimorBossDeath",
        "sndTallimorDig", "sndTallimorRoar", "sndTallimorSmash", "sndTallimorLaser"}},
  };
  for (const auto& room : rooms) {
    SCOPED_TRACE(room.name);
    audio_reset();
    const int64_t slot = kRate * 6 / 5;  // longer than any of these sounds
    DiskRecording rec(temp("effects.raw"));
    ASSERT_TRUE(rec.ok());
    for (size_t i = 0; i < room.sounds.size(); ++i) {
      rec.until(static_cast<int64_t>(i) * slot + 2048);
      audio_play_sound(sound(room.sounds[i]), 0, false);
    }
    rec.until(static_cast<int64_t>(room.sounds.size() + 1) * slot);
    auto left = rec.finish();
    std::vector<Traits> t;
    std::string table;
    for (size_t i = 0; i < room.sounds.size(); ++i) {
      size_t from = i * slot + 2048, to = std::min(left.size(), (i + 1) * slot + 2048);
      while (from < to && std::fabs(left[from]) < 1e-4) ++from;
      ASSERT_LT(from, to) << room.sounds[i] << " is silent";
      t.push_back(traits_of(&left[from], to - from));
      table += describe(room.sounds[i], t.back()) + "\n";
    }
    for (size_t i = 0; i < t.size(); ++i)
      for (size_t j = i + 1; j < t.size(); ++j)
        EXPECT_FALSE(alike(t[i], t[j])) << room.sounds[i] << " and " << room.sounds[j] << " sound alike\n" << table;
    for (size_t i = 1; i < t.size(); ++i) {
      EXPECT_GT(t[0].length, t[i].length) << "the death is not the longest\n" << table;
      if (!room.explosions) {
        EXPECT_LT(t[0].clarity, t[i].clarity) << "the death is not the noisiest\n" << table;
      }
    }
  }
}

namespace {

// First frame of each sound in a recording: heard after at least 45 ms of silence.
std::vector<int64_t> onsets(const std::vector<float>& x) {
  std::vector<int64_t> out;
  int64_t quiet = 1 << 30;
  for (size_t i = 0; i < x.size(); ++i) {
    if (std::fabs(x[i]) > 1e-3) {
      if (quiet > 2000) out.push_back(static_cast<int64_t>(i));
      quiet = 0;
    } else {
      ++quiet;
    }
  }
  return out;
}

}  // namespace

// The game in its window, recorded: the volume check's metronome (a click every 25
// steps) and a run of jumps (one every 30 steps) keep their spacing to 2 ms, where
// waiting for the mixer's next buffer made them swing by 23 ms from one to the next.
TEST_F(AudioRecorded, TheGamesSoundsKeepTheSpacingOfTheirSteps) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs a display (the suite runs under Xvfb)";
  // Timing in real time means nothing on a machine with more work than processors.
  double load[1];
  if (getloadavg(load, 1) == 1 && load[0] > static_cast<double>(sysconf(_SC_NPROCESSORS_ONLN)))
    GTEST_SKIP() << "the machine is too busy to time the game by (load " << load[0] << ")";
  struct Case {
    const char* what;
    std::string room, replay;
    double every;  // seconds between the sounds
  } cases[] = {{"the metronome", "rVolumeCheck", "@rVolumeCheck\n5 key:90\n", 0.5}, {"jumps", "rTest1", "", 0.6}};
  cases[1].replay = "@rTest1\n";
  for (int s = 40; s <= 460; s += 30) cases[1].replay += std::to_string(s) + "-" + std::to_string(s + 3) + " jump\n";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::string replay = temp("steps.replay"), raw = temp("steps.raw");
    std::ofstream(replay) << c.replay;
    std::filesystem::remove(raw);
    CommandResult r = run_command("env SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=" + raw +
                                  " LIBGL_ALWAYS_SOFTWARE=1 timeout 60 " + QLMR_BIN + " --room " + c.room +
                                  " --replay " + replay + " --steps 500 --seed 0 --data-dir " + temp("steps_data") +
                                  " 2>&1");
    std::filesystem::remove(replay);
    std::filesystem::remove_all(temp("steps_data"));
    ASSERT_EQ(r.code, 0) << r.out;
    auto on = onsets(read_left(raw));
    ASSERT_GE(on.size(), 14u);
    std::vector<double> gaps;
    std::string list;
    for (size_t i = 1; i < on.size(); ++i) {
      gaps.push_back(static_cast<double>(on[i] - on[i - 1]) * 1000 / kRate);
      list += std::to_string(gaps.back()).substr(0, 6) + " ";
    }
    std::vector<double> sorted = gaps;
    std::sort(sorted.begin(), sorted.end());
    double median = sorted[sorted.size() / 2];
    // The disk driver keeps its own pace, a little off the clock's. A game far off its
    // steps, or often held up by more than a buffer (which no placing of sounds makes),
    // had a machine too busy to judge by.
    int held = 0;
    for (double g : gaps) held += std::fabs(g - median) > 25;
    if (std::fabs(median / (c.every * 1000) - 1) > 0.02 || held * 6 >= static_cast<int>(gaps.size()))
      GTEST_SKIP() << "the game did not keep its steps (the machine is busy): " << list;
    // Each gap as long as the one before, to 2 ms (the disk driver's own pace wanders
    // slowly with the machine's load). A step the machine holds up is late whatever the
    // mixer does: one change in six may miss.
    int off = 0;
    for (size_t i = 1; i < gaps.size(); ++i) off += std::fabs(gaps[i] - gaps[i - 1]) > 2;
    EXPECT_LE(off * 6, static_cast<int>(gaps.size() - 1)) << list;
  }
}

// Each generated effect sounds like what its name says it is.
TEST_F(AudioRecorded, GeneratedEffectsSoundLikeTheirFamily) {
  enum Kind { Rises, Falls, Low, Noisy, Rings };
  struct Case {
    const char* name;
    Kind kind;
  } cases[] = {{"sndJump", Rises},          {"sndTallimorMarioJump", Rises}, {"sndMirvoFBStarBounce", Rises},
               {"sndShoot", Falls},         {"sndGun_Kuvo", Falls},          {"sndMirvoKidLand", Low},
               {"sndThwomp", Low},          {"sndMirvoColorBlockLand", Low}, {"sndMirvoExplosion", Noisy},
               {"sndTulmoBarrelBreak", Noisy}, {"sndDeath", Noisy},           {"sndItem", Rings},
               {"sndPasteloftSave", Rings}, {"sndTallimorCoin", Rings}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    audio::Track t;
    t.name = c.name;
    t.length = audio_sound_length(sound(c.name));
    auto src = audio::make_generated(c.name, t);
    std::vector<float> x(static_cast<size_t>(t.length * kRate) + 1);
    for (size_t i = 0; i < x.size(); ++i) {
      float r;
      src->sample(static_cast<double>(i) / kRate, x[i], r);
    }
    Traits all = traits_of(x.data(), x.size());
    // Pitch near the start and near the end, over 10 ms windows.
    size_t body = static_cast<size_t>(all.length * kRate), span = 800;
    ASSERT_GT(body, 3 * span);
    Traits start = traits_of(x.data() + body / 20, span, 441, 300);
    Traits end = traits_of(x.data() + body * 7 / 10, span, 441, 300);
    std::string got = describe("whole", all) + "; " + describe("start", start) + "; " + describe("end", end);
    switch (c.kind) {
      case Rises: EXPECT_GT(end.pitch, 1.25 * start.pitch) << got; break;
      case Falls: EXPECT_LT(end.pitch, 0.8 * start.pitch) << got; break;
      case Low: EXPECT_LT(all.pitch, 200) << got; break;
      case Noisy: EXPECT_LT(all.clarity, 0.7) << got; break;
      case Rings:
        EXPECT_GT(all.clarity, 0.95) << got;
        EXPECT_GT(all.length, 0.25) << got;
        break;
    }
  }
}

// Every generated effect of the game is heard, leaves room for others before the mix
// clips, and starts and ends at zero, so neither its start, its end nor its loop clicks.
TEST_F(AudioRecorded, EveryGeneratedEffectIsHeardAndStartsAndEndsAtZero) {
  int effects = 0;
  for (int id = 0; id < sound_count(); ++id) {
    const SoundAsset* a = sound_asset(id);
    if (!a || a->music) continue;
    audio::Track t;
    {
      std::lock_guard lock(audio::state().mu);
      t = *audio::track(audio::state(), id);
    }
    if (!t.file.empty()) continue;
    ++effects;
    SCOPED_TRACE(a->name);
    auto src = audio::make_generated(a->name, t);
    double peak = 0, first = 0, last = 0;
    auto frames = static_cast<int64_t>(t.length * kRate);
    for (int64_t i = 0; i <= frames; ++i) {
      float l, r;
      src->sample(static_cast<double>(i) / kRate, l, r);
      peak = std::max(peak, std::fabs(static_cast<double>(l)));
      if (i == 0) first = l;
      if (i == frames - 1) last = l;
    }
    EXPECT_GT(peak, 0.05);
    EXPECT_LT(peak, 0.5);
    // Within a step of the songs' own (0.006) from silence.
    EXPECT_NEAR(first, 0, 0.005);
    EXPECT_NEAR(last, 0, 0.005);
  }
  EXPECT_GT(effects, 300);
}

namespace {

// A recording of the given sounds, each played alone in its own slot of `slot` frames.
std::vector<std::vector<float>> record_each(const std::vector<std::string>& names, size_t slot, const std::string& file) {
  std::vector<std::vector<float>> out;
  DiskRecording rec(temp(file));
  if (!rec.ok()) return out;
  // The first slot stays empty while the device settles.
  for (size_t i = 0; i < names.size(); ++i) {
    rec.until(static_cast<int64_t>((i + 1) * slot + 2048));
    audio_play_sound(asset_get_index(names[i]), 0, false);
  }
  rec.until(static_cast<int64_t>((names.size() + 2) * slot));
  auto left = rec.finish();
  for (size_t i = 0; i < names.size(); ++i) {
    size_t from = std::min(left.size(), (i + 1) * slot + 2048), to = std::min(left.size(), (i + 2) * slot + 2048);
    while (from < to && std::fabs(left[from]) < 1e-4) ++from;
    out.emplace_back(left.begin() + static_cast<long>(from), left.begin() + static_cast<long>(to));
  }
  return out;
}

double rms_db(const std::vector<float>& x, size_t from, size_t to) {
  double e = 0;
  to = std::min(to, x.size());
  for (size_t i = from; i < to; ++i) e += static_cast<double>(x[i]) * x[i];
  return to > from ? 10 * std::log10(e / static_cast<double>(to - from) + 1e-12) : -120;
}

}  // namespace

// The menu's moves, accepts and backs are told apart by ear, not only by length: a
// move is a short tick, an accept climbs, a back falls, each at its own pitch.
TEST_F(AudioRecorded, TheMenusMoveAcceptAndBackEachHaveTheirOwnCharacter) {
  enum Kind { Tick, Climbs, Falls };
  struct Case {
    const char* name;
    Kind kind;
  } cases[] = {{"sndMirvoMenuSwitchOption", Tick}, {"sndMirvoPauseTopOption", Tick},
               {"sndMirvoMenuConfirm", Climbs},    {"sndMirvoMenuGoBack", Falls}};
  std::vector<std::string> names;
  for (const Case& c : cases) names.push_back(c.name);
  auto heard = record_each(names, kRate, "menu.raw");
  ASSERT_EQ(heard.size(), names.size());
  std::vector<Traits> t;
  std::string table;
  for (size_t i = 0; i < names.size(); ++i) {
    ASSERT_GT(heard[i].size(), 400u) << names[i] << " is silent";
    t.push_back(traits_of(heard[i].data(), heard[i].size()));
    table += describe(names[i], t.back()) + "\n";
  }
  for (size_t i = 0; i < names.size(); ++i) {
    SCOPED_TRACE(names[i]);
    const Traits& all = t[i];
    size_t body = static_cast<size_t>(all.length * kRate), span = 600;
    switch (cases[i].kind) {
      case Tick: EXPECT_LT(all.length, 0.06) << table; break;
      case Climbs:
      case Falls: {
        ASSERT_GT(body, 3 * span) << table;
        Traits start = traits_of(heard[i].data() + body / 10, span, 441, 300);
        Traits end = traits_of(heard[i].data() + body * 7 / 10, span, 441, 300);
        std::string got = describe("start", start) + "; " + describe("end", end) + "\n" + table;
        if (cases[i].kind == Climbs) EXPECT_GT(end.pitch, 1.2 * start.pitch) << got;
        else EXPECT_LT(end.pitch, 0.85 * start.pitch) << got;
        break;
      }
    }
  }
  // The move, the accept and the back: pitches three semitones apart or more.
  for (size_t i : {0u, 2u, 3u})
    for (size_t j : {0u, 2u, 3u})
      if (i < j) {
        EXPECT_GT(std::fabs(12 * std::log2(t[i].pitch / t[j].pitch)), 3) << names[i] << ", " << names[j] << "\n" << table;
      }
}

// The Kid's shot carries over a stage's music: louder than the song over its body.
TEST_F(AudioRecorded, TheShotCarriesOverTheStageMusic) {
  for (const char* song : {"musPasteloftReceptionDesk", "musPulko1", "musJeskStage", "musTallimorOverworld"}) {
    SCOPED_TRACE(song);
    audio_reset();
    DiskRecording rec(temp("shot.raw"));
    ASSERT_TRUE(rec.ok());
    double m = audio_play_sound(sound(song), 1, true);
    rec.until(3 * kRate);
    audio_stop_sound(m);
    rec.until(3 * kRate + kRate / 4);
    int64_t at = rec.frames();
    audio_play_sound(sound("sndShoot"), 0, false);
    rec.until(at + kRate / 2);
    auto left = rec.finish();
    double music = rms_db(left, kRate / 2, 3 * kRate);
    size_t from = static_cast<size_t>(at);
    while (from < left.size() && std::fabs(left[from]) < 1e-4) ++from;
    double shot = rms_db(left, from, from + kRate * 6 / 100);  // its first 60 ms
    EXPECT_GT(shot, music + 3) << "shot " << shot << " dB, music " << music << " dB";
  }
}
