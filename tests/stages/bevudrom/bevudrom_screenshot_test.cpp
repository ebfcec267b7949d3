// The time-block stage drawn for real (needs a display): the end button's room
// after the shot, its backdrop drained of its tint and the thwomp falling over
// the Kid frozen beside the button.
#include <cstdlib>
#include <string>

#include "assets/rooms.h"
#include "engine/gfx/hooks.h"
#include "engine/gfx/internal.h"
#include "frame_shot.h"
#include "frame/globals.h"
#include "game_shots.h"
#include "gl_window.h"
#include "player/objPlayer.h"
#include "stages/bevudrom/objects.h"

namespace {

using namespace engine;

class BevuDromShots : public gamefx::GameShots {
 protected:
  BevuDromShots() : gamefx::GameShots("bevudrom_shots") {}
  static uint32_t at(const gfx::Image& img, int x, int y) { return img.px[static_cast<size_t>(y * img.w + x)]; }
  static int red(uint32_t p) { return int(p & 255); }
  static int blue(uint32_t p) { return int((p >> 16) & 255); }
};

TEST_F(BevuDromShots, ButtonRoomTurnsGreyAndTheThwompFalls) {
  QLMR_NEED_SUITE_WINDOW(skip_);
  ASSERT_TRUE(fx::start(rBevuDromStage13));
  objPlayer* kid = first<objPlayer>();
  ASSERT_NE(kid, nullptr);
  kid->x = 690;
  kid->y = 503;
  fx::step(2);
  // The middle lane, open and clear of stones, shows only the backdrop.
  const int bx = 560, by = 256;
  gfx::Image before = shoot("bevudrom_13_before");
  ASSERT_GT(before.w, 0);
  EXPECT_LT(red(at(before, bx, by)), blue(at(before, bx, by))) << "tinted toward cyan";
  instance_create<objBullet>(kid->x + 10, kid->y - 4);
  fx::step(520);
  ASSERT_NE(first<objBevuDromThwompWarp>(), nullptr);
  gfx::Image after = shoot("bevudrom_13_thwomp");
  // Saturation 0: the picture's own warm colour shows, the cyan tint is gone.
  EXPECT_GT(red(at(after, bx, by)), blue(at(after, bx, by)));
  // The thwomp stands over x 640 to 735, its top now below the ceiling; the
  // same place was wall before.
  const auto* t = first<objBevuDromThwompWarp>();
  const int ty = static_cast<int>(t->y) + 40;
  ASSERT_GT(ty, 0);
  EXPECT_NE(at(after, 688, ty), at(before, 688, ty));
  EXPECT_EQ(first<objPlayer>()->frozen, 1);
}

}  // namespace
