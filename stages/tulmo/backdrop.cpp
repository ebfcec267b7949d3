/*
 * Draws the underground backdrop, runs its particle sky and moves the camera. The backdrop asks
 * tulmoIce() at each draw, while the sky streams from the system chosen at its creation and has to
 * be rebuilt through user event 0 to change its stream. The fire scroll outlives a restart by way
 * of globalTulmo.bgY, stored on the R key and read back at room start. The camera runs in End
 * Step, after the Step events have run.
 */
#include "stages/tulmo/backdrop.h"

#include "assets/ids/hazards.h"
#include "assets/ids/tulmo.h"
#include "frame/globals.h"
#include "frame/scripts.h"
#include "player/objPlayer.h"
#include "stages/tulmo/barrels.h"
#include "stages/tulmo/theme.h"
#include "stages/tulmo/globals_tulmo.h"

using namespace engine;

namespace {

// Back to front: the layer of each theme and how far it lags behind the view.
struct Layer {
  int fire, ice;
  // Divides the view's x to place the layer. When the view moves 80 pixels, a layer of lag 1 moves
  // 80 and seems to stand still, while one of lag 8 moves 10 and slips 70 across the screen.
  double lag;
  bool scrolls;
};
// Drawn in this order, so a later row covers an earlier one.
const Layer kLayers[] = {
    {bgTulmoUnderworldFire_4, bgTulmoUnderworldIce_4, 1, false},
    {bgTulmoUnderworldFire_3, bgTulmoUnderworldIce_3, 2, false},
    {bgTulmoUnderworldFire_2, bgTulmoUnderworldIce_2, 4, false},
    {bgTulmoUnderworldFire_5_2, bgTulmoUnderworldIce_5_2, 6, true},
    {bgTulmoUnderworldFire_1, bgTulmoUnderworldIce_1, 8, false},
};

}  // namespace

void objTulmoSetBackground::ev_create() {
  depth = 1100000;
  bck_speed = 0;
}

void objTulmoSetBackground::ev_room_start() {
  bck_speed = globalTulmo.bgY;
  depth = 1010000;
}

void objTulmoSetBackground::ev_step() {
  // Kept for the restart on the keyboard's R, the restart's default key,
  // whatever the binding is now.
  if (keyboard_check_pressed(82)) globalTulmo.bgY = bck_speed;
  // The scroll wraps at 32, so 31 goes to 0; in ice it holds its value.
  if (!tulmoIce()) bck_speed = std::fmod(bck_speed + 1, 32);
}

void objTulmoSetBackground::ev_draw() {
  const bool ice = tulmoIce();
  double vx = view_xview[0], vy = view_yview[0];
  for (const Layer& l : kLayers)
    draw_background_tiled(ice ? l.ice : l.fire, vx / l.lag, vy + (l.scrolls ? bck_speed : 0));
}

// ---- Particle sky ------------------------------------------------------------------

void objTulmoParticleBackground::ev_create() {
  const bool ice = tulmoIce();
  // Twenty seconds of updates, 1000 at a room speed of 50. That is well past the longest particle
  // life of 190 steps, so the sky is already full when the room appears.
  const int prefill = static_cast<int>(room_speed * 20);
  fire_eff = part_system_create();
  part_system_depth(fire_eff, 1001000);
  fire_type = part_type_create();
  part_type_sprite(fire_type, sprTulmoParticleFire, false, false, true);
  part_type_alpha3(fire_type, 0, 1, 0);
  part_type_life(fire_type, 100, 190);
  part_type_speed(fire_type, 1, 2, 0, 0);
  part_type_direction(fire_type, 80, 100, 0, 0.016);
  fire_emit = part_emitter_create(fire_eff);
  part_emitter_region(fire_eff, fire_emit, 0, room_width, 0, room_height, ps_shape_rectangle, ps_distr_linear);
  // Both systems are built whatever the theme, because the Step event picks one by the theme of
  // the moment and needs valid handles for either. Just the stream and the prefill depend on the
  // theme here.
  if (!ice) {
    part_emitter_stream(fire_eff, fire_emit, fire_type, 1);
    for (int i = 0; i < prefill; ++i) part_system_update(fire_eff);
  }
  ice_eff = part_system_create();
  part_system_depth(ice_eff, 1001000);
  ice_type = part_type_create();
  part_type_sprite(ice_type, sprTulmoParticleIce, false, false, true);
  part_type_alpha3(ice_type, 0, 1, 0);
  part_type_life(ice_type, 80, 110);
  // Losing 0.022 a step, a flake's speed is used up after about 45 to 68 steps, before its life of
  // 80 to 110 ends.
  part_type_speed(ice_type, 1, 1.5, -0.022, 0);
  part_type_direction(ice_type, 0, 360, 0, 0.033);
  ice_emit = part_emitter_create(ice_eff);
  part_emitter_region(ice_eff, ice_emit, 0, room_width, 0, room_height, ps_shape_rectangle, ps_distr_linear);
  if (ice) {
    part_emitter_stream(ice_eff, ice_emit, ice_type, 1);
    for (int i = 0; i < prefill; ++i) part_system_update(ice_eff);
  }
}

void objTulmoParticleBackground::ev_step() {
  if (tulmoIce())
    part_particles_create(ice_eff, irandom(room_width), irandom(room_height), ice_type, 1);
  else
    part_particles_create(fire_eff, irandom(room_width), room_height, fire_type, 1);
}

// Rebuilds the sky: the new instance reads the theme afresh in its create event, and this one then
// frees its own systems.
void objTulmoParticleBackground::ev_user(int n) {
  if (n != 0) return;
  instance_create(0, 0, object_index);
  instance_destroy();
}

void objTulmoParticleBackground::ev_destroy() {
  if (ice_eff >= 0) {
    part_system_clear(ice_eff);
    part_type_destroy(ice_type);
    part_emitter_destroy(ice_eff, ice_emit);
    part_system_destroy(ice_eff);
  }
  if (fire_eff >= 0) {
    part_system_clear(fire_eff);
    part_type_destroy(fire_type);
    part_emitter_destroy(fire_eff, fire_emit);
    part_system_destroy(fire_eff);
  }
  // Resetting the handles makes a second call harmless, as when the game end calls this directly
  // and a destroy event follows.
  ice_eff = fire_eff = -1;
}

void objTulmoParticleBackground::ev_game_end() { ev_destroy(); }
void objTulmoParticleBackground::ev_room_end() { instance_destroy(); }

// ---- Camera ------------------------------------------------------------------------

void objTulmoSmoothCamera::ev_create() {
  snapDiv = 4;
  // Starting on the target spares the room a long sweep from where the camera was placed.
  if (auto* kid = first<objPlayer>()) {
    x = kid->x;
    y = kid->y;
  } else if (auto* flight = first<objTulmoBarrelPlayerLaunch>()) {
    x = flight->x;
    y = flight->y;
  }
  nofollowPlayer = 0;
  pointX = 0;
  pointY = 0;
}

void objTulmoSmoothCamera::ev_end_step() {
  if (truth(nofollowPlayer)) {
    x = lerp(x, pointX, 0.1);
    y = lerp(y, pointY, 0.1);
    return;
  }
  Instance* target = first<objPlayer>();
  if (!target) target = first<objTulmoBarrelPlayerLaunch>();
  if (!target) return;
  // Closes a fraction of the gap each step: with snapDiv 4, a gap of 80 shrinks by 20, then 15.
  // snapDiv must not be 0.
  x += (target->x - x) / snapDiv;
  y += (target->y - y) / snapDiv;
}

QLMR_REGISTER(objTulmoSetBackground, d.depth = 1100000;);
QLMR_REGISTER(objTulmoParticleBackground, d.depth = 0;);
QLMR_REGISTER(objTulmoSmoothCamera, d.sprite = sprCamera; d.visible = false; d.depth = 0;);
