// The last room, five screens: the box wall with its key and the twin cannons
// at the start, the box on its shelf, two stretches walked upside down to
// reach the buttons hung from the ceiling, shells (Wexa walkers in the
// negative world) on the ground, the wheels and cherry rings, the wind, the
// final trigger before the door, and the secret item the trigger brings.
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

using namespace engine;

namespace {

template <class T>
Placement& scaled(RoomDef& r, double x, double y, double xs, double ys, std::function<void(T&)> code = {}) {
  Placement& p = r.place<T>(x, y, std::move(code));
  p.xscale = xs;
  p.yscale = ys;
  return p;
}

// A spike sunk half into the ground: the front tiles hide its lower half.
void behindTiles(RoomDef& r, double x, double y) {
  r.place<objSpikeUp>(x, y, [](objSpikeUp& s) { s.depth = 1000001; });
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
      "#............................########.....................................#########..........................................",  // 0
      "#.........................................................................#########..........................................",  // 1
      "#............................................................................................................................",  // 2
      "#.....................................................................................................###....................",  // 3
      "#................#######.....................................................................................................",  // 4
      "#............................##########................####.........####.....................................................",  // 5
      "#..................................................................................................####......................",  // 6
      "#..........................................................######...................###......................................",  // 7
      "#.....................................####...................................................................................",  // 8
      "#................................###..............######..............###....................................................",  // 9
      "#..:............................#.......:................:............###....:................................:.......:......",  // 10
      "#..:............................#.......:...######.......:............###....:................................:.......:......",  // 11
      "#..:............................#.......:................:..........#.###....:............###.................:.......:......",  // 12
      "#..:.....##.............#.......#.......:................:..........#........:................................:.......:......",  // 13
      "#........##.............#.......#...................................#............................#........###################",  // 14
      "..#####..##.............#.#####.#...#########.####..#########.#####.#....########..########...###############################",  // 15
      "..#####..##..###........#.#####.#...#########.####..#########.#####.#....########..########...###############################",  // 16
      "..#####^^##.#####.^^^^^^#.#####.#^^^#########^####..#########^#####.#....########^^########...###############################",  // 17
      "#############################################################################################################################",  // 18
  });
  osvik::sign(r, 96, 448, osvik::kBackTiles);
  osvik::sign(r, 3520, 416, osvik::kBackTiles);

  // Screen 1: the key behind its blocks, the cannons back to back.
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
  behindTiles(r, 400, 512);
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
  for (double x : {880, 1184}) r.place<objOsvik_Shell>(x, 480);

  // Screen 2: upside down to the button under the ceiling.
  r.place<objOsvik_Save>(864, 480);
  r.place<objOsvik_Grav1>(896, 400);
  scaled<objOsvik_ChangingWorlds>(r, 832, 128, 3, 0.5);
  r.place<objOsvikX>(864, 128);
  boxes(r, {{944, 16}, {944, 48}, {944, 80}, {1072, 304}}, 3, 4, 0);
  behindTiles(r, 1008, 320);
  scaled<objOsvik_ButtonPress_Player>(r, 1024, 64, 1, -1, [](objOsvik_ButtonPress_Player& b) { b.trg1 = 4; });
  r.place<obj_ferrisplatform>(1040, -8);
  r.place<objOsvik_Grav2>(1120, 96);
  scaled<objOsvik_ChangingWorlds_1>(r, 1152, 384, 2, 1);
  r.place<objOsvik_ButtonPress_Player>(1280, 224, [](objOsvik_ButtonPress_Player& b) { b.trg1 = 5; });
  for (double x : {1312, 1376}) behindTiles(r, x, 112);
  for (auto [x, y] : {std::pair{1440.0, 144.0}, {1472, 144}, {1488, 256}, {1520, 272}, {1552, 256}})
    behindTiles(r, x, y);
  r.place<objOsvik_Save>(1344, 480);
  scaled<objOsvik_ChangingWorlds>(r, 1504, 224, 2, 1);
  r.place<objOsvikX>(1520, 224);
  boxes(r, {{1520, 496}}, 3, 5, 0);
  scaled<objOsvik_ChangingWorlds_1>(r, 1504, 512, 1, 1);
  r.place<objOsvik_JumpRefresher>(1600, 400);
  for (double x : {1664, 1728}) r.place<objOsvik_Shell>(x, 480);

  // Screen 3: the rings, the key over the twin platforms, the box wall's key blocks.
  for (double x : {1760, 1856}) behindTiles(r, x, 144);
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
  r.place<objOsvik_Save>(1888, 480);
  r.place<objOsvik_Key>(1968, 192, [](objOsvik_Key& k) { k.trg = 6; });
  mover(r, 1984, 64, izq, 64, 150);
  mover(r, 1984, 64, der, 64, 150);
  r.place<objOsvik_JumpRefresher>(1984, 288);
  keyBlocks(r, {{2144, 496}, {2144, 496}, {2144, 528}, {2144, 560}, {2144, 592}}, 6);
  scaled<objOsvik_ChangingWorlds>(r, 2128, 480, 1, 4);
  mover(r, 2160, 544, der, 64, 150);
  for (double x : {2160, 2192}) behindTiles(r, x, 432);
  r.place<objOsvik_ButtonPress_Player>(2256, 128, [](objOsvik_ButtonPress_Player& b) { b.trg1 = 7; });
  scaled<objOsvik_ChangingWorlds_1>(r, 2288, 160, 1, 1);
  r.place<objOsvik_Cannon_1>(2304, 512, [](objOsvik_Cannon_1& c) { c.alarm[0] = 1; });
  r.place<objOsvik_Cannon_1>(2304, 576, [](objOsvik_Cannon_1& c) { c.alarm[0] = 20; });
  boxes(r, {{2320, 304}, {2320, 336}, {2320, 368}}, 7, 7, 0);
  for (double x : {2432, 2528}) r.place<objOsvik_Shell>(x, 480);

  // Screen 4: upside down again, the big wheel in its cherry ring, the cannons.
  r.place<objOsvik_Save>(2400, 480);
  r.place<objOsvik_Grav1>(2464, 352);
  scaled<objOsvik_ButtonPress_Player>(r, 2512, 96, 1, -1, [](objOsvik_ButtonPress_Player& b) { b.trg1 = 9; });
  scaled<objOsvik_ChangingWorlds_1>(r, 2560, 256, 3, 1);
  r.place<objOsvik_Grav2>(2608, 128);
  mover(r, 2640, 592, izq, 64, 200);
  behindTiles(r, 2656, 432);
  boxes(r, {{2672, 208}}, 9, 9, 0);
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
  for (double x : {2880, 3008}) r.place<objOsvik_Shell>(x, 480);
  r.place<objOsvik_Save>(2752, 480);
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

  // Screen 5: the last key opens the floor over the final trigger; the door.
  for (double x : {3032, 3080}) behindTiles(r, x, 80);
  r.place<objOsvik_Key>(3072, 64, [](objOsvik_Key& k) { k.trg = 8; });
  keyBlocks(r, {{3056, 464}, {3088, 464}, {3120, 464}}, 8);
  r.place<objOsvik_Save>(3008, 448);
  scaled<objOsvik_FinalTrigger>(r, 3136, 480, 2, 2);
  for (double x : {3264, 3392}) r.place<objOsvik_Shell>(x, 480);
  r.place<objOsvik_JumpRefresher>(3328, 352);
  r.place<objOsvik_Door>(3600, 448);
}
