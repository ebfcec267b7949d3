/*
 * Turns a room's ASCII map into placements, tiles and solid blocks, and gives the stage's rooms
 * their common settings. stageRoom() sets size, view and camera; map() then works in two passes
 * over the same rows. The first places the objects named by the legend and lays a tile on each
 * wall cell. The second merges wall cells into rectangles, so that a long wall becomes a few
 * scaled blocks instead of one per cell.
 */
#include "stages/wexa/room_look.h"

#include "assets/ids/plim.h"
#include "assets/ids/wexa.h"
#include "frame/objects.h"
#include "gimmicks/objBlock.h"
#include "stages/stage_map.h"
#include "stages/wexa/balls.h"
#include "stages/wexa/scenery.h"

using namespace engine;

namespace wexa {

void stageRoom(RoomDef& r, double w, double h, Camera camera) {
  r.width = w;
  r.height = h;
  r.speed = 50;
  r.colour = 0x281810;
  r.show_colour = true;
  r.views_enabled = true;
  r.views[0].visible = true;
  if (camera == Camera::screens) r.place<objCamera>(0, 0);
  // The borders are half of an 800 by 608 picture, so the view moves as soon as the camera object
  // leaves its middle.
  if (camera == Camera::smooth) {
    r.views[0].object = objSmoothCamera::kIndex;
    r.views[0].hborder = 400;
    r.views[0].vborder = 304;
    r.place<objSmoothCamera>(0, 0);
  }
  r.place<objWexa_BG>(0, 0);
}

namespace {

// dx and dy shift the object from its cell's top left corner. inWall marks objects whose cell is
// also wall, so it gets a tile as well.
struct Kind {
  char ch;
  int object;
  double dx = 0, dy = 0;
  bool inWall = false;
};

int spike(Spikes look, int plain, int dark, int tower) {
  return look == Spikes::plain ? plain : look == Spikes::dark ? dark : tower;
}

// The second look applies to 'v' alone; the small '!' spike follows the first. With its offset of
// 8, 16, an 'i' in column 2, row 3 lands at 72, 112.
std::vector<Kind> kinds(Spikes look, Spikes down) {
  return {
      {'^', spike(look, objWexa_SpikeUp::kIndex, objWexa_DarkUp::kIndex, objWexa_TowerSpikeUp::kIndex)},
      {'v', spike(down, objWexa_SpikeDown::kIndex, objWexa_DarkDown::kIndex, objWexa_TowerSpikeDown::kIndex)},
      {'<', spike(look, objWexa_SpikeLeft::kIndex, objWexa_DarkLeft::kIndex, objWexa_TowerSpikeLeft::kIndex)},
      {'>', spike(look, objWexa_SpikeRight::kIndex, objWexa_DarkRight::kIndex, objWexa_TowerSpikeRight::kIndex)},
      {'i', spike(look, objWexa_MiniUp::kIndex, objWexa_DarkMini::kIndex, objWexa_TowerMiniUp::kIndex), 8, 16},
      {'!', spike(look, objWexa_MiniDown::kIndex, objWexa_DarkMiniDown::kIndex, objWexa_TowerMiniDown::kIndex), 8, 0},
      {'[', spike(look, objWexa_MiniLeft::kIndex, objWexa_DarkMiniLeft::kIndex, objWexa_TowerMiniLeft::kIndex), 16, 8},
      {']', spike(look, objWexa_MiniRight::kIndex, objWexa_DarkMiniRight::kIndex, objWexa_TowerMiniRight::kIndex), 0, 8},
      {'o', objWexa_Bouncy::kIndex},
      {'V', objWexa_VBouncy::kIndex, 8, 0},
      {'H', objWexa_HBouncy::kIndex, 0, 8},
      {'c', objWexa_TowerCherry::kIndex, 16, 16},
      {'*', objWexa_Star::kIndex, 16, 16},
      {'R', objWexa_ShootRefresherR::kIndex},
      {'L', objWexa_ShootRefresherL::kIndex},
      {'T', objWexa_TJumpR::kIndex, 0, 0, true},
      {'J', objWexa_TJumpL::kIndex, 0, 0, true},
      {'r', objWexa_VineR::kIndex, 0, 0, true},
      {'l', objWexa_VineL::kIndex, 0, 0, true},
      {'d', objWexa_DarkVineR::kIndex, 0, 0, true},
      {'e', objWexa_DarkVineL::kIndex, 0, 0, true},
      {'u', objWexa_WaterSpikeUp::kIndex},
      {'p', objWexa_WaterSpikeRight::kIndex},
      {'q', objWexa_WaterSpikeLeft::kIndex},
      {'w', objWexa_Water3::kIndex},
  };
}

}  // namespace

void map(RoomDef& r, const std::vector<std::string>& rows, Spikes look, Spikes downLook) {
  const std::vector<Kind> legend = kinds(look, downLook);
  // Reading past the map gives '.', which is not wall, so rows may differ in length and the
  // searches below can run over an edge.
  auto at = [&](size_t row, size_t col) { return row < rows.size() && col < rows[row].size() ? rows[row][col] : '.'; };
  std::vector<std::vector<bool>> used(rows.size());
  for (size_t row = 0; row < rows.size(); ++row) used[row].assign(rows[row].size(), false);
  for (size_t row = 0; row < rows.size(); ++row)
    for (size_t col = 0; col < rows[row].size(); ++col) {
      char c = rows[row][col];
      for (const Kind& k : legend)
        if (k.ch == c) {
          r.place_index(k.object, 32.0 * col + k.dx, 32.0 * row + k.dy);
          break;
        }
      // The tile test and wallChar must agree on what is wall, or a cell would be drawn without
      // being solid, or the reverse.
      bool wall = c == '#' || c == '=';
      for (const Kind& k : legend)
        if (k.ch == c && k.inWall) wall = true;
      if (wall) {
        TileDef t;
        t.background = WexaTiles;
        t.x = 32.0 * col;
        t.y = 32.0 * row;
        t.depth = stagemap::kTileDepth;
        r.tiles.push_back(t);
      }
    }
  // Walls: the widest run of one character, grown down while the rows below repeat it.
  auto wallChar = [](char c) { return c == '#' || c == '=' ? c : std::string("rldeTJ").find(c) != std::string::npos ? '#' : 0; };
  // Vine cells count as '#', so they merge with '#' neighbours but not with '='. Cells are visited
  // from the top left, and used keeps a cell from ending up in two blocks.
  for (size_t row = 0; row < rows.size(); ++row)
    for (size_t col = 0; col < rows[row].size(); ++col) {
      char c = wallChar(rows[row][col]);
      if (!c || used[row][col]) continue;
      // The character is compared before used is read, and that order keeps the index in range:
      // outside the map wallChar gives 0, which never equals c here.
      size_t w = 1;
      while (wallChar(at(row, col + w)) == c && !used[row][col + w]) ++w;
      size_t h = 1;
      // A row is added only if it matches over the whole width. In rWexa_Intro the top left block
      // is 5 wide and 1 high, because the row below has '#' in its first cell alone; that cell
      // then starts a block 1 wide and 12 high.
      for (;; ++h) {
        bool same = true;
        for (size_t i = 0; i < w && same; ++i)
          same = wallChar(at(row + h, col + i)) == c && !used[row + h][col + i];
        if (!same) break;
      }
      for (size_t j = 0; j < h; ++j)
        for (size_t i = 0; i < w; ++i) used[row + j][col + i] = true;
      Placement& b = r.place<objBlock>(32.0 * col, 32.0 * row);
      // The scales are counts of cells, which fits a block that covers one 32-pixel cell at scale
      // 1.
      b.xscale = static_cast<double>(w);
      b.yscale = static_cast<double>(h);
    }
}

}  // namespace wexa
