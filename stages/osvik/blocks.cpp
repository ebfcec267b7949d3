/*
 * Handles what happens when a bullet hits either of two solid blocks that share one sprite. The
 * breakable block scatters fragments and is removed in its own step, while the killer block stays,
 * kills the player and toggles the glitch shader. Both use up the bullet.
 */
#include "stages/osvik/blocks.h"

#include "assets/ids/osvik.h"
#include "player/objPlayer.h"
#include "player/player.h"
#include "stages/osvik/effects.h"
#include "stages/osvik/glitch.h"
#include "stages/osvik/save.h"

using namespace engine;

void objOsvik_BreakBlock::ev_create() {
  image_speed = 0;
  destroy = 0;
}

void objOsvik_BreakBlock::ev_step() {
  // The bullet collision only sets destroy; removal, sound and sparks wait for this step.
  if (!req(destroy, 1)) return;
  instance_destroy();
  audio_play_sound(sndOsvik_Break, 1, false);
  for (int k = 0; k < 10; ++k) {
    objOsvik_StarEffect* s = osvik::keySpark(random_range(x - 16, x + 16), random_range(y - 16, y + 16), 0.15);
    s->image_xscale = s->image_yscale = 2;
    s->direction = random(360);
    s->speed = random_range(3, 5);
    s->gravity_direction = 270;
    // With no gravity the sparks keep flying straight, whatever gravity_direction says.
    s->gravity = 0;
  }
}

void objOsvik_BreakBlock::col_objBullet(objBullet& other) {
  // Offsets of the four 16 pixel quarters: a block at (64, 96) puts fragments at (64, 96), (80,
  // 96), (80, 112) and (64, 112).
  static constexpr double kQuarter[4][2] = {{0, 0}, {16, 0}, {16, 16}, {0, 16}};
  for (const auto& q : kQuarter) instance_create<objOsvik_BlockBreak>(x + q[0], y + q[1]);
  destroy = 1;
  other.instance_destroy();
}

void objOsvik_KillerBlock::ev_create() {
  image_speed = 0;
  image_index = 1;
}

void objOsvik_KillerBlock::col_objBullet(objBullet& other) {
  with<objPlayer>([](objPlayer&) { scrKillPlayer(); });
  image_index = 2;
  audio_play_sound(sndOsvik_Glitch, 0, false);
  // Each hit toggles the effect. On the way out, automatic drawing of the application surface is
  // turned on again before the shader object goes.
  if (instance_exists<objOsvik_GlitchShader>()) {
    with<objOsvik_GlitchShader>([](objOsvik_GlitchShader& g) {
      application_surface_draw_enable(true);
      g.instance_destroy();
    });
    instance_create<objOsvik_GlitchShader>(0, 0);
  }
  other.instance_destroy();
}

QLMR_REGISTER(objOsvik_BreakBlock, d.sprite = sprOsvik_BlockBreak; d.visible = true; d.solid = true; d.depth = 0;
              d.collide(&objOsvik_BreakBlock::col_objBullet););
QLMR_REGISTER(objOsvik_KillerBlock, d.sprite = sprOsvik_BlockBreak; d.visible = true; d.solid = true; d.depth = 0;
              d.collide(&objOsvik_KillerBlock::col_objBullet););
