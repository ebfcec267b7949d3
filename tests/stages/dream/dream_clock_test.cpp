// The clock fight: when the clock can be hurt, the Kid's five hit points, the
// countdown of closing rings and the ringing that ends the fight.
#include <cmath>

#include "assets/ids/dream.h"
#include "assets/ids/player.h"
#include "assets/rooms.h"
#include "frame/globals.h"
#include "game_fixture.h"
#include "player/objPlayer.h"
#include "stages/dream/clock.h"
#include "stages/dream/globals_dream.h"

namespace {

using namespace engine;

class DreamClock : public gamefx::GameTest {
 protected:
  DreamClock() : GameTest("dreamclock") {}
  void SetUp() override {
    GameTest::SetUp();
    audio_reset();
    global.stage = dream::kStage;
    global.gameStarted = 1;  // a death is a death, not a quiet restart
    ASSERT_TRUE(fx::start(rMokebboCollab_boss));
  }
  obj_ending_clock* clock() { return first<obj_ending_clock>(); }
  obj_ending_playerhp* hits() { return first<obj_ending_playerhp>(); }
  // Runs the clock to `timer` with the Kid kept out of harm's way.
  void runTo(double timer) {
    while (clock() && clock()->timer < timer) {
      shield();
      fx::step();
    }
  }
  void shield() {
    if (obj_ending_playerhp* h = hits()) {
      h->visible = true;
      h->visibletimer = 1000;
    }
  }
  void shootClock(int n) {
    for (int i = 0; i < n; ++i) instance_create<objBullet>(clock()->x, clock()->y - 100);
  }
};

TEST_F(DreamClock, RoomStartsWithOneHiddenCounterOverTheKid) {
  ASSERT_EQ(instance_number<obj_ending_playerhp>(), 1);
  EXPECT_FALSE(hits()->visible);
  EXPECT_EQ(clock()->depth, 1000001);
  EXPECT_DOUBLE_EQ(clock()->batLdist, 80);
  EXPECT_DOUBLE_EQ(clock()->batRdir, 0);
}

// Buried it takes nothing; rising, one bullet a step; risen, one in 50 steps.
TEST_F(DreamClock, BulletsCountOnlyFromTheRiseAndThenOnceIn50Steps) {
  struct Case {
    double at;
    int bullets;
    double hpLost;
  };
  double hp = 200;
  for (Case c : {Case{700, 1, 0}, Case{780, 2, 1}, Case{781, 1, 1}, Case{950, 1, 1}, Case{960, 1, 0}, Case{1001, 1, 1}}) {
    runTo(c.at - 1);
    shootClock(c.bullets);
    shield();
    fx::step();
    EXPECT_DOUBLE_EQ(hp - clock()->hp, c.hpLost) << "at " << c.at;
    hp = clock()->hp;
    with<objBullet>([](objBullet& b) { b.instance_destroy(); });
  }
}

// Hit after hit the counter shows for 50 steps with the Kid at half alpha; the
// fifth kills him one step later.
TEST_F(DreamClock, TheKidTakesFiveHitsAndDiesTheStepAfterTheFifth) {
  objPlayer* k = first<objPlayer>();
  ASSERT_NE(k, nullptr);
  k->frozen = 1;
  auto* shot = instance_create<obj_ending_projectile>(k->x, k->y);
  shot->image_xscale = shot->image_yscale = 2;
  for (int hit = 1; hit <= 5; ++hit) {
    shot->x = k->x;
    shot->y = k->y;
    fx::step();
    ASSERT_NE(first<objPlayer>(), nullptr) << hit;
    EXPECT_EQ(hits()->image_index, hit);
    if (hit == 5) break;
    EXPECT_TRUE(hits()->visible);
    fx::step();  // the counter sees its hit in its next end step
    EXPECT_DOUBLE_EQ(k->image_alpha, 0.5);
    fx::step(48);
    EXPECT_EQ(hits()->image_index, hit) << "no new hit while it shows, however long the shot stays";
    shot->x = 700;  // away (inside the room, where shots live), so the hidden counter is not hit at once
    fx::step();
    EXPECT_FALSE(hits()->visible);
    fx::step();
    EXPECT_DOUBLE_EQ(k->image_alpha, 1);
  }
  fx::step();
  EXPECT_FALSE(instance_exists<objPlayer>());
}

// 62 rings close in, then the clock rings; 150 steps of ringing later the Kid wakes.
TEST_F(DreamClock, CountdownMakes62RingsThenRingingEndsTheFight) {
  runTo(1500);
  obj_ending_whatever* hand = first<obj_ending_whatever>();
  ASSERT_NE(hand, nullptr);
  EXPECT_EQ(hand->circles, 0);
  while (clock() && !truth(clock()->ring)) {
    shield();
    fx::step();
  }
  ASSERT_NE(clock(), nullptr);
  double ringAt = clock()->timer;
  EXPECT_NEAR(ringAt, 1832, 3);
  EXPECT_EQ(hand->circles, 62);
  EXPECT_NEAR(hand->multiplier, -0.0333, 0.001);
  for (const AudioVoice& v : audio_voices()) {
    if (v.sound == sndVFlip2) {
      EXPECT_GE(v.gain, 0) << "a ring's sound never takes a negative gain";
    }
  }
  int steps = 0;
  while (room == rMokebboCollab_boss && steps < 400) {
    shield();
    fx::step();
    ++steps;
  }
  EXPECT_EQ(room, rMokebboCollab_DreamOutro);
  EXPECT_NEAR(steps, 150, 1);
}

TEST_F(DreamClock, WithoutAKidTheClockRingsOnAndTheRoomStays) {
  runTo(1830);
  with<objPlayer>([](objPlayer& p) { p.instance_destroy(); });
  fx::step(300);
  EXPECT_EQ(room, rMokebboCollab_boss);
  EXPECT_GE(clock()->pants, 150);
}

// The hand ticks from the room's start, 70.2 steps apart on average; the third
// tick brings the boss music.
TEST_F(DreamClock, HandTicksFromTheStartAndTheThirdTickBringsTheMusic) {
  obj_ending_whatever* hand = first<obj_ending_whatever>();
  ASSERT_NE(hand, nullptr);
  struct Case {
    int step;
    double ticks;
    bool music;
  };
  int now = 0;
  for (Case c : {Case{70, 0, false}, Case{71, 1, false}, Case{141, 2, false}, Case{210, 2, false}, Case{211, 3, true}}) {
    runTo(c.step);
    now = c.step;
    EXPECT_EQ(hand->homer, c.ticks) << "step " << now;
    EXPECT_EQ(global.currentMusicID == musEnding_bossmusic_kebbo, c.music) << "step " << now;
  }
  EXPECT_DOUBLE_EQ(hand->image_angle, -90 - 3 * 6);
}

TEST_F(DreamClock, ShotsThatLeaveTheRoomFlyOnUntilTheRoomEnds) {
  auto* shot = instance_create<obj_ending_projectile>(790, 300);
  shot->hspeed = 40;
  double id = shot->id;
  fx::step(3);
  ASSERT_TRUE(fx::alive(id));
  EXPECT_GT(shot->x, room_width + 32);
  EXPECT_DOUBLE_EQ(shot->hspeed, 40);
}

TEST_F(DreamClock, ShakeJittersTheViewAndSettles) {
  obj_ending_cam* cam = first<obj_ending_cam>();
  ASSERT_NE(cam, nullptr);
  fx::step();
  EXPECT_EQ(view_xview[0], 0);
  cam->shake = 10;
  fx::step();
  EXPECT_EQ(std::fabs(view_xview[0]), 10);
  fx::step(49);
  EXPECT_NEAR(cam->shake, 0, 1e-9);
}

}  // namespace
