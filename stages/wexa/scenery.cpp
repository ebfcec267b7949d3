/*
 * Gives the stage's hazards and decoration their behaviour and registers the sprites, depths and
 * flags they start with. Most objects only set up their animation when created. The cherry circle
 * builds its cherries at room start and steers them by id from its own step. The spotlight copies
 * the player's position after movement, while the save particle computes its orbit in the step and
 * only paints it in the draw event.
 */
#include "stages/wexa/scenery.h"

#include <cmath>

#include "assets/ids/wexa.h"
#include "player/objPlayer.h"

using namespace engine;

namespace {
// Higher depths draw earlier, so spikes lie behind the stars (1000180) but in front of the
// backdrop (1990000009).
constexpr double kSpikeDepth = 1000000000;
}

void objWexa_TowerCherry::ev_create() { image_speed = 1.0 / 15; }
void objWexa_TowerCherry::ev_outside_room() { instance_destroy(); }

void objWexa_TowerCherryBounce::ev_create() { image_speed = 1.0 / 15; }
void objWexa_TowerCherryBounce::ev_step() { move_bounce_solid(*this, false); }

void objWexa_TowerCherryCircle::ev_create() {
  numCherries = 3;
  dt = 0.005;
  motion = 1;
  radius = 80;
  t = 0;
  image_speed = 1.0 / 15;
}

void objWexa_TowerCherryCircle::ev_room_start() {
  // Sized only here: a later change to numCherries alters the spacing but adds no cherries.
  cherries.assign(static_cast<size_t>(numCherries), noone);
  for (double& c : cherries) {
    Instance* ch = instance_create<objCherryNotDestroyOutsideRoom>(x, y);
    ch->sprite_index = sprite_index;
    ch->depth = -5;
    // An id rather than a pointer is kept, so ev_step can skip a cherry that has since been
    // destroyed.
    c = ch->id;
  }
  // Spreads the cherries at once instead of leaving them stacked on the centre; it also uses up
  // one dt.
  ev_step();
}

void objWexa_TowerCherryCircle::ev_step() {
  for (size_t i = 0; i < cherries.size(); ++i) {
    // One turn is 1.0 of t, 200 steps at dt 0.005. Three cherries start at 0, 120 and 240 degrees.
    double s = t + static_cast<double>(i) / numCherries;
    double r = radius, a = s * 360;
    // Using t, not s, gives the cherries one shared radius; when it goes negative they cross to
    // the opposite side.
    if (req(motion, 2)) r = radius * std::sin(t * M_PI * 4);  // breathes in and out
    else if (req(motion, 3)) a = 360 * dsin(a);               // swings to and fro
    else if (req(motion, 4)) a = a + 30 * dsin(a * numCherries);  // surges and slows
    if (Instance* c = find_instance(cherries[i])) {
      c->x = x + lengthdir_x(r, a);
      c->y = y + lengthdir_y(r, a);
    }
  }
  t += dt;
}

void objWexa_DarkPlat::ev_create() {
  yspeed = 0;
  player = noone;
  wasCarrying = 0;
  image_speed = 0;
  bbox_tPrevious = bbox_top();
  bbox_bPrevious = bbox_bottom();
}

void objWexa_BG::ev_draw() {
  // Real time, so the fog drifts at the same pace whatever the frame rate
  // (headless time follows the steps, so runs still repeat).
  double clock = std::floor(current_time() / 1000 * 50);
  // Draw order matters: the fog goes over the scanlines. After 2 seconds clock is 100, putting one
  // layer 100 pixels left and the other 100 right and 100 up.
  draw_background_tiled(bgWexa_Scanlines, 0, 0);
  draw_background_tiled(bgWexa_Fog, -clock, 0);
  draw_background_tiled(bgWexa_Fog, clock, -clock);
}

void objWexa_Spotlight::ev_create() {
  image_speed = 0;
  follow();
}
// End step comes after movement, so the light does not trail a frame behind.
void objWexa_Spotlight::ev_end_step() { follow(); }
void objWexa_Spotlight::follow() {
  if (objPlayer* k = first<objPlayer>()) {
    x = k->x;
    y = k->y;
    image_index = 0;
  } else {
    // Without a player the light stays where it last was and shows its other frame.
    image_index = 1;
  }
}

void objWexa_Star::ev_create() {
  image_speed = 0.2;
  image_index = random(4);  // stars twinkle out of step
  image_blend = make_colour_hsv(42.5, 50, 255);
  image_xscale = image_yscale = 0.5;
}

void objWexa_SaveParticle::ev_create() {
  blend = make_colour_hsv(85, 200, 255);
  radius = 0;
  angle = 0;
  vspeed = -0.2;
  drawR = 0;
  drawX = x;
  drawY = y;
}

void objWexa_SaveParticle::ev_step() {
  // Speed doubles about every 15 steps, and the turning below quickens with it.
  vspeed *= 1.0471;
  radius += (18 - radius) * 0.2;
  angle += vspeed * 8;
  cosA = dcos(angle);
  drawX = x + radius * dsin(angle);
  // The 0.222 flattens the circle into an ellipse: at radius 18 it reaches only about 4 pixels up
  // or down.
  drawY = y - radius * 0.222 * cosA;
  depth = 1 + 2 * cosA;  // before the save point on the near half of the circle
  // Far sparks are smaller: at radius 18 the size runs from about 1.5 at the back to 2.5 in front.
  drawR = radius * 0.111 * (1 - 0.25 * cosA);
  // Opaque for the first 32 pixels of the climb, half faded at 48 and gone at 64, where the
  // instance is destroyed.
  image_alpha = std::max(1 - 0.03125 * std::max(0.0, ystart - 32 - y), 0.0);
  if (image_alpha <= 0) instance_destroy();
}

void objWexa_SaveParticle::ev_draw() {
  texture_set_interpolation(true);
  draw_set_colour(static_cast<int>(blend));
  draw_set_alpha(image_alpha);
  draw_set_blend_mode(bm_add);
  draw_circle(drawX, drawY, drawR, false);
  // Draw state is shared, so it is put back to fixed defaults, not to whatever was set before.
  draw_set_blend_mode(bm_normal);
  draw_set_alpha(1);
  draw_set_colour(c_white);
  texture_set_interpolation(false);
}

#define QLMR_WEXA_SPIKE_DEF(Cls, Spr) QLMR_REGISTER(Cls, d.sprite = Spr; d.depth = kSpikeDepth;);
QLMR_WEXA_SPIKE_DEF(objWexa_SpikeUp, sprWexa_SpikeUp)
QLMR_WEXA_SPIKE_DEF(objWexa_SpikeRight, sprWexa_SpikeRight)
QLMR_WEXA_SPIKE_DEF(objWexa_SpikeLeft, sprWexa_SpikeLeft)
QLMR_WEXA_SPIKE_DEF(objWexa_SpikeDown, sprWexa_SpikeDown)
QLMR_WEXA_SPIKE_DEF(objWexa_MiniUp, sprWexa_MiniUp)
QLMR_WEXA_SPIKE_DEF(objWexa_MiniRight, sprWexa_MiniRight)
QLMR_WEXA_SPIKE_DEF(objWexa_MiniLeft, sprWexa_MiniLeft)
QLMR_WEXA_SPIKE_DEF(objWexa_MiniDown, sprWexa_MiniDown)
QLMR_WEXA_SPIKE_DEF(objWexa_DarkUp, sprWexa_DarkUp)
QLMR_WEXA_SPIKE_DEF(objWexa_DarkRight, sprWexa_DarkRight)
QLMR_WEXA_SPIKE_DEF(objWexa_DarkLeft, sprWexa_DarkLeft)
QLMR_WEXA_SPIKE_DEF(objWexa_DarkDown, sprWexa_DarkDown)
QLMR_WEXA_SPIKE_DEF(objWexa_DarkMini, sprWexa_DarkMini)
QLMR_WEXA_SPIKE_DEF(objWexa_DarkMiniRight, sprWexa_DarkMiniRight)
QLMR_WEXA_SPIKE_DEF(objWexa_DarkMiniLeft, sprWexa_DarkMiniLeft)
QLMR_WEXA_SPIKE_DEF(objWexa_DarkMiniDown, sprWexa_DarkMiniDown)
QLMR_WEXA_SPIKE_DEF(objWexa_TowerSpikeUp, sprWexa_TowerSpikeUp)
QLMR_WEXA_SPIKE_DEF(objWexa_TowerSpikeRight, sprWexa_TowerSpikeRight)
QLMR_WEXA_SPIKE_DEF(objWexa_TowerSpikeLeft, sprWexa_TowerSpikeLeft)
QLMR_WEXA_SPIKE_DEF(objWexa_TowerSpikeDown, sprWexa_TowerSpikeDown)
QLMR_WEXA_SPIKE_DEF(objWexa_TowerMiniUp, sprWexa_TowerMiniUp)
QLMR_WEXA_SPIKE_DEF(objWexa_TowerMiniRight, sprWexa_TowerMiniRight)
QLMR_WEXA_SPIKE_DEF(objWexa_TowerMiniLeft, sprWexa_TowerMiniLeft)
QLMR_WEXA_SPIKE_DEF(objWexa_TowerMiniDown, sprWexa_TowerMiniDown)
#undef QLMR_WEXA_SPIKE_DEF

QLMR_REGISTER(objWexa_TowerCherry, d.sprite = sprWexa_TowerCherry; d.depth = kSpikeDepth;);
QLMR_REGISTER(objWexa_TowerCherryBounce, d.sprite = sprWexa_TowerCherry; d.depth = 0;);
// The circle itself is hidden; its sprite serves only to be copied onto the cherries.
QLMR_REGISTER(objWexa_TowerCherryCircle, d.sprite = sprWexa_TowerCherry; d.depth = -5; d.visible = false;);
QLMR_REGISTER(objWexa_DarkPlat, d.sprite = sprWexa_DarkPlat; d.depth = 1; d.visible = true; d.solid = false;);
QLMR_REGISTER(objWexa_BG, d.depth = 1990000009; d.visible = true;);
QLMR_REGISTER(objWexa_Spotlight, d.sprite = sprWexa_Spotlight; d.depth = 0;);
QLMR_REGISTER(objWexa_Star, d.sprite = sprWexa_Star; d.depth = 1000180;);
QLMR_REGISTER(objWexa_TowerGlow, d.sprite = sprWexa_TowerGlow; d.depth = -600;);
QLMR_REGISTER(objWexa_SaveParticle, d.depth = 0; d.visible = true;);
