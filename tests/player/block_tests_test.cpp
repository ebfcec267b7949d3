// The block tests and the contact move that blood and blocks use.
#include "gimmicks/objBetterBlock.h"
#include "player/kid_helpers.h"

using namespace kidtest;

namespace {

class KidBlockTests : public KidTest {};

TEST_F(KidBlockTests, WhatCountsAsABlock) {
  int r = fx::room("rKidBlocks", [](engine::RoomDef& d) {
    d.place<objBlock>(0, 0);
    d.place<objPlatform>(64, 0);
    d.place<objBetterBlock>(128, 0);
    d.place<objBetterMovingPlatform>(192, 0);
  });
  ASSERT_TRUE(fx::start(r));
  // Each kind's own instance, not a descendant's.
  auto own = [](int kind) {
    // The list for a kind can also hold instances of kinds derived from it, so the object_index
    // test keeps a better block from standing in for the plain one.
    for (engine::Instance* i : engine::instances_of(kind))
      if (i->object_index == kind) return static_cast<double>(i->id);
    return engine::noone;
  };
  double block = own(objBlock::kIndex), platform = own(objPlatform::kIndex);
  double better = own(objBetterBlock::kIndex), moving = own(objBetterMovingPlatform::kIndex);
  struct Row {
    double id;
    bool isBlock, isBetterBlock, isBetterPlatform;
  };
  // A better block passes both block tests, while a better moving platform passes only its own and
  // a plain platform passes none.
  for (const Row& row : {Row{block, true, false, false}, Row{platform, false, false, false},
                         Row{better, true, true, false}, Row{moving, false, false, true}}) {
    EXPECT_EQ(scrIsBlock(row.id), row.isBlock) << row.id;
    EXPECT_EQ(scrIsBetterBlock(row.id), row.isBetterBlock) << row.id;
    EXPECT_EQ(scrIsBetterPlatform(row.id), row.isBetterPlatform) << row.id;
  }
  // The id was copied out beforehand, so the next check can still ask about it once the instance
  // is gone.
  engine::instance_destroy(engine::find_instance(block));
  EXPECT_FALSE(scrIsBlock(block)) << "a destroyed block is no block";
  EXPECT_FALSE(scrIsBlock()) << "no instance runs an event here";
}

TEST_F(KidBlockTests, MoveContactObjectStopsAtTheLastFreeUnit) {
  int r = fx::room("rKidContact", [](engine::RoomDef& d) {
    d.place<objBlock>(100, 0);
    d.place<objBlood>(50, 10);
  });
  ASSERT_TRUE(fx::start(r));
  objBlood* b = engine::first<objBlood>();
  double block = engine::first<objBlock>()->id;
  // Each call below starts where the last one left the blood, so their order matters.
  b->x = 50;
  b->y = 10;
  // A negative limit moves nothing and reports no contact.
  EXPECT_EQ(scrMoveContactObject(*b, 1, 0, -1, block), engine::noone);
  EXPECT_DOUBLE_EQ(b->x, 50);
  // 50 + 10.5 = 60.5, still short of the block's left edge at 100.
  EXPECT_EQ(scrMoveContactObject(*b, 1, 0, 10.5, block), engine::noone);
  EXPECT_DOUBLE_EQ(b->x, 60.5) << "a free move covers the fractional limit";
  // From 60.5 the limit would reach 160.5, so the block ends the move and its id is returned.
  EXPECT_EQ(scrMoveContactObject(*b, 1, 0, 100, block), block);
  EXPECT_DOUBLE_EQ(b->bbox_right(), 99) << "flush against the block";
  b->x = 100;
  EXPECT_EQ(scrMoveContactObject(*b, 1, 0, 5, block), block);
  EXPECT_DOUBLE_EQ(b->x, 100) << "already inside: no move";
}

}  // namespace
