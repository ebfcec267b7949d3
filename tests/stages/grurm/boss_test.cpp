// The Yoshi stage's boss on a fixture room: nine hits with their 150 immune
// steps and blink, the ring and gun-shot schedule, the aimed burst a hit
// leaves flying, what its death clears and leaves, the corpse that a Yoshi's
// body turns into the warp out, and the talking signs.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "assets/rooms.h"
#include "frame/globals.h"
#include "grurm_fixture.h"
#include "gimmicks/field_yoshi.h"
#include "gimmicks/objBlock.h"
#include "player/objPlayer.h"
#include "stageflow/objWarps.h"
#include "stages/grurm/boss.h"
#include "stages/grurm/pictures.h"
#include "stages/grurm/riding.h"
#include "stages/grurm/signs.h"

using namespace engine;

namespace {

// Tests get the boss from boss() and hit it through shoot(). Both work with raw pointers or
// references to a live instance, so nothing may use them after the step in which the boss dies.
class GrurmBoss : public grurm::Test {
 protected:
  // Blocks above and below the boss's column, to shuttle between.
  static void column(RoomDef& d) {
    // Four blocks side by side start at x 544, 576, 608 and 640, so the boss placed at x 600 has a
    // block above and below it. The lower row at y 576 ends on the floor of the 608 high room.
    for (int i = 0; i < 4; ++i) {
      d.place<objBlock>(544 + 32 * i, 0);
      d.place<objBlock>(544 + 32 * i, 576);
    }
  }
  // The boss, with the Kid far off in the corner.
  objGribBossMoment* boss() {
    start([](RoomDef& d) {
      column(d);
      d.place<objGribBossMoment>(600, 100);
      d.place<objPlayer>(100, 500);
    });
    return first<objGribBossMoment>();
  }
  // Calls the collision handler directly instead of stepping, so no immune step is used up and the
  // boss does not move. The result says whether the handler destroyed the bullet, which is how a
  // counted hit differs from one that passes.
  bool shoot(objGribBossMoment& b) {
    auto* bullet = instance_create<objBullet>(b.x, b.y);
    b.col_objBullet(*bullet);
    if (bullet->destroyed()) return true;
    bullet->instance_destroy();  // passed through: gone before it can touch again
    return false;
  }
};

// The counter is read after each stretch: 150 at the hit, 149 after one step, 2 after 147 more,
// then 1 and 0. The blink ends at 1, yet a bullet still passes there; the next round's shot lands
// at 0.
TEST_F(GrurmBoss, NineHitsEachWithAHundredAndFiftyStepsWhenBulletsPass) {
  objGribBossMoment* b = boss();
  for (int hit = 1; hit <= 9; ++hit) {
    SCOPED_TRACE(hit);
    ASSERT_TRUE(shoot(*b)) << "a hit takes the bullet";
    EXPECT_EQ(b->hp, 9 - hit);
    EXPECT_EQ(b->iframes, 150);
    // The ninth hit leaves hp at 0 and the next step removes the boss, so the loop must end before
    // it steps and reads b again.
    if (hit == 9) break;
    fx::step();
    EXPECT_EQ(b->image_alpha, 0.5) << "it blinks while immune";
    EXPECT_FALSE(shoot(*b)) << "a bullet while immune passes, untouched";
    fx::step(147);
    EXPECT_EQ(b->iframes, 2);
    EXPECT_EQ(b->image_alpha, 0.5);
    fx::step();
    EXPECT_EQ(b->image_alpha, 1) << "opaque again for the last two steps";
    EXPECT_FALSE(shoot(*b));
    fx::step();
    EXPECT_EQ(b->iframes, 0) << "the 150th step after a hit can hit again";
    EXPECT_EQ(b->hp, 9 - hit);
  }
  fx::step();
  EXPECT_FALSE(instance_exists<objGribBossMoment>());
  EXPECT_TRUE(instance_exists<objGribBossDEAD>());
}

TEST_F(GrurmBoss, ARingOnTheFirstStepAndEveryFourHundredAndShotsAfterEachPause) {
  boss();
  std::vector<int> rings, shots;
  int lastShots = 0, lastMotors = 0;
  for (int s = 1; s <= 820; ++s) {
    fx::step();
    int motors = instance_number<objGribBossMotor>();
    // A ring shows as a jump of 250 men within one step, 50 times 5. Comparing with the step
    // before, and not with a total, keeps older men still in flight from counting again.
    if (motors - lastMotors >= 250) rings.push_back(s);
    lastMotors = motors;
    int n = instance_number<objGribBossShotty>();
    if (n > lastShots) shots.push_back(s);
    lastShots = n;
    if (s == 1) {
      EXPECT_EQ(motors, 250) << "50 corners, 5 men an edge";
    }
  }
  EXPECT_EQ(rings, (std::vector<int>{1, 401, 801}));
  std::vector<int> want;
  // Shots start 100 steps after a ring and come every 20 until the next one: 101, 121 and on to
  // 381 for the first ring, 501 to 781 for the second. The ring at 801 is left out because its
  // first shot would be due at 901, after the loop's last step, 820.
  for (int ring : {1, 401})
    for (int s = ring + 100; s < ring + 400; s += 20) want.push_back(s);
  EXPECT_EQ(shots, want) << "the pause restarts with every ring";
}

TEST_F(GrurmBoss, AHitLeavesFiveShotsAimedAtTheKid) {
  objGribBossMoment* b = boss();
  ASSERT_TRUE(shoot(*b));
  std::vector<objGribBossShotty2*> aimed;
  with<objGribBossShotty2>([&](objGribBossShotty2& s) { aimed.push_back(&s); });
  ASSERT_EQ(aimed.size(), 5u);
  double toKid = point_direction(600, 100, 100, 500);
  for (auto* s : aimed) {
    // The direction to the Kid is about 218.7 degrees, as y grows downward, so the shots must lie
    // between about 203.7 and 233.7. The difference is signed, hence the absolute value, and the
    // tiny extra allows for rounding at the edge.
    EXPECT_LE(std::abs(angle_difference(s->direction, toKid)), 15 + 1e-9);
    EXPECT_GE(s->speed, 3);
    EXPECT_LT(s->speed, 8);
  }
}

TEST_F(GrurmBoss, ItsDeathClearsTheKillersAndShotsButNotTheMenAndLeavesCorpseSignAndPicture) {
  start([](RoomDef& d) {
    for (int i = 0; i < 19; ++i) d.place<objGribInstaYoshiMurder>(192 + 32 * i, 32);
    d.place<objJurmTouchMe>(654, -19);
    column(d);
    d.place<objGribBossMoment>(600, 300);
    d.place<objPlayer>(100, 500);
  });
  // By the schedule above, the ring comes on step 1 and shots on steps 101 and 121, so 130 steps
  // leave both kinds in the room for the death to act on.
  fx::step(130);  // a ring out and the first shots made
  ASSERT_GT(instance_number<objGribBossMotor>(), 0);
  ASSERT_GT(instance_number<objGribBossShotty>(), 0);
  objGribBossMoment* b = first<objGribBossMoment>();
  // The position is copied first because the step destroys the boss. It may still move in that
  // step, so the corpse is compared with a little over 3 pixels of slack.
  double x = b->x, y = b->y;
  b->hp = 0;
  fx::step();
  EXPECT_FALSE(instance_exists<objGribBossMoment>());
  EXPECT_EQ(instance_number<objGribInstaYoshiMurder>(), 0) << "the row and every gun shot";
  EXPECT_GT(instance_number<objGribBossMotor>(), 0) << "men on their way keep going";
  objGribBossDEAD* corpse = first<objGribBossDEAD>();
  ASSERT_NE(corpse, nullptr);
  EXPECT_NEAR(corpse->x, x, 3.01);
  EXPECT_NEAR(corpse->y, y, 3.01);
  objGriboBossSign* sign = first<objGriboBossSign>();
  ASSERT_NE(sign, nullptr);
  EXPECT_EQ(sign->x, 80);
  EXPECT_EQ(sign->y, 96);
  EXPECT_EQ(sign->signText, "how 2 win");
  EXPECT_EQ(sign->image_xscale, 2);
  EXPECT_TRUE(first<objJurmTouchMe>()->visible);
}

TEST_F(GrurmBoss, AThrownOrLeftYoshiOnTheCorpseOpensTheWarpOut) {
  for (bool lost : {true, false}) {
    SCOPED_TRACE(lost);
    start([](RoomDef& d) {
      d.place<objGribBossDEAD>(400, 300);
      d.place<objPlayer>(100, 500);
    });
    fx::step();
    ASSERT_TRUE(instance_exists<objGribBossDEAD>());
    Instance* y = lost ? static_cast<Instance*>(instance_create<objYoshiLost>(400, 300))
                       : instance_create<objYoshiDead>(400, 300);
    // The id is kept before the step, since the Yoshi is expected to be gone afterwards and its
    // pointer must not be followed then.
    double yid = y->id;
    fx::step();
    EXPECT_FALSE(instance_exists<objGribBossDEAD>());
    EXPECT_EQ(find_instance(yid), nullptr) << "the Yoshi is taken";
    objWarp* w = first<objWarp>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->roomTo, rJurpGriboClearRoom);
    EXPECT_EQ(w->x, 400);
    EXPECT_EQ(w->y, 300);
  }
}

TEST_F(GrurmBoss, SignsSpeakTheirOwnClipAndShowTheTextUntilTheKidStepsOff) {
  struct Case {
    const char* what;
    bool boss;
    double idd;
    const char* clip;  // nullptr: silent
  } cases[] = {
      {"tutorial 3", false, 3, "sndJGV3"},
      {"tutorial 14", false, 14, "sndJGV14"},
      {"tutorial 15", false, 15, nullptr},
      {"tutorial 0", false, 0, nullptr},
      {"boss 15", true, 15, "sndJGV15"},
      {"boss 3", true, 3, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    start([&c](RoomDef& d) {
      if (c.boss)
        d.place<objGriboBossSign>(400, 400, [&c](objGriboBossSign& s) { s.idd = c.idd; });
      else
        d.place<objGriboTutorialSign>(400, 400, [&c](objGriboTutorialSign& s) { s.idd = c.idd; });
      d.place<objPlayer>(410, 420);
    });
    fx::step();
    press(static_cast<int>(global.upButton[0]));
    int voices = 0, wanted = c.clip ? asset_get_index(c.clip) : -2;
    for (const auto& v : audio_voices()) voices += v.sound == wanted;
    EXPECT_EQ(voices, c.clip ? 1 : 0);
    Instance* s = c.boss ? static_cast<Instance*>(first<objGriboBossSign>()) : first<objGriboTutorialSign>();
    // Reads the text flag afresh at each call, through the sign's real type, because s is held as
    // a plain Instance for both kinds.
    auto showing = [&] {
      return c.boss ? static_cast<objGriboBossSign*>(s)->showText : static_cast<objGriboTutorialSign*>(s)->showText;
    };
    EXPECT_EQ(showing(), 1);
    first<objPlayer>()->x = 100;
    fx::step();
    EXPECT_EQ(showing(), 0);
  }
}

}  // namespace
