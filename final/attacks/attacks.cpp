/*
 * Plays the final boss's attacks as timelines. The dispatcher picks one function by number, and
 * that function is meant to run again on each step: it reads the boss's counter t, which is never
 * written here, and acts on the steps that match. Locals are rebuilt on each call, so whatever
 * must last between steps lives in the boss (sprites, facing, side, gravity) or in the spawned
 * projectiles, which later steps reach again by type. Each timeline finishes by raising user event
 * 1 on the boss.
 */
#include "final/attacks/attacks.h"

#include <cmath>

#include "assets/ids/final_boss1.h"
#include "assets/ids/final_boss2.h"
#include "final/attacks/multi.h"
#include "final/boss_attacks/actions.h"
#include "final/boss_attacks/beam.h"
#include "final/boss_attacks/black_orbs.h"
#include "final/boss_attacks/bubble.h"
#include "final/boss_attacks/cane.h"
#include "final/boss_attacks/orbs.h"
#include "final/boss_attacks/shockwave.h"
#include "final/boss_attacks/star_bounce.h"
#include "final/boss_attacks/start_cane.h"
#include "final/boss_phase1/boss.h"
#include "final/boss_phase1/rings.h"
#include "final/pulse.h"
#include "frame/objects.h"
#include "frame/scripts.h"
#include "player/objPlayer.h"
#include "player/player.h"

using namespace engine;

// The id is truncated, so 2.9 runs case 2. An unlisted id does nothing and so never raises the end
// event. The level is read afresh on each call, so changing exp_level during an attack switches
// timelines at the current t.
void scrFBRunAttack(objMirvoFinalBoss& b, double id) {
  switch (static_cast<int>(id)) {
    case 0: scrFBAtkStar(b, b.exp_level); break;
    case 1: scrFBAtkDash(b, b.exp_level); break;
    case 2: scrFBAtkStomp(b, b.exp_level); break;
    case 3: scrFBAtkJump(b, b.exp_level); break;
    case 4: scrFBAtkCircles(b, b.exp_level); break;
    case 5: scrFBAtkBeams(b, b.exp_level); break;
    case 6: scrFBAtkBeamCage(b, b.exp_level); break;
    case 7: scrFBLevelUp(b); break;
    default: break;
  }
}

namespace {

// Levels other than 2 and 3 play the first level's timeline.
int level(double lvl) {
  // Truncation comes first: 2.9 plays level 2 and 3.5 plays level 3, while 0, 4 and negative
  // values fall back to 1.
  int l = static_cast<int>(lvl);
  return l == 2 || l == 3 ? l : 1;
}

// The result is dereferenced directly, so a player instance must exist on any step that runs an
// attack. The cast relies on kIndex selecting objPlayer instances.
objPlayer& kid() { return *static_cast<objPlayer*>(instance_find(objPlayer::kIndex, 0)); }

// Spawn helpers hand back an id, so the instance is looked up again to set its gravity. An id that
// finds nothing is skipped.
void withOrb(double id, double grav) {
  if (Instance* o = find_instance(id)) o->gravity = grav;
}

// Ends a hover by undoing both halves of it: the floating flag is cleared and the boss's normal
// gravity comes back.
void fall(objMirvoFinalBoss& b) {
  b.floating = 0;
  b.gravity = b.default_gravity;
}

}  // namespace

// Hovers beside the Kid and throws star-shaped bursts of orbs, then drops.
void scrFBAtkStar(objMirvoFinalBoss& b, double lvl) {
  const double t = b.t;
  if (req(t, 1)) {
    scrFinalBossTP(b, scrFBGetNextTeleportXPos(b), b.ground_level - 350, sprMirvoFinalBossJump);
    b.fallback_sprite = sprMirvoFinalBossJump;
    b.fallback_image_speed = 0.3;
    b.floating = 1;
  }
  if (truth(b.on_ground)) b.sprite_index = sprMirvoFinalBossIdle;
  // Taken again on each step, so a burst aims at where the Kid is when it fires, not where he was
  // when the attack began.
  objPlayer& k = kid();
  // -dir as written: the mirror across the horizontal, not the far side.
  const double dir = point_direction(b.x, b.y, k.x, k.y);
  struct Burst {
    int lvl;
    double t, start, points, count, dir_incr, speed, spd_incr, size_incr;
  };
  // The table is rebuilt on each call because its angles depend on the current aim. NAN in the
  // start column marks a row that gets a random angle.
  const Burst bursts[] = {
      {1, 50, dir, 5, 21, 0, 7, 0.1, 0},      {1, 90, -dir, 3, 13, 0, 3.5, 0.1, 0.4},
      {2, 50, -dir, 5, 20, 1, 5, 0.1, 0},     {2, 90, dir, 4, 12, -1, 2, 0.1, 0.4},
      {2, 130, dir, 3, 10, 0, 2, 0.1, 1},     {3, 50, dir, 3, 20, 1, 5, 0.1, 0},
      {3, 90, -dir, 4, 10, -1, 2, 0.1, 0.4},  {3, 150, dir, 5, 20, 1, 5, 0.1, 0},
      {3, 190, -dir, 3, 10, -1, 2, 0.1, 0.4}, {3, 260, dir, 3, 20, 0, 4, 0.1, 0},
      {3, 280, NAN, 4, 20, 0, 4, 0.1, 0},     {3, 300, dir, 5, 20, 0, 4, 0.1, 0},
      {3, 320, NAN, 6, 20, 0, 4, 0.1, 0},
  };
  const int l = level(lvl);
  for (const Burst& s : bursts) {
    if (s.lvl != l || !req(t, s.t)) continue;
    // Reached only by a row that fires, so no random number is drawn for the others. At level 3
    // and t 280 the NAN row gets a fresh angle for its 4 points.
    double start = std::isnan(s.start) ? random(360) : s.start;
    scrFBPOrbStar(b.x, b.y, start, s.points, s.count,
                  {.size = 32, .dir_incr = s.dir_incr, .speed = s.speed, .spd_incr = s.spd_incr,
                   .size_incr = s.size_incr});
    scrFBSetAttackSprite(b, sprMirvoFinalBossJumpAtk, 0.3);
    audio_play_sound(sndMirvoFBCaneThrow, 0, false);
    audio_play_sound(sndMirvoFBOrbExplosion, 0, false);
  }
  if (l == 3 && req(t, 130)) {
    // The side is flipped before the next position is asked for, so the query runs with the new
    // side already in place.
    b.side_from_player = -b.side_from_player;
    scrFinalBossTP(b, scrFBGetNextTeleportXPos(b), b.ground_level - 350, sprMirvoFinalBossJump);
  }
  if (l == 3 && req(t, 230)) {
    scrFBGetNextTeleportXPos(b);
    // Targets the Kid's own x instead of a place beside him, ahead of the bursts from t 260 to
    // 320.
    scrFinalBossTP(b, kid().x, b.ground_level - 350, sprMirvoFinalBossFloat);
  }
  // Both times hang on the last burst. The drop comes 10 steps after it (90 to 100, 130 to 140,
  // 320 to 330), and the end comes 130 steps after the drop at each level.
  const double fall_t = l == 1 ? 100 : l == 2 ? 140 : 330, end_t = l == 1 ? 230 : l == 2 ? 270 : 460;
  if (req(t, fall_t)) fall(b);
  if (req(t, end_t)) b.event_user(1);
}

// Warns, dashes along the floor through the Kid's stretch, jumps back
// throwing canes; the second level leaves beams along the path, the third
// dashes twice.
void scrFBAtkDash(objMirvoFinalBoss& b, double lvl) {
  const double t = b.t;
  const int l = level(lvl);
  // The dash target lies 550 px ahead in the facing direction, held inside the room margins: from
  // x 300 facing right it is 850. It is worked out from the current position, so it means the
  // dash's end only until the boss has moved.
  const double end_x = clamp(b.x + 550 * b.image_xscale, b.dist_from_room_edges, room_width - b.dist_from_room_edges);
  auto warn = [&] {
    scrFinalBossTP(b, scrFBGetNextTeleportXPos(b), b.ground_level - 24, sprMirvoFinalBossPreDash);
    b.indicator_dash_alpha_target = 1;
    audio_play_sound(sndMirvoFBPreDash, 0, false);
  };
  if (req(t, 1)) {
    scrFinalBossTP(b, scrFBGetNextTeleportXPos(b), b.ground_level - 24, sprMirvoFinalBossPreDash);
    b.fallback_image_speed = 0.3;
    b.indicator_dash_alpha_target = 1;
    audio_play_sound(sndMirvoFBPreDash, 0, false);
  }
  const bool second = l == 3 && req(t, 260);
  // Both dashes share this block. Its order matters: the mark, the hit test and the beams all need
  // b.x to be the starting point, so the teleport to end_x comes after them.
  if (req(t, 60) || second) {
    // Turning this off keeps the facing fixed, since image_xscale gives the direction of the dash
    // and of the jump after it.
    b.look_at_player = 0;
    b.indicator_dash_alpha = b.indicator_dash_alpha_target = 0;
    if (auto* p = static_cast<objMirvoParticle*>(
            find_instance(scrMirvoMakeParticleExt((b.x + end_x) / 2, b.ground_level - 24, 14, sprMirvoFinalBossDashMark,
                                                  0, 0, 0, 0, 0, 0, -1, -1, 1, 1, 0, 0, b.depth - 1, 0))))
      p->hspeed = 10 * b.image_xscale;
    // The kill stretch is open at both ends; a Kid at or above 64 px over
    // the floor line clears it.
    objPlayer& k = kid();
    // The boss crosses in a single step, so the whole stretch is tested at once instead of relying
    // on contact along the way.
    bool across = b.image_xscale > 0 ? (k.x > b.x && k.x < end_x) : (k.x < b.x && k.x > end_x);
    if (across && k.y > b.ground_level - 64) scrKillPlayer();
    if (l >= 2) {
      int n = l == 2 ? 6 : 7;
      // Six beams stand about 92 px apart and seven about 79, the first at the start point. Each
      // warns 7 steps longer than the one before, so six run 30, 37 and on to 65 and fire in
      // sequence along the path. Spacing uses the full 550 px even if end_x was clamped.
      double spacing = 550.0 / n * sign(b.image_xscale), warning = 30;
      for (int i = 0; i < n; i++) {
        scrFBPBeam(b.x + spacing * i, b.y, {.size = 40, .angle = -90, .angle_incr = 0, .tell_dur = warning});
        warning += 7;
      }
    }
    scrFinalBossTP(b, end_x, b.y, sprMirvoFinalBossDash);
    scrFBSetAttackSprite(b, sprMirvoFinalBossDash, 0.3);
    // The later check for the idle sprite relies on this: he turns to the Kid again once that
    // sprite shows after the second dash.
    if (second) b.fallback_sprite = sprMirvoFinalBossIdle;
    audio_play_sound(sndMirvoFBDash, 0, false);
  }
  if (req(t, 90)) {
    // Facing is flipped before the jump, so the speed built from it carries him back over the path
    // he just dashed.
    b.image_xscale = -b.image_xscale;
    scrFBJump(b, 6 * b.image_xscale, 12);
    b.sprite_index = sprMirvoFinalBossJumpFront;
    audio_play_sound(sndMirvoFBCaneThrow, 0, false);
    b.fallback_sprite = sprMirvoFinalBossJumpFront;
  }
  if (req(t, 120) || req(t, 140) || req(t, 160)) {
    scrFBSetAttackSprite(b, sprMirvoFinalBossJumpFrontAtk, 0.3);
    auto cane = [&](double aim, double spin, double stuck, double spawn_spd, double spawn_dir) {
      scrFBPCane(b.x, b.y, aim, 0,
                 {.shot_spd = 30, .spin_length = spin, .stuck_length = stuck, .spawn_spd = spawn_spd,
                  .spawn_dir = spawn_dir});
    };
    if (l == 1) {
      cane(1, 50, 50, 5, random_range(-60, -120));
    } else if (l == 2) {
      cane(0, 50, 50, 12, -40);
      cane(0, 50, 50, 12, -140);
    } else {
      // The numbers make all nine canes finish together. Spin plus stuck time is 140, 120 and 100
      // for throws at t 120, 140 and 160, so each sum lands on 260, the step of the second dash.
      // For k = 1 the first cane has 50 + 70 = 120. Move a throw or the dash and these lengths
      // must move too.
      double k = (t - 120) / 20;  // 0, 1, 2
      cane(0, 40 + 10 * k, 100 - 30 * k, 8, -90);
      cane(0, 50 + 10 * k, 90 - 30 * k, 12, -40);
      cane(0, 60 + 10 * k, 80 - 30 * k, 12, -140);
    }
  }
  // Levels 1 and 2 wait for the landing after the last throw. The block repeats on each grounded
  // step, which is harmless because it sets the same values.
  if (l < 3 && t > 160 && static_cast<int>(b.on_ground) > 0) {
    b.fallback_sprite = -4;
    b.look_at_player = 1;
    b.sprite_index = sprMirvoFinalBossIdle;
  }
  // The sprite doubles as a once-only flag. It is set to the pre-dash sprite inside, so the
  // warning and its sound do not repeat while that sprite stays. The window closes before the dash
  // at 260.
  if (l == 3 && t > 210 && t < 260 && b.sprite_index != sprMirvoFinalBossPreDash) {
    b.fallback_sprite = -4;
    b.look_at_player = 1;
    b.sprite_index = sprMirvoFinalBossPreDash;
    warn();
  }
  if (l == 3 && t > 260 && b.sprite_index == sprMirvoFinalBossIdle) b.look_at_player = 1;
  if (req(t, l == 3 ? 410 : 310)) b.event_user(1);
}

// Hovers over the Kid while hazards rain, then stomps down with a shockwave.
void scrFBAtkStomp(objMirvoFinalBoss& b, double lvl) {
  const double t = b.t;
  const int l = level(lvl);
  if (req(t, 1)) {
    scrFinalBossTP(b, kid().x, 180, sprMirvoFinalBossFloat);
    b.look_at_player = 0;
    b.image_xscale = 1;
    b.image_speed = 0.3;
  }
  objPlayer& k = kid();
  if (l < 3 && t < 200) {
    // Closes 5% of the gap per step, so a gap of 200 px shrinks to 190. The chase stops at 200,
    // and the boss then holds his x for the beam and the stomp.
    b.x = lerp(b.x, k.x, 0.05);
    // Matches t 19, 39 and on to 199, ten drops in all. The 33 px margin below is just over half
    // the drop's size of 64.
    if (req(std::fmod(t + 1, 20), 0)) {
      double dx = clamp(k.x + random_range(-400, 400), 33, room_width - 33);
      FBPFadeBeamArgs a{.size = 64, .direction = -90, .dir_incr = 0, .speed = 0, .spd_incr = 0.15};
      if (l == 2) {
        a.size_incr = 0;
        a.fade_spd = 0.025;
        a.projectile_count = 3;
      }
      scrFBPFadeBeamOrb(dx, b.y + 50, a);
    }
  }
  if (l == 3 && t <= 251) {
    b.x = lerp(b.x, k.x, 0.05);
    // Bubbles come at t 49, 99, 149, 199 and 249. Those at 99 and 199 also match the 100-step test
    // and go left of the Kid, so the sides alternate, starting on the right.
    if (req(std::fmod(t + 1, 50), 0)) {
      double side = req(std::fmod(t + 1, 100), 0) ? -1 : 1;
      double dx = clamp(k.x + choose<double>({120, 190}) * side, 60, room_width - 60);
      withOrb(scrFBPBubble(dx, b.y + 50, 0, 0.6, -90, 0), 0.2);
    }
  }
  // Runs on each step, after the spawn above, so a bubble made at any point in the attack gets
  // these values too.
  if (l == 3)
    with<objMirvoFBPBubble>([](objMirvoFBPBubble& o) {
      o.decrease_per_split = 0.3;
      o.bounce_multi = 1.5;
      o.shockwave_dist = 100;
    });
  // The beam marks the landing spot. Its 60 warning steps end exactly on the stomp (340 + 60 =
  // 400, or 260 + 60 = 320), so the two times must move together.
  if (req(t, l == 3 ? 340 : 260)) {
    scrFBPBeam(b.x, b.y, {.size = 64, .angle = -90, .angle_incr = 0, .tell_dur = 60});
    b.indicator_ground_stomp_alpha_target = 0.7;
  }
  if (req(t, l == 3 ? 400 : 320)) {
    b.look_at_player = 1;
    scrFinalBossTP(b, b.x, b.ground_level, sprMirvoFinalBossGroundStomp);
    scrFBPShockwave(b.x, b.y, 400, 12, 2);
    scrFBShakeCam(35, 0, 12, 0, 3);
    b.fallback_sprite = sprMirvoFinalBossIdle;
    b.fallback_image_speed = 0.3;
    b.indicator_ground_stomp_alpha = 1;
    b.indicator_ground_stomp_alpha_target = 0;
    instance_create<objMirvoScreenPulseEffect>(0, 0);
    audio_play_sound(sndMirvoFBGroundStomp, 0, false);
    if (l == 1) {
      for (int i = 0; i < 12; i++)
        withOrb(scrFBPOrb(b.x, b.y,
                          {.size = 32, .direction = random_range(70, 110), .dir_incr = 0,
                           .speed = random_range(9, 15), .spd_incr = 0, .size_incr = -0.1}),
                0.25);
    } else if (l == 2) {
      // The instance's gravity is written as 0.25 after the spawn, over the 0.2 given in the
      // arguments.
      for (int i = 0; i < 8; i++)
        withOrb(scrFBPOrbBounce(b.x, b.y,
                                {.size = 32, .direction = random_range(70, 110), .dir_incr = 0,
                                 .speed = random_range(9, 15), .spd_incr = 0, .size_incr = -0.1, .gravity = 0.2,
                                 .bounce_count = 1}),
                0.25);
    } else {
      // Two rings of 12 share the same centre and start angle and differ only in the direction
      // they turn.
      for (double turn : {-0.5, 0.5})
        scrFBPSquishOrbCircle(b.x, b.y, 0, 12,
                              {.size = 32, .dir_incr = turn, .speed = 0, .spd_incr = 0.1, .size_incr = 0});
    }
  }
  if (l == 3) with<objMirvoFBPSquishOrb>([](objMirvoFBPSquishOrb& o) { o.squish_multi = 0.02; });
  // Leaves 130, 140 or 150 steps after the stomp, by level.
  const double end_t = l == 1 ? 450 : l == 2 ? 460 : 550;
  if (req(t, end_t)) {
    // Bounce orbs still alive are removed before the end event, so they do not carry over into
    // whatever follows.
    if (l > 1) with<objMirvoFBPOrbBounce>([](objMirvoFBPOrbBounce& o) { o.instance_destroy(); });
    b.event_user(1);
  }
}

// Leaps across the arena throwing canes above the Kid; later levels bounce
// back with squish-orb rings, and the third ends with two hops of helix pairs.
void scrFBAtkJump(objMirvoFinalBoss& b, double lvl) {
  const double t = b.t;
  const int l = level(lvl);
  if (req(t, 1)) scrFinalBossTP(b, scrFBGetNextTeleportXPos(b), b.ground_level - 32, sprMirvoFinalBossIdle);
  // Reads the current sprite to choose the matching throw pose. Only the plain back-jump sprite
  // gives the back version; any other gives the front one.
  auto throwPose = [&] {
    scrFBSetAttackSprite(b, b.sprite_index == sprMirvoFinalBossJumpBack ? sprMirvoFinalBossJumpBackAtk
                                                                       : sprMirvoFinalBossJumpFrontAtk,
                         0.3);
  };
  if (req(t, 20)) {
    b.look_at_player = 0;
    double spd = 6 * b.image_xscale;
    // Near a wall the leap always goes away from it.
    if ((b.x < 500 && spd < 0) || (b.x > room_width - 500 && spd > 0)) spd = -spd;
    scrFBJump(b, spd, 12);
    // Needs the speed the jump has just set. Moving the way he faces is a front jump; facing left
    // while moving right is a back jump.
    bool front = b.image_xscale > 0 ? b.hspeed > 0 : b.hspeed < 0;
    b.sprite_index = front ? sprMirvoFinalBossJumpFront : sprMirvoFinalBossJumpBack;
  }
  struct Cane {
    int lvl;
    double t, dx;
  };
  // The third level's last cane goes to the first one's place, as written.
  const Cane canes[] = {{1, 50, 0},    {1, 80, 150},   {1, 100, -150}, {3, 40, -200},
                        {3, 60, -100}, {3, 80, 100},   {3, 100, -200}};
  for (const Cane& c : canes) {
    // Levels 1 and 2 share the rows marked 1, while level 3 uses just its own.
    if ((l == 3) != (c.lvl == 3) || !req(t, c.t)) continue;
    // Saved on the first throw only, before throwPose changes the sprite, so the plain jump sprite
    // is what gets kept. The bounce below reads it to learn which way he leapt.
    if (req(t, l == 3 ? 40 : 50)) b.fallback_sprite = b.sprite_index;
    objPlayer& k = kid();
    scrFBPStartAttackCane2(b.x, b.y, k.x + c.dx, k.y - 150, 30, 1.5);
    throwPose();
  }
  // A landing inside this window sends him back the way he came. After a front jump he turns round
  // first; after a back jump he keeps his facing and leaps forward, which also reverses his
  // travel. From a rightward front jump the new speed is -6.
  if (l >= 2 && t > 50 && t < 200 && truth(b.on_ground)) {
    if (req(b.fallback_sprite, sprMirvoFinalBossJumpFront)) {
      b.image_xscale = -b.image_xscale;
    } else {
      b.sprite_index = sprMirvoFinalBossJumpFront;
      b.fallback_sprite = sprMirvoFinalBossJumpFront;
    }
    scrFBJump(b, 6 * b.image_xscale, 12);
  }
  if (l >= 2 && (req(t, 170) || req(t, 210))) {
    // The second ring, at t 210, turns against the first.
    scrFBPSquishOrbCircle(b.x, b.y, random(360), l == 2 ? 10 : 12,
                          {.size = 32, .dir_incr = req(t, 170) ? 1.0 : -1.0, .speed = 2, .spd_incr = 0.1,
                           .size_incr = -0.01});
    audio_play_sound(sndMirvoFBCaneThrow, 0, false);
    audio_play_sound(sndMirvoFBSquishOrbPulse, 0, false);
    throwPose();
  }
  if (l >= 2) with<objMirvoFBPSquishOrb>([](objMirvoFBPSquishOrb& o) { o.squish_multi = 0.02; });
  // Level 2 waits until 200 so that this does not overwrite the jump sprite on a landing that the
  // bounce window handles.
  if (l < 3 && t > (l == 1 ? 50 : 200) && truth(b.on_ground)) b.sprite_index = sprMirvoFinalBossIdle;
  if (l == 3) {
    if (t > 240 && t < 270 && truth(b.on_ground)) {
      b.look_at_player = 1;
      b.sprite_index = sprMirvoFinalBossIdle;
      b.fallback_sprite = -4;
    }
    // Two hops straight up, each followed 20 steps later by a helix. The switch of sides at 310
    // falls between them, so the second helix is thrown after the boss has changed sides.
    if (req(t, 270) || req(t, 330)) {
      b.sprite_index = sprMirvoFinalBossJump;
      scrFBJump(b, 0, 5);
    }
    if (req(t, 290) || req(t, 350)) {
      auto* h = instance_create<objMirvoFBHelixOrbs>(b.x + 40 * b.image_xscale, b.y);
      // Speed and acceleration are both scaled by the facing. Flipping just one would make the
      // helix slow down and turn back when he faces left.
      h->spd *= b.image_xscale;
      h->acceleration *= b.image_xscale;
      scrFBSetAttackSprite(b, sprMirvoFinalBossJumpAtk, 0.3, sprMirvoFinalBossJump);
    }
    if (req(t, 310)) {
      b.side_from_player = -b.side_from_player;
      scrFinalBossTP(b, scrFBGetNextTeleportXPos(b), b.ground_level - 32, sprMirvoFinalBossIdle);
    }
    if (t > 350 && truth(b.on_ground)) b.sprite_index = sprMirvoFinalBossIdle;
  }
  if (req(t, l == 1 ? 230 : l == 2 ? 350 : 480)) b.event_user(1);
}

// Hovers beside the Kid and closes rings of orbs on him in three waves.
void scrFBAtkCircles(objMirvoFinalBoss& b, double lvl) {
  const double t = b.t;
  const int l = level(lvl);
  if (req(t, 1)) {
    scrFinalBossTP(b, scrFBGetNextTeleportXPos(b), b.ground_level - (l == 3 ? 250 : 200), sprMirvoFinalBossJump);
    b.fallback_sprite = sprMirvoFinalBossJump;
    b.fallback_image_speed = 0.3;
  }
  struct Ring {
    int lvl;
    double t, amnt, rad, before, length, from, to;
  };
  // Rows of one level with the same time fire together. Level 3 thus sends one ring at 20, two at
  // 160 and three at 360, the last three with waits of 60, 90 and 120 so that they close one after
  // another.
  const Ring rings[] = {
      {1, 20, 6, 128, 100, 100, -10, 0},      {1, 60, 9, 256, 100, 100, 10, 0},
      {1, 100, 13, 384, 100, 100, -10, 0},    {2, 20, 5, 128, 100, 100, -10, -0.5},
      {2, 60, 10, 256, 100, 100, 10, 0.5},    {2, 100, 14, 384, 100, 100, -10, -0.5},
      {3, 20, 7, 170, 40, 80, -10, -1},       {3, 160, 6, 128, 60, 80, 10, 0.75},
      {3, 160, 10, 288, 60, 120, -10, -0.5},  {3, 360, 5, 128, 60, 100, -10, -0.5},
      {3, 360, 9, 256, 90, 100, 10, 0.5},     {3, 360, 13, 384, 120, 100, -10, -0.5},
  };
  // Collects the rings of this step, so the throw pose is set once even when three spawn together.
  bool wave = false;
  for (const Ring& r : rings)
    if (r.lvl == l && req(t, r.t)) {
      scrFBPOrbShrinkingCircle(b.x, b.y, r.amnt, 32, r.rad, r.before, r.length, r.from, r.to);
      wave = true;
    }
  if (wave) scrFBSetAttackSprite(b, sprMirvoFinalBossJumpAtk, 0.3);
  objPlayer& k = kid();
  // Rings are spawned on the boss and moved onto the Kid here in the same step. At levels 1 and 2
  // they all stop following at 120, which is when the first ring's wait ends (20 + 100). At level
  // 3 each ring is pinned when its own wait runs out.
  if (t < (l == 3 ? 420 : 120)) {
    with<objMirvoFBOrbShrinkingCircle>([&](objMirvoFBOrbShrinkingCircle& c) {
      if (l != 3 || c.t < c.time_before_shrink) {
        c.x = k.x;
        c.y = k.y;
      }
      if (l == 3) c.projectile_count = 4;
    });
    // He keeps his set distance on his current side with no easing, so near a wall the clamp
    // brings him closer to the Kid.
    b.x = clamp(k.x + b.dist_from_player * b.side_from_player, b.dist_from_room_edges,
                room_width - b.dist_from_room_edges);
  }
  const double fall_t = l == 3 ? 520 : 230;
  if (req(t, fall_t)) {
    b.gravity = b.default_gravity;
    b.fallback_sprite = -4;
  }
  if (rge(t, fall_t) && b.on_ground > 0.5) b.sprite_index = sprMirvoFinalBossIdle;
  if (req(t, l == 3 ? 650 : 350)) {
    // Clears leftover orbs before the end event.
    if (l == 3) with<objMirvoFBPOrb>([](objMirvoFBPOrb& o) { o.instance_destroy(); });
    b.event_user(1);
  }
}

// Floats above the Kid dropping fading orbs while beams aimed at him warn and
// fire, then comes back down beside him.
void scrFBAtkBeams(objMirvoFinalBoss& b, double lvl) {
  const double t = b.t;
  const int l = level(lvl);
  if (req(t, 1)) {
    scrFinalBossTP(b, kid().x, 180, sprMirvoFinalBossFloat);
    b.look_at_player = 0;
    b.image_xscale = 1;
    b.image_speed = 0.3;
  }
  objPlayer& k = kid();
  // cy keeps level beams at least 21 px above the floor line, half of their usual size of 42.
  // Upright beams use ky as it is.
  const double kx = k.x, ky = k.y, gl = b.ground_level, cy = clamp(ky, 0, gl - 21);
  // Fire time and travel are passed on as NAN when a call leaves them out.
  auto beam = [](double x, double y, double size, double angle, double turn, double warn, double fire = NAN,
                 double sx = NAN, double sy = NAN) {
    scrFBPBeam(x, y,
               {.size = size, .angle = angle, .angle_incr = turn, .tell_dur = warn, .fire_dur = fire,
                .travel_dist_x = sx, .travel_dist_y = sy});
  };
  // Level 3 includes step 350 because its second row of beams fires on exactly that step.
  if (l == 3 ? t <= 350 : t < 350) {
    b.x = lerp(b.x, kx, 0.05);
    if (req(std::fmod(t + 1, 20), 0)) {
      // Draws again until the x lies in the room, so orbs do not pile up at the edges as they
      // would with a clamp. The loop can end only while some part of the range around b.x is
      // inside the room.
      double ox;
      do ox = b.x + random_range(-400, 400);
      while (ox < 0 || ox > room_width);
      if (l == 1) {
        scrFBPFadeOrb(ox, b.y, {.size = 32, .direction = random_range(-70, -110), .dir_incr = 0, .speed = 0,
                                .spd_incr = 0.1});
      } else {
        scrFBPFadeOrb(ox, b.y, {.size = 32, .direction = random_range(-80, -100),
                                .dir_incr = random_range(-0.25, 0.25), .speed = 0, .spd_incr = 0.1});
      }
    }
    if (l == 1) {
      if (req(t, 50) || req(t, 150)) beam(kx, ky, 42, -90, 0, 40);
      if (req(t, 100) || req(t, 200)) beam(kx, cy, 42, 0, 0, 40);
      if (req(t, 250)) {
        beam(kx, cy, 42, 45, 0, 40);
        beam(kx, cy, 42, -45, 0, 40);
      }
    } else if (l == 2) {
      if (req(t, 50)) beam(kx, ky, 42, -90, 0, 40);
      if (req(t, 100)) {
        beam(kx - 100, ky, 64, -90, 0, 40);
        beam(kx + 100, ky, 64, -90, 0, 40);
      }
      if (req(t, 150)) {
        beam(kx, gl - 21, 42, 0, 0, 40);
        beam(kx, gl - 128, 42, 0, 0, 40);
      }
      if (req(t, 200)) {
        beam(kx - 64, ky, 42, -90, 0, 40);
        beam(kx, cy, 42, 0, 0, 40);
      }
      if (req(t, 250)) {
        beam(kx, cy, 42, 0, 0, 40);
        beam(kx, cy, 42, 45, 0, 40);
        beam(kx, cy, 42, -45, 0, 40);
      }
      if (req(t, 340)) beam(kx, gl - 32, 64, 0, 0, 60);
    } else {
      if (req(t, 50)) {
        beam(kx - 64, ky - 100, 42, -70, 1.5, 40);
        beam(kx + 64, ky - 100, 42, -110, -1.5, 40);
      }
      if (req(t, 100)) {
        beam(kx - 110, ky, 42, -90, 0, 40);
        beam(kx + 110, ky, 42, -90, 0, 40);
        beam(kx, ky - 128, 42, 0, 0, 40);
        beam(kx, gl - 21, 42, 0, 0, 40);
      }
      if (req(t, 150)) {
        // The two upright beams swap places: the left one starts at -100 from the Kid and travels
        // 200 to end at +100, and the right one does the reverse. The level beam rises 64 px
        // meanwhile.
        beam(kx - 100, ky, 64, -90, 0, 40, 7, 200, 0);
        beam(kx + 100, ky, 64, -90, 0, 40, 7, -200, 0);
        beam(kx, cy, 64, 0, 0, 40, 7, 0, -64);
      }
      if (req(t, 200)) {
        beam(kx, ky, 42, -90, 1.5, 40);
        beam(kx, cy, 42, 0, 1.5, 40);
      }
      if (req(t, 250)) {
        beam(kx, ky, 42, -45, -1.5, 40);
        beam(kx, clamp(ky, 45, gl - 21), 42, 45, -1.5, 40);
      }
      // Rows laid from count / 2 spacings back, so not centred on the Kid.
      if (req(t, 300))
        scrFBASMultiBeam(kx + random(64), ky, 10, 128, 0,
                         {.size = 42, .angle = -90, .angle_incr = 0, .tell_dur = 40, .fire_dur = 7,
                          .travel_dist_x = 64});
      // The travel of 64 px upward is half the 128 px spacing between the beams.
      if (req(t, 350))
        scrFBASMultiBeam(kx, ky + random(64), 10, 128, 1,
                         {.size = 42, .angle = 0, .angle_incr = 0, .tell_dur = 40, .fire_dur = 7,
                          .travel_dist_x = 0, .travel_dist_y = -64});
    }
    // Adds upright beams at t 285, 300, 315, 330 and 345, on top of the level's own pattern.
    if (l < 3 && t > 280 && req(std::fmod(t, 15), 0)) beam(kx, ky, 42, -90, 0, 40);
  }
  if (req(t, l == 3 ? 370 : 350)) {
    b.look_at_player = 1;
    scrFinalBossTP(b, scrFBGetNextTeleportXPos(b), gl - 32, sprMirvoFinalBossIdle);
  }
  if (req(t, l == 1 ? 470 : 480)) b.event_user(1);
}

// Two beams cage the Kid, follow him while they warn, then drift across the
// arena while throws come in from the side; the third level closes the first
// cage on him and follows with a narrower one.
void scrFBAtkBeamCage(objMirvoFinalBoss& b, double lvl) {
  const double t = b.t;
  const int l = level(lvl);
  if (req(t, 1)) {
    scrFinalBossTP(b, kid().x, 180, sprMirvoFinalBossFloat);
    b.look_at_player = 0;
    b.image_xscale = 1;
    b.image_speed = 0.3;
  }
  objPlayer& k = kid();
  // With 70 warning steps and 250 of fire, a cage made at t 20 goes live at 90 and runs out at
  // 340. The follow and drift times below rest on these numbers.
  auto cage = [&](double d) {
    for (double s : {-1.0, 1.0})
      scrFBPBeam(k.x + s * d, k.y,
                 {.size = 64, .angle = -90, .angle_incr = 0, .tell_dur = 70, .fire_dur = 250});
  };
  // Acts on all beams in the room and decides each one's side by the Kid's current x. It holds the
  // pair apart as long as he stays between them from one step to the next; past a beam, both would
  // land on the same side.
  auto follow = [&](double d) {
    with<objMirvoFBPBeam>([&](objMirvoFBPBeam& o) { o.x = o.x < k.x ? k.x - d : k.x + d; });
  };
  // Both beams get the same speed, so the gap keeps its width. They head for the far half of the
  // room: a Kid left of the middle is pushed right.
  auto drift = [&](double v) {
    with<objMirvoFBPBeam>([&](objMirvoFBPBeam& o) { o.hspeed = k.x < room_width / 2 ? v : -v; });
    audio_play_sound(sndMirvoFBLongBeam, 0, false);
  };
  auto chase = [&] { b.x = lerp(b.x, k.x, 0.05); };
  // Reads the drift direction back from the beams, since no variable keeps it. With no beam moving
  // left, or none at all, the answer is 1.
  auto side = [] {
    double s = 1;
    with<objMirvoFBPBeam>([&](objMirvoFBPBeam& o) {
      if (o.hspeed < 0) s = -1;
    });
    return s;
  };
  // Replaces each bounce orb above y 520 with two orbs thrown upward; lower ones just vanish.
  auto burst = [] {
    with<objMirvoFBPOrbBounce>([](objMirvoFBPOrbBounce& o) {
      if (o.y < 520)
        for (int i = 0; i < 2; i++)
          withOrb(scrFBPOrb(o.x, o.y,
                            {.size = 32, .direction = random_range(80, 100), .dir_incr = 0,
                             .speed = random_range(7, 10), .spd_incr = 0, .size_incr = -0.2}),
                  0.2);
      o.instance_destroy();
    });
  };
  auto back = [&] {
    b.look_at_player = 1;
    scrFinalBossTP(b, scrFBGetNextTeleportXPos(b), b.ground_level - 32, sprMirvoFinalBossIdle);
  };
  const double gl = b.ground_level;
  if (req(t, 20)) cage(l == 1 ? 128 : l == 2 ? 96 : 250);
  if (t < 330) {
    chase();
    // The distance must match the one given to cage, or the beams would jump on the next step.
    if (t < 90) follow(l == 1 ? 128 : l == 2 ? 96 : 250);
    if (req(t, 90)) {
      if (l == 3) {
        // Each beam moves towards the Kid instead of both going one way. From 250 px, 0.7 per step
        // over 250 steps leaves 75 px on either side of where he stood.
        with<objMirvoFBPBeam>([&](objMirvoFBPBeam& o) { o.hspeed = k.x < o.x ? -0.7 : 0.7; });
        audio_play_sound(sndMirvoFBLongBeam, 0, false);
      } else {
        drift(1);
      }
    }
    if (t > 100 && t < 300) {
      if (l == 1 && req(std::fmod(t, 20), 0)) {
        double sx = b.x + choose<double>({-280, 280});
        double sy = gl - choose<double>({16, 48, 80, 112});
        double spd = 1, inc = 0.1;
        // Every third throw, at t 120, 180 and 240, is forced onto the lowest row; the others pick
        // one of four rows 32 px apart, the size of the orb.
        if (req(std::fmod(t, 60), 0)) sy = gl - 16;
        // An orb starting right of the Kid has speed and increment both negated, so it speeds up
        // towards him.
        if (sx > k.x) {
          spd = -spd;
          inc = -inc;
        }
        scrFBPFadeOrb(sx, sy, {.size = 32, .direction = 0, .dir_incr = 0, .speed = spd, .spd_incr = inc});
      }
      if (l == 2 && req(std::fmod(t, 30), 0)) {
        // Orbs enter from the side the cage is moving to and fly against its drift.
        double s = side();
        scrFBPOrbBounce(b.x + 440 * s, gl - random_range(96, 166),
                        {.size = 32, .direction = 0, .dir_incr = 0, .speed = -random_range(2.5, 5) * s,
                         .spd_incr = 0, .size_incr = 0, .gravity = 0.2, .bounce_count = 4});
      }
      if (l == 3 && req(std::fmod(t, 25), 0)) {
        double s = choose<double>({-1, 1});
        double sx = k.x + 450 * s, sy = gl - random_range(96, 166);
        // Near either end of the room the random side is replaced. With the view under 100, orbs
        // start at 850 and fly left; with it over 700, they start at 750 and fly right.
        if (view_xview[0] < 100) {
          sx = 850;
          s = 1;
        }
        if (view_xview[0] > 700) {
          sx = 750;
          s = -1;
        }
        scrFBPOrbBounce(sx, sy,
                        {.size = 32, .direction = 0, .dir_incr = 0, .speed = -random_range(2.5, 6) * s,
                         .spd_incr = 0, .size_incr = 0, .gravity = 0.2, .bounce_count = 4});
      }
    }
  }
  if (l < 3) {
    if (req(t, 330)) back();
    if (l == 2 && req(t, 355)) burst();
    if (req(t, 440)) b.event_user(1);
    // The rest is level 3's second cage, so the other levels must leave here.
    return;
  }
  if (t >= 360 && t <= 650) {
    chase();
    if (req(t, 360)) {
      burst();
      // The first cage's warning and fire have run out by 340, so follow and drift now deal with
      // the new pair. This cage goes live at 430, when following stops and the drift starts.
      cage(96);
    }
    if (t < 430) follow(96);
    if (req(t, 430)) drift(1.5);
    if (t > 440 && t < 630 && req(std::fmod(t, 20), 0)) {
      double s = side();
      auto* o = static_cast<objMirvoFBPSquishOrb*>(find_instance(
          scrFBPSquishOrb(b.x + 420 * s, clamp(k.y, 0, gl - 16),
                          {.size = 32, .direction = 0, .dir_incr = 0, .speed = -random_range(3, 6) * s,
                           .spd_incr = -0.1 * s})));
      if (o) o->squish_multi = 0.02;
    }
  }
  // Step 650 still falls in the chase window above, so the teleport has to come after it to decide
  // where the boss ends up.
  if (req(t, 650)) back();
  if (req(t, 760)) b.event_user(1);
}
