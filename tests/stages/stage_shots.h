#pragma once
// Stage rooms drawn for real (needs a display): a window, the next frame saved
// as a PNG and loaded back, and pixel counts over parts of it.
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/fixture.h"
#include "engine/gfx/hooks.h"
#include "engine/gfx/internal.h"
#include "frame_shot.h"
#include "frame/globals.h"
#include "player/objPlayer.h"

namespace stageshots {

// Keeps the Kid still at (x, y) for `steps` steps, so a view and its culling
// settle round him there.
inline void holdKid(double x, double y, int steps) {
  for (int i = 0; i < steps; ++i) {
    if (auto* k = engine::first<objPlayer>()) {
      k->x = x;
      k->y = y;
      k->vspeed = 0;
    }
    fx::step();
  }
}

class ShotTest : public fx::EngineTest {
 protected:
  void SetUp() override {
    fx::EngineTest::SetUp();
    global = Globals{};
    // Suite, test and process in the name: tests of one name in two suites run side by side
    // under ctest, and one's tear-down must not take the other's frames away.
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir_ = std::filesystem::temp_directory_path() / ("qlmr_stageshots_" + std::string(info->test_suite_name()) + "_" +
                                                     info->name() + "_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_);
    engine::gfx::reset();
    if (!std::getenv("DISPLAY") || !engine::gfx::window_open(800, 608, true)) skip_ = true;
  }
  void TearDown() override {
    if (!skip_) engine::gfx::window_close();
    engine::gfx::reset();
    std::filesystem::remove_all(dir_);
    fx::EngineTest::TearDown();
  }
  // Saves the next frame as <name>.png (kept in $QLMR_KEEP_SHOTS when set) and loads it.
  engine::gfx::Image shoot(const std::string& name) {
    return gltest::shoot_next_frame(dir_, name);
  }
  // Pixels inside the box for which `keep(r, g, b)` holds.
  template <class F>
  static int count(const engine::gfx::Image& img, int x0, int y0, int x1, int y1, F keep) {
    int n = 0;
    // A box may reach past the picture's edges: only the part inside counts.
    for (int y = std::max(y0, 0); y < y1 && y < img.h; ++y)
      for (int x = std::max(x0, 0); x < x1 && x < img.w; ++x) {
        uint32_t p = img.px[static_cast<size_t>(y * img.w + x)];
        if (keep(int(p & 255), int((p >> 8) & 255), int((p >> 16) & 255))) ++n;
      }
    return n;
  }
  bool skip_ = false;
  std::filesystem::path dir_;
};

}  // namespace stageshots
