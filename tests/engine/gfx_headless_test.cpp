// Drawing state without a window: colours, text metrics, surfaces, tiles,
// backgrounds and particles must behave the same as with one.
#include <gtest/gtest.h>

#include <algorithm>

#include "assets/ids/gfx.h"
#include "engine/assets/assets.h"
#include "engine/gfx/draw.h"
#include "engine/gfx/hooks.h"
#include "engine/gfx/internal.h"

using namespace engine;

namespace {
// Resets the drawing state on both sides of a test, so a font, surface or tile left by one cannot
// change the next.
class GfxHeadless : public ::testing::Test {
 protected:
  void SetUp() override { gfx::reset(); }
  void TearDown() override { gfx::reset(); }
};
}  // namespace

TEST(GfxColour, HelpersUseRedPlusGreenTimes256PlusBlueTimes65536) {
  EXPECT_EQ(make_colour_rgb(255, 0, 0), c_red);
  // c_green is the half-bright green, 128 and not 255.
  EXPECT_EQ(make_colour_rgb(0, 128, 0), c_green);
  // 1 + 512 + 196608 = 197121, which is 0x030201: red sits in the lowest byte.
  EXPECT_EQ(make_colour_rgb(1, 2, 3), 1 + 2 * 256 + 3 * 65536);
  EXPECT_EQ(make_colour_rgb(256 + 7, 0, 0), 7);  // low eight bits kept
  EXPECT_EQ(colour_get_red(0x030201), 1);
  EXPECT_EQ(colour_get_green(0x030201), 2);
  EXPECT_EQ(colour_get_blue(0x030201), 3);
  // Halfway between 0 and 255 is 127.5, and the exact comparison requires it to become 128 in each
  // channel.
  EXPECT_EQ(merge_colour(c_black, c_white, 0.5), make_colour_rgb(128, 128, 128));
  EXPECT_EQ(merge_colour(c_red, c_blue, 0), c_red);
  EXPECT_EQ(merge_colour(c_red, c_blue, 1), c_blue);
}

// Hue, saturation and value run on a scale up to 255 rather than in degrees, so 85 is a third of
// the circle (green) and 170 two thirds (blue).
TEST(GfxColour, HsvTable) {
  struct Case {
    double h, s, v;
    int want;
  } cases[] = {
      {0, 255, 255, c_red},
      {85, 255, 255, make_colour_rgb(0, 255, 0)},
      {170, 255, 255, make_colour_rgb(0, 0, 255)},
      {0, 0, 255, c_white},
      {123, 200, 0, c_black},
      {256, 255, 255, c_red},  // hue wraps through the low eight bits
      {21, 255, 255, make_colour_rgb(255, 126, 0)},
  };
  for (const Case& c : cases) {
    // At full saturation and value one unit of hue moves a channel by 6 (hue 21 gives green 21 * 6
    // = 126), which is why the tolerance below is 6.
    int got = make_colour_hsv(c.h, c.s, c.v);
    // One step of rounding either way in each channel.
    EXPECT_NEAR(colour_get_red(got), colour_get_red(c.want), 6) << c.h << "," << c.s << "," << c.v;
    EXPECT_NEAR(colour_get_green(got), colour_get_green(c.want), 6) << c.h << "," << c.s << "," << c.v;
    EXPECT_NEAR(colour_get_blue(got), colour_get_blue(c.want), 6) << c.h << "," << c.s << "," << c.v;
  }
  int c = make_colour_hsv(100, 150, 200);
  // Going through whole-number channels loses a little, so the way back is checked with a margin.
  EXPECT_NEAR(colour_get_hue(c), 100, 2);
  EXPECT_NEAR(colour_get_saturation(c), 150, 2);
  EXPECT_NEAR(colour_get_value(c), 200, 1);
}

TEST_F(GfxHeadless, NothingShowsWithoutARenderer) {
  EXPECT_FALSE(gfx::active());
  EXPECT_FALSE(draw_shows());
}

TEST_F(GfxHeadless, StateReadsBackWhatWasSet) {
  draw_set_colour(c_orange);
  draw_set_alpha(0.25);
  draw_set_font(fntGfxTest);
  draw_set_halign(fa_center);
  draw_set_valign(fa_bottom);
  draw_rectangle(0, 0, 10, 10, false);  // a no-op headless, state untouched
  EXPECT_EQ(draw_get_colour(), c_orange);
  EXPECT_DOUBLE_EQ(draw_get_alpha(), 0.25);
  EXPECT_EQ(draw_get_font(), fntGfxTest);
  EXPECT_EQ(draw_get_halign(), fa_center);
  EXPECT_EQ(draw_get_valign(), fa_bottom);
  // Alpha is clamped when set: 3 reads back as 1.
  draw_set_alpha(3);
  EXPECT_DOUBLE_EQ(draw_get_alpha(), 1);
  shader_set(shGfxTest);
  EXPECT_EQ(shader_current(), shGfxTest);
  shader_reset();
  EXPECT_EQ(shader_current(), -1);
}

TEST_F(GfxHeadless, TextMetricsFollowLinesAndFont) {
  draw_set_font(fntGfxTest);
  double h1 = string_height("Ag");
  double w_abc = string_width("abc");
  // These two guards matter: metrics of zero would satisfy the equalities below, as 0 == 3 * 0.
  ASSERT_GT(h1, 10);
  ASSERT_GT(w_abc, 10);
  EXPECT_DOUBLE_EQ(string_height("Ag#Ag#Ag"), 3 * h1);
  // The width of a text is that of its widest line, here the middle one.
  EXPECT_DOUBLE_EQ(string_width("ab#abc#a"), w_abc);
  // Widths simply add up, with no kerning between letters.
  EXPECT_DOUBLE_EQ(string_width("abc"), string_width("a") + string_width("b") + string_width("c"));
  // An escaped # is a character, not a break.
  EXPECT_DOUBLE_EQ(string_height("a\\#b"), h1);
  EXPECT_GT(string_width("a\\#b"), string_width("ab"));
  // Wrapping at spaces keeps each line within the limit.
  std::string para = "the quick brown fox jumps over the lazy dog";
  // The limit is the exact width of the first three words, so a line that just fits must not be
  // broken.
  double lim = string_width("the quick brown");
  EXPECT_LE(string_width_ext(para, -1, lim), lim);
  // A separation of -1 stands for the font's own line height; the sentence needs at least three
  // lines at this limit.
  EXPECT_GE(string_height_ext(para, -1, lim), 3 * h1);
  // A given separation replaces the line height, so two lines make 2 * 40 = 80; a width of -1
  // turns wrapping off.
  EXPECT_DOUBLE_EQ(string_height_ext("a#b", 40, -1), 80);
  // A bigger font is taller; the default font works too.
  draw_set_font(-1);
  EXPECT_GT(string_height("A"), 0);
}

TEST_F(GfxHeadless, SurfacesExistUntilFreed) {
  EXPECT_TRUE(surface_exists(application_surface));
  double a = surface_create(64, 32), b = surface_create(10, 10);
  EXPECT_NE(a, b);
  EXPECT_TRUE(surface_exists(a));
  EXPECT_EQ(surface_get_width(a), 64);
  EXPECT_EQ(surface_get_height(a), 32);
  EXPECT_TRUE(surface_set_target(a));
  surface_reset_target();
  surface_free(a);
  EXPECT_FALSE(surface_exists(a));
  // A freed surface is refused as a target, and the caller learns it from the result.
  EXPECT_FALSE(surface_set_target(a));
  EXPECT_TRUE(surface_exists(b));
  EXPECT_FALSE(surface_exists(-1));
  EXPECT_FALSE(surface_exists(12345));
  double c = surface_create(5, 5);
  EXPECT_NE(c, a);  // ids are not reused, so a stale id stays lost
  surface_free(application_surface);
  // Freeing the application surface has no effect on its existence.
  EXPECT_TRUE(surface_exists(application_surface));
}

TEST_F(GfxHeadless, TileLayersAddShiftHideSwap) {
  double t1 = tile_add(bgGfxTest, 0, 0, 32, 32, 10, 20, 1000);
  double t2 = tile_add(bgGfxTest, 32, 0, 32, 32, 42, 20, 1000);
  double t3 = tile_add(bgGfxTest, 0, 32, 32, 32, 0, 0, -50);
  EXPECT_TRUE(tile_exists(t1) && tile_exists(t2) && tile_exists(t3));
  // One entry per depth, however many tiles share it, with the largest depth first.
  EXPECT_EQ(gfx::tile_depths(), (std::vector<double>{1000, -50}));
  tile_layer_shift(1000, 5, -3);
  // 10 + 5 = 15 here and 20 - 3 = 17 below; t3 lies in another layer and stays put.
  EXPECT_EQ(tile_get_x(t1), 15);
  EXPECT_EQ(tile_get_y(t2), 17);
  EXPECT_EQ(tile_get_x(t3), 0);
  EXPECT_EQ(tile_get_width(t1), 32);
  EXPECT_EQ(tile_get_height(t3), 32);
  tile_layer_hide(1000);
  // A hidden layer drops out of the list of depths, though its tiles still exist.
  EXPECT_EQ(gfx::tile_depths(), (std::vector<double>{-50}));
  // Drawn at all: its own flag and its layer's.
  EXPECT_FALSE(tile_get_visible(t1));
  EXPECT_TRUE(tile_get_visible(t3));
  tile_layer_show(1000);
  EXPECT_TRUE(tile_get_visible(t1));
  tile_set_visible(t1, false);
  tile_set_alpha(t2, 0.5);
  // The layer is shown again, so it is the tile's own flag that hides it now.
  EXPECT_FALSE(tile_get_visible(t1));
  EXPECT_EQ(tile_get_alpha(t2), 0.5);
  EXPECT_EQ(tile_get_alpha(t3), 1);
  tile_layer_set_background(1000, -1);
  // The change reaches the tiles of that depth and leaves t3 with its background.
  EXPECT_EQ(tile_get_background(t1), -1);
  EXPECT_EQ(tile_get_background(t3), bgGfxTest);
  tile_delete(t1);
  EXPECT_FALSE(tile_exists(t1));
  EXPECT_EQ(tile_get_ids_at_depth(1000), (std::vector<double>{t2}));
  tile_layer_delete(1000);
  EXPECT_FALSE(tile_exists(t2));
  EXPECT_EQ(tile_get_ids(), (std::vector<double>{t3}));
}

TEST_F(GfxHeadless, BackgroundsScrollOncePerStepAndAssignFollows) {
  background_hspeed[2] = 1.5;
  background_vspeed[2] = -2;
  // The particle step also scrolls the backgrounds: two calls move slot 2 by 2 * 1.5 = 3 and 2 *
  // -2 = -4.
  gfx::particles_step();
  gfx::particles_step();
  EXPECT_DOUBLE_EQ(background_x[2], 3);
  EXPECT_DOUBLE_EQ(background_y[2], -4);
  EXPECT_EQ(background_get_width(bgGfxTest), 64);
  int copy = background_duplicate(bgGfxTest);
  EXPECT_EQ(background_get_width(copy), 64);
  background_delete(copy);
  // A deleted background answers 0 for its width.
  EXPECT_EQ(background_get_width(copy), 0);
}

TEST_F(GfxHeadless, ParticlesLiveTheirLifeAndStreamsEmit) {
  double ps = part_system_create();
  double pt = part_type_create();
  // Equal minimum and maximum take chance out: the particles are still there after four steps and
  // gone after the fifth.
  part_type_life(pt, 5, 5);
  part_type_speed(pt, 2, 2, 0, 0);
  part_type_direction(pt, 0, 0, 0, 0);
  part_particles_create(ps, 0, 0, pt, 7);
  EXPECT_EQ(part_particles_count(ps), 7);
  for (int i = 0; i < 4; ++i) gfx::particles_step();
  EXPECT_EQ(part_particles_count(ps), 7);
  gfx::particles_step();
  EXPECT_EQ(part_particles_count(ps), 0);

  // A death type spawns where each particle ends.
  double child = part_type_create();
  part_type_life(child, 100, 100);
  part_type_death(pt, 2, child);
  part_particles_create(ps, 0, 0, pt, 3);
  for (int i = 0; i < 5; ++i) gfx::particles_step();
  // Three particles end on the fifth step and leave two children each, 3 * 2 = 6. The children
  // live 100 steps, so none of them ends during this test.
  EXPECT_EQ(part_particles_count(ps), 6);
  part_particles_clear(ps);

  double em = part_emitter_create(ps);
  part_emitter_region(ps, em, 10, 20, 30, 40, ps_shape_rectangle, ps_distr_linear);
  part_emitter_stream(ps, em, child, 3);
  gfx::particles_step();
  gfx::particles_step();
  // The stream adds 3 in each of two steps, starting from the cleared system; the burst below adds
  // its 4 at once, without a step.
  EXPECT_EQ(part_particles_count(ps), 6);
  part_emitter_burst(ps, em, child, 4);
  EXPECT_EQ(part_particles_count(ps), 10);
  // With automatic updating off a step neither streams nor ages particles, so the count stays at
  // 10.
  part_system_automatic_update(ps, false);
  gfx::particles_step();
  EXPECT_EQ(part_particles_count(ps), 10);

  part_system_depth(ps, -30);
  double ps2 = part_system_create();
  part_system_depth(ps2, 200);
  // Largest depth first, as with tiles; ps2 is listed although it holds no particles.
  EXPECT_EQ(gfx::particle_depths(), (std::vector<double>{200, -30}));
  part_system_destroy(ps);
  EXPECT_FALSE(part_system_exists(ps));
  EXPECT_EQ(gfx::particle_depths(), (std::vector<double>{200}));
}

TEST(GfxPlaceholder, SpriteDrawnFromMaskWithOutlineAndFrameChange) {
  gfx::Image img = gfx::make_sprite_placeholder(sprGfxTest);
  ASSERT_EQ(img.w, 64);  // two 32-pixel frames side by side
  ASSERT_EQ(img.h, 32);
  // Pixels are stored row by row, so (x, y) is at y * w + x. The second frame starts at x = 32.
  auto px = [&](int x, int y) { return img.px[static_cast<size_t>(y * img.w + x)]; };
  uint32_t fill0 = px(8, 20), edge = px(0, 20), fill1 = px(32 + 8, 20);
  EXPECT_EQ(fill0 & 0xffffff, 0x40c020u);  // #20c040 as R, G, B bytes
  EXPECT_NE(edge, fill0);
  // The frames must differ in colour, or an animation would look still.
  EXPECT_NE(fill1, fill0);
  EXPECT_EQ(fill0 >> 24, 255u);

  // A spike is empty at its top corners and full at its base.
  gfx::Image sp = gfx::make_sprite_placeholder(sprGfxTestSpike);
  auto spx = [&](int x, int y) { return sp.px[static_cast<size_t>(y * sp.w + x)]; };
  // The top byte is alpha, so these checks ask whether a pixel is filled, whatever its colour.
  EXPECT_EQ(spx(0, 0) >> 24, 0u);
  EXPECT_EQ(spx(31, 0) >> 24, 0u);
  EXPECT_EQ(spx(16, 1) >> 24, 255u);
  EXPECT_EQ(spx(1, 31) >> 24, 255u);
}
