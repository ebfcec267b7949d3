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

// Two ways of painting the sky must give the same frames. The sky is left out where
// obstacle blocks cover it with room to spare: the parts' corners are not the view's,
// so a pixel right on a terrace's edge may fall on its other side. Its noise is taken
// at the corners of 16-pixel cells and interpolated: against cells of one pixel, a
// terrace's edge may move by a fraction of a pixel.
TEST_F(StarLookShots, TheSkyLooksTheSamePaintedEitherWay) {
  if (skip_) GTEST_SKIP() << "no display";
  struct Case {
    const char* room;
    bool byCorners;  // else left out under the blocks
    size_t differ, far;
  };
  for (const Case& k : {Case{"rStarLevel3", false, 1000, 40}, Case{"rStarLevel4", false, 1000, 40},
                        Case{"rStarLevel6", false, 1000, 40}, Case{"rStarLevel3", true, 2500, 2500},
                        Case{"rStarLevel4", true, 2500, 2500}, Case{"rFinalStage", true, 2500, 2500}}) {
    auto shot = [&](bool plain) {
      fx::reset();
      global = Globals{};
      EXPECT_TRUE(fx::start(room_get_index(k.room)));
      fx::step(20);
      with<objMirvoStarStageBG>([&](objMirvoStarStageBG& b) {
        if (k.byCorners) b.noise_cell(plain ? 1 : 16);
        else b.paint_whole_sky(plain);
      });
      return shoot(std::string("star_sky_") + (k.byCorners ? "cells_" : "open_") + (plain ? "plain_" : "") + k.room);
    };
    const engine::gfx::Image plain = shot(true), drawn = shot(false);
    const std::string what = std::string(k.room) + (k.byCorners ? " by cell corners" : " left out under blocks");
    ASSERT_EQ(plain.w, 800) << what;
    ASSERT_EQ(plain.px.size(), drawn.px.size()) << what;
    size_t differ = 0, far = 0, sky = 0;
    for (size_t i = 0; i < plain.px.size(); ++i) {
      int worst = 0;
      for (int c = 0; c < 24; c += 8)
        worst = std::max(worst, std::abs(int((plain.px[i] >> c) & 255) - int((drawn.px[i] >> c) & 255)));
      differ += worst > 0;
      far += worst > 2;
      sky += plain.px[i] != plain.px[0];
    }
    EXPECT_LT(differ, k.differ) << what;
    EXPECT_LT(far, k.far) << what;
    EXPECT_GT(sky, 100000u) << what << ": the frame shows more than one colour";
  }
}

}  // namespace
