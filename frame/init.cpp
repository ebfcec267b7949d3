// Start-up: every global gets its start value, the particle types are made and the
// other subsystems' start-up scripts run.
#include <cstdlib>

#include "assets/rooms.h"
#include "frame/globals.h"
#include "frame/links.h"
#include "frame/scripts.h"

using namespace engine;

namespace {
// The save check's default text (28 characters); QLMR_SAVE_CHECK_KEY replaces it.
constexpr const char* kDefaultSaveCheck = "Quillmarch2 save check text.";

// assign replaces both contents and length, so a list that was filled or resized earlier comes
// back as exactly n zeros.
void vector_zero(std::vector<double>& v, size_t n) { v.assign(n, 0.0); }

// Makes one spark type and returns its handle; the two callers differ only in colours, alphas and
// starting speed. Sparks fly out on all sides, live 20 to 30 steps and lose 0.0693 of speed a
// step: the slowest start used, 2.25, loses about 2.08 in 30 steps and still moves at 0.17, wiggle
// aside.
double make_spark(int c1, int c2, double a1, double a2, double sp_min, double sp_max) {
  double t = part_type_create();
  part_type_shape(t, pt_shape_spark);
  part_type_colour2(t, c1, c2);
  part_type_alpha2(t, a1, a2);
  part_type_life(t, 20, 30);
  part_type_size(t, 0.1907, 0.2147, 0.001, 0.0124);
  part_type_speed(t, sp_min, sp_max, -0.0693, -0.1858);
  part_type_direction(t, 0, 360, 0, 0.3559);
  part_type_orientation(t, 0, 360, -0.7222, 2.479, false);
  // With a pull of 0 the direction, 270, has no effect.
  part_type_gravity(t, 0, 270);
  part_type_blend(t, true);
  return t;
}
}  // namespace

void scrSetGlobalOptions() {
  global.debugMode = 0;
  global.debugVisuals = 1;
  global.debugOverlay = 0;
  global.debugNoDeath = 0;
  global.debugInfJump = 0;
  global.debugShowHitbox = 0;
  global.roomCaptionDef = "Quillmarch 2";
  // Kept equal to the caption set on the next line, so until the game starts or the default text
  // changes, scrSetRoomCaption finds no difference and leaves the window alone.
  global.roomCaptionLast = global.roomCaptionDef;
  window_set_caption(global.roomCaptionDef);
  const char* key = std::getenv("QLMR_SAVE_CHECK_KEY");
  // getenv gives null for an unset variable, and a std::string must not be assigned from null, so
  // the pointer is tested first; an empty value also falls back to the default text.
  global.md5StrAdd = key && *key ? key : kDefaultSaveCheck;
  global.startRoom = rLobbyReception;
  global.menuMode = 1;
  global.menuSound = 0;
  global.deathMusicMode = 0;
  global.adAlign = 0;
  global.timeWhenDead = 1;
  global.edgeDeath = 1;
  global.pauseDelayLength = 40;
  global.delayBow = 0;
  global.directionalTapFix = 0;
  global.playerAnimationFix = 0;
  global.secretItemTotal = 32;
  global.bossItemTotal = 40;
  global.autosaveSecretItems = 0;
  global.controllerEnabled = 1;
  global.controllerDelayLength = 5;
  global.extraSaveProtection = 0;
}

// scrSetGlobalOptions goes first because the item totals it stores size the lists below. Each call
// makes new particle systems, lists, a map and a surface and frees none, so this belongs to
// start-up and not to a restart in mid-game.
void scrInitializeGlobals() {
  scrSetGlobalOptions();
  global.savenum = 1;
  global.difficulty = 0;
  global.death = 0;
  global.time = 0;
  global.timeMicro = 0;
  vector_zero(global.stageDeath, 43);
  vector_zero(global.stageTime, 43);
  global.stageFrom = global.stage = global.saveStage = 42;
  global.attemptDeath = global.attemptTime = 0;
  global.saveRoom = "";
  global.savePlayerX = global.savePlayerY = 0;
  global.grav = global.saveGrav = 1;
  global.dotkid = global.vine7 = global.playerV = global.invertControls = global.count = 0;
  global.psys = part_system_create();
  // Puts this system in front of ssys: a lower depth is drawn nearer the viewer, and -100 is below
  // 0.
  part_system_depth(global.psys, -100);
  global.vinePart = make_spark(16711808, 8388672, 0.9492, 0.9222, 2.8002, 3.1302);
  global.ssys = part_system_create();
  part_system_depth(global.ssys, 0);
  global.tJumpPart = make_spark(65535, 32896, 0.72, 0.65, 2.25, 2.8);
  global.permaNumJumps = global.savePermaNumJumps = 2;
  vector_zero(global.secretItem, static_cast<size_t>(global.secretItemTotal));
  vector_zero(global.saveSecretItem, static_cast<size_t>(global.secretItemTotal));
  vector_zero(global.bossItem, static_cast<size_t>(global.bossItemTotal));
  vector_zero(global.saveBossItem, static_cast<size_t>(global.bossItemTotal));
  global.gameClear = global.saveGameClear = 0;
  vector_zero(global.trigger, 100);
  global.gameStarted = global.noPause = global.autosave = global.noDeath = global.infJump = global.gamePaused = 0;
  global.pauseSurf = -1;
  global.pauseDelay = 0;
  global.currentMusicID = global.currentMusic = global.deathSound = global.gameOverMusic = -1;
  global.musicFading = global.currentGain = 0;
  vector_zero(global.menuSelectPrev, 2);
  global.windowWidth = surface_get_width(application_surface);
  global.windowHeight = surface_get_height(application_surface);
  // Without a renderer the application surface has no size; the game's own is 800 by 608.
  if (global.windowWidth <= 0 || global.windowHeight <= 0) {
    global.windowWidth = 800;
    global.windowHeight = 608;
  }
  global.windowXPrev = global.windowYPrev = global.windowWidthPrev = global.windowHeightPrev = 0;
  // Comes after the fallback above, so the GUI layer is not given a size of zero.
  display_set_gui_size(global.windowWidth, global.windowHeight);
  global.controllerMode = 0;
  global.controllerDelay = -1;
  // Seeds the generator before the picks of eggName and starBGTimer below; without it each run
  // would draw the same ones.
  randomize();
  global.string_split_list = ds_list_create();
  global.playElevatorStartSound_Kuvo = 1;
  global.turnVisible_Kuvo = 0;
  global.bossDead_Kuvo = 0;
  global.eggName = choose<std::string>({"egg", "prop", "her", "TBD", "evt"});
  scrTulmoVariableInit();
  scrMirvoInitGlobals();
  // Made before scrRuvoRoomStorage runs, so that script meets a real map and not the -1 from the
  // struct.
  global.maps = ds_map_create();
  scrRuvoRoomStorage();
  global.seed = global.saveSeed = -1;
  global.layout = global.saveLayout = 0;
  scrPulkoInitializeGlobals();
  scrGUKGlobals();
  global.bg_step = 0;
  global.dmod = 1;
  global.ruvoPartTypes = ds_list_create();
  global.eyeTrigger = 0;
  BktGlitch_init();
  global.totalNumberOfStages = 35;
  // 35 + 1 gives 36 elements, so index 35 is still inside the list.
  vector_zero(global.stageCleared, static_cast<size_t>(global.totalNumberOfStages) + 1);
  vector_zero(global.saveStageCleared, static_cast<size_t>(global.totalNumberOfStages) + 1);
  global.totalNumberOfCrystalStars = 6;
  vector_zero(global.crystalStar, 6);
  vector_zero(global.saveCrystalStar, 6);
  global.totalNumberOfHats = 14;
  vector_zero(global.playerHat, 14);
  vector_zero(global.savePlayerHat, 14);
  global.totalNumberOfPets = 4;
  vector_zero(global.playerPet, 4);
  vector_zero(global.savePlayerPet, 4);
  global.currentPlayerHat = global.currentPlayerPet = -1;
  global.totalSecretsFound = global.saveTotalSecretsFound = 0;
  global.totalStagesCleared = global.saveTotalStagesCleared = 0;
  global.totalCrystalStarsFound = global.saveTotalCrystalStarsFound = 0;
  // skipGameIntro is also read from config.ini, so scrLoadConfig has to come after this function,
  // or the player's choice is set back to 0.
  global.skipGameIntro = global.noRestart = global.skipFBIntro = global.FB2AttemptsWithoutCharge = 0;
  global.lobbyPlayerSpeedUp = 0;
  global.lobbyLastFloor = global.lobbyLastX = global.lobbyLastY = -1;
  global.lobbyMinigameScore = global.lobbyMinigameHighScore = global.stagePresent = 0;
  global.text_outline_surf_w = 800;
  global.text_outline_surf_h = 250;
  global.text_outline_surf = surface_create(global.text_outline_surf_w, global.text_outline_surf_h);
  global.starBGTimer = random(100);
  initAllStageData();
}

// --room NAME starts a room as a game in progress on save slot --slot (without it on slot 0,
// which no menu shows, so a start from the command line never overwrites a player's save):
// as after New Game, the Kid's first creation takes the save point.
namespace {
// Has to take effect after scrInitializeGlobals, which would set savenum back to 1 and gameStarted
// to 0. With gameStarted at 1, scrSetRoomCaption adds deaths and time to the caption.
void start_in_room(int slot) {
  global.savenum = slot;
  global.gameStarted = 1;
  global.autosave = 1;
  global.noPause = 0;
}
// The one file-level object of this type registers the hook while statics are initialised, so no
// start-up script has to do it; start_in_room itself runs only when the hook is called.
struct RoomOverride {
  RoomOverride() { set_room_override_hook(&start_in_room); }
} room_override;
}  // namespace
