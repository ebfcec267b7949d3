#pragma once
// The villain's two scenes at the ends of the first two rooms: his lines, in
// order, and the room he sends the Kid to, set on the scene as its creation
// code; the visual switch takes a look the same way.
#include <string>
#include <vector>

#include "engine/engine.h"
#include "final/stage/stage_kit.h"

namespace finalstage {

struct StoryScene {
  std::vector<std::string> lines;
  int room_to;
};

const StoryScene& climbScene();
const StoryScene& detourScene();

// Places the scene at (x, y) with the row as its creation code.
void placeStoryScene(engine::RoomDef& r, double x, double y, const StoryScene& row);

// The chase room's visual switches: a column 32 wide and 320 tall; one with a
// look gets that look as its creation code, and one without keeps its own
// defaults.
void placeVisualSwitch(engine::RoomDef& r, double x, double y, const Look* look);

}  // namespace finalstage
