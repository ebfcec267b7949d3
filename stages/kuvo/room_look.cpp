#include "stages/kuvo/room_look.h"

#include "gimmicks/block_simple.h"
#include "stageflow/objWarps.h"
#include "stages/kuvo/effects.h"
#include "stages/kuvo/station.h"
#include "stages/stage_map.h"

using namespace engine;

namespace kuvo {

void stationRoom(RoomDef& r, double height, bool starField) {
  stagemap::screen(r, bKuvoSpace, 0x0f0706);
  r.height = height;
  r.backgrounds[0].stretch = false;
  r.backgrounds[0].htiled = r.backgrounds[0].vtiled = true;
  if (starField) r.place<objSpaceShader_Kuvo>(0, 0);
}

void exitTo(RoomDef& r, double x, double y, double xs, double ys, int to) {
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
  marks.push_back({'m', objMiniBlock::kIndex});
  stagemap::build(r, rows, bKuvoHull, marks);
}

}  // namespace kuvo
