#pragma once
// The save record: building the text of a slot's file and reading one back.
#include <string>

#include "engine/engine.h"

// File name of a slot ("Data\save1" ... "Data\save4"; "Data\save0" is the command line's own).
std::string frameSaveName(double slot);
// The one line a slot's file holds for the current globals (after scrSaveGame's copies).
std::string frameSaveText();
// How many saves scrSaveGame has written since the program started (tests count them).
long frameSavesWritten();
// The player is told when saving stops working, once until it works again, and then
// that it works again: a short notice over the game, not a box that stops it.
void frameSaveFailed(const std::string& why);
void frameSaveWorked();
// A new game (each game start) has nothing to tell yet.
void frameResetSaveNotice();
// The notice being shown ("" when none); it counts down one step at a time.
const std::string& frameSaveNotice();
void frameSaveNoticeStep();
// Draws the notice at the top left of the screen (the world controller's draw-GUI event).
void frameDrawSaveNotice();
// Decodes a save file's text. When it is valid (decodes, names a room, passes the check)
// its values replace the globals and true is returned; otherwise nothing changes.
bool frameLoadSaveText(const std::string& text);
// For display only (the classic slot menu): decodes without the check; -1 when it does not decode.
double frameDecodeSaveMap(const std::string& text);
// A number stored under `key`, or `def` when the key is missing or holds no number.
double frameMapNumber(double map, const std::string& key, double def);
