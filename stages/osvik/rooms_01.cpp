// The middle room, three screens. The first: shoot through a breakable wall,
// ride a wind column up past the cherry ring, hover across the pit on its
// updraft. The second: drop into the dip (the world turns negative) for the
// key, climb the clouds that are solid only in the negative world, park the box
// on its button and stand on your own across the hole, then fall through the
// hole (negative, then normal again) and walk through the opened boxes. The
// third: a swinging platform over spikes, the wheel, the wind up to the key in
// its pocket, a refresher up through the key blocks, and the warp under the
// cannons' fire.
#include "assets/ids/osvik.h"
#include "gimmicks/block_simple.h"
#include "gimmicks/hazard_cherries.h"
#include "gimmicks/objBlock.h"
#include "player/objPlayer.h"
#include "stages/osvik/cannons.h"
#include "stages/osvik/flow.h"
#include "stages/osvik/keys.h"
#include "stages/osvik/look.h"
#include "stages/osvik/platforms.h"
#include "stages/osvik/save.h"
#include "stages/osvik/spikes.h"
#include "stages/osvik/wind.h"
#include "stages/osvik/world.h"
#include "stages/stage_map.h"

using namespace engine;

namespace {

using stagemap::scaled;

void spike(RoomDef& r, double x, double y, std::function<void(objOsvik_SpikeMov&)> code) {
  r.place<objOsvik_SpikeMov>(x, y, std::move(code));
}

}  // namespace

QLMR_ROOM(rOsvik_01) {
  osvik::playingRoom(r, 2400);
  osvik::terrain(r, {
      "#...................................#......................................",  // 0
      "#...................................#......................................",  // 1
      "#...................................#......................................",  // 2
      "#...................................#.....................###..............",  // 3
      "#...................................#......................................",  // 4
      "#...................................#.####......##.........................",  // 5
      "#...................................#....#......#..........................",  // 6
      "#...................................#....#......#...............#####......",  // 7
      "#...................................#....#......#...............#...#......",  // 8
      "#...........###.....................#....#......#...............#...#......",  // 9
      "#.......................#...........#....#......#.#######..######...#######",  // 10
      "#...................................#....#......#...:.........:.........:..",  // 11
      "#...................................#....#......#...:.........:.........:..",  // 12
      "#........B..........................................:.........:.........:..",  // 13
      "#........B..........................................:.........:.........:..",  // 14
      "###############..........###.....######################......###....#.#####",  // 15
      "###############..........###.....######################......###....#.#####",  // 16
      "###############..........###.....######################^^^^^^###^^^^#.#####",  // 17
      "###############^^^^^^^^..############################################.#####",  // 18
  });
  for (double y : {432, 464}) osvik::block(r, 336, y);  // the first fan's pillar
  for (double y : {496, 528, 560, 576})
    for (double x : {736, 768}) osvik::block(r, x, y);
  osvik::block(r, 1056, 112);  // the hanging fan's ceiling
  osvik::block(r, 1344, 128);  // stops the box on its button
  osvik::block(r, 2144, 416);  // the step under the key's pocket
  osvik::sign(r, 64, 416, osvik::kBackTiles);
  osvik::sign(r, 1600, 416, osvik::kBackTiles);

  // Screen 1.
  r.place<objPlayerStart>(48, 448);
  r.place<objOsvik_Save>(128, 480);
  r.place<objCherryCircle>(384, 64, [](objCherryCircle& c) { c.radius = 56; });
  r.place<objOsvik_WindBlower>(352, 432);
  scaled<objOsvik_Wind>(r, 352, 432, 1, 4.5, [](objOsvik_Wind& w) { w.Speed = random_range(1.5, 2.5); });
  r.place<objOsvik_Save>(432, 288);
  scaled<objOsvik_Wind>(r, 608, 608, 6.0625, 3.40625, [](objOsvik_Wind& w) {
    w.xposition = 80;
    w.Speed = random_range(1, 2);
  });
  r.place<objOsvik_WindBlower>(736, 496);
  scaled<objOsvik_Wind>(r, 736, 496, 1, 5);
  r.place<objOsvik_Save>(784, 320);
  r.place<objOsvik_Cloud>(560, 176);

  // Screen 2.
  r.place<objOsvik_Save>(832, 480);
  scaled<objOsvik_ChangingWorlds>(r, 896, 544, 2.064516, 2.064516);
  r.place<objOsvik_Key>(1024, 528, [](objOsvik_Key& k) { k.trg = 1; });
  for (double y : {432, 464}) r.place<objOsvik_KeyBlock>(1168, y, [](objOsvik_KeyBlock& k) { k.trg = 1; });
  scaled<objOsvik_WindBlower>(r, 1072, 144, 1, -1);
  scaled<objOsvik_Wind_2>(r, 1072, 144, 1, -7);
  r.place<objOsvik_Save>(1248, 480);
  r.place<objOsvik_Cloud>(1296, 448);
  r.place<objOsvik_Cloud>(1232, 384);
  r.place<objOsvik_JumpRefresher>(1200, 288);
  scaled<objOsvik_ChangingWorlds_1>(r, 1184, 192, 4, 2.5);
  r.place<objPushBlock>(1264, 80);
  r.place<objOsvik_ButtonPress>(1312, 128, [](objOsvik_ButtonPress& b) { b.trg = 2; });
  r.place<objOsvik_FallPlatform>(1456, 136);
  scaled<objOsvik_ChangingWorlds>(r, 1344, 160, 6, 1);
  r.place<obj_ferrisplatform>(1440, 288);
  scaled<objOsvik_ChangingWorlds_1>(r, 1344, 384, 6, 1);
  r.place<objOsvik_ButtonPress_Player>(1536, 128, [](objOsvik_ButtonPress_Player& b) { b.trg1 = 3; });
  r.place<objOsvik_Save>(1584, 160);
  for (double y : {432, 464})
    r.place<objOsvik_BlockBox>(1552, y, [](objOsvik_BlockBox& b) {
      b.trg = 2;
      b.trg1 = 3;
    });

  // Screen 3, the lower half.
  r.place<objOsvik_Save>(1664, 480);
  r.place<objOsvik_MovingPlatform>(1856, 512, [](objOsvik_MovingPlatform& p) {
    p.izq_lateral = 1;
    p.Distance = 64;
    p.Speed = 200;
  });
  r.place<obj_ferrisplatform>(2096, 528, [](obj_ferrisplatform& f) { f.size = 48; });
  scaled<objOsvik_Wind>(r, 2224, 608, 1, 8);
  r.place<objOsvik_Key>(2112, 272);
  r.place<objOsvik_JumpRefresher>(1856, 400);
  for (double x : {1840, 1872}) r.place<objOsvik_KeyBlock>(x, 336);
  r.place<objOsvik_Save>(2304, 480);

  // Screen 3, the upper half.
  r.place<objOsvik_Save>(1792, 320);
  spike(r, 1920, 256, [](objOsvik_SpikeMov& s) {
    s.sprite_index = sprOsvik_SpikeDown;
    s.izq_lateral = 1;
  });
  spike(r, 1920, 288, [](objOsvik_SpikeMov& s) { s.der_lateral = 1; });
  for (auto [x, off] : {std::pair{1856.0, 0.0}, {1888.0, 30.0}, {1920.0, 60.0}})
    spike(r, x, 80, [off = off](objOsvik_SpikeMov& s) {
      s.depth = 1000001;
      s.up_vertical = 1;
      s.Distance = 16;
      s.Offset = off;
    });
  spike(r, 1664, 128, [](objOsvik_SpikeMov& s) {
    s.sprite_index = sprOsvik_SpikeRight;
    s.down_vertical = 1;
    s.Distance = 64;
    s.Speed = 80;
  });
  spike(r, 1696, 128, [](objOsvik_SpikeMov& s) {
    s.sprite_index = sprOsvik_SpikeLeft;
    s.up_vertical = 1;
    s.Distance = 64;
    s.Speed = 80;
  });
  r.place<objOsvik_MovingPlatform>(1696, 112, [](objOsvik_MovingPlatform& p) {
    p.down_vertical = 1;
    p.Distance = 96;
    p.Speed = 250;
  });
  r.place<objOsvik_JumpRefresher_1>(1760, 48);
  r.place<objOsvik_Cannon_1>(2400, 32, [](objOsvik_Cannon_1& c) { c.alarm[0] = 1; });
  r.place<objOsvik_Cannon_1>(2400, 96, [](objOsvik_Cannon_1& c) { c.alarm[0] = 41; });
  r.place<objOsvik_Warp>(2336, 160);
}
