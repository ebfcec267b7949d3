// The stage's two closing rooms: the cactus trap under the lower pipe and the
// worm's den behind the upper one. Both are built exactly as they stand.
#include "assets/ids/tallimor.h"
#include "frame/objPlayMusic.h"
#include "gimmicks/block_simple.h"
#include "gimmicks/objBlock.h"
#include "player/objPlayer.h"
#include "stageflow/objSave.h"
#include "stages/tallimor/boss.h"
#include "stages/tallimor/camera.h"
#include "stages/tallimor/light.h"
#include "stages/tallimor/pipes.h"
#include "stages/tallimor/rooms_look.h"

using namespace engine;

// A closed box with one hole in the lid; the Kid drops through it onto the cactus.
QLMR_ROOM(rTallimorCactus) {
  tallimor::screenRoom(r, 800, 608, tallimor::rgb(128, 255, 255));
  r.backgrounds[0].visible = true;
  r.grid(
      {
          "############.############",
          "#.......................#",
          "#.......................#",
          "#.......................#",
          "#.......................#",
          "#.......................#",
          "#.......................#",
          "#.......................#",
          "#.......................#",
          "#.......................#",
          "#.......................#",
          "#.......................#",
          "#.......................#",
          "#.......................#",
          "#.......................#",
          "#.......................#",
          "#.......................#",
          "#.......................#",
          "#########################",
      },
      {{'#', objBlock::kIndex}});
  r.place<objPlayerStart>(384, 0);
  Placement& cactus = r.place<objTallimorCactus>(128, 64);
  cactus.xscale = 16;
  cactus.yscale = 16;
  r.place<objPlayMusic>(0, 0, [](objPlayMusic& m) { m.BGM = musTallimorOverworld; });
  r.place<objTallimorColorOverlay>(32, 32, [](objTallimorColorOverlay& o) { o.color = 65535; });
  tallimor::tileBlocks(r, bgTallimorTilesDesert);
}

QLMR_ROOM(rTallimorBoss) {
  tallimor::screenRoom(r, 800, 608, 0);
  r.show_colour = false;
  r.backgrounds[0].visible = true;
  r.backgrounds[0].index = bgTallimorCorrupt;
  r.backgrounds[0].htiled = r.backgrounds[0].vtiled = true;
  auto scaled = [](auto& p, double xs, double ys) {
    p.xscale = xs;
    p.yscale = ys;
  };
  scaled(r.place<objBlock>(0, 480), 25, 4);
  // The side walls reach far above the room, so the worm burrows through them.
  for (double wx : {0.0, 672.0}) {
    scaled(r.place<objBlock>(wx, -608), 4, 34);
    scaled(r.place<objTallimorWall>(wx, -608), 4, 34);
  }
  scaled(r.place<objBlock>(128, -32), 17, 1);
  for (double py : {96.0, 224.0, 352.0})
    for (double px : {192.0, 224.0, 288.0, 320.0, 448.0, 480.0, 544.0, 576.0}) r.place<objMovingPlatform>(px, py);
  r.place<objPlayerStart>(192, 448);
  r.place<objSave>(256, 448);
  r.place<objTallimorTransitionCamera>(0, 0, [](objTallimorTransitionCamera& c) { c.followPlayer = 1; });
  r.place<objTallimorColorOverlay>(160, 160, [](objTallimorColorOverlay& o) { o.color = 8388736; });
  r.place<objTallimorColorOverlay>(160, 176, [](objTallimorColorOverlay& o) { o.color = 0; });
  r.place<objTallimorLight>(0, 0);
  r.place<objTallimorOrb>(384, 288);
  // Hidden in the floor until the fight is won.
  r.place<objTallimorPipeWarp>(368, 416, [](objTallimorPipeWarp& w) {
    w.y += 96;
    if (Instance* b = find_instance(w.a)) b->y += 96;
  });
  // Drawn over the Kid and the sunken pipe.
  tallimor::tileBlocks(r, bgTallimorTilesCorruptedBlocks, -20);
}
