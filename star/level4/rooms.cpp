// Frozen Clockwork, the fourth star stage: one 5000 by 6500 room. The main
// column (area 1) falls from the start past the red sheep, the sphere box and
// the cherry wheels to the crystal star; the asteroid field (area 2) opens to
// the right at y 2304, the green-sheep corridor with the pen (area 3) to the
// left at y 3552. The corridor's green blocks open the spike gap below it.
// Blue beams cross the column's ledges, six batteries along the way open the
// green gate before the end, and the waters on the lower drops take the double
// jump and give it back. The field holds the world-switch stage's platforms,
// wheels and vines; the corridor the drawing stage's ink, saves and triggers.
#include "assets/ids/hazards.h"
#include "assets/ids/star.h"
#include "engine/engine.h"
#include "frame/objPlayMusic.h"
#include "gimmicks/block_simple.h"
#include "gimmicks/field_beams.h"
#include "gimmicks/field_refreshers.h"
#include "gimmicks/field_vines.h"
#include "gimmicks/hazard_cherries.h"
#include "gimmicks/hazard_sheep.h"
#include "player/objPlayer.h"
#include "stageflow/objItems.h"
#include "stageflow/objSave.h"
#include "stageflow/objWarpStageClear.h"
#include "stages/bevudrom/objects.h"
#include "stages/bevudrom/timeblocks.h"
#include "stages/jesk/flippers.h"
#include "stages/jesk/waters.h"
#include "stages/kuvo/beams.h"
#include "stages/kuvo/station.h"
#include "stages/osvik/platforms.h"
#include "stages/osvik/save.h"
#include "stages/osvik/wind.h"
#include "stages/osvik/world.h"
#include "stages/vopp/controls.h"
#include "stages/vopp/pickups.h"
#include "stages/vopp/saves.h"
#include "star/background.h"
#include "star/camera.h"
#include "star/free_roam_eye.h"
#include "star/level4/level4.h"
#include "star/renderer.h"
#include "star/room_kit.h"
#include "star/shadow_spikes.h"

using namespace engine;
using namespace starroom;

namespace {

using U = objMirvoShadowSpikeU;

void spikesU(RoomDef& r, double x, double y, int n) { row<U>(r, x, y, n); }
template <class T>
void sheep(RoomDef& r, double x, double y, double group) {
  r.place<T>(x, y, [group](T& s) {
    s.xp = group;
    s.yp = group;
  });
}
void cherryCircle(RoomDef& r, double x, double y, double n, double t, bool centre) {
  r.place<objCherryCircle>(x, y, [=](objCherryCircle& c) {
    c.numCherries = n;
    c.dt = 0.0025;
    c.motion = 1;
    c.radius = 80;
    c.t = t;
    if (!centre) return;
    Instance* k = instance_create<objCherry>(c.x, c.y);
    k->sprite_index = sprStarStage4WhiteCherry;
    k->depth = -2;
  });
}
void toolTrigger(RoomDef& r, double x, double y, double w, double h, double active, double tool) {
  scaled<objStarStage4VoppTrigger>(r, x, y, w / 32, h / 32, [=](objStarStage4VoppTrigger& t) {
    t.active = active;
    if (active > 0.5) t.w = tool;
  });
}
void rect(RoomDef& r, double x1, double y1, double x2, double y2, double index) {
  trigger(r, x1, y1, (x2 - x1) / 32, (y2 - y1) / 32, index);
}
template <class T>
void overBlocks(RoomDef& r, double x, double y) {
  r.place<T>(x, y, [](T& o) { o.depth = -201; });
}
// A blue beam column from (x, y) down `n` cells, blinking half of each second.
void beam(RoomDef& r, double x, double y, int n) { row<objLazerOnOffVert_Kuvo>(r, x, y, n, 0, 32); }
// A borrowed save point (the world-switch stage's stands on its foot, the
// drawing stage's by its corner) with unseen blockers on both sides, so a shot
// from another ledge does not save.
// Every save stands in a camera trigger of its area, so a restart there bounds the view at once.
void osvikSave(RoomDef& r, double x, double y, bool guarded = true) {
  r.place<objOsvik_Save>(x + 16, y + 32);
  if (!guarded) return;
  blocker(r, x - 32, y);
  blocker(r, x + 32, y);
}
void voppSave(RoomDef& r, double x, double y, bool guarded = true) {
  r.place<objVopp_Save>(x, y);
  if (!guarded) return;
  blocker(r, x - 32, y);
  blocker(r, x + 32, y);
}
template <class T>
void hiddenBeam(RoomDef& r, double x, double y) {
  r.place<T>(x, y, [](T& b) { b.visible = false; });
}

// An electric spinner turning `speed` degrees a step from `angle`.
void spinner(RoomDef& r, double x, double y, double angle, double speed) {
  r.place<objBevuDromElectricSpinner>(x, y, [=](objBevuDromElectricSpinner& s) {
    if (angle != 0) s.image_angle = angle;
    s.image_angle_speed = speed;
  });
}

// The electric spinners: one turning over the red sheep and one at the field's
// mouth; the still ones cap a jump over spikes, flank the drops between the
// ledges and hang under the corridor's ceiling, so a careless double jump
// or a drift off the line of a fall is met by one.
void spinners(RoomDef& r) {
  spinner(r, 2384, 1360, 30, 0);
  spinner(r, 2432, 1456, 30, 4);
  spinner(r, 2576, 2224, 0, -4);
  const double still[][2] = {{2400, 880},  {2240, 1300}, {2560, 1300}, {2176, 1700}, {2272, 2150},
                             {2592, 2700}, {2080, 2830}, {800, 3260},  {1280, 3280}, {1600, 3280},
                             {2400, 4600}, {2272, 5080}, {2560, 5350}, {2112, 5760}};
  for (const auto& p : still) spinner(r, p[0], p[1], 0, 0);
}

// A run of `n` spikes from (x, y): across, or down for the wall kinds.
struct SpikeRun {
  double x, y;
  int n;
};
template <class T>
void runs(RoomDef& r, std::initializer_list<SpikeRun> list, double dx = 32, double dy = 0) {
  for (const SpikeRun& s : list) row<T>(r, s.x, s.y, s.n, dx, dy);
}

// The column's spikes line the way itself. Each drop between ledges is a
// chute two cells wide with spikes down one side (and under the lip it is left
// from), so a fall drifting off its line ends on them; each walk has floor
// spikes to hop where the sky is open and spikes hanging three rows up where
// it is not, so a hop there is a death: the Kid reads which is which as he goes.
void spikeLining(RoomDef& r) {
  using D = objMirvoShadowSpikeD;
  // Chutes: right wall by F0, beside the red sheep's column and past the
  // sphere box; left wall under F1 and under F3.
  runs<objMirvoShadowSpikeL>(r, {{2656, 704, 9}, {2464, 1632, 8}, {2656, 3040, 10}}, 0, 32);
  runs<objMirvoShadowSpikeR>(r, {{1952, 1120, 11}, {1952, 1952, 14}}, 0, 32);
  runs<D>(r, {
      // Under the lips the chutes are left from.
      {2496, 704, 3}, {2048, 1120, 3}, {2048, 1920, 3}, {2496, 3008, 3}, {2528, 4352, 3}, {2080, 4928, 3},
      // Hanging three rows over the walks: on F0 over its lip, on F1 both
      // sides of the pair, on F2 over the save, on F3 over the battery, on F7
      // either side of the gap, under F7 over the low lane of F8, and on F10
      // over the erasers.
      {2528, 576, 4}, {2464, 992, 3}, {2112, 992, 1}, {2272, 1424, 2}, {2112, 1792, 2},
      {2464, 3456, 3}, {2080, 3456, 2}, {2368, 3584, 2}, {2496, 3584, 1}, {2400, 4800, 2},
      // Under F2 beside the red sheep's column, under F5 by the stairs, and
      // under F8 on both sides of the drop into the wheels.
      {2336, 1552, 2}, {2176, 2496, 1}, {2432, 3712, 3}, {2592, 3712, 3},
  });
  // Over the yellow stairs: walk them down, do not jump.
  for (int i = 2; i < 5; ++i) r.place<D>(2208 + 44 * i, 2432 + 32 * i);
  runs<U>(r, {
      // Floor spikes to hop: one on F0, a pair on F2, one on F6.
      {2432, 640, 1}, {2112, 1488, 2}, {2496, 2944, 1},
      // Beds beside the way: behind the start, on the ledges' far ends, under
      // the wheels, on F10 where the fall from the water would overshoot, on
      // F11 under the fall from the shelf, and either side of the end's walk.
      {1952, 640, 10}, {1952, 2944, 9}, {1952, 3648, 5}, {1952, 4288, 17},
      {2592, 4864, 3}, {2016, 5600, 6}, {1952, 5952, 6}, {2528, 5952, 5},
  });
}

void cameraAreas(RoomDef& r) {
  area(r, 1920, 544, 1, 174.5, 1, 25, 0);
  area(r, 2720, 1904, 40, 1, 2, 0, 19);
  area(r, 480, 3152, 45, 1, 3, 0, 19);
  rect(r, 2272, 608, 2368, 672, 1);
  rect(r, 2240, 992, 2560, 1088, 1);
  rect(r, 2208, 1440, 2336, 1520, 1);
  rect(r, 2368, 2240, 2528, 2304, 1);
  rect(r, 2696, 2272, 2712, 2304, 1);
  rect(r, 2728, 2272, 2744, 2304, 2);
  rect(r, 2400, 2400, 2496, 2464, 1);
  rect(r, 2208, 2912, 2368, 2976, 1);
  rect(r, 2144, 3488, 2240, 3552, 1);
  rect(r, 1928, 3520, 1944, 3552, 1);
  rect(r, 1896, 3520, 1912, 3552, 3);
  rect(r, 2272, 3616, 2368, 3680, 1);
  rect(r, 2336, 4832, 2432, 4896, 1);
  r.place<objMirvoFreeRoamEye>(2296, 1504, [](objMirvoFreeRoamEye& e) {
    e.cam_min_y = 1216;
    e.cam_max_y = 1824;
  });
  r.place<objMirvoFreeRoamEye>(2352, 3664, [](objMirvoFreeRoamEye& e) {
    e.cam_min_y = 3360;
    e.cam_max_y = 4416;
  });
  r.place<objMirvoFreeRoamEye>(1776, 3536);
}

// ---- Area 1, top half: the start, the spikes and the red sheep -----------------------------
void columnTop(RoomDef& r) {
  block(r, 1920, 544, 800, 32);                // ceiling
  blocks(r, 1920, 544, 32, 2944, 23);          // left wall down to the corridor
  blocks(r, 2688, 544, 32, 1696, 2);           // right wall down to the field's mouth
  blocks(r, 2688, 2304, 32, 3824, 4);          // and on below it
  block(r, 1952, 672, 640, 32);                // F0: walk right off the start ledge
  voppSave(r, 2336, 640, false);
  block(r, 2048, 1088, 640, 32);               // F1: left
  spikesU(r, 2272, 1056, 2);
  osvikSave(r, 2496, 1056);
  r.place<objJumpRefresher>(2608, 880);        // over the first drop
  beam(r, 2144, 992, 3);                       // walked through while it is dark
  r.place<objBattery_Kuvo>(2112, 1052);        // one of the six that open the last gate
  r.place<objJumpRefresher>(2016, 1296);
  block(r, 1952, 1520, 448, 32);               // F2: right, onto the red sheep
  r.place<objBattery_Kuvo>(2304, 1484);
  voppSave(r, 2240, 1488);
  for (double y : {1536.0, 1568.0, 1600.0}) sheep<objSheepBlockR>(r, 2400, y, 0);
  for (double y = 1664; y <= 1792; y += 32) sheep<objSheepSpikeR>(r, 2400, y, 0);
  block(r, 2048, 1888, 640, 32);               // F3: left
  spikesU(r, 2272, 1856, 2);
  beam(r, 2432, 1792, 3);
  r.place<objBattery_Kuvo>(2144, 1852);
  r.place<objJumpRefresher>(2016, 2200);
  block(r, 2368, 2304, 320, 32);               // F4: the field's floor, inner part
  osvikSave(r, 2432, 2272);
  r.place<objStarStage4HelmetDestroyer>(2272, 2368).xscale = 3;
  // F5: right, off its end onto the yellow stairs, which crumble under the Kid.
  block(r, 1952, 2464, 256, 32);
  spikesU(r, 2144, 2432, 1);
  for (int i = 0; i < 5; ++i) sheep<objSheepBlockY>(r, 2208 + 44 * i, 2528 + 32 * i, 0);
  block(r, 1952, 2976, 640, 32);               // F6: right again, down past the sphere box
  osvikSave(r, 2304, 2944);
  beam(r, 2624, 2880, 3);
  r.place<objBattery_Kuvo>(2560, 2940);
  // The sphere box: ten spheres fenced by four unseen walls.
  scaled<objStarStage4BounceBlock>(r, 2080, 3072, 15, 0.5);
  scaled<objStarStage4BounceBlock>(r, 2080, 3312, 15, 0.5);
  scaled<objStarStage4BounceBlock>(r, 2064, 3072, 0.5, 8);
  scaled<objStarStage4BounceBlock>(r, 2560, 3072, 0.5, 8);
  for (int i = 0; i < 10; ++i) r.place<objStarStage4KuvoBounce>(2128 + 40 * i, 3136 + (i % 3) * 60);
  // Sheep of group 1 in the box's corners, out of the Kid's reach.
  sheep<objSheepBlockB>(r, 2080, 3088, 1);
  sheep<objSheepSpikeG>(r, 2112, 3088, 1);
  sheep<objSheepSpikeG>(r, 2080, 3120, 1);
  sheep<objSheepSpikeG>(r, 2112, 3120, 1);
  sheep<objSheepBlockG>(r, 2528, 3088, 1);
  sheep<objSheepSpikeB>(r, 2304, 3312, 1);
}

// ---- Area 2: the asteroid field ------------------------------------------------------------
void field(RoomDef& r) {
  hiddenBeam<objGreenBeam>(r, 2704, 2272);
  r.place<objHelmet_Kuvo>(2720, 2240);
  hiddenBeam<objRedBeam>(r, 2728, 2272);
  blocks(r, 2720, 2304, 1280, 32, 20);
  // Where the wheels' platforms pass, the floor stays awake when the view is away.
  for (double x : {3392.0, 3488.0, 3840.0}) r.place<objMirvoAlwaysActiveBlock>(x, 2304);
  block(r, 3968, 1904, 32, 400);
  for (double x = 2848; x <= 3088; x += 48)
    for (double y = 2064; y <= 2256; y += 48)
      if (x <= 2944)
        r.place<objStarStage4Asteroid>(x, y, [](objStarStage4Asteroid& a) { a.index = 1; });
      else
        r.place<objStarStage4Asteroid>(x, y);
  hiddenKiller(r, 2720, 1888, 50, 0.5);
  hiddenKiller(r, 2720, 2512, 50, 0.5);
  hiddenKiller(r, 4000, 1904, 0.5, 25);
  r.place<objOsvik_WorldsController>(96, 0);
  // A pool of still water on the field's floor, braking a fall from the wheels.
  for (int i = 0; i < 5; ++i) scaled<objJeskCatharsisWater>(r, 3392, 2144 + 32 * i, 4, 1);
  // Hanging platforms over the field's floor: six hang still, four bob.
  for (int i = 0; i < 10; ++i) {
    const double px = 2800 + 48 * i, py = 2176 - 16 * (i % 2);
    if (i < 6)
      r.place<objOsvik_FallPlatform>(px, py, [](objOsvik_FallPlatform& p) { p.oscillate = 0; });
    else
      r.place<objOsvik_FallPlatform>(px, py);
  }
  r.place<objOsvik_JumpRefresher>(3296, 2048, [](objOsvik_JumpRefresher&) {});
  r.place<objOsvik_JumpRefresher>(3712, 1984, [](objOsvik_JumpRefresher&) {});
  // Two wheels between the vine pillars, wider than the world-switch stage's.
  r.place<obj_ferrisplatform>(3488, 2160, [](obj_ferrisplatform& w) { w.size = 90; });
  r.place<obj_ferrisplatform>(3840, 2128, [](obj_ferrisplatform& w) { w.size = 90; });
  block(r, 3328, 2112, 32, 192);  // a pillar with fire vines on its right face
  for (double y = 2144; y <= 2240; y += 32) overBlocks<objFireVineL>(r, 3328, y);
  block(r, 3648, 2176, 32, 128);  // and one with a purple vine on its left
  overBlocks<objPurpleVineR>(r, 3648, 2208);
  for (double y = 2176; y <= 2272; y += 32) overBlocks<objWalljumpR>(r, 3968, y);
  row<objMovingPlatform>(r, 3392, 2016, 3);
  row<objMovingPlatform>(r, 3712, 2048, 3);
  // Flippers under the field's ceiling: a shot turns the Kid up to them.
  for (int i = 0; i < 6; ++i) overBlocks<objJeskShootFlipperL>(r, 2816 + 64 * i, 1936);
  overBlocks<objJeskShootFlipperR>(r, 3488, 1936);
  overBlocks<objJeskShootFlipperR>(r, 3552, 1936);
  // The clockwork shelf under the field's ceiling and the post by its mouth:
  // four letters of time block in turn, each solid for one beat of four.
  const int letters[] = {objBevuDromATimeBlock::kIndex, objBevuDromBTimeBlock::kIndex,
                         objBevuDromCTimeBlock::kIndex, objBevuDromDTimeBlock::kIndex};
  int left[] = {12, 10, 13, 11};
  for (int i = 0, k = 0; i < 46; ++k) {
    const int letter = k % 4;
    if (left[letter] == 0) continue;
    --left[letter];
    if (i < 39)
      r.place_index(letters[letter], 2752 + 32 * i, 1968);
    else
      r.place_index(letters[letter], 2752, 2016 + 32 * (i - 39));
    ++i;
  }
  r.place<objBevuDromTimeBlockSounds>(2752, 1904);
  for (double x : {2800.0, 3200.0, 3600.0, 3920.0}) r.place<objStarBevuSoundMarker>(x, 2000);
}

// ---- Area 3: the green-sheep corridor and the pen ------------------------------------------
void corridor(RoomDef& r) {
  hiddenBeam<objGreenBeam>(r, 1928, 3520);
  r.place<objHelmet_Kuvo>(1912, 3488);
  hiddenBeam<objRedBeam>(r, 1904, 3520);
  toolTrigger(r, 1880, 3512, 32, 32, 1, 1);
  toolTrigger(r, 1928, 3504, 32, 32, 0, 0);
  blocks(r, 480, 3552, 1472, 32, 23);
  block(r, 480, 3152, 32, 400);
  block(r, 512, 3360, 160, 32);  // over the green blocks
  for (double y : {3392.0, 3424.0, 3456.0}) sheep<objSheepBlockG>(r, 592, y, 2);
  for (double x = 960; x < 1472; x += 32) sheep<objSheepSpikeG>(r, x, 3520, 2);
  // Stepping stones low over the spike bed, so the asteroids are the danger.
  block(r, 1024, 3504, 96, 16);
  block(r, 1184, 3504, 96, 16);
  block(r, 1344, 3504, 96, 16);
  // The drawing stage's pieces along the corridor: ink, its saves, the draw triggers.
  for (double x : {1760.0, 1568.0, 800.0}) r.place<objVopp_254_2>(x, 3528);
  for (double x : {1632.0, 1504.0, 864.0, 768.0, 704.0}) r.place<objVopp_DrawTrigger>(x, 3520);
  hiddenKiller(r, 320, 3136, 50, 0.5);
  hiddenKiller(r, 320, 3760, 50, 0.5);
  hiddenKiller(r, 464, 3152, 0.5, 25);
}

// ---- Area 1, bottom half: the spike gap, the cherry wheels and the end ----------------------
void columnBottom(RoomDef& r) {
  block(r, 1952, 3552, 320, 32);  // F7, with the green spikes in its gap
  voppSave(r, 2176, 3520);
  block(r, 2368, 3552, 320, 32);
  for (double x : {2272.0, 2304.0, 2336.0}) sheep<objSheepSpikeG>(r, x, 3568, 2);
  blocks(r, 1920, 3552, 32, 2576, 21);  // left wall below the corridor
  // F8: the drop into the wheels lies where no hub cherry stands below it.
  block(r, 1952, 3680, 576, 32);
  block(r, 2592, 3680, 96, 32);
  r.place<objStarStage4HelmetDestroyer>(2272, 3616).xscale = 3;
  beam(r, 2448, 3584, 3);
  osvikSave(r, 2304, 3648);
  cherryCircle(r, 2464, 4208, 2, 0.5, true);
  cherryCircle(r, 2176, 4208, 2, 0, true);
  cherryCircle(r, 2320, 4080, 2, 0, true);
  for (double x : {2032.0, 2224.0, 2416.0, 2608.0}) cherryCircle(r, x, 3952, 3, 0, true);
  for (double x : {2128.0, 2320.0, 2512.0}) cherryCircle(r, x, 3792, 3, 0, true);
  block(r, 1952, 4320, 672, 32);  // F9: right
  r.place<objBattery_Kuvo>(2592, 4284);
  // Angry water in the drop to F10 takes the double jump; the reverse water below gives it back.
  for (int i = 0; i < 5; ++i) scaled<objJeskAngryWater>(r, 2624, 4480 + 32 * i, 2, 1);
  block(r, 2080, 4896, 608, 32);  // F10: left, past the eraser
  toolTrigger(r, 2336, 4768, 224, 128, 1, 0);
  spikesU(r, 2208, 4864, 2);
  osvikSave(r, 2368, 4864);
  beam(r, 2464, 4832, 2);
  for (double x : {2416.0, 2496.0, 2560.0}) r.place<objVopp_254>(x, 4872);
  r.place<objBattery_Kuvo>(2144, 4860);
  scaled<objJeskReverseCatharsis>(r, 1952, 5200, 4, 1);
  scaled<objJeskReverseCatharsis>(r, 1952, 5232, 4, 1);
  // A shelf over the last wheel, its left end spiked right under the fall out of
  // the water: the Kid steers right in the air to land, then drops past the wheel.
  block(r, 1952, 5344, 288, 32);
  spikesU(r, 1952, 5312, 5);
  block(r, 1952, 5632, 448, 32);  // F11: right, through the red sheep
  for (double y = 5408; y <= 5568; y += 32) sheep<objSheepBlockR>(r, 2432, y, 3);
  cherryCircle(r, 2160, 5504, 3, 0.5, false);
  // Lying across the headroom over the sheep: no jump past them until the six batteries are taken.
  for (double x : {2304.0, 2336.0, 2368.0}) r.place<objLaserVgreen>(x, 5568).angle = 90;
  blocks(r, 1952, 5984, 736, 144, 23);  // the floor of the end
  // A post between the landing and the star, spiked above: a low hop there and back.
  block(r, 2304, 5920, 32, 64);
  row<objMirvoShadowSpikeD>(r, 2272, 5664, 2);
  r.place<objMirvoCrystalStar>(2176, 5952, [](objMirvoCrystalStar& s) { s.starNum = 3; });
  r.place<objWarpStageClear>(2464, 5936);
}

}  // namespace

QLMR_ROOM(rStarLevel4) {
  frame(r, 5000, 6500);
  r.views[0].hborder = 400;
  r.views[0].vborder = 304;
  r.place<objMirvoStarStageBG>(0, 0, [](objMirvoStarStageBG& b) {
    b.base_col_hsv = {0.99, 0.5, 1.35};
    b.hue_increment = 0.0175;
    b.sat_increment = -0.02;
    b.val_increment = 0.2;
  });
  renderer(r, sprStarLevel4BlockTexture, 0.5, 0);
  r.place<objStarCamera>(32, 0);
  r.place<objPlayMusic>(32, 32, [](objPlayMusic& m) { m.BGM = musStarStage4; });
  r.place<objVopp_DrawControl>(48, 0);
  r.place<objVopp_EraserControl>(64, 0);
  r.place<objStarStage4VoppRaimbow>(80, 0);
  r.place<objPlayerStart>(2304, 640);
  cameraAreas(r);
  columnTop(r);
  field(r);
  corridor(r);
  columnBottom(r);
  spinners(r);
  spikeLining(r);
}
