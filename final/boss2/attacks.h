#pragma once
// The six stars' attacks, run by the boss once a step while the ship exists:
// each fires on its own schedule of the boss's t and, once the shield is down,
// fades its projectiles and tells the boss the star is beaten.
#include "engine/engine.h"

class objMirvoFinalBoss2;

void scrMirvoFB2BlueStarAttack(objMirvoFinalBoss2& boss);
void scrMirvoFB2GreenStarAttack(objMirvoFinalBoss2& boss);
void scrMirvoFB2PurpleStarAttack(objMirvoFinalBoss2& boss);
void scrMirvoFB2YellowStarAttack(objMirvoFinalBoss2& boss);
void scrMirvoFB2RedStarAttack(objMirvoFinalBoss2& boss);
void scrMirvoFB2WhiteStarAttack(objMirvoFinalBoss2& boss);
// The script of star 0 to 5; none for another value.
void scrMirvoFB2StarAttack(objMirvoFinalBoss2& boss, double star);
// Writes the clear to the save at the defeat (without position), so quitting in the credits keeps it.
void mirvoFB2SaveClear();
