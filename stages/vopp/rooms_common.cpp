/*
 * Turns a room's spec and its text map into placements on the room definition. Each room calls
 * stageRoom first for the shared frame, then map for the ground, and adds its own instances by
 * coordinate.
 */
#include "stages/vopp/rooms_common.h"

#include "assets/ids/vopp.h"
#include "frame/objPlayMusic.h"
#include "frame/objects.h"
#include "gimmicks/hazard_cherries.h"
#include "gimmicks/hazard_triggers.h"
#include "gimmicks/objBetterBlock.h"
#include "gimmicks/objBlock.h"
#include "player/objPlayer.h"
#include "stageflow/objSave.h"
#include "stages/vopp/apples.h"
#include "stages/vopp/blocks.h"
#include "stages/vopp/controls.h"
#include "stages/vopp/pickups.h"
#include "stages/vopp/renderers.h"
#include "stages/vopp/saves.h"

using namespace engine;

namespace vopp {

namespace {
// Colours are packed with red in the lowest byte, then green, then blue.
constexpr int kSky = 128 + 255 * 256 + 255 * 65536;     // (128, 255, 255)
constexpr int kSecret = 220 + 78 * 256 + 102 * 65536;   // (220, 78, 102)
}  // namespace

void stageRoom(RoomDef& r, const RoomSpec& s) {
  r.width = s.width;
  r.height = s.height;
  r.speed = 50;
  r.views_enabled = true;
  ViewDef& v = r.views[0];
  v.visible = true;
  v.wview = v.wport = 800;
  v.hview = v.hport = 608;
  // Half the view's width, as the vertical border is half its height, so a followed object is kept
  // at the centre.
  v.hborder = 400;
  v.vborder = 304;
  if (s.secretLook) {
    r.colour = kSecret;
    // Only names the object to follow; the room has to place the camera itself.
    v.object = objSmoothCamera::kIndex;
  } else {
    r.colour = kSky;
    r.backgrounds[0].visible = true;
    r.backgrounds[0].index = bgVopp;
  }
  r.place<objPlayerStart>(s.startX, s.startY);
  r.place<objPlayMusic>(0, -64, [m = s.music](objPlayMusic& p) { p.BGM = m; });
  r.place<objVopp_Select>(32, -64);
  if (s.controls) {
    r.place<objVopp_EraserControl>(64, -64, [](objVopp_EraserControl& c) { c.amnt = 0; });
    if (s.inkSet)
      r.place<objVopp_DrawControl>(96, -64, [ink = s.ink](objVopp_DrawControl& c) { c.amnt = ink; });
    else
      r.place<objVopp_DrawControl>(96, -64);
  }
  if (s.renderers) {
    r.place<objVopp_Shadow>(128, -64);
    r.place<objVopp_EffectSpawner>(160, -64);
  }
  if (s.walls > 0) {
    int kind = s.walls == 2 ? objBetterBlock::kIndex : objBlock::kIndex;
    // The walls stand just outside both edges, stretched from one 32-pixel tile to the room's
    // height: 608 / 32 = 19.
    for (double x : {-32.0, s.width}) {
      Placement& p = r.place_index(kind, x, 0);
      p.yscale = s.height / 32;
    }
  }
}

void map(RoomDef& r, const std::vector<std::string>& rows, double ox, double oy) {
  // Pick-ups and warps have no letter, since many stand off the 32-pixel grid; rooms place them by
  // coordinate.
  r.grid(rows,
         {{'#', objVopp_block::kIndex},
          {'B', objVopp_BlockBounce::kIndex},
          {'^', objVopp_SpikeUp::kIndex},
          {'v', objVopp_SpikeDown::kIndex},
          {'<', objVopp_SpikeLeft::kIndex},
          {'>', objVopp_SpikeRight::kIndex},
          {'S', objVopp_Save::kIndex},
          {'D', objVopp_DrawTrigger::kIndex},
          {'a', objVopp_Apple::kIndex},
          {'c', objCherry::kIndex},
          {'w', objBlock::kIndex},
          {'L', objSaveBlocker::kIndex},
          {'F', objFreeTrigger::kIndex},
          {'x', objCherryNotDestroyOutsideRoom::kIndex}},
         32, ox, oy);
}

// Takes room pixels, not map cells.
void eraserPickUp(RoomDef& r, double x, double y) { r.place<objVopp_254>(x, y); }
void inkPickUp(RoomDef& r, double x, double y) { r.place<objVopp_254_2>(x, y); }

}  // namespace vopp
