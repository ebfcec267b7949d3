#pragma once
// Shared pieces of the star rooms: the frame (size, view, sky, renderer,
// camera), blocks of the star look given as rectangles, rows of shadow spikes
// and other cells, camera areas and triggers.
#include <functional>
#include <initializer_list>
#include <vector>

#include "engine/engine.h"
#include "star/camera.h"

namespace starroom {

// The room's size and view 0 (800 by 608, moved only by the star camera).
void frame(engine::RoomDef& r, double w, double h);

// A solid block of the star look covering x..x+w, y..y+h (16-pixel cells).
void block(engine::RoomDef& r, double x, double y, double w, double h);
// A long stretch laid as `n` blocks side by side (or stacked when tall).
void blocks(engine::RoomDef& r, double x, double y, double w, double h, int n);

// `n` instances of T from (x, y), `dx`, `dy` apart.
template <class T>
void row(engine::RoomDef& r, double x, double y, int n, double dx = 32, double dy = 0,
         std::function<void(T&)> code = {}) {
  for (int i = 0; i < n; ++i) r.place<T>(x + dx * i, y + dy * i, code);
}

// An instance stretched to xs by ys, with its creation code.
template <class T>
engine::Placement& scaled(engine::RoomDef& r, double x, double y, double xs, double ys,
                          std::function<void(T&)> code = {}) {
  engine::Placement& p = r.place<T>(x, y, std::move(code));
  p.xscale = xs;
  p.yscale = ys;
  return p;
}

// The sky and the obstacle renderer in the room's top-left corner, with each
// room's settings; every room draws the same outline.
void sky(engine::RoomDef& r, std::vector<double> hsv, double hueIncrement, double valIncrement);
void renderer(engine::RoomDef& r, int texture, double hSpeed, double vSpeed);
// A save point, a blocker that stops shots at it, and an invisible killer
// stretched to xs by ys cells.
void save(engine::RoomDef& r, double x, double y);
void blocker(engine::RoomDef& r, double x, double y);
void hiddenKiller(engine::RoomDef& r, double x, double y, double xs, double ys);

// A camera area: its creation code sets the index and stretches it.
void area(engine::RoomDef& r, double x, double y, double xs, double ys, double index, double setXs, double setYs);
// A camera trigger of the given index.
void trigger(engine::RoomDef& r, double x, double y, double xs, double ys, double index);

}  // namespace starroom
