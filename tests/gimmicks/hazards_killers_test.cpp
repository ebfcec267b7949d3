// The killer family: every member kills through the exact pixels of its mask.
#include <functional>
#include <string>
#include <vector>

#include "gimmicks/hazard_cherries.h"
#include "gimmicks/hazard_spikes.h"
#include "gimmicks/objBlock.h"
#include "hazards_fixture.h"
#include "player/objPlayer.h"

namespace {

using namespace engine;

class KillerMasks : public hz::Test {};

// The Kid's mask reaches 5 pixels either side of x, 12 above and 8 below y.
TEST_F(KillerMasks, TheKidsBoxIsWhatTheTablesAssume) {
  hz::start();
  auto* kid = hz::make<objPlayer>(100, 100);
  EXPECT_EQ(kid->bbox_left(), 95);
  EXPECT_EQ(kid->bbox_right(), 105);
  EXPECT_EQ(kid->bbox_top(), 88);
  EXPECT_EQ(kid->bbox_bottom(), 108);
}

struct Touch {
  const char* what;
  double kx, ky;
  bool hit;
};

// Every killer stands at (320, 320); each pair of rows is one pixel short of and
// one pixel into the shape, at its edges, tips and slopes.
TEST_F(KillerMasks, OnePixelShortOfAndOnePixelIntoEachKind) {
  struct Kind {
    const char* name;
    std::function<Instance*()> make;
    std::vector<Touch> touches;
  };
  std::vector<Kind> kinds = {
      {"spike up", [] { return hz::make<objSpikeUp>(320, 320); },
       {{"tip from above", 336, 311, false}, {"tip from above", 336, 312, true},
        {"left slope, row 10", 324, 322, false}, {"left slope, row 10", 325, 322, true},
        {"right slope, row 10", 347, 322, false}, {"right slope, row 10", 346, 322, true},
        {"base from the left", 314, 343, false}, {"base from the left", 315, 343, true}}},
      {"spike right", [] { return hz::make<objSpikeRight>(320, 320); },
       {{"tip from the right", 357, 336, false}, {"tip from the right", 356, 336, true},
        {"upper slope, column 21", 346, 321, false}, {"upper slope, column 21", 346, 322, true},
        {"base from the left", 314, 336, false}, {"base from the left", 315, 336, true}}},
      {"spike left", [] { return hz::make<objSpikeLeft>(320, 320); },
       {{"tip from the left", 314, 336, false}, {"tip from the left", 315, 336, true},
        {"lower slope, column 10", 325, 354, false}, {"lower slope, column 10", 325, 353, true},
        {"base from the right", 357, 336, false}, {"base from the right", 356, 336, true}}},
      {"spike down", [] { return hz::make<objSpikeDown>(320, 320); },
       {{"tip from below", 336, 364, false}, {"tip from below", 336, 363, true},
        {"left slope, row 21", 324, 353, false}, {"left slope, row 21", 325, 353, true},
        {"base from above", 336, 311, false}, {"base from above", 336, 312, true}}},
      {"mini up", [] { return hz::make<objMiniUp>(320, 320); },
       {{"tip from above", 328, 311, false}, {"tip from above", 328, 312, true},
        {"base from the left", 314, 327, false}, {"base from the left", 315, 327, true},
        {"base from the right", 341, 327, false}, {"base from the right", 340, 327, true}}},
      {"mini down", [] { return hz::make<objMiniDown>(320, 320); },
       {{"tip from below", 328, 348, false}, {"tip from below", 328, 347, true}}},
      // The cherry is centred on its position; its fruit is a disc low on the
      // left with the stalk rising to the upper right.
      {"cherry", [] { return hz::make<objCherry>(320, 320); },
       {{"fruit from the left", 306, 320, false}, {"fruit from the left", 307, 320, true},
        {"fruit from below", 319, 344, false}, {"fruit from below", 319, 343, true},
        {"empty upper left of its box", 313, 308, false}, {"stalk's leaf from above", 327, 300, false},
        {"stalk's leaf from above", 327, 301, true}}},
      {"killer block", [] { return hz::make<objKillerBlock>(320, 320); },
       {{"side", 314, 336, false}, {"side", 315, 336, true}, {"top", 336, 311, false}, {"top", 336, 312, true}}},
      // A spike scaled 0.5 by 2 collides with its mask stretched the same way.
      {"scaled spike", [] {
         Instance* s = hz::make<objSpikeUp>(320, 320);
         s->image_xscale = 0.5;
         s->image_yscale = 2;
         return s;
       },
       {{"base from the right", 341, 375, false}, {"base from the right", 340, 375, true},
        {"tip from above", 328, 311, false}, {"tip from above", 328, 312, true}}},
  };
  for (auto& k : kinds) {
    hz::start();
    auto* kid = hz::make<objPlayer>(0, 0);
    k.make();
    for (const Touch& t : k.touches) {
      SCOPED_TRACE(std::string(k.name) + ": " + t.what + " at " + std::to_string(int(t.kx)) + "," +
                   std::to_string(int(t.ky)));
      EXPECT_EQ(place_meeting(*kid, t.kx, t.ky, objPlayerKiller::kIndex), t.hit);
    }
    fx::reset();
  }
}

// The stepped triangle, as drawn: rows 2k and 2k+1 from the tip cover the 2k+2
// middle columns. `along` counts from the tip, `across` across the base.
bool in_triangle(int along, int across, int size) {
  if (along < 0 || along >= size || across < 0 || across >= size) return false;
  int k = along / 2;
  return across >= size / 2 - 1 - k && across <= size / 2 + k;
}

TEST_F(KillerMasks, EverySpikeMatchesItsTriangleAtEveryOffset) {
  struct Kind {
    const char* name;
    std::function<Instance*()> make;
    int size;
    std::function<bool(int, int, int)> covers;  // pixel (i, j) of the cell
  };
  std::vector<Kind> kinds = {
      {"up", [] { return hz::make<objSpikeUp>(320, 320); }, 32, [](int i, int j, int n) { return in_triangle(j, i, n); }},
      {"down", [] { return hz::make<objSpikeDown>(320, 320); }, 32,
       [](int i, int j, int n) { return in_triangle(n - 1 - j, i, n); }},
      {"left", [] { return hz::make<objSpikeLeft>(320, 320); }, 32, [](int i, int j, int n) { return in_triangle(i, j, n); }},
      {"right", [] { return hz::make<objSpikeRight>(320, 320); }, 32,
       [](int i, int j, int n) { return in_triangle(n - 1 - i, j, n); }},
      {"mini up", [] { return hz::make<objMiniUp>(320, 320); }, 16, [](int i, int j, int n) { return in_triangle(j, i, n); }},
      {"mini down", [] { return hz::make<objMiniDown>(320, 320); }, 16,
       [](int i, int j, int n) { return in_triangle(n - 1 - j, i, n); }},
      {"mini left", [] { return hz::make<objMiniLeft>(320, 320); }, 16, [](int i, int j, int n) { return in_triangle(i, j, n); }},
      {"mini right", [] { return hz::make<objMiniRight>(320, 320); }, 16,
       [](int i, int j, int n) { return in_triangle(n - 1 - i, j, n); }},
  };
  for (auto& k : kinds) {
    hz::start();
    auto* kid = hz::make<objPlayer>(0, 0);
    k.make();
    int mismatches = 0;
    for (int ky = 320 - 10; ky <= 320 + k.size + 14; ++ky) {
      for (int kx = 320 - 7; kx <= 320 + k.size + 7; ++kx) {
        bool want = false;
        for (int py = ky - 12; py <= ky + 8 && !want; ++py)
          for (int px = kx - 5; px <= kx + 5 && !want; ++px) want = k.covers(px - 320, py - 320, k.size);
        if (place_meeting(*kid, kx, ky, objPlayerKiller::kIndex) != want && ++mismatches <= 3)
          ADD_FAILURE() << k.name << ": Kid at " << kx << "," << ky << " expected " << want;
      }
    }
    EXPECT_EQ(mismatches, 0) << k.name;
    fx::reset();
  }
}

class KillerFamily : public hz::Test {};

// A floor to stand on, a spike in the way: the Kid dies at the first touch.
TEST_F(KillerFamily, TouchKillsOnceAndNotWhileProtected) {
  struct Case {
    const char* what;
    std::function<void()> prepare;
    bool dies;
  };
  std::vector<Case> cases = {
      {"plain", [] {}, true},
      {"iframes", [] { first<objPlayer>()->iframes = 10; }, false},
      {"no-death flag", [] { global.noDeath = 1; }, false},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.what);
    hz::start([](RoomDef& r) {
      for (int i = 0; i < 10; ++i) r.place<objBlock>(i * 32, 352);
      // Two spikes touching the Kid at once cost one death.
      r.place<objSpikeUp>(96, 320);
      r.place<objSpikeUp>(112, 320);
      r.place<objPlayer>(100, 343);
    });
    global.gameStarted = 1;
    c.prepare();
    fx::step();
    EXPECT_EQ(instance_exists<objPlayer>(), !c.dies);
    EXPECT_EQ(global.death, c.dies ? 1 : 0);
    fx::reset();
  }
}

// An invisible killer block still kills; a cherry that only looks like one does not.
TEST_F(KillerFamily, HiddenKillersKillLookAlikesDoNot) {
  struct Case {
    const char* what;
    bool dies;
  } cases[] = {{"hidden killer block", true}, {"look-alike cherry", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    hz::start([&c](RoomDef& r) {
      for (int i = 0; i < 10; ++i) r.place<objBlock>(i * 32, 352);
      if (c.dies)
        r.place<objKillerBlock>(90, 320, [](objKillerBlock& b) { b.visible = false; });
      else
        r.place<objNoKillCherry>(100, 336);
      r.place<objPlayer>(100, 343);
    });
    global.gameStarted = 1;
    auto* kid = first<objPlayer>();
    // The Kid stands inside the thing, so only its kind decides.
    ASSERT_TRUE(c.dies ? place_meeting(*kid, kid->x, kid->y, objKillerBlock::kIndex)
                       : place_meeting(*kid, kid->x, kid->y, objNoKillCherry::kIndex));
    if (!c.dies) {
      EXPECT_DOUBLE_EQ(first<objNoKillCherry>()->image_speed, 1.0 / 15);
    }
    fx::step(3);
    EXPECT_EQ(instance_exists<objPlayer>(), !c.dies);
    EXPECT_EQ(global.death, c.dies ? 1 : 0);
    fx::reset();
  }
}

TEST_F(KillerFamily, BouncingCherriesTurnAtWallsAndLeaveTheRoom) {
  hz::start([](RoomDef& r) {
    r.place<objBlock>(0, 288);
    r.place<objBlock>(256, 288);
    r.place<objCherryBounce>(128, 304, [](objCherryBounce& c) { c.hspeed = 4; });
    r.place<objCherryBounce>(400, 304);
    r.place<objCherryNotDestroyOutsideRoom>(400, 500);
  });
  auto* c = instance_find<objCherryBounce>(0);
  auto* still = instance_find<objCherryBounce>(1);
  double max_x = 0, min_x = 1000;
  for (int i = 0; i < 80; ++i) {
    fx::step();
    max_x = engine::max(max_x, c->x);
    min_x = engine::min(min_x, c->x);
  }
  // The fruit reaches 8 pixels either side of the cherry's centre.
  EXPECT_LE(max_x, 256 - 9);
  EXPECT_GE(min_x, 32 + 8);
  EXPECT_LT(max_x - min_x, 208);
  EXPECT_EQ(std::fabs(c->hspeed), 4);
  EXPECT_EQ(still->x, 400);
  EXPECT_EQ(still->image_speed, 0);
  // One that flies out is gone; the one that may live outside stays.
  still->hspeed = 8;
  first<objCherryNotDestroyOutsideRoom>()->y = 900;
  fx::step(60);
  EXPECT_EQ(instance_number<objCherryBounce>(), 1);
  EXPECT_EQ(instance_number<objCherryNotDestroyOutsideRoom>(), 1);
}

TEST_F(KillerFamily, ShurikenTurnsItsMask) {
  hz::start();
  auto* s = hz::make<objShurikenRotate>(400, 300);
  s->image_angle_speed = -10;
  fx::step(3);
  EXPECT_EQ(s->image_angle, -30);
  auto* kid = hz::make<objPlayer>(0, 0);
  // The diamond's corner at 45 degrees lies where the upright one had none.
  s->image_angle = 0;
  bool upright = place_meeting(*kid, 438, 259, s->id);
  s->image_angle = 45;
  bool turned = place_meeting(*kid, 438, 259, s->id);
  EXPECT_FALSE(upright);
  EXPECT_TRUE(turned);
}

}  // namespace
