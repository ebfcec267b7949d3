#pragma once
// Reach: the hazards, items, saves and switches of a room that the Kid can
// never get to, so a count met by pieces parked in a sealed strip shows.
//
// The rule is simple on purpose, not a physics search: the Kid is his box (11
// by 21 pixels, as a Kid made in the room stands); open space is every place
// where the box touches no solid (blocks, slopes and better blocks, by their
// collision masks, as the room stands when entered; a platform only stops him
// coming down onto its top); he can get to every place of open space joined,
// pixel by pixel, to where he comes in: the player starts, a Kid already
// standing, the room's edge exits (where he arrives from
// the room beside) and the points that warps within the room lead to, and on
// from there by the ways that open as he goes (coloured warps to their
// partners, the mirror swap, walls that vanish, break or open to keys and
// buttons: reach.cpp lists them). Jumps are not measured: a ledge high above
// the floor counts as in reach. Hazards do not stop the flood (a spike field
// he must cross is still met), and the box may hang half out of the room. A
// piece is in reach when a box in reach overlaps it or touches its side, a
// piece on a path anywhere along it. Only the pieces the room places are held
// to it, where it places them, when they have a collision box and are not
// wholly outside the room (a strip that kills a fall, a cherry that flies in).
#include <string>
#include <vector>

namespace route {

// A piece no box in reach meets: its kind's name and placed position.
struct Parked {
  std::string kind;
  double x = 0, y = 0;
};

struct ReachReport {
  std::vector<Parked> parked;
  int checked = 0;          // pieces looked at
  long long reached = 0;    // box places in reach
};

// Whether a kind kills the Kid: the killer family, and the spikes and blocks
// outside it that test him themselves (toggle and switcher spikes, the
// switch-block stage's sliding blocks).
bool killer_kind(int object);
// Whether a kind is one the check holds to reach: killers (spikes, cherries,
// lasers), saves, jump refreshers, secret items and laser switches.
bool reach_target(int object);

// Looks at the room as it stands now (every instance woken first).
ReachReport parked_pieces();

}  // namespace route
