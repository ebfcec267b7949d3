// The final stage's gimmicks on small rooms: the capture bubble, void and troll
// blocks, moving obstacles, platforms, dark voids and the box with its key.
#include <cmath>

#include "assets/ids/final_gimmicks.h"
#include "engine/gfx/internal.h"
#include "final/gimmicks/box.h"
#include "final/gimmicks/bubble.h"
#include "final/gimmicks/dark_voids.h"
#include "final/gimmicks/hidden_blocks.h"
#include "final/gimmicks/obstacles.h"
#include "final/gimmicks/platforms.h"
#include "frame/globals.h"
#include "gimmicks/objBlock.h"
#include "gimmicks/objPlayerKiller.h"
#include "player/objPlayer.h"
#include "star/camera.h"
#include "tests/game_fixture.h"

using namespace engine;

namespace {

constexpr int kRight = 39, kLeft = 37, kDown = 40, kJump = 16;

class FinalGimmicks : public gamefx::GameTest {
 protected:
  FinalGimmicks() : GameTest("final_gimmicks") {}
  void startRoom(const std::function<void(RoomDef&)>& setup, double w = 1600, double h = 608) {
    global.gameStarted = 1;
    int r = fx::room("rGimmicksTest", [setup, w, h](RoomDef& d) {
      d.width = w;
      d.height = h;
      setup(d);
    });
    ASSERT_TRUE(fx::start(r));
  }
  // A frozen Kid standing where he is put, on a long floor unless `floor` is off
  // (a Kid in a bubble is held by the bubble).
  objPlayer* kidAt(double x, double y, bool floor = true) {
    if (floor) instance_create<objBlock>(x - 3200, y + 9)->image_xscale = 200;
    auto* k = instance_create<objPlayer>(x, y);
    k->frozen = 1;
    return k;
  }
  // Moves the Kid sideways until his box is `gap` pixels left of the block at
  // `other` (a 32-pixel block with its origin at its top left corner). The Kid
  // takes his own mask in his first step, so one step is made first.
  void kidGap(objPlayer& k, const Instance& other, double gap) {
    fx::step();
    k.x += other.x - gap - (k.bbox_right() + 1);
  }
  template <class T>
  T* only() {
    return instance_find<T>(0);
  }
};

// ---- Capture bubble ----------------------------------------------------------

TEST_F(FinalGimmicks, ABubbleSwallowsTheKidAndSteersPerAxisUpToItsCapAndSlowsToExactlyZero) {
  startRoom([](RoomDef&) {});
  auto* b = instance_create<objMirvoBubble>(400, 300);
  auto* k = kidAt(400, 300, false);
  fx::step();
  ASSERT_EQ(b->active, 1);
  EXPECT_FALSE(k->visible);
  EXPECT_EQ(k->frozen, 1);
  EXPECT_EQ(k->djump, 0);
  keyboard_key_press(kRight);
  keyboard_key_press(kDown);
  fx::step(5);
  const double diag = 0.4 * std::cos(M_PI / 4);
  EXPECT_NEAR(b->x_spd, 5 * diag, 1e-9);
  EXPECT_NEAR(b->y_spd, 5 * diag, 1e-9);
  fx::step(30);
  EXPECT_NEAR(b->x_spd, 4.5, 1e-9);
  EXPECT_NEAR(b->y_spd, 4.5, 1e-9);
  keyboard_key_release(kRight);
  keyboard_key_release(kDown);
  fx::step(5);
  EXPECT_NEAR(b->x_spd, 4.5 - 5 * 0.25, 1e-9);
  fx::step(30);
  EXPECT_EQ(b->x_spd, 0);
  EXPECT_EQ(b->y_spd, 0);
  EXPECT_EQ(k->x, b->x);
  EXPECT_EQ(k->y, b->y);
}

TEST_F(FinalGimmicks, ABounceDoublesTheSpeedBackPushesNinePixelsAndTheClampBringsItBack) {
  startRoom([](RoomDef& d) {
    for (int y = 0; y < 608; y += 32) d.place<objBlock>(640, y);
  });
  auto* b = instance_create<objMirvoBubble>(500, 300);
  kidAt(500, 300, false);
  keyboard_key_press(kRight);
  double before_bounce = 0;
  for (int i = 0; i < 200 && b->x_spd >= 0; i++) {
    before_bounce = b->x;
    fx::step();
  }
  ASSERT_NEAR(b->x_spd, -9, 1e-9);
  // The bubble's box (right edge at x + 17) ends up against the wall, less the push.
  EXPECT_NEAR(b->x, 640 - 18 - 9, 1);
  EXPECT_GT(b->x, before_bounce - 10);
  keyboard_key_release(kRight);
  fx::step();
  EXPECT_NEAR(b->x_spd, -4.25, 1e-9);
}

TEST_F(FinalGimmicks, TimingOutCatchesAKidFallingTheWayHisGravityPulls) {
  struct Case {
    const char* name;
    double grav;
    int unused;
    double kid_vspeed;  // the Kid's vspeed just before the bubble's last step
    bool caught;        // his fall is stopped (vspeed 0) and his double jump given back
  };
  const Case cases[] = {
      {"time-out while falling", 1, 0, 3, true},
      {"time-out while rising", 1, 0, -3, false},
      // Under flipped gravity falling is upward: the same catch applies.
      {"time-out, flipped, falling", -1, 0, -3, true},
      {"time-out, flipped, rising", -1, 0, 3, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    startRoom([](RoomDef&) {});
    global.grav = c.grav;
    auto* b = instance_create<objMirvoBubble>(400, 300);
    auto* k = kidAt(400, 300, false);
    k->jump2 = 7 * c.grav;
    double bid = b->id;
    fx::step();
    ASSERT_EQ(b->active, 1);
    while (b->t < b->duration - 1) fx::step();
    ASSERT_TRUE(fx::alive(bid));
    k->vspeed = c.kid_vspeed;
    fx::step();
    EXPECT_FALSE(fx::alive(bid));
    EXPECT_TRUE(k->visible);
    EXPECT_EQ(k->frozen, 0);
    if (c.caught) {
      EXPECT_EQ(k->vspeed, 0);
      EXPECT_EQ(k->djump, 1);
    } else {
      EXPECT_GT(k->vspeed * c.kid_vspeed, 0);  // still on his way, no double jump back
      EXPECT_EQ(k->djump, 0);
    }
    global.grav = 1;
  }
}

TEST_F(FinalGimmicks, JumpingOutIsRefusedBeforeStepTwentyAndThenThrowsTheKidUp) {
  for (int at : {19, 20}) {
    SCOPED_TRACE(at);
    startRoom([](RoomDef&) {});
    auto* b = instance_create<objMirvoBubble>(400, 300);
    auto* k = kidAt(400, 300, false);
    double bid = b->id;
    fx::step();
    while (b->t < at - 1) fx::step();
    press(kJump);  // the press lands at t = at
    if (at < 20) {
      EXPECT_TRUE(fx::alive(bid));
      EXPECT_EQ(k->frozen, 1);
      continue;
    }
    EXPECT_FALSE(fx::alive(bid));
    EXPECT_EQ(k->vspeed, -k->jump2);
    EXPECT_EQ(k->djump, 0);
    EXPECT_EQ(k->frozen, 0);
    EXPECT_TRUE(k->visible);
  }
}

TEST_F(FinalGimmicks, ASecondBubbleTakesTheKidFromTheFirstAndKillersPopOnlyActiveBubbles) {
  startRoom([](RoomDef&) {});
  auto* first = instance_create<objMirvoBubble>(400, 300);
  auto* second = instance_create<objMirvoBubble>(440, 300);
  auto* killer = instance_create<objPlayerKiller>(600, 300);
  killer->sprite_index = sprMirvoBubble;
  auto* idle = instance_create<objMirvoBubble>(600, 300);
  const double idle_id = idle->id;
  kidAt(400, 300, false);
  double first_id = first->id;
  fx::step();
  ASSERT_EQ(first->active, 1);
  keyboard_key_press(kRight);
  for (int i = 0; i < 60 && fx::alive(first_id); i++) fx::step();
  EXPECT_FALSE(fx::alive(first_id));
  EXPECT_EQ(second->active, 1);
  EXPECT_LT(second->t, 5);
  EXPECT_TRUE(fx::alive(idle_id));
  EXPECT_EQ(idle->x, 600);
}

TEST_F(FinalGimmicks, WindIsCappedDecaysOutsideWindAndMovesOnlyACapturedBubble) {
  startRoom([](RoomDef&) {});
  auto* b = instance_create<objMirvoBubble>(400, 300);
  scrMirvoBubbleAddWind(*b, 10, -2);
  fx::step();
  EXPECT_EQ(b->x, 400);  // idle: never moves
  EXPECT_NEAR(b->wind_accel_x, 6 - 0.5, 1e-9);
  EXPECT_NEAR(b->wind_accel_y, -1.5, 1e-9);
  fx::step(20);
  EXPECT_EQ(b->wind_accel_x, 0);
  EXPECT_EQ(b->wind_accel_y, 0);
  // A wall in the wind's way stops that component at once.
  instance_create<objBlock>(440, 280);
  scrMirvoBubbleAddWind(*b, 30, 0);
  fx::step();
  EXPECT_EQ(b->wind_accel_x, 0);
}

TEST_F(FinalGimmicks, TheJumpSignGrowsInAndOutExactlyAndEachStripWorksOnce) {
  startRoom([](RoomDef& d) {
    d.place<objMirvoBubbleJumpSign>(300, 100);
    d.place<objMirvoBubbleActivateSign>(200, 300);
  });
  auto* sign = only<objMirvoBubbleJumpSign>();
  EXPECT_EQ(sign->image_alpha, 0);
  auto* k = kidAt(210, 310);
  fx::step(40);
  EXPECT_FALSE(instance_exists<objMirvoBubbleActivateSign>());
  EXPECT_NEAR(sign->image_alpha, 1, 1e-9);
  EXPECT_NEAR(sign->image_xscale, 2, 1e-9);
  instance_create<objMirvoBubbleDeactivateSign>(200, 300);
  k->x = 210;
  fx::step(41);  // touched in the first step's collisions, after the sign's own step
  EXPECT_FALSE(instance_exists<objMirvoBubbleDeactivateSign>());
  EXPECT_NEAR(sign->image_alpha, 0, 1e-9);
  EXPECT_NEAR(sign->image_yscale, 0, 1e-9);
}

// ---- Void and troll blocks ---------------------------------------------------

TEST_F(FinalGimmicks, AVoidBlockShowsByDistanceAndLightsUpWhenShot) {
  struct Case {
    double gap;
    int frame;
  };
  const Case cases[] = {{0, 0}, {40, 0}, {60, 6}, {80, 9}, {300, 9}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gap);
    startRoom([](RoomDef& d) { d.place<objMirvoVoidBlock>(800, 288); });
    auto* v = only<objMirvoVoidBlock>();
    EXPECT_EQ(v->image_index, 9);
    auto* k = kidAt(700, 300);
    kidGap(*k, *v, c.gap);
    fx::step();
    EXPECT_EQ(distance_to_object(*k, objMirvoVoidBlock::kIndex), c.gap);
    EXPECT_EQ(static_cast<int>(std::floor(v->image_index)), c.frame);
  }
  startRoom([](RoomDef& d) { d.place<objMirvoVoidBlock>(800, 288); });
  auto* v = only<objMirvoVoidBlock>();
  kidAt(200, 300);
  auto* shot = instance_create<objBullet>(810, 300);
  shot->hspeed = 0;
  fx::step();
  EXPECT_EQ(v->shoot_t, 15);
  fx::step();
  EXPECT_LT(v->image_index, 1);
  EXPECT_NEAR(v->glow_alpha, 14.0 / 15, 1e-9);
  fx::step(14);
  EXPECT_EQ(v->glow_alpha, 0);
  EXPECT_EQ(v->image_index, 9);
}

TEST(FinalGimmicksLook, AVoidBlocksFramesShrinkToNothing) {
  // Frame 9 is what a void block far from the Kid draws: nothing at all.
  gfx::Image img = gfx::make_sprite_placeholder(sprMirvoVoidBlock);
  ASSERT_EQ(img.w, 320);
  auto covered = [&](int f) {
    int n = 0;
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 32; ++x) n += (img.px[static_cast<size_t>(y * img.w + f * 32 + x)] >> 24) > 0;
    return n;
  };
  EXPECT_EQ(covered(0), 32 * 32);
  for (int f = 1; f < 10; ++f) EXPECT_LT(covered(f), covered(f - 1)) << f;
  EXPECT_EQ(covered(9), 0);
}

TEST_F(FinalGimmicks, ATrollBlockIsPassableUntilArmedAndShowsOnTouchOnly) {
  struct Case {
    double trg;
    bool arm;  // the trigger entry is set after the first step
    bool solid_at_end, visible_at_end;
  };
  const Case cases[] = {{-1, false, true, true}, {4, false, false, false}, {4, true, true, true},
                        // A switch number off the board is never armed.
                        {500, true, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.trg);
    startRoom([&](RoomDef& d) {
      d.place<objMirvoTrollBlock>(800, 288, [&](objMirvoTrollBlock& t) { t.trg = c.trg; });
    });
    auto* t = only<objMirvoTrollBlock>();
    auto* k = kidAt(700, 300);
    kidGap(*k, *t, 5);
    fx::step();
    EXPECT_FALSE(t->visible);
    if (c.arm && c.trg < global.trigger.size()) global.trigger[static_cast<size_t>(c.trg)] = 1;
    fx::step();
    EXPECT_FALSE(t->visible);  // five pixels off: not touched yet
    k->x += 4;
    fx::step();
    EXPECT_EQ(place_meeting(*k, k->x + 4, k->y, objMirvoTrollBlock::kIndex), c.solid_at_end);
    EXPECT_EQ(t->visible, c.visible_at_end);
  }
}

// ---- Moving obstacles --------------------------------------------------------

TEST_F(FinalGimmicks, ATriggerMovesItsGroupsEasedFlashesOnceAndAResetSendsAllHome) {
  startRoom([](RoomDef& d) {
    d.place<objMirvoMovingBlock>(320, 320, [](objMirvoMovingBlock& b) { b.num = 2; });
    d.place<objMirvoMovingSpikeU>(384, 320, [](objMirvoMovingSpikeU& s) { s.num = 19.5; });
    d.place<objMirvoMovingSpikeD>(448, 320, [](objMirvoMovingSpikeD& s) { s.num = 19; });
    d.place<objMirvoMovingObstacleTrigger>(96, 320, [](objMirvoMovingObstacleTrigger& t) {
      t.entry(1, 2, 64, 0, 40);
      t.entry(3, 19.5, 0, -128, 20);
    });
  });
  auto* b = only<objMirvoMovingBlock>();
  auto* s = only<objMirvoMovingSpikeU>();
  auto* d = only<objMirvoMovingSpikeD>();
  kidAt(110, 330);
  fx::step();
  EXPECT_FALSE(instance_exists<objMirvoMovingObstacleTrigger>());
  EXPECT_EQ(instance_number<objMirvoMovingObstacleIndicatorSurf>(), 1);
  fx::step(10);
  EXPECT_GT(b->x, 320);
  EXPECT_LT(b->x, 320 + 32);  // eased in: well short of halfway a quarter of the way in
  fx::step(40);
  EXPECT_EQ(b->x, 384);
  EXPECT_EQ(s->y, 192);
  EXPECT_EQ(d->y, 320);
  EXPECT_EQ(instance_number<objMirvoMovingObstacleIndicatorSurf>(), 0);
  instance_create<objMirvoMovingObstacleReset>(110, 330);
  fx::step(61);
  EXPECT_EQ(b->x, 320);
  EXPECT_EQ(s->y, 320);
  EXPECT_EQ(b->move_dur, 60);
}

TEST_F(FinalGimmicks, AChangeOfTargetWhosePartsCancelStillStartsAnEasedMove) {
  startRoom([](RoomDef& d) { d.place<objMirvoMovingBlock>(320, 320); });
  auto* b = only<objMirvoMovingBlock>();
  fx::step();
  b->target_x += 16;
  b->target_y -= 16;
  b->move_dur = 40;
  fx::step();
  EXPECT_EQ(b->t, 1);
  EXPECT_LT(b->x, 321);  // not a jump to the target
  fx::step(39);
  EXPECT_EQ(b->x, 336);
  EXPECT_EQ(b->y, 304);
}

// ---- Platforms ---------------------------------------------------------------

TEST_F(FinalGimmicks, ASpawnerFillsItsLaneUpToTenOrTheFirstKillerAndOnlyWithTheKidNear) {
  struct Case {
    const char* name;
    double killer_dist;  // -1 for none
    double kid_dist;     // -1 for no Kid
    double spd;
    int laid;
  };
  const Case cases[] = {{"open lane", -1, 100, 2, 10},     {"no Kid", -1, -1, 2, 10},
                        {"Kid far away", -1, 2100, 2, 0},  {"killer on the spawner", 0, 100, 2, 0},
                        {"killer after three", 300, 100, 2, 3},
                        // A stream that does not move: one platform, and the fill ends.
                        {"speed 0", -1, 100, 0, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    startRoom(
        [&](RoomDef& d) {
          if (c.kid_dist >= 0) d.place<objPlayer>(96, 512 - c.kid_dist - 32);
          d.place<objMirvoPlatformSpawner>(96, 512, [&](objMirvoPlatformSpawner& s) { s.spawn_spd = c.spd; });
          if (c.killer_dist >= 0) d.place<objMirvoPlatformKiller>(96 + c.killer_dist, 512);
        },
        8000, 608);
    EXPECT_EQ(instance_number<objMirvoFSPlatform>(), c.laid);
  }
}

TEST_F(FinalGimmicks, APathPlatformAtSpeedThreeRunsFiftyFourMovesOnALegThenSnapsToTheArrow) {
  startRoom([](RoomDef& d) {
    d.place<objMirvoPlatformArrowRight>(400, 160);
    d.place<objMirvoPlatformArrowDown>(560, 160);
    d.place<objMirvoPlatformArrowLeft>(560, 320);
    d.place<objMirvoPlatformArrowUp>(400, 320);
    d.place<objMirvoFSPathPlatform>(400, 160, [](objMirvoFSPathPlatform& p) { p.spd = 3; });
  });
  auto* p = only<objMirvoFSPathPlatform>();
  // The platform's room start comes before the arrows have measured their legs
  // (it stands higher), so it adopts its arrow in its first step.
  fx::step();
  ASSERT_EQ(p->distance_to_travel_x, 160);
  int moves = 0;
  double last = p->x, overshoot = 0;
  for (int i = 0; i < 100; i++) {
    fx::step();
    if (p->x < last) break;  // snapped back onto the arrow
    moves++;
    overshoot = p->x - 560;
    last = p->x;
  }
  // The 54th move ends 2 pixels past the arrow; the next step snaps back and turns down.
  EXPECT_EQ(moves, 54);
  EXPECT_EQ(overshoot, 2);
  EXPECT_EQ(p->x, 560);
  EXPECT_EQ(p->dir, 270);
  fx::step(20);
  EXPECT_EQ(p->x, 560);
  EXPECT_GT(p->y, 160);
}

// One arrow of a track: where it stands and the heading it hands on.
struct TrackArrow {
  double x, y, dir;
};

void placeArrow(RoomDef& d, const TrackArrow& a) {
  switch (static_cast<int>(a.dir)) {
    case 0: d.place<objMirvoPlatformArrowRight>(a.x, a.y); break;
    case 90: d.place<objMirvoPlatformArrowUp>(a.x, a.y); break;
    case 180: d.place<objMirvoPlatformArrowLeft>(a.x, a.y); break;
    case 270: d.place<objMirvoPlatformArrowDown>(a.x, a.y); break;
    case 45: d.place<objMirvoPlatformPathArrowUpRight>(a.x, a.y); break;
    case 135: d.place<objMirvoPlatformPathArrowUpLeft>(a.x, a.y); break;
    case -135: d.place<objMirvoPlatformPathArrowDownLeft>(a.x, a.y); break;
    case -45: d.place<objMirvoPlatformPathArrowDownRight>(a.x, a.y); break;
    default: FAIL() << a.dir;
  }
}

// The closed tracks the climb room rides: two diamonds, a triangle with one
// straight leg and a hexagon of straight and diagonal legs. Each arrow measures
// the leg to the next one, and a platform set on the first rides every corner
// in turn and comes back onto its start, heading as it set off.
TEST_F(FinalGimmicks, APathPlatformRidesEachClosedTrackRoundToItsStart) {
  struct Track {
    const char* name;
    std::vector<TrackArrow> arrows;
  };
  const Track tracks[] = {
      {"diamond 144", {{400, 100, -45}, {544, 244, -135}, {400, 388, 135}, {256, 244, 45}}},
      {"diamond 128", {{400, 100, -135}, {272, 228, -45}, {400, 356, 45}, {528, 228, 135}}},
      {"triangle", {{200, 400, 0}, {712, 400, 135}, {456, 144, -135}}},
      {"hexagon", {{300, 200, 0}, {492, 200, -45}, {556, 264, -135}, {492, 328, 180}, {300, 328, 135}, {236, 264, 45}}},
  };
  for (const Track& t : tracks) {
    SCOPED_TRACE(t.name);
    startRoom([&t](RoomDef& d) {
      for (const TrackArrow& a : t.arrows) placeArrow(d, a);
      d.place<objMirvoFSPathPlatform>(t.arrows[0].x, t.arrows[0].y, [](objMirvoFSPathPlatform& p) { p.spd = 2; });
    });
    const size_t n = t.arrows.size();
    std::vector<objMirvoPlatformArrow*> placed;
    with<objMirvoPlatformArrow>([&](objMirvoPlatformArrow& a) { placed.push_back(&a); });
    ASSERT_EQ(placed.size(), n);
    for (size_t i = 0; i < n; ++i) {
      const TrackArrow &a = t.arrows[i], &b = t.arrows[(i + 1) % n];
      for (objMirvoPlatformArrow* p : placed)
        if (p->x == a.x && p->y == a.y) {
          EXPECT_EQ(p->dir, a.dir);
          EXPECT_EQ(p->dist_to_next_arrow_x, std::fabs(b.x - a.x)) << i;
          EXPECT_EQ(p->dist_to_next_arrow_y, std::fabs(b.y - a.y)) << i;
        }
    }
    auto* p = only<objMirvoFSPathPlatform>();
    size_t next = 1;  // the corner it must reach next
    bool home = false;
    for (int s = 0; s < 3000 && !home; ++s) {
      fx::step();
      const TrackArrow& c = t.arrows[next % n];
      // It turns on the step after it comes onto the arrow (or snaps back to it).
      if (p->x == c.x && p->y == c.y && p->dir == c.dir) {
        home = next == n;
        ++next;
      }
      // Never further off the track's box than a leg's last step overshoots.
      EXPECT_GE(p->y, 100 - 2);
      EXPECT_LE(p->y, 400 + 2);
    }
    EXPECT_TRUE(home) << "stuck before corner " << next;
    fx::step(5);
    EXPECT_NE(p->x + p->y, t.arrows[0].x + t.arrows[0].y) << "rides on past its start";
  }
}

TEST_F(FinalGimmicks, AWheelSpacesItsPlatformsOnWholePixelsAndAKillerLeavesAGap) {
  startRoom([](RoomDef& d) {
    d.place<objMirvoPlatformWheel>(400, 300);
    d.place<objMirvoPlatformWheel>(900, 300, [](objMirvoPlatformWheel& w) { w.platform_num = 0; });
    d.place<objMirvoPlatformKiller>(400, 200);
  });
  EXPECT_EQ(instance_number<objMirvoFSPlatform>(), 3);
  auto* w = only<objMirvoPlatformWheel>();
  for (double id : w->platform) {
    Instance* p = find_instance(id);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->x, std::round(p->x));
    EXPECT_NEAR(point_distance(400, 300, p->x, p->y), 100, 1);
  }
  fx::step(200);  // a whole turn: every platform passes the killer above the pivot
  EXPECT_EQ(instance_number<objMirvoFSPlatform>(), 0);
}

// ---- Dark voids --------------------------------------------------------------

TEST_F(FinalGimmicks, AVoidLaneIsPrefilledOnWholeMultiplesAndItsKillerRemovesVoids) {
  startRoom(
      [](RoomDef& d) {
        d.place<objMirvoDarkVoidSpawner>(64, 300, [](objMirvoDarkVoidSpawner& s) {
          s.spawn_spd = 1.75;
          s.spawn_period = 90;
          s.void_type = 5;
        });
        d.place<objMirvoDarkVoidSpawner>(64, 100, [](objMirvoDarkVoidSpawner& s) { s.t = 50; s.spawn_period = 100; });
        d.place<objMirvoDarkVoidKiller>(64 + 64, 100);
        d.place<objMirvoDarkVoidRenderer>(0, 0);
        d.place<objMirvoDarkVoidRenderer>(0, 0);
      },
      8000, 608);
  EXPECT_EQ(instance_number<objMirvoDarkVoidRenderer>(), 1);
  std::vector<double> xs;
  with<objMirvoMovingDarkVoid>([&](objMirvoMovingDarkVoid& v) {
    if (v.y == 300) xs.push_back(v.x - 64);
    EXPECT_EQ(v.sprite_index, sprMirvoDarkVoidSquareCenter);
  });
  ASSERT_EQ(xs.size(), 10u);  // ten on the open lane, every 315 pixels
  int on_multiples = 0;
  for (double x : xs) on_multiples += req(std::fmod(x, 315), 0);
  EXPECT_EQ(on_multiples, 10);
  fx::step(50);  // the second lane's preset phase: its next void now
  int upper = 0;
  with<objMirvoMovingDarkVoid>([&](objMirvoMovingDarkVoid& v) { upper += v.y == 100; });
  EXPECT_EQ(upper, 1);  // the prefilled one has reached the killer; the new one is out
}

// ---- Pandora box -------------------------------------------------------------

class FinalBox : public FinalGimmicks {
 protected:
  void arena() {
    startRoom([](RoomDef& d) {
      d.place<objMirvoStarStageCam>(0, 0);
      d.place<objMirvoPandoraBoxArea>(400, 304, [](objMirvoPandoraBoxArea& a) {
        a.image_xscale = 20;
        a.image_yscale = 12;
      });
      d.place<objMirvoPandoraBox>(576, 432);
    }, 1600, 800);
    area = only<objMirvoPandoraBoxArea>();
    box = only<objMirvoPandoraBox>();
  }
  objMirvoPandoraBoxArea* area = nullptr;
  objMirvoPandoraBox* box = nullptr;
};

TEST_F(FinalBox, TheAreaActivatesOnlyStrictlyInsideItsMarginAndDucksTheMusic) {
  arena();
  ASSERT_EQ(box->area_x1, area->bbox_left());
  global.currentMusic = audio_play_sound(sndMirvoPandoraBoxWrap, 0, true);
  auto* k = kidAt(area->bbox_left() + 16, 304);
  fx::step();
  EXPECT_EQ(box->active, 0);
  k->x += 1;
  fx::step();
  EXPECT_EQ(box->active, 1);
  EXPECT_TRUE(audio_is_playing(sndMirvoPandoraBoxAmbience));
  auto* cam = only<objMirvoStarStageCam>();
  EXPECT_EQ(cam->target_obj, area->id);
  EXPECT_EQ(cam->index, -1);
  fx::step(50);  // 1000 ms
  EXPECT_NEAR(audio_sound_get_gain(global.currentMusic), 0.4, 0.02);
}

TEST_F(FinalBox, AnActiveBoxWrapsEachEdgeToTheOppositeOneInside) {
  struct Case {
    double dx, dy;  // the Kid's position relative to the arena, -1 before the low edge, +1 past the high one
    double ex, ey;  // where he ends: 0 stays
  };
  const Case cases[] = {{-1, 0, +1, 0}, {+1, 0, -1, 0}, {0, -1, 0, +1}, {0, +1, 0, -1}, {-1, -1, +1, +1}};
  for (const Case& c : cases) {
    arena();
    auto* k = kidAt(400, 304);
    fx::step();
    ASSERT_EQ(box->active, 1);
    double x1 = box->area_x1, x2 = box->area_x2, y1 = box->area_y1, y2 = box->area_y2;
    k->x = c.dx < 0 ? x1 - 3 : c.dx > 0 ? x2 + 3 : 400;
    k->y = c.dy < 0 ? y1 - 3 : c.dy > 0 ? y2 + 3 : 304;
    fx::step();
    // Off the floor the Kid falls a little in the step: y within a pixel.
    EXPECT_EQ(k->x, c.ex > 0 ? x2 - 1 : c.ex < 0 ? x1 + 1 : 400);
    EXPECT_NEAR(k->y, c.ey > 0 ? y2 - 1 : c.ey < 0 ? y1 + 1 : 304, 1);
  }
}

TEST_F(FinalBox, TheKeyArrivesFromFiftyPixelsInTwentyNineStepsAndTheBoxExplodesAndGivesTheCameraBack) {
  arena();
  auto* cam = only<objMirvoStarStageCam>();
  cam->index = 3;
  auto* k = kidAt(400, 304);
  fx::step();
  ASSERT_EQ(box->active, 1);
  EXPECT_EQ(box->new_cam_index, 3);
  auto* key = instance_create<objMirvoPandoraKey>(box->x - 50, box->y);
  key->inserted = 1;
  double kid_x = k->x;
  // 29 steps of flight put the key on the box's rounded position; the next step
  // sees it there and unlocks.
  fx::step(29);
  ASSERT_TRUE(instance_exists<objMirvoPandoraKey>());
  EXPECT_EQ(std::round(key->x), box->x);
  EXPECT_EQ(box->unlocked, 0);
  fx::step();
  EXPECT_FALSE(instance_exists<objMirvoPandoraKey>());
  EXPECT_EQ(box->unlocked, 1);
  double bid = box->id;
  for (int i = 0; i < 200 && fx::alive(bid); i++) fx::step();
  EXPECT_FALSE(fx::alive(bid));
  EXPECT_EQ(cam->index, 3);
  EXPECT_EQ(cam->target_obj, objPlayer::kIndex);
  EXPECT_FALSE(audio_is_playing(sndMirvoPandoraBoxAmbience));
  EXPECT_EQ(k->x, kid_x);
}

TEST_F(FinalBox, ABoxOpenedWithoutItsArenaLeavesTheCameraAlone) {
  arena();
  auto* cam = only<objMirvoStarStageCam>();
  cam->index = 5;
  kidAt(100, 700);
  fx::step();
  box->unlocked = 1;
  double bid = box->id;
  for (int i = 0; i < 200 && fx::alive(bid); i++) fx::step();
  ASSERT_FALSE(fx::alive(bid));
  EXPECT_EQ(cam->index, 5);
}

}  // namespace
