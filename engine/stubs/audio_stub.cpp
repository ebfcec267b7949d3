// Temporary do-nothing definitions so everything links before the module lands.
// The module owner deletes this file when the real definitions exist.
#include "engine/audio/audio.h"
#include <string>
#include <vector>
#include <string_view>
#pragma GCC diagnostic ignored "-Wunused-parameter"
namespace engine {
double audio_play_sound(int snd, double priority, bool loop) { return {}; }
double audio_play_sound_at(int snd, double x, double y, double z, double falloff_ref, double falloff_max, double falloff_factor, bool loop, double priority) { return {}; }
void audio_stop_sound(double snd_or_inst) {}
void audio_stop_all() {}
void audio_pause_sound(double snd_or_inst) {}
void audio_resume_sound(double snd_or_inst) {}
void audio_pause_all() {}
void audio_resume_all() {}
bool audio_is_playing(double snd_or_inst) { return {}; }
bool audio_is_paused(double snd_or_inst) { return {}; }
void audio_sound_gain(double snd_or_inst, double gain, double ms) {}
double audio_sound_get_gain(double snd_or_inst) { return {}; }
void audio_sound_pitch(double snd_or_inst, double pitch) {}
double audio_sound_get_pitch(double snd_or_inst) { return {}; }
double audio_sound_get_track_position(double snd_or_inst) { return {}; }
void audio_sound_set_track_position(double snd_or_inst, double seconds) {}
// With length and track position both 0, a caller that divides one by the other gets NaN.
double audio_sound_length(double snd_or_inst) { return {}; }
void audio_master_gain(double gain) {}
double audio_get_master_gain() { return {}; }
bool audio_exists(double snd_or_inst) { return {}; }
int audio_get_index(double inst) { return {}; }
void audio_step(double seconds) {}
void audio_reset() {}
// False reports that no device was opened.
bool audio_open_device() { return {}; }
void audio_close_device() {}
}
