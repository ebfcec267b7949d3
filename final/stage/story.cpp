#include "final/stage/story.h"

#include "final/stage/stage_kit.h"

using namespace engine;

namespace finalstage {

namespace {
StorySceneWriter writer = nullptr;
VisualSwitchWriter switchWriter = nullptr;
}

const StoryScene& climbScene() {
  static const StoryScene s{
      {"Well, well, well. I certainly didn't expect our paths to cross so soon.",
       "I'm sure you're eager to reach the end, but I'm afraid I can't allow you to be meddling in my plans.",
       "So how about you take this detour instead? I heard it has a lot of puzzly attractions!",
       "Until next time, Kid! That is, if you make it out in one piece."},
      rFinalStagePart2};
  return s;
}

const StoryScene& detourScene() {
  static const StoryScene s{
      {"Who is walking around- YOU AGAIN?! Look, Kid, I'm in the middle of something very important here.",
       "I understand that you have a 'competition' to win. However, I can assure you that you've already crossed "
       "the finish line.",
       "Oh, you want a reward? That's right, I did mention one on the flyer...",
       "Hmmm...",
       "Oh, I know! How about a one-way ticket to the 'Void of Chasers'!",
       "Living creatures never seem to come back from there, so I'd assume they must really love the place.",
       "Make sure to snap some photos along the way, and don't forget to send a postcard!",
       "Ciao~"},
      rFinalStageChase};
  return s;
}

void setStorySceneWriter(StorySceneWriter w) { writer = w; }

void placeStoryScene(RoomDef& r, double x, double y, const StoryScene& row) {
  Placement* p = placeNamed(r, "objMirvoFinalStageCutscene", x, y);
  if (!p) return;
  const StoryScene* s = &row;
  p->code = [s](Instance& scene) {
    if (writer) writer(scene, *s);
  };
}

void setVisualSwitchWriter(VisualSwitchWriter w) { switchWriter = w; }

void placeVisualSwitch(RoomDef& r, double x, double y, const Look* look) {
  Placement* p = placeNamed(r, "objMirvoChangeStarStageVisuals", x, y);
  if (!p) return;
  p->yscale = 10;
  if (look)
    p->code = [look](Instance& s) {
      if (switchWriter) switchWriter(s, *look);
    };
}

}  // namespace finalstage
