// Value helpers the game's cameras and effects lean on.
#include <gtest/gtest.h>

#include "engine/engine.h"

namespace {

// Pins down the edge cases of three engine number helpers: clamping with swapped bounds, random
// ranges given high end first, and how fractions count as true or false.
TEST(RulesValues, ClampIsMinOfMaxSoHiWinsAnInvertedRange) {
  struct Case {
    double v, lo, hi, want;
  } cases[] = {
      {5, 0, 10, 5},   {-1, 0, 10, 0},  {11, 0, 10, 10},
      {5, 10, 0, 0},   // lo above hi: hi
      {-3, 10, 0, 0},  {20, 10, 0, 0},  {7, 7, 7, 7},
  };
  for (const Case& c : cases) EXPECT_EQ(engine::clamp(c.v, c.lo, c.hi), c.want) << c.v << " " << c.lo << " " << c.hi;
}

TEST(RulesValues, RandomRangeTakesItsBoundsInEitherOrder) {
  engine::random_set_seed(7);
  for (int k = 0; k < 200; ++k) {
    // Both bounds are allowed results, so a draw of exactly 4 or 10 passes.
    double a = engine::random_range(10, 4);
    EXPECT_GE(a, 4);
    EXPECT_LE(a, 10);
  }
}

}  // namespace

namespace {

// The two readings differ between 0.7 and 0.999: such a value is true alone but false as an
// operand, where 1 is the first true value listed. Negatives are false both ways.
TEST(RulesValues, TruthAloneAndAsAnOperandOfAndOr) {
  struct Case {
    double v;
    bool alone, operand;
  } cases[] = {
      {0, false, false},   {0.5, false, false}, {0.7, true, false}, {0.999, true, false},
      {1, true, true},     {1.2, true, true},   {37, true, true},   {-0.7, false, false},
      {-1.5, false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(engine::truth(c.v), c.alone) << c.v;
    EXPECT_EQ(engine::truth_logic(c.v), c.operand) << c.v;
  }
}

}  // namespace
