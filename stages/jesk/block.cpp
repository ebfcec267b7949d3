/*
 * Draws the stage's walls so that touching blocks read as one shape, with lines moving inwards
 * only from edges that have no neighbour. ev_step refreshes the on-screen flag, advances the line
 * phase and, on its first run, records which of eight surrounding points hold another block.
 * ev_draw takes its lines from those stored values, so a neighbour that vanishes later leaves them
 * as they were until active is set to 1 again.
 */
#include "stages/jesk/block.h"

#include <cmath>

#include "assets/ids/jesk.h"
#include "frame/globals.h"

using namespace engine;

void objJeskBlock::ev_create() {
  up = down = left = right = 0;
  ul = ur = dl = dr = 0;
  active = 1;
  special = 0;
  step = 0;
  onscreen = 0;
}

void objJeskBlock::ev_step() {
  double w = 32 * image_xscale, h = 32 * image_yscale;
  onscreen = (x + w >= view_xview[0] - 16 && x <= view_xview[0] + view_wview[0] + 16 &&
              y + h >= view_yview[0] - 16 && y <= view_yview[0] + view_hview[0] + 16)
                 ? 1
                 : 0;
  step += global.dmod * 20.0 / 47.0;
  // Probing waits for a step because a block created after this one would be missed in ev_create.
  if (!req(active, 1)) return;
  // Probed once, beside the top-left corner only: a stretched neighbour that
  // does not reach row y (or column x) leaves that side free.
  auto near = [&](double px, double py) {
    return collision_point(px, py, objJeskBlock::kIndex, true, true, this) ? 1.0 : 0.0;
  };
  up = near(x, y - 1);
  down = near(x, y + h + 1);
  left = near(x - 1, y);
  right = near(x + w + 1, y);
  ul = near(x - 1, y - 1);
  dl = near(x - 1, y + h + 1);
  ur = near(x + w + 1, y - 1);
  dr = near(x + w + 1, y + h + 1);
  active = 0;
}

void objJeskBlock::ev_draw() {
  if (!truth(onscreen)) return;
  if (global.difficulty > 2) image_blend = c_red;
  draw_self();
  draw_set_colour(c_black);
  double w = 32 * image_xscale, h = 32 * image_yscale;
  // The inset runs from 0 up to 15 and starts over. For a lone 32-pixel block at (0, 0) with m =
  // 5, the top line fills (5, 5) to (26, 6).
  double m = std::fmod(step, jesk::kLineCycle);
  if (m < 0) m += jesk::kLineCycle;
  double r = x + w - 1, b = y + h - 1;  // last column and row of the block
  auto box = [](double l, double t, double rr, double bb) { draw_rectangle(l, t, rr, bb, false); };
  if (req(special, 1)) {
    draw_rectangle(x, y, r, b, true);
    draw_rectangle(x + 1, y + 1, r - 1, b - 1, true);
  }
  bool U = truth(up), D = truth(down), L = truth(left), R = truth(right);
  // Top line.
  if (!U) box(x + m, y + m, r - m, y + 1 + m);
  // With a neighbour above and none on the left, this carries the left line up to the shared edge,
  // where it meets the neighbour's own left line.
  if (U && !L) box(x + m, y, x + 1 + m, y + m);
  if (U && !R) box(r - 1 - m, y, r - m, y + m);
  // Bottom line.
  if (!D) box(x + m, b - 1 - m, r - m, b - m);
  if (D && !L) box(x + m, b - m, x + 1 + m, b);
  if (D && !R) box(r - 1 - m, b - m, r - m, b);
  // Left line.
  if (!L) box(x + m, y + m, x + 1 + m, b - m);
  if (L && !U) box(x, y + m, x + 1 + m, y + 1 + m);
  if (L && !D) box(x, b - 1 - m, x + 1 + m, b - m);
  // Right line.
  if (!R) box(r - 1 - m, y + m, r - m, b - m);
  if (R && !U) box(r - m, y + m, r, y + 1 + m);
  if (R && !D) box(r - m, b - 1 - m, r, b - m);
  // Inner corners: both sides have neighbours, the diagonal between them none.
  if (!truth(ul) && U && L) {
    box(x, y + m, x + 1 + m, y + 1 + m);
    box(x + m, y, x + 1 + m, y + 1 + m);
  }
  if (!truth(ur) && U && R) {
    box(r - 1 - m, y, r - m, y + 1 + m);
    box(r - 1 - m, y + m, r, y + 1 + m);
  }
  if (!truth(dl) && D && L) {
    box(x, b - 1 - m, x + 1 + m, b - m);
    box(x + m, b - 1 - m, x + 1 + m, b);
  }
  if (!truth(dr) && D && R) {
    box(r - 1 - m, b - 1 - m, r, b - m);
    box(r - 1 - m, b - 1 - m, r - m, b);
  }
  // The draw colour is shared state, so black must not carry over to whatever is drawn next.
  draw_set_colour(c_white);
}

QLMR_REGISTER(objJeskBlock, d.sprite = sprJeskBlock; d.depth = 9; d.solid = true; d.visible = true;);
