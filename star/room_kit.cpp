/*
 * Builds star rooms by adding placements to a RoomDef. Settings travel in small lambdas attached
 * to the placements, which capture by value so that they do not depend on the caller's arguments
 * staying alive.
 */
#include "star/room_kit.h"

#include "gimmicks/block_simple.h"
#include "gimmicks/hazard_spikes.h"
#include "stageflow/objSave.h"
#include "star/background.h"
#include "star/renderer.h"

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
  // Scales count 16-pixel cells, so a width of 48 gives 3.
  p.xscale = w / 16;
  p.yscale = h / 16;
}

void blocks(RoomDef& r, double x, double y, double w, double h, int n) {
  // The longer side is split evenly: 320 by 32 with n of 4 gives blocks 80 wide at 0, 80, 160 and
  // 240 from x. An n of 0 lays nothing.
  for (int i = 0; i < n; ++i) {
    if (w >= h)
      block(r, x + w / n * i, y, w / n, h);
    else
      block(r, x, y + h / n * i, w, h / n);
  }
}

void sky(RoomDef& r, std::vector<double> hsv, double hueIncrement, double valIncrement) {
  r.place<objMirvoStarStageBG>(0, 0, [=](objMirvoStarStageBG& b) {
    b.base_col_hsv = hsv;
    b.hue_increment = hueIncrement;
    b.val_increment = valIncrement;
  });
}

void renderer(RoomDef& r, int texture, double hSpeed, double vSpeed) {
  r.place<objMirvoObstacleRenderer>(0, 32, [=](objMirvoObstacleRenderer& o) {
    o.block_texture_sprite = texture;
    o.texture_h_spd = hSpeed;
    o.texture_v_spd = vSpeed;
    o.outline_size = 2;
    // These equal 20, 24 and 46 over 255, the renderer's own default.
    o.outline_col = {0.0784313725490196, 0.0941176470588235, 0.180392156862745};
  });
}

void save(RoomDef& r, double x, double y) { r.place<objSave>(x, y); }
void blocker(RoomDef& r, double x, double y) { r.place<objSaveBlocker>(x, y); }
void hiddenKiller(RoomDef& r, double x, double y, double xs, double ys) {
  // Being invisible only stops the drawing; the block still takes part in collisions.
  scaled<objKillerBlock>(r, x, y, xs, ys, [](objKillerBlock& k) { k.visible = false; });
}

void area(RoomDef& r, double x, double y, double xs, double ys, double index, double setXs, double setYs) {
  scaled<objStarCameraArea>(r, x, y, xs, ys, [=](objStarCameraArea& a) {
    a.index = index;
    // Zero or less keeps the stretch given by xs, and likewise ys below.
    if (setXs > 0) a.image_xscale = setXs;
    if (setYs > 0) a.image_yscale = setYs;
  });
}

void trigger(RoomDef& r, double x, double y, double xs, double ys, double index) {
  scaled<objStarCameraTrigger>(r, x, y, xs, ys, [=](objStarCameraTrigger& t) { t.index = index; });
}

}  // namespace starroom
