// Tower of Coins, the fifth star stage: one 7000 by 5000 room climbed through
// nine camera areas. The bottom corridor (areas 1 to 3) alternates lava and
// ice behind its switches and ends at the orb pit, where a balloon carries the
// Kid up the lava shaft's right lane (4); barrels shoot him on to its top,
// where the last switch brings the lava down after him as he drops the left
// lane into the wide hall (5). Frozen flames are its stairs; balls carry him
// up the side column (6) into the walled screen (7), whose passage climbs to
// the screen above (8) and on into the long top corridor (9). There the floor
// and ceiling lava move together with the theme, a band the Kid keeps around
// him by its switches: down the walkway's steps in ice, up them in fire, to the
// crystal star.
#include <cmath>
#include <utility>

#include "assets/ids/star.h"
#include "engine/engine.h"
#include "frame/globals.h"
#include "frame/objPlayMusic.h"
#include "gimmicks/hazard_cannon.h"
#include "gimmicks/hazard_spikes.h"
#include "gimmicks/hazard_triggers.h"
#include "player/objPlayer.h"
#include "stageflow/objItems.h"
#include "stageflow/objWarpStageClear.h"
#include "stages/bedo/lasers.h"
#include "stages/bedo/orbs.h"
#include "stages/bedo/wheels.h"
#include "stages/fenk/tower_hazards.h"
#include "stages/melbovo/balloon.h"
#include "stages/melbovo/cards.h"
#include "stages/melbovo/legs.h"
#include "stages/tavlo/blocks.h"
#include "stages/tavlo/darts.h"
#include "stages/tavlo/doors.h"
#include "stages/tulmo/barrels.h"
#include "stages/tulmo/enemies.h"
#include "stages/tulmo/lava.h"
#include "stages/tulmo/switch.h"
#include "stages/tulmo/theme.h"
#include "stages/tulmo/traps.h"
#include "stages/tulmo/walls.h"
#include "stages/wexa/balls.h"
#include "stages/wexa/flow.h"
#include "star/background.h"
#include "star/camera.h"
#include "star/renderer.h"
#include "star/room_kit.h"
#include "star/shadow_spikes.h"
#include "star/level5/tints5.h"

using namespace engine;
using namespace starroom;

namespace {

void rect(RoomDef& r, double x1, double y1, double x2, double y2, double index) {
  trigger(r, x1, y1, (x2 - x1) / 32, (y2 - y1) / 32, index);
}
template <class T>
void wall(RoomDef& r, double x, double y, double xs, double ys, bool behind = false) {
  if (behind)
    scaled<T>(r, x, y, xs, ys, [](T& w) { w.depth = 10; });
  else
    scaled<T>(r, x, y, xs, ys);
}
void themeSwitch(RoomDef& r, double x, double y, bool once = false) {
  if (once)
    r.place<objTulmoSwitchState>(x, y, [](objTulmoSwitchState& s) { s.changeOnce = 1; });
  else
    r.place<objTulmoSwitchState>(x, y);
}
void wexaSave(RoomDef& r, double x, double y) { r.place<objWexa_Save>(x, y); }
// A flame that freezes into a stepping stone in the ice theme.
void flame(RoomDef& r, double x, double y) { r.place<objTulmoEnemy_1>(x, y); }
void ball(RoomDef& r, double x, double y) { r.place<objWexa_Bouncy>(x, y); }
void wheel(RoomDef& r, double x, double y, double angle = 0) {
  if (angle != 0)
    r.place<objBedozSpiningLaz>(x, y, [angle](objBedozSpiningLaz& w) { w.image_angle = angle; });
  else
    r.place<objBedozSpiningLaz>(x, y);
}
template <class T>
void drawnAbove(RoomDef& r, double x, double y) {
  r.place<T>(x, y, [](T& o) { o.depth = -3424234; });
}

// The orbs' loop below the pit's rim: 208 down, 128 right and back, from the
// orb's own spot.
int pathStar5Circles() {
  static double path = -1;
  if (path < 0 || !path_exists(path)) {
    path = path_add();
    path_add_point(path, 0, 0, 100);
    path_add_point(path, 0, 208, 100);
    path_add_point(path, 128, 208, 100);
    path_add_point(path, 128, 0, 100);
    path_set_closed(path, true);
    path_set_kind(path, 0);
  }
  return static_cast<int>(path);
}

void cameraAreas(RoomDef& r) {
  area(r, 4000, 4000, 75, 1, 1, 0, 19);
  area(r, 4560, 4000, 26.5, 1, 2, 0, 19);
  area(r, 5600, 4000, 25, 1, 3, 0, 19);
  area(r, 5600, 1472, 1, 79, 4, 25, 0);
  area(r, 3536, 2704, 65, 1, 5, 0, 40);
  area(r, 3536, 1728, 1, 42.5, 6, 25, 0);
  area(r, 4192, 1728, 25, 1, 7, 0, 19);
  area(r, 4512, 736, 25, 1, 8, 0, 19);
  area(r, 352, 224, 147, 1, 9, 0, 19);
}

// ---- Areas 1 to 3: the bottom corridor ------------------------------------------------------
void corridor(RoomDef& r) {
  blocks(r, 3936, 4352, 2240, 256, 70);  // floor, up to the orb pit
  block(r, 3936, 4000, 32, 352);    // the corridor's left end
  block(r, 3968, 4000, 1888, 64);   // ceiling; right of it the shaft opens
  block(r, 6176, 4608, 224, 64);    // the pit's floor
  blocks(r, 6400, 1440, 64, 3232, 101);   // the shaft's right wall, down to the pit
  r.place<objPlayerStart>(4000, 4320);
  wexaSave(r, 4128, 4320);
  wall<objTulmoLavaWall_H>(r, 4288, 4320, 2, 1);  // two wide: cleared with room to spare
  themeSwitch(r, 4480, 4320);  // to ice
  wall<objTulmoLavaWall_V>(r, 4576, 4064, 1, 9, true);
  wall<objTulmoIceWall_H>(r, 4704, 4320, 3, 1);
  row<objMirvoShadowSpikeU>(r, 4896, 4320, 3);
  hiddenKiller(r, 4896, 4336, 3, 0.5);
  themeSwitch(r, 5088, 4320, true);  // back to fire, once
  wall<objTulmoIceWall_H>(r, 5216, 4064, 1, 9);
  wall<objTulmoLavaWall_H>(r, 5312, 4320, 3, 1);
  // Area 3: the sign, the yellow spike above it and the balloon over the pit.
  r.place<objFenkInstructions>(5856, 4320, [](objFenkInstructions& s) { s.depth = -455948549584.0; });
  r.place<objFenkYellowUp>(5856, 4288, [](objFenkYellowUp& y) {
    y.v = -3;
    y.reuse = 1;
  });
  // A perch under the balloon, over the orbs' loop, two blocks wide so a jump
  // from the floor's end that comes down a step early still lands on it.
  block(r, 6272, 4352, 64, 32);
  r.place<objMelbovoBalloon>(6320, 4336, [](objMelbovoBalloon& b) { b.max_vspeed = 10; });
  for (double i = 0; i < 3; ++i)
    r.place<objBedozOrb>(6224, 4384, [i](objBedozOrb& o) {
      o.path_start(pathStar5Circles(), 3, path_action_restart, false);
      o.path_position = i / 3;
    });
  r.place<objBedozBbLazWall>(6256, 4128, [](objBedozBbLazWall& w) { w.image_speed = 0.5; });
  // Camera: the whole corridor, its middle screen, its end.
  rect(r, 3968, 4064, 4224, 4352, 1);
  rect(r, 4544, 4064, 4576, 4352, 1);
  rect(r, 4608, 4064, 4640, 4352, 2);
  rect(r, 5376, 4064, 5408, 4352, 2);
  rect(r, 5440, 4064, 5472, 4352, 1);
  rect(r, 5568, 4064, 5600, 4352, 1);
  rect(r, 5632, 4064, 5664, 4352, 3);
  rect(r, 5760, 4064, 5792, 4352, 3);
  rect(r, 6048, 4064, 6080, 4352, 3);
}

// ---- Area 4: the lava shaft ------------------------------------------------------------------
void shaft(RoomDef& r) {
  blocks(r, 5536, 1408, 64, 2432, 76);   // left wall, open below into the hall
  block(r, 5600, 3968, 256, 96);    // the left lane's floor
  block(r, 6144, 2592, 32, 1376);   // the right lane's wall
  block(r, 5856, 2560, 320, 32);    // the landing beside the balloon's stop
  block(r, 6176, 2368, 224, 32);    // where the balloon bursts
  block(r, 5856, 1440, 288, 32);    // the last barrel's shot ends here
  block(r, 5968, 1600, 176, 32);    // the top ledge
  r.place<objMelbovoBalloon>(6128, 3824, [](objMelbovoBalloon& b) { b.max_vspeed = 6; });
  row<objMirvoShadowSpikeL>(r, 6368, 3456, 3, 0, 32);
  row<objMirvoShadowSpikeR>(r, 6176, 3072, 3, 0, 32);
  row<objMirvoShadowSpikeL>(r, 6368, 2720, 2, 0, 32);
  wexaSave(r, 6080, 2528);
  // Barrels straight up the middle, the last one shooting up and aside, so
  // the Kid drops from the roof onto the top ledge.
  for (double y : {2520.0, 2264.0, 2008.0, 1752.0})
    r.place<objTulmoBarrel>(5920, y, [](objTulmoBarrel& b) { b.starStageFix = 1; });
  r.place<objTulmoBarrel>(5920, 1600, [](objTulmoBarrel& b) {
    b.starStageFix = 1;
    b.image_angle = -30;
  });
  r.place<objFreeTrigger>(6008, 1528, [](objFreeTrigger& t) { t.trg = 1; });
  themeSwitch(r, 6080, 1568, true);  // to ice: the lava comes down
  // The lava over the shaft, mirrored so its surface faces down.
  auto& top = r.place<objTulmoFinalSegment_Top>(5600, 1344, [](objTulmoFinalSegment_Top& s) {
    s.starStageA = 1;
    s.xScale = s.image_xscale;
  });
  top.xscale = 25;
  top.yscale = -1;
  auto& body = r.place<objTulmoFinalSegment_Depth>(5600, 704, [](objTulmoFinalSegment_Depth& s) { s.starStageA = 1; });
  body.xscale = 25;
  body.yscale = 19;
  // The drop down the left lane past the ice.
  wall<objTulmoIceWall_H>(r, 5600, 1984, 3, 1);
  wall<objTulmoIceWall_H>(r, 5760, 2304, 3, 1);
  wall<objTulmoIceWall_H>(r, 5760, 3072, 3, 1);
  wall<objTulmoLavaWall_H>(r, 5760, 3776, 3, 1);
  for (auto [x, y] : {std::pair{5616.0, 2832.0}, {5840.0, 3200.0}, {5616.0, 3584.0}, {5840.0, 3808.0}})
    flame(r, x, y);
  wall<objTulmoLavaWall_V>(r, 5600, 2880, 1, 3, true);
  wall<objTulmoLavaWall_V>(r, 5824, 3648, 1, 3, true);
  rect(r, 6176, 3904, 6400, 3936, 4);
  rect(r, 5856, 2464, 6144, 2560, 4);
  rect(r, 5600, 3872, 5856, 3968, 5);
}

// ---- Areas 5 and 6: the wide hall and its side column -------------------------------------
void hall(RoomDef& r) {
  blocks(r, 3504, 1376, 32, 2624, 82);   // the hall's and column's left wall
  block(r, 3536, 3968, 2064, 32);   // hall floor
  blocks(r, 4336, 2672, 1200, 32, 2);   // hall ceiling right of the column
  blocks(r, 3536, 3328, 736, 32, 2);    // the upper floor
  block(r, 4336, 2336, 32, 336);    // the column's right wall below its way out
  // Cannons along the floor and the upper floor, firing at the Kid coming in.
  for (double y : {3936.0, 3296.0})
    r.place<objRedBulletCannon>(3568, y, [](objRedBulletCannon& c) {
      c.delay = 50;
      c.bulletSpeed = 3;
    });
  // Frozen flames as stairs up to the upper floor.
  for (int i = 0; i < 10; ++i) flame(r, 5200 - 96 * i, 3920 - 64 * i);
  for (double x : {4800.0, 4512.0})
    r.place<objTavloDartTrapD>(x, 2704, [](objTavloDartTrapD& d) { d.maxtimer = 35; });
  wheel(r, 5376, 3520);
  wheel(r, 4992, 3232, 45);
  wheel(r, 4640, 3040);
  r.place<objTavloBox>(5280, 3936);
  r.place<objTavloBox>(4448, 3936);
  r.place<objTavloBox>(4928, 800);
  themeSwitch(r, 4288, 3296);  // back to fire, behind the Kid leaving the stairs
  // The spike door on the upper floor and the button it answers to.
  r.place<objTavloSpikeDoor>(4080, 3264, [](objTavloSpikeDoor& d) { d.trg = 22; });
  r.place<objTavloTriggerButton>(3632, 3296, [](objTavloTriggerButton& b) { b.trg = 22; });
  wexaSave(r, 4208, 3296);
  wall<objTulmoLavaWall_H>(r, 3872, 3936, 4, 1);
  wall<objTulmoIceWall_H>(r, 4608, 3936, 4, 1);
  wall<objTulmoLavaWall_H>(r, 5408, 3936, 2, 1);
  wall<objTulmoLavaWall_H>(r, 4800, 3936, 2, 1);
  wheel(r, 4160, 3680);
  wheel(r, 3808, 3680);
  r.place<objBedozBbLazWall>(4224, 3520);
  r.place<objBedozBbLazWall>(3776, 3520);
  // Balls packed under the hall's ceiling, a soft roof over the stairs.
  for (int i = 0; i < 28; ++i) ball(r, 5152 + 32 * (i % 7), 2736 + 32 * (i / 7));
  // The column: balls carry the Kid up; darts cross it.
  for (int i = 0; i < 24; ++i) ball(r, i % 2 ? 3744 : 3616, 3232 - 40 * i);
  for (double y : {3040.0, 2720.0, 2432.0}) wall<objTulmoLavaWall_V>(r, 3888, y, 1, 2, true);
  r.place<objTavloDartTrapR>(3536, 2944);
  r.place<objTavloDartTrapR>(3536, 2592, [](objTavloDartTrapR& d) { d.timer = 25; });
  wheel(r, 4032, 2880);
  wheel(r, 4096, 2528);
  r.place<objFenkYellowRight>(3536, 2240, [](objFenkYellowRight& y) { y.h = 2.5; });
  r.place<objFenkYellowDown>(3872, 1728, [](objFenkYellowDown& y) { y.v = 0.5; });
  r.place<objFenkYellowUp>(4000, 2208, [](objFenkYellowUp& y) { y.v = -1; });
  r.place<objFenkCatharsisWater>(3776, 2080, [](objFenkCatharsisWater& w) { w.depth = 2; });
  block(r, 3840, 2336, 496, 32);  // the column's top floor, right of the balls
  // Above it, the card suits of the balloon stage: a trigger for each of A, B
  // and D over two rows of cards, some solid and some ghosts, that it swaps.
  r.place<objMelbovoCardBlockTriggerA>(3968, 1824);
  r.place<objMelbovoCardBlockTriggerB>(4096, 1824);
  r.place<objMelbovoCardBlockTriggerD>(4224, 1824);
  r.place<objMelbovoCardBlockA>(3968, 1984);
  r.place<objMelbovoCardBlockBOff>(4000, 1984);
  r.place<objMelbovoCardBlockDOff>(4032, 1984);
  r.place<objMelbovoCardBlockAOff>(4128, 2080);
  r.place<objMelbovoCardBlockB>(4160, 2080);
  r.place<objMelbovoCardBlockCOff>(4192, 2080);
  r.place<objMelbovoCardBlockD>(4224, 2080);
  // And a short humped rail of the balloon stage above the balls' column.
  r.place<objMelbovoRailing2>(3584, 1984);
  r.place<objMelbovoRailing>(3616, 1984);
  r.place<objMelbovoRailing>(3648, 1984);
  r.place<objMelbovoRailing3>(3680, 1984);
  blocks(r, 3536, 1696, 832, 32, 4);  // the column's ceiling
  for (double y : {2240.0, 2272.0, 2304.0}) r.place<objTavloLeafBreakBlock>(4336, y);
  rect(r, 5504, 3872, 5536, 3968, 5);
  rect(r, 4176, 3232, 4272, 3328, 5);
  rect(r, 3536, 3136, 3920, 3168, 6);
  rect(r, 3536, 2272, 3920, 2336, 6);
}

// ---- Area 7: the walled screen; area 8 above it ----------------------------------------------
void walled(RoomDef& r) {
  block(r, 4368, 2336, 624, 32);    // floor
  block(r, 4992, 1344, 32, 1024);   // right wall
  block(r, 4368, 1696, 496, 32);    // ceiling left of the passage
  block(r, 4832, 1344, 32, 352);    // the passage's walls
  block(r, 4960, 1344, 32, 352);
  // Flames running between the markers: one over the column's top floor, one
  // under the first step; frozen still in the ice theme.
  for (double x : {4192.0, 4416.0, 4576.0}) r.place<objTulmoWall>(x, 2304);
  for (double x : {4304.0, 4496.0})
    r.place<objTulmoEnemy_1>(x, 2320, [](objTulmoEnemy_1& e) {
      e.spd = 2;
      e.linearBounce = 1;
      e.depth = 10;
    });
  r.place<objBedozBbLazWall>(4592, 2272, [](objBedozBbLazWall& w) { w.image_speed = 0.75; });
  // Steps up to the passage; between them one column, lava, ice and lava
  // again, so each step's switch opens the way to the next.
  block(r, 4480, 2224, 128, 32);
  block(r, 4736, 2112, 128, 32);
  block(r, 4480, 2000, 160, 32);  // reaches toward the ice: a long jump onto it lands
  block(r, 4736, 1888, 160, 32);
  wall<objTulmoLavaWall_H>(r, 4656, 2112, 1, 4, true);
  wall<objTulmoIceWall_H>(r, 4656, 2032, 1, 2.5, true);  // its top below the step, cleared by a jump
  wall<objTulmoLavaWall_H>(r, 4656, 1872, 1, 4, true);
  themeSwitch(r, 4512, 2192);
  themeSwitch(r, 4800, 2080);
  themeSwitch(r, 4512, 1968);
  // The screen's own lining, lit in one theme or the other.
  for (double y : {1856.0, 1984.0, 2112.0, 2240.0}) wall<objTulmoLavaWall_H>(r, 4960, y, 1, 2, true);
  for (double y = 1760; y <= 2144; y += 64) wall<objTulmoIceWall_H>(r, 4368, y, 1, 1, true);
  for (double x = 4400; x <= 4592; x += 64) wall<objTulmoIceWall_H>(r, x, 1728, 1, 1, true);
  wexaSave(r, 4400, 2304);
  // The passage: balls up its middle, a gold bar and refreshers beside them.
  for (int i = 0; i < 8; ++i) ball(r, i % 2 ? 4920 : 4872, 1760 - 56 * i);
  drawnAbove<objWexa_TJumpR>(r, 4864, 1792);
  for (double y : {1568.0, 1440.0}) drawnAbove<objWexa_ShootRefresherL>(r, 4928, y);
  rect(r, 4368, 2240, 4400, 2336, 7);
  rect(r, 4400, 2240, 4432, 2336, 7);
  rect(r, 4864, 1344, 4960, 1376, -1);  // the passage follows the Kid
  rect(r, 4864, 1664, 4960, 1696, -1);
  // Area 8: past the leaves and up the steps on the left to the open roof.
  block(r, 4512, 1344, 320, 32);
  block(r, 4992, 1344, 320, 32);
  block(r, 4480, 704, 32, 672);     // left wall
  block(r, 5312, 832, 32, 544);     // right wall
  block(r, 4768, 832, 544, 32);     // roof, open at the left
  for (double y : {1248.0, 1280.0, 1312.0}) r.place<objTavloLeafBreakBlock>(4736, y);
  block(r, 4560, 1248, 128, 32);  // short of the leaves: the Kid rises between them
  block(r, 4688, 1152, 128, 32);
  block(r, 4560, 1056, 128, 32);
  block(r, 4640, 960, 128, 32);
  block(r, 4544, 848, 64, 32);   // a step in the open roof, halfway to the top step
  r.place<objBedozBbLazWall>(4864, 1024, [](objBedozBbLazWall& w) { w.image_speed = 0.75; });
  for (int i = 0; i < 4; ++i) r.place<objMelbovoCardBlockC>(5024 + 32 * i, 1152);
  r.place<objMelbovoCardBlockTriggerC>(5184, 992, [](objMelbovoCardBlockTriggerC& t) { t.depth = 100; });
  for (double y : {1184.0, 1024.0}) drawnAbove<objWexa_VineL>(r, 4512, y);
  for (double y : {1184.0, 1024.0, 896.0}) drawnAbove<objWexa_ShootRefresherL>(r, 5280, y);
  for (int i = 0; i < 4; ++i) drawnAbove<objWexa_TJumpR>(r, 5024 + 64 * i, 1312);
  for (int i = 0; i < 14; ++i) ball(r, 5056 + 32 * (i % 7), i < 7 ? 1248 : 1088);
  wheel(r, 5232, 1184);
  wheel(r, 5120, 928);
  r.place<objFenkYellowRight>(4512, 896, [](objFenkYellowRight& y) { y.h = 4; });
  r.place<objFenkYellowDown>(5248, 864, [](objFenkYellowDown& y) { y.v = 2.5; });
  r.place<objFenkYellowUp>(4512, 1312, [](objFenkYellowUp& y) { y.v = -4; });
  rect(r, 4864, 1376, 4960, 1408, 8);
  rect(r, 4512, 1280, 4832, 1344, 8);
  rect(r, 4992, 1280, 5312, 1344, 8);
}

// ---- Area 9: the top corridor between its two lavas ---------------------------------------
void top(RoomDef& r) {
  r.place<objTulmoFinalSegment_Top>(352, 768, [](objTulmoFinalSegment_Top& s) {
    s.depth = -5;
    s.xScale = 125;
    s.trg = 2;
    s.starStageC = 1;
  }).xscale = 125;
  r.place<objTulmoFinalSegment_Depth>(352, 800, [](objTulmoFinalSegment_Depth& s) {
    s.image_yscale = 19;
    s.depth = -5;
    s.trg = 2;
    s.starStageC = 1;
  }).xscale = 125;
  auto& ceiling = r.place<objTulmoFinalSegment_Top>(352, 288, [](objTulmoFinalSegment_Top& s) {
    s.xScale = 125;
    s.depth = -5;
    s.trg = 2;
    s.starStageB = 1;
  });
  ceiling.xscale = 125;
  ceiling.yscale = -1;
  auto& body = r.place<objTulmoFinalSegment_Depth>(352, 256, [](objTulmoFinalSegment_Depth& s) {
    s.image_yscale = 19;
    s.y -= 32 * s.image_yscale;  // the body hangs above its surface
    s.ystart = s.y;
    s.depth = -5;
    s.trg = 2;
    s.starStageB = 1;
  });
  body.xscale = 125;
  body.yscale = -1;
  block(r, 320, 224, 32, 608);      // the corridor's left end
  block(r, 4352, 192, 736, 32);     // the roof over the arrival
  block(r, 5056, 224, 32, 608);
  block(r, 4352, 528, 160, 304);    // the arrival pillar
  block(r, 4640, 736, 96, 32);      // steps up to it from area 8's roof
  // The top step reaches back to the pillar: the Kid climbs from against its
  // side, so he stands in the same place whatever step he jumps on.
  block(r, 4512, 640, 96, 32);
  r.place<objFenkYellowLeft>(5024, 736, [](objFenkYellowLeft& y) { y.h = -3.5; });
  // The laser nook right of the arrival: lit and dark lasers that its wall
  // switch swaps, guarding the corner behind them.
  for (double y : {352.0, 384.0, 416.0}) {
    r.place<objBedozLazVer>(4896, y);
    r.place<objBedozLazVerOff>(4960, y);
  }
  for (double x : {4800.0, 4832.0, 4864.0}) {
    r.place<objBedozLazHor>(x, 608);
    r.place<objBedozLazHorOff>(x + 96, 608);
  }
  r.place<objBedozLazBlok>(4896, 448);  // the lit column's foot and the dark one's
  r.place<objBedozLazBlokOff>(4960, 448);
  r.place<objBedozLazerSwitch>(5024, 480);
  r.place<objFreeTrigger>(4304, 496, [](objFreeTrigger& t) { t.trg = 2; });
  // The walkway, a screen at a time. Each switch turns the theme, and the two
  // lavas move together with it: the band between them sinks in ice and rises
  // in fire, so the way down is walked in ice and the way up in fire. Flames
  // kill in fire and are stepping stones in ice.
  struct Floor {
    double x, y, w;
  };
  const Floor floors[] = {
      // Down the steps in ice, ahead of the falling ceiling, to the switch to fire.
      {4160, 528, 192}, {3968, 592, 160}, {3776, 656, 160},
      // Up in fire ahead of the rising floor.
      {3584, 592, 160}, {3392, 528, 160}, {3200, 464, 160}, {3008, 400, 160},
      // Back to ice: across the frozen flames, shoot the leaves, down a step to the switch.
      {2624, 400, 256}, {2432, 464, 160},
      // Fire again: over the burning flames, leaves, one step up to the switch.
      {2240, 528, 160}, {2048, 528, 160}, {1856, 528, 160}, {1664, 464, 160},
      // Past the crystal star, then down and up the last steps to the warp.
      {1312, 528, 320}, {1120, 592, 160}, {928, 528, 160}, {736, 464, 160}, {352, 528, 352},
      // Ledges over the walkway for the spare switches, a wheel turning over each.
      {3040, 272, 96}, {1408, 400, 96},
      // A kerb on the arrival pillar: the Kid walks into it and hops it before the trigger.
      {4384, 496, 32}};
  for (const Floor& f : floors) block(r, f.x, f.y, f.w, 32);
  const double flames[][2] = {{4144, 600},  {3952, 664},  {3760, 664},  {3568, 600},  {3376, 536},
                              {3184, 472},  {2896, 424},  {2928, 424},  {2960, 424},  {2992, 424},
                              {2608, 488},  {2416, 552},  {2224, 552},  {2032, 552},  {1840, 520},
                              {1648, 552},  {1296, 616},  {1104, 600},  {912, 552},   {720, 552}};
  for (const auto& f : flames) flame(r, f[0], f[1]);
  struct Switch {
    double x, y;
    bool once;
  };
  for (const Switch& s : {Switch{3808, 624, false}, Switch{3040, 368, false}, Switch{3056, 240, false},
                          Switch{2496, 432, false}, Switch{1696, 432, false}, Switch{1440, 368, false},
                          Switch{1152, 560, false}, Switch{768, 432, false}, Switch{3120, 240, false},
                          Switch{672, 496, true}})
    themeSwitch(r, s.x, s.y, s.once);
  for (auto [x, y] : {std::pair{3088.0, 176.0}, {1456.0, 304.0}, {2208.0, 304.0}, {832.0, 272.0}}) wheel(r, x, y);
  for (auto [x, y] : {std::pair{2784.0, 368.0}, {2784.0, 336.0}, {2784.0, 304.0}, {1888.0, 496.0}, {1888.0, 464.0}})
    r.place<objTavloLeafBreakBlock>(x, y);
  wexaSave(r, 4448, 496);
  r.place<objMirvoCrystalStar>(1376, 528, [](objMirvoCrystalStar& s) { s.starNum = 4; });
  scaled<objWarpStageClear>(r, 384, 496, 2, 2);
  rect(r, 4512, 672, 4800, 736, 9);
  rect(r, 4352, 464, 4512, 528, 9);
  // Unseen strips under the walkway's first gaps, where the lava lies.
  for (int i = 0; i < 6; ++i) hiddenKiller(r, 4128 - 192 * i, 752, 1, 0.5);
  // The tint's own screen: the camera keeps it awake wherever the view is.
  r.place<objTulmoStarStageBackground2>(4128, 1728, [](objTulmoStarStageBackground2& b) {
    b.image_xscale = 25;
    b.image_yscale = 19;
  });
}

// Shadow spikes lining the walls, ceilings and floors where the way does not
// pass: the corridor's ceiling, both lanes of the shaft, the hall's ceiling and
// walls, the column's sides and the roofs of the upper screens.
void spikeLining(RoomDef& r) {
  using D = objMirvoShadowSpikeD;
  using L = objMirvoShadowSpikeL;
  using R = objMirvoShadowSpikeR;
  using U = objMirvoShadowSpikeU;
  row<D>(r, 4384, 224, 21);
  row<D>(r, 4800, 864, 8);
  row<D>(r, 3536, 1728, 10);
  row<D>(r, 3920, 1728, 13);
  row<D>(r, 4336, 2704, 5);
  row<D>(r, 4560, 2704, 7);
  row<D>(r, 4848, 2704, 9);
  row<D>(r, 3536, 3360, 5);
  row<D>(r, 4000, 4064, 30);
  row<L>(r, 4304, 2464, 6, 0, 32);
  row<L>(r, 5024, 256, 6, 0, 32);
  row<L>(r, 5024, 544, 5, 0, 32);
  row<L>(r, 5504, 2752, 34, 0, 32);
  row<L>(r, 6368, 1472, 28, 0, 32);
  row<L>(r, 6368, 2432, 8, 0, 32);
  row<L>(r, 6368, 2816, 19, 0, 32);
  row<L>(r, 6368, 3584, 17, 0, 32);
  row<R>(r, 3536, 1760, 14, 0, 32);
  row<R>(r, 3536, 2304, 9, 0, 32);
  row<R>(r, 3536, 2656, 9, 0, 32);
  row<R>(r, 3536, 3008, 8, 0, 32);
  row<R>(r, 3536, 3392, 16, 0, 32);
  row<R>(r, 5088, 736, 3, 0, 32);
  row<R>(r, 5600, 1472, 15, 0, 32);
  row<R>(r, 5600, 2048, 23, 0, 32);
  row<R>(r, 5600, 3008, 17, 0, 32);
  row<R>(r, 5600, 3616, 7, 0, 32);
  row<U>(r, 4800, 800, 3);
  row<U>(r, 5120, 800, 6);
  row<U>(r, 4720, 2304, 7);
  row<U>(r, 3600, 3936, 8);
  row<U>(r, 3984, 3936, 14);
  row<U>(r, 4496, 3936, 1);
  row<U>(r, 6208, 4576, 5);
}

}  // namespace

QLMR_ROOM(rStarLevel5) {
  frame(r, 7000, 5000);
  r.views[0].hborder = 400;
  r.views[0].vborder = 304;
  r.place<objMirvoStarStageBG>(0, 0, [](objMirvoStarStageBG& b) {
    b.base_col_hsv = {0.525, 0.55, 1};
    b.hue_increment = -0.02;
    b.sat_increment = -0.13;
    b.val_increment = 0;
  });
  renderer(r, sprStarLevel5BlockTexture, 0.25, -0.25);
  r.place<objStarCamera>(32, 0);
  r.place<objPlayMusic>(32, 32, [](objPlayMusic& m) { m.BGM = musStarStage5; });
  cameraAreas(r);
  corridor(r);
  shaft(r);
  hall(r);
  walled(r);
  top(r);
  spikeLining(r);
  // Always the fire theme on entry; the walls and lava take it without a burst.
  r.creation_code = [] {
    global.trigger[0] = 0;
    global.trigger[1] = 0;
    global.theme = 0;
    scrTulmoObjectEventUser(objTulmoEnemy_1::kIndex, 0);
    scrTulmoObjectEventUser(objTulmoEnemy_2::kIndex, 0);
    scrTulmoObjectEventUser(objTulmoLavaWall_H::kIndex, 2);
    scrTulmoObjectEventUser(objTulmoIceWall_H::kIndex, 2);
    scrTulmoObjectEventUser(objTulmoLavaWall_V::kIndex, 2);
    scrTulmoObjectEventUser(objTulmoIceWall_V::kIndex, 2);
    scrTulmoObjectEventUser(objTulmoVineR::kIndex, 0);
    scrTulmoObjectEventUser(objTulmoVineL::kIndex, 0);
    scrTulmoObjectEventUser(objTulmoFinalSegment_Top::kIndex, 0);
    scrTulmoObjectEventUser(objTulmoFinalSegment_Depth::kIndex, 0);
    with<objTulmoStarStageBackground>([](objTulmoStarStageBackground& b) { b.alpha = 0.4; });
  };
}
