#pragma once
// Small hub floors for the door tests: the doors of a real hub room placed on a
// plain floor, and the hub player put where a test wants it.
#include <string>

#include "hub/doors/doors.h"
#include "hub/doors/neighbours.h"
#include "hub/hub_links.h"
#include "stageflow/rooms_common.h"
#include "stageflow/stageflow_fixture.h"
#include "star/camera.h"

namespace doorsfx {

class DoorsTest : public sfx::StageflowTest {
 protected:
  // A floor of blocks with floor top `floorTop`, holding the doors of hub room `hubRoom`.
  static int floorRoom(const std::string& name, int hubRoom, double w, double h, double floorTop) {
    return fx::room(name, [=](engine::RoomDef& r) {
      r.width = w;
      r.height = h;
      r.views_enabled = true;
      r.views[0].visible = true;
      r.views[0].wview = 400;
      r.views[0].hview = 304;
      r.views[0].wport = 800;
      r.views[0].hport = 608;
      sfroom::blockRow(r, 0, floorTop, static_cast<int>(w / 32));
      placeHubDoors(r, hubRoom);
    });
  }
  // Plays a fixture floor with the hub player standing at (x, y).
  bool playAt(int fixture, double x, double y) {
    if (!play(engine::room_get_name(fixture))) return false;
    int k = doors::hubPlayerKind();
    if (k < 0) return false;
    engine::instance_create(x, y, k);
    fx::step();
    return true;
  }
  // Plays a real hub floor with its hub player moved to (x, y).
  bool playFloorAt(const std::string& floor, double x, double y) {
    if (!play(floor)) return false;
    for (int i = 0; i < 5 && !hubPlayer(); ++i) fx::step();
    if (!hubPlayer()) return false;
    hubPlayer()->x = x;
    hubPlayer()->y = y;
    snapStarCamera();
    fx::step();
    return true;
  }
  // A player moved by hand is met by the star floors' camera at once, so its
  // culling does not leave him standing on deactivated blocks.
  static void snapStarCamera() {
    engine::with<objMirvoStarStageCam>([](objMirvoStarStageCam& c) {
      c.ev_room_start();
      c.cullingPass();
    });
  }
  objPlayer* hubPlayer() { return doors::firstHubPlayer(); }
  template <class T>
  T* nearest(double x, double y) {
    T* best = nullptr;
    double d = 1e18;
    engine::with<T>([&](T& t) {
      double dd = (t.x - x) * (t.x - x) + (t.y - y) * (t.y - y);
      if (dd < d) {
        d = dd;
        best = &t;
      }
    });
    return best;
  }
  void up() { press(38); }
};

}  // namespace doorsfx
