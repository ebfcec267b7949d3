/*
 * Makes apples in rows and rings, fades the bow under fog and springs the joke trap. A spawner
 * lets go of its apples once fired, while a ring keeps the ids of its own and sets their places
 * anew each step. The joke trigger also paces another object: by destroying itself it lets
 * objVopp_YoMamaJoke start counting.
 */
#include "stages/vopp/spawners.h"

#include <algorithm>
#include <cmath>

#include "assets/ids/hazards.h"
#include "assets/ids/tallimor.h"
#include "assets/ids/vopp.h"
#include "player/objPlayer.h"
#include "stages/vopp/apples.h"
#include "stages/vopp/blocks.h"
#include "stages/vopp/pickups.h"
#include "stages/vopp/signs.h"

using namespace engine;

namespace vopp {
void restoreBow() {
  with<objBow>([](objBow& b) { b.image_alpha = 1; });
}
}  // namespace vopp

void objVopp_AppleSpawner::ev_create() {
  t = 35;
  s = 3;
  d = 0;
  b = 1;
  ts = 0;
}

void objVopp_AppleSpawner::ev_step() {
  // ts starts at 0, so the first apple comes at once. With the default period 35 and speed 3,
  // apples follow 105 pixels apart.
  if (req(mod(ts, t), 0)) {
    auto* a = instance_create<objVopp_Apple>(x, y);
    a->speed = s;
    a->direction = d;
    a->bounce = b;
  }
  ts += 1;
  // Moves the firing point: a spawner given its own vspeed patrols between solids, and its row
  // shifts with it.
  move_bounce_solid(*this, false);
}

void objVopp_AppleCircle::ev_create() {
  numCherries = 3;
  radius = 80;
  dt = 0.005;
  motion = 1;
  t = 0;
  cherries.clear();
}

void objVopp_AppleCircle::ev_room_start() {
  for (int i = 0; i < static_cast<int>(numCherries); ++i) {
    auto* a = instance_create<objVopp_AppleH>(x, y);
    a->sprite_index = sprVopp_Apple;
    a->depth = -5;
    cherries.push_back(a->id);
  }
  // Spreads the apples right away; they were all created at the centre.
  ev_step();
}

void objVopp_AppleCircle::ev_step() {
  for (size_t i = 0; i < cherries.size(); ++i) {
    Instance* c = find_instance(cherries[i]);
    // A lost apple is skipped but keeps its slot, so the others hold their spacing.
    if (!c || !c->active()) continue;
    // Counted in turns: with 4 apples they sit 0.25 apart, or 90 degrees, and a dt of 0.005 takes
    // 200 steps for a full circle.
    double a = t + static_cast<double>(i) / numCherries;
    double R = radius, A = a * 360;
    if (req(motion, 2)) {
      R = radius * std::sin(4 * pi * t);
    } else if (req(motion, 3)) {
      A = 360 * std::sin(2 * pi * a);
    } else if (req(motion, 4)) {
      // For a whole numCherries the sine is the same for each apple, so the ring sways as one, by
      // up to 30 degrees.
      A = a * 360 + 30 * std::sin(2 * pi * a * numCherries);
    }
    c->x = x + lengthdir_x(R, A);
    c->y = y + lengthdir_y(R, A);
  }
  t += dt;
}

void objVopp_Fog::ev_step() {
  objBow* first_bow = first<objBow>();
  if (!first_bow) return;
  // Clamped: a long fog would otherwise drive the bow's alpha ever more negative.
  double a = std::max(0.0, first_bow->image_alpha - 0.05);
  // Each cloud takes its own 0.05, so two fade the bow twice as fast.
  with<objBow>([a](objBow& b) { b.image_alpha = a; });
}

void objVopp_Fog::ev_room_end() { vopp::restoreBow(); }

void objVopp_Joke::col_objPlayer(objPlayer&) {
  if (instance_exists<objVopp_DrawTrigger>()) return;
  with<objVopp_SpikeRight>([](objVopp_SpikeRight& s) {
    // Spikes already inside the room stay put.
    if (s.x < 0) s.hspeed = 10;
  });
  audio_play_sound(instance_exists<objVopp_YoMamaJoke>() ? sndBlockChange : sndSpikeTrap, 1, false);
  instance_destroy();
}

QLMR_REGISTER(objVopp_AppleSpawner, d.sprite = sprVopp_Apple; d.depth = 0;);
QLMR_REGISTER(objVopp_AppleCircle, d.sprite = sprCherry; d.depth = -5; d.visible = false;);
QLMR_REGISTER(objVopp_Fog, d.sprite = sprVopp_Fog; d.depth = -1215752192;);
QLMR_REGISTER(objVopp_Joke, d.sprite = sprTriggerMask; d.depth = 0; d.visible = false;
              d.collide(&objVopp_Joke::col_objPlayer););
