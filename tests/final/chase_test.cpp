// The chase on small rooms: the monster's kill range, its speed rule, its
// rising and its quick start from a spawner, the scene that raises it, and the
// spawners and despawn areas.
#include <cmath>

#include "assets/ids/final_gimmicks.h"
#include "final/scenes/chase.h"
#include "frame/globals.h"
#include "gimmicks/objBlock.h"
#include "player/objPlayer.h"
#include "star/camera.h"
#include "tests/game_fixture.h"

using namespace engine;

namespace {

class FinalChase : public gamefx::GameTest {
 protected:
  FinalChase() : GameTest("final_chase") {}
  void startRoom(const std::function<void(RoomDef&)>& setup = {}) {
    global.gameStarted = 1;
    int r = fx::room("rChaseTest", [setup](RoomDef& d) {
      d.width = 4000;
      d.height = 608;
      // Culling off: the areas far from the view must stay active.
      d.place<objMirvoStarStageCam>(0, 0, [](objMirvoStarStageCam& c) { c.disable_objects = 0; });
      if (setup) setup(d);
    });
    ASSERT_TRUE(fx::start(r));
  }
  // A frozen Kid standing where he is put, on a long floor unless `floor` is off
  // (a Kid in a bubble is held by the bubble).
  objPlayer* kidAt(double x, double y, bool floor = true) {
    if (floor) instance_create<objBlock>(x - 3200, y + 9)->image_xscale = 200;
    auto* k = instance_create<objPlayer>(x, y);
    k->frozen = 1;
    return k;
  }
  // A monster as a spawner makes it: already risen, with the spawner's settings.
  objMirvoChaseMonster* spawned(double x, double y, double scale, double min_spd = 1.5, double min_dist = 500) {
    auto* m = instance_create<objMirvoChaseMonster>(x, y);
    m->cutscene_finished = 1;
    m->body_target_scale = scale;
    m->min_spd = min_spd;
    m->min_dist = min_dist;
    return m;
  }
};

TEST_F(FinalChase, TheKillRangeIsStrictAndScalesWithTheMonster) {
  struct Case {
    double scale, gap;
    bool dies;
  };
  const Case cases[] = {{0.5, 90, false}, {0.5, 89.5, true}, {1, 180, false}, {1, 179.5, true}, {0.25, 44, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.scale << " " << c.gap);
    startRoom();
    global.death = 0;
    spawned(1000, 300, c.scale);
    kidAt(1000 + c.gap, 300);
    fx::step(2);  // the first chasing step tests the range before the monster has moved
    EXPECT_EQ(global.death > 0, c.dies);
  }
}

TEST_F(FinalChase, TheMonsterAimsAtItsLeastSpeedNearAndAtDistanceOverOneFiftyFarClosingFivePercentAStep) {
  startRoom();
  auto* m = spawned(1000, 300, 1);
  struct Case {
    double dist, aim;
  };
  for (const Case& c : {Case{400, 1.5}, Case{500, 1.5}, Case{501, 501.0 / 150}, Case{2000, 2000.0 / 150},
                        Case{3000, 20}, Case{9000, 20}})
    EXPECT_NEAR(m->aimedSpeed(c.dist), c.aim, 1e-9) << c.dist;
  kidAt(1000 + 1500, 300);
  fx::step(2);
  EXPECT_NEAR(m->speed, 0.05 * 10, 1e-6);
  fx::step();
  EXPECT_NEAR(m->speed, 0.5 + 0.05 * (1500.0 / 150 - 0.5), 1e-3);
  EXPECT_NEAR(dcos(m->direction), 1, 1e-6);  // to the right
}

TEST_F(FinalChase, ARisingMonsterStaysPutAndHarmlessForFiveHundredEightySteps) {
  startRoom();
  auto* m = instance_create<objMirvoChaseMonster>(1000, 300);
  kidAt(1100, 300);  // well inside the kill range
  fx::step(579);
  EXPECT_EQ(m->active, 0);
  EXPECT_EQ(m->x, 1000);
  EXPECT_EQ(global.death, 0);
  EXPECT_NEAR(m->body_scale, 1, 1e-9);
  fx::step();
  EXPECT_EQ(m->active, 1);
  EXPECT_EQ(m->cutscene_finished, 1);
  EXPECT_EQ(m->spawn_glow_alpha, 0);  // no appearance glow for a risen one
  fx::step();
  EXPECT_GT(global.death, 0);
}

TEST_F(FinalChase, ASpawnedMonsterIsActiveAtOnceAndShakesTheCamera) {
  startRoom();
  auto* cam = instance_find<objMirvoStarStageCam>(0);
  auto* m = spawned(1000, 300, 0.5);
  kidAt(2000, 300);
  fx::step();
  EXPECT_EQ(m->active, 1);
  EXPECT_EQ(m->body_scale, 0.5);
  EXPECT_EQ(cam->shake_dur, 20);
  EXPECT_EQ(cam->shake_x_dist, 10);
  EXPECT_EQ(cam->shake_y_dist, 10);
  EXPECT_EQ(cam->shake_x_repeats, 3);
  EXPECT_EQ(cam->shake_y_repeats, 4);
  EXPECT_NEAR(m->spawn_glow_alpha, 1 - std::sin(M_PI / 100), 1e-9);  // eased out from 1 over 50 steps
}

TEST_F(FinalChase, TheAmbienceIsSilentWhileTheMonsterHasNoSizeThenFollowsItsDistance) {
  startRoom();
  kidAt(1000, 300);
  spawned(1000 + 500, 300, 1);
  fx::step();  // the Kid steps first and sees the monster at scale 0
  double g = audio_sound_get_gain(sndMirvoChaseMonsterAmbient);
  EXPECT_FALSE(std::isnan(g));
  EXPECT_EQ(g, 0);
  EXPECT_TRUE(audio_is_playing(sndMirvoChaseMonsterAmbient));
  fx::step();  // now at full size: heard, between silent (600) and full (280)
  g = audio_sound_get_gain(sndMirvoChaseMonsterAmbient);
  EXPECT_GT(g, 0);
  EXPECT_LT(g, 1);
}

TEST_F(FinalChase, WithoutTheKidTheMonsterTurnsRightVanishesAndIsGone) {
  startRoom();
  auto* m = spawned(1000, 300, 1);
  auto* k = kidAt(500, 300);
  k->x = 300;  // far enough not to die first
  fx::step(20);
  EXPECT_NEAR(m->direction, 180, 0.1);  // at the Kid, left of it
  instance_destroy(k);
  fx::step();
  EXPECT_EQ(m->vanish, 1);
  EXPECT_EQ(m->direction, 0);
  double id = m->id;
  int steps = 0;
  while (fx::alive(id) && steps < 400) {
    fx::step();
    steps++;
  }
  EXPECT_FALSE(fx::alive(id));
  EXPECT_GT(steps, 80);
}

TEST_F(FinalChase, TheSceneFreezesTheKidRaisesTheMonsterAndHandsBackWhenItIsActive) {
  startRoom([](RoomDef& d) {
    Placement& p = d.place<objMirvoChaseMonsterCutscene>(64, 352, [](objMirvoChaseMonsterCutscene& s) {
      s.spawn_x = 480;
      s.spawn_y = 224;
    });
    p.xscale = 5;
    p.yscale = 3;
  });
  auto* k = kidAt(120, 400);
  k->frozen = 0;
  fx::step();
  EXPECT_EQ(k->frozen, 1);
  EXPECT_EQ(global.noRestart, 1);
  EXPECT_EQ(global.noPause, 1);
  auto* m = instance_find<objMirvoChaseMonster>(0);
  ASSERT_TRUE(m);
  EXPECT_EQ(m->x, 480);
  EXPECT_EQ(m->y, 224);
  fx::step(49);  // the zoom-in ends 50 steps after the touch
  EXPECT_NEAR(view_wview[0], 400, 1e-9);
  EXPECT_NEAR(view_hview[0], 304, 1e-9);
  fx::step(581 - 50);
  EXPECT_EQ(m->active, 1);
  EXPECT_EQ(k->frozen, 0);
  EXPECT_EQ(global.noRestart, 0);
  EXPECT_EQ(global.noPause, 0);
  EXPECT_TRUE(instance_exists<objMirvoChaseMonsterCutscene>());  // the bars still slide out
  fx::step(60);
  EXPECT_FALSE(instance_exists<objMirvoChaseMonsterCutscene>());
  EXPECT_EQ(view_wview[0], 800);
  EXPECT_EQ(view_hview[0], 608);
}

TEST_F(FinalChase, WalkingBackIntoTheSceneRaisesASecondMonsterAndEndsOnItsFirstRunningStep) {
  startRoom([](RoomDef& d) {
    Placement& p = d.place<objMirvoChaseMonsterCutscene>(64, 352, [](objMirvoChaseMonsterCutscene& s) {
      s.spawn_x = 480;
      s.spawn_y = 224;
    });
    p.xscale = 5;
    p.yscale = 3;
  });
  auto* chaser = spawned(2000, 300, 1);
  auto* k = kidAt(3000, 400);
  fx::step(3);
  k->x = 120;
  fx::step();  // the touch
  ASSERT_EQ(instance_number<objMirvoChaseMonster>(), 2);
  auto* risen = instance_find<objMirvoChaseMonster>(0) == chaser ? instance_find<objMirvoChaseMonster>(1)
                                                                 : instance_find<objMirvoChaseMonster>(0);
  EXPECT_EQ(risen->x, 480);
  EXPECT_EQ(risen->y, 224);
  EXPECT_EQ(risen->cutscene_finished, 0);
  fx::step(19);
  EXPECT_TRUE(instance_exists<objMirvoChaseMonsterCutscene>());
  EXPECT_EQ(k->frozen, 1);
  fx::step();  // the scene's first running step sees the chaser active and hands back at once
  EXPECT_FALSE(instance_exists<objMirvoChaseMonsterCutscene>());
  EXPECT_EQ(k->frozen, 0);
  EXPECT_EQ(instance_number<objMirvoChaseMonster>(), 2);
}

TEST_F(FinalChase, SpawnersMakeOnlyOneMonsterAndDespawnAreasSendEveryOneAway) {
  startRoom([](RoomDef& d) {
    d.place<objMirvoChaseMonsterSpawner>(1000, 300, [](objMirvoChaseMonsterSpawner& s) {
      s.spawn_x = 400;
      s.spawn_y = 300;
      s.scale = 0.5;
      s.min_spd = 0.6;
    });
    d.place<objMirvoChaseMonsterSpawner>(1100, 300);
    d.place<objMirvoChaseMonsterDespawn>(1400, 300);
    d.place<objMirvoChaseMonsterDespawn>(1500, 300);
  });
  auto* k = kidAt(1010, 310);
  fx::step();
  auto* m = instance_find<objMirvoChaseMonster>(0);
  ASSERT_TRUE(m);
  EXPECT_EQ(m->x, 400);
  EXPECT_EQ(m->body_target_scale, 0.5);
  EXPECT_EQ(m->min_spd, 0.6);
  k->x = 1110;
  fx::step();
  EXPECT_EQ(instance_number<objMirvoChaseMonster>(), 1);
  EXPECT_EQ(instance_number<objMirvoChaseMonsterSpawner>(), 0);
  k->x = 1410;
  fx::step();
  EXPECT_EQ(m->vanish, 1);
  EXPECT_EQ(instance_number<objMirvoChaseMonsterDespawn>(), 1);
  fx::step(300);
  EXPECT_EQ(instance_number<objMirvoChaseMonster>(), 0);
  k->x = 1510;
  fx::step();
  EXPECT_EQ(instance_number<objMirvoChaseMonsterDespawn>(), 0);
}

}  // namespace

#include "final/scenes/transition.h"

namespace {

class FinalTransition : public FinalChase {};

TEST_F(FinalTransition, WhiteFromStepThirtyTheRoomChangesInStepFortyNineAndTheWhiteFadesThere) {
  int next = fx::room("rTransitionNext", [](RoomDef&) {});
  startRoom();
  global.noRestart = global.noPause = 1;
  int old_room = room;
  kidAt(400, 300);
  auto* tr = instance_create<objMirvoFinalStageCutsceneTransition>(0, 0);
  tr->room_to = next;
  fx::step(29);
  EXPECT_LT(tr->alpha, 1);
  fx::step();
  EXPECT_EQ(tr->alpha, 1);
  fx::step(18);  // step 48: still white, still here
  EXPECT_EQ(room, old_room);
  EXPECT_TRUE(instance_exists<objPlayer>());
  fx::step();  // step 49
  EXPECT_EQ(room, next);
  EXPECT_EQ(global.noRestart, 0);
  EXPECT_EQ(global.noPause, 0);
  EXPECT_EQ(global.autosave, 1);
  EXPECT_FALSE(instance_exists<objPlayer>());
  // The room change skips the rest of step 49, so the fade out counts from step 50.
  fx::step(29);
  EXPECT_TRUE(instance_exists<objMirvoFinalStageCutsceneTransition>());
  fx::step();
  EXPECT_FALSE(instance_exists<objMirvoFinalStageCutsceneTransition>());
}

TEST_F(FinalTransition, ARestartDuringTheFadeStillTakesTheKidOnToTheNextRoomInStepFortyNine) {
  int next = fx::room("rTransitionNext", [](RoomDef&) {});
  startRoom();
  int old_room = room;
  kidAt(400, 300);
  auto* tr = instance_create<objMirvoFinalStageCutsceneTransition>(0, 0);
  tr->room_to = next;
  fx::step(10);
  room_restart();
  fx::step(39);  // the restart spends a step of its own, so this is the flash's step 48
  EXPECT_EQ(room, old_room);
  EXPECT_TRUE(instance_exists<objMirvoFinalStageCutsceneTransition>());
  fx::step();
  EXPECT_EQ(room, next);
  EXPECT_FALSE(instance_exists<objPlayer>());
  EXPECT_EQ(global.autosave, 1);
}

}  // namespace
