// The pastel rooms drawn for real (needs a display): the Kid on a sheep in the
// first room with a sign's panel open, a green jet crossing a wall, and the
// secret room's corner rings.
#include "stageflow/stageflow_shots.h"
#include "stages/elbrom/cherries.h"
#include "stages/elbrom/sheep.h"
#include "stages/elbrom/signs.h"
#include "stages/elbrom/waters.h"
#include "gl_window.h"

namespace {

using namespace engine;

using ElbromShots = sfx::StageflowShotTest;

TEST_F(ElbromShots, TheKidRidesASheepBesideAnOpenSign) {
  QLMR_NEED_SUITE_WINDOW(skip_);
  ASSERT_TRUE(play("rPasteloft1"));
  // The lower swaying sheep, stopped, with the first sign moved up beside it.
  auto* sheep = instance_find<objPasteloftSheepSwaying>(1);
  ASSERT_TRUE(sheep);
  sheep->pMag = 0;
  sheep->y = sheep->ystart = 448;
  auto* sign = first<objPasteloftSign>();
  sign->x = 144;
  sign->y = 416;
  objPlayer* k = kid();
  k->x = 152;
  k->y = 448 - 9;
  k->vspeed = 0;
  fx::step(2);
  press(static_cast<int>(global.upButton[0]));
  ASSERT_EQ(sign->showText, 1);
  gfx::Image img = shoot("pastel_sheep_sign");
  // The panel: half-black over the pastel backdrop above the sign; the sheep's white cell under the Kid.
  EXPECT_GT(count(img, 60, 330, 240, 400, 127, 119, 123), 800);
  EXPECT_GT(count(img, 137, 452, 167, 478, 250, 250, 250), 300);
  EXPECT_GT(count(img, 140, 410, 165, 450, 32, 64, 255) + count(img, 140, 410, 165, 450, 0, 0, 255), 0);
}

TEST_F(ElbromShots, AGreenJetCrossesAWall) {
  QLMR_NEED_SUITE_WINDOW(skip_);
  ASSERT_TRUE(play("rPasteloft1"));
  // The room's slowing jet, set going down the pocket wall.
  auto* j = instance_create<objPastelGreenWaterSpecial>(672, 400);
  j->image_yscale = 2;
  j->pDir = 1;
  fx::step(3);
  gfx::Image img = shoot("pastel_green_jet");
  // The jet's green over the wall's cells (water lets what it covers show),
  // and the wall's tiles still bare below it.
  EXPECT_GT(count(img, 676, 410, 700, 460, 145, 226, 184), 800);
  EXPECT_GT(count(img, 676, 500, 700, 540, 215, 184, 240), 200);
}

TEST_F(ElbromShots, TheSecretRoomsCornerRingsBreatheOpen) {
  QLMR_NEED_SUITE_WINDOW(skip_);
  ASSERT_TRUE(play("rPasteloftSecret"));
  fx::step(60);  // about half-way out
  gfx::Image img = shoot("pastel_secret_rings");
  // Cherry pink in every corner quarter-disc, none in the middle of the room.
  for (auto [x0, y0] : {std::pair{0, 0}, {700, 0}, {0, 508}, {700, 508}})
    EXPECT_GT(count(img, x0, y0, x0 + 100, y0 + 100, 255, 171, 195), 40) << x0 << "," << y0;
  EXPECT_EQ(count(img, 350, 150, 450, 250, 255, 171, 195), 0);
}

}  // namespace
