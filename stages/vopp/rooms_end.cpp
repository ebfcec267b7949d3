// The drawing stage's last rooms: the crossroads before the boss with the
// strip above it into the secret rooms, the boss, the three secret rooms and
// the end room with its stage-clear warp (legend in rooms_common.h).
#include "assets/ids/vopp.h"
#include "assets/rooms.h"
#include "frame/objects.h"
#include "gimmicks/field_refreshers.h"
#include "gimmicks/field_water.h"
#include "gimmicks/hazard_hpbar.h"
#include "gimmicks/hazard_triggers.h"
#include "gimmicks/objBlock.h"
#include "stageflow/objItems.h"
#include "stageflow/objWarpStageClear.h"
#include "stages/vopp/apples.h"
#include "stages/vopp/blocks.h"
#include "stages/vopp/boss.h"
#include "stages/vopp/controls.h"
#include "stages/vopp/pickups.h"
#include "stages/vopp/renderers.h"
#include "stages/vopp/rooms_common.h"
#include "stages/vopp/saves.h"
#include "stages/vopp/signs.h"
#include "stages/vopp/spawners.h"
#include "stages/vopp/warps.h"

using namespace engine;
using vopp::map;

namespace {
void warp(RoomDef& r, double x, double y, int to) {
  r.place<objVopp_Warp>(x, y, [to](objVopp_Warp& w) { w.roomTo = to; });
}
void water(RoomDef& r, double x, double y, double xs, double ys, double alpha) {
  Placement& p = r.place<objWater2>(x, y, [alpha](objWater2& w) { w.image_alpha = alpha; });
  p.xscale = xs;
  p.yscale = ys;
}
}  // namespace

// Eight save points before the boss's warp; climb to the top and jump out of
// the room over the middle for the secret rooms.
QLMR_ROOM(rVoppStage8) {
  vopp::stageRoom(r, {.startX = 160, .startY = 256, .music = sndVopp_mus1});
  map(r, {
             "#.......................#",  // 0
             "#.......................#",
             "#.......................#",
             "#..................##...#",
             "#....##.....##..........#",
             "#.......................#",  // 5
             "#......................##",
             "#........................",
             "...SSSSSS.......SS.......",
             "...######.......#######..",
             "..........#####..........",  // 10
             ".........................",
             "##.......................",
             ".........................",
             "..###....................",
             ".........................",  // 15
             ".........................",
             ".........................",
             "#########################",
         });
  warp(r, 387, 290, rVoppBoss);
  Placement& strip = r.place<objVopp_Warp>(224, -28, [](objVopp_Warp& w) { w.roomTo = rVoppSecret1; });
  strip.xscale = 384.0 / 26;
}

// The boss trembles at the top; its apples fill the room while the Kid takes
// the one eraser pick-up at a time and throws it up at it from the ledges.
// Bounce blocks end each ledge, so the third phase's walking spikes turn there.
QLMR_ROOM(rVoppBoss) {
  vopp::stageRoom(r, {.startX = 128, .startY = 544, .music = sndVopp_mus3});
  // The top row and the two blocks under its ends lie behind the boss and the warp.
  auto behind = [](objVopp_block& b) { b.depth = 1; };
  for (double x = 0; x <= 768; x += 32) r.place<objVopp_block>(x, 0, behind);
  r.place<objVopp_block>(0, 32, behind);
  r.place<objVopp_block>(768, 32, behind);
  map(r, {
             ".........................",  // 0
             ".........................",
             "#.......................#",
             "#.......................#",
             "#.......................#",
             "#.......................#",  // 5
             "#..^................#####",
             "#B####B...........B####B#",
             "#.......................#",
             "#..........^^^..........#",
             "#........B#####B........#",  // 10
             "#B##B...............B####",
             "#.......................#",
             "#....^^^.........^^^....#",
             "#..B#####B.....B#####B..#",
             "#.......................#",  // 15
             "#.......B###.###B.......#",
             "#B.....................B#",
             "#########################",
         });
  r.place<objVopp_SpikeUp>(736, 160, [](objVopp_SpikeUp& s) { s.pos = -32; });
  vopp::eraserPickUp(r, 400, 528);
  r.place<objVopp_Boss>(400, 112, [](objVopp_Boss& b) {
    auto* bar = instance_create<objHPbar>(16, 16);
    b.a = bar->id;
    bar->bossHP = b.bossHP;
    bar->maxscale = 768;
    bar->maxHP = b.bossHP;
  });
  r.place<objVopp_BossAttack>(96, -32);
  warp(r, 387, -48, rVoppEnd);
}

QLMR_ROOM(rVoppSecret1) {
  vopp::stageRoom(r, {.startX = 224, .startY = 256, .music = sndVopp_mus1});
  map(r, {
             "###############..........",  // 0
             "#.......................#",
             "#.......................#",
             "#.......................#",
             "#.......................#",
             "#.................#######",  // 5
             "#.......................#",
             "#...........#####.......#",
             "#.......................#",
             "#..########.............#",
             "#.......................#",  // 10
             "#.......................#",
             "#.......................#",
             "#.......................#",
             "#.......................#",
             "#.......................#",  // 15
             "#.......................#",
             "#.......................#",
             "#########################",
         });
  r.place<objVopp_TextAss>(400, 64, [](objVopp_TextAss& t) { t.text = "Hold S to return"; });
  warp(r, 718, 130, rVoppSecret2);
  r.place<objVopp_YahYeet>(-64, -64);
}

// A fall down a tall shaft while up spikes rise from the bottom of the view;
// the whole bottom of the room is the warp on.
QLMR_ROOM(rVoppSecret2) {
  vopp::stageRoom(r, {.height = 6080,
                      .startX = 384,
                      .startY = 704,
                      .music = sndVopp_mus2,
                      .controls = false,
                      .renderers = false,
                      .secretLook = true});
  Placement& bottom = r.place<objVopp_Warp>(32, 5408, [](objVopp_Warp& w) { w.roomTo = rVoppSecret3; });
  bottom.xscale = 736.0 / 26;
  bottom.yscale = 603.0 / 27;
  r.place<objVopp_SecretRoom>(0, -96);
  r.place<objVopp_Uppies>(640, -128);
  r.place<objVopp_Save>(384, 704);
  r.place<objVopp_YahYeet>(-64, -64);
  // Stopping every sound leaves the music state as it was: entered with the
  // secret music already current (a restart here), the room stays silent.
  r.place<objSmoothCamera>(384, 704, [](objSmoothCamera&) { sound_stop_all(); });
}

// The climb back up in the dark look: dodge the launcher on the start floor,
// touch the joke for the spike rain and its falling erasers, and take the
// secret on the top left beside the warp back. The way up past the spiked
// shelf is erased: one eraser clears its first spike to stand on. Eased: the
// lone block under the warp's shelf stands three tiles further left (it was
// at x 320), so the climb from the secret's ledge to the shelf is one jump.
// The five blocks over the start floor's spikes stand one row lower than
// their row 33 (same count), so one jump from the floor reaches them.
QLMR_ROOM(rVoppSecret3) {
  vopp::stageRoom(r, {.height = 1216,
                      .startX = 96,
                      .startY = 1120,
                      .music = sndVopp_mus2,
                      .renderers = false,
                      .secretLook = true});
  r.place<objVopp_SecretRoom>(0, -96);
  // The trollface border: a row at y 512 and a short column at x 160.
  for (double x = 128; x < 768; x += 32) {
    TileDef t;
    t.background = bgVopp_trollface;
    t.x = x;
    t.y = 512;
    r.tiles.push_back(t);
  }
  for (double y = 608; y < 704; y += 32) {
    TileDef t;
    t.background = bgVopp_trollface;
    t.x = 160;
    t.y = y;
    r.tiles.push_back(t);
  }
  map(r, {
             "#########.###############",  // 0
             "##.....................##",
             "##.....................##",
             "#####..................##",
             "##.....................##",
             "##.....................##",  // 5
             "##.....#...............##",
             "##.....................##",
             "####...................##",
             "##.............##......##",
             "##.....................##",  // 10
             "##....^^^^.............##",
             "##....###################",
             "##.....................##",
             "##.....................##",
             "##..........^^.........##",  // 15
             "###################....##",
             "##........vvv..........##",
             "##................##...##",
             "##.##.......##.........##",
             "##.....................##",  // 20
             "##......^^^^...........##",
             "##....###################",
             "##>....................##",
             "##>....................##",
             "##....##............##.##",  // 25
             "##.....................##",
             "##............^^^......##",
             "###################....##",
             "##..........L.........<##",
             "##.....................##",  // 30
             "##..........###........##",
             "##...............##....##",
             "##.....................##",
             "##...#####.............##",
             "##.S...^^..............##",  // 35
             "##########www..........##",
             "..#######################",
         });
  r.place<objVopp_block>(288, 0, [](objVopp_block&) {
    with<objVopp_Rainbow>([](objVopp_Rainbow& b) { b.instance_destroy(); });
  });
  for (double y = 1024; y <= 1152; y += 32)
    r.place<objVopp_Apple>(624, y, [](objVopp_Apple& a) {
      a.hspeed = random_range(1, 4);
      a.y += 4;
      a.bounce = 1;
    });
  for (auto [x, y] : {std::pair{336.0, 440.0}, {464.0, 440.0}, {656.0, 344.0}, {240.0, 680.0}}) vopp::eraserPickUp(r, x, y);
  for (double x : {192.0, 384.0}) {
    Placement& t = r.place<objFreeTrigger>(x, 480);
    t.xscale = 6;
  }
  r.place<objVopp_Joke>(544, 480);
  r.place<objVopp_YoMamaJoke>(192, 352);
  r.place<objVopp_Lefties>(576, 1120);
  r.place<objShootRefresherR>(416, 1056, [](objShootRefresherR& s) { s.depth = -2140000000; });
  water(r, 608, 1024, 6, 6, 0.3);
  warp(r, 80, 64, rVoppStage8);
  r.place<objVopp_YahYeet>(-64, -64);
  r.place<objVashmereSecretItem>(64, 240, [](objVashmereSecretItem& s) { s.itemID = 16; });
  r.place<objSmoothCamera>(96, 1120);
}

// Ink without end and water to swim in: the stage-clear warp at the top right.
QLMR_ROOM(rVoppEnd) {
  vopp::stageRoom(r, {.startX = 64, .startY = 64, .music = sndVopp_mus1, .walls = 0, .ink = 69420});
  map(r, {
             "#########################",  // 0
             "#.......................#",
             "#.......................#",
             "#.#.....................#",
             "#.......................#",
             "#.......................#",  // 5
             "#.......................#",
             "#.......................#",
             "#.......................#",
             "#.......................#",
             "#.......................#",  // 10
             "#.......................#",
             "#.......................#",
             "#.......................#",
             "#.......................#",
             "#.......................#",  // 15
             "#.......................#",
             "#########################",
             "#########################",
         });
  for (double y = 192; y <= 432; y += 48)
    for (double x = 192; x <= 576; x += 48) vopp::inkPickUp(r, x, y);
  r.place<objVopp_DrawTrigger>(384, 512);
  r.place<objVopp_Save>(96, 64);
  water(r, 64, 64, 21, 16, 0.3);
  r.place<objWarpStageClear>(704, 64, [](objWarpStageClear& w) { w.sprite_index = sprVopp_Warp; });
}
