/*
 * Most cherries only set their animation and starting motion, and the bouncing ones let the engine
 * turn them at solids each step. The circle is an invisible centre: at room start it creates its
 * cherries and keeps their ids, then each step it places them by the phase `t` and moves the phase
 * on. Placement takes all it needs as arguments, so it does not depend on the circle's type.
 */
#include "gimmicks/hazard_cherries.h"

#include "assets/ids/hazards.h"
#include "assets/rooms.h"
#include "gimmicks/hazard_common.h"

using namespace engine;

namespace {
// Two frames, each shown for 15 steps.
constexpr double kCherryImageSpeed = 0.0666666666666667;
}  // namespace

void objCherry::ev_create() { image_speed = kCherryImageSpeed; }
void objCherry::ev_outside_room() { instance_destroy(); }

// Does not call the parent's create event, so bouncing cherries stand on one frame. They still
// inherit its removal outside the room.
void objCherryBounce::ev_create() { image_speed = 0; }
void objCherryBounce::ev_step() { move_bounce_solid(*this, false); }

void objCherryBounceRandom::ev_create() {
  Parent::ev_create();
  direction = random(360);
  speed = 3;
}

void objCherryBounceLat::ev_create() {
  Parent::ev_create();
  direction = choose<double>({0, 180});
  speed = 4;
}

void objCherryBounceVert::ev_create() {
  Parent::ev_create();
  direction = choose<double>({90, 270});
  speed = 4;
}

void objCherryNotDestroyOutsideRoom::ev_create() { image_speed = kCherryImageSpeed; }
void objNoKillCherry::ev_create() { image_speed = kCherryImageSpeed; }

void objCherryCircle::ev_create() {
  numCherries = 3;
  radius = 80;
  dt = 0.005;
  motion = 1;
  t = 0;
}

void objCherryCircle::ev_room_start() {
  int n = static_cast<int>(numCherries);
  // A negative count gives an empty ring, and without the test it would turn into a huge size.
  cherries.assign(n > 0 ? n : 0, noone);
  for (int i = 0; i < n; ++i) {
    Instance* c = instance_create<objCherryNotDestroyOutsideRoom>(x, y);
    cherries[i] = c->id;
    // The hidden centre's sprite is handed on, so changing it before room start restyles the ring.
    c->sprite_index = sprite_index;
    c->depth = -5;
    if (room == rStarLevel4) {
      c->sprite_index = sprStarStage4WhiteCherry;
      c->depth = -2;
    }
  }
  // Stand the ring on its circle before any step of the room runs.
  event_perform(*this, EventType::Step, 0);
}

void cherryRingPlace(const Instance& centre, const std::vector<double>& cherries, double numCherries,
                     double radius, double motion, double t) {
  int n = static_cast<int>(cherries.size());
  for (int i = 0; i < n; ++i) {
    // Phase is counted in turns. With 3 cherries at t = 0 the phases are 0, 1/3 and 2/3, so the
    // angles are 0, 120 and 240; at `dt` 0.005 a turn takes 200 steps.
    double phase = t + static_cast<double>(i) / numCherries;
    double r = radius;
    double a = phase * 360;
    if (req(motion, 2)) {
      // The radius is 0 at t = 0 and full at t = 0.125. When it goes negative, the cherries cross
      // the centre to the opposite side.
      r = radius * std::sin(4 * pi * t);
    } else if (req(motion, 3)) {
      // The angle runs out to 360 at phase 0.25, then back through 0 to -360.
      a = 360 * std::sin(phase * 2 * pi);
    } else if (req(motion, 4)) {
      // For a whole number of cherries the sine is the same for each of them, since their phases
      // differ by full turns of it. The ring therefore sways by up to 30 degrees while its spacing
      // stays even.
      a = phase * 360 + 30 * dsin(phase * 360 * numCherries);
    }
    // A cherry destroyed by other code is simply left out of the ring.
    Instance* c = find_instance(cherries[i]);
    if (!c) continue;
    c->x = centre.x + lengthdir_x(r, a);
    c->y = centre.y + lengthdir_y(r, a);
  }
}

void objCherryCircle::ev_step() {
  cherryRingPlace(*this, cherries, numCherries, radius, motion, t);
  t += dt;
}

QLMR_REGISTER(objCherry, d.sprite = sprCherry; d.depth = 0;);
QLMR_REGISTER(objCherryBounce, d.sprite = sprCherry; d.depth = 0;);
QLMR_REGISTER(objCherryBounceRandom, d.sprite = sprCherry; d.depth = 0;);
QLMR_REGISTER(objCherryBounceLat, d.sprite = sprCherry; d.depth = 0;);
QLMR_REGISTER(objCherryBounceVert, d.sprite = sprCherry; d.depth = 0;);
QLMR_REGISTER(objCherryNotDestroyOutsideRoom, d.sprite = sprCherry; d.depth = 0;);
QLMR_REGISTER(objNoKillCherry, d.sprite = sprCherry; d.depth = 0;);
QLMR_REGISTER(objCherryCircle, d.sprite = sprCherry; d.visible = false; d.depth = -5;);
