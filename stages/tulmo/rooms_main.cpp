// The main room under the mountain: from the start the shaft of vines on the
// left climbs into the tall climb; to the right a spiked walkway, the corridor
// of running flames between its two markers, the barrels' chain over the
// spike pit, and the rings guarding the right shaft lead up to the upper room.
#include "assets/ids/hazards.h"
#include "assets/rooms.h"
#include "gimmicks/field_beams.h"
#include "gimmicks/field_gravity.h"
#include "gimmicks/field_rotate.h"
#include "gimmicks/field_vines.h"
#include "gimmicks/hazard_jumpspikes.h"
#include "gimmicks/hazard_sheep.h"
#include "player/objPlayer.h"
#include "stageflow/objSave.h"
#include "stages/tulmo/barrels.h"
#include "stages/tulmo/enemies.h"
#include "stages/tulmo/room_look.h"
#include "stages/tulmo/theme.h"
#include "stages/tulmo/traps.h"

using namespace engine;
using namespace tulmo;

QLMR_ROOM(rTulmo01) {
  mountainRoom(r, 2400, 608, true);
  // The foothold among the floor spikes under the ring is two blocks wide (one
  // block, stretched), so the hops onto it and off it are not tied to one step.
  grid(r, {
      //0         1         2         3         4         5         6         7
      //012345678901234567890123456789012345678901234567890123456789012345678901234
      "######..##################################...########################...###",  //  0
      ".....##.#...#............#..#.....#..#............#....#..#.!!!!..........#",  //  1
      ".....l..#.................................................................#",  //  2
      ".....l..r.......##..............................................#..###....#",  //  3
      ".....l..r....................#####...........###............##<<#.........#",  //  4
      ".....l..r...............####............##...vvv...............<#.........#",  //  5
      ".....l..r..........................####.........................#.......###",  //  6
      ".....l..r........................................##.............#.........#",  //  7
      ".....#..r.....#########...................................#########.......#",  //  8
      ".....#..r......v..v..v..........########................LLLLLLLL#.........#",  //  9
      ".###.#..r........................v.v.v.#>............###........#...###...#",  // 10
      ".....#..#.###..........................#>.......................#........##",  // 11
      ".....#..............####......<###.....#...###.............####..####....##",  // 12
      "..............................<#........................................>.#",  // 13
      "...........^^i#.^^^i#.^^^ii##i<#........................................>.#",  // 14
      "#######################################..........................iiii.....#",  // 15
      "#######################################.........................###########",  // 16
      "################################################^^^^^^^^^^#################",  // 17
      "###########################################################################",  // 18
  });
  r.place<objPlayerStart>(0, 448);
  // The first save stands only when the room opens in fire.
  r.place<objSave>(48, 448, [](objSave& s) {
    if (tulmoIce()) s.instance_destroy();
  });
  r.place<objSaveBlocker>(128, 448);
  r.place<objYellowVineL>(128, 192, [](objYellowVineL& v) {
    v.visible = false;
    v.image_yscale = 0.005;
  });
  Placement& climb = r.place<objTulmoRTM_Warp>(192, -16, [](objTulmoRTM_Warp& w) {
    w.roomTo = rTulmo02;
    w.addY = 2432;
  });
  climb.xscale = 2;
  // The walkway: jump spikes, a still flame, the purple beam over the shelf.
  r.place<objJumpSpike_UpOut>(288, 448);
  r.place<objJumpSpike_UpOut>(320, 448);
  r.place<objTulmoEnemy_1>(368, 320);  // on the block over the first spikes, clear of the hop across them
  r.place<objPurpleBeam>(640, 128, [](objPurpleBeam& b) { b.sprite_index = sprPurpleBeamLighter; }).yscale = 7;
  r.place<objTulmoEnemy_1>(720, 176);
  r.place<objTulmoCircle>(880, 208);
  // The flame corridor: two flames run between the markers.
  r.place<objTulmoWall>(1024, 336).yscale = 3.5;
  r.place<objTulmoWall>(1216, 336).yscale = 3.5;
  r.place<objTulmoEnemy_1>(1136, 450, [](objTulmoEnemy_1& e) {
    e.direction = 0;
    e.spd = 2;
    e.linearBounce = 1;
  });
  r.place<objTulmoEnemy_1>(1136, 336, [](objTulmoEnemy_1& e) {
    e.direction = 180;
    e.spd = 2;
    e.linearBounce = 1;
  });
  r.place<objSave>(1264, 512);
  // The barrels: right over the pit, up, right again onto the shelf; the
  // fourth sends a Kid who fell back into the pit left to the second.
  Placement& first = r.place<objTulmoBarrel>(1456, 480, [](objTulmoBarrel& b) { b.y += 32; });
  first.angle = 270;
  r.place<objTulmoBarrel>(1648, 512);
  r.place<objTulmoBarrel>(1648, 224).angle = 270;
  r.place<objTulmoBarrel>(1760, 512).angle = 90;
  r.place<objRotateKidUp>(1536, 544);
  r.place<objRotateKidDown>(1536, 64);
  for (double kx : {1344.0, 1376.0, 1408.0})
    r.place<objKidBlockUp>(kx, 96, [](objKidBlockUp& k) { k.depth = 1000002; });
  Placement& up1 = r.place<objTulmoRTM_Warp>(1344, -16, [](objTulmoRTM_Warp& w) {
    w.roomTo = rTulmo01_2;
    w.addX = -800;
  });
  up1.xscale = 3;
  // The shelf past the chain and the right shaft.
  r.place<objSaveFlip>(1952, 192);
  r.place<objGreenBeam>(1920, 320);
  r.place<objTulmoEnemy_1>(1904, 400);
  r.place<objWalljumpL>(2048, 288);
  r.place<objWalljumpL>(2048, 320);
  for (double sx : {2112.0, 2144.0, 2176.0, 2208.0}) r.place<objSheepBlockY>(sx, 416);
  r.place<objSheepBlockR>(2240, 416);
  for (double sx : {2304.0, 2336.0, 2368.0}) r.place<objSheepSpikeR>(sx - 32, 352);
  r.place<objRotateKidUp>(2112, 544);
  r.place<objRotateKidDown>(2112, 0);  // set in the shaft's roof, clear of the climb out
  r.place<objGreenBeam>(2336, 96);
  r.place<objJumpSpike_UpOut>(2336, 448);
  r.place<objJumpSpikesBehindTiles>(2304, 448);
  r.place<objTulmoCircle>(2256, 496, [](objTulmoCircle& c) {
    c.numCherries = 2;
    c.dt = 1.0 / 150;
    c.motion = 1;
    c.radius = 64;
  });
  r.place<objTulmoCircle>(2256, 368, [](objTulmoCircle& c) {
    c.numCherries = 2;
    c.dt = 1.0 / 150;
    c.motion = 1;
    c.radius = 64;
    c.t = 45;  // whole turns: in step with the ring below
  });
  Placement& up2 = r.place<objTulmoRTM_Warp>(2208, -16, [](objTulmoRTM_Warp& w) {
    w.roomTo = rTulmo01_2;
    w.addX = -800;
  });
  up2.xscale = 3;
  themeObjects(r, true, true);
}
