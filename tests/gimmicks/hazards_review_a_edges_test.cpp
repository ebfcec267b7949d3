// Edge cases of the killers, traps, thwomp and the touch objects, run through the
// engine's own steps and collision events.
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "assets/ids/hazards.h"
#include "assets/ids/player.h"
#include "assets/rooms.h"
#include "engine/audio/audio.h"
#include "gimmicks/field_gravity.h"
#include "gimmicks/field_refreshers.h"
#include "gimmicks/field_stars.h"
#include "gimmicks/field_water.h"
#include "gimmicks/hazard_cherries.h"
#include "gimmicks/hazard_jumpspikes.h"
#include "gimmicks/hazard_lasers.h"
#include "gimmicks/hazard_spikes.h"
#include "gimmicks/hazard_thwomp.h"
#include "gimmicks/hazard_togglespikes.h"
#include "gimmicks/hazard_triggers.h"
#include "gimmicks/objBlock.h"
#include "hazards_fixture.h"
#include "player/objPlayer.h"
#include "player/player.h"

namespace {

using namespace engine;

template <class T>
void at(RoomDef& r) {
  r.place<T>(64, 64);
}

// Stretched over the Kid at 400,300 and well around him.
template <class T>
void big(RoomDef& r) {
  Placement& p = r.place<T>(352, 256);
  p.xscale = 4;
  p.yscale = 4;
}

template <class T>
void at320(RoomDef& r) {
  r.place<T>(320, 320);
}

template <class T>
Instance* make320() {
  return hz::make<T>(320, 320);
}

class ReviewAKillers : public hz::Test {};

// The castle stage's rooms restyle spikes at creation; creation code runs after
// and wins; elsewhere the object's own sprite stays.
TEST_F(ReviewAKillers, ThemeSpritesByRoom) {
  struct Case {
    const char* room;
    std::function<void(RoomDef&)> place;
    int want;
  };
  std::vector<Case> cases = {
      {"DAVOKRed3", at<objMiniLeft>, sprRedMiniLeft},
      {"rHzTest", at<objMiniLeft>, sprMiniLeft},
      {"DAVOKRed1", at<objSpikeUp>, sprRedUp},
      {"DAVOKRed5", at<objSpikeDown>, sprRedDown},
      {"DAVOKRed6", at<objSpikeDown>, sprSpikeDown},
      {"DAVOKGray2", at<objMiniRight>, sprGrayMiniRight},
      {"DAVOKGray5", at<objSpikeLeft>, sprGrayLeft},
      {"DAVOKGray2", at<objJumpSpike_RightIn>, sprSpikeRight},  // jump spikes have no gray look
      {"DAVOKRed2", at<objJumpSpike_UpIn>, sprRedUp},
      {"DAVOKRed2", at<objJumpSpike_LeftOut>, sprRedLeft},
      {"DAVOKRed3",
       [](RoomDef& r) { r.place<objMiniLeft>(64, 64, [](objMiniLeft& s) { s.sprite_index = sprSpikeUp; }); },
       sprSpikeUp},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.room);
    hz::start(c.place, c.room);
    Instance* s = instance_find<objPlayerKiller>(0);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->sprite_index, c.want);
    fx::reset();
  }
}

// The item room gives every plain spike its item look, but of the jump spikes
// only the two pointing up.
TEST_F(ReviewAKillers, ItemAndGrayRoomsOfTheTable) {
  struct Case {
    const char* room;
    Instance* (*make)();
    int want;
  };
  std::vector<Case> cases = {
      {"DAVOKItem", make320<objSpikeUp>, sprItemUp},
      {"DAVOKItem", make320<objMiniDown>, sprItemMiniDown},
      {"DAVOKItem", make320<objSpikeRight>, sprItemRight},
      {"DAVOKItem", make320<objJumpSpike_UpOut>, sprItemUp},
      {"DAVOKItem", make320<objJumpSpike_UpIn>, sprItemUp},
      {"DAVOKItem", make320<objJumpSpike_RightIn>, sprSpikeRight},
      {"DAVOKItem", make320<objJumpSpike_DownIn>, sprSpikeDown},
      {"DAVOKGray1", make320<objSpikeUp>, sprGrayUp},
      {"DAVOKGray1", make320<objMiniLeft>, sprGrayMiniLeft},
      {"DAVOKGray1", make320<objJumpSpike_UpIn>, sprSpikeUp},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.room);
    global = Globals{};
    ASSERT_TRUE(fx::start(room_get_index(c.room)));
    EXPECT_EQ(c.make()->sprite_index, c.want);
    fx::reset();
  }
}

// The cherry's two frames carry their own stalk: pixels that only one frame has.
TEST_F(ReviewAKillers, CherryKillsThroughTheMaskOfItsCurrentFrame) {
  struct Case {
    int frame;
    int px, py;  // image pixel
    bool hit;
  };
  std::vector<Case> cases = {
      {0, 16, 1, true}, {0, 19, 1, false}, {1, 16, 1, false}, {1, 19, 1, true},
      {0, 0, 0, false}, {1, 0, 0, false},  {0, 2, 16, true},  {0, 1, 16, false},
      {1, 17, 16, false}, {1, 16, 16, true}, {0, 9, 23, true}, {0, 10, 23, false},
  };
  hz::start();
  auto* c = hz::make<objCherry>(320, 320);
  for (const Case& k : cases) {
    SCOPED_TRACE("frame " + std::to_string(k.frame) + " pixel " + std::to_string(k.px) + "," + std::to_string(k.py));
    c->image_index = k.frame;
    // Origin 10,12: image pixel (i, j) is room pixel (310 + i, 308 + j).
    EXPECT_EQ(collision_point(310 + k.px, 308 + k.py, objPlayerKiller::kIndex, true, false) != nullptr, k.hit);
  }
}

// Every other killer with a spike or cherry look collides exactly like the
// template of that look, pixel for pixel (cherries on both frames).
TEST_F(ReviewAKillers, KillersCollideLikeTheirTemplates) {
  struct Case {
    const char* name;
    Instance* (*kind)();
    Instance* (*templ)();
  };
  std::vector<Case> cases = {
      {"trap up", make320<objSpikeTriggerUp>, make320<objSpikeUp>},
      {"trap right", make320<objSpikeTriggerRight>, make320<objSpikeRight>},
      {"trap left", make320<objSpikeTriggerLeft>, make320<objSpikeLeft>},
      {"trap down", make320<objSpikeTriggerDown>, make320<objSpikeDown>},
      {"jump spike up out", make320<objJumpSpike_UpOut>, make320<objSpikeUp>},
      {"jump spike up in", make320<objJumpSpike_UpIn>, make320<objSpikeUp>},
      {"jump spike right out", make320<objJumpSpike_RightOut>, make320<objSpikeRight>},
      {"jump spike right in", make320<objJumpSpike_RightIn>, make320<objSpikeRight>},
      {"jump spike left out", make320<objJumpSpike_LeftOut>, make320<objSpikeLeft>},
      {"jump spike left in", make320<objJumpSpike_LeftIn>, make320<objSpikeLeft>},
      {"jump spike down out", make320<objJumpSpikeDownOut>, make320<objSpikeDown>},
      {"jump spike down in", make320<objJumpSpike_DownIn>, make320<objSpikeDown>},
      {"trap cherry", make320<objCherryTrigger>, make320<objCherry>},
      {"cherry that outlives the room", make320<objCherryNotDestroyOutsideRoom>, make320<objCherry>},
      {"bouncing cherry", make320<objCherryBounce>, make320<objCherry>},
  };
  auto grid = [](Instance* k) {
    std::vector<bool> g;
    for (int frame = 0; frame < 2; ++frame) {
      k->image_index = frame;
      for (int y = 300; y < 356; ++y)
        for (int x = 300; x < 356; ++x) g.push_back(collision_point(x, y, k->id, true, false) != nullptr);
    }
    return g;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    hz::start();
    Instance* k = c.kind();
    EXPECT_TRUE(k->is<objPlayerKiller>());
    std::vector<bool> got = grid(k);
    k->instance_destroy();
    Instance* t = c.templ();
    std::vector<bool> want = grid(t);
    EXPECT_EQ(got, want);
    fx::reset();
  }
}

// Killers without a sprite have no mask and meet nothing.
TEST_F(ReviewAKillers, SpritelessMembersAreHarmless) {
  hz::start();
  auto* kid = hz::make<objPlayer>(330, 330);
  hz::make<objKillerTrigger>(320, 320);
  hz::make<objJumpSpike>(330, 330);
  hz::make<objPlayerKiller>(600, 600)->sprite_index = -1;
  EXPECT_FALSE(place_meeting(*kid, kid->x, kid->y, objPlayerKiller::kIndex));
  EXPECT_FALSE(place_meeting(*kid, 610, 610, objPlayerKiller::kIndex));
}

class ReviewAThwomp : public hz::Test {};

// Watching: the Kid's x strictly inside (x - 48, x + 96). Dropping: x within the
// 48-pixel width, edges included, below the bottom edge and on the same screen row.
TEST_F(ReviewAThwomp, WatchAndDropBoundaries) {
  struct Case {
    double tx, ty, kx, ky;
    double frame;
    bool drops;
  };
  std::vector<Case> cases = {
      {400, 100, 352, 300, 0, false}, {400, 100, 353, 300, 1, false}, {400, 100, 399, 300, 1, false},
      {400, 100, 400, 300, 2, true},  {400, 100, 448, 300, 2, true},  {400, 100, 449, 300, 1, false},
      {400, 100, 495, 300, 1, false}, {400, 100, 496, 300, 0, false}, {400, 100, 424, 164, 1, false},
      {400, 100, 424, 165, 2, true},  {400, 100, 424, 20, 1, false},  {400, 500, 424, 620, 1, false},
      {400, 620, 424, 700, 2, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("thwomp " + std::to_string(int(c.ty)) + ", Kid " + std::to_string(int(c.kx)) + "," +
                 std::to_string(int(c.ky)));
    hz::start([&](RoomDef& r) {
      r.height = 1216;
      r.place<objThwomp>(c.tx, c.ty);
      r.place<objPlayer>(c.kx, c.ky);
    });
    global.noDeath = 1;  // a Kid touching it would restart the room
    fx::step();
    auto* t = first<objThwomp>();
    EXPECT_EQ(t->image_index, c.frame);
    EXPECT_EQ(t->idle, c.drops ? 0 : 1);
    EXPECT_EQ(t->gravity, c.drops ? 0.4 : 0);
    fx::reset();
  }
}

// Falling, landing, resting 50 steps, rising at 3 a step back to exactly its
// start; with the Kid still below, it drops again before reaching the top.
TEST_F(ReviewAThwomp, CycleAndDropAgainWhileRising) {
  for (bool kid_stays : {false, true}) {
    SCOPED_TRACE(kid_stays ? "Kid stays below" : "Kid leaves");
    hz::start([](RoomDef& r) {
      for (int i = 0; i < 25; ++i) r.place<objBlock>(i * 32, 352);
      r.place<objThwomp>(176, 188);
      r.place<objPlayer>(200, 343);
    });
    global.noDeath = 1;
    auto* t = first<objThwomp>();
    auto* kid = first<objPlayer>();
    fx::step();
    ASSERT_EQ(t->idle, 0);
    int fall = 0;
    while (t->gravity > 0 && fall < 100) {
      fx::step();
      ++fall;
    }
    EXPECT_EQ(t->bbox_bottom(), 351);  // in contact with the floor
    EXPECT_EQ(t->vspeed, 0);
    EXPECT_EQ(t->alarm[0], 50);
    double landed = t->y;
    if (!kid_stays) kid->x = 600;
    fx::step(49);
    EXPECT_EQ(t->y, landed);
    EXPECT_EQ(t->idle, 0);
    fx::step();
    EXPECT_EQ(t->idle, 1);
    EXPECT_EQ(t->vspeed, -3);
    double lowest = t->y;
    bool dropped = false, overshot = false;
    for (int i = 0; i < 60 && !dropped; ++i) {
      fx::step();
      if (t->idle < 0.5) dropped = true;
      if (t->y < 188) overshot = true;
      lowest = engine::min(lowest, t->y);
    }
    if (kid_stays) {
      EXPECT_TRUE(dropped);
      EXPECT_GT(lowest, 188);
    } else {
      EXPECT_FALSE(dropped);
      EXPECT_TRUE(overshot);
      EXPECT_GT(lowest, 188 - 3);
      EXPECT_EQ(t->y, 188);
      EXPECT_EQ(t->vspeed, 0);
    }
    fx::reset();
  }
}

class ReviewATouch : public hz::Test {};

// Each touch object put on a Kid in mid-air (at 400,300, standing still) for one
// step of the engine: what it leaves on him.
TEST_F(ReviewATouch, EachObjectChangesTheKidAsItShould) {
  struct Want {
    double numJumps, djump, vspeed, gravity, grav;
  };
  struct Case {
    const char* what;
    std::function<void(RoomDef&)> place;
    double numJumps, djump, vspeed;  // the Kid before the step
    Want want;
    double grav = 1;  // before the step
  };
  std::vector<Case> cases = {
      {"nothing", [](RoomDef&) {}, 2, 0, 0, {2, 0, 0.4, 0.4, 1}},
      {"single star", [](RoomDef& r) { r.place<objSingleJumpStar>(400, 300); }, 2, 1, 0, {1, 1, 0.4, 0.4, 1}},
      {"double star", [](RoomDef& r) { r.place<objDoubleJumpStar>(400, 300); }, 3, 0.5, 0, {2, 0, 0.4, 0.4, 1}},
      {"triple star", [](RoomDef& r) { r.place<objTripleJumpStar>(400, 300); }, 2, 0, 0, {3, 0.5, 0.4, 0.4, 1}},
      {"touch refresher", [](RoomDef& r) { r.place<objJumpRefresher>(400, 300); }, 2, 0, 0, {2, 1, 0.4, 0.4, 1}},
      {"touch refresher, three jumps", [](RoomDef& r) { r.place<objJumpRefresher>(400, 300); }, 3, 0, 0,
       {3, 0.5, 0.4, 0.4, 1}},
      {"block refresher", [](RoomDef& r) { r.place<objBlockRefresher>(384, 288); }, 2, 0, 0, {2, 1, 0.4, 0.4, 1}},
      {"booster", [](RoomDef& r) { r.place<objBoosterBlock>(384, 296); }, 2, 0, 0, {2, 0, -8.5, 0.4, 1}},
      {"gravity up", [](RoomDef& r) { r.place<objGravityUp>(384, 288); }, 2, 0, 3, {2, 1, 0, -0.4, -1}},
      {"gravity down", [](RoomDef& r) { r.place<objGravityDown>(384, 288); }, 2, 0, -3, {2, 1, 0, 0.4, 1}, -1},
      {"flip block up", [](RoomDef& r) { r.place<objFlipBlockUp>(384, 288); }, 2, 0, 3, {2, 0, 0, -0.4, -1}},
      {"flip block down", [](RoomDef& r) { r.place<objFlipBlockDown>(384, 288); }, 2, 0, -3, {2, 0, 0, 0.4, 1}, -1},
      {"water", big<objWater>, 2, 0, 8, {2, 1, 2, 0.4, 1}},
      {"water rising", big<objWater>, 2, 0, -6, {2, 1, -5.6, 0.4, 1}},
      {"water 2", big<objWater2>, 2, 0, 8, {2, 0, 2, 0.4, 1}},
      {"water 2, slow fall", big<objWater2>, 2, 0, 1, {2, 0, 1.4, 0.4, 1}},
      {"water 3", big<objWater3>, 2, 0, 8, {2, 1, 2, 0.4, 1}},
      {"low gravity", big<objLowGravityField>, 2, 0, 0, {2, 0, 0.2, 0.2, 1}},
      {"high gravity", big<objHighGravityField>, 2, 0, 0, {2, 0, 0.7, 0.7, 1}},
      {"magnet", big<objMagnetField>, 2, 0, 0, {2, 1, 0.4 - 0.71, 0.4, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    hz::start([&](RoomDef& r) {
      r.place<objPlayer>(400, 300);
      c.place(r);
    });
    global.grav = c.grav;
    auto* kid = first<objPlayer>();
    kid->numJumps = c.numJumps;
    kid->djump = c.djump;
    kid->vspeed = c.vspeed;
    fx::step();
    ASSERT_EQ(first<objPlayer>(), kid);
    EXPECT_EQ(kid->numJumps, c.want.numJumps);
    EXPECT_NEAR(kid->djump, c.want.djump, 1e-9);
    EXPECT_NEAR(kid->vspeed, c.want.vspeed, 1e-9);
    EXPECT_NEAR(kid->gravity, c.want.gravity, 1e-9);
    EXPECT_EQ(global.grav, c.want.grav);
    fx::reset();
  }
}

// Under flipped gravity the fields and the booster turn with it.
TEST_F(ReviewATouch, FlippedGravity) {
  struct Case {
    const char* what;
    std::function<void(RoomDef&)> place;
    double vspeed;  // before
    double wantV, wantGravity;
  };
  std::vector<Case> cases = {
      {"low gravity", big<objLowGravityField>, 0, -0.2, -0.2},
      {"high gravity", big<objHighGravityField>, 0, -0.7, -0.7},
      {"magnet", big<objMagnetField>, 0, -0.4 - 0.71, -0.4},
      {"water 2", big<objWater2>, -8, -2, -0.4},
      {"water 2, rising", big<objWater2>, 6, 5.6, -0.4},
      {"booster", [](RoomDef& r) { r.place<objBoosterBlock>(384, 296); }, 0, 8.5, -0.4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    hz::start([&](RoomDef& r) {
      r.place<objPlayer>(400, 300);
      c.place(r);
    });
    global.grav = -1;
    auto* kid = first<objPlayer>();
    kid->jump = -8.5;
    kid->jump2 = -7;
    kid->vspeed = c.vspeed;
    fx::step();
    EXPECT_NEAR(kid->vspeed, c.wantV, 1e-9);
    EXPECT_NEAR(kid->gravity, c.wantGravity, 1e-9);
    fx::reset();
  }
}

// Jumping inside each water: which jump he gets and what is left of his air jump.
TEST_F(ReviewATouch, JumpsInWater) {
  struct Case {
    const char* what;
    std::function<void(RoomDef&)> place;
    double numJumps, djump;
    double wantV, wantDjump;
    int sound;  // -1: no jump
  };
  std::vector<Case> cases = {
      {"water: a full jump", big<objWater>, 2, 0, -8.5 + 0.4, 1, sndJump},
      {"water 2: an air jump without one left", big<objWater2>, 2, 0, -7 + 0.4, 0, sndDJump},
      {"water 2, one jump only", big<objWater2>, 1, 1, 0.4, 1, -1},
      {"water 3: the air jump stays", big<objWater3>, 2, 0, -7 + 0.4, 1, sndDJump},
      {"no water, air jump spent", [](RoomDef&) {}, 2, 0, 0.4, 0, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    hz::start([&](RoomDef& r) {
      r.place<objPlayer>(400, 300);
      c.place(r);
    });
    auto* kid = first<objPlayer>();
    kid->numJumps = c.numJumps;
    kid->djump = c.djump;
    kid->vspeed = 0;
    keyboard_key_press(global.jumpButton[0]);
    fx::step();
    keyboard_key_release(global.jumpButton[0]);
    EXPECT_NEAR(kid->vspeed, c.wantV, 1e-9);
    EXPECT_NEAR(kid->djump, c.wantDjump, 1e-9);
    // The jump's own sound and no other; none at all when he cannot jump.
    for (int snd : {sndJump, sndDJump}) EXPECT_EQ(audio_is_playing(snd), snd == c.sound) << "sound " << snd;
    fx::reset();
  }
}

// The Kid's bullet refreshes through the shoot refreshers it reaches, from
// either side, once per refresher; it flies on.
TEST_F(ReviewATouch, BulletsReachShootRefreshers) {
  struct Case {
    const char* what;
    bool left_sprite;
    double from_x, hspeed;
  };
  std::vector<Case> cases = {
      {"right-facing, from the left", false, 240, 16},
      {"right-facing, from the right", false, 380, -16},
      {"left-facing, from the left", true, 240, 16},
      {"left-facing, from the right", true, 380, -16},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    hz::start([&](RoomDef& r) {
      r.place<objPlayer>(100, 100);
      if (c.left_sprite)
        r.place<objShootRefresherL>(300, 300);
      else
        r.place<objShootRefresherR>(300, 300);
    });
    auto* kid = first<objPlayer>();
    auto* ref = instance_find<objShootRefresher>(0);
    kid->djump = 0;
    auto* b = hz::make<objBullet>(c.from_x, 316);
    b->hspeed = c.hspeed;
    fx::step(8);
    EXPECT_EQ(kid->djump, 1);
    EXPECT_EQ(ref->image_index, 1);
    EXPECT_TRUE(instance_exists<objBullet>());
    kid->djump = 0;
    hz::make<objBullet>(c.from_x, 316)->hspeed = c.hspeed;
    fx::step(8);
    EXPECT_EQ(kid->djump, 0);
    fx::reset();
  }
}

// The star stage's swap slides a Kid who grows back inside a wall towards its
// own line, a pixel at a time; elsewhere he stays where he is.
TEST_F(ReviewATouch, SmallKidSwapSlidesOutOfWalls) {
  struct Case {
    const char* what;
    bool star_room;
    double swap_x, kid_x, want_x;
  };
  std::vector<Case> cases = {
      {"5 pixels deep, swap to the right", true, 150, 132, 137},
      {"reaches the swap's line still inside", true, 134, 132, 134},
      {"10 pixels into a wall on the right, swap to the left", true, 60, 104, 94},
      {"not in a wall", true, 150, 200, 200},
      {"another room", false, 150, 132, 132},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    global = Globals{};
    if (c.star_room) {
      ASSERT_TRUE(fx::start(rStarLevel1));
      // Only the star room's rule is wanted here, not its laid-out walls.
      for (Instance* b : instances_of(objBlock::kIndex)) b->instance_destroy();
    } else {
      hz::start();
    }
    hz::make<objBlock>(100, 300);
    global.dotkid = 1;
    auto* kid = hz::make<objPlayer>(c.kid_x, 316);
    scrSetPlayerMask(*kid);
    auto* swap = hz::make<objDotkidSwap>(c.swap_x, 316);
    swap->col_objPlayer(*kid);
    EXPECT_EQ(global.dotkid, 0);
    EXPECT_EQ(kid->x, c.want_x);
    EXPECT_TRUE(swap->destroyed());
    fx::reset();
  }
}

// A flip moves the Kid 4 pixels towards the new floor, unless he is small.
TEST_F(ReviewATouch, GravityFlipShiftsOnlyTheBigKid) {
  for (double dot : {0.0, 1.0}) {
    SCOPED_TRACE(dot);
    hz::start();
    global.dotkid = dot;
    auto* kid = hz::make<objPlayer>(400, 300);
    scrSetPlayerMask(*kid);
    hz::make<objGravityUp>(0, 0)->col_objPlayer(*kid);
    EXPECT_EQ(global.grav, -1);
    EXPECT_EQ(kid->y, dot > 0.5 ? 300 : 296);
    EXPECT_EQ(kid->mask_index, dot > 0.5 ? sprPlayerMaskDot : sprPlayerMaskFlip);
    fx::reset();
  }
}

// Flip-on-jump: the room's marker turns the jump on the ground into a flip;
// every jump the scripts start, and only those, slides the jump spikes.
TEST_F(ReviewATouch, FlipOnJumpAndJumpSpikes) {
  struct Case {
    const char* what;
    bool marker, on_floor;
    double wantGrav;
    bool spikeMoves;
  };
  std::vector<Case> cases = {
      {"marker, on the floor", true, true, -1, true},
      {"marker, in the air", true, false, 1, false},
      {"no marker, on the floor", false, true, 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    hz::start([&](RoomDef& r) {
      for (int i = 0; i < 25; ++i) r.place<objBlock>(i * 32, 352);
      r.place<objPlayer>(200, c.on_floor ? 343 : 200);
      r.place<objJumpSpike_UpIn>(600, 320);
      if (c.marker) r.place<objRoomStartVPlayer>(0, 0);
    });
    EXPECT_EQ(global.playerV, c.marker ? 1 : 0);
    auto* spike = first<objJumpSpike_UpIn>();
    keyboard_key_press(global.jumpButton[0]);
    fx::step();
    keyboard_key_release(global.jumpButton[0]);
    EXPECT_EQ(global.grav, c.wantGrav);
    EXPECT_EQ(spike->y, c.spikeMoves ? 314 : 320);
    if (c.marker && c.on_floor) {
      EXPECT_LT(first<objPlayer>()->vspeed, -8.5);  // launched towards the new floor
    }
    fx::reset();
  }
}

// Only a jump the Kid really starts slides the jump spikes; the slide then
// clamps exactly at both ends of its range.
TEST_F(ReviewATouch, JumpSpikesFollowRealJumpsOnly) {
  struct Case {
    const char* what;
    bool on_floor;
    double numJumps, djump;
    bool moves;
  };
  std::vector<Case> cases = {
      {"ground jump", true, 2, 1, true},
      {"air jump", false, 2, 1, true},
      {"air jump spent", false, 2, 0, false},
      {"single jump in the air", false, 1, 1, false},
      {"third jump's half", false, 3, 0.5, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    hz::start([&](RoomDef& r) {
      for (int i = 0; i < 25; ++i) r.place<objBlock>(i * 32, 352);
      r.place<objPlayer>(200, c.on_floor ? 343 : 200);
      r.place<objJumpSpike_RightIn>(600, 100);
    });
    auto* kid = first<objPlayer>();
    kid->numJumps = c.numJumps;
    kid->djump = c.djump;
    auto* spike = first<objJumpSpike_RightIn>();
    hz::tap(global.jumpButton[0]);
    EXPECT_EQ(spike->x, c.moves ? 606 : 600);
    fx::reset();
  }
}

TEST_F(ReviewATouch, JumpSpikeSlidesClampAtBothEnds) {
  struct Case {
    const char* what;
    std::vector<int> jump_before;  // steps (from 1) before which a jump starts
    int steps;
    std::vector<double> counts;  // count after each step
  };
  std::vector<Case> cases = {
      {"out and rest", {1}, 7, {6, 12, 18, 24, 30, 32, 32}},
      {"turned back near the end", {1, 6}, 8, {6, 12, 18, 24, 30, 24, 18, 12}},
      {"back from rest at 32", {1, 7}, 12, {6, 12, 18, 24, 30, 32, 26, 20, 14, 8, 2, 0}},
      {"third jump in a slide back", {1, 7, 9}, 11, {6, 12, 18, 24, 30, 32, 26, 20, 26, 32, 32}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    hz::start();
    auto* s = hz::make<objJumpSpike_UpIn>(64, 320);
    std::vector<double> got;
    for (int i = 1; i <= c.steps; ++i) {
      for (int j : c.jump_before)
        if (j == i) s->event_user(0);
      fx::step();
      got.push_back(s->count);
      EXPECT_EQ(s->y, 320 - s->count);
    }
    EXPECT_EQ(got, c.counts);
    fx::reset();
  }
}

class ReviewATriggers : public hz::Test {};

// Through the engine: a touch sets the entry, traps of that entry fire at their
// next step, others wait; the room start of a new visit clears it again.
TEST_F(ReviewATriggers, TouchSetsTheBoardAndTrapsReact) {
  auto room = [](RoomDef& r) {
    r.place<objFreeTrigger>(384, 288, [](objFreeTrigger& t) { t.trg = 5; });
    r.place<objFreeTrigger>(0, 0, [](objFreeTrigger& t) { t.trg = 5; });  // shares the entry
    r.place<objSpikeTriggerUp>(100, 500, [](objSpikeTriggerUp& t) {
      t.trg = 5;
      t.v = -4;
    });
    r.place<objSpikeTriggerDown>(200, 500, [](objSpikeTriggerDown& t) {
      t.trg = 6;
      t.h = 2;
    });
    r.place<objCherryTrigger>(300, 500, [](objCherryTrigger& t) { t.trg = 5; });
  };
  global = Globals{};
  global.trigger[5] = 1;  // left set by another room: cleared at room start
  int r = fx::room("rHzBoard", [&](RoomDef& d) {
    room(d);
    d.place<objPlayer>(700, 100);
  });
  ASSERT_TRUE(fx::start(r));
  EXPECT_EQ(global.trigger[5], 0);
  fx::step(2);
  auto* up = instance_find<objSpikeTriggerUp>(0);
  auto* down = instance_find<objSpikeTriggerDown>(0);
  auto* cherry = instance_find<objCherryTrigger>(0);
  EXPECT_EQ(up->y, 500);
  auto* kid = first<objPlayer>();
  kid->x = 400;
  kid->y = 300;
  fx::step();  // the touch comes after the traps' step
  EXPECT_EQ(global.trigger[5], 1);
  EXPECT_EQ(up->triggered, 0);
  kid->x = 700;
  kid->y = 100;
  fx::step();
  EXPECT_EQ(up->triggered, 1);
  EXPECT_EQ(up->y, 496);
  EXPECT_EQ(cherry->triggered, 1);
  EXPECT_EQ(cherry->x, 300);
  EXPECT_EQ(cherry->y, 500);
  EXPECT_EQ(down->triggered, 0);
  EXPECT_EQ(down->x, 200);
  fx::step(3);
  EXPECT_EQ(global.trigger[5], 1);  // nothing of the visit clears it
  EXPECT_EQ(up->y, 484);
}

// Only the castle's two rooms let a touch trigger sound and show itself thrown,
// and only while its entry is still clear.
TEST_F(ReviewATriggers, LeversSoundOnceInTheCastleOnly) {
  struct Case {
    const char* room;
    bool castle;
  };
  for (Case c : std::vector<Case>{{"DAVOKRed4", true}, {"DAVOKStartRed", true}, {"DAVOKRed3", false}, {"rHzTest", false}}) {
    SCOPED_TRACE(c.room);
    hz::start(
        [](RoomDef& r) {
          for (double x : {384.0, 600.0})
            r.place<objFreeTrigger>(x, 288, [](objFreeTrigger& t) {
              t.trg = 3;
              t.snd = sndSpikeSwitch;
            });
          r.place<objPlayer>(400, 300);
        },
        c.room);
    auto* a = instance_find<objFreeTrigger>(0);
    auto* b = instance_find<objFreeTrigger>(1);
    auto* kid = first<objPlayer>();
    kid->vspeed = -0.4;
    fx::step();
    EXPECT_EQ(global.trigger[3], 1);
    EXPECT_EQ(a->image_index, c.castle ? 1 : 0);
    EXPECT_EQ(audio_is_playing(sndSpikeSwitch), c.castle);
    audio_stop_all();
    kid->x = 616;
    kid->vspeed = -0.4;
    fx::step();
    EXPECT_EQ(b->image_index, 0);
    EXPECT_FALSE(audio_is_playing(sndSpikeSwitch));
    fx::reset();
  }
}

class ReviewACherryCircle : public hz::Test {};

// Where the room start leaves cherries 0 and 1 (the ring is placed once at the
// placed `t`, which then moves on by `dt`). Centre 400,300, radius 80.
TEST_F(ReviewACherryCircle, EachMotionPlacesTheRing) {
  const double s3 = 80 * std::sqrt(3) / 2, s2 = 80 * std::sqrt(2) / 2;
  struct Case {
    const char* what;
    double motion, numCherries, t;
    double x0, y0, x1, y1;
  };
  std::vector<Case> cases = {
      {"plain ring", 1, 3, 0, 480, 300, 360, 300 - s3},
      {"unknown motion is plain", 7, 3, 0, 480, 300, 360, 300 - s3},
      {"half a turn ahead, two cherries", 1, 2, 0.5, 320, 300, 480, 300},
      {"pulse at full radius", 2, 2, 0.125, 400 + s2, 300 - s2, 400 - s2, 300 + s2},
      {"pulse through the centre", 2, 2, 0.25, 400, 300, 400, 300},
      {"pulse on the other side", 2, 2, 0.375, 400 + s2, 300 + s2, 400 - s2, 300 - s2},
      {"swing, a full turn either way", 3, 2, 0.25, 480, 300, 480, 300},
      {"swing, half a turn", 3, 2, 1.0 / 12, 320, 300, 320, 300},
      {"wobble", 4, 3, 1.0 / 12, 440, 300 - s3, 320, 300},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    hz::start([&](RoomDef& r) {
      r.place<objCherryCircle>(400, 300, [&](objCherryCircle& cc) {
        cc.motion = c.motion;
        cc.numCherries = c.numCherries;
        cc.t = c.t;
      });
    });
    auto* cc = first<objCherryCircle>();
    ASSERT_EQ(cc->cherries.size(), static_cast<size_t>(c.numCherries));
    EXPECT_NEAR(cc->t, c.t + 0.005, 1e-12);
    Instance* a = find_instance(cc->cherries[0]);
    Instance* b = find_instance(cc->cherries[1]);
    ASSERT_TRUE(a && b);
    EXPECT_NEAR(a->x, c.x0, 1e-6);
    EXPECT_NEAR(a->y, c.y0, 1e-6);
    EXPECT_NEAR(b->x, c.x1, 1e-6);
    EXPECT_NEAR(b->y, c.y1, 1e-6);
    EXPECT_EQ(a->depth, -5);
    EXPECT_EQ(a->sprite_index, sprCherry);
    fx::reset();
  }
}

class ReviewASelfTesters : public hz::Test {};

// Lasers and switcher spikes test the Kid in their end step, with the state and
// mask left by the whole step. The Kid hangs still at (kx, ky).
TEST_F(ReviewASelfTesters, DieOnlyWhileDeadlyAtTheEndOfTheStep) {
  struct Case {
    const char* what;
    std::function<void(RoomDef&)> place;
    double kx, ky;
    bool dies;
  };
  std::vector<Case> cases = {
      {"lit beam, just above", at320<objLaserOnH>, 336, 322, false},
      {"lit beam, top row", at320<objLaserOnH>, 336, 323, true},
      {"lit beam, bottom row", at320<objLaserOnH>, 336, 352, true},
      {"lit beam, just below", at320<objLaserOnH>, 336, 353, false},
      {"dark laser's wider mask", at320<objLaserOffH>, 336, 330, false},
      {"lit vertical beam, left column", at320<objLaserOnV>, 326, 336, true},
      {"lit vertical beam, just left", at320<objLaserOnV>, 325, 336, false},
      {"lit C beam, top row", at320<objCLaserOnH>, 336, 322, true},
      {"lit C beam, just above", at320<objCLaserOnH>, 336, 321, false},
      {"lit beam darkened by a switch touched this step",
       [](RoomDef& r) {
         at320<objLaserOnH>(r);
         r.place<objLaserSwitch>(320, 320);
       },
       336, 336, false},
      {"dark laser lit by a switch touched this step",
       [](RoomDef& r) {
         at320<objLaserOffH>(r);
         r.place<objLaserSwitch>(320, 320);
       },
       336, 336, true},
      {"ceiling switch leaves classic lasers lit",
       [](RoomDef& r) {
         at320<objLaserOnH>(r);
         r.place<objCLaserSwitch>(320, 320);
       },
       336, 336, true},
      {"harmless green spike", at320<objGreenSpikeUp>, 336, 340, false},
      {"deadly orange spike", at320<objOrangeSpikeUp>, 336, 340, true},
      {"green spike after one switch",
       [](RoomDef& r) {
         at320<objGreenSpikeUp>(r);
         r.place<objSpikeSwitch>(320, 320);
       },
       336, 340, true},
      {"green spike after two switches at once",
       [](RoomDef& r) {
         at320<objGreenSpikeUp>(r);
         r.place<objSpikeSwitch>(320, 320);
         r.place<objSpikeSwitch>(320, 330);
       },
       336, 340, false},
      {"orange spike after two switches at once",
       [](RoomDef& r) {
         at320<objOrangeSpikeUp>(r);
         r.place<objSpikeSwitch>(320, 320);
         r.place<objSpikeSwitch>(320, 330);
       },
       336, 340, true},
      {"deadly toggle spike", at320<objToggleSpike_Up>, 336, 340, true},
      {"harmless toggle spike", at320<objToggleSpike_UpEmpty>, 336, 340, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    hz::start([&](RoomDef& r) {
      c.place(r);
      r.place<objPlayer>(c.kx, c.ky);
    });
    global.gameStarted = 1;
    // Cancels this step's gravity, so the Kid stays where he is.
    first<objPlayer>()->vspeed = -0.4;
    fx::step();
    EXPECT_EQ(!instance_exists<objPlayer>(), c.dies);
    fx::reset();
  }
}

}  // namespace
