// The secret room with its four breathing corner rings, and room 3 in its
// two forms: the plain room and the V-mode copy that a V-mode save at either
// of its save points reloads into. One table builds both.
#include "assets/ids/elbrom.h"
#include "assets/rooms.h"
#include "frame/objPlayMusic.h"
#include "gimmicks/field_gravity.h"
#include "gimmicks/hazard_pastel.h"
#include "gimmicks/hazard_spikes.h"
#include "player/objPlayer.h"
#include "stageflow/objItems.h"
#include "stages/elbrom/black.h"
#include "stages/elbrom/cherries.h"
#include "stages/elbrom/furniture.h"
#include "stages/elbrom/room_look.h"
#include "stages/elbrom/rooms_shared.h"
#include "stages/elbrom/saves.h"
#include "stages/elbrom/sheep.h"
#include "stages/elbrom/signs.h"
#include "stages/elbrom/waters.h"

using namespace engine;
using namespace elbrom;

QLMR_ROOM(rPasteloftSecret) {
  pastelRoom(r);
  PastelMap m(r, {
      "#########################",  //  0
      "#.......................#",  //  1
      "#.......................#",  //  2  the header
      "#.......................#",  //  3
      "#.......................#",  //  4
      "#.......................#",  //  5
      "#.......................#",  //  6
      "#.......................#",  //  7  the way out, top left
      "#.......................#",  //  8
      "#.#####.............###.#",  //  9  ledges of the two big green spikes
      "#.....########..........#",  // 10  the start, joined to the portal's ledge
      "#..........#.#..........#",  // 11  the item's box, opened by the green jet
      "#..........#.##########.#",  // 12
      "#..........#.#..........#",  // 13
      "#########################",  // 14  lower floor; the way back up is by the left wall
      "#########################",  // 15
      "#########################",  // 16
      "#########################",  // 17
      "#########################",  // 18
  });
  m.wall(32, 400, 32, 48);  // the step past the black spike, under the shaft up to the portal
  r.place<objPlayMusic>(0, 64, [](objPlayMusic& p) { p.BGM = musPasteloftSiren; });
  r.place<objPasteloftHeader2>(256, 80);
  r.place<objPasteloftWarp>(144, 240, [](objPasteloftWarp& w) {
    w.roomTo = rPasteloft2;
    w.warpX = 128;
    w.warpY = 384;
  });
  r.place<objVashmereSecretItem>(400, 400, [](objVashmereSecretItem& s) { s.itemID = 17; });
  r.place<objPasteloftSign>(320, 288, sign("The top left portal\nexits the secret room.\nGood luck!"));
  r.place<objPasteloftArrow>(336, 272);
  r.place<objPlayerStart>(288, 288);
  r.place<objPasteloftAutosaver>(288, 288);
  r.place<objPasteloftSave>(288, 288);
  // Four rings of sixteen on the corners, breathing together.
  r.place<objPasteloftSpinner>(0, 0, ring(16, kTurn548, 2, 100));
  r.place<objPasteloftSpinner>(800, 608, ring(16, kTurn548, 2, 100));
  r.place<objPasteloftSpinner>(800, 0, ring(16, -kTurn548, 2, 100));
  r.place<objPasteloftSpinner>(0, 608, ring(16, -kTurn548, 2, 100));
  r.place<objPastelGreenRightBig>(128, 256, [](objPastelGreenRightBig& s) {
    s.waterSpeed = 3.5;
    s.pSize = 1;
    s.pSize2x = 2;
    s.pSize2y = 1;
  });
  r.place<objPastelGreenLeftBig>(640, 256, [](objPastelGreenLeftBig& s) {
    s.waterSpeed = 3.5;
    s.pSize = 1;
    s.pSize2x = 2;
    s.pSize2y = 1;
  });
  // Its slow jet opens the box of the secret from the right.
  r.place<objPastelGreenLeft>(640, 352, [](objPastelGreenLeft& s) { s.waterSpeed = 1.125; });
  r.place<objPastelGreenUpBig>(576, 416, [](objPastelGreenUpBig& s) {
    s.waterSpeed = 1.75;
    s.pSize = 1;
    s.pSize2x = 1;
    s.pSize2y = 1.5;
  });
  r.place<objPastelGreenDown>(224, 32);
  r.place<objPastelGreenDown>(544, 32);
  r.place<objPastelGreenUp>(704, 416);
  r.place<objPastelBlackUp>(96, 416);
}

namespace {
// Room 3 and its V-mode copy, instance for instance.
void room3(RoomDef& r, bool vCopy) {
  pastelRoom(r);
  PastelMap m(r, {
      "#########################",  //  0
      "#....................####",  //  1  the V-mode Kid meets the warp from this ceiling
      "#.......................#",  //  2
      "#.......................#",  //  3
      "#.................#####.#",  //  4  the exit floor; the water column rises beside it
      "#.......................#",  //  5
      "#.......................#",  //  6
      "#.......................#",  //  7
      "#.......................#",  //  8
      "#.......................#",  //  9
      "#.......................#",  // 10
      "#.......................#",  // 11
      "#.......................#",  // 12
      "#...................###.#",  // 13  the ledge of the launch spikes
      "#.......................#",  // 14
      "#.......................#",  // 15
      "#.......................#",  // 16
      "#########################",  // 17  start floor
      "#########################",  // 18
  });
  r.place<objPlayMusic>(0, 0, [](objPlayMusic& p) { p.BGM = musPasteloftReceptionDesk; });
  r.place<objPasteloftWarp>(736, 80, [](objPasteloftWarp& w) { w.roomTo = rPasteloft4; });
  r.place<objPasteloftSign>(384, 512, sign("Saving as Vkid will\nkeep your Vkid status."));
  r.place<objPlayerStart>(304, 512);
  r.place<objPasteloftSave>(304, 512);
  r.place<objPasteloftSave>(736, 512);
  if (!vCopy) {
    // A V-mode save at either save point reloads into the copy.
    for (double x : {272.0, 704.0}) {
      Placement& p = r.place<objElbromSaveSpecial2>(x, 480);
      p.xscale = p.yscale = 3;
    }
    // Beside the start, out of the new Kid's reach: arriving saves nothing.
    r.place<objPasteloftAutosaver>(336, 512);
  } else {
    r.place<objRoomStartVPlayer>(16, 96);
  }
  r.place<objVCoinA>(256, 352);
  // Two columns of V-mode water: the right one rises past the cherries to the exit.
  r.place<objPasteloftVCarthWater>(480, 160).yscale = 12;
  r.place<objPasteloftVCarthWater>(736, 96).yscale = 14.5;
  r.place<objPasteloftSpinner>(96, 320, ring(8, kTurn437, 2, 48));
  r.place<objPasteloftSpinner>(592, 528, ring(5, kTurn437, 1, 16));
  r.place<objCherryCtrl>(344, 408, [](objCherryCtrl& c) {
    c.pDir = 180;
    c.pDist = 48;
    c.pTime = 37.5;
    c.pRate = 60;
    c.pSize = 0.5;
  });
  r.place<objCherryCtrl>(392, 200, [](objCherryCtrl& c) {
    c.pDir = 90;
    c.pDist = 48;
    c.pTime = 37.5;
    c.pRate = 60;
    c.pOff = 30;
    c.pSize = 0.5;
  });
  m.wall(424, 192, 32, 80);
  m.wall(480, 480, 192, 16);  // the shelf over the floor's hidden spike and tight ring
  m.wall(576, 112, 160, 16);  // the exit floor, level over its hidden spikes
  r.place<objCherryCtrl>(440, 200, [](objCherryCtrl& c) {
    c.pDir = 270;
    c.pDist = 48;
    c.pTime = 37.5;
    c.pRate = 60;
    c.pOff = 30;
    c.pSize = 0.5;
    c.pUndertiles = 1;
  });
  r.place<objPasteloftBlock16_1>(432, 304);
  r.place<objDarodidedUruriv>(432, 312, [](objDarodidedUruriv& c) {
    c.pSize = 0.5;
    c.depth = kBehindScenery;
  });
  m.hidden<objDarodidedUruriv>(608, 416, 592, 400, 32, 32);
  m.hidden<objDarodidedUrurivSwaying>(248, 256, 208, 240, 80, 32, [](objDarodidedUrurivSwaying& c) {
    c.pMag = 24;
    c.pPer = 100;
    c.pOff = 50;
  });
  r.place<objDarodidedUrurivSwaying>(600, 96, [](objDarodidedUrurivSwaying& c) {
    c.pMag = 56;
    c.pPer = 200;
  });
  r.place<objDarodidedUrurivSwaying>(600, 64, [](objDarodidedUrurivSwaying& c) {
    c.pMag = -56;
    c.pPer = 200;
  });
  r.place<objPLBRight>(144, 112, [](objPLBRight& s) { s.waterSpeed = 2.75; });
  r.place<objPLBRightBig>(32, 208, [](objPLBRightBig& s) {
    s.pSize = 1;
    s.pSize2x = 1.5;
    s.pSize2y = 1;
    s.waterSpeed = 1.5;
  });
  r.place<objPLBDown>(624, 416, [](objPLBDown& s) { s.waterSpeed = 1.5; });
  r.place<objPLBUp>(656, 304, [](objPLBUp& s) { s.waterSpeed = 1; });
  r.place<objPLBLeft>(608, 256, [](objPLBLeft& s) { s.waterSpeed = 1; });
  r.place<objPasteloftSparkleCtrl>(640, 432, [](objPasteloftSparkleCtrl& s) { s.faceDirection = 1; });
  r.place<objPasteloftSparkleCtrl>(624, 272, [](objPasteloftSparkleCtrl& s) {
    s.faceDirection = 2;
    s.curFrame = 75;
  });
  r.place<objPastelBlueRightVCarthBig>(64, 416, [](objPastelBlueRightVCarthBig& s) {
    s.pSize = 4;
    s.pSize2x = 6;
    s.pSize2y = 4;
    s.destroy = 1;
    s.waterSpeed = 1.5;
  });
  r.place<objPastelBlackDownSpecial2>(128, 48, [](objPastelBlackDownSpecial2& s) {
    s.maxCutoff = 2;
    s.curFrame = 0;
    s.maxFrame = 75;
    s.minSpeed = 0;
    s.maxSpeed = 1.15;
  });
  // Spikes peeking out of little clusters of decorative blocks.
  for (auto [x, y] : {std::pair{128.0, 144.0}, {144, 144}, {160, 144}, {176, 144}, {128, 384}, {160, 384}})
    r.place<objPasteloftBlock16_2>(x, y);
  for (auto [x, y] : {std::pair{528.0, 112.0}, {528, 128}, {528, 144}, {528, 160}, {384, 256}, {384, 368},
                      {528, 192}, {528, 272}})
    r.place<objPasteloftBlock16_3>(x, y);
  auto peek = [](auto& s) { s.depth = kBehindScenery; };
  r.place<objSpikeLeft>(128, 144, peek);
  r.place<objSpikeLeft>(128, 368, peek);
  r.place<objSpikeRight>(160, 144, peek);
  r.place<objSpikeRight>(160, 368, peek);
  r.place<objSpikeUp>(512, 112, peek);
  r.place<objSpikeDown>(512, 144, peek);
  r.place<objMiniDown>(392, 256, peek);
  r.place<objMiniUp>(392, 368, peek);
  r.place<objMiniLeft>(528, 200, peek);
  r.place<objMiniRight>(528, 264, peek);
  for (auto [x, y] : {std::pair{608.0, 112.0}, {688, 400}, {512, 528}}) m.hidden<objSpikeLeft>(x, y, x, y, 32, 32);
  for (auto [x, y] : {std::pair{656.0, 112.0}, {528, 400}}) m.hidden<objSpikeRight>(x, y, x, y, 32, 32);
  m.hidden<objMiniUp>(472, 288, 464, 288, 16, 16);
  m.hidden<objMiniDown>(344, 208, 336, 208, 16, 16);
  m.hidden<objMiniLeft>(640, 248, 640, 240, 16, 16);
  m.hidden<objMiniRight>(640, 168, 640, 160, 16, 16);
  // Scenery blocks, the platform by the water column and the special block the green spike opens.
  for (double x : {224.0, 256.0}) r.place<objPasteloftBlock2>(x, 448);
  r.place<objPasteloftBlock16_1>(240, 480);
  r.place<objPasteloftPlatform>(416, 448);
  r.place<objPastelGreenDownSpecial2>(224, 160);
  r.place<objPasteloftBlockSpecial>(224, 224);
}
}  // namespace

QLMR_ROOM(rPasteloft3) { room3(r, false); }
QLMR_ROOM(rPasteloft3_1) { room3(r, true); }
