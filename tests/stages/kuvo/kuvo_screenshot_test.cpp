// The station drawn for real (needs a display): the cross hall's four turning
// beams, a quarter turn apart about the room's middle; the saucer's ring of
// orbs at full radius under the skip hint; the sentry block's two sentries
// firing down their corridor.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "assets/rooms.h"
#include "frame/globals.h"
#include "frame/objWorld.h"
#include "gimmicks/hazard_triggers.h"
#include "gl_window.h"
#include "player/objPlayer.h"
#include "stages/kuvo/boss.h"
#include "stages/kuvo/effects.h"
#include "stages/kuvo/orbs.h"
#include "stages/kuvo/shaft.h"
#include "tests/stages/stage_shots.h"

namespace {

using namespace engine;

class KuvoShots : public stageshots::ShotTest {};

TEST_F(KuvoShots, TheCrossHallShowsFourBeamsAQuarterTurnApart) {
  QLMR_NEED_SUITE_WINDOW(skip_);
  global.noDeath = 1;
  ASSERT_TRUE(fx::start(rKuvo_3));
  fx::step(29);  // 30 degrees on: one beam in each quarter about the middle
  gfx::Image img = shoot("kuvo_cross");
  ASSERT_GT(img.w, 0);
  // Each quarter of the square about (400, 304), its hub left out, holds one arm.
  struct Quarter {
    int x0, y0;
  };
  // A beam glows red to a pale core; the backdrop's stars are orange or white.
  auto red = [](int r, int g, int b) { return r > 200 && r - g > 40 && r - b > 40 && std::abs(g - b) < 25; };
  for (Quarter q : {Quarter{408, 312}, Quarter{320, 312}, Quarter{320, 224}, Quarter{408, 224}})
    EXPECT_GT(count(img, q.x0, q.y0, q.x0 + 72, q.y0 + 72, red), 250) << q.x0 << "," << q.y0;
}

// The star field is painted only where no hull tile covers its cell; the picture
// must be the one painting the whole view gives, in closed rooms and an open one.
TEST_F(KuvoShots, TheStarFieldLooksTheSameLeftOutUnderTheHull) {
  QLMR_NEED_SUITE_WINDOW(skip_);
  for (int r : {rKuvo_1, rKuvo_boss, rKuvo_5}) {
    auto shot = [&](bool whole) {
      fx::reset();
      global = Globals{};
      global.noDeath = 1;
      EXPECT_TRUE(fx::start(r));
      auto* field = first<objSpaceShader_Kuvo>();
      EXPECT_TRUE(field);
      if (field) {
        field->paint_under_hull(whole);
        // The field drifts with the clock, which starts from the time of day: set
        // before any frame, so both runs keep the same pictures of the same moments.
        field->sec = 1800;
      }
      fx::step(20);
      return shoot(std::string("kuvo_field_") + (whole ? "whole_" : "open_") + room_get_name(r));
    };
    const engine::gfx::Image whole = shot(true), open = shot(false);
    ASSERT_EQ(whole.w, 800);
    ASSERT_EQ(whole.px.size(), open.px.size());
    // The open runs' corners are not the view's, so the room position each pixel is
    // given may round differently: a few pixels a step or two apart, no more.
    size_t differ = 0;
    int worst = 0;
    for (size_t i = 0; i < whole.px.size(); ++i) {
      differ += whole.px[i] != open.px[i];
      for (int c = 0; c < 24; c += 8)
        worst = std::max(worst, std::abs(int((whole.px[i] >> c) & 255) - int((open.px[i] >> c) & 255)));
    }
    EXPECT_LT(differ, 400u) << room_get_name(r);
    EXPECT_LE(worst, 3) << room_get_name(r);
    // The field shows: dark space with its stars between the hull's walls.
    auto star = [](int rr, int g, int b) { return rr > 120 && rr > b + 30; };
    EXPECT_GT(count(open, 0, 0, 800, 608, star), 20) << room_get_name(r);
  }
}

// Each slice of the field is kept as a picture and moved along with the clock and the
// view, so after enough steps for every slice to have been moved (the view scrolling
// in the drop) the field is not the one folding every pixel gives bit for bit: the
// fold magnifies the clock's float rounding. It must differ from it less than the
// folded field itself does with its clock a float step or two on.
TEST_F(KuvoShots, TheStarFieldLooksTheSameFromItsKeptSlices) {
  QLMR_NEED_SUITE_WINDOW(skip_);
  struct Case {
    int room, steps;
  };
  // A float step at 1800 s is 2^-13 s: half as much again lands the clock one or two on.
  const double later = 1800 + 1.5 * std::ldexp(1.0, -13);
  for (Case c : {Case{rKuvo_boss, 30}, Case{rKuvo_4, 40}, Case{rKuvo_2, 25}}) {
    auto shot = [&](bool keep, double sec) {
      fx::reset();
      global = Globals{};
      global.noDeath = 1;
      EXPECT_TRUE(fx::start(c.room));
      auto* field = first<objSpaceShader_Kuvo>();
      EXPECT_TRUE(field);
      if (field) {
        field->keep_slices(keep);
        field->sec = sec;
      }
      fx::step(c.steps);
      return shoot(std::string("kuvo_slices_") + (keep ? "kept_" : "folded_") + room_get_name(c.room));
    };
    const engine::gfx::Image kept = shot(true, 1800), folded = shot(false, 1800), folded_later = shot(false, later);
    ASSERT_EQ(kept.w, 800);
    ASSERT_EQ(kept.px.size(), folded.px.size());
    auto differ = [](const engine::gfx::Image& a, const engine::gfx::Image& b) {
      size_t n = 0;
      for (size_t i = 0; i < a.px.size(); ++i) n += a.px[i] != b.px[i];
      return n;
    };
    const size_t by_keeping = differ(kept, folded), by_rounding = differ(folded, folded_later);
    EXPECT_LT(by_keeping, by_rounding) << room_get_name(c.room);
    EXPECT_LT(by_keeping, kept.px.size() / 20) << room_get_name(c.room);
    auto star = [](int rr, int g, int b) { return rr > 120 && rr > b + 30; };
    EXPECT_GT(count(kept, 0, 0, 800, 608, star), 20) << room_get_name(c.room);
  }
}

TEST_F(KuvoShots, TheSaucersRingStandsAtFullRadiusUnderTheSkipHint) {
  QLMR_NEED_SUITE_WINDOW(skip_);
  global.noDeath = 1;
  ASSERT_TRUE(fx::start(rKuvo_boss));
  auto* director = first<objEvent_Kuvo>();
  ASSERT_NE(director, nullptr);
  instance_create<objBullet>(director->x, director->y);
  fx::step(640);  // the orbs came at 625; the flight starts at 725
  auto* ufo = first<objUfo_Kuvo>();
  ASSERT_NE(ufo, nullptr);
  ASSERT_EQ(instance_number<objSphere_Kuvo>(), 12);
  gfx::Image img = shoot("kuvo_ring");
  ASSERT_GT(img.w, 0);
  // Orbs on the circle of radius 100 about the saucer, none well inside it.
  auto pink = [](int r, int g, int b) { return r > 170 && g < 120 && b > 100; };
  int ux = int(ufo->x), uy = int(ufo->y);
  EXPECT_GT(count(img, ux + 80, uy - 20, ux + 120, uy + 20, pink), 40) << "right";
  EXPECT_GT(count(img, ux - 120, uy - 20, ux - 80, uy + 20, pink), 40) << "left";
  EXPECT_GT(count(img, ux - 20, uy - 120, ux + 20, uy - 80, pink), 40) << "top";
  EXPECT_LT(count(img, ux - 50, uy - 50, ux + 50, uy + 50, pink), 20) << "inside the ring";
  // The hint in the bottom right corner, in white.
  auto white = [](int r, int g, int b) { return r > 200 && g > 200 && b > 200; };
  EXPECT_GT(count(img, 700, 584, 800, 608, white), 30);
}

TEST_F(KuvoShots, TheSentryBlocksSentriesFireDownTheirCorridor) {
  QLMR_NEED_SUITE_WINDOW(skip_);
  global.noDeath = 1;
  // Entered from the shaft, not as the game's first room: there the room's stray
  // world controller would start the game over. The sentries need neither it
  // nor the Kid.
  ASSERT_TRUE(fx::start(rKuvo_7));
  room_goto(rKuvo_6);
  fx::step();
  ASSERT_EQ(room, rKuvo_6);
  with<objWorld>([](objWorld& w) { w.instance_destroy(); });
  with<objPlayer>([](objPlayer& k) { k.instance_destroy(); });
  auto shots = [] {
    int n = 0;
    with<objCameraBullet_Kuvo>([&](objCameraBullet_Kuvo& b) { n += b.y > 384; });
    return n;
  };
  EXPECT_EQ(instance_number<objCameraBullet_Kuvo>(), 0) << "asleep until the Kid trips their trigger";
  // The volleys show red down the corridor under the sentries.
  auto red = [](int r, int g, int b) { return r > 200 && g < 150 && b < 150; };
  gfx::Image asleep = shoot("kuvo_sentries_asleep");
  ASSERT_GT(asleep.w, 0);
  EXPECT_LT(count(asleep, 320, 400, 600, 544, red), 10);
  hazards::trigger_entry(4) = 1;
  fx::step(40);  // both have fired by their 20th awake step
  ASSERT_GT(shots(), 4);
  gfx::Image img = shoot("kuvo_sentries");
  ASSERT_GT(img.w, 0);
  EXPECT_GT(count(img, 320, 400, 600, 544, red), 60);
}

}  // namespace
