/*
 * Moves the stage's enemies along their path and resolves their hits, attacks and deaths. The
 * shared walker create sets defaults, the kind's table row replaces them, and kindCreate adds
 * attack state; alarm 11 starts the path a step later, once the creator has finished too. Shots
 * lower hp through the collision handler, and ev_destroy reads hp to tell a kill from a leak or a
 * hide. A fruit warrior swaps itself for a hidden form and back, passing hp and path position
 * between the two instances.
 */
#include "stages/mirvo/enemies.h"

#include "assets/ids/mirvo.h"
#include "engine/gfx/draw.h"
#include "frame/scripts.h"
#include "stages/mirvo/enemy_shots.h"
#include "stages/mirvo/mirvo.h"
#include "stages/mirvo/pickups.h"
#include "stages/mirvo/player.h"
#include "stages/mirvo/shots.h"

using namespace engine;

namespace {
constexpr int kMagenta = 16711935, kPurple = 8388736;

// A kind's numbers; "-1" sprites and sounds keep the parent's.
struct EnemyRow {
  int object;
  int sprite;
  double max_hp, spd, value, exit_damage;
  int death_sound;
  double image_speed;
};
// Each class passed to QLMR_MIRVO_ENEMY_CREATE needs a row, because the macro dereferences rowOf's
// result without a null check. The first row with a matching index wins.
const EnemyRow kRows[] = {
    {objMirvoEnemyDummy::kIndex, sprMirvoEnemyDummy, 10, 1, 7, 1, -1, 0},
    {objMirvoEnemyHealthyJar::kIndex, sprMirvoEnemyHealthyJar, 12, 1.5, 1, 1, sndMirvoHealthyJarBreak, 0},
    {objMirvoEnemyHungryTag::kIndex, sprMirvoEnemyHungryTag, 2, 1, 3, 1, -1, 0},
    {objMirvoEnemyTrollface::kIndex, sprMirvoEnemyTrollface, 20, 1.2, 10, 10, sndMirvoTFKilled, 0},
    {objMirvoEnemyCursedTrollface::kIndex, sprMirvoEnemyCursedTrollface, 300, 0.8, 39, 999, sndMirvoFinalBossKilled,
     0},
    {objMirvoEnemyRamboTag::kIndex, sprMirvoEnemyRamboTag, 3, 1.2, 3, 2, -1, 0},
    {objMirvoEnemySoldierTag::kIndex, sprMirvoEnemySoldierTag, 5, 1, 4, 3, -1, 0},
    {objMirvoEnemySpitter::kIndex, sprMirvoEnemySpitter, 18, 1.2, 7, 8, sndMirvoEnemyKilled, 0},
    {objMirvoEnemyZappyTag::kIndex, sprMirvoEnemyZappyTag, 10, 1.7, 5, 5, sndMirvoElectricExplosion, 0.5},
    {objMirvoEnemySleepyTag::kIndex, sprMirvoEnemySleepyTag, 15, 1.75, 4, 6, sndMirvoSleepyTagKilled, 0},
    {objMirvoEnemyNinjaFruit::kIndex, sprMirvoEnemyNinjaFruit, 4, 2, 4, 3, sndMirvoEnemyKilled, 0},
    {objMirvoEnemyFruitWarrior::kIndex, sprMirvoEnemyFruitWarrior, 7, 2.5, 4, 4, sndMirvoEnemyKilled, 0},
    {objMirvoEnemyBlueberapple::kIndex, sprMirvoEnemyBlueberapple, 8, 1.5, 4, 6, sndMirvoSplashEnemyKilled, 0},
    {objMirvoEnemySlimmy::kIndex, sprMirvoEnemySlimmy, 14, 1.75, 6, 8, sndMirvoSplashEnemyKilled, 0},
};

const EnemyRow* rowOf(int object) {
  for (const EnemyRow& r : kRows)
    if (r.object == object) return &r;
  return nullptr;
}

// Compares the exact object index, so a parent's index does not match its children. The shared
// methods branch on this instead of each kind overriding them.
bool isKind(const Instance& i, int kind) { return i.object_index == kind; }

void smoke(Instance& self) {
  for (int k = 0; k < 8; ++k) {
    double id = scrMirvoMakeParticle(self.x, self.y - 8, 20, sprMirvoFruitWarriorSmoke, 0, random(360),
                                     random_range(2, 3), 1, 0, 0);
    // The particle is looked up by id and may not be found, so its depth is set only when it
    // exists.
    if (Instance* p = find_instance(id)) p->depth = -400;
  }
}

Instance* killedEffect(Instance& self) { return instance_create<objMirvoEnemyKilledVFX>(self.x, self.y); }
// A negative id means silence. With stop_first, a copy still playing is cut, so a quick run of
// kills doesn't pile the same sound up.
void replaySound(double snd, bool stop_first) {
  if (snd < 0) return;
  if (stop_first) audio_stop_sound(static_cast<int>(snd));
  audio_play_sound(static_cast<int>(snd), 0, false);
}
}  // namespace

// ---- Shared walker ----------------------------------------------------------------

void objMirvoWalker::ev_create() {
  path = pMirvoDefault;
  max_hp = 1;
  hp = max_hp;
  spd = 1;
  value = 1;
  exit_damage = 1;
  death_sound = sndMirvoEnemyKilled;
  // Holds the ids of shots that have already hit this walker. The walker owns it, and freeList
  // must run on each way out.
  projectile_list = ds_list_create();
  saved_path_pos = 0;
  flash_val = t = bounce_y = 0;
  bounce_height = 5;
  target_xscale = 1;
  flip_speed = 0.4;
  image_speed = 0;
  // The path can't start here: derived creates still have to set spd, and a creator may set
  // saved_path_pos only after instance_create returns.
  alarm[11] = 1;
}

void objMirvoWalker::ev_alarm(int n) {
  if (n != 11) return;
  path_start(static_cast<int>(path), spd, 0, true);
  // Set after path_start so that a warrior swapped in mid-path resumes where its predecessor
  // stood; a fresh enemy has 0.
  path_position = saved_path_pos;
}

void objMirvoWalker::ev_end_step() {
  depth = -y;
  // When x hasn't changed, as on a vertical stretch, the walker keeps its last facing. Easing the
  // scale towards the target shows the turn as a flip.
  if (xprevious < x) target_xscale = 1;
  if (xprevious > x) target_xscale = -1;
  image_xscale = lerp(image_xscale, target_xscale, flip_speed);
  // Also the clock the attacks in ev_step test against, so changing its rate would change firing
  // times as well as the wobble.
  t += 1;
  // At 10 degrees a step the absolute sine gives one hop every 18 steps, up to 5 pixels high. Only
  // drawing uses it; y stays on the path, so collisions and depth don't bounce.
  bounce_y = std::abs(dsin(10 * t) * bounce_height);
  image_angle = 5 * dsin(10 * t);
  flash_val = lerp(flash_val, 0, 0.1);
  image_blend = merge_colour(c_white, c_red, flash_val);
}

// A leak costs its damage whatever the player actor's invulnerability.
void objMirvoWalker::col_objMirvoEnemyGoal(objMirvoEnemyGoal&) {
  // Stops a walker touching a goal twice in a step from charging the player twice.
  if (destroyed()) return;
  if (exit_damage > 0) with<objMirvoPlayer>([this](objMirvoPlayer& p) { p.hp -= exit_damage; });
  instance_destroy();
}

// The id is reset after freeing, so destroy, room end and game end may all call this in turn.
void objMirvoWalker::freeList() {
  if (ds_list_exists(projectile_list)) ds_list_destroy(projectile_list);
  projectile_list = -1;
}

// Pays in the largest coins first and counts value down to 0. A value of 39 gives three golden,
// one silver and four bronze coins; 7 gives one silver and two bronze.
void objMirvoWalker::dropCoins() {
  while (value > 0) {
    if (value >= 10) {
      instance_create<objMirvoGoldenCoin>(x, y);
      value -= 10;
    } else if (value >= 5) {
      instance_create<objMirvoSilverCoin>(x, y);
      value -= 5;
    } else {
      instance_create<objMirvoBronzeCoin>(x, y);
      value -= 1;
    }
  }
}

void objMirvoWalker::ev_draw() {
  // The width turns negative when the sprite is mirrored, hence std::abs. The shadow stays at y
  // while the body is lifted by bounce_y, which makes the hop readable.
  double w = std::abs(sprite_width() / 2), h = std::abs(sprite_height() / 4);
  draw_set_colour(mirvo::kShadow);
  draw_set_alpha(0.4);
  draw_ellipse(x - w - 1, y - h - 2, x + w - 1, y + h - 2, false);
  draw_set_alpha(1);
  draw_sprite_ext(sprite_index, image_index, x, y - bounce_y, image_xscale, image_yscale, image_angle, image_blend,
                  image_alpha);
  // The bar appears only once hp differs from the maximum. At 150 of 300 the ratio is 0.5, giving
  // a half-length bar in the midpoint colour.
  if (hp != max_hp) {
    double r = hp / max_hp;
    int col = merge_colour(3753446, 4172643, r);
    draw_sprite(sprMirvoEnemyHealthBarBG, 0, x, y + 2);
    draw_sprite_ext(sprMirvoEnemyHealthBar, 0, x - 11, y + 2, r, 1, 0, col, 1);
  }
}

// ---- Enemies --------------------------------------------------------------------------

void objMirvoEnemy::ev_create() { objMirvoWalker::ev_create(); }

void objMirvoEnemy::col_objMirvoProjectile(objMirvoProjectile& shot) {
  if (destroyed()) return;
  // A piercing shot overlaps an enemy for several steps; its id in the list means it has already
  // been counted here.
  for (i = 0; i < ds_list_size(projectile_list); ++i)
    if (ds_list_find_value(projectile_list, static_cast<int>(i)).real() == shot.id) return;
  shot.pierce -= 1;
  hp -= shot.dmg;
  flash_val = 1;
  ds_list_add(projectile_list, shot.id);
  // Leaving hp at or below 0 matters: ev_destroy takes it as the sign of a kill.
  if (hp <= 0) instance_destroy();
}

void objMirvoEnemy::ev_step() {
  if (isKind(*this, objMirvoEnemySoldierTag::kIndex)) {
    auto* p = first<objMirvoPlayer>();
    if (!p) return;
    // The soldier fires only at a player on the side it is facing, judged by the sign of its
    // scale.
    bool facing = (p->x > x && image_xscale > 0) || (p->x < x && image_xscale < 0);
    // Fires when t is a multiple of the frequency, not a fixed time after the last shot. After
    // firing at t = 120, a new frequency of 150 fires again at 150, just 30 steps later. If the
    // player is too near or behind at that step, the chance passes until the next multiple.
    if (facing && std::fmod(t, shoot_frequency) == 0 && distance_to_object(*this, objMirvoPlayer::kIndex) > 100) {
      shoot_frequency = irandom_range(100, 200);
      image_speed = 0.3;
      // The signed width puts the muzzle on whichever side the sprite faces.
      double mx = x + sprite_width() / 2, my = y - 4;
      double dir = point_direction(mx, my, p->x, p->y);
      auto* s = instance_create<objMirvoSoldierTagProjectile>(mx, my);
      s->direction = dir;
      s->image_angle = dir;
    }
  } else if (isKind(*this, objMirvoEnemyCursedTrollface::kIndex)) {
    if (!instance_exists<objMirvoPlayer>()) return;
    if (std::fmod(t, shoot_frequency) == 0) {
      image_speed = 0.3;
      scrMakeCircle(x, y, 0, 8, 1, objMirvoCursedTrollFaceProjectile::kIndex);
      double turn = curve_dir * curve_spd;
      // Reaches every live shot of this kind, so rings still in flight take the new bend too. The
      // sign flips after each ring, giving turns of 2 and -2 degrees a step.
      with<objMirvoCursedTrollFaceProjectile>([turn](objMirvoCursedTrollFaceProjectile& s) { s.curve_spd = turn; });
      curve_dir = -curve_dir;
    }
  } else if (isKind(*this, objMirvoEnemySpitter::kIndex)) {
    if (auto* p = first<objMirvoPlayer>()) {
      // The aim is refreshed while a player exists; if the player goes, a salvo already begun
      // finishes at the last known spot.
      target_x = p->x;
      target_y = p->y;
      if (std::fmod(t, shoot_frequency) == 0 && distance_to_object(*this, objMirvoPlayer::kIndex) > 150) {
        shoot_amount = 2;
        shoot_t = 0;
        shoot_frequency = irandom_range(200, 250);
      }
    }
    if (shoot_amount > 0) {
      // Counts from 0 at the start of the salvo, so with a delay of 30 the two shots leave on its
      // 30th and 60th steps.
      shoot_t += 1;
      if (std::fmod(shoot_t, shoot_delay) == 0) {
        image_speed = 0.3;
        double mx = x + sprite_width() / 2, my = y - 4;
        auto* s = instance_create<objMirvoSpitterProjectile>(mx, my);
        s->direction = point_direction(mx, my, target_x, target_y);
        shoot_amount -= 1;
      }
    }
  } else if (isKind(*this, objMirvoEnemyFruitWarrior::kIndex)) {
    // With max_hp 7 the threshold is 3.5. A warrior that has come back has can_hide at 0, so it
    // hides once at most.
    if (hp <= max_hp / 2 && truth(can_hide)) {
      event_user(0);
      auto* h = instance_create<objMirvoFruitWarriorHiddenForm>(x, y);
      // These come after instance_create, because the hidden form's create resets hp and the path
      // position. Alarm 0 brings the warrior back.
      h->saved_path_pos = path_position;
      h->alarm[0] = hide_duration;
      h->hp = hp;
      audio_play_sound(sndMirvoEnemyHidden, 0, false);
      // The hp is still above 0, so ev_destroy frees the list but pays no coins and plays no
      // death.
      instance_destroy();
    }
  }
}

void objMirvoEnemy::ev_user(int n) {
  if (n == 0 && isKind(*this, objMirvoEnemyFruitWarrior::kIndex)) smoke(*this);
}

// Firing sets the animation going; this stops it after one pass for the three shooting kinds.
void objMirvoEnemy::ev_animation_end() {
  if (isKind(*this, objMirvoEnemySoldierTag::kIndex) || isKind(*this, objMirvoEnemyCursedTrollface::kIndex) ||
      isKind(*this, objMirvoEnemySpitter::kIndex))
    image_speed = 0;
}

// The parent's death (coins, list, effect, sound) and what each kind does in its place.
void objMirvoEnemy::ev_destroy() {
  // Leaks and the warrior's hiding arrive with hp above 0 and end after the list is freed; coins
  // and death effects are for kills.
  bool killed = hp <= 0;
  int kind = object_index;
  // The jar returns before dropCoins, so its value in the table is never paid; a kill leaves a
  // heart instead.
  if (kind == objMirvoEnemyHealthyJar::kIndex) {
    freeList();
    if (killed) {
      killedEffect(*this);
      replaySound(death_sound, false);
      instance_create<objMirvoHeart>(x, y - 8);
    }
    return;
  }
  if (killed) dropCoins();
  freeList();
  if (!killed) return;
  if (kind == objMirvoEnemyTrollface::kIndex) {
    Instance* fx = killedEffect(*this);
    fx->sprite_index = sprMirvoZappyTagExplosion;
    fx->image_blend = kMagenta;
    replaySound(death_sound, true);
  } else if (kind == objMirvoEnemyCursedTrollface::kIndex) {
    Instance* fx = killedEffect(*this);
    fx->sprite_index = sprMirvoBlasterTowerExplosion;
    fx->image_blend = kMagenta;
    for (int k = 0; k < 8; ++k) {
      double id = scrMirvoMakeParticle(x, y - 8, 30, sprMirvoFruitWarriorSmoke, 0, random(360), random_range(1, 2), 1,
                                       0, 1);
      if (Instance* p = find_instance(id)) p->image_blend = kPurple;
    }
    replaySound(death_sound, false);
  } else if (kind == objMirvoEnemyZappyTag::kIndex) {
    Instance* fx = killedEffect(*this);
    fx->sprite_index = sprMirvoZappyTagExplosion;
    scrMirvoShake(2, 10, 80, 40);
    // Four shots along the diagonals: 45, 135, 225 and 315 degrees.
    for (int k = 0; k < 4; ++k) instance_create<objMirvoZappyTagProjectile>(x, y)->direction = 45 + 90 * k;
    replaySound(death_sound, true);
  } else if (kind == objMirvoEnemySleepyTag::kIndex) {
    instance_create<objMirvoSleepyTagExplosion>(x, y);
    replaySound(death_sound, true);
  } else if (kind == objMirvoEnemyFruitWarrior::kIndex) {
    // A warrior killed before it could hide drops its coins silently.
    if (!truth(can_hide)) {
      killedEffect(*this);
      replaySound(death_sound, false);
    }
  } else {
    // The kinds without a branch above share this death, with a splash added for two of them.
    killedEffect(*this);
    replaySound(death_sound, true);
    if (kind == objMirvoEnemyBlueberapple::kIndex)
      instance_create<objMirvoBlueberappleSplash>(x + random_range(-5, 5), y + random_range(-5, 5));
    else if (kind == objMirvoEnemySlimmy::kIndex)
      instance_create<objMirvoSlimmySplash>(x + random_range(-5, 5), y + random_range(-5, 5));
  }
}

// The order inside matters: the parent create writes defaults, the row overwrites them, hp is
// filled from the new max_hp, and kindCreate comes last. The expansions must stay below
// kindCreate, which has to be declared before they use it.
#define QLMR_MIRVO_ENEMY_CREATE(Cls)                      \
  void Cls::ev_create() {                                 \
    objMirvoEnemy::ev_create();                           \
    const EnemyRow& r = *rowOf(kIndex);                   \
    max_hp = r.max_hp;                                    \
    hp = max_hp;                                          \
    spd = r.spd;                                          \
    value = r.value;                                      \
    exit_damage = r.exit_damage;                          \
    if (r.death_sound >= 0) death_sound = r.death_sound;  \
    image_speed = r.image_speed;                          \
    kindCreate(*this);                                    \
  }                                                       \
  QLMR_REGISTER(Cls, d.sprite = rowOf(Cls::kIndex)->sprite; d.depth = 0; d.visible = true;);

namespace {
// Kinds not named here keep the header's initial attack values. Random frequencies keep soldiers
// or spitters that appear together from firing in unison.
void kindCreate(objMirvoEnemy& e) {
  if (isKind(e, objMirvoEnemyCursedTrollface::kIndex)) {
    e.shoot_frequency = 100;
    e.curve_dir = choose({-1.0, 1.0});
    e.curve_spd = 2;
  } else if (isKind(e, objMirvoEnemySoldierTag::kIndex)) {
    e.shoot_frequency = irandom_range(100, 200);
  } else if (isKind(e, objMirvoEnemySpitter::kIndex)) {
    e.shoot_frequency = irandom_range(200, 250);
    // No salvo is pending at the start; ev_step sets this to 2 when one begins.
    e.shoot_amount = 0;
    e.shoot_delay = 30;
    e.shoot_t = 0;
  } else if (isKind(e, objMirvoEnemyFruitWarrior::kIndex)) {
    e.can_hide = 1;
    e.hide_duration = 100;
  }
}
}  // namespace

QLMR_MIRVO_ENEMY_CREATE(objMirvoEnemyHungryTag)
QLMR_MIRVO_ENEMY_CREATE(objMirvoEnemyRamboTag)
QLMR_MIRVO_ENEMY_CREATE(objMirvoEnemySoldierTag)
QLMR_MIRVO_ENEMY_CREATE(objMirvoEnemyNinjaFruit)
QLMR_MIRVO_ENEMY_CREATE(objMirvoEnemyBlueberapple)
QLMR_MIRVO_ENEMY_CREATE(objMirvoEnemyTrollface)
QLMR_MIRVO_ENEMY_CREATE(objMirvoEnemyHealthyJar)
QLMR_MIRVO_ENEMY_CREATE(objMirvoEnemyFruitWarrior)
QLMR_MIRVO_ENEMY_CREATE(objMirvoEnemyZappyTag)
QLMR_MIRVO_ENEMY_CREATE(objMirvoEnemySleepyTag)
QLMR_MIRVO_ENEMY_CREATE(objMirvoEnemySlimmy)
QLMR_MIRVO_ENEMY_CREATE(objMirvoEnemySpitter)
QLMR_MIRVO_ENEMY_CREATE(objMirvoEnemyCursedTrollface)
QLMR_MIRVO_ENEMY_CREATE(objMirvoEnemyDummy)
#undef QLMR_MIRVO_ENEMY_CREATE

// ---- Hidden forms -------------------------------------------------------------------

void objMirvoHiddenEnemy::ev_create() {
  image_alpha = 0.5;
  objMirvoWalker::ev_create();
  // Must follow the walker's create, which sets a death sound of its own.
  death_sound = -1;
}

// Pays coins whatever hp is, unlike objMirvoEnemy. The fruit warrior's form overrides this, so the
// swap back costs and drops nothing.
void objMirvoHiddenEnemy::ev_destroy() {
  dropCoins();
  freeList();
  killedEffect(*this);
}

void objMirvoFruitWarriorHiddenForm::ev_create() {
  objMirvoHiddenEnemy::ev_create();
  max_hp = 7;
  // Only a default: the warrior that hides writes its own remaining hp over it. A value of 0 and
  // the slower speed apply just while hidden.
  hp = max_hp;
  spd = 1.7;
  value = 0;
  exit_damage = 4;
  sprite_index = sprMirvoEnemyFruitWarrior;
}

void objMirvoFruitWarriorHiddenForm::ev_alarm(int n) {
  if (n != 0) {
    // Alarm 11 must still reach the walker, or the hidden form would never start along the path.
    objMirvoWalker::ev_alarm(n);
    return;
  }
  auto* w = instance_create<objMirvoEnemyFruitWarrior>(x, y);
  // Position and hp are handed back after the create has filled them from the table, and can_hide
  // is cleared so the low hp doesn't send it straight into hiding again.
  w->saved_path_pos = path_position;
  w->hp = hp;
  w->can_hide = 0;
  audio_play_sound(sndMirvoEnemyAppear, 0, false);
  event_user(0);
  instance_destroy();
}

void objMirvoFruitWarriorHiddenForm::ev_user(int n) {
  if (n == 0) smoke(*this);
}

void objMirvoEnemyKilledVFX::ev_create() {
  image_speed = 0.6;
  // One less than a walker's depth at the same y, so the effect draws in front: at y 100, -101
  // against -100.
  depth = -1 - y;
}

// Both collisions are registered on this parent; the kinds' own registrations add none.
QLMR_REGISTER(objMirvoEnemy, d.depth = 0; d.visible = true; d.collide(&objMirvoWalker::col_objMirvoEnemyGoal);
              d.collide(&objMirvoEnemy::col_objMirvoProjectile););
// Only the goal collision is registered, so a shot touching a hidden enemy has no handler on this
// side.
QLMR_REGISTER(objMirvoHiddenEnemy, d.depth = 0; d.visible = true; d.collide(&objMirvoWalker::col_objMirvoEnemyGoal););
QLMR_REGISTER(objMirvoFruitWarriorHiddenForm, d.sprite = sprMirvoEnemyFruitWarrior; d.depth = 0; d.visible = true;);
QLMR_REGISTER(objMirvoEnemyKilledVFX, d.sprite = sprMirvoEnemyKilledVFX; d.depth = 0; d.visible = true;);
QLMR_REGISTER(objMirvoEnemyGoal, d.sprite = sprMirvoEnemyGoal; d.depth = 0; d.visible = true;);
