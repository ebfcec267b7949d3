#pragma once
// Snake blocks: a head that crawls cell by cell along direction markers once
// the Kid stands on it, laying solid body segments, and a tail that follows and
// eats them so the snake keeps its length. At an end marker the whole snake
// shakes, shrinks and is gone. Head and tail are solid only through carrier
// blocks they keep on their square.
#include "engine/engine.h"
#include "gimmicks/objBlock.h"

// What head, body and tail share: the end's shake and shrink, and the draw.
struct SnakeShake {
  double end_reached = 0, shake_x = 0, shake_y = 0, shake_amnt = 2, shrink = 0, shrink_t = 0, shrink_dur = 15;
  // One step of the end: frame 1, then shaking until the alarm, then shrinking;
  // true once the part is shrunk away and should go.
  bool shakeStep(engine::Instance& self, double scale);
  void drawPart(engine::Instance& self) const;
};

// The crawl shared by head and tail: travel_spd a step, stopping on a cell's
// edge and keeping the overshoot for the next cell.
struct SnakeCrawl {
  double travel_spd = 2, travel_dist = 0, block_traveled = 0;
  void crawl(engine::Instance& self, double scale);
  // The carrier on the square's top-left corner, while it exists.
  static void keepCarrier(engine::Instance& self, double carrier, double scale);
  // The heading of a direction marker under the square, if any.
  static void turn(engine::Instance& self);
};

class objMirvoSnakeBlock : public engine::Instance, public SnakeShake, public SnakeCrawl {
  QLMR_OBJECT(objMirvoSnakeBlock, engine::Instance, 48000)
 public:
  double snake_id = 0, snake_length = 5, scale = 1, active = 0, total_blocks_travelled = 0, shake_dur = 50,
         better_block_id = engine::noone, moveSound = -1, tail = engine::noone;
  QLMR_VARS(snake_id, snake_length, travel_spd, scale, active, end_reached, travel_dist, block_traveled,
            total_blocks_travelled, shake_x, shake_y, shake_amnt, shake_dur, shrink, shrink_t, shrink_dur,
            better_block_id, moveSound, tail)
  void ev_create() override;
  void ev_alarm(int n) override;
  void ev_step() override;
  void ev_room_start() override;
  void ev_room_end() override;
  void ev_draw() override { drawPart(*this); }
};

class objMirvoSnakeBlockBody : public objBlock, public SnakeShake {
  QLMR_OBJECT(objMirvoSnakeBlockBody, objBlock, 48001)
 public:
  double snake_id = 0, scale = 1;
  QLMR_VARS(snake_id, scale, end_reached, shake_x, shake_y, shake_amnt, shrink, shrink_t, shrink_dur)
  void ev_create() override;
  void ev_alarm(int n) override;
  void ev_step() override;
  void ev_draw() override { drawPart(*this); }
};

class objMirvoSnakeBlockTail : public engine::Instance, public SnakeShake, public SnakeCrawl {
  QLMR_OBJECT(objMirvoSnakeBlockTail, engine::Instance, 48002)
 public:
  double snake_id = 0, scale = 1, active = 0, better_block_id = engine::noone;
  QLMR_VARS(snake_id, travel_spd, scale, active, end_reached, travel_dist, block_traveled, shake_x, shake_y,
            shake_amnt, shrink, shrink_t, shrink_dur, better_block_id)
  void ev_create() override;
  void ev_alarm(int n) override;
  void ev_step() override;
  void ev_draw() override { drawPart(*this); }
};

// Direction markers: invisible, 32 px whatever the snake's scale.
class objMirvoSnakeBlockDir : public engine::Instance {
  QLMR_OBJECT(objMirvoSnakeBlockDir, engine::Instance, 48003)
 public:
  double dir = 0;
  QLMR_VARS(dir)
  void ev_create() override { dir = 0; }
};
class objMirvoSnakeBlockDirRight : public objMirvoSnakeBlockDir {
  QLMR_OBJECT(objMirvoSnakeBlockDirRight, objMirvoSnakeBlockDir, 48004)
 public:
  void ev_create() override { dir = 0; }
};
class objMirvoSnakeBlockDirLeft : public objMirvoSnakeBlockDir {
  QLMR_OBJECT(objMirvoSnakeBlockDirLeft, objMirvoSnakeBlockDir, 48005)
 public:
  void ev_create() override { dir = 180; }
};
class objMirvoSnakeBlockDirUp : public objMirvoSnakeBlockDir {
  QLMR_OBJECT(objMirvoSnakeBlockDirUp, objMirvoSnakeBlockDir, 48006)
 public:
  void ev_create() override { dir = 90; }
};
class objMirvoSnakeBlockDirDown : public objMirvoSnakeBlockDir {
  QLMR_OBJECT(objMirvoSnakeBlockDirDown, objMirvoSnakeBlockDir, 48007)
 public:
  void ev_create() override { dir = 270; }
};
class objMirvoSnakeBlockEnd : public engine::Instance {
  QLMR_OBJECT(objMirvoSnakeBlockEnd, engine::Instance, 48008)
};
