/*
 * Draws the darkness over the rooms and the light cut out of it, and handles the cogs that raise
 * the water or put the lamp out. Three overlays fill an off-screen surface with translucent black,
 * erase a shape from it at a pulsing strength and draw the rest over the room. The pale cog
 * flickers the inside lamp through the shared globalStages.light, shakes the view, and changes the
 * room when its alarm ends. A separate persistent object draws killers, platforms and stripes a
 * second time as a glow.
 */
#include "stages/doxenulvy/light.h"

#include "assets/ids/doxenulvy.h"
#include "assets/rooms.h"
#include "frame/globals.h"
#include "gimmicks/objBlock.h"
#include "gimmicks/objPlayerKiller.h"
#include "stages/doxenulvy/platforms.h"
#include "stages/doxenulvy/sound.h"
#include "stages/doxenulvy/water.h"
#include "stageflow/objWarps.h"
#include "stages/globals_stages.h"

using namespace engine;

namespace {
// Each covered pixel keeps only (1 - drawn alpha) of the darkness.
void cutLight() { draw_set_blend_mode_ext(bm_zero, bm_inv_src_alpha); }
// Does nothing in a room without the inside overlay, so a trigger there leaves the shared flag as
// it was.
void insideConeSwitch(double on) {
  if (instance_exists<objDoxen_LighthouseInsideCone>()) globalStages.light = on;
}
}  // namespace

// --- outside tint ---

void objDoxen_LighthouseTint::ev_create() {
  counter = 0;
  lighthouseSurf = surface_create(800, 608);
}
void objDoxen_LighthouseTint::ev_step() { counter = doxen::shaderCounter(); }
void objDoxen_LighthouseTint::freeAll() { doxen::freeSurface(lighthouseSurf); }

void objDoxen_LighthouseTint::ev_draw() {
  doxen::keepSurface(lighthouseSurf, 800, 608);
  // Leaving here keeps the clear and the cut from being drawn on the screen when the surface
  // cannot become the target.
  if (!surface_set_target(lighthouseSurf)) return;
  draw_clear_alpha(c_black, 0.8);
  cutLight();
  // The drawn alpha decides how much darkness goes: at strength 0.5 the 0.8 falls to 0.4, at
  // strength 1 to 0.
  draw_set_alpha(doxen::lightStrength(counter));
  // The tint is the same at every pixel: a corner of 4 by 4 is cut and its middle
  // stretched over the room (each sample reads only cut pixels), instead of cutting
  // and drawing the whole surface.
  draw_rectangle(0, 0, 3, 3, false);
  draw_set_alpha(1);
  draw_set_blend_mode(bm_normal);
  surface_reset_target();
  // Two pixels scaled by 400 and 304 fill the 800 by 608 screen.
  draw_surface_part_ext(lighthouseSurf, 1, 1, 2, 2, 0, 0, 400, 304, c_white, 1);
}

// --- the wedge seen from outside ---

void objDoxen_LighthouseCone::ev_create() {
  counter = 0;
  lighthouseSurf = surface_create(800, 608);
}
void objDoxen_LighthouseCone::ev_step() { counter = doxen::shaderCounter(); }
void objDoxen_LighthouseCone::freeAll() { doxen::freeSurface(lighthouseSurf); }

void objDoxen_LighthouseCone::ev_draw() {
  doxen::keepSurface(lighthouseSurf, 800, 608);
  if (!surface_set_target(lighthouseSurf)) return;
  draw_clear_alpha(c_black, 0.8);
  cutLight();
  shader_set(shBlurHorizontal);
  const double dir[2] = {0, 1};
  shader_set_uniform_f_array(shader_get_uniform(shBlurHorizontal, "direction"), dir, 2);
  draw_set_alpha(doxen::lightStrength(counter));
  // The wedge opens from the object's position to the full height of the room's left edge.
  draw_triangle(x, y, 0, 0, 0, room_height, false);
  draw_set_alpha(1);
  // Blend mode, alpha and shader outlive the surface target, so all three are reset before the
  // surface goes to the screen; otherwise that draw would erase as well.
  draw_set_blend_mode(bm_normal);
  shader_reset();
  surface_reset_target();
  draw_surface(lighthouseSurf, 0, 0);
}

// --- the lamp seen from inside ---

void objDoxen_LighthouseInsideCone::ev_create() {
  counter = 0;
  // Four pixels larger on each side than the screen, and drawn at (-4, -4), so the edges stay
  // covered while objDoxen_LighthouseTrigger shakes the view by up to 4 pixels.
  lighthouseSurf = surface_create(808, 616);
  lightSurf = surface_create(800, 608);
  globalStages.light = 1;
}
void objDoxen_LighthouseInsideCone::ev_step() { counter = doxen::shaderCounter(); }
void objDoxen_LighthouseInsideCone::freeAll() {
  doxen::freeSurface(lighthouseSurf);
  doxen::freeSurface(lightSurf);
}

void objDoxen_LighthouseInsideCone::ev_draw() {
  doxen::keepSurface(lighthouseSurf, 808, 616);
  doxen::keepSurface(lightSurf, 800, 608);
  if (surface_set_target(lightSurf)) {
    // Starts fully transparent, so only the beam and the lamp drawn next have any alpha to cut
    // with.
    draw_clear_alpha(c_black, 0);
    draw_set_colour(c_white);
    draw_triangle(x + 32, y, 0, 176, 0, 432, false);
    draw_rectangle(x - 44, y - 22, x + 8, y + 20, false);
    surface_reset_target();
  }
  // Only the part left of the lamp is used: the beam is cut off at the lamp.
  double w = room_width / 2.0 - 4;
  // For an 800 pixel wide room w is 396. The part is placed at (4, 4) to make up for the surface's
  // own offset of -4.
  if (surface_set_target(lighthouseSurf)) {
    draw_clear_alpha(c_black, 0.7);
    cutLight();
    // With the light off the cut is skipped and the 0.7 darkness stays whole.
    if (globalStages.light != 0) {
      draw_set_alpha(doxen::lightStrength(counter));
      draw_surface_part(lightSurf, 0, 0, w, room_height, 4, 4);
      draw_set_alpha(1);
    }
    draw_set_blend_mode(bm_normal);
    surface_reset_target();
  }
  draw_surface(lighthouseSurf, -4, -4);
  draw_set_alpha(0.2);
  draw_surface_part(lightSurf, 0, 0, w, room_height, 0, 0);
  // Reset, so what draws after the lamp is not left faint.
  draw_set_alpha(1);
}

// --- dark rooms ---

void objDoxen_LighthouseDarkTint::ev_step() {
  if (instance_exists<objDoxen_WaterShaderHandler>()) counter = doxen::shaderCounter();
}

void objDoxen_LighthouseDarkTint::ev_draw() {
  draw_set_colour(c_black);
  draw_set_alpha(0.35);
  // Measured from the view's corner and not the room's, so it covers the screen wherever the view
  // stands in a taller room.
  draw_rectangle(view_xview[0], view_yview[0], view_xview[0] + 800, view_yview[0] + 608, false);
  draw_set_alpha(1);
  draw_set_colour(c_white);
}

// --- water cog ---

void objDoxen_WaterTrigger::ev_create() {
  riseAmt = 32;
  riseSpeed = 2;
  active = 0;
  fenkDisabled = 0;
}

void objDoxen_WaterTrigger::ev_step() {
  if (active != 0) image_angle += 5;
}

void objDoxen_WaterTrigger::ev_draw() {
  image_index = room == rStarLevel3 ? 1 : 0;
  draw_self();
}

void objDoxen_WaterTrigger::col_objPlayer(objPlayer&) {
  // active is not cleared here, so a cog works once. Without a water level the touch is ignored
  // and the cog stays ready.
  if (active != 0 || fenkDisabled != 0 || !instance_exists<objDoxen_WaterLevel>()) return;
  // A new rise replaces what is left of the old one.
  with<objDoxen_WaterLevel>([&](objDoxen_WaterLevel& w) {
    w.relativeLevel = riseAmt;
    w.riseSpeed = riseSpeed;
  });
  active = 1;
  audio_play_sound(sndDoxen_Gear, 0, false);
}

// --- the pale cog ---

void objDoxen_LighthouseTrigger::col_objPlayer(objPlayer&) {
  if (active != 0) return;
  // Starts a 100 step sequence: the lamp goes out now, comes on at 80, goes out at 60, comes on at
  // 30, and the room changes at 0.
  alarm[0] = 100;
  insideConeSwitch(0);
  auto* bend = instance_create<objDoxen_PitchBend>(0, 0);
  // The check covers a bend that is already gone by the time its creation returns.
  if (instance_exists(bend->id)) bend->pitchTimer = 0;
  active = 1;
  // With the room changers gone, the player cannot leave through one before the alarm changes the
  // room.
  with<objRoomChanger>([](objRoomChanger& c) { c.instance_destroy(); });
  audio_play_sound(sndDoxen_Gear, 0, false);
}

void objDoxen_LighthouseTrigger::ev_step() {
  if (active != 0) {
    view_xview[0] = random_range(-4, 4);
    view_yview[0] = random_range(-4, 4);
    image_angle += 5;
  }
  if (alarm[0] == 30 || alarm[0] == 80) insideConeSwitch(1);
  else if (alarm[0] == 60) insideConeSwitch(0);
}

void objDoxen_LighthouseTrigger::ev_alarm(int n) {
  if (n != 0) return;
  // Created before the room change because it is persistent: it travels along and hides the
  // platforms at the next room's start.
  instance_create<objDoxen_PlatformFadeEvent>(0, 0);
  room_goto(rDoxenInsideLighthouseDark);
  // Undoes the last shake, which may have left the view up to 4 pixels off.
  view_xview[0] = 0;
  view_yview[0] = 0;
}

// --- glow ---

void objDoxen_KillerHighlighter::ev_create() {
  // The newcomer gives way, so the persistent instance carried over from an earlier room remains
  // the only one.
  if (instance_number<objDoxen_KillerHighlighter>() > 1) instance_destroy();
  timer = 0;
}

void objDoxen_KillerHighlighter::ev_room_start() {
  if (!instance_exists<objDoxen_HighlighterMarker>()) instance_destroy();
}

void objDoxen_KillerHighlighter::ev_draw_end() {
  struct Group {
    int kind;
    double base, swing;
  };
  // One pulse takes 180 steps. Killers and platforms swing between 0.3 and 0.5 of their own alpha,
  // stripes between 0.6 and 1.
  const double pulse = dsin(timer * 2);
  for (Group g : {Group{objPlayerKiller::kIndex, 0.4, 0.1}, Group{objPlatform::kIndex, 0.4, 0.1},
                  Group{objDoxen_WhiteStripe::kIndex, 0.8, 0.2}})
    for (Instance* i : instances_of(g.kind)) {
      // An instance without a sprite has nothing to draw again.
      if (i->sprite_index < 0) continue;
      draw_set_blend_mode(bm_add);
      draw_sprite_ext(i->sprite_index, i->image_index, i->x, i->y, i->image_xscale, i->image_yscale,
                      i->image_angle, c_white, i->image_alpha * (g.base + g.swing * pulse));
      draw_set_blend_mode(bm_normal);
    }
}

QLMR_REGISTER(objDoxen_LighthouseTint, d.depth = -99999;);
QLMR_REGISTER(objDoxen_LighthouseCone, d.depth = -99999;);
QLMR_REGISTER(objDoxen_LighthouseInsideCone, d.depth = -99999;);
QLMR_REGISTER(objDoxen_LighthouseDarkTint, d.depth = -99999;);
QLMR_REGISTER(objDoxen_WaterTrigger, d.sprite = sprDoxen_WaterTrigger; d.collide(&objDoxen_WaterTrigger::col_objPlayer););
QLMR_REGISTER(objDoxen_LighthouseTrigger, d.sprite = sprDoxen_WhiteTrigger;
              d.collide(&objDoxen_LighthouseTrigger::col_objPlayer););
QLMR_REGISTER(objDoxen_KillerHighlighter, d.persistent = true;);
QLMR_REGISTER(objDoxen_HighlighterMarker, d.visible = true;);
QLMR_REGISTER(objDoxen_WhiteStripe, d.sprite = sprDoxen_WhiteStripe;);
