// The speed orb's switch, the hub blocks' looks, and the floors' decorations.
#include <cmath>

#include "assets/ids/lobby.h"
#include "engine/engine.h"
#include "frame/objects.h"
#include "hub/lobby/lobby_blocks.h"
#include "hub/lobby/lobby_decor.h"
#include "hub/lobby/lobby_fixture.h"
#include "hub/lobby/speed_orb.h"
#include "stageflow/stage.h"

using namespace engine;
using namespace lobbytest;

namespace {

// Standing on the floor puts the player's y 9 above its top, so the start at 471 means a floor top
// of 480. The switch reacts to a new press of up, not to up being down, and only while the orb's
// `colliding` is set.
TEST_F(LobbyTest, SpeedOrbFlipsTheSwitchOnlyForAPlayerOnTheGroundBelow) {
  ASSERT_TRUE(startFloor(200, 471, [](RoomDef& d) { d.place<objMirvoSpeedOrb>(200, 420); }));
  stepWith({}, 2);
  auto* orb = first<objMirvoSpeedOrb>();
  ASSERT_TRUE(orb);
  // 469 is 480 - 11, where the box's lower edge touches the floor top; the further 16 gives 485.
  EXPECT_EQ(orb->aura_y, 469 + 16);  // the box (12 above to 11 below) first meets the floor at 469
  EXPECT_TRUE(truth(orb->colliding));
  stepWith({kUp});
  EXPECT_EQ(global.lobbyPlayerSpeedUp, 1);
  EXPECT_EQ(orb->sprite_index, sprMirvoNormalSpeedOrb);
  EXPECT_DOUBLE_EQ(orb->aura_index, 1);
  stepWith({kUp}, 5);  // held: no second flip
  EXPECT_EQ(global.lobbyPlayerSpeedUp, 1);
  // A step without keys releases up. Without it the next kUp would continue the old hold and the
  // switch would stay at 1.
  stepWith({});
  stepWith({kUp});
  EXPECT_EQ(global.lobbyPlayerSpeedUp, 0);
  EXPECT_EQ(orb->sprite_index, sprMirvoSpeedOrb);
  // Out of reach nothing happens.
  hub()->x = 500;
  // Writing x moves the player at once, but `colliding` is the orb's own state, so it gets steps
  // to notice before the press.
  stepWith({}, 2);
  stepWith({kUp});
  EXPECT_EQ(global.lobbyPlayerSpeedUp, 0);
  EXPECT_FALSE(truth(orb->colliding));
}

// The switch is set before the floor starts and no key is pressed afterwards, so the orb has to
// take its look from the global rather than from a flip.
TEST_F(LobbyTest, OrbMadeWhileTheSwitchIsSetShowsItAtOnce) {
  global.lobbyPlayerSpeedUp = 1;
  ASSERT_TRUE(startFloor(200, 471, [](RoomDef& d) { d.place<objMirvoSpeedOrb>(400, 420); }));
  auto* orb = first<objMirvoSpeedOrb>();
  EXPECT_EQ(orb->sprite_index, sprMirvoNormalSpeedOrb);
  EXPECT_DOUBLE_EQ(orb->aura_index, 1);
}

TEST_F(LobbyTest, WaterTopShowsTheSurfaceAndTheCellsBelowTheBody) {
  ASSERT_TRUE(startFloor(600, 471, [](RoomDef& d) {
    d.place<objMirvoWater>(100, 400);
    d.place<objMirvoWater>(100, 416);
    d.place<objMirvoWater>(100, 432);
  }));
  fx::step();
  std::vector<int> sprites;
  // The expected list is ordered, so it relies on `with` visiting the cells as placed, top to
  // bottom. Only the cell at 400 has no water above it.
  with<objMirvoWater>([&](objMirvoWater& w) { sprites.push_back(w.sprite_index); });
  EXPECT_EQ(sprites, (std::vector<int>{sprMirvoWaterTop, sprMirvoWater, sprMirvoWater}));
}

TEST_F(LobbyTest, StarFloorOnlySolidsAreSolidButUnseenElsewhere) {
  ASSERT_TRUE(startFloor(200, 471, [](RoomDef& d) {
    d.place<objMirvoBlockWithoutShadow>(300, 464);
    d.place<objMirvoShadowBlock>(400, 464);
  }));
  fx::step();
  EXPECT_FALSE(first<objMirvoBlockWithoutShadow>()->visible);
  // The cells start at 464, 16 above the floor top, level with the player's y of 471. place_free
  // tests a spot beside the player without moving it.
  EXPECT_FALSE(place_free(*hub(), 305, hub()->y));
  EXPECT_TRUE(place_free(*hub(), 405, hub()->y));  // a shade, not a wall
  EXPECT_EQ(first<objMirvoShadowBlock>()->depth, 100000);
}

TEST_F(LobbyTest, LeavesFallFromTheirSpawnerAndFadeOnTouchingABlock) {
  ASSERT_TRUE(startFloor(600, 471, [](RoomDef& d) { d.place<objMirvoLeafSpawnerBlock>(100, 100); }));
  fx::step(99);
  EXPECT_FALSE(instance_exists<objMirvoLeafPart>());
  // Together with the 99 steps before, this makes 200: the first leaf must appear after step 99
  // and by step 200.
  fx::step(101);
  ASSERT_TRUE(instance_exists<objMirvoLeafPart>());
  auto* leaf = first<objMirvoLeafPart>();
  EXPECT_EQ(leaf->sprite_index, sprMirvoYellowLeafPart);
  EXPECT_LT(leaf->hspeed, 0);
  EXPECT_GT(leaf->vspeed, 0);
}

TEST_F(LobbyTest, FloatingStarsStayWithinEightPixelsOfTheirPlace) {
  ASSERT_TRUE(startFloor(600, 471, [](RoomDef& d) { d.place<objMirvoFloatingStar>(300, 200); }));
  auto* s = first<objMirvoFloatingStar>();
  // The bound is checked after every step, since a drifting star could leave the range and be back
  // by the end. The 1e-9 absorbs rounding at exactly 8.
  for (int i = 0; i < 1500; ++i) {
    fx::step();
    ASSERT_LE(std::fabs(s->x - 300), 8 + 1e-9);
    ASSERT_LE(std::fabs(s->y - 200), 8 + 1e-9);
  }
}

TEST_F(LobbyTest, PaintingShowsItsStageAndRaisesTheTitleOverThePlayer) {
  initAllStageData();
  ASSERT_TRUE(startFloor(200, 471, [](RoomDef& d) {
    d.place<objMirvoPainting>(180, 360, [](objMirvoPainting& p) { p.stage_index = 1; });
  }));
  auto* p = first<objMirvoPainting>();
  // `stage_index` counts from 1 and `stage` from 0, so index 1 reads column 0 of the stage grid.
  EXPECT_EQ(p->stage, 0);
  EXPECT_EQ(p->stage_name, ds_grid_get(global.stageData, 0, 0).str());
  fx::step(10);  // the Kid, then the hub player, stand below it
  EXPECT_DOUBLE_EQ(p->text_alpha, 1);
  // Each step covers a fifth of the way left to 16: 3.2 after one step, 5.76 after two, about
  // 14.28 after ten. The exact value needs a player under the painting from the first step.
  EXPECT_NEAR(p->text_travel, 16 * (1 - std::pow(0.8, 10)), 1e-9);
}

TEST_F(LobbyTest, BubbleBornOutsideTheWaterPopsAtOnce) {
  ASSERT_TRUE(startFloor(200, 471));
  auto* b = instance_create<objMirvoWaterBubble>(300, 300);
  // The id is copied while the bubble exists; after it is destroyed the lookup must go by id, not
  // through `b`.
  double id = b->id;
  fx::step();
  EXPECT_TRUE(truth(b->outside_water));
  EXPECT_EQ(b->sprite_index, sprMirvoWaterBubblePop);
  EXPECT_NEAR(b->image_xscale, 0.1, 1e-12);
  fx::step(5);
  EXPECT_FALSE(find_instance(id));
}

}  // namespace
