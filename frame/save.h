#pragma once
// The save record: building the text of a slot's file and reading one back.
#include <string>
#include <vector>

#include "engine/engine.h"

// File name of a slot ("Data\save1" ... "Data\save4"; "Data\save0" is the command line's own).
std::string frameSaveName(double slot);
// The one line a slot's file holds for the current globals (after scrSaveGame's copies).
std::string frameSaveText();
// How many saves scrSaveGame has written since the program started (tests count them).
long frameSavesWritten();
// The player is told when saving stops working: a notice over the game, not a box that
// stops it, on screen for as long as saves keep failing; then that it works again.
void frameSaveFailed(const std::string& why);
void frameSaveWorked();
// A new game (each game start) has nothing to tell yet.
void frameResetSaveNotice();
// The notice being shown ("" when none). Passing ones count down one step at a time;
// the step also retries a save that waits after failures in a row.
std::string frameSaveNotice();
void frameSaveNoticeStep();
// A passing notice (a few seconds) for what the player just asked for.
void frameTellPlayer(const std::string& text);
// Draws the notice at the top left of the screen (the world controller's draw-GUI event).
void frameDrawSaveNotice();
// A save still waiting to be retried is tried once more (the game is ending).
void frameFlushSave();

// One game at a time writes into a save folder. Each game start asks for the folder's
// lock; a copy that cannot take it (another copy holds it, or the lock file cannot be
// opened) writes nothing there, and the notice says so until the game ends.
void frameTakeSaveLock();
// Why this copy does not save ("" while it does).
const std::string& frameSavingOff();

// What a slot's place in the save folder holds. Anything there that is not a file
// (a pipe, a device, a folder, a link that leads nowhere or in a loop) is unreadable:
// it is shown as such and never replaced.
enum class SlotState { Empty, File, Unreadable };
SlotState frameSlotState(const std::string& name);  // a slot's file name (frameSaveName)
// A new game in `slot`: its old file goes (unless saving is off). False, with the player
// told, when the slot is unreadable: nothing is started there.
bool frameStartNewGame(double slot);

// The numbers a key of the save record may hold, and the value a new game starts with.
struct SaveKeyRange {
  std::string key;
  double lo, hi;
  bool whole;
  double start;
};
// Every number key of the record (all but saveRoom, the check and the towers' text).
const std::vector<SaveKeyRange>& frameSaveKeyRanges();
// Decodes a save file's text. When it is valid (decodes, names a room, passes the check)
// its values replace the globals and true is returned; otherwise nothing changes. A key
// of the wrong type or out of its range takes its start value, told in one line naming
// `file` and the key (a few lines per file, then a count).
bool frameLoadSaveText(const std::string& text, const std::string& file = "save record");
// For display only (the classic slot menu): decodes without the check; -1 when it does not decode.
double frameDecodeSaveMap(const std::string& text);
// A number stored under `key`, or `def` when the key is missing or holds no number
// (a text, a nested list or map, an infinity).
double frameMapNumber(double map, const std::string& key, double def);
