// The sixth star room as entered: its camera chain, switch board and killer
// strips, the walker streams filled at room start, and its lasting stars.
#include <gtest/gtest.h>

#include "frame/globals.h"
#include "game_fixture.h"
#include "gimmicks/hazard_spikes.h"
#include "gimmicks/hazard_triggers.h"
#include "player/objPlayer.h"
#include "stageflow/objItems.h"
#include "star/camera.h"
#include "star/enemies6.h"
#include "star/perma_stars.h"
#include "star/towers.h"
#include "stages/elbrom/saves.h"
#include "stages/tallimor/pipes.h"

using namespace engine;

namespace {

class StarRoom6 : public gamefx::GameTest {
 protected:
  StarRoom6() : gamefx::GameTest("star_room6") {}
};

TEST_F(StarRoom6, HoldsItsAnchorsAndFillsTheThreeStreams) {
  global.gameStarted = 1;
  ASSERT_TRUE(fx::start(room_get_index("rStarLevel6")));
  instance_activate_all();
  EXPECT_EQ(room_width, 9000);
  EXPECT_EQ(room_height, 8000);
  EXPECT_EQ(instance_number<objStarCameraArea>(), 10);
  EXPECT_EQ(instance_number<objStarCameraTrigger>(), 26);
  EXPECT_EQ(instance_number<objFreeTrigger>(), 6);
  int hidden = 0;
  with<objKillerBlock>([&](Instance& k) { hidden += k.visible ? 0 : 1; });
  EXPECT_EQ(hidden, 8);
  EXPECT_EQ(instance_number<objPermaSingleJumpStar>(), 3);
  EXPECT_EQ(instance_number<objPermaDoubleJumpStar>(), 4);
  EXPECT_EQ(instance_number<objPermaTripleJumpStar>(), 1);
  // Paths of 1040, 1612 and 1292 pixels at spacings 200, 70 x 3 (the speed cut
  // to a whole number) and 160.
  EXPECT_EQ(instance_number<objStarStage6Enemy>(), 5 + 7 + 8);
  int gated = 0;
  with<objStarStage6Tower>([&](objStarStage6Tower& t) { gated += t.trg == 1 ? 1 : 0; });
  EXPECT_EQ(gated, 5);
  // Twenty towers of the six kinds, all at twice their size, and the pieces around them.
  struct Kind {
    const char* name;
    int index, count;
  } kinds[] = {
      {"towers", objStarStage6Tower::kIndex, 20},     {"aimers", objStarStage6Aimer::kIndex, 4},
      {"octos", objStarStage6Octo::kIndex, 3},        {"spirals", objStarStage6Spiral::kIndex, 4},
      {"blasters", objStarStage6Blaster::kIndex, 4},  {"sprayers", objStarStage6Sprayer::kIndex, 3},
      {"bouncers", objStarStage6Bouncer::kIndex, 2},  {"pipes", objTallimorPipe::kIndex, 3},
      {"removers", objStarStage6ProjectileRemover::kIndex, 2},
      {"deflectors", objStarStage6BouncerDeflector::kIndex, 2},
      {"pastel saves", objPasteloftSave::kIndex, 6},
  };
  for (const auto& k : kinds) EXPECT_EQ(instance_number(k.index), k.count) << k.name;
  with<objStarStage6Tower>([](objStarStage6Tower& t) { EXPECT_EQ(t.image_xscale, 2) << t.x << "," << t.y; });
  int highTrap = 0, fleeting = 0;
  with<objTallimorPipe>([&](objTallimorPipe& p) { highTrap += p.startrap == 10 && p.mask_index == sprNone; });
  with<objPasteloftSave>([&](objPasteloftSave& s) { fleeting += s.starStage6Destroy == 1 && s.x == 1808 && s.y == 5024; });
  EXPECT_EQ(highTrap, 1);
  EXPECT_EQ(fleeting, 1);
  auto* star = first<objMirvoCrystalStar>();
  ASSERT_NE(star, nullptr);
  EXPECT_EQ(star->starNum, 5);
  // The Kid starts inside an index-1 trigger, so the first step bounds the view to area 1.
  fx::step(2);
  auto* cam = first<objStarCamera>();
  ASSERT_NE(cam, nullptr);
  EXPECT_EQ(cam->index, 1);
  EXPECT_GE(view_xview[0], 992);
  EXPECT_LE(view_xview[0] + 800, 3008);
  EXPECT_GE(view_yview[0], 6240);
  EXPECT_LE(view_yview[0] + 608, 6848);
}

}  // namespace
