// The title menu, its logo and the triangles that drift through the logo's letters.
#include <cmath>

#include "assets/ids/frame.h"
#include "assets/ids/menus.h"
#include "frame/globals.h"
#include "frame/scripts.h"
#include "hub/menus/menu_common.h"
#include "hub/menus/menus.h"

using namespace engine;
using menus::snd;

namespace {
// These values are positions in select_string, which is drawn left to right, so Play Game (1) is
// the middle box and also the one that ev_create preselects. Reordering the labels means changing
// these numbers too.
constexpr double kPlayGame = 1, kOptions = 0, kQuitGame = 2;
}  // namespace

// ---- Title menu -------------------------------------------------------------------------------

void objNewTitleMenu::ev_create() {
  timer = 0;
  select_index = 1;
  select_string = {"Options", "Play Game", "Quit Game"};
  intro_length = 60;
  can_interact = quiting_game = 0;
  // The logo is held by id and looked up again in each step, so the menu keeps working if the logo
  // has gone.
  logo_obj = instance_create<objMirvoMenuGameLogo>(400, 304)->id;
  logo_new_y_pos = 200;
  overlay_alpha = 1;
  overlay_color = make_colour_rgb(255, 255, 255);
  if (truth(global.skipGameIntro)) {
    // Back from the pause menu: fade in from black, and show the opening screens next time.
    overlay_color = c_black;
    // Cleared before the config is saved, so the save sees the flag already off.
    global.skipGameIntro = 0;
    scrSaveConfig();
  }
  option_alpha = 0;
  option_x = room_width / 2;
  option_y_start = 400;
  option_y_final = 450;
  option_y = option_y_start;
  option_start_sep = 100;
  option_final_sep = 200;
  option_sep = option_start_sep;
  text_selected_col = make_colour_rgb(223, 224, 232);
  unselected_text_col1 = make_colour_rgb(90, 184, 206);
  unselected_text_col2 = make_colour_rgb(156, 42, 112);
  unselected_text_col = unselected_text_col1;
  text_font = fMenuLobby12;
  text_ease_length = 20;
  text_ease_timer = 0;
  select_string_scale = 1;
  text_box_col = make_colour_rgb(20, 24, 46);
  text_box_h_padding = 20;
  text_box_v_padding = 10;
  text_box_curve = 32;
  // string_width and string_height measure with the current font, so the font has to be set before
  // the two lines below. The three boxes share the size of "Play Game"; a longer label would need
  // a new measure.
  draw_set_font(text_font);
  text_box_width = string_width("Play Game") + 2 * text_box_h_padding;
  text_box_height = string_height("Play Game") + 2 * text_box_v_padding;
  text_box_outline_size = 0;
  text_box_max_outline_size = 4;
}

// Runs the intro, the input and the fades from one step counter. Up to step 60 input is locked and
// the intro plays; after that image_alpha follows can_interact, so an accepted choice fades the
// menu out and a restored can_interact fades it back in.
void objNewTitleMenu::ev_step() {
  double h = double(scrButtonCheckPressed(global.menuRightButton)) - double(scrButtonCheckPressed(global.menuLeftButton));
  bool accept = scrButtonCheckPressed(global.menuAcceptButton) || keyboard_check_pressed(vk_enter);
  timer += 1;
  // An equality test, so it unlocks input on a single step and cannot undo the lock that an
  // accepted choice sets later.
  if (req(timer, intro_length)) can_interact = 1;
  if (truth(can_interact)) {
    if (rne(h, 0)) {
      // h is -1, 0 or 1, and both keys together cancel out. The index wraps: 2 + 1 = 3 becomes 0,
      // and 0 - 1 = -1 becomes 2.
      select_index += h;
      if (rlt(select_index, 0)) select_index = 2;
      if (rgt(select_index, 2)) select_index = 0;
      snd(sndMirvoMenuSwitchOption);
      text_box_outline_size = 0;
      // Restarts the elastic ease further down, so the newly selected box pops again.
      text_ease_timer = 0;
    }
    if (accept) {
      can_interact = 0;
      // The fade takes 14 steps at 0.075 each, so the menu is invisible before the alarm opens the
      // next one after 20.
      alarm[0] = 20;
      if (req(select_index, kQuitGame)) {
        quiting_game = 1;
        audio_sound_gain(global.currentMusic, 0, 1000);
        snd(sndMirvoExitGame);
      } else {
        snd(sndMirvoPauseTopOption);
      }
    }
  }
  if (rgt(timer, intro_length)) {
    if (truth(quiting_game)) {
      overlay_color = c_black;
      // The overlay is at 0 after the intro and is fully black after 67 steps. Counting on to 1.4
      // holds the black screen until step 94 before the game ends.
      overlay_alpha += 0.015;
      if (rge(overlay_alpha, 1.4)) game_end();
    } else if (truth(can_interact)) {
      image_alpha = std::min(image_alpha + 0.075, 1.0);
    } else {
      image_alpha = std::max(image_alpha - 0.075, 0.0);
    }
  }
  Instance* logo = find_instance(logo_obj);
  if (logo) logo->image_alpha = image_alpha;
  if (rle(timer, intro_length)) {
    overlay_alpha = std::max(overlay_alpha - 0.05, 0.0);
    // The first half of the intro just fades the overlay, which takes 20 steps at 0.05. In steps
    // 31 to 60, t runs from 1 to 30 and the logo and options slide into place.
    double half = intro_length / 2;
    if (rgt(timer, half)) {
      double t = timer - half;
      // ystart keeps the creation height of 304 while y moves, so the ease has a fixed starting
      // value.
      if (logo) logo->y = scrMirvoEaseOutSine(t, logo->ystart, logo_new_y_pos, half);
      option_alpha = scrMirvoEaseOutSine(t, 0, 1, half);
      option_sep = scrMirvoEaseOutSine(t, option_start_sep, option_final_sep, half);
      option_y = scrMirvoEaseOutSine(t, option_y_start, option_y_final, half);
    }
    // The last intro step writes the end values directly, so the layout does not depend on how
    // exactly the eases finish.
    if (req(timer, intro_length)) {
      if (logo) logo->y = logo_new_y_pos;
      option_alpha = 1;
      option_sep = option_final_sep;
      option_y = option_y_final;
    }
  }
  if (rlt(text_ease_timer, text_ease_length)) {
    text_ease_timer += 1;
    // The outline grows from -10: while it is negative it is smaller than the box drawn over it
    // and stays hidden.
    text_box_outline_size = scrMirvoEaseOutElastic(text_ease_timer, -10, text_box_max_outline_size, text_ease_length);
    select_string_scale = scrMirvoEaseOutElastic(text_ease_timer, 0.5, 1, text_ease_length);
  }
  // The absolute sine, in degrees, swings between the two colours without a jump: the first at
  // timer 0, the second at 45, the first again at 90.
  unselected_text_col = merge_colour(static_cast<int>(unselected_text_col1), static_cast<int>(unselected_text_col2),
                                     std::fabs(dsin(2 * timer)));
}

// Opens the chosen submenu once the fade is over. Quit Game has no branch, since ev_step ends the
// game itself. This menu stays alive behind the submenu with can_interact at 0.
void objNewTitleMenu::ev_alarm(int n) {
  if (n != 0) return;
  if (req(select_index, kPlayGame)) {
    instance_create<objNewSaveFileMenu>(0, 0);
  } else if (req(select_index, kOptions)) {
    global.menuSelectPrev[1] = 0;
    instance_create<objNewOptionsMenu>(0, 0);
  }
}

void objNewTitleMenu::ev_draw() {
  // option_alpha belongs to the intro and image_alpha to the fade around submenus; the product
  // lets either one hide the options.
  draw_set_alpha(option_alpha * image_alpha);
  double hw = text_box_width / 2, hh = text_box_height / 2;
  double ow = hw + text_box_outline_size, oh = hh + text_box_outline_size;
  for (int i = 0; i < 3; ++i) {
    // i - 1 centres the row on option_x: with the final gap of 200 the offsets are -200, 0 and
    // 200.
    double cx = option_x + (i - 1) * option_sep;
    if (req(i, select_index)) {
      draw_set_colour(static_cast<int>(unselected_text_col));
      // The outline is a larger box drawn first; the plain box then covers all but its rim.
      draw_roundrect_ext(cx - ow, option_y - oh, cx + ow, option_y + oh, text_box_curve, text_box_curve, false);
    }
    draw_set_colour(static_cast<int>(text_box_col));
    draw_roundrect_ext(cx - hw, option_y - hh, cx + hw, option_y + hh, text_box_curve, text_box_curve, false);
  }
  draw_set_font(text_font);
  draw_set_halign(fa_center);
  draw_set_valign(fa_middle);
  for (int i = 0; i < 3; ++i) {
    double cx = option_x + (i - 1) * option_sep;
    if (req(i, select_index)) {
      draw_set_colour(static_cast<int>(text_selected_col));
      draw_text_transformed(cx, option_y + 4, select_string[i], select_string_scale, select_string_scale, 0);
    } else {
      draw_set_colour(static_cast<int>(unselected_text_col));
      draw_text(cx, option_y + 4, select_string[i]);
    }
  }
  draw_set_halign(fa_left);
  draw_set_valign(fa_top);
  // The overlay comes last so that it covers the options as well. Alpha is shared drawing state,
  // so it goes back to 1 for whatever draws next.
  draw_set_alpha(overlay_alpha);
  draw_set_colour(static_cast<int>(overlay_color));
  draw_rectangle(-1, -1, room_width, room_height, false);
  draw_set_alpha(1);
}

// Lower depths draw later, so at -1000 the menu's overlay also covers the logo at -100.
QLMR_REGISTER(objNewTitleMenu, d.depth = -1000; d.visible = true;);

// ---- Logo -------------------------------------------------------------------------------------

void objMirvoMenuGameLogo::ev_create() {
  image_speed = 0;
  triangle_frequency = 8;
  timer = 0;
  part_opacity = 0.1;
  drop_shadow_dist = 10;
  // Twenty triangles spread over the room fill the letters from the start, before the timed ones
  // arrive.
  for (int i = 0; i < 20; ++i) instance_create<objMirvoMenuTrianglePart>(random(room_width), random(room_height));
}

void objMirvoMenuGameLogo::ev_step() {
  timer += 1;
  // True at timer 8, 16, 24 and so on. The new triangle starts 100 pixels above the logo's origin
  // and drifts down through it.
  if (req(std::fmod(timer, triangle_frequency), 0))
    instance_create<objMirvoMenuTrianglePart>(random(room_width), y - 100);
}

void objMirvoMenuGameLogo::ev_draw() {
  draw_sprite_ext(sprite_index, 0, x - drop_shadow_dist, y + drop_shadow_dist, image_xscale, image_yscale,
                  image_angle, c_black, 0.4 * image_alpha);
  draw_self();
  // The letters' shape goes into the target's alpha, so the triangles light only them.
  draw_enable_alphablend(false);
  // With blending and colour writes off, the next two draws replace just the target's alpha: first
  // 0 everywhere, then the mask at 0.1 times the logo's alpha. The visible picture stays as it is.
  draw_set_colour_write_enable(false, false, false, true);
  draw_set_alpha(0);
  draw_rectangle(0, 0, room_width, room_height, false);
  draw_set_alpha(part_opacity * image_alpha);
  draw_sprite(sprMirvoFullLogoMask, 0, x, y);
  draw_enable_alphablend(true);
  draw_set_colour_write_enable(true, true, true, true);
  draw_set_alpha(1);
  // The result is triangle colour times stored alpha plus target times triangle colour. A white
  // pixel thus adds 0.1 inside the letters and changes nothing where the stored alpha is 0.
  draw_set_blend_mode_ext(bm_dest_alpha, bm_src_colour);
  // This blend ignores the source alpha, so the transparent pixels of a triangle must be dropped
  // by the alpha test or they would still alter the target.
  draw_set_alpha_test(true);
  with<objMirvoMenuTrianglePart>([](objMirvoMenuTrianglePart& t) { t.draw_self(); });
  draw_set_alpha_test(false);
  draw_set_blend_mode(bm_normal);
}

QLMR_REGISTER(objMirvoMenuGameLogo, d.sprite = sprMirvoFullLogo; d.depth = -100; d.visible = true;);

// ---- Triangle parts ---------------------------------------------------------------------------

void objMirvoMenuTrianglePart::ev_create() {
  // Around -90 degrees, which is straight down, with up to 20 degrees to either side.
  direction = random_range(-70, -110);
  speed = random_range(2, 3);
  image_xscale = random_range(0.2, 1);
  image_yscale = image_xscale;
  // Rounded to whole degrees per step from -3 to 3; at 0 the triangle does not spin.
  rotation_spd = engine::round(random_range(-3, 3));
}

void objMirvoMenuTrianglePart::ev_step() { image_angle += rotation_spd; }

// The logo adds a triangle every 8 steps, so without this their number would keep growing.
void objMirvoMenuTrianglePart::ev_outside_room() { instance_destroy(); }

// Invisible, so the normal draw pass skips it; the logo's draw event draws it by hand while the
// letter mask is in place.
QLMR_REGISTER(objMirvoMenuTrianglePart, d.sprite = sprMirvoMenuTrianglePart; d.depth = -101; d.visible = false;);
