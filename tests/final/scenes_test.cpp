// The villain's scenes, their crown and the two zones on small rooms: the song
// fade and its return, the look switch, the meeting from the wall to the white
// flash, the bartender's walk, reveal and monologue, and the restart flag a
// scene left early gives back.
#include <vector>

#include "assets/ids/cosmetics.h"
#include "assets/ids/doors.h"
#include "assets/ids/final_boss1.h"
#include "assets/ids/final_scenes.h"
#include "assets/ids/final_stage.h"
#include "assets/ids/stageflow.h"
#include "assets/ids/star.h"
#include "final/pulse.h"
#include "final/scenes/transition.h"
#include "final/scenes/villain.h"
#include "final/scenes/zones.h"
#include "frame/globals.h"
#include "gimmicks/objBlock.h"
#include "hub/lobby/dialog.h"
#include "player/objPlayer.h"
#include "stageflow/objTransitions.h"
#include "star/background.h"
#include "star/camera.h"
#include "star/renderer.h"
#include "tests/game_fixture.h"

using namespace engine;

namespace {

// Steps the final stage's scenes through small rooms and checks their state on the step where it
// should change. startRoom registers an empty destination and a room with the star camera, then
// starts the second; kidAt comes after it, because it creates instances in the running room. The
// two scene fixtures add a meet() that brings the Kid to the trigger wall and returns with the
// scene just begun, so step counts in their tests run from there. Tests read instance fields,
// views and globals directly, and some write fields to skip ahead.
class FinalScenes : public gamefx::GameTest {
 protected:
  FinalScenes() : GameTest("final_scenes") {}
  // A star room with its camera (culling off, so nothing far away pauses) and
  // an empty room to be sent on to.
  void startRoom(const std::function<void(RoomDef&)>& setup = {}) {
    global.gameStarted = 1;
    // Registered before the test room, because a setup may hand this index to a scene as its
    // destination while the test room is being built.
    next = fx::room("rScenesNext", [](RoomDef& d) {
      d.width = 800;
      d.height = 608;
    });
    // The setup is captured by copy, so the room's builder does not depend on the lifetime of the
    // caller's temporary.
    here = fx::room("rScenesTest", [setup](RoomDef& d) {
      d.width = 2400;
      d.height = 608;
      d.views_enabled = true;
      d.views[0].visible = true;
      d.place<objMirvoStarStageCam>(0, 0, [](objMirvoStarStageCam& c) { c.disable_objects = 0; });
      // An empty std::function throws when called, so the default argument has to be tested first.
      if (setup) setup(d);
    });
    ASSERT_TRUE(fx::start(here));
  }
  objPlayer* kidAt(double x, double y) {
    // The floor is 200 blocks of 32 pixels, 3200 to either side of the Kid, with its top 9 pixels
    // below his origin. For the positions used here it spans the whole 2400-pixel room, so a test
    // can change his x and still have him on it. He is not frozen here: freezing him is the
    // scene's job and is checked.
    instance_create<objBlock>(x - 3200, y + 9)->image_xscale = 200;
    return instance_create<objPlayer>(x, y);
  }
  template <class T>
  T* only() {
    return instance_find<T>(0);
  }
  int here = -1, next = -1;
};

// ---- Zones -------------------------------------------------------------------

TEST_F(FinalScenes, TheSongFadesOnceAsTheKidPassesAndComesBackOnlyWhenTheRoomEndsAfterIt) {
  // The second pass is the control: the Kid stands 1000 pixels further on, and neither the touch
  // nor the room's end may change the gain.
  for (bool touched : {true, false}) {
    SCOPED_TRACE(touched);
    startRoom([](RoomDef& d) { d.place<objMirvoFinalStageSongFadeOut>(400, 0).yscale = 19; });
    global.currentMusic = audio_play_sound(musMirvoFinalStageEerie, 0, true);
    // A starting gain below 1 tells a return to full volume apart from a return to the old value.
    audio_sound_gain(global.currentMusic, 0.8, 0);
    kidAt(touched ? 400 : 1400, 500);
    fx::step(50);  // 1000 ms standing in the zone: one 4000 ms fade, not a new one each step
    auto* zone = only<objMirvoFinalStageSongFadeOut>();
    EXPECT_EQ(zone->active, touched ? 1 : 0);
    // A quarter of the fade has passed: 0.8 * 0.75 = 0.6. A fade begun anew in each step would
    // take off only 0.5 percent of what is left each time and end near 0.623, just outside the
    // tolerance.
    EXPECT_NEAR(audio_sound_get_gain(global.currentMusic), touched ? 0.6 : 0.8, 0.02);
    room_goto(next);
    // 26 steps are 520 ms, by which the gain must be back at 1. An untouched zone must leave it at
    // 0.8.
    fx::step(26);
    EXPECT_NEAR(audio_sound_get_gain(global.currentMusic), touched ? 1 : 0.8, 0.02);
  }
}

TEST_F(FinalScenes, TheLookSwitchChangesTheLookAtOnceUnderAFullCoverAndStartsTheEerieSongOnlyOnce) {
  startRoom([](RoomDef& d) {
    d.place<objMirvoStarStageBG>(0, 0);
    d.place<objMirvoObstacleRenderer>(0, 0);
    d.place<objMirvoChangeStarStageVisuals>(400, 0, [](objMirvoChangeStarStageVisuals& v) {
      v.blk_texture = sprFinalStarLevelTexture2;
      v.blk_col_g = 125.0 / 255;
      v.bg_hue_incr = -0.027;
    }).yscale = 19;
    // No fields are set on this one, so touching it shows the switch's defaults, which must
    // replace everything the first switch changed.
    d.place<objMirvoChangeStarStageVisuals>(600, 0).yscale = 19;
  });
  // Another song has to be playing, so that the first touch has something to stop and replace.
  global.currentMusic = audio_play_sound(musFinalStageCutscene, 0, true);
  auto* first = instance_find<objMirvoChangeStarStageVisuals>(0);
  auto* second = instance_find<objMirvoChangeStarStageVisuals>(1);
  auto* k = kidAt(405, 500);
  fx::step();
  auto* ren = only<objMirvoObstacleRenderer>();
  auto* bg = only<objMirvoStarStageBG>();
  EXPECT_EQ(first->active, 1);
  EXPECT_EQ(first->t, 0);
  EXPECT_EQ(first->image_alpha, 1);  // the first frame after the touch is fully black
  EXPECT_EQ(ren->block_texture_sprite, sprFinalStarLevelTexture2);
  EXPECT_NEAR(ren->outline_col[1], 125.0 / 255, 1e-12);
  EXPECT_NEAR(bg->hue_increment, -0.027, 1e-12);
  EXPECT_NEAR(bg->base_col_hsv[0], 0.7, 1e-12);
  EXPECT_TRUE(audio_is_playing(sndMirvoFinalStageVisualChange));
  EXPECT_TRUE(audio_is_playing(musMirvoFinalStageEerie));
  EXPECT_FALSE(audio_is_playing(musFinalStageCutscene));
  double eerie = global.currentMusic;
  fx::step(29);
  EXPECT_EQ(first->t, 29);
  // The cover follows 1 - sin(t / 60 * 90 degrees): 1 at t = 0, about 0.31 at t = 29, and 0 at t =
  // 60, when the switch goes.
  EXPECT_NEAR(first->image_alpha, 1 - std::sin(29.0 / 60 * M_PI / 2), 1e-9);
  EXPECT_EQ(first->intensity, first->image_alpha);
  // The id is kept because the pointer must not be read once the instance is destroyed.
  double id = first->id;
  fx::step(31);
  EXPECT_FALSE(fx::alive(id));  // gone in its 60th step
  k->x = 605;
  fx::step();
  EXPECT_EQ(second->active, 1);
  EXPECT_EQ(ren->block_texture_sprite, sprFinalStarLevelTexture);  // the switch's own look
  EXPECT_NEAR(ren->outline_col[2], 165.0 / 255, 1e-12);
  EXPECT_NEAR(bg->val_increment, 0.6, 1e-12);
  // The handle of the playing sound is compared, not the song: starting the same song again would
  // give a new handle and fail here.
  EXPECT_EQ(global.currentMusic, eerie);  // the song that plays goes on
  fx::step(6);  // the Kid stays in it: a fading switch is not touched again
  EXPECT_EQ(second->t, 6);
}

// ---- The meeting ------------------------------------------------------------

class FinalMeeting : public FinalScenes {
 protected:
  // Starts the scene in two steps: one with the Kid 40 pixels short of the wall, so that the scene
  // is seen idle in the room first, and one with him on it. The scene's t is still 0 on return, so
  // after n further steps t is n.
  void meet() {
    startRoom([this](RoomDef& d) {
      d.place<objMirvoFinalStageCutsceneTrigger>(600, 0).yscale = 19;
      d.place<objMirvoFinalStageCutscene>(900, 300, [this](objMirvoFinalStageCutscene& s) {
        s.setLines(kVillainFirstMeeting);
        s.room_to = next;
      });
    });
    scene = only<objMirvoFinalStageCutscene>();
    kid = kidAt(560, 500);
    fx::step();
    kid->x = 600;  // into the wall
    fx::step();
  }
  objMirvoFinalStageCutscene* scene = nullptr;
  objPlayer* kid = nullptr;
};

TEST_F(FinalMeeting, TheWallStartsTheSceneWhichZoomsInUnseenThenTheVillainAppearsAndTalks) {
  meet();
  EXPECT_FALSE(instance_exists<objMirvoFinalStageCutsceneTrigger>());
  EXPECT_EQ(scene->active, 1);
  EXPECT_EQ(scene->floating, 1);
  EXPECT_EQ(global.noRestart, 1);
  EXPECT_EQ(global.noPause, 1);
  EXPECT_EQ(kid->frozen, 1);
  EXPECT_EQ(only<objMirvoStarStageCam>()->active, 0);
  EXPECT_EQ(global.currentMusicID, musFinalStageCutscene);
  fx::step(99);
  EXPECT_EQ(scene->t, 99);
  EXPECT_EQ(scene->sprite_index, sprMirvoNoMask);
  // The size is taken one step before the zoom ends, because the scene places the view with the
  // size left by the previous step.
  double w = view_wview[0], h = view_hview[0];
  fx::step();
  EXPECT_EQ(scene->t, 100);
  EXPECT_EQ(scene->sprite_index, sprMirvoFinalBossSmokeAppear);
  EXPECT_NEAR(view_wview[0], 400, 1e-9);
  EXPECT_NEAR(view_hview[0], 304, 1e-9);
  // Centred on him by the size of the step before, which is nearly the same.
  EXPECT_NEAR(view_xview[0], 900 - w / 2, 1e-9);
  EXPECT_NEAR(view_yview[0], 300 - h / 2, 1e-9);
  EXPECT_NEAR(view_xview[0] + 200, 900, 4);
  EXPECT_TRUE(instance_exists<objMirvoScreenPulseEffect>());
  EXPECT_EQ(scene->image_xscale, -1);  // the Kid stands to his left
  int smoke = 0;
  while (scene->sprite_index == sprMirvoFinalBossSmokeAppear && smoke < 200) fx::step(), smoke++;
  // 25 / 0.3 is about 83.3, so 82 to 84 steps pass. The limit of 200 in the loop turns an
  // animation that never ends into a failure here instead of a hang.
  EXPECT_NEAR(smoke, 25 / 0.3, 1.5);
  EXPECT_EQ(scene->sprite_index, sprMirvoFinalBossIdle);
  // The pause after the smoke is 20 steps: no box after 19, a box after one more.
  fx::step(19);
  EXPECT_FALSE(instance_exists<objMirvoDialogBox>());
  fx::step();
  auto* box = only<objMirvoDialogBox>();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(scene->is_talking, 1);
  EXPECT_EQ(scene->show_black_bars, 0);
  EXPECT_EQ(box->npc_name, "???");
  EXPECT_EQ(box->npc_name_color, 7820031);
  EXPECT_EQ(ds_list_size(box->dialog_list), 4);
  EXPECT_NE(box->dialog_list, scene->dialog_list);  // a copy: the scene keeps its own
  EXPECT_EQ(ds_list_size(scene->dialog_list), 4);
}

TEST_F(FinalMeeting, AfterTheDialogueTheSnapWidensTheViewAndItsEndMakesTheFlashThatChangesRoomInStep49) {
  meet();
  for (int n = 0; n < 300 && !instance_exists<objMirvoDialogBox>(); n++) fx::step();
  auto* box = only<objMirvoDialogBox>();
  ASSERT_NE(box, nullptr);
  // Destroying the box stands in for reading the dialogue to its end; the scene takes the box's
  // absence as its cue to go on.
  instance_destroy(box);
  fx::step();
  EXPECT_EQ(scene->snap_finger, 1);
  EXPECT_EQ(scene->show_black_bars, 1);
  EXPECT_EQ(scene->sprite_index, sprMirvoFinalBossFingerSnap);
  double w = view_wview[0];
  fx::step();
  // Each step covers a tenth of the way still left to 800: from 400 the width goes to 440, then to
  // 476.
  EXPECT_NEAR(view_wview[0], w + (800 - w) * 0.1, 1e-9);
  EXPECT_NEAR(view_xview[0], 900 - w / 2, 1e-9);  // centred by the width of the step before
  bool snapped = false;
  int n = 0;
  while (!instance_exists<objMirvoFinalStageCutsceneTransition>() && n < 200) {
    fx::step(), n++;
    // Sampled in each step and remembered, since the sound may be over by the time the flash
    // appears.
    snapped = snapped || audio_is_playing(sndMirvoFinalStageCutsceneFingerSnap);
  }
  EXPECT_NEAR(n, 100, 2);
  EXPECT_TRUE(snapped);
  EXPECT_EQ(scene->sprite_index, sprMirvoFinalBossFingerSnapped);
  auto* flash = only<objMirvoFinalStageCutsceneTransition>();
  EXPECT_EQ(flash->room_to, next);
  fx::step(48);
  EXPECT_EQ(room, here);
  EXPECT_EQ(flash->alpha, 1);
  fx::step();
  EXPECT_EQ(room, next);
  EXPECT_EQ(global.noRestart, 0);
  EXPECT_EQ(global.noPause, 0);
}

// The restart key does not read the scene's flag; the reloaded room must not
// keep it, or the hub's elevator and the boss rooms' restart stay locked.
TEST_F(FinalMeeting, ASceneLeftBeforeItsFlashGivesTheRestartFlagBack) {
  meet();
  // Step 150 falls in the smoke, which begins at step 100 and lasts about 83 steps, so the scene
  // is left well before its dialogue and its flash.
  fx::step(150);
  ASSERT_EQ(global.noRestart, 1);
  kid->x = 100;  // back before the wall, as the reload puts him
  room_goto(here);
  fx::step();
  EXPECT_EQ(global.noRestart, 0);
  EXPECT_EQ(global.noPause, 0);
}

// The wall goes at the first touch even with nothing to start. It must not raise the restart flag
// then, as no scene would be there to lower it.
TEST_F(FinalScenes, AWallWithNoSceneOnlyRemovesItself) {
  startRoom([](RoomDef& d) { d.place<objMirvoFinalStageCutsceneTrigger>(600, 0).yscale = 19; });
  kidAt(600, 500);
  fx::step();
  EXPECT_FALSE(instance_exists<objMirvoFinalStageCutsceneTrigger>());
  EXPECT_EQ(global.noRestart, 0);
}

// ---- The bartender ----------------------------------------------------------

class FinalPreBoss : public FinalScenes {
 protected:
  // The Kid is created on the wall, so a single step starts the scene. room_to is set after the
  // room has started but before that step, in time for the scene to use it.
  void meet() {
    startRoom([](RoomDef& d) {
      d.place<objMirvoFinalStageCutsceneTrigger>(kKidX, 0).yscale = 19;
      d.place<objMirvoFinalStagePreBossCutscene>(1000, 500);
    });
    scene = only<objMirvoFinalStagePreBossCutscene>();
    scene->room_to = next;
    kid = kidAt(kKidX, 500);
    fx::step();
  }
  // The bartender starts at x 1000 and walks 380 pixels, which leaves him at 620, 60 pixels to the
  // right of the Kid.
  static constexpr double kKidX = 560;
  objMirvoFinalStagePreBossCutscene* scene = nullptr;
  objPlayer* kid = nullptr;
};

TEST_F(FinalPreBoss, TheBartenderWalksUpClappingInSilhouetteAndSpeaksWithTheBartendersVoice) {
  meet();
  EXPECT_EQ(scene->active, 1);
  EXPECT_EQ(scene->image_speed, 0.1);
  EXPECT_EQ(global.noRestart, 1);
  EXPECT_EQ(kid->frozen, 1);
  // He walks one pixel a step, and 190 is half his way: the silhouette is full up to here and
  // begins to fade with the next step.
  fx::step(190);
  EXPECT_EQ(scene->walk_dist_traveled, 190);
  EXPECT_EQ(scene->silhouette_alpha, 1);
  fx::step();
  EXPECT_NEAR(scene->silhouette_alpha, 0.99, 1e-9);
  fx::step(189);
  EXPECT_EQ(scene->walk_dist_traveled, 380);
  EXPECT_EQ(scene->x, 1000 - 380);
  // Exactly 0, not merely near it: the fade has to stop at 0 and not run below it during the rest
  // of the walk.
  EXPECT_EQ(scene->silhouette_alpha, 0);
  EXPECT_EQ(scene->sprite_index, sprSpecialNPCBartenderIdle2);
  EXPECT_EQ(scene->show_black_bars, 0);
  EXPECT_NEAR(view_xview[0], scene->last_cam_pos_x, 1e-9);
  // The 800-pixel view is centred 200 pixels to the right of the Kid: 560 + 200 - 400 = 360.
  EXPECT_NEAR(scene->last_cam_pos_x, kid->x + 200 - 400, 1e-9);
  fx::step(80);
  auto* box = only<objMirvoDialogBox>();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->npc_name, "Bartender");
  EXPECT_EQ(box->letter_sfx, sndMirvoDialogSoundDulva);
  EXPECT_EQ(box->npc_name_color, 12100687);
  EXPECT_EQ(ds_list_size(box->dialog_list), 2);
}

TEST_F(FinalPreBoss, TheWalkClapsOncePerCycleOfItsAnimation) {
  meet();
  int claps = 0;
  std::vector<int> at;
  for (int n = 1; n <= 240; n++) {
    double before = scene->clapped;
    fx::step();
    // Only the change of clapped from 0 to 1 counts, so a flag that stays up over several steps is
    // still one clap.
    if (before < 0.5 && scene->clapped > 0.5) at.push_back(n);
    claps += audio_is_playing(sndMirvoFBClap) && before < 0.5 && scene->clapped > 0.5;
  }
  // Eight frames at 0.1 a step: a cycle of 80 steps, the clap when frame 2 rounds in.
  ASSERT_EQ(at.size(), 3u);
  EXPECT_EQ(claps, 3);
  EXPECT_NEAR(at[1] - at[0], 80, 1);  // frames add up in tenths
  EXPECT_NEAR(at[2] - at[1], 80, 1);
  // Frame 2 rounds in at 1.5, which 0.1 a step reaches after 15 steps. The claps fall near steps
  // 15, 95 and 175; the next, near 255, lies beyond the loop.
  EXPECT_NEAR(at[0], 15, 1);
}

TEST_F(FinalPreBoss, AKidToTheRightIsFacedAndWalkedTowardsAndEqualXCountsAsLeft) {
  struct Case {
    double kid_x, facing;
  };
  for (const Case& c : {Case{1400, 1}, Case{1000, -1}, Case{600, -1}}) {
    SCOPED_TRACE(c.kid_x);
    meet();
    // The Kid is put there after the wall has started the scene.
    kid->x = c.kid_x;
    EXPECT_EQ(scene->active, 1);
    double x0 = scene->x;
    fx::step();
    EXPECT_EQ(scene->image_xscale, c.facing);
    EXPECT_EQ(scene->x, x0 + c.facing);
  }
}

TEST_F(FinalPreBoss, TheRevealArmsOnceThenEachLineOfTheMonologueDoesItsPart) {
  meet();
  // 380 steps of walking and the 80-step pause before the first dialogue box.
  fx::step(380 + 80);
  auto* box = only<objMirvoDialogBox>();
  ASSERT_NE(box, nullptr);
  while (box->can_talk < 0.5) fx::step();
  // The list holds two lines, numbered from 0, so index 2 is one past the last and ends the
  // dialogue.
  box->dialog_index = 2;  // both lines read
  fx::step();
  EXPECT_EQ(scene->t, 0);
  EXPECT_EQ(scene->alarm[1], 120);
  fx::step(5);
  EXPECT_EQ(scene->alarm[1], 115);  // the closing box does not re-arm it
  // 100 of the alarm's 120 steps have passed after this, and the zoom on him must be complete. The
  // 19 steps further down lead to the last one before the alarm fires.
  fx::step(95);
  EXPECT_NEAR(view_wview[0], 400, 1e-9);
  EXPECT_NEAR(view_xview[0] + 200, scene->x, 0.1);
  fx::step(19);
  EXPECT_EQ(scene->true_form_revealed, 0);
  fx::step();
  EXPECT_EQ(scene->true_form_revealed, 1);
  EXPECT_EQ(scene->sprite_index, sprMirvoFinalBossSmokeAppear);
  EXPECT_EQ(scene->npc_name, "???");
  for (int n = 0; n < 300 && !instance_exists<objMirvoDialogBox>(); n++) fx::step();
  box = only<objMirvoDialogBox>();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->npc_name, "???");
  EXPECT_EQ(box->npc_name_color, 7820031);
  EXPECT_EQ(box->letter_sfx, sndMirvoDialogSoundBartender);
  EXPECT_EQ(ds_list_size(box->dialog_list), 15);
  struct Line {
    double index;
    int idle;
    bool crown;
  };
  const Line lines[] = {{1, sprMirvoFinalBossIdle, false},        {4, sprMirvoFinalBossIdleSad, false},
                        {6, sprMirvoFinalBossIdleMad, false},     {8, sprMirvoFinalBossIdle, false},
                        {9, sprMirvoFinalBossIdleExcited, true},  {10, sprMirvoFinalBossIdleExcited, true},
                        {12, sprMirvoFinalBossIdle, true},        {14, sprMirvoFinalBossIdleExcited, false}};
  for (const Line& l : lines) {
    SCOPED_TRACE(l.index);
    box->dialog_index = l.index;
    // With talking cleared the scene shows the line's idle sprite, which is what the table lists.
    box->talking = 0;
    fx::step();
    EXPECT_EQ(scene->sprite_index, l.idle);
    EXPECT_EQ(instance_exists<objMirvoCutsceneCrown>(), l.crown);
    if (l.index == 9) fx::step(50);  // a long line: the crown rises to its full height
    EXPECT_EQ(box->npc_name, "Venux");
    if (l.index == 12) {
      EXPECT_EQ(instance_number<objMirvoCutsceneCrown>(), 1);  // made once, though line 9 lasted two steps
      EXPECT_EQ(only<objMirvoCutsceneCrown>()->active, 0);
      // Sinking takes as many steps as the rise, 50 at most, so 60 are enough for the crown to be
      // gone at the next row.
      fx::step(60);  // it sinks away
    }
  }
}

TEST_F(FinalPreBoss, TheEndOfTheMonologueWipesOnceAndGoesOnWithTheTitleCardAndAnAutosave) {
  meet();
  // Firing the alarm by hand skips the walk and the first dialogue and goes straight to the
  // reveal.
  scene->ev_alarm(1);
  for (int n = 0; n < 300 && !instance_exists<objMirvoDialogBox>(); n++) fx::step();
  auto* box = only<objMirvoDialogBox>();
  ASSERT_NE(box, nullptr);
  while (box->can_talk < 0.5) fx::step();
  box->dialog_index = 15;
  fx::step();
  EXPECT_EQ(scene->end_cutscene, 1);
  EXPECT_EQ(instance_number<objMirvoLobbyBubbleTransitionOut>(), 1);
  ASSERT_TRUE(instance_exists<objMirvoLobbyTransitionBubbleOut>());
  with<objMirvoLobbyTransitionBubbleOut>(
      [](objMirvoLobbyTransitionBubbleOut& b) { EXPECT_EQ(b.sprite_index, sprMirvoStarTransition); });
  // Steps after the last line add up to 1 + 10 + 39 = 50 with the room unchanged; the 51st changes
  // it. The count of one wipe in between shows that the scene does not start another while the
  // first runs.
  fx::step(10);
  EXPECT_EQ(instance_number<objMirvoLobbyBubbleTransitionOut>(), 1);
  fx::step(39);
  EXPECT_EQ(room, here);
  fx::step();
  EXPECT_EQ(room, next);
  EXPECT_EQ(global.noRestart, 0);
  EXPECT_EQ(global.noPause, 0);
  EXPECT_EQ(global.autosave, 1);
  EXPECT_FALSE(instance_exists<objPlayer>());
  auto* card = only<objMirvoStageIntro>();
  ASSERT_NE(card, nullptr);
  EXPECT_EQ(card->stage_title, "The Final Showdown");
  EXPECT_EQ(card->maker_name, "Mirvondel");
}

TEST_F(FinalPreBoss, ARestartDuringTheSceneLeavesNoRestartFlagBehind) {
  // The flag must come back from both stages: 100 steps into the walk, and 10 steps into the wipe,
  // well before the wipe would change the room itself.
  for (bool wiping : {false, true}) {
    SCOPED_TRACE(wiping);
    meet();
    if (wiping) {
      scene->ev_alarm(1);
      for (int n = 0; n < 300 && !instance_exists<objMirvoDialogBox>(); n++) fx::step();
      auto* box = only<objMirvoDialogBox>();
      ASSERT_NE(box, nullptr);
      while (box->can_talk < 0.5) fx::step();
      box->dialog_index = 15;
      fx::step(10);
      ASSERT_EQ(scene->end_cutscene, 1);
    } else {
      fx::step(100);
    }
    ASSERT_EQ(global.noRestart, 1);
    // Takes the Kid off the wall's place, so that he cannot start the newly placed scene and raise
    // the flag again.
    kid->x = 100;
    room_goto(here);
    fx::step();
    EXPECT_EQ(global.noRestart, 0);
    EXPECT_EQ(only<objMirvoFinalStagePreBossCutscene>()->active, 0);  // placed anew, idle
  }
}

// ---- The crown --------------------------------------------------------------

TEST_F(FinalScenes, TheCrownRisesSixtyPixelsInFiftyStepsAndSinksBackAsManyStepsAsItRose) {
  struct Case {
    int rise, extra;  // steps risen before the withdrawal, and steps held at the top
  };
  // The first case waits 30 steps at the top, where t stays at 50, so sinking takes 50 steps and
  // not 80. The second is withdrawn on the way up at t = 20 and must be gone in 20.
  for (const Case& c : {Case{50, 30}, Case{20, 0}}) {
    SCOPED_TRACE(c.rise);
    startRoom();
    auto* crown = instance_create<objMirvoCutsceneCrown>(400, 300);
    EXPECT_EQ(crown->scale, 0);
    fx::step(c.rise + c.extra);
    EXPECT_EQ(crown->t, std::min(c.rise + c.extra, 50));
    if (c.rise == 50) {
      EXPECT_NEAR(crown->y, 240, 1e-9);
      EXPECT_NEAR(crown->scale, 1, 1e-9);
    }
    double id = crown->id;
    crown->active = 0;
    // Withdrawal counts t back down by one a step: one step before the end it is 1 and the crown
    // still exists, and the next step removes it.
    fx::step(c.rise - 1);
    ASSERT_TRUE(fx::alive(id));
    EXPECT_EQ(crown->t, 1);
    fx::step();
    EXPECT_FALSE(fx::alive(id));
  }
}

TEST_F(FinalScenes, TheCrownsHueKeepsGrowingButOnlyItsLowEightBitsReachTheColour) {
  startRoom();
  auto* crown = instance_create<objMirvoCutsceneCrown>(400, 300);
  fx::step(256);
  EXPECT_EQ(crown->hue, 256);
  // 256 has its low eight bits all zero, so the colour is that of hue 0; ten steps later 266 gives
  // hue 10. Without the masking the stored hue itself would reach the colour.
  EXPECT_EQ(crown->star_col, make_colour_hsv(0, 100, 250));
  fx::step(10);
  EXPECT_EQ(crown->star_col, make_colour_hsv(10, 100, 250));
}

}  // namespace
