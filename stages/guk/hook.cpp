/*
 * Moves the hook out from the Kid, decides what it catches and keeps it on targets that move.
 * found is 0 in flight, 1 after a catch and -1 for a hook fired too close; ext is 1 going out, -1
 * coming back and 0 when too close. The catching handlers first ask flyingOut(), then attachKid()
 * hands the swing to the Kid's step code. Moving targets are held through an invisible lock, which
 * follows the target and places the hook; destroying the hook destroys the lock.
 */
#include "stages/guk/hook.h"

#include <cmath>

#include "assets/ids/brumolt.h"
#include "assets/ids/guk.h"
#include "gimmicks/field_yoshi.h"
#include "gimmicks/objBlock.h"
#include "player/objPlayer.h"
#include "stages/guk/blocks.h"
#include "stages/guk/boss.h"
#include "stages/guk/lever.h"
#include "stages/guk/killers.h"
#include "stages/wimbola/wimbo_blocks.h"

using namespace engine;

// ---- the hook --------------------------------------------------------------------

void objGrappleHook::ev_create() {
  objPlayer* k = first<objPlayer>();
  xxx = k ? k->x : 0;
  yyy = k ? k->y : 0;
  // hook_dir is 0 until the firing code sets it after creation, so the probes below cannot use the
  // line of fire.
  con = hook_dir = cycle = timeout = precycle_x = precycle_y = 0;
  hook_spd = 18;
  // Too close: a solid right beside him, by his facing only.
  const double f = k ? k->xScale : 1;
  const bool close = instance_position(x, y - 16, objBlock::kIndex) ||
                     instance_position(x + 16 * f, y - 16, objBlock::kIndex) ||
                     instance_position(x + 16 * f, y, objBlock::kIndex);
  // With found at -1 and ext at 0 this hook neither catches nor travels; it shows the warning
  // until alarm 0 removes it after 25 steps.
  if (close) {
    tc = 1;
    found = -1;
    image_speed = 0.333333333333333;
    ext = 0;
    depth = -101;
    alarm[0] = 25;
    instance_create<objGUKTooClose>(x, y);
  } else {
    tc = 0;
    found = 0;
    image_speed = 0;
    ext = 1;
  }
}

// False after a catch and on the way back, so a hook attaches once.
bool objGrappleHook::flyingOut() const { return req(found, 0) && req(ext, 1); }

void objGrappleHook::ev_end_step() {
  objPlayer* k = first<objPlayer>();
  if (!k) {
    instance_destroy();
    return;
  }
  if (req(tc, 0)) {
    // con is the distance along the line, growing by 18 a step going out and shrinking by 18
    // coming back.
    con += ext * hook_spd;
    if (req(found, 0)) {
      const double hd = std::fabs(hook_dir);
      if (req(hd, 1)) {
        // hook_dir is 1 or -1 here and picks the side. A con of 54 gives about 38 across and 38
        // up.
        x = k->x + lengthdir_x(con * hook_dir, 45);
        y = k->y - lengthdir_y(-con, 45);
      } else if (req(hd, 2)) {
        // Halved because the level line is stored as 2 or -2.
        x = k->x + lengthdir_x(con * hook_dir / 2, 0);
        y = k->y;
      } else {
        x = k->x;
        y = k->y - lengthdir_y(-con, 90);
      }
    }
    // Reach is measured from the firing point, not from where the Kid is now. Standing still gives
    // 128, so 126 after seven steps falls short and 144 turns the hook back; an hspeed of 3
    // stretches it to 135.5.
    const double cap = 128 + k->hspeed * 2.5;
    if (req(found, 0) && point_distance(xxx, yyy, x, y) >= cap && req(ext, 1)) {
      ext = -1;
      show_debug_message("nothing found");
      show_debug_message(Value(point_distance(xxx, yyy, x, y)).str());
      show_debug_message("cap: " + Value(cap).str());
    }
    if (req(ext, -1)) {
      timeout += 1;
      // The return ends when the hook touches the Kid; this limit ends it if the two miss each
      // other.
      if (timeout >= 11) {
        instance_destroy();
        return;
      }
    }
  }
  // Done last, so that the lock overrides the position worked out above.
  if (objGUKLock* l = first<objGUKLock>()) {
    x = l->x;
    y = l->y;
  }
}

void objGrappleHook::ev_alarm(int n) {
  if (n == 0) instance_destroy();
}

void objGrappleHook::ev_destroy() {
  with<objGUKLock>([](objGUKLock& l) { l.instance_destroy(); });
}

void objGrappleHook::ev_draw() {
  draw_set_colour(16777215);
  if (req(tc, 1)) {
    draw_sprite(sprGUKTooClose, -1, x, y);
  } else if (objPlayer* k = first<objPlayer>()) {
    const double px = k->x, py = k->y;
    const double tex = sprite_get_texture(sprGUKGrappleArm, -1);
    const double a = degtorad(point_direction(x, y, px, py));
    // Used as the texture coordinate along the arm, so the pattern repeats instead of stretching:
    // 100 pixels give 50. This depends on texture repeat being on.
    const double v = point_distance(x, y, px, py) / 2;
    const double s = std::sin(a), c = std::cos(a);
    texture_set_repeat(true);
    draw_primitive_begin_texture(pr_trianglestrip, tex);
    // s and c make a unit vector across the arm, so the strip is two pixels wide.
    draw_vertex_texture(x + s, y + c, 0, 0);
    draw_vertex_texture(x - s, y - c, 1, 0);
    draw_vertex_texture(px + s, py + c, 0, v);
    draw_vertex_texture(px - s, py - c, 1, v);
    draw_primitive_end();
    texture_set_repeat(false);
    // found doubles as the frame number, 0 in flight and 1 after a catch.
    draw_sprite_ext(sprite_index, found, x, y, 1, 1, point_direction(x, y, px, py) + 90, c_white, 1);
  }
  draw_set_colour(c_black);
}

namespace {
void attachKid(objGrappleHook& h) {
  h.found = 1;
  audio_play_sound(sndGrappleHit, 0, false);
  if (objPlayer* k = first<objPlayer>()) {
    // From here step 4 of the Kid's grapple code moves him. len and dir come from the real
    // positions, so he is not thrown to a new place by the catch, though step 4 caps len at 128.
    k->isswing = 1;
    k->len = point_distance(h.x, h.y, k->x, k->y);
    k->dir = point_direction(h.x, h.y, k->x, k->y);
  }
}
}  // namespace

void objGrappleHook::col_objBlock(objBlock&) {
  if (!flyingOut()) return;
  objPlayer* k = first<objPlayer>();
  const double step = k ? k->hook_dir : hook_dir;
  precycle_x = x;
  precycle_y = y;
  // Snap onto the surface along the line.
  while (!collision_rectangle(x - 4, y - 4, x + 4, y + 4, objBlock::kIndex, true, true, this)) {
    cycle += 1;
    const double hd = std::fabs(hook_dir);
    if (req(hd, 1)) {
      x += step;
      y -= 1;
    } else if (req(hd, 2)) {
      x += step;
    } else {
      y -= 1;
    }
    // Fifty passes without meeting a solid put the hook back where it was, which keeps the loop
    // finite. The Kid is attached there all the same.
    if (cycle >= 50) {
      cycle = 0;
      x = precycle_x;
      y = precycle_y;
      show_debug_message("grapple hook bugchecked");
      break;
    }
  }
  attachKid(*this);
}

void objGrappleHook::col_objPlayer(objPlayer&) {
  // The hook starts out on top of the Kid, so contact on the way out is ignored; on the way back
  // it ends the hook. A too-close hook is left to its alarm.
  if (req(ext, 1)) return;
  if (req(tc, 0)) instance_destroy();
}

// A waiting Yoshi caught by the hook is reeled in at once.
void objGrappleHook::col_yoshi(objYoshi&) { ext = -1; }

void objGrappleHook::col_electric(objGUKElectricBlock&) {
  if (flyingOut()) instance_destroy();
}

void objGrappleHook::lockOn(Instance& target, double lx, double ly) {
  precycle_x = x;
  precycle_y = y;
  objGUKLock* l = instance_create<objGUKLock>(lx, ly);
  inst = l->id;
  // Set after creation, because the lock's create event resets it to noone.
  l->attached = target.id;
  x = l->x;
  y = l->y;
  attachKid(*this);
}

void objGrappleHook::col_falling(objGUKFallingBlock& o) {
  if (flyingOut()) lockOn(o, x, y);
}
void objGrappleHook::col_moving(objGUKMovingBlockH& o) {
  if (flyingOut()) lockOn(o, x, y);
}
void objGrappleHook::col_wimbo(Obj_WimboBlockParent& o) {
  if (flyingOut()) lockOn(o, x, y);
}

void objGrappleHook::col_lever(objGUKGiantLever& o) {
  if (flyingOut()) lockOn(o, x, y);
}

void objGrappleHook::col_boss(objGUKBoss& o) {
  if (!flyingOut()) return;
  // It holds near the bottom of the body.
  x = o.x;
  y = o.y + 28;
  lockOn(o, x, y);
}

void objGrappleHook::col_saw(objGUKSawBlade& o) {
  if (!flyingOut()) return;
  precycle_x = x;
  precycle_y = y;
  Instance* l = o.makeLock();
  inst = l->id;
  x = l->x;
  y = l->y;
  attachKid(*this);
  // Starts the swing at the blade's speed; the lock repeats this each step.
  if (objPlayer* k = first<objPlayer>()) k->grplAngVel = o.spd;
}

QLMR_REGISTER(objGrappleHook, d.sprite = sprGUKGrappleHook; d.depth = 0; d.collide(&objGrappleHook::col_objBlock);
              d.collide(&objGrappleHook::col_objPlayer); d.collide(&objGrappleHook::col_electric);
              d.collide(&objGrappleHook::col_falling); d.collide(&objGrappleHook::col_moving);
              d.collide(&objGrappleHook::col_wimbo); d.collide(&objGrappleHook::col_saw);
              d.collide(&objGrappleHook::col_lever); d.collide(&objGrappleHook::col_boss);
              d.collide(&objGrappleHook::col_yoshi););

// ---- the lock --------------------------------------------------------------------

void objGUKLock::ev_create() {
  attached = noone;
  offsetsSet = 0;
  playerSpd = 0;
}

void objGUKLock::ev_step() {
  Instance* a = find_instance(attached);
  if (!a) {
    instance_destroy();
    return;
  }
  // Offsets wait for the first step because the target is not yet known in the create event. A
  // lock at x 110 on a target at 100 keeps 10, and sits at 113 when the target reaches 103.
  if (!truth(offsetsSet)) {
    xoffset = x - a->x;
    yoffset = y - a->y;
    offsetsSet = 1;
  }
  x = a->x + xoffset;
  y = a->y + yoffset;
  if (auto* blade = a->as<objGUKSawBlade>()) {
    if (objPlayer* k = first<objPlayer>()) {
      // Overwritten each step so that the pull, steering and damping of the swing do not build up,
      // and he turns at the blade's pace.
      k->grplAngVel = blade->spd;
      // Remembered for the destroy event, which passes it on after the blade is let go.
      playerSpd = k->hspeed;
    }
  }
  if (instance_exists<objGrappleHook>()) {
    with<objGrappleHook>([this](objGrappleHook& h) {
      h.x = x;
      h.y = y;
    });
  } else {
    instance_destroy();
  }
}

void objGUKLock::ev_destroy() {
  // Removing earlier ones first means that at most one is left, carrying the speed from the latest
  // blade.
  with<objGUKNuclearOption>([](objGUKNuclearOption& n) { n.instance_destroy(); });
  Instance* a = find_instance(attached);
  if (a && a->as<objGUKSawBlade>()) {
    objGUKNuclearOption* n = instance_create<objGUKNuclearOption>(0, 0);
    n->spd = playerSpd;
  }
}

QLMR_REGISTER(objGUKLock, d.sprite = sprCherryWhite; d.visible = false; d.depth = -100;);

// ---- the warning -----------------------------------------------------------------

void objGUKTooClose::ev_create() {
  con = 0;
  yy = y;
  audio_play_sound(sndTooClose, 0, false);
}

void objGUKTooClose::ev_step() {
  // Rises one pixel a step and is gone after 33 steps, 32 pixels up.
  y = yy - con;
  con += 1;
  if (con > 32) instance_destroy();
}

QLMR_REGISTER(objGUKTooClose, d.sprite = sprGUKTooCloseText; d.depth = -100;);
