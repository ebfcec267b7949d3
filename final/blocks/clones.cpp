/*
 * Runs the dark clones from trigger to removal. A spawn area wakes the nearest portal and gives it
 * the Kid's position; on opening, the portal creates its clones together, each with a longer
 * delay. Every clone records the Kid from its first step and, once its delay is over, plays the
 * queue from the front while still adding to the back, so its lag stays at initial_delay steps.
 * Clones draw nothing themselves: the renderer, created by a portal, gathers the silhouettes on
 * one surface and removes itself when no clone or portal is left.
 */
#include "final/blocks/clones.h"

#include "assets/ids/cosmetics.h"
#include "assets/ids/final_blocks.h"
#include "assets/ids/final_boss2.h"
#include "assets/ids/player.h"
#include "final/boss_attacks/shockwave.h"
#include "final/gimmicks/dark_voids.h"
#include "frame/objects.h"
#include "frame/scripts.h"
#include "gimmicks/objBlock.h"
#include "player/objPlayer.h"

using namespace engine;

void objMirvoDarkClone::ev_create() {
  recorded_data.clear();
  t = 0;
  scale = 1;
  initial_clone_x = x;
  initial_clone_y = y;
  initial_delay = 100;
  draw_xscale = 1;
  previous_sprite = sprite_index;
  airborne_time = 0;
  image_alpha = 0;
  image_speed = 0.2;
  // With no mask and zero alpha the clone is harmless and unseen until its glide.
  mask_index = sprMirvoNoMask;
  // The portal sets scale only after this event, so copying it to the image scale waits for the
  // alarm.
  alarm[0] = 1;
}

void objMirvoDarkClone::ev_alarm(int n) {
  if (n == 0) image_xscale = image_yscale = scale;
}

void objMirvoDarkClone::ev_step() {
  t += 1;
  // The enlarged sprite keeps its bottom edge at the recorded height.
  double lift = scale > 1 ? 9 * scale - 9 : 0;
  if (auto* p = first<objPlayer>()) {
    // The order must match the four reads below, and the erase must drop the same four. Recording
    // comes before replaying, so a full state is there to read.
    for (double v : {p->x, p->y, static_cast<double>(p->sprite_index), p->image_index}) recorded_data.push_back(v);
    if (t > initial_delay) {
      x = recorded_data[0];
      // At scale 3 the lift is 18 pixels; at scale 1 it is 0.
      y = recorded_data[1] - lift;
      sprite_index = static_cast<int>(recorded_data[2]);
      image_index = recorded_data[3];
      recorded_data.erase(recorded_data.begin(), recorded_data.begin() + 4);
      double pid = scrMirvoMakeParticle(x, y, 10, sprite_index, image_index, direction, 0, 0, 1, 0);
      // The trail particle takes the clone's size and facing, one depth behind it and starting
      // black.
      if (auto* a = static_cast<objMirvoParticle*>(find_instance(pid))) {
        a->image_xscale = image_xscale * draw_xscale;
        a->image_yscale = image_yscale;
        a->depth = depth + 1;
        a->start_col = 0;
      }
    } else if (t > initial_delay - 30) {
      if (req(t, initial_delay - 29)) audio_play_sound(sndMirvoDarkCloneSpawn, 0, false);
      // With a delay of 60 the glide starts at t 31 with k 2, reaches 30 at t 59, and the clamp
      // holds it there at t 60.
      double k = clamp(t - (initial_delay - 31), 0, 30);
      image_alpha = scrMirvoEaseOutSine(k, 0, 1, 30);
      x = scrMirvoEaseOutSine(k, xstart, initial_clone_x, 30);
      y = scrMirvoEaseOutSine(k, ystart, initial_clone_y, 30) - lift;
      // The clone can touch the Kid only from the last glide step on, not on its way over to him.
      if (req(t, initial_delay)) mask_index = sprPlayerMask;
    }
  } else {
    instance_destroy();
  }
  // Facing is not recorded, so it is taken from the sideways movement; standing still keeps the
  // last one.
  double d = sign(x - xprevious);
  if (d != 0) draw_xscale = d;
  if (scale > 2 && t > initial_delay) landing();
}

void objMirvoDarkClone::landing() {
  // Counts falling steps up to 20; a jump sprite starts the count again.
  if (sprite_index == sprPlayerFall) airborne_time = min(airborne_time + 1, 20);
  if (sprite_index == sprPlayerJump) airborne_time = 0;
  bool landed = sprite_index == sprPlayerRunning || sprite_index == sprPlayerIdle;
  // Asks for a change from falling to standing or running after more than 5 falling steps, so
  // small drops stay silent and a landing counts once.
  if (airborne_time > 5 && req(previous_sprite, sprPlayerFall) && landed) {
    // Volume grows with the fall: 11 falling steps give (11 - 5) / 15 = 0.4, and 20 give full
    // volume.
    audio_sound_gain(sndMirvoDarkCloneStomp, scrInverseLerp(5, 20, airborne_time), 0);
    audio_play_sound(sndMirvoDarkCloneStomp, 0, false);
    if (airborne_time >= 20 && place_meeting(*this, x, y + 1, objBlock::kIndex)) {
      audio_play_sound(sndMirvoFBBlackOrbExplosion, 0, false);
      scrMirvoShakeCam(15, 0, 5, 0, 3);
      scrFBPShockwave(x, y, 256, 20, 1);
      double floor = bbox_bottom() + 1;
      with<objMirvoFBPShockwave>([floor](objMirvoFBPShockwave& w) {
        // Only waves that have not yet moved sideways are set on the floor under the enlarged
        // clone; older ones on their way keep their height.
        if (req(w.x, w.xstart)) w.y = floor;
      });
    }
    airborne_time = 0;
  }
  previous_sprite = sprite_index;
}

void objMirvoDarkClone::ev_destroy() {
  recorded_data.clear();
  if (t <= initial_delay) return;  // still waiting or gliding: it just vanishes
  for (int i = 0; i < 8; ++i) {
    double pid = scrMirvoMakeParticleExt(x, y, 30, sprMirvoDarkClonePart, 0, 0, 0, 45 * i, 6, -0.4, 16777215,
                                         16777215, 0, 0, 0, 0, depth + 1, 0);
    if (auto* p = static_cast<objMirvoParticle*>(find_instance(pid))) {
      p->image_xscale = p->image_yscale = scale;
      // At scale 3 this is -0.1, so 30 such changes add up to the whole scale.
      p->add_scale = scale / -30;
    }
  }
  // Stopping first keeps several clones destroyed together from stacking the same sound.
  audio_stop_sound(sndMirvoDarkCloneDespawn);
  audio_play_sound(sndMirvoDarkCloneDespawn, 0, false);
}

void objMirvoDarkCloneDespawnArea::col_objPlayer(objPlayer&) {
  // Without clones the area stays in place; it is used up only when it removes some.
  if (!instance_exists<objMirvoDarkClone>()) return;
  with<objMirvoDarkClone>([](objMirvoDarkClone& c) { c.instance_destroy(); });
  instance_destroy();
}

void objMirvoDarkClonePortal::ev_create() {
  clone_amnt = 1;
  clone_scale = 1;
  clone_initial_delay = 60;
  clone_seperation = 30;
  t = active = collapse = 0;
  anim_dur = 20;
  initial_clone_x = x;
  initial_clone_y = y;
  // Zero scale and no mask keep the portal unseen and harmless until a spawn area activates it.
  image_xscale = image_yscale = 0;
  mask_index = sprMirvoNoMask;
  if (!instance_exists<objMirvoDarkCloneRenderer>()) instance_create<objMirvoDarkCloneRenderer>(x, y);
}

void objMirvoDarkClonePortal::ev_step() {
  if (!truth(active)) return;
  t += truth(collapse) ? -1 : 1;
  // t passes 1 twice: on the way up, when the portal opens, and on the way down, when it has
  // shrunk and goes.
  if (req(t, 1)) {
    if (truth(collapse)) {
      instance_destroy();
    } else {
      for (int i = 0; i < clone_amnt; ++i) {
        auto* c = instance_create<objMirvoDarkClone>(x, y);
        // With the default values, three clones get delays of 60, 90 and 120, and so follow the
        // Kid at three distances.
        c->initial_delay = clone_initial_delay + clone_seperation * i;
        c->scale = clone_scale;
        c->initial_clone_x = initial_clone_x;
        c->initial_clone_y = initial_clone_y;
      }
      audio_play_sound(sndMirvoDarkCloneWarpExpand, 0, false);
      mask_index = sprite_index;
    }
  }
  image_xscale = image_yscale = scrMirvoEaseOutSine(min(t, anim_dur), 0, 2.5, anim_dur);
  if (!truth(collapse) && t >= anim_dur && req(mod(t, 10), 0)) instance_create<objMirvoDarkClonePortalPart>(x, y);
  // One clone with the defaults closes the portal at t 90, 30 steps after that clone's delay ends.
  // Setting t to anim_dur starts the shrink from full size. The sum must not be less than
  // anim_dur, or this branch would keep resetting t and the portal would never go.
  if (t >= clone_initial_delay + clone_seperation * clone_amnt) {
    collapse = 1;
    t = anim_dur;
    audio_play_sound(sndMirvoDarkCloneWarpShrink, 0, false);
  }
}

void objMirvoDarkClonePortalPart::ev_create() {
  scale_incr = -0.03;
  speed_incr = -0.1;
  max_spd = 3;
  direction = random(360);
  speed = 3;
  image_xscale = image_yscale = 1.75;
}

void objMirvoDarkClonePortalPart::ev_step() {
  // Speed drops from 3 through 0 after 30 steps and turns negative, so the part flies out and
  // comes back. Its scale runs out at about step 59, close to where it started.
  speed += speed_incr;
  image_xscale += scale_incr;
  image_yscale = image_xscale;
  speed = clamp(speed, -max_spd, max_spd);
  if (image_xscale <= 0) instance_destroy();
}

void objMirvoDarkCloneSpawnArea::col_objPlayer(objPlayer& kid) {
  auto* p = static_cast<objMirvoDarkClonePortal*>(instance_nearest(x, y, objMirvoDarkClonePortal::kIndex));
  // Without a portal the area is kept and can still trigger later.
  if (!p) return;
  p->active = 1;
  p->initial_clone_x = kid.x;
  p->initial_clone_y = kid.y;
  instance_destroy();
}

void objMirvoDarkCloneRenderer::ev_create() {
  // The count includes this instance, so a second renderer removes itself before setting anything
  // up.
  if (instance_number<objMirvoDarkCloneRenderer>() >= 2) {
    instance_destroy();
    return;
  }
  clone_surf = -4;
  texture_sprite = sprMirvoDarkCloneTexture;
  texture_h_spd = 0.25;
  texture_v_spd = 0.2;
  outline_size = 2;
  outline_col = {0.8, 47.0 / 255, 123.0 / 255};
  shader_t = 0;
  shader = sDarkClone;
  int sh = static_cast<int>(shader);
  u_outline_w = shader_get_uniform(sh, "u_outline_w");
  u_outline_h = shader_get_uniform(sh, "u_outline_h");
  u_tex_size = shader_get_uniform(sh, "u_tex_size");
  u_outline_color = shader_get_uniform(sh, "u_outline_color");
  u_cam_pos = shader_get_uniform(sh, "u_cam_pos");
  u_texture_h_offset = shader_get_uniform(sh, "u_texture_h_offset");
  u_texture_v_offset = shader_get_uniform(sh, "u_texture_v_offset");
  u_inner_texture = shader_get_sampler_index(sh, "u_inner_texture");
}

void objMirvoDarkCloneRenderer::ev_destroy() {
  // Surfaces are not freed along with the instance; the room end and game end events destroy the
  // renderer so that this runs then too.
  if (surface_exists(clone_surf)) surface_free(clone_surf);
  if (surface_exists(tex_surf)) surface_free(tex_surf);
  clone_surf = tex_surf = -4;
}

void objMirvoDarkCloneRenderer::ev_draw() {
  if (!instance_exists<objMirvoDarkClone>() && !instance_exists<objMirvoDarkClonePortal>()) {
    instance_destroy();
    return;
  }
  // Surfaces can be lost at any time, so this is checked on every draw.
  if (!surface_exists(clone_surf)) clone_surf = surface_create(view_wview[0], view_hview[0]);
  surface_set_target(clone_surf);
  // The surface keeps its last contents, so without clearing old silhouettes would smear.
  draw_clear_alpha(c_black, 0);
  auto silhouette = [](Instance& o, double xs) {
    // Positions are taken relative to the view, since the surface covers just that area. The x
    // scale is passed in because clones keep their facing in draw_xscale.
    if (!scrInView(o)) return;
    draw_sprite_ext(o.sprite_index, o.image_index, o.x - view_xview[0], o.y - view_yview[0], xs, o.image_yscale, 0,
                    -1, o.image_alpha);
  };
  with<objMirvoDarkClone>([&](objMirvoDarkClone& c) { silhouette(c, c.image_xscale * c.draw_xscale); });
  with<objMirvoDarkClonePortal>([&](objMirvoDarkClonePortal& p) { silhouette(p, p.image_xscale); });
  with<objMirvoDarkClonePortalPart>([&](objMirvoDarkClonePortalPart& p) { silhouette(p, p.image_xscale); });
  surface_reset_target();
  shader_t += 1;
  double w = surface_get_width(clone_surf), h = surface_get_height(clone_surf);
  int tex = static_cast<int>(texture_sprite);
  cam_pos = {view_xview[0], view_yview[0]};
  int sh = static_cast<int>(shader);
  if (!shader_is_compiled(sh)) {
    // Without the shader the silhouettes are drawn flat in the outline colour.
    draw_surface_ext(clone_surf, view_xview[0], view_yview[0], 1, 1, 0,
                     make_colour_rgb(outline_col[0] * 255, outline_col[1] * 255, outline_col[2] * 255), 1);
    return;
  }
  if (!surface_exists(tex_surf)) {
    tex_surf = surface_create(sprite_get_width(tex), sprite_get_height(tex));
    surface_set_target(tex_surf);
    draw_clear_alpha(c_black, 0);
    // Drawing at the sprite's own offset puts its top left corner at 0, 0.
    draw_sprite(tex, 0, sprite_get_xoffset(tex), sprite_get_yoffset(tex));
    surface_reset_target();
  }
  shader_set(sh);
  // Turns pixels into a fraction of the surface: on one 800 wide, an outline of 2 is 0.0025.
  shader_set_uniform_f(u_outline_w, outline_size / w);
  shader_set_uniform_f(u_outline_h, outline_size / h);
  shader_set_uniform_f(u_tex_size, 2 * sprite_get_width(tex));
  shader_set_uniform_f_array(u_outline_color, outline_col.data(), static_cast<int>(outline_col.size()));
  shader_set_uniform_f(u_texture_h_offset, texture_h_spd * shader_t / (w / 16));
  shader_set_uniform_f(u_texture_v_offset, texture_v_spd * shader_t / (h / 16));
  shader_set_uniform_f_array(u_cam_pos, cam_pos.data(), static_cast<int>(cam_pos.size()));
  texture_set_stage(u_inner_texture, surface_get_texture(tex_surf));
  // The outline reads a pixel round each one.
  scrMirvoDrawShapesSurface(clone_surf, view_xview[0], view_yview[0], 2);
  // Later drawing would otherwise go through this shader.
  shader_reset();
}

QLMR_REGISTER(objMirvoDarkClone, d.sprite = sprPlayerFall; d.mask = sprPlayerMask; d.depth = 0;);
QLMR_REGISTER(objMirvoDarkCloneDespawnArea, d.sprite = sprMirvoDarkCloneDespawnArea; d.visible = false;
              d.depth = -1000; d.collide(&objMirvoDarkCloneDespawnArea::col_objPlayer););
QLMR_REGISTER(objMirvoDarkClonePortal, d.sprite = sprMirvoDarkClonePortal; d.depth = 0;);
// Invisible because the renderer draws the parts' silhouettes.
QLMR_REGISTER(objMirvoDarkClonePortalPart, d.sprite = sprMirvoDarkClonePortal; d.visible = false; d.depth = 1;);
QLMR_REGISTER(objMirvoDarkCloneSpawnArea, d.sprite = sprMirvoDarkCloneSpawnArea; d.visible = false;
              d.depth = -1000; d.collide(&objMirvoDarkCloneSpawnArea::col_objPlayer););
QLMR_REGISTER(objMirvoDarkCloneRenderer, d.sprite = -1; d.depth = -9;);
