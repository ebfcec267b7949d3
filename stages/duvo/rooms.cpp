// The sheep-block station. Rooms are grids: '1' to '4' the station's blocks,
// '^' '>' '<' 'v' its 32-pixel spikes, 'R' 'G' 'B' 'Y' sheep blocks and
// 'r' 'g' 'b' 'y' sheep spikes, 'L' low gravity, 'w' water that gives no jump
// back, 'W' water with endless jumps, '#' a plain block. The 16-pixel spikes,
// refreshers, lasers and vines stand after each grid. Every play room ends in
// the next-room warp, so the room table's order is the stage's order.
#include <string>
#include <utility>
#include <vector>

#include "frame/objPlayMusic.h"
#include "gimmicks/block_simple.h"
#include "gimmicks/field_refreshers.h"
#include "gimmicks/field_stars.h"
#include "gimmicks/field_vines.h"
#include "gimmicks/field_water.h"
#include "gimmicks/hazard_cherries.h"
#include "gimmicks/hazard_lasers.h"
#include "gimmicks/hazard_sheep.h"
#include "gimmicks/hazard_spikes.h"
#include "gimmicks/objBlock.h"
#include "player/objPlayer.h"
#include "stageflow/objSave.h"
#include "stageflow/objWarpStageClear.h"
#include "stageflow/objWarps.h"
#include "stages/decorations.h"
#include "stages/duvo/duvo_blocks.h"
#include "stages/duvo/duvo_refresher.h"

using namespace engine;

namespace {

void stationLook(RoomDef& r) {
  r.width = 800;
  r.height = 608;
  r.speed = 50;
  r.views_enabled = true;
  r.views[0].visible = true;
  r.backgrounds[0].visible = true;
  r.backgrounds[0].index = bgDuvobranka;
}

void stationGrid(RoomDef& r, const std::vector<std::string>& rows) {
  r.grid(rows, {{'1', Duvoblock1::kIndex},       {'2', Duvoblock2::kIndex},     {'3', Duvoblock3::kIndex},
                {'4', Duvoblock4::kIndex},       {'^', Duvospike1::kIndex},     {'>', Duvospike2::kIndex},
                {'<', Duvospike3::kIndex},       {'v', Duvospike4::kIndex},     {'R', objSheepBlockR::kIndex},
                {'G', objSheepBlockG::kIndex},   {'B', objSheepBlockB::kIndex}, {'Y', objSheepBlockY::kIndex},
                {'r', objSheepSpikeR::kIndex},   {'g', objSheepSpikeG::kIndex}, {'b', objSheepSpikeB::kIndex},
                {'y', objSheepSpikeY::kIndex},   {'L', objLowGravityField::kIndex},
                {'w', objWaterUnrefreshing::kIndex}, {'W', objWater2::kIndex},  {'#', objBlock::kIndex}});
}

template <class T>
void row16(RoomDef& r, std::initializer_list<std::pair<double, double>> at) {
  for (auto [x, y] : at) r.place<T>(x, y);
}

void stationMusic(RoomDef& r) {
  r.place<objPlayMusic>(0, -64, [](objPlayMusic& m) { m.BGM = musDuvorankaStars; });
}

}  // namespace

// Along the pool under the low ceiling, up the water column and across the
// sheep bridge to the exit gap; the low-gravity shaft and the upper-left shelves
// are the long way round.
QLMR_ROOM(rMyStage2) {
  stationLook(r);
  stationGrid(r, {
      "1111111111111111111111111",
      "1>.......3333333333Wvvvv.",
      "1>22^^^^<2LLLLLLLL2W.....",
      "1>333333<2LLLLLLLL2W.....",
      "1>...yyy<2LLLLLLLL2W.....",
      "1>...^^^<2LLLLLLLL2WGGBBR",
      "1>...333<2LLLLLLLL2W..441",
      "1>g.....<2LLLLLLLL2Wb.^^1",
      "1>^^^...<2LLLLLLLL2Wyy221",
      "1>333...<2LLLLLLLL2WYY441",
      "1>ggg...<2LLLLLLLL2W>^^<1",
      "1>^rrr....LLLLLLLL2W>22<1",
      "1333344442LLLLLLLL2W>yyy1",
      "12222vvvv.^^^^^^^^.W>.221",
      "1..333333333333333.W>yy41",
      "1....wwwwwwwww.....W>^^^4",
      "....wwwwwwwwww.....W>3334",
      "....wwwwwwwwww.....W>3334",
      "1111111111111111111111111",
                 });
  row16<Duvospike5>(r, {{448, 560}, {464, 560}, {480, 560}, {496, 560}, {320, 16}, {336, 16}, {352, 16},
                        {368, 16}, {384, 16}, {400, 16}});
  row16<Duvospike6>(r, {{32, 480}, {32, 496}, {32, 512}, {32, 528}});
  row16<Duvospike7>(r, {{592, 432}, {592, 448}, {592, 464}});
  row16<Duvospike8>(r, {{160, 480}, {176, 480}, {192, 480}, {208, 480}, {224, 480}});
  // Invisible lid over the shaft's roof.
  for (double x : {352, 384, 416, 448}) r.place<objBlock>(x, -32);
  for (auto [x, y] : {std::pair{368, 144}, {496, 208}, {400, 288}, {528, 368}}) r.place<objJumpRefresher>(x, y);
  r.place<objSidewaysPlatform>(576, 448);
  r.place<objPurpleVineR>(32, 448);
  r.place<objCherryCircle>(288, 480);
  r.place<objArrowIndicator>(736, 96);
  r.place<objPlayerStart>(0, 544);
  r.place<objSave>(64, 544);
  r.place<objSave>(224, 352);
  r.place<objSave>(544, 544);
  r.place<objSaveBlocker>(288, 352);
  r.place<objSaveBlocker>(192, 352);
  r.place<objSaveBlocker>(512, 544);
  r.place<objWarpNext>(797, 141);
  stationMusic(r);
}
