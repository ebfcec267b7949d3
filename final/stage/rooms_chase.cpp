// The Last Door, third room: the chase through the void. A long corridor
// (areas 1 and 2) where the monster emerges and hunts section by section, a tall
// shaft (area 3) climbed on platforms, and the wide top stretch (areas 4 to 6),
// run on a floor of the four colours, where the song fades and the two visual
// switches bring back the looks of the first two rooms. The moving obstacles of the five sections are their own file.
#include <tuple>

#include "final/blocks/cannons.h"
#include "final/blocks/colour.h"
#include "final/blocks/eyes.h"
#include "final/blocks/propellers.h"
#include "final/gimmicks/box.h"
#include "final/gimmicks/bubble.h"
#include "final/gimmicks/dark_voids.h"
#include "final/gimmicks/platforms.h"
#include "final/scenes/chase.h"
#include "final/stage/chase_obstacles.h"
#include "final/stage/stage_kit.h"
#include "final/stage/story.h"
#include "gimmicks/block_simple.h"
#include "player/objPlayer.h"
#include "stageflow/objSave.h"
#include "star/free_roam_eye.h"
#include "star/room_kit.h"
#include "star/shadow_spikes.h"

using namespace engine;
using finalstage::area;
using finalstage::hiddenKiller;
using finalstage::Orbs;
using finalstage::trigger;
using starroom::block;
using starroom::row;

namespace {

using U = objMirvoShadowSpikeU;

void gate(RoomDef& r, double x, double f, double index) { trigger(r, x, f - 96, 32, 96, index); }

struct SpawnerRow {
  double x, y, cellsX, cellsY;  // the spawner's area
  double spawnX, spawnY, minSpd, scale, minDist;
  double despawnX, despawnY;  // the strip that ends its section
};

// The eight spawners in the order the Kid meets them; 1, 0.75 ... as in the table,
// with the defaults written out where a spawner leaves them.
const SpawnerRow kSpawners[] = {
    {1664, 3616, 1.03, 5, 1000, 3632, 1.5, 1, 500, 2944, 3296},
    {3712, 3472, 8, 1, 3856, 3100, 2, 0.75, 500, 4096, 3776},
    {4352, 3792, 1, 0.5, 4432, 4432, 1, 0.75, 500, 4848, 3440},
    {5248, 3440, 1, 17, 4652, 3664, 1, 0.5, 300, 7296, 3536},
    {8064, 3936, 3.1, 1, 8000, 4300, 1, 0.75, 400, 10176, 3552},
    {10592, 3248, 2, 1, 10800, 4000, 0.6, 1, 500, 10704, 2656},
    {10848, 2416, 2, 1, 10800, 1800, 1.25, 0.25, 150, 10720, 1568},
    {11424, 1248, 1, 2, 10608, 1280, 1.5, 1, 650, 13824, 1216},
};

// ---- The corridor, areas 1 and 2 (F 3840) ------------------------------------------------
void corridor(RoomDef& r) {
  // The floor steps with the sections: F 3840 at the start, 3776 past the scene,
  // 3744 in section 2, 3760 from section 3 on. Where an obstacle waits below
  // the floor or moves through it the floor drops to just under it; where it
  // reaches below the view the floor is gone (a pit). The ceiling opens where
  // groups drop through it, and over section 2's high road, where a full jump
  // would meet it. Each span: from x0 to x1, top F; the ground goes to 4032.
  struct Floor {
    double x0, x1, f;
  };
  static constexpr Floor kFloors[] = {
      {0, 1216, 3840},    {1216, 1728, 3776}, {1728, 1760, 3808}, {1760, 1952, 3904},  // s1: group 0's well
      {1952, 2464, 3776}, {2464, 2624, 3808}, {2624, 2944, 3776},                      // the raised group lands
      {2944, 3552, 3744}, {3552, 3584, 3808}, {3584, 3616, 3840}, {3616, 3680, 3936},  // s2: the spiked pit
      {3680, 3712, 3776}, {4032, 4064, 3936}, {4064, 4128, 3776}, {4128, 4160, 3904},  // a well to drop
      {4160, 4224, 3776}, {4224, 4288, 3744}, {4608, 4672, 3744},                      // in; group 9's pit
      {4672, 5056, 3760}, {5056, 5248, 3872}, {5472, 5632, 3760}, {5664, 5728, 3760},  // s3: the trench
      {6080, 6240, 3760}, {6496, 6720, 3760}, {6784, 6848, 3808}, {6848, 6880, 3760},  // and its pits
      {7008, 7040, 3840},
      {7168, 7712, 3760}, {7712, 7808, 3840}, {7936, 8064, 3872}, {8160, 8544, 3760},  // s4: under the bridge
      {8608, 8640, 3776}, {8768, 8960, 3760}, {8960, 9056, 3728}, {9056, 9088, 3872},  // the block's run
      {9088, 9920, 3904}, {9920, 10400, 3840},                                        // down to the shaft
  };
  // Easings at the sliding block: the step before it lifts the jump over its
  // spike clear of the spike's foot, so the double jump has a wide window; its
  // run lies a block below its foot, so it slides over a Kid on the ground and
  // parks short of the wall he climbs out by.
  for (const Floor& fl : kFloors) block(r, fl.x0, fl.f, fl.x1 - fl.x0, 4032 - fl.f);
  // Section 2's high road: a step and a ledge before the spiked pit, a ledge
  // over its far side, and a stone between the rising slab and the falling block.
  block(r, 3424, 3680, 64, 64);
  block(r, 3488, 3616, 128, 32);
  block(r, 3616, 3584, 96, 32);
  block(r, 3872, 3584, 96, 32);
  block(r, 4416, 3712, 64, 32);
  // Section 3: two stones over the spiked trench and the pit behind it,
  block(r, 5184, 3744, 64, 32);
  block(r, 5344, 3744, 64, 32);
  // and one over the pit of groups 13 to 15.
  block(r, 6336, 3744, 64, 32);
  // A plank over the slot and the dip of the triggers that raise the far bridges:
  // the way runs over it, the triggers wait for a Kid who finds his way below.
  block(r, 6720, 3744, 160, 16);
  struct Span {
    double x0, x1;
  };
  static constexpr Span kCeiling[] = {{0, 2144},    {2176, 2624}, {2720, 2912}, {2944, 3424}, {4640, 5760},
                                      {5824, 6112}, {6176, 7008}, {7040, 7072}, {7168, 7904}, {8192, 8320},
                                      {8384, 8544}, {8768, 8864}, {8928, 10400}};
  for (const Span& c : kCeiling) block(r, c.x0, 3392, c.x1 - c.x0, 32);
  block(r, 0, 3424, 32, 416);
  r.place<objPlayerStart>(928, 3808);
  trigger(r, 896, 3744, 96, 96, 1);
  {
    Placement& p = r.place<objMirvoChaseMonsterCutscene>(864, 3744, [](objMirvoChaseMonsterCutscene& c) {
      c.spawn_x = 400;
      c.spawn_y = 3500;
    });
    p.xscale = 5;
    p.yscale = 3;
  }
  // The save past the scene: a restart there skips it and the first spawner brings the monster.
  r.place<objSave>(1440, 3744);
  trigger(r, 1408, 3680, 96, 96, 1);
  for (auto [x, y] : {std::pair{3168.0, 3712.0}, {4992.0, 3728.0}, {7424.0, 3728.0}}) {
    r.place<objSave_new>(x, y);
    trigger(r, x - 32, y - 64, 96, 96, 2);
  }
  // Behind the start, where the monster rises: three locked boxes, each with a
  // one-cell area that can never shut the Kid in, and its key over it.
  for (double x : {144.0, 304.0, 464.0}) {
    r.place<objMirvoPandoraBoxArea>(x, 3818);
    r.place<objMirvoPandoraBox>(x, 3818);  // 44 px, centred: it rests on the floor
    r.place<objMirvoPandoraKey>(x, 3752);
  }
  row<U>(r, 2400, 3744, 3);
  row<U>(r, 5600, 3728, 4);
  row<U>(r, 8800, 3728, 3);
  hiddenKiller(r, 0, 5000, 20000, 32);
}

// ---- The shaft, area 3, and the top stretch, areas 4 to 6 (F 1504) -----------------------
void shaftAndTop(RoomDef& r) {
  block(r, 10400, 3872, 64, 128);  // group 0 sinks into the floor's corner
  block(r, 10464, 3840, 736, 160);
  // The shaft's left wall is void blocks down to the notches where groups 7 and
  // 8 reach into it, and so are its ledges: the Kid finds them as he climbs.
  finalstage::voidBlocks(r, 10368, 1568, 32, 1376);
  block(r, 10368, 2944, 32, 16);
  block(r, 10368, 2992, 16, 768);
  block(r, 10384, 2992, 16, 64);
  block(r, 10384, 3120, 16, 640);
  // The right wall down to the lip and the top stretch's floor are void blocks,
  // seen only near the Kid: he climbs and runs finding them as he goes.
  finalstage::voidBlocks(r, 11200, 1568, 32, 2240);
  // A lip under the right wall: the slot below it still lets a shot through to
  // the eye outside, but no longer a Kid, who walked out and fell to his death.
  block(r, 11200, 3808, 32, 16);
  // A step under the wheel: from it the double jump rises well above the
  // wheel's lowest platform, so the Kid boards it across a wide window.
  finalstage::voidBlocks(r, 11072, 3808, 64, 32);
  gate(r, 10432, 3840, 3);
  // The save past section 4, on a ledge of its own; it stands in no trigger.
  finalstage::voidBlocks(r, 10816, 3712, 64, 32);
  r.place<objSave_new>(10832, 3680);
  r.place<objMirvoFreeRoamEye>(10752, 3728);
  trigger(r, 10736, 3744, 96, 96, 3);
  // Still voids line the lane the Kid rides up on the right: on its left from
  // over the ledge at 3392 to the mouth, fencing him off the obstacles on the
  // left, and on its right near the top, where the two linings close on him.
  {
    using finalstage::Shape;
    using finalstage::voidLine;
    voidLine(r, Shape::diamond, 10944, 1664, 52, 0, 32);
    // The right one stops for the platform at 1920.
    voidLine(r, Shape::square, 11168, 1632, 6, 0, 32);
    voidLine(r, Shape::circle, 11168, 1824, 1, 0, 0);
    voidLine(r, Shape::triangleUp, 11168, 1856, 1, 0, 0);
    voidLine(r, Shape::diamond, 11168, 1888, 1, 0, 0);
    voidLine(r, Shape::diamond, 11168, 1952, 9, 0, 32);
  }
  // Platforms up the shaft by turns left and right; at 2880 on the left the
  // blocks of groups 8 and 9 stand in for one.
  for (double y : {3520.0, 3200.0, 2560.0, 2240.0, 1920.0})
    block(r, y == 3520 || y == 2240 ? 10400 : 11040, y, 160, 32);
  // From the wheel to the rising platforms: two ledges on the right.
  finalstage::voidBlocks(r, 11136, 3488, 64, 32);
  finalstage::voidBlocks(r, 10960, 3392, 64, 32);
  // At the top, a ledge under the shaft's mouth to step off the rising platforms.
  finalstage::voidBlocks(r, 10848, 1600, 64, 32);
  trigger(r, 10720, 1520, 160, 33, 4);
  trigger(r, 10720, 1600, 160, 33, 3);
  finalstage::voidBlocks(r, 10400, 1504, 320, 32);
  // The top stretch's floor breaks past the rise over a gap no jump clears: a
  // line of cannon warps carries the Kid over it.
  finalstage::voidBlocks(r, 10880, 1504, 352, 32);
  // Past the colour switch the floor runs through the four colours in turn
  // under the void roof: the Kid keeps running, and the one hop he makes lands on
  // the colour after the one he left.
  finalstage::colourFloor(r, 11232, 1504,
                          "rrbbggggyyyrrbbggggyyyrrbbggggyyyyrrrbbggggyyyrrbbggggyyyrrbbgggggyyyy");
  hiddenKiller(r, 11232, 1600, 2240, 32);
  finalstage::voidBlocks(r, 13472, 1504, 736, 32);
  // Past the scene's strip the Kid never walks: the floor there is rock.
  finalstage::voidBlocks(r, 15168, 1504, 1024, 32);
  block(r, 16192, 1504, 3808, 32);
  for (int i = 0; i < 12; ++i) r.place<objMirvoCannonWarp>(14176 + 96 * i, 1488);
  // The last shot ends against a lintel over the far floor, clear of the last
  // cannon; the Kid walks on under it.
  block(r, 15392, 1448, 32, 32);
  // Past it, propellers as hurdles: their faces kill, and those hung over a
  // hurdle keep the jump over it low. Their wind is gone: the two areas stand
  // beside them and meet no block.
  {
    using finalstage::Wind;
    for (auto [dir, x, y] : {std::tuple{Wind::left, 15584.0, 1472.0}, {Wind::down, 15584.0, 1280.0},
                             {Wind::down, 15680.0, 1184.0}, {Wind::up, 15776.0, 1472.0},
                             {Wind::down, 15776.0, 1248.0}, {Wind::left, 15968.0, 1472.0},
                             {Wind::right, 15968.0, 1280.0}, {Wind::down, 16096.0, 1280.0}})
      finalstage::propellerBlock(r, dir, x, y);
    finalstage::windArea(r, 15648, 1248, 64, 64);
    finalstage::windArea(r, 15840, 1248, 64, 64);
  }
  // The roof over the first bubble is void: a Kid steered up in it finds the
  // roof only as he bumps into it.
  block(r, 10400, 960, 1920, 32);
  finalstage::voidBlocks(r, 12320, 960, 576, 32);
  block(r, 12896, 960, 7104, 32);
  gate(r, 11024, 1504, 4);
  gate(r, 11088, 1504, 5);
  gate(r, 12256, 1504, 6);
  r.place<objSave_new>(11088, 1472);  // past the last reset
  gate(r, 18560, 1504, 6);
  hiddenKiller(r, 20000, 960, 32, 576);
  hiddenKiller(r, 10400, 4000, 800, 32);
  // Bubbles under the top stretch's ceiling, over every jump from its floor.
  for (double x : {12608.0, 14816.0, 16416.0, 17824.0}) r.place<objMirvoBubble>(x, 1104);
  // A rise over the monster's last despawn, so the way runs through it: a rock
  // step up onto void blocks, which the Kid finds as he runs on over them.
  block(r, 13504, 1424, 96, 80);
  finalstage::voidBlocks(r, 13600, 1344, 448, 160);
  // From the save the run goes under a roof of void blocks a cell over his head,
  // unseen until he is under it: a full jump there meets it, so he runs on.
  finalstage::voidBlocks(r, 11232, 1408, 1568, 32);
  // The song fades; the first switch brings the detour's look and the eerie
  // track, the second the first room's look.
  if (Placement* p = finalstage::placeNamed(r, "objMirvoFinalStageSongFadeOut", 13824, 1216)) p->yscale = 9;
  finalstage::placeVisualSwitch(r, 14592, 1184, &finalstage::detourLook());
  finalstage::placeVisualSwitch(r, 15360, 1184, nullptr);
  // The villain's last words before the boss, started by the strip before them.
  // 13 cells up from the floor, higher than any jump.
  if (Placement* p = finalstage::placeNamed(r, "objMirvoFinalStageCutsceneTrigger", 16128, 1088)) p->yscale = 13;
  finalstage::placeNamed(r, "objMirvoFinalStagePreBossCutscene", 16896, 1472);
}

}  // namespace

QLMR_ROOM(rFinalStageChase) {
  finalstage::frame(r, 20000, 5000, finalstage::chaseLook());

  area(r, 0, 3200, 70, 15, 1);
  area(r, 2640, 3392, 121.25, 9.5, 2);
  area(r, 10400, 1568, 12.5, 38, 3);
  area(r, 10400, 960, 40, 9.5, 4);
  area(r, 11056, 960, 50, 13, 5);
  area(r, 12224, 960, 100, 11.5, 6);

  corridor(r);
  shaftAndTop(r);
  finalstage::placeChaseObstacles(r);

  for (const SpawnerRow& s : kSpawners) {
    Placement& p = r.place<objMirvoChaseMonsterSpawner>(s.x, s.y, [s](objMirvoChaseMonsterSpawner& m) {
      m.spawn_x = s.spawnX;
      m.spawn_y = s.spawnY;
      m.min_spd = s.minSpd;
      m.scale = s.scale;
      m.min_dist = s.minDist;
    });
    p.xscale = s.cellsX;
    p.yscale = s.cellsY;
    r.place<objMirvoChaseMonsterDespawn>(s.despawnX, s.despawnY).yscale = 4;
  }

  finalstage::placeOrbBlocks(r, {
                                    {Orbs::circle, 6272, 3648, 2, 40, 0.005, 128, 0},
                                    {Orbs::circle, 6528, 3648, 2, 40, -0.005, 128, 0},
                                });
  finalstage::placePlatformStreams(r, {
                                          {10640, 2800, 180, 2, 50, 0, 10400, 2800},
                                          {11064, 3296, 90, 2, 40, 1, 11064, 1600},
                                      });
  finalstage::placeWheels(r, {{11104, 3648, 4, 0, -0.00666666666666667, 64, 0}});
  // Under the corridor, out of every view: the pieces left at their defaults.
  finalstage::platformCluster(r, 128, 4400);
  r.place<objMirvoPlatformWheel>(640, 4400);
  r.place<objMirvoPlatformSpawner>(800, 4400);
  r.place<objMirvoPlatformKiller>(832, 4400);
  r.place<objMirvoDarkVoidRenderer>(160, 0);
  r.place<objMirvoDarkVoidSpawner>(960, 4400);
  r.place<objMirvoDarkVoidKiller>(1024, 4400);
  finalstage::straySnake(r, 1200, 4400);
  // Two colour switches without creation code.
  r.place<objMirvoChangeColorBlockGlobals>(2976, 3648).yscale = 3;
  r.place<objMirvoChangeColorBlockGlobals>(11152, 1408).yscale = 3;

  // Group 0: any one of the three eyes opens both blocks.
  for (auto [x, y] : {std::pair{1120.0, 2096.0}, {11040.0, 2376.0}, {11328.0, 3808.0}}) r.place<objMirvoEye>(x, y);
  r.place<objMirvoEyeBlock>(10856, 2632, [](objMirvoEyeBlock& b) { b.target = 1; }).xscale = 1.5;
  r.instances.back().yscale = 1.5;
  r.place<objMirvoEyeBlock>(1072, 2096);
}
