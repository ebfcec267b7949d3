// Tower of Coins, the fifth star stage: one 7000 by 5000 room climbed through
// nine camera areas, from the bottom corridor (areas 1 to 3) up the lava
// shaft (4), across the wide hall and its side column (5, 6), the walled
// screen (7) and the screen above it (8), to the long top corridor (9) whose
// floor and ceiling lava close in towards the crystal star at its left end.
#include "engine/engine.h"
#include "frame/globals.h"
#include "frame/objPlayMusic.h"
#include "gimmicks/hazard_triggers.h"
#include "player/objPlayer.h"
#include "stageflow/objItems.h"
#include "stageflow/objSave.h"
#include "stageflow/objWarpStageClear.h"
#include "stages/tulmo/enemies.h"
#include "stages/tulmo/lava.h"
#include "stages/tulmo/switch.h"
#include "stages/tulmo/theme.h"
#include "stages/tulmo/traps.h"
#include "stages/tulmo/walls.h"
#include "star/background.h"
#include "star/camera.h"
#include "star/renderer.h"
#include "star/room_kit.h"
#include "star/shadow_spikes.h"
#include "star/tints5.h"

using namespace engine;
using namespace starroom;

namespace {

void rect(RoomDef& r, double x1, double y1, double x2, double y2, double index) {
  trigger(r, x1, y1, (x2 - x1) / 32, (y2 - y1) / 32, index);
}
template <class T>
void wall(RoomDef& r, double x, double y, double xs, double ys) {
  scaled<T>(r, x, y, xs, ys, [](T& w) { w.depth = 10; });
}

void cameraAreas(RoomDef& r) {
  area(r, 4000, 4000, 75, 1, 1, 0, 19);
  area(r, 4560, 4000, 26.5, 1, 2, 0, 19);
  area(r, 5600, 4000, 25, 1, 3, 0, 19);
  area(r, 5600, 1472, 1, 79, 4, 25, 0);
  area(r, 3536, 2704, 65, 1, 5, 0, 40);
  area(r, 3536, 1728, 1, 42.5, 6, 25, 0);
  area(r, 4192, 1728, 25, 1, 7, 0, 19);
  area(r, 4512, 736, 25, 1, 8, 0, 19);
  area(r, 352, 224, 147, 1, 9, 0, 19);
  rect(r, 3968, 4256, 4192, 4352, 1);  // the start and its save
  rect(r, 4864, 1344, 4960, 1376, -1);  // the passage between areas 7 and 8 follows the Kid
  rect(r, 4864, 1696, 4960, 1728, -1);
  rect(r, 4928, 512, 5024, 576, 9);
}

// ---- Area 1: the bottom corridor and the first theme switch --------------------------------
void bottom(RoomDef& r) {
  block(r, 3936, 4352, 2464, 256);  // floor
  block(r, 3936, 4000, 32, 352);    // the corridor's left end
  block(r, 3968, 4000, 2432, 64);   // ceiling
  r.place<objPlayerStart>(4000, 4320);
  save(r, 4128, 4320);
  r.place<objTulmoSwitchState>(4352, 4288);
  wall<objTulmoLavaWall_H>(r, 4512, 4320, 3, 1);
  wall<objTulmoIceWall_H>(r, 4704, 4192, 1, 5);
  row<objMirvoShadowSpikeU>(r, 4864, 4320, 3);
  wall<objTulmoLavaWall_H>(r, 5088, 4320, 4, 1);
  r.place<objTulmoSwitchState>(5312, 4288, [](objTulmoSwitchState& s) { s.changeOnce = 1; });
  wall<objTulmoIceWall_H>(r, 5472, 4064, 1, 6);
  // The tint's own screen: the engine keeps it awake wherever the view is.
  r.place<objTulmoStarStageBackground2>(4128, 1728, [](objTulmoStarStageBackground2& b) {
    b.image_xscale = 25;
    b.image_yscale = 19;
  });
}

// ---- Area 9: the top corridor between its two lavas ---------------------------------------
void top(RoomDef& r) {
  r.place<objTulmoFinalSegment_Top>(352, 768, [](objTulmoFinalSegment_Top& s) {
    s.depth = -5;
    s.xScale = 125;
    s.trg = 2;
    s.starStageC = 1;
  }).xscale = 125;
  r.place<objTulmoFinalSegment_Depth>(352, 800, [](objTulmoFinalSegment_Depth& s) {
    s.image_yscale = 19;
    s.depth = -5;
    s.trg = 2;
    s.starStageC = 1;
  }).xscale = 125;
  auto& ceiling = r.place<objTulmoFinalSegment_Top>(352, 288, [](objTulmoFinalSegment_Top& s) {
    s.xScale = 125;
    s.depth = -5;
    s.trg = 2;
    s.starStageB = 1;
  });
  ceiling.xscale = 125;
  ceiling.yscale = -1;
  auto& body = r.place<objTulmoFinalSegment_Depth>(352, 256, [](objTulmoFinalSegment_Depth& s) {
    s.image_yscale = 19;
    s.y -= 32 * s.image_yscale;  // the body hangs above its surface
    s.ystart = s.y;
    s.depth = -5;
    s.trg = 2;
    s.starStageB = 1;
  });
  body.xscale = 125;
  body.yscale = -1;
  r.place<objFreeTrigger>(4304, 496, [](objFreeTrigger& t) { t.trg = 2; });
  for (double x = 480; x <= 4800; x += 320) block(r, x, 640, 96, 32);
  block(r, 4800, 576, 256, 256);
  r.place<objMirvoCrystalStar>(512, 576, [](objMirvoCrystalStar& s) { s.starNum = 4; });
  r.place<objWarpStageClear>(400, 592);
}

}  // namespace

QLMR_ROOM(rStarLevel5) {
  frame(r, 7000, 5000);
  r.views[0].hborder = 400;
  r.views[0].vborder = 304;
  r.place<objMirvoStarStageBG>(0, 0, [](objMirvoStarStageBG& b) {
    b.base_col_hsv = {0.525, 0.55, 1};
    b.hue_increment = -0.02;
    b.sat_increment = -0.13;
    b.val_increment = 0;
  });
  renderer(r, sprStarLevel5BlockTexture, 0.25, -0.25);
  r.place<objStarCamera>(32, 0);
  r.place<objPlayMusic>(32, 32, [](objPlayMusic& m) { m.BGM = musStarStage5; });
  cameraAreas(r);
  bottom(r);
  top(r);
  // Always the fire theme on entry; the walls and lava take it without a burst.
  r.creation_code = [] {
    global.trigger[0] = 0;
    global.trigger[1] = 0;
    global.theme = 0;
    scrTulmoObjectEventUser(objTulmoEnemy_1::kIndex, 0);
    scrTulmoObjectEventUser(objTulmoEnemy_2::kIndex, 0);
    scrTulmoObjectEventUser(objTulmoLavaWall_H::kIndex, 2);
    scrTulmoObjectEventUser(objTulmoIceWall_H::kIndex, 2);
    scrTulmoObjectEventUser(objTulmoLavaWall_V::kIndex, 2);
    scrTulmoObjectEventUser(objTulmoIceWall_V::kIndex, 2);
    scrTulmoObjectEventUser(objTulmoVineR::kIndex, 0);
    scrTulmoObjectEventUser(objTulmoVineL::kIndex, 0);
    scrTulmoObjectEventUser(objTulmoFinalSegment_Top::kIndex, 0);
    scrTulmoObjectEventUser(objTulmoFinalSegment_Depth::kIndex, 0);
    with<objTulmoStarStageBackground>([](objTulmoStarStageBackground& b) { b.alpha = 0.4; });
  };
}
