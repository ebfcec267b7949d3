// The diamond stage: one wide room seen a screen at a time, and its small exit room.
//
// rBrumoltRoom's puzzle is its anchors: five diamonds moved by shots along
// their routes, fifteen switches under their resting places and the spike
// groups those switches slide (the tables below, one row per placed instance).
#include "frame/globals.h"
#include "frame/objPlayMusic.h"
#include "frame/objects.h"
#include "gimmicks/field_refreshers.h"
#include "gimmicks/field_stars.h"
#include "gimmicks/objBlock.h"
#include "player/objPlayer.h"
#include "stageflow/objItems.h"
#include "stageflow/objSave.h"
#include "stageflow/objWarpStageClear.h"
#include "stageflow/objWarps.h"
#include "stageflow/shared.h"
#include "stages/brumolt/backdrop.h"
#include "stages/brumolt/last_screen.h"
#include "stages/brumolt/objBrumoltDiamond.h"
#include "stages/brumolt/spikes.h"

using namespace engine;

namespace {

constexpr int kPink = sf::rgb(40, 8, 36);

void screenView(RoomDef& r, double w, double h) {
  r.width = w;
  r.height = h;
  r.speed = 50;
  r.colour = kPink;
  r.show_colour = true;
  r.views_enabled = true;
  r.views[0].visible = true;
  r.views[0].xview = 0;
  r.views[0].yview = 0;
  r.views[0].wview = 800;
  r.views[0].hview = 608;
  r.views[0].wport = 800;
  r.views[0].hport = 608;
}

// A solid cell wears the stage's skin: invisible block and animated look at one place.
void skinnedBlocks(RoomDef& r, const std::vector<std::string>& rows, double ox, double oy) {
  r.grid(rows, {{'#', objBlock::kIndex}}, 32, ox, oy);
  r.grid(rows, {{'#', objBrumoltBlock1::kIndex}}, 32, ox, oy);
}

struct SwitchRow {
  double trg, x, y;
};
// Under every resting place of a diamond (14 lies below the room and never acts).
const SwitchRow kSwitches[] = {
    {1, 480, 416},   {2, 480, 352},   {3, 640, 352},   {4, 832, 352},  {5, 832, 224},
    {6, 832, 96},    {7, 1184, 96},   {8, 1536, 512},  {9, 1536, 320}, {10, 1952, 480},
    {11, 1952, 320}, {12, 1952, 192}, {13, 2432, 64},  {14, 2528, 640}, {15, 2432, 544},
};

enum Kind { Up, Down, Left, Right };
struct SpikeRow {
  double trg;
  Kind kind;
  double x, y;
  double xScalar, yScalar;  // the first slide
};
const SpikeRow kMovingSpikes[] = {
    {1, Up, 304, 448, 0, -1},     {1, Down, 304, 352, 0, 1},
    {2, Down, 672, 384, 0, 1},    {2, Up, 672, 480, 0, -1},
    {3, Right, 512, 384, 1, 0},   {3, Left, 608, 384, -1, 0},
    {4, Up, 1120, 416, 0, -1},    {4, Down, 1120, 320, 0, 1},
    {5, Down, 1216, 448, 0, 1},   {5, Up, 1120, 224, 0, 1},
    {6, Up, 1376, 128, 0, 1},     {6, Down, 1376, 96, 0, -1},   {6, Down, 1504, 64, 0, 1},
    {6, Up, 1504, 160, 0, -1},
    {7, Up, 1472, 160, 0, -1},    {7, Down, 1472, 64, 0, 1},
    {8, Up, 1376, 544, 0, -1},    {8, Down, 1376, 448, 0, 1},
    {9, Up, 1376, 384, 0, -1},    {9, Down, 1376, 288, 0, 1},
    {10, Right, 1856, 416, -1, 0}, {10, Left, 1888, 416, 1, 0},
    {11, Left, 1888, 288, 1, 0},  {11, Right, 1856, 288, -1, 0}, {11, Left, 2080, 384, -1, 0},
    {11, Right, 1984, 384, 1, 0},
    {12, Left, 1888, 160, 1, 0},  {12, Right, 1856, 160, -1, 0}, {12, Right, 1984, 256, 1, 0},
    {12, Left, 2080, 256, -1, 0}, {12, Up, 1984, 128, 0, 1},
    {13, Up, 2656, 320, 0, -1},   {13, Up, 2752, 384, 0, -1},   {13, Up, 2848, 320, 0, -1},
    {13, Up, 2944, 384, 0, -1},   {13, Down, 2656, 224, 0, 1},  {13, Down, 2752, 288, 0, 1},
    {13, Down, 2848, 224, 0, 1},  {13, Down, 2944, 288, 0, 1},
    {14, Right, 2496, 704, -1, 0}, {14, Left, 2528, 704, 1, 0},
    // Twins of group 13: one of each pair is out at either end of the shuttle.
    {15, Up, 2656, 320, 0, -1},   {15, Up, 2752, 384, 0, -1},   {15, Up, 2848, 320, 0, -1},
    {15, Up, 2944, 384, 0, -1},   {15, Down, 2656, 224, 0, 1},  {15, Down, 2752, 288, 0, 1},
    {15, Down, 2848, 224, 0, 1},  {15, Down, 2944, 288, 0, 1},
};

template <class Spike>
void placeSpike(RoomDef& r, const SpikeRow& s) {
  r.place<Spike>(s.x, s.y, [s](Spike& k) {
    k.trg = s.trg;
    k.trigger = 1;
    k.xScalar = s.xScalar;
    k.yScalar = s.yScalar;
  });
}

struct Stop {
  double x, y, spd;
};
struct DiamondRow {
  std::vector<Stop> route;  // entry 0 is where it is placed
  double lastone;
};
const DiamondRow kDiamonds[] = {
    {{{480, 416, 8}, {480, 352, 8}, {640, 352, 6}}, 0},
    {{{832, 352, 8}, {832, 224, 32}, {832, 96, 8}, {1184, 96, 8}}, 0},
    {{{1536, 512, 8}, {1536, 320, 40}}, 0},
    {{{1952, 480, 6}, {1952, 320, 6}, {1952, 192, 6}, {1952, 320, 6}, {1952, 480, 6}}, 0},
    // The last one shuttles for ever between the two dark Kids' heights.
    {{{2432, 64, 13}, {2432, 544, 13}}, 1},
};

}  // namespace

QLMR_ROOM(rBrumoltRoom) {
  screenView(r, 4000, 608);
  // The frame of the room: floor and ceiling along all five screens.
  std::string row(125, '#');
  skinnedBlocks(r, {row}, 0, 576);
  skinnedBlocks(r, {row}, 0, -32);

  r.place<objPlayerStart>(416, 320);
  r.place<objCamera>(0, 0);
  r.place<objBrumoltInit>(0, 0);
  r.place<objBrumoltBackgroundEffect>(0, 0);
  r.place<objBrumoltBackground2Spawner>(0, 0);
  r.place<objPlayMusic>(32, 32, [](objPlayMusic& m) { m.BGM = musBrumolt; });
  for (const auto& s : kSwitches) r.place<objBrumoltTrigger2>(s.x, s.y, [s](objBrumoltTrigger2& t) { t.trg = s.trg; });
  for (const auto& s : kMovingSpikes) {
    switch (s.kind) {
      case Up: placeSpike<objBrumoltSpikeUp>(r, s); break;
      case Down: placeSpike<objBrumoltSpikeDown>(r, s); break;
      case Left: placeSpike<objBrumoltSpikeLeft>(r, s); break;
      case Right: placeSpike<objBrumoltSpikeRight>(r, s); break;
    }
  }
  for (const auto& d : kDiamonds) {
    r.place<objBrumoltDiamond>(d.route[0].x, d.route[0].y, [d](objBrumoltDiamond& g) {
      g.times = static_cast<double>(d.route.size()) - 1;
      g.lastone = d.lastone;
      for (size_t i = 0; i < d.route.size(); ++i) {
        g.posx[i] = d.route[i].x;
        g.posy[i] = d.route[i].y;
        g.spd[i] = d.route[i].spd;
      }
    });
  }
  r.place<objBrumoltDarkKid>(2865, 87);
  r.place<objBrumoltDarkKid>(2865, 567, [](objBrumoltDarkKid& k) { k.al = 275; });
  r.place<objBrumoltCherry>(3040, 160).xscale = 5;
  r.place<objFenkSecretSpike>(2496, 384, [](objFenkSecretSpike& s) {
    s.xoff = -32;
    s.sprite_index = sprBrumoltSpikeRight;
  });
  r.place<objFenkSecretSpike>(2528, 384, [](objFenkSecretSpike& s) {
    s.xoff = 32;
    s.sprite_index = sprBrumoltSpikeLeft;
  });
  auto& hidden = r.place<objFenkSecretTrigger>(2976, 320);
  hidden.xscale = 3;
  hidden.yscale = 2;
  r.place<objVashmereSecretItem>(2544, 464, [](objVashmereSecretItem& s) { s.itemID = 6; });
  r.place<objJumpRefresher>(1888, 208, [](objJumpRefresher& j) { j.depth = 1; });
  r.place<objJumpRefresher>(2048, 304, [](objJumpRefresher& j) { j.depth = 1; });
  auto& exit = r.place<objWarp>(3360, 224, [](objWarp& w) { w.roomTo = rBrumoltEnd; });
  exit.xscale = 2;
  exit.yscale = 2;
}

QLMR_ROOM(rBrumoltEnd) {
  screenView(r, 800, 608);
  skinnedBlocks(r,
                {
                    "#########################",
                    "#.......................#",
                    "#.......................#",
                    "#.......................#",
                    "#.......................#",
                    "#.......................#",
                    "#.......................#",
                    "#.......................#",
                    "#.......................#",
                    "#.......................#",
                    "#.......................#",
                    "#.......................#",
                    "#.......................#",
                    "#.......................#",
                    "#.......................#",
                    "#.......................#",
                    "#.......................#",
                    "#########################",
                    "#########################",
                },
                0, 0);
  r.place<objPlayerStart>(96, 512);
  r.place<objSave>(224, 512);
  r.place<objWarpStageClear>(672, 512);
}
