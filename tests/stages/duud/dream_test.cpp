// The dream world's boss, its black blocks and its ending, in small rooms.
#include <vector>

#include "assets/ids/duud.h"
#include "assets/rooms.h"
#include "frame/globals.h"
#include "gimmicks/hazards_fixture.h"
#include "gimmicks/hazard_spikes.h"
#include "gimmicks/objBlock.h"
#include "player/objPlayer.h"
#include "stageflow/objStageClearUI.h"
#include "stages/duud/boss.h"
#include "stages/duud/ending.h"
#include "stages/fenk/black_fade.h"

namespace {

using namespace engine;

// Counts voices rather than testing for one, so a sound started twice shows up as 2 and a stopped
// one as 0.
int voicesOf(int snd) {
  int n = 0;
  for (const auto& v : audio_voices())
    if (v.sound == snd) ++n;
  return n;
}

class Duud : public hz::Test {
 protected:
  // The voice counts in these tests are exact, so the audio is reset once the base has set up and
  // a sound left by an earlier test cannot add to them.
  void SetUp() override {
    hz::Test::SetUp();
    audio_reset();
  }
  // Looked up afresh on each call, so it turns null once the boss is gone; a kept pointer would
  // dangle.
  object248* boss() { return first<object248>(); }
  void startBoss() {
    hz::start([](RoomDef& r) { r.place<object248>(700, 384); });
  }
  // Puts all n bullets on the boss before a step runs, so they strike in the same step. It reads
  // the boss's position through boss(), so the boss must still be alive.
  void shoot(int n) {
    for (int i = 0; i < n; ++i) instance_create<objBullet>(boss()->x, boss()->y);
  }
};

// The cycle is 200 steps long: the boss adds a spike at step 100, all spikes go at step 200, and
// the next one comes at step 300. With the foreign spike counted in, the numbers run 1 at step 99,
// 2 at 100, 2 at 199, 0 at 200 and 1 at 300.
TEST_F(Duud, BossSpikeStandsEveryOther100StepsAndAlarm1ClearsEverySpike) {
  startBoss();
  EXPECT_EQ(boss()->hp, 20);
  EXPECT_EQ(voicesOf(soundAgony), 1);
  hz::make<objSpikeUp>(32, 32);  // someone else's spike
  fx::step(99);
  EXPECT_EQ(instance_number(objSpikeUp::kIndex), 1);
  fx::step(1);
  ASSERT_EQ(instance_number(objSpikeUp::kIndex), 2);
  // The foreign spike was made first and has index 0, so index 1 is the one the boss made.
  Instance* s = instance_find(objSpikeUp::kIndex, 1);
  EXPECT_EQ(s->y, 384);
  EXPECT_GE(s->x, 0);
  EXPECT_LT(s->x, 768);
  fx::step(99);
  EXPECT_EQ(instance_number(objSpikeUp::kIndex), 2);
  fx::step(1);
  EXPECT_EQ(instance_number(objSpikeUp::kIndex), 0) << "all of them, not only the boss's";
  fx::step(100);
  EXPECT_EQ(instance_number(objSpikeUp::kIndex), 1);
}

TEST_F(Duud, EveryBulletMakesFourCherriesThenCostsAHit) {
  startBoss();
  struct Case {
    int bullets, hp, cherries;
  };
  // Both cases hit the same boss, so the numbers add up: one bullet takes 20 to 19 with 4
  // cherries, then two more take 19 to 17 and bring 8 further cherries, 12 in all.
  for (Case c : {Case{1, 19, 4}, Case{2, 17, 12}}) {  // two in one step count twice
    shoot(c.bullets);
    fx::step();
    EXPECT_EQ(boss()->hp, c.hp);
    EXPECT_EQ(instance_number(object252::kIndex), c.cherries);
    EXPECT_EQ(instance_number(objBullet::kIndex), 0);
  }
  // Direction 270 is straight down. The speed differs from cherry to cherry, so only its range,
  // from 0 up to but not including 10, can be checked.
  with<object252>([](object252& ch) {
    EXPECT_EQ(ch.direction, 270);
    EXPECT_GE(ch.speed, 0);
    EXPECT_LT(ch.speed, 10);
  });
}

TEST_F(Duud, TwentiethHitStillMakesItsCherriesThenSilencesTheRoom) {
  startBoss();
  // Music is started by hand and noted in both globals, the voice and the sound, so that the
  // boss's defeat has a playing track to stop.
  global.currentMusic = audio_play_sound(trackOnsen, 1, true);
  global.currentMusicID = trackOnsen;
  // One bullet a step for 19 steps leaves the boss with 1 hit point, still alive for the null
  // check that follows.
  for (int i = 0; i < 19; ++i) {
    shoot(1);
    fx::step();
  }
  ASSERT_NE(boss(), nullptr);
  shoot(1);
  fx::step();
  EXPECT_EQ(boss(), nullptr);
  // 20 hits at 4 cherries each make 80, so the killing hit made its four as well and no earlier
  // cherry has gone yet.
  EXPECT_EQ(instance_number(object252::kIndex), 80);
  EXPECT_EQ(voicesOf(soundAgony), 0);
  EXPECT_EQ(voicesOf(trackOnsen), 0);
  EXPECT_EQ(voicesOf(sndDuudPleaseFix), 1);
}

TEST_F(Duud, LeavingTheBossRoomStopsItsAgonyWithoutTheDefeatSound) {
  startBoss();
  int other = fx::room("rDreamOther", [](RoomDef& r) { r.width = 800; });
  // The room changes during the next step. The boss goes with its room, not by losing its hit
  // points, so the agony must stop there without the defeat sound starting.
  room_goto(other);
  fx::step();
  EXPECT_EQ(voicesOf(soundAgony), 0);
  EXPECT_EQ(voicesOf(sndDuudPleaseFix), 0);
}

TEST_F(Duud, BlackBlockChangerShadesEveryBlockAndNothingElse) {
  hz::start([](RoomDef& r) {
    r.place<objBlock>(0, 0);
    r.place<objPlatform>(64, 0);
    r.place<objSpikeUp>(128, 0);
    r.place<objDuudBlackBlockChanger>(0, 0);
  });
  with<objBlock>([](objBlock& b) {
    EXPECT_EQ(b.sprite_index, sprDuudBlackBlock);
    EXPECT_DOUBLE_EQ(b.image_alpha, 0.11);
    EXPECT_TRUE(b.visible);
  });
  // The spike stands in the same room as the changer and must keep its full alpha, which shows
  // that the 0.11 goes to blocks alone.
  EXPECT_DOUBLE_EQ(first<objSpikeUp>()->image_alpha, 1);
}

// Two entries into the same room are compared. The first makes the Kid and must save at (81, 183);
// the second finds him already there, and the marker text put into saveRoom must survive.
TEST_F(Duud, TheFirstRoomSavesOnlyWhenItsStartMakesTheKid) {
  global.saveRoom = "somewhere else";
  ASSERT_TRUE(fx::start(rDuud1));
  ASSERT_NE(first<objPlayer>(), nullptr);
  EXPECT_EQ(global.saveRoom, "rDuud1");
  EXPECT_EQ(global.savePlayerX, 64 + 17);
  EXPECT_EQ(global.savePlayerY, 160 + 23);
  // Back into the room with the Kid still there (a restart whose save lies
  // here): the start makes no Kid, so it saves nothing.
  global.saveRoom = "somewhere else";
  // Moves the Kid off his start position before the room is entered again. The count of 1
  // afterwards shows that he was carried over and no second Kid was made.
  first<objPlayer>()->x = 300;
  room_goto(rDuud1);
  fx::step(2);
  EXPECT_EQ(instance_number(objPlayer::kIndex), 1);
  EXPECT_EQ(global.saveRoom, "somewhere else");
}

// The spikes drawn nowhere kill all the same: the Kid set on one dies.
TEST_F(Duud, HiddenSpikesKillLikeVisibleOnes) {
  struct Case {
    int room;
    double x, y;  // the hidden spike's corner
  } cases[] = {{room51, 224, 256}, {room66, 480, 352}, {room69, 480, 448}};
  for (const auto& c : cases) {
    ASSERT_TRUE(fx::start(c.room));
    bool hidden = false;
    // Demands an invisible spike at exactly this corner, so a changed room layout fails here
    // instead of the Kid being tried against some other hazard.
    with<objSpikeUp>([&](objSpikeUp& sp) { hidden |= sp.x == c.x && sp.y == c.y && !sp.visible; });
    EXPECT_TRUE(hidden) << room_get_name(c.room);
    auto* k = first<objPlayer>();
    ASSERT_NE(k, nullptr);
    k->x = c.x + 16;
    k->y = c.y + 40;
    // The id is copied before the step because the Kid is destroyed in it; instance_exists can
    // then be asked without touching the dead pointer.
    int id = k->id;
    fx::step();
    EXPECT_FALSE(instance_exists(id)) << room_get_name(c.room);
  }
}

class DuudEnd : public Duud {
 protected:
  void startEnd() {
    ASSERT_TRUE(fx::start(room73));
    ASSERT_NE(first<objPlayer>(), nullptr);
  }
};

// The touch takes one step, which removes the Kid without counting a death and starts the fade.
// The clear screen is still absent 222 steps later and appears on the 223rd. Another 20 steps must
// not open a second one. The pointer k is dead after the first step.
TEST_F(DuudEnd, EndTriggerOpensTheClearScreen223StepsAfterTheTouchOnce) {
  startEnd();
  EXPECT_EQ(global.edgeDeath, 0);
  auto* k = first<objPlayer>();
  k->x = 64;
  k->y = 650;
  k->frozen = 1;
  fx::step();
  EXPECT_EQ(first<objPlayer>(), nullptr);
  EXPECT_EQ(global.death, 0);
  ASSERT_TRUE(instance_exists<objFenkBlackFade>());
  fx::step(222);
  EXPECT_FALSE(instance_exists<objStageClearUI>());
  fx::step(1);
  EXPECT_EQ(instance_number(objStageClearUI::kIndex), 1);
  fx::step(20);
  EXPECT_EQ(instance_number(objStageClearUI::kIndex), 1);
}

// Only 50 steps of the fade have run when the room changes, and the change counts as an edge
// death. The 300 steps that follow are more than the 223 the clear screen needs, so a countdown
// that outlived its room would show up here.
TEST_F(DuudEnd, RestartDuringTheFadeLeavesTheStageUncleared) {
  startEnd();
  auto* k = first<objPlayer>();
  k->x = 64;
  k->y = 650;
  fx::step(50);
  room_goto(room74);  // the restart's room change
  fx::step();
  EXPECT_EQ(global.edgeDeath, 1);
  fx::step(300);
  EXPECT_FALSE(instance_exists<objStageClearUI>());
  EXPECT_FALSE(instance_exists<objFenkBlackFade>());
}

}  // namespace
