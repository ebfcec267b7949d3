// The tower's frame and hazards on small fixture rooms: the screen snap and
// the cull (also after a pause), the shoot-only save point, the music strip,
// the zoom-out ending's timing and last view, the yellow spikes with their
// swept catch, the refresher and the slow-fall water.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "assets/ids/fenk.h"
#include "frame/globals.h"
#include "frame/objWorld.h"
#include "frame/scripts.h"
#include "game_fixture.h"
#include "gimmicks/hazard_cherries.h"
#include "gimmicks/objBlock.h"
#include "player/objPlayer.h"
#include "stageflow/objStageClearUI.h"
#include "stages/fenk/tower_frame.h"
#include "stages/fenk/tower_hazards.h"

using namespace engine;

namespace {

// Counts voices rather than asking whether the sound plays, so a result of 1 also rules out a
// second play on top of the first.
int voices(int snd) {
  int n = 0;
  for (const auto& v : audio_voices())
    if (v.sound == snd) ++n;
  return n;
}

// Base for the tower tests: builds a room 800 pixels wide with one view and lets the test fill it.
// Heights are multiples of the 608-pixel screen, such as 1824 for three screens.
class FenkTower : public gamefx::GameTest {
 protected:
  FenkTower() : gamefx::GameTest("fenk") {}
  void start(double height, const std::function<void(RoomDef&)>& setup = {}) {
    int r = fx::room("rFenkFixture", [height, setup](RoomDef& d) {
      d.width = 800;
      d.height = height;
      d.views_enabled = true;
      d.views[0].visible = true;
      // Runs after the defaults, so a test can override them, as the zoom-out test does with the
      // view's y.
      if (setup) setup(d);
    });
    global.gameStarted = 1;
    ASSERT_TRUE(fx::start(r));
    // Set after the start, so a test that wants flipped gravity must change it later.
    global.grav = 1;
  }
  // Holds the binding's first key for exactly one step. The release is not followed by a step, so
  // callers that count steps must count one per press.
  static void press(const Binding& b) {
    keyboard_key_press(b[0]);
    fx::step();
    keyboard_key_release(b[0]);
  }
};

TEST_F(FenkTower, SmoothstepClampsAndEases) {
  struct Case {
    // The middle values fit 3x² - 2x³: at 0.25 that is 0.1875 - 0.03125 = 0.15625. Inputs outside
    // 0 to 1 give the nearer end.
    double x, want;
  } cases[] = {{-3, 0}, {0, 0}, {0.25, 0.15625}, {0.5, 0.5}, {1, 1}, {7, 1}};
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(fenkSmoothstep(c.x), c.want) << c.x;
}

TEST_F(FenkTower, TheCameraShowsTheScreenThatHoldsTheKid) {
  start(1824, [](RoomDef& d) { d.place<objFenkCamera>(0, -32); });
  auto* kid = instance_create<objPlayer>(400, 100);
  auto* cam = first<objFenkCamera>();
  // The view is the multiple of 608 at or above the Kid: 1300 gives 1216. 607 and 608 pin the
  // border between two screens; -20 and 5000 lie outside the room and give its first and last
  // screen, the last being 1824 - 608 = 1216.
  struct Case {
    double y, view;
  } cases[] = {{607, 0}, {608, 608}, {-20, 0}, {1300, 1216}, {5000, 1216}};
  for (const auto& c : cases) {
    kid->y = c.y;
    // Calling the event directly moves no time on, so the Kid stays at the y just set.
    cam->event_user(0);
    EXPECT_EQ(view_yview[0], c.view) << "Kid at y " << c.y;
    EXPECT_EQ(view_xview[0], 0);
  }
  instance_destroy(kid);
  // A middle screen, so that a reset to the top or a leftover 1216 would both show.
  view_yview[0] = 608;
  cam->event_user(0);
  EXPECT_EQ(view_yview[0], 608) << "no Kid: the view stays";
}

// Only the shown screen (and 32 pixels above and below) stays awake, plus the
// kinds that must run everywhere; a pause's wake-up is undone at once.
TEST_F(FenkTower, TheCullFreezesOtherScreensAgainAfterAPause) {
  // Filled in while the room is being built, since two of the three are expected to be asleep when
  // they are checked.
  Instance *cherry = nullptr, *spike = nullptr, *water = nullptr;
  start(1824, [&](RoomDef& d) {
    d.place<objFenkCamera>(0, -32);
    // Floor under the Kid, so he does not fall off the top screen during the steps.
    d.place<objBlock>(224, 160);
    d.place<objCherryBounce>(400, 1300, [&](objCherryBounce& c) {
      // Gives the cherry a motion, so that its unchanged x later proves it was frozen.
      c.hspeed = 1;
      cherry = &c;
    });
    d.place<objFenkYellowDown>(320, 1400, [&](objFenkYellowDown& s) { spike = &s; });
    d.place<objFenkCatharsisWater>(320, 1500, [&](objFenkCatharsisWater& w) { water = &w; });
  });
  auto* kid = instance_create<objPlayer>(240, 150);
  fx::step(2);
  ASSERT_EQ(view_yview[0], 0);
  ASSERT_TRUE(cherry && spike && water);
  EXPECT_FALSE(cherry->active());
  EXPECT_FALSE(water->active());
  EXPECT_TRUE(spike->active()) << "yellow spikes run everywhere";
  EXPECT_TRUE(first<objFenkCamera>() != nullptr);

  // Imitates the end of a pause: everything is woken, then the cull script is called. The cherry's
  // x is read after that, and five steps awake would have moved it.
  instance_activate_all();
  scrSmartCamDeactivateObjects();
  double cx = cherry->x;
  fx::step(5);
  EXPECT_FALSE(cherry->active());
  EXPECT_EQ(cherry->x, cx) << "a frozen cherry stays put";

  kid->x = 400;
  // Y 1250 lies on the third screen, whose awake band runs from 1184 to 1856 and takes in the
  // cherry at 1300 and the water at 1500.
  kid->y = 1250;
  fx::step();
  EXPECT_EQ(view_yview[0], 1216);
  EXPECT_TRUE(cherry->active());
  EXPECT_TRUE(water->active());
}

TEST_F(FenkTower, ARefresherDriftsOnWhileItsScreenIsOutOfView) {
  start(1824, [](RoomDef& d) {
    d.place<objFenkCamera>(0, -32);
    d.place<objBlock>(224, 160);
  });
  instance_create<objPlayer>(240, 150);
  auto* jr = instance_create<objFenkJR>(400, 1300);
  jr->vspeed = 3;
  fx::step(20);
  EXPECT_TRUE(jr->active());
  // Twenty steps at 3 pixels: 1300 + 60. A refresher frozen with its screen would still be at
  // 1300.
  EXPECT_NEAR(jr->y, 1360, 0.001);
}

// Puts a save point on a floor with the Kid to its left. `save` is to be used only at a difficulty
// that keeps the save point; the difficulty test asks instance_exists instead.
class FenkSave : public FenkTower {
 protected:
  objFenkSave* save = nullptr;
  objPlayer* kid = nullptr;
  void build(double difficulty) {
    // Set before the room starts, so the save point finds it in place from the beginning.
    global.difficulty = difficulty;
    start(608, [](RoomDef& d) {
      for (int i = 0; i < 8; ++i) d.place<objBlock>(256 + 32 * i, 416);
      d.place<objFenkSave>(320, 384);
    });
    save = first<objFenkSave>();
    kid = instance_create<objPlayer>(300, 399);
    // Lets the Kid settle on the blocks before a test moves him.
    fx::step(3);
  }
};

TEST_F(FenkSave, ShootOnTheSaveSavesOnceIn30Steps) {
  build(0);
  ASSERT_NE(save, nullptr);
  kid->x = 336;
  fx::step();
  press(global.shootButton);
  EXPECT_EQ(global.savePlayerX, 336);
  EXPECT_EQ(voices(sndFenkSave), 1);
  EXPECT_EQ(std::floor(save->image_index), 1) << "the saved frame shows";
  // A new x makes a second save distinguishable from the first. The next press comes 11 steps
  // after the save, inside the 30-step wait; the one after it comes well past the wait.
  kid->x = 338;
  fx::step(10);
  press(global.shootButton);
  EXPECT_EQ(global.savePlayerX, 336) << "still re-arming";
  EXPECT_EQ(voices(sndFenkSave), 1);
  fx::step(25);
  press(global.shootButton);
  EXPECT_EQ(global.savePlayerX, 338) << "re-armed after 30 steps";
}

// The Kid stands left of the save point, facing it, so that the bullet and not his own body
// reaches it.
TEST_F(FenkSave, ABulletThroughTheSaveDoesNotSave) {
  build(0);
  kid->x = 280;
  kid->xScale = 1;
  fx::step();
  // A value no save here would write, so any save shows.
  global.savePlayerX = -1;
  press(global.shootButton);
  // Without a bullet in flight the checks below would pass for nothing.
  ASSERT_GE(instance_number<objBullet>(), 1);
  fx::step(5);
  EXPECT_EQ(global.savePlayerX, -1);
  EXPECT_EQ(voices(sndFenkSave), 0);
}

// Tries two refusals at a spot where a shot would otherwise save: flipped gravity, then a Kid
// above the top edge with edgeDeath on. Gravity is put back in between so that the second stands
// alone. canSave still being 1 shows that a refusal does not start the re-arming wait.
TEST_F(FenkSave, RefusalsLeaveTheSaveUntouched) {
  build(0);
  kid->x = 336;
  global.savePlayerX = -1;
  global.grav = -1;
  save->event_user(0);
  global.grav = 1;
  global.edgeDeath = 1;
  kid->y = -10;
  save->event_user(0);
  EXPECT_EQ(global.savePlayerX, -1);
  EXPECT_EQ(voices(sndFenkSave), 0);
  EXPECT_EQ(save->image_index, 0);
  EXPECT_EQ(save->canSave, 1);
}

// Difficulties 0 and 1 keep the save point, 2 and 3 do not; each case builds the room anew.
TEST_F(FenkSave, ThereIsNoSavePointAboveHard) {
  struct Case {
    double difficulty;
    bool kept;
  } cases[] = {{0, true}, {1, true}, {2, false}, {3, false}};
  for (const auto& c : cases) {
    build(c.difficulty);
    EXPECT_EQ(instance_exists<objFenkSave>(), c.kept) << "difficulty " << c.difficulty;
  }
}

TEST_F(FenkTower, TheMusicStripFadesAndTheRoomEndRestoresTheSong) {
  start(608, [](RoomDef& d) {
    d.place<objFenkStopMusic>(256, 320, [](objFenkStopMusic& s) { s.image_xscale = 9; });
    for (int i = 0; i < 10; ++i) d.place<objBlock>(256 + 32 * i, 352);
  });
  scrPlayMusic(musFenkEggEngines2, true);
  // The gain checks below need a song that is really playing.
  ASSERT_NE(global.currentMusic, -1);
  instance_create<objPlayer>(300, 335);
  fx::step(100);
  // Read partway through the fade: a gain of 1 would mean the strip was not touched, and 0 that
  // the song was cut off.
  double faded = audio_sound_get_gain(global.currentMusic);
  EXPECT_LT(faded, 1);
  EXPECT_GT(faded, 0) << "a five-second fade";
  room_restart();
  fx::step();
  EXPECT_DOUBLE_EQ(audio_sound_get_gain(global.currentMusic), 1);
  EXPECT_TRUE(audio_is_playing(global.currentMusic)) << "a restart keeps the song";
}

TEST_F(FenkTower, TheGoalZoomsOutOverTheTowerThenOpensTheClearScreen) {
  global.stage = 7;
  start(7296, [](RoomDef& d) {
    // The bottom screen, 7296 - 608, so the zoom starts from the view a player would have at the
    // goal.
    d.views[0].yview = 6688;
    for (int i = 0; i < 9; ++i) d.place<objBlock>(256 + 32 * i, 7232);
    d.place<objFenkZoomOut>(384, 7200);
    d.place<objFenkCamera>(0, -32);
  });
  instance_create<objPlayer>(390, 7215);
  fx::step();
  auto* goal = first<objFenkZoomOut>();
  ASSERT_NE(goal, nullptr);
  ASSERT_EQ(goal->state, 1) << "contact in the first step";
  // The camera has to go, or its snap to the Kid's screen would fight the zoom.
  EXPECT_FALSE(instance_exists<objFenkCamera>());
  EXPECT_EQ(first<objPlayer>()->frozen, 1);
  EXPECT_EQ(voices(sndFenkMagic), 1);
  EXPECT_EQ(view_yview[0], 6688);
  // Checked one step short of the end and again on it, so the length is pinned to exactly 500; the
  // 150-step wait below is checked the same way.
  fx::step(499);
  EXPECT_EQ(goal->state, 1);
  fx::step();
  EXPECT_EQ(goal->state, 2) << "500 steps of zoom";
  // The last view spans the tower plus 64 pixels above it, 7296 + 64 = 7360. The width keeps the
  // 800 by 608 shape, 7360 * 800 / 608 = 9684.2, and centring it on x 400 gives 400 - 4842.1 =
  // -4442.1.
  EXPECT_NEAR(view_yview[0], -64, 1e-6);
  EXPECT_NEAR(view_hview[0], 7360, 1e-6);
  EXPECT_NEAR(view_wview[0], 9684.2, 0.1);
  EXPECT_NEAR(view_xview[0], -4442.1, 0.1);
  fx::step(75);
  EXPECT_EQ(goal->state, 3) << "a 75-step hold";
  fx::step(149);
  EXPECT_FALSE(instance_exists<objStageClearUI>());
  fx::step();
  EXPECT_TRUE(instance_exists<objStageClearUI>()) << "the clear screen 150 steps into the fade";
}

// ---- Hazards ---------------------------------------------------------------------------

class FenkHazards : public FenkTower {
 protected:
  // A bullet flying right whose front edge stands `gap` pixels short of x.
  objBullet* shootAt(double x, double y, double gap) {
    auto* b = instance_create<objBullet>(x - 40, y);
    b->hspeed = 16;
    // Placed by its collision box, so the bullet's own width does not matter. With x 400 and gap
    // 10 the right edge lands on 389, leaving pixels 390 to 399 free; one step of 16 takes it to
    // 405, over the spike's edge. A gap below 16 therefore gives a hit in the first step.
    b->x += (x - gap - 1) - b->bbox_right();
    return b;
  }
};

TEST_F(FenkHazards, AShotSpikeReleasesItsRefresherOnce) {
  start(608, [](RoomDef& d) {
    // The speed points left although the kind is the right-facing one, so the refresher's motion
    // must come from `h`.
    d.place<objFenkYellowRight>(400, 300, [](objFenkYellowRight& s) { s.h = -4; });
    d.place<objFenkYellowDown>(400, 100, [](objFenkYellowDown& s) { s.v = 2.75; });
  });
  auto* spike = first<objFenkYellowRight>();
  auto* bullet = shootAt(400, 316, 10);
  // Kept because the bullet may be gone after the step, when its pointer must no longer be read.
  const double bullet_id = bullet->id;
  fx::step();
  EXPECT_FALSE(fx::alive(bullet_id)) << "caught in the step it would cross the spike";
  auto* jr = first<objFenkJR>();
  ASSERT_NE(jr, nullptr);
  EXPECT_EQ(jr->image_xscale, 2);
  EXPECT_EQ(jr->image_yscale, 2);
  EXPECT_EQ(jr->hspeed, -4);
  EXPECT_EQ(jr->vspeed, 0);
  EXPECT_NEAR(jr->x, 416 - 4, 1e-9) << "released from the spike's centre, then moved once";
  EXPECT_NEAR(jr->y, 316, 1e-9);
  EXPECT_EQ(spike->shot, 1);
  EXPECT_EQ(spike->image_blend, make_colour_rgb(170, 170, 170));
  EXPECT_EQ(voices(sndFenkDink), 1);

  auto* second = shootAt(400, 316, 10);
  const double second_id = second->id;
  // Three steps carry the front edge from 389 to 437, past the whole 32-pixel spike.
  fx::step(3);
  EXPECT_TRUE(fx::alive(second_id)) << "a spent spike lets bullets through";
  EXPECT_EQ(instance_number<objFenkJR>(), 1);
  EXPECT_EQ(voices(sndFenkDink), 1);
  // Twice the 50-step cooldown of a reusable spike.
  fx::step(100);
  EXPECT_EQ(spike->shot, 1) << "without reuse it stays spent";

  // The other spike has not been hit yet and still answers, so being spent belongs to the single
  // spike.
  shootAt(400, 116, 4);
  fx::step();
  auto* down = first<objFenkYellowDown>();
  EXPECT_EQ(down->shot, 1);
  EXPECT_EQ(instance_number<objFenkJR>(), 2);
}

TEST_F(FenkHazards, AReusableSpikeRearmsAfterItsCooldown) {
  start(608, [](RoomDef& d) {
    d.place<objFenkYellowUp>(400, 300, [](objFenkYellowUp& s) {
      s.reuse = 1;
      s.v = -2;
    });
  });
  auto* spike = first<objFenkYellowUp>();
  shootAt(400, 328, 2);
  fx::step();
  ASSERT_EQ(spike->shot, 1);
  // The spike is still spent 49 steps after the hit and armed on the 50th; the second refresher
  // then proves that it works again, not just that its colour is back.
  fx::step(49);
  EXPECT_EQ(spike->shot, 1);
  fx::step();
  EXPECT_EQ(spike->shot, 0) << "armed again 50 steps after the hit";
  EXPECT_EQ(spike->image_blend, c_white);
  shootAt(400, 328, 2);
  fx::step();
  EXPECT_EQ(instance_number<objFenkJR>(), 2);
}

TEST_F(FenkHazards, TheRefresherGivesTheJumpBackAndPlaysItsSoundEvenWhenNotNeeded) {
  start(608, [](RoomDef& d) { d.place<objFenkJR>(400, 300, [](objFenkJR& j) { j.image_xscale = j.image_yscale = 2; }); });
  // The second pass has the jump already available: the refresher must be used up and heard all
  // the same.
  for (double djump : {0.0, 1.0}) {
    // The first pass used up the placed refresher.
    if (!instance_exists<objFenkJR>()) instance_create<objFenkJR>(400, 300);
    auto* kid = instance_create<objPlayer>(395, 310);
    kid->djump = djump;
    auto* jr = first<objFenkJR>();
    jr->col_objPlayer(*kid);
    EXPECT_EQ(kid->djump, 1);
    EXPECT_FALSE(instance_exists<objFenkJR>());
    bool found = false;
    for (const auto& v : audio_voices())
      if (v.sound == sndFenkBubble) {
        found = true;
        EXPECT_DOUBLE_EQ(v.pitch, 1.2);
      }
    EXPECT_TRUE(found) << "djump was " << djump;
    instance_destroy(kid);
  }
}

TEST_F(FenkHazards, TheWaterCapsOnlyAFastFallInTheDirectionOfGravity) {
  start(608, [](RoomDef& d) { d.place<objFenkCatharsisWater>(400, 300); });
  auto* water = first<objFenkCatharsisWater>();
  auto* kid = instance_create<objPlayer>(410, 310);
  struct Case {
    double grav, vspeed, want;
  } cases[] = {{1, 9, 2}, {1, 2, 2}, {1, 1.5, 1.5}, {1, -8, -8}, {-1, -9, -2}, {-1, 9, 9}};
  for (const auto& c : cases) {
    global.grav = c.grav;
    kid->vspeed = c.vspeed;
    // Emptied for each case, so a refill by the water would show.
    kid->djump = 0;
    water->col_objPlayer(*kid);
    EXPECT_EQ(kid->vspeed, c.want) << "grav " << c.grav << ", vspeed " << c.vspeed;
    EXPECT_EQ(kid->djump, 0) << "the water refills nothing";
  }
}

// Checks ancestry alone, with one kind from each family: yellow spike, full-size spike, mini spike
// and cherry. No collision is run.
TEST_F(FenkHazards, EveryTowerKillerKills) {
  start(608);
  for (int kind : {objFenkYellowUp::kIndex, objFenkSpikeDown::kIndex, objFenkMiniLeft::kIndex,
                   objFenkCherry::kIndex}) {
    EXPECT_TRUE(object_is_ancestor(kind, objPlayerKiller::kIndex)) << object_get_name(kind);
  }
  EXPECT_TRUE(object_is_ancestor(objFenkBlock::kIndex, objBlock::kIndex));
}

}  // namespace
