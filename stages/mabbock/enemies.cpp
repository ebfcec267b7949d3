/*
 * Wakes, moves and kills the boat rooms' enemies. Most poll for contact with the scroll boundary
 * in their own step, and a cannonball hit goes through one shared helper. The Katonbyon and MrI
 * create their projectiles where they are. MrI's activated and time are also written by the scroll
 * boundary on room start, so their meaning must stay the same in both places.
 */
#include "stages/mabbock/enemies.h"

#include "assets/ids/mabbock.h"
#include "assets/ids/player.h"
#include "player/objPlayer.h"

using namespace engine;

namespace {
// The screen's edge has reached it.
bool wakes(const Instance& self) { return place_meeting(self, self.x, self.y, objMabbockScrollBoundary::kIndex); }

// The ball goes too, so one shot can't fly on and take a second enemy.
void shotDown(Instance& self, Instance& ball) {
  audio_play_sound(sndDeath, 3, false);
  ball.instance_destroy();
  self.instance_destroy();
}
}  // namespace

void objMabbockBrollow::ev_create() {
  // Set while asleep, so that waking only has to change the speed.
  direction = 180;
  speed = 0;
  image_speed = 0.125;
}

void objMabbockBrollow::ev_step() {
  // The contact is brief, but the speed stays once set.
  if (wakes(*this)) speed = 5;
}

void objMabbockBrollow::ev_outside_room() { instance_destroy(); }

void objMabbockBrollow::col_objMabbockCannonball(objMabbockCannonball& other) { shotDown(*this, other); }

void objMabbockBrollowWarning::ev_create() {
  activated = 0;
  existTime = 50;
  image_speed = 0.2;
}

void objMabbockBrollowWarning::col_objMabbockScrollBoundary(objMabbockScrollBoundary& other) {
  // Only the first contact places the sign. Its hspeed of 1 has to match the scroller's speed, or
  // it would slide across the view.
  if (!req(activated, 0)) return;
  activated = 1;
  hspeed = 1;  // rides with the view, 160 pixels from the screen's right edge
  x = other.x + 640;
}

void objMabbockBrollowWarning::ev_step() {
  if (!req(activated, 1)) return;
  existTime -= 1;
  if (existTime <= 0) instance_destroy();
}

void objMabbockKatonbyon::ev_create() {
  direction = 180;
  speed = 0;
  image_speed = 0.5;
}

void objMabbockKatonbyon::ev_step() {
  if (wakes(*this)) speed = 4;
  objPlayer* kid = first<objPlayer>();
  // Asleep or awake, it bombs once it is over or behind the Kid.
  if (kid && sprite_index != sprMabbockKatonbyonDrop && x <= kid->x + 10) {
    instance_create<objMabbockKatonbyonBomb>(x, y);
    audio_play_sound(sndMabbockKatonbyonDrop, 3, false);
    speed = 6;
    // The sprite doubles as the mark that the bomb is gone; without this change a bomb would drop
    // every step.
    sprite_index = sprMabbockKatonbyonDrop;
  }
}

void objMabbockKatonbyon::ev_outside_room() { instance_destroy(); }

void objMabbockKatonbyon::col_objMabbockCannonball(objMabbockCannonball& other) { shotDown(*this, other); }

void objMabbockKatonbyonBomb::ev_step() {
  // Starts with no speed of its own and reaches about 12 after 30 steps.
  if (vspeed < 12) vspeed = vspeed + 0.4;
}

void objMabbockKatonbyonBomb::ev_outside_room() { instance_destroy(); }

void objMabbockMrI::ev_create() {
  projTimer = 75;
  time = 75;
  activated = 0;
}

void objMabbockMrI::ev_step() {
  if (req(activated, 0) && wakes(*this)) {
    activated = 1;  // the first shot comes a full period after waking
  } else if (req(activated, 1)) {
    time -= 1;
    if (time <= 0) {
      instance_create<objMabbockMrIShot>(x, y);
      audio_play_sound(sndMabbockMrIShoot, 3, false);
      time = projTimer;
    }
  }
  // With the scroller at 500, an MrI left of 468 is removed; in a room with no scroller it stays.
  if (objMabbockScrollBoundary* s = first<objMabbockScrollBoundary>())
    if (x + 32 < s->x) instance_destroy();
}

void objMabbockMrI::col_objMabbockCannonball(objMabbockCannonball& other) { shotDown(*this, other); }

void objMabbockMrIShot::ev_create() {
  // Aimed once, on creation; it doesn't steer afterwards.
  if (objPlayer* kid = first<objPlayer>()) direction = point_direction(x, y, kid->x, kid->y);
  speed = 9;
  image_speed = 0.5;
}

QLMR_REGISTER(objMabbockBrollow, d.sprite = sprMabbockBrollow; d.depth = 0;
              d.collide(&objMabbockBrollow::col_objMabbockCannonball););
// The sign uses the collision event, which hands it the scroller whose x it needs.
QLMR_REGISTER(objMabbockBrollowWarning, d.sprite = sprBirdSign; d.depth = 0;
              d.collide(&objMabbockBrollowWarning::col_objMabbockScrollBoundary););
QLMR_REGISTER(objMabbockKatonbyon, d.sprite = sprMabbockKatonbyon; d.depth = 0;
              d.collide(&objMabbockKatonbyon::col_objMabbockCannonball););
QLMR_REGISTER(objMabbockKatonbyonBomb, d.sprite = sprMabbockKatonbyonBomb; d.depth = 0;);
QLMR_REGISTER(objMabbockMrI, d.sprite = sprMabbockMrI; d.depth = 1; d.collide(&objMabbockMrI::col_objMabbockCannonball););
QLMR_REGISTER(objMabbockMrIShot, d.sprite = sprMabbockMrIProj; d.depth = 0;);
