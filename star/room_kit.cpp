#include "star/room_kit.h"

#include "gimmicks/block_simple.h"

using namespace engine;

namespace starroom {

void frame(RoomDef& r, double w, double h) {
  r.width = w;
  r.height = h;
  r.speed = 50;
  r.views_enabled = true;
  r.views[0].visible = true;
}

void block(RoomDef& r, double x, double y, double w, double h) {
  Placement& p = r.place<objMirvoBlockWithShadow>(x, y);
  p.xscale = w / 16;
  p.yscale = h / 16;
}

void area(RoomDef& r, double x, double y, double xs, double ys, double index, double setXs, double setYs) {
  scaled<objStarCameraArea>(r, x, y, xs, ys, [=](objStarCameraArea& a) {
    a.index = index;
    if (setXs > 0) a.image_xscale = setXs;
    if (setYs > 0) a.image_yscale = setYs;
  });
}

void trigger(RoomDef& r, double x, double y, double xs, double ys, double index) {
  scaled<objStarCameraTrigger>(r, x, y, xs, ys, [=](objStarCameraTrigger& t) { t.index = index; });
}

}  // namespace starroom
