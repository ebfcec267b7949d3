#include "stages/kuvo/effects.h"

#include "assets/ids/kuvo.h"
#include "player/objPlayer.h"

using namespace engine;

void objSpaceShader_Kuvo::ev_create() {
  doShaders = shaders_are_supported() ? 1 : 0;
  if (truth(doShaders)) {
    u_resolution = shader_get_uniform(shSpace_Kuvo, "iResolution");
    u_seconds = shader_get_uniform(shSpace_Kuvo, "iTime");
  }
  sec = current_second() * current_minute();
  shaderGrace = 30;
}

// Slow steps count over the whole stay, not only in a row, and not while the Kid is dead.
void objSpaceShader_Kuvo::ev_step() {
  sec += 1 / room_speed;
  if (fps_real < 50 && instance_exists<objPlayer>()) {
    shaderGrace -= 1;
    if (shaderGrace <= 0) doShaders = 0;
  }
}

void objSpaceShader_Kuvo::ev_draw() {
  if (!truth(doShaders)) return;
  shader_set(shSpace_Kuvo);
  shader_set_uniform_f(u_resolution, 800, 608, 0);
  shader_set_uniform_f(u_seconds, sec);
  draw_rectangle(view_xview[0], view_yview[0], view_xview[0] + view_wview[0], view_yview[0] + view_hview[0], false);
  shader_reset();
}

void objExplosion_Kuvo::ev_create() {
  image_speed = 1.0 / 3.0;
  audio_play_sound(sndExplosion1_Kuvo, 0, false);
  alarm[0] = 25;
}

void objExplosion_Kuvo::ev_alarm(int n) {
  if (n == 0) instance_destroy();
}

void objWhiteFlashSlow_Kuvo::ev_create() {
  image_alpha = 1;
  depth = -20;
}

void objWhiteFlashSlow_Kuvo::ev_step() {
  image_alpha -= 0.008;
  if (rle(image_alpha, 0)) instance_destroy();
}

QLMR_REGISTER(objSpaceShader_Kuvo, d.sprite = -1; d.depth = 10000000;);
QLMR_REGISTER(objExplosion_Kuvo, d.sprite = sprExplosion1_Kuvo;);
QLMR_REGISTER(objWhiteFlashSlow_Kuvo, d.sprite = sprWhiteScreen_Kuvo;);
