// The opening screens: the menu backdrop, the volume check and the intro with its
// two kinds of credit card.
#include <algorithm>
#include <cctype>
#include <cmath>

#include "assets/ids/frame.h"
#include "assets/ids/menus.h"
#include "assets/ids/stageflow.h"
#include "assets/rooms.h"
#include "frame/globals.h"
#include "frame/scripts.h"
#include "hub/menus/menu_common.h"
#include "hub/menus/menus.h"
#include "stageflow/stage.h"

using namespace engine;
using menus::button_name;
using menus::snd;

namespace {
// Body and outline colours serve the volume check and both credit screens; the header colour is
// used by the credit screens alone.
const int kBodyCol = make_colour_rgb(223, 224, 232);
const int kHeaderCol = make_colour_rgb(240, 181, 65);
const int kOutlineCol = make_colour_rgb(20, 24, 46);

}  // namespace

// ---- Menu background ----------------------------------------------------------------------------

void objMirvoMenuBG::ev_create() {
  pause_BG_col1 = make_colour_rgb(90, 184, 206);
  pause_BG_col2 = make_colour_rgb(156, 42, 112);
  dark_alpha = 0.4;
  current_color = delayed_color = pause_BG_col1;
  // Measured in degrees of the colour wave, not in steps. At 0.5 degrees a step the lower colour
  // trails the upper one by 80 steps.
  delay_amount = 40;
  color_timer = 0;
  color_timer_spd = 0.5;
  BG_x = BG_y = 0;
  scroll_hspd = scroll_vspd = 0.5;
  BG_grid_size = 20;
  BG_chunk_size = sprite_get_width(sprMirvoMenuBGBlob);
}

// Both colours ride the absolute value of a sine, so they swing from the first colour to the
// second and back in 180 degrees, which is 360 steps at the speed set above. The scroll offsets
// grow without a wrap here; ev_draw takes their remainder.
void objMirvoMenuBG::ev_step() {
  BG_x += scroll_hspd;
  BG_y += scroll_vspd;
  color_timer += color_timer_spd;
  int c1 = static_cast<int>(pause_BG_col1), c2 = static_cast<int>(pause_BG_col2);
  current_color = merge_colour(c1, c2, std::fabs(dsin(color_timer)));
  delayed_color = merge_colour(c1, c2, std::fabs(dsin(color_timer - delay_amount)));
}

// The order of the layers matters: the gradient comes first, then black at 0.4 to dim it, then the
// blobs. Because the blobs are added after the dimming, they keep their full glow.
void objMirvoMenuBG::ev_draw() {
  int top = static_cast<int>(current_color), bottom = static_cast<int>(delayed_color);
  // The first two colours belong to the upper corners and the last two to the lower ones, which
  // gives a vertical gradient. Starting at -1 covers the room's edge pixels.
  draw_rectangle_colour(-1, -1, room_width, room_height, top, top, bottom, bottom, false);
  draw_set_colour(c_black);
  draw_set_alpha(dark_alpha);
  draw_rectangle(-1, -1, room_width, room_height, false);
  draw_set_alpha(1);
  // Blobs swell and glow in bands along x + y; only the scroll's remainder moves the grid.
  int n = static_cast<int>(BG_grid_size);
  // Asked once for the whole grid. When it is false the loops still run and set the blend modes,
  // and only the blob maths and drawing are skipped.
  const bool shows = draw_shows();
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < n; ++j) {
      draw_set_blend_mode(bm_add);
      if (shows) {
        // The i - 1 starts the grid one chunk outside the room, so no gap opens at the left as the
        // remainder grows. When the remainder wraps to 0, cell i + 1 takes over the place cell i
        // had reached, and as the phase below depends on position and not on the index, the jump
        // can't be seen.
        double bx = std::fmod(BG_x, BG_chunk_size) + BG_chunk_size * (i - 1);
        double by = std::fmod(BG_y, BG_chunk_size) + BG_chunk_size * (j - 1);
        double w = (bx + by) / 5 - 5 * color_timer;
        // Scale runs from 0.4 to 1 and alpha from 0 to 0.08. At w = 90 a blob has scale 1 and
        // alpha 0.08, at w = 0 it has scale 0.7 and is invisible, and at w = 270 it has scale 0.4
        // and alpha 0.08 again.
        double scale = 0.7 + 0.3 * dsin(w), a = std::fabs(0.08 * dsin(w));
        draw_sprite_ext(sprMirvoMenuBGBlob, 0, bx, by, scale, scale, 0, top, a);
      }
      draw_set_blend_mode(bm_normal);
    }
  }
}

// A large depth is drawn early, so the backdrop stays behind the menus at depth 0.
QLMR_REGISTER(objMirvoMenuBG, d.depth = 100000; d.visible = true;);

// ---- Volume check -----------------------------------------------------------------------------

void objMirvoVolumeChecker::ev_create() {
  // There is no return after the jump, so the fields below are still filled in before the room
  // changes.
  if (truth(global.skipGameIntro)) room_goto(rNewTitle);
  overlay_alpha = 1;
  overlay_fade_spd = 0.025;
  flash_alpha = 0;
  flash_colour = make_colour_rgb(156, 42, 112);
  flash_fade = 0.005;
  col1 = make_colour_rgb(90, 184, 206);
  col2 = make_colour_rgb(156, 42, 112);
  col_timer = volume_check = passed = 0;
  tempo_timer = 1;
  tempo = 25;
  // Starts at -1 because a click is counted before it is tested: the first one becomes 0, which is
  // a multiple of 4 and so gets the high note.
  metronome_clicks = -1;
  draw_scale = 1;
  lerp_spd = 0.15;
  second_icon_alpha = 0;
  second_icon_scale = 1;
  text_alpha = text_travel = 0;
  text_max_tavel = 32;
  text_v_pad = 24;
  text_y = room_height - text_v_pad;
  volume_bar_segments = 10;
  volume_bar_alpha = 0;
  // Centres the bar on x = 400. Ten segments of 24 start at 400 - 120 = 280 and end at 520. The
  // width 24 is repeated in ev_draw and has to match.
  volume_bar_x = 400 - 24 * (volume_bar_segments / 2);
  volume_bar_y = 364;
  vol_timer = arrow_wiggle = 0;
  arrow_wiggle_amnt = 16;
  image_blend = col1;
}

// Runs in two states. Until accept is pressed the black overlay lifts and the check can be
// switched on and off; afterwards the passed flag blocks all input and the overlay closes again
// until the room changes. The text, colour and flash fades at the end run in both states.
void objMirvoVolumeChecker::ev_step() {
  // The passed flag lets this happen once, so repeated presses neither save again nor replay the
  // sound. Saving here comes after the volume adjustments, which are ignored from now on.
  if (scrButtonCheckPressed(global.menuAcceptButton) && !truth(passed)) {
    passed = 1;
    scrSaveConfig();
    snd(sndMirvoVolumeCheckConfirm);
  }
  if (truth(passed)) {
    overlay_alpha += overlay_fade_spd;
    volume_bar_alpha = std::max(volume_bar_alpha - 0.05, 0.0);
    // The limit lies above full black on purpose of timing: from 0 the screen is black after 40
    // steps, and the further climb to 1.3 holds it black for about 12 more.
    if (rgt(overlay_alpha, 1.3)) room_goto_next();
  } else {
    overlay_alpha = std::max(overlay_alpha - overlay_fade_spd, 0.0);
    if (scrButtonCheck(global.menuBackButton))
      draw_scale = lerp(draw_scale, 0.8, 0.15);
    else
      draw_scale = lerp(draw_scale, 1, lerp_spd);
    // Toggles on release, while holding the button shrinks the icon towards 0.8. The icon
    // therefore springs back as the check starts or stops.
    if (scrButtonCheckReleased(global.menuBackButton)) volume_check = truth(volume_check) ? 0 : 1;
    if (req(volume_check, 1)) {
      tempo_timer += 1;
      arrow_wiggle = std::fabs(dsin(tempo_timer * 2)) * arrow_wiggle_amnt;
      // The timer rests at 1 while the check is off, so the first click falls 24 steps after it is
      // switched on and the others follow 25 steps apart.
      if (req(std::fmod(tempo_timer, tempo), 0)) {
        metronome_clicks += 1;
        flash_alpha = 0.1;
        // Clicks 0, 4, 8 and so on are high, which gives one high note followed by three low ones.
        // The high note also launches a second icon from the current size of the main one.
        if (req(std::fmod(metronome_clicks, 4), 0)) {
          snd(sndMirvoVolumeCheckHighNote);
          second_icon_alpha = 1;
          second_icon_scale = draw_scale;
        } else {
          snd(sndMirvoVolumeCheckLowNote);
        }
      }
      volume_bar_alpha = std::min(volume_bar_alpha + 0.05, 1.0);
      // Left and right held together cancel to 0, which also resets the repeat timer.
      double dir = double(scrButtonCheck(global.menuRightButton)) - double(scrButtonCheck(global.menuLeftButton));
      // With ten segments one step is 10 points of volume, so each change lights or clears exactly
      // one segment from a multiple of 10.
      double step = 100 / volume_bar_segments * dir;
      if (req(dir, 0)) {
        vol_timer = 0;
      } else {
        vol_timer += 1;
        // The first held step, then every fourth from the sixteenth.
        if (req(vol_timer, 1) || (rgt(vol_timer, 15) && req(std::fmod(vol_timer, 4), 0))) {
          // Kept to compare after the clamp: holding right at 100 changes nothing and so makes no
          // sound.
          double old = global.volumeLevel;
          global.volumeLevel = clamp(global.volumeLevel + step, 0, 100);
          if (rne(global.volumeLevel, old)) snd(sndMirvoMenuAwaitKeybind);
          audio_master_gain(global.volumeLevel / 100);
        }
      }
    } else {
      // Resetting both counters makes the next check begin again with a full wait and a high note.
      tempo_timer = 1;
      metronome_clicks = -1;
      volume_bar_alpha = std::max(volume_bar_alpha - 0.05, 0.0);
    }
  }
  // The hints wait until the overlay has gone completely. On leaving, the overlay rises first in
  // the same step, so they start fading at once. Their travel is not reset, so they fade where
  // they stand.
  if (rle(overlay_alpha, 0)) {
    text_alpha = std::min(text_alpha + 0.05, 1.0);
    text_travel = lerp(text_travel, text_max_tavel, 0.1);
  } else {
    text_alpha = std::max(text_alpha - 0.05, 0.0);
  }
  col_timer += 1;
  image_blend = merge_colour(static_cast<int>(col1), static_cast<int>(col2), std::fabs(dsin(col_timer * 2)));
  // These fades run after the beat has set its values. The flash drops from 0.1 by 0.005 and the
  // second icon from 1 by 0.05, so both are gone after 20 steps, before the next click at 25. In
  // that time the second icon grows by 0.6.
  flash_alpha = std::max(flash_alpha - flash_fade, 0.0);
  second_icon_alpha = std::max(second_icon_alpha - flash_fade * 10, 0.0);
  second_icon_scale = std::min(second_icon_scale + flash_fade * 6, 2.0);
}

void objMirvoVolumeChecker::ev_draw() {
  draw_sprite_ext(sprite_index, 0, x, y, draw_scale, draw_scale, 0, image_blend, image_alpha);
  draw_set_blend_mode(bm_add);
  // Drawn additively over the normal icon, in white, so the icon brightens on each click. The same
  // flash_alpha drives the coloured rectangle further down.
  draw_sprite_ext(sprite_index, 0, x, y, draw_scale, draw_scale, 0, c_white, flash_alpha);
  draw_sprite_ext(sprite_index, 0, x, y, second_icon_scale, second_icon_scale, 0, image_blend, second_icon_alpha);
  draw_set_blend_mode(bm_normal);
  draw_set_font(fLobbySmall24);
  draw_set_alpha(text_alpha);
  scrDrawTextSquareOutline(text_travel, text_y, "Press [" + button_name(global.menuAcceptButton) + "] to continue",
                           kBodyCol, kOutlineCol, 2, 0, 2);
  // Mirrors the first hint: one slides in from the left edge to x = 32, the other from the right
  // edge to 32 short of it.
  scrDrawTextSquareOutline(display_get_gui_width() - text_travel, text_y,
                           "Press [" + button_name(global.menuBackButton) + "] to check volume", kBodyCol,
                           kOutlineCol, 2, 2, 2);
  draw_set_alpha(volume_bar_alpha);
  // Dividing by 10 turns the volume into a count of lit segments, for example 70 into 7. It relies
  // on the bar having ten segments.
  scrMirvoDrawSegmentBar(volume_bar_x, volume_bar_y, 24, volume_bar_segments, engine::round(global.volumeLevel / 10),
                         sprMirvoPauseActiveVolumeBar, sprMirvoPauseInactiveVolumeBar);
  // The x scale of -1 turns the arrow to the left. The wiggle is subtracted here and added for the
  // right arrow, so the two move apart and together.
  draw_sprite_ext(sprMirvoPauseContentArrow, 0, volume_bar_x - 32 - arrow_wiggle, volume_bar_y, -1, 1, 0, c_white,
                  volume_bar_alpha);
  draw_sprite_ext(sprMirvoPauseContentArrow, 0, volume_bar_x + 24 * volume_bar_segments + 16 + arrow_wiggle,
                  volume_bar_y, 1, 1, 0, c_white, volume_bar_alpha);
  scrDrawTextSquareOutline(400, volume_bar_y + 32,
                           truth(global.controllerMode) ? "Use the left/right buttons" : "Use the left/right keys",
                           kBodyCol, kOutlineCol, 2, 1, 0);
  draw_set_colour(static_cast<int>(flash_colour));
  draw_set_alpha(flash_alpha);
  draw_rectangle(-1, -1, room_width, room_height, false);
  // The overlay is drawn last so that it hides the icon, hints and bar during both fades.
  draw_set_colour(c_black);
  draw_set_alpha(overlay_alpha);
  draw_rectangle(-1, -1, room_width, room_height, false);
  draw_set_alpha(1);
}

QLMR_REGISTER(objMirvoVolumeChecker, d.sprite = sprMirvoVolumeTestIcon; d.depth = 0; d.visible = true;);

// ---- Makers' handles ----------------------------------------------------------------------------

// The stage makers as the screen lists them, in its order and spelling (the
// stage table's maker column is written for the doors and may differ).
std::vector<std::string> menuStageMakerHandles() {
  // The number of entries sets the timing of the makers' screen: 42 names at 3 steps each plus 120
  // give 246 steps. Started at step 440, it begins to fade near step 686, shortly before the
  // intro's white fade at 701. Each added name moves that 3 steps later.
  return {"Bunto-Ke",   "OsvikDrumpil", "elbRom",     "Melbe",      "FizzyTovo", "Kuvo",
          "Tallimor",   "Tavlo",        "Bexlin Quibwave", "Teku Beku", "kebbovi", "Tibbo",
          "Fenkorvy",   "Dulvanox",     "Durbyno",    "BedoZ",      "BevuDrom",  "DAVOK",
          "RuvoPibbly", "Hovlan Ebsa Plays", "jesk", "Duvoranka",  "DuuD",      "Tulmo",
          "vopp",       "gubbs",        "doxenulvio", "GeskLuKest", "Wimbola",   "Mabbock",
          "Wexamond",   "LintCup",      "NulDrap",    "trelk",      "Brumolty",  "Dravil",
          "Grib",       "Jurm",         "Mirvondel",  "Pulko",      "tevra plim", "tobb_varle"};
}

// ---- Intro sequence ---------------------------------------------------------------------------

namespace {
// The credit cards, each made at its step.
struct Card {
  double step, y, active_time;  // active_time -1: the card's own
  const char* header;
  std::vector<const char*> names;
};
// The steps are fitted to the card's life of 1 + active_time + 20 steps. The first card lasts 141
// steps from 40 and the second 121 from 60, so both end near 181. The third, from 200, ends near
// 321 as the fourth appears, and that one ends near 441 as the makers' screen starts.
const Card kCards[] = {
    {40, 200, 120, "Contest Origanizer:", {"Dulvanox"}},
    {60, 400, -1, "Game UI & Hub Designer:", {"Mirvondel"}},
    {200, 200, -1, "Judge Team:", {"Pemri", "Dulvanox", "Wexamond", "Quoxel", "Durbyno", "Jurm"}},
    {320, 220, -1, "Difficulty Balance:", {"Fenkorvy", "Dulvanox", "Wexamond", "Mirvondel", "Jurm"}},
};
// The steps are compared with the intro's timer; the last value is a track position in seconds.
constexpr double kMakersStep = 440, kTitleStep = 821, kSkipMusicPosition = 16.421;
}  // namespace

void objMirvoMenuIntroSequence::ev_create() {
  timer = 0;
  overlay_alpha = 1;
  overlay_fading_spd = 0.05;
  overlay_color = c_black;
  letter_alpha = 0;
  letter_color = c_black;
  letter_index = 0;
  letter_lerp_spd = 0.35;
  // Five letter chunks. All the letter arrays need five entries, because the step and draw loops
  // index them up to 4.
  letter_active.assign(5, 0);
  letter_x = {180, 290, 400, 512, 614};
  letter_y = {290, 290, 290, 290, 300};
  // The first four chunks start as tall lines with no width and the fifth as a wide line with no
  // height. All are eased to a scale of 1 once active.
  letter_xscale = {0, 0, 0, 0, 20};
  letter_yscale = {12, 12, 12, 12, 0};
}

// One timer drives the whole intro: black lifts, the cards appear, the screen turns white, the
// logo's chunks snap in, and the next room follows. Events compared with an exact step happen
// once, because the timer rises by exactly 1.
void objMirvoMenuIntroSequence::ev_step() {
  if (scrButtonCheckPressed(global.skipButton)) {
    // Moves the music ahead to match the skipped part. The rest of the step still runs after the
    // room change is requested.
    audio_sound_set_track_position(global.currentMusic, kSkipMusicPosition);
    room_goto_next();
  }
  timer += 1;
  // Black holds for ten steps, then clears in 20, so the screen is open by step 30, before the
  // first card at 40.
  if (rgt(timer, 10) && rlt(timer, 100)) overlay_alpha = std::max(overlay_alpha - overlay_fading_spd, 0.0);
  for (const Card& c : kCards) {
    if (!req(timer, c.step)) continue;
    // The card's ev_create runs inside this call and sets its defaults, including the ten name
    // slots. The overrides must come afterwards, or they would be wiped.
    auto* card = instance_create<objMirvoMenuFeaturedCreators>(room_width / 2, c.y);
    if (c.active_time >= 0) card->active_time = c.active_time;
    card->header_text = c.header;
    // Names beyond the card's ten slots are dropped without notice.
    for (size_t i = 0; i < c.names.size() && i < card->name_text.size(); ++i) card->name_text[i] = c.names[i];
  }
  if (req(timer, kMakersStep)) instance_create<objMirvoMenuAllContribitors>(room_width / 2, 80);
  if (rgt(timer, 700) && rlt(timer, 740)) {
    // The overlay is at alpha 0 when this first runs, so changing it from black to white is not
    // visible.
    overlay_color = c_white;
    overlay_alpha = std::min(overlay_alpha + 0.025, 1.0);
  }
  // Activates the chunks at steps 755, 762, 769, 776 and 783. The index test keeps the array
  // access within its five entries.
  if (rgt(timer, 748) && req(std::fmod(timer - 748, 7), 0) && rlt(letter_index, 5)) {
    letter_active[static_cast<size_t>(letter_index)] = 1;
    letter_index += 1;
    letter_alpha = 1;
  }
  for (size_t i = 0; i < 5; ++i) {
    if (!truth(letter_active[i])) continue;
    letter_xscale[i] = lerp(letter_xscale[i], 1, letter_lerp_spd);
    letter_yscale[i] = lerp(letter_yscale[i], 1, letter_lerp_spd);
  }
  // One alpha is shared by all the chunks. It falls below 0 around step 817, just before the title
  // step, leaving plain white.
  if (rgt(timer, 800)) letter_alpha -= 0.06;
  if (req(timer, kTitleStep)) room_goto_next();
}

void objMirvoMenuIntroSequence::ev_draw() {
  draw_set_alpha(overlay_alpha);
  draw_set_colour(static_cast<int>(overlay_color));
  draw_rectangle(-1, -1, room_width, room_height, false);
  draw_set_alpha(1);
  for (size_t i = 0; i < 5; ++i) {
    if (!truth(letter_active[i])) continue;
    // A chunk still stretched into a line shows only faintly, so its snap into
    // shape reads as a flash on the white, not as black bars.
    double xs = std::fabs(letter_xscale[i]), ys = std::fabs(letter_yscale[i]);
    // The shape is 1 for an even scale and near 0 for a line. In its first step a tall chunk goes
    // to 0.35 by 8.15, so the shape is about 0.04 and its square about 0.002. The test avoids
    // dividing by zero when both scales are 0.
    double shape = std::max(xs, ys) > 0 ? std::min(xs, ys) / std::max(xs, ys) : 0;
    draw_sprite_ext(sprMirvoLogoChunk, static_cast<double>(i), letter_x[i], letter_y[i], letter_xscale[i],
                    letter_yscale[i], 0, static_cast<int>(letter_color), letter_alpha * shape * shape);
  }
}

// The negative depth puts the overlay and logo in front of the credit screens at depth 0, so the
// white covers them.
QLMR_REGISTER(objMirvoMenuIntroSequence, d.depth = -1000; d.visible = true;);

// ---- Featured-creators card -------------------------------------------------------------------

void objMirvoMenuFeaturedCreators::ev_create() {
  time_until_active = 1;
  active_time = 100;
  header_text.clear();
  max_names = 10;
  name_text.assign(10, "");
  timer = alpha = 0;
  header_col = kHeaderCol;
  name_col = kBodyCol;
  outline_col = kOutlineCol;
  header_font = name_font = fMenuLobby18;
  text_sep = 16;
  name_sep = 4;
  travel_amnt = 48;
  sep_amnt = 0;
  fade_time = 20;
}

// With the defaults the card fades in from step 1, holds, fades out from step 101 and is destroyed
// at 121. During the hold nothing is written, so alpha and travel keep the last values of the fade
// in.
void objMirvoMenuFeaturedCreators::ev_step() {
  timer += 1;
  double end = time_until_active + active_time;
  if (rlt(timer, end)) {
    if (rle(time_until_active, timer) && rlt(timer, time_until_active + fade_time)) {
      double t = timer - time_until_active;
      alpha = scrMirvoEaseOutSine(t, 0, 1, fade_time);
      travel_amnt = scrMirvoEaseOutSine(t, 48, 0, fade_time);
    }
  } else if (rlt(timer, end + fade_time)) {
    double t = timer - end;
    alpha = scrMirvoEaseInSine(t, 1, 0, fade_time);
    // Going on from 0 to -48 keeps header and names moving the way they came in, instead of
    // turning back.
    travel_amnt = scrMirvoEaseInSine(t, 0, -48, fade_time);
  } else {
    instance_destroy();
  }
}

void objMirvoMenuFeaturedCreators::ev_draw() {
  // The header subtracts this offset and the names add it, so they enter from opposite sides and
  // cross at x.
  double off = sep_amnt + travel_amnt;
  draw_set_alpha(alpha);
  draw_set_font(header_font);
  scrDrawTextSquareOutline(x - off, y, header_text, static_cast<int>(header_col), static_cast<int>(outline_col), 3,
                           1, 2);
  draw_set_font(name_font);
  // Measured after the name font is set, since string_height uses the current font.
  double pitch = string_height("M") + name_sep;
  for (int i = 0; i < static_cast<int>(max_names) && i < static_cast<int>(name_text.size()); ++i)
    if (!name_text[i].empty())
      scrDrawTextSquareOutline(x + off, y + text_sep + i * pitch, name_text[i], static_cast<int>(name_col),
                               static_cast<int>(outline_col), 3, 1, 0);
  draw_set_alpha(1);
}

QLMR_REGISTER(objMirvoMenuFeaturedCreators, d.depth = 0; d.visible = true;);

// ---- All-contributors screen --------------------------------------------------------------------

void objMirvoMenuAllContribitors::ev_create() {
  // The instance owns this list and has to free it, which ev_destroy does.
  name = ds_list_create();
  for (const auto& h : menuStageMakerHandles()) ds_list_add(name, h);
  timer = 0;
  header_name = "Stage Makers:";
  alpha = 1;
  header_alpha = 0;
  delay_between_names = 3;
  dev_amnt = ds_list_size(name);
  time_alive = dev_amnt * delay_between_names + 120;
  header_col = kHeaderCol;
  name_col = kBodyCol;
  outline_col = kOutlineCol;
  header_font = fMenuLobby18;
  name_font = fMenuLobby6;
  name_x_start = 128;
  name_y_start = y + 16;
  names_per_row = 4;
  // Spacing for four columns. In a room 800 wide it is (800 - 64) / 4 = 184, which puts the
  // columns at 128, 312, 496 and 680.
  name_h_sep = (room_width - name_x_start / 2) / names_per_row;
  name_v_sep = 45;
  lerp_spd = 0.1;
  current_name_index = 0;
  size_t n = static_cast<size_t>(dev_amnt);
  // Three parallel arrays, one entry per name, in the order of the list.
  name_revealed.assign(n, 0);
  name_travel.assign(n, 32);
  name_alpha.assign(n, 0);
}

void objMirvoMenuAllContribitors::ev_destroy() { ds_list_destroy(name); }

// Destroying the instance here brings ev_destroy into play, so the list is also freed when the
// room changes while the names are still showing.
void objMirvoMenuAllContribitors::ev_room_end() { instance_destroy(); }

void objMirvoMenuAllContribitors::ev_step() {
  timer += 1;
  if (rlt(timer, time_alive)) {
    header_alpha = std::min(header_alpha + 0.1, 1.0);
    // Names appear in list order at steps 3, 6, 9 and so on. The index test stops the writes after
    // the last one.
    if (rlt(current_name_index, dev_amnt) && req(std::fmod(timer, delay_between_names), 0)) {
      name_revealed[static_cast<size_t>(current_name_index)] = 1;
      current_name_index += 1;
    }
    for (size_t i = 0; i < name_revealed.size(); ++i) {
      if (!truth(name_revealed[i])) continue;
      name_travel[i] = lerp(name_travel[i], 0, lerp_spd);
      name_alpha[i] = lerp(name_alpha[i], 1, lerp_spd);
    }
  } else {
    alpha -= 0.05;
    if (rle(alpha, 0)) instance_destroy();
  }
}

void objMirvoMenuAllContribitors::ev_draw() {
  draw_set_alpha(header_alpha * alpha);
  draw_set_font(header_font);
  scrDrawTextSquareOutline(x, y, header_name, static_cast<int>(header_col), static_cast<int>(outline_col), 3, 1, 2);
  double row = 0;
  int per_row = static_cast<int>(names_per_row);
  for (int i = 0; i < static_cast<int>(name_revealed.size()); ++i) {
    if (!truth(name_revealed[static_cast<size_t>(i)])) continue;
    draw_set_alpha(alpha * name_alpha[static_cast<size_t>(i)]);
    // Counting rows this way works because names are revealed in order, so no first name of a row
    // is skipped before a later one is drawn.
    if (i % per_row == 0 && i != 0) row += name_v_sep;
    Value v = ds_list_find_value(name, i);
    draw_set_font(name_font);
    scrDrawTextSquareOutline(name_x_start + (i % per_row) * name_h_sep - name_travel[static_cast<size_t>(i)],
                             name_y_start + row, v.is_string() ? v.str() : std::string(),
                             static_cast<int>(name_col), static_cast<int>(outline_col), 2, 1, 0);
  }
  draw_set_alpha(1);
}

QLMR_REGISTER(objMirvoMenuAllContribitors, d.depth = 0; d.visible = true;);
