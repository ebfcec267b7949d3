// Mind - Switch: single screens of deadly blocks that slide while the Kid
// stands on a switch. The green switch drives every block forward, the red
// one drives them back; off both they creep home. Spike switches swap the
// green and orange spikes, and the grey stop blocks break once the last
// spike switch of the room is taken. The main rooms run 0, 7, 6, 11, 3, 4,
// 5 to the end room, whose five warps lead to optional cut screens.
#include <string>
#include <vector>

#include "assets/ids/wimbola.h"
#include "assets/rooms.h"
#include "gimmicks/objBetterBlock.h"
#include "gimmicks/field_water.h"
#include "gimmicks/objBlock.h"
#include "player/objPlayer.h"
#include "stageflow/objSave.h"
#include "stageflow/objWarpStageClear.h"
#include "stageflow/objWarps.h"
#include "stages/stage_map.h"
#include "stages/wimbola/wimbo_blocks.h"
#include "stages/wimbola/wimbo_stars.h"

using namespace engine;

namespace {

struct Run {
  size_t col, len, row, rows;
};

// Grid cells: '#' wall, 'X' stop block, U L R D sliding blocks, green spikes
// ^ v < > (harmless at first), orange spikes A V { } (deadly at first),
// s and z the two switches, '=' a platform, S the save, x a save blocker.
// Walls are merged along rows and then down the columns, so a pillar is one block.
void build(RoomDef& r, const std::vector<std::string>& rows) {
  std::vector<Run> runs;
  for (size_t row = 0; row < rows.size(); ++row) {
    const std::string& line = rows[row];
    double y = 32.0 * static_cast<double>(row);
    for (size_t col = 0; col < line.size(); ++col) {
      double x = 32.0 * static_cast<double>(col);
      switch (line[col]) {
        case 'X': r.place<Obj_WimboBlockStop>(x, y); break;
        case 'U': r.place<Obj_WimboBlockUp>(x, y); break;
        case 'L': r.place<Obj_WimboBlockLeft>(x, y); break;
        case 'R': r.place<Obj_WimboBlockRight>(x, y); break;
        case 'D': r.place<Obj_WimboBlockDown>(x, y); break;
        case '^': r.place<Obj_WimboSpikeUp>(x, y); break;
        case 'v': r.place<Obj_WimboSpikeDown>(x, y); break;
        case '<': r.place<Obj_WimboSpikeLeft>(x, y); break;
        case '>': r.place<Obj_WimboSpikeRight>(x, y); break;
        case 'A': r.place<Obj_WimboSpikeUp2>(x, y); break;
        case 'V': r.place<Obj_WimboSpikeDown2>(x, y); break;
        case '{': r.place<Obj_WimboSpikeLeft2>(x, y); break;
        case '}': r.place<Obj_WimboSpikeRight2>(x, y); break;
        case 's': r.place<Obj_WimboSwitch>(x, y); break;
        case 'z': r.place<Obj_WimboSwitch2>(x, y); break;
        case '=': r.place<objBetterMovingPlatform>(x, y); break;
        case 'S': r.place<objSaveVHard>(x, y); break;
        case 'x': r.place<objSaveBlocker>(x, y); break;
        default: break;
      }
    }
    for (size_t col = 0; col < line.size();) {
      if (line[col] != '#') {
        ++col;
        continue;
      }
      size_t end = col;
      while (end < line.size() && line[end] == '#') {
        TileDef t;
        t.background = WimboTiles1;
        t.x = 32.0 * static_cast<double>(end);
        t.y = y;
        t.depth = stagemap::kTileDepth;
        r.tiles.push_back(t);
        ++end;
      }
      bool merged = false;
      for (Run& above : runs)
        if (above.col == col && above.len == end - col && above.row + above.rows == row) {
          ++above.rows;
          merged = true;
          break;
        }
      if (!merged) runs.push_back({col, end - col, row, 1});
      col = end;
    }
  }
  for (const Run& w : runs)
    stagemap::scaled<objBlock>(r, 32.0 * static_cast<double>(w.col), 32.0 * static_cast<double>(w.row),
                               static_cast<double>(w.len), static_cast<double>(w.rows));
}

// One still screen cleared to violet, with the star backdrop.
void look(RoomDef& r) {
  r.width = 800;
  r.height = 608;
  r.speed = 50;
  r.colour = make_colour_rgb(128, 0, 255);
  r.show_colour = true;
  r.views_enabled = true;
  r.views[0].visible = true;
  r.place<Obj_CreateWimboEffect>(0, 0);
}

void spikeSwitch(RoomDef& r, double x, double y, double number, double scale = 1) {
  Placement& p = r.place<objSpikeSwitch>(x, y, [number](objSpikeSwitch& s) { s.number = number; });
  p.xscale = scale;
  p.yscale = scale;
}

void warpTo(RoomDef& r, double x, double y, int to, double alpha = 1) {
  r.place<objWarp>(x, y, [to, alpha](objWarp& w) {
    w.roomTo = to;
    w.image_alpha = alpha;
  });
}

}  // namespace

// The first screen teaches the switch: stand on it and the block in the
// tunnel rises into its shaft. The spike switch on the ledge pales the orange
// spikes capping the steps up but wakes the green ceiling over the climb; the
// one at the top swaps them back, so the green plugs of the shaft to the warp
// go pale and its orange teeth have to be dodged on the way down.
QLMR_ROOM(rWimbola_0) {
  look(r);
  build(r, {
               "#########################",  //   0
               "#....#####.vvvvvvv......#",  //  32
               "#....#####..............#",  //  64
               "#.D..#####..#....#..#.#.#",  //  96
               "#....#####........#.....#",  // 128
               "#....#####.....#######vv#",  // 160
               "#..RX#####....#.....L...#",  // 192
               "#....#####...A..######^^#",  // 224
               "#.#..#####...#..vvvv.#..#",  // 256
               "#....#####..A........#.{#",  // 288
               "#....#####..#..#..#..#..#",  // 320
               "#....#####...........#}.#",  // 352
               "#....#####...........#..#",  // 384
               "#....#####...####....#..#",  // 416
               "#....#####...........####",  // 448
               "#....##.##..#........####",  // 480
               "#....##.##..#.......#####",  // 512
               "#S..s..U...z#AAAAA..#####",  // 544
               "#########################",  // 576
           });
  r.place<objPlayerStart>(64, 544);
  r.place<objWarpNext>(736, 416);
  spikeSwitch(r, 608, 48, 1);
  spikeSwitch(r, 448, 384, 2);
}

// Four spike switches, one in each quarter, and the exit caged in stop
// blocks under the start. The green switch lifts the floor gate but drops
// the hanging blocks into the corridor; the red one hauls them back up.
QLMR_ROOM(rWimbola_7) {
  look(r);
  build(r, {
               "#########################",  //   0
               "#.....vvvvvvvvvv....##..#",  //  32
               "#...#...........AAAA....#",  //  64
               "#..##################...#",  //  96
               "#..####.........####....#",  // 128
               "#..........S............#",  // 160
               "#.........#####.......###",  // 192
               "#...........#...##......#",  // 224
               "#...........#...........#",  // 256
               "#...........#....##..=..#",  // 288
               "#..######...#..........{#",  // 320
               "#..##.......#..........{#",  // 352
               "#..........###..##...=.{#",  // 384
               "#....#.....X.X..........#",  // 416
               "#..........X.XAAAAA.....#",  // 448
               "#..#####..###########...#",  // 480
               "#..vvvvv..vvvvDDvvvv....#",  // 512
               "#.sAAAAAUUAAz...AAAA..###",  // 544
               "#########################",  // 576
           });
  r.place<objPlayerStart>(384, 160);
  r.place<objWarpNext>(384, 432);
  spikeSwitch(r, 208, 272, 1);
  spikeSwitch(r, 736, 448, 2);
  spikeSwitch(r, 48, 32, 3);
  spikeSwitch(r, 720, 160, 4);
}

// A hall of spikes: up the right side to the first spike switch, over to the
// ledge of the third, where the green switch lifts the blocks that lid the
// drop; down to the second, where the red one lifts the pair that bars the
// way to the exit. The fourth spike switch lies outside the room, out of
// reach, so this room's spikes never run out of switching.
QLMR_ROOM(rWimbola_6) {
  look(r);
  build(r, {
               "#########################",  //   0
               "#vvvvvvvvvvVVVVVVVvvvvvv#",  //  32
               "#}..........s...........#",  //  64
               "#}..........#####.......#",  //  96
               "#}......UUUUVVVVV.......#",  // 128
               "#}##..............=.....#",  // 160
               "#}....##.......#........#",  // 192
               "#}.^^^V.............#####",  // 224
               "#}.###.......^^^.......<#",  // 256
               "#}.VVV.......###.......<#",  // 288
               "#}R..........VVV...=...<#",  // 320
               "#}..^^^................<#",  // 352
               "#}..###...........S....<#",  // 384
               "#}..VVV.L........#####.<#",  // 416
               "#}^^^............VV.VV..#",  // 448
               "#}###.#.................#",  // 480
               "#}....#........z........#",  // 512
               "#^^^^^^^^^^^####AAADDAA.#",  // 544
               "#########################",  // 576
           });
  r.place<objPlayerStart>(608, 384);
  r.place<objWarpNext>(736, 544);
  spikeSwitch(r, 672, 176, 1);
  spikeSwitch(r, 448, 496, 2);
  spikeSwitch(r, 448, 64, 3);
  r.place<objSpikeSwitch>(-80, 48);
}

// A tall climb from the floor to the exit caged at the top: the green switch
// lifts the floor gate to the first spike switch, the red one draws the
// curtain of blocks up to let the Kid past to the big second one; then up
// the right to the third and round by the left to the fourth, which opens
// the cage.
QLMR_ROOM(rWimbola_11) {
  look(r);
  build(r, {
               "#########################",  //   0
               "##...vvvv..X..X.........#",  //  32
               "#........###########..###",  //  64
               "#..######vvvVVVvvv#...###",  //  96
               "#...VVVVV....#..........#",  // 128
               "#.........#.....D....####",  // 160
               "#.....##........D.....vv#",  // 192
               "####............D.......#",  // 224
               "#}.......#......D.###...#",  // 256
               "#}..........=...D.......#",  // 288
               "#.AAAAAAAAAAAAA.D...z...#",  // 320
               "######################..#",  // 352
               "#vvvvvVVVV#.#.#<####...{#",  // 384
               "#}.............<#..#...{#",  // 416
               "#}....L........<#..###.{#",  // 448
               "#}.##...##.....<#..#....#",  // 480
               "#}.............<#..#.#..#",  // 512
               "#^^^^^^^^^xS.x.s.UU.....#",  // 544
               "#########################",  // 576
           });
  r.place<objPlayerStart>(384, 544);
  r.place<objWarpNext>(400, 32);
  spikeSwitch(r, 736, 544, 1);
  spikeSwitch(r, 384, 192, 2, 2);
  spikeSwitch(r, 528, 32, 3);
  spikeSwitch(r, 32, 64, 4);
}

// Sliding doors: the green switch by the start parts the doors under the
// hole in the upper floor and lifts the blocks in the corridor above, so the
// Kid can climb through to both spike switches; down the shaft on the
// right the red one lifts the last block off the way to the warp.
QLMR_ROOM(rWimbola_3) {
  look(r);
  build(r, {
               "#########################",  //   0
               "#vvvvvvvvvvvVVVVVVVVVVVV#",  //  32
               "#.......................#",  //  64
               "#.......................#",  //  96
               "#.......................#",  // 128
               "#.....U..#.....#..U.....#",  // 160
               "###########..######..####",  // 192
               "######...LLLRRR...#..####",  // 224
               "#>................#>...<#",  // 256
               "#>^^^^^^...##.....#>...<#",  // 288
               "#>######...vv.....#>.##<#",  // 320
               "#>VVVVVV..........#>...<#",  // 352
               "#>^^^^.......##...#>...<#",  // 384
               "#>####.#.....vv...#>...<#",  // 416
               "#>VVVV............#..####",  // 448
               "#>^^^^^^..xS.xs...#.....#",  // 480
               "#>######.#######.##....##",  // 512
               "#AAAAAAAAAAAAAAAAA#^z^D.#",  // 544
               "#########################",  // 576
           });
  r.place<objPlayerStart>(384, 480);
  r.place<objWarp>(736, 544, [](objWarp& w) { w.roomTo = rWimbola_4; });
  spikeSwitch(r, 128, 160, 1);
  spikeSwitch(r, 512, 160, 2);
}

// The green switch up top lifts the gate to the warp under the start, but it
// also pushes the shaft's doors shut: the red one beside the shaft opens them
// again, at the price of some of the gate's height.
QLMR_ROOM(rWimbola_4) {
  look(r);
  build(r, {
               "#########################",  //   0
               "#}vvvvvvvvvvVVVVVVVvvvv##",  //  32
               "#}.^................#...#",  //  64
               "#}.#..........s...U.D...#",  //  96
               "#}.V......#########.....#",  // 128
               "#}.........VVVVVVV#.....#",  // 160
               "#}....^^^.....##...^^^z.#",  // 192
               "#}....###.#...VV...####<#",  // 224
               "#}#...vvv...^^.^^..####<#",  // 256
               "#}.........{##.##}.#RRR<#",  // 288
               "#}..=......{##.##}.####.#",  // 320
               "#}.........{##.##}{.###.#",  // 352
               "#}....^^^..{##.##}{#...L#",  // 384
               "#}.^^.###...VV.VV.{#...L#",  // 416
               "#}.##.vvv.......#.{#...L#",  // 448
               "#}.VV.#......Sx^v.{#...L#",  // 480
               "#}.......##.####.#..###.#",  // 512
               "#AAAAAAAA#.U^^^^^^^^^^^.#",  // 544
               "#########################",  // 576
           });
  r.place<objPlayerStart>(384, 480);
  r.place<objWarpNext>(320, 544);
  spikeSwitch(r, 512, 80, 1);
  spikeSwitch(r, 384, 80, 2);
}

// The spike switches go right, down-left and up: the red switch on the
// middle floor slides the blocks out of the drop to the first spike switch
// and out of the hole under the warp; the green one beside the third only
// stirs the blocks in the spike garden on the right.
QLMR_ROOM(rWimbola_5) {
  look(r);
  build(r, {
               "#########################",  //   0
               "#.........#vvvvVVVVvvvvv#",  //  32
               "#.........#...#...#.....#",  //  64
               "####LLL...############.##",  //  96
               "#...........VVVV..AAAA.##",  // 128
               "#.................####..#",  // 160
               "#....=...###...R..vvvv..#",  // 192
               "#........vvv....AAA..D..#",  // 224
               "#............=..###....##",  // 256
               "#...=....xS.z...s..R..^^#",  // 288
               "#.......##########...####",  // 320
               "#}.......VVVVVVVVVV.....#",  // 352
               "###..LLL...#...A^^^^....#",  // 384
               "#........#..U..#####..^^#",  // 416
               "#.......AAAAA..vvvvv..###",  // 448
               "#############..AAAAAAAA.#",  // 480
               "#vvvvvvvvvvvv..##########",  // 512
               "#AAAAAAAAA^^^^^^^^^^^^^^#",  // 544
               "#########################",  // 576
           });
  r.place<objPlayerStart>(352, 288);
  r.place<objWarpNext>(160, 48);
  spikeSwitch(r, 32, 448, 1);
  spikeSwitch(r, 320, 144, 2);
  spikeSwitch(r, 480, 288, 3);
}

// Cut screen 1: hold the green switch to slide the blocks out of the drop and
// lift the gate below, take the first spike switch past the drop, then down
// to the second and across the pale spikes to the platforms of the third.
// The pale warp beside the start is the way back for the faint-hearted.
QLMR_ROOM(rWimbola_1) {
  look(r);
  build(r, {
               "#########################",  //   0
               "#vvvvvvvvvvv.VVVVVVVVVVV#",  //  32
               "#...........#.........#.#",  //  64
               "#..=...=....#..=.....=..#",  //  96
               "#...##.......#U.U.U.....#",  // 128
               "#.........=..######.....#",  // 160
               "#.............VVVVV.....#",  // 192
               "#.......s...............#",  // 224
               "#####..#######......##.=#",  // 256
               "#####..#.vv.............#",  // 288
               "#....LL#..............=.#",  // 320
               "#####..#.....#......#...#",  // 352
               "#AAAAAAAAA.^^^^^^.UUz...#",  // 384
               "#######################.#",  // 416
               "#.#..DD.VVVVVV......#...#",  // 448
               "#R.....=..=..##..LLL#.#.#",  // 480
               "#..#....#..###...#......#",  // 512
               "#^^^^^^^^^^^^^^^^^^^^^^^#",  // 544
               "#########################",  // 576
           });
  r.place<objPlayerStart>(320, 224);
  r.place<objSaveVHard>(288, 224);
  spikeSwitch(r, 112, 240, 1);
  spikeSwitch(r, 336, 368, 2);
  spikeSwitch(r, 744, 224, 3);
  warpTo(r, 672, 224, rWimbola_End);
  warpTo(r, 384, 224, rWimbola_End, 0.5);
}

// Cut screen 2: the green switch in the floor lifts the pair of blocks out of
// the corridor but lowers the three hanging over the top floor; the red one
// on the shaft's ledge hauls those back up. Up the shaft to the first spike
// switch, left along the top over the hole (the pale warps under it are a way
// out), down the step to the third, down the left side past the sliding
// blocks to the second, and the cage floor under it breaks open on the exit.
QLMR_ROOM(rWimbola_2) {
  look(r);
  build(r, {
               "#########################",  //   0
               "#}VVVVVVVVVVvvvvvvvvvvvv#",  //  32
               "#}..#....#....DDD......<#",  //  64
               "#}.#.AAA...............<#",  //  96
               "#}...###...........###..#",  // 128
               "#}........AA.AAAAAAA....#",  // 160
               "#}........##.########...#",  // 192
               "#..#..####..vvvvvvv.#...#",  // 224
               "#R....#vvv^^^^^^^^..##..#",  // 256
               "#}....#...#########.#...#",  // 288
               "#}....#...VVVVVVVVV.#..=#",  // 320
               "####..#...#.......#.#.z.#",  // 352
               "#..#.U#...^^^^..^^^.###.#",  // 384
               "#..#..#AAA####..###.#...#",  // 416
               "#XX...########..#####..##",  // 448
               "#.......................#",  // 480
               "#....................##.#",  // 512
               "#...S.AA.AA.s.UU^^^^^##A#",  // 544
               "#########################",  // 576
           });
  r.place<objPlayerStart>(160, 544);
  spikeSwitch(r, 640, 80, 1);
  spikeSwitch(r, 96, 336, 2);
  spikeSwitch(r, 288, 192, 3);
  for (int i = 0; i < 4; ++i) warpTo(r, 384, 224, rWimbola_End, 0.5);
  warpTo(r, 48, 416, rWimbola_End);
  warpTo(r, 128, 448, rWimbola_End, 0.5);
}

// Cut screen 3: the red switch on the shelf by the start lifts the plug of
// blocks out of the hole above (the pale warp beside it is the way back); up
// through it to the third spike switch, up to the ledge and across to the
// first, over the gap to the second, then down the left side by its
// platforms to the green switch, which lifts the gate off the exit and slams
// the blocks over the pit against their curb.
QLMR_ROOM(rWimbola_8) {
  look(r);
  build(r, {
               "#########################",  //   0
               "#vvvvvvvvvvvvvvvvVVVVVVV#",  //  32
               "#......................<#",  //  64
               "#...................AA.<#",  //  96
               "#...###...=..###...###..#",  // 128
               "#......#.....#..#.......#",  // 160
               "#}.....#^^^^^#..#.......#",  // 192
               "#}..=..#######..#..####.#",  // 224
               "#}.....#vvvvv#..#.......#",  // 256
               "#}^^.........#DD....=..<#",  // 288
               "#}##.=.......#DD........#",  // 320
               "#}.#........##DD.########",  // 352
               "#}=.....=...V....VVVVVV<#",  // 384
               "#}...^^^.....#..x.Sx.z..#",  // 416
               "##...###..=..############",  // 448
               "#.U...........vvvvvvvvvv#",  // 480
               "##U..#LLLL..##>RRR......#",  // 512
               "##U.s.AAAAAA.#AAAAAAAAAA#",  // 544
               "#########################",  // 576
           });
  r.place<objPlayerStart>(544, 416);
  spikeSwitch(r, 480, 80, 1);
  spikeSwitch(r, 192, 112, 2);
  spikeSwitch(r, 656, 192, 3);
  warpTo(r, 32, 480, rWimbola_End);
  warpTo(r, 512, 352, rWimbola_End, 0.5);
}

// Cut screen 4: off the start ledge to the left (the pale warp waits off its
// right edge), along the floor, where the green switch lifts the pair of
// blocks into the slot above; up onto the step of the first spike switch,
// up the platforms to the second and the red switch, which hauls the column
// of blocks back up the right wall; up to the third under the ceiling, and
// left along the top, under the row of blocks, to the fourth, whose taking
// breaks the cage round the exit in the corner.
QLMR_ROOM(rWimbola_9) {
  look(r);
  build(r, {
               "#########################",  //   0
               "#.XVVVVVVVVVVVVVVvvvvvvv#",  //  32
               "#XX.....RRRRR..........D#",  //  64
               "#..##....AAA..^^.####..D#",  //  96
               "#....############......D#",  // 128
               "#....vv.........#....=..#",  // 160
               "#.#.....^^^^^^^.........#",  // 192
               "#.......#######.......=.#",  // 224
               "#...#...VVVVVVV...z.....#",  // 256
               "#...S.............###...#",  // 288
               "#..###..#..L..#.........#",  // 320
               "#.....................={#",  // 352
               "#....#.=.####.=..#.....{#",  // 384
               "#...................=..{#",  // 416
               "#..#######..#########...#",  // 448
               "#..vvvvvvv..vvvvvvvv..=.#",  // 480
               "#.......................#",  // 512
               "#..s..AA..UU....^^^^^####",  // 544
               "#########################",  // 576
           });
  r.place<objPlayerStart>(176, 288);
  spikeSwitch(r, 736, 512, 1);
  spikeSwitch(r, 608, 256, 2);
  spikeSwitch(r, 592, 48, 3);
  spikeSwitch(r, 112, 64, 4);
  warpTo(r, 32, 32, rWimbola_End);
  warpTo(r, 208, 320, rWimbola_End, 0.5);
}

// Cut screen 5, eight spike switches: off the start shelf (the pale warp
// hangs above it) to the first on the ledge, down the left side to the
// second and the third, along the floor, where the green switch lifts the
// gate while the block behind comes sliding on; the seventh on the step with
// the red switch, which hauls the pair over the climb back up; up to the
// fourth and the sixth, left along the top to the eighth, and down past the
// sliding pair to the fifth, under the cage of stop blocks round the exit.
QLMR_ROOM(rWimbola_10) {
  look(r);
  build(r, {
               "#########################",  //   0
               "#.......X.X...vvvvvvvvv.#",  //  32
               "#.......X.X.............#",  //  64
               "#........X..########....#",  //  96
               "#....S......VVVV.....####",  // 128
               "#..#####...........=..DD#",  // 160
               "###..vvv.....LL.........#",  // 192
               "#.......####.....##.....#",  // 224
               "#...=...VVVV.....VV.....#",  // 256
               "#.....=.................#",  // 288
               "#...................=...#",  // 320
               "###.....######..........#",  // 352
               "#.......vvvvvv........=.#",  // 384
               "#.......................#",  // 416
               "#...########..######=...#",  // 448
               "#......vvvvv..VVVVVV.z..#",  // 480
               "#....................####",  // 512
               "#R.......s..UUAAAAAAA...#",  // 544
               "#########################",  // 576
           });
  r.place<objPlayerStart>(192, 112);
  spikeSwitch(r, 48, 176, 1);
  spikeSwitch(r, 48, 336, 2);
  spikeSwitch(r, 160, 416, 3);
  spikeSwitch(r, 560, 192, 4);
  spikeSwitch(r, 288, 208, 5);
  spikeSwitch(r, 736, 48, 6);
  spikeSwitch(r, 720, 480, 7);
  spikeSwitch(r, 400, 48, 8);
  warpTo(r, 288, 48, rWimbola_End);
  warpTo(r, 176, 32, rWimbola_End, 0.5);
}

// The end room: two frames of spikes round figures of blocks above a shelf,
// the stage-clear warp on the left and a row of warps to the cut screens on
// the right, each named by the sign under it.
QLMR_ROOM(rWimbola_End) {
  look(r);
  build(r, {
               "#########################",  //   0
               "#.......................#",  //  32
               "#AAAAAAAAA....^^^^^^^^^.#",  //  64
               "#{.......}....<.......>.#",  //  96
               "#{UUUUUU.}....<RRRRRR.>.#",  // 128
               "#{.D.D.D.}....<.D.D.D.>.#",  // 160
               "#{UUUUUU.}....<RRRRRR.>.#",  // 192
               "#{.......}....<.......>.#",  // 224
               "#VVVVVVVVV....vvvvvvvvv.#",  // 256
               "#.......................#",  // 288
               "#########################",  // 320
               "#.#.#.#.#.#.#.#.#.#.#.#.#",  // 352
               "#.......................#",  // 384
               "#.......................#",  // 416
               "#.......................#",  // 448
               "#.......................#",  // 480
               "#.......................#",  // 512
               "#......s....z...........#",  // 544
               "#########################",  // 576
           });
  r.place<objPlayerStart>(384, 480);
  r.place<objSave>(384, 544);
  r.place<objWarpStageClear>(64, 448);
  r.place<objSpikeSwitch>(160, 448);
  r.place<objSpikeSwitch>(256, 448);
  const int rooms[] = {rWimbola_1, rWimbola_2, rWimbola_8, rWimbola_9, rWimbola_10};
  for (int i = 0; i < 5; ++i) {
    double x = 528 + 48.0 * i;
    warpTo(r, x, 448, rooms[i]);
    std::string text = "Cut screen " + std::to_string(i + 1);
    r.place<objSign>(x, 544, [text](objSign& s) { s.signText = text; });
  }
}
