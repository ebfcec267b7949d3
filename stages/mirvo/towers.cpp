/*
 * Runs the stage's towers, from the carried ghost to the placed tower that aims, fires, is stunned
 * or is sold. The shared class keeps a step clock, t, and a volley falls on a step where t is a
 * multiple of fire_frequency. A kind's create event copies its table row over the shared defaults,
 * and its end step runs the shared one first, then targets and fires on the same clock. The wave
 * controller sets t back to 1 when a wave is summoned.
 */
#include "stages/mirvo/towers.h"

#include "assets/ids/mirvo.h"
#include "engine/gfx/draw.h"
#include "frame/globals.h"
#include "frame/scripts.h"
#include "stages/mirvo/enemies.h"
#include "stages/mirvo/mirvo.h"
#include "stages/mirvo/player.h"
#include "stages/mirvo/shop.h"
#include "stages/mirvo/shots.h"

using namespace engine;

// One row a kind. Aim: 0 none, 1 nearest enemy or the player actor when nearer,
// 2 nearest enemy. Volley: what one firing makes.
enum class Volley { Single, Octo, Spiral, Burst, Random };
// Towers of one kind share their row, so anything that changes as a tower runs belongs in the
// instance, into which takeKind copies the starting figures.
struct objMirvoTower::Kind {
  const char* name;
  double cost, range, fire_frequency;
  int projectile;
  double height, fire_radius, top_x_offset, top_y_offset;
  int base, portrait, idle, shoot;
  int aim;
  Volley volley;
  int line_colour, marker;
};

namespace {
constexpr double kFar = 1000000;

const objMirvoTower::Kind& kindOf(int index);
}  // namespace

// Must run before the first end step, which reads through kind_. The pointer is kept, so the row
// has to outlive the tower, as the static rows of kKinds do.
void objMirvoTower::takeKind(const Kind& k) {
  kind_ = &k;
  name = k.name;
  cost = k.cost;
  range = k.range;
  fire_frequency = k.fire_frequency;
  projectile = k.projectile;
  height = k.height;
  fire_radius = k.fire_radius;
  top_x_offset = k.top_x_offset;
  top_y_offset = k.top_y_offset;
  sprite_index = k.base;
  portrait = k.portrait;
  top_sprite = k.idle;
  grid_size = 2;
  target_x = target_y = 0;
  shoot_angle = 0;
  wobble_len = 3;
  fire_spray = 0;
  starting_bullet_angle = bullet_angle = -10;
  angle_increase = 10;
  shots = 0;
  max_shots = 3;
  delay_between_bullets = 5;
}

void objMirvoTower::ev_create() {
  objMirvoBlock::ev_create();
  name = "Basic Tower";
  portrait = sprMirvoAimerTowerPortrait;
  cost = 10;
  grid_size = 2;
  fire_frequency = 40;
  projectile = objMirvoProjectile::kIndex;
  height = 32;
  fire_radius = 0;
  range = 0;
  top_sprite = sprMirvoAimerTowerIdle;
  top_x = x;
  top_y = y;
  top_x_offset = top_y_offset = 0;
  top_image_index = 0;
  top_image_spd = 0.3;
  top_scale = top_t = t = 0;
  active = blocked = out_of_range = 0;
  fake_x = x;
  fake_y = y;
  tower_shake_amnt = stunned = 0;
  stun_time = 75;
  star_t = 0;
}

void objMirvoTower::ev_end_step() {
  depth = -fake_y;
  t += 1;
  top_image_index += top_image_spd;
  if (truth(active)) {
    image_alpha = 1;
    // The top pops up once, over the first 20 active steps, and top_t then stops at 20. Before
    // that its scale of 0 keeps a ghost's top from showing.
    if (top_t < 20) {
      if (top_t == 1) {
        top_x = x + top_x_offset;
        top_y = y + top_y_offset;
      }
      top_t += 1;
      top_scale = scrMirvoEaseOutBounce(top_t, 0, 1, 20);
    }
  } else {
    image_alpha = 0.5 + 0.2 * dsin(4 * t);
  }
  image_blend = truth(blocked) ? c_red : c_white;
  event_user(13);
  // At 1 the clock is no multiple that firing or a burst waits for, so a stun pauses both.
  // Afterwards it counts on from 1: an Aimer, with fire_frequency 45, needs 44 more steps to reach
  // its next volley.
  if (truth(stunned)) t = 1;
}

void objMirvoTower::ev_alarm(int n) {
  if (n == 11) stunned = 0;
}

void objMirvoTower::ev_user(int n) {
  if (n == 14) {
    // A ghost still being carried is no tower of the field: it is not recorded.
    if (truth(active)) scrMirvoSaveTower(x, y, object_index);
  } else if (n == 15) {
    // Two thirds of the cost, rounded: an Aimer at 30 gives back 20, a Blaster at 90 gives 60.
    double refund = engine::round(cost / 1.5);
    with<objMirvoTowerController>([refund](objMirvoTowerController& c) {
      c.coins += refund;
      c.event_user(0);
    });
    audio_play_sound(sndMirvoTowerSold, 0, false);
    instance_destroy();
  }
}

void objMirvoTower::col_objMirvoTowerStunner(objMirvoTowerStunner&) {
  // A tower already stunned ignores the stunner, so a lasting overlap can't keep pushing alarm 11
  // back.
  if (!truth(active) || truth(stunned)) return;
  stunned = 1;
  alarm[11] = stun_time;
}

void objMirvoTower::ev_draw() {
  double dx = truth(active) ? x : fake_x, dy = truth(active) ? y : fake_y;
  if (!truth(active) && range > 0) {
    draw_set_colour(make_colour_rgb(64, 64, 64));
    draw_set_alpha(0.3);
    draw_circle(dx, dy, range, false);
    draw_set_alpha(1);
  }
  double shake = 0;
  if (tower_shake_amnt > 0) {
    shake = dsin(40 * t) * tower_shake_amnt;
    tower_shake_amnt -= 0.2;
  }
  draw_sprite_ext(sprite_index, active, dx + shake, dy, image_xscale, image_yscale, image_angle, image_blend,
                  image_alpha);
  draw_sprite_ext(static_cast<int>(top_sprite), top_image_index, top_x, top_y, top_scale, top_scale, 0, c_white, 1);
  if (truth(stunned)) {
    star_t += 1;
    draw_sprite(sprMirvoTowerStunned, std::floor(star_t / 5), x, top_y - 16);
  }
}

void objMirvoTower::fire(double dir) {
  Instance* shot = instance_create(x + lengthdir_x(fire_radius, dir), y - height + lengthdir_y(fire_radius, dir),
                                   static_cast<int>(projectile));
  shot->direction = dir;
}

// Targeting, firing and the return to idle, as the kind's row says.
void objMirvoTower::kindEndStep() {
  // The call is qualified because a kind's ev_end_step leads back here, and a virtual call would
  // recurse without end. It comes first since it advances t.
  objMirvoTower::ev_end_step();
  const Kind& k = *kind_;
  bool wave_on = !scrMirvoCheckWaveClear();
  if (k.aim != 0) {
    Instance* candidate = nullptr;
    bool any = instance_exists<objMirvoEnemy>() || (k.aim == 1 && instance_exists<objMirvoPlayer>());
    if (wave_on && any) {
      candidate = instance_nearest(x, y, objMirvoEnemy::kIndex);
      if (k.aim == 1) {
        double to_player = instance_exists<objMirvoPlayer>() ? distance_to_object(*this, objMirvoPlayer::kIndex) : kFar;
        double to_enemy = candidate ? distance_to_object(*this, objMirvoEnemy::kIndex) : kFar;
        if (to_player < to_enemy) candidate = first<objMirvoPlayer>();
      }
    }
    bool in_range = false;
    if (candidate) {
      target_x = candidate->x;
      target_y = candidate->y;
      in_range = !(distance_to_point(*this, target_x, target_y) > range);
      if (in_range) out_of_range = 0;
    }
    if (!in_range) {
      target_x = target_y = 0;
      out_of_range = 1;
      // Without a target the clock is held shortly before a volley. For an Aimer 45 - 10 = 35, so
      // on reaching 35 t drops to 34, again and again, and a target that then comes into range is
      // fired at on its eleventh step. A t already past 35 runs on to 70 before it is caught.
      if (std::fmod(t, fire_frequency - 10) == 0) t = fire_frequency - 11;
    }
  }
  bool may_fire = wave_on && !scrMirvoCheckGameOver() && truth(active) && (k.aim == 0 || !truth(out_of_range)) &&
                  std::fmod(t, fire_frequency) == 0;
  double mx = x, my = y - height;
  if (may_fire) {
    switch (k.volley) {
      case Volley::Single: fire(point_direction(mx, my, target_x, target_y)); break;
      case Volley::Octo:
        for (int i = 0; i < 8; ++i) fire(i * 45.0);
        break;
      case Volley::Spiral:
        // Two opposite shots, turned by 45 degrees from one firing to the next: 0 and 180, then 45
        // and 225.
        fire(45 * shoot_angle);
        fire(45 * shoot_angle + 180);
        shoot_angle += 1;
        break;
      case Volley::Burst: fire_spray = 1; break;
      case Volley::Random: fire(random(360)); break;
    }
    top_image_index = 0;
    top_sprite = k.shoot;
  }
  // A running burst aims at its own step's target; once that is lost it keeps to the
  // last point it had, rather than turning on the room's corner at (0, 0).
  if (target_x + target_y != 0) {
    burst_x = target_x;
    burst_y = target_y;
  }
  // A Sprayer that fires at t = 50 sends shots at 50, 55 and 60, turned by -10, 0 and 10 degrees
  // from the aim, then resets for the next burst. Range and wave aren't asked again here, so a
  // started burst runs to its end even when the target is gone.
  if (k.volley == Volley::Burst && truth(fire_spray) && std::fmod(t, delay_between_bullets) == 0) {
    fire(point_direction(mx, my, burst_x, burst_y) + bullet_angle);
    bullet_angle += angle_increase;
    shots += 1;
    if (shots >= max_shots) {
      shots = 0;
      bullet_angle = starting_bullet_angle;
      fire_spray = 0;
    }
  }
  if (top_sprite != k.idle && top_image_index >= sprite_get_number(static_cast<int>(top_sprite)) - 1) {
    top_image_index = 0;
    top_sprite = k.idle;
  }
  // dsin takes degrees, so one swing lasts 360 counts of t. With top_y_offset -1 and wobble_len 3
  // the Blaster's top moves between y - 13 and y - 7.
  if (kind_ == &kindOf(objMirvoBlasterTower::kIndex)) top_y = y + top_y_offset - 3 * wobble_len + dsin(t) * wobble_len;
}

namespace {
// A target of (0, 0) means none. Under additive blending the line's black end adds nothing, so it
// fades out toward the target.
void aimLine(objMirvoTower& tw, int colour, int marker) {
  if (tw.target_x + tw.target_y == 0 || scrMirvoCheckWaveClear()) return;
  draw_set_blend_mode(bm_add);
  double dir = point_direction(tw.x, tw.y - tw.height, tw.target_x, tw.target_y);
  draw_line_colour(tw.x + lengthdir_x(tw.fire_radius, dir), tw.y - tw.height + lengthdir_y(tw.fire_radius, dir),
                   tw.target_x, tw.target_y - 8, colour, c_black);
  draw_set_blend_mode(bm_normal);
  draw_sprite(marker, 0, tw.target_x, tw.target_y - 8);
}

// Rows stand in the order of the class indices, since kindOf subtracts the Aimer's: the Blaster's
// 23064 - 23061 = 3 is the fourth row. The index isn't checked against the table's ends. Kinds
// with aim 0 don't have their colour and marker read.
const objMirvoTower::Kind kKinds[] = {
    {"Aimer", 30, 96, 45, objMirvoAimerProjectile::kIndex, 13, 0, 0, -1, sprMirvoAimerTowerBase,
     sprMirvoAimerTowerPortrait, sprMirvoAimerTowerIdle, sprMirvoAimerTowerShoot, 1, Volley::Single,
     make_colour_rgb(255, 0, 0), sprMirvoAimTowerTarget},
    {"Octo", 45, 48, 110, objMirvoOctoProjectile::kIndex, 0, 3, 0, 0, sprMirvoOctoTowerBase,
     sprMirvoOctoTowerPortrait, sprMirvoOctoTowerIdle, sprMirvoOctoTowerShoot, 0, Volley::Octo, 0, -1},
    {"Spiral", 60, 144, 35, objMirvoSpiralProjectile::kIndex, 2, 3, 0, -3, sprMirvoSpiralTowerBase,
     sprMirvoSpiralTowerPortrait, sprMirvoSpiralTowerIdle, sprMirvoSpiralTowerShoot, 0, Volley::Spiral, 0, -1},
    {"Blaster", 90, 80, 60, objMirvoBlasterProjectile::kIndex, 16, 0, 0, -1, sprMirvoBlasterTowerBase,
     sprMirvoBlasterTowerPortrait, sprMirvoBlasterTowerIdle, sprMirvoBlasterTowerShoot, 2, Volley::Single,
     make_colour_rgb(255, 160, 64), sprMirvoBlasterTowerTarget},
    {"Sprayer", 120, 128, 50, objMirvoSprayerProjectile::kIndex, 13, 0, 0, -1, sprMirvoSprayerTowerBase,
     sprMirvoSprayerTowerPortrait, sprMirvoSprayerTowerIdle, sprMirvoSprayerTowerShoot, 2, Volley::Burst,
     make_colour_rgb(128, 0, 128), sprMirvoSprayerTowerTarget},
    {"Bouncer", 180, 0, 100, objMirvoBouncerProjectile::kIndex, 8, 0, 0, 0, sprMirvoBouncerTowerBase,
     sprMirvoBouncerTowerPortrait, sprMirvoBouncerTowerIdle, sprMirvoBouncerTowerShoot, 0, Volley::Random, 0, -1},
};

const objMirvoTower::Kind& kindOf(int index) { return kKinds[index - objMirvoAimerTower::kIndex]; }
}  // namespace

// The shared create has to come before takeKind, or its Basic Tower values would overwrite the
// row.
#define QLMR_MIRVO_TOWER_EVENTS(Cls, Base)                    \
  void Cls::ev_create() {                                     \
    objMirvoTower::ev_create();                               \
    takeKind(kindOf(kIndex));                                 \
  }                                                           \
  void Cls::ev_end_step() { kindEndStep(); }                  \
  void Cls::ev_draw_end() {                                   \
    if (kind_->aim != 0) aimLine(*this, kind_->line_colour, kind_->marker); \
  }                                                           \
  QLMR_REGISTER(Cls, d.sprite = Base; d.mask = sprMirvoTowerMask; d.depth = 0; d.visible = true;);
QLMR_MIRVO_TOWER_EVENTS(objMirvoAimerTower, sprMirvoAimerTowerBase)
QLMR_MIRVO_TOWER_EVENTS(objMirvoOctoTower, sprMirvoOctoTowerBase)
QLMR_MIRVO_TOWER_EVENTS(objMirvoSpiralTower, sprMirvoSpiralTowerBase)
QLMR_MIRVO_TOWER_EVENTS(objMirvoBlasterTower, sprMirvoBlasterTowerBase)
QLMR_MIRVO_TOWER_EVENTS(objMirvoSprayerTower, sprMirvoSprayerTowerBase)
QLMR_MIRVO_TOWER_EVENTS(objMirvoBouncerTower, sprMirvoBouncerTowerBase)
#undef QLMR_MIRVO_TOWER_EVENTS

QLMR_REGISTER(objMirvoTower, d.sprite = sprMirvoDummyTower; d.depth = 0; d.visible = true;
              d.collide(&objMirvoTower::col_objMirvoTowerStunner););
QLMR_REGISTER(objMirvoTowerStunner, d.depth = 0; d.visible = true;);
