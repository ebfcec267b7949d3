// The Rooms of Familiarity: nine numbered rooms that repeat one base room
// (walls, two pillars, steps, a platform, a column before the exit bay) and
// add one kind of hazard each, a secret room behind rGesk4's right wall, and
// a cave with the stage-clear warp. Every numbered room starts the Kid on the
// left at (113, 503) and leaves by the room changer in the bay on the right.
// Nothing here has code of its own beyond the settings of placed instances:
// the shared hazards take the stage's sprites, the exits name the next room.
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "assets/ids/gesk.h"
#include "assets/rooms.h"
#include "frame/objPlayMusic.h"
#include "gimmicks/block_variants.h"
#include "gimmicks/field_gravity.h"
#include "gimmicks/field_refreshers.h"
#include "gimmicks/hazard_cannon.h"
#include "gimmicks/hazard_pastel.h"
#include "gimmicks/hazard_spikes.h"
#include "gimmicks/hazard_thwomp.h"
#include "gimmicks/objBlock.h"
#include "player/objPlayer.h"
#include "stageflow/objItems.h"
#include "stageflow/objSave.h"
#include "stageflow/objWarpStageClear.h"
#include "stageflow/objWarps.h"
#include "stages/gesk/killers.h"
#include "stages/stage_map.h"

using namespace engine;

namespace {

using Spots = std::initializer_list<std::pair<double, double>>;

// One fixed screen on the scrolling (or still) backdrop.
void geskLook(RoomDef& r, bool scrolling) {
  r.width = 800;
  r.height = 608;
  r.speed = 50;
  r.colour = 0x40242a;
  r.backgrounds[0].visible = true;
  r.backgrounds[0].index = GeskBG;
  r.backgrounds[0].hspeed = scrolling ? -1 : 0;
  r.backgrounds[0].vspeed = scrolling ? -1 : 0;
  r.views_enabled = true;
  r.views[0].visible = true;
}

// A solid of `w` by `h` cells; the wall tiles cover it.
void block(RoomDef& r, double x, double y, double w = 1, double h = 1) {
  Placement& b = r.place<objBlock>(x, y);
  b.xscale = w;
  b.yscale = h;
  for (int j = 0; j < h; ++j)
    for (int i = 0; i < w; ++i) {
      TileDef t;
      t.background = GeskTiles;
      t.x = x + 32.0 * i;
      t.y = y + 32.0 * j;
      t.depth = stagemap::kTileDepth;
      r.tiles.push_back(t);
    }
}

// Shared hazards at their spots, in the stage's sprite.
template <class T>
void themed(RoomDef& r, int sprite, Spots at) {
  for (auto [x, y] : at) r.place<T>(x, y, [sprite](T& s) { s.sprite_index = sprite; });
}

void music(RoomDef& r) {
  r.place<objPlayMusic>(176, 160, [](objPlayMusic& m) { m.BGM = musGesk; });
}

// The base room's walls: the right wall can be left out (rGesk4 opens it).
void baseBlocks(RoomDef& r, bool rightWall) {
  block(r, 64, 64, 1, 15);   // left wall
  block(r, 96, 64, 19, 1);   // ceiling
  if (rightWall) block(r, 704, 64, 1, 15);
  block(r, 96, 512, 19, 1);  // floor
  // Two pillars hanging from the ceiling, joined at the bottom.
  for (double y = 96; y <= 384; y += 32) {
    block(r, 320, y);
    block(r, 416, y);
  }
  block(r, 352, 384);
  block(r, 384, 384);
  // The column before the exit bay.
  for (double y = 320; y <= 480; y += 32) block(r, 576, y);
  // Steps beside the start.
  block(r, 160, 448);
  block(r, 192, 448);
  block(r, 160, 480);
  block(r, 192, 480);
  block(r, 224, 480);
}

// A cell of the jump-through ledge between the pillars and the column, with
// its tile (platforms are unseen by themselves).
void platform(RoomDef& r, double x) {
  r.place<objPlatform>(x, 384).yscale = 2;
  TileDef ledge;
  ledge.background = GeskTiles;
  ledge.height = 16;
  ledge.x = x;
  ledge.y = 384;
  ledge.depth = stagemap::kTileDepth;
  r.tiles.push_back(ledge);
}

// Start, save, music, the platform and the exit to `next`.
void baseAnchors(RoomDef& r, int next) {
  r.place<objPlayerStart>(96, 480);
  r.place<objSave>(128, 480);
  music(r);
  r.place<objRoomChanger>(656, 464, [next](objRoomChanger& c) { c.roomTo = next; });
  platform(r, 496);
}

void baseRoom(RoomDef& r, int next) {
  geskLook(r, true);
  baseBlocks(r, true);
  baseAnchors(r, next);
}

// rGesk1's spikes, which rGesk2 keeps.
void firstSpikes(RoomDef& r) {
  themed<objSpikeUp>(r, sprGesk_SpikeUp,
                     {{160, 416}, {192, 416}, {224, 448}, {320, 480}, {352, 480}, {384, 480}, {416, 480},
                      {480, 480}, {512, 480}, {544, 480}});
  themed<objMiniUp>(r, sprGesk_miniSpikeUp, {{576, 304}, {592, 304}});
}

}  // namespace

QLMR_ROOM(rGesk0) { baseRoom(r, rGesk1); }

QLMR_ROOM(rGesk1) {
  baseRoom(r, rGesk2);
  firstSpikes(r);
}

QLMR_ROOM(rGesk2) {
  baseRoom(r, rGesk3);
  block(r, 256, 384);  // left of the pillars' bottom row
  firstSpikes(r);
  themed<objMiniUp>(r, sprGesk_miniSpikeUp, {{256, 368}, {272, 368}});
  themed<objSpikeDown>(r, sprGesk_SpikeDown, {{256, 416}, {368, 416}});
  // Between the right pillar and the platform.
  themed<objSpikeRight>(r, sprGesk_SpikeRight, {{448, 336}, {496, 352}});
  themed<objSpikeLeft>(r, sprGesk_SpikeLeft, {{464, 352}});
  // The right spike's tip reaches the platform's last column, so no Kid can
  // stand on it: the platform runs one cell on, past the tip.
  platform(r, 528);
}

QLMR_ROOM(rGesk3) {
  baseRoom(r, rGesk4);
  // A row at y 320 against the right wall, a ledge above the exit.
  block(r, 608, 320);
  block(r, 640, 320);
  block(r, 640, 416);
  block(r, 672, 416);
  themed<objSpikeUp>(r, sprGesk_SpikeUp, {{224, 352}, {640, 384}, {160, 416}, {224, 416}, {352, 480}, {384, 480}});
  themed<objSpikeDown>(r, sprGesk_SpikeDown, {{608, 352}, {224, 384}, {368, 416}, {224, 448}});
  themed<objSpikeLeft>(r, sprGesk_SpikeLeft, {{288, 320}});
  themed<objMiniUp>(r, sprGesk_miniSpikeUp,
                    {{576, 304}, {592, 304}, {608, 304}, {624, 304}, {640, 304}, {656, 304}, {672, 400},
                     {688, 400}, {224, 464}, {240, 464}, {256, 496}, {272, 496}, {288, 496}, {304, 496},
                     {320, 496}, {336, 496}});
  // Both fall once stood on too long: the end of the new row and the pillars' foot.
  r.place<objBetterBlockDonutBlock>(288, 384);
  r.place<objBetterBlockDonutBlock>(672, 320);
}

QLMR_ROOM(rGesk4) {
  geskLook(r, true);
  baseBlocks(r, false);
  // The right wall, opened at y 96 to 128 by a passage out of the room that
  // only the block (704, 96) closes.
  for (double x : {704, 736, 768, 800}) block(r, x, 64);
  block(r, 704, 96);
  for (double x : {672, 704, 736, 768, 800}) block(r, x, 128);
  block(r, 704, 160, 1, 12);
  // A shelf across both pillars and a block over the column.
  for (double x : {288, 352, 384, 448}) block(r, x, 128);
  block(r, 576, 160);
  baseAnchors(r, rGesk5);
  themed<objSpikeUp>(r, sprGesk_SpikeUp,
                     {{608, 192}, {640, 192}, {512, 240}, {480, 304}, {512, 304}, {544, 304}, {608, 320},
                      {640, 320}, {672, 320}, {160, 352}, {192, 352}, {160, 416}, {192, 416}, {224, 448},
                      {336, 480}, {400, 480}, {480, 480}, {512, 480}, {544, 480}, {608, 480}});
  themed<objSpikeDown>(r, sprGesk_SpikeDown,
                       {{496, 96}, {576, 192}, {608, 224}, {640, 224}, {512, 272}, {480, 336}, {512, 336},
                        {544, 336}, {608, 352}, {640, 352}, {672, 352}, {160, 384}, {192, 384}, {336, 416},
                        {400, 416}});
  themed<objSpikeLeft>(r, sprGesk_SpikeLeft,
                       {{144, 96}, {240, 160}, {448, 176}, {512, 176}, {192, 256}, {288, 384}, {672, 384},
                        {352, 432}, {352, 464}});
  themed<objSpikeRight>(r, sprGesk_SpikeRight,
                        {{176, 96}, {272, 160}, {480, 176}, {544, 176}, {224, 256}, {448, 384}, {384, 432},
                         {384, 464}});
  // Each pastel killer sits on a plain spike of its direction: shot, it pours
  // its water and goes, the spike stays. The green waters dissolve the walls
  // of the passage row on their way right.
  for (auto [x, y] : Spots{{176, 96}, {448, 384}})
    r.place<objPastelGreenRight>(x, y, [](objPastelGreenRight& p) {
      p.sprite_index = sprGesk_PastelGreenRight;
      p.destroy = 1;
    });
  r.place<objPastelBlueLeft>(288, 384, [](objPastelBlueLeft& p) {
    p.sprite_index = sprGesk_PastelBlueLeft;
    p.destroy = 1;
  });
  r.place<objPastelBlueUp>(224, 448, [](objPastelBlueUp& p) {
    p.sprite_index = sprGesk_PastelBlueUp;
    p.destroy = 1;
  });
  // The hidden exit at the passage's outer end, and its sparkle off screen.
  r.place<objOutsideRoomChanger>(800, 96, [](objOutsideRoomChanger& c) { c.roomTo = rGeskSecret; });
  r.place<objSparkleSecretIndicator>(848, 176);
}

QLMR_ROOM(rGeskSecret) {
  geskLook(r, false);
  // A closed box: the floor is laid in half-block steps.
  for (double x = 80; x <= 720; x += 32) block(r, x, 64);
  for (double y = 96; y <= 480; y += 32) {
    block(r, 64, y);
    block(r, 704, y);
  }
  block(r, 48, 96);
  block(r, 48, 128);
  block(r, 720, 96);
  block(r, 720, 96);
  block(r, 720, 128);
  for (double x = 64; x <= 720; x += 16) block(r, x, 512);
  // The column under the item, a block every other row.
  for (double y : {192, 256, 320, 384, 448}) block(r, 400, y);
  r.place<objVashmereSecretItem>(416, 144, [](objVashmereSecretItem& s) { s.itemID = 21; });
  // Its top can be stood on, its sides kill.
  for (double x : {399, 401})
    r.place<objKillerBlock>(x, 194, [](objKillerBlock& k) { k.sprite_index = sprGesk_Brick; }).yscale = 29.0 / 31;
  // Small thwomps set into the second block: they cannot drop.
  for (double x : {396, 416}) {
    Placement& t = r.place<objThwomp>(x, 257);
    t.xscale = 5.0 / 12;
    t.yscale = 0.25;
  }
  r.place<objGesk_SpikeNo>(388, 320);
  r.place<objGesk_SpikeNo>(428, 320);
  themed<objSpikeLeft>(r, sprGesk_SpikeLeft, {{368, 384}, {368, 448}});
  themed<objSpikeRight>(r, sprGesk_SpikeRight, {{432, 384}, {432, 448}});
  r.place<objPlayerStart>(112, 480);
  r.place<objSave>(320, 480);
  r.place<objSave>(480, 480);
  r.place<objWarp>(640, 448, [](objWarp& w) { w.roomTo = rGesk5; });
  music(r);
}

QLMR_ROOM(rGesk5) {
  baseRoom(r, rGesk6);
  // Booster blocks under the pillars' foot and one on the floor.
  for (double x : {320, 352, 384, 416}) r.place<objBoosterBlock>(x, 416);
  r.place<objBoosterBlock>(256, 496);
  themed<objSpikeUp>(r, sprGesk_SpikeUp,
                     {{544, 224}, {608, 224}, {576, 288}, {480, 384}, {160, 416}, {192, 416}, {224, 448},
                      {288, 480}, {320, 480}, {352, 480}, {384, 480}, {416, 480}, {448, 480}, {480, 480},
                      {512, 480}, {544, 480}});
  themed<objSpikeDown>(r, sprGesk_SpikeDown, {{544, 256}, {608, 256}, {272, 440}});
  themed<objMiniUp>(r, sprGesk_miniSpikeUp, {{272, 424}});
  // Half hidden under the step's tile.
  r.place<objMiniUp>(248, 480, [](objMiniUp& s) {
    s.sprite_index = sprGesk_miniSpikeUp;
    s.depth = 1000001;
  });
  // On top of the platform.
  themed<objMiniRight>(r, sprGesk_miniSpikeRight, {{512, 360}, {496, 368}});
  themed<objMiniLeft>(r, sprGesk_miniSpikeLeft, {{496, 360}});
  // The upper right mini spike's tip reaches the platform's last column, so no
  // Kid can stand on it: the platform runs one cell on, past the tip.
  platform(r, 528);
}

QLMR_ROOM(rGesk6) {
  baseRoom(r, rGesk7);
  // A field of small round killers over the whole way.
  for (auto [x, y] : Spots{
           // two diagonals rising to the right above the steps
           {160, 400}, {176, 384}, {192, 368}, {208, 352}, {224, 336}, {240, 320}, {256, 304}, {272, 288},
           {288, 272}, {160, 336}, {176, 320}, {192, 304}, {208, 288}, {224, 272}, {240, 256}, {256, 240},
           {272, 224},
           // the low step, groups on the floor and hanging from the pillars
           {240, 464}, {272, 496}, {288, 496}, {352, 496}, {368, 496}, {384, 496}, {352, 416}, {400, 416},
           {464, 496}, {480, 496}, {544, 496}, {560, 496},
           // a row high over the platform
           {456, 248}, {472, 248}, {488, 248}, {504, 248}, {520, 248}, {536, 248}, {552, 248},
           // around the platform
           {480, 384}, {528, 384}, {480, 368}, {528, 368}, {464, 400}, {544, 400},
           // around the column: its left face, above it, its right face
           {560, 336}, {560, 352}, {560, 368}, {560, 240}, {576, 240}, {592, 240}, {608, 240}, {608, 368},
           {608, 384},
           // over the bay and along the right wall
           {624, 288}, {640, 272}, {656, 288}, {672, 272}, {688, 320}, {688, 336}, {688, 352}, {688, 384},
           {688, 400},
           // the frame round the exit, open on its right
           {640, 448}, {656, 448}, {624, 464}, {624, 480}, {624, 496}, {640, 496}, {656, 496}})
    r.place<objGesk_SpikeNo>(x, y);
}

QLMR_ROOM(rGesk7) {
  baseRoom(r, rGesk8);
  block(r, 528, 208);
  // Killer blocks in the wall's bricks, several off the grid.
  for (auto [x, y] :
       Spots{{176, 96},  {656, 208}, {561, 211}, {497, 224}, {288, 240}, {561, 254}, {640, 256}, {224, 288},
             {640, 288}, {144, 320}, {224, 320}, {608, 336}, {160, 352}, {448, 368}, {255, 379}, {96, 384},
             {608, 384}, {176, 400}, {464, 400}, {528, 400}, {240, 416}, {400, 432}, {688, 439}, {224, 448},
             {320, 480}})
    r.place<objKillerBlock>(x, y, [](objKillerBlock& k) { k.sprite_index = sprGesk_Brick; });
  for (auto [x, y] : Spots{{544, 96}, {618, 114}}) {
    Placement& k = r.place<objKillerBlock>(x, y, [](objKillerBlock& b) { b.sprite_index = sprGesk_Brick; });
    k.xscale = 19.0 / 31;
    k.yscale = 16.0 / 31;
  }
  Placement& chip = r.place<objKillerBlock>(508, 506, [](objKillerBlock& k) { k.sprite_index = sprGesk_Brick; });
  chip.xscale = chip.yscale = 0.25;
  // Over the start: the Kid turns the flip-on-jump mode on as he appears.
  Placement& coin = r.place<objVCoinA>(96, 424);
  coin.xscale = 2.25;
  coin.yscale = 4.75;
}

QLMR_ROOM(rGesk8) {
  baseRoom(r, rGeskClear);
  // Bullet bills standing still, one of them giant over the right pillar.
  for (auto [x, y] : Spots{{592, 320}, {512, 368}, {344, 420}, {176, 432}, {208, 432}, {424, 432}, {240, 472},
                           {272, 496}, {384, 496}, {304, 512}, {344, 520}})
    r.place<objRedBulletBill>(x, y);
  Placement& giant = r.place<objRedBulletBill>(456, 136);
  giant.xscale = 4.5;
  giant.yscale = 267.0 / 14;
  r.place<objBetterBlockHammerBrosBlock>(272, 416, [](objBetterBlockHammerBrosBlock& b) { b.rotDir = -1; });
  // The flip-on-jump mode of rGesk7 carries on here: the world clears it at
  // each room start, and without it the bill on the column top stands higher
  // than a double jump reaches (the platform below is covered by a bill too).
  r.place<objRoomStartVPlayer>(0, 0);
}

QLMR_ROOM(rGeskClear) {
  geskLook(r, false);
  // A cave off the grid: blocks at (32 c - 11, 32 j - 7), so the save point's
  // floor lies at y 505. The Kid drops in over the dip in the middle and
  // walks up the steps on the right to the warp.
  const std::vector<std::string> cave = {
      //0         1         2
      //0123456789012345678901234
      "##########################",  //  0
      "##########################",  //  1
      "########...##########.####",  //  2
      "#########......#####..####",  //  3
      "#######.........###...####",  //  4
      "######.................###",  //  5
      "###...................####",  //  6
      "###.....................##",  //  7
      "##......................##",  //  8
      "###....................###",  //  9
      "####...................###",  // 10
      "####...................###",  // 11
      "#####.................####",  // 12
      "#####.................####",  // 13
      "######...............#####",  // 14
      "########......###..#######",  // 15
      "#########...##############",  // 16
      "##########################",  // 17
      "##########################",  // 18
      "##########################",  // 19
  };
  for (size_t j = 0; j < cave.size(); ++j)
    for (size_t c = 0; c < cave[j].size(); ++c)
      if (cave[j][c] == '#') block(r, 32.0 * static_cast<double>(c) - 11, 32.0 * static_cast<double>(j) - 7);
  r.place<objPlayerStart>(384, 288);  // the Kid appears in mid-air
  r.place<objSave>(373, 473);
  r.place<objWarpStageClear>(541, 419);
  music(r);
}
