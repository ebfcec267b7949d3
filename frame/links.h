#pragma once
// Services of other subsystems that the frame calls. Each has a weak least form
// in links.cpp that does what the frame relies on; the owner's definition wins.
#include <string>

#include "engine/engine.h"

// Stage framework.
bool scrIsRuvoRoom();
bool scrIsDravelRoom();
bool scrIsStarStage();
bool clearScreenIsUp();
double scrGetCosmeticHatSprite(double hat);
double scrGetCosmeticPetSprite(double pet);
void scrCheckForSavedSecrets();
void initAllStageData();
// The Kid's mask for the current gravity and size, run as the Kid.
void scrSetPlayerMask(engine::Instance& self);
// Platformer-parody stage: kinds that stay active in its large room.
void scrTallimorActivate();
// Start-up scripts of single stages.
void scrTulmoVariableInit();
void scrMirvoInitGlobals();
void scrRuvoRoomStorage();
void scrPulkoInitializeGlobals();
void scrGUKGlobals();
// Tower-defence state in the save record.
void scrMirvoSaveGame(double map);
void scrMirvoLoadGame(double map);
// The glitch-shader kit of the final stage.
void BktGlitch_init();

// Object, room and asset indices of other subsystems, looked up by name (-1 when absent).
int frameObject(const char* name);
int frameRoom(const char* name);
int frameAsset(const char* name);
// instance_exists for a kind given by name; false when the kind does not exist.
bool frameExists(const char* name);

// The same lookups for a name asked for every step, kept in the caller's slot once found:
// a kind's index never changes, nor does a room's from the game's table (a test room's
// index may pass to another room later, so it is looked up each time).
struct FrameName {
  const char* name;
  int index = -1;
};
int frameObject(FrameName& n);
int frameRoom(FrameName& n);
bool frameExists(FrameName& n);

// Per-instance settings of other subsystems' kinds that the world controller writes.
// Platformer-parody stage: the transition camera's `dontDeactivate`.
void scrSetTransitionCameraDontDeactivate(engine::Instance& cam, double value);
// Stage framework: a warp's `smoothTransition`.
void scrSetRoomChangerSmooth(engine::Instance& warp, double value);
