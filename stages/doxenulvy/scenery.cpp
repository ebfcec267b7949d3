/*
 * Scrolls and tints the stage's backdrop and redraws the finished screen through a distortion
 * shader. Background colour and distortion both follow globalDoxenulvy.fade, read anew each step,
 * while the arrows sway on the counter kept by the water's shader handler. The cloud handler
 * survives room changes and removes itself in a room without a marker. The registrations at the
 * end give the classes their sprites, depths and flags.
 */
#include "stages/doxenulvy/scenery.h"

#include <algorithm>

#include "assets/ids/blocks.h"
#include "assets/ids/doxenulvy.h"
#include "frame/globals.h"
#include "stages/doxenulvy/light.h"
#include "stages/doxenulvy/water.h"
#include "stages/doxenulvy/globals_doxenulvy.h"

using namespace engine;

void objDoxen_BgHandler::ev_create() {
  timer = 0;
  // The persistent copy from an earlier room wins, so the clouds don't jump back to their start.
  if (instance_number<objDoxen_BgHandler>() > 1) instance_destroy();
}

void objDoxen_BgHandler::ev_step() {
  if (!instance_exists<objDoxen_BgMarker>()) {
    instance_destroy();
    return;
  }
  timer += 1;
  // After 100 steps the four layers stand at 100, 140, 230 and 60.
  background_x[0] = timer;
  background_x[1] = timer * 1.4;
  background_x[2] = timer * 2.3;
  background_x[3] = timer * 0.6;
}

void objDoxen_BgColorHandler::ev_step() {
  fade = globalDoxenulvy.fade;
  // Fade 0 gives full saturation, 0.25 gives 191.25, and 1 or more gives white.
  background_colour = make_colour_hsv(128, 255 * std::clamp(1 - fade, 0.0, 1.0), 255);
}

void objDoxen_FadeShaderHandler::ev_create() {
  // ev_post_draw puts the application surface on screen itself, so the automatic draw must be off.
  application_surface_draw_enable(false);
  distAmt = 0.001;
  shader = shDistortion;
  timer = 0;
}

void objDoxen_FadeShaderHandler::ev_step() {
  timer += 0.1;
  // Without a player the last strength stays in force.
  if (instance_exists<objPlayer>()) distAmt = std::clamp(globalDoxenulvy.fade * 0.01, 0.0, 0.01);
}

void objDoxen_FadeShaderHandler::ev_post_draw() {
  int sh = static_cast<int>(shader);
  shader_set(sh);
  shader_param1 = shader_get_uniform(sh, "v_distAmt");
  shader_param2 = shader_get_uniform(sh, "v_distOffset");
  shader_param3 = shader_get_uniform(sh, "v_fade");
  shader_set_uniform_f(shader_param1, distAmt * 0.33);
  shader_set_uniform_f(shader_param2, timer);
  // Multiplying by 100 turns distAmt back into the clamped fade: 0.5 is stored as 0.005 and sent
  // here as 0.5.
  shader_set_uniform_f(shader_param3, distAmt * 100);
  draw_surface(application_surface, 0, 0);
  shader_reset();
}

void objDoxen_Arrow::ev_create() {
  startX = x;
  amplitude = 8;
}

void objDoxen_Arrow::ev_step() {
  if (!instance_exists<objDoxen_WaterShaderHandler>()) return;
  double t = doxen::shaderCounter();
  // dsin takes degrees, so a sway lasts 180 steps and a pulse of alpha 120; at counter 45 the
  // arrow is 8 to the right of startX.
  x = startX + amplitude * dsin(2 * t);
  image_alpha = 0.75 + 0.25 * dsin(3 * t);
}

void objDoxenCogDisable::col_objPlayer(objPlayer&) {
  with<objDoxen_WaterTrigger>([](objDoxen_WaterTrigger& c) { c.fenkDisabled = 1; });
}

void objDoxenHintStar::ev_create() {
  image_alpha = 0.25;
  t = 0;
}

QLMR_REGISTER(objDoxen_BgHandler, d.persistent = true;);
QLMR_REGISTER(objDoxen_BgMarker, d.visible = true;);
QLMR_REGISTER(objDoxen_BgTree, d.sprite = sprDoxen_Tree; d.depth = 99999;);
QLMR_REGISTER(objDoxen_Lighthouse, d.sprite = sprDoxen_Lighthouse; d.depth = 99999;);
QLMR_REGISTER(objDoxen_BgColorHandler, d.visible = true;);
QLMR_REGISTER(objDoxen_FadeShaderHandler, d.persistent = true;);
QLMR_REGISTER(objDoxen_Arrow, d.sprite = sprDoxen_Arrow;);
QLMR_REGISTER(objDoxenCogDisable, d.sprite = sprSlipBlockMask; d.visible = false;
              d.collide(&objDoxenCogDisable::col_objPlayer););
QLMR_REGISTER(objDoxenHintStar, d.sprite = sprDoxenHintStar;);
QLMR_REGISTER(objDoxenHintSign, d.sprite = sprDoxenHintSign;);
QLMR_REGISTER(objDoxen_RustedCylinder, d.sprite = sprDoxen_RustedCylinder; d.depth = 2;);
