// The Yoshi stage's boss room drawn for real, a little after its first ring:
// the men spread on a circle around where the boss stood, nothing of the
// ring left near its middle, under the killer row and the ceiling platform.
#include <cmath>

#include "../stage_shots.h"
#include "stages/grurm/boss.h"

namespace {

using namespace engine;

class GrurmShots : public stageshots::ShotTest {};

TEST_F(GrurmShots, TheBossRingSpreadsAroundWhereTheBossStood) {
  if (skip_) GTEST_SKIP() << "no display";
  global.gameStarted = 1;
  ASSERT_TRUE(fx::start(room_get_index("rJurpGriboBoss")));
  fx::step(61);
  // The right part of the ring has flown out of the room and is gone.
  EXPECT_GT(instance_number<objGribBossMotor>(), 150);
  EXPECT_LT(instance_number<objGribBossMotor>(), 250);
  objGribBossMotor* man = first<objGribBossMotor>();
  ASSERT_NE(man, nullptr);
  // The ring's middle: the boss's spot when it came, one step after the start.
  double radius = 0;
  with<objGribBossMotor>([&](objGribBossMotor& m) { radius = std::hypot(m.x - 715, m.y - 258); });
  ASSERT_GT(radius, 100);
  ASSERT_LT(radius, 130);
  objGribBossMoment* boss = first<objGribBossMoment>();
  ASSERT_NE(boss, nullptr);
  auto img = shoot("grurm_boss_ring");
  ASSERT_EQ(img.w, 800);
  // A man's brown body in all its shades (not its red rim, which the boss has too).
  auto brown = [](int r, int g, int b) { return r >= 110 && r <= 200 && g >= 60 && g <= 140 && b < 110 && r - b > 50; };
  int rr = static_cast<int>(radius);
  // Men to the left of the middle and below it, on the ring's line.
  EXPECT_GT(count(img, 715 - rr - 16, 240, 715 - rr + 16, 276, brown), 60);
  EXPECT_GT(count(img, 697, 258 + rr - 16, 733, 258 + rr + 16, brown), 60);
  // None left near the middle, where only the boss is drawn.
  EXPECT_LT(count(img, 715 - rr / 2, 240, 715 + rr / 2, 276, brown), 10);
  // The boss has gone on down since; its pink figure stands in its own box.
  auto pink = [](int r, int g, int b) { return std::abs(r - 176) < 20 && g < 90 && std::abs(b - 128) < 20; };
  EXPECT_GT(count(img, int(boss->bbox_left()), int(boss->bbox_top()), int(boss->bbox_right()) + 1,
                  int(boss->bbox_bottom()) + 1, pink),
            2500)
      << "the boss";
  auto killer = [](int r, int g, int b) { return r > 190 && g < 60 && b > 120; };
  EXPECT_GT(count(img, 192, 32, 800, 64, killer), 15000) << "the killer row along the top";
}

}  // namespace
