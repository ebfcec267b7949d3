/*
 * Moves the course's enemies and settles what happens when the Kid meets them. Walkers and flyers
 * share two small movers, and contact with the deadly ones goes through one of two helpers that
 * ask whether he was stomping: one lets him bounce off, the other kills him either way. The fake
 * flyer waits for a separate trigger strip to set its flag. The tower patrols, spins or chases
 * according to its own flags, and user event 0 starts the chase.
 */
#include "stages/tallimor/goombas.h"

#include <cmath>

#include "assets/ids/blocks.h"
#include "assets/ids/player.h"
#include "assets/ids/tallimor.h"
#include "gimmicks/hazard_common.h"
#include "player/player.h"
#include "stages/tallimor/blocks.h"
#include "stages/tallimor/pipes.h"
#include "stages/tallimor/traps.h"

using namespace engine;

namespace {

// Falling faster than a pixel a step is a stomp, wherever he meets it.
bool stomping(const objPlayer& kid) { return kid.vspeed > 1; }

// Tests one step ahead, so the turn comes before the wall is entered. Bricks and ledges do not
// turn a walker, so its beat needs an objTallimorWall at both ends.
void walk(Instance& self) {
  if (place_meeting(self, self.x + self.hspeed, self.y, objTallimorWall::kIndex)) self.hspeed = -self.hspeed;
}

void stompOrKill(Instance& enemy, objPlayer& kid) {
  if (!stomping(kid)) {
    scrKillPlayer();
    return;
  }
  double ey = enemy.y;
  with<objPlayer>([ey](objPlayer& p) {
    // At -8.5 he no longer counts as stomping, so touching a second goomba on the way up kills
    // him.
    p.y = ey - 18;
    p.vspeed = -8.5;
    p.djump = 1;
  });
  hazards::play(sndTallimorStomp);
  instance_create<objTallimorGoombaDead>(enemy.x, enemy.y);
  enemy.instance_destroy();
}

void explodeOrKill(Instance& goomba, objPlayer& kid) {
  // Read before the kill, so the answer cannot depend on what dying does to his speed.
  bool stomped = stomping(kid);
  scrKillPlayer();
  if (!stomped) return;
  hazards::play(sndTallimorExplosion);
  instance_create<objTallimorExplosion>(goomba.x, goomba.y);
  scrTallimorShake(20, 0);
  goomba.instance_destroy();
}

// Works y out afresh from ystart, so no error builds up. A full wave takes two seconds: with
// room_speed 50, t = 25 gives +10, t = 50 gives 0 and t = 75 gives -10.
void bob(Instance& self, double& t) {
  t += 1;
  self.y = self.ystart + 10 * std::sin(t / room_speed * pi);
}

}  // namespace

void objTallimorGoomba::ev_create() {
  image_speed = 0.1;
  hspeed = 1;
}
void objTallimorGoomba::ev_step() { walk(*this); }
void objTallimorGoomba::col_objPlayer(objPlayer& kid) { stompOrKill(*this, kid); }

void objTallimorExplodingGoomba::ev_create() {
  image_speed = 0.1;
  hspeed = 1;
}
void objTallimorExplodingGoomba::ev_step() { walk(*this); }
void objTallimorExplodingGoomba::col_objPlayer(objPlayer& kid) { explodeOrKill(*this, kid); }

void objTallimorExplodingGoomba2::col_objPlayer(objPlayer& kid) { explodeOrKill(*this, kid); }

void objTallimorGoombaDead::ev_create() { alarm[0] = 30; }
void objTallimorGoombaDead::ev_alarm(int n) {
  if (n == 0) instance_destroy();
}

void objTallimorParagoomba::ev_create() {
  image_speed = 0.1;
  t = 0;
}
void objTallimorParagoomba::ev_step() { bob(*this, t); }
void objTallimorParagoomba::col_objPlayer(objPlayer& kid) { stompOrKill(*this, kid); }

void objTallimorParagoombaFake::ev_create() {
  image_speed = 0.1;
  t = 0;
  flag = 0;
}
void objTallimorParagoombaFake::ev_step() {
  bob(*this, t);
  // Flag runs 0 waiting, 1 sliding left, 2 done; the bobbing goes on through all three.
  if (req(flag, 1)) {
    x -= 8;
    // An equality test, so the 8-pixel step has to divide 32: the fourth step lands exactly on
    // xstart - 32.
    if (req(x, xstart - 32)) flag = 2;
  }
}
void objTallimorParagoombaFake::col_objPlayer(objPlayer&) {
  hazards::play(sndBlockChange);
  instance_destroy();
}

// Destroying the strip makes this a one-time event, so a fake that has finished its slide is not
// set going again by it.
void objTallimorParagoombaTrigger::col_objPlayer(objPlayer&) {
  with<objTallimorParagoombaFake>([](objTallimorParagoombaFake& f) {
    f.flag = 1;
    hazards::play(sndTallimorSwallow);
  });
  instance_destroy();
}

void objTallimorGoombaTower::ev_create() {
  image_speed = 0.05;
  spd = -0.5;
  spin_speed = 8;
  // Steps for one full turn: 360 / 8 = 45.
  spin_timer = 360 / spin_speed;
  chase = 0;
  spin = 0;
}

void objTallimorGoombaTower::ev_alarm(int n) {
  if (n != 0) return;
  spin = 0;
  image_angle = 0;
}

void objTallimorGoombaTower::ev_step() {
  objPlayer* kid = first<objPlayer>();
  // The chase skips patrol and spin alike, walls included, and waits in place while there is no
  // Kid. A spin under way stops turning here, and the pending alarm still levels the angle.
  if (truth(chase)) {
    if (kid) x += 2;
    return;
  }
  if (!truth(spin)) {
    if (place_meeting(*this, x + spd, y, objTallimorWall::kIndex)) spd = -spd;
    x += spd;
    // A narrow band, a little more to the left than to the right.
    if (kid && kid->x > x - 32 && kid->x < x + 16) {
      // With x at 5166 the band runs from 5134 to 5182, both ends excluded. While spin is set the
      // patrol block is skipped, so the alarm cannot be restarted halfway.
      spin = 1;
      alarm[0] = static_cast<int>(spin_timer);
      hazards::play(sndTallimorSpit);
    }
  }
  if (truth(spin)) image_angle += spin_speed;
}

void objTallimorGoombaTower::ev_user(int n) {
  if (n != 0) return;
  chase = 1;
  image_speed = 0.15;
}

void objTallimorGoombaTower::col_objTallimorAxe(objTallimorAxe&) {
  instance_destroy();
  hazards::play(sndDeath);
}

void objTallimorGoombaTower::col_objTallimorShinyBlock(objTallimorShinyBlock& block) {
  if (!truth(chase)) return;
  detail::SelfScope as(&block);
  scrTallimorCreateDebris(block);
  // Cutting off the previous break sound keeps blocks broken close together from piling up copies
  // of it.
  audio_stop_sound(sndTallimorBreak);
  hazards::play(sndTallimorBreak);
  block.instance_destroy();
}

QLMR_REGISTER(objTallimorGoomba, d.sprite = sprTallimorGoomba; d.collide(&objTallimorGoomba::col_objPlayer););
QLMR_REGISTER(objTallimorExplodingGoomba, d.sprite = sprTallimorGoomba; d.visible = true;
              d.collide(&objTallimorExplodingGoomba::col_objPlayer););
QLMR_REGISTER(objTallimorExplodingGoomba2, d.sprite = sprTallimorGoomba; d.visible = false;
              d.collide(&objTallimorExplodingGoomba2::col_objPlayer););
QLMR_REGISTER(objTallimorGoombaDead, d.sprite = sprTallimorGoombaDead;);
QLMR_REGISTER(objTallimorParagoomba, d.sprite = sprTallimorParagoomba; d.collide(&objTallimorParagoomba::col_objPlayer););
QLMR_REGISTER(objTallimorParagoombaFake, d.sprite = sprTallimorParagoomba;
              d.collide(&objTallimorParagoombaFake::col_objPlayer););
QLMR_REGISTER(objTallimorParagoombaTrigger, d.sprite = sprTriggerMask; d.visible = false;
              d.collide(&objTallimorParagoombaTrigger::col_objPlayer););
QLMR_REGISTER(objTallimorGoombaTower, d.sprite = sprTallimorGoombaTower; d.depth = -200;
              d.collide(&objTallimorGoombaTower::col_objTallimorAxe);
              d.collide(&objTallimorGoombaTower::col_objTallimorShinyBlock););
