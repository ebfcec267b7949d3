/*
 * Moves a diamond along a route of stops, one leg for each accepted bullet hit. A hit advances pos
 * and uses up one of times; the rest of the step then eases the diamond towards the stop at pos
 * and snaps it there once it is within a pixel. The room has to fill the route and times after
 * ev_create, which clears them. At times 0 the diamond turns grey and takes no more hits, but
 * still finishes its last leg.
 */
#include "stages/brumolt/objBrumoltDiamond.h"

#include "assets/ids/brumolt.h"
#include "player/objPlayer.h"

using namespace engine;

void objBrumoltDiamond::ev_create() {
  ready = 1;
  pos = 0;
  times = 0;
  posx.assign(kRouteLen, 0.0);
  posy.assign(kRouteLen, 0.0);
  spd.assign(kRouteLen, 8.0);
  lastone = 0;
  i = kRouteLen;
  image_speed = 0;
}

void objBrumoltDiamond::ev_step() {
  if (req(ready, 1) && place_meeting(*this, x, y, objBullet::kIndex)) {
    image_index = 1;
    image_speed = 0.4;
    audio_play_sound(sndBrumoltDiamond, 0, false);
    // The touching bullets are removed so that one shot can't count again on the next step.
    with<objBullet>([](objBullet& b) {
      if (place_meeting(b, b.x, b.y, objBrumoltDiamond::kIndex)) b.instance_destroy();
    });
    if (times > 0) {
      ready = 0;
      pos += 1;
      times -= 1;
      // With times at 20, the first hit gives pos 1 and times 19. The second gives 2 and 18, which
      // this turns back into 0 and 20, so the shuttle never runs out.
      if (truth(lastone) && std::fmod(pos, 2) == 0) {
        pos -= 2;
        times += 2;
      }
    }
  }
  if (req(times, 0)) {
    sprite_index = sprBrumoltDiamondGrey;
    ready = 0;
  }
  // A route index out of range holds the diamond where it is.
  double p = std::floor(pos);
  if (p < 0 || p >= kRouteLen) return;
  size_t k = static_cast<size_t>(p);
  // A spd of 0 counts as 1, which avoids dividing by zero and covers the whole leg in one step.
  double div = spd[k] == 0 ? 1 : spd[k];
  if (!req(x, posx[k])) hspeed = (posx[k] - x) / div;
  if (!req(y, posy[k])) vspeed = (posy[k] - y) / div;
  // Ready again as soon as either axis arrives.
  if (posx[k] - 1 < x && x < posx[k] + 1) {
    hspeed = 0;
    x = posx[k];
    if (!req(times, 0)) ready = 1;
  }
  if (posy[k] - 1 < y && y < posy[k] + 1) {
    vspeed = 0;
    y = posy[k];
    if (!req(times, 0)) ready = 1;
  }
}

void objBrumoltDiamond::ev_animation_end() { image_speed = 0; }

QLMR_REGISTER(objBrumoltDiamond, d.sprite = sprBrumoltDiamond; d.depth = 2;);
