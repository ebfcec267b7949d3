#pragma once
// What every room of the drawing stage shares: its size, view and look, the
// player start, the music, the tool selector and controls with the room's
// stocks, the two renderers and the invisible side walls; and the map legend.
#include <string>
#include <vector>

#include "engine/engine.h"

namespace vopp {

struct RoomSpec {
  double width = 800, height = 608;
  double startX = 0, startY = 0;
  int music = -1;
  bool controls = true;   // the pencil and eraser controls
  bool renderers = true;  // the shadow and the rainbow's spawner
  bool secretLook = false;
  int walls = 1;  // 0 none, 1 objBlock, 2 objBetterBlock
  double ink = 0;
  bool inkSet = true;  // false: the draw control keeps its own create-event value
};

void stageRoom(engine::RoomDef& r, const RoomSpec& s);

// Legend: # block, B bounce block, ^ v < > spikes, S save, D draw trigger,
// a apple, c cherry, w plain wall block, L save blocker, F trigger area,
// x cherry that stays outside the room.
void map(engine::RoomDef& r, const std::vector<std::string>& rows, double ox = 0, double oy = 0);

void eraserPickUp(engine::RoomDef& r, double x, double y);
void inkPickUp(engine::RoomDef& r, double x, double y);

}  // namespace vopp
