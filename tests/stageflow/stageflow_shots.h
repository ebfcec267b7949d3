#pragma once
// A stage room started as in play and drawn for real (needs a display): the next
// frame saved as a PNG and loaded back, and pixel counts over parts of it.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/gfx/hooks.h"
#include "engine/gfx/internal.h"
#include "frame_shot.h"
#include "stageflow/stageflow_fixture.h"

namespace sfx {

class StageflowShotTest : public StageflowTest {
 protected:
  void SetUp() override {
    StageflowTest::SetUp();
    engine::gfx::reset();
    if (!std::getenv("DISPLAY") || !engine::gfx::window_open(800, 608, true)) skip_ = true;
  }
  void TearDown() override {
    if (!skip_) engine::gfx::window_close();
    engine::gfx::reset();
    StageflowTest::TearDown();
  }
  // Draws the next frame into <name>.png (kept in $QLMR_KEEP_SHOTS when set) and reads it back.
  engine::gfx::Image shoot(const std::string& name) {
    return gltest::shoot_next_frame(dir_, name);
  }
  // Pixels in the box whose colour is within 12 of (r, g, b).
  static int count(const engine::gfx::Image& img, int x0, int y0, int x1, int y1, int r, int g, int b) {
    int n = 0;
    for (int y = std::max(0, y0); y < y1 && y < img.h; ++y)
      for (int x = std::max(0, x0); x < x1 && x < img.w; ++x) {
        uint32_t p = img.px[static_cast<size_t>(y * img.w + x)];
        if (std::abs(int(p & 255) - r) <= 12 && std::abs(int((p >> 8) & 255) - g) <= 12 &&
            std::abs(int((p >> 16) & 255) - b) <= 12)
          ++n;
      }
    return n;
  }
  bool skip_ = false;
};

}  // namespace sfx
