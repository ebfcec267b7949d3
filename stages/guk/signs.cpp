/*
 * Runs a sign that types out its text once the player stands near and presses up, and an arrow
 * that bobs in place. The sign's step handler keeps one timer for bobbing, colour and typing
 * speed, and leaves the results in fields that the draw handler reads. Walking away clears the
 * typed text, so the next talk starts from the first letter.
 */
#include "stages/guk/signs.h"

#include <cmath>

#include "assets/ids/cosmetics.h"
#include "assets/ids/guk.h"
#include "frame/globals.h"
#include "frame/scripts.h"
#include "player/objPlayer.h"

using namespace engine;

void objDravelSign::ev_create() {
  image_speed = 0.3;
  text = "Null";
  displayed_text.clear();
  current_letter = timer = player_is_near = talking = 0;
  activation_distance = 32;
  letter_delay = 3;
  letter_sfx = sndFenkDink;
  text_font = fMenuLobby6;
  text_sep = -1;
  text_width = 200;
  text_col1 = 8836513;
  text_col2 = 7193671;
  text_color = text_col1;
  draw_y = y;
  draw_scale = 1;
  bounce_timer = 0;
  bounce_length = 30;
}

void objDravelSign::ev_step() {
  timer += 1;
  draw_y = ystart + 4 * dsin(timer * 2);
  // The absolute sine makes the colour go from text_col1 to text_col2 and back in 60 steps: at
  // timer 30 the angle is 90 degrees and the mix is fully text_col2.
  text_color = merge_colour(static_cast<int>(text_col1), static_cast<int>(text_col2), std::fabs(dsin(timer * 3)));
  // With no player in the room the last value stays, so a talk under way goes on.
  if (instance_exists<objPlayer>()) player_is_near = distance_to_object(*this, objPlayer::kIndex) <= activation_distance;
  if (truth(player_is_near)) {
    if (scrButtonCheckPressed(global.upButton)) talking = 1;
  } else {
    talking = 0;
    bounce_timer = 0;
    current_letter = 0;
    displayed_text.clear();
  }
  if (truth(talking)) {
    const double n = static_cast<double>(string_length(text));
    if (current_letter < n) {
      // The timer runs from creation, not from the key press, so at a delay of 3 the first letter
      // can lag by up to two steps. Letters are numbered from 1, hence the increment before the
      // lookup.
      if (req(std::fmod(timer, letter_delay), 0)) {
        current_letter += 1;
        displayed_text += string_char_at(text, current_letter);
        audio_stop_sound(letter_sfx);
        audio_play_sound(static_cast<int>(letter_sfx), 0, false);
      }
      sprite_index = sprDravelSignTalking;
    } else {
      sprite_index = sprDravelSignIdle;
    }
    // bounce_timer is reset on leaving, not at the end of the text, so the bounce plays once per
    // talk.
    if (bounce_timer <= bounce_length) {
      draw_scale = scrMirvoEaseOutElastic(bounce_timer, 0.7, 1, bounce_length);
      bounce_timer += 1;
    }
  } else {
    sprite_index = sprDravelSignIdle;
  }
}

void objDravelSign::ev_draw() {
  draw_sprite_ext(sprite_index, image_index, x, draw_y, draw_scale, draw_scale, image_angle, image_blend, image_alpha);
  if (!truth(talking) && truth(player_is_near)) draw_sprite(sprDravelSignArrow, 0, x, draw_y - 24);
  draw_set_font(static_cast<int>(text_font));
  draw_set_halign(fa_center);
  draw_set_valign(fa_top);
  // The block grows upward: its bottom stays a line above the sign.
  const double top = y - string_height("E") - string_height_ext(displayed_text, text_sep, text_width);
  draw_set_colour(0);
  draw_text_ext(x + 2, top + 2, displayed_text, text_sep, text_width);
  draw_set_colour(static_cast<int>(text_color));
  draw_text_ext(x, top, displayed_text, text_sep, text_width);
}

QLMR_REGISTER(objDravelSign, d.sprite = sprDravelSignIdle; d.depth = 0;);

void objDravelArrow::ev_step() {
  t += 1;
  y = ystart + 5 * std::sin(t / 50 * 2 * M_PI);
}

QLMR_REGISTER(objDravelArrow, d.sprite = sprDravelArrow; d.depth = 0;);
