// The boss's thrown cane on a small room: its halt step under even rounding,
// held canes released together, the shot, sticking and the one throw sound.
#include <cmath>

#include "assets/ids/final_boss1.h"
#include "final/boss_attacks/cane.h"
#include "frame/globals.h"
#include "frame/objects.h"
#include "gimmicks/objBlock.h"
#include "player/objPlayer.h"
#include "tests/game_fixture.h"

using namespace engine;

namespace {

// Throws canes with scrFBPCane and steps them to the exact frame where their state should change:
// halt, shot, sticking and removal. Canes are looked up by the id the throw returns. floorRoom()
// comes first in each test and also silences the audio, which the sound count relies on.
class FinalBoss1Cane : public gamefx::GameTest {
 protected:
  FinalBoss1Cane() : GameTest("final_boss1_cane") {}
  void floorRoom() {
    global.gameStarted = 1;
    int r = fx::room("rFB1CaneTest", [](RoomDef& d) {
      d.width = 1600;
      d.height = 608;
      for (int x = 0; x < 1600; x += 32) d.place<objBlock>(x, 512);
    });
    ASSERT_TRUE(fx::start(r));
    audio_stop_all();
  }
  objMirvoFBPCane* cane(double id) { return static_cast<objMirvoFBPCane*>(find_instance(id)); }
};

TEST_F(FinalBoss1Cane, TheHaltComesAtHalfTheSpinRoundedToEven) {
  struct Case {
    double spin;
    int halt;
  };
  // Half of 23 is 11.5 and goes up to 12, but half of 33 is 16.5 and goes down to 16, where
  // rounding halves up would give 17. The even lengths have no tie.
  for (const Case& c : {Case{23, 12}, Case{33, 16}, Case{44, 22}, Case{60, 30}}) {
    floorRoom();
    auto* k = cane(scrFBPCane(400, 200, 0, 1, {.spin_length = c.spin}));
    // Stopping one step early proves the halt comes on that step and not sooner.
    fx::step(c.halt - 1);
    EXPECT_EQ(k->sprite_index, sprMirvoFBPCaneSpin) << "spin " << c.spin;
    fx::step();
    EXPECT_EQ(k->sprite_index, sprMirvoFBPCaneHalt) << "spin " << c.spin;
    EXPECT_EQ(k->image_speed, 0.4);
  }
}

TEST_F(FinalBoss1Cane, ACaneSpinsOntoItsAimShootsAndSticksInTheFloorTopOnce) {
  floorRoom();
  auto* k = cane(scrFBPCane(400, 200, 0, 1));
  EXPECT_GE(k->target_angle, -160);
  EXPECT_LE(k->target_angle, -20);
  k->target_angle = -70;  // the random aim, fixed so the shot meets the floor
  double aim = -70;
  fx::step(59);
  EXPECT_EQ(k->spin_finished, 0);
  fx::step();
  EXPECT_EQ(k->spin_finished, 1);
  EXPECT_NEAR(k->image_angle, aim, 1e-9);
  EXPECT_EQ(k->speed, 10);
  EXPECT_EQ(k->sprite_index, sprMirvoFBPCaneCharge);
  double id = k->id;
  // The floor is 312 px below the throw. At 10 px a step and 70 degrees down, that takes about 34
  // steps, well inside the cap of 80.
  for (int i = 0; i < 80 && !truth(k->collided); i++) fx::step();
  ASSERT_EQ(k->collided, 1);
  EXPECT_EQ(k->speed, 0);
  EXPECT_FALSE(place_meeting(*k, k->x, k->y - 2, objBlock::kIndex)) << "at most 2 px into the top";
  fx::step();
  EXPECT_EQ(k->sprite_index, sprMirvoFBPCaneStuck);
  fx::step(99);
  // One step to show the stuck sprite plus these 99 make the 100. The id was saved earlier because
  // k is no longer valid here.
  EXPECT_FALSE(fx::alive(id)) << "gone after 100 steps stuck";
}

TEST_F(FinalBoss1Cane, HeldCanesFollowTheKidAndShootTogetherWhenReleased) {
  floorRoom();
  auto* kid = instance_create<objPlayer>(800, 496);
  kid->frozen = 1;
  double a = scrFBPCane(300, 100, 1, 1, {.spin_length = 20, .lock_in_place = 1});
  double b = scrFBPCane(1300, 100, 1, 1, {.spin_length = 40, .lock_in_place = 1});
  // 60 steps outlast both spins, 20 and 40, so only the lock is holding the canes back.
  fx::step(60);
  EXPECT_EQ(cane(a)->spin_finished + cane(b)->spin_finished, 0);
  EXPECT_NEAR(cane(b)->image_angle, point_direction(1300, 100, kid->x, kid->y), 1e-6);
  // Both locks open before the same step, so the different spin lengths no longer separate the
  // shots.
  with<objMirvoFBPCane>([](objMirvoFBPCane& c) { c.lock_in_place = 0; });
  fx::step();
  EXPECT_EQ(cane(a)->spin_finished, 1);
  EXPECT_EQ(cane(b)->spin_finished, 1);
}

TEST_F(FinalBoss1Cane, TenCanesThrownTogetherLeaveOneThrowSound) {
  floorRoom();
  for (int i = 0; i < 10; i++) scrFBPCane(100 + 50 * i, 200, 0, 1);
  int n = 0;
  // Ten voices would remain if each throw simply added its own sound.
  for (const AudioVoice& v : audio_voices()) n += v.sound == sndMirvoFBCaneThrow;
  EXPECT_EQ(n, 1);
}

}  // namespace
