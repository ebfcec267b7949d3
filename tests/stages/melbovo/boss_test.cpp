// The dragon: the rhythm of its first phase, the charge's two lanes, what a
// bullet does, the change to the second phase with the acid, and the defeat
// that leads to the stage-clear warp.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "assets/ids/melbovo.h"
#include "assets/ids/stageflow.h"
#include "assets/rooms.h"
#include "gimmicks/hazard_hpbar.h"
#include "player/objPlayer.h"
#include "stageflow/objWarpStageClear.h"
#include "stages/melbovo/balloon.h"
#include "stages/melbovo/boss.h"
#include "stages/melbovo/boss_fx.h"
#include "stages/melbovo/setpieces.h"
#include "tests/gimmicks/hazards_fixture.h"

using namespace engine;

namespace {

// Drives the dragon's fight step by step and compares what each step leaves behind with fixed
// numbers. Tests of the fight itself start from arena and overwrite the boss's state, clock or hit
// points to reach a moment without playing up to it; others put an attack or effect in a room of
// its own. Expectations are read after fx::step returns, so they describe a completed step.
// Instances can end inside a step, so ids are saved beforehand wherever survival is in question.
class MelbovoBoss : public hz::Test {};

// The arena: the dragon, the hidden acid, and a rider far from every attack
// standing for the Kid (nothing the dragon makes can hit him).
objMelbovoBoss* arena(unsigned seed = 0) {
  // Tests call this once per seed, so the globals are cleared first and no run inherits values
  // from the one before.
  global = Globals{};
  int r = fx::room("rMelbovoBossT", [](RoomDef& d) {
    d.place<objMelbovoBoss>(400, 224);
    // 25 surface cells of 32 pixels span x 0 to 800, and the body, stretched 25 times, starts 32
    // pixels below them. The second-phase test relies on that distance staying 32.
    for (int i = 0; i < 25; ++i) d.place<objMelbovoAcidTop>(32 * i, 608);
    Placement& body = d.place<objMelbovoAcidInside>(0, 640);
    body.xscale = 25;
    body.yscale = 4;
  });
  EXPECT_TRUE(fx::start(r, seed));
  instance_create<objMelbovoOnBalloon>(40, 40);
  return first<objMelbovoBoss>();
}

// The choice inside a group varies with the seed, so the rhythm test checks which group a state
// belongs to, not its exact name.
const std::vector<std::string> kUnhittable = {"AttackSpawnBubbles", "AttackBigSneks"};
const std::vector<std::string> kHittable = {"AttackSpawnBalloons", "AttackChargeAimed", "AttackCharge"};
bool in(const std::vector<std::string>& set, const std::string& s) {
  for (const auto& x : set)
    if (x == s) return true;
  return false;
}

// The states the dragon passes through, each once, over `steps` steps.
std::vector<std::string> states(objMelbovoBoss* boss, int steps, int* firstAttackStep = nullptr) {
  // The list opens with the state before any step and grows only when the state differs from the
  // last entry. A state that comes back later, such as Idle, is therefore listed again.
  std::vector<std::string> seen{boss->state};
  for (int i = 1; i <= steps; ++i) {
    fx::step();
    if (boss->state != seen.back()) {
      // The size is still 1 only at the first change, so later changes cannot overwrite the step.
      // Steps count from 1, so a change in the 51st step gives 51.
      if (firstAttackStep && seen.size() == 1) *firstAttackStep = i;
      seen.push_back(boss->state);
    }
  }
  return seen;
}

TEST_F(MelbovoBoss, FirstPhaseRhythmAndNoChargeRightAfterBalloons) {
  int preventions = 0;
  for (unsigned seed = 1; seed <= 24; ++seed) {
    auto* boss = arena(seed);
    int first = 0;
    const auto seen = states(boss, 1400, &first);
    // Entries up to seen[6] are read below, so a shorter list has to end the test here.
    ASSERT_GE(seen.size(), 7u) << seed;
    EXPECT_EQ(first, 51) << "after 50 steps of Idle";
    // Idle, unhittable, hittable at once, Idle, hittable, Idle, unhittable...
    EXPECT_TRUE(in(kUnhittable, seen[1])) << seed << " " << seen[1];
    EXPECT_TRUE(in(kHittable, seen[2])) << seed << " " << seen[2];
    EXPECT_EQ(seen[3], "Idle");
    EXPECT_TRUE(in(kHittable, seen[4])) << seed << " " << seen[4];
    EXPECT_EQ(seen[5], "Idle");
    EXPECT_TRUE(in(kUnhittable, seen[6])) << seed << " " << seen[6];
    if (seen[2] == "AttackSpawnBalloons") {
      // The order rule is checked only for seeds that open with balloons. Counting them lets the
      // last line fail if no seed did, as the rule would then have passed untested.
      ++preventions;
      EXPECT_NE(seen[4], "AttackCharge") << "unfair order, seed " << seed;
    }
  }
  EXPECT_GT(preventions, 0) << "the seeds cover a balloon attack first";
}

TEST_F(MelbovoBoss, ChargeAnnouncesItsLaneAndDashesInIt) {
  bool lanes[2] = {false, false};
  // The lane depends on the seed, so seeds are tried until both lanes have been seen, at most
  // twelve.
  for (unsigned seed = 1; seed <= 12 && !(lanes[0] && lanes[1]); ++seed) {
    auto* boss = arena(seed);
    // Setting the state and clearing its clock starts the charge directly, without waiting for the
    // rhythm to choose it.
    boss->state = "AttackCharge";
    boss->t = 0;
    fx::step(7);  // t 0 to 6
    auto* hint = first<objMelbovoDragonHint>();
    ASSERT_NE(hint, nullptr);
    // The aim doubles as an index into lanes, so it has to be 0 or 1. Lane 1 is the higher one, at
    // y 492 against 524.
    const int aim = static_cast<int>(boss->aim);
    lanes[aim] = true;
    EXPECT_EQ(hint->sprite_index, sprMelbovoArrow);
    EXPECT_EQ(hint->image_blend, aim == 1 ? 65280 : 255);
    EXPECT_EQ(hint->image_index, aim == 1 ? 1 : 0);
    // 7 + 69 = 76 steps cover t 0 to 75. The dash speed is set in the last of them and already
    // moves the boss once, from 928 to 904.
    fx::step(69);  // through t 75
    EXPECT_EQ(boss->hspeed, -24);
    EXPECT_EQ(boss->y, aim == 1 ? 492 : 524);
    EXPECT_EQ(boss->x, 928 - 24) << "moved once since t 75";
    EXPECT_EQ(boss->drawXscale, -1);
  }
  EXPECT_TRUE(lanes[0] && lanes[1]);
}

TEST_F(MelbovoBoss, EveryBulletGoesButOnlyOneHitInSeventySteps) {
  auto* boss = arena();
  auto* bar = first<objHPbar>();
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->x, 16);
  EXPECT_EQ(bar->maxscale, 768);
  EXPECT_EQ(bar->maxHP, 15);
  struct Shot {
    int wait;
    double hpAfter;
  };
  // A hit, one during the blink, one on its last step, one just after it.
  for (const Shot& s : {Shot{0, 14}, Shot{10, 14}, Shot{57, 14}, Shot{0, 13}}) {
    // With the first hit in step 1, the waits put the other bullets in steps 12, 70 and 71. Those
    // are 11, 69 and 70 steps after the hit, and only the last one counts again.
    fx::step(s.wait);
    auto* b = instance_create<objBullet>(boss->x, boss->y);
    // Without speed the bullet stays on the boss for the step in which the collision is tested.
    b->hspeed = 0;
    const double id = b->id;
    fx::step();
    EXPECT_FALSE(fx::alive(id)) << "a bullet is always used up";
    EXPECT_EQ(boss->bossHP, s.hpAfter) << s.wait;
    EXPECT_EQ(bar->bossHP, s.hpAfter);
  }
}

TEST_F(MelbovoBoss, SecondPhaseDivesLaysEggsAndRaisesTheAcid) {
  auto* boss = arena();
  // Writing the hit points directly skips the bullets and their blink. Ten and nine stand on
  // either side of the limit, and 30 steps stay within the opening Idle.
  boss->bossHP = 10;
  fx::step(30);
  EXPECT_EQ(boss->phase, 1) << "ten hit points keep the first phase";
  boss->bossHP = 9;
  fx::step();
  ASSERT_EQ(boss->phase, 2);
  EXPECT_EQ(boss->gravity, -0.2) << "in the step of the change";
  EXPECT_NEAR(boss->vspeed, 6 - 0.2, 1e-9) << "set to 6, then its first pull";
  EXPECT_EQ(boss->effectTrail, 1);
  // From here on steps are counted from the change itself, which was the first: 1 + 69 = 70.
  fx::step(69);
  EXPECT_EQ(instance_number<objMelbovoDragonEgg>(), 5);
  // This brings the count to 279, the last step with the acid hidden; the next one shows it and
  // starts its rise.
  fx::step(279 - 70);
  auto* top = first<objMelbovoAcidTop>();
  auto* body = first<objMelbovoAcidInside>();
  EXPECT_FALSE(top->visible);
  fx::step();
  EXPECT_TRUE(top->visible);
  EXPECT_EQ(top->vspeed, -0.4);
  // At 0.4 pixels a step the 96 pixels from 608 to 512 take 240 steps. This looks halfway, and the
  // 140 steps after it leave 20 to spare, so the acid must have stopped by itself.
  fx::step(120);
  EXPECT_NEAR(body->y, top->y + 32, 1e-9) << "surface and body rise as one";
  fx::step(140);
  EXPECT_EQ(top->y, 512);
  EXPECT_EQ(body->y, 544);
  EXPECT_EQ(top->vspeed, 0);
  EXPECT_GE(boss->phaseChange, 4) << "volleys under way";
}

TEST_F(MelbovoBoss, DefeatPlacesTheWarpExactlyAHundredStepsLater) {
  auto* boss = arena();
  // One hit point left makes a single bullet enough to bring on the defeat.
  boss->bossHP = 1;
  auto* b = instance_create<objBullet>(boss->x, boss->y);
  b->hspeed = 0;
  fx::step();
  EXPECT_EQ(instance_number<objMelbovoBoss>(), 1) << "the defeat waits for its step event";
  fx::step();
  EXPECT_EQ(instance_number<objMelbovoBoss>(), 0);
  EXPECT_EQ(instance_number<objHPbar>(), 0);
  ASSERT_EQ(instance_number<objMelbovoBossDown>(), 1);
  for (auto* acid : {static_cast<Instance*>(first<objMelbovoAcidTop>()), static_cast<Instance*>(first<objMelbovoAcidInside>())})
    EXPECT_EQ(acid->vspeed, 5);
  // Steps are counted from the one that created objMelbovoBossDown. Checking after 99 and again
  // after 100 pins the warp to one exact step.
  fx::step(99);
  EXPECT_EQ(instance_number<objWarpStageClear>(), 0);
  fx::step();
  ASSERT_EQ(instance_number<objWarpStageClear>(), 1);
  // Placed at (384, 416); the warp's own create moves it to its cell's centre.
  EXPECT_EQ(first<objWarpStageClear>()->x, 384 + 16);
  EXPECT_EQ(first<objWarpStageClear>()->y, 416 + 16);
  EXPECT_EQ(instance_number<objMelbovoWarpAlpha>(), 1);
}

TEST_F(MelbovoBoss, ArenaHoldsItsPiecesAndTheKidStandsOnThePlatforms) {
  global = Globals{};
  // This runs the game's own boss room instead of the small arena, so it checks the placements
  // there.
  ASSERT_TRUE(fx::start(rMelbovoBoss, 3));
  EXPECT_EQ(instance_number<objMelbovoBoss>(), 1);
  EXPECT_EQ(instance_number<objMelbovoAcidTop>(), 25);
  EXPECT_EQ(instance_number<objMelbovoAcidInside>(), 1);
  ASSERT_EQ(instance_number<objMovingPlatform>(), 3);
  for (int i = 0; i < 3; ++i) {
    auto* p = instance_find<objMovingPlatform>(i);
    EXPECT_EQ(p->sprite_index, sprMelbovoPlatform);
    EXPECT_TRUE(p->image_index == 0 || p->image_index == 1);
  }
  // Forty steps give the Kid time to come to rest before his height is read.
  fx::step(40);
  auto* kid = first<objPlayer>();
  ASSERT_NE(kid, nullptr);
  EXPECT_NEAR(kid->y, 535, 1) << "on the platforms over the gap";
}

TEST_F(MelbovoBoss, SnakeKillsOnlyFromItsStep38To52) {
  struct Case {
    int step;  // the step, counted from the snake's creation, in which the Kid touches it
    bool dies;
  };
  // Steps count from 1 here, so 39 to 53 are the deadly ones, the same as 38 to 52 counted from 0.
  // Each pair of cases stands on the two sides of one limit.
  for (const Case& c : {Case{38, false}, Case{39, true}, Case{53, true}, Case{54, false}}) {
    hz::start();
    instance_create<objMelbovoBigSnek>(400, 672);
    // The Kid appears just before the step under test, so no earlier step of the snake can touch
    // him.
    fx::step(c.step - 1);
    auto* kid = instance_create<objPlayer>(400, 500);
    const double id = kid->id;
    fx::step();
    EXPECT_EQ(!fx::alive(id), c.dies) << c.step;
  }
}

TEST_F(MelbovoBoss, FourSnakesOneByOneInFourColumnsEverySecondOneSpecial) {
  for (unsigned seed = 1; seed <= 6; ++seed) {
    fx::reset();
    global = Globals{};
    int r = fx::room("rSnakes", [](RoomDef& d) { d.place<objMelbovoBigSnekAttack>(0, 0); });
    ASSERT_TRUE(fx::start(r, seed));
    // The pattern is set after the room has started but before the first step.
    first<objMelbovoBigSnekAttack>()->pattern = 2;
    std::vector<std::pair<double, double>> snakes;  // x, special, by creation
    std::vector<double> ids;
    for (int i = 0; i < 125; ++i) {
      fx::step();
      with<objMelbovoBigSnek>([&](objMelbovoBigSnek& s) {
        // A snake lives for more than one step and is visited again each time, so known ids are
        // skipped. The return leaves only the lambda for this snake, and the others are still
        // visited.
        for (double id : ids)
          if (id == s.id) return;
        ids.push_back(s.id);
        snakes.push_back({s.x, s.special});
      });
    }
    EXPECT_FALSE(instance_exists<objMelbovoBigSnekAttack>()) << "gone at its t 120";
    ASSERT_EQ(snakes.size(), 4u);
    for (size_t a = 0; a < 4; ++a) {
      EXPECT_EQ(snakes[a].second, a % 2 == 1 ? 1 : 0) << a;
      for (size_t b = a + 1; b < 4; ++b) EXPECT_NE(snakes[a].first, snakes[b].first);
    }
  }
}

TEST_F(MelbovoBoss, BalloonAttackGivesOneRealAndOneFakeUnderTheSecondMarks) {
  hz::start([](RoomDef& d) { d.place<objMelbovoDragonBalloonSpawner>(0, 0); });
  auto* spawner = first<objMelbovoDragonBalloonSpawner>();
  // A copy, because the spawner removes itself later. Entries 0 and 1 are the red marks, 2 and 3
  // the green ones.
  const std::vector<double> pos = spawner->position;
  fx::step();
  ASSERT_EQ(instance_number<objMelbovoDragonHint>(), 4);
  // The balloons are looked for after step 76, counted from the start of the room.
  fx::step(75);
  ASSERT_EQ(instance_number<objMelbovoBalloonFake>(), 1);
  ASSERT_EQ(instance_number<objMelbovoBalloon>(), 1);
  EXPECT_EQ(first<objMelbovoBalloonFake>()->x, pos[1]) << "the second red mark";
  EXPECT_EQ(first<objMelbovoBalloon>()->x, pos[3]) << "the second green mark";
  EXPECT_EQ(first<objMelbovoBalloon>()->max_vspeed, 7);
  // Touched, the fake bursts into a ring of fireballs; untouched, the spawner
  // pops it at its end without one.
  auto* kid = instance_create<objPlayer>(pos[1], 470);
  const double id = kid->id;
  fx::step();
  EXPECT_EQ(instance_number<objMelbovoDragonBall>(), 32);
  // The fireballs or the fake may have killed him in that step, so the pointer is used only if his
  // id is still alive.
  if (fx::alive(id)) kid->instance_destroy();

  hz::start([](RoomDef& d) { d.place<objMelbovoDragonBalloonSpawner>(0, 0); });
  fx::step(151);
  EXPECT_FALSE(instance_exists<objMelbovoDragonBalloonSpawner>());
  ASSERT_EQ(instance_number<objMelbovoBalloonFake>(), 1);
  EXPECT_EQ(first<objMelbovoBalloonFake>()->sprite_index, sprMelbovoBalloonPop);
  EXPECT_EQ(instance_number<objMelbovoDragonBall>(), 0);
}

// The boss's release: two handlers at its position, one of them harmless.
void releaseBubbles(double fakePattern) {
  hz::start();
  // Passing 0 or 1 makes the handler with that pattern the harmless one; its flag is set before
  // the handler's first step.
  for (double pattern : {0.0, 1.0}) {
    auto* h = instance_create<objMelbovoBubbleHandler>(400, 224);
    h->pattern = pattern;
    if (pattern == fakePattern) h->fake = 1;
  }
}

TEST_F(MelbovoBoss, BubbleRingsTurnWhiteTogetherAndOnlyTheHarmlessOnePops) {
  releaseBubbles(1);
  fx::step(52);
  // Five bubbles from each of the two handlers.
  ASSERT_EQ(instance_number<objMelbovoBubble>(), 10);
  fx::step(50);
  int white = 0;
  with<objMelbovoBubble>([&white](objMelbovoBubble& b) { white += b.image_blend == c_white; });
  EXPECT_EQ(white, 10) << "all white in the same step";
  // A Kid on a bubble of each ring: the harmless one pops, the other kills.
  objMelbovoBubble* deadly = nullptr;
  objMelbovoBubble* harmless = nullptr;
  // Each bubble overwrites the pointer of its kind, so one of each ring is left at the end.
  with<objMelbovoBubble>([&](objMelbovoBubble& b) { (truth(b.killer) ? deadly : harmless) = &b; });
  ASSERT_TRUE(deadly && harmless);
  const double harmlessId = harmless->id;
  auto* kid = instance_create<objPlayer>(harmless->x, harmless->y);
  const double kidId = kid->id;
  fx::step();
  EXPECT_FALSE(fx::alive(harmlessId)) << "popped";
  EXPECT_TRUE(fx::alive(kidId));
  if (fx::alive(kidId)) kid->instance_destroy();
  fx::step();
  // The rings are drifting by now, so the deadly bubble's position is read after the step and not
  // before it.
  auto* kid2 = instance_create<objPlayer>(deadly->x, deadly->y);
  const double kid2Id = kid2->id;
  fx::step();
  EXPECT_FALSE(fx::alive(kid2Id)) << "killed";
}

TEST_F(MelbovoBoss, BubbleRingsStopCollidingAtTheMiddleAndFadeOut) {
  releaseBubbles(0);
  int steps = 0;
  // The count is tested before first is used, so a handler that has gone ends the loop without a
  // null access. The 300-step cap stops a ring that never shrinks from hanging the test.
  while (instance_number<objMelbovoBubbleHandler>() == 2 && first<objMelbovoBubbleHandler>()->shrink == 0 &&
         steps < 300) {
    fx::step();
    ++steps;
  }
  EXPECT_NEAR(steps, 102 + 48, 3) << "reached the middle about 48 steps into the drift";
  int masked = 0;
  // An instance whose mask is sprNone has no collision shape, so the bubbles can still be drawn
  // but touch nothing.
  with<objMelbovoBubble>([&masked](objMelbovoBubble& b) { masked += b.mask_index == sprNone; });
  EXPECT_EQ(masked, 10) << "every bubble of both rings";
  fx::step(21);
  EXPECT_EQ(instance_number<objMelbovoBubbleHandler>(), 0);
  fx::step();
  EXPECT_EQ(instance_number<objMelbovoBubble>(), 0);
}

// The earlier handler: a mixed ring (the bubbles at 0, 72 and 144 degrees
// deadly) that never masks or fades; leaving the room ends it and its bubbles.
TEST_F(MelbovoBoss, TheOldHandlerOpensAMixedRingThatDriftsOutOfTheRoom) {
  hz::start();
  instance_create<objMelbovoBubbleHandler_old>(400, 224)->pattern = 1;
  fx::step(52);
  std::vector<double> deadly;
  with<objMelbovoBubble>([&deadly](objMelbovoBubble& b) {
    if (truth(b.killer)) deadly.push_back(b.phase);
  });
  EXPECT_EQ(instance_number<objMelbovoBubble>(), 5);
  // Five bubbles stand 72 degrees apart, which leaves those at 216 and 288 harmless.
  EXPECT_EQ(deadly, (std::vector<double>{0, 72, 144}));
  int steps = 0;
  while (instance_number<objMelbovoBubbleHandler_old>() == 1 && steps < 400) {
    fx::step();
    ++steps;
    // The handler may have ended in the step just taken, so it is looked up again and may be null.
    if (auto* h = first<objMelbovoBubbleHandler_old>()) {
      ASSERT_EQ(h->image_alpha, 1) << "no fade at step " << steps;
      with<objMelbovoBubble>([](objMelbovoBubble& b) { ASSERT_NE(b.mask_index, sprNone); });
    }
  }
  EXPECT_GT(steps, 150) << "it drifts past the middle to the far edge";
  EXPECT_EQ(instance_number<objMelbovoBubbleHandler_old>(), 0);
  fx::step();
  EXPECT_EQ(instance_number<objMelbovoBubble>(), 0);
}

// The fight's small effects end when their rules say: the camera's easing
// after a jolt, a trail copy, a closing roar ring, a big fireball's fountain.
TEST_F(MelbovoBoss, TheEffectsSettleFadeAndBurstOnTheirSteps) {
  hz::start();
  instance_create<objMelbovoBossCamera>(0, -32);
  struct Jolt {
    double offset;
    int stepsToZero;
  };
  for (const Jolt& j : {Jolt{1, 1}, Jolt{-1, 1}, Jolt{30, 34}, Jolt{-30, 34}}) {
    view_yview[0] = j.offset;
    int n = 0;
    // The cap of 100 turns a view that never settles into a failed count instead of an endless
    // loop.
    while (view_yview[0] != 0 && n < 100) {
      fx::step();
      ++n;
    }
    EXPECT_EQ(n, j.stepsToZero) << "offset " << j.offset;
  }
  const double trail = instance_create<objMelbovoTrail>(100, 100)->id;
  fx::step(2);
  EXPECT_TRUE(fx::alive(trail));
  fx::step();
  EXPECT_FALSE(fx::alive(trail)) << "gone in its third step";
  auto* ring = instance_create<objMelbovoDragonSoundWave>(400, 224);
  ring->r = 256;
  ring->rad_inc = -8;
  const double ringId = ring->id;
  for (int k = 1; k <= 25; ++k) {
    fx::step();
    if (k < 25) {
      ASSERT_TRUE(fx::alive(ringId)) << k;
      EXPECT_GT(ring->r, 50);
    }
  }
  EXPECT_FALSE(fx::alive(ringId)) << "25 step events";
  // The ball is put right of the 800-pixel floor to show that its x has no effect on the fountain.
  instance_create<objMelbovoDragonBallBig>(900, 641);
  fx::step();
  std::vector<double> xs;
  with<objMelbovoDragonBall>([&xs](objMelbovoDragonBall& b) {
    // The start positions are compared because the fireballs may already have moved. 25 of them at
    // a spacing of 32 run from 16 to 16 + 24 * 32 = 784.
    EXPECT_EQ(b.ystart, 608);
    xs.push_back(b.xstart);
  });
  std::sort(xs.begin(), xs.end());
  ASSERT_EQ(xs.size(), 25u) << "one every 32 pixels along the floor, wherever the ball fell";
  EXPECT_EQ(xs.front(), 16);
  EXPECT_EQ(xs.back(), 784);
  EXPECT_EQ(instance_number<objMelbovoDragonBallBig>(), 0);
}

TEST_F(MelbovoBoss, EggsHatchTogetherIntoTheirMiniDragons) {
  hz::start([](RoomDef& d) { d.place<objBlock>(0, 544).xscale = 25; });
  // Each row is x, spike, left. The spiked egg gives the one objMelbovoDragonMini2, the other two
  // an objMelbovoDragonMini each.
  const double eggs[][3] = {{160, 1, 0}, {464, 0, 0}, {260, 0, 1}};
  for (const auto& e : eggs) {
    auto* egg = instance_create<objMelbovoDragonEgg>(e[0], -64);
    egg->spike = e[1];
    egg->left = e[2];
  }
  int steps = 0;
  // The loop ends as soon as one egg is gone. If they hatched apart, one or two would remain and
  // the zero expected below would fail.
  while (instance_number<objMelbovoDragonEgg>() == 3 && steps < 200) {
    fx::step();
    ++steps;
  }
  EXPECT_EQ(instance_number<objMelbovoDragonEgg>(), 0) << "all in the same step";
  ASSERT_EQ(instance_number<objMelbovoDragonMini2>(), 1);
  ASSERT_EQ(instance_number<objMelbovoDragonMini>(), 2);
  EXPECT_EQ(first<objMelbovoDragonMini2>()->y, 510);
  // Index 1 is the second in creation order, the one from the egg at 260.
  auto* leftward = instance_find<objMelbovoDragonMini>(1);
  EXPECT_EQ(leftward->x, 260);
  EXPECT_EQ(leftward->image_xscale, -1) << "faces left from the hatching";
  fx::step(51);
  EXPECT_EQ(leftward->hspeed, -1.75);
  EXPECT_EQ(instance_find<objMelbovoDragonMini>(0)->hspeed, 1.75);
}

}  // namespace
