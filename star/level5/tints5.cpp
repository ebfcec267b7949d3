#include "star/level5/tints5.h"

#include <cmath>

#include "assets/ids/blocks.h"
#include "assets/rooms.h"
#include "frame/globals.h"
#include "frame/scripts.h"

using namespace engine;

namespace {
bool ice() { return std::trunc(global.theme) > 0; }

void wash(int colour, double alpha) {
  draw_set_colour(colour);
  draw_set_alpha(alpha);
  draw_rectangle(0, 0, 800, 608, false);
  draw_set_colour(c_white);
  draw_set_alpha(1);
}
}  // namespace

// A flash settles back to the resting 0.2 in steps of 0.02.
void objTulmoStarStageBackground::ev_step() {
  if (alpha - 0.2 > 1e-10) alpha -= 0.02;
}

void objTulmoStarStageBackground::ev_draw_gui() {
  if (scrInView(*this) && ice()) wash(16776960, alpha);
}

// In its own room the wash follows the view everywhere.
void objTulmoStarStageBackground2::ev_draw_gui() {
  if ((scrInView(*this) || room == rStarLevel5) && ice()) wash(c_white, alpha);
}

QLMR_REGISTER(objTulmoStarStageBackground, d.sprite = sprWaterUnrefreshing; d.depth = 0;);
QLMR_REGISTER(objTulmoStarStageBackground2, d.sprite = sprWaterUnrefreshing; d.depth = 0;);
