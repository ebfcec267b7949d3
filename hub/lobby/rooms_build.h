#pragma once
// Building blocks of the hotel rooms. Every visible surface is a tile of one
// plain sheet tinted to the floor's palette: solids get a face tile over a
// shadowed block, walls get their wallpaper, trims and furniture as tiles far
// behind, so each floor has its own colours.
#include <initializer_list>
#include <string>

#include "engine/engine.h"

class objMirvoNPC;

namespace hubroom {

constexpr int rgb(int r, int g, int b) { return b * 65536 + g * 256 + r; }

// A floor's palette.
struct Look {
  int wall, stripe, wainscot, trim, face, faceEdge, carpet;
};

// Depths of the painted layers: wall paint behind every shadow, furniture in front of it.
constexpr double kWallDepth = 900000, kFurnitureDepth = 50000, kFaceDepth = -100;

// Size, background colour and the hub view (400 by 304 shown at twice the size).
void hubRoom(engine::RoomDef& r, double w, double h, int background, bool followCamera = true);
// A tinted rectangle of the plain sheet.
void paint(engine::RoomDef& r, double x, double y, double w, double h, int colour, double depth = kWallDepth);
// A solid of kind `object` (16-pixel sprite) covering the rectangle, with its face.
void solid(engine::RoomDef& r, const Look& look, double x, double y, double w, double h, int object = -1);
// A jump-through platform with its face.
void platform(engine::RoomDef& r, const Look& look, double x, double y, double w);
// Wallpaper, wainscot and trim between the ceiling and the floor top, over [x0, x1).
void wall(engine::RoomDef& r, const Look& look, double x0, double x1, double ceiling, double floorTop);
// Furniture painted on the wall.
void window(engine::RoomDef& r, double x, double y, double w, double h, int frame, int glass);
void picture(engine::RoomDef& r, double x, double y, double w, double h, int frame, int canvas);
void lamp(engine::RoomDef& r, double x, double floorTop, int pole, int shade);
void plant(engine::RoomDef& r, double x, double floorTop, int pot, int leaves);
void sofa(engine::RoomDef& r, double x, double floorTop, double w, int colour);
void pillar(engine::RoomDef& r, double x, double ceiling, double floorTop, int colour);

// A talking character with generic sprites number `look` (1 to 16).
void npc(engine::RoomDef& r, double x, double floorTop, const char* name, int look,
         std::initializer_list<const char*> lines, double facing = 1, bool lockDir = false);

// The hub spawn, the floor set-up and the speed orb every floor has.
void basics(engine::RoomDef& r, double spawnX, double spawnY, double orbX, double floorTop);

}  // namespace hubroom
