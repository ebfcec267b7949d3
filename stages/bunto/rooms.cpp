// The rainbow-boss stage's rooms. Blocks are invisible; the tiles laid over
// them (depth 1000000) are what the player sees, so a killer the room code
// pushes behind the tiles hides inside its wall. The first two rooms are told
// at their maps, the third from the bottom screen up, the fourth from its middle
// screen round both sides. The fifth room is the climb
// to the boss: down the left side from the arrival marker, along the bottom
// under the spiked shelf, and up the steps on the right into the big exit,
// with the boss backdrop fading in on the way up. The boss room is given
// whole: the arrival marker on the Kid's start, the boss over the floor
// spike, a floor fifteen blocks wide and a wall column beyond each side edge.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "assets/ids/bunto.h"
#include "assets/rooms.h"
#include "frame/objPlayMusic.h"
#include "frame/objects.h"
#include "gimmicks/block_simple.h"
#include "gimmicks/field_beams.h"
#include "gimmicks/hazard_cherries.h"
#include "gimmicks/hazard_triggers.h"
#include "gimmicks/hazard_sheep.h"
#include "gimmicks/hazard_spikes.h"
#include "gimmicks/objBlock.h"
#include "player/objPlayer.h"
#include "stageflow/objItems.h"
#include "stageflow/objSave.h"
#include "stageflow/objWarps.h"
#include "stages/bunto/rainbow_boss.h"
#include "stages/bunto/stage_flow.h"

using namespace engine;

namespace {

void buntoLook(RoomDef& r, double w, double h, int backdrop) {
  r.width = w;
  r.height = h;
  r.speed = 50;
  r.persistent = false;
  r.views_enabled = true;
  r.views[0].visible = true;
  r.views[0].xview = 0;
  r.views[0].yview = 0;
  r.views[0].wview = 800;
  r.views[0].hview = 608;
  r.views[0].wport = 800;
  r.views[0].hport = 608;
  r.backgrounds[0].visible = true;
  r.backgrounds[0].index = backdrop;
}

// A 32-pixel tile of a sheet over every cell of a block's box.
void tileOver(RoomDef& r, const Placement& p, int sheet) {
  for (double y = 0; y < 32 * p.yscale; y += 32)
    for (double x = 0; x < 32 * p.xscale; x += 32) {
      TileDef t;
      t.background = sheet;
      t.x = p.x + x;
      t.y = p.y + y;
      t.depth = 1000000;
      r.tiles.push_back(t);
    }
}

Placement& scaledBlock(RoomDef& r, double x, double y, double xs, double ys) {
  Placement& p = r.place<objBlock>(x, y);
  p.xscale = xs;
  p.yscale = ys;
  return p;
}

template <class T>
void row(RoomDef& r, std::initializer_list<std::pair<double, double>> at) {
  for (auto [x, y] : at) r.place<T>(x, y);
}

// A room drawn as a map of 32-pixel cells. Each row's run of '#' is one
// block, stretched down over the rows below that repeat the same run, so a
// room keeps the block count it is given while it reads like a map.
void cellMap(RoomDef& r, const std::vector<std::string>& rows) {
  // Runs one row up, by (column, width), as indices of their blocks in the room.
  std::map<std::pair<size_t, size_t>, size_t> above;
  for (size_t y = 0; y < rows.size(); ++y) {
    std::map<std::pair<size_t, size_t>, size_t> here;
    for (size_t x = 0; x < rows[y].size(); ++x) {
      if (rows[y][x] != '#') continue;
      size_t w = 1;
      while (x + w < rows[y].size() && rows[y][x + w] == '#') ++w;
      auto key = std::make_pair(x, w);
      auto it = above.find(key);
      if (it != above.end()) {
        r.instances[it->second].yscale += 1;
        here[key] = it->second;
      } else {
        scaledBlock(r, 32.0 * x, 32.0 * y, static_cast<double>(w), 1);
        here[key] = r.instances.size() - 1;
      }
      x += w - 1;
    }
    above = std::move(here);
  }
  for (size_t y = 0; y < rows.size(); ++y)
    for (size_t x = 0; x < rows[y].size(); ++x) {
      double px = 32.0 * x, py = 32.0 * y;
      switch (rows[y][x]) {
        case '^': r.place<objSpikeUp>(px, py); break;
        case 'v': r.place<objSpikeDown>(px, py); break;
        case '<': r.place<objSpikeLeft>(px, py); break;
        case '>': r.place<objSpikeRight>(px, py); break;
        case 'Y': r.place<objSheepBlockY>(px, py); break;
        case 'y': r.place<objSheepSpikeY>(px, py); break;
        case 'B': r.place<objSheepBlockB>(px, py); break;
        case 'b': r.place<objSheepSpikeB>(px, py); break;
        case 'G': r.place<objSheepBlockG>(px, py); break;
        case 'g': r.place<objSheepSpikeG>(px, py); break;
        case 'R': r.place<objSheepBlockR>(px, py); break;
        case 'r': r.place<objSheepSpikeR>(px, py); break;
        // Cherries hang at a cell's centre; platforms and mini spikes keep to its grid.
        case 'c': r.place<objCherry>(px + 16, py + 16); break;
        case 'm': r.place<objMovingPlatform>(px, py); break;
        case 's': r.place<objSidewaysPlatform>(px + 8, py); break;
        case 'u': row<objMiniUp>(r, {{px, py + 16}, {px + 16, py + 16}}); break;
        case 'd': row<objMiniDown>(r, {{px, py}, {px + 16, py}}); break;
        case 'l': row<objMiniLeft>(r, {{px + 16, py}, {px + 16, py + 16}}); break;
        case 'e': row<objMiniRight>(r, {{px, py}, {px, py + 16}}); break;
        default: break;
      }
    }
}

// The exit of rooms 1 to 5: to the next room, in the room's own colour.
void exitWarp(RoomDef& r, double x, double y, int next, double frame, double scale = 1) {
  Placement& p = r.place<objWarp>(x, y, [next, frame](objWarp& w) {
    w.roomTo = next;
    w.sprite_index = sprBunto_ColoredWarpExtra;
    w.image_index = frame;
    w.image_speed = 0;
  });
  p.xscale = scale;
  p.yscale = scale;
}

void dressBlocks(RoomDef& r, int sheet) {
  for (const Placement& p : std::vector<Placement>(r.instances)) {
    if (p.object == objBlock::kIndex) tileOver(r, p, sheet);
    if (p.object != objMiniBlock::kIndex) continue;
    TileDef t;
    t.background = sheet;
    t.width = 16;
    t.height = 16;
    t.x = p.x;
    t.y = p.y;
    t.depth = 1000000;
    r.tiles.push_back(t);
  }
}


// A standing colour beam, turned and stretched as the room gives it.
template <class Beam>
void beam(RoomDef& r, double x, double y, double xs, double ys, double angle) {
  Placement& p = r.place<Beam>(x, y);
  p.xscale = xs;
  p.yscale = ys;
  p.angle = angle;
}

// A tall sideways platform drawn behind the tiles: a post the Kid stands on.
void post(RoomDef& r, double x, double y, double ys) {
  r.place<objSidewaysPlatform>(x, y, [](objSidewaysPlatform& p) { p.depth = 1500000; }).yscale = ys;
}

void bouncer(RoomDef& r, double x, double y, double h, double v) {
  r.place<objCherryBounce>(x, y, [h, v](objCherryBounce& c) {
    if (h != 0) c.hspeed = h;
    if (v != 0) c.vspeed = v;
  });
}

// The wall beyond each side edge, one piece a screen, and the lid.
void frame(RoomDef& r, int screensWide, int screensHigh) {
  scaledBlock(r, 0, -32, 25.0 * screensWide, 1);
  for (int i = 0; i < screensHigh; ++i) {
    scaledBlock(r, -32, 608.0 * i, 1, 19);
    scaledBlock(r, 800.0 * screensWide, 608.0 * i, 1, 19);
  }
}

}  // namespace

// The first room: along the bottom over the spike pairs and up onto the
// pedestal's warp; from its partner up the left side to the yellow sheep
// block, whose spikes are gone by the time the Kid is back on the ledge; a
// hop into the blue-green warp by the wall, and on the far side the blue
// sheep block that lets him down to the exit.
QLMR_ROOM(rBuntoStage1) {
  buntoLook(r, 800, 608, bBuntoStage);
  cellMap(r, {
      "...........vvvvvvvvv.#...",  //
      ">.............#.....<#..<",  //
      ">...................<#..<",  //
      ">......###Y...^^^^..<#.#.",  //
      ">.............####..<#...",  //
      ">...#...............<##..",  //
      ">..##.......#....#..<#...",  //
      "...........^^^^^^^^^<#b..",  //
      "...........#########.##.B",  //
      ".......##...vvvvvvv..#>..",  //
      ".....................#>..",  //
      "^^^^^#......yyyyyyy..#b..",  //
      "#########################",  //
      ">..#.vv.v..vv........<###",  //
      ">....................<###",  //
      "...##.............##.####",  //
      "................#....####",  //
      "......^^.#^..^^.#^^^^####",  //
      "#########################",  //
  });
  scaledBlock(r, 0, -32, 25, 1);
  scaledBlock(r, -32, 0, 1, 19);
  scaledBlock(r, 800, 0, 1, 19);
  row<objMiniBlock>(r, {{352, 176}, {368, 176}, {384, 176}});
  r.place<objPlayerStart>(32, 544);
  r.place<objSave>(64, 544);
  r.place<objSaveBlocker>(128, 544);
  r.place<objColoredWarp>(576, 448, [](objColoredWarp& w) { w.num = 0; });
  r.place<objColoredWarp>(320, 304, [](objColoredWarp& w) { w.num = 0; });
  r.place<objColoredWarp>(752, 208, [](objColoredWarp& w) { w.num = 3; });
  r.place<objColoredWarp>(640, 320, [](objColoredWarp& w) { w.num = 3; });
  exitWarp(r, 752, 336, rBuntoStage2, 0);
  r.place<objPlayMusic>(32, 416, [](objPlayMusic& m) { m.BGM = musBunto_BowserStation; });
  dressBlocks(r, bBunto_TilePink);
  r.creation_code = [] { buntoHideKillers(false, false); };
}

// The second room, three bands from the top. Along the top past the save and
// the spike pairs, a hop over the plugged hole to the yellow wall, whose
// spikes in the hole go with it; down the hole onto the right ledge, left over
// the four posts to the green switch by the far wall, and back, the green gate
// by the warp gone. Out of its partner onto the low ledge, onto the blue
// bridge, down with it, and left along the low corridor to the red floor under
// the exit: jump into it until it goes, then up into the exit.
QLMR_ROOM(rBuntoStage2) {
  buntoLook(r, 800, 608, bBuntoStage);
  cellMap(r, {
      ".#..##.vvv...##..##.#..##",  //
      "......................<##",  //
      "......................Y##",  //
      "####^...^..^^..^^.....Y##",  //
      "###################yy####",  //
      ">.....vvvvvvvvvvv..yy.#.<",  //
      ">.....................#.<",  //
      ">#....................g.G",  //
      ">G....................g.G",  //
      ">G....................g##",  //
      "####.............########",  //
      "####^^^^^^^^^^^^^########",  //
      "#########################",  //
      "..#>.#..#...............<",  //
      "..#>...........^^^^^^^^^<",  //
      "..###########BB##########",  //
      "RRR............>.vvv....<",  //
      ".............bb>...^^^^.<",  //
      "#########################",  //
  });
  // The frame, a piece of wall beside each band.
  scaledBlock(r, 0, -32, 25, 1);
  for (auto [y, rows] : {std::pair{0.0, 5.0}, {160.0, 7.0}, {384.0, 7.0}}) {
    scaledBlock(r, -32, y, 1, rows);
    scaledBlock(r, 800, y, 1, rows);
  }
  // The four posts over the spike pit, 72 pixels apart.
  for (double x : {200.0, 288.0, 376.0, 464.0}) r.place<objSidewaysPlatform>(x, 320);
  row<objMiniBlock>(r, {{352, 560}, {368, 560}});
  row<objMiniUp>(r, {{128, 560}, {224, 560}, {288, 560}, {352, 464}, {368, 464}, {544, 560}, {560, 560}});
  row<objMiniDown>(r, {{128, 160}, {144, 160}, {160, 160}});
  row<objMiniLeft>(r, {{528, 320}, {528, 336}, {720, 0}, {720, 16}});
  r.place<objPlayerStart>(32, 64);
  r.place<objBunto_ColoredWarpBroken>(32, 64, [](objBunto_ColoredWarpBroken& m) { m.image_index = 0; });
  r.place<objSave>(160, 96);
  r.place<objSaveBlocker>(224, 96);
  // Behind the green gate, and its partner on the low ledge.
  r.place<objColoredWarp>(736, 256, [](objColoredWarp& w) { w.num = 2; });
  r.place<objColoredWarp>(128, 448, [](objColoredWarp& w) { w.num = 2; });
  exitWarp(r, 32, 480, rBuntoStage3, 1);
  r.place<objPlayMusic>(224, 0, [](objPlayMusic& m) { m.BGM = musBunto_BowserStation; });
  dressBlocks(r, bBunto_TilePink);
  r.creation_code = [] { buntoHideKillers(false, false); };
}

// The third room, climbed from the bottom screen to the top. Bottom: up the
// right past the green beam to the save on its perch, left along the
// corridor under the spiked ceiling (no room for a double jump) past the
// cherry in the gap, onto the yellow plug, which drops the Kid down the shaft
// with the yellow spikes under it; over the purple beam on the ledge and
// along the floor past the slow cherry into the warp. Middle: from the warp
// up the right-hand steps on a single jump to the green beam, down into the
// corridor, touch the blue gate (its spikes on the floor go with it), under
// the bouncing cherry to the red gate, and up the left shaft over the cherry
// that runs along it, past the yellow beam to the save. Top: past the cherry
// in its slot to the save, up the platforms and the post to the top path,
// under the cherry to the warp; out of its partner along to the next warp,
// through the blue gate to the exit. The shaft right of the exit has an
// invisible floor with the glare's trigger on it: a Kid who drops in is shut
// under the glare.
QLMR_ROOM(rBuntoStage3) {
  buntoLook(r, 800, 1824, bBuntoStage);
  cellMap(r, {
      ".vvvvvv.....#############",  // 0
      ".............############",  //
      "............#############",  //
      "^...........^############",  //
      "#########...#############",  // 4
      ".vvvvvv.....#vvvb#vvvv...",  // 5
      ".........s..#>c..#.......",  //
      "..c......m..#....B.......",  //
      ">..#........#....B..m....",  //
      ">......m....######...c...",  //
      ">........^^^^^^^^....#...",  // 10
      "...##^..##########.......",  //
      ".....#.l#>.....c<#....#..",  //
      "^.......#>.......#bbbbbb.",  //
      "####....#^..uu.u^#######.",  //
      "#......m################.",  // 15
      ".......#################.",  //
      "...##...################.",  //
      "...^^^^#################.",  //
      "...#####################.",  //
      "u....<#################s<",  // 20  the chimney's lid, two platforms
      "###....################m<",  //
      "d.....#################.<",  //
      ".......################.<",  //
      "...##.#################c<",  //     the chimney's cherry
      "....<##################.<",  // 25
      "......#################.<",  //
      "##.....vvvvvvvvvvvvvvv#.#",  //     the chimney up the right wall's spikes
      ".........c.......c....#..",  //
      "...u......c...c.......#.#",  //
      "...##............B.......",  // 30
      ">..dd.R..........B.....#.",  //
      ">.....R.bbbbubbbbB.^.....",  //
      "..m...###############...#",  //
      ">.c........^......^......",  //
      ">........c.#.....c#....#.",  // 35
      "^^^#^^^^^^^#uu^^^^#^^^^^.",  //
      "#########################",  //
      "#########################",  //
      ">.....vvvvvvvvvvvvv..##..",  //
      ">....^^^^^^^^............",  // 40
      ">....########...........#",  //
      ">....vvvvvvvv............",  //
      ">.m............^...u.....",  //
      ">..............######...^",  //
      "......................m.#",  // 45
      "^....u.^^..^^............",  //
      "#YY###########..........^",  //
      "#YY##########..........##",  //
      "y..yyy..vvv.##..c........",  // 49
      "######.......#>..m.......",  // 50
      "#####....c...#>......##..",  //
      "######......<#>.......d..",  //
      "#####.......<#>#####.^...",  //
      "######.......#>s.#..c#...",  // 54
      "######yyy^yy^#^^^#^^^#uu^",  // 55
      "#########################",  //
  });
  frame(r, 1, 3);
  // The save's perch on the bottom screen, and a shelf in the middle screen's pit.
  row<objMiniBlock>(r, {{672, 1392}, {688, 1392}, {704, 1392}, {32, 1152}, {48, 1152}});
  // Off the grid: the ledge left of the save's perch keeps a step of run-up before them.
  row<objMiniUp>(r, {{536, 1392}, {552, 1392}});
  r.place<objPlayerStart>(512, 1600);
  r.place<objBunto_ColoredWarpBroken>(512, 1600, [](objBunto_ColoredWarpBroken& m) { m.image_index = 1; });
  r.place<objCamera>(768, 1792);
  r.place<objPlayMusic>(704, 1792, [](objPlayMusic& m) { m.BGM = musBunto_BowserStation; });
  for (auto [x, y] : {std::pair{512.0, 1664.0}, {672.0, 1360.0}, {32.0, 640.0}, {64.0, 416.0}})
    r.place<objSave>(x, y);
  row<objSaveBlocker>(r, {{448, 1664}, {576, 1664}, {736, 1360}, {96, 640}, {0, 416}, {128, 416}});
  bouncer(r, 208, 1696, 0, 1);  // under the plug's shaft
  bouncer(r, 128, 1360, 0, 2);  // the gap before the plug
  bouncer(r, 400, 976, 0, 2);   // the middle corridor
  bouncer(r, 16, 1072, 4, 0);   // along the left shaft, under the jump
  bouncer(r, 176, 496, 0, 2);   // its slot by the top screen's save
  bouncer(r, 272, 32, 0, 2);    // over the top path
  r.place<objColoredWarp>(368, 1760, [](objColoredWarp& w) { w.num = 3; });
  r.place<objColoredWarp>(768, 1152, [](objColoredWarp& w) { w.num = 3; });
  r.place<objColoredWarp>(336, 432, [](objColoredWarp& w) { w.num = 0; });
  r.place<objColoredWarp>(48, 96, [](objColoredWarp& w) { w.num = 0; });
  r.place<objColoredWarp>(464, 432, [](objColoredWarp& w) { w.num = 2; });
  r.place<objColoredWarp>(448, 256, [](objColoredWarp& w) { w.num = 2; });
  post(r, 680, 1056, 4);   // the corridor's end over the pocket
  post(r, 352, 144, 2.5);  // up to the top path
  beam<objPurpleBeam>(r, 128, 1600, 1, 1, 90);
  beam<objGreenBeam>(r, 416, 1472, 1, 4, 270);
  beam<objGreenBeam>(r, 736, 1472, -1, 3.5, 0);
  beam<objYellowBeam>(r, 176, 1120, 1, 2, 0);
  beam<objYellowBeam>(r, 176, 1136, 1, 1, 0);
  beam<objPurpleBeam>(r, 416, 1088, 1, 3, 0);
  beam<objYellowBeam>(r, 160, 688, -1, 2.5, 0);
  beam<objGreenBeam>(r, 768, 928, 1, 1, 90);
  // The glare over the shaft right of the exit, and its trigger on the invisible floor.
  r.place<objBunto_GlareTrap>(768, 368);
  r.place<objFreeTrigger>(752, 606, [](objFreeTrigger& t) { t.trg = 1; }).xscale = 1.5;
  r.place<objBlockInvis>(752, 608).xscale = 1.5;
  exitWarp(r, 624, 400, rBuntoStage4, 2);
  dressBlocks(r, bBunto_TilePink);
  r.creation_code = [] { buntoHideKillers(true, true); };
}

// The fourth room, three screens wide, starts under its exit: the exit's
// nook over the hall opens only once the green pillar by the secret is
// touched, which clears the green spikes on the way up. Out through the hall's
// left door (the purple beam beyond the green: one jump), past the yellow
// wall, which takes the yellow spikes on the floor with it, up the two
// ledges into warp 0; from its partner on the bottom left, away from the
// running cherry held by the red stopper, over the green beam under the fast
// cherry, onto the step at the purple beam, along the bottom past the secret
// to the green pillar, over the bridge and its warp, past the yellow beam
// and the cherry to the blue wall, whose spikes go with it, and into warp 4
// on the far right; from its partner left to the right door (the green beam
// beyond the yellow: two jumps back), through the hall to the step and up
// into the nook. The far-left shaft with its posts, the top right (reached
// from the warp under the bridge) and the holes back down are side ways.
QLMR_ROOM(rBuntoStage4) {
  buntoLook(r, 2400, 608, bBuntoStage);
  cellMap(r, {
      ">........................#########.........#######>............##........#<",  //
      ">........#...#....#..#....########.........######.>.........#..........#..<",  //
      ">...#..#.................#########.........#######>.^^u.^^^^..^^^^..^^^^^^<",  //
      "...........##.............########uu....g.########################.########",  //
      "....................YYYYY################.#####...d.....vv.....vv.........<",  //
      "..#............###......Y...#...#...........#.#...............#.......#...<",  //
      ".....................#..Y...............g.......#......#..m......m........<",  //
      "...................#....Y...............#.................................<",  //
      "#..ru^^u.^^.^^yyyyyyyyyyY........u................^...^..^^....uu^..^.u^^^<",  //
      "...#####^##^########################...#############.#######.#######.######",  //
      "..^###############################################.....vvvdvvv..B..B..B...<",  //
      "..#.#####################.vvvdvvvdvvd..vv#.vvvvv............#....^......#.l",  //
      "...######...vvvv.d.#vv.vv.....^.#........#..............#.#....#.##.......<",  //
      "^^^#######..............#..#.##....#..#..#..#.#......................#.....",  //
      "##########...............................#....................B............",  //
      "e..R........#....#####.#.................#..............^.s^^.Bbbbbbbbbb^^.",  //
      ">^^Rrr..u.......<#####...................G......#####.#####################",  //
      "##########....^s<#####....u^s^^^.^^.u^^..Gsu.^^.#.....#####################",  //
  });
  // The frame: lid and floor a piece a screen, the walls beyond both ends.
  for (double x : {0.0, 800.0, 1600.0}) {
    scaledBlock(r, x, -32, 25, 1);
    scaledBlock(r, x, 576, 25, 1);
  }
  scaledBlock(r, -32, 0, 1, 19);
  scaledBlock(r, 2400, 0, 1, 19);
  // A shelf by the far-left shaft, a step by warp 2's partner, and floating bits above it.
  row<objMiniBlock>(r, {{96, 224}, {112, 224}, {128, 224}, {144, 224}, {160, 224},
                        {1792, 80}, {1808, 80}, {2208, 64}, {2224, 64}, {2240, 64}});
  r.place<objPlayerStart>(1184, 224);
  r.place<objBunto_ColoredWarpBroken>(1184, 224, [](objBunto_ColoredWarpBroken& m) { m.image_index = 2; });
  r.place<objCamera>(1088, 32);
  r.place<objPlayMusic>(1088, 64, [](objPlayMusic& m) { m.BGM = musBunto_BowserStation; });
  r.place<objVashmereSecretItem>(1200, 496, [](objVashmereSecretItem& s) { s.itemID = 0; });
  for (auto [x, y] : {std::pair{1184.0, 288.0}, {1408.0, 256.0}, {960.0, 256.0}, {960.0, 256.0}})
    r.place<objSave>(x, y);
  row<objSaveBlocker>(r, {{1120, 288}, {1248, 288}, {896, 256}, {1024, 256}, {1344, 256}, {1472, 256}});
  post(r, 488, 400, 3);  // by the purple beam's step
  post(r, 16, 160, 8);   // the far-left shaft's two posts
  post(r, 64, 96, 8);
  bouncer(r, 352, 416, 0, 4);   // over the green beam
  bouncer(r, 16, 208, 0, 3);    // up and down the far-left posts
  bouncer(r, 80, 304, 0, -3);
  bouncer(r, 80, 528, 3, 0);    // the running cherry behind the red stopper
  bouncer(r, 208, 144, 0, 2);   // across the left mid-level
  bouncer(r, 1872, 352, 0, 3);  // between the yellow beam and the blue wall
  r.place<objColoredWarp>(1984, 224, [](objColoredWarp& w) { w.num = 4; });
  r.place<objColoredWarp>(2352, 432, [](objColoredWarp& w) { w.num = 4; });
  r.place<objColoredWarp>(1632, 544, [](objColoredWarp& w) { w.num = 2; });
  r.place<objColoredWarp>(1760, 32, [](objColoredWarp& w) { w.num = 2; });
  r.place<objColoredWarp>(512, 40);  // these two keep number 0
  r.place<objColoredWarp>(208, 512);
  beam<objPurpleBeam>(r, 928, 192, -1, 3, 0);  // the left door
  beam<objGreenBeam>(r, 928, 192, 1, 3, 0);
  beam<objYellowBeam>(r, 1472, 192, 1, 3, 0);  // the right door
  beam<objGreenBeam>(r, 1472, 192, -1, 3, 0);
  beam<objPurpleBeam>(r, 608, 416, -1, 2, 0);
  beam<objGreenBeam>(r, 336, 576, 1, 1, 90);
  beam<objGreenBeam>(r, 1824, 0, -1, 3, 0);
  beam<objYellowBeam>(r, 2112, 212, 1, 1, 90);
  beam<objYellowBeam>(r, 1760, 480, -1, 4, 0);
  beam<objGreenBeam>(r, 2144, 0, 1, 3, 0);
  exitWarp(r, 1184, 96, rBuntoStage5, 3);
  dressBlocks(r, bBunto_TilePink);
  r.creation_code = [] { buntoHideKillers(true, true); };
}

QLMR_ROOM(rBuntoStage5) {
  buntoLook(r, 800, 608, bBuntoStage);
  r.place<objBunto_ColoredWarpBroken>(16, 64, [](objBunto_ColoredWarpBroken& m) { m.image_index = 3; });
  exitWarp(r, 688, 112, rBuntoStageBoss, 4, 3);
  r.place<objPlayMusic>(96, 0, [](objPlayMusic& m) { m.BGM = musBunto_BowserStation; });
  r.place<objBunto_BackgroundTransition>(0, 32, [](objBunto_BackgroundTransition& b) { b.y -= 32; });
  r.place<objPlayerStart>(16, 64);
  r.place<objSave>(16, 544);
  r.place<objSave>(608, 192);
  // The frame: floor, lid and the walls beyond both edges.
  scaledBlock(r, 0, 576, 25, 1);
  scaledBlock(r, 0, -32, 25, 1);
  scaledBlock(r, -32, 0, 1, 19);
  scaledBlock(r, 800, 0, 1, 19);
  // The way down on the left: the arrival ledge, a pocket under it, the spiked shelf's end.
  scaledBlock(r, 0, 96, 3, 1);
  scaledBlock(r, 0, 224, 1, 1);
  scaledBlock(r, 0, 320, 2, 1);
  // The bottom run under the shelf: two pillars to hop.
  scaledBlock(r, 128, 320, 14, 1);
  scaledBlock(r, 256, 512, 1, 2);
  scaledBlock(r, 448, 544, 1, 1);
  // The climb on the right: A, B, the small step and the save's ledge by the exit.
  scaledBlock(r, 608, 512, 1, 2);
  scaledBlock(r, 704, 416, 2, 1);
  scaledBlock(r, 672, 320, 1, 1);
  scaledBlock(r, 608, 224, 2, 1);
  scaledBlock(r, 704, 544, 1, 1);
  // The spiked shelves over the shelf, out of the way.
  scaledBlock(r, 160, 160, 4, 1);
  scaledBlock(r, 352, 224, 3, 1);
  scaledBlock(r, 512, 128, 2, 1);
  scaledBlock(r, 288, 96, 1, 1);
  // A wall from the lid to the shelf: no way over the shelf to the exit.
  scaledBlock(r, 448, 0, 1, 10);
  scaledBlock(r, 224, 256, 1, 1);
  scaledBlock(r, 416, 256, 1, 1);
  scaledBlock(r, 544, 192, 1, 1);
  row<objMiniBlock>(r, {{576, 160}, {592, 160}});
  // The shelf's underside, and the floor and upper shelves' spikes.
  for (double x = 128; x < 576; x += 32) r.place<objSpikeDown>(x, 352);
  row<objSpikeUp>(r, {{320, 544}, {352, 544}, {512, 544}, {160, 128}, {192, 128}, {224, 128}, {256, 128},
                      {352, 192}, {384, 192}, {416, 192}});
  row<objSpikeRight>(r, {{0, 128}, {0, 352}, {0, 384}, {0, 416}, {0, 448}});
  row<objSpikeLeft>(r, {{768, 256}, {768, 288}, {768, 512}, {768, 544}});
  row<objMiniUp>(r, {{624, 496}, {752, 400}});
  r.place<objMiniDown>(680, 352);
  dressBlocks(r, bBunto_TilePink);
  r.creation_code = [] { buntoHideKillers(true, false); };
}

QLMR_ROOM(rBuntoStageBoss) {
  buntoLook(r, 800, 608, bBuntoStageBoss);
  r.place<objBunto_ColoredWarpBroken>(384, 320, [](objBunto_ColoredWarpBroken& m) { m.image_index = 4; });
  r.place<objPlayMusic>(32, 32, [](objPlayMusic& m) { m.BGM = musBunto_X7Boss; });
  r.place<objPlayerStart>(384, 320);
  r.place<objBunto_Yuyuko>(400, 160);
  // Straight under the boss: its top centre (400, 480) is right below the boss's origin.
  r.place<objBunto_ShootingSpike>(384, 480);
  tileOver(r, scaledBlock(r, 160, 512, 15, 1), bBunto_TilePink);
  scaledBlock(r, -32, 0, 1, 19);
  scaledBlock(r, 800, 0, 1, 19);
}
