/*
 * Runs a boss fight from step counts. The director's first bullet hit starts the music, saves if
 * allowed and brings in the saucer; its alarms then play out an intro that the skip key can cut
 * short. Either way it starts the saucer's timer and destroys itself. From then on the saucer
 * fires whatever timeline() holds for the current count, and the count pauses while it flies home
 * or waits for orbs to be shot. Once no objSphere_Kuvo is left, a second counter drives
 * deathSequence(), which ends by setting global.bossDead_Kuvo, and that flag removes the director
 * at the next room start.
 */
#include "stages/kuvo/boss.h"

#include <algorithm>
#include <cmath>

#include "assets/ids/frame.h"
#include "assets/ids/hazards.h"
#include "assets/ids/kuvo.h"
#include "frame/globals.h"
#include "frame/scripts.h"
#include "gimmicks/hazard_lasers.h"
#include "stages/kuvo/effects.h"
#include "stages/kuvo/lasers.h"
#include "stages/kuvo/turret.h"

using namespace engine;

namespace {
constexpr double kHomeX = 400, kHomeY = 542.5;
constexpr double kSkipSeconds = 14.1;

// `every` n-th step of [a, b]: the steps where timer mod n is 1.
bool every(double t, double a, double b, double n) { return t >= a && t <= b && req(std::fmod(t, n), 1); }
bool within(double t, double a, double b) { return t >= a && t <= b; }

// The path is laid relative to where the saucer stands, so a caller that wants a fixed course must
// place the saucer first.
void startFlight(objUfo_Kuvo& ufo) { ufo.path_start(path4_Kuvo, 3, path_action_continue, false); }

void playBossMusic() {
  if (truth(global.muteMusic)) return;
  scrPlayMusic(musMarioWorldBoss_Kuvo, false);
  audio_sound_gain(musMarioWorldBoss_Kuvo, 0.9, 0);
}

objSphere2_Kuvo* fragment(double x, double y) { return instance_create<objSphere2_Kuvo>(x, y); }

// An offset in [-r, r] on each axis, the y drawn first.
void jitter(double r, double& dx, double& dy) {
  dy = random_range(-r, r);
  dx = random_range(-r, r);
}
}  // namespace

void kuvoRingAroundUfos() {
  // Each saucer makes its own ring, so the loop's last values stay on it.
  with<objUfo_Kuvo>([&](objUfo_Kuvo& ufo) {
    scrCreateCircleTag_Kuvo<objSphere_Kuvo>(ufo.cursor, ufo.x, ufo.y, 100, 0, 12, 1);
  });
  objUfo_Kuvo* ufo = first<objUfo_Kuvo>();
  if (!ufo) return;
  with<objSphere_Kuvo>([&](objSphere_Kuvo& orb) {
    if (!req(orb.tag, 1)) return;
    // The offset is saucer minus orb: an orb at x 500 around a saucer at x 400 keeps -100.
    orb.m2d_x = ufo->x - orb.x;
    orb.m2d_y = ufo->y - orb.y;
    orb.m2d_carrier = ufo->id;
  });
}

void objEvent_Kuvo::ev_create() {
  canSave = 1;
  grav = 1;
  collision = 0;
  fade = 0;
  image_speed = 0;
  // A skip leaves the track's start position at 14.1 seconds, so it is rewound before the next
  // fight can play it.
  if (!truth(global.muteMusic)) audio_sound_set_track_position(musMarioWorldBoss_Kuvo, 0);
}

void objEvent_Kuvo::ev_room_start() {
  if (truth(global.bossDead_Kuvo)) instance_destroy();
}

// The collision flag latches on the first hit: later bullets change nothing, and the skip key is
// ignored until it is set.
void objEvent_Kuvo::col_objBullet(objBullet&) {
  if (!truth(collision)) {
    fade = 1;
    event_user(1);
    event_user(0);
    // Intro schedule, in steps from the hit: 75 frees the Kid, 400 stops the saucer, 625 makes the
    // ring, 725 starts the flight and the timer. The ring has to come before the timer, because
    // the saucer takes a missing ring as its own death once its timer is past 1.
    alarm[2] = 75;
    alarm[3] = 400;
    alarm[4] = 625;
    alarm[5] = 725;
    auto* ufo = instance_create<objUfo_Kuvo>(400, 730);
    // Half a pixel a step upwards: by the stop at step 400 the saucer has climbed about 200
    // pixels, from y 730 to about 530.
    ufo->speed = 0.5;
    ufo->direction = 90;
    ufo->tag = 1;
    ufo->m2d_alpha_delta = 2;
    playBossMusic();
  }
  collision = 1;
}

void objEvent_Kuvo::ev_user(int n) {
  if (n == 0) {
    audio_play_sound(sndCeilingSwitch, 0, false);
    with<objCLaserOffV>([](objCLaserOffV& l) {
      l.killer = 1;
      l.sprite_index = sprCLaserOnV;
    });
  } else if (n == 1) {
    objPlayer* kid = first<objPlayer>();
    // A refused save does not stop the fight; the caller goes on to close the gates and send the
    // saucer in regardless.
    if (std::trunc(canSave) <= 0 || !kid || !req(global.grav, grav)) return;
    bool inside = kid->x >= 0 && kid->x <= room_width && kid->y >= 0 && kid->y <= room_height;
    if (!inside && !req(global.edgeDeath, 0)) return;
    canSave = 0;
    alarm[0] = 30;
    image_index = 1;
    image_speed = 0.017;
    scrSaveGame(true);
  }
}

void objEvent_Kuvo::ev_alarm(int n) {
  switch (n) {
    case 2:
      if (objPlayer* kid = first<objPlayer>()) kid->frozen = 0;
      break;
    case 3:
      with<objUfo_Kuvo>([](objUfo_Kuvo& u) {
        u.vspeed = 0;
        u.direction = 0;
      });
      break;
    case 4:
      if (instance_exists<objUfo_Kuvo>()) kuvoRingAroundUfos();
      break;
    case 5:
      with<objUfo_Kuvo>([](objUfo_Kuvo& u) {
        startFlight(u);
        u.runTimer = 1;
      });
      instance_destroy();
      break;
    default: break;
  }
}

void objEvent_Kuvo::ev_begin_step() {
  if (std::trunc(fade) > 0 && image_alpha > 0) {
    image_alpha -= 0.05;
    image_xscale += 0.05;
    image_yscale += 0.05;
  }
  if (!scrButtonCheckPressed(global.skipButton) || !truth(collision)) return;
  // The skip does at once what these alarms would have done in turn, so none of them may still
  // fire.
  for (int a = 2; a <= 5; ++a) alarm[a] = -1;
  with<objUfo_Kuvo>([](objUfo_Kuvo& u) {
    // Moved home before startFlight, since the path begins at the current position.
    u.x = u.startX;
    u.y = u.startY;
    u.runTimer = 1;
    startFlight(u);
    u.runTimer = 1;
  });
  if (objPlayer* kid = first<objPlayer>()) kid->frozen = 0;
  // A skip after step 625 finds the ring already made; a second one would double the orbs to be
  // shot.
  if (instance_exists<objUfo_Kuvo>() && !instance_exists<objSphere_Kuvo>()) kuvoRingAroundUfos();
  if (!truth(global.muteMusic)) {
    scrStopMusic();
    audio_sound_set_track_position(musMarioWorldBoss_Kuvo, kSkipSeconds);
    scrPlayMusic(musMarioWorldBoss_Kuvo, false);
    audio_sound_gain(musMarioWorldBoss_Kuvo, 0.9, 0);
  }
  audio_sound_gain(sndTouhouBullet_Kuvo, 0.2, 0);
  audio_play_sound(sndTouhouBullet_Kuvo, 0, false);
  audio_sound_gain(sndTouhouBullet_Kuvo, 0.3, 0);
  audio_sound_pitch(sndTouhouBullet_Kuvo, 1);
  instance_destroy();
}

void objEvent_Kuvo::ev_room_end() {
  if (truth(global.muteMusic)) return;
  scrStopMusic();
  audio_sound_set_track_position(musMarioWorldBoss_Kuvo, 0);
}

void objUfo_Kuvo::ev_create() {
  drawText = 1;
  image_speed = 0.25;
  depth = 900;
  m2d_alpha = m2d_alpha_delta = 0;
  m2d_radius_mult = 1;
  tag = runTimer = timer = 0;
  startX = kHomeX;
  startY = kHomeY;
  theAngle = 0;
  a1 = 1;
  bossDead = 0;
  canPlayWarpSFX = 1;
  deathTimer = runDeathTimer = 0;
  audio_sound_gain(sndWarp_Kuvo, 1, 0);
}

void objUfo_Kuvo::ev_alarm(int n) {
  if (n != 1) return;
  canPlayWarpSFX = 1;
  audio_sound_gain(sndWarp_Kuvo, 1, 0);
}

// Order matters here: the death check comes before the counters, so deathTimer is already 1 on the
// step the last orb is found gone, and deathSequence() starts on that same step.
void objUfo_Kuvo::ev_step() {
  m2d_alpha += m2d_alpha_delta;
  if (!instance_exists<objSphere_Kuvo>() && timer > 1) bossDead = 1;
  // Setting timer to 0 below makes this block run once, although bossDead stays 1. It also
  // silences timeline(), whose earliest entry is step 101.
  if (std::trunc(bossDead) > 0 && timer > 0) {
    runTimer = 0;
    runDeathTimer = 1;
    path_end();
    audio_play_sound(sndGun_Kuvo, 0, false);
    scrStopMusic();
    timer = 0;
  }
  if (truth(runTimer)) timer += 1;
  // The skip hint goes as the fight starts, because the director that listens for the key is gone
  // by then.
  if (req(timer, 1)) drawText = 0;
  if (truth(runDeathTimer)) deathTimer += 1;
  // Without a Kid there is nobody to aim at, so neither sequence acts, though a running counter
  // has already moved on.
  if (!instance_exists<objPlayer>()) return;
  timeline();
  deathSequence();
}

// Every step while the timer stands at a return: head for the point until x is
// within 3 of home (height is not judged), then go on, skipping `jump` steps.
void objUfo_Kuvo::flyHome(double tx, double ty, double jump) {
  runTimer = 0;
  path_end();
  // At 3 pixels a step the saucer cannot jump over this window, which is 6 wide: from x 404 it
  // lands no further than 401.
  if (std::fabs(x - kHomeX) > 3) {
    direction = point_direction(x, y, tx, ty);
    speed = 3;
    return;
  }
  speed = 0;
  runTimer = 1;
  // The caller works on its own copy of the timer, so the jump shows on the next step: a return at
  // 320 with a jump of 100 goes on at 421.
  timer += jump;
}

// Holds the timer until between 1 and `limit` orbs are left. With none left it stays held, and the
// death check in ev_step takes over.
void objUfo_Kuvo::ringGate(int limit) {
  runTimer = 0;
  int left = instance_number<objSphere_Kuvo>();
  if (left >= 1 && left <= limit) runTimer = 1;
}

void objUfo_Kuvo::timeline() {
  // An attack window fires where the timer leaves remainder 1, not always on its first step: 101
  // to 124 by 5 gives 101, 106, 111, 116 and 121, but 976 to 1299 by 40 begins at 1001.
  const double t = timer;
  if (every(t, 101, 124, 5) || every(t, 151, 174, 5)) event_user(0);
  if (every(t, 251, 299, 10)) event_user(3);
  if (req(t, 320)) flyHome(kHomeX, kHomeY, 100);
  if (req(t, 450)) {
    m2d_alpha_delta = 4.5;
    event_user(7);
  }
  // Ninety steps of 0.04 take the multiplier from 1 to 4.6, and the next window brings it back to
  // 1. The steps where the timer can be held (320, 1350, 1750, 2200, 2662, 3050) must stay outside
  // these windows, or the multiplier would keep changing during the wait.
  if (within(t, 485, 574)) m2d_radius_mult += 0.04;
  if (within(t, 585, 674)) m2d_radius_mult -= 0.04;
  if (req(t, 675)) m2d_alpha_delta = 3.5;
  if (req(t, 700)) {
    m2d_alpha_delta = 1.5;
    event_user(7);
  }
  if (within(t, 700, 799)) m2d_radius_mult += 0.05;
  if (within(t, 800, 899)) m2d_radius_mult -= 0.05;
  if (req(t, 900)) m2d_alpha_delta = 2;
  if (req(t, 925)) startFlight(*this);
  if (every(t, 976, 1299, 40)) event_user(1);
  if (req(t, 1350)) flyHome(kHomeX, kHomeY, 30);
  if (req(t, 1385)) {
    m2d_alpha_delta = 5;
    event_user(7);
  }
  if (within(t, 1400, 1474)) m2d_radius_mult += 0.05;
  if (within(t, 1475, 1524)) m2d_radius_mult -= 0.07;
  if (req(t, 1510)) event_user(7);
  if (within(t, 1525, 1574)) m2d_radius_mult += 0.07;
  // These 175 steps run from 4.75 through zero to -4; the 50 steps of 0.1 from 1775 return it to
  // 1. Changing one window's length or rate shifts the multiplier for all that follow.
  if (within(t, 1575, 1749)) m2d_radius_mult -= 0.05;
  if (req(t, 1675)) event_user(7);
  if (req(t, 1750)) ringGate(8);
  if (req(t, 1775)) startFlight(*this);
  if (within(t, 1775, 1824)) m2d_radius_mult += 0.1;
  if (req(t, 1850)) event_user(9);
  if (every(t, 1976, 1999, 5) || every(t, 2026, 2049, 5)) event_user(0);
  if (req(t, 2125)) {
    auto* big = fragment(x, y);
    big->image_xscale = big->image_yscale = 5;
    big->depth = -100;
    big->speed = 5;
    if (objPlayer* kid = first<objPlayer>()) big->direction = point_direction(big->x, big->y, kid->x, kid->y);
    audio_sound_gain(sndTouhouBullet_Kuvo, 1, 0);
    audio_sound_pitch(sndTouhouBullet_Kuvo, 0.6);
    audio_play_sound(sndTouhouBullet_Kuvo, 0, false);
  }
  if (req(t, 2200)) flyHome(kHomeX, kHomeY, 0);
  if (within(t, 2201, 2499)) {
    // Undoes the low pitch and full gain that the big orb at 2125 left on this sound.
    audio_sound_pitch(sndTouhouBullet_Kuvo, 1);
    audio_sound_gain(sndTouhouBullet_Kuvo, 0.3, 0);
    if (every(t, 2201, 2499, 20)) {
      // a1 starts at 1, so event 2 comes at 2201, event 4 at 2221, and so on in turn.
      event_user(truth(a1) ? 2 : 4);
      a1 = truth(a1) ? 0 : 1;
    }
  }
  if (req(t, 2575)) event_user(7);
  if (req(t, 2585)) {
    m2d_alpha_delta = 5;
    audio_sound_pitch(sndLaserSound_Kuvo, 1);
    event_user(7);
  }
  if (within(t, 2600, 2659)) m2d_radius_mult += 0.05;
  if (req(t, 2662)) ringGate(4);
  if (req(t, 2663)) {
    m2d_alpha_delta = 3;
    startFlight(*this);
  }
  if (within(t, 2675, 2734)) m2d_radius_mult -= 0.05;
  if (every(t, 2701, 2724, 7) || every(t, 2751, 2774, 7) || every(t, 2801, 2824, 6) || every(t, 2851, 2874, 5) ||
      every(t, 2926, 2999, 3))
    event_user(0);
  if (req(t, 3050)) flyHome(kHomeX, 450, 0);
  if (req(t, 3075)) event_user(7);
  if (within(t, 3100, 3134)) m2d_radius_mult += 0.05;
  if (req(t, 3150)) m2d_alpha_delta = 5.5;
  // This entry has no end step: from 3151 (7 times 450, plus 1) a fragment leaves every seventh
  // step until the last orb is shot.
  if (t >= 3151 && req(std::fmod(t, 7), 1)) {
    auto* f = fragment(x, y);
    f->speed = random_range(3, 5);
    f->direction = random_range(45, 135);
    audio_sound_gain(sndTouhouBullet_Kuvo, 0.3, 0);
    audio_sound_pitch(sndTouhouBullet_Kuvo, 1.4);
    audio_play_sound(sndTouhouBullet_Kuvo, 0, false);
  }
}

void objUfo_Kuvo::deathSequence() {
  const double d = deathTimer;
  double dx = 0, dy = 0;
  if (req(d, 1)) {
    speed = 0.5;
    direction = 270;
    image_angle = -20;
  }
  if (every(d, 1, 149, 25)) {
    jitter(15, dx, dy);
    instance_create<objExplosion_Kuvo>(x + dx, y + dy);
  }
  if (req(d, 148)) {
    jitter(25, dx, dy);
    instance_create<objExplosion_Kuvo>(x + dx, y + dy);
  }
  if (req(d, 150)) {
    // Only hidden, not destroyed: the instance must live on to count to 325, where the death is
    // recorded.
    visible = false;
    instance_create<objWhiteFlashSlow_Kuvo>(400, 304);
    audio_play_sound(sndExplosion2_Kuvo, 0, false);
    for (int k = 0; k < 80; ++k) {
      jitter(10, dx, dy);
      auto* f = fragment(x + dx, y + dy);
      f->theAngle = random_range(0, 360);
      f->speed = random_range(2, 4);
      f->direction = f->theAngle + random_range(-40, 40);
    }
  }
  if (req(d, 325)) {
    event_user(5);
    global.bossDead_Kuvo = 1;
    instance_destroy();
  }
}

namespace {
void aimAtKid(objUfo_Kuvo& u) {
  if (objPlayer* kid = first<objPlayer>()) u.theAngle = point_direction(u.x, u.y, kid->x, kid->y);
}

void laserShot(double x, double y, double speed, double angle) {
  auto* s = instance_create<objLaserShot_Kuvo>(x, y);
  s->speed = speed;
  s->direction = angle;
  s->image_angle = angle;
}
}  // namespace

void objUfo_Kuvo::ev_user(int n) {
  switch (n) {
    case 0:
      aimAtKid(*this);
      laserShot(x, y, 9, theAngle);
      audio_play_sound(sndLaserSound_Kuvo, 0, false);
      audio_sound_gain(sndLaserSound_Kuvo, 1, 0);
      audio_sound_pitch(sndLaserSound_Kuvo, 1);
      break;
    case 1:
      for (int k = 0; k < 15; ++k) {
        auto* f = fragment(x + random_range(-10, 10), y + random_range(-10, 10));
        f->theAngle = random_range(10, 170);
        f->speed = random_range(6, 7);
        f->direction = f->theAngle;
      }
      audio_play_sound(sndTouhouBullet_Kuvo, 0, false);
      audio_sound_gain(sndTouhouBullet_Kuvo, 0.3, 0);
      audio_sound_pitch(sndTouhouBullet_Kuvo, 1);
      break;
    case 2:
    case 4:
      scrHorizontalLine_Kuvo<objLaserShot_Kuvo>(cursor, n == 2 ? 0 : 32, 632, 24, 1, 8, 90, 90);
      audio_sound_pitch(sndLaserSound_Kuvo, n == 2 ? 1.2 : 1.1);
      audio_play_sound(sndLaserSound_Kuvo, 0, false);
      break;
    case 3:
      aimAtKid(*this);
      laserShot(x, y, 12, theAngle);
      // The side shots are turned 10 degrees from the middle one: with the Kid straight above at
      // 90, the left flies at 100 and the right at 80, so they spread.
      laserShot(x - 55, y, 12, theAngle + 10);
      laserShot(x + 55, y, 12, theAngle - 10);
      audio_play_sound(sndLaserSound_Kuvo, 0, false);
      audio_sound_gain(sndLaserSound_Kuvo, 1, 0);
      break;
    case 5:
      with<objLaser>([](objLaser& l) {
        l.killer = 0;
        l.sprite_index = sprCLaserOffV;
      });
      break;
    case 6:
      if (req(image_index, 0)) {
        hazards::swap_ceiling_lasers(true);
      } else if (req(image_index, 1)) {
        with<objCLaserSwitch_Kuvo>([](objCLaserSwitch_Kuvo& s) { s.image_index = 0; });
        hazards::swap_ceiling_lasers(false);
      }
      break;
    case 7:
      // Calls within 30 steps of a played warp are dropped: the one at 2585 stays silent after the
      // one at 2575.
      if (!truth(canPlayWarpSFX)) break;
      audio_play_sound(sndWarp_Kuvo, 0, false);
      audio_sound_pitch(sndWarp_Kuvo, 1);
      audio_sound_gain(sndWarp_Kuvo, 1, 0);
      alarm[1] = 30;
      canPlayWarpSFX = 0;
      break;
    case 9: {
      instance_create<objWhiteFlashSlow_Kuvo>(400, 304);
      objPlayer* kid = first<objPlayer>();
      // Three groups of 15: one around the Kid, then faster ones aimed 350 pixels to either side.
      const double offsets[3] = {0, 350, -350};
      for (int v = 0; v < 3; ++v)
        for (int k = 0; k < 15; ++k) {
          auto* f = fragment(x + random_range(-60, 60), y + random_range(-60, 60));
          double kx = kid ? kid->x : f->x, ky = kid ? kid->y : f->y;
          f->theAngle = point_direction(f->x, f->y, kx + random_range(-100, 100) + offsets[v], ky + random_range(-20, 20));
          f->speed = v == 0 ? random_range(2, 3) : random_range(3, 4);
          f->direction = f->theAngle;
        }
      audio_play_sound(sndTouhouBullet_Kuvo, 0, false);
      audio_sound_gain(sndTouhouBullet_Kuvo, 0.6, 0);
      audio_sound_pitch(sndTouhouBullet_Kuvo, 0.9);
      break;
    }
    default: break;
  }
}

// The director is normally gone by now, so the saucer also stops and rewinds the music.
void objUfo_Kuvo::ev_room_end() {
  scrStopMusic();
  if (truth(global.muteMusic)) return;
  audio_sound_set_track_position(musMarioWorldBoss_Kuvo, 0);
  audio_sound_pitch(sndTouhouBullet_Kuvo, 1);
}

// The hint names the key the skip is bound to.
void objUfo_Kuvo::ev_draw() {
  draw_self();
  if (!truth(drawText)) return;
  draw_set_colour(c_white);
  // The font must be set before the hint is measured. A hint 60 pixels wide starts at 736, one of
  // 100 at 696.
  draw_set_font(fDefault12);
  draw_set_halign(fa_left);
  std::string hint = "Skip [" + scrGetKeybind(global.skipButton[0]) + "]";
  // A long key name is moved left rather than cut by the room edge.
  draw_text(std::min(736.0, 796 - string_width(hint)), 588, hint);
}

QLMR_REGISTER(objEvent_Kuvo, d.sprite = sprSaveCentered_Kuvo; d.collide(&objEvent_Kuvo::col_objBullet););
QLMR_REGISTER(objUfo_Kuvo, d.sprite = sprUfo_Kuvo;);
