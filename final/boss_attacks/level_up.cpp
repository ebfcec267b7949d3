#include "final/attacks/attacks.h"
#include "assets/ids/final_boss1.h"
#include "final/boss_attacks/actions.h"
#include "final/boss_phase1/boss.h"
#include "final/boss_phase1/camera.h"
#include "final/pulse.h"
#include "frame/objects.h"
#include "frame/scripts.h"
#include "gimmicks/objPlayerKiller.h"
#include "player/objPlayer.h"

using namespace engine;

void scrFBLevelUp(objMirvoFinalBoss& b) {
  auto frozen = [](double f) { with<objPlayer>([&](objPlayer& k) { k.frozen = f; }); };
  auto zoom = [](double z) { with<objMirvoFBCam>([&](objMirvoFBCam& c) { c.zoom_on_boss = z; }); };
  if (req(b.t, 1)) {
    Instance* kid = instance_find(objPlayer::kIndex, 0);
    double kx = kid ? kid->x : b.x;
    scrFinalBossTP(b, clamp(kx, 300, room_width - 300), 300, sprMirvoFinalBossFloatUp);
    b.look_at_player = 0;
    b.show_bars = 0;
    for (Instance* k : instances_of(objPlayerKiller::kIndex)) k->instance_destroy();
    frozen(1);
  }
  if (req(b.t, 30)) {
    zoom(1);
    b.show_black_bars = 1;
    audio_sound_gain(musFinalBoss, 0.5, 1000);
  }
  if (b.t > 30 && b.t <= 80) {
    double s = clamp(b.t - 30, 0, 50);
    b.y = scrMirvoEaseInOutSine(s, 300, 260, 50);
    b.lvlup_alpha = scrMirvoEaseInOutSine(s, 0, 1, 50);
  }
  if (req(b.t, 80)) {
    b.sprite_index = sprMirvoFinalBossPowerUp;
    b.image_index = 0;
    // The power-up runs at its own speed: left to the previous attack's, a
    // still pose would never reach the frame that grants the level.
    b.image_speed = 0.3;
    audio_play_sound(sndMirvoFBLevelUp, 0, false);
  }
  bool powering = b.sprite_index == sprMirvoFinalBossPowerUp;
  bool last = powering && req(engine::round(b.image_index), b.image_number() - 1);
  // Frame 10 may be stepped over at a fast speed; the level then comes on the
  // first step past it, and at the latest with the last frame.
  if (powering && truth(b.exp_ready_to_level_up) && (engine::round(b.image_index) >= 10 || last)) {
    b.exp_ready_to_level_up = 0;
    b.exp_level += 1;
    if (b.exp_level < b.exp_max_level) b.exp_amnt = 0;
    zoom(0);
    frozen(0);
    b.show_black_bars = 0;
    b.show_bars = 1;
    b.lvlup_alpha = 0;
    if (auto* p = static_cast<objMirvoParticle*>(find_instance(scrMirvoMakeParticleExt(
            b.x, b.y, 20, sprMirvoFBParticleMagicCircle, 0, 0, 0, 0, 0, 0, -1, -1, 1, 0, 1, 0, b.depth, 0)))) {
      p->image_xscale = p->image_yscale = 1;
      p->add_scale = 0.08;
    }
    instance_create<objMirvoScreenPulseEffect>(0, 0);
    audio_sound_gain(musFinalBoss, 1, 1500);
    if (req(b.exp_level, 2)) part_type_colour2(b.part_type, 11253839, 12285506);
    if (b.exp_level >= 3) part_type_colour2(b.part_type, 4306416, 4534189);
  }
  if (last) b.event_user(1);
}
