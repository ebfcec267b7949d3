// The drawing stage's objects on tiny fixture rooms: what the thrown eraser
// breaks and where it stops, the joke block's secret and fog, the walking up
// spike, apples caught by drawn blocks, the save points, the pick-ups and the
// draw trigger, and the boss and its director.
#include <gtest/gtest.h>

#include <functional>

#include "assets/ids/hazards.h"
#include "assets/ids/vopp.h"
#include "assets/rooms.h"
#include "frame/globals.h"
#include "frame/objPlayMusic.h"
#include "game_fixture.h"
#include "gimmicks/field_refreshers.h"
#include "gimmicks/hazard_hpbar.h"
#include "gimmicks/objBlock.h"
#include "player/objPlayer.h"
#include "stageflow/objItems.h"
#include "stageflow/objSave.h"
#include "stages/vopp/apples.h"
#include "stages/vopp/blocks.h"
#include "stages/vopp/boss.h"
#include "stages/vopp/controls.h"
#include "stages/vopp/pickups.h"
#include "stages/vopp/renderers.h"
#include "stages/vopp/saves.h"
#include "stages/vopp/spawners.h"
#include "stages/vopp/warps.h"

using namespace engine;

namespace {

// Shared ground for the object tests: an empty room, an eraser aimed at a spot, and a key press.
// Tests that loop over cases call start again for each one, so no case sees the instances of the
// one before.
class VoppObjects : public gamefx::GameTest {
 protected:
  VoppObjects() : gamefx::GameTest("vopp") {}
  // Builds the room and lets setup place instances in it before it starts; a test that needs no
  // placed ones passes nothing and creates its own afterwards.
  void start(const std::function<void(RoomDef&)>& setup = {}) {
    // The setup is captured by value because the parameter may be bound to a temporary, which
    // would be gone if the room's builder ran later.
    int r = fx::room("rVoppFixture", [setup](RoomDef& d) {
      d.width = 800;
      d.height = 608;
      if (setup) setup(d);
    });
    global.gameStarted = 1;
    ASSERT_TRUE(fx::start(r));
    // Put back to 1 on each start, so a case that flipped gravity does not leak into the next. A
    // test that wants it flipped has to set it after calling start.
    global.grav = 1;
  }
  // An eraser thrown right from just left of (x, y).
  objVopp_Eraser* throwAt(double x, double y) {
    // For (320, 320) the eraser begins at (300, 336) and, at 16 pixels a step, would stand at 316
    // and then 332, so two steps are enough to meet the target.
    auto* e = instance_create<objVopp_Eraser>(x - 20, y + 16);
    e->hspeed = 16;
    return e;
  }
  // The key is held for exactly one step. No step follows the release, so the caller sees the
  // state right after the press.
  static void press(const Binding& b) {
    keyboard_key_press(b[0]);
    fx::step();
    keyboard_key_release(b[0]);
  }
};

// Both sides of the meeting run in one step: the eraser ends itself and the
// stage object still breaks (or, for the joke block, hides).
TEST_F(VoppObjects, AnEraserBreaksEachStageObjectAndStopsThere) {
  struct Case {
    const char* what;
    std::function<Instance*(double, double)> make;
    // False only for the joke block, which must outlive the hit.
    bool gone;
  };
  Case cases[] = {
      {"block", [](double x, double y) { return instance_create<objVopp_block>(x, y); }, true},
      {"bounce block", [](double x, double y) { return instance_create<objVopp_BlockBounce>(x, y); }, true},
      {"up spike", [](double x, double y) { return instance_create<objVopp_SpikeUp>(x, y); }, true},
      {"right spike", [](double x, double y) { return instance_create<objVopp_SpikeRight>(x, y); }, true},
      {"apple", [](double x, double y) { return instance_create<objVopp_Apple>(x, y); }, true},
      {"warp", [](double x, double y) { return instance_create<objVopp_Warp>(x, y); }, true},
      {"joke block",
       [](double x, double y) {
         auto* b = instance_create<objVopp_BlockBounce>(x, y);
         b->joke = 1;
         return b;
       },
       false},
  };
  for (const Case& c : cases) {
    start();
    Instance* thing = c.make(320, 320);
    // Taken before the throw: once the object is destroyed its pointer must not be read, while its
    // id can still be asked about.
    int id = thing->id;
    throwAt(320, 320);
    // Silences what an earlier case may have left playing, so a sound heard below comes from this
    // hit.
    audio_stop_sound(sndDotkidChange);
    fx::step(2);
    EXPECT_EQ(instance_number<objVopp_Eraser>(), 0) << c.what << ": the eraser stops there";
    EXPECT_EQ(instance_number<objVopp_Dies>(), 20) << c.what;
    EXPECT_TRUE(audio_is_playing(sndDotkidChange)) << c.what;
    EXPECT_EQ(instance_exists(id), !c.gone) << c.what;
    if (!c.gone) {
      // The pointer is read only in the case where the instance survived.
      EXPECT_EQ(thing->y, -200) << "the joke block hides above the room";
    }
  }
}

TEST_F(VoppObjects, AnEraserPassesDrawnBlocksAndWallsAndStopsAtSaveBlockers) {
  start();
  instance_create<objVopp_Draw>(300, 336);
  instance_create<objBlock>(360, 320);
  instance_create<objSaveBlocker>(600, 320);
  // Starts at (230, 336) and crosses the drawn block and the wall on its way. Left alone for 30
  // steps it would reach 230 + 30 * 16 = 710, still inside the room, so its end is the save
  // blocker's doing and not the room's edge.
  throwAt(250, 320);
  fx::step(30);
  EXPECT_EQ(instance_number<objVopp_Eraser>(), 0);
  EXPECT_EQ(instance_number<objVopp_Dies>(), 0) << "a save blocker leaves no specks";
  EXPECT_EQ(instance_number<objVopp_Draw>(), 1);
  EXPECT_EQ(instance_number<objSaveBlocker>(), 1);
}

TEST_F(VoppObjects, ErasingABlockOverARefresherTakesTheRefreshersInBlocksAndTheDoubleJump) {
  start();
  objPlayer* kid = instance_create<objPlayer>(100, 500);
  instance_create<objVopp_block>(320, 320);
  instance_create<objShootRefresherR>(320, 320);
  // This pair lies far from the throw. Its refresher must go as well, which shows that erasing one
  // covered refresher clears all those lying in blocks, not just the one that was hit.
  instance_create<objVopp_block>(640, 64);
  instance_create<objShootRefresherR>(640, 64);
  instance_create<objShootRefresherR>(64, 64);  // in no block: stays
  // Given beforehand so that the loss of the double jump can be seen.
  kid->djump = 1;
  throwAt(320, 320);
  fx::step(2);
  EXPECT_EQ(instance_number<objShootRefresherR>(), 1);
  EXPECT_EQ(kid->djump, 0);
}

TEST_F(VoppObjects, TheJokeBlockDropsTheSecretAStepLaterAndSendsFogEveryThirdStep) {
  // The secret waits above the room at y -112; its drop to 128 is the sign that the joke block has
  // acted.
  start([](RoomDef& d) { d.place<objVashmereSecretItem>(600, -112, [](objVashmereSecretItem& s) { s.itemID = 30; }); });
  auto* joke = instance_create<objVopp_BlockBounce>(320, 320);
  joke->joke = 1;
  throwAt(320, 320);
  fx::step();  // erased this step
  // A value of 2 marks the block as erased. The item has not moved yet, as the drop belongs to the
  // next step.
  ASSERT_EQ(joke->joke, 2);
  auto* item = first<objVashmereSecretItem>();
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->y, -112);
  fx::step();
  EXPECT_EQ(item->y, 128);
  EXPECT_EQ(instance_number<objVopp_Fog>(), 0);
  // Clouds come in beyond the right edge from t = 3 on, every third step, for
  // ever (some rows lie off the room and are gone at once).
  fx::step(1);
  EXPECT_EQ(instance_number<objVopp_Fog>(), 0);
  int seen = 0;
  // The erasing step does not advance t, so it stands at 2 here and the loop carries it from 3 to
  // 62. Clouds are due at 3, 6 and so on up to 60, which makes 20 sendings.
  for (int i = 0; i < 60; ++i) {
    fx::step();
    // Counts only clouds that started at x 900 and are still near the edge. One cloud can be
    // counted in several steps, and some are lost with their rows, so the check below asks for
    // more than 5 and no exact number.
    with<objVopp_Fog>([&](objVopp_Fog& f) { seen += f.xstart == 900 && f.x > 880 ? 1 : 0; });
  }
  EXPECT_EQ(joke->t, 62);
  EXPECT_GT(seen, 5);
  // A second eraser throws specks but the block stays where it hid.
  instance_create<objVopp_Eraser>(joke->x - 20, joke->y + 16)->hspeed = 16;
  fx::step(2);
  EXPECT_EQ(joke->y, -200);
  EXPECT_TRUE(instance_exists(joke->id));
}

TEST_F(VoppObjects, FogFadesTheBowToNothingAndTheRoomsEndGivesItBack) {
  start();
  instance_create<objPlayer>(100, 100);
  auto* bow = instance_create<objBow>(100, 100);
  for (int i = 0; i < 3; ++i) instance_create<objVopp_Fog>(400, 300);
  fx::step();
  EXPECT_NEAR(bow->image_alpha, 0.85, 1e-9) << "three clouds take 0.05 each";
  // At 0.15 a step the bow would be used up in the seventh step; the remaining ones would push its
  // alpha below zero if it were not held there.
  fx::step(20);
  EXPECT_EQ(bow->image_alpha, 0) << "no lower than nothing";
  // Calls the room end event on a single cloud, which is enough to restore the bow in full however
  // much the clouds took.
  first<objVopp_Fog>()->ev_room_end();
  EXPECT_EQ(bow->image_alpha, 1);
}

TEST_F(VoppObjects, AnArmedUpSpikeWaitsItsAlarmThenWalksItsRowAndFallsWithoutSupport) {
  start([](RoomDef& d) {
    // Seven blocks from x 224 to 416 make the row, with the spike standing over the middle one.
    for (double x = 224; x <= 416; x += 32) d.place<objVopp_block>(x, 352);
  });
  auto* s = instance_create<objVopp_SpikeUp>(320, 320);
  s->lets_fucking_goooo = 1;
  s->direction = 0;
  fx::step(99);
  EXPECT_EQ(s->x, 320) << "still for 99 steps";
  EXPECT_EQ(s->t, 1);
  fx::step();
  EXPECT_EQ(s->lets_fucking_goooo, 2);
  EXPECT_EQ(s->x, 321) << "one pixel a step from the 100th";
  // Without turning it would be at 521 by now, so a place within these bounds proves that it
  // turned. The bounds leave one pixel of slack at either end.
  fx::step(200);
  EXPECT_GE(s->x, 256 - 1);
  EXPECT_LE(s->x, 384 + 1) << "it turns at the ends of its row";
  // Take its row away: five unsupported steps end it.
  with<objVopp_block>([](objVopp_block& b) { b.instance_destroy(); });
  const double id = s->id;  // the spike's storage goes with it
  // Four steps without a floor are survived and the fifth is not, which fixes the limit from both
  // sides.
  fx::step(4);
  EXPECT_TRUE(fx::alive(id));
  fx::step();
  EXPECT_FALSE(fx::alive(id));
}

TEST_F(VoppObjects, ABouncingAppleHeldByDrawnBlocksForTenStepsVanishes) {
  struct Case {
    double bounce;
    bool gone;
  };
  // The second case, with bounce 0, is the control: the same blocks hold it for the same ten steps
  // and it must stay.
  for (Case c : {Case{1, true}, Case{0, false}}) {
    start();
    // Seven by seven drawn blocks, 8 pixels apart, surround the apple so that it is held from the
    // first step on.
    for (double y = 296; y <= 344; y += 8)
      for (double x = 296; x <= 344; x += 8) instance_create<objVopp_Draw>(x, y);
    auto* a = instance_create<objVopp_Apple>(310, 308);
    a->bounce = c.bounce;
    const double id = a->id;
    fx::step(9);
    EXPECT_TRUE(fx::alive(id));
    fx::step();
    EXPECT_EQ(!fx::alive(id), c.gone) << "bounce " << c.bounce;
    EXPECT_EQ(instance_number<objVopp_Dies>(), 0) << "without specks";
  }
}

// Both apples start at 790 and move 8 a step, so after five steps they would be at 830, beyond the
// room's 800.
TEST_F(VoppObjects, BossApplesEndAtTheEdgeAndStageApplesFlyOn) {
  start();
  auto* stage = instance_create<objVopp_Apple>(790, 300);
  stage->hspeed = 8;
  auto* boss = instance_create<objVopp_AppleDies>(790, 300);
  boss->hspeed = 8;
  // The ids are kept because the boss's apple is expected to be gone, and its pointer with it,
  // when they are checked.
  const double stageId = stage->id, bossId = boss->id;
  fx::step(5);
  EXPECT_TRUE(fx::alive(stageId));
  EXPECT_FALSE(fx::alive(bossId));
}

TEST_F(VoppObjects, ASavePointSavesOnAShootPressOnlyWhenEverythingAllows) {
  struct Case {
    const char* what;
    double difficulty, grav, kidX;
    bool saved;
  };
  // The Kid stands on the point in all four cases, so the difficulty or the gravity alone decides
  // whether the press saves.
  for (Case c : {Case{"plain", 0, 1, 200, true}, Case{"hard", 1, 1, 200, true},
                 Case{"very hard: no point", 2, 1, 200, false}, Case{"flipped", 0, -1, 200, false}}) {
    start();
    // Set before the point is created, since at difficulty 2 the point removes itself.
    global.difficulty = c.difficulty;
    auto* s = instance_create<objVopp_Save>(192, 288);
    instance_create<objPlayer>(c.kidX, 304);
    global.grav = c.grav;
    // Emptied just before the press, so that a room name found afterwards was written by this
    // save.
    global.saveRoom.clear();
    press(global.shootButton);
    EXPECT_EQ(!global.saveRoom.empty(), c.saved) << c.what;
    if (c.saved) {
      // The point is read only after a save; in the very hard case it no longer exists.
      EXPECT_EQ(s->canSave, 0) << c.what;
    }
    if (c.difficulty > 1) {
      EXPECT_EQ(instance_number<objVopp_Save>(), 0);
    }
  }
}

TEST_F(VoppObjects, ASaveSquashesToAThirdAndBackInTwentyNineStepsAndRearmsAfterThirty) {
  start();
  auto* s = instance_create<objVopp_Save>(192, 288);
  instance_create<objPlayer>(200, 304);
  press(global.shootButton);
  // The press has already run the saving step, so the loop below counts its 29 steps from there.
  ASSERT_EQ(s->h, 1);
  double least = 1;
  for (int i = 0; i < 29; ++i) {
    fx::step();
    // Keeps the narrowest width seen, because the squash is over by the end of the loop and the
    // final scale alone would not show it.
    least = std::min(least, s->image_xscale);
    // The point shifts to the right while it is squashed, by 14 pixels at most, and has to be back
    // at exactly 192 when it ends.
    EXPECT_LE(s->x - 192, 14);
  }
  EXPECT_NEAR(least, 0.30, 1e-9);
  EXPECT_NEAR(s->image_xscale, 1, 1e-9);
  EXPECT_EQ(s->x, 192);
  EXPECT_EQ(s->y, 288);
  EXPECT_EQ(s->canSave, 0);
  // The thirtieth step: the animation is done one step before the point can save again.
  fx::step();
  EXPECT_EQ(s->canSave, 1) << "re-armed after 30 steps";
}

TEST_F(VoppObjects, PickUpsFillEveryControlOfTheirKind) {
  start([](RoomDef& d) {
    // Two eraser controls, so that the check below can tell a full throw for each from one throw
    // given to the first or shared out.
    d.place<objVopp_EraserControl>(0, 0);
    d.place<objVopp_EraserControl>(0, 0);
    d.place<objVopp_DrawControl>(0, 0);
    d.place<objVopp_254>(300, 300);
    d.place<objVopp_254_2>(400, 300);
  });
  auto* kid = instance_create<objPlayer>(300, 300);
  fx::step();
  // Moves the Kid from the eraser's pick-up onto the pencil's, so each is taken in a step of its
  // own.
  kid->x = 400;
  fx::step();
  with<objVopp_EraserControl>([](objVopp_EraserControl& c) { EXPECT_EQ(c.amnt, 1); });
  EXPECT_EQ(first<objVopp_DrawControl>()->amnt, 25);
  EXPECT_EQ(instance_number<objVopp_254>() + instance_number<objVopp_254_2>(), 0);
}

TEST_F(VoppObjects, ADrawTriggerMakesTheMarksOfThatMomentSolid) {
  start();
  instance_create<objVopp_DrawInit>(100, 100);
  instance_create<objVopp_DrawInit>(108, 100);
  instance_create<objVopp_DrawTrigger>(400, 288);
  // Starts well away from the trigger, leaving the marks as they are until he is moved onto it.
  auto* kid = instance_create<objPlayer>(700, 304);
  fx::step();
  kid->x = 410;
  fx::step();
  // The two marks are not changed in place: they are replaced by two instances of another kind,
  // and the trigger is used up with them.
  EXPECT_EQ(instance_number<objVopp_DrawInit>(), 0);
  EXPECT_EQ(instance_number<objVopp_Draw>(), 2);
  EXPECT_EQ(instance_number<objVopp_DrawTrigger>(), 0);
  auto* b = first<objVopp_Draw>();
  EXPECT_TRUE(b->solid);
  EXPECT_EQ(b->image_alpha, 1);
}

// Adds the boss fight to the room. The three pointers are filled by fight and are valid only while
// their instances live, so the tests that kill the boss or the Kid go by counts afterwards.
class VoppBoss : public VoppObjects {
 protected:
  objVopp_Boss* boss_ = nullptr;
  objVopp_BossAttack* director_ = nullptr;
  objPlayer* kid_ = nullptr;
  void fight() {
    start([](RoomDef& d) {
      d.place<objPlayMusic>(0, 0);
      d.place<objVopp_Warp>(387, -48);
      d.place<objVopp_SpikeUp>(736, 160);
      // Mirrors a creation code: the boss gets a health bar of its own, keeps the bar's id in a,
      // and the bar takes its current and full values from the boss's hit points.
      d.place<objVopp_Boss>(400, 112, [](objVopp_Boss& b) {
        auto* bar = instance_create<objHPbar>(16, 16);
        b.a = bar->id;
        bar->bossHP = b.bossHP;
        bar->maxscale = 768;
        bar->maxHP = b.bossHP;
      });
      d.place<objVopp_BossAttack>(96, -32);
      d.place<objBlock>(0, 576).xscale = 25;
    });
    // The boss and the director come from the room, so they can be looked up only after start; the
    // Kid is added last.
    boss_ = first<objVopp_Boss>();
    director_ = first<objVopp_BossAttack>();
    kid_ = instance_create<objPlayer>(128, 560);
  }
  // Thrown from 60 pixels left of the boss at 16 a step, the eraser covers 64 in four steps, which
  // is why a test waits four before looking for the damage.
  void hit() { instance_create<objVopp_Eraser>(boss_->x - 60, boss_->y)->hspeed = 16; }
};

TEST_F(VoppBoss, TheFirstPickIsFromTheFirstFiveAndAHitSetsTheBlinkingSpell) {
  fight();
  fx::step();
  EXPECT_EQ(director_->is_he_ballin, 1);
  EXPECT_GE(director_->atk, 1);
  EXPECT_LE(director_->atk, 5);
  hit();
  fx::step(4);
  // One hit takes one point, from 9 to 8, and the bar has to follow.
  EXPECT_EQ(boss_->bossHP, 8);
  EXPECT_EQ(first<objHPbar>()->bossHP, 8);
  EXPECT_NEAR(boss_->image_alpha, 0.3, 1e-9);
  EXPECT_EQ(instance_number<objVopp_Eraser>(), 0);
  hit();
  // The second eraser arrives within the blinking spell set by the first, so the hit points stay
  // at 8.
  fx::step(10);
  EXPECT_EQ(boss_->bossHP, 8) << "no hurt while blinking";
  fx::step(125);
  EXPECT_EQ(boss_->image_alpha, 1);
}

TEST_F(VoppBoss, TheThirdPhaseArmsTheSpikesOnceAndDeathBringsTheWarpDown) {
  fight();
  // Sets the hit points directly in place of landing six hits; the phase change depends on the
  // value alone.
  boss_->bossHP = 3;
  fx::step();
  auto* spike = first<objVopp_SpikeUp>();
  ASSERT_NE(spike, nullptr);
  EXPECT_EQ(spike->lets_fucking_goooo, 1);
  // This flag records that the spikes have been armed, so that later steps in the phase do not arm
  // them again.
  EXPECT_EQ(boss_->h, 1);
  fx::step(20);
  boss_->bossHP = 0;
  fx::step();
  EXPECT_EQ(instance_number<objVopp_Boss>(), 0);
  // The spike was armed 21 steps ago and waits 100 before it walks, so it is the boss's death that
  // removes it.
  EXPECT_EQ(instance_number<objVopp_SpikeUp>(), 0);
  // Counts cannot be negative, so a sum of zero means that none of the three kinds is left.
  EXPECT_EQ(instance_number<objVopp_AppleDies>() + instance_number<objVopp_How>() +
                instance_number<objVopp_AppleDoesntDiesHow>(),
            0);
  EXPECT_EQ(instance_number<objHPbar>(), 0);
  EXPECT_EQ(instance_number<objPlayMusic>(), 0);
  // The warp was placed at y -48, out of sight above the room, and is now within reach.
  EXPECT_EQ(first<objVopp_Warp>()->y, 80);
}

TEST_F(VoppBoss, WithoutTheKidTheDirectorFreezes) {
  fight();
  fx::step(30);
  // The director's timer and its chosen attack are noted while the Kid lives; 40 steps without him
  // must change neither.
  double t = director_->t, atk = director_->atk;
  kid_->instance_destroy();
  fx::step(40);
  EXPECT_EQ(director_->t, t);
  EXPECT_EQ(director_->atk, atk);
  EXPECT_EQ(instance_number<objPlayMusic>(), 0) << "the fight's music goes with the Kid";
}

TEST_F(VoppBoss, OneEraserPickUpAtATimeAHundredStepsAfterTheLastWasTaken) {
  fight();
  // The first pick-up comes on step 150, checked on the step before and on the step itself.
  fx::step(149);
  EXPECT_EQ(instance_number<objVopp_254>(), 0);
  fx::step();
  ASSERT_EQ(instance_number<objVopp_254>(), 1);
  auto* p = first<objVopp_254>();
  // Three columns and three rows give nine possible places; which one is chosen is left open.
  EXPECT_TRUE(p->xstart == 80 || p->xstart == 400 || p->xstart == 720);
  EXPECT_TRUE(p->ystart == 272 || p->ystart == 400 || p->ystart == 528);
  // Removing it stands in for the Kid taking it, and the wait of 100 steps starts from here.
  p->instance_destroy();
  fx::step(99);
  EXPECT_EQ(instance_number<objVopp_254>(), 0);
  fx::step();
  EXPECT_EQ(instance_number<objVopp_254>(), 1);
}

TEST_F(VoppObjects, TheRainbowEndsInASecretRoomAndGivesTheKidHisDepthBack) {
  start([](RoomDef& d) { d.place<objVopp_EffectSpawner>(0, 0); });
  auto* kid = instance_create<objPlayer>(300, 300);
  // His own depth is noted before the rainbow replaces it, to compare once it is given back.
  double own = kid->depth;
  fx::step();
  ASSERT_EQ(instance_number<objVopp_Rainbow>(), 1);
  EXPECT_EQ(kid->depth, -1000000000);
  instance_create<objVopp_SecretRoom>(0, 0);
  fx::step();
  EXPECT_EQ(instance_number<objVopp_Rainbow>(), 0);
  EXPECT_EQ(kid->depth, own);
}

TEST_F(VoppBoss, TheHitsToSixAndThreeCryOutAndTheHitPointsChooseThePicks) {
  fight();
  struct Case {
    double hpBefore;
    bool cry;
  };
  // The cry depends on the value reached: 7 to 6 and 4 to 3 cry out, while 8 to 7, 5 to 4 and 2 to
  // 1 do not.
  for (Case c : {Case{8, false}, Case{7, true}, Case{5, false}, Case{4, true}, Case{2, false}}) {
    boss_->bossHP = c.hpBefore;
    // Ends the spell left by the previous case, which would otherwise refuse this hit.
    boss_->iframes = 0;
    audio_stop_sound(sndVopp_How);
    EXPECT_TRUE(vopp::hitBoss());
    EXPECT_EQ(audio_is_playing(sndVopp_How), c.cry) << "hit to " << boss_->bossHP;
    EXPECT_FALSE(vopp::hitBoss()) << "not again while blinking";
  }
  struct Pick {
    double hp, lo, hi;
  };
  // Above 6 hit points the picks run from 1 to 5, from 6 down to 4 they run from 6 to 10, and from
  // 3 down all ten are open. Both edges of each band are tried.
  for (Pick p : {Pick{9, 1, 5}, Pick{7, 1, 5}, Pick{6, 6, 10}, Pick{4, 6, 10}, Pick{3, 1, 10}, Pick{1, 1, 10}}) {
    double least = 99, most = 0;
    // Picks sixty times and keeps the lowest and the highest, as one pick could not show the whole
    // range.
    for (int i = 0; i < 60; ++i) {
      // The attacks can kill the Kid between rounds, and the director stands still without him, so
      // he is put back first.
      if (!instance_exists<objPlayer>()) kid_ = instance_create<objPlayer>(128, 560);
      boss_->bossHP = p.hp;
      boss_->h = 1;  // the third phase's switch is not under test here
      // No attack running and one step left on the timer make the director pick again in the very
      // next step.
      director_->is_he_ballin = 0;
      director_->t = 1;
      fx::step();
      least = std::min(least, director_->atk);
      most = std::max(most, director_->atk);
    }
    EXPECT_EQ(least, p.lo) << "at " << p.hp << " hit points";
    EXPECT_EQ(most, p.hi) << "at " << p.hp << " hit points";
  }
}

TEST_F(VoppBoss, AttackNineEndsAtAHundredAndTheRestLastsFifty) {
  fight();
  fx::step();
  // Forces attack nine and marks it as just starting, so that the next step sets its timer to 500.
  director_->atk = 9;
  director_->start = 1;
  director_->is_he_ballin = 1;
  fx::step();
  EXPECT_EQ(director_->t, 500);
  // Its aimed apples are taken away as they come, so the Kid lives through it.
  auto clear = [] { with<objVopp_AppleDies>([](objVopp_AppleDies& a) { a.instance_destroy(); }); };
  // The timer goes from 500 to 101 here with the attack still on. One more step brings it to 100,
  // where the attack ends and the timer is set to 50 for the rest.
  for (int i = 0; i < 399; ++i) {
    clear();
    fx::step();
  }
  EXPECT_EQ(director_->is_he_ballin, 1);
  clear();
  fx::step();
  EXPECT_EQ(director_->is_he_ballin, 0);
  EXPECT_EQ(director_->t, 50);
}

TEST_F(VoppObjects, TheRainbowRemakesALostSurfaceAndEndsWithoutASpawner) {
  start([](RoomDef& d) { d.place<objVopp_EffectSpawner>(0, 0); });
  fx::step();
  auto* rb = first<objVopp_Rainbow>();
  ASSERT_NE(rb, nullptr);
  // Takes the surface away behind the rainbow's back; the next step has to notice and make one of
  // the room's width.
  surface_free(rb->bg);
  fx::step();
  EXPECT_TRUE(surface_exists(rb->bg));
  EXPECT_EQ(surface_get_width(rb->bg), 800);
  // The count goes on from the first step, which shows that the rainbow itself carried on and only
  // its surface was made anew.
  EXPECT_EQ(rb->step, 2);
  first<objVopp_EffectSpawner>()->instance_destroy();
  fx::step();
  EXPECT_FALSE(instance_exists<objVopp_Rainbow>());
}

TEST_F(VoppObjects, HoldingSForASecondCallsTheReturnWarpToTheKid) {
  start([](RoomDef& d) {
    d.place<objVopp_YahYeet>(-64, -64);
    // A block under the Kid keeps him in place while the key is held.
    d.place<objBlock>(288, 320);
  });
  instance_create<objPlayer>(300, 300);
  auto* w = first<objVopp_YahYeet>();
  keyboard_key_press(83);
  // Key 83 is S. Thirty steps are too few, and the release must throw them away: if they were
  // kept, the 49 steps below would already be enough.
  fx::step(30);
  keyboard_key_release(83);
  fx::step();
  EXPECT_EQ(w->t, 0) << "a release starts the count again";
  keyboard_key_press(83);
  fx::step(49);
  EXPECT_EQ(w->x, -64);
  // The fiftieth step falls in here: the warp leaves its place off the room, meets the Kid and
  // takes him to rVoppStage8.
  fx::step(2);
  EXPECT_EQ(room, rVoppStage8);
  keyboard_key_release(83);
}

TEST_F(VoppObjects, ABulletSavesNothingOutsideTheStarStage) {
  start();
  auto* save = instance_create<objVopp_Save>(400, 288);
  // The Kid stands 200 pixels away, so only the bullet touches the point.
  instance_create<objPlayer>(200, 304);
  global.saveRoom.clear();
  // Made on the point with no speed, so that it is still there when the step runs.
  instance_create<objBullet>(416, 304)->hspeed = 0;
  fx::step();
  EXPECT_TRUE(global.saveRoom.empty());
  EXPECT_EQ(save->canSave, 1);
}

}  // namespace
