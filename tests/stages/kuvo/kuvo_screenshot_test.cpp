// The station drawn for real (needs a display): the cross hall's four turning
// beams, a quarter turn apart about the room's middle.
#include "frame/globals.h"
#include "gl_window.h"
#include "tests/stages/stage_shots.h"

namespace {

using namespace engine;

class KuvoShots : public stageshots::ShotTest {};

TEST_F(KuvoShots, TheCrossHallShowsFourBeamsAQuarterTurnApart) {
  QLMR_NEED_SUITE_WINDOW(skip_);
  global.noDeath = 1;
  ASSERT_TRUE(fx::start(rKuvo_3));
  fx::step(29);  // 30 degrees on: one beam in each quarter about the middle
  gfx::Image img = shoot("kuvo_cross");
  ASSERT_GT(img.w, 0);
  // Each quarter of the square about (400, 304), its hub left out, holds one arm.
  struct Quarter {
    int x0, y0;
  };
  auto red = [](int r, int g, int b) { return r > 180 && g < 110 && b < 110; };
  for (Quarter q : {Quarter{408, 312}, Quarter{320, 312}, Quarter{320, 224}, Quarter{408, 224}})
    EXPECT_GT(count(img, q.x0, q.y0, q.x0 + 72, q.y0 + 72, red), 150) << q.x0 << "," << q.y0;
}

}  // namespace
