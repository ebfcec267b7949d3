// Goombas, springs, pipes and trick blocks: the rules a player meets on the course.
#include "engine/gfx/draw.h"
#include "frame/globals.h"
#include "gimmicks/objBetterBlock.h"
#include "gimmicks/objBlock.h"
#include "player/player.h"
#include "stages/tallimor/blocks.h"
#include "stages/tallimor/camera.h"
#include "stages/tallimor/goombas.h"
#include "stages/tallimor/pipes.h"
#include "stages/tallimor/spikewalls.h"
#include "stages/tallimor/traps.h"
#include "tallimor_fixture.h"

namespace {

using namespace engine;

// The three fixtures add nothing of their own and only group the tests by subject. A tl::start in
// the middle of a test gives an empty scene again: the trick block test expects exactly one
// objBlock after a section that left one behind. Pointers taken before such a call must not be
// used after it.
class TallimorEnemies : public tl::Test {};
class TallimorTraps : public tl::Test {};
class TallimorBlocks : public tl::Test {};

// The Kid meets a goomba at (300, 300) with the vertical speed of the row.
TEST_F(TallimorEnemies, StompNeedsAFallFasterThanAPixelAStep) {
  struct Case {
    const char* what;
    double vspeed;
    bool stomped;
  };
  // Not rising is not enough for a stomp: the Kid who starts at speed 0 dies just like the one
  // moving up at 3. The rows at 4 and 6 start from the same overlap, so the fall speed decides,
  // not where he touches the goomba.
  for (Case c : {Case{"falling fast", 4, true}, Case{"falling into its side", 6, true}, Case{"rising", -3, false},
                 Case{"barely falling", 0, false}}) {
    for (bool para : {false, true}) {
      tl::start();
      Instance* g = para ? static_cast<Instance*>(tl::make<objTallimorParagoomba>(300, 300))
                         : static_cast<Instance*>(tl::make<objTallimorGoomba>(300, 300));
      g->hspeed = 0;
      // The id is kept because a stomp destroys the goomba, and its pointer cannot be used to ask
      // about it afterwards.
      int goomba = g->id;
      auto* kid = tl::make<objPlayer>(304, 296);
      kid->vspeed = c.vspeed;
      // Cleared so that the 1 checked below can only have come from the stomp, which gives the
      // double jump back.
      kid->djump = 0;
      fx::step();
      ASSERT_EQ(tl::kidAlive(), c.stomped) << c.what << (para ? " paragoomba" : " goomba");
      if (!c.stomped) continue;
      EXPECT_FALSE(fx::alive(goomba)) << c.what;
      EXPECT_EQ(instance_number<objTallimorGoombaDead>(), 1);
      EXPECT_NEAR(kid->vspeed, -8.5, 1.0) << c.what;  // one step of his gravity may follow
      EXPECT_DOUBLE_EQ(kid->djump, 1) << c.what;
    }
  }
}

// The goomba stands at 300, so the Kid ends at 282. He starts at 296, and neither his fall of 4
// nor the bounce of -8.5 would bring him there in one step: the stomp sets his position outright.
TEST_F(TallimorEnemies, StompPutsTheKidEighteenAboveTheGoomba) {
  tl::start();
  auto* g = tl::make<objTallimorGoomba>(300, 300);
  g->hspeed = 0;
  auto* kid = tl::make<objPlayer>(304, 296);
  kid->vspeed = 4;
  fx::step();
  // Placed at y 282 by the stomp in the collision phase; nothing moves him after it.
  EXPECT_DOUBLE_EQ(kid->y, 282);
  EXPECT_DOUBLE_EQ(kid->vspeed, -8.5);
}

TEST_F(TallimorEnemies, ExplodingGoombaKillsEitherWayAndBlowsUpOnlyWhenStomped) {
  for (double vs : {4.0, -3.0}) {
    tl::start();
    // The stomp's shake is read from this camera, so one has to exist before the goomba goes off.
    auto* cam = tl::make<objTallimorTransitionCamera>(0, 0);
    auto* g = tl::make<objTallimorExplodingGoomba>(300, 300);
    g->hspeed = 0;
    int goomba = g->id;
    tl::make<objPlayer>(304, 296)->vspeed = vs;
    fx::step();
    EXPECT_FALSE(tl::kidAlive()) << vs;
    // The same limit as for an ordinary stomp. At 4 the goomba is gone, with an explosion and a
    // strong shake; at -3 it kills by touch, stays alive and leaves the camera still.
    bool stomped = vs > 1;
    EXPECT_EQ(instance_number<objTallimorExplosion>(), stomped ? 1 : 0) << vs;
    EXPECT_EQ(fx::alive(goomba), !stomped) << vs;
    EXPECT_EQ(cam->shake > 10, stomped) << vs;
  }
}

TEST_F(TallimorEnemies, GoombaTurnsAtWallMarkersAndWalksOnWithout) {
  tl::start();
  tl::make<objTallimorWall>(400, 300);
  auto* g = tl::make<objTallimorGoomba>(360, 300);
  // The goomba walks right a pixel a step, as the second half shows with 100 steps from 360 to
  // 460. Being 32 wide it reaches the marker at x 368 after 8 steps; after 20 it would stand at
  // 380 had it not turned, so an x below 368 means it is on its way back.
  fx::step(20);
  EXPECT_LT(g->x, 368);
  EXPECT_LE(g->x + 32, 400);
  tl::start();
  auto* free = tl::make<objTallimorGoomba>(360, 300);
  fx::step(100);
  EXPECT_DOUBLE_EQ(free->x, 460);
}

TEST_F(TallimorEnemies, TowerSpinsInItsBandForFortyFiveSteps) {
  struct Case {
    double left;  // how far left of the tower the Kid stands
    bool spins;
  };
  // The tower stands at 600, so the Kid sets it off at 569 and 615 but not at 568 or 616. Both
  // ends of the band are exclusive, and it reaches further to the left than to the right.
  for (Case c : {Case{31, true}, Case{32, false}, Case{-16, false}, Case{-15, true}}) {
    tl::start();
    auto* t = tl::make<objTallimorGoombaTower>(600, 200);
    // Without a speed the tower stays at 600, so the distances in the table still hold when it
    // looks for the Kid.
    t->spd = 0;
    auto* kid = tl::make<objPlayer>(600 - c.left, 600);
    kid->frozen = 1;
    fx::step();
    EXPECT_EQ(truth(t->spin), c.spins) << c.left;
  }
  tl::start();
  auto* t = tl::make<objTallimorGoombaTower>(600, 200);
  t->spd = 0;
  auto* kid = tl::make<objPlayer>(590, 600);
  kid->frozen = 1;
  // One full turn in 45 steps is 8 degrees a step.
  fx::step(45);
  EXPECT_NEAR(t->image_angle, 360, 1e-9);
  // Moved out of the band before the next step, so that the finished spin cannot start again at
  // once. That step clears both the flag and the angle, and the tower stands upright at 0 rather
  // than at 360.
  kid->x = 100;
  fx::step();
  EXPECT_DOUBLE_EQ(t->spin, 0);
  EXPECT_DOUBLE_EQ(t->image_angle, 0);
}

TEST_F(TallimorEnemies, MushroomSetsTheTowerOnTheKidAndItSmashesShinyBlocks) {
  tl::start();
  auto* t = tl::make<objTallimorGoombaTower>(600, 400);
  auto* kid = tl::make<objPlayer>(100, 600);
  kid->frozen = 1;
  auto* m = tl::make<objTallimorMushroom>(600, 400);
  // Set by hand to skip the rise out of a block, so the mushroom can take effect on the tower in
  // the very first step.
  m->moving = 1;
  fx::step();
  EXPECT_DOUBLE_EQ(t->chase, 1);
  EXPECT_DOUBLE_EQ(t->image_xscale, 5);
  // Placed only now because touching the mushroom has enlarged the tower to scale 5; an edge read
  // before that step would put the block inside its body.
  tl::make<objTallimorShinyBlock>(t->bbox_right() + 2, 100);  // in view, beside its body
  // A shiny block brings one hidden objBlock along as its solid part. Counting it here gives the
  // later 0 its meaning: an orphaned one would leave an invisible wall.
  EXPECT_EQ(instance_number<objBlock>(), 1);
  fx::step(3);
  EXPECT_EQ(instance_number<objTallimorShinyBlock>(), 0);
  EXPECT_EQ(instance_number<objBlock>(), 0);  // its hidden solid went with it
  EXPECT_EQ(instance_number<objTallimorBlockDebris>(), 4);
}

TEST_F(TallimorTraps, SpringLaunchesByItsSpeedAndGivesTheLimitBackAfter25Steps) {
  struct Case {
    double bounce;
  };
  for (Case c : {Case{20}, Case{12}, Case{70}}) {
    tl::start();
    tl::make<objBetterBlockCtrl>(0, 0);
    auto* s = tl::make<objTallimorSpring>(300, 1100);
    // The row of 20 leaves the field alone and so tests the spring's default.
    if (c.bounce != 20) s->bounce_speed = c.bounce;
    auto* kid = tl::make<objPlayer>(316, 1092);  // standing on it
    kid->djump = 0;
    fx::step();
    // The Kid's usual limit is 9, which would cut short the launches in this table. The spring
    // raises the limit to its own speed for a while.
    EXPECT_DOUBLE_EQ(kid->maxVspeed, c.bounce);
    // The margin of one allows for gravity acting on him in the same step.
    EXPECT_LT(kid->vspeed, -c.bounce + 1);
    EXPECT_DOUBLE_EQ(kid->djump, 1);
    EXPECT_DOUBLE_EQ(s->image_index, 1);
    if (c.bounce > 40) continue;  // out of the room long before it re-arms
    // Together with the launch this makes 25 steps, the last on which the raised limit holds. The
    // next step restores 9 and re-arms the spring in the same go, so both are checked there.
    fx::step(24);
    EXPECT_DOUBLE_EQ(kid->maxVspeed, c.bounce);
    fx::step();
    EXPECT_DOUBLE_EQ(kid->maxVspeed, 9);
    EXPECT_DOUBLE_EQ(s->can_bounce, 1);
  }
}

TEST_F(TallimorTraps, PipeOnSwitchSixClimbsFortyAStepAndSoundsOnce) {
  tl::start();
  auto* p = tl::make<objTallimorPipe>(4224, 480);
  // Three idle steps show that the pipe waits for its switch. After that it climbs 40 in the very
  // step that sees the switch and 120 in the next three, from 480 to 320.
  fx::step(3);
  EXPECT_DOUBLE_EQ(p->y, 480);
  global.trigger[6] = 1;
  fx::step();
  EXPECT_DOUBLE_EQ(p->y, 440);
  fx::step(3);
  EXPECT_DOUBLE_EQ(p->y, 320);
  EXPECT_DOUBLE_EQ(p->triggered, 1);
  EXPECT_DOUBLE_EQ(p->startrap, 0);
}

TEST_F(TallimorTraps, PipeWarpSinksTheKidFiftyPixelsThenChangesRoom) {
  int target = fx::room("rTlTarget", [](RoomDef&) {});
  tl::start([](RoomDef& d) { d.place<objBlock>(0, 0); });
  tl::make<objBetterBlockCtrl>(0, 0);
  auto* w = tl::make<objTallimorPipeWarp>(300, 400);
  w->roomTo = target;
  auto* kid = tl::make<objPlayer>(332, 391);  // standing on its top
  // Lets him settle on the pipe first, so that y0 is his resting height and the distance measured
  // later is due to the sinking alone.
  fx::step(5);
  ASSERT_TRUE(tl::kidAlive());
  double y0 = kid->y;
  keyboard_key_press(global.downButton[0]);
  // One step with the key down is enough. From then on the warp is active and holds the Kid
  // frozen, so it carries on after the key is released.
  fx::step();
  keyboard_key_release(global.downButton[0]);
  EXPECT_DOUBLE_EQ(kid->frozen, 1);
  EXPECT_DOUBLE_EQ(w->active, 1);
  // With the step of the key press this makes 49 steps at a pixel each, just short of the fifty
  // that change the room. Two more steps carry it over. The Kid's height is read before that,
  // since he belongs to the room being left.
  fx::step(48);
  EXPECT_NEAR(kid->y - y0, 49, 1.01);
  EXPECT_NE(room, target);
  fx::step(2);
  EXPECT_EQ(room, target);
}

// The chase ends 608 pixels on and the wall rises, but only if the Kid is
// there in that one step; without him it runs on to the right.
TEST_F(TallimorTraps, ChasingWallStopsAfter608OnlyWithTheKid) {
  {
    tl::start();
    auto* w = tl::make<objTallimorSpikeWall>(1760, 1056);
    tl::make<objBlock>(2976, 1120)->image_xscale = 3;  // the Kid waits on it
    tl::make<objPlayer>(3000, 1100)->frozen = 1;
    w->flag = 1;
    // The wall moves 2 pixels a step, so 304 steps make the 608. Flag goes from 1, chasing, to 2,
    // stopped.
    fx::step(304);
    EXPECT_DOUBLE_EQ(w->x, 1760 + 608);
    EXPECT_DOUBLE_EQ(w->flag, 2);
    // A rise of 160 over the 80 steps in this sum is 2 pixels a step; the last 20 are to spare and
    // show that the wall stays up at flag 4 instead of climbing on.
    fx::step(18 + 80 + 20);
    EXPECT_DOUBLE_EQ(w->x, 1760 + 608);
    EXPECT_DOUBLE_EQ(w->flag, 4);
    EXPECT_DOUBLE_EQ(w->y, 1056 - 160);
  }
  tl::start();
  auto* w = tl::make<objTallimorSpikeWall>(1760, 1056);
  w->flag = 1;
  // Ten steps past the stopping point at 2 pixels each give the extra 20. With flag still at 1,
  // the chase has not ended and the wall has not begun to rise.
  fx::step(304 + 10);
  EXPECT_DOUBLE_EQ(w->flag, 1);
  EXPECT_DOUBLE_EQ(w->x, 1760 + 608 + 20);
}

TEST_F(TallimorTraps, RushingWallSlidesInThenFliesOffOnSwitchFour) {
  tl::start();
  auto* trig = tl::make<objTallimorSpikeWallTrigger3>(4256, 640);
  trig->image_yscale = 6;
  tl::make<objPlayer>(4270, 700)->frozen = 1;
  // The Kid stands in the trigger, so this step creates the wall; it cannot be looked up any
  // earlier.
  fx::step();
  auto* w = first<objTallimorSpikeWall2>();
  ASSERT_NE(w, nullptr);
  fx::step(14);
  EXPECT_DOUBLE_EQ(w->x, 4224);
  // The wall keeps the id of its spike in this field. The spike sits 32 to its left and has to go
  // when the wall takes off, so its id is saved to check that it was removed and not left hanging.
  auto* spike = find_instance(w->a);
  ASSERT_NE(spike, nullptr);
  EXPECT_DOUBLE_EQ(spike->x, 4192);
  int spikeId = spike->id;
  global.trigger[4] = 1;
  fx::step();
  EXPECT_FALSE(fx::alive(spikeId));
  EXPECT_DOUBLE_EQ(w->speed, 32);
  // Angles run counterclockwise from the right, so 330 sends the wall to the right and slightly
  // down.
  EXPECT_DOUBLE_EQ(w->direction, 330);
}

TEST_F(TallimorBlocks, TrickBlocksTable) {
  // Coin block: only from below, once.
  tl::start();
  auto* cb = tl::make<objTallimorCoinBlock>(300, 300);
  auto* kid = tl::make<objPlayer>(316, 345);
  // He starts below the block and moves up into it. The hit reveals the block, gives it a solid
  // body and throws one coin, which is gone again within 20 steps.
  kid->vspeed = -8;
  fx::step(2);
  EXPECT_DOUBLE_EQ(cb->flag, 1);
  EXPECT_TRUE(cb->visible);
  EXPECT_EQ(instance_number<objBlock>(), 1);
  EXPECT_EQ(instance_number<objTallimorBlockCoin>(), 1);
  fx::step(18);
  EXPECT_EQ(instance_number<objTallimorBlockCoin>(), 0);

  tl::start();
  auto* falling = tl::make<objTallimorCoinBlock>(300, 300);
  // Coming from above at speed 5 he must fall through without setting the block off, since it is
  // not yet solid.
  tl::make<objPlayer>(316, 290)->vspeed = 5;
  fx::step(2);
  EXPECT_DOUBLE_EQ(falling->flag, 0);

  // The switch-removed block holds until switch 0, then goes at a touch.
  tl::start();
  auto* ft = tl::make<objTallimorBlockFakeTrigger>(300, 300);
  fx::step();
  EXPECT_EQ(instance_number<objBlock>(), 1);
  // The switch takes away only the solid part. The block itself stays in place looking firm, and
  // disappears once the Kid touches it.
  global.trigger[0] = 1;
  fx::step();
  EXPECT_EQ(instance_number<objBlock>(), 0);
  int fake = ft->id;
  EXPECT_TRUE(fx::alive(fake));
  auto* k2 = tl::make<objPlayer>(316, 316);
  k2->frozen = 1;
  fx::step();
  EXPECT_FALSE(fx::alive(fake));

  // A cloud dips 4 while touched and springs back.
  tl::start();
  auto* cl = tl::make<objTallimorCloud>(300, 300);
  auto* k3 = tl::make<objPlayer>(320, 310);
  k3->frozen = 1;
  fx::step();
  EXPECT_DOUBLE_EQ(cl->y, 304);
  // Moving him away ends the contact, and the cloud returns the full 4 pixels in one step.
  k3->x = 600;
  fx::step();
  EXPECT_DOUBLE_EQ(cl->y, 300);
}

// Out of the block a pixel a step; the step it is clear it already moves on.
TEST_F(TallimorBlocks, MushroomRisesThirtyTwoStepsAndMovesInTheStepItIsClear) {
  tl::start();
  instance_create<objBlock>(300, 332);  // the block it sits on once risen
  auto* m = tl::make<objTallimorMushroom>(300, 300);
  // One step short of clear: 300 - 31 = 269, with x unchanged. Step 32 ends the rise, sets moving
  // and already walks 2 pixels, so x is 302 at once and no step is spent standing still.
  fx::step(31);
  EXPECT_DOUBLE_EQ(m->y, 269);
  EXPECT_DOUBLE_EQ(m->x, 300);
  fx::step();
  EXPECT_DOUBLE_EQ(m->moving, 1);
  EXPECT_DOUBLE_EQ(m->x, 302);
}

// The mushroom's giant Kid is a new, normal Kid after a death and restart.
TEST_F(TallimorBlocks, MushroomGiantIsUndoneByTheRestart) {
  tl::start();
  auto* kid = tl::make<objPlayer>(316, 316);
  kid->frozen = 1;
  auto* m = tl::make<objTallimorMushroom>(300, 300);
  // Skips the rise, so that the mushroom works on the Kid in the next step.
  m->moving = 1;
  fx::step();
  EXPECT_DOUBLE_EQ(kid->image_xscale, 3.5);
  scrKillPlayer();
  fx::step();
  // The size belongs to the instance, not to the saved game or a global, so a newly created Kid is
  // back at scale 1 without anything having to reset it.
  instance_create<objPlayer>(316, 316);
  EXPECT_DOUBLE_EQ(first<objPlayer>()->image_xscale, 1);
}

}  // namespace
