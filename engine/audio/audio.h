#pragma once
// Sound: assets are sound ids from the manifests; playing returns a sound
// instance id (>= 100000). Most functions take either: on an asset, gain and
// pitch multiply into every instance of it, pause/stop reach all of them, and
// the track position is where later plays start.
#include <vector>

namespace engine {

double audio_play_sound(int snd, double priority, bool loop);
double audio_play_sound_at(int snd, double x, double y, double z, double falloff_ref, double falloff_max,
                           double falloff_factor, bool loop, double priority);
void audio_stop_sound(double snd_or_inst);
void audio_stop_all();
void sound_stop_all();  // the older name of audio_stop_all
void audio_pause_sound(double snd_or_inst);
void audio_resume_sound(double snd_or_inst);
void audio_pause_all();
void audio_resume_all();
bool audio_is_playing(double snd_or_inst);  // paused instances count as playing
bool audio_is_paused(double snd_or_inst);
// Gain fades linearly to `gain` over `ms` milliseconds (0: at once).
void audio_sound_gain(double snd_or_inst, double gain, double ms);
double audio_sound_get_gain(double snd_or_inst);
void audio_sound_pitch(double snd_or_inst, double pitch);
double audio_sound_get_pitch(double snd_or_inst);
double audio_sound_get_track_position(double snd_or_inst);  // seconds
void audio_sound_set_track_position(double snd_or_inst, double seconds);
double audio_sound_length(double snd_or_inst);  // seconds
void audio_master_gain(double gain);
double audio_get_master_gain();
bool audio_exists(double snd_or_inst);
int audio_get_index(double inst);  // asset of a sound instance, -1 when none
// What is playing (tests and the state dump), oldest first.
struct AudioVoice {
  double id;
  int sound;
  double priority, position, gain, pitch;  // gain and pitch of the instance alone
  bool loop, paused;
};
std::vector<AudioVoice> audio_voices();
// Called by the world once per step with the step's length.
void audio_step(double seconds);
void audio_reset();
// Window mode: opens the SDL audio device (headless never does).
bool audio_open_device();
void audio_close_device();

}  // namespace engine
