// rGesk4 drawn for real: the wall tiles of the stage's sheet over the solid
// blocks, its pale spikes, and the blue and green pastel killers on theirs.
#include "gl_window.h"
#include "stages/plim/stage_shots.h"

namespace {

using namespace engine;

class GeskShots : public stageshots::Shots {};

TEST_F(GeskShots, Room4ShowsItsTilesSpikesAndPastelKillers) {
  QLMR_NEED_SUITE_WINDOW(skip_);
  ASSERT_TRUE(fx::start(room_get_index("rGesk4")));
  fx::step(5);
  auto img = shoot("gesk4");
  ASSERT_GT(img.w, 0);
  constexpr unsigned kTile = 0x8a7a9c, kSpike = 0xf0c8e8, kBlue = 0x9cc8ff, kGreen = 0xa8f0b0;
  // The left wall (64..96, 64..544) and the floor are tiled.
  EXPECT_GT(count(img, kTile, 64, 96, 96, 512), 400);
  EXPECT_GT(count(img, kTile, 96, 512, 704, 544), 4000);
  // The passage row at the top right is open beyond the block (704, 96).
  EXPECT_LT(count(img, kTile, 740, 100, 800, 124), 50);
  // Pale spikes on the floor at (480..576, 480).
  EXPECT_GT(count(img, kSpike, 480, 480, 576, 512), 600);
  // Blue killers on (288, 384) and (224, 448); green ones on (176, 96) and (448, 384).
  for (auto [x, y] : {std::pair{288, 384}, std::pair{224, 448}}) EXPECT_GT(count(img, kBlue, x, y, x + 32, y + 32), 150);
  for (auto [x, y] : {std::pair{176, 96}, std::pair{448, 384}}) EXPECT_GT(count(img, kGreen, x, y, x + 32, y + 32), 150);
  // No pastel colour anywhere else on a plain spike.
  EXPECT_LT(count(img, kBlue, 480, 480, 576, 512), 10);
}

}  // namespace
