// The bouncy-ball stage's first three rooms: the intro screen climbed out of
// its top, the dark outside crossed screen by screen to its right edge, and the
// ball field whose fading exit leads on.
#include "gimmicks/field_refreshers.h"
#include "gimmicks/field_water.h"
#include "player/objPlayer.h"
#include "stageflow/objSave.h"
#include "stageflow/objWarps.h"
#include "stages/stage_map.h"
#include "stages/wexa/balls.h"
#include "stages/wexa/flow.h"
#include "stages/wexa/room_look.h"
#include "stages/wexa/scenery.h"

using namespace engine;
using wexa::Camera;
using wexa::Spikes;

// Along the spiked corridor on the balls, through the water to the second
// save, up the vine shaft on the right and back along the top to the ball
// column under the way out.
QLMR_ROOM(rWexa_Intro) {
  wexa::stageRoom(r, 800, 608, Camera::none);
  wexa::map(r, {
      //0         1         2
      //0123456789012345678901234
      "#####>...<###############",  //  0
      "#>...<[o]<.............<#",  //  1
      "#>>..<[o]<.............<#",  //  2
      "#>...<[o]<..............#",  //  3
      "#^^^^^^o....^^o.^^o.....r",  //  4
      "#====================l..r",  //  5
      "#>..vvvvvvvvv.vvvvvv.l..r",  //  6
      "#>..<...................#",  //  7
      "#>..<...................#",  //  8
      "#>..<...................#",  //  9
      "#.....................o.#",  // 10
      "###..o^^^o^^^...==o^^^###",  // 11
      "#####========..^#########",  // 12
      "=====#####=====#####=====",  // 13
      "#####=====#####=====#####",  // 14
      "=====#####=====#####=====",  // 15
      "#####=====#####=====#####",  // 16
      "=====#####=====#####=====",  // 17
      "#####=====#####=====#####",  // 18
  }, Spikes::plain);
  r.place<objPlayerStart>(32, 320);
  r.place<objWexa_Water3>(416, 368).xscale = 2.5;
  r.place<objWexa_Save>(96, 352);
  r.place<objWexa_Save>(496, 304);
  r.place<objSaveBlocker>(528, 304);
  r.place<objWexa_Spotlight>(32, 320);
  stagemap::scaled<objWarpAutosaveNext>(r, 175, -32, 3.9062, 1.0938);
}
