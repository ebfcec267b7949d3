/*
 * Keeps the Kid's last 100 states in a ring and plays them back on the shadow, one slot a step.
 * The shadow's Step event shows a slot and then overwrites it with the Kid's present state; its
 * End Step, on a shoot press, sends the Kid to the place just shown. The trail draws its dots from
 * the same ring. The mirror variant keeps no record and works from the Kid's present place and a
 * signed offset. Both teleports go through moveKid, which also checks for blocks.
 */
#include "stages/trelk/shadow.h"

#include <cmath>

#include "assets/ids/player.h"
#include "assets/ids/trelk.h"
#include "assets/rooms.h"
#include "frame/globals.h"
#include "frame/scripts.h"
#include "gimmicks/objBlock.h"
#include "player/objPlayer.h"
#include "player/player.h"
#include "stageflow/objSave.h"

using namespace engine;

namespace trelk {

int shadowSprite(int kidSprite) {
  const int map[][2] = {{sprPlayerIdle, sprTrelkShadowIdle},
                        {sprPlayerRunning, sprTrelkShadowRunning},
                        {sprPlayerJump, sprTrelkShadowJump},
                        {sprPlayerFall, sprTrelkShadowFall}};
  for (auto& m : map)
    if (m[0] == kidSprite) return m[1];
  return -1;
}

// The new place is written first because the test runs from the blocks' side and looks for a Kid
// overlapping them. The first hit ends the loop, so two overlapping blocks ask for one death.
void moveKid(Instance& kid, double x, double y) {
  kid.x = x;
  kid.y = y;
  // Landing inside a wall or a block that has slid there since: the crush
  // death now, rather than a Kid held in the solid by his own collisions.
  for (Instance* b : instances_of(objBlock::kIndex))
    if (!b->destroyed() && b->solid && place_meeting(*b, b->x, b->y, objPlayer::kIndex)) {
      scrKillPlayer();
      return;
    }
}

}  // namespace trelk

void objTrelkGenerateShadow::ev_room_start() {
  if (instance_exists<objTrelkShadow>()) return;
  if (objPlayer* k = first<objPlayer>()) instance_create<objTrelkShadow>(k->x, k->y);
}

void objTrelkShadow::ev_create() {
  objPlayer* k = first<objPlayer>();
  // Filling the whole ring makes the shadow idle where the Kid began for its first 100 steps,
  // rather than jump to 0,0.
  for (int i = 0; i < trelk::kDelay; ++i) {
    arrayX[i] = k ? k->x : x;
    arrayY[i] = k ? k->y : y;
    arrayS[i] = sprTrelkShadowIdle;
    arrayI[i] = (i / 5) % 4;  // the idle animation, a frame every 5 steps
    arrayD[i] = k ? k->xScale : 1;
  }
  counter = 0;
  color1 = room == rStarLevel3 ? 128 : 50;
  image_speed = 0;  // the record gives the frame; animating would show one ahead
}

void objTrelkShadow::ev_step() {
  counter += 1;
  // 99 + 1 wraps to 0, so counter stays within 0 to 99 and is a valid index below.
  if (req(counter, trelk::kDelay)) counter = 0;
  objPlayer* k = first<objPlayer>();
  if (!k) return;
  size_t c = static_cast<size_t>(counter);
  // The slot is read before it is rewritten, while it still holds the state of 100 steps ago.
  // Written first, it would put the shadow on the Kid with no delay.
  x = arrayX[c];
  y = arrayY[c];
  image_index = arrayI[c];
  sprite_index = static_cast<int>(arrayS[c]);
  image_xscale = arrayD[c];
  int s = trelk::shadowSprite(k->sprite_index);
  // A Kid sprite outside the map leaves the slot's old sprite in place, to be shown again one lap
  // later.
  if (s >= 0) arrayS[c] = s;
  arrayX[c] = k->x;
  arrayY[c] = k->y;
  arrayI[c] = k->image_index;
  arrayD[c] = k->xScale;
}

void objTrelkShadow::ev_end_step() {
  if (!scrButtonCheckPressed(global.shootButton)) return;
  auto* shadow = first<objTrelkShadow>();
  with<objPlayer>([&](objPlayer& k) {
    if (place_meeting(k, k.x, k.y, objSave::kIndex)) return;
    // Caps a fall, so 9 becomes 4.5; a rise is negative and passes unchanged.
    if (k.vspeed > 4.5) k.vspeed = 4.5;
    trelk::moveKid(k, shadow->x, shadow->y);
  });
}

void objTrelkShadow::ev_draw() { draw_self(); }

void objTrelkShadowTrail::ev_draw() {
  with<objTrelkShadow>([](objTrelkShadow& s) {
    double grey = std::trunc(s.color1);
    int colour = make_colour_rgb(grey, grey, grey);
    for (int i = 0; i < trelk::kDelay; ++i)
      draw_sprite_ext(sprTrelkDot, s.arrayI[i], s.arrayX[i], s.arrayY[i], s.arrayD[i], 1, 0, colour, 1);
  });
}

void objTrelkShadow2::ev_create() {
  k = 288;
  image_speed = 0;  // the Kid's own frame, as he shows it
}

void objTrelkShadow2::ev_step() {
  objPlayer* kid = first<objPlayer>();
  if (!kid) return;
  x = kid->x;
  y = kid->y + k;
  image_index = kid->image_index;
  image_xscale = kid->xScale;
  int s = trelk::shadowSprite(kid->sprite_index);
  if (s >= 0) sprite_index = s;
}

void objTrelkShadow2::ev_end_step() {
  objPlayer* kid = first<objPlayer>();
  if (!kid || !scrButtonCheckPressed(global.shootButton)) return;
  // The sign turns before the move, so Kid and image swap places. With the Kid at y 100 and k 288
  // the image is at 388; k becomes -288, the Kid goes to 100 + 288 = 388, and the next step draws
  // the image at 388 - 288 = 100.
  k = k > 0 ? -288 : 288;
  trelk::moveKid(*kid, kid->x, kid->y - k);
}

void objTrelkGenerateClock::ev_create() { alarm[0] = 100; }

void objTrelkGenerateClock::ev_alarm(int) {
  instance_create<objTrelkClock>(irandom_range(100, 700), irandom_range(100, 500));
  alarm[0] = 100;
}

void objTrelkClock::ev_create() {
  state = 0;
  image_alpha = 0;
}

void objTrelkClock::ev_step() {
  if (req(state, 0)) {
    image_alpha += 0.01;
    // Steps of 0.01 need not add up to exactly 1, so passing it also ends the fade-in, after about
    // 100 steps.
    if (req(image_alpha, 1) || image_alpha > 1) {
      state = 1;
      image_alpha = 1;
    }
  } else {
    image_alpha -= 0.01;
    if (image_alpha <= 0 || req(image_alpha, 0)) instance_destroy();
  }
  image_xscale += 0.005;
  image_yscale += 0.005;
}

void objTrelkClock::ev_draw() {
  draw_sprite_ext(sprite_index, image_index, x, y, image_xscale, image_yscale, image_angle, image_blend,
                  image_alpha * 0.65);
}

QLMR_REGISTER(objTrelkGenerateShadow, d.depth = 0; d.visible = false;);
QLMR_REGISTER(objTrelkShadow, d.sprite = sprTrelkShadowIdle; d.depth = 0; d.visible = true;);
QLMR_REGISTER(objTrelkShadowTrail, d.depth = 100; d.visible = true;);
QLMR_REGISTER(objTrelkShadow2, d.sprite = sprTrelkShadowIdle; d.depth = 0; d.visible = true;);
QLMR_REGISTER(objTrelkTrailPart, d.depth = 0;);
QLMR_REGISTER(objTrelkMarker, d.sprite = sprTrelkMarker; d.depth = 100;);
QLMR_REGISTER(objTrelkGenerateClock, d.depth = 0; d.visible = false;);
QLMR_REGISTER(objTrelkClock, d.sprite = sprTrelkClock; d.depth = 10000; d.visible = true;);
