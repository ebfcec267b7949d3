// Death of the Kid, and the blood droplets.
#include "assets/ids/hazards.h"
#include "assets/ids/player.h"
#include "frame/globals.h"
#include "frame/scripts.h"
#include "gimmicks/field_yoshi.h"
#include "gimmicks/objBlock.h"
#include "player/effects.h"
#include "player/lookup.h"
#include "player/objPlayer.h"
#include "player/player.h"
#include "player/globals_player.h"

using namespace engine;

namespace {

// Shows one flash and six sparks flying off in random directions. A particle may fail to be made,
// so each pointer is tested before it is changed.
void damageEffect(const objPlayer& k) {
  if (objMirvoParticle* flash = kid::particle(k.x, k.y, 20, sprPlayerDamagedPart, 0.4, 0, 0, 0, 0, 0)) {
    flash->end_on_last_frame = 1;
    flash->depth = -300;
  }
  int spark = kid::asset("sprMirvoFBParticleSpark");
  for (int i = 0; i < 6; ++i) {
    double dir = random(360);
    double spd = random_range(3, 6);
    if (objMirvoParticle* p = kid::particle(k.x, k.y, 20, spark, 0, dir, spd, 1, 0, 0)) {
      p->image_angle = dir;
      p->start_col = 255;
      p->blend_mode = 1;
    }
  }
}

// Costs the Kid his mount instead of his life.
void loseYoshi() {
  // The order matters: the mount goes first, then the Kid gets his own mask back, and the lost
  // Yoshi appears at his position before he is lifted off it.
  kid::play(sndYoshi2);
  with<objYoshiControl>([](objYoshiControl& y) { y.instance_destroy(); });
  with<objPlayer>([](objPlayer& k) { k.mask_index = sprPlayerMask; });
  if (objPlayer* k = first<objPlayer>()) instance_create<objYoshiLost>(k->x, k->y);
  with<objPlayer>([](objPlayer& k) {
    // scrKillPlayer returns while iframes is above 0 and ev_step counts it down, so the hazard
    // that took Yoshi cannot kill at once. The values below are those of ev_create, with the air
    // jump given back.
    k.iframes = 25;
    k.maxSpeed = 3;
    k.maxVspeed = 9;
    k.jump = 8.5 * global.grav;
    k.djump = 1;
  });
  // Lifts the Kid 16 pixels against gravity: up when grav is 1, down when it is -1.
  with<objPlayer>([](objPlayer& k) { k.y -= 16 * global.grav; });
}

}  // namespace

// Handles a hit, which need not be fatal. The guards run from cheapest loss to dearest: immunity,
// then Yoshi, then a room restart before a game has started, then a hit point. Whatever passes
// them all is a real death, with its sound, effects, counters and save.
void scrKillPlayer() {
  objPlayer* firstKid = first<objPlayer>();
  if (!firstKid || truth(global.noDeath) || truth(global.debugNoDeath)) return;
  if (rgt(firstKid->iframes, 0)) return;
  if (instance_exists<objYoshiControl>()) {
    loseYoshi();
    return;
  }
  if (!truth(global.gameStarted)) {
    with<objPlayer>([](objPlayer& k) { k.instance_destroy(); });
    room_restart();
    return;
  }
  for (Instance* i : instances_of(objPlayer::kIndex)) {
    auto& k = static_cast<objPlayer&>(*i);
    // Returns from the whole function, so one Kid in his flashing time stops the death for all.
    if (rgt(k.hp_iframes, 0)) return;
    // With 3 hit points the first two hits leave 2 and 1, and the third kills. With 0, as outside
    // the final boss room, the first hit kills.
    if (rgt(k.hp, 1)) {
      k.hp -= 1;
      k.hp_iframes = k.hp_max_iframes;
      k.hp_showtime = k.hp_max_showtime;
      kid::play(sndMirvoKidLostHealth);
      damageEffect(k);
      return;
    }
  }

  global.deathSound = audio_play_sound(truth(global.originalDeathSound) ? sndDeath : sndRefinedDeath, 0, false);
  if (!truth(global.muteMusic)) {
    if (req(global.deathMusicMode, 1))
      audio_pause_sound(global.currentMusic);
    else if (req(global.deathMusicMode, 2))
      with(0, [](Instance& w) { w.event_user(0); });
  }

  bool hub = kid::exists("objMirvoLobbyPlayer");
  with<objPlayer>([hub](objPlayer& k) {
    if (objMirvoParticle* s = kid::particle(k.x, k.y, 100, sprMirvoPlayerBloodSplatter, 0.4, 0, 0, 0, 0, 0)) {
      s->end_on_last_frame = 1;
      s->depth = -999;
      if (!hub) {
        s->image_xscale = 2;
        s->image_yscale = 2;
      }
    }
    // Destroying the Kid runs his destroy event, which removes the bow too.
    k.instance_destroy();
  });

  instance_create<objGameOver>(0, 0);
  globalPlayer.player_on_block = 0;
  // The counters go up before scrSaveGame, so the save sees this death. A stage outside stageDeath
  // adds to the totals alone.
  global.death += 1;
  int stage = static_cast<int>(global.stage);
  if (stage >= 0 && stage < static_cast<int>(global.stageDeath.size())) global.stageDeath[stage] += 1;
  global.attemptDeath += 1;
  scrSaveGame(false);
}

// ---- Blood ----------------------------------------------------------------------

void objBloodEmitter::ev_create() { alarm[0] = 20; }

void objBloodEmitter::ev_step() {
  for (int i = 0; i < 40; ++i) instance_create<objBlood>(x, y);
}

void objBloodEmitter::ev_alarm(int n) {
  if (n == 0) instance_destroy();
}

void objBlood::ev_create() {
  image_index = irandom(image_number() - 1);
  image_speed = 0;
  // Whole multiples of 10 degrees, from 0 to 350.
  direction = irandom(35) * 10;
  speed = random(6);
  // Between 0.1 and 0.3 a step, pulling the way the Kid's gravity does.
  gravity = (random(0.2) + 0.1) * global.grav;
  gribSpawnNum = 0;
}

void objBlood::ev_outside_room() { instance_destroy(); }

void objBlood::col_block(Instance& other) {
  if (!scrIsBlock(other.id)) return;
  // Goes back to where the drop was before the hit, then slides to contact along x and along y, so
  // it sticks to the surface. speed is cleared last because hspeed and vspeed give the distances.
  x = xprevious;
  y = yprevious;
  scrMoveContactObject(*this, sign(hspeed), 0, std::fabs(static_cast<double>(hspeed)), other.id);
  scrMoveContactObject(*this, 0, sign(vspeed), std::fabs(static_cast<double>(vspeed)), other.id);
  speed = 0;
  gravity = 0;
}

QLMR_REGISTER(objBloodEmitter, d.depth = 0;);
QLMR_REGISTER(objBlood, d.sprite = sprBlood; d.depth = -10; d.collide_index(objBlock::kIndex, &objBlood::col_block););
