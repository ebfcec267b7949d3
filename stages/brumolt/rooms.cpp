// The diamond stage: one wide room seen a screen at a time, and its small exit room.
//
// rBrumoltRoom's puzzle is its anchors: five diamonds moved by shots along
// their routes, fifteen switches under their resting places and the spike
// groups those switches slide (the tables below, one row per placed instance).
#include <algorithm>
#include <cmath>

#include "assets/ids/brumolt.h"
#include "assets/rooms.h"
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

// Both rooms share this frame: 50 steps a second and one view of 800 by 608, or 25 by 19 cells of
// 32, the size of one map. Alarms count steps, so at this speed the dark Kids' 450 steps last 9
// seconds.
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
  // Both passes read the same rows from the same origin, so block and skin stay together. Each '#'
  // gets a block of its own here, unlike layMass, which merges them.
  r.grid(rows, {{'#', objBlock::kIndex}}, 32, ox, oy);
  r.grid(rows, {{'#', objBrumoltBlock1::kIndex}}, 32, ox, oy);
}

// trg ties together the switch, its entry in globalBrumolt.trigger2 and the kMovingSpikes rows
// with that number. It has to stay within 1 to 99: 0 is what standing spikes keep, and beyond 99
// board_entry gives null. Two switches with one number would overwrite each other's entry every
// step.
struct SwitchRow {
  double trg, x, y;
};
// Under every resting place of a diamond (14 lies below the room and never acts).
const SwitchRow kSwitches[] = {
    {1, 480, 416},   {2, 480, 352},   {3, 640, 352},   {4, 832, 352},  {5, 832, 224},
    {6, 832, 96},    {7, 1184, 96},   {8, 1536, 512},  {9, 1536, 320}, {10, 1952, 480},
    {11, 1952, 320}, {12, 1952, 192}, {13, 2432, 64},  {14, 2528, 640}, {15, 2432, 544},
};

// Chooses the spike class, and so the sprite; the way it slides comes from the scalars alone. Row
// {10, Right, 1856, 416, -1, 0} has the right-hand look yet slides left when its switch is
// covered.
enum Kind { Up, Down, Left, Right };
struct SpikeRow {
  double trg;
  Kind kind;
  double x, y;
  double xScalar, yScalar;  // the first slide
};
// x and y are the place with the switch uncovered; covering it moves the spike 32 pixels along the
// scalars. Group 1 goes from y 448 to 416 and from 352 to 384, which shuts the gate while the
// first diamond rests on switch 1. One group may open a gate and shut another: covering 6 parts
// the pair at x 1376 from y 96 and 128 to 64 and 160, and brings the pair at x 1504 together the
// opposite way.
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

// spd is a divisor, not a speed: each step covers the remaining distance over spd, so a larger
// number is slower. From y 352 to 224 with spd 32 the first step is 4 pixels; from 224 to 96 with
// spd 8 it is 16. The value used is that of the stop being approached.
struct Stop {
  double x, y, spd;
};
// Without lastone, times should be one less than the number of stops, so that the diamond is spent
// on its last leg. More would send it past the listed stops to an entry still at 0, 0, the room's
// corner.
struct DiamondRow {
  std::vector<Stop> route;  // entry 0 is where it is placed
  double times;              // legs it may still travel
  double lastone;
};
// Stops lie on switches, so a route is also a sequence of switch numbers: the first diamond covers
// 1, 2, 3, the second 4, 5, 6, 7, and the fourth 10, 11, 12, 11, 10.
const DiamondRow kDiamonds[] = {
    {{{480, 416, 8}, {480, 352, 8}, {640, 352, 6}}, 2, 0},
    {{{832, 352, 8}, {832, 224, 32}, {832, 96, 8}, {1184, 96, 8}}, 3, 0},
    {{{1536, 512, 8}, {1536, 320, 40}}, 1, 0},
    {{{1952, 480, 6}, {1952, 320, 6}, {1952, 192, 6}, {1952, 320, 6}, {1952, 480, 6}}, 4, 0},
    // The last one shuttles for ever between the two dark Kids' heights.
    {{{2432, 64, 13}, {2432, 544, 13}}, 20, 1},
};


// The room's solid mass, one map a screen (each screen wears its own skin).
// Moving spikes, diamonds and switches are not drawn here: they are the
// anchored tables above. '#' block, '^' 'v' '<' '>' standing spikes.
const std::vector<std::vector<std::string>> kScreens = {
    // screen 1
    {
        ".........................",
        ".........................",
        ".........................",
        ".........................",
        ".........................",
        ".........................",
        ".........................",
        ".........................",
        ".........................",
        ".........................",
        "............#############",
        "#########..#.........####",
        "#....vv.....##......#.###",
        "#........................",
        "#########..#######.......",
        "#####################.###",
        "#########################",
        "..............###########",
        ".........................",
    },
    // screen 2
    {
        ".........................",
        "..................#..##..",
        "##################.##..##",
        "#.......................#",
        "#..##..............^^...#",
        "#........#########.##..##",
        "#........#####....#..##..",
        "#........#.###....#......",
        "#.....##.#.###....#......",
        "#........#####...........",
        "#........#.###...........",
        "#............#...........",
        "#####........#^^^^.......",
        ".v.......#.#.######......",
        ".........###..vvv........",
        "############.............",
        "#################........",
        "##################.######",
        "..................#......",
    },
    // screen 3
    {
        ".........................",
        "......#############......",
        "......#..................",
        "......#..................",
        "......#...#..............",
        "......#....#....###......",
        "......#.....>..<###......",
        "......#.....>..<#........",
        "......#.........#..##....",
        "......#.....>..<#..##....",
        "......#.....>..<#........",
        "......#.....>..<#....####",
        "......##........#....####",
        "......#.....>..<#........",
        "......#.....>..<#........",
        "..........#.>..<#........",
        "..........###^^^#........",
        "#################........",
        "#################........",
    },
    // screen 4
    {
        ".........................",
        ".........................",
        ".........................",
        ".......##################",
        "......<..................",
        "......<..................",
        "......###.############.##",
        "......##..####.###.......",
        "...........#.....#....#..",
        ".......................#.",
        ".....###.................",
        "#.#..####.....#..........",
        "......#..##.#####.#######",
        "..#...#..################",
        "..#...#..........#######.",
        "..#...#..................",
        "..#####..................",
        "^.^^^^^^^^^^^^...........",
        "#########################",
    },
    // screen 5
    {
        ".........................",
        ".........................",
        ".........................",
        ".........................",
        ".........................",
        "..............^..........",
        "..............#..........",
        "..............#..........",
        ".............<#..........",
        "....#####....<#.....#....",
        "...######>...<#.....#....",
        "..#######>...<#.....#....",
        "#########>...<#.....#....",
        "#########>...<#.....#....",
        "#########>...<#.....#....",
        "#########>...<#.....#....",
        "#########>...<#.....#....",
        "#########>...............",
        "#########................",
    },
};

// Cells half a cell off the grid: the walls round the first gate (its spikes
// stand at x 304) and the floor of the secret's pocket, low enough to show
// the whole item, with a step to climb out by.
const std::pair<double, double> kOffCells[] = {
    {272, 352}, {336, 352}, {272, 448}, {336, 448}, {2496, 496}, {2528, 496}, {2560, 496}, {2496, 464},
};

// The number of blocks layMass aims at, the 8 kOffCells included, which leaves 92 for solidRects.
// It is a target to split up to, not a cap: a map that merges into more rectangles keeps them all.
constexpr int kSolidBlocks = 100;

struct Rect {
  double x, y, w, h;  // in pixels
};

// Covers the map's cells with stretched invisible blocks: rows merged into
// rectangles, then the largest split until there are `count` in all.
std::vector<Rect> solidRects(const std::vector<std::string>& rows, size_t count) {
  // The width comes from the first row, so there must be one and the others must be at least as
  // long. The map also needs a solid cell, for the split below to have something to work on.
  const size_t H = rows.size(), W = rows[0].size();
  std::vector<std::vector<bool>> used(H, std::vector<bool>(W, false));
  auto free = [&](size_t r, size_t c) { return rows[r][c] == '#' && !used[r][c]; };
  std::vector<Rect> out;
  for (size_t r = 0; r < H; ++r) {
    for (size_t c = 0; c < W; ++c) {
      if (!free(r, c)) continue;
      // Grows right first, then down. With rows '##.' and '###' the scan takes a 2 by 2 rectangle
      // at the top left, then the single cell left over at the lower right.
      size_t w = 1, h = 1;
      while (c + w < W && free(r, c + w)) ++w;
      // The whole stretch of w cells must be solid and not yet taken, so a rectangle covers no
      // empty cell and no two overlap.
      auto rowFree = [&](size_t rr) {
        for (size_t k = 0; k < w; ++k)
          if (!free(rr, c + k)) return false;
        return true;
      };
      while (r + h < H && rowFree(r + h)) ++h;
      for (size_t i = 0; i < h; ++i)
        for (size_t k = 0; k < w; ++k) used[r + i][c + k] = true;
      out.push_back({c * 32.0, r * 32.0, w * 32.0, h * 32.0});
    }
  }
  while (out.size() < count) {
    auto big = std::max_element(out.begin(), out.end(),
                                [](const Rect& a, const Rect& b) { return a.w * a.h < b.w * b.h; });
    // If the largest is one cell, all are, and nothing is left to split. A bigger one has a longer
    // side of at least 64, so both parts below come out non-empty.
    if (big->w * big->h <= 32 * 32) break;
    Rect a = *big, b = *big;
    if (a.w >= a.h) {
      // Halved on a cell edge, with an odd cell going to b: a width of 160 gives a 64 and b 96,
      // and b starts 64 further right.
      a.w = std::floor(a.w / 64) * 32;
      b.x += a.w;
      b.w -= a.w;
    } else {
      a.h = std::floor(a.h / 64) * 32;
      b.y += a.h;
      b.h -= a.h;
    }
    *big = a;
    // a had to be written back first, because push_back may move the vector's storage, after which
    // big no longer points into it.
    out.push_back(b);
  }
  return out;
}

void placeSkin(RoomDef& r, size_t screen, double x, double y) {
  static const int kSkins[] = {objBrumoltBlock1::kIndex, objBrumoltBlock2::kIndex, objBrumoltBlock3::kIndex,
                               objBrumoltBlock4::kIndex, objBrumoltBlock5::kIndex};
  r.place_index(kSkins[std::min<size_t>(screen, 4)], x, y);
}

void layMass(RoomDef& r) {
  // The five maps are joined into rows 125 cells long, so a rectangle may run across the seam
  // between two screens. Each map needs at least as many rows as the first.
  std::vector<std::string> rows(kScreens[0].size());
  for (const auto& screen : kScreens)
    for (size_t i = 0; i < rows.size(); ++i) rows[i] += screen[i];
  for (size_t s = 0; s < kScreens.size(); ++s) {
    r.grid(kScreens[s], {{'^', objBrumoltSpikeUp::kIndex}, {'v', objBrumoltSpikeDown::kIndex},
                         {'<', objBrumoltSpikeLeft::kIndex}, {'>', objBrumoltSpikeRight::kIndex}},
           32, 800.0 * s, 0);
    for (size_t i = 0; i < kScreens[s].size(); ++i)
      for (size_t c = 0; c < kScreens[s][i].size(); ++c)
        if (kScreens[s][i][c] == '#') placeSkin(r, s, 800.0 * s + 32.0 * c, 32.0 * i);
  }
  for (const auto& [x, y] : kOffCells) placeSkin(r, static_cast<size_t>(x / 800), x, y);
  const size_t offCount = std::size(kOffCells);
  for (const Rect& b : solidRects(rows, kSolidBlocks - offCount)) {
    auto& p = r.place<objBlock>(b.x, b.y);
    // Scale counts in cells of 32: a rectangle of 96 by 64 becomes one block scaled 3 by 2.
    p.xscale = b.w / 32;
    p.yscale = b.h / 32;
  }
  for (const auto& [x, y] : kOffCells) r.place<objBlock>(x, y);
}

// Small standing spikes: under the ceiling over the third gate, and round the
// spiked pillar of the last screen.
void layMinis(RoomDef& r) {
  for (int i = 0; i < 5; ++i) r.place<objBrumoltMiniDown>(512 + 16.0 * i, 352);
  // The pillar is column 20 of the last map, from x 3840 to 3872, so this column starts 16 pixels
  // to its left and the next one at its right edge. The minis keep trg 0 and never slide.
  for (int row = 9; row <= 15; ++row) r.place<objBrumoltMiniLeft>(3824, row * 32.0 + 8);
  for (int row = 10; row <= 13; ++row) r.place<objBrumoltMiniRight>(3872, row * 32.0 + 8);
  r.place<objBrumoltMiniUp>(3848, 272);
}

}  // namespace

// The width of 4000 is five screens of 800. The hazards that wait for the view at 2400 therefore
// wake on the fourth, where the shuttling diamond stands at x 2432.
QLMR_ROOM(rBrumoltRoom) {
  screenView(r, 4000, 608);
  layMass(r);
  layMinis(r);
  // The two field columns either side of the fourth diamond's shaft.
  for (int row = 4; row <= 13; ++row)
    for (int col = 57; col <= 59; ++col) r.place<objLowGravityField>(col * 32.0, row * 32.0);
  for (int row = 4; row <= 14; ++row)
    for (int col = 63; col <= 64; ++col) r.place<objHighGravityField>(col * 32.0, row * 32.0);
  // A save on each of the first four screens; the shields keep stray shots
  // (a missed diamond, the dark Kids) off three of them.
  r.place<objSave>(32, 416);
  r.place<objSave>(864, 448);
  r.place<objSaveBlocker>(832, 448);
  r.place<objSave>(1632, 512);
  r.place<objSaveBlocker>(1600, 512);
  r.place<objSave>(2592, 288);
  r.place<objSaveBlocker>(2560, 288);

  r.place<objPlayerStart>(64, 416);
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
    // Placed on stop 0 with pos 0, the diamond rests until it is shot. ev_create fills the route
    // with zeros, so these values have to be set after it and before the first step, or the
    // diamond would head for 0, 0. The index isn't checked here: a route may hold at most
    // kRouteLen stops.
    r.place<objBrumoltDiamond>(d.route[0].x, d.route[0].y, [d](objBrumoltDiamond& g) {
      g.times = d.times;
      g.lastone = d.lastone;
      for (size_t i = 0; i < d.route.size(); ++i) {
        g.posx[i] = d.route[i].x;
        g.posy[i] = d.route[i].y;
        g.spd[i] = d.route[i].spd;
      }
    });
  }
  r.place<objBrumoltDarkKid>(2865, 87);
  // Starts 225 steps after the other Kid, half the 450 step reload, so the shots alternate at 50,
  // 275, 500 and 725. The Kids' heights, 87 and 567, are each 23 below a stop of the shuttling
  // diamond, 64 and 544, so each shoots at one end and a hit sends the diamond to the other.
  r.place<objBrumoltDarkKid>(2865, 567, [](objBrumoltDarkKid& k) { k.al = 275; });
  r.place<objBrumoltCherry>(3040, 160).xscale = 5;
  // The pair opens from x 2496 to 2464 and from 2528 to 2560, which clears a way 64 pixels wide
  // down to the item. The sprites set here replace the registered one.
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

// One closed screen with no switches or diamonds. The floor begins at row 17, y 544, so the start,
// the save and the warp at 512 sit in the row just above it.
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
