// Masks and the covered-pixel rule, tested on bare instances (no room).
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/collide/internal.h"
#include "engine/core/object.h"
#include "tests/engine/collide_fixture.h"

namespace {

using namespace collide_test;
using engine::Instance;

// Cases fill this by position, so the order of the fields matters. The defaults stand for an
// unscaled, unturned sprite on its first frame.
struct Pose {
  int sprite;
  double x, y, xs = 1, ys = 1, angle = 0, frame = 0;
};

// Leaves mask_index alone, so a fresh instance collides with the mask of its drawn sprite. No
// refresh call follows, because the box and geometry are worked out from these fields when asked
// for.
void pose(Instance& i, const Pose& p) {
  i.sprite_index = p.sprite;
  i.x = p.x, i.y = p.y;
  i.image_xscale = p.xs, i.image_yscale = p.ys, i.image_angle = p.angle, i.image_index = p.frame;
}

using CollideGeometry = SpriteTable;

// Box edges are whole pixels and both ends count, so 32 pixels from 10 end at 41. Scaling and
// turning happen about the origin: the mirrored block at 10.5 spans -21.5 to 10.5, and with halves
// going down it covers -22 to 9. A quarter turn of the 32x16 sprite swaps its extents, from
// 84..115 by 92..107 to 92..107 by 84..115.
TEST_F(CollideGeometry, BoxesAtFractionalScaledAndTurnedPositions) {
  struct Case {
    Pose p;
    int l, t, r, b;
  } cases[] = {
      {{kBlock, 10, 20}, 10, 20, 41, 51},
      {{kBlock, 10.5, 20.5}, 10, 20, 41, 51},  // halves round down
      {{kBlock, 10.4999, 0}, 10, 0, 41, 31},
      {{kBlock, 10.5001, 0}, 11, 0, 42, 31},
      {{kBlock, 10.5 + 1e-12, 20.5 - 1e-12}, 10, 20, 41, 51},  // drift near a half is the half
      {{kBlock, -40.5, 0}, -41, 0, -10, 31},
      {{kBlock, -40.4, 0}, -40, 0, -9, 31},
      {{kKid, 100, 200}, 95, 188, 105, 208},
      {{kKid, 100.5, 200.5}, 95, 188, 105, 208},
      {{kBlock, 10.5, 0, -1, 1}, -22, 0, 9, 31},  // mirrored about the origin, same rounding
      {{kBlock, 0, 0, 2, 0.5}, 0, 0, 63, 15},
      {{kBlock, 0.25, 0, 1.5, 1}, 0, 0, 47, 31},
      {{kCentred, 100, 100}, 84, 92, 115, 107},
      {{kCentred, 100, 100, 1, 1, 90}, 92, 84, 107, 115},
      {{kCentred, 100, 100, 1, 1, -90}, 92, 84, 107, 115},
      {{kCentred, 100, 100, 1, 1, 180}, 84, 92, 115, 107},
      {{kCentred, 100, 100, 1, 1, 720}, 84, 92, 115, 107},
      {{kBoxed, 0, 0}, 8, 4, 23, 27},
      {{kBoxed, 0, 0, -1, 1}, -24, 4, -9, 27},
      {{kSpikeUp, 0, 0}, 0, 0, 31, 31},
      {{kSpikeUp, 0, 0, 0.5, 0.5}, 0, 0, 15, 15},
      {{kNone, 10.7, 3.2}, 10, 3, 10, 3},  // no mask: the pixel it stands on
      {{kBlock, 5, 5, 0, 1}, 5, 5, 5, 5},  // zero scale covers nothing
      {{kDot, 50, 50}, 49, 49, 50, 50},
  };
  for (const auto& c : cases) {
    Instance i;
    pose(i, c.p);
    SCOPED_TRACE(testing::Message() << "sprite " << c.p.sprite << " at " << c.p.x << "," << c.p.y << " scale "
                                    << c.p.xs << "," << c.p.ys << " angle " << c.p.angle);
    EXPECT_EQ(i.bbox_left(), c.l);
    EXPECT_EQ(i.bbox_top(), c.t);
    EXPECT_EQ(i.bbox_right(), c.r);
    EXPECT_EQ(i.bbox_bottom(), c.b);
  }
}

// One instance is changed field by field and asked again each time, so a box kept from before a
// change would show up here.
TEST_F(CollideGeometry, BoxFollowsChangesOfTheInstance) {
  Instance i;
  pose(i, {kBlock, 0, 0});
  EXPECT_EQ(i.bbox_right(), 31);
  i.x = 100;
  EXPECT_EQ(i.bbox_right(), 131);
  i.image_xscale = 2;
  EXPECT_EQ(i.bbox_right(), 163);
  // The Kid's origin is 5 from its left edge. At twice the width that is 10, so the box runs from
  // 100 - 10 = 90 over 22 pixels to 111.
  i.mask_index = kKid;  // the mask sprite wins over the drawn one
  EXPECT_EQ(i.bbox_left(), 90);
  EXPECT_EQ(i.bbox_right(), 111);  // the scale still applies
  // With neither a mask nor a sprite, bbox_left and bbox_right both fall back to the pixel of the
  // position.
  i.mask_index = -1;
  i.sprite_index = -1;
  EXPECT_EQ(i.bbox_left(), 100);
  EXPECT_EQ(i.bbox_right(), 100);
  // Asks for the box at another place without moving the instance. Unlike the bbox_ calls, it
  // reports a missing mask as an empty box, not as a single pixel.
  engine::collide::Box b = engine::collide::bbox_at(i, 3, 4);
  EXPECT_TRUE(b.empty());
  i.sprite_index = kBlock;
  i.image_xscale = 1;
  // 3.5 goes down to 3 and 4.6 goes up to 5, and 31 more pixels give 34 and 36. The instance
  // itself still stands at x 100.
  b = engine::collide::bbox_at(i, 3.5, 4.6);
  EXPECT_EQ(b.l, 3);
  EXPECT_EQ(b.t, 5);
  EXPECT_EQ(b.r, 34);
  EXPECT_EQ(b.b, 36);
}

// Pixels are counted in the unscaled image, from its top left corner. For the upward spike, row 2
// has k = 1 and covers columns 14 to 17, while row 29 has k = 14 and begins at column 1, so column
// 0 is first reached in row 30. Frame numbers wrap: frame 2 of the two-frame sprite is frame 0
// again, and -1 is frame 1. With one shared mask, frame 0 also has the pixels drawn only in frame
// 1.
TEST_F(CollideGeometry, MaskShapesPixelByPixel) {
  struct Case {
    int sprite, frame, i, j;
    bool on;
  } cases[] = {
      // Stepped spike: rows 2k and 2k+1 cover columns 15-k to 16+k.
      {kSpikeUp, 0, 15, 0, true}, {kSpikeUp, 0, 16, 0, true}, {kSpikeUp, 0, 14, 0, false},
      {kSpikeUp, 0, 17, 1, false}, {kSpikeUp, 0, 14, 2, true}, {kSpikeUp, 0, 13, 3, false},
      {kSpikeUp, 0, 0, 30, true}, {kSpikeUp, 0, 0, 29, false}, {kSpikeUp, 0, 31, 31, true},
      {kSpikeDown, 0, 15, 31, true}, {kSpikeDown, 0, 14, 31, false}, {kSpikeDown, 0, 0, 0, true},
      {kSpikeRight, 0, 31, 15, true}, {kSpikeRight, 0, 31, 14, false}, {kSpikeRight, 0, 30, 14, false},
      {kSpikeRight, 0, 29, 14, true}, {kSpikeRight, 0, 0, 0, true},
      {kSpikeLeft, 0, 0, 15, true}, {kSpikeLeft, 0, 1, 16, true}, {kSpikeLeft, 0, 0, 14, false},
      {kSpikeLeft, 0, 31, 0, true},
      {kMiniUp, 0, 7, 0, true}, {kMiniUp, 0, 8, 0, true}, {kMiniUp, 0, 6, 0, false},
      {kMiniUp, 0, 6, 2, true}, {kMiniUp, 0, 0, 14, true}, {kMiniUp, 0, 0, 13, false},
      {kEllipse, 0, 8, 4, true}, {kEllipse, 0, 0, 0, false}, {kEllipse, 0, 0, 3, true}, {kEllipse, 0, 0, 1, false},
      {kDiamond, 0, 4, 0, true}, {kDiamond, 0, 3, 0, false}, {kDiamond, 0, 0, 4, true}, {kDiamond, 0, 8, 4, true},
      // Slopes fill the named corner, diagonal included.
      {kSlopeDL, 0, 0, 0, true}, {kSlopeDL, 0, 1, 0, false}, {kSlopeDL, 0, 0, 7, true}, {kSlopeDL, 0, 7, 6, false},
      {kSlopeDR, 0, 7, 0, true}, {kSlopeDR, 0, 6, 0, false}, {kSlopeDR, 0, 0, 7, true}, {kSlopeDR, 0, 0, 6, false},
      {kSlopeUL, 0, 7, 0, true}, {kSlopeUL, 0, 0, 7, true}, {kSlopeUL, 0, 1, 7, false}, {kSlopeUL, 0, 7, 7, false},
      {kSlopeUR, 0, 0, 0, true}, {kSlopeUR, 0, 7, 7, true}, {kSlopeUR, 0, 0, 1, false}, {kSlopeUR, 0, 7, 0, true},
      {kNone, 0, 0, 0, false},
      {kBoxed, 0, 8, 4, true}, {kBoxed, 0, 7, 4, false}, {kBoxed, 0, 23, 27, true}, {kBoxed, 0, 24, 27, false},
      {kPrecise, 0, 0, 0, true}, {kPrecise, 0, 1, 0, false}, {kPrecise, 1, 0, 0, false}, {kPrecise, 1, 3, 3, true},
      {kPrecise, 2, 0, 0, true}, {kPrecise, -1, 0, 3, true},
      {kPreciseUnion, 0, 0, 0, true}, {kPreciseUnion, 0, 2, 3, true}, {kPreciseUnion, 1, 1, 1, false},
      {kPreciseEmpty, 0, 5, 5, true},
  };
  for (const auto& c : cases)
    EXPECT_EQ(engine::collide::mask_pixel(c.sprite, c.frame, c.i, c.j), c.on)
        << "sprite " << c.sprite << " frame " << c.frame << " pixel " << c.i << "," << c.j;
}

// The Kid's 11x21 box against spikes: one pixel short of the triangle and just into it.
TEST_F(CollideGeometry, KidAgainstSpikes) {
  // The Kid covers kx-5 to kx+5 and ky-12 to ky+8. At 0,12 its bottom row is 20, where the spike
  // covers columns 5 to 26, so its right column 5 just touches. At x -0.5 it rounds to the same
  // pixels as at -1 and misses, while -0.4 rounds to those of 0 and meets. Doubling the spike
  // moves its left edge in row 20 out to column 20.
  struct Case {
    Pose spike;
    double kx, ky;
    bool meet;
  } cases[] = {
      {{kSpikeUp, 0, 0}, -1, 12, false},  // right column 4, bottom row 20: the slope starts at column 5
      {{kSpikeUp, 0, 0}, 0, 12, true},
      {{kSpikeUp, 0, 0}, -0.5, 12, false},
      {{kSpikeUp, 0, 0}, -0.4, 12, true},
      {{kSpikeUp, 0, 0}, 0, 11.5, false},  // rows -1..19 only
      {{kSpikeUp, 0, 0}, 16, -9, false},   // standing just above the tip
      {{kSpikeUp, 0, 0}, 16, -8, true},
      {{kSpikeUp, 0, 0}, 9, -8, false},    // tip row only, columns 4..14
      {{kSpikeUp, 0, 0}, 10, -8, true},
      {{kSpikeUp, 0, 0}, 16.5, -8.5, false},
      {{kSpikeDown, 0, 0}, 16, 43, true},
      {{kSpikeDown, 0, 0}, 16, 44, false},
      {{kSpikeRight, 0, 0}, 37, 16, false},
      {{kSpikeRight, 0, 0}, 36, 16, true},
      {{kSpikeRight, 0, 0}, 36, 29, false},  // beside the tip, below its two rows
      {{kSpikeLeft, 0, 0}, -6, 16, false},
      {{kSpikeLeft, 0, 0}, -5, 16, true},
      {{kSpikeUp, 0, 32, 1, -1}, 16, 43, true},  // flipped upside down: a spike down
      {{kSpikeUp, 0, 32, 1, -1}, 16, 44, false},
      {{kSpikeUp, 0, 0, 2, 2}, 0, 12, false},  // twice the size: the slope moved out
      {{kSpikeUp, 0, 0, 2, 2}, 16, 52, true},
      {{kMiniUp, 0, 0}, 8, -8, true},
      {{kMiniUp, 0, 0}, 8, -9, false},
      {{kNone, 0, 0}, 16, 16, false},
  };
  for (const auto& c : cases) {
    Instance spike, kid;
    pose(spike, c.spike);
    pose(kid, {kKid, c.kx, c.ky});
    EXPECT_EQ(engine::instances_meet(kid, spike), c.meet)
        << "spike " << c.spike.sprite << " scale " << c.spike.xs << "," << c.spike.ys << ", kid at " << c.kx << ","
        << c.ky;
    // The answer must not depend on which instance is asked first.
    EXPECT_EQ(engine::instances_meet(spike, kid), c.meet);
  }
}

// A quarter turn of a spike mask is the spike of the next direction.
TEST_F(CollideGeometry, TurnedAndMirroredMasksMatchTheirCounterparts) {
  // These sprites turn and flip about their top left corner, which would carry the image off its
  // square. Each position makes up for that: the upward spike turned by 270 at 32,0 again fills
  // columns and rows 0 to 31, with its tip on the right.
  struct Case {
    Pose p;
    int like;
  } cases[] = {
      {{kSpikeUp, 32, 0, 1, 1, 270}, kSpikeRight},  // a quarter clockwise
      {{kSpikeUp, 0, 32, 1, 1, 90}, kSpikeLeft},
      {{kSpikeUp, 32, 32, 1, 1, 180}, kSpikeDown},
      {{kSpikeRight, 32, 0, -1, 1}, kSpikeLeft},
      {{kSlopeDL, 8, 0, -1, 1}, kSlopeDR},
      {{kSlopeDL, 0, 8, 1, -1}, kSlopeUL},
      {{kSlopeDL, 8, 8, -1, -1}, kSlopeUR},
  };
  for (const auto& c : cases) {
    Instance i;
    pose(i, c.p);
    const auto& g = engine::collide::detail::geo(i);
    // Spikes are compared over 32 pixels and slopes over 8. A new counterpart of another size has
    // to be added here, or only part of it would be compared.
    const int size = c.like == kSpikeRight || c.like == kSpikeLeft || c.like == kSpikeDown ? 32 : 8;
    int diffs = 0;
    // The border of two pixels finds a mask that is shifted or too large. Both sides must report
    // nothing outside the image.
    for (int y = -2; y < size + 2; ++y)
      for (int x = -2; x < size + 2; ++x)
        if (engine::collide::detail::covers(g, x, y) != engine::collide::mask_pixel(c.like, 0, x, y)) ++diffs;
    EXPECT_EQ(diffs, 0) << "sprite " << c.p.sprite << " angle " << c.p.angle << " scale " << c.p.xs << ","
                        << c.p.ys;
  }
}

TEST_F(CollideGeometry, ScaledRotatedAndPerFrameMasksMeet) {
  // The 2x2 dot has its origin in the middle, so at 116,108 it covers columns 115 and 116 and rows
  // 107 and 108, and touches the centred box in one pixel only. Fractional frames are cut off, not
  // rounded: 1.9 still shows frame 1, whose bottom row the dot at 1,1 does not reach.
  struct Case {
    Pose a, b;
    bool meet;
  } cases[] = {
      {{kBlock, 0, 0, 0.5, 0.5}, {kKid, 21, 12}, false},
      {{kBlock, 0, 0, 0.5, 0.5}, {kKid, 20, 12}, true},
      {{kCentred, 100, 100}, {kDot, 116, 108}, true},  // the box's bottom-right pixel
      {{kCentred, 100, 100, 1, 1, 90}, {kDot, 116, 108}, false},
      {{kCentred, 100, 100, 1, 1, 90}, {kDot, 108, 116}, true},
      {{kCentred, 100, 100, 1, 1, 45}, {kDot, 100, 100}, true},
      {{kCentred, 100, 100, 1, 1, 45}, {kDot, 116, 108}, false},  // the corner turned away
      {{kCentred, 100, 100, 1, 1, 45}, {kDot, 110, 90}, true},    // ... towards the upper right
      {{kPrecise, 0, 0, 1, 1, 0, 0}, {kDot, 1, 1}, true},
      {{kPrecise, 0, 0, 1, 1, 0, 1}, {kDot, 1, 1}, false},
      {{kPrecise, 0, 0, 1, 1, 0, 1.9}, {kDot, 1, 1}, false},
      {{kPrecise, 0, 0, 1, 1, 0, 2}, {kDot, 1, 1}, true},
      {{kPrecise, 0, 0, 1, 1, 0, -1}, {kDot, 1, 1}, false},
      {{kPreciseUnion, 0, 0, 1, 1, 0, 1}, {kDot, 1, 1}, true},
      {{kEllipse, 0, 0, 4, 4}, {kDot, 1, 1}, false},
      {{kEllipse, 0, 0, 4, 4}, {kDot, 32, 16}, true},
      {{kSpikeUp, 0, 0}, {kSpikeDown, 0, 32}, false},  // tip on tip, a row apart
      {{kSpikeUp, 0, 0}, {kSpikeDown, 0, 31}, true},
      {{kSpikeUp, 0, 0}, {kSpikeDown, 0, 1}, true},
  };
  for (const auto& c : cases) {
    Instance a, b;
    pose(a, c.a);
    pose(b, c.b);
    EXPECT_EQ(engine::instances_meet(a, b), c.meet)
        << "sprite " << c.a.sprite << " scale " << c.a.xs << " angle " << c.a.angle << " frame " << c.a.frame
        << " vs sprite " << c.b.sprite << " at " << c.b.x << "," << c.b.y;
  }
}

// Two shaped masks, scaled, mirrored and quarter-turned, meet exactly where
// some pixel is covered by both.
TEST_F(CollideGeometry, ShapedMasksMeetWhereTheyShareAPixel) {
  const int sprites[] = {kSpikeUp, kEllipse, kDiamond, kSlopeDL, kCentred, kPrecise};
  const double scales[] = {1, 0.4, 2.5, -1.5};
  unsigned seed = 11;
  // A fixed seed gives the same cases on each run, so a failing case number can be run again. The
  // unsigned arithmetic may wrap without harm, and the shift drops the low bits, which repeat
  // after a short cycle in this kind of generator.
  auto rnd = [&](int n) {
    seed = seed * 1103515245u + 12345u;
    return static_cast<int>((seed >> 8) % static_cast<unsigned>(n));
  };
  int met = 0, missed = 0;
  for (int k = 0; k < 600; ++k) {
    Instance a, b;
    // Values in braces are evaluated from left to right, which keeps the order of the draws the
    // same for all compilers. As plain function arguments they could be drawn in any order. The
    // bounds 6 and 4 are the sizes of the two arrays above.
    pose(a, {sprites[rnd(6)], 40.0 + rnd(4) * 0.25, 40, scales[rnd(4)], scales[rnd(4)], 90.0 * rnd(4)});
    pose(b, {sprites[rnd(6)], 20.0 + rnd(50) + 0.5 * rnd(2), 20.0 + rnd(50), scales[rnd(4)], scales[rnd(4)],
             90.0 * rnd(4)});
    const auto& ga = engine::collide::detail::geo(a);
    const auto& gb = engine::collide::detail::geo(b);
    bool shared = false;
    // The widest mask is 32 pixels at scale 2.5, so 80 pixels from its position. With b between 20
    // and 69.5, it stays inside -60 to 159. Larger sprites or scales need a wider window, or a
    // shared pixel could be overlooked.
    for (int y = -60; y < 160 && !shared; ++y)
      for (int x = -60; x < 160 && !shared; ++x)
        shared = engine::collide::detail::covers(ga, x, y) && engine::collide::detail::covers(gb, x, y);
    EXPECT_EQ(engine::instances_meet(a, b), shared) << "case " << k;
    (shared ? met : missed)++;
  }
  // Makes sure that the draws gave plenty of both answers. If nearly all cases missed, a test that
  // always said no would hardly be noticed.
  EXPECT_GT(met, 100);
  EXPECT_GT(missed, 100);
}

// A precise mask with gaps in every row, wider than a machine word, met by boxes,
// shapes and itself at whole, half and quarter pixels, mirrored and scaled: each
// answer is the pixel-by-pixel one.
TEST_F(CollideGeometry, MasksWithGapsMeetWhereTheyShareAPixel) {
  // The partners include the gapped mask itself, mirrored, flipped, stretched and halved, so rows
  // with gaps are also laid over other rows with gaps. There a box overlap alone says little about
  // a shared pixel.
  struct Other {
    int sprite;
    double xs, ys;
  } others[] = {{kKid, 1, 1}, {kBlock, 1, 1}, {kBlock, 3, 0.5}, {kDiamond, 1, 1}, {kEllipse, -1, 1},
                {kHoles, 1, 1}, {kHoles, -1, 1}, {kHoles, 1, -1}, {kHoles, 2, 1}, {kHoles, 0.5, 1}};
  // The 1 is repeated so that three draws in five leave the mask unscaled.
  const double holeScales[] = {1, 1, 1, -1, 2};
  unsigned seed = 5;
  auto rnd = [&](int n) {
    seed = seed * 1103515245u + 12345u;
    return static_cast<int>((seed >> 8) % static_cast<unsigned>(n));
  };
  int met = 0, missed = 0;
  for (int k = 0; k < 800; ++k) {
    // The bound has to match the number of entries in `others`.
    const Other& o = others[rnd(10)];
    Instance a, b;
    // Whole, quarter, half and three-quarter positions across, whole and half ones down. Together
    // with b's range of 110 to 289.5 this slides the partner over the full width of the mask and
    // off its ends.
    pose(a, {kHoles, 200.0 + 0.25 * rnd(4), 100.0 + 0.5 * rnd(2), holeScales[rnd(5)], 1});
    pose(b, {o.sprite, 110.0 + rnd(180) + 0.5 * rnd(2), 70.0 + rnd(60), o.xs, o.ys});
    const auto& ga = engine::collide::detail::geo(a);
    const auto& gb = engine::collide::detail::geo(b);
    bool shared = false;
    for (int y = 0; y < 220 && !shared; ++y)
      for (int x = -100; x < 500 && !shared; ++x)
        shared = engine::collide::detail::covers(ga, x, y) && engine::collide::detail::covers(gb, x, y);
    EXPECT_EQ(engine::instances_meet(a, b), shared) << "case " << k << " sprite " << o.sprite;
    EXPECT_EQ(engine::instances_meet(b, a), shared) << "case " << k << " sprite " << o.sprite;
    (shared ? met : missed)++;
  }
  EXPECT_GT(met, 150);
  EXPECT_GT(missed, 80);
}

}  // namespace

namespace {

using namespace collide_test;

// A turned mask is placed and pulled in again and again at the same few placements
// (a hazard spinning where it stands): each time its box is that of its covered
// pixels, also after a whole-pixel move and back, and its meeting with a box is the
// pixel-by-pixel one.
TEST_F(CollideGeometry, TurnedMasksBackAtAnEarlierPlacementKeepTheirBox) {
  // The same two instances serve the whole test, so whatever they hold from an earlier placement
  // is still there when they come back to it.
  Instance spin, probe;
  pose(probe, {kKid, 0, 0});
  // The second place differs from the first by parts of a pixel, the third by exactly one pixel,
  // and the fourth is the first again.
  const double places[][2] = {{100, 100}, {100.5, 100.25}, {101, 100}, {100, 100}};
  int checked = 0;
  for (int turn = 0; turn < 3; ++turn)
    for (double angle : {30.0, 33.0, 390.0, 30.0, -330.0, 137.5})
      for (const auto& p : places) {
        pose(spin, {kEllipse, p[0], p[1], 2, 3, angle});
        const auto& g = engine::collide::detail::geo(spin);
        int l = 1 << 20, t = 1 << 20, r = -(1 << 20), b = -(1 << 20);
        // The scaled ellipse is 32x24, with its centre 20 pixels from the position and no point
        // more than 16 from that centre. It therefore stays within about 36 pixels of the
        // position, inside this window.
        for (int y = 60; y < 140; ++y)
          for (int x = 60; x < 140; ++x)
            if (engine::collide::detail::covers(g, x, y)) l = std::min(l, x), r = std::max(r, x), t = std::min(t, y), b = std::max(b, y);
        SCOPED_TRACE(testing::Message() << "angle " << angle << " at " << p[0] << "," << p[1]);
        // Stops if no pixel was found, since the probes below are placed from l, t and b.
        ASSERT_LE(l, r);
        EXPECT_EQ(spin.bbox_left(), l);
        EXPECT_EQ(spin.bbox_top(), t);
        EXPECT_EQ(spin.bbox_right(), r);
        EXPECT_EQ(spin.bbox_bottom(), b);
        // The Kid reaches 5 pixels to each side. At -8 its right column is l - 3 and it must miss,
        // at 0 it lies across the left edge, and at 7 its left column is l + 2.
        for (int dx : {-8, 0, 7}) {
          probe.x = l + dx, probe.y = (t + b) / 2;
          bool shared = false;
          const auto& gp = engine::collide::detail::geo(probe);
          for (int y = gp.t; y <= gp.b && !shared; ++y)
            for (int x = gp.l; x <= gp.r && !shared; ++x)
              shared = engine::collide::detail::covers(gp, x, y) && engine::collide::detail::covers(spin.col_, x, y);
          // The loops above search only the probe's own box, which is enough because a shared
          // pixel has to lie in it. They read spin's stored geometry directly, which still holds
          // because spin has not moved since geo() was called for it.
          EXPECT_EQ(engine::instances_meet(spin, probe), shared) << "probe at " << probe.x;
        }
        ++checked;
      }
  // 3 rounds of 6 angles at 4 places.
  EXPECT_EQ(checked, 72);
}

// However a mask is turned or scaled, bbox_* are the extremes of its covered pixels.
TEST_F(CollideGeometry, BoxesAreTheExtremesOfTheCoveredPixels) {
  const int sprites[] = {kSpikeUp, kEllipse, kCentred, kPrecise, kSlopeDL};
  const double angles[] = {0, 30, 45, 90, 137, 200, 359.5};
  const double scales[] = {1, 0.4, 2.5, -1.5, 0.25, -0.3};
  int checked = 0;
  for (int spr : sprites)
    for (double a : angles)
      for (double sc : scales) {
        engine::Instance i;
        i.sprite_index = spr;
        // The fraction in x rounds down to 100, and y sits exactly on a half.
        i.x = 100.3, i.y = 50.5;
        i.image_angle = a;
        i.image_xscale = sc;
        // A negative scale mirrors and shrinks across only, so -0.3 gives a mask of full height
        // and under a third of its width.
        i.image_yscale = sc < 0 ? 1 : sc;
        const auto& g = engine::collide::detail::geo(i);
        // The extremes start the wrong way round, so r is still below l if no pixel is covered.
        int l = 1 << 30, r = -(1 << 30), t = 1 << 30, b = -(1 << 30);
        for (int y = -150; y < 250; ++y)
          for (int x = -100; x < 300; ++x)
            if (engine::collide::detail::covers(g, x, y)) {
              l = std::min(l, x), r = std::max(r, x), t = std::min(t, y), b = std::max(b, y);
            }
        SCOPED_TRACE(testing::Message() << "sprite " << spr << " angle " << a << " scale " << sc);
        // A small mask shrunk to a quarter can slip between pixel centres and cover nothing. Such
        // a case is checked for the fallback and left out of the count.
        if (r < l) {
          EXPECT_EQ(i.bbox_left(), 100);  // nothing covered: the position's pixel
          continue;
        }
        EXPECT_EQ(i.bbox_left(), l);
        EXPECT_EQ(i.bbox_right(), r);
        EXPECT_EQ(i.bbox_top(), t);
        EXPECT_EQ(i.bbox_bottom(), b);
        ++checked;
      }
  // There are 5 x 7 x 6 = 210 combinations, and at least 101 must have had pixels to compare.
  EXPECT_GT(checked, 100);
}

}  // namespace

namespace {

// Every sprite the game ships gets a mask, inside its image.
TEST(CollideAssets, EverySpriteMaskLiesInItsImage) {
  std::string err;
  ASSERT_TRUE(engine::assets_load(&err)) << err;
  // Belongs between the load and the first geo() call, so that masks are built anew from the
  // assets just loaded.
  engine::collide::forget_masks();
  for (int id = 0; id < engine::sprite_count(); ++id) {
    const engine::SpriteAsset* s = engine::sprite_asset(id);
    engine::Instance i;
    i.sprite_index = id;
    i.x = 1000, i.y = 1000;
    // Where the image's top left corner falls. Origins need not be whole numbers, which is why the
    // limits below are widened with floor and ceil. An origin of 5.5 with a width of 11 puts the
    // edge at 994.5 and allows columns 994 to 1005.
    const double l = 1000 - s->xorig, t = 1000 - s->yorig;
    SCOPED_TRACE(s->name);
    // Each frame is tried by itself, because a precise sprite may have separate masks and one of
    // them may be blank.
    for (int f = 0; f < s->frames; ++f) {
      i.image_index = f;
      const auto& g = engine::collide::detail::geo(i);
      if (engine::collide::detail::empty(g)) {  // no mask, or a frame with no pixel
        EXPECT_TRUE(s->mask == engine::MaskKind::None || s->mask == engine::MaskKind::Precise);
        // An empty mask does not even meet itself, while one with pixels must, as the check
        // further down asks.
        EXPECT_FALSE(engine::instances_meet(i, i));
        continue;
      }
      EXPECT_TRUE(engine::instances_meet(i, i));
      EXPECT_GE(i.bbox_left(), std::floor(l));
      EXPECT_LE(i.bbox_right(), std::ceil(l) + s->width - 1);
      EXPECT_GE(i.bbox_top(), std::floor(t));
      EXPECT_LE(i.bbox_bottom(), std::ceil(t) + s->height - 1);
    }
  }
}

}  // namespace
