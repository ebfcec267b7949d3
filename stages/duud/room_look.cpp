/*
 * Builds a room from a text map by adding its own characters to the common marks, then places the
 * start and, if wanted, the music. Exits are placed separately, as stretched room changers.
 */
#include "stages/duud/room_look.h"

#include "assets/ids/duud.h"
#include "frame/objPlayMusic.h"
#include "gimmicks/field_rotate.h"
#include "gimmicks/hazard_cherries.h"
#include "gimmicks/hazard_lasers.h"
#include "gimmicks/hazard_spikes.h"
#include "gimmicks/slopes.h"
#include "player/objPlayer.h"
#include "stages/stage_map.h"
#include "stageflow/objSave.h"
#include "stageflow/objWarps.h"

using namespace engine;

namespace duud {

void dreamRoom(RoomDef& r, const std::vector<std::string>& map, double startX, double startY, int music,
               bool autosave) {
  stagemap::screen(r, bgDuudSky, 0x381c1c);
  r.views_enabled = false;
  auto marks = stagemap::commonMarks();
  // Passed with the slope marks so that the placed slopes are drawn whatever their default
  // visibility.
  auto shown = [](Instance& i) { i.visible = true; };
  // Case matters: 'H' places a lit beam and 'h' a dark one, but the dark partner of 'V' is 'w'.
  marks.push_back({'H', objLaserOnH::kIndex});
  marks.push_back({'V', objLaserOnV::kIndex});
  marks.push_back({'h', objLaserOffH::kIndex});
  marks.push_back({'w', objLaserOffV::kIndex});
  marks.push_back({'L', objLaserSwitch::kIndex});
  marks.push_back({'/', objSlopeDownRight::kIndex, 0, 0, false, shown});
  marks.push_back({'\\', objSlopeDownLeft::kIndex, 0, 0, false, shown});
  marks.push_back({'Y', objSlopeUpRight::kIndex, 0, 0, false, shown});
  marks.push_back({'K', objKillerBlock::kIndex});
  marks.push_back({'D', objRotateKidDown::kIndex});
  marks.push_back({'U', objRotateKidUp::kIndex});
  marks.push_back({'F', objSaveFlip::kIndex});
  // The offset of 16 each way puts the cherry at the middle of a 32-pixel cell.
  marks.push_back({'c', objCherry::kIndex, 16, 16});
  // The marks must all be in the list before this call, which reads the map against them.
  stagemap::build(r, map, bgDuudTiles, marks);
  r.place<objPlayerStart>(startX, startY, [autosave](objPlayerStart& s) {
    if (autosave) s.autosave = 1;
  });
  // A negative music index places no music object, while 0 counts as a valid one.
  if (music >= 0) r.place<objPlayMusic>(0, 0, [music](objPlayMusic& p) { p.BGM = music; });
}

void exitTo(RoomDef& r, double x, double y, int roomTo, double xscale, double yscale) {
  Placement& p = r.place<objRoomChanger>(x, y, [roomTo](objRoomChanger& c) { c.roomTo = roomTo; });
  p.xscale = xscale;
  p.yscale = yscale;
}

}  // namespace duud
