// Least forms of other subsystems' services, weak so the owners' definitions replace them.
#include "frame/links.h"

#include <cstdio>
#include <string_view>

#include "frame/globals.h"

// Turns object, room and asset names into engine indices and supplies stand-by versions of
// services that other subsystems own. At link time an ordinary definition with the same signature
// displaces one marked with this macro, so a body here runs where no owner provides its own. Kinds
// are reached by name, not by C++ type, so nothing here includes another subsystem's class. Room
// tests and sprite choices go through the lookups, while start-up, save and load scripts work on
// the shared `global` record, whose lists and grids must be created before they are read.
#define QLMR_WEAK __attribute__((weak))

namespace {
// An unknown name looks up as a negative index, and the first test keeps that from equalling a
// negative current room.
bool room_is(const char* name) {
  int r = frameRoom(name);
  return r >= 0 && engine::room == r;
}
}  // namespace

int frameObject(const char* name) { return engine::object_get_index(name); }
int frameRoom(const char* name) { return engine::room_get_index(name); }
int frameAsset(const char* name) { return engine::asset_get_index(name); }
bool frameExists(const char* name) {
  int o = frameObject(name);
  return o >= 0 && engine::instance_exists(o);
}

int frameObject(FrameName& n) {
  // Passing `n.name`, a plain string, picks the by-name overload, so this is no recursion. A miss
  // leaves the slot negative and the name is asked for again on the next call.
  if (n.index < 0) n.index = frameObject(n.name);
  return n.index;
}
int frameRoom(FrameName& n) {
  if (n.index >= 0) return n.index;
  int r = frameRoom(n.name);
  // An index at or past the table's count is still returned, but the slot stays at -1.
  if (r >= 0 && r < engine::gen::kRoomCount) n.index = r;
  return r;
}
bool frameExists(FrameName& n) {
  int o = frameObject(n);
  return o >= 0 && engine::instance_exists(o);
}

QLMR_WEAK bool scrIsRuvoRoom() {
  return room_is("rRuvoEditor") || room_is("rRuvoTutorial") || room_is("rRuvoLayout");
}

QLMR_WEAK bool scrIsDravelRoom() {
  char name[16];
  for (int i = 1; i <= 22; ++i) {
    // The number is padded to two digits, so i = 1 gives rGUKRoom01 and i = 22 gives rGUKRoom22.
    std::snprintf(name, sizeof name, "rGUKRoom%02d", i);
    if (room_is(name)) return true;
  }
  // This room also satisfies scrIsStarStage, so both tests can be true at once. The control object
  // present decides whether it counts here.
  return room_is("rStarLevel2") && frameExists("objGrappleControl") && !frameExists("objYoshiControl");
}

QLMR_WEAK bool scrIsStarStage() {
  char name[16];
  for (int i = 1; i <= 6; ++i) {
    std::snprintf(name, sizeof name, "rStarLevel%d", i);
    if (room_is(name)) return true;
  }
  return false;
}

QLMR_WEAK bool clearScreenIsUp() {
  if (frameExists("objStageClearUI")) return true;
  int w = frameObject("objWarpStageClear");
  // Without the warp's class its `collided` cannot be read; the stage framework supplies the full test.
  (void)w;
  return false;
}

QLMR_WEAK double scrGetCosmeticHatSprite(double hat) {
  static const char* const kHats[] = {
      "sprMirvoHatSombrero", "sprMirvoHatMotherClucker", "sprMirvoHatOldPC",  "sprMirvoHatOongaBoonga",
      "sprMirvoHatDuality",  "sprMirvoHatPropellerHat",  "sprMirvoHatClownFace", "sprMirvoHatBlorb",
      "sprMirvoHatGhoul",    "sprMirvoHatCyberHead",     "sprMirvoHatChair",  "sprMirvoHatBurger",
      "sprMirvoHatCrusher",  "sprMirvoHatCrown"};
  // The range test must come before the cast, as the number becomes an array index. 13 is the last
  // of the 14 names and has to move with the table; 3.5 and NaN differ from their floor and give
  // -1.
  if (hat != engine::floor(hat) || hat < 0 || hat > 13) return -1;
  return frameAsset(kHats[static_cast<int>(hat)]);
}

QLMR_WEAK double scrGetCosmeticPetSprite(double pet) {
  static const char* const kPets[] = {"sprMirvoPetGhosty", "sprMirvoPetFenksBall", "sprMirvoPetTrollBuddy",
                                      "sprMirvoPetRNG"};
  // The same guard as for hats, with 3 as the last of four names.
  if (pet != engine::floor(pet) || pet < 0 || pet > 3) return -1;
  return frameAsset(kPets[static_cast<int>(pet)]);
}

QLMR_WEAK void scrCheckForSavedSecrets() {
  // An item that differs from its saved copy is dropped: one held as 1 but saved as 0 goes back to
  // 0.
  for (int i = 0; i < static_cast<int>(global.secretItemTotal); ++i)
    if (engine::rne(global.secretItem[i], global.saveSecretItem[i])) global.secretItem[i] = 0;
}

// The stage framework fills the stage table; until then an empty one keeps readers safe.
QLMR_WEAK void initAllStageData() {
  global.stageData = engine::ds_grid_create(20, 43);
  for (int r = 0; r < 43; ++r) {
    engine::ds_grid_set(global.stageData, 0, r, std::string());
    engine::ds_grid_set(global.stageData, 1, r, std::string());
    // Each row gets a list of its own, so adding to one stage's list leaves the other rows alone.
    engine::ds_grid_set(global.stageData, 5, r, engine::ds_list_create());
  }
}

QLMR_WEAK void scrSetPlayerMask(engine::Instance& self) {
  // The dot form is tested first, so it keeps one mask under either gravity. Otherwise a grav of 1
  // takes the upright mask and any other value the flipped one.
  if (engine::truth(global.dotkid))
    self.mask_index = frameAsset("sprPlayerMaskDot");
  else if (engine::req(global.grav, 1))
    self.mask_index = frameAsset("sprPlayerMask");
  else
    self.mask_index = frameAsset("sprPlayerMaskFlip");
}

QLMR_WEAK void scrTallimorActivate() {
  for (const char* n : {"objTallimorDoNotDeactivate", "objTallimorDoNotDeactivateKiller", "objWorld",
                        "objImprovedSmoothingMode", "objPlayMusic", "objGameOver", "objBetterBlockCtrl",
                        "objYoshiControl", "objMirvoStageIntro", "objMirvoMusicFadeTransition"}) {
    int o = frameObject(n);
    // Kinds that are not in the game look up as negative and are skipped.
    if (o >= 0) engine::instance_activate_object(o);
  }
}

QLMR_WEAK void scrTulmoVariableInit() {
  global.theme = 0;
  global.saveTheme = 0;
}

QLMR_WEAK void scrMirvoInitGlobals() {
  global.list_of_towers = engine::ds_list_create();
  global.save_list_of_towers = engine::ds_list_create();
  // These starting values stay in force until scrMirvoLoadGame finds numbers to put over them.
  global.remaining_health = 50;
  global.remaining_cash = 70;
  global.last_wave_number = 0;
}

QLMR_WEAK void scrRuvoRoomStorage() {}

QLMR_WEAK void scrPulkoInitializeGlobals() {
  // Live and saved progress are cleared together, so the twelve slots start out equal.
  for (int i = 11; i >= 0; --i) global.pulkoProgress[i] = global.pulkoSaveProgress[i] = 0;
}


// The tower list is kept empty until the tower-defence stage writes its own form.
QLMR_WEAK void scrMirvoSaveGame(double map) {
  // The three numbers below are read back by scrMirvoLoadGame under these same keys, so a key must
  // change in both places. The tower text is not read back there.
  engine::ds_map_add(map, "mirvo_list_of_towers", std::string());
  engine::ds_map_add(map, "mirvo_remaining_health", global.remaining_health);
  engine::ds_map_add(map, "mirvo_remaining_cash", global.remaining_cash);
  engine::ds_map_add(map, "mirvo_last_wave_number", global.last_wave_number);
}

QLMR_WEAK void scrMirvoLoadGame(double map) {
  auto num = [&](const char* k, double& out) {
    engine::Value v = engine::ds_map_find_value(map, k);
    // Anything but a number leaves the global as it was, so a text under the cash key keeps the
    // current cash.
    if (v.is_real()) out = v.real();
  };
  num("mirvo_remaining_health", global.remaining_health);
  num("mirvo_remaining_cash", global.remaining_cash);
  num("mirvo_last_wave_number", global.last_wave_number);
}

// No glitch kit on this machine; the final stage brings its own layer.
QLMR_WEAK void BktGlitch_init() {}

QLMR_WEAK void scrSetTransitionCameraDontDeactivate(engine::Instance&, double) {}
QLMR_WEAK void scrSetRoomChangerSmooth(engine::Instance&, double) {}
