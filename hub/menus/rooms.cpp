// The opening rooms, in room order after the world controller's room: the volume
// check, the intro and the title.
#include "assets/ids/menus.h"
#include "frame/objPlayMusic.h"
#include "hub/menus/menus.h"
#include "star/music_intro.h"

using namespace engine;

QLMR_ROOM(rVolumeCheck) {
  r.width = 800;
  r.height = 608;
  r.speed = 50;
  r.place<objMirvoMenuBG>(0, 0, [](objMirvoMenuBG& bg) {
    bg.pause_BG_col1 = make_colour_rgb(79, 29, 76);
    bg.pause_BG_col2 = make_colour_rgb(70, 42, 140);
    bg.dark_alpha = 0.6;
  });
  r.place<objMirvoVolumeChecker>(400, 224);
}

QLMR_ROOM(rGameIntro) {
  r.width = 800;
  r.height = 608;
  r.speed = 50;
  r.place<objMirvoMenuBG>(0, 0, [](objMirvoMenuBG& bg) {
    bg.pause_BG_col2 = make_colour_rgb(38, 88, 139);
    bg.dark_alpha = 0.3;
  });
  r.place<objMirvoMenuIntroSequence>(32, 0);
  r.place<objPlayMusic>(64, 0, [](objPlayMusic& m) { m.BGM = musMirvoMenu; });
}

QLMR_ROOM(rNewTitle) {
  r.width = 800;
  r.height = 608;
  r.speed = 50;
  r.place<objMirvoMenuBG>(0, 0);
  r.place<objNewTitleMenu>(0, 0);
  // The menu song goes on from the intro (a music object naming the song that plays keeps
  // it); past 81.505 s it goes back by its 65.084 s loop, so its first 16.421 s play once.
  r.place<objMirvoPlayMusicWithIntro>(32, 0, [](objMirvoPlayMusicWithIntro& m) {
    m.BGM = musMirvoMenu;
    m.introLength = 16.421;
    m.loopLength = 65.084;
    m.totalLength = m.introLength + m.loopLength;
  });
}
