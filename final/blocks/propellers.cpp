/*
 * A block creates an invisible deadly part at its own place and a stream of wind particles, each
 * turned to its wind_dir. Wind areas copy direction and strength from the block they overlap at
 * room start, then add that push to the Kid and to a bubble every step. The particles don't push
 * anything; they use the areas to find where the wind ends.
 */
#include "final/blocks/propellers.h"

#include "assets/ids/blocks.h"
#include "assets/ids/final_blocks.h"
#include "final/gimmicks/bubble.h"
#include "frame/scripts.h"
#include "player/lookup.h"
#include "player/objPlayer.h"

using namespace engine;

void objMirvoPropelorBlock::ev_create() {
  image_speed = 0.6;
  wind_dir = 0;
  wind_pow = 0.2;
  t = 0;
  part_frequency = 6;
}

// The base method resets both wind values, so it has to run before they are set.
void objMirvoPropelorBlockUp::ev_create() {
  objMirvoPropelorBlock::ev_create();
  wind_dir = 90;
  wind_pow = 0.075;
}
void objMirvoPropelorBlockDown::ev_create() {
  objMirvoPropelorBlock::ev_create();
  wind_dir = 270;
  wind_pow = 0.075;
}
void objMirvoPropelorBlockLeft::ev_create() {
  objMirvoPropelorBlock::ev_create();
  wind_dir = 180;
}
void objMirvoPropelorBlockRight::ev_create() {
  objMirvoPropelorBlock::ev_create();
  wind_dir = 0;
}

void objMirvoPropelorBlock::ev_room_start() {
  // Wider blocks emit more often to fill the longer face: scale 2 gives a particle every 2 steps,
  // scale 3 one every step.
  if (image_xscale > 1) part_frequency = 4 - engine::round(image_xscale);
  auto* k = instance_create<objMirvoPropelorBlockKillerPart>(x, y);
  k->image_angle = wind_dir;
  k->image_xscale = image_xscale;
  k->image_yscale = image_yscale;
}

void objMirvoPropelorBlock::ev_step() {
  t += 1;
  if (!req(mod(t, part_frequency), 0)) return;
  // Keeps 8 pixels clear of both ends, so a width of 64 gives -24 to 24.
  double s = random_range(8 - sprite_width() / 2, sprite_width() / 2 - 8);
  // Swapping lengthdir_x and lengthdir_y spreads the particles across the wind: at 90 degrees s
  // moves just x, at 0 just y. This holds for the four right-angle directions; at 45 the offset
  // would lie along the wind.
  auto* p = instance_create<objMirvoPropelorBlockPart>(x + lengthdir_y(s, wind_dir), y + lengthdir_x(s, wind_dir));
  p->direction = wind_dir;
}

void objMirvoPropelorBlockPart::ev_create() {
  image_speed = 0.3;
  speed = random_range(5, 8);
  shrink = 0;
}

void objMirvoPropelorBlockPart::ev_step() {
  if (truth(shrink)) return;
  // Looks 16 steps ahead, 80 pixels at speed 5 and 128 at 8, so the particle begins to vanish
  // before it leaves the wind. shrink lets this happen once; repeated each step, it would keep
  // putting the animation back to frame 0.
  double ax = x + 16 * hspeed, ay = y + 16 * vspeed;
  if (collision_point(ax, ay, objMirvoPropelorBlockWindArea::kIndex, false, true) == nullptr) {
    shrink = 1;
    sprite_index = sprMirvoPropelorBlockWindPartDespawn;
    image_index = 0;
  }
}

void objMirvoPropelorBlockPart::ev_animation_end() {
  if (sprite_index == sprMirvoPropelorBlockWindPartDespawn) instance_destroy();
}

void objMirvoPropelorBlockWindArea::ev_create() {
  wind_dir = 0;
  wind_pow = 0.2;
}

// The values are copied once, so later changes to the block don't reach the area. An area that
// overlaps no block removes itself.
void objMirvoPropelorBlockWindArea::ev_room_start() {
  auto* b = static_cast<objMirvoPropelorBlock*>(instance_place(*this, x, y, objMirvoPropelorBlock::kIndex));
  if (!b) {
    instance_destroy();
    return;
  }
  wind_dir = b->wind_dir;
  wind_pow = b->wind_pow;
}

void objMirvoPropelorBlockWindArea::ev_step() {
  double ax = lengthdir_x(wind_pow, wind_dir), ay = lengthdir_y(wind_pow, wind_dir);
  if (auto* p = static_cast<objPlayer*>(instance_place(*this, x, y, objPlayer::kIndex))) {
    if (!truth(p->frozen)) {
      // Added, not assigned, so the push of several areas combines. A frozen Kid gets none, while
      // a bubble is still pushed.
      p->mirvo_wind_accel_x += ax;
      p->mirvo_wind_accel_y += ay;
    }
  }
  if (Instance* b = kid::placeAt(*this, x, y, "objMirvoBubble")) scrMirvoBubbleAddWind(*b, 2 * ax, 2 * ay);
}

QLMR_REGISTER(objMirvoPropelorBlock, d.sprite = -1; d.solid = true; d.visible = true; d.depth = 0;);
QLMR_REGISTER(objMirvoPropelorBlockUp, d.sprite = sprMirvoPropelorBlockUp; d.solid = true; d.depth = -100;);
QLMR_REGISTER(objMirvoPropelorBlockDown, d.sprite = sprMirvoPropelorBlockDown; d.solid = true; d.depth = -100;);
QLMR_REGISTER(objMirvoPropelorBlockLeft, d.sprite = sprMirvoPropelorBlockLeft; d.solid = true; d.depth = -100;);
QLMR_REGISTER(objMirvoPropelorBlockRight, d.sprite = sprMirvoPropelorBlockRight; d.solid = true; d.depth = -100;);
QLMR_REGISTER(objMirvoPropelorBlockKillerPart, d.sprite = sprMirvoPropelorBlockKillerPart; d.visible = false;
              d.depth = 0;);
QLMR_REGISTER(objMirvoPropelorBlockPart, d.sprite = sprMirvoPropelorBlockWindPart; d.depth = 0;);
QLMR_REGISTER(objMirvoPropelorBlockWindArea, d.sprite = sprTriggerMask; d.visible = false; d.depth = -1000;);
