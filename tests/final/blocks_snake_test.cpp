// Snake blocks on a small room: the crawl's timing and turns, the tail that
// keeps the length, the end's shake and shrink, and the halt when the Kid goes.
#include "assets/ids/cosmetics.h"
#include "final/blocks/snake.h"
#include "frame/globals.h"
#include "gimmicks/objBetterBlock.h"
#include "gimmicks/objBlock.h"
#include "player/objPlayer.h"
#include "tests/game_fixture.h"

using namespace engine;

namespace {

class FinalSnake : public gamefx::GameTest {
 protected:
  FinalSnake() : GameTest("final_snake") {}
  void startRoom(const std::function<void(RoomDef&)>& setup) {
    global.gameStarted = 1;
    int r = fx::room("rSnakeTest", [setup](RoomDef& d) {
      d.width = 1600;
      d.height = 608;
      d.place<objBlock>(1440, 409, [](objBlock& b) { b.image_xscale = 4; });
      setup(d);
    });
    ASSERT_TRUE(fx::start(r));
  }
  // A Kid standing on the head sets it off; then he steps well away.
  objPlayer* standOn(objMirvoSnakeBlock* h) {
    auto* k = instance_create<objPlayer>(h->x, h->y - 16 * h->scale - 9);
    k->frozen = 1;
    k->gravity = 0;
    fx::step();
    k->x = 1500;
    k->y = 400;  // on the room's landing, out of the way
    return k;
  }
  static int count(int kind) { return instance_number(kind); }
};

// Head at (48, 304) heading right; a down marker on the third cell to the
// right, an end marker three cells below it.
void pathRoom(RoomDef& d, double length) {
  d.place<objMirvoSnakeBlock>(48, 304, [length](objMirvoSnakeBlock& h) { h.snake_length = length; });
  d.place<objMirvoSnakeBlockDirDown>(128, 288);
  d.place<objMirvoSnakeBlockEnd>(128, 384);
}

TEST_F(FinalSnake, CrawlsSixteenStepsACellTurnsAtMarkersAndKeepsItsLength) {
  startRoom([](RoomDef& d) { pathRoom(d, 3); });
  auto* h = first<objMirvoSnakeBlock>();
  auto* tail = static_cast<objMirvoSnakeBlockTail*>(find_instance(h->tail));
  ASSERT_NE(tail, nullptr);
  EXPECT_EQ(count(objBetterBlock::kIndex), 2) << "a carrier for the head and one for the tail";
  standOn(h);
  ASSERT_EQ(h->active, 1);
  // The standing step moved it once; 15 more steps finish the first cell.
  fx::step(15);
  EXPECT_DOUBLE_EQ(h->x, 80);
  EXPECT_EQ(count(objMirvoSnakeBlockBody::kIndex), 1);
  EXPECT_EQ(tail->active, 0);
  fx::step(16);  // second cell: the tail is due (length 3)
  EXPECT_DOUBLE_EQ(h->x, 112);
  EXPECT_EQ(tail->active, 1);
  fx::step(16);  // third cell lies on the down marker
  EXPECT_DOUBLE_EQ(h->x, 144);
  EXPECT_DOUBLE_EQ(h->direction, 270);
  fx::step(16);
  EXPECT_DOUBLE_EQ(h->x, 144);
  EXPECT_DOUBLE_EQ(h->y, 336);
  // The tail follows the same turn and eats what it reaches: one body between.
  EXPECT_DOUBLE_EQ(tail->x, 114) << "the tail moves in the head's step that sets it off";
  EXPECT_EQ(count(objMirvoSnakeBlockBody::kIndex), 2);
  auto* carrier = find_instance(h->better_block_id);
  ASSERT_NE(carrier, nullptr);
  EXPECT_DOUBLE_EQ(carrier->x, h->x - 16);
  EXPECT_DOUBLE_EQ(carrier->y, h->y - 16);
}

TEST_F(FinalSnake, AtTheEndItShakesFiftyStepsThenShrinksFifteenAndIsGone) {
  startRoom([](RoomDef& d) { pathRoom(d, 8); });
  auto* h = first<objMirvoSnakeBlock>();
  double hid = h->id, tid = h->tail;
  standOn(h);
  // Three cells right, three down: the end marker's cell is the sixth.
  int steps = 1;
  while (!truth(h->end_reached) && steps < 200) {
    fx::step();
    ++steps;
  }
  ASSERT_EQ(steps, 6 * 16) << h->x << "," << h->y << " dir " << h->direction << " cells " << h->total_blocks_travelled;
  EXPECT_DOUBLE_EQ(h->y, 400);
  int bodies = count(objMirvoSnakeBlockBody::kIndex);
  EXPECT_EQ(bodies, 5) << "no segment on the end marker's cell; the tail never set off";
  fx::step(49);
  EXPECT_EQ(h->image_index, 1);
  EXPECT_NE(find_instance(h->better_block_id), nullptr) << "still solid";
  fx::step();  // alarm: carriers go and the segments stop colliding
  EXPECT_EQ(count(objBetterBlock::kIndex), 0);
  with<objMirvoSnakeBlockBody>([](objMirvoSnakeBlockBody& b) { EXPECT_EQ(b.mask_index, sprMirvoNoMask); });
  fx::step(13);  // the alarm's step shrank it once already
  EXPECT_TRUE(fx::alive(hid));
  EXPECT_LT(h->image_xscale, 0.2);
  fx::step();
  EXPECT_FALSE(fx::alive(hid));
  EXPECT_FALSE(fx::alive(tid));
  EXPECT_EQ(count(objMirvoSnakeBlockBody::kIndex), 0);
}

TEST_F(FinalSnake, OneHeadsEndShakesAwayTheTailOfAnotherSnakeOfTheSameIdButNotItsHead) {
  startRoom([](RoomDef& d) {
    pathRoom(d, 8);
    d.place<objMirvoSnakeBlock>(848, 304);  // idle, snake_id 0 as well
  });
  auto* h = first<objMirvoSnakeBlock>();
  const double h_id = h->id;
  auto* idle = instance_find<objMirvoSnakeBlock>(1);
  const double idle_id = idle->id, idleTail = idle->tail;
  standOn(h);
  fx::step(6 * 16 + 1);
  ASSERT_TRUE(fx::alive(idleTail));
  EXPECT_EQ(static_cast<objMirvoSnakeBlockTail*>(find_instance(idleTail))->end_reached, 1);
  fx::step(50 + 15);
  EXPECT_FALSE(fx::alive(h_id));
  EXPECT_FALSE(fx::alive(idleTail));
  ASSERT_TRUE(fx::alive(idle_id));
  EXPECT_EQ(idle->end_reached, 0);
  EXPECT_EQ(count(objBetterBlock::kIndex), 1) << "only the idle head keeps its carrier";
}

TEST_F(FinalSnake, TheKidsDeathHaltsEverySnakeAndItsTail) {
  startRoom([](RoomDef& d) { pathRoom(d, 2); });
  auto* h = first<objMirvoSnakeBlock>();
  auto* tail = static_cast<objMirvoSnakeBlockTail*>(find_instance(h->tail));
  objPlayer* k = standOn(h);
  fx::step(20);
  ASSERT_EQ(tail->active, 1);
  k->instance_destroy();
  fx::step();
  double hx = h->x, tx = tail->x;
  fx::step(10);
  EXPECT_EQ(h->active, 0);
  EXPECT_EQ(tail->active, 0);
  EXPECT_DOUBLE_EQ(h->x, hx);
  EXPECT_DOUBLE_EQ(tail->x, tx);
}

}  // namespace
