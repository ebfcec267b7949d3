// The rainbow-boss stage's rooms. The boss room is given whole: the arrival
// marker on the Kid's start, the boss over the floor spike, a floor fifteen
// blocks wide and a wall column beyond each side edge; nothing else. Its
// tiles only dress the floor (the blocks themselves are invisible).
#include "frame/objPlayMusic.h"
#include "gimmicks/objBlock.h"
#include "player/objPlayer.h"
#include "stages/bunto/rainbow_boss.h"
#include "stages/bunto/stage_flow.h"

using namespace engine;

namespace {

void buntoLook(RoomDef& r, double w, double h, int backdrop) {
  r.width = w;
  r.height = h;
  r.speed = 50;
  r.persistent = false;
  r.views_enabled = true;
  r.views[0].visible = true;
  r.views[0].xview = 0;
  r.views[0].yview = 0;
  r.views[0].wview = 800;
  r.views[0].hview = 608;
  r.views[0].wport = 800;
  r.views[0].hport = 608;
  r.backgrounds[0].visible = true;
  r.backgrounds[0].index = backdrop;
}

// A 32-pixel tile of a sheet over every cell of a block's box.
void tileOver(RoomDef& r, const Placement& p, int sheet) {
  for (double y = 0; y < 32 * p.yscale; y += 32)
    for (double x = 0; x < 32 * p.xscale; x += 32) {
      TileDef t;
      t.background = sheet;
      t.x = p.x + x;
      t.y = p.y + y;
      t.depth = 1000000;
      r.tiles.push_back(t);
    }
}

Placement& scaledBlock(RoomDef& r, double x, double y, double xs, double ys) {
  Placement& p = r.place<objBlock>(x, y);
  p.xscale = xs;
  p.yscale = ys;
  return p;
}

}  // namespace

QLMR_ROOM(rBuntoStageBoss) {
  buntoLook(r, 800, 608, bBuntoStageBoss);
  r.place<objBunto_ColoredWarpBroken>(384, 320, [](objBunto_ColoredWarpBroken& m) { m.image_index = 4; });
  r.place<objPlayMusic>(32, 32, [](objPlayMusic& m) { m.BGM = musBunto_X7Boss; });
  r.place<objPlayerStart>(384, 320);
  r.place<objBunto_Yuyuko>(400, 160);
  // Straight under the boss: its top centre (400, 480) is right below the boss's origin.
  r.place<objBunto_ShootingSpike>(384, 480);
  tileOver(r, scaledBlock(r, 160, 512, 15, 1), bBunto_TilePink);
  scaledBlock(r, -32, 0, 1, 19);
  scaledBlock(r, 800, 0, 1, 19);
}
