#pragma once
// A real window for the contest stages' screenshot tests (needs a display):
// start a room, save a frame, count the pixels of a colour in a box.
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/fixture.h"
#include "engine/gfx/internal.h"
#include "game_shots.h"

namespace stageshots {

class Shots : public gamefx::GameShots {
 protected:
  Shots() : GameShots("stageshots") {}
  // Pixels within 3 of the colour (0xRRGGBB) in each channel, inside the box.
  static int count(const engine::gfx::Image& img, unsigned rgb, int x0, int y0, int x1, int y1) {
    int r = static_cast<int>(rgb >> 16) & 255, g = static_cast<int>(rgb >> 8) & 255, b = static_cast<int>(rgb) & 255;
    int n = 0;
    for (int y = y0; y < y1 && y < img.h; ++y)
      for (int x = x0; x < x1 && x < img.w; ++x) {
        uint32_t p = img.px[static_cast<size_t>(y * img.w + x)];
        if (std::abs(int(p & 255) - r) <= 3 && std::abs(int((p >> 8) & 255) - g) <= 3 &&
            std::abs(int((p >> 16) & 255) - b) <= 3)
          ++n;
      }
    return n;
  }
};

}  // namespace stageshots
