/*
 * Runs the whole fight from one countdown, `step`, which picks the wave, the scatters, the number
 * shown and the moment the closing warp appears. Each step recolours the cherries first, then
 * counts down, and only with a Kid present goes on to spawn cherries and pin the frame of spikes,
 * blocks and flippers to him. Cherry greys and spike offsets sit in maps keyed by instance id, so
 * a spike's offset has to be set before the frame first moves.
 */
#include "stages/jesk/secret_boss.h"

#include <cmath>
#include <string>

#include "assets/ids/jesk.h"
#include "assets/rooms.h"
#include "frame/globals.h"
#include "frame/scripts.h"
#include "gimmicks/hazard_cherries.h"
#include "gimmicks/hazard_spikes.h"
#include "stageflow/objItems.h"
#include "stages/jesk/block.h"
#include "stages/jesk/cherries.h"
#include "stages/jesk/flippers.h"

using namespace engine;

namespace {

std::unordered_map<int, std::pair<double, double>>& offsets() {
  static std::unordered_map<int, std::pair<double, double>> m;
  return m;
}

// Black up to full brightness and back over 510 steps of `hue`.
int grey(double h) {
  // The remainder by 510 picks the half: 100 gives 100 on the way up, 300 gives 255 - 45 = 210 on
  // the way down.
  double v = std::fmod(h, 510) <= 255 ? std::fmod(h, 255) : 255 - std::fmod(h, 255);
  return make_colour_hsv(0, 0, v);
}

// The five waves, as the countdown S runs down.
enum class Wave { FromRight, FromLeft, FromBelow, Pulled, Circle };
// Both ends are inclusive, and the rows leave out the four scatter steps. A row fires when `step`
// is a multiple of `every`, so the first, from 1503 by 8, starts at 1496.
struct WaveRow {
  double from, to, every;
  Wave kind;
};
constexpr WaveRow kWaves[] = {
    {1503, 1251, 8, Wave::FromRight}, {1249, 1001, 8, Wave::FromLeft}, {999, 751, 5, Wave::FromBelow},
    {749, 501, 8, Wave::Pulled},      {499, 1, 30, Wave::Circle},
};
// Between the waves every cherry scatters away from the Kid.
constexpr double kScatters[] = {1250, 1000, 750, 500};

}  // namespace

void jeskSetSpikeOffset(Instance& spike, double xx, double yy) { offsets()[spike.id] = {xx, yy}; }

std::pair<double, double> jeskSpikeOffset(const Instance& spike) {
  // A spike with no entry gets 0, 0, which moveFrame turns into the Kid's own position.
  auto it = offsets().find(spike.id);
  return it == offsets().end() ? std::pair<double, double>{0, 0} : it->second;
}

void objJeskSecretBossControllerThingImSorryDulva::ev_create() {
  step = 1504;
  xx = 0;
  // Keeps the number above the view until step 1500, the first multiple of 50, gives it a place.
  yy = -100;
  over = 0;
  ang = 90;
  d_ang = choose({-1.0, 1.0});
  // A whole number, so the equality test against `step` in ev_step can hit.
  secret_spawn = irandom_range(500, 1000);
  alarm[0] = 1;
  // The way back starts rising here and is destroyed 32 steps later, 32 pixels higher.
  alarm[1] = 200;
  alarm[2] = 232;
}

void objJeskSecretBossControllerThingImSorryDulva::ev_alarm(int n) {
  if (n == 0) {
    // Below Impossible a death restarts the fight from its first step.
    if (global.difficulty <= 2) scrSaveGame(true);
  } else if (n == 1) {
    with<objWarp>([](objWarp& w) { w.vspeed = -1; });
    with<objJeskSecretExit>([](objJeskSecretExit& e) { e.vspeed = -1; });
  } else if (n == 2) {
    with<objWarp>([](objWarp& w) { w.instance_destroy(); });
    with<objJeskSecretExit>([](objJeskSecretExit& e) { e.instance_destroy(); });
  }
}

void objJeskSecretBossControllerThingImSorryDulva::colourCherries() {
  bool trail = req(mod(step, 2), 0);
  with<objPlayerKiller>([&](objPlayerKiller& c) {
    // The exact index test keeps every other kind of killer out of the colouring and the trails.
    if (c.object_index != objCherry::kIndex && c.object_index != objCherryNotDestroyOutsideRoom::kIndex) return;
    double& h = hue[c.id];
    h += 1;
    c.image_blend = grey(h);
    if (trail) {
      auto* t = instance_create<objJeskSecretTrail>(c.x, c.y);
      t->image_blend = c_black;
      t->image_xscale = c.image_xscale;
      t->image_yscale = c.image_yscale;
    }
  });
}

void objJeskSecretBossControllerThingImSorryDulva::spawn(Instance& c) {
  c.sprite_index = sprCherryWhite;
  jesk::comeInFirst(c);
  double& h = hue[c.id];
  // A random start keeps the cherries from pulsing together. The grey is set here as well because
  // this step's recolouring has already run.
  h = random(255);
  c.image_blend = grey(h);
}

void objJeskSecretBossControllerThingImSorryDulva::wave(Instance& kid) {
  for (double s : kScatters) {
    if (!req(step, s)) continue;
    with<objCherry>([&](objCherry& c) {
      c.speed = 10;
      // Measured from the Kid to the cherry, so the heading points away from him.
      c.direction = point_direction(kid.x, kid.y, c.x, c.y);
    });
    return;
  }
  for (const WaveRow& w : kWaves) {
    if (step > w.from || step < w.to) continue;
    // The ranges do not overlap, so once a row matches, no later row needs a look.
    if (!req(mod(step, w.every), 0)) return;
    switch (w.kind) {
      case Wave::FromRight:
      case Wave::FromLeft: {
        bool right = w.kind == Wave::FromRight;
        auto* c = instance_create<objCherry>(right ? 812 : -12, random(608));
        spawn(*c);
        c->direction = right ? 180 : 0;
        c->speed = random_range(3, 5);
        break;
      }
      case Wave::FromBelow: {
        auto* c = instance_create<objCherry>(random(800), 614);
        spawn(*c);
        c->image_xscale = c->image_yscale = 0.5;
        c->direction = 90;
        c->speed = 3;
        break;
      }
      case Wave::Pulled: {
        auto* c = instance_create<objCherry>(choose({-4.0, 805.0}), random(608));
        spawn(*c);
        c->image_xscale = c->image_yscale = 0.5;
        c->vspeed = random_range(-1, 1);
        c->gravity = 0.05;
        // Aimed at the cherry's own height, the pull is purely sideways. It is fixed at spawn, so
        // a cherry from 805 is still drawn left after it passes the middle.
        c->gravity_direction = point_direction(c->x, c->y, 400, c->y);
        break;
      }
      case Wave::Circle: {
        // Two cherries start opposite each other, 500 pixels from the centre. With `ang` at 90
        // they stand at (400, -196) and (400, 804) and reach the middle after 100 steps at speed
        // 5.
        for (double a : {ang, ang + 180}) {
          auto* c = instance_create<objCherryNotDestroyOutsideRoom>(400 + 500 * dcos(a), 304 - 500 * dsin(a));
          spawn(*c);
          c->direction = point_direction(c->x, c->y, 400, 304);
          c->speed = 5;
        }
        // The size of the turn varies, but `d_ang` keeps its sign for the whole fight, so the
        // pairs go round one way.
        ang += d_ang * random_range(10, 80);
        break;
      }
    }
    return;
  }
}

void objJeskSecretBossControllerThingImSorryDulva::moveFrame(Instance& kid) {
  auto place = [&](Instance& part, double ox, double oy) {
    part.x = kid.x + ox;
    part.y = kid.y + oy;
  };
  auto placeSpike = [&](Instance& s) {
    auto [ox, oy] = jeskSpikeOffset(s);
    place(s, ox, oy);
  };
  with<objSpikeUp>([&](objSpikeUp& s) { placeSpike(s); });
  with<objSpikeDown>([&](objSpikeDown& s) { placeSpike(s); });
  with<objJeskBlock>([&](objJeskBlock& b) { place(b, b.xx, b.yy); });
  with<objJeskShootFlipperR>([&](objJeskShootFlipperR& f) {
    // A used flipper is ready again four steps after it is first seen used.
    if (req(f.image_index, 1) && req(f.cd, -1)) {
      // -1 means idle. From here `cd` runs 3, 2, 1, 0 on successive steps, and the step after 0
      // re-arms the flipper.
      f.cd = 3;
    } else if (f.cd > 0) {
      f.cd -= 1;
    } else if (req(f.cd, 0)) {
      f.image_index = 0;
      f.cd = -1;
    }
    place(f, f.xx, f.yy);
  });
}

void objJeskSecretBossControllerThingImSorryDulva::ev_step() {
  colourCherries();
  // Counts down even without a Kid, while the waves, the frame and the warp below depend on him.
  step -= 1;
  objPlayer* kid = first<objPlayer>();
  if (!kid) return;
  if (req(step, secret_spawn)) {
    auto launch = [](Instance& s) {
      s.x = choose({-32.0, 832.0});
      s.y = random_range(200, 408);
      s.speed = 3;
      s.direction = point_direction(s.x, s.y, 400, s.y);
    };
    with<objVashmereSecretItem>([&](objVashmereSecretItem& s) { launch(s); });
    with<objSecretCollectedIndicator>([&](objSecretCollectedIndicator& s) { launch(s); });
  }
  // The number jumps on the same step as its value changes, since ev_draw divides by 50 too.
  if (req(mod(step, 50), 0)) {
    xx = random_range(200, 600);
    yy = random_range(16, 80);
  }
  if (req(step, 0)) {
    instance_create<objJeskBigWarp>(400, 304);
    over = 1;
  }
  wave(*kid);
  moveFrame(*kid);
}

void objJeskSecretBossControllerThingImSorryDulva::ev_draw() {
  // Rounded up, step 1500 shows 30 and so does 1451; 1450 shows 29.
  if (!req(over, 0) || !instance_exists<objPlayer>()) return;
  draw_set_font(fJeskSecret);
  draw_set_colour(c_red);
  draw_set_halign(fa_center);
  draw_set_valign(fa_top);
  draw_text_transformed(xx + random_range(-2, 2), yy + random_range(-2, 2), std::to_string(static_cast<int>(
                                                                               std::ceil(step / 50))),
                        5, 5, 0);
  // Alignment and colour are shared drawing state, so they are put back for whatever draws next.
  draw_set_halign(fa_left);
  draw_set_colour(c_white);
}

void objJeskSecretTrail::ev_step() {
  image_xscale -= 0.05;
  image_yscale -= 0.05;
  // Testing one scale is enough for cherries scaled evenly: a full-size trail lasts about 20
  // steps, a half-size one about 10.
  if (image_xscale <= 0) instance_destroy();
}

void objJeskBigWarp::ev_create() {
  // The parent's create goes first, so the values below have the last word.
  Parent::ev_create();
  roomTo = rJeskStage7;
  image_xscale = 100;
  image_yscale = 100;
}

void objJeskBigWarp::ev_step() {
  image_xscale -= 0.5;
  image_yscale -= 0.5;
  // Past zero it grows again, mirrored, and spins wildly.
  if (image_xscale < 0) image_angle = random(360);
}

void objJeskBigWarp::col_objPlayer(objPlayer& other) {
  // Set before the parent handles the touch, so the flag is already up when it acts.
  if (global.difficulty < 3) global.autosave = 1;
  Parent::col_objPlayer(other);
}

QLMR_REGISTER(objJeskSecretBossControllerThingImSorryDulva, d.depth = -100;);
QLMR_REGISTER(objJeskSecretTrail, d.sprite = sprCherryWhite; d.depth = 0;);
QLMR_REGISTER(objJeskBigWarp, d.sprite = sprJeskBigWarp; d.depth = -100;
              d.collide(&objJeskBigWarp::col_objPlayer););
QLMR_REGISTER(objJeskSecretExit, d.sprite = sprJeskSecretExit; d.depth = 100;);
