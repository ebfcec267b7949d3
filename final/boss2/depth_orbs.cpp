/*
 * Drives three kinds of orb through the tunnel's depth and supplies the functions that make them.
 * Their step events change only position, z, zspeed or the fade; the inherited end step then
 * projects them and tests for the ship's plane. Each maker function overwrites defaults from the
 * create event, so values that depend on the caller must not be used up during creation.
 */
#include "final/boss2/depth_orbs.h"

#include "assets/ids/cosmetics.h"
#include "assets/ids/final_boss2.h"
#include "final/boss_attacks/actions.h"
#include "final/boss_attacks/orbs.h"
#include "frame/scripts.h"

using namespace engine;

namespace {
// A fading orb is harmless at once and gone 20 steps from full.
template <class O>
void fadeStep(O& o) {
  if (!truth(o.fade_out)) return;
  o.mask_index = sprMirvoNoMask;
  o.image_alpha -= 0.05;
  if (rle(o.image_alpha, 0)) o.instance_destroy();
}
}  // namespace

void objMirvoFB2P3DCurveOrb::ev_create() {
  objMirvoPseudo3DHazard::ev_create();
  image_xscale = image_yscale = 3;
  t = 0;
  launch_zspd = -15;
  snap_to_target_dur = 40;
  time_before_launch = 40;
  target_pos_x = x;
  target_pos_y = y;
  blend_mode = bm_add;
  fade_out = 0;
}

void objMirvoFB2P3DCurveOrb::ev_step() {
  t += 1;
  // The launch test sits inside the slide, so time_before_launch must not be greater than
  // snap_to_target_dur or the orb would stay at its depth.
  if (t <= snap_to_target_dur) {
    if (req(t, 2)) {
      // Event 11 lays the mark at the orb's present place, which is still near its start, so the
      // mark is moved to the target straight afterwards.
      event_user(11);
      audio_play_sound(sndFB2CurveOrbWarn, 0, false);
      if (Instance* area = find_instance(caution_area_id)) {
        area->x = target_pos_x;
        area->y = target_pos_y;
      }
    }
    x = scrMirvoEaseOutSine(t, xstart, target_pos_x, snap_to_target_dur);
    y = scrMirvoEaseOutSine(t, ystart, target_pos_y, snap_to_target_dur);
    if (req(t, time_before_launch)) {
      zspeed = launch_zspd;
      audio_play_sound(sndFB2CurveOrbLaunch, 0, false);
    }
  }
  fadeStep(*this);
}

void objMirvoFB2P3DCurveOrb::ev_end_step() {
  // The inherited end step must run first: it moves z and refreshes z_passed_zero, which the shake
  // reads.
  objMirvoPseudo3DHazard::ev_end_step();
  if (truth(z_passed_zero)) scrFBShakeCam(20, 6, 6, 3, 2);
}

void objMirvoFB2P3DWaveOrb::ev_create() {
  // The parent's create resets z and blend_mode, so it has to come before this orb's own values.
  objMirvoPseudo3DHazard::ev_create();
  speed = 5;
  direction = random(360);
  t = 0;
  fade_out = 0;
  total_dist = 0;
  initial_z_pos = 25;
  wave_freq = 100;
  wave_dist = 26;
  z = z_previous = initial_z_pos;
  alpha_to_z = 150;
  blend_mode = bm_add;
  travel_dist = room_width + 600;
}

void objMirvoFB2P3DWaveOrb::ev_step() {
  t += 360 / wave_freq;
  // z swings between -1 and 51, so the orb dips through the plane only near the bottom of each
  // wave. At wave_freq 100 the angle grows 3.6 degrees a step and a wave takes 100 steps.
  z = initial_z_pos + dcos(t) * wave_dist;
  total_dist += speed;
  if (rge(total_dist, travel_dist)) instance_destroy();
  fadeStep(*this);
}

void objMirvoFB2P3DImpactOrb::ev_create() {
  objMirvoPseudo3DHazard::ev_create();
  destroy_on_zero = 1;
  fade_out = 0;
  // From 1000 at -20 a step the orb needs 50 steps to reach the plane.
  z = z_previous = scale_to_z;
  zspeed = -20;
  projectile_count = 8;
  projectile_size = 20;
  projectile_speed = 3;
  blend_mode = bm_add;
  event_user(11);
}

void objMirvoFB2P3DImpactOrb::ev_step() { fadeStep(*this); }

// A fading orb reaches the plane without bursting.
void objMirvoFB2P3DImpactOrb::ev_destroy() {
  objMirvoPseudo3DHazard::ev_destroy();
  if (!rge(image_alpha, 1)) return;
  scrFBPExplosionParticles(*this, sprite_index, 7, 1.4, -0.1 * image_xscale, 1, 1, 6, 10, 4 * image_xscale,
                           -0.4 * image_xscale, random_range(8, 14) * image_xscale);
  FBPOrbArgs ring;
  ring.size = projectile_size;
  ring.dir_incr = 0;
  ring.speed = projectile_speed;
  scrFBPOrbCircle(x, y, random(360), projectile_count, ring);
  with<objMirvoFBPOrb>([](objMirvoFBPOrb& o) {
    o.spawn_trail = 0;
    o.sprite_index = sprMirvoFBPOrbYellow;
  });
  // One pitch serves both sounds, so they vary together from burst to burst.
  double pitch = random_range(0.8, 1.2);
  audio_sound_pitch(audio_play_sound(sndMirvoFBBlackOrbExplosion, 0, false), pitch);
  audio_sound_pitch(audio_play_sound(sndMirvoFBOrbExplosion, 0, false), pitch);
  scrFBShakeCam(10, 4, 4, 2, 1);
}

double scrMirvoFB2P3DCurveOrb(double x, double y, double z, double tx, double ty) {
  auto* o = instance_create<objMirvoFB2P3DCurveOrb>(x, y);
  // Setting z alone would leave z_previous at 0, and an end step reached before the next begin
  // step would take the difference in sign for a crossing.
  o->z = o->z_previous = z;
  o->target_pos_x = tx;
  o->target_pos_y = ty;
  return o->id;
}

double scrMirvoFB2P3DImpactOrb(double x, double y, double zspeed, double count) {
  auto* o = instance_create<objMirvoFB2P3DImpactOrb>(x, y);
  // Must be negative for the orb to approach; -25 would bring it down from 1000 in 40 steps.
  o->zspeed = zspeed;
  o->projectile_count = count;
  return o->id;
}

double scrMirvoFB2P3DWaveOrbLine(double x, double y, double dir, double spd, double count, double spacing,
                                 double t_step, double travel_dist) {
  double last = noone;
  for (int i = 0; i < count; i++) {
    // Centres the line on x, y at right angles to dir: 4 orbs spaced 100 apart get offsets -150,
    // -50, 50 and 150.
    double offset = (i - count / 2) * spacing + spacing / 2;
    auto* o = instance_create<objMirvoFB2P3DWaveOrb>(x + lengthdir_x(offset, dir + 90), y + lengthdir_y(offset, dir + 90));
    o->direction = dir;
    o->speed = spd;
    // Each orb starts t_step degrees further along its wave than the one before, so the dips run
    // along the line.
    o->t = t_step * i;
    o->travel_dist = travel_dist;
    last = o->id;
  }
  return last;
}

double scrMirvoFB2P3DWaveOrb(double x, double y, double, double dir, double spd) {
  auto* o = instance_create<objMirvoFB2P3DWaveOrb>(x, y);
  o->direction = dir;
  o->speed = spd;
  return o->id;
}

QLMR_REGISTER(objMirvoFB2P3DCurveOrb, d.sprite = sprMirvoFBPOrbBlue; d.mask = sprMirvoFBPOrbHitbox;);
QLMR_REGISTER(objMirvoFB2P3DWaveOrb, d.sprite = sprMirvoFBPOrbRed; d.mask = sprMirvoFBPOrbHitbox;);
QLMR_REGISTER(objMirvoFB2P3DImpactOrb, d.sprite = sprMirvoFBPOrbYellow; d.mask = sprMirvoFBPOrbHitbox;);
