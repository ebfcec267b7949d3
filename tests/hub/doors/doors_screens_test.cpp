// Pictures of the doors: a floor with a panel open, the elevator's menu and the star
// floor, drawn by the real renderer in a hidden window (skipped without a display).
#include <cstdlib>

#include "doors_fixture.h"
#include "engine/gfx/hooks.h"
#include "engine/gfx/internal.h"
#include "frame/globals.h"
#include "gl_window.h"

using namespace engine;

namespace {

struct Rgb {
  int r, g, b;
};

class DoorScreens : public doorsfx::DoorsTest {
 protected:
  void SetUp() override {
    QLMR_NEED_WINDOW(gltest::open([] { return gfx::window_open(800, 608, true); }));
    opened_ = true;
    doorsfx::DoorsTest::SetUp();
    gfx::reset();
  }
  void TearDown() override {
    if (!opened_) return;
    doorsfx::DoorsTest::TearDown();
    gfx::reset();
    gfx::window_close();
  }
  gfx::Image shot() {
    gfx::Image img;
    EXPECT_TRUE(gfx::read_window_pixels(img) || gfx::read_surface_pixels(gfx::app_surface_index(), img));
    if (const char* dir = std::getenv("QLMR_TEST_DUMP"))
      gfx::write_png(std::string(dir) + "/" + ::testing::UnitTest::GetInstance()->current_test_info()->name() +
                         std::to_string(n_++) + ".png",
                     img);
    return img;
  }
  static Rgb at(const gfx::Image& img, int x, int y) {
    uint32_t p = img.px[static_cast<size_t>(y * img.w + x)];
    return {static_cast<int>(p & 255), static_cast<int>((p >> 8) & 255), static_cast<int>((p >> 16) & 255)};
  }
  static bool near(Rgb a, Rgb b, int tol = 16) {
    return std::abs(a.r - b.r) <= tol && std::abs(a.g - b.g) <= tol && std::abs(a.b - b.b) <= tol;
  }
  // Pixels of the window's rectangle that are near a colour.
  static int count(const gfx::Image& img, int x0, int y0, int x1, int y1, Rgb c, int tol = 16) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) n += near(at(img, x, y), c, tol);
    return n;
  }
  // Shows the room from (vx, vy) at the hub's doubled scale.
  static void look(double vx, double vy) {
    view_xview[0] = vx;
    view_yview[0] = vy;
  }
  bool opened_ = false;
  int n_ = 0;
  const Rgb navy{20, 24, 46}, pale{245, 255, 232}, stageDoor{0x8a, 0x5a, 0x3c};
};

// Screen pixel of a room point under view 0 at the hub's doubled scale.
int sx(double x) { return static_cast<int>((x - view_xview[0]) * 2); }
int sy(double y) { return static_cast<int>((y - view_yview[0]) * 2); }

TEST_F(DoorScreens, FloorWithItsDoorsAndOnePanelOpen) {
  ASSERT_TRUE(play("rLobbyFloor6"));
  ASSERT_TRUE(stepUntil([&] { return hubPlayer() != nullptr; }, 5));
  hubPlayer()->x = 497;
  fx::step(30);
  gfx::Image img = shot();
  // Doors 0 to 2 (x 336, 496, 656) stand on the floor in wood.
  for (double dx : {336.0, 496.0, 656.0})
    EXPECT_GT(count(img, sx(dx - 10), sy(730), sx(dx + 10), sy(745), stageDoor, 30), 100) << dx;
  // The panel over door 1, darker than the wall and with pale text, above the door's
  // top (704); none over door 2, where nobody stands.
  auto panelInk = [&](double dx, Rgb c, int tol) { return count(img, sx(dx - 50), sy(640), sx(dx + 50), sy(696), c, tol); };
  EXPECT_GT(panelInk(496, navy, 12), panelInk(656, navy, 12) + 1500);
  EXPECT_GT(panelInk(496, pale, 40), 60);
  EXPECT_LT(panelInk(656, pale, 40), 10);
}

TEST_F(DoorScreens, ElevatorMenu) {
  ASSERT_TRUE(play("rLobbyReception"));
  ASSERT_TRUE(stepUntil([&] { return hubPlayer() != nullptr; }, 5));
  global.totalSecretsFound = 3;
  global.totalStagesCleared = 6;
  fx::step(5);
  up();
  fx::step(20);
  press(40);
  fx::step(2);
  gfx::Image img = shot();
  // The box covers the middle of the screen, with pale rows and one highlighted row.
  EXPECT_GT(count(img, 300, 200, 500, 400, navy, 40), 20000);
  EXPECT_GT(count(img, 280, 150, 520, 480, pale, 40), 300);
  EXPECT_GT(count(img, 280, 150, 520, 480, Rgb{240, 187, 65}, 40), 60);
}

TEST_F(DoorScreens, StarFloor) {
  ASSERT_TRUE(play("rStarFloor"));
  ASSERT_TRUE(stepUntil([&] { return hubPlayer() != nullptr; }, 5));
  global.totalStagesCleared = 7;
  global.crystalStar[0] = 1;
  global.crystalStar[3] = 1;
  // The lowest tier: star door 1 open, its panel up.
  hubPlayer()->x = 561;
  fx::step(30);
  gfx::Image low = shot();
  Rgb starDoor{0x6a, 0x58, 0xc8};
  EXPECT_GT(count(low, sx(560 - 15), sy(1440), sx(560 + 15), sy(1480), starDoor, 30), 400);
  EXPECT_GT(count(low, sx(560 - 40), sy(1360), sx(560 + 40), sy(1390), navy, 30), 500);
  // The top tier: the final door shut under its slots, two of six stars lit.
  hubPlayer()->x = 697;
  hubPlayer()->y = 215;
  fx::step(40);
  gfx::Image top = shot();
  EXPECT_GT(count(top, sx(696 - 20), sy(150), sx(696 + 20), sy(220), Rgb{112, 92, 36}, 40), 300);  // greyed gold
  EXPECT_GT(count(top, sx(696 - 140), sy(85), sx(696 + 140), sy(125), Rgb{128, 224, 255}, 40), 40);
}

// A star door's ride zooms in and wipes the screen with stars instead of bubbles.
TEST_F(DoorScreens, StarDoorWipesWithStars) {
  ASSERT_TRUE(play("rStarFloor"));
  ASSERT_TRUE(stepUntil([&] { return hubPlayer() != nullptr; }, 5));
  global.totalStagesCleared = 5;
  hubPlayer()->x = 561;
  fx::step(30);
  up();
  fx::step(100);  // the wipe began at +90
  gfx::Image mid = shot();
  int wiped = count(mid, 0, 0, 800, 608, navy, 6);
  fx::step(40);
  gfx::Image covered = shot();
  // The stars spread from the player over the view.
  EXPECT_GT(count(covered, 0, 0, 800, 608, navy, 6), wiped + 20000);
}

}  // namespace
