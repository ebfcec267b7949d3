/*
 * Shows a wall while its own element matches the theme and makes it deadly just then. The table
 * gives each kind its particle, element and flow, and lit and aim read it through kindOf. User
 * event 2 refreshes visibility quietly, 0 refreshes it and passes unlit walls on to 1, and 1
 * throws the specks. Each wall owns a particle system and type from creation until release.
 */
#include "stages/tulmo/walls.h"

#include "assets/ids/tulmo.h"
#include "frame/globals.h"
#include "player/player.h"
#include "stages/tulmo/theme.h"

using namespace engine;

namespace {
// One row a wall: its particle, whether ice lights it, whether it flows upward.
struct WallKind {
  int object, particle;
  bool ice, upright;
};
const WallKind kWalls[] = {
    {objTulmoLavaWall_H::kIndex, sprTulmoParticleFire, false, false},
    {objTulmoIceWall_H::kIndex, sprTulmoParticleIce, true, false},
    {objTulmoLavaWall_V::kIndex, sprTulmoParticleFire, false, true},
    {objTulmoIceWall_V::kIndex, sprTulmoParticleIce, true, true},
};
const WallKind& kindOf(const Instance& w) {
  for (const WallKind& k : kWalls)
    if (w.object_index == k.object) return k;
  // An object outside the table, such as the plain base class, is treated as the horizontal lava
  // wall.
  return kWalls[0];
}
}  // namespace

bool objTulmoThemeWall::lit() const { return kindOf(*this).ice == tulmoIce(); }

void objTulmoThemeWall::aim() {
  double a = image_angle + (kindOf(*this).upright ? 90 : 0);
  // Spreads one degree to either side: an upright wall at angle 0 sends specks between 89 and 91,
  // straight up.
  part_type_direction(fire_type, a - 1, a + 1, 0, 0);
}

void objTulmoThemeWall::ev_create() {
  image_speed = 0.2;
  int star = room_get_index("rStarLevel5");
  // In the star room the registered depth stays; elsewhere the wall moves far back, though still
  // in front of its particles at 1000005.
  if (star < 0 || room != star) depth = 1000001;
  fire_eff = part_system_create();
  part_system_depth(fire_eff, 1000005);
  fire_type = part_type_create();
  part_type_sprite(fire_type, kindOf(*this).particle, false, false, true);
  part_type_alpha2(fire_type, 1, 0);
  part_type_life(fire_type, 50, 70);
  part_type_speed(fire_type, 1, 2, -0.04, 0);
  aim();
}

void objTulmoThemeWall::ev_user(int n) {
  if (n == 2) {
    visible = lit();
  } else if (n == 0) {
    visible = lit();
    if (!visible) event_user(1);
  } else if (n == 1) {
    // Five specks from the back edge across the body, along the flow.
    const bool upright = kindOf(*this).upright;
    const bool turned = req(image_angle, 180);
    for (int i = 0; i < 5; ++i) {
      // Aims again for each speck, so a wall rotated after creation still throws along its present
      // angle.
      aim();
      double px, py;
      if (!upright) {
        px = x;
        // At 180 degrees the body lies on the other side of the origin, so the offsets change
        // sign. Other angles take the unturned branch.
        py = turned ? y - irandom(32) : y + irandom(32);
      } else {
        px = turned ? x - irandom(32) : x + irandom(32);
        py = turned ? y - 32 : y + 32;
      }
      part_particles_create(fire_eff, px, py, fire_type, 1);
    }
  }
}

void objTulmoThemeWall::col_kid(objPlayer&) {
  if (visible) scrKillPlayer();
}

void objTulmoThemeWall::release() {
  // Destroy and game end can both arrive here; the -1 handles make a second call do nothing, so
  // nothing is freed twice.
  if (fire_eff < 0) return;
  part_system_clear(fire_eff);
  part_type_destroy(fire_type);
  part_system_destroy(fire_eff);
  fire_eff = fire_type = -1;
}

// Particle systems outlive a room by themselves, so the wall is destroyed here to reach release.
void objTulmoThemeWall::ev_room_end() { instance_destroy(); }
void objTulmoThemeWall::ev_destroy() { release(); }
void objTulmoThemeWall::ev_game_end() { release(); }

QLMR_REGISTER(objTulmoThemeWall, d.sprite = sprTulmoLava_Sideways; d.depth = 0;
              d.collide(&objTulmoThemeWall::col_kid););
QLMR_REGISTER(objTulmoLavaWall_H, d.sprite = sprTulmoLava_Sideways; d.depth = 0;);
QLMR_REGISTER(objTulmoIceWall_H, d.sprite = sprTulmoIce_Sideways; d.depth = 0;);
QLMR_REGISTER(objTulmoLavaWall_V, d.sprite = sprTulmoLava; d.depth = 0;);
QLMR_REGISTER(objTulmoIceWall_V, d.sprite = sprTulmoIce; d.depth = 0;);
