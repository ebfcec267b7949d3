// The tower drawn for real in the middle of its climb: the Kid riding the lift
// of tall balls on the right, the view following him, the fog behind, the
// cherries and spikes among the shelves.
#include "gl_window.h"
#include "player/objPlayer.h"
#include "stages/plim/stage_shots.h"

namespace {

using namespace engine;

class WexaShots : public stageshots::Shots {
 protected:
  // Pixels inside the box for which `keep(r, g, b)` holds.
  template <class F>
  static int where(const gfx::Image& img, int x0, int y0, int x1, int y1, F keep) {
    int n = 0;
    for (int y = y0; y < y1 && y < img.h; ++y)
      for (int x = x0; x < x1 && x < img.w; ++x) {
        uint32_t p = img.px[static_cast<size_t>(y * img.w + x)];
        n += keep(int(p & 255), int((p >> 8) & 255), int((p >> 16) & 255)) ? 1 : 0;
      }
    return n;
  }
};

TEST_F(WexaShots, TheTowerMidClimbShowsTheLiftTheFogAndTheCherries) {
  QLMR_NEED_SUITE_WINDOW(skip_);
  ASSERT_TRUE(fx::start(room_get_index("rWexa_Tower")));
  fx::step(2);
  objPlayer* kid = instance_find<objPlayer>(0);
  ASSERT_NE(kid, nullptr);
  kid->x = 752;
  kid->y = 1300;
  fx::step(30);
  ASSERT_NE(instance_find<objPlayer>(0), nullptr) << "the lift carries him, nothing kills him";
  EXPECT_LT(instance_find<objPlayer>(0)->y, 1300) << "carried up";
  auto img = shoot("wexa_tower");
  ASSERT_GT(img.w, 0);
  constexpr unsigned kBall = 0xff70c0, kCherry = 0xe02040;
  // The column of tall balls down the right side of the view.
  EXPECT_GT(count(img, kBall, 736, 0, 768, 608), 2000);
  // Cherries among the shelves, and the fog's blue between everything.
  EXPECT_GT(count(img, kCherry, 0, 0, 736, 608), 500);
  auto fog = [](int r, int g, int b) { return b > r + 20 && b > g + 10 && b < 140; };
  EXPECT_GT(where(img, 0, 0, 800, 608, fog), 100000);
}

}  // namespace
