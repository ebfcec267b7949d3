// The hub player driven step by step: the swap from the Kid, run speeds, the
// jump's stretch and the landing's squash, water splashes and the camera.
#include <cmath>

#include "assets/ids/lobby.h"
#include "engine/engine.h"
#include "frame/objects.h"
#include "hub/lobby/lobby_blocks.h"
#include "hub/lobby/lobby_fixture.h"

using namespace engine;
using namespace lobbytest;

namespace {

int count(int kind) { return static_cast<int>(instance_number(kind)); }

TEST_F(LobbyTest, FloorSetUpSwapsTheKidForAHubPlayerWithACamera) {
  ASSERT_TRUE(startFloor(200, 471));
  EXPECT_EQ(count(objPlayer::kIndex), 1);
  EXPECT_FALSE(hub());
  fx::step();
  ASSERT_TRUE(hub());
  EXPECT_EQ(count(objPlayer::kIndex), 1);  // the hub player is the only player
  EXPECT_EQ(hub()->x, 200);
  EXPECT_EQ(count(objMirvoLobbyPlayerShadow::kIndex), 1);
  EXPECT_EQ(count(objMirvoLobbyCam::kIndex), 1);
  EXPECT_EQ(hub()->depth, -10);
}

struct SpeedCase {
  const char* name;
  double speedUp;
  double later;  // pixels a step from the second step on
};

class HubSpeeds : public LobbyTest, public ::testing::WithParamInterface<SpeedCase> {};

TEST_P(HubSpeeds, FirstStepAtTheKidsSpeedThenTheHubs) {
  global.lobbyPlayerSpeedUp = GetParam().speedUp;
  ASSERT_TRUE(startFloor(200, 471));
  stepWith({kRight});  // created this step, its first step runs at the Kid's 3
  ASSERT_TRUE(hub());
  EXPECT_DOUBLE_EQ(hub()->x, 203);
  for (int i = 0; i < 5; ++i) {
    double before = hub()->x;
    stepWith({kRight});
    EXPECT_DOUBLE_EQ(hub()->x - before, GetParam().later) << "step " << i;
  }
  // Both keys: right wins.
  double before = hub()->x;
  stepWith({kLeft, kRight});
  EXPECT_DOUBLE_EQ(hub()->x - before, GetParam().later);
  stepWith({});
  before = hub()->x;
  stepWith({});
  EXPECT_DOUBLE_EQ(hub()->x, before);
}

INSTANTIATE_TEST_SUITE_P(Lobby, HubSpeeds,
                         ::testing::Values(SpeedCase{"normal", 0, 4}, SpeedCase{"orb", 1, 6}),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(LobbyTest, FrozenHubPlayerTakesNoRunJumpOrShot) {
  ASSERT_TRUE(startFloor(200, 471));
  stepWith({});
  hub()->frozen = 1;
  double x = hub()->x, y = hub()->y;
  stepWith({kRight, kJump, kShoot}, 3);
  EXPECT_EQ(hub()->x, x);
  EXPECT_NEAR(hub()->y, y, 1e-9);
  EXPECT_EQ(count(objBullet::kIndex), 0);
}

TEST_F(LobbyTest, JumpStretchesAndRaisesDustOnlyWithTheFirstJump) {
  ASSERT_TRUE(startFloor(200, 471));
  stepWith({}, 3);
  int before = count(objMirvoParticle::kIndex);
  stepWith({kJump});
  // Set to 0.4 and eased once in the same step.
  EXPECT_NEAR(hub()->draw_squish_y, 0.32, 1e-12);
  EXPECT_EQ(count(objMirvoParticle::kIndex) - before, 3);
  EXPECT_LT(hub()->vspeed, 0);
  auto l = hub()->look();
  EXPECT_NEAR(l.xs, 0.68, 1e-12);
  EXPECT_NEAR(l.ys, 1.32, 1e-12);
  stepWith({});
  EXPECT_NEAR(hub()->draw_squish_y, 0.32 * 0.8, 1e-12);
  // The air jump still has its dust (djump is 1 until it is used); once used, a press
  // stretches again without dust.
  stepWith({kJump});
  ASSERT_EQ(hub()->djump, 0);
  stepWith({});
  before = count(objMirvoParticle::kIndex);
  stepWith({kJump});
  EXPECT_NEAR(hub()->draw_squish_y, 0.32, 1e-12);
  EXPECT_EQ(count(objMirvoParticle::kIndex) - before, 0);
}

TEST_F(LobbyTest, LongFallLandsWithSquashDustAndTheHeavySound) {
  // From high up the fall reaches the speed cap before the floor.
  ASSERT_TRUE(startFloor(200, 100));
  fx::step();
  ASSERT_TRUE(hub());
  int guard = 0;
  while (hub()->vspeed >= 0 && hub()->y < 400 && guard++ < 200) fx::step();
  int dust = count(objMirvoParticle::kIndex);
  guard = 0;
  while (!truth(hub()->has_landed) && guard++ < 200) fx::step();
  ASSERT_TRUE(truth(hub()->has_landed));
  EXPECT_DOUBLE_EQ(hub()->draw_squish_x, 0.25);
  EXPECT_EQ(count(objMirvoParticle::kIndex) - dust, 6);
  bool heavy = false;
  for (const auto& v : audio_voices()) heavy = heavy || v.sound == sndMirvoKidLandFromLongFall;
  EXPECT_TRUE(heavy);
  auto l = hub()->look();
  EXPECT_NEAR(l.xs, 1.25, 1e-12);
  EXPECT_NEAR(l.ys, 0.75, 1e-12);
  EXPECT_NEAR(l.yoff, hub()->sprite_height() * 0.125, 1e-12);
  fx::step();
  EXPECT_NEAR(hub()->draw_squish_x, 0.2, 1e-12);
}

TEST_F(LobbyTest, ShortFallLandsSoftlyAtAGainOfItsSpeed) {
  ASSERT_TRUE(startFloor(200, 440));
  fx::step();
  int guard = 0;
  double vs = 0;
  while (!truth(hub()->has_landed) && guard++ < 100) {
    vs = hub()->vspeed;
    fx::step();
  }
  ASSERT_TRUE(truth(hub()->has_landed));
  EXPECT_DOUBLE_EQ(hub()->draw_squish_x, 0);
  EXPECT_NEAR(audio_sound_get_gain(sndMirvoKidLand), (vs + 0.4) / 9, 1e-9);
}

TEST_F(LobbyTest, WaterSplashesOnEntryAndExitButNotWhenBornInside) {
  ASSERT_TRUE(startFloor(200, 471, [](RoomDef& d) {
    for (int x = 160; x < 256; x += 16)
      for (int y = 448; y < 480; y += 16) d.place<objMirvoWater>(x, y);
  }));
  fx::step();
  ASSERT_TRUE(truth(hub()->in_water));
  EXPECT_EQ(count(objMirvoParticle::kIndex), 0);
  stepWith({kRight}, 20);
  EXPECT_FALSE(truth(hub()->in_water));
  EXPECT_EQ(count(objMirvoParticle::kIndex), 3);
}

TEST_F(LobbyTest, CameraClosesAQuarterOfTheGapAndKeepsTheViewInTheRoom) {
  ASSERT_TRUE(startFloor(100, 471));
  view_wview[0] = 400;
  view_hview[0] = 304;
  fx::step();
  auto* cam = first<objMirvoLobbyCam>();
  ASSERT_TRUE(cam);
  EXPECT_DOUBLE_EQ(cam->max_x, 400);
  double cx = cam->x;
  hub()->x += 100;
  fx::step();
  EXPECT_NEAR(cam->x - cx, 25, 1e-9);
  EXPECT_EQ(view_xview[0], 0);  // still near the left end
  hub()->x = 780;
  for (int i = 0; i < 40; ++i) fx::step();
  EXPECT_DOUBLE_EQ(view_xview[0], 400);
}

}  // namespace
