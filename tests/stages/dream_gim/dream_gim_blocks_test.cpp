// The dream stage's scripts, trigger blocks and jump gimmicks on tiny rooms.
#include <cmath>

#include "assets/ids/dream_gim.h"
#include "assets/ids/hazards.h"
#include "dream_gim_fixture.h"
#include "gimmicks/hazard_triggers.h"
#include "stages/dream/gim/blocks.h"
#include "stages/dream/scripts.h"
#include "stages/dream/gim/refreshers.h"
#include "stages/dream/gim/snow.h"

namespace {

using namespace engine;

// Checks the dream stage's curve scripts, snow, trigger blocks, refreshers and booster mover, each
// in a small room made by start(). A test creates the pieces it needs, sets their fields by hand,
// then alternates fx::step() with a change such as a trigger entry or a hit, and reads the result
// from the instances. Sounds are read through started(), which reports only voices not seen by an
// earlier call, so the order of those calls is part of the check. Tests that run a table call
// nextCase() after each row to clear the world, the globals and the seen voices.
class DreamGimBlocks : public dreamfx::Test {};

TEST_F(DreamGimBlocks, CurvesGiveTheirValuesAndAnEmptySpanGivesNoNaN) {
  struct Case {
    double a, b, v, want;
  };
  // The result is how far v lies from a towards b, without clamping: for v = 200 it is (200 - 128)
  // / (0 - 128) = -0.5625. With a equal to b there is no span to divide by, and the answer must be
  // 0 for any v.
  const Case lerps[] = {{128, 0, 64, 0.5}, {128, 0, 0, 1}, {128, 0, 200, -0.5625}, {40, 40, 40, 0}, {40, 40, 7, 0}};
  for (const Case& c : lerps) {
    double got = fenkInverseLerp(c.a, c.b, c.v);
    EXPECT_TRUE(std::isfinite(got)) << c.a << " " << c.b << " " << c.v;
    EXPECT_NEAR(got, c.want, 1e-12);
  }
  // The values fit t * (2 - t): 0.5 * 1.5 = 0.75, then 0.75 * 1.25 = 0.9375. An input of 2 comes
  // back down to 0, so inputs above 1 are not held at 1.
  EXPECT_DOUBLE_EQ(fenkQuadEaseOut(0.5), 0.75);
  EXPECT_DOUBLE_EQ(fenkQuadEaseOut(fenkQuadEaseOut(0.5)), 0.9375);
  EXPECT_DOUBLE_EQ(fenkQuadEaseOut(2), 0);
}

TEST_F(DreamGimBlocks, SnowResetRollsNearAndFarFlakesAndOnlyTheRespawnMovesThem) {
  start();
  int near = 0;
  // The reset is random, so it is repeated 400 times and the share of near flakes is judged only
  // at the end.
  for (int i = 0; i < 400; ++i) {
    auto* f = instance_create<objFenkSnow>(123, 456);
    fenkResetSnow(*f, false);
    ASSERT_DOUBLE_EQ(f->x, 123);
    ASSERT_DOUBLE_EQ(f->y, 456);
    // Only the sizes must agree; the signs may differ, so a flake can be mirrored on one axis.
    ASSERT_DOUBLE_EQ(std::abs(f->image_xscale), std::abs(f->image_yscale));
    // The depth tells the two kinds apart, and any flake that is not at -15 must have the far
    // depth and full alpha.
    if (f->depth == -15) {
      ++near;
      EXPECT_DOUBLE_EQ(f->image_alpha, 0.75);
      EXPECT_GE(f->speed, 2);
    } else {
      EXPECT_EQ(f->depth, 6000000);
      EXPECT_DOUBLE_EQ(f->image_alpha, 1);
    }
    // Down and to the right, 16 to 24 degrees off the vertical.
    EXPECT_GT(f->vspeed, 0);
    EXPECT_GE(f->hspeed, 0);
    // With true the same flake is moved: to 30 above the room's top, at an x from -200 up to but
    // not including 800. With false, above, it had to stay at (123, 456).
    fenkResetSnow(*f, true);
    ASSERT_DOUBLE_EQ(f->y, -30);
    ASSERT_GE(f->x, -200);
    ASSERT_LT(f->x, 800);
  }
  // Wide limits around 100 of 400, so that ordinary chance does not fail the test.
  EXPECT_GT(near, 60);
  EXPECT_LT(near, 140);
}

// ---- trigger blocks ---------------------------------------------------------------

TEST_F(DreamGimBlocks, TriggerBlockStartsOnceBySpeedsThenDirectionThenPath) {
  struct Case {
    const char* what;
    double h, v, dir, spd;
    int path;
    double dx, dy;  // motion after 10 steps
  };
  // The expected motion is ten moves: 2 * 10 = 20 to the right, 3 * 10 = 30 upwards for direction
  // 90, and 2.5 * 10 = 25 upwards along the path. The first two rows also set a path, so their
  // results show that it is passed over.
  const Case cases[] = {
      {"speeds win over the path", 2, 0, 0, 0, pathFenkBlock, 20, 0},
      {"direction start when no speeds", 0, 0, 90, 3, pathFenkBlock, 0, -30},
      {"path last: up first", 0, 0, 0, 0, pathFenkBlock, 0, -25},
      {"nothing set: still", 0, 0, 0, 0, -1, 0, 0},
  };
  for (const Case& c : cases) {
    start();
    auto* b = instance_create<objFenkBetterBlockTrigger>(576, 512);
    b->trg = 1;
    b->h = c.h;
    b->v = c.v;
    b->dir = c.dir;
    b->spd = c.spd;
    b->path = c.path;
    b->pathSpeed = 2.5;
    fx::step(3);
    EXPECT_DOUBLE_EQ(b->x, 576) << c.what << ": waits for its entry";
    hazards::trigger_entry(1) = 1;
    fx::step();  // starts and makes its first move
    EXPECT_EQ(b->triggered, 1) << c.what;
    EXPECT_EQ(started(sndFenkBlockMovingLoop), 1) << c.what << ": the loop plays even when nothing moves";
    // Nine more steps, since the step that started the block already made the first of the ten
    // moves.
    fx::step(9);
    EXPECT_NEAR(b->x - 576, c.dx, 1e-9) << c.what;
    EXPECT_NEAR(b->y - 512, c.dy, 1e-9) << c.what;
    // Cleared and set again, a started block never starts again.
    hazards::trigger_entry(1) = 0;
    fx::step();
    hazards::trigger_entry(1) = 1;
    fx::step();
    // The first voice was recorded by the earlier started() call, so 0 here means that no second
    // loop has begun.
    EXPECT_EQ(started(sndFenkBlockMovingLoop), 0) << c.what;
    nextCase();
  }
}

TEST_F(DreamGimBlocks, PathBlockSilencesItsLoopAtThePathEndAndASpeedBlockAtRoomEnd) {
  start();
  auto* onPath = instance_create<objFenkBetterBlockTrigger>(576, 512);
  onPath->trg = 1;
  onPath->path = pathFenkBlock;
  onPath->pathSpeed = 2.5;
  auto* fast = instance_create<objFenkBetterBlockTrigger>(64, 64);
  fast->trg = 1;
  fast->h = 1;
  hazards::trigger_entry(1) = 1;
  fx::step(2);
  // The handles are copied out so that the last check need not read a block after room_restart().
  double pathLoop = onPath->sound, speedLoop = fast->sound;
  ASSERT_TRUE(audio_is_playing(pathLoop));
  // Up 352 and left 704 at 2.5 a step: about 423 steps, ending at (-128, 160).
  fx::step(430);
  EXPECT_NEAR(onPath->x, -128, 1e-6);
  EXPECT_NEAR(onPath->y, 160, 1e-6);
  EXPECT_FALSE(audio_is_playing(pathLoop));
  // At 1 a step this block is only near x = 496 by now and still moving, so its loop must go on
  // while the other's has ended.
  EXPECT_TRUE(audio_is_playing(speedLoop));
  room_restart();
  fx::step();
  EXPECT_FALSE(audio_is_playing(speedLoop)) << "leaving the room silences a block still moving";
}

// ---- refreshers -------------------------------------------------------------------

TEST_F(DreamGimBlocks, ToggleFamilyFlipsOncePerHitAndUsedMembersIgnoreHits) {
  start([](RoomDef& d) {
    // The five of the snow-lit refresher room: two start used.
    d.place<objFenkFixedToggleShootRefresherL>(720, 352);
    d.place<objFenkFixedToggleShootRefresherR>(64, 528);
    d.place<objFenkFixedToggleShootRefresherL>(384, 320);
    d.place<objFenkFixedToggleShootRefresherR>(544, 448, [](objFenkFixedToggleShootRefresherR& r) { r.active = 0; });
    d.place<objFenkFixedToggleShootRefresherR>(16, 336, [](objFenkFixedToggleShootRefresherR& r) { r.active = 0; });
  });
  // Writes one letter per refresher, A for active and u for used, and checks on the way that the
  // picture agrees. Going through objKToggleRefresherR reaches both facings in one pass.
  auto pattern = [] {
    std::string s;
    with<objKToggleRefresherR>([&](objKToggleRefresherR& r) {
      s += truth(r.active) ? 'A' : 'u';
      EXPECT_EQ(r.image_index, truth(r.active) ? 0 : 1);
    });
    return s;
  };
  // In engine order: the three right-facing ones first, then the two left-facing.
  EXPECT_EQ(pattern(), "AuuAA");
  auto* used = instance_find<objKToggleRefresherR>(1);
  used->ev_user(0);
  EXPECT_EQ(pattern(), "AuuAA") << "a used member changes nothing";
  EXPECT_EQ(started(sndShootRefresher), 0);
  auto* hit = instance_find<objKToggleRefresherR>(0);
  // The bullet's look-ahead and its overlap both run the toggle in one step.
  hit->ev_user(0);
  // If this second hit counted, the family would flip back to AuuAA and a second sound would
  // start.
  hit->ev_user(0);
  EXPECT_EQ(pattern(), "uAAuu");
  EXPECT_EQ(started(sndShootRefresher), 1);
}

TEST_F(DreamGimBlocks, BulletOverlappingAFixedRefresherTogglesIt) {
  start();
  auto* r = instance_create<objFenkFixedToggleShootRefresherR>(320, 320);
  auto* b = instance_create<objBullet>(336, 336);
  b->speed = 0;
  fx::step();
  EXPECT_EQ(r->active, 0);
  EXPECT_TRUE(fx::alive(b->id)) << "the bullet flies on";
}

TEST_F(DreamGimBlocks, ShotRefresherLendsASingleJumpKidOneDoubleJump) {
  struct Case {
    double numJumps;
    double after;  // numJumps once the air jump is used
  };
  // The refresher sets numJumps to 2 whatever it was. Only a Kid who had 1 gets the helper object
  // that takes the extra jump back; one who had 3 stays at 2.
  const Case cases[] = {{1, 1}, {2, 2}, {3, 2}};
  for (const Case& c : cases) {
    start();
    objPlayer* kid = kidAt(400, 300);
    kid->numJumps = c.numJumps;
    kid->djump = 0;
    auto* r = instance_create<objKShootRefresherR>(100, 100);
    r->ev_user(0);
    r->ev_user(0);  // spent: nothing, not even a sound
    EXPECT_EQ(started(sndShootRefresher), 1);
    EXPECT_EQ(kid->numJumps, 2);
    EXPECT_EQ(kid->djump, 1);
    EXPECT_EQ(count<objKRefresherRemoveJumpAgain>(), c.numJumps == 1 ? 1 : 0);
    fx::step(5);
    EXPECT_EQ(kid->numJumps, 2) << "kept until the air jump is used";
    // Stands for using the air jump. The helper sees it in the next step, puts numJumps back to 1
    // and goes away.
    kid->djump = 0;
    fx::step();
    EXPECT_EQ(kid->numJumps, c.after) << c.numJumps;
    EXPECT_EQ(count<objKRefresherRemoveJumpAgain>(), 0);
    nextCase();
  }
}

TEST_F(DreamGimBlocks, TouchRefresherSpringsItsTrapEvenWhenSpent) {
  start();
  objPlayer* kid = kidAt(100, 100);
  kid->numJumps = 3;
  kid->djump = 0;
  auto* r = instance_create<objectTibboRefresher>(100, 100);
  r->trg = 4;
  fx::step();
  EXPECT_DOUBLE_EQ(kid->djump, 0.5) << "three jumps take the air jump in halves";
  EXPECT_FALSE(r->visible);
  // The Kid still overlaps the spent refresher, so clearing the entry and the jump shows which of
  // the two the next touch brings back: the entry, but not the jump.
  hazards::trigger_entry(4) = 0;
  kid->djump = 0;
  fx::step();
  EXPECT_TRUE(hazards::trigger_set(4));
  EXPECT_DOUBLE_EQ(kid->djump, 0) << "spent for good with refreshTime -1";
}

TEST_F(DreamGimBlocks, BoosterMoverSlidesTheBoostersExactly64Left) {
  start();
  auto* a = instance_create<objBoosterBlock>(400, 300);
  auto* b = instance_create<objBoosterBlock>(500, 300);
  auto* button = instance_create<objMokebboBoosterblockmover>(208, 528);
  fx::step(5);
  EXPECT_DOUBLE_EQ(a->x, 400);
  button->col_objBullet(*instance_create<objBullet>(0, 0));
  // Two pixels a step give 62 after 31 steps, hence 338. The next 20 steps are more than the last
  // 2 pixels need, so 336 also shows that the slide stops.
  fx::step(31);
  EXPECT_DOUBLE_EQ(a->x, 338);
  fx::step(20);
  EXPECT_DOUBLE_EQ(a->x, 336);
  EXPECT_DOUBLE_EQ(b->x, 436);
}

}  // namespace
