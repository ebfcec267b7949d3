/*
 * Drives the dragon through two phases from one step event. In the first, runState works through
 * named states on the step counter t; once bossHP is below 10, secondPhase takes over with the
 * same counter restarted and phaseChange as its progress mark. There the spits form a loop:
 * secondPhase releases the shot, ev_animation_end returns to the idle sprite and sets an alarm,
 * and ev_alarm starts the next spit. Bullets lower bossHP and the bar's own count together, and
 * defeatTest checks for the end in both phases.
 */
#include "stages/melbovo/boss.h"

#include <cmath>
#include <numbers>

#include "assets/ids/blocks.h"
#include "assets/ids/melbovo.h"
#include "frame/objWorld.h"
#include "gimmicks/hazard_hpbar.h"
#include "player/objPlayer.h"
#include "player/player.h"
#include "stages/melbovo/balloon.h"
#include "stages/melbovo/boss_fx.h"

using namespace engine;

namespace {
// During a balloon ride no objPlayer exists, so the rider has to count as the Kid too.
bool kidOrRider() { return instance_exists<objPlayer>() || instance_exists<objMelbovoOnBalloon>(); }
}  // namespace

void objMelbovoBoss::ev_create() {
  phase = 1;
  phaseChange = 0;
  kill = 1;
  iframes = 0;
  bossHP = 15;
  effectTrail = 0;
  drawIndex = 0;
  drawWings = 1;
  drawXscale = 1;
  lookAtPlayer = 1;
  state = "Idle";
  t = 0;
  atkLast = 0;
  additional_hitable_atks = 1;
  hitable_atks_left = 0;
  prevWasBalloons = 0;
  image_speed = 0.225;
  auto* bar = instance_create<objHPbar>(16, 16);
  a = bar->id;
  bar->bossHP = bossHP;
  bar->maxscale = 768;
  bar->maxHP = bossHP;
}

// Every change of state starts the new state in the same step.
void objMelbovoBoss::go(const char* next) {
  state = next;
  // Every state sets itself up at a low t, so the counter must restart with the name. Callers then
  // return true to have runState called again.
  t = 0;
}

// Returns true when the state changed and the new one should run at once, false when this step is
// done.
bool objMelbovoBoss::runState() {
  if (state == "Idle") {
    if (t == 0) {
      sprite_index = sprMelbovoDragonIdle;
      image_speed = 0.225;
      drawXscale = 1;
      lookAtPlayer = 0;
    }
    if (t == 50) {
      if (kidOrRider()) {
        go("ChangeAttack");
        return true;
      }
      return false;  // waits at 50 until the Kid is back
    }
    t += 1;
    return false;
  }
  if (state == "ChangeAttack") {
    go(choose({"AttackSpawnBubbles", "AttackBigSneks"}));
    // The count starts at 0, so the first pick is bubbles or sneks and sets it to 1. Those attacks
    // lead into a hittable one by themselves; the next Idle then spends the 1 on another hittable
    // attack, and the one after starts over with bubbles or sneks.
    if (hitable_atks_left > 0) {
      state = "ChangeAttackHittable";
      hitable_atks_left -= 1;
    } else {
      hitable_atks_left = additional_hitable_atks;
    }
    return true;
  }
  if (state == "ChangeAttackHittable") {
    const char* next = choose({"AttackSpawnBalloons", "AttackChargeAimed", "AttackCharge"});
    // A dash right after riding a balloon up would leave no time to land.
    if (truth(prevWasBalloons)) {
      prevWasBalloons = 0;
      next = choose({"AttackSpawnBalloons", "AttackChargeAimed"});
      show_debug_message("unfair attack order prevention");
    }
    go(next);
    return true;
  }
  if (state == "AttackBigSneks") {
    prevWasBalloons = 0;
    if (t <= 50 && std::fmod(t, 10) == 0) instance_create<objMelbovoDragonSoundWave>(x, y);
    if (t == 50) instance_create<objMelbovoBigSnekAttack>(0, 0);
    // The state lasts until the snek attack object is gone, but at least until t passes 100.
    if (t > 100 && !instance_exists<objMelbovoBigSnekAttack>()) {
      go("ChangeAttackHittable");
      return true;
    }
    t += 1;
    return false;
  }
  if (state == "AttackSpawnBubbles") {
    prevWasBalloons = 0;
    if (t == 0) {
      sprite_index = sprMelbovoDragonAtk2;
      image_index = 0;
      image_speed = 0.25;
    }
    if (t == 24) {
      audio_play_sound(sndMelbovoPoof, 0, false);
      // Both patterns are created and one of them, picked at random, is marked fake: with c at 1,
      // pattern 0 stays real.
      const double c = choose({0, 1});
      for (double pattern : {0.0, 1.0}) {
        auto* h = instance_create<objMelbovoBubbleHandler>(x, y);
        h->pattern = pattern;
        if (pattern == c) h->fake = 1;
      }
    }
    if (t == 40) {
      sprite_index = sprMelbovoDragonIdle;
      image_speed = 0.225;
    }
    if (t == 200) {
      go("ChangeAttackHittable");
      return true;
    }
    t += 1;
    return false;
  }
  if (state == "AttackSpawnBalloons") {
    prevWasBalloons = 1;
    if (t == 0) instance_create<objMelbovoDragonBalloonSpawner>(0, 0);
    if (t == 170) {
      sprite_index = sprMelbovoDragonAtk1;
      image_index = 0;
      image_speed = 0.25;
    }
    if (t == 198) {
      audio_play_sound(choose({sndMelbovoBestSpit1, sndMelbovoBestSpit2}), 0, false);
      auto* ball = instance_create<objMelbovoDragonBallBig>(x + 20, y);
      ball->hspeed = 5;
      ball->gravity = 0.7;
    }
    if (t == 210) {
      go("Idle");
      return true;
    }
    t += 1;
    return false;
  }
  if (state == "AttackCharge") {
    prevWasBalloons = 0;
    if (t == 0) {
      sprite_index = sprMelbovoDragonDashPre;
      image_index = 0;
      image_speed = 0.25;
      drawXscale = 1;
    }
    if (t == 6) {
      auto* hint = instance_create<objMelbovoDragonHint>(x + 30, y - 30);
      // The aim picked here sets the hint's tint and frame now and the height of the return pass
      // at t 75, so the hint must be made from the same value.
      aim = choose({0, 1});
      hint->sprite_index = sprMelbovoArrow;
      if (aim == 1) {
        hint->image_blend = 65280;
        hint->image_index = 1;
      } else {
        hint->image_blend = 255;
      }
    }
    if (t == 12) {
      audio_sound_pitch(audio_play_sound(sndMelbovoDash, 0, false), 1.25);
      sprite_index = sprMelbovoDragonDashLoop;
      image_index = 0;
    }
    // Thirty steps of 0.4 bring the speed from 0 to 12.
    if (t < 30) hspeed = hspeed + 0.4;
    if (t == 75) {
      audio_sound_pitch(audio_play_sound(sndMelbovoDash, 0, false), 1.25);
      // The return pass starts at the right and runs left at 24 a step, which covers 1080 pixels
      // before t 120.
      x = 928;
      drawXscale = -1;
      hspeed = -24;
      y = aim == 1 ? 492 : 524;
    }
    if (t == 120) {
      x = -256;
      y = 224;
      drawXscale = 1;
      hspeed = 0;
    }
    // Twenty steps of a fifth each leave about 7.6 of the 656 pixels to go, and t 150 sets x to
    // exactly 400.
    if (t > 120 && t <= 140) x = lerp(x, 400, 0.2);
    if (t == 128) {
      sprite_index = sprMelbovoDragonDashPre;
      // Starts near the end of the animation and plays it backwards.
      image_index = 3.99;
      image_speed = -0.25;
    }
    if (t == 150) {
      x = 400;
      go("Idle");
      return true;
    }
    t += 1;
    return false;
  }
  if (state == "AttackChargeAimed") {
    prevWasBalloons = 0;
    if (t == 1) lookAtPlayer = 1;
    if (t < 50 && std::fmod(t, 10) == 0) {
      auto* w = instance_create<objMelbovoDragonSoundWave>(x, y);
      w->r = 256;
      w->rad_inc = -8;
    }
    // The target is fixed here, so moving afterwards dodges the dive. With no objPlayer, as during
    // a balloon ride, it aims at x 400.
    if (t == 50) {
      x1 = x;
      y1 = y;
      auto* kid = first<objPlayer>();
      x2 = kid ? kid->x : 400;
      y2 = 512;
    }
    if (t > 50 && t <= 95) {
      const double p = (t - 50) / 45;
      // The curve dips below 0 before it reaches 1, so the dragon draws back first: at t 59 it is
      // about -0.046, and a dive from x 400 to 600 stands near 391.
      const double e = 2.70158 * p * p * p - 1.70158 * p * p;
      x = lerp(x1, x2, e);
      y = lerp(y1, y2, e);
    }
    if (t > 95 && t < 105) view_yview[0] = random_range(-8, 8);
    if (t == 105) view_yview[0] = 0;
    // The way back overlaps the view's shake. At t 135 the curve is 1, which puts the dragon
    // exactly where it started.
    if (t > 95 && t <= 135) {
      const double p = (t - 95) / 40;
      const double e = (1 - std::cos(std::numbers::pi * p)) / 2;
      x = lerp(x2, x1, e);
      y = lerp(y2, y1, e);
    }
    if (t == 135) {
      go("Idle");
      return true;
    }
    t += 1;
    return false;
  }
  return false;
}

void objMelbovoBoss::secondPhase() {
  // The counter stops once phaseChange reaches 4. By then it is past 281, so the timed steps below
  // are over while the hovering goes on.
  if (phaseChange >= 1 && phaseChange <= 3) t += 1;
  if (t == 1) {
    // The dragon dips for 30 steps, then the upward gravity lifts it away.
    gravity = -0.2;
    vspeed = 6;
    effectTrail = 1;
  }
  if (t == 70) {
    // Each row holds the x, the spike flag and the left flag of one egg.
    const double eggs[][3] = {{160, 1, 0}, {464, 1, 0}, {336, 0, 0}, {640, 0, 0}, {260, 0, 1}};
    for (const auto& e : eggs) {
      auto* egg = instance_create<objMelbovoDragonEgg>(e[0], -64);
      if (e[1] == 1) egg->spike = 1;
      if (e[2] == 1) egg->left = 1;
    }
  }
  if (t == 190) {
    gravity = 0;
    vspeed = 0;
    y = 300;
    x = 856;
    drawXscale = -1;
  }
  // Nineteen steps of a tenth take it from 856 to about 718, short of 696.
  if (t > 190 && t < 210) x = lerp(x, 696, 0.1);
  if (t == 220) {
    sprite_index = sprMelbovoDragonAtk1;
    image_index = 0;
  }
  if (t == 280) {
    with<objMelbovoAcidTop>([](objMelbovoAcidTop& acid) {
      acid.visible = true;
      acid.vspeed = -0.4;
    });
    with<objMelbovoAcidInside>([](objMelbovoAcidInside& acid) {
      acid.visible = true;
      acid.vspeed = -0.4;
    });
  }
  // Pulls towards y 290 from either side, so the dragon bobs around that height.
  if (t > 281) vspeed = vspeed + (y > 290 ? -0.05 : 0.05);
  if (phaseChange == 1 && sprite_index == sprMelbovoDragonAtk1 && image_index > 7) {
    // The frame test stays true for several steps; moving phaseChange on makes the spit happen
    // once.
    phaseChange = 2;
    audio_play_sound(choose({sndMelbovoBestSpit1, sndMelbovoBestSpit2}), 0, false);
    for (int i = 0; i < 80; ++i) instance_create<objMelbovoSparkle>(x - 32, y - 16);
  }
  if (phaseChange == 4 && sprite_index == sprMelbovoDragonAtk1 && image_index > 7) {
    phaseChange = 5;
    audio_play_sound(choose({sndMelbovoBestSpit1, sndMelbovoBestSpit2}), 0, false);
    if (atkLast == 1) {
      atkLast = 0;
      for (int i = 0; i < 3; ++i) {
        auto* b = instance_create<objMelbovoDragonBall>(x - 32, y - 16);
        b->gravity = random_range(0.125, 0.175);
        b->direction = random_range(95, 125);
        b->speed = random_range(4, 8);
      }
    } else if (atkLast == 2) {
      atkLast = 0;
      // Direction and speed of each ball. The further one leans left the faster it flies: 95
      // degrees at 5 moves left about 0.4 a step, 120 at 8 moves 4.
      const double fan[][2] = {{95, 5}, {105, 6}, {115, 7}, {120, 8}};
      double* ids[] = {&fi2, &fi3, &fi4, &fi5};
      for (int i = 0; i < 4; ++i) {
        auto* b = instance_create<objMelbovoDragonBall>(x - 32, y - 16);
        *ids[i] = b->id;
        b->gravity = 0.125;
        b->direction = fan[i][0];
        b->speed = fan[i][1];
      }
    }
  }
}

void objMelbovoBoss::defeatTest() {
  if (!(bossHP < 1)) return;
  with<objHPbar>([](objHPbar& bar) { bar.instance_destroy(); });
  audio_play_sound(sndMelbovoDown, 0, false);
  with<objWorld>([](objWorld& w) { w.event_user(0); });
  with<objMelbovoDragonMini>([](objMelbovoDragonMini& m) {
    instance_create<objMelbovoDragonMiniDown>(m.x, m.y);
    m.instance_destroy();
  });
  with<objMelbovoDragonMini2>([](objMelbovoDragonMini2& m) {
    instance_create<objMelbovoDragonMiniDown>(m.x, m.y);
    m.instance_destroy();
  });
  with<objMelbovoAcidTop>([](objMelbovoAcidTop& acid) { acid.vspeed = 5; });
  with<objMelbovoAcidInside>([](objMelbovoAcidInside& acid) { acid.vspeed = 5; });
  instance_create<objMelbovoBossDown>(x, y);
  instance_destroy();
}

void objMelbovoBoss::ev_step() {
  if (phase == 1) {
    while (runState()) {
    }
    // Six hits bring 15 down to 9. The change waits for Idle, so an attack under way is finished
    // first.
    if (bossHP < 10 && state == "Idle" && t > 25) {
      phaseChange = 1;
      phase = 2;
      t = 0;
    }
  }
  if (phase == 2) secondPhase();
  defeatTest();
  // defeatTest may have destroyed the dragon, and nothing below should run for it then.
  if (destroyed()) return;
  if (iframes >= 1) iframes -= 1;
  if (iframes < 1) iframes = 0;
  drawIndex += 0.225;
  if (effectTrail == 1) melbovoTrailOf(*this, drawXscale);
  if (lookAtPlayer == 1)
    if (auto* kid = first<objPlayer>()) {
      if (kid->x < x) drawXscale = -1;
      if (kid->x > x) drawXscale = 1;
    }
}

void objMelbovoBoss::ev_draw() {
  // After a hit the counter falls from 70, so 69 to 65 are hidden, 64 to 60 are shown, and so on.
  if (std::fmod(iframes, 10) >= 5) return;  // blinks while it cannot be hit
  if (drawWings == 1) {
    // The wings sit behind the body: facing right at x 400 they are drawn at 376 and 384, the
    // second one mirrored.
    const double side = drawXscale == 1 ? -1 : 1;
    draw_sprite_ext(sprMelbovoDragonWing, drawIndex, x + 24 * side, y - 24, drawXscale, 1, image_angle, image_blend,
                    image_alpha);
    draw_sprite_ext(sprMelbovoDragonWing, drawIndex, x + 16 * side, y - 24, -drawXscale, 1, image_angle, image_blend,
                    image_alpha);
  }
  draw_sprite_ext(sprite_index, image_index, x, y, drawXscale, image_yscale, image_angle, image_blend, image_alpha);
}

void objMelbovoBoss::ev_animation_end() {
  if (sprite_index != sprMelbovoDragonAtk1) return;
  // The first spit goes from 2 to 3, later ones from 5 back to 4. The balloon attack of the first
  // phase uses the same sprite with phaseChange 0 and passes through untouched.
  if (phaseChange == 2) {
    phaseChange = 3;
    alarm[0] = random_range(90, 100);
    sprite_index = sprMelbovoDragonIdle;
  } else if (phaseChange == 5) {
    phaseChange = 4;
    alarm[0] = random_range(70, 80);
    sprite_index = sprMelbovoDragonIdle;
  }
}

void objMelbovoBoss::ev_alarm(int n) {
  if (n != 0) return;
  sprite_index = sprMelbovoDragonAtk1;
  image_index = 0;
  atkLast = choose({1, 2});
  // Needed after the first spit only; later alarms find phaseChange at 4 already.
  if (phaseChange == 3) phaseChange = 4;
}

void objMelbovoBoss::col_kid(objPlayer&) {
  if (kill > 0.5) scrKillPlayer();
}

void objMelbovoBoss::col_bullet(Instance& bullet) {
  // The bullet is used up even while the dragon cannot be hit.
  bullet.instance_destroy();
  if (iframes != 0) return;
  bossHP -= 1;
  iframes = 70;
  // The bar keeps its own count, so it has to drop along with bossHP.
  with<objHPbar>([](objHPbar& bar) { bar.bossHP -= 1; });
  audio_play_sound(sndBossHit, 0, false);
}

QLMR_REGISTER(objMelbovoBoss, d.sprite = sprMelbovoDragonIdle; d.depth = -25;
              d.collide(&objMelbovoBoss::col_kid);
              d.collide_index(objBullet::kIndex, &objMelbovoBoss::col_bullet););
