/*
 * Carries out moves by writing straight into the camera's or boss's fields, and keeps no state of
 * its own. Shakes and jumps are only started here; the camera and the built-in speeds and gravity
 * carry them on.
 */
#include "final/boss_attacks/actions.h"

#include <cmath>

#include "assets/ids/final_boss1.h"
#include "final/boss_phase1/boss.h"
#include "final/boss_phase1/camera.h"
#include "frame/scripts.h"
#include "player/objPlayer.h"

using namespace engine;

void scrFBShakeCam(double dur, double xdist, double ydist, double xrep, double yrep) {
  with<objMirvoFBCam>([&](objMirvoFBCam& c) {
    // Back to 0 so that a new shake replaces one still running.
    c.shake_t = 0;
    c.shake_dur = dur;
    c.shake_x_dist = xdist;
    c.shake_y_dist = ydist;
    c.shake_x_repeats = xrep;
    c.shake_y_repeats = yrep;
  });
}

void scrFinalBossTP(Instance& self, double nx, double ny, double spr) {
  audio_play_sound(sndMirvoFBTeleport, 0, false);
  int n = static_cast<int>(std::floor(distance_to_point(self, nx, ny) / 32));
  // Under 32 px n is 0, which skips the ghosts and the division by n. A distance of 100 gives 3.
  if (n > 0) {
    double dx = (nx - self.x) / n, dy = (ny - self.y) / n;
    double px = self.x, py = self.y;
    for (int i = 0; i < n; i++) {
      scrMirvoMakeParticleExt(px, py, 10, spr, 0, 0, self.image_angle, 0, 0, 0, 7820031, 9318003, 1, 0, 1, 0,
                              self.depth + 1, 0);
      px += dx;
      py += dy;
    }
  }
  self.x = nx;
  self.y = ny;
  self.sprite_index = static_cast<int>(spr);
  self.image_index = 0;
}

double scrFBGetNextTeleportXPos(objMirvoFinalBoss& b) {
  Instance* kid = instance_find(objPlayer::kIndex, 0);
  if (!kid) return b.x;
  auto place = [&] {
    return clamp(kid->x + b.dist_from_player * b.side_from_player, b.dist_from_room_edges,
                 room_width - b.dist_from_room_edges);
  };
  double nx = place();
  // Refuses a spot under 128 px from the boss, or one where Kid and spot are both within
  // dist_from_player of the same wall. The flipped spot is taken without a second test.
  bool flip = std::abs(nx - b.x) < 128 || (kid->x < b.dist_from_player && nx < b.dist_from_player) ||
              (kid->x > room_width - b.dist_from_player && nx > room_width - b.dist_from_player);
  if (flip) {
    b.side_from_player = -b.side_from_player;
    nx = place();
  }
  return nx;
}

void scrFBJump(objMirvoFinalBoss& b, double hsp, double vsp) {
  while (b.bbox_bottom() > b.ground_level) b.y -= 1;
  b.hspeed = hsp;
  // y grows downwards, so a negative speed rises.
  b.vspeed = -std::abs(vsp);
  b.gravity = b.default_gravity;
}

void scrFBSetAttackSprite(objMirvoFinalBoss& b, double spr, double spd, double fallback, double fallback_spd) {
  b.sprite_index = static_cast<int>(spr);
  b.image_speed = spd;
  b.image_index = 0;
  // NaN marks an argument left out, since 0 is a usable sprite or speed.
  if (!std::isnan(fallback)) b.fallback_sprite = fallback;
  if (!std::isnan(fallback_spd)) b.fallback_image_speed = fallback_spd;
}
