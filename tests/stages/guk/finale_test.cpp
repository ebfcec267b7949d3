// The grapple stage's set pieces on small rooms: the boss and its mines, the
// giant lever, the chase's trigger and saucer, the gun, and the talking sign.
#include <set>
#include <string>

#include "assets/rooms.h"
#include "engine/fixture.h"
#include "frame/globals.h"
#include "gimmicks/block_simple.h"
#include "gimmicks/objBlock.h"
#include "player/objPlayer.h"
#include "stages/guk/boss.h"
#include "stages/guk/control.h"
#include "stages/guk/finale.h"
#include "stages/guk/hook.h"
#include "stages/guk/killers.h"
#include "stages/guk/lever.h"
#include "stages/guk/signs.h"
#include "stages/guk/globals_guk.h"

namespace {

using namespace engine;

// Fixture for the set pieces. Each test describes its own room in a callback, and many skip the
// grapple's flight by letting holdBy() attach a finished hook, then step the room or call a
// collision handler directly and read the result.
class GukSet : public fx::EngineTest {
 protected:
  // These rooms place no controller, so the grapple is switched on by hand before the room starts.
  void start(int tableRoom, const std::function<void(RoomDef&)>& setup, double w = 800, double h = 608) {
    global = Globals{};
    globalGuk.grappleEnabled = 1;
    // The callback is captured by copy, so the room's definition doesn't depend on the caller's
    // temporary staying alive.
    int r = fx::room(room_get_name(tableRoom), [setup, w, h](RoomDef& d) {
      d.width = static_cast<int>(w);
      d.height = static_cast<int>(h);
      setup(d);
    });
    ASSERT_TRUE(fx::start(r));
  }
  objPlayer* kid() { return first<objPlayer>(); }
  // A hook already holding `target` through a lock at the hook's place.
  static void holdBy(Instance& target, double hx, double hy) {
    auto* h = instance_create<objGrappleHook>(hx, hy);
    h->tc = 0;  // made inside its target, it would count as fired too close
    // Stops the hook's own alarm, so no countdown from its creation can end the hold during a long
    // test.
    h->alarm[0] = -1;
    // Not attached and flying outward, the state in which a hook can still catch something;
    // lockOn() then makes the catch.
    h->found = 0;
    h->ext = 1;
    h->lockOn(target, hx, hy);
  }
};

// The first three hits leave 3, 2 and 1 and throw him up; the fourth leaves 0 and starts the fall,
// so the rise is checked for hits 1 to 3 alone.
TEST_F(GukSet, EachMineHitThrowsTheHeldBossUp165PixelsNetAndFourBeatIt) {
  start(rGUKRoomBoss, [](RoomDef& d) {
    for (double x = 0; x < 800; x += 32) d.place<objBlock>(x, 1792);
    d.place<objPlayer>(400, 1760);
    d.place<objGUKBoss>(400, 900);
    d.place<objDravelArrow>(160, 576);
    d.place<objDravelArrow>(400, 576);
  }, 800, 1824);
  auto* boss = first<objGUKBoss>();
  holdBy(*boss, boss->x, boss->y + 28);
  // He hangs on a rope below it, out of its reach.
  kid()->x = boss->x;
  // The Kid, the rope length and the angle agree: 100 pixels straight below the hook at 270
  // degrees. A mismatch would make the first swing step move him.
  kid()->y = boss->y + 28 + 100;
  kid()->len = 100;
  kid()->dir = 270;
  fx::step();
  EXPECT_EQ(boss->state, 1);
  EXPECT_EQ(globalGuk.GUKBossMusicPlaying, 1);
  for (int hit = 1; hit <= 4; ++hit) {
    // The mine is made far outside the room, so the direct call below is the hit that counts and
    // no contact in a later step adds another.
    auto* mine = instance_create<objGUKMine>(-500, -500);
    const double y0 = boss->y;
    boss->col_mine(*mine);
    // The arrows go with the first hit and must stay gone after the later ones.
    EXPECT_FALSE(instance_exists<objDravelArrow>());
    EXPECT_EQ(boss->hp, 4 - hit);
    if (hit < 4) {
      EXPECT_EQ(boss->state, 2);
      // Gives the throw its full 40 steps. The net rise is measured from the height just before
      // this hit, so it doesn't add up over the rounds.
      for (int i = 0; i < 40; ++i) {
        fx::step();
      }
      EXPECT_NEAR(boss->y - y0, -165, 1e-9) << hit;
    }
  }
  EXPECT_EQ(boss->state, 3);
  // Downward is positive, so the beaten boss sinks at 3 a step.
  EXPECT_DOUBLE_EQ(boss->vspeed, 3);
  // The lock, the hook and the music flag are cleared in the step after the last hit, not by the
  // hit itself.
  fx::step();
  EXPECT_FALSE(instance_exists<objGUKLock>());
  EXPECT_FALSE(instance_exists<objGrappleHook>());
  EXPECT_EQ(globalGuk.GUKBossMusicPlaying, 0);
}

TEST_F(GukSet, TheBossFliesOffWhenItsHookLetsGoAndShowsAnOverfullBarWithoutAKid) {
  start(rGUKRoomBoss, [](RoomDef& d) {
    d.place<objPlayer>(400, 600);
    d.place<objGUKBoss>(400, 128);
  }, 800, 1824);
  auto* boss = first<objGUKBoss>();
  holdBy(*boss, boss->x, boss->y + 28);
  fx::step();
  ASSERT_EQ(boss->state, 1);
  // Destroying the hook ends the hold without any input from the Kid. The boss notices in its next
  // step and gets its upward speed of -8 in the one after.
  with<objGrappleHook>([](objGrappleHook& h) { h.instance_destroy(); });
  fx::step();
  EXPECT_EQ(boss->state, -1);
  EXPECT_EQ(boss->hp, 4);
  fx::step();
  EXPECT_DOUBLE_EQ(boss->vspeed, -8);
  // From here the boss steps with no player in the room and still has to go on to 5.
  kid()->instance_destroy();
  fx::step();
  EXPECT_EQ(boss->hp, 5);
}

TEST_F(GukSet, TheLeverHeldFromTheTopTakes576StepsToSendTheKidOn) {
  // The lever sends the Kid to this room, so it has to be registered before the first one starts.
  fx::room(room_get_name(rGUKRoomSwitchOn), [](RoomDef& d) { d.place<objPlayerStart>(384, 272); });
  start(rGUKRoomSwitchOff, [](RoomDef& d) {
    d.place<objGUKGiantLever>(336, 80);
    d.place<objPlayer>(400, 300);
  }, 800, 1216);
  auto* lever = first<objGUKGiantLever>();
  holdBy(*lever, 400, 200);
  // Puts the Kid back under the hook before each step, so he follows the sinking lever. With the
  // lever at 80 the hook is at 200 and he is at 300, 100 below it; clearing vspeed keeps gravity
  // from building up.
  auto hang = [&] {
    kid()->x = 400;
    kid()->y = lever->y + 220;
    kid()->vspeed = 0;
    fx::step();
  };
  while (req(lever->y, 80)) hang();
  // One pixel a step from the first sink: 656 after 576, and the next step moves on.
  int steps = 1;
  // The room is tested before the lever is read again, so its pointer isn't used once the room has
  // changed. The limit of 700 ends the loop if the lever sticks.
  while (room == rGUKRoomSwitchOff && steps < 700) {
    // At steps = 1 the lever is at 81 and at steps = 576 it is at 656. The hang() after that
    // changes the room, and the count ends at 577.
    EXPECT_DOUBLE_EQ(lever->y, 80 + steps);
    hang();
    ++steps;
  }
  EXPECT_EQ(room, rGUKRoomSwitchOn);
  EXPECT_EQ(steps, 577);
  EXPECT_EQ(global.death, 0);
}

// The speed grows by 0.25 a step: 90 - 0.25 = 89.75, then - 0.5 = 89.25, then - 0.75 = 88.5, and
// 84.75 after six steps. The ninth step would reach 78.75, past the top, so it must stop at 80.
TEST_F(GukSet, ALetGoLeverSpringsBackFasterAndFasterButNeverPastItsTop) {
  start(rGUKRoomSwitchOff, [](RoomDef& d) {
    d.place<objGUKGiantLever>(336, 80);
    for (double x = 0; x < 800; x += 32) d.place<objBlock>(x, 1152);  // the Kid stays put, alive
    d.place<objPlayer>(100, 1100);
  }, 800, 1216);
  auto* lever = first<objGUKGiantLever>();
  // Moved down by hand with no hook attached, so nothing but the spring acts on it.
  lever->y = 90;
  std::vector<double> ys;
  for (int i = 0; i < 6; ++i) {
    fx::step();
    ys.push_back(lever->y);
  }
  EXPECT_DOUBLE_EQ(ys[0], 89.75);
  EXPECT_DOUBLE_EQ(ys[1], 89.25);
  EXPECT_DOUBLE_EQ(ys[2], 88.5);
  EXPECT_DOUBLE_EQ(ys.back(), 84.75);
  fx::step(20);
  EXPECT_DOUBLE_EQ(lever->y, 80);
  EXPECT_TRUE(lever->solid);
}

TEST_F(GukSet, TheTriggerHoldsTheKidBackThenSavesAndSendsTheSaucer) {
  start(rGUKRoomChase, [](RoomDef& d) {
    d.place<objGUKFinalTrigger>(480, 0, [](objGUKFinalTrigger& t) {
      t.image_xscale = 1.5;
      t.image_yscale = 15;
    });
    Placement& wall = d.place<objSlipBlock>(512, 0);
    wall.xscale = 2;
    wall.yscale = 15;
    for (double x = 0; x < 800; x += 32) d.place<objBlock>(x, 576);
    d.place<objPlayer>(400, 560);
  }, 6816, 608);
  // Begins left of the trigger at 480. The next two moves enter its columns, first under it at
  // height 560 and then inside it at 300, where it fires.
  kid()->x = 470;
  kid()->y = 560;
  kid()->hspeed = 0;
  fx::step();
  kid()->x = 495;  // below the trigger's area he is still held back
  fx::step();
  EXPECT_LE(kid()->x, 480);
  kid()->y = 300;
  kid()->x = 490;
  fx::step();
  // Touching the trigger does everything in one step: it removes itself and the wall, makes the
  // saucer and saves.
  EXPECT_FALSE(instance_exists<objGUKFinalTrigger>());
  EXPECT_FALSE(instance_exists<objSlipBlock>());
  auto* ufo = first<objGUKFinalUFO>();
  ASSERT_TRUE(ufo);
  EXPECT_EQ(global.saveRoom, room_get_name(rGUKRoomChase));
  int moves = 0;
  while (req(ufo->state, 0) && moves < 100) {
    fx::step();
    ++moves;
  }
  // 668 pixels at 12 a step: 56 moves, seen at the start of the 57th step.
  EXPECT_EQ(moves, 57);
}

TEST_F(GukSet, TheSaucerSpraysFireballsOnlyWhileTheKidIsBehindIt) {
  start(rGUKRoomChase, [](RoomDef& d) { d.place<objPlayer>(1000, 300); }, 6816, 608);
  auto* ufo = instance_create<objGUKFinalUFO>(1000, 64);
  // The state is set by hand to skip the flight in, and ev_step() is called directly so that one
  // call's fireballs can be counted.
  ufo->state = 2;
  auto count = [] { return instance_number(objGUKFireball::kIndex); };
  kid()->x = 1000;
  ufo->ev_step();
  EXPECT_EQ(count(), 0);
  // The comparison is strict: level with the saucer at 1000 gives none, one pixel behind gives ten
  // in a single step.
  kid()->x = 999;
  ufo->ev_step();
  EXPECT_EQ(count(), 10);
}

TEST_F(GukSet, TheGunHoldsTheKidBehindItAndOnlyItsGiantShotDowns) {
  start(rGUKRoomChase, [](RoomDef& d) {
    d.place<objPlayer>(6600, 300);
    d.place<objGUKTheGun>(400, 272);
  }, 6816, 608);
  auto* gun = first<objGUKTheGun>();
  // The gun is placed at 400, as in the stage's own chase room, and moved near the room's end by
  // hand.
  gun->x = 6624;
  gun->y = 272;
  auto* ufo = instance_create<objGUKFinalUFO>(3000, 64);
  const double ufoId = ufo->id;
  gun->col_objPlayer(*kid());
  gun->col_objPlayer(*kid());  // one grab
  EXPECT_EQ(gun->alarm[0], 90);
  // The grab also moves the saucer on to its state 2 and brings it from 3000 to 6240, 384 left of
  // the gun.
  EXPECT_EQ(ufo->state, 2);
  EXPECT_DOUBLE_EQ(ufo->x, 6240);
  fx::step();
  // He is held 80 pixels right of the gun, 6624 + 80 = 6704.
  EXPECT_DOUBLE_EQ(kid()->x, 6704);
  EXPECT_NEAR(kid()->y, 272, 0.5);  // put back each step, before the step's gravity
  // With the step above this makes 90, which runs the grab's alarm out and starts the shooting.
  fx::step(89);
  EXPECT_EQ(gun->state, 2);
  // Small shots every 3 steps never down the saucer.
  fx::step(200);
  EXPECT_TRUE(fx::alive(ufoId));
  // The saucer outlives the first 200 steps of shooting and must be gone within the next 100.
  fx::step(100);
  EXPECT_FALSE(fx::alive(ufoId));
  EXPECT_EQ(global.death, 0);
}

TEST_F(GukSet, ASignTypesItsTextAfterAnUpPressWhileNearAndForgetsItAway) {
  start(rGUKRoom02, [](RoomDef& d) {
    d.place<objDravelSign>(112, 384);
    for (double x = 0; x < 800; x += 32) d.place<objBlock>(x, 416);
    d.place<objPlayer>(112 + 16 + 32 + 17, 384);
  });
  auto* sign = first<objDravelSign>();
  auto* k = kid();
  // Gravity off, and a fixed height in hold(), keep sideways distance the one thing that changes
  // between the checks.
  k->gravity = 0;
  auto hold = [&](double kx, bool up) {
    k->x = kx;
    k->y = 384;
    k->vspeed = 0;
    // The key goes down before the step and up after it, so the press lasts exactly one step.
    if (up) keyboard_key_press(38);
    fx::step();
    if (up) keyboard_key_release(38);
  };
  // Far is still inside the room: out past its edge the Kid would die.
  hold(700, true);
  EXPECT_EQ(sign->talking, 0) << "far away the press does nothing";
  // Puts the left side of his box, not his origin, at 112 + 16 + 32 = 160. The added difference is
  // the distance from that side to his origin, so the test still holds if the mask changes.
  const double nearX = 112 + 16 + 32 + (k->x - k->bbox_left());
  hold(nearX, false);
  EXPECT_EQ(sign->player_is_near, 1) << "exactly the activation distance counts as near";
  hold(nearX, true);
  EXPECT_EQ(sign->talking, 1);
  // Twelve steps without a key are enough to type the four letters, which shows that the typing
  // goes on after the press.
  for (int i = 0; i < 12; ++i) hold(nearX, false);
  EXPECT_EQ(sign->displayed_text, "Null");
  hold(700, false);
  // The sign is read again below, so it must have survived the walk to the far side.
  ASSERT_TRUE(fx::alive(sign->id));
  EXPECT_EQ(sign->displayed_text, "");
  EXPECT_EQ(sign->talking, 0);
}

}  // namespace
