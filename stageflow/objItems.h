/*
 * Declares the items the Kid collects and the markers that show what he has taken. An item and its
 * marker are tied by an id used as a key into a global table, not by a pointer. The two secret
 * items share one base that handles look, timing and pickup, and asks the derived class for the id
 * through secretId(). State is held in doubles, with flags as 0 or 1, and counters advance once
 * per step.
 */
#pragma once
// Collectibles: the stage secrets with their markers, the crystal stars, and the
// older template items.
#include "engine/engine.h"
#include "player/objPlayer.h"

// ---- template items ----------------------------------------------------------

class objSecretItem : public engine::Instance {
  QLMR_OBJECT(objSecretItem, engine::Instance, 16020)
 public:
  // Key into global.secretItem. An objSecretIndicator with the same number shows up once this item
  // has been taken.
  double itemNum = 0;
  QLMR_VARS(itemNum)
  void ev_create() override { itemNum = 0; }
  void ev_room_start() override;
  void col_objPlayer(objPlayer& other);
};

class objSecretIndicator : public engine::Instance {
  QLMR_OBJECT(objSecretIndicator, engine::Instance, 16021)
 public:
  // Must match the itemNum of the item it stands for; both read the same entry.
  double itemNum = 0;
  QLMR_VARS(itemNum)
  void ev_create() override { itemNum = 0; }
  void ev_room_start() override;
};

class objBossItem : public engine::Instance {
  QLMR_OBJECT(objBossItem, engine::Instance, 16022)
 public:
  // Key into global.bossItem, a table apart from secretItem, so equal numbers in the two do not
  // clash.
  double itemNum = 0;
  QLMR_VARS(itemNum)
  void ev_create() override { itemNum = 0; }
  void ev_step() override;
  void col_objPlayer(objPlayer& other);
};

class objBossIndicator : public engine::Instance {
  QLMR_OBJECT(objBossIndicator, engine::Instance, 16023)
 public:
  // Matches the itemNum of an objBossItem.
  double itemNum = 0;
  QLMR_VARS(itemNum)
  void ev_create() override { itemNum = 0; }
  void ev_room_start() override;
};

// Marks the game as cleared and saves when the Kid first touches it; it stays in the room
// afterwards.
class objGameClear : public engine::Instance {
  QLMR_OBJECT(objGameClear, engine::Instance, 16024)
 public:
  void col_objPlayer(objPlayer& other);
};

// ---- stage secret ------------------------------------------------------------

namespace sf {
// What the stage secret and the fancy item share: the look, the idle sway, the
// collection spin and its two alarms. Not an object of its own; each item is a
// root object.
class SecretItemLook : public engine::Instance {
 public:
  using Parent = engine::Instance;
  // t counts steps and feeds the sine functions as degrees. The draw_ fields describe the picture
  // apart from x and y, so sway and spin leave the instance's position alone.
  double t = 0, draw_x = 0, draw_y = 0, draw_angle = 0, draw_scale = 1;
  // The two halos are drawn at halo_scale plus and minus halo_add_scale.
  double halo_angle = 0, halo_spin_spd = 1, halo_alpha = 0.5, halo_scale = 0.4, halo_add_scale = 0.1;
  // collected starts the spin and stays set until the item is gone; shrink is set later, by alarm
  // 0, while collected is still set.
  double spin_spd = 0, spin_accel = -2, shrink = 0, collected = 0;
  QLMR_VARS(t, draw_x, draw_y, draw_angle, draw_scale, halo_angle, halo_spin_spd, halo_alpha, halo_scale,
            halo_add_scale, spin_spd, spin_accel, shrink, collected)
  void ev_create() override;
  void ev_room_start() override;
  void ev_step() override;
  void ev_alarm(int n) override;

 protected:
  // The id this item collects (each item keeps it in a variable of its own).
  virtual double secretId() const = 0;
  // The pickup: the flag, the saved flag, the burst moving as given, the sound.
  void collect(double burstDirection, double burstSpeed);
  // Call one of idleStep and collectedStep per step, not both: each advances t and the angles.
  void idleStep();
  void collectedStep();
  // Draws at draw_x and draw_y, so a moving item must update them first.
  void drawItem();
};
}  // namespace sf

// The stage secret. It may move and may have its own sprite, and it passes both on to its marker.
class objVashmereSecretItem : public sf::SecretItemLook {
  QLMR_OBJECT(objVashmereSecretItem, sf::SecretItemLook, 215)
 public:
  // The key for global.secretItem; -1 until the placed item is given its id.
  double itemID = -1;
  QLMR_VARS(itemID)
  void ev_create() override;
  void ev_destroy() override;
  void ev_draw() override;
  void col_objPlayer(objPlayer& other);

 protected:
  double secretId() const override { return itemID; }
};

// Marker left where a secret item was destroyed, whether just collected or found taken at room
// start.
class objSecretCollectedIndicator : public engine::Instance {
  QLMR_OBJECT(objSecretCollectedIndicator, engine::Instance, 1770)
 public:
  // maxAlpha limits the sprite but not the check, which is drawn when customSprite is 1.
  double t = 0, maxAlpha = 1, customSprite = 0;
  QLMR_VARS(t, maxAlpha, customSprite)
  void ev_create() override;
  void ev_step() override;
  void ev_draw() override;
};

// Hints at a hidden spot: the nearer the Kid, the clearer it shows, until he touches it.
class objSparkleSecretIndicator : public engine::Instance {
  QLMR_OBJECT(objSparkleSecretIndicator, engine::Instance, 16060)
 public:
  // fade_leeway is the distance in pixels at which the sparkle starts to show, and the divisor of
  // the fade, so it must not be 0.
  double found = 0, dist = 0, fade_leeway = 128, max_alpha = 0.5;
  QLMR_VARS(found, dist, fade_leeway, max_alpha)
  void ev_create() override;
  void ev_step() override;
};

// A second secret item with the same look; it bobs and keeps its own id variable.
class objFancySecretItem : public sf::SecretItemLook {
  QLMR_OBJECT(objFancySecretItem, sf::SecretItemLook, 16061)
 public:
  // Key into global.secretItem, the table the other secrets use too, so the ids must differ
  // between them.
  double itemNum = 0;
  QLMR_VARS(itemNum)
  void ev_create() override;
  void ev_step() override;
  void ev_destroy() override;
  void ev_draw() override;
  void col_objPlayer(objPlayer& other);

 protected:
  double secretId() const override { return itemNum; }
};

// ---- crystal star ------------------------------------------------------------

class objMirvoCrystalStar : public engine::Instance {
  QLMR_OBJECT(objMirvoCrystalStar, engine::Instance, 16070)
 public:
  // collected and fly_away are set in that order and not cleared again; together they select the
  // phase in ev_step.
  double starNum = 0, starHaloCol = 0, collected = 0, fly_away = 0, t = 0;
  // shine_frequency is the number of steps between shine starts and shine_length the steps one
  // shine lasts; the latter is a divisor and must not be 0.
  double shine_frequency = 100, shine_length = 25, shine_t = 0, shine_index = 0, glow_alpha = 0;
  double draw_x = 0, draw_y = 0, draw_angle = 0, draw_scale = 1;
  double halo_angle = 0, halo_spin_spd = 1, halo_alpha = 0.35, halo_scale = 0.7, halo_add_scale = 0.2;
  // The pre_fly_ fields belong to the ghost copy that closes in on the star after the pickup; at
  // alpha 0 it is unseen before that.
  double overlay_flash_alpha = 0, spin_spd = 0, spin_accel = -1, pre_fly_scale = 5, pre_fly_alpha = 0;
  // i and _angle are the loop state of alarm 0, held as instance variables.
  double shake_cam_amnt = 5, shake_cam_amnt_decrease = 0.5, i = 0, _angle = 0;
  QLMR_VARS(starNum, starHaloCol, collected, fly_away, t, shine_t, shine_index, glow_alpha, draw_x, draw_y, draw_angle,
            draw_scale, halo_angle, halo_spin_spd, halo_alpha, halo_add_scale, overlay_flash_alpha, spin_spd,
            pre_fly_scale, pre_fly_alpha, shake_cam_amnt, shine_frequency, shine_length, halo_scale, spin_accel,
            shake_cam_amnt_decrease, i, _angle)
  void ev_create() override;
  void ev_room_start() override;
  void ev_step() override;
  void ev_alarm(int n) override;
  void ev_destroy() override;
  void ev_draw() override;
  void ev_draw_gui() override;
  void col_objPlayer(objPlayer& other);
};

// Marker for a taken star; the star that creates it picks its frame.
class objMirvoCrystalStarCollectedIndicator : public engine::Instance {
  QLMR_OBJECT(objMirvoCrystalStarCollectedIndicator, engine::Instance, 16071)
 public:
  double t = 0;
  QLMR_VARS(t)
  void ev_create() override;
  void ev_step() override;
  void ev_draw() override;
};
