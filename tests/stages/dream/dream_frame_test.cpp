// The dream stage's frame: its chain of rooms, the transition between them,
// the note boxes, the beds and the intro and outro scenes.
#include <cmath>
#include <string>

#include "assets/ids/dream.h"
#include "assets/rooms.h"
#include "frame/globals.h"
#include "frame/objPlayMusic.h"
#include "frame/save.h"
#include "gimmicks/objBlock.h"
#include "game_fixture.h"
#include "player/objPlayer.h"
#include "player/player.h"
#include "stageflow/objStageClearUI.h"
#include "stageflow/objWarps.h"
#include "stages/dream/beds.h"
#include "stages/dream/gim/cards.h"
#include "stages/dream/globals_dream.h"
#include "stages/dream/intro.h"
#include "stages/dream/outro.h"
#include "stages/dream/scripts.h"
#include "stages/dream/transition.h"
#include "stages/fenk/black_fade.h"

namespace {

using namespace engine;

class DreamFrame : public gamefx::GameTest {
 protected:
  DreamFrame() : GameTest("dream") {}
  void SetUp() override {
    GameTest::SetUp();
    audio_reset();
    global.stage = dream::kStage;
  }
  void enter(int r) { ASSERT_TRUE(fx::start(r)); }
  objPlayer* kid() { return first<objPlayer>(); }
  // Puts the Kid on the room's way out (its twist warp, the forest's autosave
  // warp or the card door, opened, with up pressed; in the queen's room the
  // skip key).
  void touchExit() {
    exitFrom_ = room;
    objPlayer* k = kid();
    ASSERT_NE(k, nullptr) << room_get_name(room);
    if (instance_exists<obj_dorvimma_her>()) {
      press(static_cast<int>(global.skipButton[0]));
      return;
    }
    Instance* exit = first<objFenkTwistWarp>();
    if (!exit) exit = first<objWarpAutosaveNext>();
    obj_dorvimma_door* door = exit ? nullptr : first<obj_dorvimma_door>();
    if (door) {
      door->image_index = 1;
      if (door->x > room_width) door->x = 400;  // the joker's, before it slides in
      exit = door;
    }
    ASSERT_NE(exit, nullptr) << room_get_name(room);
    k->x = exit->bbox_left() + 16;
    k->y = exit->bbox_top() + 16;
    k->xprevious = k->x;
    k->yprevious = k->y;
    if (door) press(static_cast<int>(global.upButton[0]));
  }
  // Steps until the room changes; the number of steps, or -1 after `limit`.
  int stepsToLeave(int limit = 400) {
    if (exitFrom_ >= 0 && room != exitFrom_) return 1;  // a door that goes straight on
    int from = room;
    for (int n = 1; n <= limit; ++n) {
      fx::step();
      if (room != from) return n;
    }
    return -1;
  }
  int exitFrom_ = -1;
};

TEST_F(DreamFrame, ScriptsKeepTheirShapeAndAnEmptySpanGivesNoNaN) {
  struct Case {
    double a, b, v, inverse;
  };
  for (Case c : {Case{128, 0, 64, 0.5}, Case{128, 0, 0, 1}, Case{128, 0, 200, -0.5625}, Case{5, 5, 7, 0}}) {
    double got = fenkInverseLerp(c.a, c.b, c.v);
    EXPECT_FALSE(std::isnan(got));
    EXPECT_DOUBLE_EQ(got, c.inverse) << c.a << " " << c.b << " " << c.v;
  }
  EXPECT_DOUBLE_EQ(fenkQuadEaseOut(0.5), 0.75);
  EXPECT_DOUBLE_EQ(fenkQuadEaseOut(fenkQuadEaseOut(0.5)), 0.9375);
  EXPECT_DOUBLE_EQ(fenkQuadEaseOut(2), 0);
}

// The stage's rooms stand together in the room table in the chain's order;
// every room is left for the next one there, and the Kid saves on arriving in each.
TEST_F(DreamFrame, WalkingTheChainFollowsTheRoomOrderAndSavesOnArrival) {
  const auto& chain = dream::chain();
  for (size_t i = 0; i + 1 < chain.size(); ++i)
    EXPECT_EQ(chain[i + 1], chain[i] + 1) << room_get_name(chain[i + 1]) << " does not follow "
                                          << room_get_name(chain[i]);
  enter(chain[1]);
  for (size_t i = 1; i + 2 < chain.size(); ++i) {  // up to the clock fight
    ASSERT_EQ(room, chain[i]) << room_get_name(room);
    global.grav = 1;
    touchExit();
    ASSERT_GT(stepsToLeave(), 0) << room_get_name(chain[i]);
    EXPECT_EQ(room, chain[i + 1]) << "after " << room_get_name(chain[i]);
    fx::step();
    // The joker's room is entered without a save: its restart is the last room's.
    EXPECT_EQ(global.saveRoom, room_get_name(chain[i + 1] == rTibboVisuals_2_Joker ? chain[i] : chain[i + 1]));
    EXPECT_EQ(global.autosave, 0);
    fx::step(110);  // the wipe is over
    EXPECT_FALSE(instance_exists<objFenkTransition>());
  }
}

TEST_F(DreamFrame, TransitionIsWhiteAt50AndChangesRoomAt76) {
  enter(rDulvaVisuals_1_Fenk);
  touchExit();
  fx::step();
  objFenkTransition* t = first<objFenkTransition>();
  ASSERT_NE(t, nullptr);
  EXPECT_FALSE(instance_exists<objPlayer>()) << "the warp removes the Kid at once";
  double id = t->id;
  fx::step(50);
  EXPECT_EQ(t->t, 50);
  EXPECT_EQ(t->state, 0);
  fx::step(25);
  EXPECT_EQ(room, rDulvaVisuals_1_Fenk);
  EXPECT_EQ(global.autosave, 0);
  fx::step();  // the 76th step after it was made
  EXPECT_EQ(room, rDulvaVisuals_2_Tibbo);
  ASSERT_TRUE(fx::alive(id));
  EXPECT_EQ(t->state, 1);
  fx::step(100);
  EXPECT_TRUE(fx::alive(id));
  fx::step();
  EXPECT_FALSE(fx::alive(id)) << "the wipe lasts length2 + 1 steps";
}

TEST_F(DreamFrame, FlippedGravityIsSetRightBeforeTheKidLeaves) {
  enter(rDulvaVisuals_1_Fenk);
  scrFlipGrav();
  ASSERT_EQ(global.grav, -1);
  touchExit();
  fx::step();
  EXPECT_EQ(global.grav, 1);
}

// A restart during the fade that reloads the room the fade started in ends it
// and keeps the reloaded Kid. One that reloads an earlier room (the joker's room
// saves nowhere) leaves it fading: it takes that Kid and moves on to the room
// after, with the autosave set.
TEST_F(DreamFrame, ARestartDuringTheFadeEndsItOnlyInTheRoomItStartedIn) {
  struct Case {
    int from, reloaded;
    bool ends;
    int after;  // the room 100 steps on
  };
  for (Case c : {Case{rDulvaVisuals_3_Mokebbo, rDulvaVisuals_3_Mokebbo, true, rDulvaVisuals_3_Mokebbo},
                 Case{rTibboVisuals_2_Joker, rTibboVisuals_2_Fenk, false, rTibboVisuals_2_Joker}}) {
    fx::reset();
    enter(c.from);
    touchExit();
    fx::step(30);
    ASSERT_TRUE(instance_exists<objFenkTransition>());
    global.autosave = 0;
    room_goto(c.reloaded);
    fx::step();
    EXPECT_EQ(room, c.reloaded);
    EXPECT_EQ(instance_exists<objFenkTransition>(), !c.ends) << room_get_name(c.from);
    fx::step(100);
    EXPECT_EQ(room, c.after) << room_get_name(c.from);
    EXPECT_TRUE(instance_exists<objPlayer>()) << room_get_name(c.from);
    if (!c.ends) {
      EXPECT_EQ(global.saveRoom, room_get_name(c.after));  // saved on arrival
    }
  }
}

TEST_F(DreamFrame, SectionEndsFadeTheirMusicUnlessMuted) {
  struct Case {
    int from;
    double muted, gainAfter;
  };
  for (Case c : {Case{rDulvaVisuals_4_Durbi, 0, 0}, Case{rDulvaVisuals_4_Durbi, 1, 1}, Case{rDulvaVisuals_3_Mokebbo, 0, 1}}) {
    fx::reset();
    audio_reset();
    enter(c.from);
    global.muteMusic = c.muted;
    global.currentMusic = audio_play_sound(bgmDulvaForest, 1, true);
    touchExit();
    fx::step(45);  // 750 ms
    EXPECT_NEAR(audio_sound_get_gain(global.currentMusic), c.gainAfter, 0.05) << room_get_name(c.from);
  }
}

// The note box of a section's end shows in the next room on the side the room
// gives it, from 60 steps on, and goes at that room's next start.
TEST_F(DreamFrame, NoteBoxShowsInTheNextRoomOnlyAndBesideTheKid) {
  struct Case {
    int from;
    double frame;
    bool right;
  };
  for (Case c : {Case{rDulvaVisuals_4_Durbi, 1, false}, Case{rTibboVisuals_4_Queen, 2, true},
                 Case{rFenkViausls_4_Tibbo, 3, false}, Case{rDurbiVisuals_4_Mokebbo, 4, true}}) {
    fx::reset();
    enter(c.from);
    touchExit();
    ASSERT_GT(stepsToLeave(), 0);
    objFenkTextbox* box = first<objFenkTextbox>();
    ASSERT_NE(box, nullptr) << room_get_name(c.from);
    EXPECT_EQ(box->image_index, c.frame);
    double id = box->id;
    fx::step(58);
    EXPECT_FALSE(box->visible);
    fx::step(2);
    EXPECT_TRUE(box->visible);
    ASSERT_NE(kid(), nullptr);
    EXPECT_EQ(box->x > kid()->x, c.right) << room_get_name(room);
    room_restart();
    fx::step();
    EXPECT_FALSE(fx::alive(id)) << "one room only";
  }
  enter(rDulvaVisuals_3_Mokebbo);
  touchExit();
  ASSERT_GT(stepsToLeave(), 0);
  EXPECT_FALSE(instance_exists<objFenkTextbox>()) << "only a section's end leaves a note";
}

TEST_F(DreamFrame, BedsExistOnlyOnMediumAndHard) {
  for (double d : {0.0, 1.0, 2.0, 3.0}) {
    fx::reset();
    global.difficulty = d;
    enter(rDulvaVisuals_1_Fenk);
    EXPECT_EQ(instance_exists<objFenkBed>(), d <= 1) << d;
  }
}

TEST_F(DreamFrame, ABedSavesOnlyWithNormalGravityOutsideNoSaveAndInsideTheRoom) {
  struct Case {
    const char* what;
    double grav, edgeDeath;
    bool inNoSave, outside, saves;
  };
  for (Case c : {Case{"plain", 1, 1, false, false, true}, Case{"flipped", -1, 1, false, false, false},
                 Case{"no-save zone", 1, 1, true, false, false}, Case{"outside", 1, 1, false, true, false},
                 Case{"outside, no edge death", 1, 0, false, true, true}}) {
    fx::reset();
    int r = fx::room("rDreamBedTest", [](RoomDef& d) {
      d.place<objFenkBed>(400, 320);
      d.place<objFenkNoSave>(96, 96);
    });
    enter(r);
    global.grav = c.grav;
    global.edgeDeath = c.edgeDeath;
    instance_create<objPlayer>(c.inNoSave ? 112 : 300, c.outside ? -40 : (c.inNoSave ? 112 : 200));
    long before = frameSavesWritten();
    first<objFenkBed>()->event_user(0);
    EXPECT_EQ(frameSavesWritten() - before, c.saves ? 1 : 0) << c.what;
  }
}

TEST_F(DreamFrame, TheFlippedBedSavesOnlyWithFlippedGravity) {
  for (double g : {1.0, -1.0}) {
    fx::reset();
    int r = fx::room("rDreamBedTest", [](RoomDef& d) { d.place<objFenkBed2>(400, 320); });
    enter(r);
    global.grav = g;
    instance_create<objPlayer>(300, 200);
    long before = frameSavesWritten();
    first<objFenkBed2>()->event_user(0);
    EXPECT_EQ(frameSavesWritten() - before, g < 0 ? 1 : 0) << g;
  }
}

TEST_F(DreamFrame, TwoShotsWithin30StepsSaveOnce) {
  int r = fx::room("rDreamBedTest", [](RoomDef& d) { d.place<objFenkBed>(400, 320); });
  enter(r);
  instance_create<objPlayer>(300, 200);
  objFenkBed* bed = first<objFenkBed>();
  long before = frameSavesWritten();
  struct Shot {
    int at;  // steps after the first shot
    long saves;
  };
  int now = 0;
  for (Shot s : {Shot{0, 1}, Shot{29, 1}, Shot{30, 2}}) {
    fx::step(s.at - now);
    instance_create<objBullet>(bed->x, bed->y + 8);
    fx::step();
    now = s.at + 1;
    with<objBullet>([](objBullet& b) { b.instance_destroy(); });  // it would rest on the bed
    EXPECT_EQ(frameSavesWritten() - before, s.saves) << "at " << s.at;
    EXPECT_EQ(std::floor(bed->image_index), 1) << "the saving frame";
  }
}

TEST_F(DreamFrame, PressingShootOnTheBedSavesOnceThoughTheShotHitsItToo) {
  int r = fx::room("rDreamBedTest", [](RoomDef& d) {
    d.place<objFenkBed>(400, 320);
    d.place<objBlock>(0, 352).xscale = 25;
  });
  enter(r);
  global.gameStarted = 1;
  instance_create<objPlayer>(400, 343);
  fx::step(5);
  long before = frameSavesWritten();
  press(static_cast<int>(global.shootButton[0]));
  fx::step(3);
  EXPECT_EQ(frameSavesWritten() - before, 1);
  EXPECT_EQ(global.saveRoom, "rDreamBedTest");
}

// Touching the alarm clock whites the screen out for 151 steps before the room
// changes, and the alarm grows louder by at most 0.1 a step as the Kid nears a clock.
TEST_F(DreamFrame, AlarmClockEndsTheRoomAfter201StepsAndItsSoundFollowsTheDistance) {
  enter(rDulvaVisuals_1_Fenk);
  objPlayer* k = kid();
  ASSERT_NE(k, nullptr);
  auto* sound = instance_create<objFenkAlarmSound>(0, 0);
  instance_create<objFenkAlarmClock>(k->x + 64 + 24 + 6, k->y);  // 64 pixels from the Kid's box
  struct Step {
    int steps;
    double volume;
  };
  for (Step s : {Step{1, 0.1}, Step{2, 0.3}}) {
    fx::step(s.steps);
    EXPECT_NEAR(sound->volume, s.volume, 1e-9);
  }
  fx::step(10);
  EXPECT_NEAR(sound->volume, 0.5, 0.06) << "64 of 128 pixels away: half the gain";
  k = kid();
  Instance* clock = first<objFenkAlarmClock>();
  k->x = clock->xstart;
  k->y = clock->ystart;
  fx::step();
  objFenkTransition* t = first<objFenkTransition>();
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->length1, 200);
  EXPECT_EQ(stepsToLeave(), 201);
}

TEST_F(DreamFrame, IntroSkipOnTheFirstStepStartsTheDreamWithFadeNoteAndSave) {
  enter(rCollab_DreamIntro);
  fx::step();  // the Kid meets the spawner; the scene's first step is the next
  keyboard_key_press(static_cast<int>(global.skipButton[0]));
  fx::step();
  keyboard_key_release(global.skipButton[0]);
  EXPECT_EQ(room, rDulvaVisuals_1_Fenk);
  EXPECT_TRUE(instance_exists<objFenkBlackFade>());
  objFenkTextbox* box = first<objFenkTextbox>();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->image_index, 0);
  fx::step();
  EXPECT_EQ(global.saveRoom, "rDulvaVisuals_1_Fenk");
}

TEST_F(DreamFrame, IntroRunsToItsEndAndTurnsTheLightOut) {
  enter(rCollab_DreamIntro);
  fx::step();
  ASSERT_TRUE(instance_exists<objCollab_IntroCutscene>());
  EXPECT_EQ(kid()->frozen, 1);
  fx::step(1130);  // the scene's step 1130: the light goes out
  EXPECT_FALSE(instance_exists<objPlayMusic>());
  EXPECT_EQ(kid()->sprite_index, sprCollab_KidFalling);
  EXPECT_GT(kid()->x, 704) << "he ends in his bed";
  EXPECT_LT(kid()->x, 768);
  fx::step(144);
  EXPECT_EQ(room, rCollab_DreamIntro);
  EXPECT_DOUBLE_EQ(view_wview[0], 200) << "zoomed in four times";
  EXPECT_NEAR(view_hview[0], 152, 1e-9);
  fx::step();  // 1275
  EXPECT_EQ(room, rDulvaVisuals_1_Fenk);
  fx::step();
  EXPECT_EQ(view_wview[0], 800) << "the next room has its own view";
}

// The light goes out at 1130 whether or not the music plays; only playing music fades.
TEST_F(DreamFrame, LightsOutRemovesTheNightSoundAndFadesItUnlessMuted) {
  for (double muted : {0.0, 1.0}) {
    fx::reset();
    audio_reset();
    enter(rCollab_DreamIntro);
    global.muteMusic = muted;
    global.currentMusic = audio_play_sound(musCollab_Crickets, 1, true);
    fx::step(1131);
    EXPECT_FALSE(instance_exists<objPlayMusic>()) << muted;
    fx::step(110);  // past 2000 ms
    EXPECT_NEAR(audio_sound_get_gain(global.currentMusic), muted > 0.5 ? 1 : 0, 0.02) << muted;
  }
}

TEST_F(DreamFrame, OutroOpensTheStageClearScreen675StepsInWithNoKid) {
  enter(rMokebboCollab_DreamOutro);
  EXPECT_FALSE(instance_exists<objPlayer>());
  fx::step(674);
  EXPECT_FALSE(instance_exists<objStageClearUI>());
  EXPECT_TRUE(instance_exists<objFenkKebboEndingBlackFade>());
  fx::step();
  EXPECT_TRUE(instance_exists<objStageClearUI>());
}

// After the waking scene the stage-clear screen takes the player back to the
// hub floor with the dream stage cleared.
TEST_F(DreamFrame, TheOutroClearsStage3AndReturnsToTheLobbyFloor) {
  global.gameStarted = 1;
  enter(rMokebboCollab_DreamOutro);
  for (int n = 0; n < 3000 && room != rLobbyFloor6; ++n) {
    if (n > 700 && n % 20 == 0) press(static_cast<int>(global.jumpButton[0]));
    else fx::step();
  }
  EXPECT_EQ(room, rLobbyFloor6);
  EXPECT_EQ(global.stageCleared[dream::kStage], 1);
}

}  // namespace
