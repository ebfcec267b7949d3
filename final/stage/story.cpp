/*
 * Supplies the villain's two dialogue rows and ties rows and looks to placed objects. The rows are
 * function-local statics, built on the first call and kept until the program ends. The placing
 * functions hand the engine a callback that holds only a pointer and reads the row or look when
 * the object is created, so that data must outlive the room definition; a temporary would not do.
 */
#include "final/stage/story.h"

#include "assets/rooms.h"
#include "final/scenes/villain.h"
#include "final/scenes/zones.h"
#include "final/stage/stage_kit.h"

using namespace engine;

namespace finalstage {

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
  // Adjacent literals with no comma between them join, so the 'competition' text split over two
  // source lines is one entry and the scene has eight lines.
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

void placeStoryScene(RoomDef& r, double x, double y, const StoryScene& row) {
  const StoryScene* s = &row;
  r.place<objMirvoFinalStageCutscene>(x, y, [s](objMirvoFinalStageCutscene& scene) {
    scene.setLines(s->lines);
    scene.room_to = s->room_to;
  });
}

void placeVisualSwitch(RoomDef& r, double x, double y, const Look* look) {
  Placement& p = r.place<objMirvoChangeStarStageVisuals>(x, y, [look](objMirvoChangeStarStageVisuals& v) {
    if (!look) return;
    v.blk_texture = look->texture;
    v.blk_col_r = look->outline[0];
    v.blk_col_g = look->outline[1];
    v.blk_col_b = look->outline[2];
    v.bg_target_hue = look->hue;
    v.bg_target_sat = look->sat;
    v.bg_target_val = look->val;
    v.bg_hue_incr = look->hueIncr;
    v.bg_sat_incr = look->satIncr;
    v.bg_val_incr = look->valIncr;
  });
  // The scale goes on the placement and not in the callback, so a switch without a look is 320
  // tall too: 32 times 10.
  p.yscale = 10;
}

}  // namespace finalstage
