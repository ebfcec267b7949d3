#pragma once
// The screen survey: every room of the room table opened in a real window, a
// frame saved a moment after its start, and the frames a player would take for
// a rendering fault flagged: one colour all over, or one flat region over a
// quarter of the screen that is neither the room's backdrop nor a fade the
// room starts with on purpose. A contact sheet of thumbnails shows them all.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/gfx/internal.h"

namespace survey {

struct Shot {
  std::string room;
  engine::gfx::Image frame;
  std::string fault;  // empty: the frame looks like a screen
  std::vector<std::string> named;  // sprites drawn in the frame's steps that showed their own name
  bool empty = false;  // the room places nothing: an unused room of the table, not judged
};

// Rooms that begin dark or flat on purpose (a fade in, a black card room),
// with why; their flat frames are not faults.
const std::map<std::string, std::string>& dark_on_purpose();

// The rooms of the room table, in its order.
std::vector<std::string> table_rooms();

// What looks broken in the frame, or "" when nothing does. `backdrop` holds the
// colours (0xRRGGBB) of the room's own backdrop: its colour and the pixels of
// its background pictures.
std::string judge(const engine::gfx::Image& frame, const std::set<unsigned>& backdrop);

// Opens a window (false when none can be had), then starts each room as a game in
// progress, runs `steps` steps and keeps the last frame, judged. Frames are saved
// as <dir>/<room>.png.
bool run(const std::vector<std::string>& rooms, int steps, const std::string& dir, std::vector<Shot>& out);

// A PNG of the frames as thumbnails under their names, faults framed in red.
bool write_contact_sheet(const std::vector<Shot>& shots, const std::string& file);

// The sprites (no art file of their own) whose placeholder writes their name.
std::vector<int> sprites_drawn_by_name();

// Sheets of the placeholder pictures of creatures and shots, one for each kind
// of picture: every sprite a row of its frames under its name, on a checker so
// the see-through parts show, twelve sprites a sheet. Written as
// <dir>/figures_<kind>.png (then figures_<kind>_2.png...); the number
// of sheets written, or -1 when one could not be.
int write_figure_sheets(const std::string& dir);
// The same for every sprite drawn as scenery, writing or an icon, a sheet a look.
int write_scenery_sheets(const std::string& dir);

}  // namespace survey
