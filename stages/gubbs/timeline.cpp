// The boss's script: two tables keyed on its step counter `t`, read by one small
// loop. A row fires when `t` is one of its steps (At), lies in [a, b] (Range,
// ends included) or lies in [a, b] with `t` mod k = 0 (Every). Rows run in
// table order, so two rows on one step keep the order given here (2633 comes
// before 2569, as the script has it; they never meet). Inside a row, actions
// run left to right; "each<K>" is the engine's `with`.
#include <cmath>
#include <functional>
#include <initializer_list>
#include <vector>

#include "frame/globals.h"
#include "frame/scripts.h"
#include "stages/gubbs/boss.h"
#include "stages/gubbs/cherries.h"
#include "stages/gubbs/platforms.h"

using namespace engine;

namespace gubbs {
namespace {

// These feed toCentre and the distance test that swaps cherries near the middle. Rows that launch
// things from the centre write 400, 304 out themselves, so changing the constants moves the aiming
// but not those launch points.
constexpr double kCx = 400, kCy = 304;  // the arena's centre

// A non-empty `at` wins, and a, b and every are then ignored. An empty list passed to at() would
// become the range 0 to 0 and fire on step 0.
struct When {
  std::vector<int> at;  // any of these steps; empty for a range
  int a = 0, b = 0, every = 1;
  bool fires(int t) const {
    if (!at.empty()) {
      for (int s : at)
        if (s == t) return true;
      return false;
    }
    // The remainder is taken of t itself, not of t - a. range(265, 430, 5) starts at 265 because
    // 265 divides by 5; with a start of 266 it would first fire at 270. `every` must not be 0.
    return t >= a && t <= b && t % every == 0;
  }
};
When at(std::initializer_list<int> s) { return When{s, 0, 0, 1}; }
When range(int a, int b, int k = 1) { return When{{}, a, b, k}; }

// The action gets the boss by reference, so whatever must last from one step to the next (ang1,
// spd, xx, yy) is kept on the boss and not in the row.
struct Row {
  When when;
  std::function<void(objGubbBoss&)> act;
};

double rnd(double n) { return random(n); }
double rr(double a, double b) { return random_range(a, b); }
// Angle from the instance to where the Kid is at this moment; it is read once, so nothing homes
// afterwards. With no Kid in the room the target falls back to (0, 0), the top left corner.
double aimed(const Instance& i) {
  const objPlayer* k = first<objPlayer>();
  return point_direction(i.x, i.y, k ? k->x : 0, k ? k->y : 0);
}
double toCentre(const Instance& i) { return point_direction(i.x, i.y, kCx, kCy); }

template <class K>
K* make(double x, double y) {
  return instance_create<K>(x, y);
}
// K is named by the caller, so a lambda taking plain Instance& fits as well as one taking K&. The
// full type is needed just where a row touches a field of its own, such as wrap or Speed.
template <class K>
void each(const std::function<void(K&)>& fn) {
  with<K>([&](K& i) { fn(i); });
}
// The script picks what to make by a run-time index, so the template type is handed over as
// K::kIndex.
template <class K>
void ring(double x, double y, double d, double n, double s) {
  scrMakeCircle(x, y, d, n, s, K::kIndex);
}
template <class K>
void polygon(double x, double y, double a, double c, double m, double s) {
  scrMakeShapes(x, y, a, c, m, s, K::kIndex);
}
template <class K>
void destroyAll() {
  with<K>([](K& i) { i.instance_destroy(); });
}

// Direction first, then speed: a negative speed moves against the direction.
void aim(Instance& i, double dir, double speed) {
  i.direction = dir;
  i.speed = speed;
}

// Two cherries leave in opposite directions on each call. No row resets ang1, so the second spiral
// at 5325 carries on from whatever angle the rows in between have left.
void spiral(objGubbBoss& b, double speed) {
  aim(*make<objGubbCherry5>(384, 160), b.ang1, speed);
  aim(*make<objGubbCherry5>(384, 160), b.ang1 + 180, speed);
  // The multiplication makes the turn grow: from 0 the angle goes to 5.5, 11.55, then 18.205.
  // Folding at 3600, ten whole turns, does not itself shift the direction, but folding at 360
  // would cut the growth short much sooner.
  b.ang1 = mod((b.ang1 + 5) * 1.1, 3600);
}

// Seven pieces side by side, 32 apart from x 288 to 480, with Metal1 at both ends. They start on y
// 608 at speed 5 and lose 0.25 a step, so they come to rest after 20 steps, roughly 50 pixels up.
void risingFloor() {
  auto put = [](Instance* m) {
    m->vspeed = -5;
    m->friction = 0.25;
  };
  put(make<objGubbMetal1>(288, 608));
  for (double x = 320; x <= 448; x += 32) put(make<objGubbMetal2>(x, 608));
  put(make<objGubbMetal1>(480, 608));
}

// One ring from near each corner, each of its own cherry type. All four share the direction and
// speed, so successive calls can be staggered against each other by `dir` alone.
void cornerRings(double dir, double speed) {
  ring<objGubbCherry2>(100, 100, dir, 16, speed);
  ring<objGubbCherry3>(700, 100, dir, 16, speed);
  ring<objGubbCherry4>(100, 508, dir, 16, speed);
  ring<objGubbCherry8>(700, 508, dir, 16, speed);
}

// The negative speed sends each one directly away from the Kid's present place at 12 a step.
void fleeKid() {
  each<objGubbCustomPlayerKiller>([](Instance& c) { aim(c, aimed(c), -12); });
}

// Clears speed and tints, but leaves gravity alone: a cherry that has gravity set would start
// moving again on its own.
template <class K>
void freezeGrey() {
  each<K>([](Instance& c) {
    c.speed = 0;
    c.image_blend = make_colour_rgb(192, 192, 192);
  });
}

// From every `Src`, one C7 made at its place and set by `set` (run as the source).
template <class Src>
void shootFrom(const std::function<void(Instance& src, Instance& shot)>& set) {
  // Both arguments stand on the same spot when `set` runs, so an angle worked out from the source
  // is also right for the shot.
  each<Src>([&](Src& s) { set(s, *make<objGubbCherry7>(s.x, s.y)); });
}

// Built on the first call and then shared by every later one, so a row must not keep state of its
// own; it would leak into the next fight.
const std::vector<Row>& attackRows() {
  static const std::vector<Row> rows = {
      // ---- steps 1 to 2453 ----
      {at({28}), [](objGubbBoss&) { ring<objGubbCherry2>(200, 100, rnd(360), 32, 7); }},
      {at({43}),
       [](objGubbBoss&) {
         ring<objGubbCherry3>(600, 100, rnd(360), 32, 7);
         // The ring from step 28 is turned on the Kid just as the next ring appears. Giving
         // neighbouring volleys different types is what lets one be redirected without disturbing
         // the other.
         each<objGubbCherry2>([](Instance& c) { aim(c, aimed(c), 16); });
       }},
      {at({58}),
       [](objGubbBoss&) {
         ring<objGubbCherry4>(400, 100, rnd(360), 32, 8);
         each<objGubbCherry3>([](Instance& c) { aim(c, aimed(c), 16); });
       }},
      {range(74, 146), [](objGubbBoss& b) { spiral(b, 8); }},
      {at({147}), [](objGubbBoss&) { ring<objGubbCherry2>(200, 100, rnd(360), 16, 7); }},
      {at({161}),
       [](objGubbBoss&) {
         ring<objGubbCherry3>(600, 100, rnd(360), 16, 7);
         // Only the direction changes; the cherries keep the speed they had.
         each<objGubbCherry2>([](Instance& c) { c.direction = rnd(360); });
       }},
      {at({175}),
       [](objGubbBoss&) {
         ring<objGubbCherry4>(400, 100, rnd(360), 32, 8);
         each<objGubbCherry3>([](Instance& c) { c.direction = rnd(360); });
       }},
      {at({197}),
       [](objGubbBoss& b) {
         b.event_user(0);
         // Stays on until step 1300 sets it back to 0; step 2633 turns it on again.
         b.infjump = 1;
         make<objGubbCherryPath1>(0, 0);
       }},
      {at({247, 2684}),
       [](objGubbBoss&) {
         each<objGubbCherry7>([](Instance& c) {
           c.direction = point_direction(c.x, c.y, 400, 500);
           c.speed = 16;
           // Any pull still set would bend the path away from (400, 500).
           c.gravity = 0;
         });
         each<objGubbMetal>([](Instance& m) { aim(m, toCentre(m), -16); });
         destroyAll<objGubbCherryPath1>();
       }},
      {range(265, 430, 5),
       [](objGubbBoss& b) {
         b.xx = rnd(800);
         // Both halves of the pair share xx, so they close at 16 a step and meet at y 304 after 38
         // steps.
         make<objGubbCherry7>(b.xx, 0)->vspeed = 8;
         make<objGubbCherry7>(b.xx, 608)->vspeed = -8;
       }},
      {range(490, 670, 5),
       [](objGubbBoss& b) {
         b.yy = rnd(800);  // to 800, not 608: some pairs pass under the room
         make<objGubbCherry7>(0, b.yy)->hspeed = 8;
         make<objGubbCherry7>(800, b.yy)->hspeed = -8;
       }},
      {at({668}), [](objGubbBoss&) { polygon<objGubbCherryNoKill>(400, 304, 45, 4, 15, 7); }},
      {at({709}),
       [](objGubbBoss&) {
         each<objGubbCherryNoKill>([](Instance& n) {
           // No speed or direction is handed on, unlike the swap at 1733, so the outline stays
           // where the shape had grown to. These cherries are the sources for the shots from 811
           // to 1271.
           make<objGubbCherry1>(n.x, n.y);
           n.instance_destroy();
         });
       }},
      {range(811, 824),
       [](objGubbBoss&) {
         shootFrom<objGubbCherry1>([](Instance& s, Instance& c) {
           // With the negative speed this is a fan of 30 degrees pointing outwards, away from the
           // centre.
           c.direction = toCentre(s) + rr(-15, 15);
           c.speed = rr(-4, -18);
         });
       }},
      {range(880, 1120, 80),
       [](objGubbBoss&) {
         // Fires four times, at 880, 960, 1040 and 1120. The quarter-size shots drift at 1 a step
         // until 1232 drives them off.
         shootFrom<objGubbCherry1>([](Instance&, Instance& c) {
           c.image_xscale = 0.25;
           c.image_yscale = 0.25;
           c.direction = rnd(360);
           c.speed = 1;
           c.depth = -1;
         });
       }},
      {at({1232}), [](objGubbBoss&) { each<objGubbCherry7>([](Instance& c) { aim(c, aimed(c), -9); }); }},
      {at({1232}),
       [](objGubbBoss&) {
         each<objGubbCherry1>([](Instance& s) {
           auto* c = make<objGubbCherry2>(s.x, s.y);
           aim(*c, toCentre(s) - 10, 7);
           c->gravity_direction = toCentre(s);
           // Negative gravity along the line to the centre pushes outwards. A cherry sent in at 7
           // loses 0.3 a step, turns after about 23 steps and some 80 pixels, and flies back out.
           // The volleys at 1253 and 1271 start faster, at 8 and 9, and so reach deeper.
           c->gravity = -0.3;
         });
       }},
      {at({1253}),
       [](objGubbBoss&) {
         each<objGubbCherry1>([](Instance& s) {
           auto* c = make<objGubbCherry3>(s.x, s.y);
           aim(*c, toCentre(s), 8);
           c->gravity_direction = toCentre(s);
           c->gravity = -0.3;
         });
       }},
      {at({1271}),
       [](objGubbBoss&) {
         each<objGubbCherry1>([](Instance& s) {
           auto* c = make<objGubbCherry4>(s.x, s.y);
           aim(*c, toCentre(s) + 10, 9);
           c->gravity_direction = toCentre(s);
           c->gravity = -0.3;
         });
       }},
      {at({1271, 5447}), [](objGubbBoss&) { risingFloor(); }},
      {at({1300}),
       [](objGubbBoss& b) {
         b.infjump = 0;
         each<objGubbCherry1>([](Instance& c) {
           c.speed = 6;
           c.direction = rnd(360);
           // Taken from the place at step 1300 and not updated, so each cherry is pushed along one
           // fixed line out of the arena, whatever random way it first sets off.
           c.gravity_direction = toCentre(c);
           c.gravity = -0.7;
         });
       }},
      {range(1302, 1494, 2),
       [](objGubbBoss& b) {
         aim(*make<objGubbCherry2>(64, 64), b.ang1, 6);
         // This corner and this angle mirror the other shot through the centre (400, 304).
         aim(*make<objGubbCherry4>(736, 544), b.ang1 + 180, 6);
         // Five shots turn 345 degrees, 15 short of a full circle, so the arms creep round instead
         // of repeating.
         b.ang1 += 69;
       }},
      {at({1497}),
       [](objGubbBoss&) {
         freezeGrey<objGubbCherry2>();
         freezeGrey<objGubbCherry4>();
       }},
      {range(1532, 1704),
       [](objGubbBoss& b) {
         if (static_cast<int>(b.t) % 2 == 0) {
           aim(*make<objGubbCherry3>(64, 544), b.ang1, 6);
           aim(*make<objGubbCherry8>(736, 64), b.ang1 + 180, 6);
         }
         // Shots leave on even steps, so they lie 138 degrees apart. Turning the row into a range
         // with k = 2 would halve that to 69 and change the pattern.
         b.ang1 += 69;  // on odd steps too
       }},
      {at({1706}),
       [](objGubbBoss&) {
         freezeGrey<objGubbCherry3>();
         freezeGrey<objGubbCherry8>();
       }},
      {at({1707}),
       [](objGubbBoss&) {
         each<objGubbCustomPlayerKiller>([](Instance& c) {
           c.gravity_direction = aimed(c);
           // Gravity and speed are both negative along the line to the Kid, so everything backs
           // away from him and gathers pace: 2 at first, about 4.5 after ten steps.
           c.gravity = -0.25;
           c.direction = c.gravity_direction;
           c.speed = -2;
         });
       }},
      {at({1708}), [](objGubbBoss&) { ring<objGubbCherryNoKill>(400, 304, 0, 26, 4); }},
      {at({1709}),
       [](objGubbBoss&) {
         each<objGubbCherryNoKill>([](Instance& n) {
           // Done one step after the ring is made, because the ring starts on the centre itself,
           // where there is no direction to it. By now each piece has moved off and can be pushed
           // outwards.
           n.gravity_direction = toCentre(n);
           n.gravity = -0.25;
         });
       }},
      {at({1733}),
       [](objGubbBoss&) {
         each<objGubbCherryNoKill>([](Instance& n) {
           auto* c = make<objGubbCherry1>(n.x, n.y);
           aim(*c, n.direction, 5);
           // The pull points 16 degrees to one side of the centre, which bends the paths instead
           // of just slowing them. It is fixed here and does not follow the cherry.
           c->gravity_direction = toCentre(n) + 16;
           c->gravity = 0.1;
           n.instance_destroy();
         });
       }},
      {at({1762}), [](objGubbBoss&) { make<objGubbCherrySP1>(400, 100); }},
      {at({1819, 1834, 1848}), [](objGubbBoss&) { ring<objGubbCherry9>(400, 100, rnd(360), 24, 9); }},
      {range(1857, 1932, 3),
       [](objGubbBoss&) {
         auto* c = make<objGubbCherry9>(400, 100);
         const objPlayer* k = first<objPlayer>();
         aim(*c, point_direction(400, 100, k ? k->x : 0, k ? k->y : 0), 8);
       }},
      {range(1962, 2079),
       [](objGubbBoss&) {
         for (int i = 0; i < 2; ++i) {
           auto* c = make<objGubbCherry9>(400, 100);
           c->direction = rnd(360);
           c->speed = rr(4, 16);
           // Speeds of 4 to 16 run out after 20 to 80 steps, so the cherries hang at differing
           // distances from (400, 100) until 2080 moves them again.
           c->friction = 0.2;
         }
       }},
      {at({2080}),
       [](objGubbBoss&) {
         each<objGubbCherry9>([](Instance& c) {
           c.speed = 8;
           // Friction has to go, or it would eat the new speed. Flying straight out from (400,
           // 100) at 8 against a pull of 0.2, a cherry turns after 40 steps and about 160 pixels,
           // then falls back through that point.
           c.friction = 0;
           c.gravity_direction = point_direction(c.x, c.y, 400, 100);
           c.gravity = 0.2;
         });
         destroyAll<objGubbCherrySP1>();
       }},
      {at({2216}),
       [](objGubbBoss&) {
         each<objGubbMetal>([](Instance& m) {
           // With the old friction of 0.25 a speed of 1 would be gone in four steps. Without it
           // the metal climbs steadily until 2396 stops it, about 180 pixels higher.
           m.friction = 0;
           m.vspeed = -1;
         });
       }},
      {at({2396}), [](objGubbBoss&) { each<objGubbMetal>([](Instance& m) { m.vspeed = 0; }); }},
      {range(2217, 2394, 3),
       [](objGubbBoss&) {
         auto* c = make<objGubbCherry7>(rnd(800), 0);
         // Angles from 0 to -180 cover the lower half circle, so nothing made at the top edge
         // starts upwards.
         c->direction = rr(0, -180);
         c->speed = 7;
       }},
      {range(2425, 2452),
       [](objGubbBoss& b) {
         for (int i = 0; i < 3; ++i) {
           // Three times a step for 28 steps adds 42 in all, so each cherry leaves faster than the
           // one before. No row sets spd back.
           b.spd += 0.5;
           auto* c = make<objGubbCherryNoKill2>(400, 304);
           c->direction = rnd(360);
           c->speed = b.spd;
         }
       }},
      // ---- steps 2454 to 5600 ----
      {at({2454}),
       [](objGubbBoss&) {
         each<objGubbCherryNoKill2>([](Instance& c) {
           c.direction = rnd(360);
           c.speed = 2;
         });
         cornerRings(0, 5);
       }},
      {at({2482}), [](objGubbBoss&) { cornerRings(11.25, 4); }},
      {at({2512}),
       [](objGubbBoss&) {
         cornerRings(0, 3);
         polygon<objGubbCherry1>(400, 100, 45, 4, 5, 2);
       }},
      {at({2633}),
       [](objGubbBoss& b) {
         b.infjump = 1;
         make<objGubbCherryPath1>(0, 0);
         ring<objGubbCherryNoKill3>(400, 304, 0, 4, 6);
       }},
      {at({2569}),
       [](objGubbBoss&) {
         each<objGubbCherry1>([](Instance& c) {
           c.gravity_direction = 270;
           c.gravity = 0.15;
         });
         each<objGubbCherryNoKill2>([](objGubbCherryNoKill2& c) {
           c.gravity_direction = 270;
           c.gravity = rr(0.05, 0.2);
           c.wrap = 0;
         });
       }},
      {range(2688, 2790, 6),
       [](objGubbBoss&) { shootFrom<objGubbCherryOrbit1>([](Instance&, Instance& c) { aim(c, rnd(360), 8); }); }},
      {at({2794, 3032}), [](objGubbBoss&) { fleeKid(); }},
      {range(2796, 2912, 4),
       [](objGubbBoss&) {
         each<objGubbCherryOrbit1>([](Instance& o) {
           // The two shots pass 12 degrees either side of the centre, leaving the straight line to
           // it open.
           aim(*make<objGubbCherry7>(o.x, o.y), toCentre(o) + 12, 7);
           aim(*make<objGubbCherry7>(o.x, o.y), toCentre(o) - 12, 7);
         });
       }},
      {at({2917, 3184}),
       [](objGubbBoss&) {
         fleeKid();
         // Speed with a capital is a different field from the engine's speed. Step 3184 flips it a
         // second time, back to the sign it had before 2917.
         each<objGubbCherryOrbit1>([](objGubbCherryOrbit1& o) { o.Speed = -o.Speed; });
       }},
      {range(2920, 3030, 5),
       [](objGubbBoss&) { shootFrom<objGubbCherryOrbit1>([](Instance&, Instance& c) { aim(c, rnd(360), 6.5); }); }},
      {range(3032, 3182),
       [](objGubbBoss&) {
         shootFrom<objGubbCherryOrbit1>([](Instance& o, Instance& c) {
           aim(c, toCentre(o), 8);
           c.gravity_direction = toCentre(o);
           // Pushes back against the flight. From 8 a step the shots stop after 40 to 59 steps,
           // 160 to 237 pixels in, and the random strength spreads those turning points. At 3032
           // fleeKid has already run, being higher in the table, so it misses the first of these
           // shots.
           c.gravity = rr(-0.135, -0.2);
         });
       }},
      {range(3208, 3296, 8),
       [](objGubbBoss&) {
         shootFrom<objGubbCherryOrbit1>([](Instance& o, Instance& c) {
           aim(c, toCentre(o), -2);
           // A shot backs out at 2, is stopped by the pull after 20 steps and then falls into the
           // centre, where the row running from 3205 to 3634 picks it up.
           c.gravity_direction = toCentre(o);
           c.gravity = 0.1;
         });
       }},
      {range(3436, 3532, 4),
       [](objGubbBoss&) {
         each<objGubbCherryOrbit1>([](Instance& o) { aim(*make<objGubbCherryWrap1>(o.x, o.y), toCentre(o), -3); });
       }},
      {range(3205, 3634),
       [](objGubbBoss&) {
         each<objGubbCherry7>([](Instance& c) {
           if (distance_to_point(c, kCx, kCy) >= 10) return;
           // Speed and direction are carried over but gravity is not, so the replacement leaves
           // the centre in a straight line at a steady pace.
           auto* n = make<objGubbCherryNoKill5>(c.x, c.y);
           n->speed = static_cast<double>(c.speed);
           n->direction = static_cast<double>(c.direction);
           c.instance_destroy();
         });
       }},
      {at({3636}),
       [](objGubbBoss&) {
         each<objGubbCherryOrbit1>([](Instance& o) {
           // The ring must come before the destroy, since it takes its place from the orbiting
           // cherry.
           ring<objGubbCherryNoKill4>(o.x, o.y, 0, 16, 4);
           o.instance_destroy();
         });
       }},
      {at({3666}),
       [](objGubbBoss&) {
         each<objGubbCherryWrap1>([](Instance& c) {
           c.speed = rr(-1, -3);
           c.direction = aimed(c);
         });
       }},
      {at({3896}),
       [](objGubbBoss&) {
         each<objGubbCherryWrap1>([](Instance& c) {
           // Doubling keeps the negative sign from 3666, so they still run from the Kid, now from
           // where he stands at this step.
           c.speed = c.speed * 2;
           c.direction = aimed(c);
           c.image_xscale = 0.5;
           c.image_yscale = 0.5;
         });
       }},
      {at({4113}),
       [](objGubbBoss&) {
         each<objGubbCherryWrap1>([](Instance& w) {
           auto* c = make<objGubbCherry7>(w.x, w.y);
           aim(*c, aimed(w), -12);
           // The replacement is a new instance, so the half size given at 3896 has to be set
           // again.
           c->image_xscale = 0.5;
           c->image_yscale = 0.5;
           w.instance_destroy();
         });
       }},
      {range(4120, 4350, 10),
       [](objGubbBoss& b) {
         b.xx = rnd(800);
         b.yy = rnd(800);
         make<objGubbCherry7>(b.xx, 0)->vspeed = 8;
         make<objGubbCherry7>(b.xx, 608)->vspeed = -8;
         make<objGubbCherry7>(0, b.yy)->hspeed = 8;
         make<objGubbCherry7>(800, b.yy)->hspeed = -8;
       }},
      {at({4361}), [](objGubbBoss&) { each<objGubbCherry7>([](Instance& c) { aim(c, aimed(c), -12); }); }},
      {range(4362, 4587, 3), [](objGubbBoss&) { make<objGubbCherry2>(rnd(800), 0)->vspeed = rr(6, 10); }},
      {range(4593, 4818, 3), [](objGubbBoss&) { make<objGubbCherry4>(800, rnd(608))->hspeed = rr(-6, -10); }},
      {range(4821, 5043, 3), [](objGubbBoss&) { make<objGubbCherry3>(rnd(800), 608)->vspeed = rr(-6, -10); }},
      {range(5049, 5223, 3), [](objGubbBoss&) { make<objGubbCherry8>(0, rnd(608))->hspeed = rr(6, 10); }},
      {at({5281}), [](objGubbBoss&) { ring<objGubbCherry2>(200, 100, rnd(360), 32, 12); }},
      {at({5295}),
       [](objGubbBoss&) {
         ring<objGubbCherry3>(600, 100, rnd(360), 32, 12);
         // The opening's pattern returns with other speeds: the first two rings open at 12 instead
         // of 7, and are turned on the Kid at 10 instead of 16.
         each<objGubbCherry2>([](Instance& c) { aim(c, aimed(c), 10); });
       }},
      {at({5310}),
       [](objGubbBoss&) {
         ring<objGubbCherry4>(400, 100, rnd(360), 32, 8);
         each<objGubbCherry3>([](Instance& c) { aim(c, aimed(c), 10); });
       }},
      {range(5325, 5392), [](objGubbBoss& b) { spiral(b, 6); }},
      {at({5393}), [](objGubbBoss&) { ring<objGubbCherry2>(200, 100, rnd(360), 16, 7); }},
      {at({5410}),
       [](objGubbBoss&) {
         ring<objGubbCherry3>(600, 100, rnd(360), 16, 7);
         each<objGubbCherry2>([](Instance& c) { c.direction = rnd(360); });
       }},
      {at({5425}),
       [](objGubbBoss&) {
         ring<objGubbCherry4>(400, 100, rnd(360), 32, 8);
         each<objGubbCherry3>([](Instance& c) { c.direction = rnd(360); });
       }},
      {at({5447}), [](objGubbBoss& b) { b.event_user(0); }},
      {at({5600}), [](objGubbBoss& b) { b.endFight(); }},
  };
  return rows;
}

// The backdrop's colour, written into every objBossBackGubb.
void back(const std::function<void(objBossBackGubb&)>& fn) {
  with<objBossBackGubb>([&](objBossBackGubb& b) { fn(b); });
}
// Without `full`, saturation and value stay as the earlier fades left them, so a dark or pale
// backdrop keeps its look and just changes hue.
void setHue(double h, bool full) {
  back([&](objBossBackGubb& b) {
    b.h = h;
    if (full) {
      b.s = 255;
      b.v = 255;
    }
  });
}
void addHue(double d) {
  // There is no wrap here: from 170, the 73 steps from 74 to 146 take h to 316.
  back([&](objBossBackGubb& b) { b.h += d; });
}

const std::vector<Row>& backdropRows() {
  static const std::vector<Row> rows = {
      {at({28}), [](objGubbBoss&) { setHue(0, true); }},
      {at({43}), [](objGubbBoss&) { setHue(85, true); }},
      {at({58}), [](objGubbBoss&) { setHue(170, true); }},
      {range(74, 146), [](objGubbBoss&) { addHue(2); }},
      {at({147}), [](objGubbBoss&) { setHue(170, false); }},
      {at({161}), [](objGubbBoss&) { setHue(85, false); }},
      {at({175}), [](objGubbBoss&) { setHue(0, false); }},
      {range(262, 672), [](objGubbBoss&) { addHue(0.5); }},
      {range(839, 1184),
       [](objGubbBoss&) {
         back([](objBossBackGubb& b) {
           // Each has its own floor at 0. From 255 both get there after 255 steps, at 1093, and
           // the rest of the range changes nothing.
           if (b.s > 0) b.s -= 1;
           if (b.v > 0) b.v -= 1;
         });
       }},
      {range(1301, 1495),
       [](objGubbBoss&) {
         back([](objBossBackGubb& b) {
           // From 0, the 195 steps add about 99.5, so the limit of 100 is not quite met. The
           // second fade, from 1532, adds about 99.4 more and ends just under 200.
           if (b.v < 100) b.v += 0.51020408163;
         });
       }},
      {range(1532, 1705),
       [](objGubbBoss&) {
         back([](objBossBackGubb& b) {
           if (b.v < 200) b.v += 0.57142857142;
         });
       }},
      {range(2217, 2395),
       [](objGubbBoss&) {
         back([](objBossBackGubb& b) {
           // From 0, 179 steps bring saturation to about 253.6. The hue moves on outside the test,
           // so it would keep turning even at full saturation.
           if (b.s < 255) b.s += 1.41666667;
           b.h += 1;
         });
       }},
      {range(2570, 3635), [](objGubbBoss&) { addHue(0.1); }},
      {at({4361}), [](objGubbBoss&) { setHue(0, false); }},
      {at({4590}), [](objGubbBoss&) { setHue(170, false); }},
      {at({4819}), [](objGubbBoss&) { setHue(85, false); }},
      {at({5046}), [](objGubbBoss&) { setHue(42, false); }},
      {at({5281}), [](objGubbBoss&) { setHue(0, true); }},
      {at({5295}), [](objGubbBoss&) { setHue(85, true); }},
      {at({5310}), [](objGubbBoss&) { setHue(170, true); }},
      {range(5325, 5392), [](objGubbBoss&) { addHue(2); }},
      {at({5393}), [](objGubbBoss&) { setHue(170, false); }},
      {at({5410}), [](objGubbBoss&) { setHue(85, false); }},
      {at({5425}), [](objGubbBoss&) { setHue(0, false); }},
  };
  return rows;
}

void run(const std::vector<Row>& rows, objGubbBoss& boss) {
  // The counter is a double and rows compare whole steps, so it is rounded first. A step that is
  // passed over loses its rows for good, and running the same step twice fires them twice.
  const int t = static_cast<int>(std::lround(boss.t));
  // There is no early exit, since several rows may share a step, as at 1232, 1271 and 5447. The
  // row that ends the fight stands last, so no attack follows it in the same pass.
  for (const Row& r : rows)
    if (r.when.fires(t)) r.act(boss);
}

}  // namespace

void runAttackTimeline(objGubbBoss& boss) { run(attackRows(), boss); }
// The backdrop rows ignore the boss they are handed; it supplies the step counter and nothing
// else. Both tables are timed by the same t, so this has to be called once a step just like the
// attacks to keep the colours on the beat.
void runBackdropTimeline(objGubbBoss& boss) { run(backdropRows(), boss); }

}  // namespace gubbs
