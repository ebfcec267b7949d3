/*
 * Runs a vortex that waits for the Kid, swallows it and then opens the stage-clear screen. The
 * step event drives the shared state: once captureDistance is within check_size it destroys the
 * Kid, plays the closing animation and sets alarm 0, which the two warp kinds answer differently.
 * Drawing reads that state and shows a falling figure in place of the destroyed Kid. Both warps
 * call vortexCreate on creation, since it sets the sizes, timers and shader uniform. The edge
 * trigger makes a warp where the Kid left the room.
 */
#include "stageflow/objWarpStageClear.h"

#include "assets/ids/blocks.h"
#include "assets/ids/player.h"
#include "assets/ids/stageflow.h"
#include "frame/globals.h"
#include "stageflow/objStageClearUI.h"
#include "stageflow/shared.h"
#include "stageflow/stage.h"

using namespace engine;

void StageVortex::dump_vars(VarSink& s) const {
  Instance::dump_vars(s);
  // The name string and the values run in the same order, so a new field goes into both at the
  // same place.
  detail::put_fields(s, "surf, timer, warp_size, collided, anim_timer, anim_finished, fake_player_x, fake_player_y, "
                        "fake_player_scale, fake_player_angle, spark_img_index, shader_timer, shader_timer_spd",
                     surf, timer, warp_size, collided, anim_timer, anim_finished, fake_player_x, fake_player_y,
                     fake_player_scale, fake_player_angle, spark_img_index, shader_timer, shader_timer_spd);
}

void StageVortex::vortexCreate() {
  // No surface yet; drawVortex creates it on the first draw.
  surf = -4;
  surf_size = 256;
  middle = surf_size / 2;
  timer = 0;
  part_spawn_freq = 4;
  initial_warp_size = 24;
  max_warp_size = 48;
  warp_size = initial_warp_size;
  // 24 - 4 = 20, so the Kid has to come a little inside the rim before it is caught.
  check_size = warp_size - 4;
  collided = 0;
  anim_timer = 0;
  anim_length = 30;
  anim_finished = 0;
  fake_player_x = fake_player_y = 0;
  fake_player_scale = 1;
  fake_player_angle = fake_player_actual_angle = fake_player_dist = 0;
  spark_img_index = 0;
  spark_img_spd = 0.4;
  shader = sRainbowSpiral;
  shader_timer = 0;
  shader_timer_spd = 0.003;
  u_time = shader_get_uniform(static_cast<int>(shader), "u_time");
}

void StageVortex::ev_step() {
  timer += 1;
  // With a frequency of 4, a particle appears on steps 4, 8, 12 and so on until the capture. It
  // starts at the surface's centre (128, 128), not at the warp's room position.
  if (req(std::fmod(timer, part_spawn_freq), 0) && req(collided, 0) && !letterBlock())
    instance_create<objStageEndWarpPart>(middle, middle);
  if (objPlayer* p = first<objPlayer>()) {
    double d = captureDistance(*p);
    if (d <= check_size) {
      collided = 1;
      fake_player_angle = point_direction(x, y, p->x, p->y);
      // With the Kid gone, the lookup above finds nobody on later steps, so the capture and its
      // sound do not repeat.
      with<objPlayer>([](objPlayer& k) { k.instance_destroy(); });
      audio_play_sound(sndMirvoClearWarp, 0, false);
      audio_sound_gain(global.currentMusic, 0, 1500);
    }
  }
  // Also runs in the step of the capture, so the figure already has a position when it is first
  // drawn.
  if (req(collided, 1) && anim_timer < anim_length) {
    anim_timer += 1;
    if (req(anim_timer, anim_length)) {
      anim_finished = 1;
      alarm[0] = 30;
    }
    // With a length of 30, h is 15. The radius swells from 24 towards 48 over steps 1 to 14, is 48
    // at step 15 (sine of 90 degrees), and falls to 0 at step 30 (sine of 180).
    double h = anim_length / 2;
    if (anim_timer < h)
      warp_size = initial_warp_size + dsin(anim_timer * 90 / h) * (max_warp_size - initial_warp_size);
    else
      warp_size = dsin(anim_timer * 90 / h) * max_warp_size;
    // The turn is a per-step amount that adds up. The orbit angle began at the Kid's direction
    // from the vortex and the sprite's own angle at 0, so the two stay apart by that offset.
    double turn = sf::easeInSine(anim_timer, 0, 20, anim_length);
    fake_player_angle -= turn;
    fake_player_actual_angle -= turn;
    fake_player_dist = sf::easeInSine(anim_timer, check_size, 0, anim_length);
    fake_player_scale = sf::easeInSine(anim_timer, 1, 0, anim_length);
    shader_timer_spd = sf::easeOutSine(anim_timer, 0.003, 0.02, anim_length);
    fake_player_x = x + lengthdir_x(fake_player_dist, fake_player_angle);
    fake_player_y = y + lengthdir_y(fake_player_dist, fake_player_angle);
  }
  if (req(anim_finished, 1)) spark_img_index += spark_img_spd;
}

double StageVortex::captureDistance(const objPlayer&) const { return distance_to_object(*this, objPlayer::kIndex); }

double objStageEndWarp::captureDistance(const objPlayer& p) const { return distance_to_point(p, x, y); }

void StageVortex::ev_destroy() { surface_free(surf); }

void StageVortex::drawVortex() {
  // Surfaces can be lost while the game runs, so their existence is checked on every draw.
  if (!surface_exists(surf)) surf = surface_create(surf_size, surf_size);
  surface_set_target(surf);
  draw_clear_alpha(c_black, 0);
  draw_set_circle_precision(32);
  draw_circle(middle, middle, warp_size, false);
  draw_set_circle_precision(24);
  if (draw_shows())
    with<objStageEndWarpPart>([](objStageEndWarpPart& p) {
      draw_sprite_ext(p.sprite_index, 0, p.x, p.y, p.image_xscale, p.image_yscale, 0, c_white, 1);
    });
  // The bound ends the splash after its last frame; a larger index would wrap round and replay it.
  if (req(anim_finished, 1) && spark_img_index <= sprite_get_number(sprMirvoPlayerBloodSplatter) - 1)
    draw_sprite_ext(sprMirvoPlayerBloodSplatter, spark_img_index, middle, middle, 2, 2, 0, c_white, 1);
  surface_reset_target();
  // The shader clock advances per draw, not per step.
  shader_timer += shader_timer_spd;
  shader_set(static_cast<int>(shader));
  shader_set_uniform_f(u_time, shader_timer);
  draw_surface(surf, x - middle, y - middle);
  shader_reset();
}

void StageVortex::drawFigure() {
  if (req(collided, 1))
    draw_sprite_ext(sprPlayerFall, 0, fake_player_x, fake_player_y, fake_player_scale, fake_player_scale,
                    fake_player_actual_angle, c_white, 1);
}

void StageVortex::ev_draw() {
  drawVortex();
  drawFigure();
}

void objWarpStageClear::ev_create() {
  vortexCreate();
  tobbBlock = 0;
  // From here on (x, y) is the cell's centre and the mask its one pixel.
  sprite_index = sprNone;
  mask_index = sprNone;
  x += 16;
  y += 16;
}

void objWarpStageClear::ev_alarm(int n) {
  if (n != 0) return;
  createStageEndScreen();
  instance_destroy();
}

void objWarpStageClear::ev_draw() {
  // Taking 16 off undoes the shift made on creation, so the block form is drawn from its cell's
  // corner.
  if (truth(tobbBlock)) draw_sprite(sprite_index, image_index, x - 16, y - 16);
  else drawVortex();
  drawFigure();
}

void objOutsideRoomStageClear::col_objPlayer(objPlayer& other) {
  if (other.x >= 0 && other.x <= room_width && other.y >= 0 && other.y <= room_height) return;
  // The warp adds 16 to both coordinates on creation, so it ends up exactly on the Kid, well
  // within capture range.
  auto* w = instance_create<objWarpStageClear>(other.x - 16, other.y - 16);
  // Its own step at once: the capture happens within this collision.
  event_perform(*w, EventType::Step, 0);
}

void objStageEndWarpPart::ev_create() {
  direction = random(360);
  speed = 1.7;
  image_xscale = random_range(0.6, 0.75);
  image_yscale = image_xscale;
  scale_incr = -0.012;
  speed_incr = -0.12;
  max_spd = 1.5;
}

void objStageEndWarpPart::ev_step() {
  // The first step gives 1.58, clamped to 1.5. Speed then drops by 0.12 a step and turns negative
  // on the 14th, which pulls the particle back towards the centre. A starting scale of 0.6 to 0.75
  // lasts about 50 to 63 steps.
  speed += speed_incr;
  image_xscale += scale_incr;
  image_yscale = image_xscale;
  speed = clamp(speed, -max_spd, max_spd);
  if (image_xscale <= 0) instance_destroy();
}

void objStageEndWarp::ev_create() { vortexCreate(); }

void objStageEndWarp::ev_alarm(int n) {
  if (n != 0) return;
  auto* ui = instance_create<objStageClearUI>(0, 0);
  ui->getCurrentStageInfo();
  instance_destroy();
}

QLMR_REGISTER(objWarpStageClear, d.sprite = sprWarp; d.mask = sprTriggerMask; d.depth = -9;);
QLMR_REGISTER(objOutsideRoomStageClear, d.sprite = sprTriggerMask;
              d.collide(&objOutsideRoomStageClear::col_objPlayer););
QLMR_REGISTER(objStageEndWarpPart, d.sprite = sprMirvoLobbyTransitionBubble; d.visible = false; d.depth = 1;);
QLMR_REGISTER(objStageEndWarp, d.depth = -9;);
