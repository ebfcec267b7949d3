/*
 * Keeps one song of the current fire and ice pair going from room to room and does the looping by
 * hand. A persistent setter holds the song table; musicType selects the pair and the theme selects
 * the song within it. On each change the position is read from the old song first and written to
 * global.currentMusic after the new one starts, so the music carries on at the same point. The
 * music change object sets musicType and then has the setter reload its pair through user event 1.
 */
#include "stages/tulmo/music.h"

#include "assets/ids/blocks.h"
#include "assets/ids/frame.h"
#include "assets/ids/tulmo.h"
#include "assets/rooms.h"
#include "frame/globals.h"
#include "frame/scripts.h"
#include "player/objPlayer.h"
#include "stageflow/roomsets.h"
#include "stages/tulmo/barrels.h"
#include "stages/tulmo/theme.h"
#include "stages/tulmo/globals_tulmo.h"

using namespace engine;

namespace {

struct Track {
  int song;
  double loop;  // seconds; no intro, so the loop ends where it is this long
};
const Track kTracks[6] = {{musTulmoFire_1, 86.43}, {musTulmoIce_1, 86.43}, {musTulmoFire_2, 86.4},
                          {musTulmoIce_2, 86.4},   {musTulmoFire_3, 100.763}, {musTulmoIce_3, 100.763}};

// Pair m: its fire song at 2(m - 1), its ice song right after.
int pairFire() {
  int m = static_cast<int>(globalTulmo.musicType);
  // Any other type falls back to pair 1, which keeps the index inside the table of six; type 3
  // gives 4, with its ice song at 5.
  if (m < 1 || m > 3) m = 1;
  return 2 * (m - 1);
}

double position() { return audio_sound_get_track_position(global.currentMusic); }

}  // namespace

void objTulmoSetMusic::ev_create() {
  BGM = -2;
  // The count includes this instance. When a room places a second setter, the newcomer removes
  // itself and the one already running keeps its state.
  if (instance_number<objTulmoSetMusic>() > 1) {
    instance_destroy();
    return;
  }
  index_fire = pairFire();
  index_ice = index_fire + 1;
  index = index_fire;
  for (int i = 0; i < 6; ++i) {
    songs[i] = kTracks[i].song;
    introLength[i] = 0;
    loopLength[i] = kTracks[i].loop;
    totalLength[i] = introLength[i] + loopLength[i];
  }
  reportShortSongs();
}

// The songs never loop by themselves: one that ends before its loop point
// would fall silent there. Said once, naming the file.
void objTulmoSetMusic::reportShortSongs() {
  static bool told = false;
  if (told) return;
  told = true;
  for (int i = 0; i < 6; ++i) {
    const SoundAsset* a = sound_asset(kTracks[i].song);
    double len = audio_sound_length(kTracks[i].song);
    // The 0.05 s of slack lets a file of 86.39 s pass for a loop end of 86.43 s.
    if (a && !a->file.empty() && len + 0.05 < totalLength[i])
      show_debug_message("music: " + a->file + " lasts " + std::to_string(len) + " s, less than its loop end " +
                         std::to_string(totalLength[i]) + " s; it falls silent there");
  }
}

void objTulmoSetMusic::ev_room_start() {
  // Being persistent, the setter would follow the Kid out of the stage, so it removes itself here.
  if (!scrIsTulmoRoom() || room == rTulmo00) {
    instance_destroy();
    return;
  }
  int f = pairFire();
  scrTulmoSetMusicStart(*this, f, f + 1);
}

void objTulmoSetMusic::ev_step() {
  if (keyboard_check_pressed(82)) event_user(0);
  double p = position();
  int i = static_cast<int>(index);
  // Subtracting the loop length keeps the overshoot, where a jump to 0 would lose it: at 86.45 s
  // in an 86.43 s loop the song goes on from 0.02 s.
  if (p > totalLength[i]) audio_sound_set_track_position(global.currentMusic, p - loopLength[i]);
}

void objTulmoSetMusic::ev_user(int n) {
  if (n == 0) {
    scrTulmoSwitchStateMusic(*this, static_cast<int>(tulmoIce() ? index_ice : index_fire));
  } else if (n == 1) {
    // The pair is read again because musicType may have changed since the setter was created.
    index_fire = pairFire();
    index_ice = index_fire + 1;
    double p = position();
    index = tulmoIce() ? index_ice : index_fire;
    scrPlayMusic(songs[static_cast<int>(index)], false);
    audio_sound_set_track_position(global.currentMusic, p);
  }
}

void scrTulmoSwitchStateMusic(objTulmoSetMusic& self, int newIndex) {
  double p = position();
  if (audio_is_playing(self.songs[newIndex])) return;
  int old = static_cast<int>(self.index);
  // ev_step takes its loop point from index, so it has to move along with the song.
  self.index = newIndex;
  audio_pause_sound(self.songs[old]);
  audio_resume_sound(self.songs[newIndex]);
  scrPlayMusic(self.songs[newIndex], false);
  audio_sound_set_track_position(global.currentMusic, p);
}

// Changes songs only when the other theme's song is playing; if the right one already plays, a
// room start leaves it undisturbed.
void scrTulmoSetMusicStart(objTulmoSetMusic& self, int fireIndex, int iceIndex) {
  if (req(self.songs[fireIndex], -2) || req(self.songs[iceIndex], -2)) return;
  double p = position();
  if (tulmoIce()) {
    if (audio_is_playing(self.songs[static_cast<int>(self.index_fire)])) {
      scrPlayMusic(self.songs[static_cast<int>(self.index_ice)], false);
      audio_sound_set_track_position(global.currentMusic, p);
    }
  } else if (audio_is_playing(self.songs[static_cast<int>(self.index_ice)])) {
    scrPlayMusic(self.songs[static_cast<int>(self.index_fire)], false);
    audio_sound_set_track_position(global.currentMusic, p);
  }
}

void objTulmoMusicChange::col_touch(Instance&) {
  if (room == rTulmo03_Intro || room == rTulmo03)
    globalTulmo.musicType = 3;
  else if (room == rTulmo02)
    globalTulmo.musicType = 2;
  else
    globalTulmo.musicType = 1;
  // musicType has to be set before this event, which derives the new pair from it. Destroying the
  // object afterwards makes the change happen once.
  with<objTulmoSetMusic>([](objTulmoSetMusic& m) { m.event_user(1); });
  instance_destroy();
}

QLMR_REGISTER(objTulmoSetMusic, d.sprite = sprPlayMusic; d.visible = false; d.depth = 0; d.persistent = true;);
QLMR_REGISTER(objTulmoMusicChange, d.sprite = sprTriggerMask; d.visible = false; d.depth = 0;
              d.collide_index(objPlayer::kIndex, &objTulmoMusicChange::col_touch);
              d.collide_index(objTulmoBarrelPlayerLaunch::kIndex, &objTulmoMusicChange::col_touch););
