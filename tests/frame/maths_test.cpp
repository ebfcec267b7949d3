// Values of the shared helpers: time format, splitting, easing, the small number scripts, key names,
// the drawing state the outlined-text helpers leave, and what counts as in view.
#include <cmath>
#include <vector>

#include "assets/ids/frame.h"
#include "frame/objects.h"
#include "frame/scripts.h"
#include "frame_fixture.h"
#include "gimmicks/hazard_spikes.h"

namespace {

// Checks shared helpers by calling them directly, mostly from tables of inputs and wanted results
// whose failing row is printed. The tests of plain values run without starting a room, while the
// burst and in-view tests boot the game first because they create instances. Some helpers also
// read or leave shared state, such as the scratch list, the frame count, the drawing state and the
// view arrays. The tests therefore set that state just before the call, and the order of calls
// inside a test matters.
class FrameMaths : public ffx::FrameTest {};

// Seconds are cut, not rounded (59.9 still shows 59), and hours are neither padded nor wrapped at
// 12 or 24. For example 3725 = 1 * 3600 + 2 * 60 + 5 gives "1:02:05".
TEST_F(FrameMaths, FormatTime) {
  struct Case {
    double s;
    const char* want;
  } cases[] = {{0, "0:00:00"}, {59, "0:00:59"}, {59.9, "0:00:59"}, {600, "0:10:00"}, {3600, "1:00:00"},
               {3725, "1:02:05"}, {36000, "10:00:00"}, {43200, "12:00:00"}, {360000, "100:00:00"}};
  for (const auto& c : cases) EXPECT_EQ(formatTime(c.s), c.want) << c.s;
}

// Empty pieces are kept, so a separator at either end yields an empty string there, and empty text
// yields one empty piece. An empty separator leaves the text whole. Matches do not overlap: "aaa"
// split by "aa" uses up the first two letters and leaves "" and "a".
TEST_F(FrameMaths, StringSplit) {
  struct Case {
    const char* text;
    const char* sep;
    std::vector<std::string> want;
  } cases[] = {{"a,b,,c", ",", {"a", "b", "", "c"}},
               {",a,", ",", {"", "a", ""}},
               {"", ",", {""}},
               {"abc", "", {"abc"}},
               {"aaa", "aa", {"", "a"}},
               {"one|two", "|", {"one", "two"}}};
  for (const auto& c : cases) {
    EXPECT_EQ(string_split(c.text, c.sep), c.want) << c.text;
    // The scratch list keeps the pieces of the last call.
    EXPECT_EQ(engine::ds_list_size(global.string_split_list), static_cast<double>(c.want.size()));
  }
  // A list passed in is emptied and refilled, and the same handle comes back: "old" must be gone,
  // or the size would be 3. With no list passed, the call makes a new one.
  double list = engine::ds_list_create();
  engine::ds_list_add(list, "old");
  EXPECT_EQ(string_split_into_list("x/y", "/", list), list);
  ASSERT_EQ(engine::ds_list_size(list), 2);
  EXPECT_EQ(engine::ds_list_find_value(list, 0).str(), "x");
  double made = string_split_into_list("p", "/");
  EXPECT_TRUE(engine::ds_list_exists(made));
  EXPECT_EQ(engine::ds_list_size(made), 1);
}

TEST_F(FrameMaths, Easing) {
  using Fn = double (*)(double, double, double, double);
  // The arguments are elapsed time, start value, end value and duration. The third is the end
  // itself, not the change: InOutQuart from 10 to 20 at a quarter gives 10 + 10 * 8 * 0.25^4 =
  // 10.3125. Time is not clamped, so the "2d" rows run past the end (Linear from 1 to 3 reaches
  // 5). The Expo rows miss their ends slightly, as 2^-10 is not zero.
  struct Case {
    const char* name;
    Fn f;
    double t, b, e, d, want, tol;
  } cases[] = {
      {"OutBounce .25", scrMirvoEaseOutBounce, 0.25, 0, 1, 1, 0.47265625, 1e-9},
      {"OutBounce .5", scrMirvoEaseOutBounce, 0.5, 0, 1, 1, 0.765625, 1e-9},
      {"OutBounce .75", scrMirvoEaseOutBounce, 0.75, 0, 1, 1, 0.97265625, 1e-9},
      {"OutBounce 2d", scrMirvoEaseOutBounce, 2, 0, 1, 1, 9.25, 1e-6},
      {"OutElastic .25", scrMirvoEaseOutElastic, 0.25, 0, 1, 1, 0.9116117, 1e-6},
      {"OutElastic .5", scrMirvoEaseOutElastic, 0.5, 0, 1, 1, 1.015625, 1e-6},
      {"OutElastic 0", scrMirvoEaseOutElastic, 0, 3, 7, 1, 3, 0},
      {"OutElastic end", scrMirvoEaseOutElastic, 1, 3, 7, 1, 7, 1e-12},
      {"OutElastic b=e", scrMirvoEaseOutElastic, 0.3, 5, 5, 1, 5, 0},
      {"InOutQuad .25", scrMirvoEaseInOutQuad, 0.25, 0, 1, 1, 0.125, 1e-12},
      {"InOutQuad .5", scrMirvoEaseInOutQuad, 0.5, 0, 1, 1, 0.5, 1e-12},
      {"InOutQuad .75", scrMirvoEaseInOutQuad, 0.75, 0, 1, 1, 0.875, 1e-12},
      {"InOutQuart .25", scrMirvoEaseInOutQuart, 0.25, 0, 1, 1, 0.03125, 1e-12},
      {"InOutQuart .5", scrMirvoEaseInOutQuart, 0.5, 0, 1, 1, 0.5, 1e-12},
      {"InOutQuart .75", scrMirvoEaseInOutQuart, 0.75, 0, 1, 1, 0.96875, 1e-12},
      {"InOutQuart 10-20", scrMirvoEaseInOutQuart, 0.25, 10, 20, 1, 10.3125, 1e-12},
      {"InBack .5", scrMirvoEaseInBack, 0.5, 0, 1, 1, -0.0876975, 1e-7},
      {"Linear 2d", scrMirvoEaseLinear, 2, 1, 3, 1, 5, 1e-12},
      {"OutSine 2d", scrMirvoEaseOutSine, 2, 1, 3, 1, 1, 1e-9},
      {"InOutSine 2d", scrMirvoEaseInOutSine, 2, 1, 3, 1, 1, 1e-9},
      {"InOutSine mid", scrMirvoEaseInOutSine, 0.5, 0, 1, 1, 0.5, 1e-9},
      {"InSine end", scrMirvoEaseInSine, 1, 0, 1, 1, 1, 1e-9},
      {"InExpo 0", scrMirvoEaseInExpo, 0, 0, 1, 1, 1.0 / 1024, 1e-12},
      {"InExpo 2d", scrMirvoEaseInExpo, 2, 0, 1, 1, 1024, 1e-9},
      {"OutExpo end", scrMirvoEaseOutExpo, 1, 0, 1, 1, 1023.0 / 1024, 1e-12},
      {"InOutExpo 0", scrMirvoEaseInOutExpo, 0, 0, 1, 1, 1.0 / 2048, 1e-12},
      {"InOutExpo end", scrMirvoEaseInOutExpo, 1, 0, 1, 1, 2047.0 / 2048, 1e-12},
      {"OutCubic .5", scrMirvoEaseOutCubic, 0.5, 0, 1, 1, 0.875, 1e-12},
      {"OutQuint .5", scrMirvoEaseOutQuint, 0.5, 0, 1, 1, 0.96875, 1e-12},
      {"InQuart .5", scrMirvoEaseInQuart, 0.5, 0, 1, 1, 0.0625, 1e-12},
      {"mirrored", scrMirvoEaseInOutQuad, 0.25, 1, 0, 1, 0.875, 1e-12},
  };
  // A tolerance of 0 demands the exact value, used where OutElastic has to return its start
  // untouched.
  for (const auto& c : cases) EXPECT_NEAR(c.f(c.t, c.b, c.e, c.d), c.want, c.tol) << c.name;
  // Just short of the middle, within the tolerance, the second half is taken.
  EXPECT_NEAR(scrMirvoEaseInOutQuad(0.5 - 5e-12, 0, 1, 1), 0.5, 1e-9);
}

TEST_F(FrameMaths, NumberScripts) {
  EXPECT_EQ(inverse_lerp(10, 20, 15), 0.5);
  // The result is not clamped to 0..1. A reversed range works too, since (15 - 20) / (10 - 20) is
  // 0.5, and an empty range divides by zero and gives infinity.
  EXPECT_EQ(inverse_lerp(10, 20, 25), 1.5);
  EXPECT_EQ(scrInverseLerp(20, 10, 15), 0.5);
  EXPECT_TRUE(std::isinf(inverse_lerp(3, 3, 4)));
  struct A {
    double v, t, s, want;
  } ap[] = {{5, 5, 1, 5}, {0, 10, 3, 3}, {9, 10, 3, 10}, {10, 0, 3, 7}};
  // The step is a positive size whichever way the target lies, and the result stops at the target:
  // 9 towards 10 by 3 gives 10, not 12.
  for (const auto& c : ap) EXPECT_EQ(approach(c.v, c.t, c.s), c.want);
  EXPECT_EQ(neg(-3), -3);
  EXPECT_EQ(neg(3), -3);
  // Zero comes back as negative zero. It compares equal to 0, so only the sign bit can show it.
  EXPECT_TRUE(std::signbit(neg(0)));
  struct S {
    double x, want;
  } sc[] = {{2.5, 3}, {3, 3}, {3.00000000001, 3}, {-2.5, -2}, {-2.99999999999, -3}};
  // A value within a tiny distance of a whole number snaps to it before rounding up: 3.00000000001
  // stays 3 instead of becoming 4, and -2.99999999999 gives -3, not -2.
  for (const auto& c : sc) EXPECT_EQ(smart_ceil(c.x), c.want) << c.x;
  EXPECT_EQ(spectrum(0), 255 + 65536 * 255);
  EXPECT_EQ(spectrum(50), 256 * 255);
  // The lowest byte of a colour is red, so the mask checks that channel alone.
  EXPECT_EQ(spectrum(8.5) & 255, 127);
  EXPECT_EQ(spectrum(150), spectrum(50));
  EXPECT_EQ(spectrum2(), 0);
  // The wave reads the global frame count, so it is set before each call. Half a period of 100
  // apart, the results are opposite peaks, 10 and -10.
  global.count = 0;
  EXPECT_NEAR(scrOscillate(10, 100, 25), 10, 1e-9);
  global.count = 50;
  EXPECT_NEAR(scrOscillate(10, 100, 25), -10, 1e-9);
}

TEST_F(FrameMaths, KeyAndButtonNames) {
  struct K {
    double code;
    const char* want;
  } keys[] = {{65, "A"}, {90, "Z"}, {96, "0"}, {48, "0"}, {105, "9"}, {109, "-"}, {189, "-"}, {16, "Shift"},
              {160, "Left Shift"}, {27, "Escape"}, {112, "F1"}, {123, "F12"}, {220, "\\"}, {192, "`"},
              {37, "Left"}, {13, "Enter"}};
  // Different codes may share a name: 48 and 96 are both "0", from the top row and the number pad.
  for (const auto& k : keys) EXPECT_EQ(scrGetKeybind(k.code), k.want) << k.code;
  struct B {
    double code;
    const char* want;
  } pads[] = {{32769, "A/Cross"},      {32770, "B/Circle"},  {32777, "Select/Touch-Pad"}, {32784, "D-Pad Right"},
              {32776, "Right Trigger"}, {32773, "Left Bumper"}, {-1, "Unknown"}, {0, "Unknown"}, {32785, "Unknown"}};
  // 32785 lies just past the last named button, 32784, so it checks the upper edge of the range.
  for (const auto& b : pads) EXPECT_EQ(scrGetControllerBind(b.code), b.want) << b.code;
}

// Headless the text is not drawn, but later code may read what drawing leaves: the colour last
// set, the square outline's alignment, its surface and the shader turned off again.
TEST_F(FrameMaths, OutlinedTextLeavesTheDrawingStateHeadless) {
  using namespace engine;
  ASSERT_FALSE(draw_shows());
  // With no surface to start from, the square outline has to create one itself.
  global.text_outline_surf = -1;
  // Centre and middle differ from the left and top that the square outline leaves, so the checks
  // can tell which helper touched the alignment.
  draw_set_halign(fa_center);
  draw_set_valign(fa_middle);
  scrDrawTextOutline(10, 10, "Hi", c_red, c_black);
  EXPECT_EQ(draw_get_colour(), c_red);
  scrDrawTextOutlineTransformed(10, 10, "Hi", c_lime, c_black, 2, 2, 30);
  EXPECT_EQ(draw_get_colour(), c_lime);
  EXPECT_EQ(draw_get_halign(), fa_center);
  EXPECT_EQ(draw_get_valign(), fa_middle);
  scrDrawTextSquareOutline(10, 10, "Hi", c_yellow, c_black, 2, 1, 1);
  const double surf = global.text_outline_surf;
  EXPECT_TRUE(surface_exists(surf));
  EXPECT_EQ(draw_get_colour(), c_yellow);
  EXPECT_EQ(draw_get_halign(), fa_left);
  EXPECT_EQ(draw_get_valign(), fa_top);
  EXPECT_EQ(shader_current(), -1);
  scrDrawTextSquareOutlineExt(10, 10, "Hi", c_aqua, c_black, 2, 1, 1, 2, 2);
  // The second call must reuse the surface of the first rather than make another on every draw.
  EXPECT_EQ(global.text_outline_surf, surf);
  EXPECT_EQ(draw_get_colour(), c_aqua);
  EXPECT_EQ(shader_current(), -1);
  // The outline shader's uniforms were asked for: a name asked for now comes after them.
  const double later = shader_get_uniform(sSquareOutline, "asked_for_after_the_outline");
  // Handles grow in the order names are first asked for. Had the helpers never asked for this one,
  // it would get its handle only now, and it would be the larger.
  EXPECT_LT(shader_get_uniform(sSquareOutline, "outline_color"), later);
}

// Bursts: the polygon's points in corner order, flying out as the polygon grows; the ring's directions.
TEST_F(FrameMaths, BurstsOfInstancesKeepTheirShapeAndOrder) {
  using namespace engine;
  ASSERT_TRUE(boot());
  // Collects the particles in the order the engine visits them, which the cases below compare
  // point by point.
  auto made = [] {
    std::vector<objMirvoParticle*> v;
    with<objMirvoParticle>([&](objMirvoParticle& p) { v.push_back(&p); });
    return v;
  };
  auto clear = [] { with<objMirvoParticle>([](objMirvoParticle& p) { p.instance_destroy(); }); };
  // Offsets are from the burst's centre, with y growing downwards, so direction 270 points down
  // the screen. Speed is distance from the centre times the factor: a midpoint at (0.5, 0.5) with
  // factor 2 flies at 2 * sqrt(0.5), slower than a corner, which keeps the polygon's shape.
  struct Point {
    double dx, dy, dir, spd;
  };
  struct Case {
    const char* name;
    double corners, per_side, factor;
    std::vector<Point> want;
  } cases[] = {
      {"square", 4, 1, 3, {{1, 0, 0, 3}, {0, 1, 270, 3}, {-1, 0, 180, 3}, {0, -1, 90, 3}}},
      {"square with midpoints",
       4,
       2,
       2,
       {{1, 0, 0, 2},
        {0.5, 0.5, 315, 2 * std::sqrt(0.5)},
        {0, 1, 270, 2},
        {-0.5, 0.5, 225, 2 * std::sqrt(0.5)},
        {-1, 0, 180, 2},
        {-0.5, -0.5, 135, 2 * std::sqrt(0.5)},
        {0, -1, 90, 2},
        {0.5, -0.5, 45, 2 * std::sqrt(0.5)}}},
      {"no corners", 0, 3, 1, {}},
      {"no points", 5, 0, 1, {}},
  };
  for (const auto& c : cases) {
    scrMakeShapes(100, 200, 0, c.corners, c.per_side, c.factor, objMirvoParticle::kIndex);
    auto v = made();
    ASSERT_EQ(v.size(), c.want.size()) << c.name;
    for (size_t i = 0; i < v.size(); ++i) {
      EXPECT_NEAR(v[i]->x, 100 + c.want[i].dx, 1e-9) << c.name << " " << i;
      EXPECT_NEAR(v[i]->y, 200 + c.want[i].dy, 1e-9) << c.name << " " << i;
      // Adding 360 before the remainder brings a negative direction into range, for example -90 to
      // 270.
      EXPECT_NEAR(std::fmod(v[i]->direction + 360, 360), c.want[i].dir, 1e-6) << c.name << " " << i;
      EXPECT_NEAR(v[i]->speed, c.want[i].spd, 1e-9) << c.name << " " << i;
    }
    // Clearing and stepping between cases leaves the next count with its own burst alone.
    clear();
    fx::step();
  }
  scrMakeCircle(50, 60, 45, 4, 2.5, objMirvoParticle::kIndex + 0.7);  // the kind's fraction is dropped
  // Unlike the polygon, the ring starts every particle at the centre with the same speed; only the
  // direction differs, 360 / 4 = 90 degrees apart from 45.
  auto ring = made();
  ASSERT_EQ(ring.size(), 4u);
  const double dirs[4] = {45, 135, 225, 315};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(ring[i]->x, 50);
    EXPECT_EQ(ring[i]->y, 60);
    EXPECT_NEAR(ring[i]->direction, dirs[i], 1e-9);
    EXPECT_EQ(ring[i]->speed, 2.5);
  }
  clear();
  fx::step();
  scrMakeCircle(0, 0, 0, 0, 1, objMirvoParticle::kIndex);
  EXPECT_TRUE(made().empty());
}

// In view goes by the exact box of a turned mask, not the looser one around it,
// and by the pixel it stands on for an instance with no mask.
TEST_F(FrameMaths, InViewGoesByTheExactBox) {
  using namespace engine;
  ASSERT_TRUE(boot());
  objSpikeUp* s = instance_create<objSpikeUp>(400, 300);
  s->image_angle = 11;  // its covered pixels end a column short of the box it is placed by
  const collide::Box loose = collide::loose_bbox(*s);  // first: the exact box pulls in the cached one
  const collide::Box exact = collide::bbox_at(*s, s->x, s->y);
  // The cases depend on this one-column gap; without it they could not tell the two boxes apart.
  ASSERT_EQ(loose.r, exact.r + 1);
  Instance* bare = instance_create<objSpikeUp>(0, 0);
  bare->sprite_index = -1;
  bare->mask_index = -1;
  // The view spans y 200 to 400, which holds the spike at 300, so for it only the horizontal
  // position decides.
  view_wview[0] = 200, view_hview[0] = 200, view_yview[0] = 200;
  struct Case {
    const Instance* who;
    double xview, margin;
    bool in;
  };
  // The view's left edge moves across the spike's right side. At exact.r + 10 a margin of 10
  // reaches back to exact.r, which still counts as in. The bare instance at x 0 is within the
  // view's width in both rows and is ruled out by its height alone.
  const Case cases[] = {
      {s, loose.r, 0, false},       // the loose box reaches in, the mask does not
      {s, exact.r, 0, true},        // its last column touches the view
      {s, exact.r + 10, 10, true},  // brought in by the margin
      {s, loose.r + 50, 0, false},  // far outside
      {s, 300, 0, true},
      {bare, 0, 0, false},  // stands at 0,0, above the view
      {bare, -100, 0, false},
  };
  for (const Case& c : cases) {
    view_xview[0] = c.xview;
    EXPECT_EQ(scrInView(*c.who, c.margin), c.in) << "view at " << c.xview << " margin " << c.margin;
  }
  // The view now runs from -50 to 150 both ways and covers 0,0, so an instance without a mask can
  // be in view.
  view_yview[0] = -50;
  view_xview[0] = -50;
  EXPECT_TRUE(scrInView(*bare));
}

}  // namespace
