#pragma once
// The first boss's attacks: each runs once per step on the boss, timed on its
// step counter t (1 on the first call), while it is the current attack, and
// ends itself through the boss's user event 1.
class objMirvoFinalBoss;

void scrFBAtkStar(objMirvoFinalBoss& boss, double lvl);
void scrFBAtkDash(objMirvoFinalBoss& boss, double lvl);
void scrFBAtkStomp(objMirvoFinalBoss& boss, double lvl);
void scrFBAtkJump(objMirvoFinalBoss& boss, double lvl);
void scrFBAtkCircles(objMirvoFinalBoss& boss, double lvl);
void scrFBAtkBeams(objMirvoFinalBoss& boss, double lvl);
void scrFBAtkBeamCage(objMirvoFinalBoss& boss, double lvl);
// The level-up: clears the arena, rises, powers up and grants the next level.
void scrFBLevelUp(objMirvoFinalBoss& boss);
