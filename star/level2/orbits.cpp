/*
 * Moves rings of cherries or Yoshis along a shared set of paths. Both orbit objects create their
 * members at room start and keep only their ids; each step then looks the ids up, has StarOrbit
 * compute every found member's position from t and its index, and advances t by dt.
 */
#include "star/level2/orbits.h"

#include <cmath>

#include "assets/ids/gubbs.h"
#include "assets/ids/hazards.h"
#include "gimmicks/field_yoshi.h"
#include "gimmicks/hazard_cherries.h"

using namespace engine;

void StarOrbit::place(Instance& self, Instance& m, int i, bool eight) const {
  // Phases count in turns, and numCherries is a double, so the division keeps its fraction: at t =
  // 0, member 3 of 10 sits at 0.3 turns, or 108 degrees.
  double d = t + i / numCherries, r = radius, a = 360 * d;
  if (req(motion, 2)) r = radius * std::sin(4 * M_PI * t);
  if (req(motion, 3)) a = 360 * std::sin(2 * M_PI * d);
  // For a whole numCherries the index adds only full turns inside this sine, so all members sway
  // together and keep their spacing.
  if (req(motion, 4)) a = 360 * d + 30 * std::sin(2 * M_PI * d * numCherries);
  m.x = self.x + r * dcos(a);
  m.y = self.y - r * dsin(a);
  if (eight) {
    m.x = self.x + radius * std::sin(2 * M_PI * d);
    m.y = self.y + (radius / 2.5) * std::sin(4 * M_PI * d);
  }
}

// ---- Cherry orbit ------------------------------------------------------------

void objStarInfinity::ev_create() {
  numCherries = 10;
  dt = 0.005;
  motion = 1;
  radius = 80;
  t = 0;
}

// The ring is built here and not in ev_create, so that it uses the count and motion the room sets
// over the defaults.
void objStarInfinity::ev_room_start() {
  bool eight = req(motion, 5);
  int shared = make_colour_hsv(irandom(255), 255, 255);
  cherries.clear();
  for (int i = 0; i < static_cast<int>(numCherries); ++i) {
    Instance* c = nullptr;
    // In a figure eight only every sixth cherry kills: of 30, those at 0, 6, 12, 18 and 24.
    if (eight && i % 6 != 0) {
      c = instance_create<objNoKillCherry>(x, y);
      c->image_alpha = 0.18;
    } else {
      c = instance_create<objCherryNotDestroyOutsideRoom>(x, y);
    }
    c->sprite_index = sprite_index;
    c->image_blend = eight ? shared : make_colour_hsv(irandom(255), 255, 255);
    c->depth = -5;
    cherries.push_back(c->id);
  }
  ev_step();
}

void objStarInfinity::ev_step() {
  bool eight = req(motion, 5);
  for (size_t i = 0; i < cherries.size(); ++i) {
    // Deactivated members still move; destroyed ones are skipped.
    Instance* m = find_instance(cherries[i]);
    if (!m)
      for (Instance* any : all_instances())
        if (any->id == cherries[i] && !any->destroyed()) m = any;
    if (m) place(*this, *m, static_cast<int>(i), eight);
  }
  t += dt;
}

// ---- Yoshi orbit -------------------------------------------------------------

void objYoshiCircle::ev_create() {
  numCherries = 3;
  dt = 0.005;
  motion = 1;
  radius = 80;
  t = 0;
}

void objYoshiCircle::ev_room_start() {
  cherries.clear();
  for (int i = 0; i < static_cast<int>(numCherries); ++i) cherries.push_back(instance_create<objYoshi>(x, y)->id);
  ev_step();
}

void objYoshiCircle::ev_step() {
  for (size_t i = 0; i < cherries.size(); ++i) {
    auto* y0 = static_cast<objYoshi*>(find_instance(cherries[i]));
    if (!y0) continue;
    if (truth(y0->grappled)) {
      // The slot is kept, not erased: erasing would shift the later indexes and make those Yoshis
      // jump along the orbit.
      cherries[i] = -4;  // let go for good
      continue;
    }
    place(*this, *y0, static_cast<int>(i), false);
    y0->vspeed = 0;
  }
  t += dt;
}

QLMR_REGISTER(objStarInfinity, d.sprite = sprGubbCherry1; d.visible = false; d.depth = -5;);
QLMR_REGISTER(objYoshiCircle, d.sprite = sprCherry; d.visible = false; d.depth = -5;);
