// Shattered Skyline, the first star stage: one 5000-pixel room in four camera
// areas. Area 1 runs right under the ceiling from the start, through the
// random flip-gravity tube, to the drop near x 3984; area 2 is one screen of
// saws, trigger spikes and the sheep that guards the next drop; area 3 runs
// back left past the jump stars, up into a high tunnel and down to a low floor
// of hanging spiked pillars; area 4 descends through laser gates and toggle
// walls to the crystal star and the clear warp.
// Invisible killer strips close the gaps around the areas.

#include "assets/ids/plim.h"
#include "assets/ids/star.h"
#include "assets/ids/tobb.h"
#include "frame/objPlayMusic.h"
#include "gimmicks/block_simple.h"
#include "gimmicks/block_variants.h"
#include "gimmicks/field_gravity.h"
#include "gimmicks/field_refreshers.h"
#include "gimmicks/field_stars.h"
#include "gimmicks/field_vines.h"
#include "gimmicks/hazard_cherries.h"
#include "gimmicks/hazard_lasers.h"
#include "gimmicks/hazard_muncher.h"
#include "gimmicks/hazard_pastel.h"
#include "gimmicks/hazard_sheep.h"
#include "gimmicks/hazard_spikes.h"
#include "gimmicks/objBlock.h"
#include "player/objPlayer.h"
#include "stageflow/objItems.h"
#include "stageflow/objSave.h"
#include "stageflow/objWarpStageClear.h"
#include "stages/nuldrap/toggle_blocks.h"
#include "stages/plim/plim_triggers.h"
#include "stages/tobb/letters.h"
#include "star/background.h"
#include "star/camera.h"
#include "star/level1/fields.h"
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

void flip(RoomDef& r, double x, double y, bool up) {
  if (up)
    r.place<objFlipBlockUp>(x, y, [](objFlipBlockUp& f) { f.sprite_index = Plim_Up; });
  else
    r.place<objFlipBlockDown>(x, y, [](objFlipBlockDown& f) { f.sprite_index = Plim_Down; });
}

// ---- Area 1: from the start to the drop into area 2 ---------------------------------
void area1(RoomDef& r) {
  // The start ledge, a hop over two spikes, the step down to the second save.
  block(r, 0, 144, 32, 112);
  block(r, 0, 256, 544, 64);
  row<U>(r, 384, 224, 2);
  save(r, 288, 224);
  blocker(r, 256, 224);
  blocker(r, 320, 224);
  block(r, 544, 448, 368, 32);
  save(r, 736, 416);
  blocker(r, 704, 416);
  blocker(r, 768, 416);
  row<U>(r, 816, 416, 2);
  // The wall with its vine in front of everything; the Kid slides down it into the laser pit.
  block(r, 912, 448, 32, 160);
  r.place<objWalljumpL>(912, 480, [](objWalljumpL& w) { w.depth = -999999; });
  block(r, 944, 576, 656, 32);
  scaled<objTobbBlueJ>(r, 1024, 464, 1, 0.5);
  r.place<objLaserSwitch>(1056, 544);
  blocker(r, 1056, 512);
  // The laser gate the switch opens, under the pit's low ceiling of killer blocks.
  block(r, 1152, 448, 416, 32);
  row<objLaserOnV>(r, 1184, 480, 3, 0, 32);
  row<objLaserOnH>(r, 1216, 480, 1);
  for (int i = 0; i < 10; ++i) r.place<objKillerBlock>(1248 + 272.0 * i / 9, 480);
  // Up the steps to the flip-gravity tube's entrance.
  block(r, 1600, 512, 32, 96);
  block(r, 1632, 432, 112, 176);
  save(r, 1680, 400);

  // The flip-gravity tube: gravity turns at random, so the Kid walks floor or
  // ceiling; down one shaft to the save, and falls up the other.
  scaled<objGlentFlipGravityField>(r, 1744, 144, 53, 20);
  block(r, 1744, 272, 720, 32);
  block(r, 1744, 432, 656, 32);
  block(r, 2368, 464, 32, 288);
  block(r, 2464, 272, 192, 352);
  block(r, 2368, 720, 416, 32);
  block(r, 2752, 464, 32, 256);
  block(r, 2656, 272, 784, 32);
  block(r, 2752, 432, 720, 32);
  row<D>(r, 1936, 304, 2);
  row<U>(r, 2096, 400, 2);
  row<D>(r, 2896, 304, 2);
  row<U>(r, 3088, 400, 2);
  save(r, 2544, 688);
  r.place<objCherry>(2656, 512);
  // Platforms swinging in the open space under the tube, each in its own direction.
  // A platform reaches 133 pixels left and 197 right of its centre, so every
  // centre keeps it clear of the shafts.
  for (double x : {1880.0, 1960.0, 2040.0, 2120.0}) r.place<objBetterBlockHammerBrosBlock>(x, 560);
  for (double x : {1920.0, 2000.0, 2080.0, 2160.0}) r.place<objBetterBlockHammerBrosBlock>(x, 700);
  for (double x : {2896.0, 2896.0}) r.place<objBetterBlockHammerBrosBlock>(x, 624);
  for (double x : {2976.0, 3056.0, 3136.0, 3216.0}) r.place<objBetterBlockHammerBrosBlock>(x, 560);
  for (double x : {3008.0, 3088.0, 3168.0, 3240.0}) r.place<objBetterBlockHammerBrosBlock>(x, 700);

  // Out of the tube: up to the save under three V coins.
  block(r, 3440, 368, 32, 64);
  block(r, 3472, 288, 112, 176);
  save(r, 3504, 256);
  blocker(r, 3536, 256);
  for (double x : {3472.0, 3504.0, 3536.0}) r.place<objVCoinA>(x, 144);
  // Down through the first reverse-control field to the lower floor.
  scaled<objGlentReverseControlsField>(r, 3584, 320, 9.5, 6);
  block(r, 3536, 672, 448, 128);
  save(r, 3584, 640);
  // A shot swaps the toggle blocks: a bridge over the spikes, the wall beyond it gone.
  row<U>(r, 3712, 640, 3);
  row<nuldrapobjToggleBlockEmpty>(r, 3712, 608, 3);
  row<nuldrapobjToggleBlockFull>(r, 3840, 576, 3, 0, 32);
  // The drop into area 2 between the two floors; right of it the spring loop up
  // to the high save, with the lasers' switch and the V coins.
  block(r, 4048, 672, 304, 96);
  r.place<objTobbBlueJ>(4080, 640);
  r.place<objTobbBlueJ>(4288, 640);
  row<objLaserOnV>(r, 4160, 320, 11, 0, 32);
  row<objLaserOffV>(r, 4192, 320, 2, 0, 32);
  block(r, 3872, 224, 64, 32);
  r.place<objLaserSwitch>(3888, 192);
  block(r, 4192, 288, 160, 32);
  save(r, 4256, 256);
  scaled<objTobbBlueJ>(r, 4224, 176, 1, -1);
  flip(r, 4288, 144, false);
  r.place<objVCoinA>(4320, 544);
  r.place<objVCoinA>(4256, 544);
  r.place<objVCoinB>(4320, 480);
  r.place<objVCoinB>(4256, 480);
  row<objLaserOnH>(r, 4208, 384, 4);
  row<objLaserOffH>(r, 4208, 416, 4);

  // Spiked undersides and a spiked pit floor where the Kid falls out of area 1.
  row<D>(r, 544, 480, 12);
  row<D>(r, 944, 608, 20);
  row<D>(r, 1744, 464, 19);
  row<D>(r, 2784, 464, 13);
  row<U>(r, 0, 720, 60);

  // Invisible killers under area 1 and over its flip-gravity part.
  hiddenKiller(r, 0, 768, 123.355, 0.5);
  hiddenKiller(r, 1632, 96, 85, 1);
  hiddenKiller(r, 4048, 768, 9.5, 0.5);
}

// ---- Area 2: one screen between the two drops ---------------------------------------
void area2(RoomDef& r) {
  blocks(r, 3552, 784, 16, 592, 37);
  // The landing under the drop, the save the small-Kid swap takes away.
  block(r, 3936, 1008, 128, 32);
  r.place<objSave>(3984, 976, [](objSave& s) { s.starStage1SaveDestroy = 1; });
  // The ledge up-left: the sheep block above it, the swap at its end, the
  // spikes that the trigger blocks shoot upwards.
  block(r, 3680, 880, 288, 32);
  scaled<objSheepBlockG>(r, 3880, 808, 0.5, 0.5, [](objSheepBlockG& s) {
    s.xp = 0;
    s.yp = 0;
  });
  r.place<objDotkidSwap>(3824, 840, [](objDotkidSwap& s) { s.starStage1SaveDestroy = 1; });
  r.place<U>(3712, 848, [](U& s) {
    s.trg = 1;
    s.v = -4;
  });
  r.place<U>(3744, 848, [](U& s) {
    s.trg = 2;
    s.v = -4;
  });
  r.place<U>(3776, 848, [](U& s) {
    s.trg = 3;
    s.v = -4;
  });
  r.place<objTobbBlueT>(4272, 864, [](objTobbBlueT& t) { t.trg = 1; });
  r.place<objTobbBlueT>(3656, 1056, [](objTobbBlueT& t) { t.trg = 3; });
  r.place<objTobbBlueT>(3592, 1088, [](objTobbBlueT& t) { t.trg = 2; });
  // Expanding blocks working up and down beside the shaft.
  r.place<objBetterBlockExpandCtrl>(3744, 1072, [](objBetterBlockExpandCtrl& c) {
    c.horizontal = 0;
    c.moveTime = 50;
  });
  // The floor: saws to hop, the stacked reverse fields, the drop between its posts.
  blocks(r, 3584, 1312, 400, 64, 25);
  for (int i = 0; i < 2; ++i) r.place<objGlentReverseControlsField>(3664, 1280);
  r.place<objSaw>(3792, 1312);
  r.place<objSaw>(3904, 1312);
  r.place<objSaw>(4128, 912);
  r.place<objSaw>(4240, 1104);
  r.place<objSaw>(4320, 784);
  r.place<objSaw>(4320, 1200);
  scaled<objBlock>(r, 3968, 1312, 0.5, 2);
  scaled<objBlock>(r, 4032, 1312, 0.5, 2);
  blocks(r, 4048, 1312, 304, 64, 19);
  scaled<objSheepSpikeG>(r, 4000, 1336, 0.5, 0.5, [](objSheepSpikeG& s) {
    s.xp = 0;
    s.yp = 0;
  });
  // The right side: half-size switches, springs, killer blocks and the pastel spike.
  blocks(r, 4080, 1120, 192, 32, 6);
  scaled<objLaserSwitch>(r, 4096, 1104, 0.5, 0.5);
  scaled<objLaserSwitch>(r, 4144, 1104, 0.5, 0.5);
  r.place<objTobbBlueJ>(4192, 1280);
  r.place<objTobbBlueJ>(4256, 1280);
  for (int i = 0; i < 6; ++i) r.place<objKillerBlock>(4320, 912 + 32 * i);
  r.place<objPastelBlueUp>(4096, 1280);
}

// ---- Area 3: back to the left through the hall ---------------------------------------
// Three levels: the jump stars' shelf at the right, the high tunnel the triple
// star climbs into (a toggle wall and bridge, a hop under lasers), and the low
// floor under the spiked roof, where pillars hang spiked to the floor's hops.
void area3(RoomDef& r) {
  block(r, 3904, 1600, 192, 32);
  save(r, 3984, 1568);
  blocker(r, 3952, 1568);
  blocker(r, 4016, 1568);
  r.place<objDotkidSwap>(3920, 1552);
  // Off the landing's left edge through the single-jump star, down to the
  // double one on the shelf below; a spike pair on the shelf, the triple star
  // over its far end.
  r.place<objSingleJumpStar>(3865, 1632);
  block(r, 3488, 1936, 448, 32);
  row<U>(r, 3600, 1904, 2);
  r.place<objDoubleJumpStar>(3840, 1904);
  r.place<objTripleJumpStar>(3520, 1824);
  flip(r, 4144, 1632, false);
  flip(r, 4176, 2080, true);
  blocks(r, 4096, 1664, 96, 32, 2);
  block(r, 4128, 2112, 96, 32);
  // Only three jumps reach the tunnel's mouth 176 pixels up; short of it, spikes.
  row<U>(r, 3424, 2176, 3);

  // The high tunnel, its floor on a solid body down to the hall's floor.
  block(r, 2496, 1824, 928, 384);
  block(r, 3200, 1760, 224, 64);
  blocks(r, 2496, 1760, 320, 64, 2);
  blocks(r, 2496, 1568, 864, 32, 27);
  // A wall of toggle blocks shuts the tunnel; the shot that clears it lays the
  // bridge over the spike pit beyond, and a second shot takes the bridge away.
  row<nuldrapobjToggleBlockFull>(r, 3232, 1600, 5, 0, 32);
  row<nuldrapobjToggleBlockEmpty>(r, 2816, 1760, 12);
  row<U>(r, 2816, 1792, 12);
  // A spike pair under a row of lasers: a low hop, every other beam lit
  // whichever way the switches left them.
  row<U>(r, 2624, 1728, 2);
  for (int i = 0; i < 6; ++i) {
    if (i % 2 == 0)
      r.place<objLaserOnH>(2560 + 32 * i, 1664);
    else
      r.place<objLaserOffH>(2560 + 32 * i, 1664);
  }
  // Spikes along the tunnel's roof and the hall's: the way on is down the shaft.
  row<U>(r, 2784, 1536, 18);

  // The low floor: out of the shaft at x 2400 under the spiked roof, pillars
  // hanging from it spiked on their sides and tips, a spike pair before each to
  // hop between them, and a spiked post standing on the floor to double-jump.
  blocks(r, 1312, 1760, 1088, 32, 34);
  row<U>(r, 1312, 1728, 34);
  block(r, 1312, 2208, 2208, 16);
  struct Pillar {
    double x;
    int sides;
  };
  for (const Pillar& p : {Pillar{2336, 4}, Pillar{2112, 4}, Pillar{1888, 5}, Pillar{1568, 5}, Pillar{1344, 4}}) {
    block(r, p.x, 1792, 32, 288);
    r.place<D>(p.x, 2080);
    row<L>(r, p.x - 32, 2080 - 32.0 * p.sides, p.sides, 0, 32);
    row<R>(r, p.x + 32, 2080 - 32.0 * p.sides, p.sides, 0, 32);
  }
  for (double x : {2208.0, 1984.0, 1440.0}) row<U>(r, x, 2176, 2);
  block(r, 1728, 2112, 32, 96);
  row<L>(r, 1696, 2112, 3, 0, 32);
  row<R>(r, 1760, 2112, 3, 0, 32);
  // The swap at the end falls with the Kid into area 4.
  r.place<objDotkidSwap>(1264, 2192);

  hiddenKiller(r, 1264, 1424, 85, 1);
  hiddenKiller(r, 4032, 1424, 10.5, 1);
  hiddenKiller(r, 4352, 1456, 0.5, 24.5);
  hiddenKiller(r, 1312, 2244, 95.5, 1);
}

// ---- Area 4: the descent to the crystal star -----------------------------------------
// Each floor has its gap on the other side; the top three gaps are shut by
// lasers until the switch, and every floor has a wall of toggle blocks that
// a shot swaps (full and empty walls alternate, so each floor takes a shot).
void area4(RoomDef& r) {
  block(r, 1200, 2272, 16, 1652);
  block(r, 1984, 2272, 16, 1652);
  block(r, 1216, 2432, 256, 32);
  save(r, 1360, 2400);
  struct Floor {
    double y;
    bool gapRight, lasers, fullWall;
  };
  const Floor floors[] = {{2560, true, true, true},    {2784, false, true, false}, {2976, true, true, true},
                          {3168, false, false, false}, {3360, true, false, true},  {3552, false, false, false},
                          {3696, true, false, true},   {3824, false, false, false}};
  for (const Floor& f : floors) {
    double gap = f.gapRight ? 1888 : 1216;
    if (f.gapRight)
      block(r, 1216, f.y, 672, 32);
    else
      block(r, 1312, f.y, 672, 32);
    if (f.lasers) row<objLaserOnH>(r, gap, f.y, 3);
    double wall = f.gapRight ? 1760 : 1440;
    if (f.fullWall)
      row<nuldrapobjToggleBlockFull>(r, wall, f.y - 96, 3, 0, 32);
    else
      row<nuldrapobjToggleBlockEmpty>(r, wall, f.y - 96, 3, 0, 32);
    // Laser rows under each floor's solid span, beyond reach from below:
    // every third beam lights when the switch is thrown, the rest go dark.
    double from = f.gapRight ? 1248 : 1344;
    if (f.y < 3500) {
      for (int i = 0; i < 19; ++i) {
        if (i % 3 == 0)
          r.place<objLaserOffH>(from + 32 * i, f.y + 32);
        else
          r.place<objLaserOnH>(from + 32 * i, f.y + 32);
      }
    }
  }
  // A laser bed under the last floor for a Kid who misses the warp.
  for (int i = 0; i < 20; ++i) {
    if (i == 0 || i == 19)
      r.place<objLaserOnH>(1248 + 32 * i, 3856);
    else
      r.place<objLaserOffH>(1248 + 32 * i, 3856);
    r.place<objLaserOnH>(1248 + 32 * i, 3888);
  }
  r.place<objLaserSwitch>(1360, 2528);
  flip(r, 1280, 2528, false);
  save(r, 1672, 2752);
  // Springs mid-floor, away from where the Kid lands.
  row<objTobbBlueJ>(r, 1600, 3136, 2, 64);
  row<objTobbBlueJ>(r, 1504, 3328, 2, 64);
  r.place<objTobbBlueJ>(1760, 3520);
  flip(r, 1584, 3456, true);
  r.place<objJumpRefresher>(1600, 3440);
  r.place<objMirvoCrystalStar>(1600, 3664, [](objMirvoCrystalStar& s) { s.starNum = 0; });
  r.place<objWarpStageClear>(1584, 3792);
}

void cameraAreas(RoomDef& r) {
  area(r, 0, 144, 136, 1, 1, 0, 19);
  area(r, 3552, 768, 25, 1, 2, 0, 19);
  area(r, 1200, 1456, 98.5, 1, 3, 0, 24);
  area(r, 1200, 2272, 1, 51.6129, 4, 25, 0);
  trigger(r, 64, 160, 9.5, 3, 1);
  trigger(r, 640, 320, 6.5, 4, 1);
  trigger(r, 1632, 368, 2.58065, 2, 1);
  trigger(r, 2464, 656, 5.5, 2, 1);
  trigger(r, 3472, 208, 3.5, 2.5, 1);
  trigger(r, 3536, 592, 4.5, 2.5, 1);
  trigger(r, 4256, 224, 2, 2, 1);
  trigger(r, 3984, 768, 1.5, 1, 2);
  trigger(r, 3968, 944, 2.5, 2, 2);
  trigger(r, 3984, 1456, 1.5, 1, 3);
  trigger(r, 3952, 1552, 3, 2, 3);
  trigger(r, 1248, 2272, 4.64516, 5, 4);
  trigger(r, 1632, 2720, 3.5, 2, 4);
}

}  // namespace

QLMR_ROOM(rStarLevel1) {
  frame(r, 5000, 5000);
  r.place<objMirvoStarStageBG>(0, 0);
  renderer(r, sprStarLevel1BlockTexture, 0, -0.25);
  r.place<objPlayMusic>(0, 64, [](objPlayMusic& m) { m.BGM = musStarStage1; });
  r.place<objStarCamera>(0, 0);
  r.place<objPlayerStart>(96, 224);
  // The ceiling of the first stretch shows only its shadow.
  scaled<objCoolBlockPleaseIgnore>(r, 0, 128, 102, 1);
  // Left of the room's edge, out of play.
  r.place<objPlim_DotkidTrigger>(-112, 448);
  cameraAreas(r);
  area1(r);
  area2(r);
  area3(r);
  area4(r);
  r.creation_code = [] {
    with<objDotkidSwap>([](Instance& i) { i.sprite_index = Plim_Dotkid; });
    with<objSingleJumpStar>([](Instance& i) { i.sprite_index = Plim_Smiley1; });
    with<objDoubleJumpStar>([](Instance& i) { i.sprite_index = Plim_Smiley2; });
    with<objTripleJumpStar>([](Instance& i) { i.sprite_index = Plim_Smiley3; });
    with<objKillerBlock>([](Instance& i) { i.sprite_index = sprTobbRX; });
    with<objSave>([](Instance& i) { i.sprite_index = sprStarStage1Save; });
    with<objBetterBlockHammerBrosBlock>(
        [](objBetterBlockHammerBrosBlock& b) { b.rotDir = choose({1.0, -1.0}); });
  };
}
