#pragma once
// The grid world's edges: a room's name gives its column and row
// ("rPulko" + two digits each), so the changer beyond an open edge knows its
// neighbour without being told, and the Kid walks on into it as if one room.
#include "engine/engine.h"
#include "stageflow/objWarps.h"

class objPulkoOutsideRoomChanger : public objRoomChanger {
  QLMR_OBJECT(objPulkoOutsideRoomChanger, objRoomChanger, 21120)
 public:
  double smoothTransition = 1;
  std::string strRoomTo;
  double xx = 0, yy = 0;
  QLMR_VARS(smoothTransition, strRoomTo, xx, yy)
  void ev_create() override;
  void col_objPlayer(objPlayer& other);
};

// The grid room at a column and row; -1 when the grid has none there.
int scrPulkoGridRoom(int column, int row);
