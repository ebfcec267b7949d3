// Test beds of the shared gimmicks, one chain in room order ending in the debug hub.
// Each is a floor of blocks, a player start, a save point, a warp on, and one group
// of gimmicks set out above the floor or left of the start, so the walk from the
// start to the warp stays open.
#include "assets/ids/stageflow.h"
#include "assets/rooms.h"
#include "gimmicks/field_refreshers.h"
#include "gimmicks/field_water.h"
#include "gimmicks/hazard_cannon.h"
#include "gimmicks/hazard_cherries.h"
#include "gimmicks/hazard_hpbar.h"
#include "gimmicks/hazard_pastel.h"
#include "gimmicks/hazard_spikes.h"
#include "gimmicks/block_simple.h"
#include "gimmicks/block_variants.h"
#include "gimmicks/objBlock.h"
#include "player/objPlayer.h"
#include "stageflow/objSave.h"
#include "stageflow/objWarps.h"
#include "stageflow/rooms_common.h"

using namespace engine;

namespace {
using sfroom::blockRow;
using sfroom::placeNamed;

// `count` instances of a kind from (x, y), stepping by (dx, dy).
void line(RoomDef& r, const char* name, int count, double x, double y, double dx = 32, double dy = 0) {
  for (int i = 0; i < count; ++i) placeNamed(r, name, x + dx * i, y + dy * i);
}

// Start, save point and the warp to the next room of the chain.
void frame(RoomDef& r, double sx, double sy, double savex, double savey, double wx, double wy, int to) {
  sfroom::testRoomLook(r);
  r.place<objPlayerStart>(sx, sy);
  r.place<objSave>(savex, savey);
  r.place<objWarp>(wx, wy, [to](objWarp& w) { w.roomTo = to; });
}
}  // namespace

QLMR_ROOM(rTest1) {
  frame(r, 384, 448, 352, 448, 672, 448, rTest2);
  blockRow(r, 96, 480, 19);
  placeNamed(r, "objJumpSpike_UpIn", 128, 352);
  placeNamed(r, "objJumpSpike_UpOut", 192, 352);
  placeNamed(r, "objJumpSpike_DownIn", 256, 352);
  placeNamed(r, "objJumpSpikeDownOut", 320, 352);
  placeNamed(r, "objJumpSpike_LeftIn", 448, 288);
  placeNamed(r, "objJumpSpike_LeftOut", 512, 288);
  placeNamed(r, "objJumpSpike_RightIn", 576, 288);
  placeNamed(r, "objJumpSpike_RightOut", 640, 288);
  placeNamed(r, "objJumpSpikesBehindTiles", 384, 224);
  // Over the gap between the spikes, clear of the floor, so the walk left stays open.
  r.place<objShurikenRotate>(224, 272, [](objShurikenRotate& s) { s.image_angle_speed = -10; });
  // Sinks into the floor and back, drawn behind the floor's tiles.
  r.place<objSpikeUp>(288, 448, [](objSpikeUp& s) {
    s.path_start(path32DownUpClosed, 0.5, path_action_continue, false);
    s.depth = 1000001;
  });
  sfroom::tileBlocks(r);
}

QLMR_ROOM(rTest2) {
  frame(r, 384, 448, 384, 448, 672, 448, rTest3);
  blockRow(r, 96, 480, 19);
  placeNamed(r, "objRedBeam", 96, 384);
  placeNamed(r, "objGreenBeam", 128, 384);
  placeNamed(r, "objBlueBeam", 160, 384);
  placeNamed(r, "objYellowBeam", 192, 384);
  placeNamed(r, "objPurpleBeam", 224, 384);
  // A hop above the floor, so a Kid left one jump by the first still reaches the rest.
  placeNamed(r, "objSingleJumpStar", 448, 416);
  placeNamed(r, "objDoubleJumpStar", 512, 416);
  placeNamed(r, "objTripleJumpStar", 576, 416);
  // Gravity fields and the slow field a jump above the floor, the fast one on
  // it, and the jump refreshers where only a double jump reaches them.
  line(r, "objHighGravityField", 4, 96, 416);
  line(r, "objLowGravityField", 4, 256, 416);
  line(r, "objHighSpeedField", 4, 416, 448);
  line(r, "objLowSpeedField", 4, 576, 416);  // above the warp, not over it
  line(r, "objJumpRefresher", 2, 256, 320, 64);
  sfroom::tileBlocks(r);
}

QLMR_ROOM(rTest3) {
  frame(r, 384, 448, 352, 448, 672, 448, rTestWrap);
  blockRow(r, 96, 480, 19);
  blockRow(r, 96, 224, 11);  // the ceiling the upside-down push block falls to
  line(r, "objBreakableBlock", 3, 96, 448);
  placeNamed(r, "objPushBlock", 192, 384);
  r.place<objPushBlock>(256, 384, [](objPushBlock& b) { b.grav *= -1; });  // falls upward
  placeNamed(r, "objPushBlock", 320, 384);
  line(r, "objDotkidSwap", 4, 480, 320, 64);
  // Jump into the flip under the ceiling, walk it upside down to the flip back.
  placeNamed(r, "objGravityUp", 352, 320);
  placeNamed(r, "objGravityDown", 160, 256);
  // A pool on the way to the warp, under a band of wind a jump above the floor.
  for (double wy : {384.0, 416.0, 448.0}) line(r, "objWaterUnrefreshing", 3, 544, wy);
  line(r, "objWindField", 12, 416, 352);
  sfroom::tileBlocks(r);
}

QLMR_ROOM(rTestWrap) {
  frame(r, 384, 448, 288, 448, 672, 448, rTest4);
  blockRow(r, 96, 480, 19);
  placeNamed(r, "objScreenWrapFull", 0, 0);
  placeNamed(r, "objMovingPlatform", 96, 416, [](Instance& p) { p.hspeed = 5; });
  placeNamed(r, "objMovingPlatform", 704, 352, [](Instance& p) { p.hspeed = -3; });
  r.place<objSampleOscillator>(304, 352, [](objSampleOscillator& o) { o.type = 1; });
  r.place<objSampleOscillator>(400, 352, [](objSampleOscillator& o) { o.type = 2; });
  r.place<objSampleOscillator>(496, 352, [](objSampleOscillator& o) { o.type = 3; });
  sfroom::tileBlocks(r);
}

QLMR_ROOM(rTest4) {
  frame(r, 384, 448, 448, 448, 672, 448, rTest5);
  blockRow(r, 96, 480, 19);
  // Stretched along the four edges.
  placeNamed(r, "objScreenWrap", -32, 0, [](Instance& w) { w.image_yscale = 19; });
  placeNamed(r, "objScreenWrap", 800, 0, [](Instance& w) { w.image_yscale = 19; });
  placeNamed(r, "objScreenWrap", 0, -32, [](Instance& w) { w.image_xscale = 25; });
  placeNamed(r, "objScreenWrap", 0, 608, [](Instance& w) { w.image_xscale = 25; });
  line(r, "objMagnetField", 3, 96, 352, 96);  // a jump above the floor
  placeNamed(r, "objDotkidSwap", 160, 416);
  placeNamed(r, "objRoomStartDotkid", 32, 32);
  placeNamed(r, "objToggleBlockFull", 416, 320);
  placeNamed(r, "objToggleBlockEmpty", 448, 320);
  // Two rows of toggle spikes on the way to the warp: the low one just clear of
  // the walk, the high one a jump above it, both within the Kid's reach.
  placeNamed(r, "objToggleSpike_Up", 512, 416);
  placeNamed(r, "objToggleSpike_UpEmpty", 544, 416);
  placeNamed(r, "objToggleSpike_Down", 576, 416);
  placeNamed(r, "objToggleSpike_DownEmpty", 608, 416);
  placeNamed(r, "objToggleSpike_Left", 512, 320);
  placeNamed(r, "objToggleSpike_LeftEmpty", 544, 320);
  placeNamed(r, "objToggleSpike_Right", 576, 320);
  placeNamed(r, "objToggleSpike_RightEmpty", 608, 320);
  sfroom::tileBlocks(r);
}

QLMR_ROOM(rTest5) {
  frame(r, 384, 448, 352, 448, 672, 448, rTest6);
  blockRow(r, 96, 480, 19);
  blockRow(r, 32, 480, 2);  // the floor runs on under the low cannon
  // Walked and jumped through from the start: the dark ones left and ahead, a
  // switch that lights them and darkens the rest, a second that turns it back.
  line(r, "objLaserOffV", 2, 256, 416, 0, 32);
  line(r, "objLaserOffH", 3, 416, 416);
  placeNamed(r, "objLaserSwitch", 512, 448);
  line(r, "objLaserOnV", 2, 544, 416, 0, 32);
  line(r, "objLaserOnH", 3, 576, 416);
  placeNamed(r, "objLaserSwitch", 640, 448);
  r.place<objRedBulletCannon>(112, 432, [](objRedBulletCannon& c) { c.dir = 120; });
  r.place<objRedBulletCannon>(320, 112, [](objRedBulletCannon& c) {
    c.followPlayer = 1;
    c.delay = 100;
  });
  r.place<objRedBulletCannon>(64, 192, [](objRedBulletCannon& c) {
    c.delay = 32;
    c.bulletSpeed = 1;
  });
  line(r, "objRedBulletHolder", 2, 160, 288, 64);
  sfroom::tileBlocks(r);
}

QLMR_ROOM(rTest6) {
  frame(r, 384, 448, 352, 448, 672, 448, rTest7);
  blockRow(r, 96, 480, 19);
  r.place<objBlock>(64, 480);
  // The pair with pid 1, and the pair that keeps the default 0.
  r.place<objBalancePlatform>(352, 352, [](objBalancePlatform& p) { p.pid = 1; });
  r.place<objBalancePlatform>(64, 416, [](objBalancePlatform& p) { p.pid = 1; });
  placeNamed(r, "objBalancePlatform", 512, 352);
  placeNamed(r, "objBalancePlatform", 640, 288);
  placeNamed(r, "objGravityUp", 160, 224);
  placeNamed(r, "objGravityDown", 224, 224);
  sfroom::tileBlocks(r);
}

QLMR_ROOM(rTest7) {
  frame(r, 384, 448, 416, 448, 672, 448, rTest8);
  blockRow(r, 96, 480, 19);
  blockRow(r, 224, 96, 17);  // a roof over the pillars, out of a jump's reach
  // Four pillars hung a Kid's height above the floor, two left of the start and
  // two on the way to the warp, every kind of vine a jump from the floor. A vine
  // shares its pillar's cell: the left-hand kinds hang on the pillar's right
  // face, the right-hand kinds on its left face.
  for (double px : {160.0, 288.0, 512.0, 608.0})
    for (int i = 0; i < 4; ++i) r.place<objBlock>(px, 320 + 32.0 * i);
  line(r, "objFireVineR", 2, 160, 320, 0, 32);
  line(r, "objBlueVineR", 2, 160, 384, 0, 32);
  line(r, "objBlueVineL", 2, 160, 320, 0, 32);
  line(r, "objBlackVineL", 2, 160, 384, 0, 32);
  line(r, "objPurpleVineR", 3, 288, 320, 0, 32);
  line(r, "objFireVineR", 1, 288, 416, 0, 32);
  line(r, "objIceVineL", 3, 288, 320, 0, 32);
  line(r, "objBlueVineL", 1, 288, 416, 0, 32);
  line(r, "objWhiteVineR", 1, 512, 320, 0, 32);
  line(r, "objRedVineR", 3, 512, 352, 0, 32);
  line(r, "objIceVineL", 2, 512, 320, 0, 32);
  line(r, "objPurpleVineL", 2, 512, 384, 0, 32);
  line(r, "objYellowVineR", 2, 608, 352, 0, 32);
  line(r, "objWhiteVineR", 1, 608, 416, 0, 32);
  line(r, "objPurpleVineL", 1, 608, 320, 0, 32);
  line(r, "objWalljumpL", 2, 608, 352, 0, 32);
  sfroom::tileBlocks(r);
}

QLMR_ROOM(rTest8) {
  frame(r, 384, 448, 384, 448, 672, 448, rTest9);
  blockRow(r, 96, 480, 19);
  blockRow(r, 96, 288, 22);
  blockRow(r, 32, 480, 2);
  // Left of the start, walked there and back: the dark ceiling lasers, their
  // switch, and the lit ones it darkens, a wall of them up to the ceiling.
  line(r, "objCLaserOffH", 4, 320, 352, 0, 32);
  placeNamed(r, "objCLaserSwitch", 256, 448);
  line(r, "objCLaserOnV", 5, 192, 320, 0, 32);
  // Right of the start, one way to the warp: the laser switch and its lasers,
  // the dark green spikes, the spike switch that lights them and darkens the
  // orange ones beyond it.
  placeNamed(r, "objLaserSwitch", 416, 448);
  line(r, "objLaserOnV", 3, 448, 384, 0, 32);
  placeNamed(r, "objGreenSpikeUp", 480, 448);
  placeNamed(r, "objGreenSpikeDown", 512, 448);
  placeNamed(r, "objSpikeSwitch", 576, 448);  // a cell on, so the Kid is off the green ones when they light
  placeNamed(r, "objOrangeSpikeUp", 608, 448);
  placeNamed(r, "objOrangeSpikeLeft", 640, 416);  // a jump above the way into the warp
  // The rest of the coloured spikes on the ceiling's far side and under it.
  placeNamed(r, "objGreenSpikeUp", 96, 256);
  line(r, "objGreenSpikeDown", 3, 96, 320);
  line(r, "objOrangeSpikeUp", 2, 224, 256);
  // Overhead on the way to the warp: the blocks that kill the Kid the wrong
  // way up, and the fields that turn him over.
  placeNamed(r, "objKidBlockUp", 448, 352);
  placeNamed(r, "objKidBlockDown", 512, 352);
  placeNamed(r, "objRotateKidUp", 576, 352);
  placeNamed(r, "objRotateKidDown", 640, 352);
  sfroom::tileBlocks(r);
}

QLMR_ROOM(rTest9) {
  frame(r, 384, 448, 352, 448, 576, 448, rTest10);
  blockRow(r, 96, 480, 19);
  blockRow(r, 96, 320, 22);
  blockRow(r, 96, 192, 18);
  // Every pastel spike is shot from the floor or from a jump, one height a
  // cell: on the left the black ones in front, pushed away by the shot, with a
  // pouring spike behind each; on the right, beyond the warp, one that vanishes
  // when shot in front of one that stays.
  line(r, "objPastelBlackUp", 3, 256, 448, 0, -32);
  placeNamed(r, "objPastelBlackDown", 256, 352);
  placeNamed(r, "objPastelBlueRight", 128, 448);
  placeNamed(r, "objPastelGreenUp", 128, 416);
  placeNamed(r, "objPastelGreenDown", 128, 384);
  placeNamed(r, "objPastelBlueUp", 128, 352);
  r.place<objPastelBlueLeft>(640, 448, [](objPastelBlueLeft& s) {
    s.destroy = 1;
    s.waterSpeed = 5;
  });
  r.place<objPastelBlueDown>(672, 448, [](objPastelBlueDown& s) { s.waterSpeed = 1; });
  r.place<objPastelGreenRight>(640, 416, [](objPastelGreenRight& s) { s.destroy = 1; });
  placeNamed(r, "objPastelGreenRight", 672, 416);
  line(r, "objSpikeUp", 2, 608, 288);
  line(r, "objSpikeDown", 2, 608, 352);
  sfroom::tileBlocks(r);
}

QLMR_ROOM(rTest10) {
  frame(r, 384, 448, 384, 448, 672, 448, rTest11);
  blockRow(r, 96, 480, 19);
  blockRow(r, 96, 192, 11);
  placeNamed(r, "objYoshi", 160, 448);
  r.place<objSign>(320, 448, [](objSign& s) {
    s.signText = "Gimmicks NOT to use with Yoshi: Gravity flipping, Platforms, Vines, Dotkid";
  });
  for (double p : {448.0, 480.0, 512.0})
    placeNamed(r, "objSlopeDownRight", p, 832 - p, [](Instance& s) { s.visible = true; });
  for (double p : {352.0, 320.0, 288.0})
    placeNamed(r, "objSlopeDownLeft", p, p - 64, [](Instance& s) { s.visible = true; });
  line(r, "objMuncher", 5, 416, 160);
  line(r, "objSaw", 3, 96, 96, 64);
  placeNamed(r, "objPushBlock", 96, 448);
  placeNamed(r, "objMagnetField", 608, 352);  // a jump above the walk to the warp
  placeNamed(r, "objScreenWrapFull", 0, 0);
  placeNamed(r, "objSpikeUp", 224, 448);
  sfroom::tileBlocks(r);
}

QLMR_ROOM(rTest11) {
  frame(r, 384, 448, 352, 448, 672, 448, rTest12);
  blockRow(r, 96, 480, 19);
  blockRow(r, 96, 224, 22);
  placeNamed(r, "objVCoinA", 448, 384);
  placeNamed(r, "objVCoinB", 512, 256);
  placeNamed(r, "objDotkidSwap", 192, 384);
  // Apart, so a flip up does not carry the Kid straight into the flip down.
  placeNamed(r, "objGravityUp", 576, 352);
  placeNamed(r, "objGravityDown", 480, 288);
  sfroom::tileBlocks(r);
}

QLMR_ROOM(rTest12) {
  frame(r, 288, 448, 256, 448, 672, 448, rTest13);
  blockRow(r, 96, 480, 19);
  r.place<objCherryCircle>(160, 288, [](objCherryCircle& c) {
    c.motion = 1;
    c.numCherries = 10;
  });
  // Each ring's lowest cherries come within a double jump of the floor, and the
  // walk along the floor stays clear of them all.
  r.place<objCherryCircle>(320, 288, [](objCherryCircle& c) {
    c.motion = 2;
    c.numCherries = 4;
    c.dt = 0.00333333333333333;
  });
  r.place<objCherryCircle>(480, 384, [](objCherryCircle& c) {
    c.motion = 3;
    c.radius = 120;
    c.numCherries = 2;
    c.dt = 0.00333333333333333;
  });
  r.place<objCherryCircle>(640, 256, [](objCherryCircle& c) {
    c.motion = 4;
    c.numCherries = 4;
    c.radius = 120;
  });
  sfroom::tileBlocks(r);
}

QLMR_ROOM(rTest13) {
  frame(r, 288, 448, 320, 448, 1376, 416, rTest14);
  r.width = 1600;
  blockRow(r, 96, 480, 38);
  blockRow(r, 1312, 448, 2);  // the step up to the warp, right where the floor ends
  placeNamed(r, "objCamera", 0, 0);
  line(r, "objChompTrap", 3, 96, 448, 64);
  // Sheep rows stepped up to the right, each row's left end a jump above and
  // short of the next one's, its spikes further along; each row the Kid touches
  // goes, and when the top one goes he drops to the floor by the warp.
  line(r, "objSheepBlockR", 17, 832, 352);
  line(r, "objSheepBlockG", 20, 896, 256);
  line(r, "objSheepBlockB", 17, 960, 160);
  line(r, "objSheepBlockY", 8, 1088, 64);
  line(r, "objSheepSpikeR", 12, 864, 320);
  line(r, "objSheepSpikeG", 9, 960, 224);
  line(r, "objSheepSpikeB", 12, 1120, 128);
  sfroom::tileBlocks(r);
}

QLMR_ROOM(rTest14) {
  frame(r, 288, 448, 352, 448, 672, 448, rTest15);
  blockRow(r, 64, 480, 20);
  placeNamed(r, "objYoshi", 160, 448);
  line(r, "objThwomp", 4, 32, 160, 64);
  // Shot on the walk to the warp, one from the floor and one from a jump.
  line(r, "objCameraGimmick", 2, 480, 448, 96, -32);
  sfroom::tileBlocks(r);
}

QLMR_ROOM(rTest15) {
  frame(r, 288, 448, 352, 448, 672, 448, rTest16);
  blockRow(r, 96, 480, 20);
  blockRow(r, 96, 64, 22);
  blockRow(r, 96, 256, 22);
  r.place<objColoredWarp>(736, 128, [](objColoredWarp& w) { w.num = 3; });
  r.place<objColoredWarp>(96, 448, [](objColoredWarp& w) { w.num = 3; });  // to the middle floor and back
  r.place<objColoredWarp>(224, 160);
  r.place<objColoredWarp>(416, 224);
  line(r, "objBoosterBlock", 9, 96, 224);
  line(r, "objElevatorBlockUp", 9, 416, 384);
  line(r, "objElevatorBlockDown", 3, 96, 384);
  line(r, "objFlipBlockUp", 3, 640, 224);
  line(r, "objFlipBlockDown", 3, 640, 160);
  placeNamed(r, "objSidewaysPlatform", 464, 96, [](Instance& p) { p.vspeed = 2; });
  placeNamed(r, "objSidewaysPlatform", 480, 96, [](Instance& p) { p.vspeed = 2; });
  placeNamed(r, "objSidewaysPlatform", 560, 128);
  placeNamed(r, "objSidewaysPlatform", 576, 128);
  // Inside the middle floor, reached by the coloured warp from the left ledge.
  for (double bx : {160.0, 128.0, 96.0})
    r.place<objBlockRefresher>(bx, 128, [](objBlockRefresher& b) { b.refreshTime = 30; });
  line(r, "objBlockRefresher", 2, 192, 96);
  line(r, "objShootRefresherR", 2, 288, 192);
  placeNamed(r, "objShootRefresherL", 352, 192);
  placeNamed(r, "objToggleShootRefresherR", 384, 192);
  r.place<objToggleShootRefresherL>(416, 192, [](objToggleShootRefresherL& t) { t.active = 0; });
  line(r, "objMiniLeft", 2, 544, 320);
  line(r, "objSpikeDown", 2, 704, 288);
  sfroom::tileBlocks(r);
}

QLMR_ROOM(rTest16) {
  frame(r, 288, 448, 352, 448, 608, 448, rTestHub);
  blockRow(r, 96, 480, 19);
  line(r, "objBetterBlockDonutBlock", 4, 96, 352, 64);  // a double jump's height above the floor
  line(r, "objBetterBlockScalingBlock", 2, 384, 256, 64);
  placeNamed(r, "objBetterBlockExpandCtrl", 512, 256);
  r.place<objBetterBlockExpandCtrl>(640, 256, [](objBetterBlockExpandCtrl& c) { c.horizontal = 0; });
  placeNamed(r, "objBetterBlockWheelCtrl", 224, 160);
  placeNamed(r, "objBetterBlockHammerBro", 448, 160);
  placeNamed(r, "objBetterBlockHammerBrosBlock", 448, 192);
  sfroom::tileBlocks(r);
}
