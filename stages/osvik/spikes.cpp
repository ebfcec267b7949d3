/*
 * Swings one spike around its start position and keeps its sprite in step with the current world.
 * The direction flags start at zero, so a spike stands still until one is set. Begin step picks
 * the sprite, then step computes the position afresh from xstart and ystart, so no error builds up
 * over time.
 */
#include "stages/osvik/spikes.h"

#include "assets/ids/osvik.h"
#include "frame/scripts.h"
#include "stages/osvik/world.h"

using namespace engine;

namespace {
struct SpikeLook {
  int normal, negative;
};
const SpikeLook kLooks[] = {{sprOsvik_SpikeUp, sprOsvik_SpikeUp_1},
                            {sprOsvik_SpikeDown, sprOsvik_SpikeDown_1},
                            {sprOsvik_SpikeLeft, sprOsvik_SpikeLeft_1},
                            {sprOsvik_SpikeRight, sprOsvik_SpikeRight_1}};
}  // namespace

void objOsvik_SpikeMov::ev_create() {
  double num = random_range(1, 1.5);
  // Lands between 1/4 = 0.25 and 1.5/3 = 0.5 frames per step, so neighbouring spikes do not
  // animate in unison.
  image_speed = num / random_range(3, 4);
  der_lateral = up_vertical = izq_lateral = down_vertical = 0;
  Distance = 32;
  Speed = 100;
  Offset = 0;
}

void objOsvik_SpikeMov::ev_begin_step() {
  double d = osvik::dark();
  for (const SpikeLook& l : kLooks) {
    if (req(d, 1) && sprite_index == l.normal) {
      sprite_index = l.negative;
      return;
    }
    if (req(d, 0) && sprite_index == l.negative) {
      sprite_index = l.normal;
      return;
    }
  }
}

void objOsvik_SpikeMov::ev_step() {
  double s = scrOscillate(Distance, Speed, Offset);
  // Right wins over left, and down over up, when both flags are set. The axes are independent, so
  // one flag of each gives a diagonal swing.
  if (truth(der_lateral)) x = xstart + s;
  else if (truth(izq_lateral)) x = xstart - s;
  if (truth(down_vertical)) y = ystart + s;
  else if (truth(up_vertical)) y = ystart - s;
}

QLMR_REGISTER(objOsvik_SpikeMov, d.sprite = sprOsvik_SpikeUp; d.visible = true; d.depth = 0;);
