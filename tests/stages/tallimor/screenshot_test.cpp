// The stage drawn for real (needs a display): the course's first screens under
// the sky with clouds and hills, and the boss room's darkness with a split worm.
#include <cstdlib>
#include <filesystem>

#include "engine/gfx/hooks.h"
#include "engine/gfx/internal.h"
#include "stages/tallimor/boss.h"
#include "stages/tallimor/blocks.h"
#include "stages/tallimor/camera.h"
#include "tests/game_fixture.h"
#include "gl_window.h"

namespace {

using namespace engine;

// Runs the game in a real window, saves a frame as a PNG, reads it back and counts pixels near an
// expected colour inside a rectangle. Each test starts a room, moves the Kid or the boss into
// place, steps until the scene is ready and only then takes its picture. The thresholds ask for
// enough matching pixels, not for an exact image. Without a display the skip flag is set and
// handed to the macro that opens each test.
class TallimorShots : public gamefx::GameTest {
 protected:
  TallimorShots() : GameTest("tallimor_shots") {}
  void SetUp() override {
    GameTest::SetUp();
    gfx::reset();
    // The test for DISPLAY comes first, so no window is attempted without one; a window that fails
    // to open sets the same flag.
    if (!std::getenv("DISPLAY") || !gfx::window_open(800, 608, true)) skip_ = true;
  }
  void TearDown() override {
    // Closes only a window that was opened, and before the graphics state is reset.
    if (!skip_) gfx::window_close();
    gfx::reset();
    GameTest::TearDown();
  }
  gfx::Image shoot(const std::string& name) {
    // The path is a request that the next step fulfils, so a picture costs one game step and shows
    // the state after it. Clearing the path afterwards keeps later steps from being captured too.
    gfx::window_info().screenshot = (dir_ / (name + ".png")).string();
    gfx::window_info().screenshot_done = false;
    fx::step();
    gfx::window_info().screenshot.clear();
    EXPECT_TRUE(gfx::window_info().screenshot_done) << name;
    if (const char* keep = std::getenv("QLMR_KEEP_SHOTS"))
      std::filesystem::copy_file(dir_ / (name + ".png"), std::filesystem::path(keep) / (name + ".png"),
                                 std::filesystem::copy_options::overwrite_existing);
    gfx::Image img;
    gfx::load_png((dir_ / (name + ".png")).string(), img);
    return img;
  }
  // Counts pixels whose three channels each lie within tol of the target, ends included: 56 with
  // tol 12 accepts 44 to 68. The right and bottom edges are exclusive and are cut to the image
  // size.
  static int count(const gfx::Image& img, int r, int g, int b, int x0, int y0, int x1, int y1, int tol = 3) {
    int n = 0;
    for (int y = y0; y < y1 && y < img.h; ++y)
      for (int x = x0; x < x1 && x < img.w; ++x) {
        // Red is in the lowest byte, then green, then blue; the top byte is ignored.
        uint32_t p = img.px[static_cast<size_t>(y * img.w + x)];
        if (std::abs(int(p & 255) - r) <= tol && std::abs(int((p >> 8) & 255) - g) <= tol &&
            std::abs(int((p >> 16) & 255) - b) <= tol)
          ++n;
      }
    return n;
  }
  bool skip_ = false;
};

TEST_F(TallimorShots, CourseStartsUnderTheSkyWithCloudsAndHills) {
  QLMR_NEED_SUITE_WINDOW(skip_);
  ASSERT_TRUE(fx::start(room_get_index("rTallimorStage1")));
  fx::step();
  objPlayer* kid = first<objPlayer>();
  ASSERT_NE(kid, nullptr);
  // A little way in, so the first hill comes into view.
  kid->x = 700;
  kid->y = 1075;
  kid->frozen = 1;
  fx::step(40);
  auto img = shoot("tallimor_course_start");
  ASSERT_GT(img.w, 0);
  // The course is 1216 high, so a view top of 608 is its lower screen.
  EXPECT_EQ(view_yview[0], 608);
  EXPECT_GT(count(img, 56, 112, 248, 0, 0, 800, 400, 12), 40000) << "the sky";
  EXPECT_GT(count(img, 255, 255, 255, 0, 0, 800, 300, 8), 500) << "a cloud";
  EXPECT_GT(count(img, 0x30, 0xa0, 0x40, 0, 300, 800, 608, 12), 2000) << "a hill";
}

TEST_F(TallimorShots, UpperPlatformShowsTheBigSign) {
  QLMR_NEED_SUITE_WINDOW(skip_);
  ASSERT_TRUE(fx::start(room_get_index("rTallimorStage1")));
  fx::step();
  objPlayer* kid = first<objPlayer>();
  ASSERT_NE(kid, nullptr);
  kid->x = 2780;
  kid->y = 247;
  kid->frozen = 1;
  fx::step(60);
  auto img = shoot("tallimor_big_sign");
  ASSERT_GT(img.w, 0);
  // Room coordinates become picture coordinates by subtracting the view's corner. The 64 by 64
  // square holds 4096 pixels, so the threshold asks for nearly half in the sign's colour.
  int sx = static_cast<int>(2688 - view_xview[0]), sy = static_cast<int>(192 - view_yview[0]);
  EXPECT_GT(count(img, 0xc0, 0x80, 0x40, sx, sy, sx + 64, sy + 64, 24), 2000) << "the sign over the platform";
}

TEST_F(TallimorShots, MinibossArenaWithItsWallsClosed) {
  QLMR_NEED_SUITE_WINDOW(skip_);
  ASSERT_TRUE(fx::start(room_get_index("rTallimorStage1")));
  fx::step();
  objPlayer* kid = first<objPlayer>();
  ASSERT_NE(kid, nullptr);
  kid->x = 7376;
  kid->y = 1075;
  kid->frozen = 1;
  fx::step(3);  // the camera wakes the far end of the course first
  // Stops here if the walls never closed, so that a later colour failure points at the drawing.
  ASSERT_EQ(instance_number<objTallimorShinyBlock2>(), 12);
  kid->x = 7440;
  fx::step(40);
  auto img = shoot("tallimor_arena");
  ASSERT_GT(img.w, 0);
  double vx = view_xview[0], vy = view_yview[0];
  // Both walls, three bricks high, in the shiny bricks' colour.
  for (double wx : {7200.0, 7712.0}) {
    // Each wall is sampled as a strip 32 wide and 96 high, 3072 pixels, of which just under half
    // must match.
    int sx = static_cast<int>(wx - vx), sy = static_cast<int>(992 - vy);
    EXPECT_GT(count(img, 0xd0, 0x80, 0x20, sx, sy, sx + 32, sy + 96, 24), 1500) << wx;
  }
}

TEST_F(TallimorShots, BossRoomIsDarkButTheSplitWormStaysBright) {
  QLMR_NEED_SUITE_WINDOW(skip_);
  ASSERT_TRUE(fx::start(room_get_index("rTallimorBoss")));
  fx::step();
  auto* head = instance_create<objTallimorBoss>(620, 240);
  head->initialWorm = 1;
  head->speed = 0;
  head->gravity = 0;
  fx::step();
  ASSERT_EQ(head->body.size(), 25u);
  // A segment from the middle of the body loses its hp; after the next step there are two heads.
  static_cast<objTallimorBossBody*>(find_instance(head->body[10]))->hp = 0;
  fx::step();
  EXPECT_EQ(instance_number<objTallimorBoss>(), 2);
  // Applies to both heads, since the one born from the split has not been stopped yet.
  with<objTallimorBoss>([](objTallimorBoss& w) {
    w.speed = 0;
    w.gravity = 0;
    w.mode = -1;  // hold still for the picture
  });
  auto img = shoot("tallimor_boss_split");
  ASSERT_GT(img.w, 0);
  // The walls far from the Kid lie in darkness; the worm's colours are drawn after it.
  EXPECT_GT(count(img, 0, 0, 0, 700, 0, 800, 200, 40), 10000) << "darkness";
  EXPECT_GT(count(img, 0xb0, 0x40, 0x90, 0, 0, 800, 608, 40), 300) << "a bright segment";
}

}  // namespace
