// The grapple on small rooms: firing and the hook's flight, attaching, the
// swing, letting go and carried momentum, and the hook's special targets.
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/fixture.h"
#include "frame/globals.h"
#include "gimmicks/field_yoshi.h"
#include "gimmicks/objBlock.h"
#include "player/objPlayer.h"
#include "player/player.h"
#include "stages/guk/blocks.h"
#include "stages/guk/grapple.h"
#include "stages/guk/hook.h"
#include "stages/guk/killers.h"
#include "stages/guk/globals_guk.h"

namespace {

using namespace engine;

// The keyboard codes of the arrow keys, Shift for jumping and Z for shooting.
constexpr double kLeft = 37, kRight = 39, kUp = 38, kDown = 40, kJump = 16, kShoot = 90;

// Fixture for the grapple itself. start() builds a room from a callback, step() runs one engine
// step with a set of keys held, and kid() and hook() look the instances up anew on each call,
// giving null once they are gone. Some tests play through real input; others set the swing or hook
// state by hand and call one routine, so that a single rule is measured alone.
class Guk : public fx::EngineTest {
 protected:
  // A grapple room (one the stage never enters) holding what `setup` places.
  void start(const std::function<void(RoomDef&)>& setup) {
    global = Globals{};
    globalGuk.grappleEnabled = 1;
    // The name matters: under this one the shoot button fires the hook, while the test with a room
    // called rGrappleNot gets bullets although the grapple is enabled there too.
    int r = fx::room("rGUKRoom09", [setup](RoomDef& d) {
      d.width = 800;
      d.height = 608;
      setup(d);
    });
    ASSERT_TRUE(fx::start(r));
  }
  // Holds `keys` through one step.
  void step(std::set<double> keys = {}) {
    // Pressed before the step and released after it, so a key held over several steps arrives here
    // as a new press each time.
    for (double k : keys) keyboard_key_press(k);
    fx::step();
    for (double k : keys) keyboard_key_release(k);
  }
  objPlayer* kid() { return first<objPlayer>(); }
  objGrappleHook* hook() { return first<objGrappleHook>(); }
  static void floor(RoomDef& d, double y = 576) {
    for (double x = 0; x < 800; x += 32) d.place<objBlock>(x, y);
  }
};

TEST_F(Guk, TheShotsLineFollowsTheHeldButtonsDownBeforeUp) {
  struct Case {
    std::set<double> keys;
    double facing, line;
  };
  for (Case c : {Case{{}, 1, 1}, Case{{kUp}, 1, 0}, Case{{kDown}, 1, 2}, Case{{kUp, kDown}, 1, 2},
                 Case{{kDown}, -1, -2}, Case{{}, -1, -1}}) {
    start([](RoomDef& d) {
      floor(d);
      d.place<objPlayer>(400, 544);
    });
    // The facing is set before the shot, since the line gets its sign from it in that step.
    kid()->xScale = c.facing;
    std::set<double> keys = c.keys;
    keys.insert(kShoot);
    step(keys);
    ASSERT_TRUE(hook());
    EXPECT_EQ(hook()->hook_dir, c.line);
    // The Kid keeps the same line as the hook, so both must agree, sign included.
    EXPECT_EQ(kid()->hook_dir, c.line);
    // A second press while the hook flies fires nothing more.
    step({kShoot});
    EXPECT_EQ(instance_number(objGrappleHook::kIndex), 1);
  }
}

// The hook travels 18 pixels a step. Seven steps make 126, still short of 128, and the eighth
// makes 144, where it turns.
TEST_F(Guk, AnEmptyShotTurnsAtItsRangeAndIsCaughtOrTimesOut) {
  start([](RoomDef& d) {
    floor(d);
    d.place<objPlayer>(400, 544);
  });
  step({kShoot, kUp});
  double lastCon = 0;
  int out = 0;
  // con is read before each step, so when the loop ends lastCon holds the value from just before
  // the turning step. The limit of 20 ends the loop if the hook never turns.
  while (hook() && req(hook()->ext, 1) && out < 20) {
    lastCon = hook()->con;
    step();
    ++out;
  }
  ASSERT_TRUE(hook());
  // Standing, the range is 128: the hook turns at the first 18-pixel step past it.
  EXPECT_DOUBLE_EQ(lastCon, 126);
  EXPECT_DOUBLE_EQ(hook()->con, 144);
  // Coming back it passes through the Kid, who catches it.
  int back = 0;
  // The way out took eight steps, and the catch must come within eleven of the turn.
  while (hook() && back < 20) {
    step();
    ++back;
  }
  EXPECT_FALSE(hook());
  EXPECT_LE(back, 11);
}

// The yoshi waits 74 pixels above the Kid, so the hook must turn before its length reaches 100; an
// empty shot would go on to 144.
TEST_F(Guk, AHookThatCatchesAWaitingYoshiTurnsBackAtOnce) {
  start([](RoomDef& d) {
    floor(d);
    d.place<objPlayer>(400, 544);
    d.place<objYoshi>(400, 470);
  });
  step({kShoot, kUp});
  int out = 0;
  while (hook() && req(hook()->ext, 1) && out < 20) {
    step();
    ++out;
  }
  ASSERT_TRUE(hook());
  auto* yoshi = first<objYoshi>();
  ASSERT_TRUE(yoshi);
  EXPECT_DOUBLE_EQ(yoshi->grappled, 1);
  // Well short of the empty shot's 128-pixel range.
  EXPECT_LT(hook()->con, 100);
}

TEST_F(Guk, AShotBesideAWallWarnsAndDiesAfter25Steps) {
  // Whatever the line, a block 16 above, 16 ahead or at the diagonal point stops the shot.
  for (auto [bx, by] : {std::pair{400.0, 512.0}, std::pair{416.0, 512.0}, std::pair{416.0, 528.0}}) {
    start([bx, by](RoomDef& d) {
      floor(d);
      d.place<objPlayer>(400, 544);
      d.place<objBlock>(bx, by);
    });
    // Facing and place are set again after the start, because the tested points are counted from
    // this exact spot.
    kid()->xScale = 1;
    kid()->y = 544;
    kid()->x = 400;
    // Aimed downward although the blocks are above and ahead, which shows that the aim doesn't
    // matter.
    step({kShoot, kDown});
    ASSERT_TRUE(hook()) << bx << "," << by;
    EXPECT_EQ(hook()->tc, 1);
    EXPECT_EQ(hook()->found, -1);
    EXPECT_TRUE(instance_exists<objGUKTooClose>());
    // A newly fired hook would have another id, so the same id after 24 presses proves that the
    // blocked shot keeps the button from firing.
    const double firstId = hook()->id;
    for (int i = 0; i < 24; ++i) step({kShoot});
    ASSERT_TRUE(hook());
    EXPECT_EQ(hook()->id, firstId);
    // The 25th step runs without the button, so no new shot can hide that the old hook is gone.
    step();
    EXPECT_FALSE(hook());
  }
}

// The ceiling blocks cover 416 to 448, so the hook flying up from the Kid meets their underside at
// 448.
TEST_F(Guk, AHookSnapsOntoACeilingAndTheKidSwingsFromIt) {
  start([](RoomDef& d) {
    floor(d);
    for (double x = 256; x < 576; x += 32) d.place<objBlock>(x, 416);
    d.place<objPlayer>(400, 544);
  });
  step({kShoot, kUp});
  // Stops at the step of the catch, so the checks below see the state before the swing has run on.
  // At most ten steps are allowed.
  for (int i = 0; i < 10 && !(hook() && req(hook()->found, 1)); ++i) step();
  ASSERT_TRUE(hook());
  EXPECT_EQ(hook()->found, 1);
  EXPECT_EQ(kid()->isswing, 1);
  // Snapped to within the 9-pixel box of the ceiling's underside.
  EXPECT_GE(hook()->y, 448 - 4 - 1);
  EXPECT_LE(hook()->y, 448 + 4);
  // The rope gets the real distance between hook and Kid at the catch, so he isn't pulled when the
  // swing begins.
  EXPECT_NEAR(kid()->len, point_distance(hook()->x, hook()->y, kid()->x, kid()->y), 1e-9);
}

// Calls the swing routine directly on a state set by hand, so no collision or gravity from a full
// engine step blurs the numbers.
TEST_F(Guk, TheSwingKeepsItsOrderAndTheRopeItsBounds) {
  start([](RoomDef& d) { d.place<objPlayer>(400, 400); });
  objGrappleHook* h = instance_create<objGrappleHook>(400, 300);
  h->found = 1;
  objPlayer* k = kid();
  k->isswing = 1;
  k->dir = 300;
  k->len = 64;
  k->grplAngVel = 0;
  scrGUKGrapplePlayerStep4(*k);
  // From rest at 300: a = -0.2 cos 300 = -0.1; the angle moves first, then the damping.
  EXPECT_NEAR(k->dir, 299.9, 1e-9);
  // The damping is a factor of 0.99: -0.1 * 0.99 = -0.099. Had it come before the move, the angle
  // would be 299.901, outside the tolerance.
  EXPECT_NEAR(k->grplAngVel, -0.099, 1e-9);
  // The target point uses the angle after its move, about 400 + 31.9. The speed is the gap from
  // the Kid to that point, so his normal movement takes him there.
  EXPECT_NEAR(k->grplX, 400 + 64 * dcos(299.9), 1e-9);
  EXPECT_NEAR(k->hspeed, k->grplX - k->x, 1e-9);
  // Straight below with no speed he stays put.
  k->dir = 270;
  k->grplAngVel = 0;
  scrGUKGrapplePlayerStep4(*k);
  // The cosine of 270 degrees is 0 up to rounding, so nothing accelerates him.
  EXPECT_NEAR(k->grplAngVel, 0, 1e-12);
  struct Case {
    double key, from, to;
  };
  // The rope changes by one pixel a step and stays within 0 and 128: up takes 1 to 0 and then
  // leaves 0, down takes 127 to 128 and then leaves 128.
  for (Case c : {Case{kUp, 1, 0}, Case{kUp, 0, 0}, Case{kDown, 127, 128}, Case{kDown, 128, 128}}) {
    k->len = c.from;
    keyboard_key_press(c.key);
    // No engine step runs here, so the key state has to be updated by hand. The second call after
    // the release keeps the key from leaking into the next case.
    input_begin_step();
    scrGUKGrapplePlayerStep4(*k);
    keyboard_key_release(c.key);
    input_begin_step();
    EXPECT_DOUBLE_EQ(k->len, c.to);
  }
  // Both sideways buttons together give no push.
  k->dir = 270;
  k->grplAngVel = 0;
  // Gravity gives nothing at 270, so any speed left would come from the two buttons not
  // cancelling.
  keyboard_key_press(kLeft);
  keyboard_key_press(kRight);
  input_begin_step();
  scrGUKGrapplePlayerStep4(*k);
  keyboard_key_release(kLeft);
  keyboard_key_release(kRight);
  input_begin_step();
  EXPECT_NEAR(k->grplAngVel, 0, 1e-12);
}

// A jump returns the double jump as it was before the swing: 1 comes back as 1, 0 stays 0. When
// the hook just vanishes, a held 1 is lost.
TEST_F(Guk, JumpingOffGivesBackTheDoubleJumpHeldBeforeAndLettingGoDoesNot) {
  struct Case {
    bool jump;
    double djumpBefore, djumpAfter;
  };
  for (Case c : {Case{true, 1, 1}, Case{true, 0, 0}, Case{false, 1, 0}}) {
    start([](RoomDef& d) { d.place<objPlayer>(400, 300); });
    objPlayer* k = kid();
    // Hook, angle and length agree, 100 pixels straight above the Kid, so the swinging step starts
    // from rest.
    objGrappleHook* h = instance_create<objGrappleHook>(400, 200);
    h->found = 1;
    k->isswing = 1;
    k->dir = 270;
    k->len = 100;
    k->djump = c.djumpBefore;
    step();  // one swinging step puts the double jump aside
    EXPECT_EQ(k->djump, 0);
    // Letting go is played by removing the hook before the step; the step then ends the swing
    // without a jump.
    if (!c.jump) hook()->instance_destroy();
    // Both branches name the set type, because a bare brace list can't be an operand of the
    // conditional operator.
    step(c.jump ? std::set<double>{kJump} : std::set<double>{});
    EXPECT_EQ(k->isswing, 0);
    EXPECT_FALSE(hook());
    EXPECT_EQ(k->djump, c.djumpAfter) << c.jump << " " << c.djumpBefore;
    if (c.jump) {
      // Upward is negative, so the jump really lifted him.
      EXPECT_LT(k->vspeed, 0);
    }
  }
}

// Carried momentum of 5 takes him at most 60 * 5 = 300 pixels, from 100 to 400, so he stays inside
// the 800 wide room while he falls to the row at 512.
TEST_F(Guk, CarriedMomentumEndsOnASolidLandingAndNotOnAPlatform) {
  for (bool solid : {true, false}) {
    start([solid](RoomDef& d) {
      for (double x = 0; x < 800; x += 32) {
        if (solid)
          d.place<objBlock>(x, 512);
        else
          d.place<objPlatform>(x, 512);
      }
      floor(d);
      d.place<objPlayer>(100, 400);
    });
    objPlayer* k = kid();
    k->prevGrplAngVel = 5;
    // No key is held, since a push against the momentum would end it too and spoil the comparison.
    for (int i = 0; i < 60; ++i) step();
    if (solid) {
      EXPECT_EQ(k->prevGrplAngVel, 0);
    } else {
      EXPECT_EQ(k->prevGrplAngVel, 5);
    }
  }
}

TEST_F(Guk, PushingAgainstCarriedMomentumEndsItAtOnce) {
  start([](RoomDef& d) { d.place<objPlayer>(100, 200); });
  objPlayer* k = kid();
  k->prevGrplAngVel = 6;
  // With no key the carried value becomes his sideways speed as it is.
  step();
  EXPECT_DOUBLE_EQ(k->hspeed, 6);
  // The same step that drops the momentum already gives him his walking speed, -3 to the left.
  step({kLeft});
  EXPECT_EQ(k->prevGrplAngVel, 0);
  EXPECT_DOUBLE_EQ(k->hspeed, -3);
}

// Builds its room without start(), which would use a stage name. The grapple is enabled here as
// well, so the room is the difference.
TEST_F(Guk, OutsideTheStageTheShootButtonFiresBulletsAndNoHook) {
  global = Globals{};
  globalGuk.grappleEnabled = 1;
  int r = fx::room("rGrappleNot", [](RoomDef& d) {
    d.width = 800;
    d.height = 608;
    floor(d);
    d.place<objPlayer>(400, 544);
  });
  ASSERT_TRUE(fx::start(r));
  step({kShoot});
  EXPECT_FALSE(hook());
  EXPECT_GT(instance_number(object_get_index("objBullet")), 0);
}

// ---- targets --------------------------------------------------------------------

TEST_F(Guk, AFallingBlockShakesFallsAndLandsFlushOnItsStopBlock) {
  double fid = 0;
  start([&fid](RoomDef& d) {
    floor(d);
    Placement& p = d.place<objGUKFallingBlock>(320, 200);
    p.xscale = 2;
    d.place<objGUKStopBlock>(320, 400);
  });
  auto* f = first<objGUKFallingBlock>();
  fid = f->id;
  // Made far from the block, so the direct call is the touch that counts.
  auto* k = instance_create<objPlayer>(600, 100);
  f->col_objPlayer(*k);
  k->instance_destroy();
  f->col_objPlayer(*k);  // a second touch changes nothing
  step();                // T+1 sets the alarm
  EXPECT_EQ(f->alarm[0], 75);
  // The alarm of 75 is already set, so after 74 more steps the block is still solid; the 75th
  // drops it.
  for (int i = 0; i < 74; ++i) step();
  EXPECT_TRUE(f->solid);
  step();
  EXPECT_FALSE(f->solid);
  EXPECT_DOUBLE_EQ(f->gravity, 0.2);
  // When it starts to fall it has made a copy and a platform, both found by id and stretched to
  // its own width scale of 2. The platform is one pixel higher, 199 against 200.
  auto* copy = find_instance(f->block);
  auto* plat = static_cast<objPlatform*>(find_instance(f->plat));
  ASSERT_TRUE(copy && plat);
  EXPECT_DOUBLE_EQ(copy->image_xscale, 2);
  EXPECT_DOUBLE_EQ(plat->image_xscale, 2);
  EXPECT_DOUBLE_EQ(plat->y, 199);
  // Time enough to fall onto the stop block. Flush means that its bottom, y plus its height, is
  // exactly 400, with the copy at the same height.
  for (int i = 0; i < 120; ++i) step();
  ASSERT_TRUE(fx::alive(fid));
  EXPECT_DOUBLE_EQ(f->gravity, 0);
  EXPECT_DOUBLE_EQ(f->y + f->sprite_height(), 400);
  EXPECT_DOUBLE_EQ(copy->y, f->y);
}

// The hook is kept far from both blocks and passed to their handlers directly. Coming back with
// nothing, it leaves the falling block alone but starts the moving one.
TEST_F(Guk, AHookComingBackEmptyPassesAFallingBlockButStartsAMovingOne) {
  start([](RoomDef& d) {
    d.place<objGUKFallingBlock>(0, 0);
    d.place<objGUKMovingBlockH>(100, 0);
  });
  auto* h = instance_create<objGrappleHook>(500, 500);
  h->ext = -1;
  h->found = 0;
  first<objGUKFallingBlock>()->col_hook(*h);
  first<objGUKMovingBlockH>()->col_hook(*h);
  EXPECT_EQ(first<objGUKFallingBlock>()->touched, 0);
  EXPECT_EQ(first<objGUKMovingBlockH>()->touched, 1);
  // The same hook flying outward does start the falling block, so direction alone made the
  // difference.
  h->ext = 1;
  first<objGUKFallingBlock>()->col_hook(*h);
  EXPECT_EQ(first<objGUKFallingBlock>()->touched, 1);
}

TEST_F(Guk, AMovingBlockSetsOffAfterItsShakeAndStopsAgainstItsStopBlock) {
  start([](RoomDef& d) {
    d.place<objGUKMovingBlockH>(100, 300, [](objGUKMovingBlockH& m) { m.spd = 3; });
    d.place<objGUKStopBlock>(300, 300);
  });
  auto* m = first<objGUKMovingBlockH>();
  // Set by hand in place of a touch, so the count of the shake begins at the next step: still at
  // 100 after 19 steps, moving at 3 with the 20th.
  m->touched = 1;
  for (int i = 0; i < 19; ++i) step();
  EXPECT_DOUBLE_EQ(m->x, 100);
  step();
  EXPECT_DOUBLE_EQ(m->hspeed, 3);
  for (int i = 0; i < 100; ++i) step();
  EXPECT_EQ(m->destination, 1);
  // It stops with its right side at the stop block: 300 - 32 = 268. That is 168 pixels at 3 a
  // step, 56 steps, well within the 100.
  EXPECT_DOUBLE_EQ(m->x, 268);
  EXPECT_DOUBLE_EQ(m->hspeed, 0);
}

TEST_F(Guk, AConveyorTakesItsSettingOneStepOnAndCarriesTheHook) {
  start([](RoomDef& d) {
    d.place<objGUKConveryor>(64, 100, [](objGUKConveryor& c) { c.spd = -5; });
    d.place<objGUKConveryor>(128, 100);
  });
  // The belts take up their speed in this first step; before it the mirroring below wouldn't be
  // there.
  step();
  std::vector<objGUKConveryor*> belts;
  with<objGUKConveryor>([&](objGUKConveryor& c) { belts.push_back(&c); });
  ASSERT_EQ(belts.size(), 2u);
  // A negative scale mirrors the sprite about its origin, so the belt is moved 32 right, from 64
  // to 96, to cover the same ground.
  EXPECT_DOUBLE_EQ(belts[0]->x, 96);
  EXPECT_DOUBLE_EQ(belts[0]->image_xscale, -1);
  // Mirrored over the same 32 pixels it was placed on.
  EXPECT_DOUBLE_EQ(belts[0]->bbox_left(), 64);
  EXPECT_DOUBLE_EQ(belts[0]->bbox_right(), 95);
  // The animation speed comes from the size of the speed without its sign, 5 / 6. The second belt
  // was given no speed and keeps 3.
  EXPECT_NEAR(belts[0]->image_speed, 5.0 / 6, 1e-9);
  EXPECT_DOUBLE_EQ(belts[1]->x, 128);
  EXPECT_DOUBLE_EQ(belts[1]->spd, 3);
  auto* h = instance_create<objGrappleHook>(0, 0);
  belts[0]->col_hook(*h);
  // One contact moves the hook by the belt's own signed speed, from 0 to -5.
  EXPECT_DOUBLE_EQ(h->x, -5);
}

// The electric block spares a hook that has already caught something and destroys one that hasn't.
// The no-grapple block destroys both.
TEST_F(Guk, ElectricAndNoGrappleBlocksDestroyHooksAsTheirRulesSay) {
  struct Case {
    bool electric;
    double found;
    bool survives;
  };
  for (Case c : {Case{true, 1, true}, Case{true, 0, false}, Case{false, 1, false}, Case{false, 0, false}}) {
    start([](RoomDef& d) {
      d.place<objGUKElectricBlock>(0, 0);
      d.place<objGUKNoGrappleBlock>(64, 0);
    });
    // Out of reach of both blocks, so the direct call is the one contact.
    auto* h = instance_create<objGrappleHook>(500, 500);
    h->found = c.found;
    const double id = h->id;
    if (c.electric)
      first<objGUKElectricBlock>()->col_hook(*h);
    else
      first<objGUKNoGrappleBlock>()->col_hook(*h);
    EXPECT_EQ(fx::alive(id), c.survives) << c.electric << " " << c.found;
  }
}

TEST_F(Guk, ALockRidesItsTargetAndGoesWithIt) {
  start([](RoomDef& d) { d.place<objPlayer>(400, 500); });
  auto* target = instance_create<objGUKMovingBlockH>(100, 100);
  auto* h = instance_create<objGrappleHook>(110, 120);
  h->found = 0;
  h->ext = 1;
  // The catch makes the lock and puts the Kid into the swing at once, before any step has run.
  h->col_moving(*target);
  ASSERT_TRUE(first<objGUKLock>());
  EXPECT_EQ(kid()->isswing, 1);
  // The offset is 110 - 100 = 10, so a target at 150 puts the lock at 160. Moving the target
  // before this step would record 110 - 150 = -40 instead.
  step();  // the lock takes its offset at its first step
  target->x = 150;
  step();
  EXPECT_DOUBLE_EQ(first<objGUKLock>()->x, 160);
  EXPECT_DOUBLE_EQ(hook()->x, 160);
  // The lock goes in the step after its target, not in the same moment.
  target->instance_destroy();
  step();
  EXPECT_FALSE(first<objGUKLock>());
}

TEST_F(Guk, ASawBladeCatchesEvenAReturningHookAndSpinsTheKid) {
  start([](RoomDef& d) {
    d.place<objPlayer>(400, 500);
    d.place<objGUKSawBlade>(400, 400, [](objGUKSawBlade& s) { s.spd = -16; });
  });
  auto* blade = first<objGUKSawBlade>();
  EXPECT_DOUBLE_EQ(blade->image_xscale, 1);
  EXPECT_DOUBLE_EQ(blade->image_speed, 0.75);
  auto* h = instance_create<objGrappleHook>(395, 405);
  h->found = 0;
  // Coming back and not attached, the state in which a falling block lets the hook pass; a blade
  // catches it all the same.
  h->ext = -1;
  blade->col_hook(*h);
  auto* lock = first<objGUKLock>();
  ASSERT_TRUE(lock);
  EXPECT_DOUBLE_EQ(lock->x, 416);  // made 16 right of the centre...
  EXPECT_EQ(h->found, 1);
  EXPECT_EQ(kid()->isswing, 1);
  // The blade hands its speed to the swing with its sign.
  EXPECT_DOUBLE_EQ(kid()->grplAngVel, -16);
  // The blade's own catch leaves the rope as the flight measured it.
  kid()->len = 100;
  kid()->dir = 270;
  step();
  ASSERT_TRUE(first<objGUKLock>());
  EXPECT_DOUBLE_EQ(first<objGUKLock>()->x, 400);  // ...and on it from its first step
  // Still exactly -16 after a full step: the usual damping would have left -16 * 0.99 = -15.84.
  EXPECT_DOUBLE_EQ(kid()->grplAngVel, -16);
}

// The sign of the speed is its direction. 4 ends with left held and lasts with right or no key, -4
// ends with right, and 0 ends at once whatever is held.
TEST_F(Guk, MomentumFromABladeEndsWhenPushedAgainstOrWhenThereIsNone) {
  struct Case {
    double spd;
    std::set<double> keys;
    bool ends;
  };
  for (Case c : {Case{4, {kLeft}, true}, Case{4, {kRight}, false}, Case{-4, {kRight}, true}, Case{4, {}, false}, Case{0, {kLeft}, true},
                 Case{0, {}, true}}) {
    start([](RoomDef& d) { d.place<objPlayer>(400, 300); });
    auto* n = instance_create<objGUKNuclearOption>(0, 0);
    n->spd = c.spd;
    // Kept before the step, because some cases destroy the instance during it.
    const double id = n->id;
    step(c.keys);
    EXPECT_EQ(fx::alive(id), !c.ends) << c.spd << " " << c.keys.size();
  }
}

}  // namespace
