// Mind - Switch: single screens of deadly blocks that slide while the Kid
// stands on a switch. The green switch drives every block forward, the red
// one drives them back; off both they creep home. Spike switches swap the
// green and orange spikes, and the grey stop blocks break once the last
// spike switch of the room is taken. The main rooms run 0, 7, 6, 11, 3, 4,
// 5 to the end room, whose five warps lead to optional cut screens.
#include <string>
#include <vector>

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
// tunnel rises into its shaft; take the spike switch on the ledge and the
// orange floor spikes go pale.
QLMR_ROOM(rWimbola_0) {
  look(r);
  build(r, {
               "#########################",  //   0
               "#vvvv#####vvvvvvvv..vvv.#",  //  32
               "#....#####..............#",  //  64
               "#.D..#####..#.#..#..#...#",  //  96
               "#....#####..............#",  // 128
               "#....#####......#########",  // 160
               "#..RX#####..........L...#",  // 192
               "#....#####......#########",  // 224
               "#.#..#####..............#",  // 256
               "#....#####..............#",  // 288
               "#....#####..#..#..#..#..#",  // 320
               "#....#####............#.#",  // 352
               "#....#####..............#",  // 384
               "#....#####...####.......#",  // 416
               "#....#####.....VV....####",  // 448
               "#....##.##..#........####",  // 480
               "#....##.##..#.......#####",  // 512
               "#S..s..U...z#AAAAAAA#####",  // 544
               "#########################",  // 576
           });
  r.place<objPlayerStart>(64, 544);
  r.place<objWarpNext>(736, 416);
  spikeSwitch(r, 608, 48, 1);
  spikeSwitch(r, 448, 384, 2);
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
