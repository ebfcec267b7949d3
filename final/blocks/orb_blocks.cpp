/*
 * Blocks create their orbs at room start, keep the ids and move the orbs each step; place() turns
 * an orb's index and the phase t into a distance and a direction. The phase comes from
 * globalFinal.orb_block_timer, which the timer object raises by one a step. Orbs size and draw
 * themselves and leave a trail, but the owning block sets their position and direction.
 */
#include "final/blocks/orb_blocks.h"

#include <cmath>

#include "assets/ids/final_blocks.h"
#include "assets/ids/final_boss2.h"
#include "frame/globals.h"
#include "frame/objects.h"
#include "frame/scripts.h"
#include "player/effects.h"
#include "final/globals_final.h"

using namespace engine;

void objMirvoOrbBlock::ev_create() {
  if (!instance_exists<objMirvoOrbBlockTimer>()) instance_create<objMirvoOrbBlockTimer>(0, 0);
  orb_num = 3;
  orb_size = 24;
  dt = 0.005;
  radius = 80;
  offset = 0;
  t = 0;
  orb.clear();
  image_speed = 0.4;
}

void objMirvoOrbBlock::ev_room_start() {
  orb.clear();
  for (int i = 0; i < orb_num; ++i) {
    auto* o = instance_create<objMirvoPlasmaOrb>(x, y);
    o->size = orb_size;
    orb.push_back(o->id);
  }
  ev_step();  // the orbs stand in place before the first frame
}

void objMirvoOrbBlock::ev_step() {
  // The second limit keeps the index inside the list if orb_num is raised after the orbs were
  // made.
  for (int i = 0; i < orb_num && i < static_cast<int>(orb.size()); ++i) {
    Instance* o = find_instance(orb[i]);
    if (!o) continue;
    double dist = 0, dir = 0;
    place(i, dist, dir);
    double px = o->x, py = o->y;
    o->x = x + 16 + lengthdir_x(dist, dir);
    o->y = y + 16 + lengthdir_y(dist, dir);
    o->direction = point_direction(px, py, o->x, o->y);
  }
  // Never accumulated: the shared clock alone sets the phase.
  t = globalFinal.orb_block_timer * dt + offset;
}

// t counts whole turns, so a dt of 0.005 takes 200 steps for one. orb_num has to stay a double, as
// integer division would give 0 for each orb; three orbs stand 120 degrees apart.
void objMirvoOrbBlockCircle::place(int i, double& dist, double& dir) const {
  dist = radius;
  dir = (t + i / orb_num) * 360;
}

// The sine swings twice per turn. With radius 80 the distance is 80 at t 0.125, 0 at 0.25 and -80
// at 0.375, where the minus sign puts the orb on the opposite side.
void objMirvoOrbBlockExpandingCircle::place(int i, double& dist, double& dir) const {
  dir = (t + i / orb_num) * 360;
  dist = radius * std::sin(t * 4 * M_PI);
}

// Counting from i + 1 keeps orbs off the centre: radius 80 and three orbs give about 27, 53 and
// 80.
void objMirvoOrbBlockLine::place(int i, double& dist, double& dir) const {
  dist = radius / orb_num * (i + 1);
  dir = t * 360;
}

void objMirvoOrbBlockTimer::ev_create() { globalFinal.orb_block_timer = 0; }
void objMirvoOrbBlockTimer::ev_step() { globalFinal.orb_block_timer += 1; }

void objMirvoPlasmaOrb::ev_step() {
  // The scale comes from the mask sprite, so size is the hitbox height in pixels. Set before the
  // view test, it stays right for an orb out of view, which just drops its trail.
  image_xscale = image_yscale = size / sprite_get_height(sprMirvoFBPOrbHitbox);
  if (!scrInView(*this)) return;
  if (auto* p = kid::particle(x, y, 10, sprMirvoFBPOrbTrail, 0, direction, 0, 0, 1, 0)) {
    p->image_xscale = p->image_yscale = image_xscale * 1.2;
    p->image_angle = direction;
    p->depth = depth;
    p->blend_mode = 1;
    p->add_scale = -0.05 * image_xscale;
  }
}

void objMirvoPlasmaOrb::ev_draw() {
  draw_set_blend_mode(bm_add);
  draw_self();
  draw_set_blend_mode(bm_normal);
}

QLMR_REGISTER(objMirvoOrbBlock, d.sprite = -1; d.solid = true; d.depth = 0;);
QLMR_REGISTER(objMirvoOrbBlockCircle, d.sprite = sprMirvoOrbBlock; d.solid = true; d.depth = -202;);
QLMR_REGISTER(objMirvoOrbBlockExpandingCircle, d.sprite = sprMirvoOrbBlock; d.solid = true; d.depth = -201;);
QLMR_REGISTER(objMirvoOrbBlockLine, d.sprite = sprMirvoOrbBlock; d.solid = true; d.depth = -201;);
QLMR_REGISTER(objMirvoOrbBlockTimer, d.sprite = -1; d.depth = 0;);
QLMR_REGISTER(objMirvoPlasmaOrb, d.sprite = sprMirvoFBPOrb; d.mask = sprMirvoFBPOrbHitbox; d.depth = -202;);
