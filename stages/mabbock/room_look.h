#pragma once
// What every room of the boat stage shares: the ice caverns' and the open
// sea's looks, the grid legend, and the few anchors placed the same way
// everywhere (water rows, carried-over exits, save points, keys over cages).
#include <string>
#include <vector>

#include "assets/ids/teku.h"
#include "engine/engine.h"
#include "stages/stage_map.h"

namespace mabbock {

using Map = std::vector<std::string>;

// One still screen in the caverns: backdrop tiled, blocks of the ice sheet.
void caveRoom(engine::RoomDef& r, int backdrop = -1);
// Lays a cavern grid: '#' and '=' ice (a run of one mark is one stretched
// block; '=' is a slab laid apart from the '#' it touches), ^ v < > ice spikes, i ! [ ] minis, j refresher,
// u U d R r L l jump spikes (up out/in, down out, right out/in, left out/in),
// V W vines of a cage (left, right), B the bonus room's shimmering block,
// s S t T the plain spikes (up, down, right, left).
void caveGrid(engine::RoomDef& r, const Map& map, int halfTiles = 0);
// A tile of the ice sheet on every '#' and '=' cell; the first `halfTiles` of
// them in reading order are drawn as their two halves, for the rooms whose
// front layer has more pieces than cells.
void iceTiles(engine::RoomDef& r, const Map& map, int halfTiles = 0);
// Back-layer tiles under the open cells of the given rows, for depth.
void backTiles(engine::RoomDef& r, int fromRow, int toRow, int fromCol, int toCol);

// A row of 25 surface segments at `surfaceY` and the stretched body below it,
// all with one setting; a still water when spd is 0.
void waterLevel(engine::RoomDef& r, double surfaceY, double bodyYScale, double trg = 0, double time = 0,
                double spd = 0, double dir = 0);
// The sea of the boat rooms: still surface segments every 32 pixels from x 0.
void seaLine(engine::RoomDef& r, int segments);

// An outside-room changer that carries the Kid over into `to`.
void edgeExit(engine::RoomDef& r, double x, double y, double xs, double ys, int to);
// A save point with its bullet blocker on the same cell.
void savePoint(engine::RoomDef& r, double x, double y);
void key(engine::RoomDef& r, double x, double y, double trg, double playsound = 1);
void cage(engine::RoomDef& r, double x, double y, double trg);
void music(engine::RoomDef& r, double x, double y, int bgm);

// The open sea: a boat room of `width` under a view of one screen.
void seaRoom(engine::RoomDef& r, double width, int backdrop);

}  // namespace mabbock
