// The miniboss fight: the arena closing, seven counted hits, the cannons, and
// the arena opening with its spring after the fall.
#include "gimmicks/hazard_cannon.h"
#include "stages/tallimor/blocks.h"
#include "stages/tallimor/miniboss.h"
#include "stages/tallimor/traps.h"
#include "tallimor_fixture.h"

namespace {

using namespace engine;

class TallimorMiniboss : public tl::Test {};

TEST_F(TallimorMiniboss, SevenCountedHitsCannonsAtThreeWallsGoAHundredStepsAfter) {
  tl::start();
  auto* trig = tl::make<objTallimorMinibossTrigger>(7360, 768);
  trig->image_yscale = 10;
  auto* kid = tl::make<objPlayer>(7376, 800);
  kid->frozen = 1;
  fx::step();
  EXPECT_EQ(instance_number<objTallimorShinyBlock2>(), 12);
  EXPECT_EQ(instance_number<objTallimorMiniboss>(), 1);
  kid->x = 7300;  // out of the strip: touching it again does nothing
  fx::step();
  kid->x = 7376;
  fx::step();
  EXPECT_EQ(instance_number<objTallimorShinyBlock2>(), 12);
  kid->x = 7000;  // away from the hammers' arcs
  kid->y = 400;

  auto* boss = first<objTallimorMiniboss>();
  int counted = 0, shots = 0;
  while (boss->hp > 0 && shots < 400) {
    double before = boss->hp;
    auto* b = instance_create<objBullet>(boss->x, boss->y - 20);
    b->hspeed = b->vspeed = 0;
    ++shots;
    fx::step();
    if (boss->hp < before) {
      ++counted;
      if (req(boss->hp, 3)) {
        EXPECT_EQ(instance_number<objRedBulletCannon>(), 2);
        EXPECT_NEAR(instance_find<objRedBulletCannon>(0)->x, 7288, 1e-9);
      }
    }
  }
  EXPECT_EQ(counted, 7);
  EXPECT_EQ(shots, 1 + 6 * 23);  // each counted hit shields the next 22 steps
  EXPECT_EQ(instance_number<objRedBulletCannon>(), 0);
  fx::step(99);
  EXPECT_EQ(instance_number<objTallimorShinyBlock2>(), 12);
  fx::step();
  EXPECT_EQ(instance_number<objTallimorShinyBlock2>(), 0);
  auto* spring = first<objTallimorSpring>();
  ASSERT_NE(spring, nullptr);
  EXPECT_DOUBLE_EQ(spring->x, 7040);
  EXPECT_DOUBLE_EQ(spring->y, 1024);
  EXPECT_DOUBLE_EQ(spring->image_xscale, 2);
}

TEST_F(TallimorMiniboss, TouchingTheLivingMinibossBlowsUpBoth) {
  tl::start();
  auto* boss = tl::make<objTallimorMiniboss>(7472, 896);
  auto* kid = tl::make<objPlayer>(boss->x, boss->y - 10);
  (void)kid;
  int bossId = boss->id;
  fx::step(2);
  EXPECT_FALSE(tl::kidAlive());
  EXPECT_FALSE(fx::alive(bossId));
}

}  // namespace
