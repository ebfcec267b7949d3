#include <gtest/gtest.h>

#include "engine/assets/assets.h"

// The manifests built into the program parse, and every generated id names the
// entry it was generated for.
TEST(Assets, ManifestsLoadAndIdsMatchNames) {
  std::string err;
  ASSERT_TRUE(engine::assets_load(&err)) << err;
  for (int i = 0; i < engine::sprite_count(); ++i) {
    const auto* s = engine::sprite_asset(i);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(engine::asset_get_index(s->name), i) << s->name;
    EXPECT_GT(s->width, 0) << s->name;
    EXPECT_LE(s->bbox_left, s->bbox_right) << s->name;
  }
  EXPECT_EQ(engine::sprite_asset(-1), nullptr);
  EXPECT_EQ(engine::sprite_asset(engine::sprite_count()), nullptr);
  EXPECT_EQ(engine::asset_get_index("rInit"), 0);
}

TEST(Assets, UnknownNameIsMinusOne) { EXPECT_EQ(engine::asset_get_index("noSuchAssetAnywhere"), -1); }
