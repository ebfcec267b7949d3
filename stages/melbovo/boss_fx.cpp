/*
 * Runs the short-lived helpers of the dragon fight, largely by counting steps in t or by alarms,
 * after which they destroy themselves. The snake attack, the balloon spawner and the bubble
 * handlers act as timelines: they create pieces, set fields on them and leave them to run on their
 * own. Those fields have to be set after instance_create, because ev_create resets such ones as
 * special, killer and left. Contact with the player ends in scrKillPlayer, often behind a kill or
 * killer flag. Snakes shake the picture by writing view_yview directly, and the camera object
 * eases it back.
 */
#include "stages/melbovo/boss_fx.h"

#include <cmath>
#include <numbers>
#include <type_traits>
#include <utility>

#include "assets/ids/hazards.h"
#include "assets/ids/melbovo.h"
#include "assets/ids/stageflow.h"
#include "player/objPlayer.h"
#include "frame/scripts.h"
#include "gimmicks/objBlock.h"
#include "player/player.h"
#include "stages/melbovo/balloon.h"
#include "stages/melbovo/setpieces.h"
#include "stageflow/objWarpStageClear.h"

using namespace engine;

// ---- Camera ---------------------------------------------------------------------------

namespace {
// Takes off a tenth of the offset per step and snaps to 0 once it is within 1, since the easing
// alone would never quite arrive. An offset of 30 goes 27, 24.3, 21.87 and so on.
double settle(double v) { return std::abs(v) > 1 ? lerp(v, 0, 0.1) : 0; }
}  // namespace

// The resting view is 0, 0, so whoever shakes only has to write an offset once. An offset meant to
// last would be eased away too.
void objMelbovoBossCamera::ev_step() {
  view_xview[0] = settle(view_xview[0]);
  view_yview[0] = settle(view_yview[0]);
}

// ---- Trail and roar -------------------------------------------------------------------

void objMelbovoTrail::ev_create() {
  image_speed = 0;
  image_alpha = 0.5;
}

// Alpha goes from 0.5 to 0.275, 0.05 and then below zero, so a copy is gone on its third step and
// a source that leaves one per step drags a very short tail.
void objMelbovoTrail::ev_step() {
  image_alpha -= 0.225;
  if (image_alpha < 0) instance_destroy();
}

// The copy holds the frame it was given because objMelbovoTrail sets image_speed to 0. It keeps
// its own starting alpha of 0.5, whatever the alpha of the source. The larger depth draws it
// behind the source.
void melbovoTrailOf(const Instance& src, double xscale) {
  auto* t = instance_create<objMelbovoTrail>(src.x, src.y);
  t->sprite_index = src.sprite_index;
  t->image_index = src.image_index;
  t->image_angle = src.image_angle;
  t->image_xscale = xscale;
  t->image_yscale = src.image_yscale;
  t->depth = src.depth + 5;
}

void objMelbovoDragonSoundWave::ev_create() {
  t = 0;
  r = 64;
  rad_inc = 8;
}

void objMelbovoDragonSoundWave::ev_step() {
  r += rad_inc;
  // t is a double, so the division keeps its fraction: alpha is 0.5 at t = 18 and 0 at t = 24, the
  // step that destroys the ring.
  if (t > 12) image_alpha = 1 - (t - 12) / 12;
  if (t >= 24) instance_destroy();
  t += 1;
}

void objMelbovoDragonSoundWave::ev_draw() {
  draw_set_colour(c_black);
  draw_set_alpha(image_alpha);
  draw_circle(x, y, r, true);
  // Colour and alpha are drawing state shared with other objects, so they go back to white and 1
  // here or later drawing would come out black and faded.
  draw_set_colour(c_white);
  draw_set_alpha(1);
}

void objMelbovoDragonHint::ev_create() {
  // Starting above 1 holds the mark opaque for about eight steps before the fade shows; it lasts
  // about 18 steps in all.
  image_alpha = 1.8;
  image_speed = 0;
}

void objMelbovoDragonHint::ev_step() {
  image_alpha -= 0.1;
  image_xscale += 0.35;
  image_yscale += 0.35;
  if (image_alpha <= 0) instance_destroy();
}

// ---- Fireballs ------------------------------------------------------------------------

void objMelbovoDragonBall::ev_create() {
  kill = 1;
  effectTrail = 1;
  image_speed = random_range(0.2, 0.3);
}

void objMelbovoDragonBall::ev_step() {
  // Gravity bends the path in flight, so the angle is copied every step to keep the sprite
  // pointing along it.
  image_angle = direction;
  if (effectTrail == 1) melbovoTrailOf(*this, image_xscale);
}

void objMelbovoDragonBall::ev_outside_room() { instance_destroy(); }

void objMelbovoDragonBall::col_kid(objPlayer&) {
  if (truth(kill)) scrKillPlayer();
}

void objMelbovoDragonBallBig::ev_create() {
  kill = 1;
  image_xscale = 1.5;
  image_yscale = 1.5;
  effectTrail = 1;
  image_speed = random_range(0.2, 0.3);
}

void objMelbovoDragonBallBig::ev_step() {
  image_angle = direction;
  // Below 640 the ball is spent. instance_destroy does not leave the function, so the fountain is
  // still made and one last trail copy is dropped.
  if (y > 640) {
    instance_destroy();
    // A fountain along the whole floor, wherever the ball came down.
    for (i = 16; i < 800; i += 32) {
      // The 25 columns run from 16 to 784. At 12 to 15 upward against a pull of 0.35 to 0.4 a ball
      // climbs roughly 180 to 320 pixels before it falls back.
      auto* b = instance_create<objMelbovoDragonBall>(i, 608);
      a = b->id;
      b->direction = 90;
      b->speed = random_range(12, 15);
      b->gravity = random_range(0.35, 0.4);
    }
  }
  if (effectTrail == 1) melbovoTrailOf(*this, image_xscale);
}

void objMelbovoDragonBallBig::col_kid(objPlayer&) {
  if (truth(kill)) scrKillPlayer();
}

// ---- Acid -----------------------------------------------------------------------------

void objMelbovoAcidTop::ev_create() { image_speed = 0.2; }

// Smaller y is higher, so this is the ceiling of the rise. Both y and vspeed are set: the first
// takes back any overshoot, the second stops the climb.
void objMelbovoAcidTop::ev_step() {
  if (y < 512) {
    y = 512;
    vspeed = 0;
  }
}

void objMelbovoAcidTop::col_kid(objPlayer&) {
  // An invisible instance still collides, so this test is what keeps the hidden pool harmless.
  if (visible) scrKillPlayer();
}

void objMelbovoAcidInside::ev_create() { image_speed = 0.2; }

// Stops 32 pixels below the surface part, which halts at 512. Changing one limit without the other
// would pull the two parts of the pool apart or overlap them.
void objMelbovoAcidInside::ev_step() {
  if (y < 544) {
    y = 544;
    vspeed = 0;
  }
}

void objMelbovoAcidInside::col_kid(objPlayer&) {
  if (visible) scrKillPlayer();
}

// ---- Sparks and the beaten dragon -----------------------------------------------------

void objMelbovoSparkle::ev_create() {
  // 0.0 is listed twice, so on average half of the sparks stay on a single frame.
  image_speed = choose({0.0, 0.0, 0.1, 0.2});
  image_index = choose({0, 1, 2, 3});
  direction = random_range(170, 315);
  speed = random_range(3, 8);
  gravity = random_range(0.125, 0.2);
  image_alpha = random_range(0.5, 1);
}

void objMelbovoSparkle::ev_outside_room() { instance_destroy(); }

// The alarm is what opens the way out of the stage, so this object has to live its full 100 steps,
// even if it has fallen out of view by then. Destroying it on leaving the room could lose the
// warp.
void objMelbovoBossDown::ev_create() {
  gravity = 0.15;
  direction = 10;
  speed = 3;
  alarm[0] = 100;
}

void objMelbovoBossDown::ev_step() { image_angle -= 1; }

void objMelbovoBossDown::ev_alarm(int n) {
  if (n != 0) return;
  instance_create<objWarpStageClear>(384, 416)->image_alpha = 0;
  instance_create<objMelbovoWarpAlpha>(0, 0);
  instance_destroy();
}

// ---- Snakes ----------------------------------------------------------------------------

namespace {
// Every order of the columns equally likely.
void shuffle(std::vector<double>& v, double& i) {
  // Each slot swaps with itself or a later one; allowing itself is what keeps the orders equally
  // likely. The size becomes a double before 1 is taken off, so an empty list gives -1 and the
  // loop is skipped. The caller's i is left at the last index, 7 for eight columns.
  for (i = 0; i < static_cast<double>(v.size()) - 1; ++i) {
    const auto j = static_cast<size_t>(irandom_range(i, static_cast<double>(v.size()) - 1));
    std::swap(v[static_cast<size_t>(i)], v[j]);
  }
}
}  // namespace

void objMelbovoBigSnekAttack::ev_create() {
  t = 0;
  pattern = choose({1, 2});
  position.clear();
  // The columns are 144, 208 and so on up to 592.
  for (int k = 0; k < 8; ++k) position.push_back(144 + 64 * k);
  shuffle(position, i);
}

void objMelbovoBigSnekAttack::ev_step() {
  // Pattern 1 sends two interleaved rows: five snakes at 128, 256, 384, 512 and 640, then 40 steps
  // later four at 192, 320, 448 and 576, in the gaps of the first.
  if (pattern == 1) {
    if (t == 0)
      for (double sx = 128; sx <= 672; sx += 128) instance_create<objMelbovoBigSnek>(sx, 672);
    if (t == 40)
      for (double sx = 192; sx <= 672; sx += 128) instance_create<objMelbovoBigSnek>(sx, 672);
    if (t == 80) {
      instance_destroy();
      return;
    }
  } else {
    // Snakes come at t = 0, 20, 40 and 60 and take the shuffled entries 0, 2, 4 and 6, so no
    // column repeats. The second and fourth are special. Without the limit of 80, k would reach 8,
    // one past the end of the list.
    if (t < 80 && std::fmod(t, 20) == 0) {
      const int k = static_cast<int>(t / 10);
      auto* snake = instance_create<objMelbovoBigSnek>(position[static_cast<size_t>(k)], 672);
      if (k == 2 || k == 6) snake->special = 1;
    }
    if (t == 120) {
      instance_destroy();
      return;
    }
  }
  t += 1;
}

void objMelbovoBigSnek::ev_create() {
  image_single = 0;
  t = 0;
  killer = 0;
  image_alpha = 0;
  special = 0;
}

// Fades in over 5 steps while rising, covers a fifth of the remaining way per step and is set
// exactly 128 above its start at t = 30. It turns deadly at t = 38, bursts at 40, and from 53 on
// is harmless and fading.
void objMelbovoBigSnek::ev_step() {
  if (t < 5) image_alpha += 0.2;
  if (t < 30) y = lerp(y, ystart - 128, 0.2);
  if (t == 30) y = ystart - 128;
  if (truth(special) && t < 30 && std::fmod(t, 3) == 0) instance_create<objMelbovoBigSnekEffect>(x, y);
  if (t == 38) killer = 1;
  if (t == 40) {
    // Snakes of one row burst on the same step; stopping the sound first leaves one boom instead
    // of a stack.
    audio_stop_sound(sndMelbovoBoom);
    audio_play_sound(sndMelbovoBoom, 0, false);
    image_single = 1;
    if (truth(special)) {
      auto* right = instance_create<objMelbovoBigSnekWave>(x + 24, y);
      // The waves run outwards from both sides of the snake, and the left one is mirrored to face
      // its way.
      right->hspeed = 6;
      a = right->id;
      auto* left = instance_create<objMelbovoBigSnekWave>(x - 24, y);
      left->hspeed = -6;
      left->image_xscale = -1;
      a = left->id;
    }
    const double jolt = truth(special) ? 30 : 10;
    // The offset is assigned, not added, so several snakes bursting together shake no harder than
    // one.
    view_yview[0] = choose({jolt, -jolt});
  }
  if (t > 52) {
    killer = 0;
    image_alpha -= 0.1;
    if (image_alpha <= 0) {
      instance_destroy();
      return;
    }
  }
  t += 1;
}

void objMelbovoBigSnek::col_kid(objPlayer&) {
  if (truth(killer)) scrKillPlayer();
}

void objMelbovoBigSnekEffect::ev_create() { image_single = 0; }

void objMelbovoBigSnekEffect::ev_step() {
  image_alpha -= 0.1;
  image_xscale += 0.05;
  image_yscale += 0.05;
  if (image_alpha <= 0) instance_destroy();
}

void objMelbovoBigSnekWave::ev_create() {
  t = 0;
  killer = 1;
}

// Deadly for its first 11 steps, which is about 66 pixels of travel at speed 6, then harmless
// while it fades.
void objMelbovoBigSnekWave::ev_step() {
  if (t > 10) {
    killer = 0;
    image_alpha -= 0.1;
    if (image_alpha <= 0) {
      instance_destroy();
      return;
    }
  }
  t += 1;
}

void objMelbovoBigSnekWave::col_kid(objPlayer&) {
  if (truth(killer)) scrKillPlayer();
}

// ---- Balloons ---------------------------------------------------------------------------

void objMelbovoDragonBalloonSpawner::ev_create() {
  t = 0;
  position = {192, 320, 480, 608};
  shuffle(position, i);
}

void objMelbovoDragonBalloonSpawner::ev_step() {
  // The marks show which pair of columns is which, but each pair gets only one balloon: the fake
  // takes slot 1 and the real one slot 3, so slots 0 and 2 stay empty.
  if (t == 0)
    for (size_t k = 0; k < 4; ++k) {
      auto* mark = instance_create<objMelbovoDragonHint>(position[k], 480);
      if (k < 2) {
        mark->image_blend = 255;
        mark->image_index = 1;
      } else {
        mark->image_blend = 32768;
      }
    }
  if (t == 75) {
    instance_create<objMelbovoBalloonFake>(position[1], 480);
    instance_create<objMelbovoBalloon>(position[3], 480)->max_vspeed = 7;
  }
  // This timed pop only plays the animation and sends out no fireballs, unlike the player's touch.
  // Fakes already popping are skipped so that their animation doesn't start over.
  if (t == 150) {
    with<objMelbovoBalloonFake>([](objMelbovoBalloonFake& f) {
      if (f.sprite_index == sprMelbovoBalloonPop) return;
      f.sprite_index = sprMelbovoBalloonPop;
      f.image_index = 0;
    });
    instance_destroy();
    return;
  }
  t += 1;
}

void objMelbovoBalloonFake::ev_create() {
  image_speed = 0.225;
  instance_create<objMelbovoBalloonSpawn>(x, y);
}

// The pop sprite doubles as the popped flag. Without the check, the overlap would fire a new
// circle of fireballs on each further step and hold the animation at frame 0.
void objMelbovoBalloonFake::col_kid(objPlayer&) {
  if (sprite_index == sprMelbovoBalloonPop) return;
  sprite_index = sprMelbovoBalloonPop;
  image_index = 0;
  scrMakeCircle(x, y, 0, 32, 12, objMelbovoDragonBall::kIndex);
}

// Only the end of the pop animation removes the balloon; the ordinary one loops through here too.
void objMelbovoBalloonFake::ev_animation_end() {
  if (sprite_index == sprMelbovoBalloonPop) instance_destroy();
}

// ---- Bubbles ---------------------------------------------------------------------------

void objMelbovoBubbleHandler::ev_create() {
  state = 0;
  t = 0;
  pattern = 0;
  fake = 0;
  angle = 0;
  shrink = 0;
  image_xscale = 0.75;
  image_yscale = 0.75;
}

namespace {
// Half a cosine wave over 50 steps, slow at both ends: 0 at t = 0, 0.5 at 25 and 1 at 50.
double ease50(double t) { return (1 - std::cos(std::numbers::pi * (t / 50))) / 2; }

// Both handlers: glide to a side, open the ring there, carry it to the middle.
template <class Handler>
void ringStep(Handler& h) {
  constexpr bool kOld = std::is_same_v<Handler, objMelbovoBubbleHandler_old>;
  if (h.state == 0) {
    // pattern is read on the first step, so the maker has to set it before then. It picks the side
    // here and the turning direction at the bottom.
    if (h.t == 0) h.move_x = h.pattern == 0 ? 192 : 608;
    if (h.t <= 50) {
      h.x = lerp(h.xstart, h.move_x, ease50(h.t));
      h.y = lerp(h.ystart, 452, ease50(h.t));
    }
    if (h.t == 50) {
      h.state = 1;
      // While gliding, the handler is drawn as a single bubble; from here the ring takes its place
      // and the handler is only its unseen centre.
      h.visible = false;
      h.t = 0;
    } else {
      h.t += 1;
    }
  } else if (h.state == 1) {
    if (h.t == 0)
      for (h.i = 0; h.i < 360; h.i += 72) {
        auto* b = instance_create<objMelbovoBubble>(h.x, h.y);
        b->parent = h.id;
        b->phase = h.i;
        if constexpr (kOld) {
          if (h.i < 180) b->killer = 1;
        } else {
          if (h.fake == 0) b->killer = 1;
        }
      }
    if (h.t <= 50) {
      h.r = lerp(0, 72, ease50(h.t));
      const double k = h.t / 50;
      // This reaches every bubble in the room, not just this handler's. Two rings open at once
      // therefore have to run in step, or one would repaint the other at a different stage.
      with<objMelbovoBubble>([k](objMelbovoBubble& b) {
        b.image_blend = merge_colour(truth(b.killer) ? 255 : 32768, c_white, k / 2);
      });
    }
    if (h.t == 50) {
      h.state = 3;
      h.t = 0;
      // From here on both rings look alike.
      with<objMelbovoBubble>([](objMelbovoBubble& b) { b.image_blend = c_white; });
    } else {
      h.t += 1;
    }
  } else {
    if (h.t == 0) {
      // Runs once, as t then stays at 1. From 608 the ring goes left and from 192 right, at 4
      // pixels a step.
      h.hspeed = h.x > 400 ? -4 : 4;
      h.t = 1;
    }
    if constexpr (!kOld) {
      // At speed 4 this triggers within 8 pixels of the middle. Changing only the mask leaves the
      // bubbles drawn while they fade, and the handler goes after about 20 steps.
      if (h.shrink == 0 && distance_to_point(h, 400, h.y) < h.speed * 2) {
        h.shrink = 1;
        with<objMelbovoBubble>([](objMelbovoBubble& b) { b.mask_index = sprNone; });
      }
      if (h.shrink == 1) {
        h.image_alpha -= 0.05;
        if (h.image_alpha <= 0) h.instance_destroy();
      }
    }
  }
  h.angle += h.pattern == 0 ? -1.5 : 1.5;
}

}  // namespace

void objMelbovoBubbleHandler::ev_step() { ringStep(*this); }

void objMelbovoBubbleHandler::ev_outside_room() { instance_destroy(); }

void objMelbovoBubbleHandler_old::ev_create() {
  state = 0;
  angle = 0;
  pattern = 0;
  t = 0;
  image_xscale = 0.75;
  image_yscale = 0.75;
}

void objMelbovoBubbleHandler_old::ev_step() { ringStep(*this); }

void objMelbovoBubbleHandler_old::ev_outside_room() { instance_destroy(); }

void objMelbovoBubble::ev_create() {
  killer = 0;
  image_xscale = 0.75;
  image_yscale = 0.75;
}

// Places the bubble from its handler's centre, radius and angle, so it has no motion of its own.
// It runs before the handlers' step and thus uses their values from the step before. Once the
// handler is gone the lookup matches neither kind and the bubble removes itself, which is how a
// finished ring is cleared.
void objMelbovoBubble::ev_begin_step() {
  Instance* h = find_instance(parent);
  double r = 0, angle = 0;
  if (auto* ring = dynamic_cast<objMelbovoBubbleHandler*>(h)) {
    r = ring->r;
    angle = ring->angle;
  } else if (auto* old = dynamic_cast<objMelbovoBubbleHandler_old*>(h)) {
    r = old->r;
    angle = old->angle;
  } else {
    instance_destroy();
    return;
  }
  x = h->x + lengthdir_x(r, phase + angle);
  y = h->y + lengthdir_y(r, phase + angle);
  image_alpha = h->image_alpha;
}

// A bubble can touch a block and the player in one step; the check keeps the second contact from
// leaving another trail copy.
void objMelbovoBubble::popBubble() {
  if (destroyed()) return;
  instance_destroy();
  melbovoTrailOf(*this, image_xscale);
}

void objMelbovoBubble::col_block(Instance&) { popBubble(); }

void objMelbovoBubble::col_kid(objPlayer&) {
  if (truth(killer))
    scrKillPlayer();
  else
    popBubble();
}

// ---- Eggs and mini dragons --------------------------------------------------------------

void objMelbovoDragonEgg::ev_create() {
  image_speed = 0;
  image_index = choose({0, 1});
  image_xscale = choose({-1, 1});
  gravity = 0.3;
  vspeed = 2;
  spike = 0;
  left = 0;
}

// Hatches once it has fallen past 496. With spike at 0 the mini dragon is a moving platform,
// otherwise one built on objPlayerKiller. Both left and the mirrored scale are handed on, so it
// already faces its way while it waits.
void objMelbovoDragonEgg::ev_step() {
  if (!(y > 496)) return;
  Instance* mini = nullptr;
  if (spike == 0) {
    auto* m = instance_create<objMelbovoDragonMini>(x, 484);
    m->left = left;
    mini = m;
  } else {
    auto* m = instance_create<objMelbovoDragonMini2>(x, 510);
    m->left = left;
    mini = m;
  }
  if (truth(left)) mini->image_xscale = -static_cast<double>(mini->image_xscale);
  const int n = choose({5, 6});
  for (int k = 0; k < n; ++k)
    instance_create<objMelbovoDragonEggShell>(x + random_range(-64, 64), y + random_range(-64, 64));
  // Five eggs hatch together: one poof.
  audio_stop_sound(sndMelbovoPoof);
  audio_play_sound(sndMelbovoPoof, 0, false);
  instance_destroy();
}

void objMelbovoDragonEggShell::ev_create() {
  image_xscale = choose({-1, 1});
  image_yscale = choose({-1, 1});
  image_angle = random(360);
  image_speed = 0;
  image_index = choose({0, 1});
  spin = choose({0, 1});
  spin2 = random_range(0, 5);
  gravity = random_range(0.2, 0.3);
  direction = random(360);
  speed = random_range(2, 4);
}

// The shards are invisible after about 34 steps but live on until they fall out of the room, where
// they are destroyed.
void objMelbovoDragonEggShell::ev_step() {
  image_alpha -= 0.03;
  image_angle += spin == 0 ? spin2 : -spin2;
}

void objMelbovoDragonEggShell::ev_outside_room() { instance_destroy(); }

// Waits 50 steps before walking. alpha belongs to the arrow above it, not to the dragon, and holds
// at 0.8 until the second alarm at 72.
void objMelbovoDragonMini::ev_create() {
  objMovingPlatform::ev_create();
  image_speed = 0;
  image_index = 2;
  alarm[0] = 50;
  alpha = 0.8;
  alarm[1] = 72;
  left = 0;
}

void objMelbovoDragonMini::ev_alarm(int n) {
  if (n == 0) {
    image_speed = 0.225;
    hspeed = 1.75;
    if (truth(left)) {
      hspeed = -1.75;
      image_xscale = -1;
    }
  } else if (n == 1) {
    alpha = 0.75;  // starts the arrow's fade
  }
}

void objMelbovoDragonMini::ev_step() {
  objMovingPlatform::ev_step();
  if (x > 680) hspeed = -1.75;
  if (x < 120) hspeed = 1.75;
  // The strict upper bound keeps the arrow steady at 0.8; the alarm's 0.75 falls inside the range
  // and then fades out in 38 steps.
  if (alpha > 0 && alpha < 0.8) alpha -= 0.02;
  // Facing follows the speed, and neither test is true at 0, so the facing set by the egg survives
  // the wait.
  if (hspeed > 0) image_xscale = 1;
  if (hspeed < 0) image_xscale = -1;
}

void objMelbovoDragonMini::ev_draw() {
  draw_self();
  draw_sprite_ext(sprMelbovoArrow, 0, x, y - 28, 1, 1, 0, c_white, alpha);
}

void objMelbovoDragonMini2::ev_create() {
  image_speed = 0;
  image_index = 2;
  alarm[0] = 40;
  left = 0;
}

// The scale is set to -1 outright rather than flipped, because the egg has already mirrored it.
void objMelbovoDragonMini2::ev_alarm(int n) {
  if (n != 0) return;
  image_speed = 0.225;
  hspeed = 1.75;
  if (truth(left)) {
    hspeed = -1.75;
    image_xscale = -1;
  }
}

void objMelbovoDragonMini2::ev_step() {
  // Turns back at 680 and 120. The speed is assigned, not negated, so staying past the limit for
  // more than a step can't make it jitter.
  if (x > 680) {
    hspeed = -1.75;
    image_xscale = -1;
  }
  if (x < 120) {
    hspeed = 1.75;
    image_xscale = 1;
  }
}

void objMelbovoDragonMiniDown::ev_create() {
  gravity = 0.2;
  vspeed = 1;
}

QLMR_REGISTER(objMelbovoBossCamera, d.sprite = sprCamera; d.depth = 0;);
QLMR_REGISTER(objMelbovoTrail, d.sprite = -1; d.depth = 0;);
QLMR_REGISTER(objMelbovoDragonSoundWave, d.sprite = -1; d.depth = 0;);
QLMR_REGISTER(objMelbovoDragonHint, d.sprite = sprMelbovoDragonHint; d.depth = -100;);
QLMR_REGISTER(objMelbovoDragonBall, d.sprite = sprMelbovoDragonProj1; d.depth = 0;
              d.collide(&objMelbovoDragonBall::col_kid););
QLMR_REGISTER(objMelbovoDragonBallBig, d.sprite = sprMelbovoDragonProj2; d.depth = 0;
              d.collide(&objMelbovoDragonBallBig::col_kid););
// Both acid parts start invisible, which the visible test in their col_kid relies on.
QLMR_REGISTER(objMelbovoAcidTop, d.sprite = sprMelbovoDragonAcid; d.depth = -15; d.visible = false;
              d.collide(&objMelbovoAcidTop::col_kid););
QLMR_REGISTER(objMelbovoAcidInside, d.sprite = sprMelbovoDragonAcidInside; d.depth = -15; d.visible = false;
              d.collide(&objMelbovoAcidInside::col_kid););
QLMR_REGISTER(objMelbovoSparkle, d.sprite = sprMelbovoSparkle; d.depth = -30;);
QLMR_REGISTER(objMelbovoBossDown, d.sprite = sprMelbovoDragonDown; d.depth = 0;);
QLMR_REGISTER(objMelbovoBigSnekAttack, d.sprite = -1; d.depth = 0;);
// The huge depth puts the snakes far behind the rest; their afterimages and waves lie one further
// back.
QLMR_REGISTER(objMelbovoBigSnek, d.sprite = sprMelbovoBigSnek; d.depth = 1000001;
              d.collide(&objMelbovoBigSnek::col_kid););
QLMR_REGISTER(objMelbovoBigSnekEffect, d.sprite = sprMelbovoBigSnek; d.depth = 1000002;);
QLMR_REGISTER(objMelbovoBigSnekWave, d.sprite = sprMelbovoWave; d.depth = 1000002;
              d.collide(&objMelbovoBigSnekWave::col_kid););
QLMR_REGISTER(objMelbovoDragonBalloonSpawner, d.sprite = -1; d.depth = 0;);
QLMR_REGISTER(objMelbovoBalloonFake, d.sprite = sprMelbovoBalloon; d.depth = 0;
              d.collide(&objMelbovoBalloonFake::col_kid););
QLMR_REGISTER(objMelbovoBubbleHandler, d.sprite = sprMelbovoBubble; d.depth = 0;);
QLMR_REGISTER(objMelbovoBubbleHandler_old, d.sprite = sprMelbovoBubble; d.depth = 0;);
QLMR_REGISTER(objMelbovoBubble, d.sprite = sprMelbovoBubble; d.depth = 0;
              d.collide_index(objBlock::kIndex, &objMelbovoBubble::col_block);
              d.collide(&objMelbovoBubble::col_kid););
QLMR_REGISTER(objMelbovoDragonEgg, d.sprite = sprMelbovoDragonEgg; d.depth = 0;);
QLMR_REGISTER(objMelbovoDragonEggShell, d.sprite = sprMelbovoDragonEggShard; d.depth = -25;);
QLMR_REGISTER(objMelbovoDragonMini, d.sprite = sprMelbovoDragonMini2; d.depth = 0;);
QLMR_REGISTER(objMelbovoDragonMini2, d.sprite = sprMelbovoDragonMini1; d.depth = 0;);
QLMR_REGISTER(objMelbovoDragonMiniDown, d.sprite = sprMelbovoDragonMiniDown; d.depth = -5;);
