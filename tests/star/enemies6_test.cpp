// The sixth star level's walker stream on a straight path in a small room.
#include <gtest/gtest.h>

#include "assets/ids/star.h"
#include "gimmicks/hazards_fixture.h"
#include "star/level6/enemies6.h"

namespace {

using namespace engine;

class StarWalkers : public hz::Test {};

double straight_path(double len) {
  double p = path_add();
  path_add_point(p, 100, 300, 100);
  path_add_point(p, 100 + len, 300, 100);
  path_set_closed(p, false);
  return p;
}

struct Fill {
  double len, spawn_dur, spd;
  int laid;
};

TEST_F(StarWalkers, RoomStartLaysOneEnemyPerSpacingAndAShortPathNone) {
  const Fill cases[] = {
      {600, 60, 1, 10},
      {600, 60, 2.9, 3},   // the spacing, 174 px, is cut to whole pixels, not each factor
      {1584, 70, 3.5, 6},  // 245 px apart, as the stream itself runs
      {30, 60, 1, 0},      // shorter than one spacing: nothing, and no division by zero
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.len);
    double p = straight_path(c.len);
    hz::start([&](RoomDef& d) {
      d.place<objStarStage6EnemySpawner>(100, 300, [&](objStarStage6EnemySpawner& s) {
        s.enemy_path = p;
        s.spawn_dur = c.spawn_dur;
        s.enemy_spd = c.spd;
      });
    });
    EXPECT_EQ(instance_number<objStarStage6Enemy>(), c.laid);
    path_delete(p);
  }
  // A spawner given no path walks the first of the level's three.
  hz::start([](RoomDef& d) { d.place<objStarStage6EnemySpawner>(100, 300); });
  auto* e = first<objStarStage6Enemy>();
  ASSERT_NE(e, nullptr);
  EXPECT_DOUBLE_EQ(e->path, pathStar6Enemies1);
}

TEST_F(StarWalkers, ReleasesEverySpawnDurAndEnemiesLeaveAtThePathEnd) {
  double p = straight_path(120);
  hz::start([&](RoomDef& d) {
    d.place<objStarStage6EnemySpawner>(100, 300, [&](objStarStage6EnemySpawner& s) {
      s.enemy_path = p;
      s.spawn_dur = 60;
      s.enemy_spd = 2;
    });
  });
  ASSERT_EQ(instance_number<objStarStage6Enemy>(), 1);  // 120 / (60 * 2)
  fx::step(59);
  EXPECT_EQ(instance_number<objStarStage6Enemy>(), 1);
  fx::step();
  EXPECT_EQ(instance_number<objStarStage6Enemy>(), 1);  // the first walked off as the next came
  auto* e = first<objStarStage6Enemy>();
  EXPECT_DOUBLE_EQ(e->path_starting_point, -1);
  fx::step(3);
  EXPECT_GT(e->x, 100);
  EXPECT_GT(e->image_xscale, 0);  // opening out to face right
  path_delete(p);
}

}  // namespace
