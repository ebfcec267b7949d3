// The renderer driven by the world: views following objects (headless), and a
// fixture room drawn through the real step with a hidden window.
#include <gtest/gtest.h>

#include <cstdlib>

#include "assets/ids/gfx.h"
#include "engine/assets/assets.h"
#include "engine/gfx/hooks.h"
#include "engine/gfx/internal.h"
#include "engine/engine.h"
#include "gl_window.h"
#include "engine/fixture.h"

using namespace engine;

namespace {

class gfxMover : public Instance {
  QLMR_OBJECT(gfxMover, Instance, 91100)
};
class gfxPainter : public Instance {
  QLMR_OBJECT(gfxPainter, Instance, 91101)
 public:
  void ev_draw() override {
    draw_set_colour(c_red);
    draw_rectangle(x, y, x + 19, y + 19, false);
  }
  void ev_draw_gui() override {
    draw_set_colour(c_yellow);
    draw_rectangle(0, 0, 9, 9, false);
  }
};
class gfxSprite : public Instance {
  QLMR_OBJECT(gfxSprite, Instance, 91102)
 public:
  void ev_create() override { image_speed = 0; }
};

}  // namespace

QLMR_REGISTER(gfxMover, d.sprite = sprGfxTest;);
QLMR_REGISTER(gfxPainter, d.depth = -10;);
QLMR_REGISTER(gfxSprite, d.sprite = sprGfxTest; d.depth = 10;);

class GfxWorld : public fx::EngineTest {
 protected:
  void SetUp() override {
    fx::EngineTest::SetUp();
    gfx::reset();
  }
  void TearDown() override {
    fx::EngineTest::TearDown();
    gfx::reset();
  }
};

TEST_F(GfxWorld, ViewFollowsWithinBordersAndStaysInTheRoom) {
  int r = fx::room("rGfxFollow", [](RoomDef& d) {
    d.width = 2000;
    d.height = 1000;
    d.views_enabled = true;
    d.views[0].visible = true;
    d.views[0].wview = 800;
    d.views[0].hview = 608;
    d.views[0].object = gfxMover::kIndex;
    d.views[0].hborder = 200;
    d.views[0].vborder = 100;
    d.place<gfxMover>(100, 500);
  });
  ASSERT_TRUE(fx::start(r));
  fx::step();
  // 500 - 100 border past the bottom edge of 608: the view moves down to keep it inside.
  EXPECT_DOUBLE_EQ(view_xview[0], 0);
  EXPECT_DOUBLE_EQ(view_yview[0], 0);
  Instance* m = first<gfxMover>();
  ASSERT_NE(m, nullptr);
  m->x = 700;  // 100 inside the right border of 200
  fx::step();
  EXPECT_DOUBLE_EQ(view_xview[0], 100);
  m->y = 900;
  fx::step();
  EXPECT_DOUBLE_EQ(view_yview[0], 392);  // clamped: 1000 - 608
  m->x = 1990;
  fx::step();
  EXPECT_DOUBLE_EQ(view_xview[0], 1200);  // clamped: 2000 - 800

  // A speed limits each step's move.
  view_hspeed[0] = 50;
  m->x = 300;
  fx::step();
  EXPECT_DOUBLE_EQ(view_xview[0], 1150);
}

TEST_F(GfxWorld, RoomLoadsViewsBackgroundsAndTiles) {
  int r = fx::room("rGfxLoad", [](RoomDef& d) {
    d.colour = c_teal;
    d.backgrounds[3].visible = true;
    d.backgrounds[3].index = bgGfxTest;
    d.backgrounds[3].hspeed = 2;
    TileDef t;
    t.background = bgGfxTest;
    t.x = 64;
    t.depth = 500;
    d.tiles.push_back(t);
    d.tiles.push_back(t);
  });
  ASSERT_TRUE(fx::start(r));
  EXPECT_EQ(background_colour, c_teal);
  EXPECT_TRUE(background_visible[3]);
  EXPECT_EQ(background_index[3], bgGfxTest);
  EXPECT_EQ(tile_get_ids_at_depth(500).size(), 2u);
  fx::step(3);
  EXPECT_DOUBLE_EQ(background_x[3], 6);
}

// The whole draw phase through a hidden window: room colour, an instance
// drawing itself, a draw event and the GUI layer on top.
TEST_F(GfxWorld, FrameThroughTheWorldStep) {
  QLMR_NEED_WINDOW(gltest::open([] { return gfx::window_open(800, 608, true); }));
  int r = fx::room("rGfxFrame", [](RoomDef& d) {
    d.colour = make_colour_rgb(10, 20, 30);
    d.place<gfxSprite>(200, 200);
    d.place<gfxPainter>(190, 190);  // above the sprite, covering its top-left corner
  });
  ASSERT_TRUE(fx::start(r));
  fx::step();
  gfx::Image img;
  ASSERT_TRUE(gfx::read_surface_pixels(gfx::app_surface_index(), img));
  auto at = [&](int x, int y) { return img.px[static_cast<size_t>(y * img.w + x)] & 0xffffff; };
  EXPECT_EQ(at(400, 400), 0x1e140au);  // 10, 20, 30 as bytes R, G, B
  EXPECT_EQ(at(195, 195), 0x0000ffu);  // the painter's red
  EXPECT_EQ(at(210, 210), 0x40c020u);  // the sprite below it
  gfx::window_close();
}
