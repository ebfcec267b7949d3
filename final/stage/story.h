#pragma once
// The villain's two scenes at the ends of the first two rooms: his lines, in
// order, and the room he sends the Kid to. The scene object copies a row into
// its dialogue list and room_to through the writer it registers here; the
// visual switch does the same with a look.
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

// Set once by the scene object; the rooms' placements call it as creation code.
using StorySceneWriter = void (*)(engine::Instance& scene, const StoryScene& row);
void setStorySceneWriter(StorySceneWriter w);

// Places the scene by name at (x, y) with the row as its creation code.
void placeStoryScene(engine::RoomDef& r, double x, double y, const StoryScene& row);

// The chase room's visual switches: a column 32 wide and 320 tall; one with a
// look gets that look as its creation code, through the writer the switch
// object registers, and one without keeps its own defaults.
using VisualSwitchWriter = void (*)(engine::Instance& visualSwitch, const Look& look);
void setVisualSwitchWriter(VisualSwitchWriter w);
void placeVisualSwitch(engine::RoomDef& r, double x, double y, const Look* look);

}  // namespace finalstage
