// The last room, five screens. The first: ride the low platforms across the
// cannons' fire, take the key under the hatch, climb through it past the
// updraft to the shelf, push the box onto its button and stand on your own to
// open the box wall. The second: an orb turns you onto the ceiling, past the
// button hung there, another turns you back onto the ledge with the button
// that opens the box gate under the spiked cliff. The third: over the sliding
// spike under the cherry ring, a refresher to the key, the twin platforms'
// key column opened, a ride between the cannons' fire and two refreshers up to
// the button that opens the box gate. The fourth: the pit with its platform,
// the big wheel in its cherry ring, the cannons, the wind pit. The fifth: an
// orb onto the ceiling for the last key, which opens the lid over the final
// trigger; the trigger's orb turns you up to the secret item under the
// ceiling. The door stands further on, past a wall from the ceiling to the
// floor: the way to it runs down through the lid, through the trigger and
// along the tunnel under the wall, up a shaft among the walkers.
#include "assets/ids/osvik.h"
#include "gimmicks/block_simple.h"
#include "gimmicks/hazard_cherries.h"
#include "gimmicks/hazard_spikes.h"
#include "gimmicks/objBlock.h"
#include "player/objPlayer.h"
#include "stages/osvik/cannons.h"
#include "stages/osvik/flow.h"
#include "stages/osvik/keys.h"
#include "stages/osvik/look.h"
#include "stages/osvik/orbs.h"
#include "stages/osvik/platforms.h"
#include "stages/osvik/save.h"
#include "stages/osvik/spikes.h"
#include "stages/osvik/walkers.h"
#include "stages/osvik/wind.h"
#include "stages/osvik/world.h"
#include "stages/stage_map.h"

using namespace engine;

namespace {

using stagemap::scaled;

// A spike drawn behind the front tiles, so that ground it stands in hides its foot.
void sunkSpike(RoomDef& r, double x, double y) {
  r.place<objSpikeUp>(x, y, [](objSpikeUp& s) { s.depth = 1000001; });
}
// The same on a block of its own, off the grid.
void spikeOnBlock(RoomDef& r, double x, double y) {
  sunkSpike(r, x, y);
  osvik::block(r, x, y + 16);
}

void boxes(RoomDef& r, std::initializer_list<std::pair<double, double>> at, double trg, double trg1, double two) {
  for (auto [x, y] : at)
    r.place<objOsvik_BlockBox>(x, y, [=](objOsvik_BlockBox& b) {
      b.trg = trg;
      b.trg1 = trg1;
      b.two = two;
    });
}

void keyBlocks(RoomDef& r, std::initializer_list<std::pair<double, double>> at, double trg) {
  for (auto [x, y] : at) r.place<objOsvik_KeyBlock>(x, y, [=](objOsvik_KeyBlock& k) { k.trg = trg; });
}

void mover(RoomDef& r, double x, double y, double* flag(objOsvik_MovingPlatform&), double distance, double speed) {
  r.place<objOsvik_MovingPlatform>(x, y, [=](objOsvik_MovingPlatform& p) {
    *flag(p) = 1;
    p.Distance = distance;
    p.Speed = speed;
  });
}
double* der(objOsvik_MovingPlatform& p) { return &p.der_lateral; }
double* izq(objOsvik_MovingPlatform& p) { return &p.izq_lateral; }

}  // namespace

QLMR_ROOM(rOsvik_02) {
  osvik::playingRoom(r, 4000);
  osvik::terrain(r, {
      "#........#..............#####.###########...............................#...#####.......##################..................#",  // 0
      "#........#..............#####...........................................#...#####........................#..................#",  // 1
      "#........#..............#####...........................................#................................#..................#",  // 2
      "#........#..............#####...........................................#................................#..................#",  // 3
      "#........#.......########................####...........................#................................#..................#",  // 4
      "#........#..............#................######........####............##................................#..................#",  // 5
      "#........#..............#................######.........................#........##.#....................#..................#",  // 6
      "#........#.....##.......#................######.........................#................................#..................#",  // 7
      "#........#..............#.............####...##.........................#................................#..................#",  // 8
      "#..:.....#...........:..#..:........:.........####..:.........:.............:.............:............:.#....:......:......#",  // 9
      "#######..............:..#..:.....#..:..........#....:.........:.............:..........#..:...#........:.#....:......:......#",  // 10
      "#######..............:..#..:...#####:..........#....:.........#.............:..........#..:...#........:.#....:......:......#",  // 11
      "#..:.................:..#..:........:..........#....:........#:........#########..........:...#........:.#....:......:......#",  // 12
      "#..:.......##..##....:.....:........:..........#....:.........:........#########..........:............:.##...:......:......#",  // 13
      "#..:.................:.....:........:..........#....:#######..:........#########........####..#...#########.#################",  // 14
      "#####................:.....:........:...............:#######..:.#......#########........####..#.............#################",  // 15
      "#####...................#########################################......#########......######..#.............#################",  // 16
      "#####.......###.........#########################################......#########......######..###############################",  // 17
      "#####.......###.........#########################################......#########......######..###############################",  // 18
  });
  osvik::sign(r, 64, 448, osvik::kBackTiles);
  osvik::sign(r, 3520, 416, osvik::kBackTiles);

  // Screen 1: the low platforms under the cannons, the key under the hatch,
  // the shelf with the box, the box wall.
  r.place<objPlayerStart>(80, 448);
  r.place<objOsvik_Save>(144, 480);
  r.place<objSpikeRight>(16, 496, [](objSpikeRight& s) { s.depth = 1000001; });
  r.place<obj_ferrisplatform>(16, 512);
  r.place<objOsvik_SpikeMov>(128, 384, [](objOsvik_SpikeMov& s) {
    s.sprite_index = sprOsvik_SpikeDown;
    s.der_lateral = 1;
    s.Distance = 32;
    s.Speed = 150;
  });
  mover(r, 240, 592, der, 96, 300);
  r.place<objOsvik_SpikeMov>(288, 320, [](objOsvik_SpikeMov& s) {
    s.depth = 1000001;
    s.sprite_index = sprOsvik_SpikeDown;
    s.up_vertical = 1;
    s.Distance = 32;
    s.Speed = 150;
  });
  scaled<objOsvik_ChangingWorlds>(r, 352, 320, 2, 1);
  scaled<objOsvik_ChangingWorlds_1>(r, 352, 480, 2, 1);
  r.place<objOsvik_Key>(384, 496, [](objOsvik_Key& k) { k.trg = 2; });
  sunkSpike(r, 400, 512);
  r.place<objOsvik_Cannon_1>(416, 592, [](objOsvik_Cannon_1& c) { c.alarm[0] = 60; });
  keyBlocks(r, {{432, 400}, {432, 432}, {464, 400}, {464, 400}, {464, 432}}, 2);
  r.place<objOsvik_ButtonPress_Player>(448, 512, [](objOsvik_ButtonPress_Player& b) { b.trg1 = 1; });
  r.place<objOsvik_Cannon>(448, 592, [](objOsvik_Cannon& c) { c.alarm[0] = 60; });
  r.place<objOsvik_Wind>(464, 304);
  r.place<objOsvik_Save>(560, 128);
  mover(r, 608, 592, izq, 96, 250);
  r.place<objPushBlock>(624, 112);
  r.place<objOsvik_SpikeMov>(672, 96, [](objOsvik_SpikeMov& s) {
    s.der_lateral = 1;
    s.Distance = 64;
    s.Speed = 150;
  });
  r.place<obj_ferrisplatform>(688, 288, [](obj_ferrisplatform& f) { f.num_plat = 2; });
  r.place<objOsvik_ButtonPress>(736, 96);
  boxes(r, {{784, 432}, {784, 464}, {784, 496}}, 0, 1, 1);

  // Screen 2: onto the ceiling and back, the box gate under the cliff.
  r.place<objOsvik_Save>(864, 512);
  scaled<objOsvik_ChangingWorlds>(r, 832, 128, 3, 0.5);
  r.place<objOsvikX>(864, 128);
  boxes(r, {{944, 16}, {944, 48}, {944, 80}, {1072, 304}}, 3, 4, 0);
  sunkSpike(r, 1008, 320);
  r.place<objOsvik_Shell>(1120, 352);
  scaled<objOsvik_ButtonPress_Player>(r, 1024, 64, 1, -1, [](objOsvik_ButtonPress_Player& b) { b.trg1 = 4; });
  r.place<obj_ferrisplatform>(1040, -8);
  r.place<objOsvik_Grav1>(1184, 480);
  scaled<objOsvik_ChangingWorlds_1>(r, 1152, 384, 2, 1);
  r.place<objOsvik_Grav2>(1248, 56);
  r.place<objOsvik_ButtonPress_Player>(1280, 224, [](objOsvik_ButtonPress_Player& b) { b.trg1 = 5; });
  for (double x : {1312, 1376}) sunkSpike(r, x, 112);
  for (double x : {1440, 1472}) sunkSpike(r, x, 144);
  sunkSpike(r, 1488, 256);
  sunkSpike(r, 1520, 272);
  sunkSpike(r, 1552, 256);
  scaled<objOsvik_ChangingWorlds>(r, 1504, 224, 2, 1);
  r.place<objOsvikX>(1520, 224);
  boxes(r, {{1520, 496}}, 3, 5, 0);
  scaled<objOsvik_ChangingWorlds_1>(r, 1504, 512, 1, 1);

  // Screen 3: the sliding spike under the ring, the key over the refresher,
  // the key column in the cannons' pit, two refreshers up to the button.
  r.place<objOsvik_Save>(1632, 512);
  for (double x : {1760, 1856}) sunkSpike(r, x, 144);
  r.place<objOsvik_Shell>(1808, 160);
  r.place<objCherryCircle>(1776, 304, [](objCherryCircle& c) {
    c.numCherries = 3;
    c.dt = 0.002;
    c.motion = 2;
    c.radius = 64;
  });
  r.place<objOsvik_SpikeMov>(1792, 416, [](objOsvik_SpikeMov& s) {
    s.der_lateral = 1;
    s.Distance = 32;
    s.Offset = 50;
  });
  r.place<objOsvik_Save>(1904, 448);
  r.place<objOsvik_Key>(1968, 192, [](objOsvik_Key& k) { k.trg = 6; });
  mover(r, 1984, 64, izq, 64, 150);
  mover(r, 1984, 64, der, 64, 150);
  r.place<objOsvik_JumpRefresher>(1984, 288);
  keyBlocks(r, {{2144, 496}, {2144, 496}, {2144, 528}, {2144, 560}, {2144, 592}}, 6);
  scaled<objOsvik_ChangingWorlds>(r, 2128, 480, 1, 4);
  mover(r, 2160, 544, der, 64, 150);
  for (double x : {2160, 2192}) spikeOnBlock(r, x, 432);
  for (double y : {430, 360, 290, 220}) r.place<objOsvik_JumpRefresher>(2240, y);  // a ladder up to the button
  r.place<objOsvik_ButtonPress_Player>(2256, 128, [](objOsvik_ButtonPress_Player& b) { b.trg1 = 7; });
  scaled<objOsvik_ChangingWorlds_1>(r, 2288, 160, 1, 1);
  r.place<objOsvik_Cannon_1>(2304, 512, [](objOsvik_Cannon_1& c) { c.alarm[0] = 1; });
  r.place<objOsvik_Cannon_1>(2304, 576, [](objOsvik_Cannon_1& c) { c.alarm[0] = 20; });
  boxes(r, {{2320, 304}, {2320, 336}, {2320, 368}}, 7, 7, 0);

  // Screen 4: past the walker to the pit's platform, the big wheel in its
  // ring, the cannons over the step, the wind pit. Up to the side, an orb to
  // the ceiling's button that opens the slab's box.
  r.place<objOsvik_Save>(2400, 384);
  r.place<objOsvik_Shell>(2464, 384);
  r.place<objOsvik_Grav1>(2528, 320);
  scaled<objOsvik_ButtonPress_Player>(r, 2512, 96, 1, -1, [](objOsvik_ButtonPress_Player& b) { b.trg1 = 9; });
  r.place<objOsvik_Grav2>(2464, 120);
  scaled<objOsvik_ChangingWorlds_1>(r, 2560, 256, 3, 1);
  mover(r, 2640, 592, izq, 64, 200);
  spikeOnBlock(r, 2656, 432);
  boxes(r, {{2672, 208}}, 9, 9, 0);
  r.place<objOsvik_Shell>(2624, 192);
  scaled<objOsvik_ChangingWorlds>(r, 2768, 288, 1, 1);
  r.place<objCherryCircle>(2816, 144, [](objCherryCircle& c) {
    c.numCherries = 3;
    c.dt = 0.002;
    c.motion = 2;
    c.radius = 96;
  });
  r.place<obj_ferrisplatform>(2816, 144, [](obj_ferrisplatform& f) { f.size = 90; });
  r.place<objOsvik_Cannon>(2816, 355, [](objOsvik_Cannon& c) { c.alarm[0] = 1; });
  r.place<objOsvik_Cannon>(2816, 384, [](objOsvik_Cannon& c) { c.alarm[0] = 40; });
  r.place<objOsvik_Save>(2768, 512);
  r.place<objOsvik_Save>(2880, 448);
  r.place<objOsvik_SpikeMov>(2944, 224, [](objOsvik_SpikeMov& s) {
    s.der_lateral = 1;
    s.Distance = 64;
    s.Speed = 400;
  });
  r.place<objOsvik_SpikeMov>(2944, 224, [](objOsvik_SpikeMov& s) {
    s.izq_lateral = 1;
    s.Distance = 64;
    s.Speed = 400;
  });
  osvik::block(r, 2944, 128);
  scaled<objOsvik_SpikeMov>(r, 2945, 160, 0.94, 0.94, [](objOsvik_SpikeMov& s) {
    s.depth = 1000001;
    s.sprite_index = sprOsvik_SpikeDown;
    s.up_vertical = 1;
    s.Distance = 32;
  });
  r.place<objOsvik_WindBlower>(2976, 608);
  scaled<objOsvik_Wind>(r, 2976, 608, 2, 4.5, [](objOsvik_Wind& w) {
    w.Speed = random_range(2, 3);
    w.xposition = 32;
  });

  // Screen 5: the key under the ceiling between its spikes opens the lid of
  // the final trigger's pit. The trigger fills the tunnel's height, and the
  // tunnel is the only way under the wall to the door past the walkers.
  for (double x : {3032, 3080}) spikeOnBlock(r, x, 80);
  r.place<objOsvik_Key>(3072, 64, [](objOsvik_Key& k) { k.trg = 8; });
  keyBlocks(r, {{3056, 464}, {3088, 464}, {3120, 464}}, 8);
  scaled<objOsvik_FinalTrigger>(r, 3136, 480, 2, 2);
  r.place<objOsvik_Grav2>(3200, 96);
  r.place<objOsvik_Grav1>(3264, 416);
  r.place<objOsvik_Save>(3328, 448);
  for (double x : {3456, 3520, 3680, 3744, 3840, 3904}) r.place<objOsvik_Shell>(x, 448);
  r.place<objOsvik_Door>(3600, 448);
}
