// The stage drawn for real (needs a display): the middle room just after the
// switch to the negative world, a gravity spin half-way with its ring, and the
// finale's vignette beside the secret item.
#include "gimmicks/field_rotate.h"
#include "gl_window.h"
#include "stages/osvik/camera.h"
#include "stages/osvik/flow.h"
#include "stages/osvik/glitch.h"
#include "stages/osvik/orbs.h"
#include "stages/osvik/world.h"
#include "tests/stages/stage_shots.h"

namespace {

using namespace engine;

class OsvikShots : public stageshots::ShotTest {
 protected:
  void SetUp() override {
    ShotTest::SetUp();
    global.gameStarted = 1;
  }
  static objPlayer* kid() { return first<objPlayer>(); }
  static void lookAt(double x) {
    with<objOsvik_Camera>([x](objOsvik_Camera& c) { c.x = x; });
    view_xview[0] = x;
  }
};

TEST_F(OsvikShots, TheMiddleRoomTurnsNegative) {
  QLMR_NEED_SUITE_WINDOW(skip_);
  ASSERT_TRUE(fx::start(room_get_index("rOsvik_01")));
  fx::step(20);
  auto normal = shoot("osvik_01_normal");
  kid()->x = 920;
  kid()->y = 560;
  lookAt(800);
  fx::step();
  // Past the white flash of the switch, with the glitch still strong.
  for (int k = 0; k < 10; ++k) {
    lookAt(800);
    fx::step();
  }
  lookAt(800);
  auto negative = shoot("osvik_01_negative");
  ASSERT_DOUBLE_EQ(osvik::dark(), 1);
  // The pale pink sky has gone dark green; the ground tiles are red.
  auto pinkSky = [](int r, int g, int b) { return r > 220 && g > 190 && b > 210; };
  auto darkSky = [](int r, int g, int b) { return r < 60 && g < 90 && b < 70; };
  EXPECT_GT(count(normal, 100, 20, 700, 200, pinkSky), 30000);
  EXPECT_LT(count(negative, 100, 20, 700, 200, pinkSky), 2000);
  EXPECT_GT(count(negative, 100, 20, 700, 200, darkSky), 20000);
  auto red = [](int r, int g, int b) { return r > 140 && g < 110 && b < 120; };
  EXPECT_GT(count(negative, 0, 480, 800, 608, red), 5000);
}

TEST_F(OsvikShots, ASpinHalfWayShowsTheTurnedViewAndTheRing) {
  QLMR_NEED_SUITE_WINDOW(skip_);
  ASSERT_TRUE(fx::start(room_get_index("rOsvik_00")));
  fx::step(5);
  instance_create<objOsvik_Grav1>(kid()->x, kid()->y);
  fx::step(9);
  auto img = shoot("osvik_spin");
  ASSERT_TRUE(instance_exists<objSpinTransitionPlayer>());
  EXPECT_GT(view_angle[0], 100);
  EXPECT_LT(view_angle[0], 179);
  // The ring in one saturated hue (orange-red at this step).
  // Still faint at this step, so it shows as a warm tint over the pink sky.
  auto ring = [](int r, int g, int b) { return r > 220 && g < 210 && r - b > 40; };
  EXPECT_GT(count(img, 0, 0, 800, 608, ring), 1500);
  // Turned more than half-way: the ground shows in the upper half of the screen.
  auto ground = [](int r, int g, int b) { return g > 140 && r < 110 && b > 120 && b < 200; };
  EXPECT_GT(count(img, 0, 0, 800, 250, ground), 5000);
}

TEST_F(OsvikShots, TheFinaleDarkensTheViewBesideTheSecretItem) {
  QLMR_NEED_SUITE_WINDOW(skip_);
  ASSERT_TRUE(fx::start(room_get_index("rOsvik_02")));
  fx::step(2);
  auto before = shoot("osvik_02_before");
  kid()->x = 3160;
  kid()->y = 500;
  fx::step(2);
  kid()->x = 2960;
  kid()->y = 150;
  lookAt(2400);
  fx::step(40);
  lookAt(2400);
  auto img = shoot("osvik_finale");
  ASSERT_TRUE(instance_exists<objOsvik_Vignette>());
  ASSERT_TRUE(instance_exists<objOsvik_VashmereSecretItem>());
  // The item shines in its glow near (2912 - 2400, 48).
  auto glow = [](int r, int g, int b) { return r > 235 && g > 225 && b > 140; };
  EXPECT_GT(count(img, 440, 0, 590, 110, glow), 3000);
  // The sky is darker than before the finale.
  auto paleSky = [](int r, int g, int b) { return r > 230 && g > 205 && b > 220; };
  EXPECT_GT(count(before, 0, 0, 800, 200, paleSky), 30000);
  EXPECT_LT(count(img, 0, 0, 800, 200, paleSky), 3000);
}

}  // namespace

namespace {

using namespace engine;

// Every screen of the three playing rooms draws its ground and its sky: no
// screen is left bare or drawn from the wrong sheet.
class OsvikScreens : public stageshots::ShotTest {
 protected:
  void SetUp() override {
    ShotTest::SetUp();
    global.gameStarted = 1;
  }
};

TEST_F(OsvikScreens, EveryScreenOfThePlayingRoomsShowsGroundAndSky) {
  QLMR_NEED_SUITE_WINDOW(skip_);
  for (auto [name, screens] : {std::pair{"rOsvik_00", 2}, {"rOsvik_01", 3}, {"rOsvik_02", 5}}) {
    ASSERT_TRUE(fx::start(room_get_index(name)));
    with<objPlayer>([](objPlayer& p) { instance_destroy(&p); });
    fx::step(3);
    for (int k = 0; k < screens; ++k) {
      view_xview[0] = 800.0 * k;
      fx::step();
      view_xview[0] = 800.0 * k;
      auto img = shoot(std::string("osvik_") + name + "_" + std::to_string(k));
      auto ground = [](int r, int g, int b) { return g > 140 && r < 110 && b > 120 && b < 200; };
      auto sky = [](int r, int g, int b) { return r > 220 && g > 190 && b > 210; };
      EXPECT_GT(count(img, 0, 0, 800, 608, ground), 8000) << name << " screen " << k;
      EXPECT_GT(count(img, 0, 0, 800, 608, sky), 8000) << name << " screen " << k;
    }
  }
}

}  // namespace
