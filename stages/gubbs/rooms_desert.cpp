// The desert rooms at the start of the bamboo stage.
#include <utility>

#include "assets/ids/gubbs.h"
#include "assets/rooms.h"
#include "frame/globals.h"
#include "frame/objects.h"
#include "frame/objPlayMusic.h"
#include "gimmicks/block_simple.h"
#include "gimmicks/field_refreshers.h"
#include "gimmicks/field_rotate.h"
#include "gimmicks/field_gravity.h"
#include "gimmicks/hazard_lasers.h"
#include "gimmicks/hazard_sheep.h"
#include "gimmicks/hazard_spikes.h"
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

// Desert entry: ride the rise platforms up out of the pit, cross the ledge
// under the hanging spikes, take the fall platform down the narrow shaft and
// run the lower corridor past the sheep gate to the exit on the right.
QLMR_ROOM(rGubbStage1) {
  stageRoom(r);
  backdrop(r, bDesertBackGubb, 1);
  map(r,
      {
          "BBBBBBBBBBBBBBBBBBBBBBBBB",  //  0
          "B...vvvvvvvvvvvvvvvvv..<B",  //  1
          "B>.....................<B",  //  2
          "B>............uu.u.u.uu<B",  //  3
          "B>............#########<B",  //  4
          "B>.............d.d.d.d.dB",  //  5
          "B>......................B",  //  6
          "Br......u.u.....u^u^u^u^B",  //  7
          "B>.....BBBB..._.HHHHHHHHB",  //  8  a fall platform drops down the shaft
          "B>.........lH..HHHHHHHHHB",  //  9
          "B>.........lH>.<HHHHHHHHB",  // 10
          "B>.........lH>.<HHHHHHHHB",  // 11
          "...u.......lH>.<HHHHHHHHB",  // 12  the Kid starts here
          "####===....lH>.<HHHHHHHHB",  // 13  three rise platforms
          "H>..^^^^^^^^H>.<HHHHHHHHB",  // 14
          "H>..........H...........B",  // 15
          "H>.......................",  // 16
          "H>uu^^^^^^^^^^.u.....uuu.",  // 17
          "HBBBBBBBBBBBBBBBBB^_^B##B",  // 18  a fall platform over the spike gap
      },
      bDesertTilesGubb);
  r.place<objMovingPlatform>(64, 320);  // under the shortcut
  r.place<objJumpRefresher>(384, 224);
  r.place<objSheepBlockG>(448, 480);  // the fall shaft ends on it
  // Gravity arrows in the walled-off cave under the start, shown but not met.
  r.place<objRotateKidUp>(128, 512);
  r.place<objRotateKidDown>(256, 512);
  r.place<objSheepSpikeG>(608, 512);
  r.place<objSheepSpikeG>(640, 512);
  r.place<objSheepSpikeG>(640, 544);
  r.place<objSaveVHard>(64, 384);
  r.place<objSaveBlocker>(128, 384);
  r.place<objSaveVHard>(448, 544);
  r.place<objSaveBlocker>(416, 544);
  r.place<objArrowIndicator>(160, 352);
  r.place<objBorderGubb>(0, 0);
  r.place<objPlayMusic>(96, 384, [](objPlayMusic& m) { m.BGM = musBioHellGubb; });
  r.place<objPlayerStart>(0, 384);
  r.place<objGubbWarpNext>(800, 512);
  r.place<objGubbWarpNext>(800, 544);
  // The shortcut to the room before the boss, once the stage has been cleared.
  r.place<objGubbWarp>(56, 272, [](objGubbWarp& w) {
    w.roomTo = rGubbStage7;
    if (!truth(global.stageCleared[28])) {
      w.instance_destroy();
      return;
    }
    w.warpText = "Avoidance";
  });
}

// Three floors: along the bottom to the rise platforms, up the shaft past the
// spike nest, then left over the falling stepping stones and out at the top.
// The sand at the bottom right hides the way to the first secret room.
QLMR_ROOM(rGubbStage2) {
  stageRoom(r);
  backdrop(r, bDesertBackGubb, 1);
  map(r,
      {
          "..################BBBBBBB",  //  0  out at the top left
          "..ddd..ddd.dddd.dddd....B",  //  1
          ".......................<B",  //  2
          "....u...u...u.u........<B",  //  3
          "BB_.BB_.BB_.BBBBBB.....<B",  //  4  fall platforms between the ledges
          "B>.....................<B",  //  5
          "B>.....................<B",  //  6
          "B>.uuu..uuu..uuu.......<B",  //  7
          "BBBBBBBBBBBBBBBBBBB...BBB",  //  8  the lift shaft
          "Bvvvvvvvvvvvvvvvvvv...vvB",  //  9
          "B>rlrlrlrlrlrlrlrl.....<B",  // 10
          "B>rlrlrlrlrlrlr.r......<B",  // 11
          "B>^^^^^^^........rr...<<B",  // 12
          "BBBBBBBBBBBBBBBBBBB...BBB",  // 13  the lift shaft
          "B>dddddddddd...d.d.....<B",  // 14
          "B>.....................<B",  // 15
          ".........................",  // 16  the tunnel to the secret, behind sand
          "..^^^.u.^^^u.^^^uu.^==.BB",  // 17  the Kid starts at the left; two rise platforms
          "BBBBBBBBBBBBBBBBBBBBBBBBB",  // 18
      },
      bDesertTilesGubb);
  for (double x : {712.0, 736.0, 768.0}) r.place<objSandFakeGubb>(x, 512);
  // Gravity arrows at the back of the spike nest, out of the lift's way.
  for (double x : {320.0, 352.0, 384.0}) r.place<objRotateKidUp>(x, 384);
  for (double x : {416.0, 448.0, 480.0}) r.place<objRotateKidDown>(x, 384);
  r.place<objSparkleSecretIndicator>(872, 528);  // outside the room, past the secret tunnel
  r.place<objSaveVHard>(32, 544);
  r.place<objSaveVHard>(544, 224);
  r.place<objArrowIndicator>(608, 480);
  r.place<objBorderGubb>(0, 0);
  r.place<objPlayMusic>(64, 544, [](objPlayMusic& m) { m.BGM = musBioHellGubb; });
  r.place<objPlayerStart>(0, 544);
  r.place<objGubbWarpNext>(0, -32);
  r.place<objGubbWarpNext>(16, -32);
  r.place<objGubbWarp>(800, 512, [](objGubbWarp& w) { w.roomTo = rGubbSecret1; });
}

// Two screens wide, corridor by corridor: right along the bottom past the
// green gate, up the far end on the rise platform, left along the middle past
// the yellow gate, up the footholds at the left and right along the top past
// the red gate to the exit. Ceiling pillars hang over the bottom corridor.
QLMR_ROOM(rGubbStage3) {
  stageRoom(r, 1600, 608);
  backdrop(r, bDesertBackGubb, 1);
  map(r,
      {
          "##########################################...#####",  //#########################################...#####",  #  0  out at the top
          "H.vvv......vvv.....vvv.....vvv...................H",  //  1
          "H..............................................l<H",  //  2
          "H.....u..u..u..u..u.u...u...u.....u.u..........l<H",  //  3  the top corridor, walked right
          "H..BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB",  //  4
          "H...ddd......ddd......ddd.......ddd.......ddd..l<H",  //  5
          "H..............................................l<H",  //  6
          "H..............................................l<H",  //  7
          "H....^^^..uu..^^^...uu...uu.........^^^..u.....l<H",  //  8  the middle corridor, walked left
          "BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB.........H",  //  9
          "H>..vvv...ddddlBr.vvv..ddddlB>..vvv..dd.<..Br..l<H",  // 10
          "H>...........lB>.........lBrd...lBr.....<..Br..l<H",  // 11
          "H>..........lBBBBr..BB....lBr..lBBr.....<..Br..l<H",  // 12
          "H>...........l..r.........lr.....rr............l<H",  // 13
          "H>.............................................l<H",  // 14
          "H>.............................................l<H",  // 15
          "H..............................................l<H",  // 16
          "BB.^^^..uu.u.^^^...uu.u.^^^..uu.u^^^..u..u.......H",  // 17  the bottom corridor, walked right from the start
          "######BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB",  //#####BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB",  # 18
      },
      bDesertTilesGubb);
  // Hidden behind the front tiles, still deadly.
  r.place<objSpikeUp>(656, 384, [](objSpikeUp& s) { s.depth = 1000001; });
  for (double x = 1120; x <= 1248; x += 32) r.place<objCLaserOnH>(x, 32);
  // The gates: each colour's spikes go once its block has been touched.
  r.place<objSheepBlockG>(384, 448);
  for (double y : {416.0, 448.0, 480.0, 512.0}) r.place<objSheepSpikeG>(576, y);
  r.place<objSheepBlockY>(1024, 256);
  for (double y : {192.0, 224.0, 256.0}) r.place<objSheepSpikeY>(896, y);
  r.place<objSheepBlockR>(704, 96);
  r.place<objSheepBlockR>(960, 96);
  r.place<objSheepSpikeR>(832, 96);
  // In the floor of the top corridor: deadly only to a Kid upside down.
  for (double x : {384.0, 512.0, 800.0, 1056.0, 1312.0}) r.place<objKidBlockUp>(x, 128);
  r.place<objPlatformRiseGubb>(1472, 544);
  for (double x : {448.0, 800.0, 1088.0}) r.place<objPlatformFallGubb>(x, 512);
  // Footholds: up at the left end of the middle corridor, and steps to the lift.
  for (auto [x, y] : {std::pair{32.0, 224.0}, {32.0, 160.0}, {1216.0, 480.0}, {1344.0, 448.0}, {1408.0, 384.0}})
    r.place<objMovingPlatform>(x, y);
  r.place<objSidewaysPlatform>(640, 224);
  // Gravity arrows among the ceiling pillars, out of the Kid's reach.
  for (double x : {224.0, 608.0, 736.0, 1216.0}) r.place<objRotateKidUp>(x, 352);
  for (double x : {320.0, 960.0}) r.place<objRotateKidDown>(x, 384);
  r.place<objSaveVHard>(96, 512);
  r.place<objSaveVHard>(960, 512);
  r.place<objSaveVHard>(1376, 256);
  r.place<objSaveVHard>(480, 256);
  r.place<objSaveVHard>(160, 96);
  r.place<objSaveVHard>(1024, 96);
  r.place<objSaveBlocker>(128, 512);
  r.place<objSaveBlocker>(992, 512);
  r.place<objSaveBlocker>(1408, 512);
  r.place<objSaveBlocker>(192, 96);
  r.place<objCamera>(0, 0);
  r.place<objArrowIndicator>(1376, 64);
  r.place<objPlayMusic>(0, 512, [](objPlayMusic& m) { m.BGM = musBioHellGubb; });
  r.place<objPlayerStart>(32, 512);
  r.place<objGubbWarpNext>(1376, -32);
}
