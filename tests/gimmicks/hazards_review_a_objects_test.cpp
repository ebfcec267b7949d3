// Every hazard and field object by name: parent, sprite, depth and visibility as
// registered, and the sprites' sizes, origins and frames.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine.h"
#include "hazards_fixture.h"

namespace {

using namespace engine;

// The registry's sprites and depths are filled in when a world starts.
class ReviewAObjects : public hz::Test {
 protected:
  // GoogleTest calls this before each test body, so each test gets its own freshly started world.
  // The base fixture is set up first, and then the world is started on top of it.
  void SetUp() override {
    hz::Test::SetUp();
    // This has to run before a test body reads a definition or looks up an asset. A test on a
    // fixture without this call could read sprites and depths that are not filled in yet.
    hz::start();
  }
};
// Adds no setup of its own. TEST_F uses the fixture's class name as the suite name, so this second
// name lets the sprite tests be reported and filtered apart from the object tests while sharing
// the same started world.
class ReviewASprites : public ReviewAObjects {};

// One expected registry row. The strings are literals, so the pointers stay valid for the whole
// run. Parent and sprite must be "" rather than null when there is none, because the test reads
// the first character of sprite and compares parent with a std::string.
struct Obj {
  const char* name;
  const char* parent;  // "" for none
  const char* sprite;  // "" for none
  // Compared exactly, not within a tolerance. That holds because the depths listed are whole
  // numbers, such as -1000 or 10, which a double stores without rounding.
  double depth;
  bool visible;
};

// Built during static initialisation, before a world exists, so the rows hold names and the test
// turns them into indices later. Each row states the object's own final values, even where they
// match its parent's: objCherryBounce repeats sprCherry, while objSpikeTriggerUp has depth 10
// under objKillerTrigger, which has 0. Parent means the direct one, so objCherryBounceLat lists
// objCherryBounce and not objCherry. Row order does not affect the result.
const std::vector<Obj> kObjects = {
    {"objPlayerKiller", "", "sprPlayerKiller", 0, true},
    {"objSpikeUp", "objPlayerKiller", "sprSpikeUp", 10, true},
    {"objSpikeRight", "objPlayerKiller", "sprSpikeRight", 10, true},
    {"objSpikeLeft", "objPlayerKiller", "sprSpikeLeft", 10, true},
    {"objSpikeDown", "objPlayerKiller", "sprSpikeDown", 10, true},
    {"objMiniUp", "objPlayerKiller", "sprMiniUp", 10, true},
    {"objMiniRight", "objPlayerKiller", "sprMiniRight", 10, true},
    {"objMiniLeft", "objPlayerKiller", "sprMiniLeft", 10, true},
    {"objMiniDown", "objPlayerKiller", "sprMiniDown", 10, true},
    {"objCherry", "objPlayerKiller", "sprCherry", 0, true},
    {"objCherryBounce", "objCherry", "sprCherry", 0, true},
    {"objCherryBounceRandom", "objCherryBounce", "sprCherry", 0, true},
    {"objCherryBounceLat", "objCherryBounce", "sprCherry", 0, true},
    {"objCherryBounceVert", "objCherryBounce", "sprCherry", 0, true},
    {"objCherryNotDestroyOutsideRoom", "objPlayerKiller", "sprCherry", 0, true},
    {"objNoKillCherry", "", "sprCherry", 0, true},
    {"objKillerBlock", "objPlayerKiller", "sprKillerBlock", 0, true},
    {"objShurikenRotate", "objPlayerKiller", "sprShurikenDefault", 0, true},
    {"objJumpSpike", "objPlayerKiller", "", 0, true},
    {"objJumpSpike_UpOut", "objJumpSpike", "sprSpikeUp", 0, true},
    {"objJumpSpike_UpIn", "objJumpSpike", "sprSpikeUp", 0, true},
    {"objJumpSpike_RightOut", "objJumpSpike", "sprSpikeRight", 0, true},
    {"objJumpSpike_RightIn", "objJumpSpike", "sprSpikeRight", 0, true},
    {"objJumpSpike_LeftOut", "objJumpSpike", "sprSpikeLeft", 0, true},
    {"objJumpSpike_LeftIn", "objJumpSpike", "sprSpikeLeft", 0, true},
    {"objJumpSpikeDownOut", "objJumpSpike", "sprSpikeDown", 0, true},
    {"objJumpSpike_DownIn", "objJumpSpike", "sprSpikeDown", 0, true},
    {"objJumpSpikesBehindTiles", "", "", 0, true},
    {"objToggleSpike", "", "", 0, true},
    {"objToggleSpike_Up", "objToggleSpike", "sprSpikeUp", 0, true},
    {"objToggleSpike_Right", "objToggleSpike", "sprSpikeRight", 0, true},
    {"objToggleSpike_Left", "objToggleSpike", "sprSpikeLeft", 0, true},
    {"objToggleSpike_Down", "objToggleSpike", "sprSpikeDown", 0, true},
    {"objToggleSpike_UpEmpty", "objToggleSpike", "sprSpikeUp", 0, true},
    {"objToggleSpike_RightEmpty", "objToggleSpike", "sprSpikeRight", 0, true},
    {"objToggleSpike_LeftEmpty", "objToggleSpike", "sprSpikeLeft", 0, true},
    {"objToggleSpike_DownEmpty", "objToggleSpike", "sprSpikeDown", 0, true},
    {"objSwitcherSpike", "", "", 0, true},
    {"objGreenSpikeUp", "objSwitcherSpike", "sprGreenSpikeUp", 0, true},
    {"objGreenSpikeRight", "objSwitcherSpike", "sprGreenSpikeRight", 0, true},
    {"objGreenSpikeLeft", "objSwitcherSpike", "sprGreenSpikeLeft", 0, true},
    {"objGreenSpikeDown", "objSwitcherSpike", "sprGreenSpikeDown", 0, true},
    {"objOrangeSpikeUp", "objSwitcherSpike", "sprOrangeSpikeUp", 0, true},
    {"objOrangeSpikeRight", "objSwitcherSpike", "sprOrangeSpikeRight", 0, true},
    {"objOrangeSpikeLeft", "objSwitcherSpike", "sprOrangeSpikeLeft", 0, true},
    {"objOrangeSpikeDown", "objSwitcherSpike", "sprOrangeSpikeDown", 0, true},
    {"objSpikeSwitch", "", "sprSpikeSwitch", 0, true},
    {"objCherryCircle", "", "sprCherry", -5, false},
    {"objThwomp", "", "sprThwomp", 0, true},
    {"objFreeTrigger", "", "sprTriggerMask", -1000, false},
    {"objTriggerButton", "", "sprButton", 0, true},
    {"objKillerTrigger", "objPlayerKiller", "", 0, true},
    {"objSpikeTriggerUp", "objKillerTrigger", "sprSpikeTriggerUp", 10, true},
    {"objSpikeTriggerRight", "objKillerTrigger", "sprSpikeTriggerRight", 10, true},
    {"objSpikeTriggerLeft", "objKillerTrigger", "sprSpikeTriggerLeft", 10, true},
    {"objSpikeTriggerDown", "objKillerTrigger", "sprSpikeTriggerDown", 10, true},
    {"objCherryTrigger", "objKillerTrigger", "sprCherry", 0, true},
    {"objSingleJumpStar", "", "sprSingleJumpStar", 0, true},
    {"objDoubleJumpStar", "", "sprDoubleJumpStar", 0, true},
    {"objTripleJumpStar", "", "sprTripleJumpStar", 0, true},
    {"objLowGravityField", "", "sprLowGravityField", 0, true},
    {"objHighGravityField", "", "sprHighGravityField", 0, true},
    {"objHighSpeedField", "", "sprHighSpeedField", 0, true},
    {"objLowSpeedField", "", "sprLowSpeedField", 0, true},
    {"objMagnetField", "", "sprMagnetField", -50, true},
    {"objJumpRefresher", "", "sprJumpRefresher", 0, true},
    {"objBlockRefresher", "", "sprBlockRefresher", 0, true},
    {"objShootRefresher", "", "", 0, true},
    {"objShootRefresherR", "objShootRefresher", "sprShootRefresherR", 0, true},
    {"objShootRefresherL", "objShootRefresherR", "sprShootRefresherL", 0, true},
    {"objToggleShootRefresherR", "objShootRefresher", "sprToggleShootRefresherR", 0, true},
    {"objToggleShootRefresherL", "objToggleShootRefresherR", "sprToggleShootRefresherL", 0, true},
    {"objBoosterBlock", "", "sprBoosterBlock", 0, true},
    {"objGravityUp", "", "sprGravityUp", 0, true},
    {"objGravityDown", "", "sprGravityDown", 0, true},
    {"objFlipBlockUp", "", "sprFlipBlockUp", 0, true},
    {"objFlipBlockDown", "", "sprFlipBlockDown", 0, true},
    {"objKidBlockUp", "", "sprKidBlockUp", 0, true},
    {"objKidBlockDown", "", "sprKidBlockDown", 0, true},
    {"objRoomStartVPlayer", "", "", 0, true},
    {"objVCoinA", "", "sprVCoinA", 0, true},
    {"objVCoinB", "", "sprVCoinB", 0, true},
    {"objDotkidSwap", "", "sprDotkidChanger", 0, true},
    {"objRoomStartDotkid", "", "", 0, true},
    {"objWater", "", "sprWater", -50, true},
    {"objWater2", "", "sprWater2", -50, true},
    {"objWater3", "objWater2", "sprWater3", -50, true},
    {"objSign", "", "sprSign", 10, true},
    {"objLaser", "", "", 0, true},
    {"objLaserOffH", "objLaser", "sprLaserOffH", 0, true},
    {"objLaserOnH", "objLaser", "sprLaserOnH", 0, true},
    {"objLaserOffV", "objLaser", "sprLaserOffV", 0, true},
    {"objLaserOnV", "objLaser", "sprLaserOnV", 0, true},
    {"objCLaserOffH", "objLaser", "sprCLaserOffH", 0, true},
    {"objCLaserOnH", "objLaser", "sprCLaserOnH", 0, true},
    {"objCLaserOffV", "objLaser", "sprCLaserOffV", 0, true},
    {"objCLaserOnV", "objLaser", "sprCLaserOnV", 0, true},
    {"objLaserSwitch", "", "sprSwitch", 0, true},
    {"objCLaserSwitch", "", "sprCeilingSwitch", 0, true},
};

// Looks up each row by name and compares the whole definition. The EXPECT checks let one run
// report several wrong fields across several objects, and a missing object ends the test at once.
TEST_F(ReviewAObjects, RegisteredWithTheirParentSpriteDepthAndLook) {
  for (const Obj& o : kObjects) {
    // Adds the object's name to failure messages raised in this pass of the loop. Without it a
    // failure would show the line and values but not which row they came from.
    SCOPED_TRACE(o.name);
    const ObjectDef* d = object_def_by_name(o.name);
    // Fatal, because the checks below read through the pointer. It leaves the whole test and not
    // just this pass, so rows after an unregistered object go unchecked until that one is
    // registered.
    ASSERT_NE(d, nullptr);
    // A negative parent index means no parent and becomes an empty string, which matches "" in the
    // table. objCherry expects "objPlayerKiller" here, and objWater expects "". The std::string
    // operand makes this a comparison of text and not of pointers.
    EXPECT_EQ(d->parent < 0 ? std::string() : object_get_name(d->parent), o.parent);
    // The first character tells whether a sprite is named. For "" it is the terminating zero, so
    // the expected index is -1, as for objJumpSpike. Otherwise the name is resolved at run time,
    // which keeps sprite numbers out of the table.
    EXPECT_EQ(d->sprite, *o.sprite ? asset_get_index(o.sprite) : -1);
    EXPECT_EQ(d->mask, -1);  // every one collides through its sprite
    EXPECT_EQ(d->depth, o.depth);
    EXPECT_EQ(d->visible, o.visible);
    // Solid and persistent have no column because every listed object must have both off. An
    // object that needs either one on would need a new field in Obj before it could be listed.
    EXPECT_FALSE(d->solid);
    EXPECT_FALSE(d->persistent);
  }
}

// The indices other parts of the game name.
TEST_F(ReviewAObjects, KnownIndices) {
  struct Known {
    const char* name;
    int index;
  };
  // These numbers are written out on purpose, unlike the sprite indices above, which are looked
  // up. Inserting or moving a registration ahead of one of these objects shifts its index and
  // fails here. The temporary vector lives until the loop ends, so iterating over it directly is
  // valid.
  for (Known k : std::vector<Known>{{"objPlayerKiller", 228},
                                    {"objJumpSpike", 94},
                                    {"objWater", 253},
                                    {"objWater2", 254},
                                    {"objWater3", 255},
                                    {"objShootRefresher", 217},
                                    {"objFreeTrigger", 245},
                                    {"objSwitcherSpike", 172}}) {
    SCOPED_TRACE(k.name);
    EXPECT_EQ(object_get_index(k.name), k.index);
  }
  // The jump spike variants run their step after the Kid (object 11), in 95..102.
  for (const char* n : {"objJumpSpike_UpOut", "objJumpSpike_UpIn", "objJumpSpike_RightOut", "objJumpSpike_RightIn",
                        "objJumpSpike_LeftOut", "objJumpSpike_LeftIn", "objJumpSpikeDownOut", "objJumpSpike_DownIn"}) {
    SCOPED_TRACE(n);
    // Both ends are included, so 95 to 102 gives eight slots for the eight names. The order of the
    // variants inside the range is left open, and objJumpSpike itself sits just before it at 94.
    EXPECT_GE(object_get_index(n), 95);
    EXPECT_LE(object_get_index(n), 102);
  }
}

// Expected size, origin and frame count of one sprite. The origin is in pixels from the top left
// corner, and it is held as a double to match the exact comparison in the test.
struct Spr {
  const char* name;
  int w, h;
  double xo, yo;
  int frames;
};

TEST_F(ReviewASprites, SizesOriginsAndFrames) {
  // Origins here are either 0, 0 or the sprite's centre, with odd sizes halved and rounded down.
  // sprCherry is 21 by 24, giving 10 and 12; sprJumpRefresher is 13 by 13, giving 6 and 6;
  // sprDotkidChanger is 11 by 21, giving 5 and 10.
  std::vector<Spr> sprites = {
      {"sprPlayerKiller", 24, 24, 0, 0, 1},    {"sprSpikeUp", 32, 32, 0, 0, 1},
      {"sprSpikeRight", 32, 32, 0, 0, 1},      {"sprSpikeLeft", 32, 32, 0, 0, 1},
      {"sprSpikeDown", 32, 32, 0, 0, 1},       {"sprMiniUp", 16, 16, 0, 0, 1},
      {"sprMiniRight", 16, 16, 0, 0, 1},       {"sprMiniLeft", 16, 16, 0, 0, 1},
      {"sprMiniDown", 16, 16, 0, 0, 1},        {"sprCherry", 21, 24, 10, 12, 2},
      {"sprKillerBlock", 32, 32, 0, 0, 1},     {"sprShurikenDefault", 96, 96, 48, 48, 1},
      {"sprSpikeSwitch", 32, 32, 0, 0, 1},     {"sprWimbo123456", 32, 32, 16, 16, 10},
      {"sprThwomp", 48, 64, 0, 0, 3},          {"sprTriggerMask", 32, 32, 0, 0, 1},
      {"sprButton", 32, 32, 0, 0, 2},          {"sprSingleJumpStar", 32, 32, 16, 16, 1},
      {"sprDoubleJumpStar", 32, 32, 16, 16, 1}, {"sprTripleJumpStar", 32, 32, 16, 16, 1},
      {"sprLowGravityField", 32, 32, 0, 0, 8}, {"sprHighGravityField", 32, 32, 0, 0, 8},
      {"sprHighSpeedField", 32, 32, 0, 0, 8},  {"sprLowSpeedField", 32, 32, 0, 0, 8},
      {"sprMagnetField", 64, 48, 0, 0, 1},     {"sprJumpRefresher", 13, 13, 6, 6, 1},
      {"sprBlockRefresher", 32, 32, 0, 0, 1},  {"sprShootRefresherR", 32, 32, 0, 0, 2},
      {"sprShootRefresherL", 32, 32, 0, 0, 2}, {"sprToggleShootRefresherR", 32, 32, 0, 0, 2},
      {"sprToggleShootRefresherL", 32, 32, 0, 0, 2}, {"sprBoosterBlock", 32, 16, 0, 0, 14},
      {"sprGravityUp", 32, 32, 0, 0, 1},       {"sprGravityDown", 32, 32, 0, 0, 1},
      {"sprFlipBlockUp", 32, 32, 0, 0, 1},     {"sprFlipBlockDown", 32, 32, 0, 0, 1},
      {"sprKidBlockUp", 32, 32, 0, 0, 1},      {"sprKidBlockDown", 32, 32, 0, 0, 1},
      {"sprVCoinA", 32, 32, 0, 0, 4},          {"sprVCoinB", 32, 32, 0, 0, 4},
      {"sprDotkidChanger", 11, 21, 5, 10, 1},  {"sprWater", 32, 32, 0, 0, 1},
      {"sprWater2", 32, 32, 0, 0, 1},          {"sprWater3", 32, 32, 0, 0, 1},
      {"sprSign", 32, 32, 0, 0, 1},            {"sprLaserOffH", 32, 32, 0, 0, 2},
      {"sprLaserOnH", 32, 32, 0, 0, 6},        {"sprLaserOffV", 32, 32, 0, 0, 2},
      {"sprLaserOnV", 32, 32, 0, 0, 6},        {"sprCLaserOffH", 32, 32, 0, 0, 5},
      {"sprCLaserOnH", 32, 32, 0, 0, 3},       {"sprCLaserOffV", 32, 32, 0, 0, 5},
      {"sprCLaserOnV", 32, 32, 0, 0, 3},       {"sprSwitch", 32, 32, 0, 0, 2},
      {"sprCeilingSwitch", 32, 32, 0, 0, 2},
  };
  for (const Spr& s : sprites) {
    SCOPED_TRACE(s.name);
    // Goes from name to index to asset, the same lookup the object test uses for its expected
    // sprite index.
    const SpriteAsset* a = sprite_asset(asset_get_index(s.name));
    // Guards the reads below, and like the object lookup it ends the test at the first sprite that
    // has no asset.
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->width, s.w);
    EXPECT_EQ(a->height, s.h);
    EXPECT_EQ(a->xorig, s.xo);
    EXPECT_EQ(a->yorig, s.yo);
    EXPECT_EQ(a->frames, s.frames);
  }
}

// Mask shapes and boxes where the shape is fixed by the sprite itself.
TEST_F(ReviewASprites, MaskShapesAndBoxes) {
  // Expected mask of one sprite. The box is in pixels with both ends included, so a full 32 pixel
  // side runs from 0 to 31, and a box from l to r is r - l + 1 pixels wide.
  struct M {
    const char* name;
    MaskKind kind;
    int l, t, r, b;  // the box the shape fills
  };
  // Rect rows fill the whole sprite: sprThwomp, 48 by 64, ends at 47 and 63. Box rows cover part
  // of it: sprLaserOnH spans rows 11 to 20, ten pixels high, and sprLaserOnV has the same numbers
  // with the axes swapped. The spike kinds give a direction and not a size, so sprMiniUp shares
  // SpikeUp with sprSpikeUp and differs in its box. The shoot refreshers are not exact mirrors: R
  // takes columns 0 to 16 and L takes 16 to 31, so column 16 belongs to both.
  std::vector<M> masks = {
      {"sprSpikeUp", MaskKind::SpikeUp, 0, 0, 31, 31},
      {"sprSpikeRight", MaskKind::SpikeRight, 0, 0, 31, 31},
      {"sprSpikeLeft", MaskKind::SpikeLeft, 0, 0, 31, 31},
      {"sprSpikeDown", MaskKind::SpikeDown, 0, 0, 31, 31},
      {"sprMiniUp", MaskKind::SpikeUp, 0, 0, 15, 15},
      {"sprMiniRight", MaskKind::SpikeRight, 0, 0, 15, 15},
      {"sprMiniLeft", MaskKind::SpikeLeft, 0, 0, 15, 15},
      {"sprMiniDown", MaskKind::SpikeDown, 0, 0, 15, 15},
      {"sprRedMiniLeft", MaskKind::SpikeLeft, 0, 0, 15, 15},
      {"sprGrayDown", MaskKind::SpikeDown, 0, 0, 31, 31},
      {"sprItemRight", MaskKind::SpikeRight, 0, 0, 31, 31},
      {"sprGreenSpikeLeft", MaskKind::SpikeLeft, 0, 0, 31, 31},
      {"sprOrangeSpikeRight", MaskKind::SpikeRight, 0, 0, 31, 31},
      {"sprPlayerKiller", MaskKind::Rect, 0, 0, 23, 23},
      {"sprKillerBlock", MaskKind::Rect, 0, 0, 31, 31},
      {"sprThwomp", MaskKind::Rect, 0, 0, 47, 63},
      {"sprTriggerMask", MaskKind::Rect, 0, 0, 31, 31},
      {"sprButton", MaskKind::Box, 16, 0, 31, 31},
      {"sprShootRefresherR", MaskKind::Box, 0, 0, 16, 31},
      {"sprShootRefresherL", MaskKind::Box, 16, 0, 31, 31},
      {"sprToggleShootRefresherR", MaskKind::Box, 0, 0, 16, 31},
      {"sprToggleShootRefresherL", MaskKind::Box, 16, 0, 31, 31},
      {"sprBoosterBlock", MaskKind::Rect, 0, 0, 31, 15},
      {"sprLowGravityField", MaskKind::Rect, 0, 0, 31, 31},
      {"sprMagnetField", MaskKind::Rect, 0, 0, 63, 47},
      {"sprWater2", MaskKind::Rect, 0, 0, 31, 31},
      {"sprLaserOffH", MaskKind::Box, 0, 8, 31, 23},
      {"sprLaserOnH", MaskKind::Box, 0, 11, 31, 20},
      {"sprLaserOffV", MaskKind::Box, 8, 0, 23, 31},
      {"sprLaserOnV", MaskKind::Box, 11, 0, 20, 31},
      {"sprCLaserOffH", MaskKind::Box, 0, 13, 31, 19},
      {"sprCLaserOnH", MaskKind::Box, 0, 10, 31, 21},
      {"sprCLaserOffV", MaskKind::Box, 13, 0, 19, 31},
      {"sprCLaserOnV", MaskKind::Box, 10, 0, 21, 31},
      {"sprSwitch", MaskKind::Box, 2, 2, 29, 29},
      {"sprCeilingSwitch", MaskKind::Box, 5, 5, 26, 26},
  };
  for (const M& m : masks) {
    SCOPED_TRACE(m.name);
    const SpriteAsset* a = sprite_asset(asset_get_index(m.name));
    ASSERT_NE(a, nullptr);
    // Kind and box are checked separately because neither implies the other. sprSpikeUp and
    // sprKillerBlock have the same box, 0 to 31 both ways, but different shapes inside it.
    EXPECT_EQ(a->mask, m.kind);
    EXPECT_EQ(a->bbox_left, m.l);
    EXPECT_EQ(a->bbox_top, m.t);
    EXPECT_EQ(a->bbox_right, m.r);
    EXPECT_EQ(a->bbox_bottom, m.b);
  }
  // The cherry: one pixel mask per frame, from its image.
  const SpriteAsset* cherry = sprite_asset(asset_get_index("sprCherry"));
  ASSERT_NE(cherry, nullptr);
  // The cherry stays out of the table because its shape comes from image pixels, so no box is
  // asserted for it, just the kind of mask.
  EXPECT_EQ(cherry->mask, MaskKind::Precise);
  // sprCherry has two frames in the size table, so a separate mask per frame means the colliding
  // shape can change as it animates.
  EXPECT_TRUE(cherry->separate_masks);
}

}  // namespace
