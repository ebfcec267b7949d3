/*
 * Gives hub solids their drop shadows, makes two kinds of block sparkle and picks the surface or
 * body picture for water. The shadowed kinds draw through dropShadow alone, without their own
 * sprite, and both sparkling kinds roll for a spark in sparkleStep, which ends in lobby::sparkle.
 */
#include "hub/lobby/lobby_blocks.h"

#include <cmath>

#include "assets/ids/blocks.h"
#include "assets/ids/lobby.h"
#include "assets/rooms.h"
#include "frame/scripts.h"
#include "player/effects.h"
#include "player/objPlayer.h"

using namespace engine;

namespace {

// The shadow falls dist pixels to the left and down, and takes the block's scale and angle so that
// it fits stretched blocks.
void dropShadow(const Instance& b, double dist) {
  draw_sprite_ext(sprMirvoBlockShadow, 0, b.x - dist, b.y + dist, b.image_xscale, b.image_yscale, b.image_angle, -1,
                  1);
}

// Bigger blocks sparkle more often: a chance of 1 in n + 1 each step.
void sparkleStep(Instance& b, double frequency) {
  double px = random_range(b.x, b.x + b.sprite_width());
  double py = random_range(b.y, b.y + b.sprite_height());
  // At frequency 25, a 32 by 32 block gives n = 24, a chance of 1 in 25; an 800 by 32 one gives 25
  // - 13 = 12, or 1 in 13. The cap of frequency - 1 keeps n at 1 or more, so the chance stops at 1
  // in 2.
  double n = std::trunc(frequency - engine::min(frequency - 1, (b.sprite_width() + b.sprite_height()) / 64));
  if (irandom(n) == 0) lobby::sparkle(px, py, -110);
}

}  // namespace

namespace lobby {
void sparkle(double x, double y, double depth) {
  int s = choose({sprMirvoBonusFloorSparkPart1, sprMirvoBonusFloorSparkPart2, sprMirvoBonusFloorSparkPart3,
                  sprMirvoBonusFloorSparkPart4, sprMirvoBonusFloorSparkPart5});
  if (objMirvoParticle* p = kid::particle(x, y, 15, s, 0.45, 0, 0, 0, 0, 0)) {
    p->end_on_last_frame = 1;
    p->depth = depth;
  }
}
}  // namespace lobby

void objMirvoSparkleShadowBlock::ev_create() {
  // Replaces the registered depth of -105.
  depth = 0;
  frequency = 25;
}
void objMirvoSparkleShadowBlock::ev_step() { sparkleStep(*this, frequency); }
void objMirvoSparkleShadowBlock::ev_draw() { dropShadow(*this, 2); }

void objMirvoBlockWithoutShadow::ev_create() {
  shadow_dist = 2;
  // An invisible instance gets no draw event, so this switches the shadow without touching the
  // collision.
  visible = room == rStarFloor;
}
void objMirvoBlockWithoutShadow::ev_draw() { dropShadow(*this, shadow_dist); }

void objMirvoShadowBlock::ev_create() { depth = 100000; }
void objMirvoShadowBlock::ev_draw() { dropShadow(*this, 2); }

void objMirvoIceBlockWithShadow::ev_create() {
  // The base create runs first so that the depth set below wins.
  objSlipBlock::ev_create();
  depth = 0;
}
void objMirvoIceBlockWithShadow::ev_draw() { dropShadow(*this, 2); }

void objMirvoWater::ev_create() {
  // Waits a step so that the neighbouring water cells exist before the alarm looks for them.
  alarm[0] = 1;
  image_speed = 0.3;
}
void objMirvoWater::ev_alarm(int n) {
  if (n != 0) return;
  // Looks 5 pixels up: another cell of the same kind there means this one is body, otherwise it is
  // the surface.
  sprite_index = place_meeting(*this, x, y - 5, object_index) ? sprMirvoWater : sprMirvoWaterTop;
}

void objMirvoSparklePlatform::ev_create() { frequency = 25; }
// Steps run although the platform is registered invisible, so it still sparkles.
void objMirvoSparklePlatform::ev_step() { sparkleStep(*this, frequency); }

QLMR_REGISTER(objMirvoSparkleShadowBlock, d.sprite = sprMirvoBlockSprite; d.solid = true; d.depth = -105;);
QLMR_REGISTER(objMirvoBlockWithoutShadow, d.sprite = sprMirvoBlockWithoutShadow; d.solid = true; d.visible = false;
              d.depth = -99;);
QLMR_REGISTER(objMirvoShadowBlock, d.sprite = sprMirvoShadowBlock; d.depth = -101;);
QLMR_REGISTER(objMirvoIceBlockWithShadow, d.sprite = sprMirvoIceBlockSprite; d.solid = true; d.depth = -101;);
QLMR_REGISTER(objMirvoWater, d.sprite = sprMirvoWaterIcon; d.depth = -20;);
QLMR_REGISTER(objMirvoSparklePlatform, d.sprite = sprMirvoPlatform; d.visible = false; d.depth = -101;);
