// The diamond stage's last screen: dark Kids, the giant cherry, the secret spikes.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "gimmicks/hazard_cherries.h"
#include "player/objPlayer.h"
#include "stages/brumolt/last_screen.h"
#include "tests/gimmicks/hazards_fixture.h"

using namespace engine;

namespace {

class BrumoltLastScreen : public hz::Test {
 protected:
  void TearDown() override {
    // The tests here scroll the view to the last screen, and view_xview is kept between tests, so
    // it is put back to 0 before the base fixture cleans up.
    view_xview[0] = 0;
    hz::Test::TearDown();
  }
};

TEST_F(BrumoltLastScreen, DarkKidsWakeAtTheLastScreenAndShootOnTheirRhythm) {
  hz::start([](RoomDef& d) {
    d.place<objBrumoltDarkKid>(600, 87);
    d.place<objBrumoltDarkKid>(600, 567, [](objBrumoltDarkKid& k) { k.al = 275; });
  });
  view_xview[0] = 1600;
  // A hundred steps are twice the 50 that the first Kid waits once awake, so a Kid awake too early
  // would already have fired.
  fx::step(100);
  EXPECT_EQ(instance_number<objBullet>(), 0);  // asleep off the last screen
  view_xview[0] = kBrumoltLastScreenX;
  std::vector<std::pair<int, double>> shots;  // step, height
  std::set<double> seen;
  for (int s = 1; s <= 800; ++s) {
    fx::step();
    with<objBullet>([&](objBullet& b) {
      // A bullet lives for many steps and is met in each of them. Its id goes into the set at
      // first sight, so every shot is listed once, with the step it appeared in.
      if (!seen.insert(b.id).second) return;
      shots.push_back({s, b.y});
      EXPECT_EQ(b.hspeed, -16);
    });
    view_xview[0] = s < 60 ? kBrumoltLastScreenX : 0;  // leaving the screen does not stop them
  }
  // Woken in step 1: shots 50 and 275 steps on, then every 450.
  const std::vector<std::pair<int, double>> want = {{51, 87}, {276, 567}, {501, 87}, {726, 567}};
  EXPECT_EQ(shots, want);
}

TEST_F(BrumoltLastScreen, GiantCherryFiresUntilABulletPopsItAndThatClosesTheSpikes) {
  hz::start([](RoomDef& d) {
    d.place<objBrumoltCherry>(400, 300).xscale = 5;
    d.place<objFenkSecretSpike>(600, 320, [](objFenkSecretSpike& s) { s.xoff = -32; });
    d.place<objFenkSecretSpike>(632, 320);
    d.place<objFenkSecretTrigger>(700, 100);
  });
  view_xview[0] = kBrumoltLastScreenX;
  // The Kid is put on the secret trigger at (700, 100); the trigger is used up, and that opens the
  // spikes.
  auto* k = hz::make<objPlayer>(716, 116);
  k->frozen = 1;
  fx::step(2);
  EXPECT_EQ(instance_number<objFenkSecretTrigger>(), 0);
  fx::step(10);
  std::vector<double> xs;
  with<objFenkSecretSpike>([&](objFenkSecretSpike& s) { xs.push_back(s.x); });
  // The spikes began side by side at 600 and 632. Now their positions are 96 apart, and taking off
  // one spike's width of 32 leaves 64 pixels, two cells.
  EXPECT_EQ(xs, (std::vector<double>{568, 664}));  // a two-cell gap
  k->instance_destroy();
  fx::step(200);
  // The aimed shot (100) and the ring of 20 (200).
  EXPECT_GE(instance_number<objCherry>(), 21);
  // The bullet is placed right on the giant cherry. Popping it must also clear the cherries
  // already in flight and send the spikes back to where they were placed.
  instance_create<objBullet>(400, 300);
  fx::step();
  EXPECT_EQ(instance_number<objBrumoltCherry>(), 0);
  EXPECT_EQ(instance_number<objCherry>(), 0);
  fx::step(10);
  xs.clear();
  with<objFenkSecretSpike>([&](objFenkSecretSpike& s) { xs.push_back(s.x); });
  EXPECT_EQ(xs, (std::vector<double>{600, 632}));
}

TEST_F(BrumoltLastScreen, WithNoKidTheAimedShotHeadsForTheRoomCorner) {
  hz::start([](RoomDef& d) { d.place<objBrumoltCherry>(400, 300); });
  view_xview[0] = kBrumoltLastScreenX;
  fx::step(101);
  objCherry* c = nullptr;
  // The loop keeps whichever cherry it meets last. That is enough here, because at step 101 the
  // ring due at 200 has not been fired.
  with<objCherry>([&](objCherry& ch) { c = &ch; });
  ASSERT_NE(c, nullptr);
  EXPECT_NEAR(c->direction, point_direction(400, 300, 0, 0), 1e-6);
  EXPECT_NEAR(c->speed, 2.5, 1e-9);
}

TEST_F(BrumoltLastScreen, DeactivatorWakesOnlyKindsThatExist) {
  hz::start([](RoomDef& d) {
    d.width = 2000;
    d.place<objBrumoltDeactivate>(0, 0);
    d.place<objBrumoltDarkKid>(1500, 100);
  });
  view_wview[0] = 800;
  view_hview[0] = 608;
  // The Kid stands at x 1400, outside the view from 0 to 800, just like the dark Kid at 1500. Only
  // the difference in kind can explain why one stays awake and the other does not.
  auto* k = hz::make<objPlayer>(1400, 100);
  k->frozen = 1;
  fx::step(2);
  EXPECT_EQ(instance_number<objBrumoltDarkKid>(), 0);  // outside the view: asleep
  EXPECT_EQ(instance_number<objPlayer>(), 1);         // kept awake wherever he is
}

}  // namespace
