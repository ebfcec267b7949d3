#include "hub/cosmetics/star_camera.h"

#include <cmath>

#include "hub/cosmetics/hub_player.h"
#include "player/objPlayer.h"

using namespace engine;

void objMirvoStarStageCam::ev_create() {
  disable_objects = 1;
  index = -1;
  started = 0;
}

void objMirvoStarStageCam::ev_end_step() {
  int hub = hubPlayerKind();
  Instance* p = hub >= 0 ? instance_find(hub, 0) : nullptr;
  if (!p) p = first<objPlayer>();
  if (!p) return;
  if (!truth(started)) {  // start on the player, without a sweep
    x = p->x;
    y = p->y;
    started = 1;
  }
  x += (p->x - x) / 4;
  y += (p->y - y) / 4;
  double w = view_wview[0], h = view_hview[0];
  double l = 0, t = 0, r = room_width, b = room_height;
  if (!req(index, -1)) {
    with<objMirvoStarCameraArea>([&](objMirvoStarCameraArea& a) {
      if (!req(a.index, index)) return;
      l = a.bbox_left();
      t = a.bbox_top();
      r = a.bbox_right() + 1;
      b = a.bbox_bottom() + 1;
    });
  }
  double vx = clamp(x - w / 2, l, max(l, r - w)), vy = clamp(y - h / 2, t, max(t, b - h));
  if (shake_t < shake_dur) {
    shake_t += 1;
    double left = 1 - shake_t / shake_dur, k = shake_t / shake_dur * 2 * M_PI;
    vx += std::sin(k * shake_x_repeats) * shake_x_dist * left;
    vy += std::sin(k * shake_y_repeats) * shake_y_dist * left;
  }
  view_xview[0] = vx;
  view_yview[0] = vy;
}

void objMirvoStarCameraTrigger::col_objPlayer(objPlayer&) {
  double i = index;
  with<objMirvoStarStageCam>([i](objMirvoStarStageCam& c) { c.index = i; });
}

QLMR_REGISTER(objMirvoStarStageCam, d.visible = false; d.depth = 0;);
QLMR_REGISTER(objMirvoStarCameraArea, d.sprite = sprMirvoCameraArea; d.visible = false;);
QLMR_REGISTER(objMirvoStarCameraTrigger, d.sprite = sprTriggerMask; d.visible = false;
              d.collide(&objMirvoStarCameraTrigger::col_objPlayer););
QLMR_REGISTER(objMirvoPlatform, d.sprite = sprMiniBlockMask; d.visible = false; d.depth = -101;);
