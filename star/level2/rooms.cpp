// Grapple Garden, the second star stage: one 6000-pixel room in six camera
// areas. The Kid starts at the bottom right, runs left along the bottom
// (areas 1 to 3: swinging Yoshis over a spike pit, the red sheep screen, the
// long crossing with the grapple under the cherry columns), climbs at the left
// end (area 4) and runs right along the top (areas 5 and 6) to the crystal
// star. The pits and ceilings around the areas are lined with killer strips.
#include "assets/ids/gesk.h"
#include "assets/ids/hazards.h"
#include "assets/ids/star.h"
#include "engine/engine.h"
#include "gimmicks/block_simple.h"
#include "gimmicks/field_gravity.h"
#include "gimmicks/field_refreshers.h"
#include "gimmicks/field_stars.h"
#include "gimmicks/hazard_jumpspikes.h"
#include "gimmicks/hazard_muncher.h"
#include "gimmicks/hazard_pastel.h"
#include "gimmicks/hazard_sheep.h"
#include "gimmicks/hazard_spikes.h"
#include "gimmicks/hazard_togglespikes.h"
#include "player/objPlayer.h"
#include "stageflow/objItems.h"
#include "stageflow/objSave.h"
#include "stageflow/objWarpStageClear.h"
#include "stages/gesk/killers.h"
#include "stages/gubbs/cherries.h"
#include "stages/gubbs/platforms.h"
#include "stages/guk/blocks.h"
#include "stages/guk/killers.h"
#include "stages/guk/signs.h"
#include "stages/wimbola/wimbo_blocks.h"
#include "star/background.h"
#include "star/camera.h"
#include "star/free_roam_eye.h"
#include "star/level2/grapple.h"
#include "star/music_intro.h"
#include "star/level2/objStarDestroyer.h"
#include "star/level2/orbits.h"
#include "star/renderer.h"
#include "star/room_kit.h"
#include "star/shadow_spikes.h"

using namespace engine;
using namespace starroom;

namespace {

using U = objMirvoShadowSpikeU;
using D = objMirvoShadowSpikeD;
using L = objMirvoShadowSpikeL;
using R = objMirvoShadowSpikeR;

// A killer strip of w by h pixels, drawn only where it lies outside every area.
void killer(RoomDef& r, double x, double y, double w, double h, bool hidden) {
  if (hidden)
    hiddenKiller(r, x, y, w / 32, h / 32);
  else
    scaled<objKillerBlock>(r, x, y, w / 32, h / 32);
}
void hiddenDestroyer(RoomDef& r, double x, double y) {
  r.place<objStarDestroyer>(x, y, [](objStarDestroyer& d) { d.visible = false; });
}
void pendulum(RoomDef& r, double x, double y, double maxAngle, bool halfAhead = false) {
  r.place<objYoshiGrapplingHook>(x, y, [=](objYoshiGrapplingHook& h) {
    h.maxAngle = maxAngle;
    if (halfAhead) h.t += std::floor(h.period / 2);
  });
}
template <class T>
void orbit(RoomDef& r, double x, double y, double n, double dt, double motion, double radius) {
  r.place<T>(x, y, [=](T& o) {
    o.numCherries = n;
    o.dt = dt;
    o.motion = motion;
    o.radius = radius;
    o.t = 0;
  });
}
void rainbowCherry(RoomDef& r, double x, double y) {
  r.place<objGubbCherry1>(x, y, [](objGubbCherry1& c) { c.image_blend = make_color_hsv(irandom(255), 255, 255); });
}
template <class T>
void sheep(RoomDef& r, double x, double y, double group) {
  r.place<T>(x, y, [group](T& s) {
    s.xp = group;
    s.yp = group;
  });
}
template <class T>
void jumpSpike(RoomDef& r, double x, double y, int sprite) {
  r.place<T>(x, y, [sprite](T& s) { s.sprite_index = sprite; });
}
template <class T>
void pastel(RoomDef& r, double x, double y, int sprite, double waterSpeed) {
  r.place<T>(x, y, [=](T& p) {
    p.sprite_index = sprite;
    p.destroy = 1;
    if (waterSpeed > 0) p.waterSpeed = waterSpeed;
  });
}
void sign(RoomDef& r, double x, double y, const char* text) {
  r.place<objDravelSign>(x, y, [text](objDravelSign& s) {
    s.text = text;
    s.activation_distance = 16;
  });
}
// The riding stage's Yoshi killer, placed by name: it comes with that stage.
void yoshiKiller(RoomDef& r, double x, double y) {
  int o = object_get_index("objGribInstaYoshiMurder");
  if (o >= 0) r.place_index(o, x, y);
}

// A block hanging from a ceiling, spiked on both sides.
void stalactite(RoomDef& r, double x, double y, int cells) {
  block(r, x, y, 32, 32.0 * cells);
  row<L>(r, x - 32, y, cells, 0, 32);
  row<R>(r, x + 32, y, cells, 0, 32);
}

constexpr const char* kLengthSign = "Once you are grappled, hold Up and Down to change length";

// ---- Area 1: from the start westwards over the pit of swinging Yoshis -----------------
void area1(RoomDef& r) {
  block(r, 5552, 1024, 48, 608);   // the right wall
  block(r, 5200, 1328, 352, 304);  // the start floor
  block(r, 5040, 1296, 160, 336);  // the step up to the save
  save(r, 5104, 1264);
  blocker(r, 5168, 1264);
  block(r, 5184, 1024, 368, 96);  // low ceiling over the start
  // The pit: shadow spikes along its floor, the Yoshis swinging over it and
  // the bamboo platforms between them.
  block(r, 4176, 1600, 864, 32);
  for (double x : {4272, 4320, 4368, 4416, 4464, 4512, 4608, 4640, 4736, 4768, 4864, 4912, 4960, 5008})
    r.place<U>(x, 1568);
  pendulum(r, 4784, 1232, 20);
  pendulum(r, 4656, 1344, 20);
  r.place<objPlatformFallGubb>(4928, 1440);
  r.place<objPlatformFallGubb>(4480, 1520);
  r.place<objPlatformRiseGubb>(4336, 1552);
  // Posts to rest on between the swings, spiked on their flanks.
  block(r, 4560, 1408, 32, 192);
  block(r, 4816, 1488, 32, 112);
  block(r, 4688, 1520, 32, 80);
  block(r, 4720, 1024, 320, 64);  // the ceiling over the swings
  row<D>(r, 4736, 1088, 9);
  stalactite(r, 4400, 1024, 4);
  // The far side: up onto the ledge into area 2.
  block(r, 4176, 1328, 96, 272);
  row<L>(r, 4144, 1424, 3, 0, 32);
}

// ---- Area 2: one screen of sheep, Yoshis and a ceiling of small killers --------------
void area2(RoomDef& r) {
  block(r, 3936, 1328, 240, 32);
  block(r, 3936, 1360, 32, 144);
  save(r, 4064, 1296);
  blocker(r, 4128, 1296);
  // The red sheep: the single block hangs over the ledge's end; touching any
  // one brings down all nine, the column that walls off the left side too.
  sheep<objSheepBlockR>(r, 3936, 1264, 0);
  for (int i = 0; i < 8; ++i) sheep<objSheepBlockR>(r, 3664, 1232 + 32 * i, 0);
  pendulum(r, 3808, 1232, 25, true);
  pendulum(r, 3728, 1232, 25);
  // The small killers in the upper half, scattered where a high jump goes.
  for (int i = 0; i < 63; ++i) {
    double gx = 3392 + 16 * ((i * 37) % 48), gy = 896 + 16 * ((i * 11) % 14);
    r.place<objGesk_SpikeNo>(gx + (i % 3) * 5, gy + (i % 4) * 3);
  }
  block(r, 3376, 880, 800, 16);  // the screen's top edge
  // The left side: the rising platform, the jump spikes and the refresher.
  scaled<objPlatformRiseGubb>(r, 3568, 1376, 3, 1);
  jumpSpike<objJumpSpike_RightIn>(r, 3376, 1232, sprRedRight);
  jumpSpike<objJumpSpike_RightIn>(r, 3536, 1136, sprRedRight);
  jumpSpike<objJumpSpike_RightIn>(r, 3536, 1264, sprRedRight);
  jumpSpike<objJumpSpike_RightOut>(r, 3568, 1200, sprRedRight);
  jumpSpike<objJumpSpike_LeftIn>(r, 3536, 1136, sprRedLeft);
  r.place<objJumpRefresher>(3472, 1168);
  block(r, 3440, 1296, 96, 32);
  block(r, 3504, 1104, 32, 96);
  row<U>(r, 3536, 1472, 5);
  row<U>(r, 3760, 1472, 6);
  block(r, 3696, 1424, 32, 64);  // a post under the second swing
  blocks(r, 3536, 1488, 400, 16, 2);
  block(r, 3376, 896, 32, 160);
  row<R>(r, 3408, 928, 4, 0, 32);
  row<L>(r, 3344, 928, 4, 0, 32);
}

// ---- Area 3: the long crossing westwards, grapple in hand -----------------------------
void area3(RoomDef& r) {
  // The right end: the save, the first grapple and the pocket with the eye.
  block(r, 3216, 1328, 224, 128);
  save(r, 3264, 1296);
  blocker(r, 3184, 1296);
  blocker(r, 3328, 1296);
  scaled<objStarGiveGrapple>(r, 3200, 1280, 2, 2);
  block(r, 3056, 1424, 160, 32);
  sign(r, 3120, 1376, kLengthSign);
  scaled<objMirvoAlwaysActiveBlock>(r, 3152, 1392, 2, 1);  // the eye's pedestal, 64 by 32
  r.place<objMirvoFreeRoamEye>(3184, 1376);
  // Ledges over the pit; the pit's killer strip runs below them.
  block(r, 2976, 1344, 80, 32);
  block(r, 2768, 1312, 112, 32);
  pendulum(r, 2720, 1056, 10);
  for (int i = 0; i < 7; ++i) yoshiKiller(r, 2640, 1248 + 32 * i);
  r.place<objGUKMovingBlockH>(2560, 1280, [](objGUKMovingBlockH& b) { b.spd = -2; }).xscale = 2;
  r.instances.back().yscale = 2;
  r.place<objGUKSawBlade>(2496, 1120, [](objGUKSawBlade& s) { s.spd = 8; });
  r.place<objGUKSawBlade>(1856, 1136, [](objGUKSawBlade& s) { s.spd = 6; });
  r.place<objGUKSawBlade>(1488, 1072, [](objGUKSawBlade& s) { s.spd = 6; });
  block(r, 2400, 1344, 96, 32);
  block(r, 1952, 1344, 432, 32);  // under both cherry columns
  orbit<objStarInfinity>(r, 2192, 1104, 30, 0.00285714285714286, 5, 110);
  orbit<objStarInfinity>(r, 1488, 1072, 8, -0.00125, 1, 220);
  for (int i = 0; i < 9; ++i) rainbowCherry(r, 2048, 976 + 32 * i);
  for (int i = 0; i < 9; ++i) rainbowCherry(r, 2336, 1024 + 32 * i);
  for (auto [cx, cy] : {std::pair{2384.0, 1232.0}, {2448, 1376}, {2576, 976}, {2720, 1056}, {2736, 1312}, {2784, 992},
                        {2800, 1104}, {2896, 1344}, {2944, 1408}, {3056, 1088}, {3264, 1104}})
    rainbowCherry(r, cx, cy);
  r.place<objStarDestroyer>(1936, 1296);
  block(r, 1696, 1344, 160, 32);
  block(r, 1440, 1344, 160, 32);
  block(r, 1280, 1312, 96, 144);
  stalactite(r, 1200, 832, 4);
  stalactite(r, 2880, 832, 4);
  // The conveyor under the pit, out of every area.
  r.place<objGUKConveryor>(3096, 1576, [](objGUKConveryor& c) { c.spd = -3; }).xscale = -1;
  // The left end, shared with area 4: the way back for the grapple.
  block(r, 1088, 1296, 192, 160);
  block(r, 960, 1280, 128, 176);
  for (int i = 0; i < 9; ++i) r.place<objStarTakeAwayGrapple>(1024, 1008 + 32 * i);
  block(r, 768, 1296, 192, 160);
  save(r, 784, 1264);
  blocker(r, 832, 1264);
  r.place<objStarGiveGrapple>(768, 1248);
  blocks(r, 416, 1328, 352, 128, 2);
  block(r, 416, 1312, 288, 16);
  sign(r, 592, 1280, kLengthSign);
  sign(r, 672, 1280, "Hold Up to grapple upwards");
  scaled<objMirvoAlwaysActiveBlock>(r, 704, 1296, 2, 1);
  r.place<objMirvoFreeRoamEye>(736, 1280);
}

// ---- Area 4: the climb at the left end --------------------------------------------------
void area4(RoomDef& r) {
  r.place<Obj_WimboBlockUp>(720, 1071, [](Obj_WimboBlockUp& b) { b.fenkMaxY = b.y; }).xscale = 3;
  r.instances.back().yscale = 3;
  for (double y : {1136.0, 1168.0, 1200.0}) r.place<Obj_WimboSwitch>(752, y);
  r.place<Obj_WimboSwitch>(560, 928);
  block(r, 880, 1168, 128, 32);
  block(r, 960, 1040, 64, 32);  // a step up towards the falling platforms
  r.place<objSingleJumpStar>(624, 960);
  r.place<objSingleJumpStar>(624, 992);
  row<objDoubleJumpStar>(r, 832, 816, 5, 0, 32);
  for (double x : {880.0, 928.0, 976.0}) r.place<objPlatformFallGubb>(x, 896);
  jumpSpike<objJumpSpike_UpIn>(r, 544, 1008, sprRedUp);
  jumpSpike<objJumpSpike_UpOut>(r, 576, 976, sprRedUp);
  block(r, 416, 1040, 128, 32);
  block(r, 1040, 784, 128, 32);  // the switch ledge
  r.place<Obj_WimboSwitch>(928, 800);
  row<U>(r, 448, 1280, 2);  // by the signs, off the climb
  block(r, 368, 688, 128, 32);
  r.place<Obj_WimboSwitch>(432, 656);
  // The top: cherry rain by the wall, the switcher spikes either side of the
  // spike switches, and the ledge to area 5.
  r.place<objStarCherryRain>(448, 400);
  hiddenDestroyer(r, 432, 720);
  r.place<Obj_WimboSpikeUp>(464, 448);
  r.place<Obj_WimboSpikeDown>(464, 480);
  r.place<Obj_WimboSpikeUp>(464, 512);
  r.place<Obj_WimboSpikeUp2>(560, 448);
  r.place<Obj_WimboSpikeDown2>(560, 480);
  r.place<Obj_WimboSpikeUp2>(560, 512);
  r.place<objSpikeSwitch>(512, 512);
  r.place<objSpikeSwitch>(512, 544);
  block(r, 496, 576, 96, 32);
  // The top ledge; the Kid climbs past its right end (and the take-away
  // column) onto the floor of the way out.
  block(r, 592, 640, 448, 32);
  // The floor of the way out sits 16 pixels under area 5's floor: from the
  // switch ledge a full double jump only just reaches y 640, so it was eased
  // down to leave the jump some slack, with a small step up into area 5.
  block(r, 1104, 656, 64, 32);
  row<D>(r, 640, 672, 12);
  for (double y : {448.0, 480.0, 480.0, 512.0, 544.0, 576.0, 608.0}) r.place<objStarTakeAwayGrapple>(1072, y);
  block(r, 1120, 384, 48, 64);
  // The walls either side of the climb.
  blocks(r, 368, 720, 48, 608, 2);
  block(r, 1104, 816, 64, 400);  // ends above the way in from area 3
  row<L>(r, 1072, 816, 12, 0, 32);
  row<R>(r, 416, 736, 9, 0, 32);
}

// ---- Area 5: one screen of jump spikes, water and switcher spikes ----------------------
void area5(RoomDef& r) {
  block(r, 1168, 640, 160, 160);
  save(r, 1200, 608);
  blocker(r, 1136, 608);
  blocker(r, 1232, 608);
  // Up the left side past the jump spikes.
  jumpSpike<objJumpSpikeDownOut>(r, 1280, 288, sprRedDown);
  jumpSpike<objJumpSpike_UpOut>(r, 1280, 336, sprRedUp);
  jumpSpike<objJumpSpike_DownIn>(r, 1280, 368, sprRedDown);
  pastel<objPastelBlueUp>(r, 1296, 544, sprGesk_PastelBlueUp, 0);
  pastel<objPastelBlueRight>(r, 1360, 624, sprGesk_PastelBlueRight, 1);
  pastel<objPastelBlueRight>(r, 1616, 448, sprGesk_PastelBlueRight, 1);
  hiddenDestroyer(r, 1744, 624);
  // The floor of the screen is a spike pit; refreshers carry the Kid over it.
  block(r, 1328, 768, 592, 32);
  row<U>(r, 1328, 736, 17, 32);
  for (auto [x, y] : {std::pair{1424.0, 560.0}, {1552, 528}, {1680, 560}, {1808, 528}, {1456, 352}})
    r.place<objJumpRefresher>(x, y);
  block(r, 1488, 656, 64, 32);
  r.place<Obj_WimboSpikeLeft2>(1488, 600);
  r.place<Obj_WimboSpikeRight2>(1520, 632);
  r.place<objSpikeSwitch>(1552, 592);
  block(r, 1600, 608, 64, 32);
  jumpSpike<objJumpSpike_UpOut>(r, 1632, 576, sprRedUp);
  jumpSpike<objJumpSpike_DownIn>(r, 1632, 608, sprRedDown);
  jumpSpike<objJumpSpike_UpOut>(r, 1712, 576, sprRedUp);
  r.place<objSpikeSwitch>(1680, 384);
  // Eight pixels above the grid: the rising jump between it and the crossed
  // spikes below had under a step of slack either way.
  r.place<Obj_WimboSpikeUp2>(1744, 504);
  // The crossed switcher spikes before the exit.
  r.place<Obj_WimboSpikeLeft>(1808, 416);
  r.place<Obj_WimboSpikeRight2>(1856, 448);
  r.place<Obj_WimboSpikeLeft2>(1808, 480);
  r.place<Obj_WimboSpikeRight>(1856, 512);
  r.place<Obj_WimboSpikeDown2>(1808, 576);
  r.place<objSpikeSwitch>(1808, 288);
  blocks(r, 1328, 192, 640, 32, 2);  // the screen's ceiling
  row<D>(r, 1392, 224, 8);
  block(r, 1872, 640, 96, 160);
}

// ---- Area 6: the long run along the top to the crystal star -----------------------------
void area6(RoomDef& r) {
  hiddenDestroyer(r, 1968, 448);
  block(r, 1968, 640, 272, 160);
  save(r, 2096, 608);
  blocker(r, 2128, 608);
  r.place<objDotkidSwap>(2224, 640);
  block(r, 2240, 720, 96, 80);  // the dip under the refresher
  r.place<U>(2240, 688);
  r.place<U>(2304, 688);
  r.place<objJumpRefresher>(2288, 656);
  block(r, 2336, 640, 64, 160);
  scaled<objDotkidSwap>(r, 2352, 464, 1, 10);
  // The circling Yoshis and the saws a rider bounces on.
  orbit<objYoshiCircle>(r, 2528, 544, 3, -0.00571428571428571, 1, 80);
  block(r, 2400, 704, 560, 96);
  r.place<objSaw>(2656, 672);
  r.place<objSaw>(2816, 672);
  row<U>(r, 2432, 672, 5);
  row<U>(r, 2864, 672, 2);
  blocks(r, 2960, 640, 640, 160, 2);
  // Figure eights of cherries over the floor, the last one at half speed.
  orbit<objStarInfinity>(r, 3152, 496, 30, 0.00285714285714286, 5, 110);
  orbit<objStarInfinity>(r, 3440, 496, 30, 0.00285714285714286, 5, 110);
  orbit<objStarInfinity>(r, 3808, 592, 30, 0.00142857142857143, 5, 110);
  pastel<objPastelBlueRight>(r, 3568, 560, sprGesk_PastelBlueRight, 2);
  hiddenDestroyer(r, 4048, 560);
  blocks(r, 3600, 640, 512, 160, 2);
  row<D>(r, 3024, 224, 16, 32);
  blocks(r, 2960, 192, 1184, 32, 2);
  stalactite(r, 3296, 224, 2);
  stalactite(r, 3680, 224, 2);
  // The switches that steer the left-moving block, over the booster floor.
  r.place<Obj_WimboSwitch2>(4048, 496);
  r.place<Obj_WimboSwitch>(4112, 496);
  r.place<Obj_WimboBlockLeft>(4240, 528, [](Obj_WimboBlockLeft& b) { b.fenkMaxX = b.x; });
  for (double x : {4112.0, 4144.0, 4176.0, 4272.0, 4304.0, 4336.0}) r.place<objBoosterBlock>(x, 624);
  r.place<objJumpRefresher>(4224, 640);
  for (double y : {624.0, 656.0, 688.0}) sheep<objSheepBlockB>(r, 4240, y, 1);
  block(r, 4112, 656, 128, 144);
  block(r, 4272, 656, 96, 144);
  // Flip on jump: the yellow sheep are the ceiling, the green ones the floor.
  r.place<objVCoinA>(4368, 496);
  block(r, 4368, 640, 288, 160);
  for (double x : {4432.0, 4464.0, 4496.0, 4560.0, 4592.0, 4624.0}) sheep<objSheepBlockY>(r, x, 272, 2);
  for (double x : {4496.0, 4528.0, 4560.0}) sheep<objSheepBlockY>(r, x, 368, 2);
  for (double x : {4624.0, 4656.0, 4688.0, 4720.0}) sheep<objSheepSpikeY>(r, x, 464, 2);
  block(r, 4368, 192, 480, 80);
  for (double x : {4656.0, 4688.0, 4720.0, 4784.0}) sheep<objSheepBlockG>(r, x, 752, 3);
  for (double x : {4752.0, 4816.0}) sheep<objSheepBlockG>(r, x, 544, 3);
  row<U>(r, 4656, 784, 6);
  r.place<objVCoinB>(4848, 720);
  r.place<objPlatformRiseGubb>(4848, 752);
  // The last stretch: the third grapple, the crystal star and the warp.
  block(r, 4912, 592, 640, 208);
  r.place<objStarGiveGrapple>(5024, 576);
  r.place<objMirvoCrystalStar>(5424, 576, [](objMirvoCrystalStar& s) { s.starNum = 1; });
  block(r, 5552, 592, 192, 208);
  r.place<objWarpStageClear>(5648, 560);
  block(r, 5712, 192, 32, 400);
  row<D>(r, 4944, 224, 20);
  block(r, 4848, 192, 864, 32);
}

void killerStrips(RoomDef& r) {
  killer(r, 336, 368, 16, 1152, true);
  killer(r, 352, 352, 816, 16, true);
  killer(r, 352, 1456, 64, 16, true);
  killer(r, 1280, 1456, 1936, 16, true);
  killer(r, 3376, 1504, 560, 16, true);
  killer(r, 3968, 1648, 1616, 16, true);
  hiddenKiller(r, 3376, 816, 0.516129, 2);
  killer(r, 1200, 816, 2176, 16, false);
  killer(r, 3392, 816, 2368, 16, false);
  killer(r, 1968, 160, 3776, 16, false);
}

void cameraAreas(RoomDef& r) {
  area(r, 4176, 1024, 44, 1, 1, 0, 19);
  area(r, 3376, 880, 25, 1, 2, 0, 19);
  area(r, 368, 832, 94, 1, 3, 0, 19);
  area(r, 368, 384, 1, 33, 4, 25, 0);
  area(r, 1168, 192, 25, 1, 5, 0, 19);
  area(r, 1968, 192, 118, 1, 6, 0, 19);
  trigger(r, 5392, 1232, 3, 3, 1);
  trigger(r, 5104, 1200, 3, 3, 1);
  trigger(r, 4192, 1232, 1, 3, 1);
  trigger(r, 4032, 1232, 4.5, 3, 2);
  trigger(r, 3392, 1264, 1, 2, 2);
  trigger(r, 3184, 1200, 6, 4, 3);
  trigger(r, 960, 1104, 1, 6, 3);
  trigger(r, 480, 1184, 12.903226, 3.612903, 4);
  trigger(r, 1120, 448, 1, 6, 4);
  trigger(r, 1168, 576, 3, 2, 5);
  trigger(r, 1920, 608, 1, 1, 5);
  trigger(r, 1968, 480, 6, 5, 6);
}

}  // namespace

QLMR_ROOM(rStarLevel2) {
  frame(r, 6000, 1824);
  r.views[0].xview = 352;
  r.views[0].yview = 0;
  sky(r, {0.44, 0.6, 1}, 0.025, -0.4);
  renderer(r, sprStarLevel2BlockTexture, 0.25, 0.25);
  r.place<objStarCamera>(32, 0);
  r.place<objMirvoPlayMusicWithIntro>(64, 0, [](objMirvoPlayMusicWithIntro& m) {
    m.BGM = musStarStage2;
    m.introLength = 14.259;
    m.loopLength = 184.888;
  });
  r.place<objPlayerStart>(5424, 1296);
  cameraAreas(r);
  killerStrips(r);
  area1(r);
  area2(r);
  area3(r);
  area4(r);
  area5(r);
  area6(r);
}
