#pragma once
// Per-instance collision cache. Lives inside every Instance (`col_`); only the
// collision layer reads or writes it.
#include <cstdint>

namespace engine::collide {

struct InstanceState {
  // Inputs the cached geometry was built from. `sprite` -2: never built.
  double x = 0, y = 0, xs = 1, ys = 1, angle = 0;
  int sprite = -2, frame = 0;
  uint32_t gen = 0;  // mask-cache generation the geometry belongs to
  // A look saw the instance moving and left it unbuilt (queries build moving
  // instances afresh anyway): as far as the look is concerned, the geometry is
  // of what it saw. Cleared by the next build.
  bool owed = false;

  // Covered pixels, inclusive. r < l when nothing is covered.
  int l = 0, t = 0, r = -1, b = -1;

  // How a room pixel maps onto the mask (see geometry.cpp).
  uint8_t kind = 0;  // 0 empty, 1 full rectangle, 2 axis-aligned mask, 3 rotated
  bool swap = false, fx = false, fy = false;
  bool loose = false;  // the box may hold uncovered edge pixels (turned masks, until asked)
  double m0 = 0, m1 = 0, m2 = 0, m3 = 0, m4 = 0, m5 = 0;
  const void* mask = nullptr;
  double ox = 0, oy = 0;  // the mask sprite's origin
  double radius = 0;      // how far the mask's box reaches from the origin, unscaled

  // Spatial index bookkeeping.
  uint8_t where = 0;  // 0 nowhere, 1 grid cells, 2 large list, 3 mobile list
  int16_t still = 0;  // syncs in a row without change while mobile
  int slot = -1;      // position in the large or mobile list
  int c0 = 0, r0 = 0, c1 = -1, r1 = -1;  // grid cells it was entered in
  int ord = -1, ord_obj = -1;  // dense number of its object, and the object it was taken for
  uint32_t touch_mark = 0;     // the touched list it was last put on (see collide::touch)
};

}  // namespace engine::collide
