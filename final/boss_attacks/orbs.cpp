/*
 * Builds and runs the family of additively drawn orbs, along with the trail and explosion
 * particles that the other attacks borrow. The templates in the unnamed namespace hold the shared
 * behaviour: the create event sets defaults, the maker then lays its given arguments over them,
 * and the step advances heading, speed and size before it leaves any trail. An orb's destroy event
 * bursts unless is_outside is set, so code that wants a quiet removal sets that flag first. The
 * circle and star makers call the single-orb makers in a loop.
 */
#include "final/boss_attacks/orbs.h"

#include <cmath>

#include "assets/ids/cosmetics.h"
#include "assets/ids/final_boss1.h"
#include "assets/ids/final_boss2.h"
#include "final/boss_attacks/actions.h"
#include "frame/objects.h"
#include "frame/scripts.h"
#include "gimmicks/objBlock.h"
#include "player/effects.h"
#include "player/objPlayer.h"
#include "player/player.h"

using namespace engine;

namespace {

double orbScale(double size) { return size / sprite_get_height(sprMirvoFBPOrbHitbox); }

// Heading is random unless the maker overrides it, so an orb made without a direction may fly any
// way.
template <class O>
void defaults(O& o) {
  o.size = 32;
  o.dir_incr = 0;
  o.spd_incr = 0;
  o.size_incr = 0;
  o.speed = 4;
  o.direction = random(360);
  o.is_outside = 0;
  o.fade_out = 0;
}

// Scale is rebuilt from size, so a lasting change has to go through size or size_incr; changing
// image_xscale alone is undone on the next step.
template <class O>
void increments(O& o) {
  o.direction += o.dir_incr;
  o.speed += o.spd_incr;
  o.size += o.size_incr;
  o.image_xscale = orbScale(o.size);
  o.image_yscale = o.image_xscale;
}

template <class O>
void trail(O& o, double life, double add_scale_share, bool copy_alpha = false) {
  if (!scrInView(o)) return;
  fbpTrailParticle(o, life, o.trail_sprite, add_scale_share, copy_alpha);
}

// Fading out: silent on removal, harmless at once, gone 20 steps from full.
template <class O>
void fadeStep(O& o) {
  if (!truth(o.fade_out)) return;
  // Borrowed as the quiet flag: the destroy event would otherwise burst when the fade ends.
  o.is_outside = 1;
  o.mask_index = sprMirvoNoMask;
  o.image_alpha -= 0.05;
  if (rle(o.image_alpha, 0)) o.instance_destroy();
}

void burst(const Instance& o) {
  // The speed is drawn once here, so the sparks of one burst share it and differ only in
  // direction.
  scrFBPExplosionParticles(o, o.sprite_index, 7, 1.4, -0.1 * o.image_xscale, 1, 1, 6, 10, 4 * o.image_xscale,
                           -0.4 * o.image_xscale, o.image_xscale * random_range(8, 14));
}

void drawAdditive(Instance& o) {
  draw_set_blend_mode(bm_add);
  o.draw_self();
  draw_set_blend_mode(bm_normal);
}

// NaN stands for not given, which leaves 0 usable as a real value, such as a speed of 0.
template <class O>
void apply(O& o, const FBPOrbArgs& a) {
  if (!std::isnan(a.size)) {
    o.size = a.size;
    // Set now as well as in the step, so the orb has its proper size before its first step.
    o.image_xscale = o.image_yscale = orbScale(a.size);
  }
  if (!std::isnan(a.direction)) o.direction = a.direction;
  if (!std::isnan(a.dir_incr)) o.dir_incr = a.dir_incr;
  if (!std::isnan(a.speed)) o.speed = a.speed;
  if (!std::isnan(a.spd_incr)) o.spd_incr = a.spd_incr;
  if (!std::isnan(a.size_incr)) o.size_incr = a.size_incr;
}

}  // namespace

void objMirvoFBPOrb::ev_create() {
  defaults(*this);
  explosion_sfx = sndMirvoFBOrbExplosion;
  destroy_when_outside = 1;
  spawn_trail = 1;
  trail_sprite = sprMirvoFBPOrbTrail;
}

void objMirvoFBPOrb::ev_step() {
  increments(*this);
  if (truth(spawn_trail)) trail(*this, 4, -0.1);
  fadeStep(*this);
}

void objMirvoFBPOrb::ev_outside_room() {
  // Turning this off lets an orb start or travel beyond the room's edge and come back.
  if (!truth(destroy_when_outside)) return;
  is_outside = 1;
  instance_destroy();
}

// Many orbs bursting in one step play the sound once: each restarts it.
void objMirvoFBPOrb::ev_destroy() {
  if (truth(is_outside)) return;
  burst(*this);
  audio_stop_sound(explosion_sfx);
  audio_play_sound(static_cast<int>(explosion_sfx), 0, false);
  scrFBShakeCam(15, 3, 3, 2, 4);
}

void objMirvoFBPOrb::ev_draw() { drawAdditive(*this); }

void objMirvoFBPSquishOrb::ev_create() {
  defaults(*this);
  trail_sprite = sprMirvoFBPOrbTrail;
  squish_multi = 0.05;
}

void objMirvoFBPSquishOrb::ev_step() {
  increments(*this);
  double s = std::fabs(speed) * squish_multi;
  // Needs the scale freshly rebuilt by increments, or the stretch would pile up. At speed 4 and
  // squish_multi 0.05 a scale of 1 becomes 1.2 long and 0.8 wide.
  image_xscale += s;
  image_yscale -= s;
  // Turns the sprite to the heading so that the stretch lies along the flight.
  image_angle = direction;
  // Its trail keeps the squashed shape and only fades.
  if (rge(image_alpha, 1)) trail(*this, 8, 0);
  fadeStep(*this);
}

void objMirvoFBPSquishOrb::ev_outside_room() {
  is_outside = 1;
  instance_destroy();
}

void objMirvoFBPSquishOrb::ev_destroy() {
  if (!truth(is_outside)) burst(*this);
}

void objMirvoFBPSquishOrb::ev_draw() { drawAdditive(*this); }

void objMirvoFBPFadeOrb::ev_create() {
  defaults(*this);
  destroy_when_outside = 1;
  trail_sprite = sprMirvoFBPOrbTrail;
  fade_spd = 0.025;
  explosion_sfx = sndMirvoFBOrbExplosion;
  image_alpha = 0;
}

void objMirvoFBPFadeOrb::ev_step() {
  increments(*this);
  if (rge(image_alpha, 1)) trail(*this, 4, -0.1, true);
  // The two fades exclude each other; run together, the default 0.025 gained would cut the 0.05
  // lost by half and delay the removal.
  if (truth(fade_out)) {
    fadeStep(*this);
  } else {
    // The sign of fade_spd is ignored, so -0.025 fades in just as 0.025 does.
    image_alpha = std::min(image_alpha + std::fabs(fade_spd), 1.0);
  }
}

void objMirvoFBPFadeOrb::ev_outside_room() {
  if (!truth(destroy_when_outside)) return;
  is_outside = 1;
  instance_destroy();
}

void objMirvoFBPFadeOrb::ev_destroy() {
  if (truth(is_outside)) return;
  burst(*this);
  audio_stop_sound(explosion_sfx);
  audio_play_sound(static_cast<int>(explosion_sfx), 0, false);
  scrFBShakeCam(15, 3, 3, 2, 4);
}

void objMirvoFBPFadeOrb::ev_draw() { drawAdditive(*this); }

// Harmless while it fades in: it warns before it kills.
void objMirvoFBPFadeOrb::col_objPlayer(objPlayer&) {
  if (rgt(image_alpha, 0.9)) scrKillPlayer();
}

void objMirvoFBPOrbWithObj::ev_create() {
  size = 32;
  dir_incr = 0;
  spd_incr = 0;
  size_incr = 0;
  speed = 4;
  direction = random(360);
  obj_on_col = -1;
  spawn_obj_on_death = -1;
  death_sfx = -1;
  is_outside = 0;
  explosion_sfx = sndMirvoFBBlackOrbExplosion;
}

void objMirvoFBPOrbWithObj::ev_step() {
  increments(*this);
  if (rge(image_alpha, 1) && scrInView(*this)) fbpTrailParticle(*this, 6, sprMirvoFBPOrbTrail, -0.09);
}

// A touch test after the move rather than a collision event: blocks are solid,
// and a collision with a solid would hold an unarmed orb at the first wall
// instead of letting it pass through.
void objMirvoFBPOrbWithObj::ev_end_step() {
  if (req(obj_on_col, -1) || !place_meeting(*this, x, y, objBlock::kIndex)) return;
  // The payload is whatever object the maker named; an orb armed without one
  // (or with a name of no object) leaves nothing rather than object -1.
  if (object_def(static_cast<int>(spawn_obj_on_death))) instance_create(x, y, static_cast<int>(spawn_obj_on_death));
  if (rne(death_sfx, -1)) {
    audio_stop_sound(death_sfx);
    audio_play_sound(static_cast<int>(death_sfx), 0, false);
  }
  audio_stop_sound(explosion_sfx);
  audio_play_sound(static_cast<int>(explosion_sfx), 0, false);
  instance_destroy();
}

void objMirvoFBPOrbWithObj::ev_outside_room() {
  is_outside = 1;
  instance_destroy();
}

void objMirvoFBPOrbWithObj::ev_destroy() {
  // The sounds are played in the end step, so this event adds only the burst and shake; destroyed
  // by other means, the orb goes without a sound.
  if (truth(is_outside)) return;
  burst(*this);
  scrFBShakeCam(15, 5, 5, 2, 4);
}

void objMirvoFBPOrbWithObj::ev_draw() { drawAdditive(*this); }

void fbpTrailParticle(const Instance& o, double life, double sprite, double add_share, bool copy_alpha) {
  auto* p = kid::particle(o.x, o.y, life, static_cast<int>(sprite), 0, o.direction, 0, 0, 1, 0);
  if (!p) return;
  p->image_xscale = o.image_xscale;
  p->image_yscale = o.image_yscale;
  p->image_angle = o.direction;
  p->blend_mode = 1;
  // Tied to the scale so that trails of big and small orbs shrink by the same share: -0.1 gives
  // -0.1 at scale 1 and -0.2 at scale 2.
  p->add_scale = add_share * o.image_xscale;
  if (copy_alpha) p->image_alpha = o.image_alpha;
}

double scrFBPOrb(double x, double y, const FBPOrbArgs& a) {
  auto* o = instance_create<objMirvoFBPOrb>(x, y);
  apply(*o, a);
  return o->id;
}

double scrFBPFadeOrb(double x, double y, const FBPOrbArgs& a, double fade_spd) {
  auto* o = instance_create<objMirvoFBPFadeOrb>(x, y);
  apply(*o, a);
  if (!std::isnan(fade_spd)) o->fade_spd = fade_spd;
  return o->id;
}

double scrFBPSquishOrb(double x, double y, const FBPOrbArgs& a) {
  auto* o = instance_create<objMirvoFBPSquishOrb>(x, y);
  apply(*o, a);
  return o->id;
}

double scrFBPOrbCircle(double x, double y, double dir, double count, const FBPOrbArgs& a, double depth) {
  for (int i = 0; i < count; i++) {
    FBPOrbArgs each = a;
    // Spreads the orbs evenly, replacing any direction in a: 8 orbs stand 45 degrees apart. With a
    // count of 0 the loop does not run, so nothing is divided by zero.
    each.direction = dir + 360 / count * i;
    double id = scrFBPOrb(x, y, each);
    if (!std::isnan(depth)) find_instance(id)->depth = depth;
  }
  return 0;
}

double scrFBPOrbStar(double x, double y, double dir, double points, double count, const FBPOrbArgs& a) {
  for (int i = 0; i < count; i++) {
    FBPOrbArgs each = a;
    each.direction = dir + 360 / count * i;
    auto* o = static_cast<objMirvoFBPOrb*>(find_instance(scrFBPOrb(x, y, each)));
    // Speed is full at the star's tips and falls to 0.4 of it halfway between. With 5 points the
    // sine is 0 at headings 0 and 72 and 1 at 36. It reads the actual heading, so dir moves the
    // orbs along the star's outline without turning the star.
    o->speed = o->speed * (1 - 0.6 * std::fabs(dsin(o->direction / 2 * points)));
  }
  return 0;
}

double scrFBPOrbWithObj(double x, double y, double obj, double death_sfx, const FBPOrbArgs& a, double angle) {
  auto* o = instance_create<objMirvoFBPOrbWithObj>(x, y);
  // One value both arms the orb against blocks and names what it leaves there; -1 keeps it
  // unarmed.
  o->obj_on_col = obj;
  o->spawn_obj_on_death = obj;
  if (!std::isnan(death_sfx)) o->death_sfx = death_sfx;
  FBPOrbArgs given = a;
  given.direction = NAN;  // no heading argument
  apply(*o, given);
  if (!std::isnan(angle)) o->image_angle = angle;
  return o->id;
}

void scrFBPSquishOrbCircle(double x, double y, double dir, double count, const FBPOrbArgs& a) {
  for (int i = 0; i < count; i++) {
    FBPOrbArgs each = a;
    each.direction = dir + i * 360 / count;
    scrFBPSquishOrb(x, y, each);
  }
}

double scrFBPExplosionParticles(const Instance& self, double spr, double flash_life, double flash_scale,
                                double flash_add_scale, double flash_fade, double flash_blend, double spark_count,
                                double spark_life, double spark_scale, double spark_add_scale, double spark_speed) {
  if (auto* f = kid::particle(self.x, self.y, flash_life, static_cast<int>(spr), 0, 0, 0, 0, flash_fade, 0)) {
    f->image_xscale = f->image_yscale = flash_scale;
    f->blend_mode = flash_blend;
    f->add_scale = flash_add_scale;
  }
  // Only the whole part of the count: 6.7 sparks are six, not seven.
  const int sparks = static_cast<int>(spark_count);
  // A count below 1 gives just the flash.
  for (int i = 0; i < sparks; i++) {
    double dir = random(360);
    if (auto* s = kid::particle(self.x, self.y, spark_life, sprMirvoFBParticleSpark, 0, dir,
                                                spark_speed, 0, 0, 0)) {
      s->image_angle = dir;
      s->image_xscale = s->image_yscale = spark_scale;
      s->add_scale = spark_add_scale;
      s->blend_mode = 1;
    }
  }
  return 0;
}

QLMR_REGISTER(objMirvoFBPOrb, d.sprite = sprMirvoFBPOrb; d.mask = sprMirvoFBPOrbHitbox; d.depth = -20;);
QLMR_REGISTER(objMirvoFBPSquishOrb, d.sprite = sprMirvoFBPOrb; d.mask = sprMirvoFBPOrbHitbox; d.depth = -20;);
// Touch goes through its own handler because the kill depends on how far the fade has come.
QLMR_REGISTER(objMirvoFBPFadeOrb, d.sprite = sprMirvoFBPOrb; d.mask = sprMirvoFBPOrbHitbox; d.depth = -20;
              d.collide(&objMirvoFBPFadeOrb::col_objPlayer););
QLMR_REGISTER(objMirvoFBPOrbWithObj, d.sprite = sprMirvoFBPBlackOrb; d.mask = sprMirvoFBPOrbHitbox; d.depth = -20;);
