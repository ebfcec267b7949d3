// The bouncy-ball stage's last three rooms: the shaft full of balls, the
// tower climbed under the spotlight, and the ball-filled hall whose shaft
// melts the picture and ends the stage.
#include "frame/objects.h"
#include "player/objPlayer.h"
#include "stageflow/objSave.h"
#include "stageflow/objWarpStageClear.h"
#include "stageflow/objWarps.h"
#include "stages/stage_map.h"
#include "stages/wexa/balls.h"
#include "stages/wexa/flow.h"
#include "stages/wexa/room_look.h"
#include "stages/wexa/scenery.h"

using namespace engine;
using wexa::Camera;
using wexa::Spikes;

// A shaft of balls straight up from the start: the Kid rides it the whole way,
// steering round the spiked stones in it, out of the top.
QLMR_ROOM(rWexa_FurryPorn) {
  wexa::stageRoom(r, 800, 1216, Camera::smooth);
  wexa::map(r, {
      "=========oooooooo========",  //  0
      "=========oooooooo========",  //  1
      "#########oooooooo========",  //  2
      "#########oooooooo========",  //  3
      "=========oooooooo########",  //  4
      "=========oooooooo########",  //  5
      "=========oo^^oooo########",  //  6
      "=========oo==oooo########",  //  7
      "#########oovvoooo========",  //  8
      "#########oooooooo========",  //  9
      "#########oooooooo========",  // 10
      "#########oooooooo========",  // 11
      "=========oooo^^oo########",  // 12
      "=========oooo==oo########",  // 13
      "=========oooovvoo########",  // 14
      "=========oooooooo########",  // 15
      "#########oooooooo========",  // 16
      "#########oooooooo========",  // 17
      "#########o^^ooooo========",  // 18
      "#########o==ooooo========",  // 19
      "=========ovvooooo########",  // 20
      "=========oooooooo########",  // 21
      "=========oooooooo########",  // 22
      "=========oooooooo########",  // 23
      "#########oooo^^oo========",  // 24
      "#########oooo==oo========",  // 25
      "#########oooovvoo========",  // 26
      "#########oooooooo========",  // 27
      "=========oooooooo########",  // 28
      "=========oooooooo########",  // 29
      "=========oo^^oooo########",  // 30
      "=========oo==oooo########",  // 31
      "#########oovvoooo========",  // 32
      "#########oooooooo========",  // 33
      "#########oooooooo========",  // 34
      "#########oooooooo========",  // 35
      "========ooooooooo########",  // 36
      "========ooooooooo########",  // 37
  }, Spikes::plain, Spikes::tower);
  r.place<objPlayerStart>(384, 1184);
  r.place<objWexa_Spotlight>(384, 1184);
  stagemap::scaled<objOutsideRoomChanger>(r, 320, -36, 5, 1, [](objOutsideRoomChanger& c) { c.roomTo = rWexa_Tower; });
}
