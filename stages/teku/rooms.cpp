// The volcano: a wide room crossed left to right over two lava fields and
// past the hammer thrower on its swinging block, then a tall room climbed down
// past lava pools and across a lava lake by its stones to the way out low on
// the right, which ends the stage. Both views follow the Kid. Lava is drawn
// by tiles and made deadly by invisible killer blocks under them.
#include <string>
#include <vector>

#include "assets/ids/teku.h"
#include "assets/rooms.h"
#include "frame/objPlayMusic.h"
#include "frame/objects.h"
#include "gimmicks/block_simple.h"
#include "gimmicks/block_variants.h"
#include "gimmicks/field_gravity.h"
#include "gimmicks/field_refreshers.h"
#include "gimmicks/field_water.h"
#include "gimmicks/hazard_cherries.h"
#include "gimmicks/hazard_muncher.h"
#include "gimmicks/hazard_pastel.h"
#include "gimmicks/hazard_sheep.h"
#include "gimmicks/hazard_spikes.h"
#include "player/objPlayer.h"
#include "stages/stage_map.h"
#include "stages/teku/enemies.h"
#include "stageflow/objWarpStageClear.h"
#include "stageflow/objWarps.h"

using namespace engine;

namespace {

// Drawn before everything else: under the ground and lava tiles.
constexpr double kDeep = 1200000000;

void volcanoLook(RoomDef& r, double w, double h) {
  r.width = w;
  r.height = h;
  r.speed = 50;
  r.colour = 0x08103a;
  r.backgrounds[0].visible = true;
  r.backgrounds[0].index = bgTekuSky;
  r.backgrounds[0].stretch = true;
  r.views_enabled = true;
  ViewDef& v = r.views[0];
  v.visible = true;
  v.object = objPlayer::kIndex;
  v.hborder = 400;
  v.vborder = 304;
}

// Lava tiles over the rectangle.
void lavaTiles(RoomDef& r, double x, double y, int cols, int rows) {
  for (int j = 0; j < rows; ++j)
    for (int i = 0; i < cols; ++i) {
      TileDef t;
      t.background = bgTekuLava;
      t.x = x + 32.0 * i;
      t.y = y + 32.0 * j;
      t.depth = stagemap::kTileDepth;
      r.tiles.push_back(t);
    }
}

std::vector<stagemap::Mark> volcanoMarks() {
  auto marks = stagemap::commonMarks();
  marks.push_back({'L', objTekuInvisableKillerBlock::kIndex});
  marks.push_back({'g', objSheepBlockG::kIndex});
  marks.push_back({'G', objSheepSpikeG::kIndex});
  marks.push_back({'W', objWater3::kIndex});
  marks.push_back({'o', objBetterBlockDonutBlock::kIndex});
  marks.push_back({'B', objBoosterBlock::kIndex});
  marks.push_back({'c', objCherry::kIndex, 16, 16});
  marks.push_back({'A', objVCoinA::kIndex});
  marks.push_back({'a', objVCoinB::kIndex});
  marks.push_back({'m', objMiniBlock::kIndex});
  return marks;
}

// Lava cells of a map ('L') get their tiles; the killer blocks come with the marks.
// Mini blocks are invisible solids: each gets a quarter tile of ground over it.
void lavaOfMap(RoomDef& r, const std::vector<std::string>& map) {
  for (size_t row = 0; row < map.size(); ++row)
    for (size_t col = 0; col < map[row].size(); ++col) {
      if (map[row][col] == 'L') lavaTiles(r, 32.0 * col, 32.0 * row, 1, 1);
      if (map[row][col] == 'm') {
        TileDef t;
        t.background = bgTekuTiles;
        t.width = t.height = 16;
        t.x = 32.0 * col;
        t.y = 32.0 * row;
        t.depth = stagemap::kTileDepth;
        r.tiles.push_back(t);
      }
    }
}

template <class T>
void deep(RoomDef& r, double x, double y, double depth = kDeep) {
  r.place<T>(x, y, [depth](T& s) { s.depth = depth; });
}

}  // namespace

QLMR_ROOM(rArea1) {
  volcanoLook(r, 1785, 608);
  const std::vector<std::string> map = {
      //0         1         2         3         4         5
      //01234567890123456789012345678901234567890123456789012345
      "########################################################",  //  0
      "##############################################.........#",  //  1
      "##############################################.........#",  //  2
      "##############################################.........#",  //  3
      "##############################################.........#",  //  4
      "##############################################.........#",  //  5
      "##########################!!!!!!!!!!!!!!!!!!!!.........#",  //  6  minis over the thrower's swing
      "##########################.....................#########",  //  7  the ledge of the way on
      "##########################......................!!!!!!.#",  //  8  minis under it
      "##########################.............................#",  //  9  a low roof over the lava field
      "#....vv..vv..vv....!!...vv...................##........#",  // 10  spikes over every gap: hop low
      "#............................................!!........#",  // 11
      "#......................................................#",  // 12
      "#......##..##..###....##.................##............#",  // 13  the islands
      "#......................!!.................!!............#",  // 14  minis under two islands
      "#S..........................^^...^^..^^..............^^#",  // 15  the save at the start; spike pairs on the thrower's floor
      "#####.....................#############.............####",  // 16  two lava fields
      "#####.....................##############################",  // 17
      "#####.....................##############################",  // 18
  };
  stagemap::build(r, map, bgTekuTiles, volcanoMarks());
  // Both lava fields: tiles over invisible killing areas.
  lavaTiles(r, 160, 512, 21, 3);
  Placement& low = r.place<objTekuInvisableKillerBlock>(160, 512);
  low.xscale = 21;
  low.yscale = 3;
  lavaTiles(r, 1248, 512, 13, 1);
  Placement& high = r.place<objTekuInvisableKillerBlock>(1248, 512);
  high.xscale = 13;
  r.place<objPlayMusic>(64, 160, [](objPlayMusic& p) { p.BGM = bgm; });
  r.place<objPlayerStart>(64, 480);
  r.place<objSaw>(641, 448);
  // The thrower and a second block of its own kind beside the one it makes.
  r.place<objBetterBlockHammerBrosBlock>(976, 416);
  r.place<objBetterBlockHammerBroTekuBeku>(1008, 416);
  r.place<objRoomChanger>(1536, 176, [](objRoomChanger& c) { c.roomTo = rArea2; });
  r.place<objCamera>(0, 0);
  r.place<objSmoothCamera>(64, 480);
}

// Lane by lane down to the lava lake. In the first the Kid lands on a ledge
// under the corner spikes and walks off it into the way down (a hop there
// meets them). In the second the way climbs from the sheep block onto a ledge
// over lava, under its minis, and leaves it over the spike pair; in the third
// the coin flips the Kid up to the roof and back down onto the ledge over the
// lava pool, where the other coin sets him right.
QLMR_ROOM(rArea2) {
  volcanoLook(r, 800, 1824);
  const std::vector<std::string> map = {
      //0123456789012345678901234
      "###########..############",  //  0  in from the top
      "#vvv.................vvv#",  //  1
      "#.......................#",  //  2
      "#........#######.......##",  //  3
      "#..................###.##",  //  4  a ledge under the corner spikes: walk off it, no hop
      "#...S..............x.#.##",  //  5  the floor under it walled off from the way down
      "#######...........####.##",  //  6
      "#######LLLL...LLLL####.##",  //  7
      "######################.##",  //  8
      "#..........!..!.........#",  //  9
      "#..............S........#",  // 10
      "#........#########......#",  // 11  over the lava, under the minis
      "#......^^....LLL..^^.g..#",  // 12  lava under the ledge
      "#..######################",  // 13
      "#..######################",  // 14
      "#.............!..!......#",  // 15
      "#.............a.........#",  // 16
      "#....W......#######.....#",  // 17  the coin flips the Kid up and down onto the ledge under the minis
      "#.............LLL.#.....#",  // 18  lava pooled under the ledge
      "#..x.........######.....#",  // 19
      "#...S.....A..######.....#",  // 20
      "######LLL##########.#####",  // 21
      "###################.#####",  // 22
      "#.......................#",  // 23
      "#......................m#",  // 24
      "#.....c.......m.........#",  // 25
      "#..............m........#",  // 26
      "#...^^...m..m...........#",  // 27
      "#..######LLL####LLL######",  // 28
      "#..######################",  // 29
      "#.......................#",  // 30
      "#.......................#",  // 31
      "#.......................#",  // 32
      "#..........o............#",  // 33
      "#..S.ii.........ii..B...#",  // 34
      "#######LLL######LLL##.###",  // 35
      "#####################.###",  // 36
      "#.....!!........!!......#",  // 37
      "#.......................#",  // 38
      "#..............W........#",  // 39
      "#.......................#",  // 40
      "#...^^..................#",  // 41
      "#..######LLLL###LLLL#####",  // 42
      "#..######################",  // 43
      "#..vvvvvvvvvvvvvvvvvvvvvv",  // 44  the roof's spikes over the whole lake
      "#..vvv^^^^^^^^^^^vv#.....",  // 45  a bar of spikes below them
      "#...x############........",  // 46  the bar, the deep spikes under it
      "#....vvvvvvv.v.vv........",  // 47
      "#..S...............G.iii.",  // 48  the way out: over the sheep spike and the minis
      "####>.............mg#####",  // 49  off the save ledge past its spikes
      "####>....m.....m...<#####",  // 50  mini blocks to perch on over the spiked stones
      "####>..^.v..^......<#####",  // 51
      "####L#L^#L^#^#^#L#LL#####",  // 52  stones in the lava, spikes and lava between
      "#LLLLLLLLLLLLLLLLLLLLLLL#",  // 53
      "#LLLLLLLLLLLLLLLLLLLLLLL#",  // 54
      "#LLLLLLLLLLLLLLLLLLLLLLL#",  // 55
      "#########################",  // 56
  };
  stagemap::build(r, map, bgTekuTiles, volcanoMarks());
  lavaOfMap(r, map);
  r.place<objPlayMusic>(368, 32, [](objPlayMusic& p) { p.BGM = bgm2; });
  r.place<objPlayerStart>(352, 0);
  // Ten spikes under the tiles, only their tips showing.
  deep<objSpikeRight>(r, 576, 176);
  deep<objSpikeLeft>(r, 544, 176);
  deep<objSpikeDown>(r, 160, 344, 12000000000.0);
  deep<objSpikeLeft>(r, 672, 880);
  deep<objSpikeLeft>(r, 672, 816);
  for (auto [x, y] : {std::pair{384.0, 1496.0}, {448, 1496}, {608, 1464}}) deep<objSpikeDown>(r, x, y);
  deep<objSpikeUp>(r, 352, 1640);
  deep<objSpikeUp>(r, 480, 1640);
  for (auto [x, y] : {std::pair{224.0, 1056.0}, {416, 1504}, {416, 1632}, {416, 1632}})
    r.place<objBetterBlockExpandCtrl>(x, y, [](objBetterBlockExpandCtrl& c) { c.horizontal = 1; });
  // Shot, it lets go of water that falls twice as fast as usual.
  r.place<objPastelBlueDown>(704, 480, [](objPastelBlueDown& p) { p.waterSpeed = 4; });
  // A swinging platform without a thrower.
  r.place<objBetterBlockHammerBrosBlock>(320, 1280);
  Placement& out = r.place<objOutsideRoomStageClear>(800, 1408);
  out.yscale = 5;
  r.place<objSmoothCamera>(352, 0);
}
