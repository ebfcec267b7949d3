#pragma once
// Shared actions of the final boss's fights: shaking the camera, teleporting
// with a ghost trail, choosing the next teleport place, jumping and starting
// an attack animation. All but the shake run on the calling boss.
#include "engine/engine.h"

// Starts (or restarts) a damped shake of every final-boss camera; none, nothing.
void scrFBShakeCam(double dur, double xdist, double ydist, double xrep, double yrep);

// Moves the caller to (nx, ny) showing spr from its first frame, leaving one
// ghost of spr every whole 32 px between its box and the destination.
void scrFinalBossTP(engine::Instance& self, double nx, double ny, double spr);

class objMirvoFinalBoss;
// The x dist_from_player beside the Kid on side_from_player, kept off the room's
// ends; flips the side (on the boss) when that spot is too near or pinned.
double scrFBGetNextTeleportXPos(objMirvoFinalBoss& boss);
// Lifts the boss out of the floor and launches it; the jump goes up whatever
// the sign of vsp.
void scrFBJump(objMirvoFinalBoss& boss, double hsp, double vsp);
// NaN leaves the fallback sprite (or its speed) as it is.
void scrFBSetAttackSprite(objMirvoFinalBoss& boss, double spr, double spd, double fallback = NAN,
                          double fallback_spd = NAN);
