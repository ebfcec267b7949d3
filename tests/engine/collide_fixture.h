#pragma once
// Test sprites for the collision tests: a table swapped in for the loaded assets.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/collide/collide.h"
#include "engine/fixture.h"

namespace collide_test {

enum Spr {
  kBlock = 90000,  // 32x32, origin 0,0, full rectangle
  kKid,            // 11x21, origin 5,12: 5 left and right of x, 12 above and 8 below y
  kSpikeUp,        // 32x32 spike shapes, origin 0,0
  kSpikeDown,
  kSpikeLeft,
  kSpikeRight,
  kMiniUp,  // 16x16
  kEllipse,  // 16x8
  kDiamond,  // 9x9
  kSlopeDL,  // 8x8 slopes
  kSlopeDR,
  kSlopeUL,
  kSlopeUR,
  kNone,
  kBoxed,         // 32x32 image, box 8..23 x 4..27
  kCentred,       // 32x16, origin 16,8
  kPrecise,       // 4x4, two frames with their own masks
  kPreciseUnion,  // the same pixels, one shared mask
  kPreciseEmpty,  // precise without pixel data: falls back to the box
  kDot,           // 2x2, origin 1,1
  kHoles,         // 150x40 precise, origin 70,20: stripes with gaps, rows longer than a 64-bit word
};

inline std::map<int, engine::SpriteAsset>& table() {
  static std::map<int, engine::SpriteAsset> t = [] {
    std::map<int, engine::SpriteAsset> m;
    auto add = [&](int id, int w, int h, double ox, double oy, engine::MaskKind k) -> engine::SpriteAsset& {
      engine::SpriteAsset s;
      s.name = "test" + std::to_string(id);
      s.width = w, s.height = h, s.xorig = ox, s.yorig = oy, s.mask = k;
      s.bbox_left = 0, s.bbox_top = 0, s.bbox_right = w - 1, s.bbox_bottom = h - 1;
      return m[id] = s;
    };
    using K = engine::MaskKind;
    add(kBlock, 32, 32, 0, 0, K::Rect);
    add(kKid, 11, 21, 5, 12, K::Rect);
    add(kSpikeUp, 32, 32, 0, 0, K::SpikeUp);
    add(kSpikeDown, 32, 32, 0, 0, K::SpikeDown);
    add(kSpikeLeft, 32, 32, 0, 0, K::SpikeLeft);
    add(kSpikeRight, 32, 32, 0, 0, K::SpikeRight);
    add(kMiniUp, 16, 16, 0, 0, K::SpikeUp);
    add(kEllipse, 16, 8, 0, 0, K::Ellipse);
    add(kDiamond, 9, 9, 0, 0, K::Diamond);
    add(kSlopeDL, 8, 8, 0, 0, K::SlopeDL);
    add(kSlopeDR, 8, 8, 0, 0, K::SlopeDR);
    add(kSlopeUL, 8, 8, 0, 0, K::SlopeUL);
    add(kSlopeUR, 8, 8, 0, 0, K::SlopeUR);
    add(kNone, 32, 32, 0, 0, K::None);
    auto& b = add(kBoxed, 32, 32, 0, 0, K::Box);
    b.bbox_left = 8, b.bbox_top = 4, b.bbox_right = 23, b.bbox_bottom = 27;
    add(kCentred, 32, 16, 16, 8, K::Rect);
    // Frame 0: the top-left pixel; frame 1: the bottom row.
    std::vector<unsigned char> f0(16, 0), f1(16, 0);
    f0[0] = 1;
    for (int i = 12; i < 16; ++i) f1[static_cast<size_t>(i)] = 1;
    auto& p = add(kPrecise, 4, 4, 0, 0, K::Precise);
    p.frames = 2;
    p.separate_masks = true;
    p.pixels = {f0, f1};
    auto& u = add(kPreciseUnion, 4, 4, 0, 0, K::Precise);
    u.frames = 2;
    u.pixels = {f0, f1};
    add(kPreciseEmpty, 6, 6, 0, 0, K::Precise);
    add(kDot, 2, 2, 1, 1, K::Rect);
    std::vector<unsigned char> holes(150 * 40, 0);
    for (int j = 0; j < 40; ++j)
      for (int i = 0; i < 150; ++i)
        holes[static_cast<size_t>(j * 150 + i)] = (i * 7 + j * 3) % 11 < 4 && i % 64 != 63 && j != 17;
    auto& h = add(kHoles, 150, 40, 70, 20, K::Precise);
    h.pixels = {holes};
    return m;
  }();
  return t;
}

inline const engine::SpriteAsset* source(int id) {
  auto it = table().find(id);
  return it == table().end() ? engine::sprite_asset(id) : &it->second;
}

class SpriteTable : public ::testing::Test {
 protected:
  void SetUp() override { old_ = engine::collide::set_sprite_source(&source); }
  void TearDown() override { engine::collide::set_sprite_source(old_); }
  engine::collide::SpriteSource old_ = nullptr;
};

// The test sprites, and a world reset before and after each test.
class WorldTable : public SpriteTable {
 protected:
  void SetUp() override {
    SpriteTable::SetUp();
    fx::reset();
  }
  void TearDown() override {
    fx::reset();
    SpriteTable::TearDown();
  }
};

}  // namespace collide_test
