// The fire-and-ice theme: which rooms are the stage's, what a switch does to
// the theme and the veil, how the walls, enemies, vines and lava follow it.
#include <gtest/gtest.h>

#include "assets/ids/hazards.h"
#include "assets/ids/tulmo.h"
#include "assets/rooms.h"
#include "gimmicks/hazard_spikes.h"
#include "gimmicks/objBlock.h"
#include "player/objPlayer.h"
#include "stageflow/roomsets.h"
#include "stages/tulmo/enemies.h"
#include "stages/tulmo/lava.h"
#include "stages/tulmo/switch.h"
#include "stages/tulmo/theme.h"
#include "stages/tulmo/traps.h"
#include "stages/tulmo/walls.h"
#include "tests/gimmicks/hazards_fixture.h"

using namespace engine;

namespace {

// These tests set or flip global.theme, 0 for fire and 1 for ice, and check how the stage's
// objects answer. A change reaches walls, enemies and vines through their event_user(0), which a
// switch test sets off by touch or by hand, while circles, bobbing enemies and the lava are seen
// to follow the theme as they step. Walls also have event_user(2), which takes up the theme
// silently as at a room start. Because of this, a test that assigns global.theme directly must
// also send the event to the objects that need it. The last two tests leave the theme alone and
// cover the sleeping region and the trigger blocks.
class TulmoTheme : public hz::Test {};

TEST_F(TulmoTheme, TheStageRoomsAreNamedNotARange) {
  struct Case {
    const char* name;
    bool stage, theme;
  };
  const Case cases[] = {{"rTulmo00", true, false},       {"rTulmo00_2", true, true}, {"rTulmo01", true, true},
                        {"rTulmo01_2", true, true},      {"rTulmo01_Secret", true, true},
                        {"rTulmo02", true, true},        {"rTulmo03_Intro", true, true},
                        {"rTulmo03", true, true},        {"rTulmo03_2", true, true},
                        {"rMelbovo0", false, false},     {"rLobbyFloor5", false, false}};
  hz::start();
  for (const Case& c : cases) {
    // Only the global room index is assigned, no room is started. Both functions take no argument
    // and answer for the current room, so this is enough to ask them about each name.
    room = room_get_index(c.name);
    ASSERT_GE(room, 0) << c.name;
    EXPECT_EQ(scrIsTulmoRoom(), c.stage) << c.name;
    EXPECT_EQ(scrTulmoCheckThemeRoom(), c.theme) << c.name;
  }
}

TEST_F(TulmoTheme, ASwitchFlashesTheVeilAndItFadesBackInElevenSteps) {
  global = Globals{};
  ASSERT_TRUE(fx::start(rTulmo01_Secret));
  auto* controller = first<objTulmoThemeController>();
  ASSERT_NE(controller, nullptr);
  EXPECT_DOUBLE_EQ(controller->alpha, 0.2) << "a room start never flashes";
  fx::step(2);
  auto* sw = instance_create<objTulmoSwitchState>(400, 100);
  sw->event_user(0);
  EXPECT_EQ(global.theme, 1);
  EXPECT_EQ(controller->color, 16776960);
  EXPECT_DOUBLE_EQ(controller->alpha, 0.4);
  // The veil goes from 0.4 down to 0.2 by 0.02 a step, which takes (0.4 - 0.2) / 0.02 = 10 steps.
  // The lower bound of 0.19 catches a fade that runs past its resting value.
  for (int i = 1; i <= 10; ++i) {
    fx::step();
    EXPECT_GT(controller->alpha, 0.19) << "step " << i;
  }
  EXPECT_NE(controller->alpha, 0.2) << "ten steps of 0.02 land just off 0.2";
  fx::step();
  EXPECT_EQ(controller->alpha, 0.2) << "the eleventh sets it exactly";
  sw->event_user(0);
  EXPECT_EQ(global.theme, 0);
  EXPECT_EQ(controller->color, 255);
}

TEST_F(TulmoTheme, TwoSwitchesTouchedInOneStepLeaveTheThemeAsItWas) {
  global = Globals{};
  ASSERT_TRUE(fx::start(rTulmo01_Secret));
  global.gameStarted = 1;
  instance_create<objTulmoSwitchState>(400, 300);
  instance_create<objTulmoSwitchState>(420, 300);
  auto* spikes = instance_create<objSpikeUp>(600, 300);
  // At x 410 the Kid touches both switches at once, so the theme flips 0 to 1 and back to 0 within
  // a single step.
  instance_create<objPlayer>(410, 300);
  fx::step();
  EXPECT_EQ(global.theme, 0);
  // An unchanged theme alone could also mean that neither switch was touched, so the spin of both
  // is checked as well.
  with<objTulmoSwitchState>([](objTulmoSwitchState& s) { EXPECT_EQ(s.rotate, 360) << "both spin"; });
  EXPECT_EQ(spikes->sprite_index, sprTulmoSpikeUpFire);
  EXPECT_EQ(spikes->depth, 1000001);
  fx::step(3);
  EXPECT_EQ(global.theme, 0) << "held switches do not flip again";
}

TEST_F(TulmoTheme, WallsKillOnlyInTheirOwnTheme) {
  struct Case {
    double theme;
    bool lavaKills, iceKills;
  };
  // Both themes are tried with both kinds of wall, four rooms in all, and the Kid must die in
  // exactly the two where wall and theme match.
  for (const Case& c : {Case{0, true, false}, Case{1, false, true}}) {
    for (bool lava : {true, false}) {
      hz::start([lava](RoomDef& d) {
        d.place<objBlock>(0, 480).xscale = 25;
        if (lava)
          d.place<objTulmoLavaWall_H>(400, 448);
        else
          d.place<objTulmoIceWall_H>(400, 448);
      });
      global.gameStarted = 1;
      global.theme = c.theme;
      // The walls were created before the theme was set, so they have to be told of it. Asking for
      // the base type reaches whichever kind was placed.
      with<objTulmoThemeWall>([](objTulmoThemeWall& w) { w.event_user(2); });
      instance_create<objPlayer>(410, 470);
      fx::step(2);
      bool killed = !instance_exists<objPlayer>();
      EXPECT_EQ(killed, lava ? c.lavaKills : c.iceKills) << "theme " << c.theme << (lava ? " lava" : " ice");
    }
  }
}

TEST_F(TulmoTheme, ASwitchBurstsOnlyTheWallsItHides) {
  hz::start([](RoomDef& d) {
    d.place<objTulmoLavaWall_H>(100, 100);
    d.place<objTulmoIceWall_V>(200, 100);
  });
  with<objTulmoThemeWall>([](objTulmoThemeWall& w) { w.event_user(2); });
  auto* lava = first<objTulmoLavaWall_H>();
  auto* ice = first<objTulmoIceWall_V>();
  EXPECT_EQ(part_particles_count(lava->fire_eff), 0) << "a room start is silent";
  global.theme = 1;
  // Unlike event_user(2) above, this event shows the change: the lava wall, hidden by the turn to
  // ice, bursts into 5 particles, while the ice wall merely appears.
  with<objTulmoThemeWall>([](objTulmoThemeWall& w) { w.event_user(0); });
  EXPECT_FALSE(lava->visible);
  EXPECT_TRUE(ice->visible);
  EXPECT_EQ(part_particles_count(lava->fire_eff), 5);
  EXPECT_EQ(part_particles_count(ice->fire_eff), 0);
}

TEST_F(TulmoTheme, FrozenEnemiesStandAsBlocksAndThawWhereTheyWere) {
  hz::start([](RoomDef& d) {
    d.place<objTulmoWall>(64, 96);
    d.place<objTulmoWall>(256, 96);
    d.place<objTulmoEnemy_1>(160, 112, [](objTulmoEnemy_1& e) {
      e.spd = 2;
      e.linearBounce = 1;
    });
  });
  auto* e = first<objTulmoEnemy_1>();
  e->event_user(0);
  // From x 160 at 2 px a step, 60 steps are enough to reach the marker at 256 and turn back. The
  // enemy is then heading left, so the thaw below can be told from a restart in its first
  // direction.
  fx::step(60);
  EXPECT_EQ(e->direction, 180) << "turned at the right marker";
  global.theme = 1;
  e->event_user(0);
  double frozenX = e->x;
  fx::step(20);
  EXPECT_EQ(e->x, frozenX);
  EXPECT_TRUE(e->solid);
  EXPECT_EQ(e->sprite_index, sprTulmoEnemyIce_1);
  global.theme = 0;
  e->event_user(0);
  fx::step();
  // One step of 2 px to the left means that both the place and the direction outlived the freeze.
  EXPECT_EQ(e->x, frozenX - 2) << "goes on the way it had";
}

TEST_F(TulmoTheme, ABobbingEnemyCountsFromItsStartAndWaitsInIce) {
  hz::start([](RoomDef& d) {
    d.place<objTulmoEnemy_1>(336, 1744, [](objTulmoEnemy_1& e) {
      // The shift is made while the enemy is being set up, so it bobs around 1744 + 16 = 1760, not
      // around the place it was given in the room.
      e.y += 16;
      e.oscillator = 1;
      e.offset = 50;
    });
  });
  auto* e = first<objTulmoEnemy_1>();
  global.theme = 1;
  fx::step(3);
  EXPECT_EQ(e->y, 1760);
  global.theme = 0;
  // The offset of 50 is a quarter period and the bob reaches 80 px, so the first fire step gives
  // 1760 + 80 = 1840. Had the three ice steps counted, the enemy would already be past that point.
  fx::step();
  EXPECT_NEAR(e->y, 1840, 1e-9) << "a quarter period ahead: at the bottom of the bob";
}

TEST_F(TulmoTheme, CirclesTurnInFireAndStopInIce) {
  hz::start([](RoomDef& d) { d.place<objTulmoCircle>(400, 300); });
  auto* c = first<objTulmoCircle>();
  ASSERT_EQ(c->cherries.size(), 3u);
  auto* e0 = static_cast<objTulmoEnemy_1*>(find_instance(c->cherries[0]));
  auto* e1 = static_cast<objTulmoEnemy_1*>(find_instance(c->cherries[1]));
  EXPECT_NEAR(e0->x, 480, 1e-9);
  EXPECT_NEAR(e0->y, 300, 1e-9);
  // The three enemies sit 120 degrees apart on a ring of radius 80. The second is at x 400 - 40 =
  // 360 and y about 300 - 69.3 = 230.7; the sine is subtracted because y grows downward.
  EXPECT_NEAR(e1->x, 400 + 80 * std::cos(2 * M_PI / 3), 1e-9);
  EXPECT_NEAR(e1->y, 300 - 80 * std::sin(2 * M_PI / 3), 1e-9) << "counter-clockwise on screen";
  // The angle is first read after one step, close to 0, and again about a quarter turn later. Both
  // lie well within the range of atan2, so their difference needs no unwrapping.
  fx::step();
  double a0 = std::atan2(300 - e0->y, e0->x - 400);
  fx::step(50);
  double a1 = std::atan2(300 - e0->y, e0->x - 400);
  EXPECT_NEAR(a1 - a0, M_PI / 2, 1e-9) << "a quarter turn in 50 steps";
  EXPECT_NEAR(std::hypot(e0->x - 400, e0->y - 300), 80, 1e-9);
  global.theme = 1;
  // One step passes before the position is noted, so that the ring has seen the new theme by then.
  fx::step();
  double frozenX = e0->x;
  fx::step(30);
  EXPECT_EQ(e0->x, frozenX) << "the ring stands in ice";
}

TEST_F(TulmoTheme, IceVinesCannotBeTouched) {
  hz::start([](RoomDef& d) { d.place<objTulmoVineR>(100, 100); });
  auto* v = first<objTulmoVineR>();
  v->event_user(0);
  // The question is asked for objRedVineR, though an objTulmoVineR was placed: in fire the stage's
  // vine has to answer as that kind. The last check shows that ice merely suspends this and does
  // not remove the vine.
  EXPECT_TRUE(position_meeting(105, 110, objRedVineR::kIndex));
  global.theme = 1;
  v->event_user(0);
  EXPECT_FALSE(position_meeting(105, 110, objRedVineR::kIndex));
  EXPECT_EQ(v->sprite_index, sprIceVineR);
  global.theme = 0;
  v->event_user(0);
  EXPECT_TRUE(position_meeting(105, 110, objRedVineR::kIndex));
}

TEST_F(TulmoTheme, LavaMovesByThemeOnlyWhileTheKidIsOnFoot) {
  hz::start([](RoomDef& d) {
    // The floor keeps the Kid far above the lava, so he stays alive while it rises and falls.
    d.place<objBlock>(0, 160).xscale = 25;
    d.place<objTulmoFinalSegment_Top>(0, 544, [](objTulmoFinalSegment_Top& s) { s.xScale = 25; });
    d.place<objTulmoFinalSegment_Depth>(0, 576);
  });
  auto* top = first<objTulmoFinalSegment_Top>();
  auto* body = first<objTulmoFinalSegment_Depth>();
  fx::step(5);
  EXPECT_EQ(top->y, 544) << "still before its trigger";
  global.trigger[1] = 1;
  fx::step(5);
  EXPECT_EQ(top->y, 544) << "still while no Kid stands in the room";
  auto* kid = instance_create<objPlayer>(400, 140);
  // In fire the lava climbs 1 px a step, 544 to 534 for the surface and 576 to 566 for the body,
  // so the two stay 32 px apart. Four steps in ice then lower the surface to 538.
  fx::step(10);
  EXPECT_EQ(top->y, 534);
  EXPECT_EQ(body->y, 566);
  global.theme = 1;
  fx::step(4);
  EXPECT_EQ(top->y, 538);
  kid->instance_destroy();
  fx::step(4);
  EXPECT_EQ(top->y, 538);
}

// Once the region has put the climbed-past part to sleep, its floors sleep
// too: a Kid dropping back must land on the floor the region lays, not fall
// through to the room's bottom.
TEST_F(TulmoTheme, TheSleepingRegionClosesTheWayDown) {
  hz::start([](RoomDef& d) {
    d.place<objBlock>(0, 416).xscale = 25;  // the floor below, soon asleep
    d.place<objTulmoDeactivateRegion>(0, 100, [](objTulmoDeactivateRegion& r) {
      r.max_X = 800;
      r.min_Y = 288;
      r.max_Y = 608;
    });
  });
  global.gameStarted = 1;
  auto* below = first<objBlock>();
  // The Kid starts on the region's own position and sets it off by touch. The area put to sleep
  // lies lower, from y 288 to 608, and takes in the floor at 416.
  auto* kid = instance_create<objPlayer>(16, 100);
  fx::step(2);
  EXPECT_FALSE(instance_exists<objTulmoDeactivateRegion>()) << "it fires once";
  EXPECT_FALSE(below->active()) << "what lies below sleeps";
  // He is moved to the middle of the room, above the sleeping area, and left to fall. The old
  // floor can no longer catch him, so only one laid at the top of the area can.
  kid->x = 400;
  kid->y = 200;
  fx::step(60);
  ASSERT_TRUE(instance_exists<objPlayer>());
  EXPECT_LT(kid->y, 288) << "he stands on the closed floor";
  EXPECT_EQ(kid->vspeed, 0);
}

TEST_F(TulmoTheme, TriggerBlocksActInTheStepTheirEntryIsSeen) {
  hz::start([](RoomDef& d) {
    d.place<objTulmoBlockTriggerFadeIn>(100, 100);
    d.place<objTulmoBlockTriggerFadeOut>(200, 100);
    d.place<objTulmoTriggerVisible>(300, 100);
  });
  auto* in = first<objTulmoBlockTriggerFadeIn>();
  auto* out = first<objTulmoBlockTriggerFadeOut>();
  auto* spike = first<objTulmoTriggerVisible>();
  fx::step();
  EXPECT_FALSE(position_meeting(110, 110, objBlock::kIndex));
  EXPECT_TRUE(position_meeting(210, 110, objBlock::kIndex));
  // Entry 1 belongs to the block that fades in and entry 0 to the one that fades out. Setting them
  // in separate steps shows that each waits for its own.
  global.trigger[1] = 1;
  fx::step();
  EXPECT_TRUE(position_meeting(110, 110, objBlock::kIndex)) << "solid while still unseen";
  EXPECT_EQ(in->image_alpha, 0);
  EXPECT_TRUE(position_meeting(210, 110, objBlock::kIndex)) << "its own entry is 0";
  global.trigger[0] = 1;
  global.trigger[2] = 1;
  fx::step();
  EXPECT_FALSE(position_meeting(210, 110, objBlock::kIndex)) << "passable while still drawn";
  EXPECT_EQ(out->image_alpha, 1);
  EXPECT_TRUE(spike->visible);
  // The id is kept because the block destroys itself once faded, and after that its pointer must
  // not be read.
  double outId = out->id;
  fx::step(60);
  EXPECT_DOUBLE_EQ(in->image_alpha, 1);
  EXPECT_FALSE(fx::alive(outId));
}

}  // namespace
