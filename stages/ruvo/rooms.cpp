// The cyberspace stage's three rooms: the tutorial (every piece where it
// stands), the layout room where the levels are built, and the editor.
#include <initializer_list>
#include <utility>

#include "assets/ids/ruvo.h"
#include "assets/ids/stageflow.h"
#include "frame/objPlayMusic.h"
#include "gimmicks/block_simple.h"
#include "gimmicks/field_refreshers.h"
#include "gimmicks/field_stars.h"
#include "gimmicks/field_vines.h"
#include "gimmicks/field_water.h"
#include "gimmicks/hazard_lasers.h"
#include "gimmicks/hazard_muncher.h"
#include "gimmicks/hazard_sheep.h"
#include "gimmicks/hazard_spikes.h"
#include "gimmicks/objBlock.h"
#include "player/objPlayer.h"
#include "stageflow/objItems.h"
#include "stages/ruvo/objects.h"

using namespace engine;

namespace {

using Spots = std::initializer_list<std::pair<double, double>>;

// Shared frame for the three rooms: 800 by 608 is 25 by 19 cells of 32 pixels. A room that wants
// another colour must set it after this call, as the editor does.
void screen(RoomDef& r) {
  r.width = 800;
  r.height = 608;
  r.speed = 50;
  r.colour = 0x200808;
  r.views_enabled = true;
  r.views[0].visible = true;
}

// T appears in no argument, so every call has to name it. Use this for pieces that need neither
// creation code nor a scale; each pair is x, then y.
template <class T>
void each(RoomDef& r, Spots spots) {
  for (auto [x, y] : spots) r.place<T>(x, y);
}

// Lays one row of tiles at height y. A plain sprRuvoTile gets no creation code, so it relies on
// objRuvoTile having that sprite already. The other sprites are set by a lambda that holds its own
// copy of the number, because the placement outlives this call.
void tiles(RoomDef& r, double y, std::initializer_list<double> xs, int sprite) {
  for (double x : xs) {
    if (sprite == sprRuvoTile) r.place<objRuvoTile>(x, y);
    else r.place<objRuvoTile>(x, y, [sprite](objRuvoTile& t) { t.sprite_index = sprite; });
  }
}

// The lambda keeps only the pointer, so the text must live as long as the room definition. String
// literals do; a temporary string's c_str() would not.
void sign(RoomDef& r, double x, double y, const char* text) {
  r.place<objRuvoSign>(x, y, [text](objRuvoSign& s) { s.text = text; });
}

}  // namespace

// The main grid here is shifted by half a cell: columns start at x 16 and rows at y 208, both 32
// apart. A new tile at x 32 would overlap two columns.
QLMR_ROOM(rRuvoTutorial) {
  screen(r);
  r.place<objPlayMusic>(0, 0, [](objPlayMusic& m) { m.BGM = musRuvoCyberspace; });
  r.place<objPlayerStart>(48, 528);
  each<objRuvoSave>(r, {{48, 528}, {464, 336}, {464, 528}});
  r.place<objRuvoWarp>(320, 352);
  r.place<objRuvoResetSave>(96, 64);
  r.place<objRuvoBackground>(0, 0);
  // The squares stand exactly where the tile rows below leave holes: two in the left wall, then
  // four groups of two by two. The group at 240, 464 covers 64 by 64 pixels, and rows 464 and 496
  // have no tile at 240 or 272. Move a square and its hole must move too.
  each<objRuvoBlocked>(r, {{16, 272},  {16, 304},  {240, 464}, {240, 496}, {272, 464}, {272, 496},
                           {496, 272}, {496, 304}, {528, 272}, {528, 304}, {496, 464}, {496, 496},
                           {528, 464}, {528, 496}, {624, 368}, {624, 400}, {656, 368}, {656, 400}});
  // T1 is used at corners, ends and posts, T2 fills horizontal runs between them, and T3 fills
  // stretches of the outer side walls.
  const int T1 = sprRuvoTile, T2 = sprRuvoTile2, T3 = sprRuvoTile3;
  tiles(r, 208, {16, 240, 272, 496, 528, 752}, T1);
  tiles(r, 208, {48, 80, 112, 144, 176, 208, 560, 592, 624, 656, 688, 720}, T2);
  tiles(r, 240, {16, 240, 272, 496, 528}, T1);
  tiles(r, 240, {752}, T3);
  tiles(r, 272, {240, 272}, T1);
  tiles(r, 272, {752}, T3);
  // This four-tile platform lies off the row pitch, halfway between the rows at 272 and 304.
  tiles(r, 288, {336, 432}, T1);
  tiles(r, 288, {368, 400}, T2);
  tiles(r, 304, {240, 272, 592, 624, 688}, T1);
  tiles(r, 304, {656}, T2);
  tiles(r, 304, {752}, T3);
  tiles(r, 336, {16, 240, 272, 496, 528, 592}, T1);
  tiles(r, 336, {752}, T3);
  // Two identical rows make a band 64 pixels thick. Its hole at 624 and 656 is the one the last
  // four red squares fill.
  for (double y : {368.0, 400.0}) {
    tiles(r, y, {16, 240, 272, 496, 528, 592, 688, 752}, T1);
    tiles(r, y, {48, 80, 112, 144, 176, 208, 304, 336, 368, 400, 432, 464, 560, 720}, T2);
  }
  tiles(r, 432, {240, 272, 496, 528}, T1);
  tiles(r, 432, {752}, T3);
  tiles(r, 464, {16, 752}, T3);
  tiles(r, 496, {16, 752}, T3);
  tiles(r, 528, {240, 272, 496, 528}, T1);
  tiles(r, 528, {16, 752}, T3);
  tiles(r, 560, {16, 240, 272, 496, 528, 752}, T1);
  tiles(r, 560, {48, 80, 112, 144, 176, 208, 304, 336, 368, 400, 432, 464, 560, 592, 624, 656, 688, 720}, T2);
  // The thin solid over the middle: 192 by 3.2 pixels.
  Placement& wall = r.place<objRuvoTile>(304, 208, [](objRuvoTile& t) { t.sprite_index = sprRuvoSeparate; });
  // Six widths of 32 from x 304 end at 496, so the strip spans the gap in the top row between the
  // tiles at 272 and 496.
  wall.xscale = 6;
  wall.yscale = 0.1;

  r.place<objLaserSwitch>(720, 240);
  each<objLaserOnV>(r, {{592, 240}, {592, 272}, {688, 240}, {688, 272}});
  each<objLaserOffV>(r, {{464, 240}, {464, 272}, {464, 304}, {640, 240}, {640, 272}});
  r.place<objLaserOffH>(720, 304);
  r.place<objSingleJumpStar>(224, 496);
  r.place<objTripleJumpStar>(480, 496);
  each<objWater3>(r, {{624, 432}, {656, 432}});
  each<objSpikeUp>(r, {{176, 528}, {208, 528}, {336, 336}, {336, 528}, {368, 496}, {400, 528}, {432, 336},
                       {432, 496}, {560, 336}, {576, 528}});
  each<objSpikeDown>(r, {{80, 432}, {112, 432}, {304, 208}, {368, 528}, {432, 528}, {624, 464}, {656, 464}});
  each<objSpikeLeft>(r, {{208, 432}, {592, 432}, {656, 496}, {720, 432}});
  each<objSpikeRight>(r, {{560, 240}, {688, 496}});
  // Minis are half size, so their offsets differ from full spikes on the same surface: on the
  // floor at 368 a full spike is placed at y 336, a mini at 352.
  each<objMiniUp>(r, {{368, 352}, {384, 352}, {400, 352}, {416, 352}, {560, 544}, {608, 544}});
  each<objMiniDown>(r, {{304, 432}, {320, 432}, {336, 320}, {392, 320}, {448, 320}});
  each<objMiniRight>(r, {{48, 464}, {48, 480}});

  sign(r, 128, 528,
       "Welcome to the Cyberspace World!#Here I'll teach the important things you might need to learn");
  sign(r, 304, 528, "The red squares will reset your jumps back to two");
  sign(r, 656, 528, "The water gives your double jump back");
  sign(r, 336, 256, "And the catch here is... the layout of each room will be completely random!#Enjoy!");
  sign(r, 384, 256, "Yellow borders like above are solid");
  sign(r, 432, 256, "The squares also reset the lasers and switches to the original form");
  r.place<objVashmereSecretItem>(160, 304, [](objVashmereSecretItem& s) {
    s.visible = false;
    s.itemID = 5;
  });
  // Fills the one cell of the left wall that has neither a tile nor a red square, between the
  // tiles at 400 and 464.
  r.place<objRuvoFakeTile>(16, 432, [](objRuvoFakeTile&) {});  // its creation code is empty
}

// Only the fixed pieces are listed; the level itself is built at run time by objRuvoStageControl,
// so its layout can't be changed here.
QLMR_ROOM(rRuvoLayout) {
  screen(r);
  r.place<objRuvoStageControl>(0, 0);
  r.place<objPlayMusic>(32, 0, [](objPlayMusic& m) { m.BGM = musRuvoCyberspace; });
  r.place<objRuvoBackground>(0, 0);
}

QLMR_ROOM(rRuvoEditor) {
  screen(r);
  r.colour = 0x303030;
  // Width and height count 32-pixel blocks. The four walls enclose x 256 to 512 and y 0 to 192, a
  // cell of 8 by 6; the last one closes the top from just above the screen.
  auto wall = [&r](double x, double y, double w, double h) {
    Placement& b = r.place<objBlock>(x, y);
    b.xscale = w;
    b.yscale = h;
  };
  wall(224, 0, 1, 7);
  wall(512, 0, 1, 7);
  wall(256, 192, 8, 1);
  wall(224, -32, 10, 1);
  // Adds a picture only, with no collision. The large depth puts it behind the instances.
  auto deco = [&r](double x, double y) {
    TileDef t;
    t.background = bTestRoomTiles;
    t.x = x;
    t.y = y;
    t.depth = 1000000;
    r.tiles.push_back(t);
  };
  // The row crosses the whole screen, but blocks lie under it only from x 224 to 544. The side
  // columns stop at 160 because this row already covers 192.
  for (double x = 0; x <= 768; x += 32) deco(x, 192);
  for (double y = 0; y <= 160; y += 32) {
    deco(224, y);
    deco(512, y);
  }
  r.place<objRuvoEditorControl>(0, 0);
  r.place<objRuvoLoadFile>(544, 96);
  const double spots[10][2] = {{544, 0}, {576, 0}, {608, 0}, {640, 0}, {672, 0},
                               {704, 0}, {544, 32}, {576, 32}, {608, 32}, {640, 32}};
  // Capturing n by value gives each button its own number from 0 to 9; a reference would point at
  // a loop counter that is gone when the code runs. Number 6 lands at 544, 32, the start of the
  // second row.
  for (int n = 0; n < 10; ++n) r.place<objRuvoEntrances>(spots[n][0], spots[n][1], [n](objRuvoEntrances& e) { e.n = n; });

  // From here on, samples of the pieces stand below the dividing row, which ends at y 224.
  r.place<objRuvoSpecial>(0, 224);
  r.place<objRuvoStart>(0, 256);
  r.place<objRuvoSave>(0, 288);
  r.place<objRuvoTile>(32, 224);
  r.place<objRuvoTile>(32, 256, [](objRuvoTile& t) { t.sprite_index = sprRuvoTile2; });
  r.place<objRuvoTile>(32, 288, [](objRuvoTile& t) { t.sprite_index = sprRuvoTile3; });
  r.place<objMovingPlatform>(32, 320);
  r.place<objWater3>(32, 384);
  r.place<objWalljumpR>(32, 416);
  r.place<objWalljumpL>(32, 448);
  r.place<objJumpRefresher>(46, 368);
  r.place<objSpikeUp>(64, 224);
  r.place<objSpikeRight>(64, 256);
  r.place<objSpikeLeft>(64, 288);
  r.place<objSpikeDown>(64, 320);
  r.place<objMiniUp>(64, 352);
  r.place<objMiniRight>(64, 368);
  r.place<objMiniLeft>(64, 384);
  r.place<objMiniDown>(64, 400);
  r.place<objLowGravityField>(96, 320);
  r.place<objHighGravityField>(96, 352);
  r.place<objHighSpeedField>(96, 384);
  r.place<objLowSpeedField>(96, 416);
  // The stars sit at cell middles: 112, 240 is the centre of the cell at 96, 224.
  r.place<objSingleJumpStar>(112, 240);
  r.place<objDoubleJumpStar>(112, 272);
  r.place<objTripleJumpStar>(112, 304);
  r.place<objLaserSwitch>(128, 224);
  r.place<objLaserOnH>(128, 256);
  r.place<objLaserOnV>(128, 288);
  r.place<objLaserOffH>(128, 320);
  r.place<objLaserOffV>(128, 352);
  r.place<objMuncher>(160, 224);
  r.place<objSaw>(192, 288);
  r.place<objSheepSpikeG>(224, 224);
  r.place<objToggleBlockEmpty>(256, 224);
  r.place<objToggleBlockFull>(256, 256);
}
