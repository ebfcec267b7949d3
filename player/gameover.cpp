// The game-over screens.
#include <cmath>

#include "assets/ids/player.h"
#include "frame/globals.h"
#include "frame/scripts.h"
#include "player/lookup.h"
#include "player/objPlayer.h"

using namespace engine;


// Sets up timings that are all counted in steps from creation: the bars start at once, the letters
// after fade_delay, and the restart hint while the letters are still falling.
void objGameOver::ev_create() {
  fade_delay = 40;
  go_string = "GAME OVER";
  go_string_size = static_cast<double>(go_string.size());
  go_font = fGameOver;
  go_letter_outline_size = 9;
  go_letter_delay = 5;
  go_letter_anim_length = 40;
  go_letter_distance = 80;
  go_letter_alpha.assign(static_cast<size_t>(go_string_size), 0.0);
  go_letter_add_y.assign(static_cast<size_t>(go_string_size), 0.0);
  // Named once, as the controls stand now.
  restart_string = "Press [" +
                   (truth(global.controllerMode) ? scrGetControllerBind(global.restartButton[1])
                                                 : scrGetKeybind(global.restartButton[0])) +
                   "] to Restart";
  // The lookup gives -1 when the font is missing; drawing then keeps the letters' font.
  restart_font = kid::asset("fMenuLobby12");
  restart_alpha = 0;
  restart_anim_length = 40;
  timer = 0;
  overlay_alpha = 0;
  text_col = 15269877;
  outline_col = 3020820;
  bar_anim_length = 20;
  bar_scroll_min_speed = 0.5;
  bar_scroll_max_speed = 8;
  bar_scroll_speed = bar_scroll_max_speed;
  // The bar starts just off the screen at -96 and slides 72 pixels to -24, so 72 of its 96 pixels
  // end up visible.
  bar_y = -96;
  bar_rise_distance = 72;
  bar_render_x = 0;
  bar_length = 32;
  bar_height = 96;
  // Stays set until the room end event clears it.
  global.noPause = 1;
}

void objGameOver::ev_step() {
  timer += 1;
  if (timer <= bar_anim_length)
    bar_y = -bar_height + bar_rise_distance * scrMirvoEaseOutSine(timer, 0, 1, bar_anim_length);
  // Closes a tenth of the gap to 0.5 each step: 8, then 7.25, and so on.
  bar_scroll_speed = lerp(bar_scroll_speed, bar_scroll_min_speed, 0.1);
  // The offset wraps at one tile width of 32, so it stays below 32 and the pattern repeats.
  bar_render_x = std::fmod(bar_render_x + bar_scroll_speed, bar_length);
  if (timer <= fade_delay + 50) overlay_alpha = scrMirvoEaseOutSine(timer - fade_delay, 0, 0.4, 50);
  for (size_t i = 0; i < go_letter_alpha.size(); ++i) {
    // Letter i starts at step 40 + 5i and takes 40 steps: the first runs from 40 to 80, the ninth
    // from 80 to 120. The clamp holds it at its start before and at its end after.
    double u = clamp(timer - (go_letter_delay * static_cast<double>(i) + fade_delay), 0, go_letter_anim_length);
    go_letter_alpha[i] = scrMirvoEaseOutSine(u, 0, 1, go_letter_anim_length);
    go_letter_add_y[i] = scrMirvoEaseOutElastic(u, -100, 0, go_letter_anim_length);
  }
  // fade_delay cancels out in the next line, so the hint starts at step 5 * (9 + 4) = 65 and is
  // full at 105.
  double d = go_letter_delay * (go_string_size + 4) - fade_delay;
  double u = clamp(timer - (d + fade_delay), 0, restart_anim_length);
  restart_alpha = scrMirvoEaseOutSine(u, 0, 1, restart_anim_length);
}

void objGameOver::ev_draw_gui() {
  double W = view_wport[0], H = view_hport[0];
  double a = timer * 0.6;
  int outline = static_cast<int>(outline_col), text = static_cast<int>(text_col);
  draw_set_colour(outline);
  draw_set_alpha(overlay_alpha);
  draw_rectangle(-1, -1, W, H, false);
  int pattern = kid::asset("sprMirvoPauseUIBG");
  // The pattern drifts diagonally by 0.6 pixels a step, at a third of the overlay's strength.
  if (pattern >= 0) draw_sprite_tiled_ext(pattern, 1, a, a, 1, 1, outline, overlay_alpha / 3);
  draw_set_font(static_cast<int>(go_font));
  for (size_t i = 0; i < go_letter_alpha.size(); ++i) {
    if (!(go_letter_alpha[i] > 0)) continue;
    draw_set_alpha(go_letter_alpha[i]);
    // Centres the word: for nine letters the offsets run from -320 over 0 for the fifth letter to
    // 320.
    double lx = W / 2 + go_letter_distance * (static_cast<double>(i) - go_string_size / 2 + 0.5);
    double ly = H / 2 + 75 + go_letter_add_y[i];
    scrDrawTextSquareOutline(lx, ly, go_string.substr(i, 1), text, outline, go_letter_outline_size, 1, 2);
  }
  draw_set_alpha(restart_alpha);
  if (restart_font >= 0) draw_set_font(static_cast<int>(restart_font));
  scrDrawTextSquareOutline(W / 2, H / 2 + 55, restart_string, text, outline, 2, 1, 0);
  draw_set_alpha(1);
  int top = kid::asset("sprMirvoPauseUITopBar"), bottom = kid::asset("sprMirvoPauseUIBottomBar");
  // One tile per 32 pixels, so a GUI 800 wide takes 25. The step of 32.0 in the loop has to match
  // bar_length.
  double n = engine::round(display_get_gui_width() / bar_length);
  // Mirrors the top bar: at bar_y -96 the bottom bar starts at the GUI's lower edge, at -24 it
  // shows 72 pixels.
  double bottomTop = display_get_gui_height() - bar_y - bar_height;
  for (int i = 0; i < n; ++i) {
    double bx = 32.0 * i;
    // The source window moves right in the top bar and left in the bottom one, so the two scroll
    // in opposite directions.
    if (top >= 0) draw_sprite_part(top, 0, bar_render_x, 0, bar_length, bar_height, bx, bar_y);
    if (bottom >= 0)
      draw_sprite_part(bottom, 0, bar_length - bar_render_x, 0, bar_length, bar_height, bx, bottomTop);
  }
}

void objGameOver::ev_room_end() { global.noPause = 0; }

// Registered invisible, so nothing is drawn until the alarm shows it after 30 steps.
void objGameOver_old::ev_create() { alarm[0] = 30; }

void objGameOver_old::ev_alarm(int n) {
  if (n == 0) visible = true;
}

void objGameOver_old::ev_draw_gui() {
  draw_sprite(sprite_index, image_index, display_get_gui_width() / 2, display_get_gui_height() / 2);
}

QLMR_REGISTER(objGameOver, d.depth = -1000; d.visible = true;);
QLMR_REGISTER(objGameOver_old, d.sprite = sprGameOver; d.visible = false; d.depth = -100;);
