// The dream's frame rooms: the bedroom where the Kid falls asleep, the clock
// fight and the bedroom again where he wakes.
#include "assets/ids/dream.h"
#include "assets/rooms.h"
#include "frame/objPlayMusic.h"
#include "frame/objects.h"
#include "frame/scripts.h"
#include "gimmicks/objBlock.h"
#include "player/objPlayer.h"
#include "stageflow/objWarps.h"
#include "stages/dream/clock.h"
#include "stages/dream/intro.h"
#include "stages/dream/outro.h"
#include "stages/dream/room_look.h"

using namespace engine;
using namespace dream;

namespace {
// The bedroom: a floor at y 512 with the door on the left and the bed on the right.
const std::vector<std::string> kBedroom = {
    "#########################",  //
    "#.......................#",  //
    "#.......................#",  //
    "#.......................#",  //
    "#.......................#",  //
    "#.......................#",  //
    "#.......................#",  //
    "#.......................#",  //
    "#.......................#",  //
    "#.......................#",  //
    "#.......................#",  //
    "#.......................#",  //
    "#.......................#",  //
    "#.......................#",  //
    "#.......................#",  //
    "#.......................#",  //
    "#########################",  //
    "#########################",  //
    "#########################",  //
};

// The bed, the door and the lamp of both bedroom scenes.
void bedroomSet(RoomDef& r) {
  r.place<obCollab_DurbiBed>(704, 480);
  r.place<objCollab_DurbiCollabDoor>(288, 416);
  Placement& lamp = r.place<objCollab_LampLight>(685, 425);
  lamp.xscale = 0.875;
  lamp.yscale = 0.825;
}
}  // namespace

QLMR_ROOM(rCollab_DreamIntro) {
  dreamRoom(r, Section::Bedroom, kBedroom);
  r.views[0].object = objSmoothCamera::kIndex;  // from step 871 the view glides after the Kid
  r.place<objPlayerStart>(364, 368);
  r.place<objCollab_IntroCutsceneSpawner>(364, 368);  // on the start: the scene begins at once
  bedroomSet(r);
  r.place<objCollab_NightLight>(-320, -240);
  r.place<obj_intro_alarm_small>(696, 472);
  r.place<objPlayMusic>(-4, 4, [](objPlayMusic& m) { m.BGM = musCollab_Crickets; });
}

QLMR_ROOM(rMokebboCollab_boss) {
  dreamRoom(r, Section::Clock, {
                                   ".........................",  //
                                   ".........................",  //
                                   ".........................",  //
                                   ".........................",  //
                                   ".........................",  //
                                   ".........................",  //
                                   ".........................",  //
                                   ".........................",  //
                                   ".........................",  //
                                   ".........................",  //
                                   ".........................",  //
                                   ".........................",  //
                                   ".........................",  //
                                   ".........................",  //
                                   ".........................",  //
                                   ".........................",  //
                                   "#########################",  // the floor along y 512
                               });
  r.views[0].hborder = 32;
  r.views[0].vborder = 32;
  BackgroundDef& trees = r.backgrounds[1];
  trees.visible = true;
  trees.index = bg_ending_tree_kebbo;
  trees.y = 112;
  trees.vtiled = false;
  // Walls just beyond each side.
  for (double wx : {-32.0, 800.0}) {
    Placement& w = r.place<objBlock>(wx, 0);
    w.yscale = 19;
  }
  r.place<obj_ending_clock>(400, 384, [](obj_ending_clock& c) { c.depth = 1000001; });  // behind all but its own parts
  r.place<objPlayerStart>(0, 480);
  r.place<objBatwingL>(288, 384);
  r.place<objBatwingR>(512, 384);
  r.place<obj_ending_cam>(96, 192);
  r.creation_code = [] {
    // Left over from an earlier attempt: the alarm, the roar and the boss music.
    audio_stop_sound(snd_ending_alarm_kebbo);
    audio_stop_sound(snd_ending_roar_kebbo);
    scrStopMusic();
  };
}

QLMR_ROOM(rMokebboCollab_DreamOutro) {
  dreamRoom(r, Section::Bedroom, kBedroom);
  // Only the bed, eight times enlarged; the view's target never comes.
  ViewDef& v = r.views[0];
  v.xview = 684;
  v.yview = 440;
  v.wview = 100;
  v.hview = 76;
  v.object = objSmoothCamera::kIndex;
  r.place<obj_ending_kid_laying>(720, 480);
  r.place<obj_ending_alarm_small>(696, 472);
  bedroomSet(r);
  r.place<objCollab_IntroCutsceneSpawner>(364, 368);  // inert: no Kid here
  r.place<objPlayMusic>(0, 0);                         // no track: the room changes no music
  r.place<objWarp>(384, 576, [](objWarp& w) { w.roomTo = rMokebboCollab_boss; });  // under the floor, never reached
  r.creation_code = [] {
    audio_stop_sound(musEnding_bossmusic_kebbo);
    with<objPlayer>([](objPlayer& p) { p.instance_destroy(); });
  };
}
