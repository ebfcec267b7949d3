/*
 * Plays the scene from one step counter, the moon's t, which moves the view, starts the fade and
 * tells the balloon to swell. From the burst on, control passes down a chain: the balloon makes
 * the falling Kid, whose two alarms start his fall and then the game over. The moon's music stop
 * is not tied to that chain, so a change to either side's timing has to be matched by hand.
 */
#include "stages/melbovo/moon.h"

#include <algorithm>
#include <string>

#include "assets/ids/melbovo.h"
#include "assets/ids/player.h"
#include "frame/globals.h"
#include "frame/scripts.h"
#include "player/objPlayer.h"
#include "stages/melbovo/balloon.h"

using namespace engine;

void objMelbovoMoon::ev_create() {
  vspeed = 0.2;
  t = 0;
  image_xscale = 0.9;
  instance_create<objMelbovoBlackFadeOut>(0, 0);
}

void objMelbovoMoon::ev_step() {
  image_angle += 0.5;
  t += 1;
  // Left in on purpose: the maker's timing aid.
  if (keyboard_check_pressed(vk_space)) show_debug_message(std::to_string(static_cast<long long>(t)));
  // The black box loses 0.01 a step from here, so the picture is clear at about t 230.
  if (t == 130) with<objMelbovoBlackFadeOut>([](objMelbovoBlackFadeOut& f) { f.trg = 1; });
  auto* balloon = first<objMelbovoMoonBalloon>();
  if (t > 50 && t < 625 && balloon) view_yview[0] = balloon->y - 304;
  if (t == 625) {
    view_xview[0] = 0;
    view_yview[0] = 0;
    view_wview[0] = 1600;
    view_hview[0] = 1835;
  }
  if (t == 1020) {
    view_wview[0] = 800;
    view_hview[0] = 608;
    view_xview[0] = 400;
    view_yview[0] = 700;
  }
  // Half of the 608 view height set above keeps the balloon centred. The balloon must be looked up
  // each step because it destroys itself when it bursts.
  if (t > 1020 && t < 1230 && balloon) view_yview[0] = balloon->y - 304;
  // Swelling by 0.01 a step from 1 passes 2.5 after about 150 steps, near t 1350; the Kid then
  // hangs for 100 steps and starts to fall near 1450, just before the music stops.
  if (t == 1200) with<objMelbovoMoonBalloon>([](objMelbovoMoonBalloon& b) { b.pop = 1; });
  if (t == 1465) {
    vspeed = 0;
    audio_sound_pitch(global.currentMusic, 1);
    scrStopMusic();
  }
}

void objMelbovoBlackFadeOut::ev_create() { trg = 0; }

void objMelbovoBlackFadeOut::ev_step() {
  if (truth(trg)) image_alpha -= 0.01;
  if (image_alpha < 0) instance_destroy();
}

void objMelbovoBlackFadeOut::ev_draw_gui() {
  draw_sprite_ext(sprMelbovoBlackBox, image_index, 0, 0, 25, 19, 0, c_white, image_alpha);
}

void objMelbovoMoonStarEmitter::ev_create() { alarm[0] = 1; }

void objMelbovoMoonStarEmitter::ev_alarm(int n) {
  if (n != 0) return;
  // The alarm re-arms itself, so stars keep coming: one to four at a time, 1 to 5 steps apart.
  alarm[0] = random_range(1, 5);
  const int count = choose({1, 2, 3, 4});
  for (int i = 0; i < count; ++i) instance_create<objMelbovoMoonStars>(random_range(0, room_width), -8);
}

void objMelbovoMoonStars::ev_create() {
  image_index = choose({0, 1, 2, 3});
  image_speed = 0;
  vspeed = random_range(1, 10);
  image_xscale = random_range(0.8, 1);
  image_yscale = random_range(0.8, 1);
  image_angle = random_range(0, 360);
  maxSpd = random_range(10, 40);
}

void objMelbovoMoonStars::ev_step() {
  if (vspeed < maxSpd) vspeed = vspeed + 0.025;
  if (y > 2000) instance_destroy();
}

void objMelbovoMoonBalloon::ev_create() {
  image_speed = 0.1;
  vspeed = -0.5;
  pop = 0;
}

void objMelbovoMoonBalloon::ev_step() {
  if (truth(pop)) {
    image_xscale += 0.01;
    image_yscale += 0.01;
  }
  if (image_xscale > 2.5) {
    auto* burst = instance_create<objMelbovoBalloonPop>(x, y);
    burst->image_xscale = image_xscale;
    burst->image_yscale = image_yscale;
    instance_create<objMelbovoMoonKid>(x, y);
    instance_destroy();
  }
}

void objMelbovoMoonBalloon::ev_draw() {
  draw_self();
  // Drawn at scale 1, so the Kid keeps his size while the balloon around him grows.
  draw_sprite_ext(sprPlayerFall, image_index, x, y, 1, 1, image_angle, c_white, 1);
}

void objMelbovoMoonKid::ev_create() {
  image_speed = 0.25;
  alarm[0] = 100;
  pitch = 1;
}

void objMelbovoMoonKid::ev_step() {
  audio_sound_pitch(global.currentMusic, pitch);
  // Falls from 1 to 0 in about 100 steps, the same span as alarm[0], and the clamp stops it going
  // negative.
  pitch = std::clamp(pitch - 0.01, 0.0, 1.0);
}

void objMelbovoMoonKid::ev_alarm(int n) {
  if (n == 0) {
    gravity = 0.4;
    audio_play_sound(sndMelbovoCry, 0, false);
    alarm[1] = 50;
  } else if (n == 1) {
    instance_create<objGameOver>(0, 0);
  }
}

QLMR_REGISTER(objMelbovoMoon, d.sprite = sprMelbovoMoon; d.depth = 50;);
QLMR_REGISTER(objMelbovoMoonStarEmitter, d.sprite = -1; d.depth = 0;);
QLMR_REGISTER(objMelbovoMoonStars, d.sprite = sprMelbovoStar; d.depth = 25;);
QLMR_REGISTER(objMelbovoMoonBalloon, d.sprite = sprMelbovoBalloon; d.depth = 0;);
QLMR_REGISTER(objMelbovoBlackFadeOut, d.sprite = sprMelbovoBlackBox; d.depth = -100;);
QLMR_REGISTER(objMelbovoMoonKid, d.sprite = sprPlayerFall; d.depth = 0;);
