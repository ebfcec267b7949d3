// The first boss fight on small rooms: the attack round and its timing, the
// damage window and its carried-over hits, the shield's growth and its orbs,
// the level-up, the defeat's hand-over, and the warm-up's skip and spawner.
#include <algorithm>
#include <cmath>
#include <set>

#include "assets/ids/final_boss1.h"
#include "final/attacks/attacks.h"
#include "final/boss_attacks/actions.h"
#include "final/boss_attacks/orbs.h"
#include "final/boss_attacks/cane.h"
#include "final/boss_attacks/start_cane.h"
#include "final/boss_phase1/arena.h"
#include "final/boss_phase1/boss.h"
#include "final/boss_phase1/camera.h"
#include "final/boss_phase1/crown.h"
#include "final/boss_phase1/shield.h"
#include "frame/globals.h"
#include "frame/save.h"
#include "gimmicks/objBlock.h"
#include "gimmicks/objPlayerKiller.h"
#include "player/objPlayer.h"
#include "star/background.h"
#include "tests/final/boss1_fixture.h"

using namespace engine;

namespace {

class FinalBoss1Fight : public Boss1Arena {
 protected:
  FinalBoss1Fight() : Boss1Arena("final_boss1_fight") {}
  // A boss past its entrance, standing on the floor; its shield is up unless told.
  objMirvoFinalBoss* fightingBoss(double x = 800, bool shield = true) {
    auto* b = instance_create<objMirvoFinalBoss>(x, 400);
    b->intro_finished = 1;
    b->look_at_player = 1;
    if (shield) b->event_user(2);
    return b;
  }
  objBullet* bulletAt(double x, double y) {
    auto* s = instance_create<objBullet>(x, y);
    s->speed = 0;
    s->hspeed = 0;
    return s;
  }
};

TEST_F(FinalBoss1Fight, RoundsHoldEveryAttackOnceAndNeverOpenWithTheLastOne) {
  arena();
  kidAt(200);
  auto* b = fightingBoss();
  std::set<double> ids;
  for (int i = 0; i < b->attacks_left(); i++) ids.insert(b->attack_at(i));
  EXPECT_EQ(ids, (std::set<double>{0, 1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(b->current_attack, -4);
  for (int round = 0; round < 60; round++) {
    b->last_attack = round % 7;
    b->event_user(0);
    ASSERT_EQ(b->attacks_left(), 7);
    EXPECT_NE(b->attack_at(0), b->last_attack) << "round " << round;
  }
}

TEST_F(FinalBoss1Fight, AnEmptyListCostsOneStepAndTheNextAttackStartsAtStepOne) {
  arena();
  kidAt(200);
  auto* b = fightingBoss();
  while (b->attacks_left() > 0) ds_list_delete(b->attack_list, 0);
  fx::step();
  EXPECT_EQ(b->current_attack, -4) << "the refill step runs no attack";
  EXPECT_EQ(b->attacks_left(), 7);
  double first = b->attack_at(0);
  fx::step();
  EXPECT_EQ(b->current_attack, first);
  EXPECT_EQ(b->t, 1);
  EXPECT_EQ(b->attacks_left(), 6);
  // An attack ending at t = N is followed in the next step by the next one at t = 1.
  b->event_user(1);
  double second = b->attack_at(0);
  fx::step();
  EXPECT_EQ(b->current_attack, second);
  EXPECT_EQ(b->t, 1);
  // A due level-up goes first and leaves the list alone.
  b->event_user(1);
  b->exp_ready_to_level_up = 1;
  fx::step();
  EXPECT_EQ(b->current_attack, 7);
  EXPECT_EQ(b->attacks_left(), 5);
}

TEST_F(FinalBoss1Fight, AWindowTakesTwentyHitsFiveStepsApartAndUnusedHitsCarryOver) {
  struct Case {
    double carried;  // hit_count left by earlier windows
    int accepted;
  };
  for (Case c : {Case{0, 20}, Case{-5, 25}}) {
    arena();
    kidAt(200);
    auto* b = fightingBoss(800, false);
    fx::step();  // no shield circle: the window opens
    ASSERT_EQ(b->vulnerable, 1);
    EXPECT_EQ(b->alarm[0], 200);
    fx::step();  // the floor lifts it back onto the floor line
    b->hit_count = c.carried;
    int hits = 0, glances = 0;
    for (int i = 0; i < 30; i++) {
      double before = b->hp;
      bulletAt(b->x + 20, b->y);
      fx::step();
      if (b->hp < before) {
        hits++;
      } else {
        // Each glance starts two ricochets (earlier glances' may still play:
        // only the voices started this step, one step in, are counted).
        glances++;
        int ricochets = 0;
        for (const AudioVoice& v : audio_voices()) ricochets += v.sound == sndMirvoFBRicochet && v.position < 0.05;
        EXPECT_EQ(ricochets, 2) << "glance " << glances;
      }
      fx::step(4);  // the 5 iframes run out
    }
    EXPECT_EQ(hits, c.accepted) << "carried " << c.carried;
    EXPECT_EQ(glances, 30 - c.accepted);
    EXPECT_EQ(b->hp, 60 - c.accepted);
    EXPECT_EQ(instance_number(objBullet::kIndex), 0) << "glancing bullets are removed too";
  }
}

TEST_F(FinalBoss1Fight, BulletsWithinFourIframesAndBeyondThirtyTwoPixelsDoNotCount) {
  arena();
  kidAt(200);
  auto* b = fightingBoss(800, false);
  fx::step(2);
  bulletAt(b->x + 20, b->y);
  fx::step();
  EXPECT_EQ(b->hp, 59);
  bulletAt(b->x + 20, b->y);
  fx::step();
  EXPECT_EQ(b->hp, 59) << "inside the iframes";
  fx::step(5);
  bulletAt(b->x + 36, b->y);
  fx::step();
  EXPECT_EQ(b->hp, 59) << "36 px off, outside the 32 px of the open boss";
}

TEST_F(FinalBoss1Fight, TheShieldTakesBulletsWithinFortyPixelsForFiveExperienceUpToAHundred) {
  arena();
  kidAt(200);
  // A circle that never makes its orbs: the shield stands and no orb meets the bullets.
  auto* b = fightingBoss(800, false);
  auto* circle = instance_create<objMirvoFinalBossShieldOrbCircle>(b->x, b->y);
  circle->alarm[0] = -1;
  b->shield_orb_circle_id = circle->id;
  fx::step(2);
  b->exp_idle_gain = 0;
  b->exp_amnt = 0;
  bulletAt(b->x + 36, b->y);
  fx::step();
  EXPECT_DOUBLE_EQ(b->exp_amnt, 5);
  EXPECT_EQ(b->hp, 60);
  b->exp_amnt = 98;
  bulletAt(b->x + 36, b->y);
  fx::step();
  EXPECT_DOUBLE_EQ(b->exp_amnt, 100);
  // Each caught bullet plays its own hit: the one a step earlier is not cut off.
  int hits = 0;
  for (const AudioVoice& v : audio_voices()) hits += v.sound == sndMirvoFBShieldHit;
  EXPECT_EQ(hits, 2);
}

TEST_F(FinalBoss1Fight, TheCameraHandsItsShakenViewToTheBackgroundInTheSameStep) {
  arena();
  // The background first, as the room places it: its own end step runs first.
  auto* bg = instance_create<objMirvoStarStageBG>(80, 0);
  instance_create<objMirvoFBCam>(32, 0);
  fx::step();
  scrFBShakeCam(10, 6, 12, 1, 3);
  for (int s = 1; s <= 10; s++) {
    fx::step();
    ASSERT_EQ(bg->surf_x, view_xview[0]) << "step " << s;
    ASSERT_EQ(bg->surf_y, view_yview[0]) << "step " << s;
  }
}

TEST_F(FinalBoss1Fight, ShieldsGrowFromFiveOrbsToSevenAndStayThere) {
  struct Want {
    double orbs, rad, spd;
  };
  const Want wants[] = {{5, 64, -1}, {6, 72, -1.15}, {7, 80, -1.3}, {7, 88, -1.45}};
  arena();
  kidAt(200);
  auto* b = fightingBoss(800, false);
  for (const Want& w : wants) {
    b->event_user(2);
    auto* c = static_cast<objMirvoFinalBossShieldOrbCircle*>(find_instance(b->shield_orb_circle_id));
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->shield_orb_amnt, w.orbs);
    EXPECT_EQ(c->rad_target, w.rad);
    EXPECT_NEAR(c->target_spd, w.spd, 1e-9);
  }
}

TEST_F(FinalBoss1Fight, AShieldOrbBreaksOnItsThirdHitIntoEightOrbsAndHealsAfterEightyQuietSteps) {
  arena();
  auto* o = instance_create<objMirvoFinalBossShieldOrb>(400, 300);
  o->col_objBullet(*bulletAt(0, 0));
  EXPECT_EQ(o->hp, 2);
  fx::step(79);
  EXPECT_EQ(o->regen, 0);
  fx::step();
  EXPECT_EQ(o->regen, 1);
  EXPECT_NEAR(o->hp, 2.1, 1e-9);
  fx::step(4);
  EXPECT_NEAR(o->hp, 2.5, 1e-9);
  for (int i = 0; i < 2; i++) o->col_objBullet(*bulletAt(0, 0));
  fx::step();
  ASSERT_TRUE(instance_exists(o->id)) << "2.5 takes a third hit";
  o->col_objBullet(*bulletAt(0, 0));
  EXPECT_LE(o->hp, 0);
  const double broken = o->id;
  fx::step();
  EXPECT_FALSE(instance_exists(broken));
  std::vector<double> dirs;
  for (Instance* i : instances_of(objMirvoFBPOrb::kIndex)) dirs.push_back(std::fmod(i->direction + 360, 360));
  std::sort(dirs.begin(), dirs.end());
  ASSERT_EQ(dirs.size(), 8u);
  for (int i = 0; i < 8; i++) EXPECT_NEAR(dirs[i], i * 45, 1e-6);
}

TEST_F(FinalBoss1Fight, TheLevelUpTeleportsAboveTheKidClearsKillersAndGrantsTheLevelEvenWhenFrameTenIsSkipped) {
  // The power-up as it runs, after a still pose left by the previous attack, and
  // so fast that frame 10 is stepped over.
  enum Speed { kOwn, kStillBefore, kFast };
  struct Case {
    double kid_x, boss_x;
    Speed speed;
  };
  for (Case c : {Case{100, 300, kFast}, Case{1500, 1300, kStillBefore}, Case{800, 800, kOwn}}) {
    arena();
    auto* kid = kidAt(c.kid_x);
    auto* b = fightingBoss(400);
    instance_create<objPlayerKiller>(600, 300);
    b->exp_ready_to_level_up = 1;
    b->current_attack = 7;
    b->t = 0;
    double track = audio_play_sound(musFinalBoss, 0, true);
    auto trackGain = [&] {
      for (const AudioVoice& v : audio_voices())
        if (v.id == track) return v.gain * audio_sound_get_gain(musFinalBoss);
      return -1.0;
    };
    fx::step();
    EXPECT_EQ(b->x, c.boss_x);
    EXPECT_EQ(b->y, 300);
    EXPECT_EQ(instance_number(objPlayerKiller::kIndex), 0);
    EXPECT_EQ(kid->frozen, 1);
    fx::step(29 + 25);
    EXPECT_NEAR(trackGain(), 0.75, 0.02) << "the playing track halves over a second from step 30";
    if (c.speed == kStillBefore) b->image_speed = 0;
    fx::step(25);
    ASSERT_EQ(b->sprite_index, sprMirvoFinalBossPowerUp);
    EXPECT_NEAR(trackGain(), 0.5, 1e-6);
    if (c.speed == kFast) b->image_speed = 3;
    double frame_at_level = -1;
    for (int i = 0; i < 80 && b->current_attack == 7; i++) {
      fx::step();
      if (frame_at_level < 0 && b->exp_level == 2) frame_at_level = engine::round(b->image_index);
    }
    if (c.speed != kFast) {
      EXPECT_EQ(frame_at_level, 10) << "kid x " << c.kid_x;
    }
    EXPECT_EQ(b->exp_level, 2);
    EXPECT_EQ(b->exp_ready_to_level_up, 0);
    EXPECT_EQ(kid->frozen, 0);
    EXPECT_EQ(b->current_attack, -4);
    fx::step(80);
    EXPECT_NEAR(trackGain(), 1, 1e-6) << "and comes back with the level";
  }
}

TEST_F(FinalBoss1Fight, AShieldBrokenDuringALevelUpFreesTheKidAndBringsTheBarsBack) {
  arena();
  auto* kid = kidAt(700);
  auto* b = fightingBoss(800);
  b->exp_ready_to_level_up = 1;
  b->current_attack = 7;
  b->t = 40;
  kid->frozen = 1;
  b->show_bars = 0;
  b->show_black_bars = 1;
  double track = audio_play_sound(musFinalBoss, 0, true);
  audio_sound_gain(musFinalBoss, 0.5, 0);  // as the level-up left it
  find_instance(b->shield_orb_circle_id)->instance_destroy();
  fx::step();
  EXPECT_EQ(b->vulnerable, 1);
  EXPECT_EQ(kid->frozen, 0);
  EXPECT_EQ(b->show_bars, 1);
  EXPECT_EQ(b->show_black_bars, 0);
  fx::step(120);  // the gain comes back over a second and a half
  double gain = 0;
  for (const AudioVoice& v : audio_voices())
    if (v.id == track) gain = v.gain * audio_sound_get_gain(musFinalBoss);
  EXPECT_NEAR(gain, 1, 1e-6) << "the music is back at full gain";
}

TEST_F(FinalBoss1Fight, TheDefeatFliesOffBringsTheCrownAndGoesOnToTheSecondPhase) {
  arena();
  auto* kid = kidAt(700);
  auto* b = fightingBoss(800, false);
  fx::step(2);
  b->hp = 1;
  bulletAt(b->x, b->y);
  fx::step();
  ASSERT_EQ(b->beaten, 1);
  EXPECT_EQ(b->hspeed, 1) << "away from the Kid on its left";
  EXPECT_EQ(b->vspeed, -1.5);
  EXPECT_EQ(b->gravity, 0.015);
  EXPECT_EQ(kid->frozen, 1);
  EXPECT_EQ(global.noRestart, 1);
  EXPECT_EQ(global.noPause, 1);
  fx::step(150 + 40 - 1);
  EXPECT_EQ(instance_number(objMirvoFinalBossCutsceneCrown::kIndex), 0);
  fx::step();
  EXPECT_EQ(instance_number(objMirvoFinalBossCutsceneCrown::kIndex), 1);
  global.skipFBIntro = 1;
  int phase2 = room_get_index("rFinalBoss2");
  const double kid_id = kid->id;
  // The crown rises 80 steps and waits 100: on its 180th step the Kid goes.
  fx::step(178);
  EXPECT_NE(room, phase2);
  EXPECT_TRUE(instance_exists(kid_id));
  fx::step();
  EXPECT_EQ(room, phase2);
  EXPECT_EQ(global.saveRoom, "rFinalBoss2") << "the autosave on arrival";
  EXPECT_EQ(global.noRestart, 0);
  EXPECT_EQ(global.noPause, 0);
  EXPECT_EQ(global.skipFBIntro, 0);
}

TEST_F(FinalBoss1Fight, LaterAttemptsSkipToTheExitAndAStepWithNoKidIsLost) {
  struct Case {
    bool skip, kid;
  };
  for (Case c : {Case{false, true}, Case{true, true}, Case{true, false}}) {
    arena();
    global.skipFBIntro = c.skip;
    auto* w = instance_create<objMirvoFinalBossWarmup>(1024, 482);
    if (c.kid) kidAt(640);
    if (!c.skip) w->t = 1379 - 1;  // straight to the spawner's step
    fx::step();
    if (c.skip) {
      EXPECT_EQ(w->t, 1251);
    }
    int to_spawner = c.skip ? 1380 - 1251 : 1;
    fx::step(to_spawner - 1);
    EXPECT_EQ(instance_number(objMirvoFinalBossSpawner::kIndex), 0);
    fx::step();
    if (!c.kid) {
      // The spawner's step passed with no Kid: a Kid coming later brings no
      // spawner, and the release step passing without him leaves the canes held.
      fx::step(10);
      auto* k = kidAt(900);
      fx::step(1499 - 1390);
      EXPECT_EQ(instance_number(objMirvoFinalBossSpawner::kIndex), 0);
      k->instance_destroy();
      fx::step(2);
      kidAt(900);
      fx::step(10);
      EXPECT_EQ(instance_number(objMirvoFinalBoss::kIndex), 0);
      EXPECT_TRUE(instance_exists(w->id)) << "the warm-up stays";
      EXPECT_GT(instance_number<objMirvoFBPCane>(), 0);
      for (Instance* k : instances_of(objMirvoFBPCane::kIndex))
        EXPECT_EQ(static_cast<objMirvoFBPCane*>(k)->lock_in_place, 1);
      continue;
    }
    Instance* s = instance_find(objMirvoFinalBossSpawner::kIndex, 0);
    ASSERT_NE(s, nullptr) << "skip " << c.skip << " kid " << c.kid;
    EXPECT_EQ(s->x, 640);
    EXPECT_EQ(s->y, 512);
    double sx = s->x;
    const double warmup = w->id;
    fx::step(119);
    EXPECT_EQ(instance_number(objMirvoFinalBoss::kIndex), 0);
    // The warm-up's timeline lasts 1500 steps: on time, its last one brings the boss.
    ASSERT_TRUE(instance_exists(warmup));
    EXPECT_EQ(w->t, 1499);
    fx::step();
    EXPECT_FALSE(instance_exists(warmup));
    Instance* boss = instance_find(objMirvoFinalBoss::kIndex, 0);
    ASSERT_NE(boss, nullptr) << "120 steps after the spawner";
    EXPECT_EQ(boss->x, sx);
    EXPECT_EQ(boss->y, -64);
  }
}

TEST_F(FinalBoss1Fight, TheRoomIsLaidOutExactlyAndTheEntranceOpensTheInnerWalls) {
  const RoomDef* def = room_def(room_get_index("rFinalBoss"));
  ASSERT_NE(def, nullptr);
  EXPECT_EQ(def->width, 1600);
  EXPECT_EQ(def->height, 608);
  EXPECT_EQ(def->instances.size(), 17u);
  global.gameStarted = 1;
  global.skipFBIntro = 1;
  ASSERT_TRUE(fx::start(room_get_index("rFinalBoss")));
  auto innerWalls = [] {
    int n = 0;
    for (Instance* b : instances_of(objBlock::kIndex)) n += (b->x == 368 || b->x == 1200) && b->y == 0;
    return n;
  };
  EXPECT_EQ(innerWalls(), 2);
  // A later attempt picks the music up 25 s in.
  fx::step();
  EXPECT_NEAR(audio_sound_get_track_position(global.currentMusic), 25, 0.1);
  for (int i = 0; i < 800 && !instance_exists(objMirvoFinalBoss::kIndex); i++) fx::step();
  auto* b = static_cast<objMirvoFinalBoss*>(instance_find(objMirvoFinalBoss::kIndex, 0));
  ASSERT_NE(b, nullptr);
  bool shield_before_open = false;
  for (int i = 0; i < 600 && !truth(b->intro_finished); i++) {
    fx::step();
    if (b->t >= 175 && !truth(b->intro_finished)) shield_before_open |= instance_exists(b->shield_orb_circle_id);
  }
  ASSERT_EQ(b->intro_finished, 1);
  // The first attack runs in the entrance's last step, at t 0, and goes on at t 1.
  EXPECT_EQ(b->t, 0);
  EXPECT_NE(b->current_attack, -4);
  EXPECT_EQ(b->attacks_left(), 6);
  double first = b->current_attack;
  fx::step();
  EXPECT_EQ(b->t, 1);
  EXPECT_EQ(b->current_attack, first);
  EXPECT_TRUE(shield_before_open) << "the entrance must outlast t 175";
  EXPECT_EQ(innerWalls(), 0);
  // The skip is in the slot's file from the entrance's end on.
  global.skipFBIntro = 0;
  std::string text;
  ASSERT_TRUE(read_file(data_path(frameSaveName(global.savenum)), text));
  EXPECT_EQ(frameMapNumber(frameDecodeSaveMap(text), "skipFBIntro", -1), 1);
}

}  // namespace

namespace {

class FinalBoss1OpeningCanes : public gamefx::GameTest {
 protected:
  FinalBoss1OpeningCanes() : GameTest("final_boss1_canes") {}
  void room() {
    global.gameStarted = 1;
    int r = fx::room("rFB1CaneTest", [](RoomDef& d) {
      d.width = 1600;
      d.height = 608;
    });
    ASSERT_TRUE(fx::start(r));
    audio_stop_all();
  }
};

TEST_F(FinalBoss1OpeningCanes, EachTypeBurstsIntoItsPatternOnItsSpinStep) {
  struct Case {
    double type, x;
    int orbs, squish;
    double turn;  // of the ring's orbs
  };
  const Case cases[] = {
      {0, 700, 12, 0, -2}, {0, 800, 12, 0, 2}, {1, 800, 6, 0, 0}, {1.5, 800, 5, 0, 0},
      {2, 800, 0, 10, 0},  {3, 800, 0, 0, 0},
  };
  for (const Case& c : cases) {
    room();
    double id = scrFBPStartAttackCane2(c.x, 300, c.x, 300, 22, c.type);
    fx::step(21);
    ASSERT_TRUE(fx::alive(id));
    EXPECT_EQ(instance_number(objMirvoFBPOrb::kIndex), 0);
    fx::step();
    EXPECT_FALSE(fx::alive(id)) << "type " << c.type;
    EXPECT_EQ(instance_number(objMirvoFBPOrb::kIndex), c.orbs) << "type " << c.type;
    EXPECT_EQ(instance_number(objMirvoFBPSquishOrb::kIndex), c.squish) << "type " << c.type;
    if (c.orbs == 12) {
      for (auto* o : instances_of(objMirvoFBPOrb::kIndex))
        EXPECT_EQ(static_cast<objMirvoFBPOrb*>(o)->dir_incr, c.turn) << "cane x " << c.x;
    }
  }
}

TEST_F(FinalBoss1OpeningCanes, AShortSpinBurstsShortOfItsTarget) {
  room();
  auto* cane = static_cast<objMirvoFBPStartAttackCane2*>(find_instance(scrFBPStartAttackCane2(0, 300, 1000, 300, 22, 3)));
  fx::step(21);
  // 0.85^22 of the way is left when it bursts on the next step.
  EXPECT_NEAR(cane->x + (1000 - cane->x) * 0.15, 1000 - 1000 * std::pow(0.85, 22), 1e-6);
}

}  // namespace
