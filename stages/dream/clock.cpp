/*
 * Runs a timed boss fight from one step counter on the clock, which passes from rising to aimed
 * shots, then to seven-way volleys, then back to the middle. From there its second counter,
 * timer2, starts the hand's countdown of closing rings, and the hand in turn sets the clock's
 * `ring`, which begins the final barrage and the change of room. Companion instances are held by
 * id and moved after the clock in its end step. Shots never hurt the Kid directly: they raise the
 * frame of a hit counter, which kills him at five.
 */
#include "stages/dream/clock.h"

#include <algorithm>
#include <cmath>

#include "assets/ids/blocks.h"
#include "assets/ids/dream.h"
#include "assets/ids/mabbock.h"
#include "assets/ids/player.h"
#include "assets/rooms.h"
#include "frame/scripts.h"
#include "player/player.h"

using namespace engine;

namespace {
// The clock's timeline, in its own steps (the fractions are the hand's 70.2-step ticks).
constexpr double kMusic = 210.6, kWings = 633.6, kEmerge = 773.6, kTrack = 910.6, kRingVolleys = 1210.6,
                 kReturn = 1535.6;
constexpr double kRise = 136;      // how far the clock climbs out of the floor
constexpr double kRingSteps = 150;  // ringing before the Kid wakes up
// 360 / 7, the angle between neighbours in a volley of seven.
constexpr double kSeventh = 51.4285714285714;

// Meant for counters that go up by whole steps; a fraction could pass the multiple without ever
// matching it.
bool every(double t, double n) { return req(std::fmod(t, n), 0); }

template <class T>
T* byId(double id) {
  Instance* i = find_instance(id);
  return i ? i->as<T>() : nullptr;
}

// The kind must be obj_ending_projectile or a child of it, since the cast is unchecked. Image
// speed 0 holds the chosen frame.
obj_ending_projectile* shoot(int kind, double px, double py, double spd, double dir, double frame) {
  auto* p = static_cast<obj_ending_projectile*>(instance_create(px, py, kind));
  p->speed = spd;
  p->direction = dir;
  p->image_angle = dir;
  p->image_speed = 0;
  p->image_index = frame;
  return p;
}
}  // namespace

// ---- the clock -----------------------------------------------------------------------

void obj_ending_clock::ev_create() {
  Instance* bar = instance_create<obj_ending_hpbar>(400, 30);
  bar->visible = false;
  hpbar = bar->id;
  timer = 0;
  hp = 200;
  // So far below 50 that no shot can count until the rise sets it to 50.
  bullettime = -50000000;
  timer2 = 0;
  image_speed = 0;
  cbt = instance_create<obj_ending_clockbehind>(x, y)->id;
  eye1 = instance_create<obj_ending_eye1>(x - 49, y + 21)->id;
  whatever = instance_create<obj_ending_whatever>(x, y)->id;
  jim = jam = hom = homer = homeros = jimer = pants = 0;
  // The wings are pulled in before they are measured, because ev_end_step places them from the
  // stored distance and direction; moving them afterwards would have no lasting effect.
  with<objBatwingL>([](objBatwingL& w) { w.x += 32; });
  with<objBatwingR>([](objBatwingR& w) { w.x -= 32; });
  if (Instance* l = first<objBatwingL>()) {
    batLdist = point_distance(x, y, l->x, l->y);
    batLdir = point_direction(x, y, l->x, l->y);
  }
  if (Instance* r = first<objBatwingR>()) {
    batRdist = point_distance(x, y, r->x, r->y);
    batRdir = point_direction(x, y, r->x, r->y);
  }
  batwings = 0;
  ring = 0;
}

void obj_ending_clock::ev_room_start() {
  if (objPlayer* kid = first<objPlayer>()) instance_create<obj_ending_playerhp>(kid->x, kid->y - 16);
}

void obj_ending_clock::ev_step() {
  bullettime += 1;
  timer += 1;
  Instance* eye = find_instance(eye1);
  // Thresholds are tested with "reached", and the flags jim, jam and hom make each of these
  // moments happen once.
  if (rge(timer, kMusic) && !truth(jim)) {
    scrPlayMusic(musEnding_bossmusic_kebbo, true);
    jim = 1;
  }
  if (rge(timer, kWings) && !truth(jam)) {
    jam = 1;
    batwings = 1;
    if (eye) eye->image_speed = 0;
  }
  if (rge(timer, kEmerge)) {
    if (!truth(hom)) {
      audio_play_sound(sndGlass, 0, false);
      if (eye) eye->image_speed = 0.3;
      image_index = 1;
      hom = 1;
    }
    if (!truth(homer)) {
      double goal = ystart - kRise;
      // The speed is a rounded fortieth of what is left: 136 pixels give 3, 60 give 2 or 1, and
      // below 20 it rounds to 0, so the clock comes to rest a little short of the goal. This
      // repeats until stepVolleys sets homer, after which x is steered instead.
      move_towards_point(x, goal, engine::round(point_distance(x, y, x, goal) / 40));
      bullettime = 50;  // while it rises every step may count a hit
      if (Instance* bar = find_instance(hpbar)) bar->visible = true;
    }
  }
  // 20 degrees in radians, so one wobble takes 18 steps. It runs only while the clock is above its
  // start; the scales swing by 2.5 percent, a quarter turn apart.
  if (rlt(y, ystart)) jimer += 0.349065850398866;
  image_xscale = 1 - 0.025 * std::sin(jimer);
  image_yscale = 1 - 0.025 * std::cos(jimer);
  stepWings();
  stepVolleys();
  if (truth(ring)) stepRinging();
}

void obj_ending_clock::stepWings() {
  if (!truth(batwings)) return;
  objBatwingL* l = first<objBatwingL>();
  objBatwingR* r = first<objBatwingR>();
  // Covers a twentieth of the remaining width each step, so it nears 1 without passing it.
  if (l) l->image_xscale += (1 - l->image_xscale) / 20;
  if (r) r->image_xscale += (1 - r->image_xscale) / 20;
  // jimer is still 0 while the clock is buried and passes 1 on the third step of the wobble. The
  // angle follows the width: 0.5 gives 315 - 180 = 135, and 1 gives -45.
  if (rlt(jimer, 1)) {  // unfolding: from 135 degrees towards -45 as they widen
    if (l) l->image_angle = 315 - 360 * l->image_xscale;
    if (r) r->image_angle = 360 * r->image_xscale - 315;
  } else {  // up: they flap with the wobble
    if (l) l->image_angle = -45 * std::cos(jimer);
    if (r) r->image_angle = 45 * std::cos(jimer);
  }
}

// Steers the clock sideways and fires. The three spans of the timer don't overlap, and their
// fractional bounds fall between whole steps: aimed shots run from 911 to 1210, volleys from 1211
// to 1535, and the return from 1536 on.
void obj_ending_clock::stepVolleys() {
  objPlayer* kid = first<objPlayer>();
  if (rge(timer, kTrack) && rlt(timer, kRingVolleys)) {
    // First step of this phase: 400 is the target if there is no Kid to follow. Setting homer also
    // ends the rise in ev_step.
    if (!truth(homer)) {
      px = 400;
      spd = 4;
    }
    homer = 1;
    if (kid) px = kid->x;
    // A fortieth of the gap per step, so 80 pixels away means 2 pixels a step and the clock can't
    // overshoot.
    move_towards_point(px, y, std::fabs(px - x) / 40);
    // Fires at 925, 950 and so on to 1200, twelve shots in all, each starting 30, 40 or 50 pixels
    // from the clock's centre and falling straight down.
    if (every(timer, 25)) {
      dir0 = random(360);
      dist0 = irandom_range(3, 5) * 10;
      auto* p = instance_create<obj_ending_projectile>(x + lengthdir_x(dist0, dir0), y + lengthdir_y(dist0, dir0));
      p->vspeed = spd;
      p->image_angle = -90;
      p->image_speed = 0;
      pj = p->id;
      audio_play_sound(snd_ending_squeak_kebbo, 0, false);
    }
  }
  if (rge(timer, kRingVolleys) && rlt(timer, kReturn)) {
    if (!truth(homeros)) {
      homeros = 1;
      speed = 0;
    }
    // A new target comes 25 steps before each volley. At a tenth of the gap per step only about 7
    // percent of the way is left when it fires. The first volley, at 1225, still uses the last
    // aimed target.
    if (every(timer, 50)) px = irandom_range(200, 600);
    move_towards_point(px, y, std::fabs(px - x) / 10);
    hoomer = 0;
    homersimson = 0;
    if (every(timer + 25, 50)) {
      // One random angle turns the whole fan; hoomer then adds 0, 51.4, 102.9 and so on, so the
      // gaps between shots stay equal.
      dir0 = random(360);
      for (int n = 0; n < 7; ++n) {
        pj = shoot(obj_ending_projectile::kIndex, x, y, 4, dir0 + hoomer, 1)->id;
        hoomer += kSeventh;
      }
      audio_play_sound(snd_ending_squeak_kebbo, 0, false);
      audio_play_sound(snd_ending_squeak_kebbo, 0, false);
    }
  }
  if (rge(timer, kReturn)) {
    // Starts at 1 on step 1536. The clock stands still for nine steps, then eases to the middle,
    // and the hand's countdown begins once this passes 40.
    timer2 += 1;
    if (!truth(homersimson)) {
      homersimson = 1;
      speed = 0;
    }
    if (rge(timer2, 10)) move_towards_point(400, y, std::fabs(400 - x) / 40);
  }
}

void obj_ending_clock::stepRinging() {
  // Set again each step, so the camera's easing can't wear the shake down while it rings.
  with<obj_ending_cam>([](obj_ending_cam& c) { c.shake = 2; });
  Instance* behind = find_instance(cbt);
  // Swaps frames 1 and 2 every step, with the glow's frames 0 and 1 changing in time with them.
  bool lit = req(image_index, 1);
  image_index = lit ? 2 : 1;
  if (behind) behind->image_index = lit ? 1 : 0;
  // Over 150 steps this makes about 75 small shots, and the branch below about 15 large ones, all
  // from the height where the rings close.
  if (every(timer, 2)) {
    double a = random(360);
    shoot(obj_ending_projectile2::kIndex, x, 120, random_range(5, 7), a, 1);
  }
  if (every(timer, 10)) {
    double a = random(360);
    shoot(obj_ending_projectile::kIndex, x, 120, random_range(3, 4), a, 0);
  }
  pants += 1;
  // The room changes only with a living Kid. If he is dead, the ringing just goes on.
  if (rge(pants, kRingSteps) && instance_exists<objPlayer>()) room_goto(rMokebboCollab_DreamOutro);
}

// Runs after the clock has moved; copying the position in the step event would leave the
// companions one step behind.
void obj_ending_clock::ev_end_step() {
  if (Instance* behind = find_instance(cbt)) {
    behind->x = x;
    behind->y = y;
    behind->image_xscale = image_xscale;
    behind->image_yscale = image_yscale;
  }
  if (Instance* eye = find_instance(eye1)) {
    eye->x = x - 49;
    eye->y = y + 21;
  }
  if (Instance* hand = find_instance(whatever)) {
    hand->x = x;
    hand->y = y;
  }
  with<objBatwingL>([this](objBatwingL& w) {
    w.x = x + lengthdir_x(batLdist, batLdir);
    w.y = y + lengthdir_y(batLdist, batLdir);
  });
  with<objBatwingR>([this](objBatwingR& w) {
    w.x = x + lengthdir_x(batRdist, batRdir);
    w.y = y + lengthdir_y(batRdist, batRdir);
  });
}

void obj_ending_clock::col_objBullet(objBullet& b) {
  if (rlt(bullettime, 50)) return;  // buried, or hit less than 50 steps ago: the shot flies through
  // Starts the 50-step wait for the next hit. hp only sizes the bar: the timeline doesn't look at
  // it, so reaching 0 doesn't end the fight.
  bullettime = 0;
  audio_play_sound(sndBossHit, 0, false);
  hp -= 1;
  b.instance_destroy();
}

// ---- companions ------------------------------------------------------------------------

void obj_ending_clockbehind::ev_create() {
  alpha = 0;
  image_speed = 0;
}

void obj_ending_clockbehind::ev_step() {
  // Closes a fortieth of the gap each step, about 64 percent bright after 40 steps.
  if (rlt(y, ystart)) alpha += (1 - alpha) / 40;
}

void obj_ending_clockbehind::ev_draw() {
  draw_sprite_ext(sprite_index, image_index, x, y, image_xscale, image_yscale, image_angle, c_white, 1);
  // The lit frame lies two after the plain one and fades in over it.
  draw_sprite_ext(sprite_index, image_index + 2, x, y, image_xscale, image_yscale, image_angle, c_white, alpha);
}

void objBatwingL::ev_create() {
  // Half width and 135 degrees are where stepWings' unfolding formula begins, so the wings don't
  // jump when it takes over.
  image_xscale = 0.5;
  image_angle = 135;
}

void objBatwingR::ev_create() {
  image_xscale = 0.5;
  image_angle = -135;
}

void obj_ending_hpbar::ev_draw() {
  double hp = read_first(&obj_ending_clock::hp);
  // Cuts the sprite at hp / 200 of its width: 150 shows the left three quarters. Drawing a part
  // ignores the sprite's origin, so the offsets are taken off by hand.
  draw_sprite_part(sprite_index, 0, 0, 0, sprite_width() * hp / 200, sprite_height(), x - sprite_xoffset(),
                   y - sprite_yoffset());
}

// ---- shots and the Kid's hit points ---------------------------------------------------------

void obj_ending_projectile::ev_create() {
  image_xscale = 0.5;
  image_yscale = 0.5;
}

void obj_ending_projectile::grow(double limit, double rate) {
  if (rlt(image_xscale, limit)) image_xscale += rate;
  image_yscale = image_xscale;
}

// From 0.5 at 0.02 a step, full size takes about 75 steps; the small kind needs about 30.
void obj_ending_projectile::ev_step() { grow(2, 0.02); }
void obj_ending_projectile2::ev_step() { grow(0.8, 0.01); }

void obj_ending_projectile::ev_end_step() {
  obj_ending_playerhp* hits = first<obj_ending_playerhp>();
  // A visible counter means the Kid was hit lately. It is switched on at once, so a second shot
  // touching him in the same step doesn't count.
  if (!hits || hits->visible || !place_meeting(*this, x, y, objPlayer::kIndex)) return;
  hits->visible = true;
  hits->image_index += 1;
  audio_play_sound(sndDeath, 0, false);
}

void obj_ending_playerhp::ev_create() {
  visible = false;
  if (objPlayer* kid = first<objPlayer>()) {
    x = kid->x;
    y = kid->y - 16;
  }
  image_speed = 0;
  visibletimer = 50;
}

void obj_ending_playerhp::ev_end_step() {
  objPlayer* kid = first<objPlayer>();
  if (kid) {
    x = kid->x;
    y = kid->y - 24;
  }
  // The frame is the number of hits, so the fifth kills.
  if (rge(image_index, 5) && kid) scrKillPlayer();
  // Looked up again because the kill may have removed the instance found above.
  kid = first<objPlayer>();
  if (visible) {
    if (kid) kid->image_alpha = 0.5;
    visibletimer -= 1;
    if (visibletimer <= 0) {
      visibletimer = 50;
      visible = false;
    }
  } else if (kid) {
    kid->image_alpha = 1;
  }
}

// ---- the hand and its countdown -------------------------------------------------------------

void obj_ending_whatever::ev_create() {
  image_angle = -90;
  timer = 0;
  homer = 0;
  timerhomer = 45;
  homertime = 15;
  homertimer = 0;
  circles = 0;
  circle.clear();
  i = 0;
  pitch = 1;
  multiplier = 1;
  minebehindouthouse = 0;
}

void obj_ending_whatever::ev_step() {
  timer += 1;
  if (rge(timer, 70.2)) {
    image_angle -= 6;
    // Subtracts rather than zeroes: the first tick comes at step 71 and carries 0.8 over, which
    // keeps the average at 70.2.
    timer -= 70.2;
    homer += 1;
    tick = audio_play_sound(snd_ending_tick_kebbo, 0, false);
    if (every(homer, 2)) audio_sound_pitch(tick, 0.8);
  }
  obj_ending_clock* clock = first<obj_ending_clock>();
  // timerhomer starts at 45, so the first ring comes on the fifth step. The gaps then shrink from
  // 14 steps to 3 over twelve rings, and fifty more follow at 3 steps each. The roar sounds at the
  // 20th of those fifty, when the rings also begin to fade.
  if (clock && rgt(clock->timer2, 40)) {
    timerhomer += 1;
    if (rge(timerhomer, 50)) {
      if (rlt(homertimer, 50)) {
        circle.push_back(0);
        circles += 1;
        i += 1;
        if (rgt(homertime, 3)) {
          homertime -= 1;
        } else {
          homertimer += 1;
          if (rge(homertimer, 20)) multiplier -= 0.0333333333333333;
        }
        if (req(homertimer, 20)) {
          audio_play_sound(snd_ending_roar_kebbo, 0, false);
          with<obj_ending_cam>([](obj_ending_cam& c) { c.shake = 10; });
        }
        timerhomer -= homertime;
        woom = audio_play_sound(sndVFlip2, 0, false);
        audio_sound_pitch(woom, pitch);
        // The last ring's multiplier comes out a hair below 0; a gain never does.
        audio_sound_gain(woom, std::max(0.0, multiplier), 0);
        pitch += 0.05;
      } else {
        // timerhomer is no longer lowered here, so this branch runs every step from now on; the
        // flag keeps the alarm from starting again.
        clock->ring = 1;
        if (!truth(minebehindouthouse)) {
          minebehindouthouse = 1;
          audio_play_sound(snd_ending_alarm_kebbo, 0, false);
        }
      }
    }
  }
  for (double& c : circle)
    if (rlt(c, 1)) c += 0.01;
}

void obj_ending_whatever::ev_draw() {
  draw_self();
  draw_set_colour(c_white);
  for (double c : circle) {
    draw_set_alpha(std::max(0.0, c * multiplier));
    // c runs from 0 to 1 in 100 steps, so a ring closes while it brightens: at 0.2 its radius is
    // 100 and its alpha 0.2.
    draw_circle(x, 120, (1 - c) * 125, true);
  }
  // Alpha and colour are shared drawing state and would otherwise tint whatever is drawn next.
  draw_set_alpha(1);
  draw_set_colour(c_black);
}

void obj_ending_cam::ev_end_step() {
  view_xview[0] = choose({-shake, shake});
  view_yview[0] = choose({-shake, shake});
  // A shake of 10 dies away in about 50 steps.
  if (shake > 0) shake -= 0.2;
}

QLMR_REGISTER(obj_ending_playerhp, d.sprite = spr_ending_playerhp_kebbo; d.depth = 0; d.visible = true;);
QLMR_REGISTER(obj_ending_projectile, d.sprite = spr_ending_projectile_kebbo; d.depth = -5; d.visible = true;);
QLMR_REGISTER(obj_ending_projectile2, d.sprite = spr_ending_projectile_kebbo; d.depth = -5; d.visible = true;);
QLMR_REGISTER(obj_ending_clock, d.sprite = spr_ending_cockclock_kebbo; d.depth = 0; d.visible = true;
              d.collide(&obj_ending_clock::col_objBullet););
// Larger depths are drawn further back: wings, then glow, then eye, then the clock at 0, with the
// shots at -5 in front.
QLMR_REGISTER(obj_ending_clockbehind, d.sprite = spr_ending_clockbehind_kebbo; d.depth = 1500000; d.visible = true;);
QLMR_REGISTER(obj_ending_eye1, d.sprite = spr_ending_eye1_kebbo; d.depth = 1200000; d.visible = true;);
QLMR_REGISTER(objBatwingL, d.sprite = sprBatwingL_kebbo; d.depth = 2500000; d.visible = true;);
QLMR_REGISTER(objBatwingR, d.sprite = sprBatwingR_kebbo; d.depth = 2500000; d.visible = true;);
QLMR_REGISTER(obj_ending_hpbar, d.sprite = spr_ending_hpbar_kebbo; d.depth = -2; d.visible = true;);
QLMR_REGISTER(obj_ending_whatever, d.sprite = spr_ending_whatever_kebbo; d.depth = 0; d.visible = true;);
QLMR_REGISTER(obj_ending_cam, d.sprite = -1; d.depth = 0; d.visible = true;);
