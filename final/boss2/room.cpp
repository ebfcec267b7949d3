// The second fight's room: the tunnel, the camera anchored on the room centre,
// the music, the boss and the Kid's start; the boss makes everything else.
#include "assets/ids/final_boss2.h"
#include "final/boss2/boss.h"
#include "final/boss2/tunnel.h"
#include "final/boss_phase1/camera.h"
#include "player/objPlayer.h"
#include "star/music_intro.h"

using namespace engine;

QLMR_ROOM(rFinalBoss2) {
  r.width = 1200;
  r.height = 912;
  r.colour = c_black;
  r.views_enabled = true;
  r.views[0].visible = true;
  r.views[0].hborder = 400;
  r.views[0].vborder = 304;
  r.place<objMirvoFB2CamAnchor>(592, 448, [](objMirvoFB2CamAnchor& a) {
    a.x = room_width / 2;
    a.y = room_height / 2;
  });
  r.place<objMirvoFBCam>(0, 0, [](objMirvoFBCam& c) {
    c.anchor_obj = objMirvoFB2CamAnchor::kIndex;
    c.anchor_strength = 0.4;
    c.zoom_min_lvl = 1;
    c.lock_in_place = 0;
  });
  r.place<objMirvoFB2TunnelBG>(8, -32);
  r.place<objMirvoPlayMusicWithIntro>(32, 0, [](objMirvoPlayMusicWithIntro& m) {
    m.BGM = musFinalBoss2;
    m.introLength = 70.071;
    m.loopLength = 136.747;
  });
  r.place<objMirvoFinalBoss2>(592, 336);
  r.place<objPlayerStart>(584, 512);
}
