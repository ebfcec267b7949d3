// The sheep-block station. Rooms are grids: '1' to '4' the station's blocks,
// '^' '>' '<' 'v' its 32-pixel spikes, 'R' 'G' 'B' 'Y' sheep blocks and
// 'r' 'g' 'b' 'y' sheep spikes, 'L' low gravity, 'w' water that gives no jump
// back, 'W' water with endless jumps, '#' a plain block. The 16-pixel spikes,
// refreshers, lasers and vines stand after each grid. Every play room ends in
// the next-room warp, so the room table's order is the stage's order.
#include <string>
#include <utility>
#include <vector>

#include "assets/ids/duvo.h"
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
  // The small spikes: a pair at the pool's edge, hopped on the way in; a row on
  // the far bank; two by the save in the shelves' well.
  row16<Duvospike5>(r, {{96, 560}, {112, 560}, {432, 560}, {448, 560}, {464, 560}, {480, 560}, {496, 560},
                        {512, 560}, {192, 368}, {208, 368}});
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

// Under the low ceiling of red sheep spikes, down into the slow pool and up its
// far bank to the ledge with the save and the laser switch; the switch darkens
// the beams over the way down to the exit and lights the ones over the pool.
// The sheep shelves above, under the yellow ceiling, are the long way round.
QLMR_ROOM(rMyStage1) {
  stationLook(r);
  stationGrid(r, {
                     "1111111111111111111111111",
                     "3yyyyyyyyyyyyyyyyyyyyyyy3",
                     "3>.....................<3",
                     "3>..RRR....GGGG....YYY.<3",
                     "3>..rrr....gggg....ggg.<3",
                     "3>.....................<3",
                     "3>.2222...BBBB...RRR...<3",
                     "3>.vvvv...bbbb...rrr...<3",
                     "3>..^^^^^^^............<3",
                     "3>..1111111>....RRR...^.3",
                     "3>222222222>.........32.3",
                     "3>...........22222..222.3",
                     "3>bbbbbggggr.vvvvv..11113",
                     "3.rrrrrrrrrrrrr.......v.3",
                     "3.................44....3",
                     "3222222wwwwwwwwwww44....3",
                     "3333333wwwwwwwwwww44....3",
                     "3333333wwwwwwwwwww44.....",
                     "1111111111111111111111111",
                 });
  // The gate down to the exit: beams across its top and a curtain before the
  // way out, dark once the ledge's switch is touched; the pool's beams light.
  for (double y : {448, 480, 512, 544}) r.place<objCLaserOnV>(736, y);
  for (double x : {640, 672}) r.place<objCLaserOnH>(x, 448);
  for (double x : {256, 352, 448}) r.place<objCLaserOffH>(x, 448);
  r.place<objCLaserSwitch>(416, 320);
  r.place<objCLaserSwitch>(64, 160);
  r.place<objLaserOnH>(704, 160);
  r.place<objLaserSwitch>(64, 64);
  r.place<objJumpRefresher>(608, 304);
  r.place<objSingleJumpStar>(720, 240);
  r.place<objShurikenRotate>(560, 80);
  r.place<objBlockRise>(640, 224);
  r.place<objMiniBlock>(704, 288);
  r.place<objArrowIndicator>(736, 384);
  row16<Duvospike5>(r, {{256, 80}, {272, 80}, {288, 80}});
  row16<Duvospike8>(r, {{448, 224}, {464, 224}, {480, 224}, {496, 224}});
  for (double x : {800, 832}) r.place<objBlock>(x, 576);
  r.place<objPlayerStart>(32, 448);
  r.place<objSave>(64, 448);
  r.place<objSave>(480, 320);
  r.place<objSaveBlocker>(120, 448);
  r.place<objSaveBlocker>(480, 320);
  r.place<objSaveBlocker>(32, 32);
  r.place<objSaveBlocker>(416, 344);
  r.place<objWarpNext>(797, 553);
  stationMusic(r);
}

// Off the start shelf and down past the spiked ledges, along the bottom run
// over two pits under the sheep gallery, then up the shaft beside the spike
// wall from the refresher to the exit at the top right.
QLMR_ROOM(rMyStage3) {
  stationLook(r);
  stationGrid(r, {
                     "1111111111111111111111111",
                     "....yyyyyyyyyyyyyyyy.....",
                     "......bbbbbbbbbbbb....113",
                     "2222..yyyyyyyyyyy>......3",
                     "32222......BBBbb.>......3",
                     "3..........bbbbb<>444...3",
                     "3...44444.bbbbbbb>.....<3",
                     "3...44444.RR.....>.....<3",
                     "3.........rrrr...>...4443",
                     "3.........rrrrGgy>.....<3",
                     "32222.....gg.gggg>.....<3",
                     "3vvvv.....YY.yyyy>444...3",
                     "344<<<....yyggggg>.....<3",
                     "333^^^^^^.2222222>.....<3",
                     "333333333........>...4443",
                     "333333333........>.....<3",
                     "333333333........>.....<3",
                     "344444444.^^..^^........3",
                     "1111111111111111133333333",
                 });
  for (auto [x, y] : {std::pair{32, 224}, {32, 256}}) r.place<objPurpleVineL>(x, y);
  r.place<objWalljumpL>(256, 352);
  r.place<objWalljumpR>(32, 288);
  r.place<objCherryBounceVert>(400, 368);
  r.place<objArrowIndicator>(64, 32);
  row16<Duvospike5>(r, {{384, 240}, {400, 240}});
  row16<Duvospike6>(r, {{416, 224}});
  row16<Duvospike7>(r, {{448, 224}});
  row16<Duvospike8>(r, {{480, 224}, {496, 224}});
  for (double x : {-32, 800}) r.place<objBlock>(x, -32);
  r.place<Duvorefresher>(720, 544);
  r.place<objPlayerStart>(0, 32);
  r.place<objSave>(32, 64);
  r.place<objSave>(384, 320);
  r.place<objSaveBlocker>(88, 64);
  r.place<objWarpNext>(797, 45);
  stationMusic(r);
}

// Down the left side from ledge to ledge past the refresher, along the bottom
// over the spike patches and through the switch that darkens the exit's beam,
// then up the ledges beside the spiked block mass to the exit halfway up.
QLMR_ROOM(rMyStage4) {
  stationLook(r);
  stationGrid(r, {
                     "1111111111111111111111111",
                     "........................3",
                     "........^^^^^^^^^..>...<3",
                     "11......<1111111>..>....3",
                     "1111....<3333333>..>....3",
                     "3>......<1111111>..>....3",
                     "3>......<3333333>..>....3",
                     "3>......<2222222>.......3",
                     "3>.44444<3334441>.......3",
                     "3>.vvvvv.vvvvvvv>........",
                     "3>..............>....2223",
                     "3>..............444..2223",
                     "34444....^^^^g^^vvv....<3",
                     "3.vvv....RRGGBYY.......<3",
                     "3...................444<3",
                     "3......................<3",
                     "3......................<3",
                     "...^...^^..^^..^^...^^^<3",
                     "1111111111111111111111111",
                 });
  r.place<objCLaserOnH>(672, 288);
  r.place<objCLaserSwitch>(576, 544);
  r.place<objArrowIndicator>(736, 224);
  row16<Duvospike5>(r, {{176, 240}, {192, 240}, {208, 240}, {224, 240}, {240, 240}, {32, 560}, {48, 560},
                        {64, 560}, {80, 560}, {96, 560}, {112, 560}, {128, 560}, {144, 560}, {672, 48},
                        {688, 48}, {704, 48}, {720, 48}, {736, 48}, {752, 48}});
  row16<Duvospike6>(r, {{224, 112}});
  row16<Duvospike7>(r, {{560, 96}, {560, 128}, {560, 160}, {560, 192}, {560, 224}, {560, 256}, {560, 288}});
  row16<Duvospike8>(r, {{64, 160}, {80, 160}, {96, 160}, {112, 160}});
  for (double x : {-32, 800, 832, 864}) r.place<objBlock>(x, -32);
  r.place<Duvorefresher>(136, 496);
  r.place<objPlayerStart>(0, 64);
  r.place<objSave>(64, 96);
  r.place<objSave>(0, 544);
  r.place<objSaveBlocker>(368, 400);
  r.place<objSaveBlocker>(0, 544);
  r.place<objWarpNext>(797, 302);
  stationMusic(r);
}

// The long way round to a warp in a spiked shaft: down the left wall, along the
// bottom under water that slows every fall between floor spikes, up the right
// wall past the red block, a fast leap off the fire vines across the top and
// down the shaft through its teeth.
QLMR_ROOM(rMyStage5) {
  stationLook(r);
  stationGrid(r, {
                     "1111111111111111111111111",
                     ".........>...v..rr......3",
                     ".........>....G.rr......3",
                     "11.......>.>...<^4^^^...3",
                     "3........>.>gg.<..1.....3",
                     "3..22....>.>>..<.<1.....3",
                     "3..vv....>.>.w.<.<1.....3",
                     "3........>.>.w.<.<3.....3",
                     "3....^^^.>.>.w<<.<3.....3",
                     "3....222.>.>...<.<3....R3",
                     "3.^...v..>.>...<.<4.....3",
                     "3.4www...>.>...<^<4.....3",
                     "3..www...>.>222<^<4.....3",
                     "3Y.www^^.>..vvv.^<^.....3",
                     "3wwwwwwwwwwwwwwwwwwwwwww3",
                     "3wwwwwwwwwwwwwwwwwwwwwyy3",
                     "3www>www>www>www>www>www3",
                     "3..^^^.^^^.^^^.^^^.^^^^.3",
                     "1111111111111111111111111",
                 });
  for (double y = 128; y <= 384; y += 32) r.place<objWalljumpL>(0, y);
  r.place<objWalljumpL>(576, 384);
  for (double y = 160; y <= 416; y += 32) r.place<objWalljumpR>(768, y);
  for (double y : {96, 128}) r.place<objFireVineR>(768, y);
  for (double y = 160; y <= 320; y += 32) r.place<objFireVineL>(576, y);
  row16<Duvospike8>(r, {{32, 128}, {48, 128}, {160, 320}, {224, 320}, {544, 128}, {560, 128}});
  row16<Duvospike5>(r, {{384, 368}, {464, 368}});
  row16<Duvospike7>(r, {{752, 64}, {752, 80}});
  for (double x : {-32, 800, 832}) r.place<objBlock>(x, -32);
  r.place<objPlayerStart>(0, 64);
  r.place<objSave>(96, 128);
  r.place<objWarpNext>(416, 352);
  stationMusic(r);
}

// The end of the line: a quiet hall between two pillars, the clear warp over
// its step. No music here, so the station's track stops.
QLMR_ROOM(rMystageend) {
  stationLook(r);
  stationGrid(r, {
                     "1111111111111111111111111",
                     "13333333333.............2",
                     "1.......................2",
                     "1.......................2",
                     "1.......................2",
                     "1.......................2",
                     "1.......................2",
                     "1.......................2",
                     "1.......................2",
                     "1...3333........3333....2",
                     "1..3................3...2",
                     "1..3................3...2",
                     "1..3................3...2",
                     "1..3................3...2",
                     "1..3................3...2",
                     "1..3................3...2",
                     "1..3.......2222.....3...2",
                     "...3................3...2",
                     "2222222222222222222222222",
                 });
  r.place<objBlock>(0, 544);
  r.place<objBlock>(-32, 544);
  r.place<objBlock>(-32, 512);
  r.place<objPlayerStart>(224, 544);
  r.place<objWarpStageClear>(384, 448);
}
