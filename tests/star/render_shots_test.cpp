// The star look drawn for real: the shaded sky behind, blocks and spikes as
// textured silhouettes with a dark outline, and their soft shadow to the
// lower left.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "frame/globals.h"
#include "gimmicks/block_simple.h"
#include "player/objPlayer.h"
#include "star/background.h"
#include "star/camera.h"
#include "star/renderer.h"
#include "star/shadow_spikes.h"
#include "tests/stages/stage_shots.h"

namespace {

using namespace engine;

class StarLookShots : public stageshots::ShotTest {};

TEST_F(StarLookShots, SkyOutlinedBlocksAndTheirDropShadow) {
  if (skip_) GTEST_SKIP() << "no display";
  int r = fx::room("rStarLookShot", [](RoomDef& d) {
    d.width = 1600;
    d.height = 1216;
    d.views_enabled = true;
    d.views[0].visible = true;
    d.place<objMirvoStarStageBG>(0, 0);
    d.place<objMirvoObstacleRenderer>(0, 0);
    d.place<objStarCamera>(0, 0);
    Placement& floor = d.place<objMirvoBlockWithShadow>(0, 512);
    floor.xscale = 50;
    floor.yscale = 6;
    Placement& pillar = d.place<objMirvoBlockWithShadow>(480, 320);
    pillar.xscale = 4;
    pillar.yscale = 12;
    for (int i = 0; i < 4; ++i) d.place<objMirvoShadowSpikeU>(608 + 32 * i, 480);
    d.place<objPlayer>(200, 503);
  });
  ASSERT_TRUE(fx::start(r));
  // A real star room hides the blocks' own bodies.
  with<objMirvoBlockWithShadow>([](Instance& b) { b.visible = false; });
  fx::step(3);
  auto img = shoot("star_look");
  ASSERT_GT(img.w, 0);
  // The view is on the Kid: floor top at screen y 512 - (503 - 304) = 313.
  const int top = 512 - static_cast<int>(view_yview[0]);
  const int left = 480 - static_cast<int>(view_xview[0]);
  // The outline colour (20, 24, 46) runs along the floor's top edge.
  auto outline = [](int r, int g, int b) { return std::abs(r - 20) < 6 && std::abs(g - 24) < 6 && std::abs(b - 46) < 6; };
  EXPECT_GT(count(img, 0, top, 800, top + 2, outline), 600);
  // Inside the floor the texture's colour (90, 111, 208) fills the body.
  auto body = [](int r, int g, int b) { return std::abs(r - 90) < 8 && std::abs(g - 111) < 8 && std::abs(b - 208) < 8; };
  EXPECT_GT(count(img, 0, top + 8, 800, top + 60, body), 20000);
  // Beside the pillar's left edge, 3 px out, the sky is darkened by the shadow
  // (alpha 0.3): compare against the sky farther left on the same rows.
  auto lum = [&](int x, int y) {
    uint32_t p = img.px[static_cast<size_t>(y * img.w + x)];
    return int(p & 255) + int((p >> 8) & 255) + int((p >> 16) & 255);
  };
  int shadowed = 0;
  for (int y = top - 150; y < top - 20; ++y) shadowed += lum(left - 2, y) < lum(left - 40, y) * 0.85;
  EXPECT_GT(shadowed, 60);
  // The sky is no flat fill: the top left quarter holds many colours.
  int differing = count(img, 0, 0, 400, 200, [](int r, int g, int b) { return b > r + 40; });
  EXPECT_GT(differing, 20000);
}

// The sky is left out where obstacle blocks cover it with room to spare; the frames
// must be the ones painting the whole sky gives. The parts' corners are not the
// view's, so a pixel right on a terrace's edge may fall on its other side.
TEST_F(StarLookShots, TheSkyLooksTheSameLeftOutUnderTheBlocks) {
  if (skip_) GTEST_SKIP() << "no display";
  for (const char* name : {"rStarLevel3", "rStarLevel4", "rStarLevel6"}) {
    auto shot = [&](bool whole) {
      fx::reset();
      global = Globals{};
      EXPECT_TRUE(fx::start(room_get_index(name)));
      fx::step(20);
      with<objMirvoStarStageBG>([&](objMirvoStarStageBG& b) { b.paint_whole_sky(whole); });
      return shoot(std::string("star_sky_") + (whole ? "whole_" : "open_") + name);
    };
    const engine::gfx::Image whole = shot(true), open = shot(false);
    ASSERT_EQ(whole.w, 800) << name;
    ASSERT_EQ(whole.px.size(), open.px.size()) << name;
    size_t differ = 0, far = 0;
    for (size_t i = 0; i < whole.px.size(); ++i) {
      int worst = 0;
      for (int c = 0; c < 24; c += 8)
        worst = std::max(worst, std::abs(int((whole.px[i] >> c) & 255) - int((open.px[i] >> c) & 255)));
      differ += worst > 0;
      far += worst > 2;
    }
    EXPECT_LT(differ, 1000u) << name;
    EXPECT_LT(far, 40u) << name;
  }
}

}  // namespace
