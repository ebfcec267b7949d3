// The robot rooms after the moon climb.
#include "assets/ids/gubbs.h"
#include "assets/rooms.h"
#include "frame/objPlayMusic.h"
#include "gimmicks/block_simple.h"
#include "gimmicks/field_rotate.h"
#include "gimmicks/hazard_lasers.h"
#include "player/objPlayer.h"
#include "stageflow/objItems.h"
#include "stageflow/objSave.h"
#include "stages/gubbs/overlays.h"
#include "stages/gubbs/platforms.h"
#include "stages/gubbs/room_look.h"
#include "stages/gubbs/warps.h"
#include "stages/decorations.h"

using namespace engine;
using namespace gubbs;

// Robot works under the spotlight: along the bottom, up the right-hand side,
// back across the spike pit on falling platforms once the switch has put the
// middle lasers out, and up on the rise platforms to the exit at the top left.
QLMR_ROOM(rGubbStage4) {
  stageRoom(r);
  backdrop(r, bRobotBackGubb);
  map(r,
      {
          "BBBBBBBBBBBBBBBBBBBBBBBBB",  //  0
          "BBBBBBBBBBBBBBBBBvvvvvBBB",  //  1
          "Bdddddd<BBBBBBBBB>.....<B",  //  2
          ".......<Br.....lB>.....<B",  //  3  out to the left
          ".......<Br.....l>......<B",  //  4
          "..u.u...<r.....l>......<B",  //  5
          "BBBBBB==BBBBBBBBB...BBBBB",  //  6  two rise platforms in the gap
          "B.......vvvvvvvvv......BB",  //  7
          "B.......................B",  //  8
          "B>......................B",  //  9
          "B>.....................<B",  // 10  the fall platforms cross here
          "B>.....................<B",  // 11
          "B>^^^^^^^^^^^^^^^^^^^..<B",  // 12
          "BBBBBBBBBBBBBBBBBBBBB..BB",  // 13
          "Bddddddddddddddddd.d...BB",  // 14
          "B......................<B",  // 15
          "B......................<B",  // 16
          "B..^^u^^^u.^^^^u..^^^u.<B",  // 17  the Kid starts at the left
          "BBBBBBBBBBBBBBBBBBBBBBBBB",  // 18
      },
      bRobotTilesGubb);
  for (double x : {224.0, 320.0, 416.0, 512.0}) r.place<objPlatformFallGubb>(x, 352);
  // Footholds up the right-hand side, and in the top corners.
  r.place<objMovingPlatform>(672, 512);
  r.place<objMovingPlatform>(704, 416);
  r.place<objMovingPlatform>(672, 352);
  r.place<objMovingPlatform>(608, 160);
  r.place<objMovingPlatform>(96, 128);
  // The gate in the middle of the pit, and what the switch lights instead.
  for (double y : {256.0, 288.0, 320.0}) r.place<objCLaserOnV>(448, y);
  for (double x : {544.0, 576.0, 608.0}) r.place<objCLaserOffV>(x, 192);
  for (double x : {32.0, 64.0, 96.0, 128.0}) r.place<objCLaserOffV>(x, 224);
  r.place<objCLaserSwitch>(736, 288);
  r.place<objCLaserSwitch>(704, 96);
  // Gravity arrows in the top right pocket, which the lit lasers close.
  for (double x : {608.0, 640.0, 672.0}) r.place<objRotateKidUp>(x, 96);
  for (double x : {608.0, 640.0, 672.0}) r.place<objRotateKidDown>(x, 128);
  r.place<objSaveVHard>(96, 544);
  r.place<objSaveBlocker>(128, 544);
  r.place<objSaveVHard>(704, 320);
  r.place<objSaveBlocker>(736, 320);
  r.place<objArrowIndicator>(224, 512);
  r.place<objGubbSpikes>(0, 0);
  r.place<objGubbSpotlight>(0, 0);
  r.place<objBorderGubb>(0, 0);
  r.place<objPlayMusic>(32, 512, [](objPlayMusic& m) { m.BGM = musNurseryGubb; });
  r.place<objPlayerStart>(32, 544);
  for (double y : {96.0, 128.0, 160.0}) r.place<objGubbWarpNext>(-32, y);
}

// Top corridor left to the switch, which opens the curtain down the left
// shaft and the gate in the middle corridor but lights the bottom's lasers;
// then right along the middle (the secret behind the wall gap), down at the
// right end and left along the bottom to the exit.
QLMR_ROOM(rGubbStage5) {
  stageRoom(r);
  backdrop(r, bRobotBackGubb);
  map(r,
      {
          "#######################BB",  //  0
          "Bdddddddddddddddd.......B",  //  1  behind the laser band
          "Br.....................<B",  //  2
          "Br.....................<B",  //  3
          "B>.....................<B",  //  4
          "B....^^u....^^^....ww....",  //  5  the Kid starts at the top right; walked left
          "BB..BBBBBBBBBBBBBBBBBBBBB",  //  6  the curtain down the left shaft
          "B>..vvvvv.........vv....B",  //  7
          "B>.......................",  //  8  the gap in the wall to the secret
          "B>.....................BB",  //  9  a ledge against the wall below the gap
          "B>...uu..^^^.^^^..uuu..<B",  // 10  the middle corridor, walked right; fall platforms over the spikes
          "BBBBBBBBBBBBBBBBBBBBB..BB",  // 11  down at the right end
          "B>rrvvvvv.......vv.l<..<B",  // 12
          "B>r................l<..<B",  // 13
          "Brr.................<..<B",  // 14
          "Brr................l...lB",  // 15
          ".......................lB",  // 16  out at the bottom left
          ".uu.^^..u.^^.uuu.uuu...lB",  // 17  rise platforms in the pits
          "###BBBBBBBBBBBBBBBBBBBBBB",  // 18
      },
      bRobotTilesGubb);
  // The band under the top corridor's ceiling and the curtain down the left shaft.
  for (double x = 128; x <= 512; x += 32) r.place<objCLaserOnH>(x, 64);
  for (double y = 160; y <= 256; y += 32) {
    r.place<objCLaserOnH>(64, y);
    r.place<objCLaserOnH>(96, y);
  }
  // The middle gate, and what the switch lights instead along the bottom.
  for (double y : {224.0, 256.0, 288.0, 320.0}) {
    r.place<objCLaserOnV>(672, y);
    r.place<objCLaserOnV>(704, y);
  }
  for (double x = 96; x <= 608; x += 32) r.place<objCLaserOffH>(x, 448);
  for (double y : {448.0, 480.0, 512.0, 544.0}) r.place<objCLaserOffV>(736, y);
  r.place<objCLaserSwitch>(160, 128);
  // Stepping stones over the middle corridor's spikes, and two over the bottom's.
  r.place<objPlatformFallGubb>(320, 288);
  r.place<objPlatformRiseGubb>(384, 288);
  r.place<objPlatformFallGubb>(448, 288);
  r.place<objPlatformRiseGubb>(160, 512);
  r.place<objPlatformRiseGubb>(352, 512);
  // Gravity arrows up under the ceiling, out of a single jump's reach.
  for (double x : {544.0, 576.0, 608.0}) r.place<objRotateKidUp>(x, 32);
  for (double x : {640.0, 672.0, 704.0}) r.place<objRotateKidDown>(x, 32);
  r.place<objRobotFakeGubb>(896, 288);  // outside the room
  r.place<objSaveVHard>(96, 320);
  r.place<objSaveBlocker>(64, 320);
  r.place<objSaveVHardFlip>(352, 224);
  r.place<objSparkleSecretIndicator>(896, 320);  // outside the room, past the secret gap
  r.place<objArrowIndicator>(640, 128);
  r.place<objGubbSpikes>(0, 0);
  r.place<objGubbSpotlight>(0, 0);
  r.place<objBorderGubb>(0, 0);
  r.place<objGubbWarp>(800, 256, [](objGubbWarp& w) { w.roomTo = rGubbSecret2; });
  r.place<objPlayMusic>(704, 160, [](objPlayMusic& m) { m.BGM = musNurseryGubb; });
  r.place<objPlayerStart>(768, 160);
  r.place<objGubbWarpNext>(-32, 512);
  r.place<objGubbWarpNext>(-32, 544);
}
