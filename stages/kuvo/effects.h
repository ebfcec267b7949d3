#pragma once
// The star field painted under each room (given up for the room after 30 slow
// steps), the orbs' explosion and the fading full-screen flash.
#include <vector>

#include "engine/engine.h"

class objSpaceShader_Kuvo : public engine::Instance {
  QLMR_OBJECT(objSpaceShader_Kuvo, engine::Instance, 35080)
 public:
  double doShaders = 0, u_resolution = -1, u_seconds = -1, sec = 0, shaderGrace = 30;
  QLMR_VARS(doShaders, sec, shaderGrace, u_resolution, u_seconds)
  void ev_create() override;
  void ev_step() override;
  void ev_draw() override;
  void ev_room_end() override;
  // Paints the whole view, hull and all (to compare the two).
  void paint_under_hull(bool on) { underHull = on; }
  // Folds every slice of every pixel each frame, keeping no pictures (to compare).
  void keep_slices(bool on) { keepSlices = on; }

 private:
  bool underHull = false, keepSlices = true;
  unsigned frames = 0;   // frames drawn, for the slices' rings
  unsigned epoch = 0;    // this instance's mark on the pictures it painted
  bool paintSlices(double vx, double vy, int w, int h);
  void fillOpen(double vx, double vy, double vr, double vb);
  // Cells of the room (32 pixels) that opaque hull tiles cover; found again when the
  // room's tiles change in number. Drawing only: not part of the game's state.
  std::vector<char> hull;
  int hullCols = 0, hullRows = 0;
  size_t hullTiles = ~size_t{0};
  void findHull();
  bool hullAt(int col, int row) const;
};

class objExplosion_Kuvo : public engine::Instance {
  QLMR_OBJECT(objExplosion_Kuvo, engine::Instance, 35081)
 public:
  void ev_create() override;
  void ev_alarm(int n) override;
};

class objWhiteFlashSlow_Kuvo : public engine::Instance {
  QLMR_OBJECT(objWhiteFlashSlow_Kuvo, engine::Instance, 35082)
 public:
  void ev_create() override;
  void ev_step() override;
};
