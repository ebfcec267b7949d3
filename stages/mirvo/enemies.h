/*
 * Declares a walker that holds the movement, coin, drawing and list code, with two branches below
 * it: enemies that can be shot and hidden ones that cannot. All kinds share one set of fields,
 * including attack state that only some of them use, so the shared event methods can work on any
 * kind by its object index. Every walker owns a ds_list from its create until freeList.
 */
#pragma once
// The enemies: the parent that walks pMirvoDefault, takes each shot once,
// drops coins from its value and leaks at the goal; the hidden-enemy parent
// that no tower sees; the kinds, one row each in a table; their death effect.
#include "engine/engine.h"

class objMirvoProjectile;

// An empty marker; the walker's collision handler does all the work of a leak.
class objMirvoEnemyGoal : public engine::Instance {
  QLMR_OBJECT(objMirvoEnemyGoal, engine::Instance, 24031)
};

class objMirvoEnemyKilledVFX : public engine::Instance {
  QLMR_OBJECT(objMirvoEnemyKilledVFX, engine::Instance, 24030)
 public:
  void ev_create() override;
  void ev_animation_end() override { instance_destroy(); }
};

// What the enemy parent and the hidden-enemy parent share: code only, never
// registered as a game object, so neither parent is anyone's child.
class objMirvoWalker : public engine::Instance {
  // The index identifies the class only; the two parents below name engine::Instance as their
  // game-object parent, though in C++ they derive from this one.
  QLMR_OBJECT(objMirvoWalker, engine::Instance, 24019)
 public:
  // The value is what dropCoins pays out and exit_damage what a leak costs the player.
  // saved_path_pos is read once, by alarm 11, so later changes don't move the walker.
  double path = -1, max_hp = 1, hp = 1, spd = 1, value = 1, exit_damage = 1, death_sound = -1,
         projectile_list = -1, saved_path_pos = 0, flash_val = 0, t = 0, bounce_y = 0, bounce_height = 5,
         target_xscale = 1, flip_speed = 0.4, i = 0;
  // Kind state.
  double shoot_frequency = 0, curve_dir = 1, curve_spd = 2, shoot_amount = 0, shoot_delay = 30, shoot_t = 0,
         can_hide = 1, hide_duration = 100, target_x = 0, target_y = 0;
  QLMR_VARS(max_hp, hp, spd, value, exit_damage, saved_path_pos, flash_val, t, path_position, shoot_frequency, can_hide,
            path, death_sound, projectile_list, bounce_y, bounce_height, target_xscale, flip_speed, i, curve_dir,
            curve_spd, shoot_amount, shoot_delay, shoot_t, hide_duration, target_x, target_y)
  void ev_create() override;
  void ev_alarm(int n) override;
  void ev_end_step() override;
  void col_objMirvoEnemyGoal(objMirvoEnemyGoal& goal);
  void ev_game_end() override { freeList(); }
  // Room end and game end free the list too, so its release doesn't hang on ev_destroy alone.
  void ev_room_end() override { freeList(); }
  void ev_draw() override;

 protected:
  void freeList();
  void dropCoins();
};

// Adds shot collisions, attacks and kind-specific deaths to the walker. Its methods test the
// object index, so a new kind with special behaviour needs branches there.
class objMirvoEnemy : public objMirvoWalker {
  QLMR_OBJECT(objMirvoEnemy, engine::Instance, 24000)
 public:
  void ev_create() override;
  void ev_step() override;
  void ev_destroy() override;
  void ev_animation_end() override;
  void ev_user(int n) override;
  void col_objMirvoProjectile(objMirvoProjectile& shot);
};

// Has no shot handler, so it can reach the goal but not be shot down.
class objMirvoHiddenEnemy : public objMirvoWalker {
  QLMR_OBJECT(objMirvoHiddenEnemy, engine::Instance, 24020)
 public:
  void ev_create() override;
  void ev_destroy() override;
};

// Stands in for a fruit warrior for a set time, then recreates it; alarm 0 must be armed by the
// creator, since ev_create doesn't do it.
class objMirvoFruitWarriorHiddenForm : public objMirvoHiddenEnemy {
  QLMR_OBJECT(objMirvoFruitWarriorHiddenForm, objMirvoHiddenEnemy, 24021)
 public:
  void ev_create() override;
  void ev_alarm(int n) override;
  void ev_user(int n) override;
  // Replaces the parent's version, so neither the swap back nor a leak drops coins or shows the
  // death effect.
  void ev_destroy() override { freeList(); }
};

// Each class made here only declares ev_create; its body, its registration and its table row live
// in the source file and must be added along with it.
#define QLMR_MIRVO_ENEMY(Cls, Index)         \
  class Cls : public objMirvoEnemy {         \
    QLMR_OBJECT(Cls, objMirvoEnemy, Index)   \
   public:                                   \
    void ev_create() override;               \
  };
QLMR_MIRVO_ENEMY(objMirvoEnemyHungryTag, 24001)
QLMR_MIRVO_ENEMY(objMirvoEnemyRamboTag, 24002)
QLMR_MIRVO_ENEMY(objMirvoEnemySoldierTag, 24003)
QLMR_MIRVO_ENEMY(objMirvoEnemyNinjaFruit, 24004)
QLMR_MIRVO_ENEMY(objMirvoEnemyBlueberapple, 24005)
QLMR_MIRVO_ENEMY(objMirvoEnemyTrollface, 24006)
QLMR_MIRVO_ENEMY(objMirvoEnemyHealthyJar, 24007)
QLMR_MIRVO_ENEMY(objMirvoEnemyFruitWarrior, 24008)
QLMR_MIRVO_ENEMY(objMirvoEnemyZappyTag, 24009)
QLMR_MIRVO_ENEMY(objMirvoEnemySleepyTag, 24010)
QLMR_MIRVO_ENEMY(objMirvoEnemySlimmy, 24011)
QLMR_MIRVO_ENEMY(objMirvoEnemySpitter, 24012)
QLMR_MIRVO_ENEMY(objMirvoEnemyCursedTrollface, 24013)
QLMR_MIRVO_ENEMY(objMirvoEnemyDummy, 24014)
#undef QLMR_MIRVO_ENEMY
