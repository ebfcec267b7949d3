#pragma once
// What the three rooms of the final stage share: each room's look (sky, block
// texture and outline) and music as one table row, the camera frame, hidden
// killer strips, and objects placed by name whose classes live elsewhere.
#include <initializer_list>
#include <string_view>

#include "assets/ids/teku.h"
#include "engine/engine.h"

namespace finalstage {

struct Look {
  double hue, sat, val;               // the sky's flat colour
  double hueIncr, satIncr, valIncr;   // its terraces
  int texture;                        // block texture sprite
  double outline[3];                  // outline colour, fractions of 255
  double bgm;                         // track the room starts
  double introLength, loopLength;     // 0, 0: a plain starter that loops the whole track
};

// The rows, by room: climb, detour, chase.
const Look& climbLook();
const Look& detourLook();
const Look& chaseLook();

// Size, view, sky, renderer, music starter and camera.
void frame(engine::RoomDef& r, double w, double h, const Look& look);

// A floor along a map of 32 px cells from x, its top at f: r b g y a colour
// block one cell square, R B G Y one two cells square and 0 1 2 3 (the colour's
// number) one three cells square, each followed by a + for every further cell
// it covers; # a plain floor cell, 32 px deep.
void colourFloor(engine::RoomDef& r, double x, double f, std::string_view cells);

// A killer strip that cannot be seen (the renderer skips it and so does it).
void hiddenKiller(engine::RoomDef& r, double x, double y, double w, double h);

// A camera area: placed at half height, its real height set by its creation code.
void area(engine::RoomDef& r, double x, double y, double xscale, double yscale, double index);
// A camera trigger of w by h pixels; index -1 is a trigger without creation code.
void trigger(engine::RoomDef& r, double x, double y, double w, double h, double index);

// Families placed from tables: a row per instance, its settings as fields.
struct VoidRow {
  double x, y, type, dir, spd, scale, period, t;
  double killX, killY;  // the killer marker where the stream leaves the way
};
struct PlatformRow {
  double x, y, dir, spd, period, big;
  double killX, killY;
};
struct WheelRow {
  double x, y, num, big, dt, radius, depth;  // depth 0: the object's own
};
enum class Orbs { circle, line, expanding };
struct OrbRow {
  Orbs kind;
  double x, y, num, size, dt, radius, offset;
};
void placeVoids(engine::RoomDef& r, std::initializer_list<VoidRow> rows);
void placePlatformStreams(engine::RoomDef& r, std::initializer_list<PlatformRow> rows);
void placeWheels(engine::RoomDef& r, std::initializer_list<WheelRow> rows);
void placeOrbBlocks(engine::RoomDef& r, std::initializer_list<OrbRow> rows);

// The small cluster of platform pieces left at their defaults out of sight near
// the left edge: a wheel, four arrows 32 px apart, a spawner whose killer 32 px
// on takes each platform before it is drawn, and a path platform on no arrow.
void platformCluster(engine::RoomDef& r, double x, double y);
// A closed track of path platforms: an arrow on each corner, given in riding
// order, heading straight or diagonally for the next one, and a platform of
// speed `spd` set on each corner marked for one.
struct Corner {
  double x, y;
  bool platform;
};
void placeTrack(engine::RoomDef& r, std::initializer_list<Corner> corners, double spd);
// Still dark voids one cell (32 px) large, n of them in a line of cells from
// the cell at x, y, one every dx, dy pixels: a lining the Kid must keep off.
enum class Shape { square, diamond, circle, triangleUp, triangleDown };
void voidLine(engine::RoomDef& r, Shape shape, double x, double y, int n, double dx, double dy);
// Void blocks, one a cell, filling w by h pixels from x, y: a wall or floor
// that shows itself only near the Kid or where he shoots.
void voidBlocks(engine::RoomDef& r, double x, double y, double w, double h);
// A propeller block two cells square centred at x, y; propeller() gives it its
// own wind area, a strip as wide as the block from the block's back, `length`
// pixels the way it blows (the block's 64 included).
enum class Wind { up, down, left, right };
engine::Placement& propellerBlock(engine::RoomDef& r, Wind dir, double x, double y);
void propeller(engine::RoomDef& r, Wind dir, double x, double y, double length);
// A wind area of w by h pixels from x, y; one that meets no propeller block
// removes itself at room start.
void windArea(engine::RoomDef& r, double x, double y, double w, double h);
// A snake head left at its create values beside one marker of each kind and an end.
void straySnake(engine::RoomDef& r, double x, double y);

// An instance of a kind that another part of the game defines, placed by its
// name; nothing is placed while that kind is not in the game.
engine::Placement* placeNamed(engine::RoomDef& r, std::string_view object, double x, double y);

}  // namespace finalstage
