#pragma once
// Room geometry for the small contest stages, written as a grid of 32-pixel
// cells. '#' is wall: a row of wall cells becomes one stretched block, and
// every wall cell gets a tile of the stage's sheet at the tile depth; '%' is a
// wall cell that stays a block of its own (rooms whose block count is fixed
// mix both). Other
// characters place the kinds of the legend, each at its offset in the cell
// (a mini spike sits on the floor or hangs from the ceiling of its cell).
#include <functional>
#include <string>
#include <vector>

#include "engine/engine.h"

namespace stagemap {

inline constexpr double kTileDepth = 1000000;

struct Mark {
  char ch;
  int object;
  double dx = 0, dy = 0;
  bool inWall = false;  // the cell is wall too (a spike that slides out of it)
  std::function<void(engine::Instance&)> code = {};
  double xs = 1, ys = 1;  // the placed instance's scale
};

// The marks every small stage uses: spikes ^ v < >, minis i (up) ! (down)
// [ (left) ] (right), save S, save blocker x, jump refresher j.
std::vector<Mark> commonMarks();

// Lays out `rows` with '#' walls tiled from `tileset` and the marks placed.
void build(engine::RoomDef& r, const std::vector<std::string>& rows, int tileset,
           const std::vector<Mark>& marks = commonMarks());

// An instance placed stretched to `xs` by `ys` cells, with its creation code.
template <class T>
engine::Placement& scaled(engine::RoomDef& r, double x, double y, double xs, double ys,
                          std::function<void(T&)> code = {}) {
  engine::Placement& p = r.place<T>(x, y, std::move(code));
  p.xscale = xs;
  p.yscale = ys;
  return p;
}

// One 800 by 608 screen under a fixed view, on the stage's backdrop.
void screen(engine::RoomDef& r, int backdrop, int colour);

}  // namespace stagemap
