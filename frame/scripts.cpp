// Least forms until the frame subsystem fills these in.
#include "frame/scripts.h"

bool scrButtonCheck(const Binding& b) { return engine::keyboard_check(b[0]); }
bool scrButtonCheckPressed(const Binding& b) { return engine::keyboard_check_pressed(b[0]); }
bool scrButtonCheckReleased(const Binding& b) { return engine::keyboard_check_released(b[0]); }
void scrPlayMusic(double, bool) {}
void scrStopMusic() {}
void scrGetMusic() {}
void scrSaveGame(bool) {}
void scrLoadGame(bool) {}
