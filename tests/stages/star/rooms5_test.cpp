// The fifth star room as entered: it always starts in the fire theme, its
// corridor lavas keep within 576 pixels of where they start, and the ice
// theme lays the white tint over the whole screen.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "frame/globals.h"
#include "game_fixture.h"
#include "player/objPlayer.h"
#include "stages/tulmo/lava.h"
#include "stages/tulmo/walls.h"
#include "star/camera.h"
#include "tests/stages/stage_shots.h"

using namespace engine;

namespace {

class StarRoom5 : public gamefx::GameTest {
 protected:
  StarRoom5() : gamefx::GameTest("star_room5") {}
  void enter() {
    global.gameStarted = 1;
    ASSERT_TRUE(fx::start(room_get_index("rStarLevel5")));
    instance_activate_all();
  }
};

TEST_F(StarRoom5, EntryResetsTheThemeAndTriggersAndLightsOnlyTheLava) {
  global.theme = 1;  // left over from the fire-and-ice stage
  global.trigger[0] = global.trigger[1] = 1;
  enter();
  EXPECT_EQ(global.theme, 0);
  EXPECT_EQ(global.trigger[0], 0);
  EXPECT_EQ(global.trigger[1], 0);
  ASSERT_GT(instance_number<objTulmoIceWall_H>(), 0);
  with<objTulmoIceWall_H>([](Instance& w) { EXPECT_FALSE(w.visible); });
  with<objTulmoLavaWall_H>([](Instance& w) { EXPECT_TRUE(w.visible); });
  // No burst of specks on entry.
  with<objTulmoThemeWall>([](objTulmoThemeWall& w) { EXPECT_EQ(part_particles_count(w.fire_eff), 0); });
}

// Started, the floor lava rises and the ceiling's withdraws in the fire theme,
// each stopping 576 pixels from its start; the ceiling's body begins at -352.
TEST_F(StarRoom5, CorridorLavasStopWithin576PixelsOfTheirStart) {
  enter();
  objTulmoFinalSegment_Depth* body = nullptr;
  with<objTulmoFinalSegment_Depth>([&](objTulmoFinalSegment_Depth& d) {
    if (d.starStageB > 0.5) body = &d;
  });
  ASSERT_NE(body, nullptr);
  EXPECT_EQ(body->y, -352);
  EXPECT_EQ(body->ystart, -352);
  EXPECT_EQ(body->image_yscale, 19);
  with<objStarCamera>([](Instance& c) { c.instance_destroy(); });  // no culling: all keep moving
  global.trigger[2] = 1;
  for (int i = 0; i < 700; ++i) {
    if (auto* k = first<objPlayer>()) {
      k->x = 4020;
      k->y = 4343;
    }
    fx::step();
  }
  ASSERT_TRUE(instance_exists<objPlayer>());
  with<objTulmoFinalSegment_Top>([](objTulmoFinalSegment_Top& t) {
    EXPECT_EQ(t.y, t.starStageC > 0.5 ? 768 - 576 : 288 - 576);
  });
  EXPECT_EQ(body->y, -352 - 576);
}

class StarRoom5Shots : public stageshots::ShotTest {};

// The ice tint: every pixel moves a fifth of the way to white.
TEST_F(StarRoom5Shots, IceThemeWashesTheScreenWhite) {
  if (skip_) GTEST_SKIP() << "no display";
  global.gameStarted = 1;
  ASSERT_TRUE(fx::start(room_get_index("rStarLevel5")));
  fx::step(3);
  auto fire = shoot("star_level5_fire");
  global.theme = 1;
  auto ice = shoot("star_level5_ice");
  ASSERT_GT(fire.w, 0);
  ASSERT_GT(ice.w, 0);
  auto mean = [](const gfx::Image& img, int x0, int y0, int x1, int y1) {
    double sum = 0;
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x, ++n) {
        uint32_t p = img.px[static_cast<size_t>(y * img.w + x)];
        sum += (double(p & 255) + double((p >> 8) & 255) + double((p >> 16) & 255)) / 3;
      }
    return sum / n;
  };
  // The sky in the middle and the floor blocks at the bottom, far from the walls.
  for (auto [x0, y0, x1, y1] : {std::array<int, 4>{120, 100, 320, 250}, std::array<int, 4>{0, 420, 800, 600}}) {
    double before = mean(fire, x0, y0, x1, y1), after = mean(ice, x0, y0, x1, y1);
    EXPECT_NEAR(after, before * 0.8 + 255 * 0.2, 6) << x0 << "," << y0;
  }
}

}  // namespace
