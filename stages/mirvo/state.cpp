// The saved section, the world tracker and the state queries.
#include "assets/rooms.h"
#include "engine/gfx/draw.h"
#include "frame/globals.h"
#include "frame/scripts.h"
#include "stages/mirvo/effects.h"
#include "stages/mirvo/hud.h"
#include "stages/mirvo/mirvo.h"
#include "stages/mirvo/player.h"
#include "stages/mirvo/shop.h"
#include "stages/mirvo/towers.h"
#include "stages/mirvo/tracker.h"
#include "stages/mirvo/waves.h"
#include "stages/mirvo/globals_mirvo.h"

using namespace engine;

namespace {
// Saving and loading share these keys. Renaming one makes existing records fail the check in
// scrMirvoLoadGame, which then keeps the current values.
constexpr const char* kTowersKey = "mirvo_list_of_towers";
constexpr const char* kHealthKey = "mirvo_remaining_health";
constexpr const char* kCashKey = "mirvo_remaining_cash";
constexpr const char* kWaveKey = "mirvo_last_wave_number";

void clearTowerList() {
  // The maps are marked in the list, so clearing it frees them.
  for (int i = 0; i < ds_list_size(global.list_of_towers); ++i) {
    Value v = ds_list_find_value(global.list_of_towers, i);
    if (v.is_real() && ds_map_exists(v.real())) ds_map_destroy(v.real());
  }
  ds_list_clear(global.list_of_towers);
}

bool isTowerKind(double obj) {
  // The range and whole-number tests stand before the cast because converting a double that does
  // not fit an int is undefined; NaN already fails the first comparison.
  return obj >= 0 && obj < 1e6 && obj == std::floor(obj) && object_is_ancestor(static_cast<int>(obj), objMirvoTower::kIndex);
}
}  // namespace

// Creates the two lists that saving and loading work on, so it has to run before them. With
// keep_data at 1 the tracker rebuilds the listed towers on entry instead of starting over.
void scrMirvoInitGlobals() {
  globalMirvo.starting_health = 50;
  globalMirvo.starting_cash = 70;
  globalMirvo.starting_wave = 0;
  globalMirvo.keep_data = 1;
  global.list_of_towers = ds_list_create();
  global.save_list_of_towers = ds_list_create();
  global.remaining_health = globalMirvo.starting_health;
  global.remaining_cash = globalMirvo.starting_cash;
  global.last_wave_number = globalMirvo.starting_wave;
}

// The towers are text inside text: each map is written to a string, the strings are gathered in a
// list and that list is written as one string. scrMirvoLoadGame undoes the same two layers.
void scrMirvoSaveGame(double record) {
  int n = ds_list_size(global.list_of_towers);
  ds_list_clear(global.save_list_of_towers);
  for (int i = 0; i < n; ++i)
    ds_list_add(global.save_list_of_towers, ds_map_write(ds_list_find_value(global.list_of_towers, i).real()));
  ds_map_add(record, kTowersKey, ds_list_write(global.save_list_of_towers));
  ds_map_add(record, kHealthKey, global.remaining_health);
  ds_map_add(record, kCashKey, global.remaining_cash);
  ds_map_add(record, kWaveKey, global.last_wave_number);
}

// A record another build wrote may lack the section: the state then stays as it is
// (the starting values after a game start), with one line saying so.
void scrMirvoLoadGame(double record) {
  Value towers = ds_map_find_value(record, kTowersKey);
  Value health = ds_map_find_value(record, kHealthKey);
  Value cash = ds_map_find_value(record, kCashKey);
  Value wave = ds_map_find_value(record, kWaveKey);
  auto finite = [](const Value& v) { return v.is_real() && std::isfinite(v.real()); };
  // All four values are checked before anything is changed, so a bad record cannot leave new cash
  // beside old towers.
  if (!towers.is_string() || !finite(health) || !finite(cash) || !finite(wave)) {
    show_debug_message("save: the record lacks the tower-defence section; its starting values are kept");
    return;
  }
  clearTowerList();
  double texts = ds_list_create();
  if (!towers.str().empty()) ds_list_read(texts, towers.str());
  for (int i = 0; i < ds_list_size(texts); ++i) {
    Value text = ds_list_find_value(texts, i);
    if (!text.is_string()) continue;
    double m = ds_map_create();
    ds_map_read(m, text.str());
    ds_list_add(global.list_of_towers, m);
    ds_list_mark_as_map(global.list_of_towers, ds_list_size(global.list_of_towers) - 1);
  }
  ds_list_destroy(texts);
  global.remaining_health = health.real();
  global.remaining_cash = cash.real();
  global.last_wave_number = wave.real();
}

// Appends without looking for duplicates, so whoever records the whole field has to empty the list
// first, as event_user(2) of the tracker does.
double scrMirvoSaveTower(double x, double y, double tower_index) {
  double m = ds_map_create();
  ds_map_set(m, "tower_x", x);
  ds_map_set(m, "tower_y", y);
  ds_map_set(m, "tower_index", tower_index);
  ds_list_add(global.list_of_towers, m);
  ds_list_mark_as_map(global.list_of_towers, ds_list_size(global.list_of_towers) - 1);
  return 0;
}

// ---- World tracker ----------------------------------------------------------------

void objMirvoWorldTracker::ev_create() {
  // The tracker is persistent, so entering the room again can place a second one beside the
  // survivor; the newcomer then removes itself.
  if (instance_number<objMirvoWorldTracker>() > 1) instance_destroy();
}

void objMirvoWorldTracker::ev_room_start() {
  if (room == rMirvoMyStage)
    alarm[0] = 1;
  else
    instance_destroy();
}

void objMirvoWorldTracker::ev_step() {
  if (room != rMirvoMyStage) instance_destroy();
}

void objMirvoWorldTracker::ev_alarm(int n) {
  if (n != 0) return;
  // keep_data at 0 asks for one fresh start. It is set back to 1 right away, so the next entry
  // keeps the progress again.
  if (truth(globalMirvo.keep_data)) {
    event_user(1);
  } else {
    event_user(0);
    globalMirvo.keep_data = 1;
  }
  // The state has to be restored by now: the tower controller's create event reads the remaining
  // cash and looks which tower kinds already stand.
  instance_create<objMirvoWaveController>(0, 0);
  instance_create<objMirvoTowerController>(0, 0);
  instance_create<objMirvoControlDisplay>(0, 0);
  instance_create<objMirvoPlayer>(208, 176);
}

void objMirvoWorldTracker::ev_user(int n) {
  if (n == 0) {
    clearTowerList();
    global.remaining_health = globalMirvo.starting_health;
    global.remaining_cash = globalMirvo.starting_cash;
    global.last_wave_number = globalMirvo.starting_wave;
    scrSaveGame(false);
  } else if (n == 1) {
    for (int i = 0; i < ds_list_size(global.list_of_towers); ++i) {
      double m = ds_list_find_value(global.list_of_towers, i).real();
      Value kind = ds_map_find_value(m, "tower_index"), tx = ds_map_find_value(m, "tower_x"),
            ty = ds_map_find_value(m, "tower_y");
      // Only tower kinds are rebuilt: the record names an object by its number.
      if (!kind.is_real() || !tx.is_real() || !ty.is_real() || !isTowerKind(kind.real())) {
        show_debug_message("mirvo: skipping a saved tower that names no tower kind");
        continue;
      }
      auto* t = static_cast<objMirvoTower*>(instance_create(tx.real(), ty.real(), static_cast<int>(kind.real())));
      // Marks the tower as standing, just as placing it from the shop does.
      t->active = 1;
    }
  } else if (n == 2) {
    // A lost game is not recorded, so the state saved before it remains.
    if (scrMirvoCheckGameOver()) return;
    global.remaining_health = read_first(&objMirvoPlayer::hp);
    global.remaining_cash = read_first(&objMirvoTowerController::coins);
    global.last_wave_number = read_first(&objMirvoWaveController::current_wave_num);
    clearTowerList();
    with<objMirvoTower>([](objMirvoTower& t) { t.event_user(14); });
    scrSaveGame(false);
  }
}

QLMR_REGISTER(objMirvoWorldTracker, d.depth = -9999; d.visible = true; d.persistent = true;);

// ---- Queries ----------------------------------------------------------------------

bool scrMirvoCheckWaveClear() {
  auto* w = first<objMirvoWaveController>();
  // The queries differ when their controller does not exist: the wave then counts as cleared and
  // the shop as open, but the game not as won. Callers running before the tracker's alarm get
  // these answers.
  return !w || truth(w->wave_cleared);
}

bool scrMirvoCheckShopOpen() {
  auto* c = first<objMirvoTowerController>();
  return !c || truth(c->shop_visible);
}

bool scrMirvoCheckGameOver() {
  double health = read_first(&objMirvoPlayer::hp);
  return health <= 0 || instance_exists<objMirvoGameOver>();
}

bool scrMirvoCheckGameClear() {
  auto* w = first<objMirvoWaveController>();
  return w && truth(w->all_waves_cleared);
}

bool scrMirvoCheckRestartPrompt() { return instance_exists<objMirvoRestartPrompt>(); }

void scrMirvoDealDamage(double damage) {
  auto* p = first<objMirvoPlayer>();
  // While iframes is not exactly 0 a hit is dropped whole. With the starting values, a hit of 3
  // takes hp from 50 to 47 and sets iframes to 40, so a second hit in the same step does nothing.
  // hp may fall below 0, which scrMirvoCheckGameOver allows for.
  if (!p || p->iframes != 0) return;
  p->hp -= damage;
  p->iframes = p->max_iframes;
}

double scrMirvoShake(double distance, double duration, double x_intensity, double y_intensity) {
  auto* s = instance_create<objMirvoScreenShake>(0, 0);
  s->distance = distance;
  s->duration = duration;
  s->x_intensity = x_intensity;
  s->y_intensity = y_intensity;
  return 0;
}

namespace mirvo {
// Makes one GUI unit one view pixel, so GUI drawing can use the room's 400 by 304 scale. Each call
// needs guiToPort after it, or later GUI drawing would come out at twice its size in the 800 by
// 608 port.
void guiToView() { display_set_gui_size(view_wview[0], view_hview[0]); }
void guiToPort() { display_set_gui_size(view_wport[0], view_hport[0]); }
}  // namespace mirvo
