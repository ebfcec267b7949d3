// White Hell: four screens of white walls on black, played with a shadow that
// walks the Kid's path two seconds late (the last room has a mirror image a
// layer below instead). Walls are invisible blocks under the stage's tiles;
// sliding spikes hide in them (they are drawn behind the tiles) until their
// trigger lets them out.
#include <algorithm>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "assets/ids/trelk.h"
#include "frame/objPlayMusic.h"
#include "gimmicks/field_refreshers.h"
#include "gimmicks/hazard_spikes.h"
#include "gimmicks/objBlock.h"
#include "player/objPlayer.h"
#include "stageflow/objItems.h"
#include "stageflow/objSave.h"
#include "stageflow/objWarpStageClear.h"
#include "stageflow/objWarps.h"
#include "stages/stage_map.h"
#include "stages/trelk/shadow.h"
#include "stages/trelk/traps.h"

using namespace engine;

namespace {

using Spots = std::initializer_list<std::pair<double, double>>;

void look(RoomDef& r) {
  r.width = 800;
  r.height = 608;
  r.speed = 50;
  r.colour = 0;
  r.show_colour = true;
  r.views_enabled = true;
  r.views[0].visible = true;
}

void walls(RoomDef& r, const std::vector<std::string>& rows) {
  stagemap::build(r, rows, bTrelkTileset1, {});
}

// Plain spikes in the stage's sprite, frame held.
template <class T>
void spikes(RoomDef& r, int sprite, Spots at) {
  for (auto [x, y] : at)
    r.place<T>(x, y, [sprite](T& s) {
      s.sprite_index = sprite;
      s.image_index = 0;
      s.image_speed = 0;
    });
}

void pathSpike(RoomDef& r, double x, double y, int sprite, int path, double trg = 0, double frame = 0) {
  r.place<objTrelkpathspike>(x, y, [=](objTrelkpathspike& s) {
    s.sprite_index = sprite;
    s.path = path;
    s.trg = trg;
    s.image_index = frame;
  });
}

void trigger(RoomDef& r, double x, double y, double xs, double ys, double trg, double frame) {
  stagemap::scaled<objTrelktrigger>(r, x, y, xs, ys, [=](objTrelktrigger& t) {
    t.trg = trg;
    t.visible = true;
    t.image_index = frame;
  });
}

void save(RoomDef& r, double x, double y) {
  r.place<objSave>(x, y, [](objSave& s) { s.sprite_index = sprTrelkSave; });
}

void exitWarp(RoomDef& r, double x, double y) {
  r.place<objWarpAutosaveNext>(x, y, [](objWarpAutosaveNext& w) { w.sprite_index = sprTrelkWarp; });
}

void music(RoomDef& r, double x, double y) {
  r.place<objPlayMusic>(x, y, [](objPlayMusic& m) { m.BGM = musTrelkNew; });
}

// The shadow, its trail and the clocks, placed out of the way.
void shadowKit(RoomDef& r, double x, double y) {
  r.place<objTrelkGenerateShadow>(x, y);
  r.place<objTrelkGenerateClock>(x, y + 32);
  r.place<objTrelkShadowTrail>(x, y + 64);
}

}  // namespace

// The Kid climbs to the secret in the corridor above the start, jumps the spiked
// stair into the tunnel, drops onto the first trigger (which opens the shaft),
// touches the shaft's top trigger (which opens the floor jaw) and leaves by the
// bay on the right. The tunnel's trigger closes it behind him; the last trigger
// lifts the block between the corridor and the shaft.
QLMR_ROOM(rTrelkRoom1) {
  look(r);
  walls(r, {
               "#########################",  //   0
               "#########################",  //  32
               "#########################",  //  64
               "#########################",  //  96
               "#########################",  // 128
               "#########################",  // 160
               "#########################",  // 192
               "#########################",  // 224
               "#########################",  // 256
               "#...............#########",  // 288
               "#..................######",  // 320
               "#...#############..######",  // 352
               "#..................######",  // 384
               "##.................######",  // 416
               "#.............###.#######",  // 448
               "#...#........###........#",  // 480
               "#...........####........#",  // 512
               "#########################",  // 544
               "#########################",  // 576
           });
  TileDef mark;  // the one tile of the second sheet, over the start
  mark.background = bTrelkBackground7;
  mark.x = 64;
  mark.y = 256;
  mark.depth = stagemap::kTileDepth;
  r.tiles.push_back(mark);

  r.place<objPlayerStart>(64, 512);
  spikes<objSpikeUp>(r, sprTrelkUpspike, {{416, 448}, {384, 480}, {352, 512}});
  pathSpike(r, 480, 448, sprTrelkUpspike, 1);
  pathSpike(r, 448, 448, sprTrelkLeftspike, trelk::kStoredTrelk1);
  pathSpike(r, 480, 352, sprTrelkDownspike, 2);
  save(r, 304, 512);
  pathSpike(r, 576, 480, sprTrelkDownspike, 1, 2);
  pathSpike(r, 576, 512, sprTrelkUpspike, 2, 2);
  exitWarp(r, 656, 496);
  pathSpike(r, 576, 352, sprTrelkLeftspike, trelk::kStoredTrelk1, 1);
  pathSpike(r, 544, 352, sprTrelkRightspike, 51, 1);
  music(r, 112, 96);
  r.place<objTrelkblockpath>(512, 320, [](objTrelkblockpath& b) {
    b.image_index = 2;
    b.trg = 3;
  });
  r.place<objVashmereSecretItem>(192, 336, [](objVashmereSecretItem& s) { s.itemID = 26; });
  trigger(r, 544, 320, 2, 1, 2, 10);
  trigger(r, 576, 384, 1, 2, 0, 10);
  trigger(r, 544, 480, 1, 2, 1, 10);
  trigger(r, 608, 480, 1, 2, 3, 10);
  shadowKit(r, 32, 32);
}

namespace {

// A solid of `w` by `h` cells at any pixel, tiled over (a part cell gets a cut tile).
void solid(RoomDef& r, double x, double y, double w, double h) {
  Placement& b = r.place<objBlock>(x, y);
  b.xscale = w;
  b.yscale = h;
  for (double j = 0; j < h; j += 1)
    for (double i = 0; i < w; i += 1) {
      TileDef t;
      t.background = bTrelkTileset1;
      t.x = x + 32 * i;
      t.y = y + 32 * j;
      t.width = 32 * std::min(1.0, w - i);
      t.height = 32 * std::min(1.0, h - j);
      t.depth = stagemap::kTileDepth;
      r.tiles.push_back(t);
    }
}

// A bar of `len` cells, upright or (angle 90) lying along x from its place.
void bar(RoomDef& r, double x, double y, double len, double angle = 0) {
  Placement& b = r.place<objTrelkbar>(x, y);
  b.yscale = len;
  b.angle = angle;
}

}  // namespace

// A shaft down the left, opened a step at a time by the triggers along the
// corridor at the bottom, and a climb on the right to the exit pocket at the
// top. The Kid goes down the corridor and back to the shaft by jumping to his
// shadow; the climb is crossed by bars that only his shadow lights, and the
// gate to the exit opens once it has lit them all.
QLMR_ROOM(rTrelkRoom2) {
  look(r);
  solid(r, -32, 0, 1, 19);   // beyond the left edge
  solid(r, 768, 0, 1, 19);   // right wall
  solid(r, 0, 0, 9, 1);      // ceiling over the shaft
  solid(r, 288, 0, 5, 1.25);   // over the pocket and the gate
  solid(r, 448, 0, 10, 0.5);   // over the top corridor
  solid(r, 736, 16, 1, 0.5);
  solid(r, 288, 40, 1.5, 1);   // the pocket's back
  solid(r, 288, 72, 4, 1.25);  // the pocket's floor
  solid(r, 320, 112, 1, 1);
  solid(r, 416, 72, 5, 1);     // top corridor floor
  solid(r, 32, 224, 4, 0.5);   // the start, thin over the first trigger's nook
  solid(r, 96, 240, 1, 0.5);
  solid(r, 160, 208, 2, 1);
  solid(r, 0, 320, 2.5, 1);    // the shaft's first floor, with a hole over the third trigger
  solid(r, 112, 320, 4.5, 1);
  solid(r, 320, 320, 1, 1);
  solid(r, 256, 256, 1, 0.5);  // steps back up from the corridor's mouth
  solid(r, 288, 384, 1, 0.5);
  solid(r, 32, 400, 6, 1);     // its second floor
  solid(r, 96, 432, 4, 1);
  solid(r, 96, 544, 1, 1);
  solid(r, 224, 512, 1, 1);
  solid(r, 320, 464, 9, 1);    // the corridor's ceiling
  solid(r, 96, 576, 21, 1);    // the floor
  solid(r, 672, 464, 3, 1);    // the climb on the right
  solid(r, 704, 384, 2, 1);
  solid(r, 592, 304, 2, 1);
  solid(r, 512, 208, 3, 1);
  solid(r, 640, 144, 2, 1);
  solid(r, 736, 128, 1, 4);

  r.place<objPlayerStart>(48, 192);
  spikes<objSpikeUp>(r, sprTrelkUpspike,
                     {{96, 128}, {160, 176}, {192, 176}, {176, 288}, {96, 512}, {128, 544}, {192, 544},
                      {224, 480}, {384, 432}, {448, 432}, {592, 432}, {384, 192}, {736, 96}, {64, 576},
                      {32, 576}, {0, 576}});
  spikes<objSpikeDown>(r, sprTrelkDownspike,
                       {{160, 240}, {192, 240}, {384, 112}, {320, 144}, {384, 224}, {736, 32}, {592, 336},
                        {160, 464}});
  spikes<objSpikeLeft>(r, sprTrelkLeftspike, {{704, 208}, {736, 304}, {64, 432}, {560, 304}});
  spikes<objSpikeRight>(r, sprTrelkRightspike, {{256, 512}, {352, 320}, {656, 304}});

  const double t1 = trelk::kStoredTrelk1;
  struct Slide {
    double x, y;
    int sprite;
    double path, trg;
  };
  for (Slide s : std::initializer_list<Slide>{
           {96, 256, sprTrelkDownspike, 1, 0},   {160, 432, sprTrelkLeftspike, 51, 0},
           {112, 288, sprTrelkUpspike, 2, 0},    {-128, 320, sprTrelkUpspike, 1, 1},
           {320, 544, sprTrelkUpspike, 2, 1},    {320, 496, sprTrelkDownspike, 1, 1},
           {176, 320, sprTrelkLeftspike, 51, 2}, {0, 320, sprTrelkRightspike, 51, 2},
           {16, 288, sprTrelkLeftspike, t1, 2},  {384, 496, sprTrelkDownspike, 1, 3},
           {384, 544, sprTrelkUpspike, 2, 3},    {112, 352, sprTrelkDownspike, 1, 4},
           {160, 368, sprTrelkUpspike, 2, 4},    {448, 544, sprTrelkUpspike, 2, 5},
           {448, 496, sprTrelkDownspike, 1, 5},  {0, 400, sprTrelkLeftspike, t1, 6},
           {512, 496, sprTrelkDownspike, 1, 7},  {512, 544, sprTrelkUpspike, 2, 7},
           {0, 464, sprTrelkRightspike, 51, 8},  {32, 464, sprTrelkLeftspike, t1, 8},
           {576, 496, sprTrelkDownspike, 1, 9},  {576, 544, sprTrelkUpspike, 2, 9}})
    pathSpike(r, s.x, s.y, s.sprite, s.path, s.trg, s.trg + 1);

  r.place<objTrelktrigger>(288, 544);
  trigger(r, 48, 256, 1, 1, 1, 1);
  trigger(r, 352, 496, 1, 2.5, 2, 2);
  trigger(r, 80, 352, 1, 1.5, 3, 3);
  trigger(r, 416, 496, 1, 2.5, 4, 4);
  trigger(r, 208, 288, 1, 1, 5, 5);
  trigger(r, 480, 496, 1, 2.5, 6, 6);
  trigger(r, 0, 432, 3, 1, 7, 7);
  trigger(r, 544, 496, 1, 2.5, 8, 8);
  trigger(r, 0, 544, 3, 1, 9, 9);

  music(r, 32, 128);
  save(r, 48, 192);
  save(r, 704, 432);
  exitWarp(r, 336, 40);
  r.place<objTrelkcheckblock>(384, 40, [](objTrelkcheckblock& g) { g.image_index = 5; });

  // The bars across the climb, which the Kid crosses once, on his way out.
  for (double x : {600, 616}) bar(r, x, 480, 3);
  bar(r, 688, 352, 2);
  bar(r, 616, 272, 2);
  for (double x : {624, 656}) bar(r, x, 240, 2);
  bar(r, 576, 160, 2);
  bar(r, 592, 144, 2);
  bar(r, 600, 96, 2);
  for (double x : {432, 464, 496, 528, 560, 576, 608}) bar(r, x, 16, 1.75);
  bar(r, 640, 112, 2, 90);
  bar(r, 576, 192, 2, 90);
  bar(r, 704, 368, 2, 90);
  bar(r, 672, 448, 1, 90);
  bar(r, 608, 288, 1, 90);
  bar(r, 608, 80, 1, 90);
  shadowKit(r, 224, 64);
}

// Triggers, sliding spikes and vanishing blocks over a room cut in two by a
// tall wall. The Kid climbs out of the start's nook past the first trigger
// (its spike shoots into the nook behind him), crosses the spiked hill on the
// two vanishing blocks, slips under the spiked cluster to the step beside the
// wall, climbs onto the wall's save and jumps the spiked ledge to the right,
// from where a low tunnel under a spiked block leads to the exit.
QLMR_ROOM(rTrelkRoom3) {
  look(r);
  solid(r, -32, 0, 1, 19);  // beyond each side edge
  solid(r, 800, 0, 1, 19);
  solid(r, 384, 224, 1, 12);  // the tall wall, and the short one
  solid(r, 608, 416, 1, 6);
  for (auto [x, y] : Spots{
           // the start's floor, the roof over its climb, the spiked hill, the step beyond
           {0, 384}, {0, 192}, {32, 192}, {64, 192}, {96, 384}, {128, 384}, {192, 384},
           // under the spiked row and the floor of the lower cave
           {240, 416}, {336, 416}, {0, 576}, {32, 576}, {64, 576}, {96, 576}, {128, 576}, {160, 576},
           {192, 576}, {224, 576}, {256, 576}, {288, 576}, {320, 576}, {352, 576},
           // the top strip, its trap spikes hidden in it
           {0, 96}, {32, 96}, {64, 96}, {128, 96}, {160, 96}, {192, 96}, {224, 128}, {256, 128},
           // the spiked cluster, the spiked block by the wall, the step and the save's ledge
           {272, 208}, {320, 304}, {320, 336}, {352, 272}, {352, 192},
           // right of the wall: the spiked ledge, the perch, the exit's tunnel
           {416, 224}, {448, 224}, {480, 224}, {512, 224}, {560, 192}, {592, 192}, {704, 176},
           {672, 240}, {704, 240}, {736, 240}, {768, 240}, {624, 288}, {656, 288},
           // the island and the lower right
           {480, 368}, {512, 368}, {496, 544}, {416, 576}, {448, 576}, {544, 576}, {576, 576},
           {640, 576}, {672, 576}, {704, 576}, {736, 576}, {768, 576}})
    solid(r, x, y, 1, 1);

  r.place<objPlayerStart>(0, 352);
  spikes<objSpikeUp>(r, sprTrelkUpspike,
                     {{560, 0},   {224, 96},  {256, 96},  {320, 96},  {352, 96},  {384, 96},  {704, 144}, {0, 160},
                      {32, 160},  {64, 160},  {448, 160}, {272, 176}, {432, 192}, {464, 192}, {496, 192}, {112, 256},
                      {624, 256}, {320, 272}, {560, 272}, {496, 304}, {32, 320},  {112, 320}, {480, 336}, {512, 336},
                      {96, 352},  {128, 352}, {240, 384}, {336, 384}, {608, 384}, {496, 512}});
  spikes<objSpikeDown>(r, sprTrelkDownspike,
                       {{64, 224}, {272, 240}, {112, 288}, {560, 304}, {480, 400}, {512, 400}, {496, 432}});
  spikes<objSpikeLeft>(r, sprTrelkLeftspike,
                       {{408, 64}, {96, 96}, {528, 192}, {240, 208}, {592, 288}, {304, 416}, {576, 416}, {544, 432},
                        {576, 448}});
  spikes<objSpikeRight>(r, sprTrelkRightspike, {{440, 64}, {352, 304}, {416, 320}, {272, 416}});
  for (auto [x, y] : Spots{{656, 144}, {624, 176}, {656, 256}, {608, 272}, {688, 272}, {296, 320}, {368, 384},
                           {568, 384}, {336, 496}, {752, 496}, {432, 528}, {688, 544}, {544, 560}, {480, 576}})
    r.place<objJumpRefresher>(x, y, [](objJumpRefresher& j) { j.sprite_index = sprTrelkjumpref; });
  save(r, 0, 352);
  save(r, 384, 192);
  save(r, 160, 64);
  music(r, 16, 240);
  exitWarp(r, 752, 208);
  trigger(r, 288, 0, 1, 4, 0, 10);
  trigger(r, 32, 224, 1, 3, 1, 10);
  trigger(r, 528, 512, 1, 1, 2, 0);
  trigger(r, 640, 416, 1, 1, 3, 2);
  trigger(r, 288, 448, 1, 3, 4, 1);
  for (double x : {0, 32, 128, 160, 192}) pathSpike(r, x, 96, sprTrelkUpspike, 1);
  pathSpike(r, 64, 96, sprTrelkRightspike, 51, 1);
  pathSpike(r, 32, 352, sprTrelkLeftspike, 51, 1);
  pathSpike(r, 496, 256, sprTrelkDownspike, 1, 2, 1);
  pathSpike(r, 384, 224, sprTrelkUpspike, 1, 2, 1);
  pathSpike(r, 560, 224, sprTrelkDownspike, 1, 3, 3);
  pathSpike(r, 448, 112, sprTrelkRightspike, 52, 4, 2);
  pathSpike(r, 416, 112, sprTrelkLeftspike, 52, 4, 2);
  for (auto [x, y] : Spots{{64, 384}, {160, 384}, {288, 128}}) r.place<objTrelkblockdestroy>(x, y);
  for (auto [x, y] : Spots{{128, 64}, {192, 64}, {416, 192}, {896, 112}}) r.place<objSaveBlocker>(x, y);
  r.place<objTrelkGenerateShadow>(80, 272);
  r.place<objTrelkGenerateClock>(80, 224);
  r.place<objTrelkShadowTrail>(80, 320);
}

// Two layers of the same shape, one above the other, 288 pixels apart: the
// upper one with the start, the trigger and the stage-clear warp in its left
// wall's gap, the lower one seen only in the mirror until the Kid swaps into
// it. The start saves on entry.
QLMR_ROOM(rTrelkRoom4) {
  look(r);
  solid(r, 0, 0, 25, 1);       // ceiling
  solid(r, 0, 288, 25, 1);     // divider
  solid(r, 0, 576, 25, 1);     // floor
  solid(r, 0, 32, 1, 6);       // left walls: the upper one open below y 224
  solid(r, 0, 320, 1, 6);
  solid(r, 768, 32, 1, 8);     // right walls
  solid(r, 768, 320, 1, 8);
  solid(r, -32, 224, 1, 11);   // beyond the left edge, behind the warp
  // Perches of the spikes, twinned between the layers where both hold them.
  for (double dy : {0.0, 288.0}) {
    for (auto [x, y] : Spots{{128, 96}, {688, 96}, {64, 192}, {128, 192}, {224, 192}, {288, 192}, {688, 192},
                             // ledges over the spiked floor, the same in both layers
                             {256, 128}, {480, 96}, {512, 64}, {544, 64}, {416, 64}, {448, 64}, {160, 64},
                             {192, 64}, {352, 64}, {576, 224}, {608, 224}, {640, 224},
                             // the roof over the warp's side, so the way there is through the trigger
                             {32, 192}})
      solid(r, x, y + dy, 1, 1);
  }
  for (auto [x, y] : Spots{{224, 96}, {432, 192}, {464, 192}, {496, 192}, {608, 128}}) solid(r, x, y, 1, 1);
  for (auto [x, y] : Spots{{448, 384}, {592, 416}}) solid(r, x, y, 1, 1);

  r.place<objPlayerStart>(96, 256, [](objPlayerStart& p) { p.autosave = 1; });
  auto plain = [&r](int sprite, auto tag, Spots at) {
    using T = decltype(tag);
    for (auto [x, y] : at)
      r.place<T>(x, y, [sprite](T& s) {
        s.sprite_index = sprite;
        s.image_index = 0;
        s.image_speed = 0;
        if (s.x > 590 && s.x < 630 && s.y < 20) s.depth = 10000000;  // half in the ceiling
      });
  };
  plain(sprTrelkUpspike, objSpikeUp{},
        {{384, 48},  {128, 64},  {688, 64},  {608, 96},  {320, 112}, {384, 112}, {64, 160},  {128, 160},
         {224, 160}, {288, 160}, {352, 160}, {432, 160}, {464, 160}, {496, 160}, {64, 256},  {224, 256},
         {288, 256}, {320, 256}, {464, 256}, {496, 256}, {528, 256}, {560, 256}, {592, 256}, {624, 256},
         {656, 256}, {320, 336}, {128, 352}, {224, 352}, {688, 352}, {592, 384}, {624, 384}, {320, 400},
         {384, 400}, {64, 448},  {128, 448}, {224, 448}, {288, 448}, {352, 448}, {432, 448}, {464, 448},
         {496, 448}, {64, 544},  {320, 544}, {352, 544}, {432, 544}, {464, 544}, {496, 544}, {560, 544},
         {592, 544}, {624, 544}, {656, 544}, {688, 544}});
  plain(sprTrelkDownspike, objSpikeDown{},
        {{592, 16},  {624, 16},  {608, 48},  {384, 80},  {128, 128}, {320, 144}, {384, 144}, {352, 192},
         {64, 224},  {688, 224}, {608, 304}, {320, 368}, {128, 416}, {224, 416}, {320, 432}, {384, 432},
         {592, 448}, {352, 480}, {688, 512}});
  plain(sprTrelkLeftspike, objSpikeLeft{}, {{736, 112}, {192, 192}, {192, 384}, {736, 400}, {96, 480}, {736, 496}});
  plain(sprTrelkRightspike, objSpikeRight{},
        {{720, 96}, {160, 192}, {320, 192}, {720, 192}, {160, 384}, {320, 480}, {560, 480}, {720, 480}});
  pathSpike(r, 688, 256, sprTrelkUpspike, 2);
  pathSpike(r, 224, 224, sprTrelkDownspike, 1);
  pathSpike(r, 224, 64, sprTrelkUpspike, 2);
  pathSpike(r, 64, 512, sprTrelkDownspike, 1);
  stagemap::scaled<objTrelktrigger>(r, 720, 256, 1.5, 1, [](objTrelktrigger& t) { t.image_index = 10; });
  stagemap::scaled<objTrelktriggerphantom>(r, 720, 544, 1.5, 1,
                                           [](objTrelktriggerphantom& t) { t.image_index = 10; });
  save(r, 736, 256);
  r.place<objSaveBlocker>(704, 256);
  r.place<objSaveBlocker>(736, 256);
  music(r, 32, 144);
  r.place<objWarpStageClear>(16, 240, [](objWarpStageClear& w) { w.sprite_index = sprTrelkWarp; });
  r.place<objTrelkShadow2>(113, 567);
  r.place<objTrelkGenerateClock>(112, 208);
}
