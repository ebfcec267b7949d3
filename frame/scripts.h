#pragma once
// Shared scripts of the frame: bindings and button checks, music, saving.
#include <array>

#include "engine/engine.h"

// A binding: element 0 the keyboard key code, element 1 the gamepad button.
using Binding = std::array<double, 2>;

bool scrButtonCheck(const Binding& b);
bool scrButtonCheckPressed(const Binding& b);
bool scrButtonCheckReleased(const Binding& b);

void scrPlayMusic(double snd, bool loop);
void scrStopMusic();
void scrGetMusic();

void scrSaveGame(bool save_position);
void scrLoadGame(bool load_file);
