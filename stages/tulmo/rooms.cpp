// Heart of the Mountain, its first rooms: the mountainside where the Kid drops
// in, the descent, the secret ledge and the launch scene that shoots him from
// the top of the climb into the lava run. Every theme room places the theme
// controller first and the music setter right after it.
#include "assets/ids/tulmo.h"
#include "assets/rooms.h"
#include "frame/objPlayMusic.h"
#include "gimmicks/block_simple.h"
#include "player/objPlayer.h"
#include "stageflow/objItems.h"
#include "stageflow/objSave.h"
#include "stageflow/objWarps.h"
#include "stages/tulmo/backdrop.h"
#include "stages/tulmo/barrels.h"
#include "stages/tulmo/music.h"
#include "stages/tulmo/room_look.h"
#include "stages/tulmo/theme.h"
#include "stages/tulmo/traps.h"

using namespace engine;
using namespace tulmo;

QLMR_ROOM(rTulmo00) {
  mountainRoom(r, 800, 608, false);
  r.backgrounds[0].visible = true;
  r.backgrounds[0].index = bgTulmoSky;
  r.backgrounds[1].visible = true;
  r.backgrounds[1].index = bgTulmoMountain;
  r.backgrounds[1].vtiled = false;
  r.backgrounds[1].y = 320;
  grid(r, {
      //0         1         2
      //0123456789012345678901234
      "........................#",  //  0
      "........................#",  //  1
      "........................#",  //  2
      "........................#",  //  3
      "........................#",  //  4
      "..........###...........#",  //  5
      "........................#",  //  6
      ".................###....#",  //  7
      "........................#",  //  8
      "#####...................#",  //  9  the ledge the Kid wakes on
      "#.......................#",  // 10
      "#.......................#",  // 11
      "#......###..............#",  // 12
      "#.......................#",  // 13
      "#............###........#",  // 14
      "#.......................#",  // 15
      "#.................###...#",  // 16
      "#.......................#",  // 17
      "###########...###########",  // 18  the way into the mountain
  });
  r.place<objPlayerStart>(64, 256, [](objPlayerStart& s) { s.autosave = 1; });
  Placement& down = r.place<objOutsideRoomChanger>(352, 576, [](objOutsideRoomChanger& c) { c.roomTo = rTulmo00_2; });
  down.xscale = 3;
  down.yscale = 2;
  r.place<objPlayMusic>(96, 64, [](objPlayMusic& m) { m.BGM = musTulmoCore_Intro; });
}

QLMR_ROOM(rTulmo00_2) {
  mountainRoom(r, 800, 1216, true);
  grid(r, {
      //0         1         2
      //0123456789012345678901234
      "#.......................#",  //  0  dropped in from the mountainside
      "#.......................#",  //  1
      "#.......................#",  //  2
      "#.......................#",  //  3
      "#.......................#",  //  4
      "#.......................#",  //  5
      "#.......................#",  //  6
      "#.......................#",  //  7
      "#.......#########.......#",  //  8  the first landing
      "#.......................#",  //  9
      "#.......................#",  // 10
      "#.......................#",  // 11
      "#.......................#",  // 12
      "#.......................#",  // 13
      "#.......................#",  // 14
      "#.......................#",  // 15
      "#.######................#",  // 16
      "#.......................#",  // 17
      "#.......................#",  // 18
      "#.......................#",  // 19
      "#.......................#",  // 20
      "#........................",  // 21  the way on, to the right
      "#........................",  // 22
      "#........................",  // 23
      "#........................",  // 24
      "#........................",  // 25
      "#.........######.........",  // 26
      "#........................",  // 27
      "#........................",  // 28
      "#........................",  // 29
      "#.................####...",  // 30
      "#........................",  // 31
      "#........................",  // 32
      "#########################",  // 33
      "#########################",  // 34
      "#########################",  // 35
      "#########################",  // 36
      "#########################",  // 37
  });
  r.place<objPlayerStart>(384, 0);
  Placement& out = r.place<objOutsideRoomChanger>(768, 672, [](objOutsideRoomChanger& c) { c.roomTo = rTulmo01; });
  out.xscale = 2;
  out.yscale = 13;
  themeObjects(r, true, true);
}

QLMR_ROOM(rTulmo01_Secret) {
  mountainRoom(r, 800, 608, false);
  grid(r, {
      //0         1         2
      //0123456789012345678901234
      "#########################",  //  0
      "#.......................#",  //  1
      "#.......................#",  //  2
      "#.......................#",  //  3
      "#.......................#",  //  4
      "#.......................#",  //  5
      "#.......................#",  //  6
      "#.......................#",  //  7
      "#.......................#",  //  8
      "#.......................#",  //  9
      "#.......................#",  // 10
      "#.......................#",  // 11
      "#.......................#",  // 12
      "#...........####........#",  // 13  the secret's perch
      "........................#",  // 14  back out to the left
      "........................#",  // 15
      "#########################",  // 16
      "#########################",  // 17
      "#########################",  // 18
  });
  r.place<objPlayerStart>(8, 480);
  r.place<objVashmereSecretItem>(448, 384, [](objVashmereSecretItem& s) { s.itemID = 14; });
  Placement& back = r.place<objTulmoRTM_Warp>(-16, 448, [](objTulmoRTM_Warp& w) {
    w.roomTo = rTulmo01_2;
    w.addX = 800;
    w.addY = -1;
  });
  back.yscale = 2;
  themeObjects(r, true, false);
}

// The launch: the Kid shot up from the foot of the screen flies through the
// music change into the marker that takes him on to the lava run.
QLMR_ROOM(rTulmo03_Intro) {
  mountainRoom(r, 800, 608, false);
  r.place<objTulmoThemeController>(0, 0);
  r.place<objTulmoSetMusic>(32, 0);
  r.place<objTulmoSetBackground>(64, 0);
  r.place<objTulmoBarrelPlayerLaunch>(400, 592, [](objTulmoBarrelPlayerLaunch& k) {
    with<objPlayer>([](objPlayer& p) { p.instance_destroy(); });
    k.vspeed = -8;
  });
  Placement& change = r.place<objTulmoMusicChange>(352, 528);
  change.xscale = 3;
  r.place<objTulmoWall>(384, 96);
  r.place<objSave>(768, 448);
  r.place<objMovingPlatform>(64, 448);
}
