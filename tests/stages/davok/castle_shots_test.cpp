// The castle drawn for real: the picture breaking up in the glitch countdown,
// and the item room under its flickering darkness.
#include "assets/rooms.h"
#include "player/objPlayer.h"
#include "stages/davok/itemroom.h"
#include "stages/stage_shots.h"
#include "gl_window.h"

namespace {

using namespace engine;

class DavokShots : public stageshots::ShotTest {};

// Bright red in the picture: the split channels of the glitch.
bool redFringe(int r, int g, int b) { return r > 150 && g < 90 && b < 90; }

TEST_F(DavokShots, GlitchBreaksThePictureMidCountdown) {
  QLMR_NEED_SUITE_WINDOW(skip_);
  ASSERT_TRUE(fx::start(DAVOKEndGray));
  fx::step(2);
  auto before = shoot("castle_end_gray");
  first<objPlayer>()->x = 400;
  first<objPlayer>()->y = 112;
  fx::step(90);
  auto mid = shoot("castle_glitch_mid");
  ASSERT_EQ(mid.w, 800);
  // The gray hall has no strong red; the glitch splits the channels and adds noise.
  EXPECT_LT(count(before, 0, 0, 800, 608, redFringe), 200);
  int differ = 0;
  for (size_t i = 0; i < mid.px.size() && i < before.px.size(); ++i)
    if (mid.px[i] != before.px[i]) ++differ;
  EXPECT_GT(differ, 800 * 608 / 4) << "most of the picture is disturbed";
}

TEST_F(DavokShots, ItemRoomLiesUnderItsDarkness) {
  QLMR_NEED_SUITE_WINDOW(skip_);
  ASSERT_TRUE(fx::start(DAVOKItem));
  auto* dark = first<DAVOKLightItem>();
  ASSERT_NE(dark, nullptr);
  fx::step(3);
  dark->image_alpha = 0;
  auto lit = shoot("castle_item_lit");
  dark->image_alpha = 0.29;
  auto dim = shoot("castle_item_dark");
  auto bright = [](int r, int g, int b) { return r + g + b > 120; };
  int a = count(lit, 0, 0, 800, 608, bright), d = count(dim, 0, 0, 800, 608, bright);
  EXPECT_GT(a, 20000) << "walls and spikes show";
  EXPECT_LT(d, a) << "darker under the overlay";
  EXPECT_GT(d, a / 4) << "but still a room, not black";
}

}  // namespace
