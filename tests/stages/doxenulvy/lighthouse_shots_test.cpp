// The lighthouse stage drawn for real: the breath bar under the shimmering
// water, the lamp's beam inside the lighthouse, and the glowing killers of the
// dark tower.
#include <string>
#include <tuple>

#include "assets/rooms.h"
#include "frame/globals.h"
#include "gl_window.h"
#include "player/objPlayer.h"
#include "stages/doxenulvy/light.h"
#include "stages/doxenulvy/water.h"
#include "stages/stage_shots.h"

namespace {

using namespace engine;

class DoxenulvyShots : public stageshots::ShotTest {
 protected:
  static int bright(int r, int g, int b) { return (r + g + b) / 3; }
  // Mean brightness of the box [x0, x1) by [y0, y1).
  static long mean(const engine::gfx::Image& img, int x0, int y0, int x1, int y1) {
    long sum = 0, n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) {
        uint32_t p = img.px[static_cast<size_t>(y * img.w + x)];
        sum += bright(int(p & 255), int((p >> 8) & 255), int((p >> 16) & 255));
        ++n;
      }
    return sum / n;
  }
};

TEST_F(DoxenulvyShots, UnderWaterTheBreathBarShowsAboveTheKid) {
  QLMR_NEED_SUITE_WINDOW(skip_);
  ASSERT_TRUE(fx::start(rDoxenHell1));
  fx::step(3);
  objPlayer* k = first<objPlayer>();
  ASSERT_TRUE(k);
  k->x = 300;
  k->y = 500;
  k->vspeed = 0;
  fx::step(10);
  auto* b = first<objDoxen_BreathHandler>();
  ASSERT_TRUE(b);
  EXPECT_LT(b->breath, 190);
  auto img = shoot("doxen_hell1_breath");
  ASSERT_GT(img.w, 0);
  int px = static_cast<int>(k->x), by = static_cast<int>(k->y) - 32;
  // The light fill, and the dark frame around it, 32 pixels over the Kid (the
  // mist drawn over the room dims both a little).
  EXPECT_GT(count(img, px - 20, by - 1, px + 10, by + 1, [](int r, int g, int b) { return bright(r, g, b) > 170; }), 40);
  EXPECT_GT(count(img, px - 24, by - 4, px + 24, by - 3, [](int r, int g, int b) { return bright(r, g, b) < 70; }), 30);
  // The water body fills the open sea at the foot of the well (128 by 80 pixels).
  EXPECT_GT(count(img, 224, 460, 352, 540, [](int r, int g, int b) { return b > r + 30; }), 7000);
}

// The blurred water mask is kept while its boxes stay; frames standing still, with
// the water rising and after it stopped must be the ones painted afresh each frame.
TEST_F(DoxenulvyShots, TheShimmerLooksTheSameWithItsWaterMaskKept) {
  QLMR_NEED_SUITE_WINDOW(skip_);
  struct Frames {
    engine::gfx::Image still, rising, risen;
    double top0 = 0, top1 = 0;
  };
  auto play = [&](bool keep, const std::string& tag) {
    fx::reset();
    global = Globals{};
    doxen::keepWaterMask = keep;
    Frames f;
    EXPECT_TRUE(fx::start(rDoxenHell1));
    fx::step(5);
    f.still = shoot("shimmer_still_" + tag);
    auto* body = first<objDoxen_ShaderWater>();
    EXPECT_TRUE(body);
    if (!body) return f;
    f.top0 = body->y;
    with<objDoxen_WaterLevel>([](objDoxen_WaterLevel& w) {
      w.relativeLevel = 48;
      w.riseSpeed = 2;
    });
    fx::step(10);
    f.rising = shoot("shimmer_rising_" + tag);
    fx::step(30);
    f.risen = shoot("shimmer_risen_" + tag);
    f.top1 = body->y;
    return f;
  };
  const Frames kept = play(true, "kept"), fresh = play(false, "fresh");
  doxen::keepWaterMask = true;
  EXPECT_EQ(kept.top1, kept.top0 - 48) << "the water rose";
  EXPECT_EQ(fresh.top1, kept.top1);
  for (auto [a, b, what] : {std::tuple{&kept.still, &fresh.still, "still"}, std::tuple{&kept.rising, &fresh.rising, "rising"},
                            std::tuple{&kept.risen, &fresh.risen, "risen"}}) {
    ASSERT_EQ(a->w, 800) << what;
    ASSERT_EQ(a->px.size(), b->px.size()) << what;
    size_t differ = 0;
    for (size_t i = 0; i < a->px.size(); ++i) differ += a->px[i] != b->px[i];
    EXPECT_EQ(differ, 0u) << what;
  }
  // The risen water shows higher up: rows that were above it are now blue.
  auto blue = [](int r, int g, int b) { return b > r + 30; };
  EXPECT_GT(count(kept.risen, 0, 410, 800, 440, blue), count(kept.still, 0, 410, 800, 440, blue) + 5000);
}

TEST_F(DoxenulvyShots, TheLitLampCutsItsBeamOutOfTheDark) {
  QLMR_NEED_SUITE_WINDOW(skip_);
  ASSERT_TRUE(fx::start(rDoxenInsideLighthouse));
  fx::step(5);
  auto img = shoot("doxen_lighthouse_lit");
  ASSERT_GT(img.w, 0);
  long beam = mean(img, 160, 280, 330, 310), dark = mean(img, 460, 60, 680, 180), past = mean(img, 430, 280, 600, 310);
  EXPECT_GT(beam, dark + 50) << "the beam is lit";
  EXPECT_GT(beam, past + 50) << "and stops at the lamp";
}

TEST_F(DoxenulvyShots, InTheDarkTowerTheKillersGlow) {
  QLMR_NEED_SUITE_WINDOW(skip_);
  ASSERT_TRUE(fx::start(rDoxenInsideLighthouseDark2));
  fx::step(5);
  // The lowest killer, jutting from the left wall at y 1536, seen with the view at the tower's foot.
  int top = static_cast<int>(1536 - view_yview[0]);
  ASSERT_GT(top, 0);
  ASSERT_LT(top + 32, 608);
  auto glowing = shoot("doxen_tower_glow");
  ASSERT_GT(glowing.w, 0);
  with<objDoxen_KillerHighlighter>([](objDoxen_KillerHighlighter& h) { h.instance_destroy(); });
  auto plain = shoot("doxen_tower_plain");
  EXPECT_GT(mean(glowing, 236, top + 4, 404, top + 28), mean(plain, 236, top + 4, 404, top + 28) + 20);
}

}  // namespace
