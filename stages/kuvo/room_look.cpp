/*
 * Fills in a RoomDef for the station's rooms. A room calls stationRoom for size and background,
 * hull to turn its text grid into walls and gimmicks, then exitTo and sphereCherry for single
 * pieces whose setup is attached to their placement.
 */
#include "stages/kuvo/room_look.h"

#include "assets/ids/kuvo.h"
#include "gimmicks/block_simple.h"
#include "gimmicks/hazard_cherries.h"
#include "gimmicks/hazard_lasers.h"
#include "gimmicks/objBlock.h"
#include "gimmicks/slopes.h"
#include "stageflow/objWarps.h"
#include "stages/kuvo/beams.h"
#include "stages/kuvo/effects.h"
#include "stages/kuvo/station.h"
#include "stages/stage_map.h"

using namespace engine;

namespace kuvo {

void stationRoom(RoomDef& r, double height, bool starField) {
  stagemap::screen(r, bKuvoSpace, 0x0f0706);
  // These settings follow stagemap::screen so that they have the last word on the room. Tiling
  // instead of stretching lets a taller room repeat the picture undistorted.
  r.height = height;
  r.backgrounds[0].stretch = false;
  r.backgrounds[0].htiled = r.backgrounds[0].vtiled = true;
  if (starField) r.place<objSpaceShader_Kuvo>(0, 0);
}

void exitTo(RoomDef& r, double x, double y, double xs, double ys, int to) {
  // The target is captured by value, so the setup does not depend on this call's arguments still
  // being alive.
  Placement& p = r.place<objOutsideRoomChanger>(x, y, [to](objOutsideRoomChanger& c) {
    c.roomTo = to;
    c.smoothTransition = 1;
  });
  p.xscale = xs;
  p.yscale = ys;
}

void hull(RoomDef& r, const std::vector<std::string>& rows) {
  std::vector<stagemap::Mark> marks = stagemap::commonMarks();
  marks.push_back({'g', objGlass_Kuvo::kIndex});
  marks.push_back({'m', objMiniBlock::kIndex, 0, 0, false, [](Instance& i) { i.visible = true; }});
  // Slopes are solids without a look of their own: show their ramp.
  auto shown = [](Instance& i) { i.visible = true; };
  marks.push_back({'/', objSlopeDownRight::kIndex, 0, 0, false, shown});
  // The doubled backslash is a single character, in the grid strings too, so it fills one column.
  marks.push_back({'\\', objSlopeDownLeft::kIndex, 0, 0, false, shown});
  marks.push_back({'V', objCLaserOnV::kIndex});
  marks.push_back({'H', objCLaserOnH::kIndex});
  marks.push_back({'w', objCLaserOffV::kIndex});
  marks.push_back({'h', objCLaserOffH::kIndex});
  // This is the plain switch; one that needs type1 or type2 is placed by hand, as rKuvo_5 does
  // with objCLaserSwitch_Kuvo.
  marks.push_back({'L', objCLaserSwitch::kIndex});
  marks.push_back({'o', objLazerOnOff_Kuvo::kIndex});
  marks.push_back({'|', objLazerOnOffVert_Kuvo::kIndex});
  marks.push_back({'G', objLaserVgreen::kIndex});
  marks.push_back({'b', objBattery_Kuvo::kIndex});
  marks.push_back({'k', objBounceBlock_Kuvo::kIndex});
  marks.push_back({'-', objPlatform::kIndex});
  stagemap::build(r, rows, bKuvoHull, marks);
}

void sphereCherry(RoomDef& r, double x, double y, bool translucent) {
  r.place<objCherryBounceRandom>(x, y, [translucent](objCherryBounceRandom& c) {
    c.sprite_index = sprSphere2_Kuvo;
    c.image_xscale = 0.3;
    c.image_yscale = 0.3;
    c.speed = 1.5;
    c.image_index = choose({0.0, 1.0, 2.0, 3.0, 4.0});
    if (translucent) c.image_alpha = 0.8;
  });
}

}  // namespace kuvo
