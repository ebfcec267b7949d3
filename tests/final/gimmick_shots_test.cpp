// The final stage's gimmick rooms drawn for real: the chase monster rising
// between the scene's bars, an active box arena with its outline and the
// darkened copies of itself around it, the dark voids beside a dark clone, and
// the look switch's black, glitching cover.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/engine.h"
#include "final/blocks/clones.h"
#include "final/gimmicks/box.h"
#include "final/scenes/zones.h"
#include "final/scenes/chase.h"
#include "player/objPlayer.h"
#include "star/camera.h"
#include "tests/stages/stage_shots.h"

namespace {

using namespace engine;

class FinalGimmickShots : public stageshots::ShotTest {
 protected:
  void enter(const char* room) {
    global.gameStarted = 1;
    ASSERT_TRUE(fx::start(room_get_index(room)));
  }
  static bool black(int r, int g, int b) { return r < 8 && g < 8 && b < 8; }
};

TEST_F(FinalGimmickShots, TheMonsterRisesBetweenTheBars) {
  if (skip_) GTEST_SKIP() << "no display";
  enter("rFinalTestChase");
  fx::step(300);  // half grown, the bars fully in
  auto img = shoot("chase_rising");
  ASSERT_GT(img.w, 0);
  // Two black bars of 64 GUI pixels, top and bottom.
  EXPECT_GT(count(img, 0, 0, 800, 60, black), 800 * 60 * 95 / 100);
  EXPECT_GT(count(img, 0, 548, 800, 608, black), 800 * 60 * 95 / 100);
  // Between them, the monster's pink outline round its body, near the middle.
  auto outline = [](int r, int g, int b) { return r > 150 && g < 90 && b > 80 && b < 170; };
  EXPECT_GT(count(img, 100, 64, 700, 544, outline), 500);
  // And the sky is not hidden: the middle band is no flat fill.
  EXPECT_LT(count(img, 0, 64, 800, 544, black), 800 * 480 / 2);
}

// A risen monster is drawn round its own centre, where its kill range is
// measured, at any size: the wobble must not carry the body off by a part of
// the view (16 px at full size).
TEST_F(FinalGimmickShots, TheMonsterIsDrawnRoundItsOwnCentre) {
  if (skip_) GTEST_SKIP() << "no display";
  enter("rFinalTestChase");
  fx::step();
  with<objMirvoChaseMonsterCutscene>([](objMirvoChaseMonsterCutscene& c) { instance_destroy(&c); });
  global.noDeath = 1;
  auto outline = [](int r, int g, int b) { return r > 150 && g < 90 && b > 80 && b < 170; };
  for (double scale : {0.5, 0.75}) {
    SCOPED_TRACE(scale);
    with<objMirvoChaseMonster>([](objMirvoChaseMonster& m) { instance_destroy(&m); });
    auto* m = instance_create<objMirvoChaseMonster>(view_xview[0] + 400, view_yview[0] + 304);
    m->cutscene_finished = 1;
    m->body_target_scale = scale;
    m->min_spd = 0;
    m->min_dist = 1e9;
    fx::step(60);  // past the spawn's camera shake
    m->x = view_xview[0] + 400;
    m->y = view_yview[0] + 304;
    m->speed = 0;
    auto img = shoot(scale < 0.6 ? "chase_monster_half" : "chase_monster_three_quarters");
    ASSERT_GT(img.w, 0);
    const double cx = m->x - view_xview[0], cy = m->y - view_yview[0];
    int l = img.w, t = img.h, r = -1, b = -1;
    for (int y = 0; y < img.h; ++y)
      for (int x = 0; x < img.w; ++x) {
        uint32_t p = img.px[static_cast<size_t>(y * img.w + x)];
        if (!outline(int(p & 255), int((p >> 8) & 255), int((p >> 16) & 255))) continue;
        l = std::min(l, x);
        r = std::max(r, x);
        t = std::min(t, y);
        b = std::max(b, y);
      }
    ASSERT_GT(r, l);
    EXPECT_NEAR((l + r) / 2.0, cx, 3.0) << l << ".." << r;
    EXPECT_NEAR((t + b) / 2.0, cy, 3.0) << t << ".." << b;
  }
}

TEST_F(FinalGimmickShots, AnActiveBoxShowsItsArenaAndTheShadowCopiesAroundIt) {
  if (skip_) GTEST_SKIP() << "no display";
  enter("rFinalTestBox");
  fx::step(40);
  auto* box = instance_find<objMirvoPandoraBox>(0);
  ASSERT_TRUE(box);
  ASSERT_EQ(box->active, 1);
  auto img = shoot("box_arena");
  ASSERT_GT(img.w, 0);
  const int L = static_cast<int>(box->area_x1 - view_xview[0]);
  const int T = static_cast<int>(box->area_y1 - view_yview[0]);
  const int R = static_cast<int>(box->area_x2 - view_xview[0]);
  auto lum = [&](int x, int y) {
    uint32_t p = img.px[static_cast<size_t>(y * img.w + x)];
    return int(p & 255) + int((p >> 8) & 255) + int((p >> 16) & 255);
  };
  // The outline and the stream along it, added over the sky, light the arena's
  // top edge (the copies, drawn a little enlarged, reach a few pixels over it).
  int lit = 0;
  for (int x = L + 20; x < R - 20; ++x) lit += lum(x, T + 4) > lum(x, T + 40) + 60;
  EXPECT_GT(lit, (R - L - 40) * 8 / 10);
  // Above the arena the darkened copy: much darker than the arena's own sky.
  long inside = 0, outside = 0;
  for (int x = L + 20; x < R - 20; ++x) {
    inside += lum(x, T + 40);
    outside += lum(x, T - 40 > 0 ? T - 40 : 2);
  }
  EXPECT_LT(outside, inside * 6 / 10);
}

TEST_F(FinalGimmickShots, DarkVoidsAreDarkShapesWithAPinkOutline) {
  if (skip_) GTEST_SKIP() << "no display";
  enter("rFinalTestObstacles");
  fx::step(5);
  // A clone fully faded in to the left of the diamond (it stands where it was
  // made until its delay is over).
  instance_create<objMirvoDarkCloneRenderer>(0, 0);
  auto* clone = instance_create<objMirvoDarkClone>(440, 320);
  for (int n = 0; n < 200 && clone->image_alpha < 1; n++) fx::step();
  ASSERT_EQ(clone->x, 440);
  auto img = shoot("dark_voids");
  ASSERT_GT(img.w, 0);
  // The diamond at (560, 320), 77 pixels across: pink round it, dark inside.
  const int cx = static_cast<int>(560 - view_xview[0]) + 4, cy = static_cast<int>(320 - view_yview[0]) + 4;
  auto pink = [](int r, int g, int b) { return r > 150 && g < 90 && b > 80 && b < 170; };
  EXPECT_GT(count(img, cx - 45, cy - 45, cx + 45, cy + 45, pink), 100);
  auto dark = [](int r, int g, int b) { return r + g + b < 90; };
  EXPECT_GT(count(img, cx - 12, cy - 12, cx + 12, cy + 12, dark), 24 * 24 * 8 / 10);
  // Beside it, the sky is not dark.
  EXPECT_LT(count(img, cx + 60, cy - 12, cx + 84, cy + 12, dark), 24 * 24 / 10);
  // The clone: the Kid's shape in the same dark, outlined in its own pink (the Kid's
  // figure is slim: over its body the outline is most of it).
  const int kx = static_cast<int>(440 - view_xview[0]), ky = static_cast<int>(320 - view_yview[0]);
  auto clonePink = [](int r, int g, int b) { return r > 150 && g < 90 && b > 60; };
  auto shape = [&](int r, int g, int b) { return dark(r, g, b) || clonePink(r, g, b); };
  EXPECT_GT(count(img, kx - 4, ky - 8, kx + 4, ky + 4, shape), 8 * 12 / 2);
  EXPECT_GT(count(img, kx - 4, ky - 8, kx + 4, ky + 4, dark), 0);
  EXPECT_GT(count(img, kx - 16, ky - 24, kx + 16, ky + 10, clonePink), 10);
}

// The dark shapes' shaders are drawn over the shapes and a few pixels round them only:
// every frame must be the one drawn over the whole view, pixel for pixel (the voids
// and a clone; the chase monster rising, its wobble at its widest).
TEST_F(FinalGimmickShots, DarkShapesDrawnRoundThemselvesLookAsDrawnOverTheView) {
  if (skip_) GTEST_SKIP() << "no display";
  struct Case {
    const char* name;
    const char* room;
    bool clone;
    int steps;
  } cases[] = {{"voids and a clone", "rFinalTestObstacles", true, 40}, {"the monster", "rFinalTestChase", false, 300}};
  for (const Case& c : cases) {
    auto run = [&](bool clipped) {
      fx::reset();
      global = Globals{};
      enter(c.room);
      gfx::st().ink_clipping = clipped;  // after the start, which sets the drawing state afresh
      fx::step(5);
      if (c.clone) {
        instance_create<objMirvoDarkCloneRenderer>(0, 0);
        instance_create<objMirvoDarkClone>(440, 320);
      }
      // The lead-up as logic alone (drawing it costs seconds), the last frames drawn.
      for (int i = 0; i < c.steps - 5; ++i) world().step_logic();
      fx::step(5);
      return shoot(std::string(clipped ? "clipped_" : "whole_") + c.room);
    };
    const gfx::Image whole = run(false), clipped = run(true);
    ASSERT_EQ(clipped.w, whole.w) << c.name;
    ASSERT_EQ(clipped.h, whole.h) << c.name;
    size_t differ = 0;
    for (size_t p = 0; p < whole.px.size(); ++p) differ += clipped.px[p] != whole.px[p];
    EXPECT_EQ(differ, 0u) << c.name;
    auto pink = [](int r, int g, int b) { return r > 150 && g < 90 && b > 60; };
    EXPECT_GT(count(clipped, 0, 0, 800, 608, pink), 100) << c.name << ": the outlines show";
  }
}

TEST_F(FinalGimmickShots, TheLookSwitchCoversTheScreenInBlackThatClearsWithinItsSecond) {
  if (skip_) GTEST_SKIP() << "no display";
  enter("rFinalTestChase");
  fx::step();
  // The switch stops far from the view; the camera's culling is kept off so
  // the Kid can be put straight into it.
  with<objMirvoStarStageCam>([](objMirvoStarStageCam& c) { c.disable_objects = 0; });
  instance_activate_all();
  auto* k = instance_find<objPlayer>(0);
  ASSERT_TRUE(k);
  k->x = 1512;  // into the first switch
  k->y = 1000;
  fx::step();
  auto* look = instance_find<objMirvoChangeStarStageVisuals>(0);
  ASSERT_TRUE(look);
  ASSERT_EQ(look->active, 1);
  k->x = 1400;  // out of the second, which would start its own cover
  auto first = shoot("look_switch_first");
  ASSERT_GT(first.w, 0);
  EXPECT_GT(count(first, 0, 0, 800, 608, black), 800 * 608 * 95 / 100);
  fx::step(40);
  auto later = shoot("look_switch_later");
  EXPECT_LT(count(later, 0, 0, 800, 608, black), 800 * 608 / 2);
}

}  // namespace
