// Pictures of the doors: a floor with a panel open, the elevator's menu and the star
// floor, drawn by the real renderer in a hidden window (skipped without a display).
#include <cstdlib>

#include "doors_fixture.h"
#include "engine/gfx/hooks.h"
#include "engine/gfx/internal.h"
#include "frame/globals.h"

using namespace engine;

namespace {

struct Rgb {
  int r, g, b;
};

class DoorScreens : public doorsfx::DoorsTest {
 protected:
  void SetUp() override {
    if (!std::getenv("DISPLAY") || !gfx::window_open(800, 608, true)) GTEST_SKIP() << "no display";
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

TEST_F(DoorScreens, FloorWithItsDoorsAndOnePanelOpen) {
  int fl = floorRoom("fxShotFloor6", rLobbyFloor6, 1120, 800, 752);
  ASSERT_TRUE(playAt(fl, 497, 743));
  look(296, 496);
  fx::step(15);
  gfx::Image img = shot();
  // Doors 0 to 2 (x 336, 496, 656) stand on the floor in the door's colour.
  for (double dx : {336.0, 496.0, 656.0})
    EXPECT_GT(count(img, static_cast<int>((dx - 296 - 10) * 2), (740 - 496) * 2, static_cast<int>((dx - 296 + 10) * 2),
                    (750 - 496) * 2, stageDoor, 24),
              100)
        << dx;
  // The panel over door 1: dark fill with pale text, above the door's top (704).
  int px = (496 - 296) * 2, top = (704 - 496) * 2;
  EXPECT_GT(count(img, px - 60, top - 120, px + 60, top - 20, navy, 30), 800);
  EXPECT_GT(count(img, px - 100, top - 130, px + 100, top - 16, pale, 40), 60);
  // No panel over door 2, where nobody stands.
  int qx = (656 - 296) * 2;
  EXPECT_LT(count(img, qx - 40, top - 120, qx + 40, top - 20, navy, 30), 50);
}

TEST_F(DoorScreens, ElevatorMenu) {
  int fl = floorRoom("fxShotElevator", rLobbyFloor6, 1120, 800, 752);
  ASSERT_TRUE(playAt(fl, 145, 743));
  global.totalSecretsFound = 3;
  look(0, 496);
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

TEST_F(DoorScreens, StarFloorDoors) {
  int fl = fx::room("fxShotStarFloor", [](RoomDef& r) {
    r.width = 1392;
    r.height = 1600;
    r.colour = make_colour_rgb(26, 20, 60);
    r.views_enabled = true;
    r.views[0].visible = true;
    r.views[0].wview = 400;
    r.views[0].hview = 304;
    r.views[0].wport = 800;
    r.views[0].hport = 608;
    sfroom::blockRow(r, 0, 1488, 44);
    placeHubDoors(r, rStarFloor);
  });
  ASSERT_TRUE(playAt(fl, 561, 1479));
  global.totalStagesCleared = 7;
  global.crystalStar[0] = 1;
  look(380, 1264);
  fx::step(15);
  gfx::Image img = shot();
  // Star door 1 open (its panel up), star door 2 locked and greyed.
  Rgb starDoor{0x5a, 0x4a, 0xb0};
  EXPECT_GT(count(img, (560 - 380 - 20) * 2, (1430 - 1264) * 2, (560 - 380 + 20) * 2, (1480 - 1264) * 2, starDoor, 30),
            500);
  EXPECT_GT(count(img, (560 - 380 - 60) * 2, (1300 - 1264) * 2, (560 - 380 + 60) * 2, (1418 - 1264) * 2, navy, 30), 500);
}

}  // namespace
