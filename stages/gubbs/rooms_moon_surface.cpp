// The moon room before the boss's corridor.
#include "assets/ids/gubbs.h"
#include "frame/objPlayMusic.h"
#include "gimmicks/field_rotate.h"
#include "gimmicks/hazard_jumpspikes.h"
#include "gimmicks/hazard_lasers.h"
#include "gimmicks/hazard_togglespikes.h"
#include "player/objPlayer.h"
#include "stageflow/objSave.h"
#include "stages/gubbs/boss.h"
#include "stages/gubbs/overlays.h"
#include "stages/gubbs/platforms.h"
#include "stages/gubbs/room_look.h"
#include "stages/gubbs/warps.h"
#include "stages/decorations.h"

using namespace engine;
using namespace gubbs;

// On the moon: left along the top, down the left, right along the middle,
// then the bottom to the exit. The green and orange spikes trade places at each
// spike switch; a Kid who starts at the top right gets a third switch.
QLMR_ROOM(rGubbStage6) {
  stageRoom(r);
  backdrop(r, bGubbStars2, -1);
  map(r,
      {
          "BBBBBBBBBBBBBBBBBBBBBBBBB",  //  0
          "B........................",  //  1
          "B........................",  //  2
          "B......................BB",  //  3  the Kid starts on the ledge at the top right
          "B.u.u.u..^^^.u.u.u.u....B",  //  4
          "B.BBBBBBBBBBBBBBBBBBBBBBB",  //  5
          "B..vvvvvv.vvvvvv..vvvv..B",  //  6
          "B......................<B",  //  7
          "B>.....................<B",  //  8
          "B>.u..^^..^^^..u.^^^.u..B",  //  9
          "BBBBBBBBBBBBBBBBBBBBBB..B",  // 10
          "Bddddddddddddddddddd.v..B",  // 11
          "B..BBBBBBBBBBBBBBBBBBB.<B",  // 12
          "B...rlrlrlrlrlrl.l.....<B",  // 13
          "B>.....................<B",  // 14
          "B>......................B",  // 15
          "B>u.u.u.^^^.u.u.u^^^.u..B",  // 16
          "B>.^^^^^..^^^^..^^^^.....",  // 17  out at the bottom right
          "BBBBBBBBBBBBBBBBBBBBBBBBB",  // 18
      },
      bGubbMoon);
  for (double x : {256.0, 288.0, 512.0, 544.0, 96.0, 128.0, 320.0, 352.0, 576.0, 608.0, 640.0})
    r.place<objGreenSpikeDown>(x, x < 200 || (x > 300 && x < 400) || x > 560 ? 352 : 192);
  r.place<objGreenSpikeRight>(32, 384);
  r.place<objGreenSpikeRight>(32, 416);
  r.place<objGreenSpikeLeft>(736, 352);
  r.place<objGreenSpikeUp>(480, 288);
  for (double x : {160.0, 416.0, 672.0}) r.place<objOrangeSpikeDown>(x, 192);
  r.place<objOrangeSpikeRight>(32, 256);
  r.place<objOrangeSpikeRight>(32, 288);
  r.place<objOrangeSpikeUp>(224, 288);
  r.place<objOrangeSpikeUp>(544, 544);
  r.place<objOrangeSpikeLeft>(736, 480);
  r.place<objSpikeSwitch>(96, 224);
  r.place<objSpikeSwitch>(448, 448);
  r.place<objGubbSpikeSwitchCreator>(672, 0).xscale = 4;
  r.instances.back().yscale = 4;
  r.place<objCLaserOnV>(384, 480);
  r.place<objCLaserOnV>(384, 512);
  r.place<objCLaserSwitch>(256, 448);
  r.place<objPlatformRiseGubb>(736, 320);
  r.place<objPlatformRiseGubb>(672, 544);
  r.place<objPlatformFallGubb>(160, 160);
  r.place<objPlatformFallGubb>(640, 544);
  // Gravity arrows in the bottom hall, which the way out does not cross.
  for (double x : {192.0, 224.0, 288.0}) r.place<objRotateKidUp>(x, 480);
  for (double x : {480.0, 512.0, 576.0}) r.place<objRotateKidDown>(x, 480);
  r.place<objSaveVHard>(704, 96);
  r.place<objSaveVHard>(640, 224);
  r.place<objSaveVHardFlip>(96, 448);
  r.place<objSaveBlocker>(672, 224);
  r.place<objJumpSpikesBehindTiles>(0, 0);
  r.place<objGubbSpikes>(0, 0);
  r.place<objBorderGubb>(0, 0);
  r.place<objArrowIndicator>(608, 64);
  r.place<objPlayMusic>(736, 48, [](objPlayMusic& m) { m.BGM = musGubbBHMExtra; });
  r.place<objPlayerStart>(768, 64);
  r.place<objGubbWarpNext>(800, 512);
  r.place<objGubbWarpNext>(800, 544);
}
