// Touch objects that change the Kid's jumps, gravity and speed.
#include <functional>
#include <string>
#include <vector>

#include "assets/ids/hazards.h"
#include "assets/ids/player.h"
#include "gimmicks/field_beams.h"
#include "gimmicks/field_gravity.h"
#include "gimmicks/field_refreshers.h"
#include "gimmicks/field_stars.h"
#include "gimmicks/field_water.h"
#include "gimmicks/field_yoshi.h"
#include "gimmicks/objBlock.h"
#include "hazards_fixture.h"
#include "player/objPlayer.h"

namespace {

using namespace engine;

// A room with a floor along y 352 and the Kid standing on it at x 200.
objPlayer* kid_on_floor(const std::function<void(RoomDef&)>& more = {}) {
  // hz::start replaces `global` with fresh values, so a test that wants other gravity or a started
  // game sets it after this call.
  hz::start([more](RoomDef& r) {
    // 25 blocks of 32 pixels span the whole 800-pixel width, so the Kid has floor under him
    // wherever a test moves him sideways.
    for (int i = 0; i < 25; ++i) r.place<objBlock>(i * 32, 352);
    // His mask reaches 8 pixels below y, so at 343 its lowest row is 351, just above the floor's
    // top at 352.
    r.place<objPlayer>(200, 343);
    if (more) more(r);
  });
  return first<objPlayer>();
}

// Most tests here make an object at (0, 0), far from the Kid, and call its touch handler by hand.
// The room's own collisions then add no second touch.
class JumpStars : public hz::Test {};

TEST_F(JumpStars, SetTheJumpCountAndMendTheAirJump) {
  struct Case {
    int star;  // 1, 2 or 3
    double numJumps, djump;
    double wantJumps, wantDjump;
    bool pulse;
  };
  // Going from 3 jumps to 2 turns a half-used air jump (0.5) into none, while a full one stays 1.
  // Going from 2 to 3 turns 0 into 0.5, since the Kid gains one more jump in the air. A star whose
  // count he already has changes nothing and gives no pulse, as the last two rows show.
  std::vector<Case> cases = {
      {2, 3, 0.5, 2, 0, true}, {2, 3, 1, 2, 1, true},   {3, 2, 0, 3, 0.5, true}, {3, 2, 1, 3, 1, true},
      {1, 2, 1, 1, 1, true},   {2, 1, 0, 2, 0, true},   {2, 2, 0, 2, 0, false},  {3, 3, 0, 3, 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("star " + std::to_string(c.star) + " numJumps " + std::to_string(c.numJumps) + " djump " +
                 std::to_string(c.djump));
    objPlayer* kid = kid_on_floor();
    kid->numJumps = c.numJumps;
    kid->djump = c.djump;
    // The three kinds share this base, so one pointer can read `effect` after the branches.
    objJumpStar* star = nullptr;
    if (c.star == 1) {
      auto* s = hz::make<objSingleJumpStar>(0, 0);
      s->col_objPlayer(*kid);
      star = s;
    } else if (c.star == 2) {
      auto* s = hz::make<objDoubleJumpStar>(0, 0);
      s->col_objPlayer(*kid);
      star = s;
    } else {
      auto* s = hz::make<objTripleJumpStar>(0, 0);
      s->col_objPlayer(*kid);
      star = s;
    }
    EXPECT_EQ(kid->numJumps, c.wantJumps);
    EXPECT_EQ(kid->djump, c.wantDjump);
    EXPECT_EQ(star->effect, c.pulse ? 1 : 0);
    fx::reset();
  }
}

// The draw event is called directly, without steps, so the fade is counted in draws alone. The
// limit of 100 makes a pulse that never ends fail the count of 25 instead of hanging the test.
TEST_F(JumpStars, PulseFadesOverTwentyFiveDraws) {
  hz::start();
  auto* s = hz::make<objTripleJumpStar>(100, 100);
  s->effect = 1;
  int draws = 0;
  while (truth(s->effect) && draws < 100) {
    s->ev_draw();
    ++draws;
  }
  EXPECT_EQ(draws, 25);
  EXPECT_NEAR(s->xs, 2.25, 1e-9);
}

TEST_F(JumpStars, TouchingAStarInTheRoomCountsOnce) {
  objPlayer* kid = kid_on_floor([](RoomDef& r) { r.place<objTripleJumpStar>(200, 336); });
  fx::step();
  EXPECT_EQ(kid->numJumps, 3);
  auto* star = first<objTripleJumpStar>();
  // The Kid still stands in the star, so clearing the pulse by hand shows whether later steps
  // count the touch again. He already has 3 jumps, so it must stay 0.
  star->effect = 0;
  fx::step(3);
  EXPECT_EQ(star->effect, 0);
}

class Refreshers : public hz::Test {};

TEST_F(Refreshers, TouchRefresherGivesTheAirJumpBackAndReturns) {
  struct Case {
    double numJumps, djump, want;
  };
  // With two jumps one touch restores the whole air jump. With three it adds one half, so 0
  // becomes 0.5 and 0.5 becomes 1, and 1 is the ceiling. In the last row the refresher is spent
  // even though the Kid had nothing to gain.
  for (const Case& c : std::vector<Case>{{2, 0, 1}, {3, 0, 0.5}, {3, 0.5, 1}, {3, 1, 1}}) {
    objPlayer* kid = kid_on_floor();
    auto* r = hz::make<objJumpRefresher>(0, 0);
    kid->numJumps = c.numJumps;
    kid->djump = c.djump;
    r->col_objPlayer(*kid);
    EXPECT_EQ(kid->djump, c.want);
    EXPECT_FALSE(r->visible);
    kid->djump = 0;
    r->col_objPlayer(*kid);  // spent: does nothing
    EXPECT_EQ(kid->djump, 0);
    // By default the refresher returns in the 100th step after the touch: still hidden after 99,
    // visible after one more.
    fx::step(99);
    EXPECT_FALSE(r->visible);
    fx::step();
    EXPECT_TRUE(r->visible);
    fx::reset();
  }
}

TEST_F(Refreshers, OneTimeAndQuickRefreshers) {
  objPlayer* kid = kid_on_floor();
  auto* once = hz::make<objBlockRefresher>(0, 0);
  auto* quick = hz::make<objJumpRefresher>(64, 0);
  // The shorter delay is set before the touch that starts the wait; five steps later the refresher
  // is back.
  quick->refreshTime = 5;
  kid->djump = 0;
  once->col_objPlayer(*kid);
  quick->col_objPlayer(*kid);
  fx::step(5);
  EXPECT_TRUE(quick->visible);
  // After 305 steps in all, over three times the default wait of the other kind, the one-time
  // refresher is still spent.
  fx::step(300);
  EXPECT_FALSE(once->visible);
}

TEST_F(Refreshers, TouchRefresherTurnsOverWithGravity) {
  hz::start();
  auto* r = hz::make<objJumpRefresher>(100, 100);
  global.grav = -1;
  // The flip shows only after a step, because changing global.grav does not itself touch the
  // instance.
  fx::step();
  EXPECT_EQ(r->image_yscale, -1);
}

TEST_F(Refreshers, ShootRefresherWorksOncePerVisit) {
  objPlayer* kid = kid_on_floor();
  auto* r = hz::make<objShootRefresherL>(0, 0);
  EXPECT_EQ(r->image_speed, 0);
  kid->djump = 0;
  // The event carries no Kid, unlike the touch handlers, so the refresher has to find him itself.
  // The animation stands still, which lets image_index show the state: frame 1 means spent.
  r->event_user(0);
  EXPECT_EQ(kid->djump, 1);
  EXPECT_EQ(r->image_index, 1);
  kid->djump = 0;
  r->event_user(0);
  EXPECT_EQ(kid->djump, 0);
}

TEST_F(Refreshers, ToggleRefreshersSwitchEachOther) {
  objPlayer* kid = kid_on_floor([](RoomDef& r) {
    r.place<objToggleShootRefresherR>(0, 0);
    // `active` is set as the room is built, so the refresher can already show its off frame when
    // the room starts, before any step.
    r.place<objToggleShootRefresherL>(64, 0, [](objToggleShootRefresherL& t) { t.active = 0; });
  });
  auto* on = first<objToggleShootRefresherR>();
  auto* off = first<objToggleShootRefresherL>();
  EXPECT_EQ(off->image_index, 1);  // shows itself off from the room start
  kid->djump = 0;
  // A refresher that is off neither gives a jump nor switches the others; only a hit on the active
  // one does both.
  off->event_user(0);
  EXPECT_EQ(kid->djump, 0);
  on->event_user(0);
  EXPECT_EQ(kid->djump, 1);
  EXPECT_EQ(on->active, 0);
  EXPECT_EQ(on->image_index, 1);
  EXPECT_EQ(off->active, 1);
  EXPECT_EQ(off->image_index, 0);
  off->event_user(0);
  EXPECT_EQ(on->active, 1);
  EXPECT_EQ(off->active, 0);
}

TEST_F(Refreshers, BoosterThrowsTheKidAwayFromTheFloor) {
  objPlayer* kid = kid_on_floor();
  auto* b = hz::make<objBoosterBlock>(0, 0);
  b->col_objPlayer(*kid);
  EXPECT_EQ(kid->vspeed, -8.5);
  global.grav = -1;
  // Gravity is turned by hand here, without an arrow to adjust the Kid, so the test also gives him
  // the negative jump that goes with flipped gravity.
  kid->jump = -8.5;
  fx::step();
  EXPECT_EQ(b->sprite_index, sprBoosterBlockFlipped);
  b->col_objPlayer(*kid);
  EXPECT_EQ(kid->vspeed, 8.5);
  global.grav = 1;
  fx::step();
  EXPECT_EQ(b->sprite_index, sprBoosterBlock);
}

class Beams : public hz::Test {};

TEST_F(Beams, EachBeamSetsItsFlagsUntilAnotherChangesThem) {
  struct Case {
    std::string beams;  // r b y p g, in the order touched
    double lowGrav, highGrav, highSpeed, numJumps;
  };
  // Red and blue exclude each other, so the later one wins: "rb" ends with high gravity only.
  // Yellow and purple leave gravity alone, so "byp" keeps high gravity and adds speed and a single
  // jump. Green puts everything back, with two jumps. Repeating red sets the same flag again and
  // does not toggle it.
  std::vector<Case> cases = {
      {"rb", 0, 1, 0, 2}, {"br", 1, 0, 0, 2}, {"byp", 0, 1, 1, 1}, {"rypg", 0, 0, 0, 2}, {"rrrr", 1, 0, 0, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.beams);
    objPlayer* kid = kid_on_floor();
    auto* red = hz::make<objRedBeam>(0, 0);
    auto* blue = hz::make<objBlueBeam>(0, 0);
    auto* yellow = hz::make<objYellowBeam>(0, 0);
    auto* purple = hz::make<objPurpleBeam>(0, 0);
    auto* green = hz::make<objGreenBeam>(0, 0);
    for (char b : c.beams) {
      if (b == 'r') red->col_objPlayer(*kid);
      if (b == 'b') blue->col_objPlayer(*kid);
      if (b == 'y') yellow->col_objPlayer(*kid);
      if (b == 'p') purple->col_objPlayer(*kid);
      if (b == 'g') green->col_objPlayer(*kid);
    }
    EXPECT_EQ(kid->lowGrav, c.lowGrav);
    EXPECT_EQ(kid->highGrav, c.highGrav);
    EXPECT_EQ(kid->highSpeed, c.highSpeed);
    EXPECT_EQ(kid->numJumps, c.numJumps);
    fx::reset();
  }
}

TEST_F(Beams, PurpleTakesAThirdJumpToo) {
  objPlayer* kid = kid_on_floor();
  kid->numJumps = 3;
  hz::make<objPurpleBeam>(0, 0)->col_objPlayer(*kid);
  // Purple sets the count to 1 rather than taking one away, which would leave 2.
  EXPECT_EQ(kid->numJumps, 1);
}

class Waters : public hz::Test {};

TEST_F(Waters, CapTheFallAndGiveJumpsByKind) {
  struct Case {
    const char* water;
    double grav, vspeed, djump;
    double wantV, wantDjump;
  };
  // The cap of 2 applies only along gravity: 9 becomes 2 under normal gravity and -9 becomes -2
  // under flipped. Rising speeds such as -7, or 5 when flipped, pass unchanged, and so does a slow
  // fall of 1.5. objWater2 leaves the air jump spent; the other two restore it.
  std::vector<Case> cases = {
      {"water2", 1, 9, 0, 2, 0},   {"water2", 1, -7, 0, -7, 0}, {"water2", -1, -9, 0, -2, 0},
      {"water2", 1, 1.5, 0, 1.5, 0}, {"water", 1, 9, 0, 2, 1},   {"water3", 1, 9, 0, 2, 1},
      {"water3", -1, 5, 0, 5, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.water) + " grav " + std::to_string(c.grav) + " v " + std::to_string(c.vspeed));
    objPlayer* kid = kid_on_floor();
    global.grav = c.grav;
    kid->vspeed = c.vspeed;
    kid->djump = c.djump;
    std::string w = c.water;
    if (w == "water") hz::make<objWater>(0, 0)->col_objPlayer(*kid);
    if (w == "water2") hz::make<objWater2>(0, 0)->col_objPlayer(*kid);
    if (w == "water3") hz::make<objWater3>(0, 0)->col_objPlayer(*kid);
    EXPECT_EQ(kid->vspeed, c.wantV);
    EXPECT_EQ(kid->djump, c.wantDjump);
    fx::reset();
  }
}

TEST_F(Waters, WaterThreeIsAKindOfWaterTwo) {
  hz::start();
  auto* w3 = hz::make<objWater3>(0, 0);
  // The kinship covers the type, not the whole touch: objWater3 gives the air jump back and its
  // parent does not.
  EXPECT_TRUE(w3->is<objWater2>());
  EXPECT_EQ(w3->depth, -50);
}

TEST_F(Waters, SignShowsItsTextWhileTheKidStaysAtIt) {
  objPlayer* kid = kid_on_floor([](RoomDef& r) {
    r.place<objSign>(192, 320, [](objSign& s) { s.signText = "Hello"; });
  });
  auto* sign = first<objSign>();
  // Standing at the sign is not enough; the text waits for the up button.
  fx::step(2);
  EXPECT_EQ(sign->showText, 0);
  hz::tap(global.upButton[0]);
  EXPECT_EQ(sign->showText, 1);
  // The key is already released, so the text stays up because of the Kid's place, not the button.
  fx::step(3);
  EXPECT_EQ(sign->showText, 1);
  kid->x = 500;
  fx::step();
  EXPECT_EQ(sign->showText, 0);
}

class Flippers : public hz::Test {};

TEST_F(Flippers, GravityArrowsFlipOnlyUnderTheirGravity) {
  objPlayer* kid = kid_on_floor();
  kid->djump = 0;
  kid->vspeed = 3;
  double y0 = kid->y;
  // Gravity is already down, so this arrow must do nothing.
  hz::make<objGravityDown>(0, 0)->col_objPlayer(*kid);
  EXPECT_EQ(global.grav, 1);
  hz::make<objGravityUp>(0, 0)->col_objPlayer(*kid);
  EXPECT_EQ(global.grav, -1);
  EXPECT_EQ(kid->djump, 1);
  EXPECT_EQ(kid->vspeed, 0);
  // The flip also moves the Kid 4 pixels up, towards his new floor, and stops his fall of 3.
  EXPECT_EQ(kid->y, y0 - 4);
  EXPECT_EQ(kid->jump, -8.5);
}

TEST_F(Flippers, FlipBlockKeepsTheAirJumpStateAndIgnoresYoshi) {
  objPlayer* kid = kid_on_floor();
  // While this controller exists the gravity arrow is dead, but the flip blocks below still work.
  hz::make<objYoshiControl>(0, 0);
  kid->djump = 0;
  hz::make<objGravityUp>(0, 0)->col_objPlayer(*kid);
  EXPECT_EQ(global.grav, 1);
  hz::make<objFlipBlockUp>(0, 0)->col_objPlayer(*kid);
  EXPECT_EQ(global.grav, -1);
  EXPECT_EQ(kid->djump, 0);
  // A second touch leaves gravity at -1, so the block sets a direction and does not toggle it.
  hz::make<objFlipBlockUp>(0, 0)->col_objPlayer(*kid);  // already flipped
  EXPECT_EQ(global.grav, -1);
  hz::make<objFlipBlockDown>(0, 0)->col_objPlayer(*kid);
  EXPECT_EQ(global.grav, 1);
}

TEST_F(Flippers, GravityKillBlocksKillUnderOneGravityOnly) {
  struct Case {
    bool up;
    double grav;
    bool dies;
  };
  for (const Case& c : std::vector<Case>{{true, 1, false}, {true, -1, true}, {false, 1, true}, {false, -1, false}}) {
    SCOPED_TRACE(std::string(c.up ? "up" : "down") + " grav " + std::to_string(c.grav));
    objPlayer* kid = kid_on_floor();
    // Before a game is started a death restarts the room, which would bring back a fresh Kid and
    // hide the kill from the check below.
    global.gameStarted = 1;
    global.grav = c.grav;
    if (c.up)
      hz::make<objKidBlockUp>(0, 0)->col_objPlayer(*kid);
    else
      hz::make<objKidBlockDown>(0, 0)->col_objPlayer(*kid);
    EXPECT_EQ(instance_exists<objPlayer>(), !c.dies);
    fx::reset();
  }
}

TEST_F(Flippers, FlipOnJumpMarkerAndCoins) {
  // The marker acts at room start, so the mode is on before any step runs.
  objPlayer* kid = kid_on_floor([](RoomDef& r) { r.place<objRoomStartVPlayer>(0, 0); });
  EXPECT_EQ(global.playerV, 1);
  auto* a = hz::make<objVCoinA>(0, 0);
  auto* b = hz::make<objVCoinB>(64, 0);
  EXPECT_EQ(a->image_speed, 0.15);
  // Coin A turns the mode on and coin B turns it off. A coin is used up only when it changes the
  // mode, so A survives this touch and is spent after B has cleared it.
  a->col_objPlayer(*kid);
  EXPECT_FALSE(a->destroyed());  // the mode is already on: it waits
  b->col_objPlayer(*kid);
  EXPECT_EQ(global.playerV, 0);
  EXPECT_TRUE(b->destroyed());
  a->col_objPlayer(*kid);
  EXPECT_EQ(global.playerV, 1);
  EXPECT_TRUE(a->destroyed());
}

TEST_F(Flippers, SmallKidSwapAndMarker) {
  objPlayer* kid = kid_on_floor();
  auto* s1 = hz::make<objDotkidSwap>(0, 0);
  s1->col_objPlayer(*kid);
  EXPECT_EQ(global.dotkid, 1);
  EXPECT_EQ(kid->mask_index, sprPlayerMaskDot);
  EXPECT_TRUE(s1->destroyed());
  // The same kind of object swaps both ways: the first made the Kid small, this one restores his
  // size. His mask has to change together with the flag.
  hz::make<objDotkidSwap>(0, 0)->col_objPlayer(*kid);
  EXPECT_EQ(global.dotkid, 0);
  EXPECT_EQ(kid->mask_index, sprPlayerMask);
  fx::reset();
  // The Kid from before the reset is gone, so the pointer is taken again from the new room.
  kid = kid_on_floor([](RoomDef& r) { r.place<objRoomStartDotkid>(0, 0); });
  EXPECT_EQ(global.dotkid, 1);
  EXPECT_EQ(kid->mask_index, sprPlayerMaskDot);
}

}  // namespace

namespace {

class FieldsOnTheKid : public hz::Test {};

// The Kid tests the fields at his own position every step; these cases check
// that he finds them and that the stronger field wins.
TEST_F(FieldsOnTheKid, GravityAndSpeedWhileOverlapping) {
  struct Case {
    const char* what;
    std::function<void(RoomDef&)> place;
    double gravity, maxSpeed;
  };
  // Without a field the Kid has gravity 0.4 and top speed 3. Where both kinds overlap, high
  // gravity (0.7) beats low (0.2), but low speed (1) beats high (6).
  std::vector<Case> cases = {
      {"none", [](RoomDef&) {}, 0.4, 3},
      {"low gravity", [](RoomDef& r) { r.place<objLowGravityField>(192, 320); }, 0.2, 3},
      {"low and high gravity",
       [](RoomDef& r) {
         r.place<objLowGravityField>(192, 320);
         r.place<objHighGravityField>(192, 320);
       },
       0.7, 3},
      {"high speed", [](RoomDef& r) { r.place<objHighSpeedField>(192, 320); }, 0.4, 6},
      {"low and high speed",
       [](RoomDef& r) {
         r.place<objHighSpeedField>(192, 320);
         r.place<objLowSpeedField>(192, 320);
       },
       0.4, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    objPlayer* kid = kid_on_floor(c.place);
    // The Kid takes the field's values in his own step, so one must pass before they can be read.
    fx::step();
    EXPECT_NEAR(kid->gravity, c.gravity, 1e-9);
    EXPECT_EQ(kid->maxSpeed, c.maxSpeed);
    fx::reset();
  }
}

TEST_F(FieldsOnTheKid, MagnetPullsUpAndKeepsTheAirJump) {
  objPlayer* kid = kid_on_floor([](RoomDef& r) {
    Placement& p = r.place<objMagnetField>(160, 0);
    p.yscale = 12.67;
  });
  // Lifting him to y 200 takes him off the floor, so neither the speed nor the air jump can come
  // from standing on it.
  kid->y = 200;
  kid->vspeed = 0;
  kid->djump = 0;
  fx::step();
  // One step adds gravity's 0.4 and the magnet's pull of -0.71, leaving -0.31: he already rises in
  // the first step.
  EXPECT_NEAR(kid->vspeed, 0.4 - 0.71, 1e-9);
  EXPECT_EQ(kid->djump, 1);
}

}  // namespace
