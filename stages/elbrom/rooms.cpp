// The pastel stage's first rooms: the entrance with its two ringed warps, the
// sheep tutorial room and the room of the hidden wave with the secret way.
// Anchored instances stand exactly where the stage places them; the walls
// around them are laid out so each room plays from its start to its exit.
#include "assets/ids/elbrom.h"
#include "assets/rooms.h"
#include "frame/objPlayMusic.h"
#include "gimmicks/field_vines.h"
#include "gimmicks/hazard_pastel.h"
#include "gimmicks/hazard_spikes.h"
#include "player/objPlayer.h"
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

QLMR_ROOM(rPasteloftEntrance) {
  pastelRoom(r);
  PastelMap m(r, {
      ".........................",  //  0
      ".........................",  //  1
      ".........................",  //  2
      ".........................",  //  3
      ".........................",  //  4
      ".........................",  //  5
      "......#############......",  //  6  shelf under the header
      ".........................",  //  7
      ".........................",  //  8
      ".........................",  //  9
      ".........................",  // 10
      ".........................",  // 11
      ".........................",  // 12
      ".#######################.",  // 13  the long floor
      ".........................",  // 14
      ".........................",  // 15
      ".........................",  // 16
      ".........................",  // 17
      ".........................",  // 18
  });
  r.place<objPlayMusic>(0, 0, [](objPlayMusic& p) { p.BGM = musPasteloftReceptionDesk; });
  r.place<objPasteloftHeader>(208, 112);
  // Two ways in, each inside a ring that breathes out to 64 pixels and back through the warp.
  r.place<objPasteloftWarp>(128, 336, [](objPasteloftWarp& w) { w.roomTo = rPasteloft1; });
  r.place<objPasteloftWarp>(672, 336, [](objPasteloftWarp& w) { w.roomTo = rPasteloft1; });
  r.place<objPasteloftSpinner>(128, 336, ring(5, -kTurn437, 2, 64));
  r.place<objPasteloftSpinner>(672, 336, ring(5, kTurn437, 2, 64));
  r.place<objPlayerStart>(384, 384);
  r.place<objPasteloftAutosaver>(384, 384);
}

QLMR_ROOM(rPasteloft1) {
  pastelRoom(r);
  PastelMap m(r, {
      "#########################",  //  0
      "#.......................#",  //  1
      "#....................#..#",  //  2  the green spike hangs from this
      "#.....................###",  //  3
      "#...................#####",  //  4  the step beside the green spike
      "#...............#########",  //  5  save and sign ledge
      "#...................#####",  //  6  light-blue spikes; the jet's column is sealed
      "#...................#####",  //  7  so the Kid cannot ride it down
      "#...................#####",  //  8
      "#.....####..........#####",  //  9  ledge under the second sign
      "#............^^^^^^^#####",  // 10  spikes below the sheep ride
      "#.....###################",  // 11  first ledge; the band hides the cherry stream
      "#...........##########..#",  // 12  the exit pocket, walled off from above
      "#....................#..#",  // 13
      "#....................#..#",  // 14  the pocket wall the green jet opens, met along the floor
      "#....................#..#",  // 15
      "#....................#..#",  // 16
      "######################..#",  // 17  start floor
      "#########################",  // 18
  });
  r.place<objPlayMusic>(0, 0, [](objPlayMusic& p) { p.BGM = musPasteloftReceptionDesk; });
  r.place<objPasteloftWarp>(720, 576, [](objPasteloftWarp& w) { w.roomTo = rPasteloft2; });
  r.place<objPlayerStart>(80, 512);
  r.place<objPasteloftAutosaver>(80, 512);
  r.place<objPasteloftSave>(80, 512);
  r.place<objPasteloftSave>(512, 128);
  r.place<objPasteloftSign>(112, 512, sign("The blocks above are\nsheep blocks. They disappear\nsoon after touching."));
  r.place<objPasteloftSign>(240, 256, sign("Shoot the light\nblue spike. It shoots\nsheep blocks."));
  r.place<objPasteloftSign>(544, 128, sign("Spikes hard to notice \nhave sparkles to help\nyou find them."));
  r.place<objPasteloftArrowSpecial>(128, 487);
  r.place<objPasteloftArrow>(256, 240);
  r.place<objPasteloftArrow>(560, 112);
  // The two sheep over the start sway in mirror.
  r.place<objPasteloftSheepSwaying>(64, 368, [](objPasteloftSheepSwaying& s) { s.pMag = 16; });
  r.place<objPasteloftSheepSwaying>(136, 448, [](objPasteloftSheepSwaying& s) { s.pMag = -16; });
  r.place<objPLBRight>(160, 176);
  r.place<objPLBDown>(480, 192, [](objPLBDown& s) { s.waterSpeed = 2.25; });
  r.place<objPasteloftSparkleCtrl>(496, 208, [](objPasteloftSparkleCtrl& s) { s.faceDirection = 1; });
  // Its slowing jet opens the pocket wall on its way down.
  r.place<objPastelGreenSpecial>(672, 96, [](objPastelGreenSpecial& s) {
    s.curFrame = 0;
    s.maxFrame = 100;
    s.minSpeed = 0.25;
    s.maxSpeed = 1.25;
  });
  // A stream under the band, full from the first step: five placed cherries, then one every 25 steps.
  r.place<objCherryCtrl>(592, 368, [](objCherryCtrl& c) {
    c.pDist = 176;
    c.pTime = 137.5;
    c.pDir = 180;
    c.pRate = 25;
    c.pOff = 0;
    c.step = -1;
    c.pSize = 1;
    c.pUndertiles = 1;
  });
  streamAhead(r, 560, 368, -32, 0, 180, {144, 112, 80, 48, 16}, {112.5, 87.5, 62.5, 37.5, 12.5}, true);
  r.place<objPasteloftSpinner>(592, 544, ring(6, kTurn437, 2, 32));
  for (auto [x, y] : {std::pair{400.0, 368.0}, {672, 272}, {336, 560}, {400, 560}})
    m.hidden<objSpikeRight>(x, y, x, y, 32, 32);
  for (auto [x, y] : {std::pair{304.0, 560.0}, {368, 560}}) m.hidden<objSpikeLeft>(x, y, x, y, 32, 32);
  for (double x = 432; x <= 560; x += 32) m.wall(x - 16, 352, 32, 32);
  // Thirteen still cherries off the ledges, and minis by the first sheep.
  for (auto [x, y] : {std::pair{48.0, 80.0}, {80, 80}, {112, 80}, {240, 48}, {272, 48}, {560, 224}, {624, 224},
                      {420, 528}, {452, 528}, {484, 528}, {720, 80}, {752, 80}, {544, 264}})
    r.place<objDarodidedUruriv>(x, y);
  r.place<objMiniUp>(224, 528);
  r.place<objMiniUp>(240, 528);
  for (double y = 160; y <= 224; y += 32) r.place<objWalljumpR>(32, y);
}

QLMR_ROOM(rPasteloft2) {
  pastelRoom(r);
  PastelMap m(r, {
      "#########################",  //  0
      "#.......................#",  //  1
      "#.......................#",  //  2  the corridor
      "#####...^.......^.......#",  //  3  shelf of the blue spike; corridor spikes
      "#.....##############....#",  //  4  corridor floor
      "#.......................#",  //  5
      "#.......................#",  //  6
      "#......##########.#######",  //  7  the band of the hidden wave; exit floor
      "#......##########.......#",  //  8
      "#...===##########.......#",  //  9  platforms of the light-blue spike
      "#.......................#",  // 10
      "#.......................#",  // 11
      "#.......................#",  // 12
      "#.....#.................#",  // 13  save ledge
      "#.......................#",  // 14
      "#..###..................#",  // 15  the secret way hides under it
      "#..#....................#",  // 16
      "#########################",  // 17  start floor
      "#########################",  // 18
  });
  // The save ledge: its left part only, so the Kid can rise beside the ledge above.
  for (double x = 32; x < 192; x += 32) m.wall(x, 416, 32, 32);
  m.fakeWall(128, 512, 64, 32);
  r.place<objPlayMusic>(0, 0, [](objPlayMusic& p) { p.BGM = musPasteloftReceptionDesk; });
  r.place<objPasteloftWarp>(688, 176, [](objPasteloftWarp& w) { w.roomTo = rPasteloft3; });
  r.place<objPasteloftWarp>(144, 528, [](objPasteloftWarp& w) {
    w.roomTo = rPasteloftSecret;
    w.pSize = 0.5;
    w.pMag = 0.1;
    w.depth = kBehindTiles;
  });
  r.place<objPasteloftSparkle>(152, 536, [](objPasteloftSparkle& s) { s.curFrame = 50; });
  r.place<objPasteloftSparkle>(136, 520, [](objPasteloftSparkle& s) { s.curFrame = 100; });
  r.place<objPlayerStart>(256, 512);
  r.place<objPasteloftAutosaver>(256, 512);
  r.place<objPasteloftSave>(256, 512);
  r.place<objPasteloftSave>(128, 384);
  r.place<objElbromSaveSpecial>(96, 352).xscale = 3;
  r.instances.back().yscale = 3;
  r.place<objPasteloftSpinner>(688, 176, ring(3, kTurn437, 2, 64));
  r.place<objPasteloftSpinner>(464, 48, ring(8, kTurn437, 1, 32));
  r.place<objPasteloftSpinner>(704, 496, ring(8, -kTurn437, 1, 32));
  r.place<objDarodidedUrurivSwaying>(296, 64, [](objDarodidedUrurivSwaying& c) {
    c.pPer = 150;
    c.pMag = -64;
  });
  // The hidden wave: ten cherries in the band, each 10 steps ahead of its left neighbour.
  for (int i = 0; i < 10; ++i) {
    double x = 240 + 32.0 * i;
    m.hidden<objDarodidedUrurivSwaying>(x, 272, x - 16, 224, 32, 96, [i](objDarodidedUrurivSwaying& c) {
      c.pVert = 1;
      c.pMag = 32;
      c.pPer = 100;
      c.pOff = 10.0 * i;
    });
  }
  for (double x : {224.0, 288.0, 352.0, 416.0, 480.0}) m.hidden<objSpikeLeft>(x, 272, x, 272, 32, 32);
  for (double x : {256.0, 320.0, 384.0, 448.0, 512.0}) m.hidden<objSpikeRight>(x, 272, x, 272, 32, 32);
  // The hidden column by the start: special blocks hide its cherries and spikes,
  // and the green jet from the spike below opens them one after another.
  m.hidden<objSpikeUp>(352, 416, 368, 416, 16, 32);
  m.hidden<objSpikeDown>(352, 448, 368, 448, 16, 32);
  m.hidden<objSpikeUp>(560, 416, 560, 416, 32, 32);
  m.hidden<objSpikeDown>(560, 448, 560, 448, 32, 32);
  for (double y : {432.0, 464.0, 496.0}) m.hidden<objDarodidedUruriv>(336, y, 320, y - 16, 16, 32);
  r.place<objPasteloftBlockSpecial3>(336, 384);
  for (double y : {416.0, 448.0, 480.0}) r.place<objPasteloftBlockSpecial>(336, y);
  r.place<objPastelGreenUpSpecial4>(336, 512);
  r.place<objPasteloftBlock>(128, 224);
  r.place<objSpikeRight>(128, 208, [](objSpikeRight& s) { s.depth = kBehindScenery; });
  r.place<objPasteloftBlock>(560, 376);
  r.place<objMiniLeft>(560, 368, [](objMiniLeft& s) { s.depth = kBehindScenery; });
  r.place<objPLBDown>(384, 48);
  r.place<objPasteloftSparkleCtrl>(400, 64, [](objPasteloftSparkleCtrl& s) { s.faceDirection = 1; });
  r.place<objPLBUp>(160, 256, [](objPLBUp& s) { s.waterSpeed = 2; });
  r.place<objPastelBlueRightBig>(64, 32, [](objPastelBlueRightBig& s) {
    s.pSize = 2;
    s.pSize2x = 4;
    s.pSize2y = 2;
    s.waterSpeed = 1.5;
    s.destroy = 1;
  });
  r.place<objPastelGreenDown>(128, 128, [](objPastelGreenDown& s) {
    s.waterSpeed = 1;
    s.destroy = 1;
  });
  r.place<objPastelBlackUpSpecial2>(544, 512, [](objPastelBlackUpSpecial2& s) {
    s.maxCutoff = 2;
    s.curFrame = 0;
    s.maxFrame = 100;
    s.minSpeed = 0;
    s.maxSpeed = 1;
  });
  r.place<objPastelGreenUp>(736, 192);
}
