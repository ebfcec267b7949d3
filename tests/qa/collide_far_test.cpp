// Instances sent far away (a damaged save's position, a runaway speed) meet nothing
// and their pixel bounds never overflow.
#include "engine/fixture.h"
#include "tests/engine/collide_fixture.h"

namespace {

using namespace collide_test;
using engine::Instance;

// Moves a test object to coordinates far beyond the integer range and checks that it collides with
// nothing, then that it still meets a solid block once back near it. The fixture swaps in the
// sprite source of the collision tests for the length of each test. The final hit matters, because
// without it a collision check that always said no would pass.
class qaBlock : public Instance {
  QLMR_OBJECT(qaBlock, Instance, 99000)
};
QLMR_REGISTER(qaBlock, d.sprite = kBlock; d.solid = true;);

class qaKid : public Instance {
  QLMR_OBJECT(qaKid, Instance, 99001)
};
QLMR_REGISTER(qaKid, d.sprite = kKid;);

class QaCollideFar : public fx::EngineTest {
 protected:
  void SetUp() override {
    fx::EngineTest::SetUp();
    // The previous source is kept and put back in TearDown, so later tests do not run on these
    // sprites.
    old_ = engine::collide::set_sprite_source(&source);
  }
  void TearDown() override {
    fx::EngineTest::TearDown();
    engine::collide::set_sprite_source(old_);
  }
  engine::collide::SpriteSource old_ = nullptr;
};

TEST_F(QaCollideFar, FarPositionsMeetNothing) {
  ASSERT_TRUE(fx::start(fx::room("rQaFar", [](engine::RoomDef& d) {
    d.place<qaBlock>(64, 64);
    d.place<qaKid>(400, 400);
  })));
  Instance* kid = engine::first<qaKid>();
  ASSERT_TRUE(kid);
  struct Case {
    double x, y, xs, angle;
  } cases[] = {
      {1e300, 70, 1, 0}, {-1e300, 70, 1, 0}, {70, 3e9, 1, 0}, {70, -3e9, 1, 0},
      {1e300, 70, 1, 45}, {70, -3e9, 1, 30},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y) + " scale " + std::to_string(c.xs));
    kid->image_xscale = c.xs;
    kid->image_angle = c.angle;
    EXPECT_FALSE(engine::place_meeting(*kid, c.x, c.y, qaBlock::kIndex));
    kid->x = c.x;
    kid->y = c.y;
    fx::step();
    EXPECT_EQ(engine::instance_place(*kid, c.x, c.y, qaBlock::kIndex), nullptr);
    kid->image_xscale = 1;
    kid->image_angle = 0;
    kid->x = kid->y = 400;
  }
  // Back in place it meets the block as before.
  EXPECT_TRUE(engine::place_meeting(*kid, 70, 70, qaBlock::kIndex));
}

}  // namespace
