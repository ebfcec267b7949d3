#pragma once
// Scripts of the Kid that other subsystems call. Scripts that act on the Kid
// take him as their first argument (the game runs them "as" the Kid).
#include "engine/engine.h"

class objPlayer;

// Every death of the Kid goes through here.
void scrKillPlayer();

// Jump press, jump release, and the press in flip-on-jump mode.
void scrPlayerJump(objPlayer& self);
void scrPlayerVJump(objPlayer& self);
void scrVPlayerJump(objPlayer& self);
// Turn gravity over for the whole game and fit every Kid to it.
void scrFlipGrav();
void scrFlipGravNoDjump();
// Collision mask for the current gravity and size.
void scrSetPlayerMask(engine::Instance& self);
// Walls, vines and their after-effects.
void scrPlayerWallJumps(objPlayer& self);
// One shot straight ahead of the shooter (the Kid or a stand-in); returns 0.
double scrPlayerShoot(engine::Instance& shooter);

// Block tests: an instance id; without one, the instance whose event runs.
bool scrIsBlock(double inst);
bool scrIsBlock();
bool scrIsBetterBlock(double inst);
bool scrIsBetterBlock();
bool scrIsBetterPlatform(double inst);
bool scrIsBetterPlatform();
// Moves `self` toward `target` by (xamt, yamt) per unit for up to `limit` units,
// stopping at the last free unit; returns the instance met or noone.
double scrMoveContactObject(engine::Instance& self, double xamt, double yamt, double limit, double target);

// Places the hat for the Kid's current sprite; returns 0.
double playerHatReposition(objPlayer& self);

// Hooks of the grapple stage, run by the Kid. The defaults do what the Kid
// needs outside that stage; the stage defines its own to replace them.
void scrGUKGrapplePlayerInit(objPlayer& self);
void scrGUKGrapplePlayerDestroy(objPlayer& self);
void scrGUKGrapplePlayerStep1(objPlayer& self);
void scrGUKGrapplePlayerStep2(objPlayer& self);
void scrGUKGrapplePlayerStep3(objPlayer& self);
void scrGUKGrapplePlayerStep4(objPlayer& self);
void scrGUKGrapplePlayerStep5(objPlayer& self);
void scrGUKGrapplePlayerBlock(objPlayer& self);
void scrGUKGrapplePlayerEndStep(objPlayer& self);
