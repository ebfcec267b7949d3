// Real rendering into framebuffers through a hidden window. Skips when no
// display is available; runs under Xvfb with Mesa's software GL.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <set>

#include "assets/ids/gfx.h"
#include "engine/assets/assets.h"
#include "engine/core/world.h"
#include "engine/gfx/draw.h"
#include "engine/gfx/hooks.h"
#include "engine/gfx/internal.h"
#include "gl_window_suite.h"

using namespace engine;

namespace {

struct Rgb {
  int r, g, b;
};
Rgb rgb_of(int c) { return {c & 255, (c >> 8) & 255, (c >> 16) & 255}; }

class GfxRender : public gltest::WindowSuite {
 protected:
  // Draws one room frame into the application surface and reads it back.
  gfx::Image frame(const std::function<void()>& body, int bg = c_black) {
    background_colour = bg;
    background_showcolour = true;
    gfx::frame_begin();
    gfx::view_begin(-1);
    body();
    gfx::view_end();
    gfx::Image img;
    EXPECT_TRUE(gfx::read_surface_pixels(gfx::app_surface_index(), img));
    // QLMR_TEST_DUMP=dir keeps the frames for a look.
    if (const char* dir = std::getenv("QLMR_TEST_DUMP"))
      gfx::write_png(std::string(dir) + "/" + ::testing::UnitTest::GetInstance()->current_test_info()->name() +
                         std::to_string(dumped_++) + ".png",
                     img);
    return img;
  }
  static Rgb at(const gfx::Image& img, int x, int y) {
    uint32_t p = img.px[static_cast<size_t>(y * img.w + x)];
    return {static_cast<int>(p & 255), static_cast<int>((p >> 8) & 255), static_cast<int>((p >> 16) & 255)};
  }
  static void expect_near(Rgb got, Rgb want, int tol, const char* what) {
    EXPECT_NEAR(got.r, want.r, tol) << what;
    EXPECT_NEAR(got.g, want.g, tol) << what;
    EXPECT_NEAR(got.b, want.b, tol) << what;
  }
  int dumped_ = 0;
};

}  // namespace

// The fixture room: a sprite, a half-transparent rectangle, a shader fill and
// text, each found at its place in the picture.
TEST_F(GfxRender, FixtureRoomPixels) {
  ASSERT_TRUE(draw_shows());
  const int bg = make_colour_rgb(0, 0, 160);
  gfx::Image img = frame(
      [] {
        draw_sprite(sprGfxTest, 0, 100, 100);  // origin 16,16: covers 84..115
        draw_set_alpha(0.5);
        draw_set_colour(c_red);
        draw_rectangle(300, 100, 363, 163, false);
        draw_set_alpha(1);
        shader_set(shGfxTest);
        shader_set_uniform_f(shader_get_uniform(shGfxTest, "u_fill"), 1.0, 1.0, 0.0);
        draw_rectangle(500, 100, 531, 131, false);
        shader_reset();
        draw_set_colour(c_white);
        draw_set_font(fntGfxTest);
        draw_text(600, 300, "HELLO");
      },
      bg);
  ASSERT_EQ(img.w, 800);
  ASSERT_EQ(img.h, 608);
  expect_near(at(img, 10, 10), rgb_of(bg), 0, "room colour");
  expect_near(at(img, 95, 105), Rgb{0x20, 0xc0, 0x40}, 0, "sprite fill");
  expect_near(at(img, 84, 100), Rgb{0x20 * 45 / 100, 0xc0 * 45 / 100, 0x40 * 45 / 100}, 2, "sprite outline");
  expect_near(at(img, 83, 100), rgb_of(bg), 0, "left of sprite");
  expect_near(at(img, 330, 130), Rgb{128, 0, 80}, 2, "blended rectangle");
  expect_near(at(img, 363, 163), Rgb{128, 0, 80}, 2, "rectangle includes its far corner");
  expect_near(at(img, 364, 130), rgb_of(bg), 0, "past the rectangle");
  expect_near(at(img, 515, 115), Rgb{255, 255, 0}, 0, "shader output");
  int lit = 0;
  for (int y = 300; y < 300 + static_cast<int>(string_height("HELLO")); ++y)
    for (int x = 600; x < 600 + static_cast<int>(string_width("HELLO")); ++x) lit += at(img, x, y).r > 200;
  EXPECT_GT(lit, 40) << "text present";
  EXPECT_EQ(at(img, 598, 290).r, 0) << "nothing drawn outside the text";
}

TEST_F(GfxRender, SurfacesCopyAndReadBack) {
  double s = surface_create(40, 30);
  ASSERT_TRUE(surface_set_target(s));
  draw_clear_alpha(c_black, 0);
  draw_set_colour(c_lime);
  draw_rectangle(0, 0, 9, 9, false);
  surface_reset_target();
  EXPECT_EQ(surface_getpixel(s, 5, 5), c_lime);
  EXPECT_EQ(surface_getpixel(s, 10, 5), 0);

  double d = surface_create(40, 30);
  surface_set_target(d);
  draw_clear(c_white);
  surface_reset_target();
  surface_copy_part(d, 20, 10, s, 0, 0, 10, 10);
  EXPECT_EQ(surface_getpixel(d, 25, 15), c_lime);
  EXPECT_EQ(surface_getpixel(d, 15, 15), c_white);
  surface_copy(d, 0, 0, s);  // the whole source, transparent parts included
  EXPECT_EQ(surface_getpixel(d, 15, 15), 0);

  // A surface drawn into the room lands where asked, the right way up.
  gfx::Image img = frame([&] { draw_surface(s, 200, 100); });
  expect_near(at(img, 202, 102), Rgb{0, 255, 0}, 0, "surface top-left");
  expect_near(at(img, 202, 125), Rgb{0, 0, 0}, 0, "surface lower part");
}

TEST_F(GfxRender, BlendModes) {
  struct Case {
    const char* name;
    std::function<void()> set;
    Rgb want;
  } cases[] = {
      {"add", [] { draw_set_blend_mode(bm_add); }, {200, 150, 100}},
      {"subtract", [] { draw_set_blend_mode(bm_subtract); }, {61, 80, 100}},
      {"ext one/one", [] { draw_set_blend_mode_ext(bm_one, bm_one); }, {200, 150, 100}},
      {"ext zero/src colour", [] { draw_set_blend_mode_ext(bm_zero, bm_src_colour); }, {39, 20, 0}},
  };
  const int base = make_colour_rgb(100, 100, 100), top = make_colour_rgb(100, 50, 0);
  for (const Case& c : cases) {
    gfx::Image img = frame(
        [&] {
          c.set();
          draw_set_colour(top);
          draw_rectangle(0, 0, 20, 20, false);
          draw_set_blend_mode(bm_normal);
        },
        base);
    expect_near(at(img, 10, 10), c.want, 2, c.name);
  }
}

TEST_F(GfxRender, ViewsMapRoomAreaIntoPorts) {
  view_enabled = true;
  view_visible[0] = true;
  view_xview[0] = 1000, view_yview[0] = 500, view_wview[0] = 400, view_hview[0] = 304;
  view_xport[0] = 0, view_yport[0] = 0, view_wport[0] = 800, view_hport[0] = 608;
  room_width = 2000, room_height = 1000;
  background_colour = c_black;
  gfx::frame_begin();
  gfx::view_begin(0);
  draw_set_colour(c_red);
  draw_rectangle(1100, 600, 1109, 609, false);  // 10x10 at view (100,100): port (200,200), doubled
  gfx::view_end();
  gfx::Image img;
  ASSERT_TRUE(gfx::read_surface_pixels(gfx::app_surface_index(), img));
  expect_near(at(img, 201, 201), Rgb{255, 0, 0}, 0, "scaled into the port");
  expect_near(at(img, 218, 218), Rgb{255, 0, 0}, 0, "scaled into the port");
  expect_near(at(img, 221, 210), Rgb{0, 0, 0}, 0, "past the scaled rectangle");
}

TEST_F(GfxRender, TilesAndBackgroundsDraw) {
  tile_add(bgGfxTest, 0, 0, 32, 32, 64, 64, 100);
  background_visible[0] = true;
  background_index[0] = bgGfxTest;
  background_htiled[0] = true;
  background_vtiled[0] = false;
  background_y[0] = 400;
  gfx::Image img = frame([] {
    gfx::draw_backgrounds(false);
    for (double d : gfx::tile_depths()) gfx::draw_tile_layer(d);
  });
  // Inside a cell of the sheet the placeholder shows the background colour.
  expect_near(at(img, 64 + 8, 64 + 8), Rgb{0x80, 0x60, 0x40}, 30, "tile");
  expect_near(at(img, 700 + 8, 400 + 8), Rgb{0x80, 0x60, 0x40}, 30, "background tiled across");
  expect_near(at(img, 700, 470), Rgb{0, 0, 0}, 0, "not tiled downwards");
}

// A tiled background is drawn as one quad over its texture's repeats where that samples
// the same texels as the copies one by one: the picture must match the copies' pixel for
// pixel, at whole, half and odd offsets, scaled, through a magnifying view, and for the
// tiled call too. Where it could not match (a mirrored copy) the copies are drawn.
TEST_F(GfxRender, TiledBackgroundsLookAsTheirCopiesOneByOne) {
  // A 4x4 pattern of rows that differ (the grapple stage's filter) and a 256x160 picture.
  const int filter = asset_get_index("bgGUKScreenFilter"), picture = asset_get_index("game_cosmetic_Background1_ImgPara2");
  ASSERT_GE(filter, 0);
  ASSERT_GE(picture, 0);
  struct Case {
    const char* name;
    int bg;
    double x, y, xs, ys;
    double vx, vy;   // the view's corner
    bool magnified;  // a 400x304 view in the 800x608 port
    bool call;       // draw_background_tiled_ext instead of a room slot
    bool merges;     // drawn as one quad (else copy by copy, as before)
  } cases[] = {
      {"filter, whole offsets", filter, 0, 0, 1, 1, 1000, 500, false, false, true},
      {"filter, centres on texel edges", filter, 0.5, 0.5, 1, 1, 1000, 500, false, false, false},
      {"filter, odd offsets", filter, 1.0 / 3, 7.25, 1, 1, 1000.5, 500.25, false, false, true},
      {"filter, magnified", filter, 0.375, 0.75, 1, 1, 1000.5, 500.25, true, false, true},
      {"filter, scaled", filter, 0.5, 0, 2, 3, 1000.25, 500, false, false, true},
      {"filter, scaled by a step and a half", filter, 0, 0, 1, 1.5, 1000, 500, false, false, false},
      {"picture, shrunk", picture, 13.3, -40.2, 0.5, 0.5, 1000, 500, false, false, true},
      {"picture, shrunk, centres on texel edges", picture, 13.5, -40, 0.5, 0.5, 1000, 500, false, false, false},
      {"picture, magnified", picture, -100.5, 3.5, 1, 1, 1000.5, 500, true, false, true},
      {"picture, mirrored", picture, 10, 0, -1, 1, 1000, 500, false, false, false},
      {"filter, the call", filter, 2.5, 1.25, 1, 1, 1000.5, 500.25, false, true, true},
      {"picture, the call, magnified by a step and a quarter", picture, 0.5, 0.5, 1.25, 1, 1000, 500, true, true, false},
  };
  for (const Case& c : cases) {
    unsigned long long vertices = 0;
    auto scene = [&](bool merged) {
      gfx::reset();
      gfx::st().merged_tiles = merged;
      room_width = 2000, room_height = 1000;
      view_enabled = true;
      view_visible[0] = true;
      view_xview[0] = c.vx, view_yview[0] = c.vy;
      view_wview[0] = c.magnified ? 400 : 800, view_hview[0] = c.magnified ? 304 : 608;
      view_xport[0] = 0, view_yport[0] = 0, view_wport[0] = 800, view_hport[0] = 608;
      background_colour = c_black;
      background_showcolour = true;
      background_visible[0] = !c.call;
      background_index[0] = c.bg;
      background_htiled[0] = background_vtiled[0] = true;
      background_x[0] = c.x, background_y[0] = c.y;
      background_xscale[0] = c.xs, background_yscale[0] = c.ys;
      gfx::frame_begin();
      gfx::view_begin(0);
      const unsigned long long before = gfx::drawn_vertices();
      if (c.call) draw_background_tiled_ext(c.bg, c.x, c.y, c.xs, c.ys, c_white, 1);
      else gfx::draw_backgrounds(false);
      gfx::view_end();
      vertices = gfx::drawn_vertices() - before;
      gfx::Image img;
      EXPECT_TRUE(gfx::read_surface_pixels(gfx::app_surface_index(), img));
      return img;
    };
    const gfx::Image copies = scene(false);
    const unsigned long long copy_vertices = vertices;
    const gfx::Image merged = scene(true);
    EXPECT_GT(copy_vertices, 6u) << c.name << ": several copies";
    EXPECT_EQ(vertices == 6, c.merges) << c.name << ": " << vertices << " vertices against " << copy_vertices;
    ASSERT_EQ(merged.w, copies.w) << c.name;
    ASSERT_EQ(merged.h, copies.h) << c.name;
    size_t differ = 0;
    std::set<uint32_t> seen;
    for (size_t p = 0; p < copies.px.size(); ++p) {
      differ += merged.px[p] != copies.px[p];
      seen.insert(copies.px[p]);
    }
    EXPECT_EQ(differ, 0u) << c.name;
    EXPECT_GE(seen.size(), 3u) << c.name << ": the pattern shows";
  }
}

// A surface knows the box it was drawn into since it was cleared to transparent black,
// and draw_clipped keeps a pass inside a box: each step of a surface's life, the box it
// reports must hold every pixel that is not clear (and be near what was drawn).
TEST_F(GfxRender, ASurfaceKnowsWhereItWasDrawnInto) {
  const double s = surface_create(200, 100), other = surface_create(20, 20);
  struct Step {
    const char* name;
    std::function<void()> draw;  // with the surface the target
    bool known;
    int box[4];  // the box drawn into, when known (x1, y1, x2, y2), each end within 2
  } steps[] = {
      {"made", [] {}, true, {0, 0, 0, 0}},
      {"a rectangle", [] { draw_rectangle(20, 10, 39, 29, false); }, true, {20, 10, 40, 30}},
      {"a turned sprite as well", [] { draw_sprite_ext(sprGfxTest, 0, 150, 50, 1, 1, 45, c_white, 1); }, true,
       {20, 10, 173, 73}},
      {"cleared to clear", [] { draw_clear_alpha(c_black, 0); }, true, {0, 0, 0, 0}},
      {"a line, moved by the transform", [] {
         d3d_transform_add_translation(100, 50, 0);
         draw_line(0, 0, 10, 0);
         d3d_transform_set_identity();
       }, true, {100, 49, 110, 51}},
      {"cleared to a colour", [] { draw_clear_alpha(c_red, 1); }, false, {}},
      {"cleared to clear again", [] { draw_clear_alpha(c_black, 0); }, true, {0, 0, 0, 0}},
      {"copied into", [s, other] { surface_copy(s, 5, 5, other); }, false, {}},
  };
  for (const Step& st : steps) {
    ASSERT_TRUE(surface_set_target(s));
    st.draw();
    surface_reset_target();
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    const bool known = surface_ink_box(s, x1, y1, x2, y2);
    EXPECT_EQ(known, st.known) << st.name;
    if (!known || !st.known) continue;
    gfx::Image img;
    ASSERT_TRUE(gfx::read_surface_pixels(static_cast<int>(s), img));
    int outside = 0;
    for (int y = 0; y < img.h; ++y)
      for (int x = 0; x < img.w; ++x)
        if (img.px[static_cast<size_t>(y * img.w + x)] != 0 && (x < x1 || x >= x2 || y < y1 || y >= y2)) ++outside;
    EXPECT_EQ(outside, 0) << st.name << ": drawn outside the box";
    if (st.box[0] >= st.box[2]) {
      EXPECT_GE(x1, x2) << st.name << ": nothing drawn";
      continue;
    }
    EXPECT_NEAR(x1, st.box[0], 2) << st.name;
    EXPECT_NEAR(y1, st.box[1], 2) << st.name;
    EXPECT_NEAR(x2, st.box[2], 2) << st.name;
    EXPECT_NEAR(y2, st.box[3], 2) << st.name;
  }
  // A surface drawn through a shader: its own vertex stage could move what it draws.
  ASSERT_TRUE(surface_set_target(s));
  draw_clear_alpha(c_black, 0);
  shader_set(shGfxTest);
  draw_rectangle(0, 0, 9, 9, false);
  shader_reset();
  surface_reset_target();
  double x1, y1, x2, y2;
  EXPECT_FALSE(surface_ink_box(s, x1, y1, x2, y2)) << "drawn through a shader";
  // draw_clipped: a rectangle over the whole surface lands inside the box only.
  ASSERT_TRUE(surface_set_target(s));
  draw_clear_alpha(c_black, 0);
  draw_clipped(30, 20, 60, 50, [] { draw_rectangle(0, 0, 199, 99, false); });
  draw_rectangle(190, 90, 199, 99, false);  // after it, drawn anywhere again
  surface_reset_target();
  gfx::Image img;
  ASSERT_TRUE(gfx::read_surface_pixels(static_cast<int>(s), img));
  int inside = 0, outside = 0;
  for (int y = 0; y < 90; ++y)
    for (int x = 0; x < 190; ++x) {
      const bool lit = img.px[static_cast<size_t>(y * img.w + x)] != 0;
      (x >= 30 && x < 60 && y >= 20 && y < 50 ? inside : outside) += lit;
    }
  EXPECT_EQ(inside, 30 * 30);
  EXPECT_EQ(outside, 0);
  EXPECT_NE(img.px[static_cast<size_t>(95 * img.w + 195)], 0u) << "the clip ends with the pass";
  surface_free(s);
  surface_free(other);
}

// Drawing into a small surface mid-frame (as outlined text does) must hand the
// room's visible area back: tiles beyond the surface's size still draw after it.
TEST_F(GfxRender, TilesAfterASurfaceTargetStillDraw) {
  tile_add(bgGfxTest, 0, 0, 32, 32, 600, 400, 100);
  double small = surface_create(64, 32);
  gfx::Image img = frame([&] {
    ASSERT_TRUE(surface_set_target(small));
    draw_clear_alpha(0, 0);
    surface_reset_target();
    for (double d : gfx::tile_depths()) gfx::draw_tile_layer(d);
  });
  surface_free(small);
  expect_near(at(img, 600 + 8, 400 + 8), Rgb{0x80, 0x60, 0x40}, 30, "tile far from the surface's extent");
}

// A GUI size set in the middle of the GUI pass (the bubble wipe draws at view
// size, then sets the port size back) scales what is drawn right after it.
TEST_F(GfxRender, GuiSizeSetMidPassScalesWhatFollows) {
  frame([] {});
  gfx::gui_begin();
  display_set_gui_size(400, 304);
  draw_set_colour(c_red);
  draw_rectangle(200, 152, 209, 161, false);  // half-size GUI: window (400, 304) to (419, 323)
  display_set_gui_size(800, 608);
  draw_set_colour(c_lime);
  draw_rectangle(600, 100, 609, 109, false);  // full size again
  gfx::gui_end();
  gfx::Image img;
  ASSERT_TRUE(gfx::read_window_pixels(img));
  expect_near(at(img, 415, 319), Rgb{255, 0, 0}, 0, "scaled by the half-size GUI");
  expect_near(at(img, 605, 105), Rgb{0, 255, 0}, 0, "drawn at the size set back");
  expect_near(at(img, 615, 115), Rgb{0, 0, 0}, 0, "not doubled after the size was set back");
}

// A pass painted at half size and stretched back (draw_reduced) shows the full-size
// picture in the same place and the right way up, both in a room's port away from the
// corner and on the window's GUI layer; what is drawn after it lands unmoved and
// unsmoothed, by the plain program.
TEST_F(GfxRender, ReducedPassShowsTheFullSizePicture) {
  const int tl = make_colour_rgb(255, 0, 0), tr = make_colour_rgb(0, 255, 0), br = make_colour_rgb(0, 0, 255),
            bl = make_colour_rgb(255, 255, 255), bg = make_colour_rgb(40, 40, 40);
  struct Case {
    const char* name;
    bool gui;
    double x1, y1, x2, y2;  // the painted gradient
    double mx, my;          // a black 10x10 mark drawn after it
    int px, py;             // the mark's first pixel in the picture
  } cases[] = {
      {"room port", false, 900, 400, 1500, 900, 1100, 600, 250, 200},
      {"window gui", true, 0, 0, 799, 607, 300, 200, 300, 200},
  };
  for (const Case& c : cases) {
    auto scene = [&](bool reduced) {
      gfx::reset();
      gfx::st().reduced_passes = reduced;
      // The GUI case has the window to itself: no view, a room of the window's size.
      room_width = c.gui ? 800 : 2000, room_height = c.gui ? 608 : 1000;
      view_enabled = !c.gui;
      view_visible[0] = true;
      // The view (400x304) shown one and a half times bigger in a port at (100, 50).
      view_xview[0] = 1000, view_yview[0] = 500, view_wview[0] = 400, view_hview[0] = 304;
      view_xport[0] = 100, view_yport[0] = 50, view_wport[0] = 600, view_hport[0] = 456;
      background_colour = bg;
      background_showcolour = true;
      gfx::frame_begin();
      gfx::view_begin(0);
      if (c.gui) {
        gfx::view_end();
        gfx::gui_begin();
      }
      draw_reduced(2, [&] { draw_rectangle_colour(c.x1, c.y1, c.x2, c.y2, tl, tr, br, bl, false); });
      EXPECT_EQ(shader_current(), -1) << c.name;
      EXPECT_FALSE(gfx::st().interpolate) << c.name;
      draw_set_colour(c_black);
      draw_rectangle(c.mx, c.my, c.mx + 9, c.my + 9, false);
      gfx::Image img;
      if (c.gui) {
        gfx::gui_end();
        EXPECT_TRUE(gfx::read_window_pixels(img));
      } else {
        gfx::view_end();
        EXPECT_TRUE(gfx::read_surface_pixels(gfx::app_surface_index(), img));
      }
      return img;
    };
    const gfx::Image full = scene(false), half = scene(true);
    ASSERT_EQ(half.w, full.w) << c.name;
    ASSERT_EQ(half.h, full.h) << c.name;
    int worst = 0, far = 0;
    for (int y = 0; y < full.h; ++y)
      for (int x = 0; x < full.w; ++x) {
        Rgb a = at(full, x, y), b = at(half, x, y);
        int d = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
        worst = std::max(worst, d);
        far += d > 8;
      }
    // Only the mark's edges may differ more: the gradient underneath is smoother there.
    EXPECT_LE(far, 60) << c.name << ": worst difference " << worst;
    expect_near(at(half, c.px + 1, c.py + 1), Rgb{0, 0, 0}, 0, c.name);
    expect_near(at(half, c.px + 8, c.py + 8), Rgb{0, 0, 0}, 0, c.name);
    if (!c.gui) {
      expect_near(at(half, 50, 25), rgb_of(bg), 0, "outside the port");
      // Which corner is which: red at the view's top left, blue at its bottom right.
      EXPECT_GT(at(half, 110, 60).r, at(half, 110, 60).b) << c.name;
      EXPECT_GT(at(half, 690, 496).b, at(half, 690, 496).r) << c.name;
    } else {
      EXPECT_GT(at(half, 5, 5).r, 200) << c.name;
      EXPECT_GT(at(half, 795, 600).b, 200) << c.name;
    }
  }
}

// The program itself writes its last frame when asked.
TEST(GfxScreenshot, ProgramWritesLastFrameAsPng) {
  if (!gltest::has_display()) GTEST_SKIP() << "no display (DISPLAY is not set): window tests do not run";
  std::string dir = ::testing::TempDir() + "/gfx_shot_" + std::to_string(::getpid());
  std::string png = dir + "/shot.png";
  std::string cmd = "mkdir -p '" + dir + "' && '" + QLMR_BIN + "' --steps 3 --data-dir '" + dir + "' --screenshot '" +
                    png + "' >/dev/null 2>&1";
  ASSERT_EQ(std::system(cmd.c_str()), 0);
  gfx::Image img;
  ASSERT_TRUE(gfx::load_png(png, img));
  EXPECT_EQ(img.w, 800);
  EXPECT_EQ(img.h, 608);
  std::system(("rm -rf '" + dir + "'").c_str());
}

// A kept picture (draw_kept) is copied while what it reads stands still, pixel for pixel
// as painted, and painted again when its key changes or a surface it reads is drawn or
// copied into; switched off, it is painted every time.
TEST_F(GfxRender, KeptPictureIsPaintedAgainOnlyWhenWhatItShowsChanges) {
  const int grey = make_colour_rgb(60, 60, 60);
  double src = surface_create(32, 32), other = surface_create(32, 32);
  auto fill = [](double s, int c) {
    surface_set_target(s);
    draw_clear(c);
    surface_reset_target();
  };
  fill(src, c_red);
  fill(other, c_lime);
  double key = 1;
  int paints = 0;
  auto scene = [&] {
    return frame([&] {
      draw_kept(key, {src}, [&] {
        ++paints;
        draw_clear(grey);
        // Two half-transparent layers, as a blur lays them.
        draw_surface_ext(src, 100, 100, 2, 2, 0, c_white, 0.5);
        draw_surface_ext(src, 101, 101, 2, 2, 0, c_white, 0.5);
      });
      draw_set_colour(c_black);
      draw_rectangle(300, 300, 309, 309, false);  // drawn after it each time
      draw_set_colour(c_white);  // the drawing state is part of what is kept
    });
  };
  auto mix = [&](int c) {
    Rgb a = rgb_of(c), g = rgb_of(grey);
    auto half = [](int over, int under) { return (over + (over + under) / 2) / 2; };
    return Rgb{half(a.r, g.r), half(a.g, g.g), half(a.b, g.b)};
  };
  const gfx::Image first = scene();
  ASSERT_EQ(paints, 1);
  expect_near(at(first, 120, 120), mix(c_red), 2, "the layers");
  expect_near(at(first, 20, 20), rgb_of(grey), 0, "the clear");
  struct Step {
    const char* name;
    std::function<void()> change;
    bool painted;
    int shown;  // the source's colour under the layers
  } steps[] = {
      {"nothing changed", [] {}, false, c_red},
      {"another key", [&] { key = 2; }, true, c_red},
      {"the surface drawn into", [&] { fill(src, c_blue); }, true, c_blue},
      {"nothing changed again", [] {}, false, c_blue},
      {"the surface copied into", [&] { surface_copy(src, 0, 0, other); }, true, c_lime},
  };
  for (const Step& s : steps) {
    s.change();
    const int before = paints;
    const gfx::Image img = scene();
    EXPECT_EQ(paints - before, s.painted ? 1 : 0) << s.name;
    expect_near(at(img, 120, 120), mix(s.shown), 2, s.name);
    expect_near(at(img, 305, 305), Rgb{0, 0, 0}, 0, s.name);
    if (std::string(s.name) == "nothing changed") {
      EXPECT_EQ(img.px, first.px) << "the copy is the painted picture";
    }
  }
  gfx::st().kept_pictures = false;
  const int before = paints;
  scene();
  scene();
  EXPECT_EQ(paints - before, 2) << "switched off";
}

// A surface set as the target and reset inside a reduced or a kept pass: what is drawn
// after the reset still goes into the pass's own picture, not onto the window.
TEST_F(GfxRender, ASurfaceTargetInsideAPassComesBackToThePass) {
  const std::function<void(const std::function<void()>&)> passes[] = {
      [](const std::function<void()>& paint) { draw_reduced(2, paint); },
      [](const std::function<void()>& paint) { draw_kept(1, {}, paint); },
  };
  for (int which = 0; which < 2; ++which) {
    gfx::reset();
    double s = surface_create(16, 16);
    const gfx::Image img = frame([&] {
      passes[which]([&] {
        draw_clear(c_blue);
        surface_set_target(s);
        draw_clear(c_red);
        surface_reset_target();
        draw_set_colour(c_lime);
        draw_rectangle(100, 100, 199, 199, false);
        draw_set_colour(c_white);
      });
    });
    const char* name = which ? "kept" : "reduced";
    expect_near(at(img, 150, 150), Rgb{0, 255, 0}, 8, name);
    expect_near(at(img, 400, 400), Rgb{0, 0, 255}, 8, name);
    gfx::Image surf;
    ASSERT_TRUE(gfx::read_surface_pixels(static_cast<int>(s), surf));
    expect_near(at(surf, 8, 8), Rgb{255, 0, 0}, 0, name);
  }
}
