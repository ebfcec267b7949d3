// Neon Relay, the third star stage: one 7000-pixel room. The start corridor
// and its laser gallery (area 1) lead to three water screens (areas 5 to 7)
// over one pool whose level triggers raise and setters snap; down through the
// low-gravity shaft to the first boat (area 2), up the platform column to the
// diamond screen (area 3), and down to the second boat and the exit (area 4).
#include "assets/ids/brumolt.h"
#include "assets/ids/doxenulvy.h"
#include "assets/ids/ruvo.h"
#include "assets/ids/star.h"
#include "assets/ids/trelk.h"
#include "engine/engine.h"
#include "gimmicks/block_simple.h"
#include "gimmicks/field_refreshers.h"
#include "gimmicks/field_stars.h"
#include "gimmicks/field_vines.h"
#include "gimmicks/hazard_cherries.h"
#include "gimmicks/hazard_lasers.h"
#include "gimmicks/hazard_sheep.h"
#include "gimmicks/hazard_spikes.h"
#include "frame/objPlayMusic.h"
#include "player/objPlayer.h"
#include "stageflow/objItems.h"
#include "stageflow/objSave.h"
#include "stageflow/objWarpStageClear.h"
#include "stageflow/objWarps.h"
#include "stages/brumolt/objBrumoltDiamond.h"
#include "stages/brumolt/spikes.h"
#include "stages/decorations.h"
#include "stages/doxenulvy/killers.h"
#include "stages/doxenulvy/light.h"
#include "stages/doxenulvy/platforms.h"
#include "stages/doxenulvy/water.h"
#include "stages/mabbock/ice.h"
#include "stages/ruvo/objects.h"
#include "stages/trelk/shadow.h"
#include "star/background.h"
#include "star/level3/boats.h"
#include "star/camera.h"
#include "star/renderer.h"
#include "star/room_kit.h"
#include "star/level3/shadow_pickups.h"
#include "star/shadow_spikes.h"

using namespace engine;
using namespace starroom;

namespace {

using U = objMirvoShadowSpikeU;
using D = objMirvoShadowSpikeD;
using L = objMirvoShadowSpikeL;
using R = objMirvoShadowSpikeR;

void skinnedSave(RoomDef& r, double x, double y, int sprite) {
  r.place<objSave>(x, y, [sprite](objSave& s) { s.sprite_index = sprite; });
}
void gate(RoomDef& r, double x1, double y1, double x2, double y2) {
  r.place<objRuvoBlocked>(x1, y1);
  r.place<objRuvoBlocked>(x2, y2);
}
void killer(RoomDef& r, double x, double y, double w, double h) { hiddenKiller(r, x, y, w / 32, h / 32); }
void refresher(RoomDef& r, double x, double y) {
  r.place<objJumpRefresher>(x, y, [](objJumpRefresher& j) { j.sprite_index = sprTrelkjumpref; });
}
void key(RoomDef& r, double x, double y, double trg) {
  r.place<objMabbockKey>(x, y, [trg](objMabbockKey& k) { k.trg = trg; });
}
void cage(RoomDef& r, double x, double y, double trg) {
  r.place<objMabbockCage>(x, y, [trg](objMabbockCage& c) { c.trg = trg; });
}
template <class T>
void sheep(RoomDef& r, double x, double y) {
  r.place<T>(x, y, [](T& s) {
    s.xp = 0;
    s.yp = 0;
  });
}
// A killer slope turned by `angle` degrees (0: rising to the right on a floor).
void slope(RoomDef& r, double x, double y, double angle) { r.place<objDoxen_KillSlope>(x, y).angle = angle; }
void pathCherry(RoomDef& r, double x, double y, int path, double pos, bool vanish) {
  r.place<objDoxen_Cherry>(x, y, [=](objDoxen_Cherry& c) {
    c.path_start(path, 2, 1, true);
    c.path_position = pos;
    if (vanish) c.instance_destroy();
  });
}

// ---- Area 1: the start corridor and the laser gallery -------------------------------------
void area1(RoomDef& r) {
  blocks(r, 96, 384, 448, 224, 2);  // the corridor's ceiling
  for (double x = 128; x <= 416; x += 32) slope(r, x, 608, 180);
  block(r, 96, 608, 32, 160);
  blocks(r, 96, 768, 608, 208, 2);  // its floor
  gate(r, 448, 704, 448, 736);
  blocker(r, 448, 736);
  skinnedSave(r, 512, 736, sprRuvoSave);
  for (double x = 544; x <= 672; x += 32)
    for (double y = 608; y <= 736; y += 32) {
      bool skip = (x == 672 && y == 608) || (x == 544 && y == 704) || (x == 576 && y == 704) ||
                  (x == 544 && y == 736) || (x == 576 && y == 736);
      if (!skip) r.place<objHighSpeedField>(x, y);
    }
  // The dip with the triple-jump star, under the gallery's mouth.
  // Its floor sits four pixels under the corridor's, just deep enough that the
  // Kid standing in it touches the star: his three jumps then clear the
  // munchers at the gallery's mouth and top out level with the lower switch,
  // with room for a jump pressed a step early or late; from a deeper dip he
  // topped out at the switch's lower edge.
  block(r, 704, 772, 32, 204);
  r.place<objTripleJumpStar>(720, 784);
  // The gallery: low gravity over a floor of munchers, three laser columns
  // that the two switches turn, and the lasers over the shaft down.
  block(r, 544, 384, 512, 96);
  block(r, 608, 480, 32, 64);
  r.place<objLaserSwitch>(640, 480);
  r.place<objLaserSwitch>(640, 512);
  for (double y = 480; y <= 608; y += 32) {
    r.place<objLaserOffV>(736, y);
    r.place<objLaserOnV>(832, y);
    r.place<objLaserOffV>(928, y);
  }
  for (double x = 736; x <= 928; x += 32)
    for (double y = 480; y <= 608; y += 32) r.place<objLowGravityField>(x, y);
  block(r, 736, 640, 256, 336);
  // A shelf over the munchers where the Kid lands after the first shot: his
  // three jumps are spent at the mouth, so from here he turns the far column
  // off, walks through it and turns the shaft's lasers off before the drop.
  block(r, 800, 592, 192, 16);
  for (double x = 736; x <= 960; x += 32) r.place<objStarStageMuncher>(x, 608);
  r.place<objLaserOnH>(992, 640);
  r.place<objLaserOnH>(1024, 640);
  gate(r, 992, 704, 1024, 704);
  block(r, 992, 768, 128, 96);
  killer(r, 96, 976, 842, 16);
}

// ---- Area 5: the first water screen and the pool under it -------------------------------------
void area5(RoomDef& r) {
  // The killer slopes and water cherries between the shaft and the vine wall.
  block(r, 1056, 384, 256, 256);
  // The ledge at the shaft's foot reaches two cells into the pit, so a jump and
  // a double jump carry the Kid over the rest to the wall-jump below the gate;
  // the two slopes it covers hang from the ceiling instead, closing it up to
  // the middle.
  block(r, 992, 864, 320, 112);
  for (double x = 1120; x < 1312; x += 32) slope(r, x, 832, 0);
  for (double x = 1088; x < 1312; x += 64) slope(r, x, 672, 180);
  for (double x : {1120.0, 1184.0}) slope(r, x, 672, 180);
  // The cherries frame one line over the pit: off the ledge's end, under the
  // ceiling, a double jump past the low ones to the wall-jump.
  for (auto [cx, cy] : {std::pair{1088.0, 728.0}, {1160, 752}, {1192, 684}, {1208, 792}, {1240, 744}, {1280, 796}})
    r.place<objDoxen_Cherry>(cx, cy);
  r.place<objSingleJumpStar>(1152, 808);
  gate(r, 1312, 672, 1312, 704);
  blocks(r, 1312, 736, 32, 528, 2);
  r.place<objWalljumpR>(1312, 736, [](objWalljumpR& w) {
    w.sprite_index = sprRuvoWalljumpR;
    w.depth = -201;
  });
  // The screen's floor with its save; the sheep that open the way right. The
  // floor stops a cell short of the wall, so the green sheep shows in the gap
  // and the Kid can drop onto it: its spikes gone, he jumps the red column.
  block(r, 1376, 736, 192, 32);
  skinnedSave(r, 1440, 704, sprRuvoSave);
  blocker(r, 1360, 704);
  blocker(r, 1520, 704);
  sheep<objSheepBlockG>(r, 1344, 768);
  for (double y = 608; y <= 704; y += 32) {
    sheep<objSheepSpikeG>(r, 1600, y);
    sheep<objSheepSpikeR>(r, 1568, y);
  }
  r.place<objSheepBlockR>(1648, 480, [](objSheepBlockR& s) {
    s.depth = -201;
    s.xp = 0;
    s.yp = 0;
  });
  // Up through warp 0 to the top ledge, over the bouncing cherries and the
  // sideways platform to the red sheep; warp 3 drops into the pool.
  r.place<objColoredWarp>(1392, 480, [](objColoredWarp& w) { w.num = 0; });
  r.place<objColoredWarp>(1392, 656, [](objColoredWarp& w) { w.num = 0; });
  r.place<objColoredWarp>(1488, 656, [](objColoredWarp& w) { w.num = 3; });
  r.place<objColoredWarp>(1520, 800, [](objColoredWarp& w) { w.num = 3; });
  block(r, 1344, 512, 128, 32);
  blocks(r, 1344, 384, 480, 32, 2);  // the screen's ceiling
  row<D>(r, 1472, 416, 5);
  r.place<objCherryBounce>(1464, 496, [](objCherryBounce& c) {
    c.vspeed = -3;
    c.sprite_index = sprCherryWhite;
  });
  r.place<objCherryBounce>(1504, 496, [](objCherryBounce& c) {
    c.vspeed = 3;
    c.sprite_index = sprCherryWhite;
  });
  scaled<objSidewaysPlatform>(r, 1560, 448, 1, 3);
  block(r, 1632, 512, 64, 32);
  // The pool: its waters, the strip that kills at their first level, the two
  // triggers, the cherries, refresher and key in it.
  r.place<objDoxen_ShaderWater>(1344, 1008).xscale = 7;
  r.instances.back().yscale = 7;
  r.place<objDoxen_ShaderWater>(1600, 1008).xscale = 18.0645;
  r.instances.back().yscale = 7;
  killer(r, 1344, 1008, 1280, 16);
  r.place<objDoxen_WaterTrigger>(1536, 928, [](objDoxen_WaterTrigger& t) {
    t.riseAmt = 240;
    t.riseSpeed = 2;
    if (audio_is_playing(sndDoxen_Gear)) audio_stop_sound(sndDoxen_Gear);
  });
  r.place<objDoxen_WaterTrigger>(1584, 1072, [](objDoxen_WaterTrigger& t) {
    t.riseAmt = -240;
    t.riseSpeed = 2;
  });
  for (double x = 1352; x <= 1448; x += 32) r.place<objDoxen_Cherry>(x, 872);
  r.place<objDoxen_Cherry>(1536, 872);
  r.place<objDoxen_Cherry>(1536, 872);
  refresher(r, 1472, 872);
  key(r, 1607, 864, 2);
  blocks(r, 1344, 1232, 896, 32, 2);
  row<U>(r, 1344, 1200, 26);  // the pool's bed, out of reach under the strip
}

// ---- Area 6: the second water screen ---------------------------------------------------------
void area6(RoomDef& r) {
  gate(r, 1632, 672, 1632, 704);
  scaled<objStarSetWaterLevel>(r, 1648, 624, 4, 3, [](objStarSetWaterLevel& s) { s.waterY = 768; });
  block(r, 1632, 736, 32, 32);
  block(r, 1632, 768, 224, 32);
  skinnedSave(r, 1696, 704, sprTrelkSave);
  blocker(r, 1632, 704);
  blocker(r, 1744, 704);
  for (double x : {1664.0, 1696.0, 1728.0}) r.place<objStarStageMuncher>(x, 736, [](objStarStageMuncher& m) { m.moveUp = 1; });
  block(r, 1760, 736, 96, 32);
  r.place<objStarStageMuncher>(1760, 704);
  r.place<objStarStageMuncher>(1792, 704);
  r.place<objStarStageMuncher>(1824, 680);
  r.place<objStarStageMuncher>(1936, 640).yscale = -1;
  r.place<objStarGiveShadow>(1776, 672, [](objStarGiveShadow& g) { g.munchersMoveUp = 1; });
  pathCherry(r, 1696, 864, pathStar3Rectangle, 0, false);
  pathCherry(r, 1728, 864, pathStar3Rectangle, 0.25, false);
  pathCherry(r, 1760, 864, pathStar3Rectangle, 0.5, false);
  pathCherry(r, 1792, 864, pathStar3Rectangle, 0.75, false);
  key(r, 1828, 608, 0);
  cage(r, 1856, 704, 0);
  for (double y : {608.0, 640.0, 672.0}) cage(r, 1888, y, 0);
  for (double y : {768.0, 800.0, 832.0}) cage(r, 1856, y, 1);
  for (double y : {912.0, 944.0, 976.0}) r.place<objDoxen_Cherry>(1856, y);
  block(r, 1888, 704, 96, 32);
  block(r, 1888, 736, 32, 160);
  blocks(r, 1824, 384, 448, 32, 2);
  row<D>(r, 1920, 416, 3);
  // A stepping stone over the munchers, from which the Kid reaches key 0.
  block(r, 1792, 640, 32, 32);
}

// ---- Area 7: the third water screen and the low-gravity shaft ------------------------------
void area7(RoomDef& r) {
  key(r, 2032, 656, 1);
  block(r, 1984, 704, 96, 32);
  cage(r, 2080, 672, 2);
  cage(r, 2080, 704, 2);
  scaled<objStarSetWaterLevel>(r, 2112, 624, 5, 3, [](objStarSetWaterLevel& s) { s.waterY = 768; });
  gate(r, 2112, 672, 2112, 704);
  // The floor leaves a cell open by the wall: the Kid drops through it onto
  // the ledge at key 3 and climbs back by the ledge under the floor's end.
  block(r, 2080, 736, 128, 32);
  block(r, 2240, 736, 192, 32);
  block(r, 2208, 928, 32, 16);
  block(r, 2176, 832, 32, 16);
  skinnedSave(r, 2176, 704, sprTrelkSave);
  blocker(r, 2112, 704);
  blocker(r, 2240, 704);
  refresher(r, 2144, 928);
  key(r, 2214, 900, 3);
  block(r, 2240, 768, 32, 496);
  r.place<objSingleJumpStar>(2320, 640);
  r.place<objSingleJumpStar>(2320, 672);
  r.place<objStarGiveShadow>(2352, 672);
  for (double y = 672; y <= 800; y += 32) cage(r, 2432, y, 3);
  block(r, 2432, 832, 96, 160);
  block(r, 2272, 384, 256, 288);
  // The shaft beyond the cages: low gravity nearly everywhere, spikes on its walls.
  for (double x = 2528; x <= 2720; x += 32)
    for (double y = 416; y <= 928; y += 32) {
      bool skip = (x == 2528 && y == 416) || (x == 2720 && y == 416) || (x == 2624 && y == 928);
      if (!skip) r.place<objLowGravityField>(x, y);
    }
  block(r, 2528, 384, 256, 32);
  block(r, 2752, 416, 32, 544);
  row<L>(r, 2720, 512, 5, 0, 64);
  for (double y = 480; y <= 928; y += 64) slope(r, 2720, y, 90);
  for (double y = 448; y <= 640; y += 64) slope(r, 2528, y, 270);
  block(r, 2528, 960, 160, 32);
  gate(r, 2688, 960, 2720, 960);
}

// ---- Area 2: the first boat section ----------------------------------------------------------
void area2(RoomDef& r) {
  scaled<objDoxen_ShaderWater>(r, 2192, 1536, 130, 2, [](objDoxen_ShaderWater& w) {
    w.starStage3Static = 1;
    w.y += 4;
  });
  killer(r, 2640, 1616, 3840, 16);
  killer(r, 2632, 992, 16, 608);
  killer(r, 4104, 992, 16, 608);
  r.place<objStarStage3Boat>(2736, 1536, [](objStarStage3Boat& b) { b.index = 1; });
  r.place<objDoxen_Save>(2720, 1488);
  blocker(r, 2688, 1488);
  blocker(r, 2752, 1488);
  r.place<objStarBoatDiamod>(2720, 1424, [](objStarBoatDiamod& d) { d.index = 1; });
  r.place<objTobbShootIndicator>(2720, 1424).xscale = -1;
  r.place<objStarYuyuko>(3376, 1120, [](objStarYuyuko& y) { y.index = 1; });
  // The lane's roof hangs in three teeth whose spikes stop just above the
  // diamond: under a tooth only a short hop shoots it, a full jump dies, so
  // each hit is read against the roof over the Kid at that moment. Spike
  // bars hang between the teeth, low enough to meet a full jump followed by
  // a second one.
  block(r, 2784, 992, 1184, 32);
  block(r, 2944, 1024, 128, 368);
  block(r, 3488, 1024, 192, 368);
  block(r, 3776, 1024, 64, 368);
  row<D>(r, 2944, 1392, 4);
  row<D>(r, 3488, 1392, 6);
  row<D>(r, 3776, 1392, 2);
  // The long gap leaves the attacker in the open.
  for (auto [x, n] : {std::pair{2816.0, 4}, {3072, 13}, {3680, 3}, {3840, 4}}) row<D>(r, x, 1344, n);
  // The platform climb at the end: a spike column lines its left side down
  // from the roof to the spike bar, and a fall from the boat's end or the
  // first platforms meets the spikes on the bed below them.
  for (double y = 928; y <= 1408; y += 96) r.place<objMovingPlatform>(4000, y);
  row<U>(r, 3904, 1024, 10, 0, 32);
  row<U>(r, 3744, 1584, 10);
  block(r, 4064, 992, 32, 576);
  scaled<objStarYuyukoState0>(r, 3968, 944, 3.09677, 1.5, [](objStarYuyukoState0& s) { s.index = 1; });
}

// ---- Area 3: the diamond screen ----------------------------------------------------------------
void area3(RoomDef& r) {
  blocks(r, 3920, 384, 800, 32, 3);
  block(r, 3920, 416, 32, 512);
  row<R>(r, 3952, 448, 3, 0, 32);
  block(r, 4032, 832, 400, 144);
  gate(r, 4048, 768, 4048, 800);
  blocker(r, 4048, 800);
  skinnedSave(r, 4112, 800, sprTrelkSave);
  blocker(r, 4176, 800);
  r.place<objStarGiveShadow>(4128, 752);
  r.place<objBrumoltDiamond>(4080, 608, [](objBrumoltDiamond& d) {
    d.times = 1;
    d.posx[0] = d.x;
    d.posy[0] = d.y;
    d.spd[0] = 32;
    d.posx[1] = d.x;
    d.posy[1] = d.y - 96;
    d.spd[1] = 32;
  });
  r.place<objBrumoltTrigger2>(4080, 608, [](objBrumoltTrigger2& t) { t.trg = 1; });
  r.place<objBrumoltTrigger2>(4080, 512, [](objBrumoltTrigger2& t) { t.trg = 2; });
  r.place<objBrumoltSpikeUp>(4432, 832, [](objBrumoltSpikeUp& s) {
    s.trg = 1;
    s.yScalar = -1;
  });
  r.place<objBrumoltSpikeDown>(4432, 736, [](objBrumoltSpikeDown& s) {
    s.trg = 1;
    s.yScalar = 1;
  });
  r.place<objBrumoltSpikeDown>(4432, 736, [](objBrumoltSpikeDown& s) {
    s.trg = 2;
    s.yScalar = 1;
  });
  r.place<objBrumoltSpikeUp>(4432, 832, [](objBrumoltSpikeUp& s) {
    s.trg = 2;
    s.yScalar = -1;
  });
  block(r, 4432, 864, 160, 112);
  // Both spike pairs close the same cells, so wherever the diamond stands the
  // column at x 4432 is shut: the way on is over it. A shelf under the slow
  // fields carries the Kid past the floor's spikes at a crawl, and its last
  // cell, clear of the fields, is his run-up for the jump over the column.
  block(r, 4400, 416, 64, 192);
  block(r, 4240, 736, 192, 16);
  for (double x = 4240; x <= 4368; x += 32)
    for (double y : {672.0, 704.0}) r.place<objLowSpeedField>(x, y);
  row<U>(r, 4240, 800, 5);
  killer(r, 4080, 976, 48, 16.5);
  block(r, 4656, 416, 64, 576);
  gate(r, 4592, 960, 4624, 960);
}

// ---- Area 4: the second boat section and the exit -------------------------------------------
void area4(RoomDef& r) {
  killer(r, 4536, 992, 16, 608);
  killer(r, 6008, 992, 16, 608);
  r.place<objStarStage3Boat>(4640, 1536, [](objStarStage3Boat& b) { b.index = 2; });
  r.place<objDoxen_Save>(4624, 1488);
  blocker(r, 4592, 1488);
  blocker(r, 4656, 1488);
  r.place<objStarBoatDiamod>(4624, 1424, [](objStarBoatDiamod& d) { d.index = 2; });
  r.place<objStarYuyuko>(5296, 1120, [](objStarYuyuko& y) { y.index = 2; });
  blocks(r, 4720, 992, 1024, 32, 4);
  for (double x = 5424; x <= 5520; x += 32) slope(r, x, 1024, 180);
  row<D>(r, 4752, 1024, 21, 32);
  // The landing at the end: the crystal star between spikes, the triple-jump
  // star and the refreshers zigzagging up to the warp in a chimney of spikes.
  block(r, 5744, 1504, 256, 96);
  for (double x : {5808.0, 5840.0, 5872.0}) r.place<U>(x, 1472);
  for (double x : {5728.0, 5856.0}) row<U>(r, x, 1216, 6, 0, 32);
  r.place<objMirvoCrystalStar>(5792, 1472, [](objMirvoCrystalStar& s) { s.starNum = 2; });
  r.place<objTripleJumpStar>(5792, 1376);
  for (auto [x, y] : {std::pair{5776.0, 1152.0}, {5808, 1184}, {5776, 1216}, {5808, 1248}, {5776, 1280}, {5808, 1312}})
    refresher(r, x, y);
  scaled<objWarpStageClear>(r, 5760, 1072, 2, 2);
  block(r, 5744, 992, 256, 32);
  block(r, 5904, 1024, 96, 480);
  for (double y = 1024; y <= 1120; y += 32) slope(r, 5872, y, 90);
  pathCherry(r, 5648, 1168, pathStar3End, 0, true);
  pathCherry(r, 5680, 1168, pathStar3End, 0.333, true);
  pathCherry(r, 5712, 1168, pathStar3End, 0.666, true);
}

void cameraAreas(RoomDef& r) {
  area(r, 96, 384, 84, 1, 1, 0, 19);
  area(r, 1024, 384, 25, 1, 5, 0, 19);
  area(r, 1472, 384, 25, 1, 6, 0, 19);
  area(r, 1984, 384, 25, 1, 7, 0, 19);
  area(r, 2656, 992, 45, 1, 2, 0, 19);
  area(r, 3920, 384, 25, 1, 3, 0, 19);
  area(r, 4560, 992, 45, 1, 4, 0, 19);
  trigger(r, 128, 624, 14, 4, 1);
  trigger(r, 1344, 656, 6, 2, 5);
  trigger(r, 1648, 656, 4, 2, 6);
  trigger(r, 2112, 656, 5, 2, 7);
  trigger(r, 2688, 1008, 2, 1, 2);
  trigger(r, 2688, 1440, 3, 2, 2);
  trigger(r, 3968, 1008, 3, 1, 2);
  trigger(r, 3968, 960, 3, 1, 3);
  trigger(r, 4080, 752, 3, 2, 3);
  trigger(r, 4576, 1008, 3, 1, 4);
  trigger(r, 4592, 1456, 3, 2, 4);
}

}  // namespace

QLMR_ROOM(rStarLevel3) {
  frame(r, 7000, 2000);
  r.views[0].hborder = 400;
  r.views[0].vborder = 304;
  sky(r, {0.7, 0.5, 0.7}, 0.0275, -0.2);
  renderer(r, sprStarLevel3BlockTexture, 0.5, 0);
  r.place<objStarCamera>(32, 0);
  r.place<objPlayMusic>(32, 32, [](objPlayMusic& m) { m.BGM = musStarStage3; });
  r.place<objDoxen_WaterLevel>(80, 0);
  r.place<objDoxen_BreathHandler>(96, 0);
  r.place<objDoxen_WaterShaderHandler>(112, 0);
  r.place<objDoxen_WaterMarker>(128, 0);
  r.place<objTrelkShadowTrail>(144, 0);
  r.place<objPlayerStart>(160, 736);
  cameraAreas(r);
  area1(r);
  area5(r);
  area6(r);
  area7(r);
  area2(r);
  area3(r);
  area4(r);
}
