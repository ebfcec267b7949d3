/*
 * Fills room definitions with settings, geometry, gimmicks and tiles. Text rows become blocks and
 * spikes on a 32 px raster, and small helpers place shared gimmicks with creation code that sets
 * their stage sprites. The tile pass then reads the placements back and adds the matching
 * pictures, so a block or spike placed after it gets none. The room size has to be set first,
 * because the side walls and the tile pass both read it.
 */
#include "stages/plim/plim_rooms_common.h"

#include "assets/ids/plim.h"
#include "frame/objPlayMusic.h"
#include "gimmicks/block_simple.h"
#include "gimmicks/field_gravity.h"
#include "gimmicks/field_stars.h"
#include "gimmicks/objBlock.h"
#include "stages/plim/plim_scenery.h"
#include "stageflow/shared.h"

using namespace engine;

namespace plim {

void look(RoomDef& r, double width, double height) {
  r.width = width;
  r.height = height;
  r.speed = 50;
  r.persistent = false;
  r.colour = sf::rgb(8, 7, 23);
  r.show_colour = true;
  r.views_enabled = true;
  r.views[0].visible = true;
  // The view keeps this size in a larger room too: 800 by 608 is 25 by 19 cells.
  r.views[0].wview = 800;
  r.views[0].hview = 608;
  r.views[0].wport = 800;
  r.views[0].hport = 608;
}

// Works in two passes: stretched blocks are placed here, then the engine's own grid call handles
// the single-cell characters. '=' is missing from its table because those cells are already
// filled.
void grid(RoomDef& r, const std::vector<std::string>& rows, double ox, double oy) {
  // '=' runs become one block stretched along the run.
  for (size_t j = 0; j < rows.size(); ++j) {
    const std::string& row = rows[j];
    for (size_t i = 0; i < row.size(); ++i) {
      if (row[i] != '=') continue;
      size_t end = i;
      while (end < row.size() && row[end] == '=') ++end;
      // For the row "#===#" the run starts at i = 1 and ends before 4, giving one block at ox + 32
      // with an xscale of 3.
      r.place<objBlock>(ox + 32.0 * static_cast<double>(i), oy + 32.0 * static_cast<double>(j)).xscale =
          static_cast<double>(end - i);
      // Steps to the last cell of the run; the loop's own increment then moves past it. Otherwise
      // the same run would be placed again from its second cell.
      i = end - 1;
    }
  }
  r.grid(rows,
         {{'#', objBlock::kIndex},
          {'^', InvPlim_SpikeUp::kIndex},
          {'>', InvPlim_SpikeRight::kIndex},
          {'<', InvPlim_SpikeLeft::kIndex},
          {'v', InvPlim_SpikeDown::kIndex}},
         32, ox, oy);
}

void sideWalls(RoomDef& r, bool left, bool right) {
  // One block stretched over the room's height for each wall.
  if (left) r.place<objBlock>(-32, 0).yscale = r.height / 32;
  // A height of 608 gives a yscale of 19. This wall starts at x = width, which the tile pass
  // counts as outside, so it gets no tiles.
  if (right) r.place<objBlock>(r.width, 0).yscale = r.height / 32;
}

// Takes cells, not pixels: column 2, row 3 puts the corner at (64, 96).
void block(RoomDef& r, int col, int row, int w, int h) {
  Placement& b = r.place<objBlock>(32.0 * col, 32.0 * row);
  b.xscale = w;
  b.yscale = h;
}

void music(RoomDef& r, int track) {
  r.place<objPlayMusic>(0, -64, [track](objPlayMusic& m) { m.BGM = track; });
}

void warp(RoomDef& r, double x, double y, int to, double alpha, int sprite) {
  r.place<objPlim_Warp>(x, y, [to, alpha, sprite](objPlim_Warp& w) {
    w.roomTo = to;
    // A negative sprite, the default, leaves the warp with the one it already has.
    if (sprite >= 0) w.sprite_index = sprite;
    w.image_alpha = alpha;
  });
}

void flipUp(RoomDef& r, double x, double y) {
  r.place<objFlipBlockUp>(x, y, [](objFlipBlockUp& b) { b.sprite_index = Plim_Up; });
}
void flipDown(RoomDef& r, double x, double y) {
  r.place<objFlipBlockDown>(x, y, [](objFlipBlockDown& b) { b.sprite_index = Plim_Down; });
}
void kidUp(RoomDef& r, double x, double y) {
  r.place<objKidBlockUp>(x, y, [](objKidBlockUp& b) { b.sprite_index = Plim_SmileyUp; });
}
void kidDown(RoomDef& r, double x, double y) {
  r.place<objKidBlockDown>(x, y, [](objKidBlockDown& b) { b.sprite_index = Plim_SmileyDown; });
}
// Any count other than 1, 2 or 3 places nothing.
void star(RoomDef& r, int jumps, double x, double y) {
  if (jumps == 1) r.place<objSingleJumpStar>(x, y, [](objSingleJumpStar& s) { s.sprite_index = Plim_Smiley1; });
  if (jumps == 2) r.place<objDoubleJumpStar>(x, y, [](objDoubleJumpStar& s) { s.sprite_index = Plim_Smiley2; });
  if (jumps == 3) r.place<objTripleJumpStar>(x, y, [](objTripleJumpStar& s) { s.sprite_index = Plim_Smiley3; });
}
void swap(RoomDef& r, double x, double y) {
  r.place<objDotkidSwap>(x, y, [](objDotkidSwap& s) { s.sprite_index = Plim_Dotkid; });
}
void breakable(RoomDef& r, double x, double y) {
  r.place<objBreakableBlock>(x, y, [](objBreakableBlock& b) { b.sprite_index = Plim_Breakable; });
}
void push(RoomDef& r, double x, double y, int sprite, double pushSpeed) {
  r.place<objPushBlock>(x, y, [sprite, pushSpeed](objPushBlock& b) {
    b.sprite_index = sprite;
    // Negative gravity makes this one fall upward; the other sprites leave grav untouched.
    if (sprite == Plim_PushUp) b.grav = -0.2;
    b.pushSpeed = pushSpeed;
  });
}

namespace {
// Cells of the `Spikes` sheet by direction: (column, row) of its variants.
struct SheetCell {
  int col, row;
};
// The tile pass picks an entry by position, so reordering or resizing one of these lists changes
// which variant shows up where.
const std::vector<SheetCell> kUp = {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}};
const std::vector<SheetCell> kDown = {{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}};
const std::vector<SheetCell> kLeft = {{0, 2}, {2, 2}, {4, 2}, {0, 3}, {2, 3}};
const std::vector<SheetCell> kRight = {{1, 2}, {3, 2}, {1, 3}, {3, 3}, {4, 3}};

void addTile(RoomDef& r, int sheet, int col, int row, double x, double y) {
  TileDef t;
  t.background = sheet;
  // Sheet cells become pixel offsets: column 2, row 1 reads from (64, 32).
  t.left = col * 32.0;
  t.top = row * 32.0;
  t.x = x;
  t.y = y;
  // A high depth is drawn early, so tiles lie behind instances of lower depth.
  t.depth = 1000000;
  r.tiles.push_back(t);
}
}  // namespace

// Repeats a 4 by 4 patch of the sheet, counted from the picture's own corner, so moving the
// picture by ox and oy keeps its pattern.
void letterTiles(RoomDef& r, const std::vector<std::string>& rows, double ox, double oy) {
  for (size_t j = 0; j < rows.size(); ++j)
    for (size_t i = 0; i < rows[j].size(); ++i)
      if (rows[j][i] == '#')
        addTile(r, Blocks, static_cast<int>(i % 4), static_cast<int>(j % 4), ox + 32.0 * static_cast<double>(i),
                oy + 32.0 * static_cast<double>(j));
}

void tiles(RoomDef& r) {
  // New tiles go into r.tiles, not into the list being walked, so the loop's references stay
  // valid.
  for (const Placement& p : r.instances) {
    // A number derived from the position alone, so the same room gets the same variants on each
    // build. At (64, 96) it is 2 + 3 * 3 = 11.
    int cell = static_cast<int>(p.x / 32) + 3 * static_cast<int>(p.y / 32);
    const std::vector<SheetCell>* spikes = nullptr;
    if (p.object == InvPlim_SpikeUp::kIndex) spikes = &kUp;
    if (p.object == InvPlim_SpikeDown::kIndex) spikes = &kDown;
    if (p.object == InvPlim_SpikeLeft::kIndex) spikes = &kLeft;
    if (p.object == InvPlim_SpikeRight::kIndex) spikes = &kRight;
    if (spikes) {
      // Cell 11 with five variants gives 11 % 5 = 1, the second entry. The unsigned cast keeps the
      // index in range even for a negative cell.
      const SheetCell& c = (*spikes)[static_cast<size_t>(cell) % spikes->size()];
      addTile(r, Spikes, c.col, c.row, p.x, p.y);
    }
    // Only the block's corner is tested: one that starts inside is tiled along its full length,
    // even past the edge, and one that starts outside gets nothing. For cell 11 the first tile is
    // column 3, row 2 of the sheet.
    bool inside = p.x >= 0 && p.x < r.width && p.y >= 0 && p.y < r.height;
    if (p.object != objBlock::kIndex || !inside) continue;
    // A stretched block gets a tile on every whole cell it covers.
    for (int i = 0; i < static_cast<int>(p.xscale); ++i)
      for (int j = 0; j < static_cast<int>(p.yscale); ++j)
        addTile(r, Blocks, (cell + i) % 4, (cell / 4 + j) % 4, p.x + 32.0 * i, p.y + 32.0 * j);
  }
}

}  // namespace plim
