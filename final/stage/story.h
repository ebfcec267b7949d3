#pragma once
// The villain's two scenes at the ends of the first two rooms: his lines, in
// order, and the room he sends the Kid to. The scene object copies a row into
// its dialogue list and room_to through the writer it registers here.
#include <string>
#include <vector>

#include "engine/engine.h"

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

}  // namespace finalstage
