// Text drawn wrapped, scaled and coloured at once, read back from a real frame.
#include <gtest/gtest.h>

#include <cstdlib>

#include "assets/ids/gfx.h"
#include "engine/assets/assets.h"
#include "engine/core/world.h"
#include "engine/gfx/draw.h"
#include "engine/gfx/hooks.h"
#include "engine/gfx/internal.h"
#include "gl_window_suite.h"

using namespace engine;

namespace {
class ApiGfxRender : public gltest::WindowSuite {
 protected:
};
}  // namespace

TEST_F(ApiGfxRender, ExtTransformedColourTextWrapsScalesAndTints) {
  draw_set_font(fntGfxTest);
  // Measured unscaled; the expected areas below multiply these by the scale.
  const double w = string_width("HI"), h = string_height("HI");
  struct Case {
    int colour;
    double scale;
  } cases[] = {{c_red, 1}, {c_red, 2}, {c_lime, 2}};
  for (const auto& c : cases) {
    background_colour = c_black;
    background_showcolour = true;
    gfx::frame_begin();
    gfx::view_begin(-1);
    draw_set_font(fntGfxTest);
    draw_set_halign(fa_left);
    draw_set_valign(fa_top);
    // The wrap width is in unscaled units: w + 2 holds one "HI" but not "HI HI", so the text
    // breaks into two lines at either scale.
    draw_text_ext_transformed_colour(100, 100, "HI HI", -1, w + 2, c.scale, c.scale, 0, c.colour, c.colour, c.colour,
                                     c.colour, 1);
    gfx::view_end();
    gfx::Image img;
    ASSERT_TRUE(gfx::read_surface_pixels(gfx::app_surface_index(), img));
    auto lit = [&](int x0, int y0, int x1, int y1, bool want_colour) {
      int n = 0;
      for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
          // Pixels are stored row by row with red in the lowest byte and green in the next, the
          // same order as the colour constants.
          uint32_t p = img.px[static_cast<size_t>(y * img.w + x)];
          int r = p & 255, g = (p >> 8) & 255;
          // The threshold leaves out the black background and faint edge pixels.
          bool on = r > 150 || g > 150;
          if (on && want_colour) {
            // For c_red the low byte is 255, so a lit pixel must be strong in red and weak in
            // green; c_lime is the reverse.
            EXPECT_EQ(r > 150, (c.colour & 255) == 255) << "tint " << c.colour;
            EXPECT_EQ(g > 150, ((c.colour >> 8) & 255) == 255) << "tint " << c.colour;
          }
          n += on;
        }
      return n;
    };
    const int sw = static_cast<int>(w * c.scale), sh = static_cast<int>(h * c.scale);
    EXPECT_GT(lit(100, 100, 100 + sw, 100 + sh, true), 10) << "first line, scale " << c.scale;
    EXPECT_GT(lit(100, 100 + sh, 100 + sw, 100 + 2 * sh, true), 10) << "second line, scale " << c.scale;
    // Had the text not wrapped, the second "HI" would light pixels here. The area starts 4 pixels
    // past the line's end, as a margin.
    EXPECT_EQ(lit(100 + sw + 4, 90, 100 + 3 * sw, 100 + 2 * sh, false), 0) << "nothing past the wrap width";
  }
}
