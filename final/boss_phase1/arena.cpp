/*
 * Runs the scripted fight before the boss proper, then hands over to it. The warm-up object counts
 * steps in t, and timeline compares t with fixed steps to throw canes, beams, stars and orb rings,
 * many on a 22-step beat. Near the end it creates the spawner, which warns of the landing spot for
 * 120 steps and then creates the boss. A skip flag in the globals moves t, the music and the black
 * overlay to the exit part together. The edge glow works on its own and reacts only to the Kid's
 * distance.
 */
#include "final/boss_phase1/arena.h"

#include "assets/ids/final_boss1.h"
#include "final/attacks/multi.h"
#include "final/boss_attacks/actions.h"
#include "final/boss_attacks/beam.h"
#include "final/boss_attacks/cane.h"
#include "final/boss_attacks/orbs.h"
#include "final/boss_attacks/shockwave.h"
#include "final/boss_attacks/start_cane.h"
#include "final/boss_attacks/star_bounce.h"
#include "final/boss_phase1/boss.h"
#include "final/gimmicks/obstacles.h"
#include "final/pulse.h"
#include "frame/globals.h"
#include "frame/objects.h"
#include "frame/scripts.h"
#include "gimmicks/objBlock.h"
#include "player/objPlayer.h"

using namespace engine;

namespace {
// The exit part starts here: later attempts jump to it, and not past its spawner.
constexpr double kSkipTo = 1251, kSkipRefusedFrom = 1370, kSpawnerStep = 1380, kEndStep = 1500;

// Places two beams at equal distances from c with opposite angles. With dx at 0 both stand on the
// centre and cross.
void beamPair(double c, double dx, double y, double angle, double tell) {
  scrFBPBeam(c - dx, y, {.size = 64, .angle = angle, .angle_incr = 0, .tell_dur = tell});
  scrFBPBeam(c + dx, y, {.size = 64, .angle = -angle, .angle_incr = 0, .tell_dur = tell});
}
}  // namespace

void objMirvoFinalBossWarmup::ev_create() {
  image_speed = 0.3;
  image_xscale = -1;
  intro_skipped = 0;
  t = 0;
  floating = 0;
  draw_y = 0;
  bouncy_orbs_y = 490;
  pulse_circle_angle = 0;
  pulse_circle_curve_spd = 1;
  bouncy_orbs_angle = 15;
  is_attacking = 0;
  attack_anim = 1;
  aura_spd = 3;
  aura_alpha = 1;
  aura_base_alpha = 0.5;
  aura_add_alpha = 0.2;
  aura_scale = 1.5;
  aura_base_scale = aura_scale;
  aura_add_scale = 0.3;
  // A skipped intro starts under full black, which ev_step lifts by 0.02 a step, so it is gone
  // after 50 steps.
  black_overlay_alpha = truth(global.skipFBIntro) ? 1 : 0;
}

void objMirvoFinalBossWarmup::ev_room_start() {
  scrStopMusic();
  scrPlayMusic(musFinalBoss, true);
  if (truth(global.skipFBIntro)) {
    // The 25 second mark belongs with kSkipTo: 1251 steps in 25 seconds is about 50 steps a
    // second. Change one and the other has to follow. The gain then rises from 0 to 1 over 1000
    // milliseconds.
    audio_sound_set_track_position(global.currentMusic, 25);
    audio_sound_gain(musFinalBoss, 0, 0);
    audio_sound_gain(musFinalBoss, 1, 1000);
  } else {
    audio_sound_gain(musFinalBoss, 1, 10);
  }
}

void objMirvoFinalBossWarmup::ev_step() {
  floating = place_meeting(*this, x, y + 5, objBlock::kIndex) ? 0 : 1;
  draw_y = truth(floating) ? dsin(t * 2) * 8 : 0;
  aura_alpha = aura_base_alpha + dsin(t * aura_spd) * aura_add_alpha;
  // The aura swings between 1.2 and 1.8 times size. It takes the sign of image_xscale to face the
  // same way as the body, so ev_draw needs the absolute value for its height.
  aura_scale = (aura_base_scale + dsin(t * aura_spd) * aura_add_scale) * sign(image_xscale);
  t += 1;
  black_overlay_alpha = std::max(black_overlay_alpha - 0.02, 0.0);
  // intro_skipped lets the jump happen once; without it t would be set back to kSkipTo on each
  // step below the limit. The jump lands on 1251 after t was raised, so timeline runs that very
  // step and the work of step 1250 is left out.
  if (!truth(intro_skipped) && truth(global.skipFBIntro) && t < kSkipRefusedFrom) {
    t = kSkipTo;
    x = room_width / 2;
    sprite_index = sprMirvoFinalBossFloat;
    intro_skipped = 1;
  }
  // Steps that pass with no Kid are lost, the spawner's and the release's too.
  if (!instance_exists(objPlayer::kIndex)) return;
  timeline();
}

// Plays whatever belongs to the current value of t. Because t rises by 1 a step, each equality
// test passes at most once. Blocks that share a step run from top to bottom, and canes start from
// wherever the warm-up object stands at that moment.
void objMirvoFinalBossWarmup::timeline() {
  const double c = room_width / 2;
  Instance* kid = instance_find(objPlayer::kIndex, 0);
  if (req(t, 40)) {
    instance_create<objMirvoFBPStartAttackCane>(x, y);
    sprite_index = sprMirvoFinalBossAtk;
    image_speed = 0.2;
    if (auto* p = static_cast<objMirvoParticle*>(
            find_instance(scrMirvoMakeParticle(x, y, 10, sprite_index, 0, 0, 0, 0, 1, 0)))) {
      p->blend_mode = 1;
      // The growth carries the sign of the width: with image_xscale at -1, adding a positive
      // amount would shrink the after-image instead of widening it.
      p->add_scale_x = sign(image_xscale) * 0.15;
      p->add_scale_y = 0.15;
      p->image_xscale = image_xscale;
    }
  }
  if (req(t, 70)) scrFinalBossTP(*this, c, 96, sprMirvoFinalBossFloat);
  // Targets are given as an offset from the room's centre and an absolute height.
  auto canes = [&](std::initializer_list<std::pair<double, double>> at, double spin, double type) {
    for (auto [tx, ty] : at) scrFBPStartAttackCane2(x, y, c + tx, ty, spin, type);
  };
  if (req(t, 350)) {
    // Thrown at 350 and 372 with a spin of 44, the two pairs burst one 22-step beat apart.
    canes({{-250, 100}, {250, 100}}, 44, 0);
    event_user(0);
    event_user(1);
  }
  if (req(t, 372)) {
    canes({{-150, 200}, {150, 200}}, 44, 0);
    event_user(0);
  }
  if (req(t, 440)) {
    canes({{-200, 350}, {0, 400}, {200, 350}}, 22, 1);
    event_user(0);
  }
  if (req(t, 462)) {
    scrFBPCane(x, y, 1, 0, {.shot_spd = 30, .spin_length = 23, .stuck_length = 50, .spawn_spd = 15, .spawn_dir = -140});
    scrFBPCane(x, y, 1, 0, {.shot_spd = 30, .spin_length = 33, .stuck_length = 50, .spawn_spd = 10, .spawn_dir = -90});
    scrFBPCane(x, y, 1, 0, {.shot_spd = 30, .spin_length = 44, .stuck_length = 50, .spawn_spd = 15, .spawn_dir = -40});
    event_user(0);
  }
  // The multiples of 22 in this range run from 528 to 682, which makes eight throws. Each beat
  // also sets every squish orb already out back to speed 12, so orbs that have been slowing down
  // surge again together.
  if (t >= 508 && t <= 685 && req(std::fmod(t, 22), 0)) {
    scrFBPStartAttackCane2(x, y, c + random_range(-300, 300), random_range(100, 150), 22, 2);
    with<objMirvoFBPSquishOrb>([](objMirvoFBPSquishOrb& o) {
      o.speed = 12;
      audio_stop_sound(sndMirvoFBSquishOrbPulse);
      audio_play_sound(sndMirvoFBSquishOrbPulse, 0, false);
    });
    event_user(0);
  }
  if (req(t, 610))
    scrFBASMultiBeam(x + random_range(100, 200), y, 30, 128, 0,
                     {.size = 64, .angle = 90, .angle_incr = 0, .tell_dur = 100, .fire_dur = 7,
                      .travel_dist_x = -200, .travel_dist_y = 0});
  // Clears all squish orbs. Those above y 520 each leave a shrinking plain orb that is tossed
  // upward and falls back under gravity.
  if (req(t, 710))
    with<objMirvoFBPSquishOrb>([](objMirvoFBPSquishOrb& o) {
      if (o.y < 520) {
        auto* s = find_instance(scrFBPOrb(o.x, o.y, {.size = 32, .direction = random_range(80, 100), .dir_incr = 0,
                                                     .speed = random_range(8, 12), .spd_incr = 0, .size_incr = -0.2}));
        if (s) s->gravity = 0.3;
      }
      o.instance_destroy();
    });
  if (req(t, 722)) {
    // These spin for 44 steps from 722 and the next pair for 22 from 744, so all four burst
    // together, at about 766.
    canes({{-200, 300}, {200, 300}}, 44, 1);
    event_user(0);
  }
  if (req(t, 744)) {
    canes({{-100, 350}, {100, 350}}, 22, 1);
    beamPair(c, 350, 400, 50, 44);
    event_user(0);
  }
  // The tells grow as the calls go on: 744 + 44, 755 + 56, 765 + 68 and 775 + 80 give 788, 811,
  // 833 and 855. The calls are about 10 steps apart, but the tells run out about 22 apart, on the
  // beat.
  if (req(t, 755)) beamPair(c, 250, 470, -30, 56);
  if (req(t, 765)) beamPair(c, 200, 460, 20, 68);
  if (req(t, 775)) beamPair(c, 100, 440, -20, 80);
  // Three volleys, at 902, 924 and 946, start at heights 490, 410 and 330 and lean 15, 25 and 35
  // degrees from vertical. The left star gets 90 - 15 = 75 and the right one 105, so both lean
  // towards the centre.
  if (t >= 900 && t <= 959 && req(std::fmod(t, 22), 0)) {
    for (double side : {-1.0, 1.0})
      scrFBPOrbBounce(c + side * 420, bouncy_orbs_y,
                      {.size = 32, .direction = 90 + side * bouncy_orbs_angle, .dir_incr = 0, .speed = 10,
                       .spd_incr = 0, .size_incr = 0, .gravity = 0.3, .bounce_count = 2});
    bouncy_orbs_y -= 80;
    bouncy_orbs_angle += 10;
  }
  // The same staggering as before: the tells of these four pairs end at 966, 988, 1010 and 1032.
  if (req(t, 922)) beamPair(c, 0, 480, 45, 44);
  if (req(t, 932)) beamPair(c, 200, 480, 20, 56);
  if (req(t, 942)) beamPair(c, 400, 480, 30, 68);
  if (req(t, 952)) beamPair(c, 400, 480, 45, 80);
  // Each star above y 520 is replaced by two orbs. Destroying the stars here also plays their
  // burst, since they did not leave the room.
  if (req(t, 1060))
    with<objMirvoFBPOrbBounce>([](objMirvoFBPOrbBounce& o) {
      if (o.y < 520)
        for (int i = 0; i < 2; i++) {
          auto* s = find_instance(scrFBPOrb(o.x, o.y, {.size = 32, .direction = random_range(70, 110), .dir_incr = 0,
                                                       .speed = random_range(8, 11), .spd_incr = 0, .size_incr = -0.2}));
          if (s) s->gravity = 0.2;
        }
      o.instance_destroy();
    });
  // Seven beats, from 1078 to 1210. The right ring mirrors the left in angle and curve; the angle
  // moves on by 30 a beat and the curve changes sides.
  if (t >= 1070 && t <= 1229 && req(std::fmod(t, 22), 0)) {
    scrFBPSquishOrbCircle(c - 300, 300, pulse_circle_angle, 8,
                          {.size = 32, .dir_incr = pulse_circle_curve_spd, .speed = 13, .spd_incr = 0, .size_incr = 0});
    scrFBPSquishOrbCircle(c + 300, 300, -pulse_circle_angle, 8,
                          {.size = 32, .dir_incr = -pulse_circle_curve_spd, .speed = 13, .spd_incr = 0, .size_incr = 0});
    pulse_circle_angle += 30;
    pulse_circle_curve_spd *= -1;
    // This reaches old and new squish orbs alike. Friction takes 0.4 a step, so in 22 steps the
    // speed falls from 13 to about 4.2 before the next beat restores it, which makes the rings
    // pulse.
    with<objMirvoFBPSquishOrb>([](objMirvoFBPSquishOrb& o) {
      o.speed = 13;
      o.friction = 0.4;
    });
    audio_stop_sound(sndMirvoFBSquishOrbPulse);
    audio_play_sound(sndMirvoFBSquishOrbPulse, 0, false);
  }
  if (req(t, 1250)) {
    with<objMirvoFBPSquishOrb>([](objMirvoFBPSquishOrb& o) {
      // Orbs outside the view or below y 520 are removed. The rest lose their friction and drift
      // off on random headings, gaining 0.04 speed a step with half their former curve.
      bool inside = view_xview[0] <= o.x && o.x <= view_xview[0] + view_wview[0] && view_yview[0] <= o.y && o.y <= 520;
      if (!inside) o.instance_destroy();
      o.direction = random(360);
      o.friction = 0;
      o.spd_incr = 0.04;
      o.dir_incr *= 0.5;
    });
    event_user(2);
  }
  if (t >= 1251 && t <= 1399) {
    // Rises from 96, the height of the teleport at step 70, to -120, above the room. The height is
    // worked out from t alone, so it also holds after a skip.
    y = scrMirvoEaseInBack(clamp(t - 1250, 0, 150), 96, -120, 150);
    // Twelve canes appear, from 1260 to 1392, and stay locked until step 1500 frees them.
    if (req(std::fmod(t, 12), 0)) {
      scrFBPCane(random_range(450, room_width - 450), random_range(30, 200), 0, 1,
                 {.shot_spd = 40, .spin_length = 100, .stuck_length = 50, .spawn_spd = 0, .spawn_dir = 0,
                  .lock_in_place = 1});
      audio_stop_sound(sndMirvoFBCaneThrow);
    }
  }
  // kid cannot be null here, because ev_step returns before calling timeline when there is no Kid.
  // The spawner takes the Kid's x at this moment and does not follow it afterwards.
  if (req(t, kSpawnerStep)) instance_create<objMirvoFinalBossSpawner>(kid->x, 512);
  if (req(t, kEndStep)) {
    // The spawner made at 1380 lasts 120 steps, so the canes come loose at about the moment the
    // boss appears.
    with<objMirvoFBPCane>([](objMirvoFBPCane& k) { k.lock_in_place = 0; });
    instance_destroy();
  }
}

// Event 0 plays an attack pose; events 1 and 2 move the arena's blocks.
void objMirvoFinalBossWarmup::ev_user(int n) {
  if (n == 0) {
    is_attacking = 1;
    // The sign flips on each attack to alternate the two poses. It starts at 1, so the first
    // attack shows sprMirvoFinalBossFloatAtk2.
    attack_anim *= -1;
    image_index = 0;
    image_speed = 0.35;
    sprite_index = attack_anim > 0 ? sprMirvoFinalBossFloatAtk1 : sprMirvoFinalBossFloatAtk2;
    if (auto* p = static_cast<objMirvoParticle*>(
            find_instance(scrMirvoMakeParticle(x, y, 10, sprite_index, 0, 0, 0, 0, 1, 0)))) {
      p->blend_mode = 1;
      p->add_scale_x = sign(image_xscale) * 0.15;
      p->add_scale_y = 0.15;
      p->image_xscale = image_xscale;
    }
  } else if (n == 1 || n == 2) {
    // The blocks' targets go down 128 at step 350 and up 128 at step 1250, so the two cancel out.
    // A skip at the very start misses both, which comes to the same.
    double dy = n == 1 ? 128 : -128;
    with<objMirvoMovingBlock>([&](objMirvoMovingBlock& b) {
      b.target_y += dy;
      b.move_dur = 100;
    });
  }
}

void objMirvoFinalBossWarmup::ev_animation_end() {
  // Poses started by event 0 return to floating. The throw at step 40 does not set is_attacking,
  // so it takes the other branch and ends in the idle sprite.
  if (truth(is_attacking)) {
    is_attacking = 0;
    sprite_index = sprMirvoFinalBossFloat;
    image_index = 0;
    image_speed = 0.3;
  } else if (sprite_index == sprMirvoFinalBossAtk) {
    sprite_index = sprMirvoFinalBossIdle;
    image_index = 0;
  }
}

void objMirvoFinalBossWarmup::ev_draw() {
  draw_set_blend_mode(bm_add);
  // The glow is drawn first so that the body covers its middle. draw_y is added only while
  // drawing, so the bobbing does not move the object itself.
  draw_sprite_ext(sprite_index, image_index, x, y + draw_y, aura_scale, std::abs(aura_scale), image_angle, 16711935,
                  aura_alpha);
  draw_set_blend_mode(bm_normal);
  draw_sprite_ext(sprite_index, image_index, x, y + draw_y, image_xscale, image_yscale, image_angle, image_blend,
                  image_alpha);
}

void objMirvoFinalBossWarmup::ev_draw_gui() {
  if (black_overlay_alpha <= 0) return;
  draw_set_colour(c_black);
  draw_set_alpha(black_overlay_alpha);
  draw_rectangle(-1, -1, 800, 608, false);
  // Alpha is shared drawing state; left low, it would fade whatever is drawn next.
  draw_set_alpha(1);
}

void objMirvoFinalBossSpawner::ev_create() {
  t = 0;
  beam_size = 100;
  duration = 120;
  indicator_alpha = 0;
  indicator_scale = 1;
  shrinking_indicator_alpha = 0;
  indicator_dist = 128;
}

void objMirvoFinalBossSpawner::ev_step() {
  t += 1;
  // The scale at which the indicator sprite is as wide as the beam. Over the countdown the
  // indicators grow to it while their distance shrinks from 128 to 0, so they close in on the
  // landing spot.
  double s = beam_size / sprite_get_width(sprMirvoFBPBeamIndicator);
  indicator_alpha = scrMirvoEaseOutSine(t, 0, 0.2, duration);
  indicator_scale = scrMirvoEaseOutSine(t, 0, s, duration);
  indicator_dist = scrMirvoEaseOutSine(t, 128, 0, duration);
  // The angle grows with the square of t: with a duration of 120 it is 600 degrees at step 60 and
  // 2400 at step 120, so the flicker speeds up towards the impact.
  shrinking_indicator_alpha = std::abs(dsin(t * (t / duration * 20)));
  if (req(t, duration)) {
    scrFBPBeam(x, y, {.size = beam_size, .angle = 90, .angle_incr = 0, .tell_dur = 1});
    scrFBPShockwave(x, y, 800, 40, 2);
    scrFBShakeCam(35, 0, 12, 0, 3);
    // The boss starts above the room, over the spot where the beam and the waves begin.
    instance_create<objMirvoFinalBoss>(x, -64);
    instance_create<objMirvoScreenPulseEffect>(0, 0);
    audio_play_sound(sndMirvoFBGroundStomp, 0, false);
    instance_destroy();
  }
}

void objMirvoFinalBossSpawner::ev_draw() {
  draw_set_blend_mode(bm_add);
  // indicator_alpha goes no higher than 0.2, so four additive passes build up a brighter glow.
  for (int i = 0; i < 4; i++)
    draw_sprite_ext(sprMirvoFBGroundGlow, 0, room_width / 2, 512, 100, 2, 0, c_white, indicator_alpha);
  draw_set_blend_mode(bm_normal);
  double s = beam_size / sprite_get_width(sprMirvoFBPBeamIndicator);
  for (double px : {x - indicator_dist, x + indicator_dist}) {
    draw_sprite_ext(sprMirvoFBPBeamIndicator, 0, px, y, s, 100, 0, c_white, indicator_alpha / 2);
    draw_set_blend_mode(bm_add);
    draw_sprite_ext(sprMirvoFBPBeamIndicator, 0, px, y, indicator_scale, 100, 0, c_white,
                    indicator_alpha * shrinking_indicator_alpha);
    draw_set_blend_mode(bm_normal);
  }
}

void objMirvoFinalBossEdgeGlow::ev_create() {
  t = 0;
  glow_width = 150;
  x_scale = 1;
  player_dist = 0;
  fade_min_dist = 100;
  fade_max_dist = 500;
}

void objMirvoFinalBossEdgeGlow::ev_step() {
  t += 1;
  if (Instance* kid = instance_find(objPlayer::kIndex, 0))
    player_dist = clamp(point_distance(x, y, kid->x, y), fade_min_dist, fade_max_dist);
  // The limits are passed in reverse so that nearer means brighter: 500 away gives 0, 300 gives
  // 0.25 and 100 gives 0.5, before a ripple of 0.15 either way.
  image_alpha = scrInverseLerp(fade_max_dist, fade_min_dist, player_dist) * 0.5 + dsin(t * 4) * 0.15;
}

void objMirvoFinalBossEdgeGlow::ev_draw() {
  const int c = 8073164;
  draw_set_colour(c);
  draw_set_blend_mode(bm_add);
  draw_set_alpha(image_alpha);
  if (req(x_scale, 1)) {
    // Black adds nothing in additive mode, so the gradient fades out towards the room. The plain
    // rectangle carries the full colour 500 pixels outward.
    draw_rectangle_colour(x, y, glow_width, room_height, c, 0, 0, c, false);
    draw_rectangle(x - 500, y, x - 1, room_height, false);
  } else {
    draw_rectangle_colour(x - glow_width, y, x, room_height, 0, c, c, 0, false);
    draw_rectangle(x + 1, y, x + 500, room_height, false);
  }
  draw_set_blend_mode(bm_normal);
  draw_set_alpha(1);
}

QLMR_REGISTER(objMirvoFinalBossWarmup, d.sprite = sprMirvoFinalBossIdle; d.depth = -1;);
QLMR_REGISTER(objMirvoFinalBossSpawner, d.depth = 0;);
QLMR_REGISTER(objMirvoFinalBossEdgeGlow, d.depth = 0;);
