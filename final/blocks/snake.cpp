/*
 * Runs the snake as separate instances tied together by snake_id and by stored instance ids. At
 * room start the head places its tail and a carrier block for each of the two. A crawl that
 * completes a cell raises block_traveled, and the same step consumes it to turn and to lay or
 * remove a segment. The head alone looks for the end marker, then sets end_reached and alarm 0 on
 * the parts sharing its id; the alarm starts the shrink that ends in their destruction.
 */
#include "final/blocks/snake.h"

#include "assets/ids/cosmetics.h"
#include "assets/ids/final_blocks.h"
#include "assets/ids/star.h"
#include "frame/scripts.h"
#include "gimmicks/objBetterBlock.h"
#include "player/objPlayer.h"

using namespace engine;

namespace {
// Half a cell up and left, because a part's x and y are its centre: at (100, 100) with scale 2 the
// block goes to (68, 68). keepCarrier must use the same offset.
objBetterBlock* carrierAt(double x, double y, double scale) {
  auto* b = instance_create<objBetterBlock>(x - 16 * scale, y - 16 * scale);
  b->image_xscale = b->image_yscale = scale;
  return b;
}

// A head's end reaches every part that carries its snake_id, another head's
// too when two share one.
template <class Part>
bool ownPart(const Part& p, const objMirvoSnakeBlock& h) {
  return req(p.snake_id, h.snake_id);
}
}  // namespace

// Shakes until alarm 0 sets shrink. From then on shrink_t counts up from 1, and at the default
// shrink_dur of 15 the fifteenth call returns true.
bool SnakeShake::shakeStep(Instance& self, double scale) {
  self.image_index = 1;
  if (!truth(shrink)) {
    shake_x = random_range(-shake_amnt, shake_amnt);
    shake_y = random_range(-shake_amnt, shake_amnt);
    return false;
  }
  shake_x = shake_y = 0;
  shrink_t += 1;
  self.image_xscale = self.image_yscale = scrMirvoEaseOutSine(shrink_t, scale, 0, shrink_dur);
  return shrink_t >= shrink_dur;
}

// The shake is added to the drawn position only, so x, y and the carrier stay put.
void SnakeShake::drawPart(Instance& self) const {
  draw_sprite_ext(self.sprite_index, self.image_index, self.x + shake_x, self.y + shake_y, self.image_xscale,
                  self.image_yscale, 0, -1, self.image_alpha);
}

void SnakeCrawl::crawl(Instance& self, double scale) {
  double s = travel_spd;
  travel_dist += travel_spd;
  // A cell is 32 times the scale: at speed 2 and scale 1 the sixteenth call brings travel_dist to
  // 32, leaves 0 and raises the flag, which the caller must clear.
  if (travel_dist >= 32 * scale) {
    travel_dist -= 32 * scale;
    s -= travel_dist;
    block_traveled = 1;
  }
  self.x += lengthdir_x(s, self.direction);
  self.y += lengthdir_y(s, self.direction);
}

void SnakeCrawl::keepCarrier(Instance& self, double carrier, double scale) {
  if (Instance* b = find_instance(carrier)) {
    b->x = self.x - 16 * scale;
    b->y = self.y - 16 * scale;
  }
}

void SnakeCrawl::turn(Instance& self) {
  // Looking up the parent kind also finds its directional children, which differ in the angle held
  // in dir.
  if (auto* m = static_cast<objMirvoSnakeBlockDir*>(instance_place(self, self.x, self.y, objMirvoSnakeBlockDir::kIndex)))
    self.direction = m->dir;
}

void objMirvoSnakeBlock::ev_create() {
  snake_id = 0;
  snake_length = 5;
  travel_spd = 2;
  scale = 1;
  direction = 0;
  active = end_reached = travel_dist = block_traveled = total_blocks_travelled = 0;
  shake_x = shake_y = 0;
  shake_amnt = 2;
  shake_dur = 50;
  shrink = shrink_t = 0;
  shrink_dur = 15;
  better_block_id = noone;
  moveSound = -1;
  image_speed = 0;
}

// The tail's fields are assigned after it is created because its own ev_create writes defaults
// into them.
void objMirvoSnakeBlock::ev_room_start() {
  image_xscale = image_yscale = scale;
  better_block_id = carrierAt(x, y, scale)->id;
  auto* t = instance_create<objMirvoSnakeBlockTail>(x, y);
  t->snake_id = snake_id;
  t->travel_spd = travel_spd;
  t->direction = direction;
  t->scale = scale;
  t->image_xscale = t->image_yscale = scale;
  t->better_block_id = carrierAt(t->x, t->y, scale)->id;
  tail = t->id;
  audio_stop_sound(sndMirvoSnakeBlockMove);
}

void objMirvoSnakeBlock::ev_step() {
  // The test one pixel up finds a player standing on top; active then keeps the looping sound from
  // being started again.
  if (!truth(active) && place_meeting(*this, x, y - 1, objPlayer::kIndex)) {
    active = 1;
    audio_play_sound(sndMirvoSnakeBlockStart, 0, false);
    moveSound = audio_play_sound(sndMirvoSnakeBlockMove, 0, true);
  }
  if (!instance_exists<objPlayer>()) {
    active = 0;
    // No snake_id test here: without a player, the tails of all snakes halt.
    with<objMirvoSnakeBlockTail>([](objMirvoSnakeBlockTail& t) { t.active = 0; });
    if (!req(moveSound, -1)) audio_stop_sound(static_cast<int>(moveSound));
  }
  if (truth(end_reached)) {
    if (shakeStep(*this, scale)) instance_destroy();
  } else if (truth(active)) {
    crawl(*this, scale);
  }
  if (truth(block_traveled)) {
    block_traveled = 0;
    total_blocks_travelled += 1;
    // With snake_length 5 the tail starts once the head has done 4 cells, so the snake spans 5
    // with both ends counted.
    if (req(total_blocks_travelled, snake_length - 1)) {
      if (auto* t = static_cast<objMirvoSnakeBlockTail*>(find_instance(tail))) t->active = 1;
    }
    turn(*this);
    // Tested before a segment is laid, so the end cell gets no body. The head stops crawling from
    // here on, so this runs once.
    if (place_meeting(*this, x, y, objMirvoSnakeBlockEnd::kIndex)) {
      end_reached = 1;
      alarm[0] = shake_dur;
      if (!req(moveSound, -1)) audio_stop_sound(static_cast<int>(moveSound));
      audio_play_sound(sndMirvoSnakeBlockShake, 0, false);
      const objMirvoSnakeBlock& h = *this;
      with<objMirvoSnakeBlockBody>([&](objMirvoSnakeBlockBody& b) {
        if (!ownPart(b, h)) return;
        b.end_reached = 1;
        b.alarm[0] = h.shake_dur;
      });
      with<objMirvoSnakeBlockTail>([&](objMirvoSnakeBlockTail& t) {
        if (!ownPart(t, h)) return;
        t.end_reached = 1;
        t.alarm[0] = h.shake_dur;
      });
    }
    if (!truth(end_reached)) {
      auto* b = instance_create<objMirvoSnakeBlockBody>(x, y);
      b->snake_id = snake_id;
      b->scale = scale;
      b->image_xscale = b->image_yscale = scale;
    }
  }
  keepCarrier(*this, better_block_id, scale);
}

void objMirvoSnakeBlock::ev_alarm(int n) {
  if (n != 0) return;
  shrink = 1;
  if (Instance* b = find_instance(better_block_id)) b->instance_destroy();
  audio_stop_sound(sndMirvoSnakeBlockShake);
  audio_play_sound(sndMirvoSnakeBlockShrink, 0, false);
}

void objMirvoSnakeBlock::ev_room_end() { audio_stop_sound(sndMirvoSnakeBlockMove); }

void objMirvoSnakeBlockBody::ev_create() {
  snake_id = 0;
  scale = 1;
  end_reached = shake_x = shake_y = 0;
  shake_amnt = 2;
  shrink = shrink_t = 0;
  shrink_dur = 15;
  image_speed = 0;
}

void objMirvoSnakeBlockBody::ev_step() {
  if (truth(end_reached) && shakeStep(*this, scale)) instance_destroy();
}

// A segment is solid itself and has no carrier to destroy, so it swaps its mask when the shrink
// starts.
void objMirvoSnakeBlockBody::ev_alarm(int n) {
  if (n != 0) return;
  shrink = 1;
  mask_index = sprMirvoNoMask;
}

void objMirvoSnakeBlockTail::ev_create() {
  snake_id = 0;
  travel_spd = 2;
  scale = 1;
  direction = 0;
  active = end_reached = travel_dist = block_traveled = 0;
  shake_x = shake_y = 0;
  shake_amnt = 2;
  shrink = shrink_t = 0;
  shrink_dur = 15;
  better_block_id = noone;
  image_speed = 0;
}

void objMirvoSnakeBlockTail::ev_step() {
  if (truth(end_reached)) {
    if (shakeStep(*this, scale)) instance_destroy();
  } else if (truth(active)) {
    crawl(*this, scale);
  }
  // The segment on the cell just reached goes, then the markers the head followed set the heading,
  // so the tail retraces its path.
  if (truth(block_traveled)) {
    block_traveled = 0;
    // Whatever segment lies here goes, another snake's too.
    if (Instance* b = instance_place(*this, x, y, objMirvoSnakeBlockBody::kIndex)) b->instance_destroy();
    turn(*this);
  }
  keepCarrier(*this, better_block_id, scale);
}

void objMirvoSnakeBlockTail::ev_alarm(int n) {
  if (n != 0) return;
  shrink = 1;
  if (Instance* b = find_instance(better_block_id)) b->instance_destroy();
}

// The lower depth draws in front: head over tail over body, so a new segment appears beneath the
// head that laid it.
QLMR_REGISTER(objMirvoSnakeBlock, d.sprite = sprMirvoSnakeBlock; d.depth = -210;);
QLMR_REGISTER(objMirvoSnakeBlockBody, d.sprite = sprMirvoSnakeBlock; d.solid = true; d.depth = -208;);
QLMR_REGISTER(objMirvoSnakeBlockTail, d.sprite = sprMirvoSnakeBlock; d.depth = -209;);
QLMR_REGISTER(objMirvoSnakeBlockDir, d.sprite = -1; d.visible = false;);
QLMR_REGISTER(objMirvoSnakeBlockDirRight, d.sprite = sprMirvoSnakeBlockDirRight; d.visible = false;);
QLMR_REGISTER(objMirvoSnakeBlockDirLeft, d.sprite = sprMirvoSnakeBlockDirLeft; d.visible = false;);
QLMR_REGISTER(objMirvoSnakeBlockDirUp, d.sprite = sprMirvoSnakeBlockDirUp; d.visible = false;);
QLMR_REGISTER(objMirvoSnakeBlockDirDown, d.sprite = sprMirvoSnakeBlockDirDown; d.visible = false;);
QLMR_REGISTER(objMirvoSnakeBlockEnd, d.sprite = sprMirvoSnakeBlockEnd; d.visible = false;);
