/*
 * Dresses the room once when the settings object is created, then lets that object's step event
 * drop leaves at a fixed pace. Each leaf draws its random traits at creation and works out its
 * swing from its own timer. The leaves also depend on the settings object later: they check for it
 * each step and go when it is absent.
 */
#include "stages/tavlo/look.h"

#include <algorithm>
#include <cmath>

#include "assets/ids/tavlo.h"
#include "gimmicks/field_vines.h"
#include "gimmicks/hazard_cherries.h"
#include "stages/tavlo/boulder_trap.h"

using namespace engine;

namespace {
constexpr double kLeafEvery = 50;  // steps between two leaves
}  // namespace

void objTavloDesignSettings::ev_create() {
  timer = 0;
  // Every placed instance exists before any create event runs, so this reaches
  // the whole room's cherries and vines.
  with<objCherry>([](objCherry& c) { c.sprite_index = sprTavloCherry; });
  with<objWalljumpL>([](objWalljumpL& v) { v.sprite_index = sprTavloWalljumpL; });
  with<objWalljumpR>([](objWalljumpR& v) { v.sprite_index = sprTavloWalljumpR; });
}

void objTavloDesignSettings::ev_step() {
  // Tested before counting, so the first leaf comes on step 51. After that the reset and the
  // increment leave the timer at 1, which makes the gap exactly 50.
  if (timer >= kLeafEvery) {
    instance_create<objTavloLeaf>(random_range(6, 794), 0);
    timer = 0;
  }
  timer += 1;
}

void objTavloLeaf::ev_create() {
  // A random starting phase keeps leaves from swinging and turning in unison.
  timer = irandom_range(0, 100);
  fall_speed = random_range(1, 2);
  // Picked from a list rather than a range so that no leaf hangs almost without turning.
  angle_rotation = choose({-3.0, -2.0, 2.0, 3.0});
  sway_randomness = random_range(-1, 1);
  sway_base = sway_randomness;
  frequency = random_range(0.04, 0.07);
  amplitude = random_range(3, 5);
  amplitude_max = random_range(30, 50);
  x_offset = amplitude * std::sin(timer * frequency) + sway_base;
  image_xscale = image_yscale = random_range(0.7, 1.2);
}

void objTavloLeaf::ev_step() {
  timer += 1;
  y += fall_speed;
  // Steady drift to one side: at 0.5 a step the leaf wanders 50 pixels in 100 steps, on top of the
  // swing.
  sway_base += sway_randomness;
  x_offset = amplitude * std::sin(timer * frequency) + sway_base;
  // The swing widens as the leaf falls: from 4 to a maximum of 40 takes 72 steps.
  amplitude = std::clamp(amplitude + 0.5, 0.0, amplitude_max);
  // Outside the stage's rooms no leaf follows the Kid.
  if (!instance_exists<objTavloDesignSettings>()) instance_destroy();
}

// The swing and drift are drawing only; x never changes.
void objTavloLeaf::ev_draw() {
  draw_sprite_ext(sprTavloLeaf, 0, x + x_offset, y, image_xscale, image_yscale, timer * angle_rotation, 16777215, 1);
}

// The marker is met at the leaf's real x, so one drawn far to the side still ends by the column it
// started in.
void objTavloLeaf::col_objTavloDestroyLeaf_StopBoulder(objTavloDestroyLeaf_StopBoulder&) { instance_destroy(); }

void objTavloArrow::ev_create() {
  image_alpha = 0;
  // At 0.05 frames a step each frame shows for 20 steps, which makes the blink; the fade-in takes
  // about 10.
  image_speed = 0.05;
}

void objTavloArrow::ev_step() {
  image_alpha += 0.1;
  if (image_alpha > 1) image_alpha = 1;
}

QLMR_REGISTER(objTavloDesignSettings, d.sprite = -1; d.depth = 0;);
QLMR_REGISTER(objTavloLeaf, d.sprite = sprTavloLeaf; d.depth = 10000000; d.persistent = true;
              d.collide(&objTavloLeaf::col_objTavloDestroyLeaf_StopBoulder););
QLMR_REGISTER(objTavloArrow, d.sprite = sprTavloArrow; d.depth = 1000;);
