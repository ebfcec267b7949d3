// The castle's objects in small rooms and in the stage's own rooms: the glitch
// warp's countdown, the jump spikes, the cherries, the waiting platform, the
// item-room passage and what the item room does, and the wrapped edge exits.
#include <cmath>
#include <vector>

#include "assets/ids/davok.h"
#include "assets/rooms.h"
#include "engine/gfx/internal.h"
#include "frame/globals.h"
#include "frame/scripts.h"
#include "gimmicks/hazards_fixture.h"
#include "gimmicks/hazard_triggers.h"
#include "gimmicks/objBlock.h"
#include "stages/davok/decor.h"
#include "stages/davok/glitch.h"
#include "stages/davok/itemroom.h"
#include "stages/davok/jumpspikes.h"
#include "stageflow/objSave.h"

namespace {

using namespace engine;

int voicesOf(int snd) {
  int n = 0;
  for (const auto& v : audio_voices())
    if (v.sound == snd) ++n;
  return n;
}

void jump() {
  with<objJumpSpike>([](objJumpSpike& s) { s.event_user(0); });
}

class Davok : public hz::Test {
 protected:
  void SetUp() override {
    hz::Test::SetUp();
    global = Globals{};
    audio_reset();
  }
  objPlayer* kid() { return first<objPlayer>(); }
  // Enters a castle room as the game does; its player start makes the Kid.
  void enter(int r) {
    ASSERT_TRUE(fx::start(r));
    ASSERT_NE(kid(), nullptr);
  }
  // Saves where the Kid is and restarts from it, then plays `steps` on.
  void saveAndRestart(int r, int steps) {
    scrSaveGame(true);
    scrLoadGame(false);
    fx::step(steps);
    ASSERT_EQ(room, r);
    ASSERT_NE(kid(), nullptr);
  }
};

TEST_F(Davok, GlitchWarpTakesTheKidAndLandsInTheRedHalf180StepsLater) {
  enter(DAVOKEndGray);
  kid()->x = 400;
  kid()->y = 112;
  fx::step();
  EXPECT_EQ(kid(), nullptr) << "removed at the touch";
  EXPECT_EQ(global.death, 0) << "no death counted";
  ASSERT_TRUE(instance_exists<DAVOKGlitch>());
  EXPECT_FALSE(gfx::st().app_surface_draw) << "the picture goes through the shader";
  fx::step(30);
  EXPECT_EQ(voicesOf(TV2), 30) << "a new TV2 every step, the old ones still playing";
  fx::step(149);
  EXPECT_EQ(room, DAVOKEndGray);
  fx::step();
  ASSERT_EQ(room, DAVOKStartRed);
  ASSERT_NE(kid(), nullptr);
  EXPECT_EQ(kid()->x, 401);
  EXPECT_EQ(kid()->y, 135);
  EXPECT_TRUE(gfx::st().app_surface_draw) << "normal drawing after the change";
  EXPECT_FALSE(instance_exists<DAVOKGlitch>());
}

TEST_F(Davok, GlitchOverflowOfTv2CopiesStaysWithinTheMixer) {
  enter(DAVOKEndGray);
  kid()->x = 400;
  kid()->y = 112;
  fx::step(170);  // far more copies than voices
  EXPECT_GT(voicesOf(TV2), 30);
  EXPECT_LE(audio_voices().size(), 64u);
}

TEST_F(Davok, RestartDuringTheGlitchDrawsNormallyAgain) {
  enter(DAVOKEndGray);
  scrSaveGame(true);
  kid()->x = 400;
  kid()->y = 112;
  fx::step(20);
  EXPECT_FALSE(gfx::st().app_surface_draw);
  room_goto(DAVOKGray5);  // what the restart's reload does: another room
  fx::step();
  EXPECT_TRUE(gfx::st().app_surface_draw);
}

// Each castle kind hangs straight from the family the rest of the game treats
// it by (killers, jump spikes, changers, platforms); the decorations stand alone.
TEST(DavokKinds, EachHangsFromItsFamily) {
  const struct {
    int kind, parent;
  } rows[] = {
      {DAVOKCherryGray::kIndex, objPlayerKiller::kIndex},    {DAVOKCherryRed::kIndex, objPlayerKiller::kIndex},
      {DAVOKCherryItem::kIndex, objPlayerKiller::kIndex},    {objMiniJumpSpike_UpOut::kIndex, objJumpSpike::kIndex},
      {objMiniJumpSpike_UpIn::kIndex, objJumpSpike::kIndex}, {objMiniJumpSpike_RightOut::kIndex, objJumpSpike::kIndex},
      {objMiniJumpSpike_RightIn::kIndex, objJumpSpike::kIndex}, {objMiniJumpSpike_LeftOut::kIndex, objJumpSpike::kIndex},
      {objMiniJumpSpike_LeftIn::kIndex, objJumpSpike::kIndex}, {objJMiniJumpSpikeDownOut::kIndex, objJumpSpike::kIndex},
      {objMiniJumpSpike_DownIn::kIndex, objJumpSpike::kIndex}, {DAVOKJumpSpikeTrigger::kIndex, objJumpSpike::kIndex},
      {DAVOKGlitchWarp::kIndex, objRoomChanger::kIndex},     {DAVOKFadeEffect::kIndex, objOutsideRoomChanger::kIndex},
      {DAVOKPlatformGray2::kIndex, objMovingPlatform::kIndex}, {object230::kIndex, -1},
      {object233::kIndex, -1},                                {DoorWarp::kIndex, -1},
  };
  for (auto r : rows) EXPECT_EQ(object_get_parent(r.kind), r.parent) << object_get_name(r.kind);
}

TEST_F(Davok, StartRedPlaysItsSoundOnceAsTheKidAppearsOnTheTrigger) {
  enter(DAVOKStartRed);
  fx::step(5);
  EXPECT_EQ(voicesOf(PossibleRed1), 1);
}

TEST_F(Davok, MiniJumpSpikesTravelTheFull32PixelsEachWay) {
  hz::start();
  struct Case {
    Instance* s;
    double dx, dy;
  };
  std::vector<Case> cases = {
      {hz::make<objMiniJumpSpike_UpOut>(320, 320), 0, 32},     {hz::make<objMiniJumpSpike_UpIn>(320, 320), 0, -32},
      {hz::make<objMiniJumpSpike_RightOut>(320, 320), -32, 0}, {hz::make<objMiniJumpSpike_RightIn>(320, 320), 32, 0},
      {hz::make<objMiniJumpSpike_LeftOut>(320, 320), 32, 0},   {hz::make<objMiniJumpSpike_LeftIn>(320, 320), -32, 0},
      {hz::make<objJMiniJumpSpikeDownOut>(320, 320), 0, -32},  {hz::make<objMiniJumpSpike_DownIn>(320, 320), 0, 32},
  };
  jump();
  fx::step(5);
  for (auto& c : cases) EXPECT_NE(c.s->x + c.s->y, 640) << "still on its way after five steps";
  fx::step(1);
  for (auto& c : cases) {
    SCOPED_TRACE(object_get_name(c.s->object_index));
    EXPECT_EQ(c.s->x, 320 + c.dx);
    EXPECT_EQ(c.s->y, 320 + c.dy);
    EXPECT_EQ(c.s->depth, 1000001);
  }
  jump();
  fx::step(2);
  jump();  // turned back mid-way
  fx::step(8);
  for (auto& c : cases) {
    EXPECT_EQ(c.s->x, 320 + c.dx);
    EXPECT_EQ(c.s->y, 320 + c.dy);
  }
}

TEST_F(Davok, TriggeredSpikeRisesForGoodAndStillAnswersJumps) {
  enter(DAVOKRed4);
  auto* s = first<DAVOKJumpSpikeTrigger>();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->sprite_index, sprSpikeTrigger);
  EXPECT_EQ(s->depth, 1000001);
  fx::step(3);
  EXPECT_EQ(s->y, 128);
  // The lever for trigger 2.
  kid()->x = 60;
  kid()->y = 210;
  fx::step();
  EXPECT_TRUE(hazards::trigger_set(2));
  double y0 = s->y;
  fx::step(10);
  EXPECT_DOUBLE_EQ(s->y, y0 - 20);
  jump();
  fx::step(6);
  EXPECT_DOUBLE_EQ(s->y, y0 - 20 - 12 + 32) << "six steps more rising, and down the 32 of the jump";
}

TEST_F(Davok, CherryLeverSendsTheHiddenCherryRightAndSoundsOnlyOnce) {
  enter(DAVOKRed4);
  auto* c = first<objCherryTrigger>();
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->depth, 1000002);
  kid()->x = 440;
  kid()->y = 530;
  fx::step();
  double x0 = c->x;
  fx::step(10);
  EXPECT_DOUBLE_EQ(c->x, x0 + 20);
  EXPECT_DOUBLE_EQ(c->y, 124);
  EXPECT_EQ(voicesOf(sndLever), 1);
  fx::step(20);  // still touching: the trigger is set again, no second sound
  EXPECT_EQ(voicesOf(sndLever), 0) << "the first has ended and none came after it";
}

TEST_F(Davok, CherriesGlowInTheirHalfsColourAndAnimateEvery15Steps) {
  hz::start();
  struct Case {
    int object;
    int glow;
  };
  for (Case c : {Case{DAVOKCherryGray::kIndex, make_colour_rgb(255, 160, 64)},
                 Case{DAVOKCherryRed::kIndex, make_colour_rgb(0, 0, 255)},
                 Case{DAVOKCherryItem::kIndex, make_colour_rgb(255, 0, 0)}}) {
    EXPECT_EQ(davok::cherryGlow(c.object), c.glow) << object_get_name(c.object);
    Instance* i = instance_create(100, 100, c.object);
    fx::step(15);
    EXPECT_NEAR(i->image_index, 1, 1e-9);
  }
}

TEST_F(Davok, PlatformRestsUntilTouchedThenGoesRightAtItsSpeed) {
  hz::start([](RoomDef& r) {
    r.place<DAVOKPlatformGray2>(200, 400, [](DAVOKPlatformGray2& p) { p.h = 2; });
    r.place<DAVOKPlatformGray2>(500, 400);  // no speed: never starts
  });
  auto* p = first<DAVOKPlatformGray2>();
  fx::step(20);
  EXPECT_EQ(p->x, 200);
  auto* k = hz::make<objPlayer>(216, 420);  // from below
  k->frozen = 1;
  fx::step();
  k->instance_destroy();
  fx::step(10);
  EXPECT_TRUE(truth(p->Act));
  EXPECT_NEAR(p->x, 200 + 2 * 10, 1e-9);
}

TEST_F(Davok, PassageKeepsTheKidsPixelAndSpeedAndTheFlashLastsFiveSteps) {
  enter(DAVOKRed1);
  kid()->x = 170;
  kid()->y = 500;
  kid()->vspeed = 3;
  fx::step();
  ASSERT_EQ(room, DAVOKItem);
  ASSERT_NE(kid(), nullptr);
  EXPECT_EQ(instance_number(objPlayer::kIndex), 1);
  EXPECT_NEAR(kid()->x, 170, 1e-9);
  EXPECT_NEAR(kid()->vspeed, 3.4, 1e-9) << "his speed, with this step's gravity";
  EXPECT_TRUE(instance_exists<objFade>());
  fx::step(4);
  EXPECT_TRUE(instance_exists<objFade>());
  fx::step(1);
  EXPECT_FALSE(instance_exists<objFade>());
}

TEST_F(Davok, ItemRoomGivesAirJumpsAndFlickersBelowThirtyPercentEvery15Steps) {
  enter(DAVOKItem);
  auto* dark = first<DAVOKLightItem>();
  ASSERT_NE(dark, nullptr);
  std::vector<double> alphas;
  for (int i = 0; i < 90; ++i) {
    kid()->djump = 0;
    fx::step();
    EXPECT_EQ(kid()->djump, 1);
    alphas.push_back(dark->image_alpha);
  }
  for (double a : alphas) {
    EXPECT_GE(a, 0);
    EXPECT_LT(a, 0.3);
  }
  for (size_t i = 1; i < alphas.size(); ++i)
    if (alphas[i] != alphas[i - 1]) {
      EXPECT_EQ(i % 15, 0u) << "changed at step " << i;
    }
}

TEST_F(Davok, DoorNeedsAnUpPressWhileTouching) {
  enter(DAVOKItem);
  kid()->x = 140;
  kid()->y = 535;
  kid()->frozen = 1;
  keyboard_key_press(global.upButton[0]);
  fx::step();
  kid()->x = 40;  // held from before he reaches the door: not a press there
  fx::step(5);
  EXPECT_EQ(room, DAVOKItem);
  keyboard_key_release(global.upButton[0]);
  fx::step(5);
  EXPECT_EQ(room, DAVOKItem) << "standing there does nothing";
  hz::tap(global.upButton[0]);
  EXPECT_EQ(room, GGroom);
}

TEST_F(Davok, EdgeExitsWrapTheKidAcrossWithHisSpeed) {
  enter(DAVOKGray1);
  kid()->x = 790;
  kid()->y = 87;
  keyboard_key_press(global.rightButton[0]);
  fx::step(5);
  keyboard_key_release(global.rightButton[0]);
  ASSERT_EQ(room, DAVOKGray2);
  ASSERT_NE(kid(), nullptr);
  EXPECT_LT(kid()->x, 32) << "wrapped to the left edge, still walking";
  EXPECT_NEAR(kid()->y, 87, 1);
  fx::step(20);
  EXPECT_EQ(global.death, 0) << "the arrival cell is safe";
}

// Saves are places to come back to: saved at each and restarted, the Kid
// stands where he saved and lives (the last gray room's three; the first red
// room's on its three floors; the slot room's in the passage under the slot and
// by the bottom's spikes).
TEST_F(Davok, RestartsAtARoomsSavesLandTheKidWhereHeSaved) {
  struct Case {
    int room;
    size_t saves;
  };
  for (Case c : {Case{DAVOKGray5, 3}, Case{DAVOKRed5, 3}, Case{DAVOKRed4, 2}}) {
    SCOPED_TRACE(room_get_name(c.room));
    enter(c.room);
    std::vector<std::pair<double, double>> saves;
    with<objSave>([&](objSave& s) { saves.push_back({s.x, s.y}); });
    ASSERT_EQ(saves.size(), c.saves);
    for (auto [sx, sy] : saves) {
      enter(c.room);
      kid()->x = sx + 16;
      kid()->y = sy + 16;
      fx::step(30);
      ASSERT_NE(kid(), nullptr);
      ASSERT_EQ(kid()->vspeed, 0) << "standing at the save at " << sx << "," << sy;
      const double x = kid()->x, y = kid()->y;
      ASSERT_NO_FATAL_FAILURE(saveAndRestart(c.room, 60));
      EXPECT_EQ(global.death, 0) << "the save at " << sx << "," << sy;
      EXPECT_NEAR(kid()->x, x, 0.5);
      EXPECT_NEAR(kid()->y, y, 0.5);
    }
  }
}

// The second red room's saves: restarted at the one on the top floor, the Kid
// stands where he saved; at the one over the spiked shaft he drops down it
// again, and a step to the right lands him on the waiting platform, which sets
// off with him.
TEST_F(Davok, RestartsAtTheSecondRedRoomsSavesGoOnFromWhereHeSaved) {
  struct Case {
    double sx, sy;
    bool stands;
  };
  for (auto [sx, sy, stands] : {Case{480, 64, true}, Case{704, 224, false}}) {
    enter(DAVOKRed2);
    bool found = false;
    with<objSave>([&](objSave& s) { found = found || (s.x == sx && s.y == sy); });
    ASSERT_TRUE(found) << "a save at " << sx << "," << sy;
    kid()->x = sx + 16;
    kid()->y = sy + 16;
    if (stands) fx::step(30);
    ASSERT_NE(kid(), nullptr);
    const double x = kid()->x, y = kid()->y;
    ASSERT_NO_FATAL_FAILURE(saveAndRestart(DAVOKRed2, 1));
    EXPECT_NEAR(kid()->x, x, 0.5);
    EXPECT_NEAR(kid()->y, y, 0.5);
    if (!stands) {
      fx::step(35);  // below the shaft's spikes
      keyboard_key_press(global.rightButton[0]);
      fx::step(12);
      keyboard_key_release(global.rightButton[0]);
    }
    fx::step(60);
    ASSERT_NE(kid(), nullptr) << "alive after the save at " << sx << "," << sy;
    EXPECT_EQ(global.death, 0) << "the save at " << sx << "," << sy;
    EXPECT_EQ(kid()->vspeed, 0) << "standing after the save at " << sx << "," << sy;
    if (!stands) {
      EXPECT_EQ(first<DAVOKPlatformGray2>()->Act, 1) << "the platform carries him";
    }
  }
}

}  // namespace
