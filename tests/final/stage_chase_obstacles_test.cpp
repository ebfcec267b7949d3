// The chase room's moving obstacles as placed: every group's make-up and box,
// the triggers' rows, the distance that keeps same-numbered groups of other
// sections asleep, and the moves as the room plays them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <vector>

#include "assets/rooms.h"
#include "final/gimmicks/obstacles.h"
#include "final/scenes/chase.h"
#include "frame/globals.h"
#include "game_fixture.h"
#include "gimmicks/block_simple.h"
#include "player/objPlayer.h"
#include "star/camera.h"
#include "stages/stage_shots.h"

using namespace engine;

namespace {

// The section an obstacle or trigger belongs to, by where it is placed.
int sectionOf(double x) {
  if (x < 3088) return 1;
  if (x < 4672) return 2;
  if (x < 7168) return 3;
  if (x < 9856) return 4;
  return 5;
}

struct Member {
  double id, num, x, y, w, h;  // placed box
  int kind;                    // 0 block, 1 up, 2 right, 3 left, 4 down
};

// Every obstacle of the room, woken up first; the box is the placement's.
std::vector<Member> members() {
  instance_activate_all();
  std::vector<Member> out;
  auto add = [&](Instance& i, const MovingObstacle& o, int kind) {
    out.push_back({static_cast<double>(i.id), o.num, i.xstart, i.ystart, 32 * i.image_xscale, 32 * i.image_yscale, kind});
  };
  with<objMirvoMovingBlock>([&](objMirvoMovingBlock& b) { add(b, b, 0); });
  with<objMirvoMovingSpikeU>([&](objMirvoMovingSpikeU& s) { add(s, s, 1); });
  with<objMirvoMovingSpikeR>([&](objMirvoMovingSpikeR& s) { add(s, s, 2); });
  with<objMirvoMovingSpikeL>([&](objMirvoMovingSpikeL& s) { add(s, s, 3); });
  with<objMirvoMovingSpikeD>([&](objMirvoMovingSpikeD& s) { add(s, s, 4); });
  return out;
}

MovingObstacle* obstacle(double id) {
  Instance* i = find_instance(id);
  if (!i) return nullptr;
  if (auto* b = dynamic_cast<objMirvoMovingBlock*>(i)) return b;
  return dynamic_cast<objMirvoMovingKiller*>(i);
}

class ChaseObstacles : public gamefx::GameTest {
 protected:
  ChaseObstacles() : gamefx::GameTest("chase_obstacles") {}
  void enter() {
    global.gameStarted = 1;
    global.difficulty = 0;
    ASSERT_TRUE(fx::start(rFinalStageChase));
    instance_activate_all();
    kid = first<objPlayer>();
    ASSERT_NE(kid, nullptr);
    kid->frozen = 1;
    cam = first<objMirvoStarStageCam>();
    ASSERT_NE(cam, nullptr);
  }
  // The behaviour tests watch groups far from the Kid, so nothing is culled.
  void noCulling() {
    cam->disable_objects = 0;
    instance_activate_all();
  }
  objMirvoMovingObstacleTrigger* triggerAt(double x, double y) {
    objMirvoMovingObstacleTrigger* found = nullptr;
    with<objMirvoMovingObstacleTrigger>([&](objMirvoMovingObstacleTrigger& t) {
      if (t.x == x && t.y == y) found = &t;
    });
    return found;
  }
  // The trigger's touch, as its collision runs it.
  void fire(double x, double y) {
    auto* t = triggerAt(x, y);
    ASSERT_NE(t, nullptr) << x << ", " << y;
    t->col_player(*kid);
  }
  std::vector<double> group(int section, double num) {
    std::vector<double> ids;
    for (const Member& m : members())
      if (sectionOf(m.x) == section && std::abs(m.num - num) < 1e-10) ids.push_back(m.id);
    return ids;
  }
  objPlayer* kid = nullptr;
  objMirvoStarStageCam* cam = nullptr;
};

TEST_F(ChaseObstacles, EveryGroupKeepsItsMakeUpAndItsBox) {
  enter();
  struct Row {
    int section;
    double num;
    int b, u, r, l, d;
    double x0, x1, y0, y1;
  };
  const Row rows[] = {
      {1, 0, 2, 3, 2, 1, 0, 1728, 1952, 3744, 3904},     {1, 0.5, 1, 0, 1, 0, 0, 1984, 2048, 3488, 3520},
      {1, 0.75, 0, 0, 1, 3, 0, 2144, 2208, 3520, 3584},  {1, 0.8, 0, 0, 0, 0, 1, 2144, 2176, 3344, 3376},
      {1, 0.9, 0, 1, 0, 0, 0, 2144, 2176, 3472, 3504},   {1, 1, 1, 3, 0, 0, 1, 2208, 2368, 3552, 3712},
      {1, 2, 2, 6, 1, 1, 2, 2208, 2432, 3456, 3712},     {1, 3, 2, 2, 1, 1, 2, 2624, 2720, 3520, 3680},
      {2, 0, 1, 0, 1, 1, 0, 3552, 3616, 3744, 3792},     {2, 1, 1, 0, 1, 1, 0, 3616, 3680, 3888, 3936},
      {2, 2, 2, 2, 1, 1, 0, 3712, 3872, 3904, 3984},     {2, 3, 0, 1, 5, 5, 0, 3712, 4048, 3904, 3952},
      {2, 4, 1, 0, 1, 1, 2, 3968, 4064, 3728, 3776},     {2, 5, 2, 1, 1, 4, 0, 3968, 4128, 3616, 3728},
      {2, 6, 0, 1, 3, 1, 1, 3616, 3712, 3616, 3776},     {2, 7, 1, 0, 0, 0, 0, 3744, 3776, 3904, 3936},
      {2, 8, 1, 0, 0, 0, 0, 3872, 3936, 3904, 3936},     {2, 9, 1, 5, 2, 0, 2, 4288, 4608, 4000, 4224},
      {2, 10, 1, 0, 0, 0, 0, 4032, 4128, 3712, 3776},    {2, 11, 10, 7, 8, 8, 2, 4224, 4624, 3136, 3392},
      {3, 0, 2, 3, 1, 1, 0, 5088, 5184, 3760, 3872},     {3, 1, 2, 0, 1, 1, 3, 5088, 5184, 3440, 3552},
      {3, 2, 1, 1, 3, 0, 1, 5248, 5312, 4032, 4160},     {3, 3, 1, 0, 2, 2, 3, 5056, 5216, 3808, 3872},
      {3, 4, 2, 1, 1, 1, 2, 6080, 6176, 3072, 3360},     {3, 5, 2, 2, 1, 2, 0, 5984, 6144, 3648, 3712},
      {3, 6, 0, 0, 1, 1, 1, 5936, 6000, 3504, 3552},     {3, 7, 0, 0, 1, 0, 0, 6016, 6048, 3520, 3552},
      {3, 8, 1, 0, 2, 2, 0, 5792, 5904, 3648, 3744},     {3, 9, 0, 1, 0, 0, 0, 5824, 5856, 3648, 3680},
      {3, 10, 3, 1, 0, 0, 0, 5696, 5760, 3648, 3728},    {3, 11, 0, 1, 1, 0, 0, 5728, 5792, 3648, 3712},
      {3, 12, 1, 0, 0, 0, 1, 5824, 5856, 3216, 3360},    {3, 13, 0, 2, 0, 0, 2, 6352, 6480, 3968, 4032},
      {3, 14, 1, 2, 0, 0, 0, 6368, 6464, 3984, 4016},    {3, 15, 2, 3, 0, 0, 2, 6256, 6336, 4032, 4336},
      {3, 16, 3, 2, 1, 1, 0, 5824, 5984, 3936, 4000},    {3, 17, 3, 0, 1, 1, 2, 5824, 5984, 3680, 3744},
      {3, 18, 1, 2, 1, 0, 0, 5744, 5840, 3936, 4096},    {3, 19, 1, 0, 0, 0, 1, 5824, 5872, 3680, 3744},
      {3, 19.5, 1, 0, 0, 0, 1, 5840, 5872, 3648, 3744},  {3, 20, 0, 0, 1, 2, 0, 5904, 6000, 3936, 3968},
      {3, 21, 2, 0, 0, 0, 0, 6000, 6064, 3936, 4000},    {3, 22, 0, 0, 0, 1, 0, 6032, 6064, 3952, 3984},
      {3, 23, 1, 0, 0, 0, 1, 5968, 6000, 3648, 3744},    {3, 24, 1, 0, 0, 0, 1, 5968, 6000, 3648, 3744},
      {3, 25, 1, 2, 1, 0, 0, 6896, 6992, 4048, 4368},    {3, 26, 1, 0, 0, 1, 0, 7056, 7152, 4048, 4336},
      {3, 27, 1, 0, 0, 0, 0, 7088, 7152, 3056, 3344},    {3, 28, 1, 1, 0, 0, 1, 7008, 7040, 3088, 3344},
      {4, 0, 4, 2, 9, 7, 0, 7904, 8192, 3264, 3520},     {4, 1, 1, 2, 0, 0, 0, 8064, 8160, 4032, 4146.58},
      {4, 2, 2, 2, 1, 0, 0, 7824, 7920, 4032, 4224},     {4, 2.5, 2, 0, 1, 0, 0, 7712, 7776, 3792, 3840},
      {4, 4, 1, 0, 0, 0, 1, 7952, 8064, 2912, 3232},     {4, 5, 1, 0, 1, 1, 0, 8096, 8162.06, 2832, 3232},
      {4, 6, 2, 1, 0, 0, 1, 8320, 8384, 2976, 3360},     {4, 7, 2, 1, 1, 0, 1, 8544, 8640, 2912, 3360},
      {4, 8, 1, 1, 0, 0, 0, 8544, 8608, 4032, 4256},     {4, 9, 1, 0, 2, 2, 0, 8640, 8768, 4032, 4112},
      {4, 10, 2, 0, 2, 2, 0, 8640, 8768, 2944, 3344},    {4, 11, 1, 1, 0, 0, 0, 8672, 8736, 3136, 3200},
      {4, 11.5, 1, 0, 0, 0, 1, 8880, 8912, 3184, 3360},  {4, 12, 1, 1, 0, 0, 0, 8672, 8736, 3136, 3200},
      {4, 13, 1, 1, 0, 0, 1, 9056, 9088, 3648, 3872},    {5, 0, 1, 0, 0, 0, 2, 10400, 10464, 3552, 3712},
      {5, 1, 2, 0, 0, 0, 2, 10832, 10896, 3296, 3424},   {5, 2, 1, 0, 0, 0, 0, 10800, 10832, 3392, 3424},
      {5, 3, 1, 0, 1, 0, 1, 10592, 10736, 3360, 3424},   {5, 4, 1, 1, 0, 0, 0, 10704, 10768, 3296, 3424},
      {5, 4.5, 0, 0, 1, 0, 0, 10736, 10768, 3392, 3424}, {5, 5, 1, 1, 0, 0, 0, 10832, 10896, 3296, 3424},
      {5, 5.5, 0, 0, 0, 1, 0, 10832, 10864, 3360, 3392}, {5, 6, 2, 0, 0, 0, 3, 10704, 10896, 3296, 3424},
      {5, 7, 1, 1, 0, 0, 1, 10384, 10608, 3056, 3120},   {5, 8, 1, 0, 0, 0, 0, 10464, 10608, 2960, 2992},
      {5, 9, 1, 0, 0, 0, 0, 10464, 10528, 2880, 2960},   {5, 10, 0, 0, 2, 0, 0, 10576, 10608, 2928, 3024},
  };
  std::vector<Member> all = members();
  int kinds[5] = {};
  for (const Member& m : all) kinds[m.kind]++;
  EXPECT_EQ(all.size(), 345u);
  // B U R L D, as the group rows add up (section 4's group 0 has nine right and seven left spikes):
  // 41 right and 36 left spikes on the entry stretch, 28 and 21 on the far one.
  EXPECT_EQ((std::vector<int>(kinds, kinds + 5)), (std::vector<int>{99, 71, 69, 57, 49}));
  size_t claimed = 0;
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << "section " << row.section << " group " << row.num);
    int count[5] = {};
    double x0 = 1e9, x1 = -1e9, y0 = 1e9, y1 = -1e9;
    for (const Member& m : all) {
      if (sectionOf(m.x) != row.section || std::abs(m.num - row.num) > 1e-10) continue;
      count[m.kind]++;
      claimed++;
      x0 = std::min(x0, m.x), x1 = std::max(x1, m.x + m.w), y0 = std::min(y0, m.y), y1 = std::max(y1, m.y + m.h);
    }
    EXPECT_EQ((std::vector<int>(count, count + 5)), (std::vector<int>{row.b, row.u, row.r, row.l, row.d}));
    EXPECT_EQ(x0, row.x0);
    EXPECT_NEAR(x1, row.x1, 0.01);
    EXPECT_EQ(y0, row.y0);
    EXPECT_NEAR(y1, row.y1, 0.01);
  }
  EXPECT_EQ(claimed, all.size());  // no obstacle outside the table's groups
}

// A trigger reaches every active obstacle of its number, in any section; the
// others of that number must lie far enough aside that the camera has culled them.
TEST_F(ChaseObstacles, SameNumberedGroupsOfOtherSectionsLieFarBesideTheTrigger) {
  enter();
  std::vector<Member> all = members();
  int triggers = 0, checked = 0;
  with<objMirvoMovingObstacleTrigger>([&](objMirvoMovingObstacleTrigger& t) {
    triggers++;
    // The far stretch, from its first trigger at 5616, keeps a wider gap.
    double need = t.x >= 5616 ? 1248 : 992;
    for (double n : t.num) {
      if (n == -4) continue;
      for (const Member& m : all) {
        if (std::abs(m.num - n) > 1e-10 || sectionOf(m.x) == sectionOf(t.x)) continue;
        double gap = std::max(m.x - t.bbox_right() - 1, t.x - (m.x + m.w));
        EXPECT_GE(gap, need) << "trigger " << t.x << ", " << t.y << " group " << n << " at " << m.x;
        checked++;
      }
    }
  });
  EXPECT_EQ(triggers, 39);
  EXPECT_GT(checked, 100);
  EXPECT_EQ(instance_number<objMirvoMovingObstacleReset>(), 5);
}

// The solid ground is laid round the obstacles: no obstacle stands in a floor,
// wall or ceiling where it waits, nor sweeps through one on any move the
// triggers of its section give it, taken in the order the Kid meets them
// (along the corridor, then up the shaft); and every trigger leaves the Kid
// room to touch it.
TEST_F(ChaseObstacles, TheGroundLeavesRoomForEveryObstacleAndTrigger) {
  enter();
  struct Box {
    double x0, y0, x1, y1;
    bool overlaps(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
  };
  std::vector<Box> ground;
  with<objMirvoBlockWithShadow>([&](objMirvoBlockWithShadow& b) {
    ground.push_back({b.x, b.y, b.x + 16 * b.image_xscale, b.y + 16 * b.image_yscale});
  });
  auto inGround = [&](const Box& b) {
    for (const Box& g : ground)
      if (b.overlaps(g)) return true;
    return false;
  };
  struct Trig {
    double x, y, w, h;
    std::vector<double> num, mx, my;
  };
  std::vector<Trig> trigs;
  with<objMirvoMovingObstacleTrigger>([&](objMirvoMovingObstacleTrigger& t) {
    trigs.push_back({t.x, t.y, 32 * t.image_xscale, 32 * t.image_yscale, t.num, t.move_x, t.move_y});
  });
  std::sort(trigs.begin(), trigs.end(), [](const Trig& a, const Trig& b) {
    if (sectionOf(a.x) != sectionOf(b.x)) return sectionOf(a.x) < sectionOf(b.x);
    return sectionOf(a.x) == 5 ? a.y > b.y : a.x < b.x;
  });
  for (const Trig& t : trigs) {
    // A Kid-sized spot (11 by 21) free of ground somewhere in the rectangle.
    bool room = false;
    for (double x = t.x - 10; x < t.x + t.w && !room; x += 1)
      for (double y = t.y - 20; y < t.y + t.h && !room; y += 1) room = !inGround({x, y, x + 11, y + 21});
    EXPECT_TRUE(room) << "trigger " << t.x << ", " << t.y;
  }
  int faults = 0;
  for (const Member& m : members()) {
    Instance* inst = find_instance(m.id);
    ASSERT_NE(inst, nullptr);
    Box at{inst->x, inst->y, inst->x + m.w, inst->y + m.h};  // the raised group waits above its place
    // A group that rises waits in a pit, not buried in the floor.
    EXPECT_FALSE(inGround(at)) << "group " << m.num << " at " << m.x << ", " << m.y;
    faults += inGround(at);
    for (const Trig& t : trigs) {
      if (sectionOf(t.x) != sectionOf(m.x)) continue;
      for (size_t i = 0; i < t.num.size(); i++) {
        if (std::abs(t.num[i] - m.num) > 1e-10) continue;
        Box to{at.x0 + t.mx[i], at.y0 + t.my[i], at.x1 + t.mx[i], at.y1 + t.my[i]};
        Box swept{std::min(at.x0, to.x0), std::min(at.y0, to.y0), std::max(at.x1, to.x1), std::max(at.y1, to.y1)};
        EXPECT_FALSE(inGround(swept)) << "group " << m.num << " at " << m.x << ", " << m.y << " moved by trigger "
                                      << t.x << ", " << t.y;
        faults += inGround(swept);
        at = to;
      }
    }
  }
  EXPECT_EQ(faults, 0);
}

// Rows fill from row 0 except in four triggers, whose holes stay at -4 and move nothing.
TEST_F(ChaseObstacles, RowsLeftAtMinusFourAreHolesThatMoveNothing) {
  enter();
  struct Case {
    double x, y;
    std::vector<int> used;
  };
  for (const Case& c : {Case{8672, 3664, {1, 2, 3}}, Case{10832, 2944, {1, 3}}, Case{10704, 2912, {1, 3, 4}},
                        Case{10704, 3024, {1, 3, 4}}, Case{6112, 3696, {0, 1, 2, 3, 4, 5, 6, 7}}}) {
    SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
    auto* t = triggerAt(c.x, c.y);
    ASSERT_NE(t, nullptr);
    ASSERT_EQ(t->amnt_of_nums, 10);
    std::vector<int> used;
    for (size_t i = 0; i < t->num.size(); i++)
      if (t->num[i] != -4) used.push_back(static_cast<int>(i));
    EXPECT_EQ(used, c.used);
  }
  // An obstacle numbered -4 would be reached by a hole that is not skipped.
  objMirvoMovingBlock* odd = instance_create<objMirvoMovingBlock>(8672, 3000);
  odd->num = -4;
  odd->move_dur = 7;
  fire(8672, 3664);
  EXPECT_EQ(odd->target_x, 8672);
  EXPECT_EQ(odd->target_y, 3000);
  EXPECT_EQ(odd->move_dur, 7);
}

// Section 1, groups 1 and 2: split by one trigger, sent up and down by the next
// while the longer slide still runs; each turns from where it stands, eases in
// and out and ends on the sum of its moves.
TEST_F(ChaseObstacles, MovesEaseAddUpAndRestartFromWhereTheGroupStands) {
  enter();
  std::vector<double> g1 = group(1, 1), g2 = group(1, 2);
  ASSERT_FALSE(g1.empty());
  ASSERT_FALSE(g2.empty());
  MovingObstacle* a = obstacle(g1[0]);
  MovingObstacle* b = obstacle(g2[0]);
  Instance* ai = find_instance(g1[0]);
  Instance* bi = find_instance(g2[0]);
  const double ax = ai->x, ay = ai->y, bx = bi->x, by = bi->y;
  noCulling();
  fire(2176, 3376);
  // Group 2's 70-step slide of 512 px, step by step on the sine curve.
  for (int k = 1; k <= 35; k++) {
    fx::step();
    instance_activate_all();
    ASSERT_NEAR(bi->x, bx + 512 * 0.5 * (1 - std::cos(std::numbers::pi * k / 70)), 1e-9) << k;
  }
  EXPECT_NEAR(bi->x, bx + 256, 1e-9);  // halfway in half the time
  const double midA = ai->x, midB = bi->x;
  fire(2576, 3440);
  fx::step();
  instance_activate_all();
  // The second move starts from where each stood, towards the summed target, over 30 steps.
  EXPECT_EQ(b->start_x, midB);
  EXPECT_EQ(a->start_x, midA);
  EXPECT_EQ(b->target_x, bx + 512);
  EXPECT_EQ(b->target_y, by - 96);
  EXPECT_EQ(b->move_dur, 30);
  fx::step(28);
  instance_activate_all();
  EXPECT_NE(bi->y, by - 96);
  fx::step();
  instance_activate_all();
  EXPECT_EQ(ai->x, ax + 256);
  EXPECT_EQ(ai->y, ay + 96);
  EXPECT_EQ(bi->x, bx + 512);
  EXPECT_EQ(bi->y, by - 96);
}

// The raised group hangs 512 px up until its trigger; the section's reset sends
// everything home in 60 steps, turning back what is still on its way.
TEST_F(ChaseObstacles, TheRaisedGroupComesDownAndAResetReturnsEverythingIn60Steps) {
  enter();
  std::vector<double> raised = group(1, 3);
  ASSERT_EQ(raised.size(), 8u);
  for (double id : raised) {
    Instance* i = find_instance(id);
    EXPECT_EQ(i->y, i->ystart - 512);
    EXPECT_EQ(obstacle(id)->begin_y, i->ystart - 512);
  }
  noCulling();
  fire(1760, 3760);
  fire(2176, 3376);
  fire(2576, 3440);
  fx::step(20);  // all still on their way
  instance_activate_all();
  std::vector<double> sec1;
  for (const Member& m : members())
    if (sectionOf(m.x) == 1) sec1.push_back(m.id);
  auto touchReset = [&] {
    objMirvoMovingObstacleReset* reset = nullptr;
    with<objMirvoMovingObstacleReset>([&](objMirvoMovingObstacleReset& r) {
      if (r.x == 3088) reset = &r;
    });
    ASSERT_NE(reset, nullptr);
    reset->col_player(*kid);
  };
  touchReset();
  fx::step(59);
  instance_activate_all();
  int home = 0;
  for (double id : sec1) {
    Instance* i = find_instance(id);
    MovingObstacle* o = obstacle(id);
    if (i->x == o->begin_x && i->y == o->begin_y) home++;
  }
  EXPECT_LT(home, static_cast<int>(sec1.size()));
  fx::step();
  instance_activate_all();
  for (double id : sec1) {
    Instance* i = find_instance(id);
    MovingObstacle* o = obstacle(id);
    EXPECT_EQ(i->x, o->begin_x);
    EXPECT_EQ(i->y, o->begin_y);
  }
  EXPECT_EQ(find_instance(raised[0])->y, find_instance(raised[0])->ystart - 512);  // up again
}

// With the camera in section 2, section 1's group 3 sleeps: the trigger that
// names 3 there neither moves it nor changes its target, and neither does a reset.
TEST_F(ChaseObstacles, ACulledObstacleIsNeitherMovedNorReached) {
  enter();
  std::vector<double> far = group(1, 3), near = group(2, 3);
  ASSERT_FALSE(far.empty());
  ASSERT_FALSE(near.empty());
  // The view over the trigger, culled as the camera does when it has moved.
  view_xview[0] = 3440;
  view_yview[0] = 3392;
  cam->cullingPass();
  ASSERT_EQ(find_instance(far[0]), nullptr) << "the camera should have culled section 1";
  fire(3712, 3712);
  fx::step(31);
  instance_activate_all();
  for (double id : near) EXPECT_EQ(find_instance(id)->y, find_instance(id)->ystart - 32);
  for (double id : far) {
    Instance* i = find_instance(id);
    MovingObstacle* o = obstacle(id);
    EXPECT_EQ(o->target_y, i->ystart - 512);
    EXPECT_EQ(i->y, i->ystart - 512);
    EXPECT_EQ(o->move_dur, 40);
  }
  // Nor does a reset reach it while it sleeps; the near group turns home.
  objMirvoMovingObstacleReset* reset = nullptr;
  with<objMirvoMovingObstacleReset>([&](objMirvoMovingObstacleReset& r) {
    if (r.x == 4672) reset = &r;
  });
  ASSERT_NE(reset, nullptr);
  view_xview[0] = 3440;
  view_yview[0] = 3392;
  cam->cullingPass();
  ASSERT_EQ(find_instance(far[0]), nullptr);
  reset->col_player(*kid);
  instance_activate_all();
  for (double id : far) EXPECT_EQ(obstacle(id)->move_dur, 40);
  for (double id : near) EXPECT_EQ(obstacle(id)->move_dur, 60);
}

class ChaseObstaclesShot : public stageshots::ShotTest {};

// Section 2 as the Kid stands on its high road: the monster close behind, the
// rising slab and the ceiling group on their way and their destinations flashing.
TEST_F(ChaseObstaclesShot, SectionTwoFlashesWhereItsGroupsWillStop) {
  if (skip_) GTEST_SKIP() << "no display";
  global.gameStarted = 1;
  ASSERT_TRUE(fx::start(rFinalStageChase));
  objPlayer* kid = first<objPlayer>();
  ASSERT_NE(kid, nullptr);
  kid->frozen = 1;
  // On the high road's ledge over the spiked pit.
  kid->x = kid->xprevious = kid->xstart = 3900;
  kid->y = kid->yprevious = kid->ystart = 3575;
  objMirvoStarStageCam* cam = first<objMirvoStarStageCam>();
  ASSERT_NE(cam, nullptr);
  cam->index = 2;
  cam->event_user(1);
  cam->x = view_xview[0] = 3700;
  cam->y = view_yview[0] = 3392;
  cam->event_user(2);
  fx::step(5);
  auto* m = instance_create<objMirvoChaseMonster>(3700, 3560);
  m->cutscene_finished = 1;
  m->body_target_scale = 0.5;
  m->min_spd = 0.2;
  fx::step(30);
  ASSERT_EQ(global.death, 0);
  kid = first<objPlayer>();
  ASSERT_NE(kid, nullptr);
  // Into the well under the floor that drops the ceiling group, for one step,
  // and back onto the ledge.
  kid->x = kid->xprevious = 4140;
  kid->y = kid->yprevious = 3800;
  fx::step();
  kid->x = kid->xprevious = 3900;
  kid->y = kid->yprevious = 3575;
  ASSERT_EQ(global.death, 0);
  EXPECT_EQ(instance_number<objMirvoMovingObstacleIndicatorSurf>(), 1);
  fx::step();
  auto img = shoot("final_chase_obstacles");
  ASSERT_GT(img.w, 0);
  // The ceiling group's destinations flash pink in the corridor's right half,
  // away from the monster's own pink rim.
  auto pink = [](int r, int g, int b) { return r > 200 && g < 150 && b > g + 20; };
  EXPECT_GT(count(img, 560, 32, 800, 352, pink), 3000);
  // Group 9's flash stands in its open pit, where it will rise to; nothing
  // flashes over the spiked pit, whose triggers have not been touched.
  EXPECT_GT(count(img, 765, 360, 800, 576, pink), 2000);
  EXPECT_LT(count(img, 180, 400, 520, 608, pink), 50);
}

}  // namespace

