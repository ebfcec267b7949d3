#pragma once
// Saving the next drawn frame for a screenshot test and reading it back.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/fixture.h"
#include "engine/gfx/hooks.h"
#include "engine/gfx/internal.h"

namespace gltest {

// Steps once with the frame saved as <dir>/<name>.png (copied into $QLMR_KEEP_SHOTS when
// set, for looking at it) and loads it.
inline engine::gfx::Image shoot_next_frame(const std::filesystem::path& dir, const std::string& name) {
  using namespace engine;
  const std::filesystem::path file = dir / (name + ".png");
  gfx::window_info().screenshot = file.string();
  gfx::window_info().screenshot_done = false;
  fx::step();
  gfx::window_info().screenshot.clear();
  EXPECT_TRUE(gfx::window_info().screenshot_done) << name;
  if (const char* keep = std::getenv("QLMR_KEEP_SHOTS"))
    std::filesystem::copy_file(file, std::filesystem::path(keep) / (name + ".png"),
                               std::filesystem::copy_options::overwrite_existing);
  gfx::Image img;
  EXPECT_TRUE(gfx::load_png(file.string(), img)) << name;
  return img;
}

}  // namespace gltest
