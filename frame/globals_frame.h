/*
 * Holds the frame's shared state in one plain struct, with defaults that give the fields a value
 * before start-up runs. scrInitializeGlobals then sets much of it again and puts real handles in
 * place of -1, and scrLoadConfig lays the player's options and bindings over the defaults. Much of
 * the progress is kept in pairs, a live field and a save copy. A field's default, its start-up
 * value and its entry in the QLMR_GLOBALS list are separate places that have to be kept in step.
 */
#pragma once
// Global state owned by subsystems 1 and 2 (world controller, pause menu, saving, configuration).
// Start values are those that scrInitializeGlobals, scrSetGlobalOptions and scrLoadConfig give.
#include <array>
#include <string>
#include <vector>

#include "engine/core/globals_support.h"

// A binding: element 0 the keyboard key code, element 1 the gamepad button.
using Binding = std::array<double, 2>;

// Flags are double, and config.cpp tests them with truth(). Its settings table also points double*
// at the option fields and at the elements of the twelve play bindings, so those must keep their
// type.
struct GlobalsFrame {
  // Build options and fixed sizes.
  double debugMode = 0, debugVisuals = 1, debugOverlay = 0, debugNoDeath = 0, debugInfJump = 0,
         debugShowHitbox = 0;
  std::string roomCaptionDef = "Quillmarch 2";
  // The caption last given to the window. scrSetRoomCaption calls window_set_caption only when its
  // text differs from this, so code that sets the caption itself must store it here too.
  std::string roomCaptionLast = "Quillmarch 2";
  // Text mixed into the save check; a setting (QLMR_SAVE_CHECK_KEY), never shown or dumped.
  std::string md5StrAdd;
  double startRoom = -1;
  double menuMode = 1, menuSound = 0, deathMusicMode = 0, adAlign = 0, timeWhenDead = 1, edgeDeath = 1;
  double pauseDelayLength = 40, delayBow = 0, directionalTapFix = 0, playerAnimationFix = 0;
  // scrInitializeGlobals sizes the secretItem and bossItem lists and their save copies by these
  // totals, so 32 and 40 have to match the lengths given further down.
  double secretItemTotal = 32, bossItemTotal = 40, autosaveSecretItems = 0;
  // controllerEnabled decides whether config.ini has a Controller section. At 0, scrLoadConfig
  // leaves the pad buttons as they are, and scrSaveConfig, which writes the file whole, drops pad
  // bindings saved earlier.
  double controllerEnabled = 1, controllerDelayLength = 5, extraSaveProtection = 0;

  // Counters, clocks and the stage position.
  double savenum = 1, difficulty = 0, death = 0, time = 0, timeMicro = 0;
  // Parentheses are needed for the length: braces, {43, 0.0}, would make a list of two elements.
  // Valid indexes are 0 to 42, so the starting stage, 42, is the last slot.
  std::vector<double> stageDeath = std::vector<double>(43, 0.0);
  std::vector<double> stageTime = std::vector<double>(43, 0.0);
  double stageFrom = 42, stage = 42, saveStage = 42, attemptDeath = 0, attemptTime = 0;
  std::string saveRoom;
  double savePlayerX = 0, savePlayerY = 0, grav = 1, saveGrav = 1, count = 0;

  // The Kid's shared flags.
  double dotkid = 0, vine7 = 0, playerV = 0, invertControls = 0, permaNumJumps = 2, savePermaNumJumps = 2,
         infJump = 0, noDeath = 0;

  // Progress records and their save copies.
  std::vector<double> secretItem = std::vector<double>(32, 0.0), saveSecretItem = std::vector<double>(32, 0.0);
  std::vector<double> bossItem = std::vector<double>(40, 0.0), saveBossItem = std::vector<double>(40, 0.0);
  // One longer than totalNumberOfStages, so with 35 stages the lists run from index 0 to 35.
  std::vector<double> stageCleared = std::vector<double>(36, 0.0),
                      saveStageCleared = std::vector<double>(36, 0.0);
  std::vector<double> crystalStar = std::vector<double>(6, 0.0), saveCrystalStar = std::vector<double>(6, 0.0);
  double gameClear = 0, saveGameClear = 0;
  double totalSecretsFound = 0, saveTotalSecretsFound = 0, totalStagesCleared = 0, saveTotalStagesCleared = 0,
         totalCrystalStarsFound = 0, saveTotalCrystalStarsFound = 0;
  double totalNumberOfStages = 35, totalNumberOfCrystalStars = 6;
  std::vector<double> trigger = std::vector<double>(100, 0.0);

  // Cosmetics.
  double totalNumberOfHats = 14, totalNumberOfPets = 4;
  // Fourteen slots to match totalNumberOfHats, index 0 to 13; currentPlayerHat starts at -1, which
  // is none of them.
  std::vector<double> playerHat = std::vector<double>(14, 0.0), savePlayerHat = std::vector<double>(14, 0.0);
  std::vector<double> playerPet = std::vector<double>(4, 0.0), savePlayerPet = std::vector<double>(4, 0.0);
  double currentPlayerHat = -1, currentPlayerPet = -1;

  // Play-state flags.
  double gameStarted = 0, noPause = 0, autosave = 0, noRestart = 0, skipGameIntro = 0, skipFBIntro = 0,
         FB2AttemptsWithoutCharge = 0, stagePresent = 0;

  // Pause and music state.
  double gamePaused = 0, pauseSurf = -1, pauseDelay = 0, currentMusicID = -1, currentMusic = -1, deathSound = -1,
         gameOverMusic = -1, musicFading = 0, currentGain = 0;
  std::vector<double> menuSelectPrev = std::vector<double>(2, 0.0);

  // Window, display and input.
  double windowWidth = 800, windowHeight = 608, windowXPrev = 0, windowYPrev = 0, windowWidthPrev = 0,
         windowHeightPrev = 0, controllerMode = 0, controllerDelay = -1, controllerIndex = -1;

  // Configuration options (config.ini).
  double muteMusic = 0, volumeLevel = 100, fullscreenMode = 0, smoothingMode = 0, vsyncMode = 0,
         originalDeathSound = 0, reduceEffects = 0;
  // The same numbers stand in kKeyDefaults and kPadDefaults in config.cpp, which scrLoadConfig
  // uses when the file has no usable entry, so a default has to be changed in both places. Left,
  // for example, is 37 here and 37 at index 0 there.
  Binding leftButton{37, 32783}, rightButton{39, 32784}, upButton{38, 32781}, downButton{40, 32782},
      jumpButton{16, 32769}, shootButton{90, 32771}, restartButton{82, 32772}, skipButton{83, 32770},
      suicideButton{81, 32777}, pauseButton{27, 32778}, alignLeftButton{65, 32773}, alignRightButton{68, 32774};
  // These are not kept in config.ini: scrLoadConfig sets the same fixed values on each load, so
  // rebinding jump leaves menu accept on 16 and 32769. Back pairs shoot's default key, 90, with
  // skip's default button, 32770.
  Binding menuUpButton{38, 32781}, menuDownButton{40, 32782}, menuLeftButton{37, 32783},
      menuRightButton{39, 32784}, menuAcceptButton{16, 32769}, menuBackButton{90, 32770},
      menuOptionsButton{13, 32777};

  // Particles.
  double psys = -1, vinePart = -1, ssys = -1, tJumpPart = -1;

  // Hub, minigame and shared structures.
  double lobbyPlayerSpeedUp = 0, lobbyLastFloor = -1, lobbyLastX = -1, lobbyLastY = -1, lobbyMinigameScore = 0,
         lobbyMinigameHighScore = 0, starBGTimer = 0;
  // -1 means not made yet. scrInitializeGlobals creates the lists, the map and the surface, the
  // last from the two sizes held beside it, 800 by 250.
  double string_split_list = -1, text_outline_surf_w = 800, text_outline_surf_h = 250, text_outline_surf = -1,
         maps = -1, ruvoPartTypes = -1;

  // Globals of single stages that start-up sets.
  double playElevatorStartSound_Kuvo = 1, turnVisible_Kuvo = 0, bossDead_Kuvo = 0;
  // Start-up replaces this with one of five words picked at random, "egg" among them, so the value
  // can differ from run to run.
  std::string eggName = "egg";
  double seed = -1, saveSeed = -1, layout = 0, saveLayout = 0, bg_step = 0, dmod = 1, eyeTrigger = 0;

  // Held here until their owners (stage framework, stages 11, 13 and 20) declare them:
  // the save record and the pause menu read them.
  double stageData = -1;
  double theme = 0, saveTheme = 0;
  std::vector<double> pulkoProgress = std::vector<double>(12, 0.0), pulkoSaveProgress = std::vector<double>(12, 0.0);
  double remaining_health = 50, remaining_cash = 70, last_wave_number = 0, list_of_towers = -1,
         save_list_of_towers = -1;

  // The fields are named by hand, so a new one has to be added here as well as declared, or the
  // dump and the reset pass it by. md5StrAdd is absent, which keeps it out of the dump.
  QLMR_GLOBALS(debugMode, debugVisuals, debugOverlay, debugNoDeath, debugInfJump, debugShowHitbox, roomCaptionDef,
               roomCaptionLast, startRoom, menuMode, menuSound, deathMusicMode, adAlign, timeWhenDead, edgeDeath,
               pauseDelayLength, delayBow, directionalTapFix, playerAnimationFix, secretItemTotal, bossItemTotal,
               autosaveSecretItems, controllerEnabled, controllerDelayLength, extraSaveProtection, savenum,
               difficulty, death, time, timeMicro, stageDeath, stageTime, stageFrom, stage, saveStage,
               attemptDeath, attemptTime, saveRoom, savePlayerX, savePlayerY, grav, saveGrav, count, dotkid, vine7,
               playerV, invertControls, permaNumJumps, savePermaNumJumps, infJump, noDeath, secretItem,
               saveSecretItem, bossItem, saveBossItem, stageCleared, saveStageCleared, crystalStar,
               saveCrystalStar, gameClear, saveGameClear, totalSecretsFound, saveTotalSecretsFound,
               totalStagesCleared, saveTotalStagesCleared, totalCrystalStarsFound, saveTotalCrystalStarsFound,
               totalNumberOfStages, totalNumberOfCrystalStars, trigger, totalNumberOfHats, totalNumberOfPets,
               playerHat, savePlayerHat, playerPet, savePlayerPet, currentPlayerHat, currentPlayerPet,
               gameStarted, noPause, autosave, noRestart, skipGameIntro, skipFBIntro, FB2AttemptsWithoutCharge,
               stagePresent, gamePaused, pauseSurf, pauseDelay, currentMusicID, currentMusic, deathSound,
               gameOverMusic, musicFading, currentGain, menuSelectPrev, windowWidth, windowHeight, windowXPrev,
               windowYPrev, windowWidthPrev, windowHeightPrev, controllerMode, controllerDelay, controllerIndex,
               muteMusic, volumeLevel, fullscreenMode, smoothingMode, vsyncMode, originalDeathSound,
               reduceEffects, leftButton, rightButton, upButton, downButton, jumpButton, shootButton,
               restartButton, skipButton, suicideButton, pauseButton, alignLeftButton, alignRightButton,
               menuUpButton, menuDownButton, menuLeftButton, menuRightButton, menuAcceptButton, menuBackButton,
               menuOptionsButton, psys, vinePart, ssys, tJumpPart, lobbyPlayerSpeedUp, lobbyLastFloor, lobbyLastX,
               lobbyLastY, lobbyMinigameScore, lobbyMinigameHighScore, starBGTimer, string_split_list,
               text_outline_surf_w, text_outline_surf_h, text_outline_surf, maps, ruvoPartTypes,
               playElevatorStartSound_Kuvo, turnVisible_Kuvo, bossDead_Kuvo, eggName, seed, saveSeed, layout,
               saveLayout, bg_step, dmod, eyeTrigger, stageData, theme, saveTheme, pulkoProgress,
               pulkoSaveProgress, remaining_health, remaining_cash, last_wave_number, list_of_towers,
               save_list_of_towers)
};
