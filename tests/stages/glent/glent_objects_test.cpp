// The flip-on-jump stage's objects in small rooms: the random controllers'
// rolls, the guard against holding both keys, the shoot-only save point, the
// once-per-contact gravity line, the survival timer's count and its warp
// every step once time is up, the dots, and the stage's chain of rooms.
#include <gtest/gtest.h>

#include <functional>

#include "assets/rooms.h"
#include "engine/fixture.h"
#include "frame/globals.h"
#include "gimmicks/hazard_cherries.h"
#include "gimmicks/objBlock.h"
#include "player/objPlayer.h"
#include "stageflow/objWarps.h"
#include "stages/glent/objects.h"

using namespace engine;

namespace {

class GlentObjects : public fx::EngineTest {
 protected:
  // A floor at y 384 across a plain screen; the Kid stands on it at x 400.
  objPlayer* begin(const std::function<void(RoomDef&)>& setup = {}, bool kid = true) {
    fx::reset();
    global = Globals{};
    int r = fx::room("rGlentTest", [setup](RoomDef& d) {
      d.width = 800;
      d.height = 608;
      for (int i = 0; i < 25; ++i) d.place<objBlock>(i * 32, 384);
      if (setup) setup(d);
    });
    EXPECT_TRUE(fx::start(r));
    return kid ? instance_create<objPlayer>(400, 375) : nullptr;
  }
};

// A roll made in one step acts in the next; the first two controllers roll
// only on screen, the third always and both rolls in one step, controls first.
struct RollCase {
  const char* name;
  int which;       // controller 1, 2 or 3
  double a, b, x;  // rolls held before the step; the controller's x
  bool kid;
  double invert, grav;
};

template <class C>
void rollOnce(const RollCase& c) {
  auto* ctl = instance_create<C>(c.x, 0);
  ctl->a = c.a;
  ctl->b = c.b;
  ctl->ev_step();
  EXPECT_EQ(global.invertControls, c.invert);
  EXPECT_EQ(global.grav, c.grav);
  // Each roll that ran drew again, inside its range; the first keeps b, the second a.
  EXPECT_TRUE(ctl->a >= 0 && ctl->a <= 60);
  EXPECT_TRUE(ctl->b >= 0 && ctl->b <= 40);
  if (c.which == 2) {
    EXPECT_EQ(ctl->a, c.a);
  }
  if (c.which == 1) {
    EXPECT_EQ(ctl->b, c.b);
  }
}

TEST_F(GlentObjects, ControllerRollsActInTheNextStep) {
  const RollCase cases[] = {
      {"cont1 on", 1, 1, 1, 100, true, 1, 1},       {"cont1 off", 1, 2, 0, 100, true, 0, 1},
      {"cont1 off screen", 1, 1, 0, 2000, true, 0, 1}, {"cont2 flip", 2, 0, 1, 100, true, 0, -1},
      {"cont2 no kid", 2, 0, 1, 100, false, 0, 1},  {"cont2 off screen", 2, 0, 1, 2000, true, 0, 1},
      {"cont3 both", 3, 1, 1, 2000, true, 1, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    begin({}, c.kid);
    global.invertControls = c.a == 2 ? 1 : 0;
    if (c.which == 1) rollOnce<objGlentKidCont1>(c);
    if (c.which == 2) rollOnce<objGlentKidCont2>(c);
    if (c.which == 3) rollOnce<objGlentKidCont3>(c);
  }
}

// On then off in two steps: the controls are reversed for exactly one step.
TEST_F(GlentObjects, RollOfOneThenTwoReversesForOneStep) {
  begin();
  auto* ctl = instance_create<objGlentKidCont1>(100, 0);
  ctl->a = 1;
  ctl->ev_step();
  EXPECT_EQ(global.invertControls, 1);
  ctl->a = 2;
  ctl->ev_step();
  EXPECT_EQ(global.invertControls, 0);
}

// Both keys held: no sideways move whatever the reversal says (the Kid steps
// before the guard, so from the second step on), and the guard overrides a
// freeze from anywhere else; letting one go moves him in the next step.
TEST_F(GlentObjects, BothKeysHeldStopTheKid) {
  for (double invert : {0.0, 1.0}) {
    SCOPED_TRACE(invert);
    objPlayer* kid = begin([](RoomDef& d) { d.place<objGlentBugFix>(0, 0); });
    global.invertControls = invert;
    keyboard_key_press(global.leftButton[0]);
    keyboard_key_press(global.rightButton[0]);
    fx::step(1);
    const double x0 = kid->x;
    fx::step(10);
    EXPECT_EQ(kid->x, x0);
    EXPECT_EQ(kid->frozen, 1);
    keyboard_key_release(global.leftButton[0]);
    fx::step(1);
    EXPECT_EQ(kid->frozen, 0);
    EXPECT_EQ(kid->x, x0);
    fx::step(1);
    EXPECT_EQ(kid->x, x0 + (invert == 1 ? -3 : 3));
    keyboard_key_release(global.rightButton[0]);
    kid->frozen = 1;  // some other freeze
    fx::step(1);
    EXPECT_EQ(kid->frozen, 0);
  }
}

// Only the shoot key saves, only under normal gravity, once per 30 steps, and
// only on the two easiest difficulties.
TEST_F(GlentObjects, SavePointSavesOnTheShootKeyOnly) {
  const struct {
    const char* name;
    double difficulty, grav;
    bool bullet, press, saved;
  } cases[] = {
      {"shoot key", 0, 1, false, true, true},  {"hard", 1, 1, false, true, true},
      {"bullet", 0, 1, true, false, false},    {"flipped", 0, -1, false, true, false},
      {"very hard", 2, 1, false, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    begin();
    global.difficulty = c.difficulty;
    global.grav = c.grav;
    global.savePlayerX = -1;
    auto* save = instance_create<objGlentSave>(400, 352);
    if (!instance_exists<objGlentSave>()) {
      EXPECT_FALSE(c.saved);
      continue;
    }
    if (c.bullet) save->col_objBullet(*instance_create<objBullet>(416, 368));
    if (c.press) keyboard_key_press(global.shootButton[0]);
    fx::step(1);  // the Kid stands on the save point

    EXPECT_EQ(global.savePlayerX != -1, c.saved);
    EXPECT_EQ(save->canSave, c.saved ? 0 : 1);
  }
  // A second press inside 30 steps does nothing; after them it saves again.
  begin();
  auto* save = instance_create<objGlentSave>(400, 352);
  save->event_user(0);
  global.savePlayerX = -1;
  save->event_user(0);
  EXPECT_EQ(global.savePlayerX, -1);
  fx::step(30);
  save->event_user(0);
  EXPECT_NE(global.savePlayerX, -1);
}

// A Kid resting on a line flips once per contact; leaving it arms it again; a
// Kid on the line at the start is not flipped; outside the mode it does nothing.
TEST_F(GlentObjects, LineFlipsOncePerContact) {
  objPlayer* kid = begin([](RoomDef& d) { d.place<objGlentLine>(0, 380).xscale = 25; });
  auto* line = first<objGlentLine>();
  global.playerV = 1;
  int flips = 0;
  double g = global.grav;
  auto count = [&](int steps) {
    for (int s = 0; s < steps; ++s) {
      kid->x = 400;
      kid->y = 375;  // held on the line
      kid->vspeed = 0;
      fx::step(1);
      if (global.grav != g) ++flips;
      g = global.grav;
    }
  };
  count(20);
  EXPECT_EQ(flips, 0);  // on it from the start
  kid->y = 200;
  kid->x = 200;
  fx::step(1);
  count(20);
  EXPECT_EQ(flips, 1);
  kid->y = 200;
  fx::step(1);
  count(5);
  EXPECT_EQ(flips, 2);
  EXPECT_EQ(line->flipped, 1);
  global.playerV = 0;
  kid->y = 200;
  fx::step(1);
  count(5);
  EXPECT_EQ(flips, 2);
}

// Fifteen cherries at steps 50 to 750 from the left edge at 4 to 6 px, the
// first draw shows 14.98, and one warp on the Kid at step 751, not one a step.
TEST_F(GlentObjects, SurvivalTimerCountsAndOpensEveryStep) {
  objPlayer* kid = begin();
  auto* t = instance_create<objGlentAvoidance>(0, 0);
  t->ev_step();
  EXPECT_EQ(string(t->a), "14.98");
  std::vector<int> cherrySteps;
  int firstWarp = 0;
  for (int s = 2; s <= 760; ++s) {
    const size_t before = instances_of(objCherry::kIndex).size();
    t->ev_step();
    if (instances_of(objCherry::kIndex).size() > before) {
      cherrySteps.push_back(s);
      auto* c = static_cast<objCherry*>(instances_of(objCherry::kIndex).back());
      EXPECT_EQ(c->x, 0);
      EXPECT_TRUE(c->y >= 0 && c->y < 608);
      EXPECT_TRUE(c->speed >= 4 && c->speed <= 6);
      EXPECT_EQ(c->direction, 0);
    }
    if (!firstWarp && instance_exists<objWarpAutosaveNext>()) firstWarp = s;
  }
  ASSERT_EQ(cherrySteps.size(), 15u);
  EXPECT_EQ(cherrySteps.front(), 50);
  EXPECT_EQ(cherrySteps.back(), 750);
  EXPECT_EQ(firstWarp, 751);
  // One warp a step from 751 on, each where the Kid stands.
  ASSERT_EQ(instances_of(objWarpAutosaveNext::kIndex).size(), 10u);
  auto* w = first<objWarpAutosaveNext>();
  EXPECT_EQ(w->x, kid->x);
  EXPECT_EQ(w->y, kid->y);
}

// A dot every 11 steps from the right edge moving left at 3 to 7 px, 2 to 8 px
// square; carried outside the stage it is gone at the room's start.
TEST_F(GlentObjects, DotsDriftLeftAndStayInTheStage) {
  begin({}, false);
  auto* sp = instance_create<objGlentDotSpawner>(0, 0);
  int made = 0;
  for (int s = 1; s <= 33; ++s) {
    const size_t before = instances_of(objGlentDot1::kIndex).size();
    sp->ev_step();
    if (instances_of(objGlentDot1::kIndex).size() > before) {
      ++made;
      EXPECT_EQ(s % 11, 0) << s;
      auto* d = static_cast<objGlentDot1*>(instances_of(objGlentDot1::kIndex).back());
      EXPECT_EQ(d->x, 800);
      EXPECT_TRUE(d->hspeed >= -7 && d->hspeed <= -3);
      EXPECT_TRUE(d->image_xscale >= 0.25 && d->image_xscale <= 1);
      EXPECT_EQ(d->image_yscale, d->image_xscale);
    }
  }
  EXPECT_EQ(made, 3);
  auto* d = first<objGlentDot1>();
  d->ev_room_start();  // the test room is no room of the stage
  EXPECT_TRUE(d->destroyed());
}

// The warps go "to the next room", but the room table keeps rGlent7 beside
// rGlent1: the chain must still run 1 to 7 and end there.
TEST_F(GlentObjects, ChainRunsOneToSeven) {
  const int chain[] = {rGlent1, rGlent2, rGlent3, rGlent4, rGlent5, rGlent6, rGlent7};
  for (int i = 0; i + 1 < 7; ++i) EXPECT_EQ(glent::nextRoom(chain[i]), chain[i + 1]) << i;
  EXPECT_EQ(glent::nextRoom(rGlent7), -1);
  EXPECT_EQ(glent::nextRoom(room_get_index("rTavloStage1")), -1);  // other stages keep the table's order
}

}  // namespace
