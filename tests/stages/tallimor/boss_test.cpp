// The worm fight: where a destroyed part splits the worm, the counted hits, and
// the end of the fight that raises the pipe.
#include <algorithm>
#include <vector>

#include "engine/gfx/draw.h"
#include "frame/globals.h"
#include "stageflow/objSave.h"
#include "stageflow/objStageClearUI.h"
#include "gimmicks/objBetterBlock.h"
#include "stages/tallimor/boss.h"
#include "stages/tallimor/light.h"
#include "stages/tallimor/pipes.h"
#include "tallimor_fixture.h"
#include "stages/globals_stages.h"

namespace {

using namespace engine;

class TallimorWorm : public tl::Test {};

objTallimorBoss* worm(int n) {
  auto* h = tl::make<objTallimorBoss>(400, 300);
  h->bodyparts = n;
  h->buildBody();
  h->initialWorm = 0;
  return h;
}

std::vector<int> wormLengths() {
  std::vector<int> out;
  with<objTallimorBoss>([&](objTallimorBoss& w) { out.push_back(static_cast<int>(w.bodyparts)); });
  std::sort(out.begin(), out.end());
  return out;
}

// Heads hold still: no Kid to steer by, no speed.
void still() {
  with<objTallimorBoss>([](objTallimorBoss& w) {
    w.speed = 0;
    w.gravity = 0;
  });
}

TEST_F(TallimorWorm, DestroyedPartSplitsTheWormThere) {
  struct Case {
    int n, destroyed;  // -1: the head
    std::vector<int> left;
  };
  for (const Case& c : {Case{25, 10, {11, 14}}, Case{25, 24, {25}}, Case{25, 23, {24}}, Case{25, 0, {24}},
                        Case{25, -1, {24}}, Case{25, 1, {23}}, Case{2, 0, {}}, Case{2, 1, {}}, Case{3, 1, {}}}) {
    tl::start({}, 800, 608);
    auto* h = worm(c.n);
    h->speed = 0;
    if (c.destroyed < 0)
      h->hp = 0;
    else
      static_cast<objTallimorBossBody*>(find_instance(h->body[c.destroyed]))->hp = 0;
    fx::step();
    EXPECT_EQ(wormLengths(), c.left) << c.n << " entries, part " << c.destroyed;
    // Every new worm's parts stand at full health except what it inherited.
    int segments = 0;
    with<objTallimorBoss>([&](objTallimorBoss& w) {
      EXPECT_DOUBLE_EQ(w.hp, 4);
      EXPECT_EQ(w.body.size(), static_cast<size_t>(w.bodyparts));
      segments += static_cast<int>(w.body.size());
    });
    EXPECT_EQ(instance_number<objTallimorBossBody>(), segments);
  }
}

TEST_F(TallimorWorm, EachPartCountsFourHitsTenStepsApart) {
  struct Case {
    int part;
    std::vector<int> left;
  };
  // A middle segment, and the tail, which takes its hits through the segment's events.
  for (const Case& c : {Case{2, {2, 3}}, Case{4, {5}}}) {
    tl::start({}, 800, 608);
    auto* h = worm(5);
    still();
    auto* part = static_cast<objTallimorBossBody*>(find_instance(h->body[c.part]));
    int counted = 0;
    int partId = part->id;
    for (int s = 0; s < 60 && fx::alive(partId); ++s) {
      double before = part->hp;
      auto* b = instance_create<objBullet>(part->x, part->y);
      b->hspeed = b->vspeed = 0;
      int bullet = b->id;
      fx::step();
      EXPECT_FALSE(fx::alive(bullet)) << c.part;  // every bullet is spent
      if (fx::alive(partId) && part->hp < before) ++counted;
    }
    EXPECT_EQ(counted, 4) << c.part;  // the fourth leaves it at 0; the head splits there at its next step
    EXPECT_EQ(wormLengths(), c.left) << c.part;
  }
}

TEST_F(TallimorWorm, OrbStartsTheFightAndRemovesTheSavePoint) {
  tl::start({}, 800, 608);
  tl::make<objSave>(256, 448);
  auto* orb = tl::make<objTallimorOrb>(384, 288);
  auto* b = instance_create<objBullet>(390, 300);
  b->hspeed = b->vspeed = 0;
  int orbId = orb->id;
  fx::step();
  EXPECT_FALSE(fx::alive(orbId));
  EXPECT_EQ(instance_number<objSave>(), 0);
  EXPECT_EQ(instance_number<objTallimorBossController>(), 1);
  fx::step();
  ASSERT_EQ(wormLengths(), (std::vector<int>{25}));
  auto* head = first<objTallimorBoss>();
  auto* b0 = find_instance(head->body[0]);
  // 36 when the head lays the chain; the step's motion then carries both a little.
  EXPECT_NEAR(point_distance(head->x, head->y, b0->x, b0->y), 36, 4);
}

TEST_F(TallimorWorm, NoHeadLeftRaisesThePipeTwoAStepOnlyForAFreeKid) {
  tl::start({}, 800, 608);
  auto* pipe = tl::make<objTallimorPipeWarp>(368, 416);
  pipe->y += 96;
  find_instance(pipe->a)->y += 96;
  tl::make<objTallimorBossController>(0, 0);
  auto* kid = tl::make<objPlayer>(100, 100);
  kid->frozen = 1;
  fx::step(5);
  EXPECT_DOUBLE_EQ(pipe->y, 512);
  kid->frozen = 0;
  fx::step(10);
  EXPECT_DOUBLE_EQ(pipe->y, 492);
  EXPECT_DOUBLE_EQ(find_instance(pipe->a)->y, 492);
  fx::step(100);
  EXPECT_DOUBLE_EQ(pipe->y, 416);
}

// In the boss room the risen pipe sinks the Kid 100 pixels and opens the stage-clear screen.
TEST_F(TallimorWorm, BossRoomPipeEndsTheStage) {
  global = Globals{};
  global.gameStarted = 1;
  ASSERT_TRUE(fx::start(room_get_index("rTallimorBoss")));
  fx::step();
  auto* pipe = first<objTallimorPipeWarp>();
  ASSERT_NE(pipe, nullptr);
  EXPECT_DOUBLE_EQ(pipe->y, 512);  // hidden in the floor until the fight is won
  pipe->y = 416;
  find_instance(pipe->a)->y = 416;
  instance_create<objBetterBlockCtrl>(0, 0);
  auto* kid = first<objPlayer>();
  ASSERT_NE(kid, nullptr);
  kid->x = 400;
  kid->y = 407;
  fx::step(3);
  keyboard_key_press(global.downButton[0]);
  fx::step();
  keyboard_key_release(global.downButton[0]);
  ASSERT_DOUBLE_EQ(pipe->active, 1);
  fx::step(98);
  EXPECT_EQ(instance_number<objStageClearUI>(), 0);
  fx::step(2);
  EXPECT_EQ(instance_number<objStageClearUI>(), 1);
}

TEST_F(TallimorWorm, LostLightSurfaceIsMadeAgain) {
  tl::start({}, 800, 608);
  tl::make<objTallimorLight>(0, 0);
  double first = globalStages.light;
  surface_free(globalStages.light);
  fx::step();
  EXPECT_TRUE(surface_exists(globalStages.light) || first < 0);
}

}  // namespace
