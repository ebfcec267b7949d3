// The first boss's seven attacks on a floored arena: how long each level
// runs, the dash's kill stretch, the star's mirrored bursts, the jump's cane
// targets, and the attacks' own ring and helix projectiles.
#include <algorithm>
#include <cmath>

#include "assets/ids/final_boss1.h"
#include "assets/ids/final_boss2.h"
#include "final/attacks/attacks.h"
#include "final/boss_attacks/beam.h"
#include "final/boss_attacks/orbs.h"
#include "final/boss_attacks/start_cane.h"
#include "final/boss_phase1/boss.h"
#include "final/boss_phase1/rings.h"
#include "frame/globals.h"
#include "gimmicks/objBlock.h"
#include "player/objPlayer.h"
#include "tests/final/boss1_fixture.h"

using namespace engine;

namespace {

// Puts a boss into one chosen attack and checks what comes out, by one of two routes. Timeline
// checks call fx::step and let the boss advance its own t. Single-moment checks write t and the
// pose themselves and call scrFBRunAttack directly, so the attack sees exactly the state set just
// before the call. The closing-ring test needs no boss and steps a ring of its own. In the boss
// tests the order is arena(), then the Kid, then bossRunning(), and table-driven tests repeat that
// for each case.
class FinalBoss1Attacks : public Boss1Arena {
 protected:
  FinalBoss1Attacks() : Boss1Arena("final_boss1_attacks") {}
  // A boss past its entrance with no shield to break and nothing left to deal
  // but the one attack the test starts.
  objMirvoFinalBoss* bossRunning(double attack, double lvl, double x = 800) {
    auto* b = instance_create<objMirvoFinalBoss>(x, 400);
    b->intro_finished = 1;
    b->look_at_player = 1;
    // Event 2 puts up the shield circle. Without one, the boss's next step would open its damage
    // window instead of leaving the chosen attack to run.
    b->event_user(2);
    b->exp_level = lvl;
    // With no idle experience coming in, the boss does not fill up to a level-up, which would take
    // precedence over the attack being timed.
    b->exp_idle_gain = 0;
    b->current_attack = attack;
    b->t = 0;
    return b;
  }
  // Counts the voices now playing the given sound, so callers clear the audio first when they want
  // just the sounds of one stretch of steps.
  static int playing(int snd) {
    int n = 0;
    for (const AudioVoice& v : audio_voices()) n += v.sound == snd;
    return n;
  }
  static double startCaneCount() { return instance_number(objMirvoFBPStartAttackCane2::kIndex); }
};

TEST_F(FinalBoss1Attacks, EachAttackRunsItsLevelsTimelineToItsLastStep) {
  struct Case {
    double attack, lvl;
    int last;
  };
  // The last column is the number of steps until current_attack changes. Levels between whole
  // numbers are covered too: a jump at 2.5 lasts 350 steps like level 2, not 480 like level 3, and
  // beams at 3.9 still last 480.
  const Case cases[] = {
      {0, 1, 230}, {0, 2, 270}, {0, 3, 460}, {0, 4, 230},  // star
      {1, 1, 310}, {1, 2, 310}, {1, 3, 410}, {1, 0, 310},  // dash
      {2, 1, 450}, {2, 2, 460}, {2, 3, 550},               // stomp
      {3, 1, 230}, {3, 2, 350}, {3, 3, 480}, {3, 2.5, 350},  // jump
      {4, 1, 350}, {4, 2, 350}, {4, 3, 650},               // circles
      {5, 1, 470}, {5, 2, 480}, {5, 3.9, 480},             // beams
      {6, 1, 440}, {6, 2, 440}, {6, 3, 760},               // beam cage
  };
  for (const Case& c : cases) {
    arena();
    // The longest timeline is 760 steps, far more than an idle Kid would be expected to survive,
    // so deaths are switched off. The ASSERT after the loop confirms that he lasted.
    global.noDeath = 1;
    kidAt(300);
    auto* b = bossRunning(c.attack, c.lvl);
    int steps = 0;
    // The 1000-step cap turns an attack that never ends into a failed count instead of a hang.
    while (b->current_attack == c.attack && steps < 1000) {
      fx::step();
      steps++;
      // The round would deal the next attack in the step after the end.
      if (b->current_attack != c.attack) break;
    }
    EXPECT_EQ(steps, c.last) << "attack " << c.attack << " level " << c.lvl;
    ASSERT_TRUE(instance_exists(objPlayer::kIndex));
  }
}

TEST_F(FinalBoss1Attacks, TheDashKillsOnlyAKidStrictlyInsideItsStretchAndLowOnTheFloor) {
  struct Case {
    double kid_x, kid_y;
    bool dies;
  };
  // The boss stands at 800 facing right: the stretch is (800, 1350).
  const Case cases[] = {
      {1000, 480, true}, {1349, 480, true},  {800, 480, false},  {1350, 480, false},
      {1000, 449, true}, {1000, 448, false}, {700, 480, false},  {1400, 480, false},
  };
  for (const Case& c : cases) {
    arena();
    auto* kid = kidAt(c.kid_x, c.kid_y);
    auto* b = bossRunning(1, 1);
    b->t = 59;
    b->x = 800;
    b->y = b->ground_level - 24;
    b->image_xscale = 1;
    b->look_at_player = 0;
    // Taken before the attack runs, so only a death caused by this call counts. Either a missing
    // Kid or a higher counter is accepted as a death.
    double deaths = global.death;
    b->t = 60;
    scrFBRunAttack(*b, 1);
    bool died = !instance_exists(kid->id) || global.death > deaths;
    EXPECT_EQ(died, c.dies) << "kid at (" << c.kid_x << ", " << c.kid_y << ")";
    // The dash covers its 550 px within this single call, 800 to 1350, whether or not it hit the
    // Kid.
    EXPECT_EQ(b->x, 1350);
  }
}

TEST_F(FinalBoss1Attacks, DashBeamsStandAlongTheWholeLengthAndFireOneAfterAnother) {
  arena();
  kidAt(100);
  auto* b = bossRunning(1, 3, 1000);
  b->t = 60;
  b->image_xscale = -1;
  b->look_at_player = 0;
  scrFBRunAttack(*b, 1);
  std::vector<std::pair<double, double>> beams;
  for (Instance* i : instances_of(objMirvoFBPBeam::kIndex))
    beams.push_back({i->x, static_cast<objMirvoFBPBeam*>(i)->tell_dur});
  // The dash runs left, so sorting by falling x puts the beam at the starting point first and
  // makes the index follow the dash.
  std::sort(beams.begin(), beams.end(), [](auto a, auto b) { return a.first > b.first; });
  ASSERT_EQ(beams.size(), 7u);
  for (int i = 0; i < 7; i++) {
    // Seven beams split 550 px into gaps of about 78.57, so they stand at 1000, 921.43 and so on
    // down to 528.57. None stands at the end point 450. Their warnings last 30, 37, up to 72
    // steps, which gives the firing order.
    EXPECT_NEAR(beams[i].first, 1000 - i * 550.0 / 7, 1e-9);
    EXPECT_EQ(beams[i].second, 30 + 7 * i);
  }
  EXPECT_EQ(b->x, 450);
}

TEST_F(FinalBoss1Attacks, TheStarsMirroredBurstStartsAtMinusTheDirectionToTheKid) {
  struct Case {
    double lvl, t;
    bool mirrored;
  };
  // Level 1 aims straight at t 50 and mirrors at t 90, while level 2 mirrors already at t 50.
  for (Case c : {Case{1, 50, false}, Case{1, 90, true}, Case{2, 50, true}, Case{3, 190, true}}) {
    arena();
    auto* kid = kidAt(1000, 480);
    auto* b = bossRunning(0, c.lvl);
    b->t = c.t;
    b->x = 700;
    b->y = 162;
    scrFBRunAttack(*b, 0);
    double dir = point_direction(b->x, b->y, kid->x, kid->y);
    double want = c.mirrored ? -dir : dir;
    Instance* first = instance_find(objMirvoFBPOrb::kIndex, 0);
    ASSERT_NE(first, nullptr);
    // Directions are compared modulo 360. Here the Kid is 300 px right of and 318 px below the
    // boss, so dir is about 313.3 and its mirror -313.3 is the same heading as 46.7, up and to the
    // right.
    EXPECT_NEAR(std::remainder(first->direction - want, 360), 0, 1e-9) << "level " << c.lvl << " t " << c.t;
  }
}

TEST_F(FinalBoss1Attacks, JumpCanesGoAboveTheKidAndTheThirdLevelsLastRepeatsTheFirst) {
  struct Case {
    double lvl;
    std::vector<double> steps, dx;
  };
  // With the Kid at 700, level 1 aims at 700, 850 and 550, and level 3 at 500, 600, 800 and 500
  // again.
  const Case cases[] = {{1, {50, 80, 100}, {0, 150, -150}}, {3, {40, 60, 80, 100}, {-200, -100, 100, -200}}};
  for (const Case& c : cases) {
    arena();
    auto* kid = kidAt(700, 480);
    auto* b = bossRunning(3, c.lvl, 300);
    for (size_t i = 0; i < c.steps.size(); i++) {
      b->t = c.steps[i];
      scrFBRunAttack(*b, 3);
      // No frame is stepped between the calls, so earlier canes are still there. The count
      // therefore rises by one per call, and the last in the list is the newest.
      ASSERT_EQ(startCaneCount(), i + 1);
      auto* cane = static_cast<objMirvoFBPStartAttackCane2*>(instances_of(objMirvoFBPStartAttackCane2::kIndex).back());
      EXPECT_EQ(cane->target_x, kid->x + c.dx[i]) << "level " << c.lvl << " cane " << i;
      EXPECT_EQ(cane->target_y, kid->y - 150);
      EXPECT_EQ(cane->spin_dur, 30);
      EXPECT_EQ(cane->attack_type, 1.5);
    }
  }
}

TEST_F(FinalBoss1Attacks, TheLeapNeverHeadsIntoTheNearWall) {
  struct Case {
    double x, facing, hspeed;
    int sprite;
  };
  // At 400 the boss leaps right even when facing left, using the back-jump sprite; at 600 it has
  // room to leap left. The sprite depends on whether the leap goes with or against its facing, not
  // on the side of the room.
  const Case cases[] = {{400, -1, 6, sprMirvoFinalBossJumpBack},
                        {400, 1, 6, sprMirvoFinalBossJumpFront},
                        {1200, 1, -6, sprMirvoFinalBossJumpBack},
                        {600, -1, -6, sprMirvoFinalBossJumpFront}};
  for (const Case& c : cases) {
    arena();
    // The Kid stands on the side the boss should face, so turning towards him would not upset the
    // facing under test.
    kidAt(c.facing > 0 ? 1500 : 100);
    auto* b = bossRunning(3, 1, c.x);
    b->y = b->ground_level - 32;
    b->image_xscale = c.facing;
    b->t = 20;
    scrFBRunAttack(*b, 3);
    EXPECT_EQ(b->hspeed, c.hspeed) << "x " << c.x << " facing " << c.facing;
    EXPECT_EQ(b->sprite_index, c.sprite);
  }
}

TEST_F(FinalBoss1Attacks, AClosingRingEndsInOneExplosionAndThrowsItsOrbsUp) {
  arena();
  // Near the corner: most of the ring reaches past the room and must stay.
  double id = scrFBPOrbShrinkingCircle(40, 40, 8, 32, 200, 10, 20, -10, 0);
  auto* c = static_cast<objMirvoFBOrbShrinkingCircle*>(find_instance(id));
  c->projectile_count = 4;
  fx::step();
  EXPECT_EQ(instance_number(objMirvoFBPFadeOrb::kIndex), 8);
  fx::step(5);
  EXPECT_EQ(instance_number(objMirvoFBPFadeOrb::kIndex), 8) << "the ring keeps orbs beyond the room";
  // The orbs come out and start counting in the same step: the ring closes
  // on its 30th step.
  fx::step(30 - 6 - 1);
  ASSERT_TRUE(fx::alive(id));
  // 29 steps have passed by now (1 + 5 + 23). Clearing the audio here leaves only what the closing
  // step plays, so one explosion per orb would show up as 8.
  audio_stop_all();
  fx::step();
  EXPECT_FALSE(fx::alive(id));
  EXPECT_EQ(instance_number(objMirvoFBPFadeOrb::kIndex), 0);
  EXPECT_EQ(playing(sndMirvoFBOrbExplosion), 1) << "one explosion for the whole ring";
  auto orbs = instances_of(objMirvoFBPOrb::kIndex);
  ASSERT_EQ(orbs.size(), 4u);
  for (Instance* o : orbs) {
    // 90 is straight up, so the thrown orbs stay within 30 degrees of it to either side.
    EXPECT_GE(o->direction, 60);
    EXPECT_LE(o->direction, 120);
    EXPECT_EQ(o->gravity, 0.2);
  }
}

TEST_F(FinalBoss1Attacks, CirclesKeepEveryRingOnTheKidUntilTheFollowingStops) {
  arena();
  auto* kid = kidAt(600);
  auto* b = bossRunning(4, 1, 300);
  fx::step(20);
  auto rings = instances_of(objMirvoFBOrbShrinkingCircle::kIndex);
  ASSERT_EQ(rings.size(), 1u);
  Instance* r = rings[0];
  EXPECT_EQ(r->x, kid->x) << "moved onto the Kid in the step it is made";
  kid->x = 700;
  fx::step(98);  // t 118
  EXPECT_EQ(r->x, 700);
  // The boss keeps 250 px to one side of the Kid, inside 96 to 1504: with him at 700 that is 950
  // for side 1 and 450 for side -1.
  EXPECT_EQ(b->x, clamp(700 + 250 * b->side_from_player, 96, 1504));
  fx::step();  // t 119, the last following step
  kid->x = 900;
  fx::step();  // t 120: no more following
  EXPECT_EQ(r->x, 700);
}

TEST_F(FinalBoss1Attacks, AHelixPairRacesTheWayTheBossFacesAndLeavesSilentlyWithItsOrbs) {
  for (double facing : {1.0, -1.0}) {
    arena();
    kidAt(facing > 0 ? 1500 : 100);
    auto* b = bossRunning(3, 3, 800);
    b->y = 400;
    b->t = 290;
    b->look_at_player = 0;
    b->image_xscale = facing;
    scrFBRunAttack(*b, 3);
    auto* h = static_cast<objMirvoFBHelixOrbs*>(instance_find(objMirvoFBHelixOrbs::kIndex, 0));
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->x, 800 + 40 * facing);
    EXPECT_EQ(h->spd, facing);
    EXPECT_NEAR(h->acceleration, 0.07 * facing, 1e-12);
    // The helix has to carry on without its boss, and with him gone no later part of the attack
    // can add orbs to the counts below.
    b->instance_destroy();
    fx::step();
    ASSERT_EQ(instance_number(objMirvoFBPOrb::kIndex), 2);
    fx::step(24);  // the phase moved in all 25 steps, the orbs' first one too
    auto orbs = instances_of(objMirvoFBPOrb::kIndex);
    double dy = std::fabs(orbs[0]->y - orbs[1]->y);
    // The two orbs swing 64 px to opposite sides. After 25 steps the phase is 92.5 degrees, so
    // they are about 127.9 px apart.
    EXPECT_NEAR(dy, 2 * 64 * dsin(3.7 * 25), 1e-6);
    audio_stop_all();
    double hid = h->id, last_x = h->x;
    for (int i = 0; i < 400 && instance_exists(hid); i++) {
      // The position is saved before each step because h must not be read once the helix has been
      // destroyed.
      last_x = h->x;
      fx::step();
    }
    EXPECT_FALSE(instance_exists(hid));
    EXPECT_EQ(facing > 0, last_x > 800) << "leaves on the side it faces";
    EXPECT_EQ(instance_number(objMirvoFBPOrb::kIndex), 0);
    EXPECT_EQ(playing(sndMirvoFBOrbExplosion), 0);
  }
}

}  // namespace
