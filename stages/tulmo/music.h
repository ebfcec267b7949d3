#pragma once
// The stage's music: three pairs of a fire and an ice song with one loop each.
// The setter plays the current theme's song of the current pair, changes to
// the other song at the same track position on a switch and loops the songs
// itself; the music change moves the stage on to its next pair.
#include <array>

#include "engine/engine.h"
#include "frame/objPlayMusic.h"

class objTulmoSetMusic : public objPlayMusic {
  QLMR_OBJECT(objTulmoSetMusic, objPlayMusic, 30001)
 public:
  // The game keeps the song table in BGM; the parent's BGM stays -2 here.
  std::array<double, 6> songs{}, introLength{}, loopLength{}, totalLength{};
  double index = 0, index_fire = 0, index_ice = 1;
  QLMR_VARS(index, index_fire, index_ice)
  void ev_create() override;
  void ev_room_start() override;
  void ev_step() override;
  void ev_user(int n) override;

 private:
  void reportShortSongs();
};

void scrTulmoSwitchStateMusic(objTulmoSetMusic& self, int newIndex);
void scrTulmoSetMusicStart(objTulmoSetMusic& self, int fireIndex, int iceIndex);

class objTulmoMusicChange : public engine::Instance {
  QLMR_OBJECT(objTulmoMusicChange, engine::Instance, 30002)
 public:
  void col_touch(engine::Instance& kid);  // the Kid on foot or in flight
};
