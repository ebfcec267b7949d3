// Stage scripts, room-set tests, warps and save points in small rooms.
#include "assets/ids/stageflow.h"
#include "assets/rooms.h"
#include "gimmicks/objBlock.h"
#include "stageflow/objItems.h"
#include "stageflow/objSave.h"
#include "stageflow/objTransitions.h"
#include "stageflow/objWarps.h"
#include "stageflow/roomsets.h"
#include "stageflow/shared.h"
#include "stageflow/stage.h"
#include "stageflow_fixture.h"

using namespace engine;

namespace {

// The class adds nothing to the shared fixture and only groups these tests under their own name.
// Tests that enter a room once per case end each pass with fx::reset, so the next play starts
// afresh.
class StageScripts : public sfx::StageflowTest {};

// Whether a clear completes the set depends on the state before it. With stage 9 the only open
// one, clearing 9 completes it, while clearing 3 leaves 9 open. When nothing was open beforehand,
// clearing 3 again completes nothing and leads to the hub as usual.
TEST_F(StageScripts, ClearReturnsToTheHubExceptOnTheClearThatCompletesTheSet) {
  struct Case {
    const char* what;
    int uncleared;  // contest stage left uncleared before, -1 none
    double stage;
    bool completes;
  } cases[] = {
      {"last contest stage", 9, 9, true},
      {"another still open", 9, 3, false},
      {"all were cleared already", -1, 3, false},
      {"star stage, all cleared", -1, 37, false},
      {"star stage, one open", 9, 37, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(play("rTest1"));
    // Only entries 0 to 34 are filled, so star stage 37 lies outside the set and cannot complete
    // it. An uncleared value of -1 matches no index, which marks all 35 as cleared.
    for (int i = 0; i < 35; ++i) global.stageCleared[i] = i == c.uncleared ? 0 : 1;
    global.stage = c.stage;
    debug_.clear();
    scrClearStage();
    // The floor's hub start reads and resets it on arrival.
    const double stageFrom = global.stageFrom;
    fx::step();
    // The stage is marked cleared in both outcomes, whether or not the hub follows.
    EXPECT_EQ(sf::getEntry(global.stageCleared, c.stage), 1);
    // The clear that completes the set stays for the closing effect, which leads to the credits.
    int effect = engine::object_get_index("objMirvoFB2DefeatCutsceneColorEffect");
    EXPECT_EQ(engine::instance_number(effect), c.completes ? 1 : 0);
    if (c.completes) {
      EXPECT_EQ(engine::room_get_name(engine::room), "rTest1");
      EXPECT_EQ(global.stage, c.stage);
    } else {
      // The hub is looked up from the case's own stage number, because global.stage has already
      // become 42 by now.
      EXPECT_EQ(engine::room, stageDefaultHubRoom(c.stage));
      EXPECT_EQ(global.stage, 42);
      EXPECT_EQ(stageFrom, c.stage);
    }
    fx::reset();
  }
}

TEST_F(StageScripts, ExitStageResetsTheAttemptAndRightsGravity) {
  ASSERT_TRUE(play("rTest1"));
  instance_create<objMirvoStageIntro>(0, 0);
  global.stage = 21;
  // Each value starts away from what is expected after leaving, so a reset that was skipped would
  // show up below.
  global.grav = -1;
  global.permaNumJumps = 3;
  global.invertControls = 1;
  global.attemptDeath = 5;
  global.attemptTime = 60;
  scrExitStage();
  // Set for the arrival, whose Kid saves and clears it.
  EXPECT_EQ(global.autosave, 1);
  fx::step();
  EXPECT_EQ(global.grav, 1);
  EXPECT_EQ(global.permaNumJumps, 2);
  EXPECT_EQ(global.invertControls, 0);
  EXPECT_EQ(global.attemptDeath + global.attemptTime, 0);
  EXPECT_EQ(engine::room, rLobbyFloor3);
  // The title card outlives an ordinary room change, so leaving the stage has to remove it
  // explicitly.
  EXPECT_FALSE(instance_exists<objMirvoStageIntro>());
}

// Item 3 is set only in the live array and is dropped, while item 5 is set in both arrays and
// stays. No room is needed, as the script works on the global arrays.
TEST_F(StageScripts, UnsavedSecretsAreDroppedOnLeavingByThePauseMenu) {
  global.secretItem[3] = 1;  // collected since the last save
  global.secretItem[5] = 1;
  global.saveSecretItem[5] = 1;  // saved
  scrCheckForSavedSecrets();
  EXPECT_EQ(global.secretItem[3], 0);
  EXPECT_EQ(global.secretItem[5], 1);
}

TEST_F(StageScripts, RoomSetsAndCosmeticLookups) {
  struct Case {
    int room;
    bool (*test)();
    bool want;
  } rooms[] = {
      {room57, scrIsDuudRoom, true},    {rGlent1, scrIsDuudRoom, false},  {rGlent7, scrIsUvvollStage, true},
      {rstageFin, scrIsBedoRoom, true}, {rGUKRoom25, scrIsDravelRoom, true}, {room439, scrIsDravelRoom, false},
      {rStarLevel2, scrIsDravelRoom, false}, {rTulmo03_2, scrIsTulmoRoom, true}, {rFinalBoss2, scrIsFinalStage, true},
      {rStarLevel6, scrIsStarStage, true}, {rRuvoLayout, scrIsRuvoRoom, true}, {rBevuDromStage14, scrIsBevuRoom, true},
  };
  for (const Case& c : rooms) {
    // The tests take no argument and look at the current room, so assigning it directly is enough
    // and no room is entered.
    engine::room = c.room;
    EXPECT_EQ(c.test(), c.want) << room_get_name(c.room);
  }
  // A fractional number still finds a hat. The crown at 13 is the last one, and numbers past
  // either end give -1 instead of a sprite.
  EXPECT_EQ(scrGetCosmeticHatSprite(2.7), sprMirvoHatOldPC);
  EXPECT_EQ(scrGetCosmeticHatSprite(13), sprMirvoHatCrown);
  EXPECT_EQ(scrGetCosmeticHatSprite(14), -1);
  EXPECT_EQ(scrGetCosmeticHatSprite(-1), -1);
  EXPECT_EQ(scrGetCosmeticPetSprite(3), sprMirvoPetRNG);
  EXPECT_EQ(scrGetCosmeticPetSprite(4), -1);
}

// Only a warp point with both coordinates zero means that no arrival point is set, and then the
// Kid is not carried over. One zero is a valid position: (0, 560) and (96, 0) both keep him.
TEST_F(StageScripts, RoomChangerArrivalPoints) {
  struct Case {
    double wx, wy;
    bool kidKept;
  } cases[] = {{0, 0, false}, {0, 560, true}, {96, 0, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.wx) + "," + std::to_string(c.wy));
    ASSERT_TRUE(play("rTest1"));
    global.grav = -1;
    auto* w = first<objWarp>();
    w->warpX = c.wx;
    w->warpY = c.wy;
    w->roomTo = rTemplate;
    kid()->x = w->x + 16;
    kid()->y = w->y + 20;
    fx::step(2);
    EXPECT_EQ(engine::room, rTemplate);
    EXPECT_EQ(global.grav, 1);
    EXPECT_EQ(kid() != nullptr, c.kidKept);
    if (kid()) {
      EXPECT_EQ(kid()->x, c.wx);
    }
    fx::reset();
  }
}

TEST_F(StageScripts, EdgeTriggerWrapsTheKidAcrossWithHisPet) {
  ASSERT_TRUE(play("rTest1"));
  auto* e = instance_create<objOutsideRoomChanger>(800, 416);
  e->roomTo = rTemplate;
  e->smoothTransition = 1;
  // Stretched downward from y 416 so that the trigger is level with the Kid at y 450.
  e->image_yscale = 3;
  kid()->x = 800;  // on the edge: still inside, nothing happens
  kid()->y = 450;
  kid()->pet_x = 790;
  fx::step();
  EXPECT_EQ(engine::room_get_name(engine::room), "rTest1");
  kid()->x = 803;
  kid()->hspeed = 0;
  fx::step(2);
  EXPECT_EQ(engine::room, rTemplate);
  ASSERT_NE(kid(), nullptr);
  // He keeps his overshoot past the edge: 803 - 800 puts him near x 3. The pet, at 790 before,
  // must move across with him instead of staying at the far side.
  EXPECT_NEAR(kid()->x, 3, 3.5);
  EXPECT_LT(kid()->pet_x, 100);
}

TEST_F(StageScripts, SavePointsKeptByDifficulty) {
  struct Case {
    double difficulty;
    int kept;  // of objSave, objSaveMedium, objSaveVHard, objSaveFlip, objSaveVHardFlip
  } cases[] = {{0, 5}, {1, 4}, {2, 2}, {3, 0}};
  ASSERT_TRUE(play("rTest1"));
  for (const Case& c : cases) {
    global.difficulty = c.difficulty;
    int n = 0;
    // No step runs between creation and the check, so a save point that the difficulty rules out
    // is already destroyed by its own creation. Counting the returned pointers keeps leftovers
    // from earlier cases out of the total.
    for (Instance* s : {static_cast<Instance*>(instance_create<objSave>(0, 0)), static_cast<Instance*>(instance_create<objSaveMedium>(0, 0)),
                        static_cast<Instance*>(instance_create<objSaveVHard>(0, 0)),
                        static_cast<Instance*>(instance_create<objSaveFlip>(0, 0)),
                        static_cast<Instance*>(instance_create<objSaveVHardFlip>(0, 0))})
      n += s->destroyed() ? 0 : 1;
    EXPECT_EQ(n, c.kept) << "difficulty " << c.difficulty;
  }
  global.difficulty = 0;
  EXPECT_EQ(instance_create<objSaveVHard>(0, 0)->sprite_index, sprSave);
}

TEST_F(StageScripts, SavePointRearmsAfterThirtySteps) {
  ASSERT_TRUE(play("rTest1"));
  auto* s = first<objSave>();
  fx::step();
  s->event_user(0);
  EXPECT_EQ(s->canSave, 0);
  // This second call finds the save point disarmed. It stays so for 29 steps and is armed again on
  // the 30th.
  s->event_user(0);
  fx::step(29);
  EXPECT_EQ(s->canSave, 0);
  fx::step();
  EXPECT_EQ(s->canSave, 1);
  global.grav = -1;  // wrong gravity: ignored
  s->event_user(0);
  EXPECT_EQ(s->canSave, 1);
}

TEST_F(StageScripts, SparkleShowsAsTheKidNearsAndGoesOnTheFifthStepAfterHisTouch) {
  ASSERT_TRUE(play("rTest1"));
  fx::step(30);  // the Kid stands on the floor
  objPlayer* k = kid();
  ASSERT_NE(k, nullptr);
  // A sparkle whose box stands `gap` pixels right of the Kid's, level with it.
  auto sparkle = [&](double gap) {
    auto* s = instance_create<objSparkleSecretIndicator>(0, 0);
    s->x = k->bbox_right() + 1 + gap - s->bbox_left();
    s->y = k->bbox_top() - s->bbox_top();
    return s;
  };
  struct Case {
    double gap, alpha;
  } cases[] = {{200, 0}, {128, 0}, {96, 0.25}, {64, 0.5}, {8, 0.5}};
  // The expected strengths fit (128 - gap) / 128, held between 0 and 0.5: a gap of 96 gives 32 /
  // 128 = 0.25, and 64 already reaches the cap.
  for (const Case& c : cases) {
    auto* s = sparkle(c.gap);
    fx::step();
    EXPECT_NEAR(s->image_alpha, c.alpha, 1e-9) << "gap " << c.gap;
    EXPECT_EQ(s->found, 0) << "gap " << c.gap;
    s->instance_destroy();
  }
  auto* touched = sparkle(-4);
  fx::step();  // the touch, at full strength
  EXPECT_EQ(touched->found, 1);
  EXPECT_NEAR(touched->image_alpha, 0.5, 1e-9);
  // The id is kept because the instance is about to disappear, and looking it up avoids using the
  // old pointer.
  const int id = touched->id;
  fx::step(4);
  EXPECT_NE(find_instance(id), nullptr);
  fx::step();
  EXPECT_EQ(find_instance(id), nullptr);
  // With no Kid its distance is still 0: it shows at full strength.
  k->instance_destroy();
  auto* alone = instance_create<objSparkleSecretIndicator>(400, 100);
  fx::step();
  EXPECT_NEAR(alone->image_alpha, 0.5, 1e-9);
}

TEST_F(StageScripts, FancySecretIsARootKindAndCollectsItsOwnNumber) {
  ASSERT_TRUE(play("rTest1"));
  fx::step(30);
  objPlayer* k = kid();
  ASSERT_NE(k, nullptr);
  auto* item = instance_create<objFancySecretItem>(k->x, k->y);
  item->itemNum = 3;
  EXPECT_EQ(object_get_parent(objFancySecretItem::kIndex), -1);
  // Counting a kind includes its descendants, so 0 here, with the item present, shows that it
  // stays out of counts of the stage secrets.
  EXPECT_EQ(instance_number(objVashmereSecretItem::kIndex), 0);  // the stage secrets' kind does not hold it
  fx::step();
  EXPECT_EQ(item->collected, 1);
  EXPECT_TRUE(truth(sf::getEntry(global.secretItem, 3)));
  // Entry 0 must stay clear, which shows that the item used the itemNum given after its creation.
  EXPECT_FALSE(truth(sf::getEntry(global.secretItem, 0)));
  const int id = item->id;
  // 20 + 100 steps make 120, so 130 leaves a small margin. The collected indicator is still there
  // after the item has gone.
  fx::step(130);  // shrinks after 20 steps, gone 100 later
  EXPECT_EQ(find_instance(id), nullptr);
  EXPECT_EQ(instance_number(objSecretCollectedIndicator::kIndex), 1);
}

}  // namespace
