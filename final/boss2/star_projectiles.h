/*
 * Declares three killers that share objPlayerKiller as their base, which is how they reach the
 * ship's collision handler. That handler ignores an image_alpha of 0.95 or less, so their fades
 * also decide when they can hurt.
 */
#pragma once
// The white star's pull void and the orbs that spiral into it, and the green
// star's streaking stars that shed orbs to both sides as they cross the room.
#include "engine/engine.h"
#include "gimmicks/objPlayerKiller.h"

class objMirvoFB2PPullVoid : public objPlayerKiller {
  QLMR_OBJECT(objMirvoFB2PPullVoid, objPlayerKiller, 52019)
 public:
  // wormhole_sfx holds the playing sound's handle, needed to change the volume of that one
  // playback.
  double wormhole_sfx = -1, t = 0, pull_strength = 0, max_pull_strength = 3, fade_out = 0, glow_scale = 1,
         glow_alpha = 1;
  QLMR_VARS(t, pull_strength, fade_out, glow_scale, glow_alpha, wormhole_sfx, max_pull_strength)
  void ev_create() override;
  void ev_end_step() override;
  void ev_destroy() override;
  void ev_room_end() override;
  void ev_draw() override;
};

class objMirvoFB2PCirclingOrb : public objPlayerKiller {
  QLMR_OBJECT(objMirvoFB2PCirclingOrb, objPlayerKiller, 52020)
 public:
  // rad and dir are the orb's polar position around its start point; x and y are worked out from
  // them each step, so moving the orb directly has no lasting effect.
  double size = 48, rad = 0, rad_shrink = 4, dir = 0, dir_incr = -1, t = 0, squish_multi = 0.03, scale_mult = 1,
         fade_out = 0;
  QLMR_VARS(size, rad, dir, t, scale_mult, fade_out, rad_shrink, dir_incr, squish_multi)
  void ev_create() override;
  void ev_step() override;
  void ev_draw() override;
  void col_objMirvoFB2PPullVoid(objMirvoFB2PPullVoid& v);
};

class objMirvoFB2PGreenStar : public objPlayerKiller {
  QLMR_OBJECT(objMirvoFB2PGreenStar, objPlayerKiller, 52021)
 public:
  // orb_dir is 1 or -1, the side of the next orb; was_in_view is set once and never cleared.
  double t = 0, rot_spd = -20, orb_size = 32, orb_spawn_freq = 2, orb_dir = 1, warning_alpha = 0,
         launch_glow_alpha = 0, launch = 0, launch_spd = 20, was_in_view = 0, fade_out = 0;
  QLMR_VARS(t, orb_dir, warning_alpha, launch_glow_alpha, launch, was_in_view, fade_out, rot_spd, orb_size,
            orb_spawn_freq, launch_spd)
  void ev_create() override;
  void ev_alarm(int n) override;
  void ev_step() override;
  void ev_outside_room() override;
  void ev_draw() override;
};
