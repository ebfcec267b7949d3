// The ship's one drawing pass: crosshair, charge ring and flashes, body, glow and
// feet, the hitbox marker, the hearts after a hit and the charge prompt.
#include <cmath>

#include "assets/ids/final_boss2.h"
#include "assets/ids/frame.h"
#include "assets/ids/player.h"
#include "final/boss2/ship.h"
#include "frame/globals.h"
#include "frame/scripts.h"

using namespace engine;

// Besides drawing, this pass counts down hp_showtime and fades the prompt, so both run on drawn
// frames, not on steps. Later calls cover earlier ones, which puts the feet and hitbox marker over
// the body.
void objMirvoFlyingPlayer::ev_draw() {
  double sub = std::floor(image_index);
  // At rest while aiming this is 2 * 0.5 = 1; with shooting off it grows towards 3 as the
  // crosshair fades.
  double cs = crosshair_scale * crosshair_render_distance;
  draw_sprite_ext(sprMirvoFPCrosshair, std::floor(image_index * 0.5), crosshair_x, crosshair_y, cs, cs,
                  crosshair_angle, c_white, crosshair_alpha);
  draw_set_blend_mode(bm_add);
  draw_sprite_ext(sprMirvoFPCharging, sub, x, y, charge_scale, charge_scale, 0, c_white, charge_alpha);
  if (charge_finished_index < sprite_get_number(sprMirvoFPChargeFinished))
    draw_sprite_ext(sprMirvoFPChargeFinished, std::floor(charge_finished_index), x, y, body_scale, body_scale, 0,
                    c_white, 1);
  if (charge_shot_index < sprite_get_number(sprMirvoFPChargeBulletFired))
    draw_sprite_ext(sprMirvoFPChargeBulletFired, std::floor(charge_shot_index), x, y, body_scale, body_scale, 0,
                    c_white, 1);
  draw_set_blend_mode(bm_normal);
  int body = static_cast<int>(body_sprite);
  draw_sprite_ext(body, sub, x, y, body_scale * body_xflip, body_scale, 0, c_white, image_alpha);
  draw_set_blend_mode(bm_add);
  // The same body is added over itself, so it brightens with charge_glow_alpha and looks unchanged
  // at 0.
  draw_sprite_ext(body, sub, x, y, body_scale * body_xflip, body_scale, 0, c_white, charge_glow_alpha);
  draw_set_blend_mode(bm_normal);
  draw_sprite_ext(static_cast<int>(feet_sprite), sub, feet_x, feet_y, body_scale * body_xflip, body_scale, 0,
                  c_white, image_alpha);
  draw_sprite_ext(sprMirvoFPHitbox, 0, x, y, body_scale, body_scale, 0, c_white, hitbox_alpha);

  hp_showtime = std::max(hp_showtime - 1, 0.0);
  // Hearts stay solid until the last 10 frames, then fade: 5 frames left gives an alpha of 0.5.
  double hearts = scrInverseLerp(0, 10, std::min(hp_showtime, 10.0));
  if (hearts > 0) {
    for (int i = 0; i < max_hp; i++) {
      // Centres the row on the ship: three hearts 30 apart stand at x - 30, x and x + 30.
      double hx = x - (max_hp - 1) * hp_sep / 2 + i * hp_sep;
      // Frame 0 is used for hearts still held and frame 1 for lost ones; with hp 2 of 3, only the
      // third shows frame 1.
      draw_sprite_ext(sprPlayerHealth, i + 1 <= hp ? 0 : 1, hx, y + hp_y_offset, 2, 2, 0, c_white, hearts);
    }
  }

  charge_text_alpha = truth(show_charge_text) ? std::min(charge_text_alpha + 0.025, 1.0)
                                              : std::max(charge_text_alpha - 0.025, 0.0);
  if (charge_text_alpha > 0) {
    bool pad = truth(global.controllerMode);
    auto name = [&](const Binding& b) { return pad ? scrGetControllerBind(b[1]) : scrGetKeybind(b[0]); };
    draw_set_font(fMenuLobby12);
    draw_set_alpha(charge_text_alpha);
    std::string text = "Hold [" + name(global.jumpButton) + "] or [" + name(global.shootButton) + "] to charge!";
    scrDrawTextSquareOutline(x, y + 60, text, 15261919, 3020820, 2, 1, 1);
    // The draw alpha is shared by later drawing, so it must go back to 1.
    draw_set_alpha(1);
  }
}
