// The last three rooms: the dot-kid slit and the cherry column of room 4, the
// trigger gate and the toggle launch spike of room 5, and room 6 with the
// stage-clear warp (its pastel exit lies below the room, out of reach).
#include "assets/ids/elbrom.h"
#include "assets/rooms.h"
#include "frame/objPlayMusic.h"
#include "frame/objWorld.h"
#include "gimmicks/field_refreshers.h"
#include "gimmicks/field_water.h"
#include "gimmicks/hazard_pastel.h"
#include "gimmicks/hazard_spikes.h"
#include "gimmicks/hazard_togglespikes.h"
#include "player/objPlayer.h"
#include "stageflow/objSave.h"
#include "stageflow/objWarpStageClear.h"
#include "stages/elbrom/black.h"
#include "stages/elbrom/cherries.h"
#include "stages/elbrom/furniture.h"
#include "stages/elbrom/room_look.h"
#include "stages/elbrom/rooms_shared.h"
#include "stages/elbrom/saves.h"
#include "stages/elbrom/sheep.h"
#include "stages/elbrom/signs.h"
#include "stages/elbrom/switches.h"
#include "stages/elbrom/waters.h"

using namespace engine;
using namespace elbrom;

namespace {
template <class T>
void placeHalf(RoomDef& r, double x, double y) {
  r.place<T>(x, y, [](T& c) { c.pSize = 0.5; });
}
}  // namespace

QLMR_ROOM(rPasteloft4) {
  pastelRoom(r);
  PastelMap m(r, {
      "#########################",  //  0
      "#.......................#",  //  1
      "#.......................#",  //  2
      "#.......................#",  //  3
      "#.......................#",  //  4
      "#....####...............#",  //  5  the black spike's ledge
      "#..................#....#",  //  6  the top of the shaft wall, under the changer
      "#.......................#",  //  7  the slit only a dot kid passes
      "#.......############....#",  //  8  the corridor of the dot-kid switch, reached from the left only
      "#..................#....#",  //  9
      "###................#....#",  // 10  the water ledge
      "#..............###.#....#",  // 11  the last step; from it the way turns back left
      "#........#.........#....#",  // 12  the wall that keeps the start from the streams
      "####.....#........##....#",  // 13  the step against the shaft wall
      "#..#######........##....#",  // 14  the low ceiling over the start
      "#.............######....#",  // 15  the first step: walk into it, jump onto it
      "#.............######....#",  // 16
      "##########.#########...##",  // 17  start floor; the exit falls through the bottom
      "####################...##",  // 18
  });
  m.wall(608, 224, 32, 16);   // above the slit
  m.wall(192, 512, 32, 32);   // the sign's step
  m.wall(384, 496, 32, 16);   // the small blue spike's ledge
  m.wall(64, 224, 48, 16);    // a foothold from the water up to the black spike's ledge
  m.wall(176, 400, 64, 16);   // a foothold over the right-hand stream, before the gap between two cherries
  r.place<objPlayMusic>(0, 0, [](objPlayMusic& p) { p.BGM = musPasteloftReceptionDesk; });
  r.place<objPasteloftWarp>(680, 592, [](objPasteloftWarp& w) { w.roomTo = rPasteloft5; });
  r.place<objPasteloftSign>(192, 480,
                            sign("Tip: Touching sheep blocks\nonly triggers sheep blocks\ncurrently on-screen."));
  r.place<objPasteloftArrow>(208, 464);  // over the sign, as every arrow stands over its sign
  r.place<objPlayerStart>(144, 512);
  r.place<objPasteloftAutosaver>(144, 512);
  r.place<objPasteloftSave>(144, 512, [](objPasteloftSave& s) { s.destroyOnDotkidTrigger = 1; });
  r.place<objPasteloftSave>(272, 224);
  {
    Placement& p = r.place<objElbromSaveSpecial3>(112, 480);
    p.xscale = p.yscale = 3;
  }
  r.place<objPasteloftSpinner>(432, 64, ring(6, kTurn437, 2, 16));
  r.place<objPasteloftSpinner>(680, 520, ring(4, kTurn437, 4, 32));
  // Two half-size streams crossing the climb, each full from the first step.
  r.place<objCherryCtrl>(264, 304, [](objCherryCtrl& c) {
    c.pDist = 112;
    c.pTime = 87.5;
    c.pDir = 180;
    c.pRate = 25;
    c.pOff = 0;
    c.pSize = 0.5;
  });
  streamAhead(r, 232, 304, -32, 0, 180, {80, 48, 16}, {62.5, 37.5, 12.5}, false, 0.5);
  r.place<objCherryCtrl>(152, 432, [](objCherryCtrl& c) {
    c.pDist = 112;
    c.pTime = 87.5;
    c.pDir = 0;
    c.pRate = 25;
    c.pOff = 0;
    c.pSize = 0.5;
  });
  streamAhead(r, 184, 432, 32, 0, 0, {80, 48, 16}, {62.5, 37.5, 12.5}, false, 0.5);
  placeHalf<objDarodidedUruriv>(r, 348, 252);
  placeHalf<objDarodidedUruriv>(r, 388, 252);
  for (auto [x, y] : {std::pair{128.0, 320.0}, {128, 384}, {256, 352}, {256, 368}})
    r.place<objPasteloftBlock3>(x, y);
  for (auto [x, y] : {std::pair{160.0, 336.0}, {160, 400}, {256, 368}})
    r.place<objDarodidedUruriv>(x, y, [](objDarodidedUruriv& c) {
      c.pSize = 0.5;
      c.depth = kBehindScenery;
    });
  for (double x : {392.0, 408.0, 424.0}) m.hidden<objDarodidedUruriv>(x, 336, x - 8, 320, 16, 32);
  // A column of three swinging cherries over the exit, 15 steps apart.
  for (int i = 0; i < 3; ++i)
    r.place<objDarodidedUrurivSwaying>(680, 296 + 48.0 * i, [i](objDarodidedUrurivSwaying& c) {
      c.pMag = 48;
      c.pPer = 100;
      c.pOff = 15.0 * i;
      if (i == 0) c.pSize = 1;
    });
  r.place<objPLBUp>(64, 512, [](objPLBUp& s) { s.waterSpeed = 1; });
  r.place<objPastelBlueDownBig>(160, 192, [](objPastelBlueDownBig& s) {
    s.pSize = 3;
    s.pSize2x = 3;
    s.pSize2y = 4.5;
    s.waterSpeed = 1.5;
    s.destroy = 1;
  });
  r.place<objPastelBlueUpBigSpecial3>(384, 464, [](objPastelBlueUpBigSpecial3& s) {
    s.pSize = 1;
    s.pSize2x = 1;
    s.pSize2y = 2;
    s.waterSpeed = 1.25;
    s.destroy = 1;
  });
  r.place<objPastelBlueUpBigSpecial3>(320, 560, [](objPastelBlueUpBigSpecial3& s) {
    s.pSize = 1;
    s.pSize2x = 1;
    s.pSize2y = 2;
    s.waterSpeed = 1.75;
    s.destroy = 1;
  });
  // Its jet opens the shaft wall above the slit: the way for a Kid of full size.
  r.place<objPastelGreenRightRoom4>(416, 192, [](objPastelGreenRightRoom4& s) {
    s.pSize2x = 2;
    s.pSize2y = 1;
    s.waterSpeed = 2.5;
    s.destroy = 1;
  });
  r.place<objPastelBlackUpSpecial2>(240, 128, [](objPastelBlackUpSpecial2& s) {
    s.curFrame = 0;
    s.maxFrame = 50;
    s.minSpeed = 0;
    s.maxSpeed = 1.125;
  });
  r.place<objPasteloftBlock>(416, 160);
  r.place<objSpikeRight>(416, 144, [](objSpikeRight& s) { s.depth = kBehindScenery; });
  r.place<objSpikeRight>(416, 192, [](objSpikeRight& s) { s.depth = kBehindScenery; });
  m.hidden<objSpikeLeft>(384, 352, 384, 352, 32, 32);
  m.hidden<objSpikeRight>(320, 384, 320, 384, 32, 32);
  {
    Placement& p = r.place<objPasteloftDotkid>(256, 208);
    p.xscale = 1.75;
    p.yscale = 1.5;
  }
  r.place<objPasteloftDotkidChanger>(608, 144);
  r.place<objWorld>(128, 464);  // removes itself: the game's own controller exists
  // Waters that slow the fall down the exit shaft, and a few more on the climb.
  for (double y : {256.0, 400.0}) {
    Placement& p = r.place<objWater2>(640, y);
    p.xscale = 3.5;
    p.yscale = 1.5;
  }
  for (auto [x, y] : {std::pair{32.0, 288.0}, {64, 288}, {480, 96}, {512, 96}}) r.place<objWater2>(x, y);
  r.place<objPastelBlueRight>(32, 384);
  r.place<objPLBRight>(32, 128);
  for (auto [x, y] : {std::pair{96.0, 64.0}, {128, 64}, {192, 64}, {224, 64}, {336, 112}, {368, 112},
                      {288, 64}, {320, 64}})
    r.place<objDarodidedUruriv>(x, y);
  r.place<objPasteloftBlock3>(416, 288);
  r.place<objPasteloftBlock>(448, 288);
}

QLMR_ROOM(rPasteloft5) {
  pastelRoom(r);
  PastelMap m(r, {
      "#########################",  //  0
      "#.......................#",  //  1
      "#.......................#",  //  2
      "#....................####",  //  3  the exit ledge
      "#.......................#",  //  4
      "#.......................#",  //  5
      "#.......................#",  //  6
      "#.......................#",  //  7
      "#.......................#",  //  8
      "#.......................#",  //  9
      "#.......................#",  // 10
      "#.......................#",  // 11
      "#.......................#",  // 12
      "#.......................#",  // 13
      "#.......................#",  // 14
      "#.......................#",  // 15
      "#.......................#",  // 16
      "#########################",  // 17  start floor
      "#########################",  // 18
  });
  m.wall(256, 464, 160, 16);  // the gate's ledge, inside its region
  m.wall(384, 144, 96, 16);   // the ledge that waits for the sheep
  m.wall(224, 288, 96, 16);   // the switches' shelf
  r.place<objPlayMusic>(0, 0, [](objPlayMusic& p) { p.BGM = musPasteloftReceptionDesk; });
  r.place<objPasteloftWarp>(736, 96, [](objPasteloftWarp& w) { w.roomTo = rPasteloft6; });
  r.place<objPlayerStart>(144, 512);
  r.place<objPasteloftAutosaver>(144, 512);
  r.place<objPasteloftSave>(144, 512);
  r.place<objPasteloftSave>(336, 432);
  r.place<objSaveBlocker>(368, 432);
  r.place<objPasteloftSpinner>(688, 192, ring(8, kTurn437, 1, 32));
  m.wall(152, 312, 112, 32);
  r.place<objCherryCtrl>(168, 328, [](objCherryCtrl& c) {
    c.pDist = 80;
    c.pTime = 62.5;
    c.pDir = 0;
    c.pRate = 17;
    c.pSize = 0.5;
    c.pUndertiles = 1;
  });
  m.hidden<objDarodidedUruriv>(152, 272, 136, 256, 32, 32);
  r.place<objPLBRightToggle>(176, 80, [](objPLBRightToggle& s) {
    s.pSize2x = 1.5;
    s.pSize2y = 1;
    s.waterSpeed = 3.15;
  });
  r.place<objPLBUp>(576, 448, [](objPLBUp& s) {
    s.waterSpeed = 1.5;
    s.destroy = 1;
  });
  r.place<objPastelBlueUpBigSpecial>(192, 448, [](objPastelBlueUpBigSpecial& s) {
    s.pSize = 1;
    s.pSize2x = 1;
    s.pSize2y = 2;
    s.waterSpeed = 1.5;
    s.destroy = 1;
  });
  m.wall(192, 480, 32, 16);
  for (double x : {368.0, 400.0}) r.place<objJumpRefresher>(x, 176, [](objJumpRefresher& j) { j.refreshTime = 5; });
  // Toggle spikes hidden in the walls.
  auto hide = [&m](auto tag, double x, double y) {
    using T = typename decltype(tag)::type;
    m.hidden<T>(x, y, x, y, 32, 32);
  };
  hide(std::type_identity<objToggleSpike_Up>{}, 32, 128);
  hide(std::type_identity<objToggleSpike_Up>{}, 48, 392);
  hide(std::type_identity<objToggleSpike_Down>{}, 32, 160);
  hide(std::type_identity<objToggleSpike_Down>{}, 48, 424);
  hide(std::type_identity<objToggleSpike_UpEmpty>{}, 96, 512);
  for (auto [x, y] : {std::pair{144.0, 112.0}, {64, 272}, {128, 304}})
    hide(std::type_identity<objToggleSpike_LeftEmpty>{}, x, y);
  for (auto [x, y] : {std::pair{96.0, 240.0}, {96, 304}}) hide(std::type_identity<objToggleSpike_RightEmpty>{}, x, y);
  m.hidden<objSpikeUp>(656, 320, 656, 320, 32, 32);
  // The trigger gate: two switches, and below them the region that arms the spike.
  for (double x : {256.0, 288.0}) {
    r.place<objPasteloftTriggerOn>(x, 256);
    r.place<objPasteloftTriggerOff>(x, 256);
  }
  {
    Placement& p = r.place<objPasteloftTriggerCtrl>(256, 288);
    p.xscale = 4.5;
    p.yscale = 5.5;
  }
  // Booster blocks lift the Kid from the gate to the sheep's ledge.
  for (auto [x, y] : {std::pair{448.0, 400.0}, {480, 320}, {448, 240}, {544, 400}, {576, 320}, {608, 240}, {640, 400}})
    r.place<objBoosterBlock>(x, y);
  r.place<objShootRefresherL>(0, 272);
  r.place<objPasteloftPlatform>(576, 160);
  r.place<objPasteloftPlatform>(640, 128);
  r.place<objPasteloftBlockSpecial>(704, 224);
  r.place<objDarodidedUruriv>(720, 272);
  for (auto [x, y] : {std::pair{48.0, 48.0}, {80, 48}, {240, 48}, {272, 48}, {304, 48}, {336, 48}, {720, 400},
                      {752, 400}, {720, 432}, {208, 176}, {240, 176}, {528, 528}, {560, 528}, {592, 528},
                      {624, 528}, {656, 528}})
    r.place<objDarodidedUruriv>(x, y);
}

QLMR_ROOM(rPasteloft6) {
  pastelRoom(r);
  PastelMap m(r, {
      "#########################",  //  0
      "#.....###################",  //  1  the lift's top, over the pillar and the green spike
      "#.....####.##############",  //  2  the slab that roofs the jet's lane; a notch where the minis hide
      "#.....####.##############",  //  3
      "#..#....#....#..#..######",  //  4  the jet's lane: each plug opens only while the jet crosses it
      "#..###############.######",  //  5  the lane's floor, with the drop at its far end
      "#..#############...######",  //  6  the launch spike hangs over the gap
      "#.......####.........####",  //  7  the middle hall's high roof over the launch spike; the warp's niche
      "#.........##.....##..####",  //  8  the ledge the drop lands on
      "#.........##.....#......#",  //  9  the spinner's room beyond the wall
      "#.......#.##.....#......#",  // 10  the shaft's lip
      "#.......#.##.....#......#",  // 11
      "#########.##.....##...###",  // 12  the middle hall's floor; the pit falls to the start lane; the spinner room's sunk floor
      "#########.##.....########",  // 13
      "#########..#............#",  // 14  the bump the hanging black spike stops against
      "#########...............#",  // 15
      "##############..........#",  // 16  the step the floor's black spike stops against
      "#########################",  // 17  start floor
      "#########################",  // 18
  });
  m.wall(384, 304, 96, 16);  // the warp's sill
  r.place<objPlayMusic>(0, 0, [](objPlayMusic& p) { p.BGM = musPasteloftReceptionDesk; });
  // Below the bottom edge: the Kid dies leaving the room before he could reach it.
  r.place<objPasteloftWarp>(432, 720, [](objPasteloftWarp& w) {
    w.roomTo = -1;
    w.pSize = 1.25;
    w.pMag = 0.25;
  });
  r.place<objWarpStageClear>(416, 272);
  r.place<objPlayerStart>(736, 512);
  r.place<objPasteloftAutosaver>(736, 512);
  r.place<objPasteloftSave>(736, 512);
  r.place<objSaveBlocker>(512, 480);
  r.place<objPasteloftSpinner>(-16, 176, ring(6, kTurn437, 1, 80));
  r.place<objPasteloftSpinner>(640, 336, ring(8, kTurn437, 1, 32));
  r.place<objPLBDownBig>(160, 320, [](objPLBDownBig& s) { s.pSize = 2; });
  r.place<objPLBDown>(512, 192, [](objPLBDown& s) { s.waterSpeed = 1; });
  r.place<objPastelBlueUp>(320, 128, [](objPastelBlueUp& s) {
    s.waterSpeed = 1.25;
    s.destroy = 1;
  });
  r.place<objPastelBlueUp>(288, 480, [](objPastelBlueUp& s) { s.destroy = 1; });
  r.place<objPastelBlueUpBigSpecial2>(16, 320, [](objPastelBlueUpBigSpecial2& s) {
    s.pSize = 2;
    s.pSize2x = 2;
    s.pSize2y = 2;
    s.waterSpeed = 1.5;
  });
  r.place<objPastelGreenRightSpecial3>(128, 128, [](objPastelGreenRightSpecial3& s) {
    s.pSize2x = 3.25;
    s.pSize2y = 1;
    s.curFrame = 0;
    s.maxFrame = 215;
    s.minSpeed = 1.25;
    s.maxSpeed = 1;
    s.destroy = 1;
  });
  r.place<objPastelBlackUpSpecial>(624, 448, [](objPastelBlackUpSpecial& s) { s.waterSpeed = 2.5; });
  r.place<objPastelBlackDownSpecial>(640, 512, [](objPastelBlackDownSpecial& s) { s.waterSpeed = 2.5; });
  r.place<objWater2>(224, 320, [](objWater2& w) { w.sprite_index = sprPasteloftWaterCherry; });
  for (auto [x, y] : {std::pair{96.0, 112.0}, {640, 400}}) m.hidden<objSpikeRight>(x, y, x, y, 32, 32);
  for (auto [x, y] : {std::pair{608.0, 400.0}, {672, 400}}) m.hidden<objSpikeLeft>(x, y, x, y, 32, 32);
  m.hidden<objSpikeUp>(640, 128, 640, 128, 32, 32);
  m.hidden<objMiniLeft>(320, 72, 320, 64, 16, 16);
  m.hidden<objMiniRight>(336, 72, 336, 64, 16, 16);
  // Plain cherries: two to hop on the start lane, one over the step, one by the lift's foot and one in it,
  // one over the hop from the pillar (a full jump meets it), three in the pit under the gap and the warp,
  // three on the spinner room's floor, one in its corner, one in the warp's niche and one over the start.
  for (auto [x, y] : {std::pair{688.0, 528.0}, {560, 528}, {96, 368}, {48, 296}, {176, 56}, {400, 464}, {496, 352},
                      {528, 432}, {416, 400}, {688, 368}, {720, 368}, {752, 368}, {752, 304}, {400, 240},
                      {736, 464}})
    r.place<objDarodidedUruriv>(x, y);
}
