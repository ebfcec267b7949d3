// Second look at the cannon, beams, screen wrap, vines, rotating room, Yoshi,
// chomp trap and health bar: object set-up and the edge cases.
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "assets/ids/hazards.h"
#include "gimmicks/block_simple.h"
#include "gimmicks/field_beams.h"
#include "gimmicks/field_camera.h"
#include "gimmicks/field_rotate.h"
#include "gimmicks/field_screenwrap.h"
#include "gimmicks/field_vines.h"
#include "gimmicks/field_yoshi.h"
#include "gimmicks/hazard_cannon.h"
#include "gimmicks/hazard_chomp.h"
#include "gimmicks/hazard_hpbar.h"
#include "gimmicks/hazard_muncher.h"
#include "gimmicks/hazard_pastel.h"
#include "gimmicks/hazard_sheep.h"
#include "gimmicks/hazard_togglespikes.h"
#include "gimmicks/objBlock.h"
#include "hazards_fixture.h"
#include "player/objPlayer.h"

namespace {

using namespace engine;

// Drives hazards and field objects through small rooms, by whole engine steps where timing or
// collision matters and by direct calls of one event or handler where a single rule is checked.
// Many tests walk a table of cases, starting a fresh room for a case and calling fx::reset() after
// it, so that instances and positions of one case don't meet those of the next. kid_at builds the
// usual room: blocks from x 0 to 799 at y 352 unless floor is false, then the Kid, then what the
// test adds. Tests that need other conditions start their room through hz::start and create
// objects afterwards.
objPlayer* kid_at(double x, double y, const std::function<void(RoomDef&)>& more = {}, bool floor = true) {
  hz::start([=](RoomDef& r) {
    if (floor)
      for (int i = 0; i < 25; ++i) r.place<objBlock>(i * 32, 352);
    r.place<objPlayer>(x, y);
    if (more) more(r);
  });
  global.gameStarted = 1;
  return first<objPlayer>();
}

class ReviewObjects : public hz::Test {};

// Objects are looked up by name rather than by constant, so the table ties the registered name to
// its parent, sprite and creation values. Nothing is stepped: the values compared are those that
// creation alone leaves behind.
TEST_F(ReviewObjects, NamesParentsDepthsSpritesAndFlags) {
  struct Case {
    // Parents and sprites are kept as names too, and an empty string is turned into the -1 that
    // the lookups give for none.
    std::string name, parent;  // parent "" for none
    double depth;
    std::string sprite;  // "" for none
    bool solid, visible;
  };
  const std::vector<Case> cases = {
      {"objRedBulletCannon", "objPlayerKiller", -1, "sprRedBulletCannon", false, true},
      {"objRedBulletBill", "objPlayerKiller", 0, "sprRedBulletBill", false, true},
      {"objRedBulletHolder", "", 100, "sprRedBulletHolder", false, true},
      {"objRedBeam", "", 0, "sprRedBeam", false, true},
      {"objBlueBeam", "", 0, "sprBlueBeam", false, true},
      {"objYellowBeam", "", 0, "sprYellowBeam", false, true},
      {"objPurpleBeam", "", 0, "sprPurpleBeam", false, true},
      {"objGreenBeam", "", 0, "sprGreenBeam", false, true},
      {"objScreenWrapFull", "", -10, "", false, true},
      {"objScreenWrap", "objRoomChanger", 10, "sprTriggerMask", false, false},
      {"objCameraGimmick", "", 0, "sprCamera", false, true},
      {"objCameraStatue", "objBlock", -1, "sprPlayerIdle", true, true},
      {"objWalljumpR", "", 11, "sprWalljumpR", false, true},
      {"objWalljumpL", "", 11, "sprWalljumpL", false, true},
      {"objIceVineL", "", 0, "sprIceVineL", false, true},
      {"objWhiteVineR", "", 0, "sprWhiteVineR", false, true},
      {"objBlackVineL", "", 0, "sprBlackVineL", false, true},
      {"objFireVineR", "", 0, "sprFireVineR", false, true},
      {"objFirePart", "", 0, "sprFirePart", false, true},
      {"objRotateKidDown", "", 0, "sprRotateKidDown", false, true},
      {"objRotateKidUp", "", 0, "sprRotateKidUp", false, true},
      {"objSpinTransitionPlayer", "", 0, "sprPlayerFall", false, true},
      {"objPastelBlackDown", "objPlayerKiller", 0, "sprPastelBlackDown", false, true},
      {"objPastelBlackUp", "objPlayerKiller", -1, "sprPastelBlackUp", false, true},
      {"objPastelBlueLeft", "objPlayerKiller", 0, "sprPastelBlueLeft", false, true},
      {"objPastelGreenRight", "objPlayerKiller", 0, "sprPastelGreenRight", false, true},
      {"objPastelGreenWater", "", -49, "sprPastelGreenWater", false, true},
      {"objPlaceholderBlock", "", 0, "", false, false},
      {"objMuncher", "objPlayerKiller", 0, "sprMuncher", false, true},
      {"objSaw", "", 0, "sprSaw", false, true},
      {"objYoshi", "", 0, "sprYoshiWait", false, true},
      {"objYoshiControl", "", 0, "", false, true},
      {"objYoshiDead", "", 0, "sprYoshiDead", false, true},
      {"objYoshiLost", "", -10, "sprYoshiLost", false, true},
      {"objChompTrap", "objBlock", 0, "sprChompyBase", true, true},
      {"objChompy", "objPlayerKiller", 1, "sprChompyTrap", false, true},
      {"objSheepBlockR", "objBlock", 0, "sprSheepBlockR", true, true},
      {"objSheepSpikeB", "objPlayerKiller", 0, "sprSheepSpikeB", false, true},
      {"objHPbar", "", -1000001, "sprHPbar", false, true},
      {"objHPbar2", "", -1000000, "sprHPbar", false, true},
      {"objHPbg", "", -999999, "sprHPbg", false, true},
      {"objHPside", "", -999998, "sprHPside", false, true},
  };
  // One room serves the whole table. The instances pile up at the same spot, which does no harm as
  // long as no step runs and no collision is worked out between them.
  hz::start();
  for (const auto& c : cases) {
    // The checks in the loop share their source lines, so a failure needs the name in its trace to
    // tell which row it belongs to.
    SCOPED_TRACE(c.name);
    int k = object_get_index(c.name);
    // An unknown name has to stop here, before the index is used to create an instance. ASSERT
    // leaves the whole test body, so the rows after it aren't looked at either.
    ASSERT_GE(k, 0);
    EXPECT_EQ(object_get_parent(k), c.parent.empty() ? -1 : object_get_index(c.parent));
    Instance* i = instance_create(400, 300, k);
    EXPECT_EQ(i->depth, c.depth);
    EXPECT_EQ(i->sprite_index, c.sprite.empty() ? -1 : asset_get_index(c.sprite));
    EXPECT_EQ(i->solid, c.solid);
    EXPECT_EQ(i->visible, c.visible);
    EXPECT_FALSE(i->persistent);
  }
}

// Checks that both Yoshi objects collide with a mask of their own, then pins size, origin and
// frame count of the sprites. A changed origin would shift both the picture and the mask against
// the placed position.
TEST_F(ReviewObjects, YoshiMasksAndSpriteGeometry) {
  hz::start();
  EXPECT_EQ(hz::make<objYoshi>(0, 0)->mask_index, sprYoshiMask);
  EXPECT_EQ(hz::make<objYoshiDead>(0, 0)->mask_index, sprYoshiDeadMask);
  struct Geo {
    int spr;
    double w, h, xo, yo, frames;
  };
  // The origin is measured from the image's top left corner. sprYoshiMask is 24 wide with origin
  // (12, 32), so at x 300 it reaches from 288 to 311 and stands on its y. The muncher's offset of
  // -2 puts its picture 2 pixels below its y.
  const std::vector<Geo> geos = {
      {sprRedBulletCannon, 32, 30, 16, 15, 1}, {sprRedBulletBill, 32, 28, 16, 14, 1},
      {sprRedBulletHolder, 32, 64, 16, 16, 1}, {sprRedBulletHolderExt, 32, 1, 16, 0, 1},
      {sprRedBeam, 8, 32, 0, 0, 1},            {sprFirePart, 6, 4, 3, 2, 3},
      {sprMuncher, 32, 30, 0, -2, 2},          {sprSaw, 64, 64, 32, 32, 2},
      {sprChompyBase, 64, 32, 0, 0, 1},        {sprChompyTrap, 64, 36, 0, 36, 9},
      {sprYoshiMask, 24, 32, 12, 32, 1},       {sprHPbg, 1, 18, 0, 0, 1},
  };
  for (const auto& g : geos) {
    SCOPED_TRACE(sprite_get_name(g.spr));
    EXPECT_EQ(sprite_get_width(g.spr), g.w);
    EXPECT_EQ(sprite_get_height(g.spr), g.h);
    EXPECT_EQ(sprite_get_xoffset(g.spr), g.xo);
    EXPECT_EQ(sprite_get_yoffset(g.spr), g.yo);
    EXPECT_EQ(sprite_get_number(g.spr), g.frames);
  }
}

// Pixels of the jaws' frames and of the spike switch, each object at (320, 320).
TEST_F(ReviewObjects, JawsAndSwitchMasksCoverTheirPixelsOnly) {
  // A probe gives an object kind, the frame to show and one room position, with the answer
  // expected there.
  struct Pixel {
    const char* what;
    int kind;
    double frame, px, py;
    bool covered;
  };
  // The switch fills the square from 320 to 351 except for its corner pixels: (320, 320) is free
  // while (321, 320), one pixel to the right, is already covered. A plain bounding box would
  // report both as covered.
  const std::vector<Pixel> pixels = {
      // The jaws stand on their bottom left corner: rows 284 to 319.
      {"jaws' first frame is empty: middle", objChompy::kIndex, 0, 352, 300, false},
      {"jaws' first frame is empty: bottom", objChompy::kIndex, 0, 352, 319, false},
      {"jaws' sixth frame bites the middle", objChompy::kIndex, 5, 352, 310, true},
      {"switch: top left corner", objSpikeSwitch::kIndex, 0, 320, 320, false},
      {"switch: top right corner", objSpikeSwitch::kIndex, 0, 351, 320, false},
      {"switch: bottom left corner", objSpikeSwitch::kIndex, 0, 320, 351, false},
      {"switch: bottom right corner", objSpikeSwitch::kIndex, 0, 351, 351, false},
      {"switch: beside a corner", objSpikeSwitch::kIndex, 0, 321, 320, true},
      {"switch: middle", objSpikeSwitch::kIndex, 0, 336, 336, true},
  };
  for (const auto& p : pixels) {
    SCOPED_TRACE(p.what);
    // A room for each probe keeps a single instance of the kind alive, so a hit can't come from
    // one left by an earlier row.
    hz::start();
    Instance* i = instance_create(320, 320, p.kind);
    // The animation is halted before the frame is chosen, so that the probe reads exactly that
    // frame.
    i->image_speed = 0;
    i->image_index = p.frame;
    // The first flag asks for the precise test against the mask's pixels instead of the bounding
    // box, without which the corners and the empty first frame would count as hits. The second
    // flag keeps the calling instance from being left out.
    EXPECT_EQ(collision_point(p.px, p.py, p.kind, true, false) != nullptr, p.covered);
    fx::reset();
  }
}

// ---- Beams through the engine's collision and the Kid's own step -------------

class ReviewBeams : public hz::Test {};

// Puts a beam over a standing Kid and lets the engine find the contact. The values are read twice,
// after several steps inside and again once the beam is gone, to show that the change neither adds
// up nor wears off.
TEST_F(ReviewBeams, PlacedBeamChangesTheKidsGravitySpeedAndJumps) {
  struct Case {
    std::string beam;
    double gravity, maxSpeed, numJumps;
  };
  // The green row holds the ordinary values: gravity 0.4, speed 3 and 2 jumps. Against it the
  // other beams change one value apiece, so a beam that touches a second one fails its row.
  const std::vector<Case> cases = {
      {"objRedBeam", 0.2, 3, 2},    {"objBlueBeam", 0.7, 3, 2}, {"objYellowBeam", 0.4, 6, 2},
      {"objPurpleBeam", 0.4, 3, 1}, {"objGreenBeam", 0.4, 3, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.beam);
    objPlayer* kid = kid_at(200, 343);
    // A fresh Kid already has the values expected of green, and the row would pass even if the
    // beam did nothing. Spoiling them first makes the restoring visible.
    if (c.beam == "objGreenBeam") {  // green puts everything back
      kid->highGrav = kid->highSpeed = 1;
      kid->numJumps = 1;
    }
    Instance* b = instance_create(196, 300, object_get_index(c.beam));
    b->visible = false;  // an invisible beam works the same
    // The red beam's sprite is 32 high, so a scale of 3 covers 96 pixels, from y 300 down to 395,
    // and the Kid standing at y 343 is well inside it.
    b->image_yscale = 3;
    for (int i = 0; i < 5; ++i) fx::step();  // many steps inside change nothing more
    EXPECT_NEAR(kid->gravity, c.gravity, 1e-9);
    EXPECT_EQ(kid->maxSpeed, c.maxSpeed);
    EXPECT_EQ(kid->numJumps, c.numJumps);
    // Taking the beam away ends the contact without moving the Kid, so nothing but the missing
    // beam could alter his values.
    b->instance_destroy();
    fx::step(3);  // the change stays after the Kid has left the beam
    EXPECT_NEAR(kid->gravity, c.gravity, 1e-9);
    EXPECT_EQ(kid->numJumps, c.numJumps);
    fx::reset();
  }
}

// ---- Screen wrap with moving platforms ----------------------------------------

class ReviewWrap : public hz::Test {};

// Calls the wrap's End Step directly in two settings: the Kid alone at the side edges, and the Kid
// standing on a moving platform that is itself past the edge.
TEST_F(ReviewWrap, FullWrapEdgesAndMovingPlatforms) {
  struct Case {
    double x, expect;
  };
  // Positions from 0 up to but not including 800 are left as they are. 800 becomes 0 and -0.5
  // becomes 799.5, so a fraction survives the move.
  for (const auto& c : std::vector<Case>{{800, 0}, {-0.5, 799.5}, {799.5, 799.5}, {0, 0}}) {
    SCOPED_TRACE(c.x);
    objPlayer* kid = kid_at(400, 200, {}, false);
    hz::make<objScreenWrapFull>(0, 0);
    // The position is set after the room has started and no step follows, so no movement of the
    // Kid's own blurs the result.
    kid->x = c.x;
    event_perform(*first<objScreenWrapFull>(), EventType::EndStep, 0);
    EXPECT_EQ(kid->x, c.expect);
    fx::reset();
  }
  objPlayer* kid = kid_at(400, 200, {}, false);
  auto* full = hz::make<objScreenWrapFull>(0, 0);
  EXPECT_EQ(global.edgeDeath, 0);
  auto* mp = hz::make<objMovingPlatform>(802, 400);
  kid->x = 810;
  kid->y = 400 - 2;  // standing on the platform
  // Puts the platform one pixel under the lowest row of the Kid's mask: they touch but don't
  // overlap. Measuring from the mask keeps this true if its height changes.
  mp->y = kid->bbox_bottom() + 1;
  event_perform(*full, EventType::EndStep, 0);
  EXPECT_EQ(mp->x, 2);
  // On his own he would go from 810 to 10. His x stays because the wrap moves the platform he
  // stands on and leaves him alone in this event.
  EXPECT_EQ(kid->x, 810);  // rides across with the platform, not on his own
}

// Hands platforms straight to the strip's handler, without the engine's collision test, to pin the
// arithmetic on both axes.
TEST_F(ReviewWrap, StripMovesAMovingPlatformOnlyOutsideTheRoom) {
  struct Case {
    double x, y, ex, ey;
  };
  // A platform moves by the room's size, 800 across or 608 down, and just when it is beyond the
  // edge. Thus 810 becomes 10, 620 becomes 12 and -3 becomes 605, while exactly 800 stays, unlike
  // the Kid's 800 under the full wrap.
  const std::vector<Case> cases = {
      {800, 300, 800, 300}, {-4, 300, 796, 300}, {810, 300, 10, 300}, {300, 620, 300, 12}, {300, -3, 300, 605},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
    hz::start();
    auto* strip = hz::make<objScreenWrap>(-32, -32);
    auto* mp = hz::make<objMovingPlatform>(c.x, c.y);
    strip->col_platform(*mp);
    EXPECT_EQ(mp->x, c.ex);
    EXPECT_EQ(mp->y, c.ey);
    fx::reset();
  }
}

// The counterpart with the engine finding the contact: a strip along the right edge meets a
// platform that already lies past it, and a single step takes 805 to 5.
TEST_F(ReviewWrap, PlacedStripCatchesAMovingPlatformEachStep) {
  hz::start([](RoomDef& r) {
    r.place<objScreenWrap>(800, 0, [](objScreenWrap& w) { w.image_yscale = 19; });
  });
  auto* mp = hz::make<objMovingPlatform>(805, 300);
  fx::step();
  EXPECT_EQ(mp->x, 5);
}

// The strip's handler moves the Kid when he is beyond the edge, not when he is on it: x 800 stays,
// but y 615 becomes 615 - 608 = 7.
TEST_F(ReviewWrap, StripLeavesAKidAtTheRoomEdgeAndCarriesHisPet) {
  objPlayer* kid = kid_at(400, 200, {}, false);
  auto* strip = hz::make<objScreenWrap>(0, 608);
  kid->x = 800;
  strip->col_objPlayer(*kid);
  EXPECT_EQ(kid->x, 800);
  kid->x = 400;
  kid->y = 615;
  // The pet gets the same shift as the Kid, from 600 to -8. The 15 pixels between them are kept,
  // whereas a pet left behind would suddenly be a room's height away.
  kid->pet_y = 600;
  strip->col_objPlayer(*kid);
  EXPECT_EQ(kid->y, 7);
  EXPECT_EQ(kid->pet_y, -8);
}

// ---- Bullet cannon --------------------------------------------------------------

class ReviewCannon : public hz::Test {};

// Counts steps to the first shot and to the second, and compares the bullet's course with the
// cannon's settings.
TEST_F(ReviewCannon, ShotTimingDirectionAndSpeed) {
  struct Case {
    double dir, delay, speed;
  };
  for (const auto& c : std::vector<Case>{{0, 60, 5}, {180, 32, 3}, {120, 50, 1}}) {
    SCOPED_TRACE(c.dir);
    hz::start([c](RoomDef& r) {
      r.place<objRedBulletCannon>(400, 100, [c](objRedBulletCannon& k) {
        // The row with direction 0 sets nothing in the creation code, so its 60 and 5 check the
        // cannon's default delay and bullet speed. The others override all three values.
        if (c.dir != 0) {
          k.dir = c.dir;
          k.delay = c.delay;
          k.bulletSpeed = c.speed;
        }
      });
    });
    auto* k = first<objRedBulletCannon>();
    EXPECT_EQ(k->image_angle, c.dir);
    // Stopping one step short pins the shot to the exact step: with a delay of 60 there is no
    // bullet after step 59 and one after step 60.
    fx::step(static_cast<int>(c.delay) - 1);
    EXPECT_EQ(instance_number<objRedBulletBill>(), 0);
    fx::step();
    ASSERT_EQ(instance_number<objRedBulletBill>(), 1);
    auto* b = first<objRedBulletBill>();
    EXPECT_EQ(k->a, b->id);
    EXPECT_NEAR(b->direction, c.dir, 1e-9);
    EXPECT_NEAR(b->speed, c.speed, 1e-9);
    // The wait repeats in full after a shot. The count of 2 relies on the first bullet still
    // flying: the fastest goes 60 * 5 = 300 pixels, from x 400 to 700, and so is still in the
    // room.
    fx::step(static_cast<int>(c.delay));
    EXPECT_EQ(instance_number<objRedBulletBill>(), 2);
    fx::reset();
  }
}

// Checks that a cannon set to follow the Kid holds its last aim once there is nobody to aim at,
// and fires along it.
TEST_F(ReviewCannon, AimingCannonKeepsItsAngleWithoutAKid) {
  objPlayer* kid = kid_at(400, 343, [](RoomDef& r) {
    r.place<objRedBulletCannon>(400, 100, [](objRedBulletCannon& k) { k.followPlayer = 1; });
  });
  fx::step();
  auto* k = first<objRedBulletCannon>();
  // The cannon stands straight above the Kid at the same x. Angles run counter-clockwise from the
  // right, which makes downwards 270.
  EXPECT_NEAR(k->image_angle, 270, 1e-6);
  kid->instance_destroy();
  // With the step above this makes 61 steps, one more than the default delay of 60, so the shot
  // falls after the Kid has gone.
  fx::step(60);
  EXPECT_NEAR(k->image_angle, 270, 1e-6);
  ASSERT_GE(instance_number<objRedBulletBill>(), 1);
  EXPECT_NEAR(first<objRedBulletBill>()->direction, 270, 1e-6);
}

// Follows one bullet along a row of blocks and out of the room, to separate being stopped by a
// wall from being removed outside.
TEST_F(ReviewCannon, BulletFliesThroughBlocksAndDiesOutsideTheRoom) {
  hz::start([](RoomDef& r) {
    for (int i = 0; i < 5; ++i) r.place<objBlock>(600 + i * 32, 90);
  });
  auto* b = hz::make<objRedBulletBill>(500, 100);
  // The id is copied while the bullet lives, so the last check needn't read through a pointer to a
  // destroyed instance.
  const double bid = b->id;
  b->speed = 10;
  fx::step(30);  // x 800: through the blocks, still partly inside
  ASSERT_TRUE(instance_exists(bid));
  EXPECT_EQ(b->x, 800);
  // At x 800 the bullet, 32 wide around its middle, still starts at 784. Five steps later it is at
  // 850 and starts at 834, wholly outside.
  fx::step(5);
  EXPECT_FALSE(instance_exists(bid));
}

// ---- Vines ---------------------------------------------------------------------

class ReviewVines : public hz::Test {};

// The white and the black vine are opposites under global.vine7: at 0 the white one is solid to
// the eye and animated while the black one is faint and still, and at 1 it is the other way round.
TEST_F(ReviewVines, PairLookFollowsTheGlobal) {
  struct Case {
    double vine7;
    double whiteAlpha, whiteSpeed, blackAlpha, blackSpeed;
  };
  for (const auto& c : std::vector<Case>{{0, 1, 0.2, 0.3, 0}, {1, 0.3, 0, 1, 0.2}}) {
    SCOPED_TRACE(c.vine7);
    hz::start();
    auto* w = hz::make<objWhiteVineR>(100, 100);
    auto* b = hz::make<objBlackVineL>(200, 100);
    EXPECT_EQ(b->image_alpha, 1);  // usable until its first step
    global.vine7 = c.vine7;
    fx::step();
    EXPECT_EQ(w->image_alpha, c.whiteAlpha);
    EXPECT_EQ(w->image_speed, c.whiteSpeed);
    EXPECT_EQ(b->image_alpha, c.blackAlpha);
    EXPECT_EQ(b->image_speed, c.blackSpeed);
    // Flipping the value with the vines already placed shows that they read it again in their step
    // rather than keep what they found at creation. The expected alphas are therefore swapped.
    global.vine7 = 1 - c.vine7;  // and back
    fx::step();
    EXPECT_EQ(w->image_alpha, c.blackAlpha);
    EXPECT_EQ(b->image_alpha, c.whiteAlpha);
    fx::reset();
  }
}

// ---- Rotating room -------------------------------------------------------------

class ReviewRotate : public hz::Test {};

// Touches an arrow by calling its handler, then counts the steps until the turn has finished and a
// Kid is back.
TEST_F(ReviewRotate, StepsUntilTheNewKidAppears) {
  struct Case {
    bool down;
    double grav, startAngle;
    int steps;
    double endAngle, endInvert;
  };
  // The counts fit 5 degrees a step and one closing step: a half turn takes 36 + 1 = 37. Going
  // down with the view already at 180 needs just the closing step, but going up from 0 makes a
  // whole turn, 72 + 1 = 73.
  const std::vector<Case> cases = {
      {true, 1, 0, 37, 180, 1}, {true, 1, 180, 1, 180, 1}, {false, -1, 180, 37, 0, 0}, {false, -1, 0, 73, 0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.down) + " " + std::to_string(c.startAngle));
    objPlayer* kid = kid_at(300, 200, {}, false);
    global.grav = c.grav;
    view_angle[0] = c.startAngle;
    // The two arrows have different types, so the conditional needs a common base pointer. The
    // branches below cast it back to the type that was created, chosen by the same flag.
    Instance* arrow = c.down ? static_cast<Instance*>(hz::make<objRotateKidDown>(600, 500))
                             : static_cast<Instance*>(hz::make<objRotateKidUp>(600, 500));
    if (c.down)
      static_cast<objRotateKidDown*>(arrow)->col_objPlayer(*kid);
    else
      static_cast<objRotateKidUp*>(arrow)->col_objPlayer(*kid);
    // The Kid is replaced within the handler's call, before any step. From here on the old kid
    // pointer must not be used.
    EXPECT_FALSE(instance_exists<objPlayer>());
    EXPECT_EQ(instance_number<objSpinTransitionPlayer>(), 1);
    int n = 0;
    // The limit of 200 lets a turn that doesn't finish fail on the count instead of hanging the
    // run.
    while (!instance_exists<objPlayer>() && n < 200) {
      fx::step();
      ++n;
    }
    EXPECT_EQ(n, c.steps);
    EXPECT_EQ(global.grav, -c.grav);
    EXPECT_EQ(view_angle[0], c.endAngle);
    EXPECT_EQ(global.invertControls, c.endInvert);
    EXPECT_FALSE(instance_exists<objSpinTransitionPlayer>());
    // The view angle is put back by hand, so that a room left turned at 180 isn't carried into
    // what runs next.
    view_angle[0] = 0;
    fx::reset();
  }
}

// ---- Yoshi ----------------------------------------------------------------------

class ReviewYoshi : public hz::Test {};

// Lets the Kid drop from y 100 onto Yoshi, so that falling, contact and mounting run as they do in
// play. Mounting shows as objYoshi giving way to objYoshiControl.
TEST_F(ReviewYoshi, MountedByAFallingKidThroughTheEngine) {
  objPlayer* kid = kid_at(300, 100, [](RoomDef& r) { r.place<objYoshi>(300, 352); });
  int n = 0;
  while (!instance_exists<objYoshiControl>() && n < 100) {
    fx::step();
    ++n;
  }
  ASSERT_TRUE(instance_exists<objYoshiControl>());
  EXPECT_FALSE(instance_exists<objYoshi>());
  // The riding values are read one step after the control appears, to give the control a step of
  // its own in which to set them.
  fx::step();
  EXPECT_EQ(kid->maxSpeed, 4);
  EXPECT_EQ(kid->djump, 0);
  EXPECT_EQ(kid->mask_index, sprYoshiMask);
}

// Dotkid and playerV, one in each pass, are switched on in mid-ride. The control must go and the
// walking limits must return, without handing the Kid a jump in the air.
TEST_F(ReviewYoshi, ModesSwitchedOnWhileRidingLeaveNoAirJump) {
  for (int mode = 0; mode < 2; ++mode) {
    SCOPED_TRACE(mode);
    objPlayer* kid = kid_at(200, 100, {}, false);
    hz::make<objYoshiControl>(0, 0);
    fx::step();
    kid->djump = 1;  // the landing; the next begin step takes it again
    (mode == 0 ? global.dotkid : global.playerV) = 1;
    fx::step();
    EXPECT_FALSE(instance_exists<objYoshiControl>());
    EXPECT_EQ(kid->maxSpeed, 3);
    EXPECT_EQ(kid->maxVspeed, 9);
    // The 1 written above must not outlast the ride, or leaving Yoshi this way would hand out a
    // free jump.
    EXPECT_EQ(kid->djump, 0);
    fx::reset();
  }
}

// Covers two ends of the objects' lives: a grappled Yoshi with no hook is mounted at once, and the
// riding control doesn't outlive the Kid.
TEST_F(ReviewYoshi, ControlEndsWithTheKidAndGrappledYoshiSitsOnHim) {
  kid_at(200, 343);
  auto* y = hz::make<objYoshi>(500, 300);
  const double yid = y->id;
  y->grappled = 1;
  fx::step();
  // With no hook it sits on the Kid, whose fall puts him on it at once: mounted.
  EXPECT_FALSE(instance_exists(yid));
  EXPECT_TRUE(instance_exists<objYoshiControl>());
  objPlayer* kid = first<objPlayer>();
  // Checked before use, so that a Kid lost in the mounting step shows up as a failure and not as a
  // crash.
  ASSERT_NE(kid, nullptr);
  kid->instance_destroy();
  fx::step();
  EXPECT_FALSE(instance_exists<objYoshiControl>());
}

// A Yoshi that falls away may leave by the sides or the top and still exist. Just the row at y
// 700, below the room's 608, ends with it removed.
TEST_F(ReviewYoshi, FallingEffectsGoOnlyBelow608) {
  struct Case {
    double x, y;
    bool gone;
  };
  for (const auto& c : std::vector<Case>{{-100, 300, false}, {900, 300, false}, {300, -200, false}, {300, 700, true}}) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
    hz::start();
    auto* lost = hz::make<objYoshiLost>(300, 300);
    const double lid = lost->id;
    // With speed and gravity at zero the step can't carry it off the position under test, least of
    // all from above the room back towards the limit.
    lost->vspeed = 0;
    lost->gravity = 0;
    lost->x = c.x;
    lost->y = c.y;
    fx::step();
    EXPECT_EQ(!instance_exists(lid), c.gone);
    fx::reset();
  }
}

// ---- Chomp trap, health bar ------------------------------------------------------

class ReviewChomp : public hz::Test {};

// Sets the Kid at measured heights over the trap and performs just its End Step, so whether the
// jaws appear depends on the gap alone.
TEST_F(ReviewChomp, OnlyAKidWithinTwoPixelsSetsItOff) {
  struct Case {
    double gap;
    bool bites;
  };
  for (const auto& c : std::vector<Case>{{0, true}, {1, true}, {3, false}, {8, false}}) {
    SCOPED_TRACE(c.gap);
    hz::start();
    auto* t = hz::make<objChompTrap>(300, 400);
    auto* kid = hz::make<objPlayer>(316, 300);
    // Shifts him until the row under his mask is 400 - gap. With a gap of 3 his lowest row is 396,
    // leaving 397 to 399 free above the trap at 400.
    kid->y += 400 - c.gap - (kid->bbox_bottom() + 1);
    kid->vspeed = 0;
    kid->gravity = 0;
    event_perform(*t, EventType::EndStep, 0);
    EXPECT_EQ(instance_exists<objChompy>(), c.bites);
    fx::reset();
  }
}

class ReviewHPbar : public hz::Test {};

// The coloured bar jumps to the new share of health at once, while the red one shrinks after it
// step by step and stops at a whole number.
TEST_F(ReviewHPbar, RedBarRunsDownToTheNewestShare) {
  struct Case {
    double hp;
    std::vector<int> hits;  // steps after the parts appear at which a hit lands
    int steps;
    double coloured, red;
  };
  // With 15 health one hit leaves 768 - 768 / 15 = 716.8, and red stops at 716, 52 steps of one
  // pixel below 768. With 9 health it stops at 682, after 86. In the third row the second hit
  // lands while red is still on its way, so it must run on to 665.
  const std::vector<Case> cases = {
      {15, {1}, 53, 716.8, 716},
      {9, {1}, 87, 682.6666666666666, 682},
      {15, {1, 10}, 200, 665.6, 665},
      {1, {1}, 800, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.hp);
    hz::start();
    auto* bar = hz::make<objHPbar>(16, 16);
    bar->bossHP = c.hp;
    bar->maxHP = c.hp;
    bar->maxscale = 768;
    // The red bar is fetched after one step because the bar makes its parts there. Health and
    // scale are set beforehand, so the parts start from the full width.
    fx::step();
    auto* red = first<objHPbar2>();
    ASSERT_NE(red, nullptr);
    for (int s = 1; s <= c.steps; ++s) {
      // A hit is taken off before the step is run, so that step already sees the lowered health.
      for (int h : c.hits)
        if (h == s) bar->bossHP -= 1;
      fx::step();
    }
    EXPECT_NEAR(bar->image_xscale, c.coloured, 1e-6);
    EXPECT_EQ(red->image_xscale, c.red);
    EXPECT_EQ(red->curHP, bar->bossHP);
    // Destroying the bar must remove its parts within the call; no step is run before they are
    // looked for.
    bar->instance_destroy();
    EXPECT_FALSE(instance_exists<objHPbar2>());
    EXPECT_FALSE(instance_exists<objHPbg>());
    EXPECT_FALSE(instance_exists<objHPside>());
    fx::reset();
  }
}

}  // namespace
