// The pause menu's drawing on the GUI layer, and each page's draw script.
#include <cmath>

#include "assets/ids/frame.h"
#include "frame/globals.h"
#include "frame/links.h"
#include "frame/objWorld.h"
#include "frame/scripts.h"

using namespace engine;

namespace {
// Every page's draw script gets this pair as its text and outline colours. The selected top row
// entry is drawn in kLight as well.
constexpr int kLight = 15261919, kDark = 3020820;

// A missing grid or a cell that holds no text both give an empty string, which the caller takes as
// a sign to draw nothing.
std::string grid_text(double col, double row) {
  if (!ds_grid_exists(global.stageData)) return "";
  Value v = ds_grid_get(global.stageData, col, row);
  return v.is_string() ? v.str() : std::string();
}

// Opacity of a list row at y: full inside the band, fading over the threshold space beyond it.
double row_alpha(const objWorld& w, double y, bool fade_bottom) {
  // The space is the divisor, so it must not be zero. With an upper threshold of 200 and a space
  // of 40, y = 200 gives 1, y = 180 gives 0.5 and y = 160 or less gives 0.
  double a = clamp((y + w.pause_options_threshold_space - w.pause_options_upper_threshold) /
                       w.pause_options_threshold_space, 0, 1);
  // The bottom edge mirrors the top: 1 at the bottom threshold, 0 one threshold space below it.
  // The two factors multiply, so a row must clear both edges to be fully opaque.
  if (fade_bottom)
    a *= clamp((w.pause_options_bottom_threshold + w.pause_options_threshold_space - y) /
                   w.pause_options_threshold_space, 0, 1);
  return a;
}
}  // namespace

// Paints the whole menu from back to front, so the order of the blocks decides what covers what:
// background, title, hints, pages, bars, the rows on the bars, then the covers.
void objWorld::draw_pause_menu() {
  // While this returns early the page scripts are not reached either, so the cursor resets and
  // animation steps inside them wait as well.
  if (!rgt(pause_anim_progress, 0)) return;
  double W = display_get_gui_width(), H = display_get_gui_height();
  draw_clear(0);
  if (surface_exists(global.pauseSurf)) {
    double n = pause_surf_blur_intensity;
    // The frame under the menu stands still, so its blur (n * n full-screen layers) is
    // painted once for each intensity and copied after.
    draw_kept(n, {global.pauseSurf}, [&] {
      draw_clear(0);
      // The layers build up over black. With n = 3, nine copies at offsets 0 to 2 are laid down at
      // opacity 1/3, which leaves about 3% of the black. With n = 0 the loops never run, so 1 / n
      // is not evaluated and the result stays black.
      for (int i = 0; rlt(i, n); ++i)
        for (int j = 0; rlt(j, n); ++j) draw_surface_ext(global.pauseSurf, i, j, 1, 1, 0, -1, 1 / n);
    });
  }
  int bgcol = static_cast<int>(pause_BG_col);
  draw_sprite_tiled_ext(sprMirvoPauseUIBG, 0, pause_BG_x, pause_BG_y, 1, 1, bgcol, pause_BG_alpha);
  // The second layer uses the negated offsets, so the two patterns drift in opposite directions.
  draw_sprite_tiled_ext(sprMirvoPauseUIBG, 1, -pause_BG_x, -pause_BG_y, 1, 1, bgcol, pause_BG_alpha);
  draw_sprite_ext(sprMirvoPause, 0, pause_sprite_x, pause_sprite_y, 1, 1, 0, -1, pause_sprite_alpha);
  // Stage title, maker and secrets.
  std::string title, maker;
  // Stage 42 gets no title or maker: both strings stay empty and their lines are skipped below.
  // For other stages the stage number is the grid row, with the title in column 0 and the maker in
  // column 1.
  if (rne(global.stage, 42)) {
    title = grid_text(0, global.stage);
    maker = grid_text(1, global.stage);
  }
  // This opacity holds for the title, the maker and the secrets count. The secrets icon reads it
  // back through draw_get_alpha, so it fades along with them.
  draw_set_alpha(pause_sprite_alpha);
  draw_set_font(fMenuLobby12);
  if (!title.empty()) scrDrawTextSquareOutline(pause_sprite_x, pause_sprite_y + 80, title, kLight, kDark, 2, 1, 0);
  draw_set_font(fLobbySmall24);
  if (!maker.empty())
    scrDrawTextSquareOutline(pause_sprite_x, pause_sprite_y + 112, "By: " + maker, kLight, kDark, 2, 1, 0);
  if (rgt(pause_stage_total_secrets, 0)) {
    // The icon is looked up by name, and a negative result leaves out only the icon; the count is
    // still drawn.
    int icons = frameAsset("sprMirvoStageClearIcons");
    if (icons >= 0)
      draw_sprite_ext(icons, 2, pause_sprite_x - 22, pause_sprite_y + 160, 1, 1, 0, 16777215, draw_get_alpha());
    std::string t = string(pause_stage_secrets_found) + "/" + string(pause_stage_total_secrets);
    scrDrawTextSquareOutline(pause_sprite_x + 15, pause_sprite_y + 144, t, kLight, kDark, 2, 1, 0);
  }
  // Navigation hints.
  bool pad = truth(global.controllerMode);
  // A binding holds its keyboard key at index 0 and its controller button at index 1.
  auto name = [pad](const Binding& b) { return pad ? scrGetControllerBind(b[1]) : scrGetKeybind(b[0]); };
  draw_set_font(fLobbySmall24);
  draw_set_alpha(pause_navigation_text_alpha);
  // The two hints mirror each other, so one travel value slides both in from the sides. With W =
  // 800 and a travel of 64 they stand at 32 and 768.
  scrDrawTextSquareOutline(pause_navigation_text_travel - 32, pause_navigation_text_y,
                           "Press [" + name(global.menuAcceptButton) + "] to select", kLight, kDark, 2, 0, 2);
  scrDrawTextSquareOutline(W - pause_navigation_text_travel + 32, pause_navigation_text_y,
                           "Press [" + name(global.menuBackButton) + "] to go back", kLight, kDark, 2, 2, 2);
  // Pages.
  draw_set_alpha(1);
  // All pages are called each time, and each returns at once unless its own opacity is above 0.
  // Two pages can therefore overlap while one fades into the other. A page that draws sets the
  // opacity back to 1 for the next.
  scrPauseCosmeticsDraw(kLight, kDark);
  scrPauseOptionsDraw(kLight, kDark);
  scrPauseKeyboardDraw(kLight, kDark);
  scrPauseControllerDraw(kLight, kDark);
  scrPauseExitDraw(kLight, kDark);
  scrPauseExitHubDraw(kLight, kDark);
  // Bars.
  int segs = static_cast<int>(engine::round(W / pause_bar_length));
  // Both bars move on pause_bar_y. At minus the bar height, the top bar ends at 0 and the bottom
  // one starts at H, both just out of view. The top row and the statistics add the same value to
  // ride along.
  double bottom_y = H - pause_bar_y - pause_bar_height;
  // The bottom bar's source window moves left as the top bar's moves right, so the two patterns
  // run against each other.
  double bottom_left = pause_bar_length - pause_bar_render_x;
  for (int i = 0; i < segs; ++i) {
    // The pieces are pause_bar_length wide but step by 32, so they join without gap or overlap
    // while that length is 32.
    double x = 32 * i;
    draw_sprite_part(sprMirvoPauseUITopBar, 0, pause_bar_render_x, 0, pause_bar_length, pause_bar_height, x,
                     pause_bar_y);
    draw_sprite_part(sprMirvoPauseUIBottomBar, 0, bottom_left, 0, pause_bar_length, pause_bar_height, x, bottom_y);
  }
  // Top row.
  double M = 96, S = (W - 2 * M) / 3, row_y = 56 + pause_bar_y;
  draw_set_font(fMenuLobby12);
  draw_set_halign(fa_center);
  draw_set_valign(fa_middle);
  for (int i = 0; i < 4; ++i) {
    // With W = 800, S is about 202.7 and the four entries are centred at 96, 292.7, 489.3 and 686.
    double x = M + (S - 6) * i;
    // The width is measured in the current font, so the font must be set before this loop. Half of
    // it plus 20 keeps the arrows clear of the text, and the arrow move pushes both outwards
    // equally.
    double hw = string_width(pause_top_option_text[i]) / 2 + 20;
    double lx = x - (hw + pause_top_option_arrow_move), rx = x + (hw + pause_top_option_arrow_move);
    if (rne(i, pause_top_option_num)) {
      draw_set_colour(bgcol);
      draw_text(x, row_y, pause_top_option_text[i]);
    } else {
      draw_set_colour(kLight);
      draw_text_transformed(x, row_y, pause_top_option_text[i], pause_top_option_text_scale,
                            pause_top_option_text_scale, pause_top_option_text_angle);
      // The arrows show only until an entry has been chosen. The first entry has no neighbour on
      // its left and the last none on its right, so those arrows are left out.
      if (!truth(pause_top_option_selected)) {
        if (i != 0) draw_sprite(sprMirvoPauseTopOptionArrow, 0, lx, row_y);
        if (i != 3) draw_sprite(sprMirvoPauseTopOptionArrow, 1, rx, row_y);
      }
    }
  }
  // Statistics row.
  double sy = H - 32 - pause_bar_y;
  draw_set_font(fMenuLobby12);
  draw_set_halign(fa_left);
  draw_set_valign(fa_bottom);
  draw_set_colour(bgcol);
  std::string t = "Time: " + formatTime(global.time);
  draw_text(32, sy, t);
  // The deaths follow the measured time text: 32 for the margin and 32 for the gap. A time text
  // 100 wide ends at 132, and the deaths start at 164.
  draw_text(string_width(t) + 64, sy, "Deaths: " + string(global.death));
  // One signed value drives two groups in the same corner: above 0 it shows the counts, below 0
  // the stars and crown. At 0.6, a1 is 0.6 and a2 is 0; at -0.6 they swap, so the groups never
  // show together.
  double a1 = max(pause_right_stats_alpha, 0);
  draw_set_alpha(a1);
  draw_set_halign(fa_right);
  std::string s1 = ": " + string(global.totalSecretsFound) + "/" + string(global.secretItemTotal);
  // This group is laid out from the right edge inwards. With W = 800 and s1 60 wide, the text
  // spans 708 to 768, its icon stands at 688 and the next text ends at 640.
  double x1 = W - string_width(s1) - 52;
  draw_text(W - 32, sy, s1);
  draw_sprite_ext(sprMirvoPauseSecretIcon, 0, x1, sy, 1, 1, 0, bgcol, a1);
  std::string s2 = ": " + string(global.totalStagesCleared) + "/" + string(global.totalNumberOfStages);
  draw_text(x1 - 48, sy, s2);
  draw_sprite_ext(sprMirvoPauseClearedStageIcon, 0, x1 - string_width(s2) - 64, sy, 1, 1, 0, bgcol, a1);
  double a2 = max(-pause_right_stats_alpha, 0);
  _star_pad = 36;
  // Stars run from right to left, the found ones first. With 2 of 5 found and W = 800, full stars
  // stand at 764 and 728, empty ones at 692, 656 and 620.
  for (int i = 0; rlt(i, global.totalNumberOfCrystalStars); ++i) {
    int spr = rlt(i, global.totalCrystalStarsFound) ? sprMirvoMenuSaveStar : sprMirvoEmptyStar;
    draw_sprite_ext(spr, 0, W - 36 * (i + 1), H - 42 - pause_bar_y, 1, 1, 0, bgcol, a2);
  }
  // The crown stands 1.4 steps beyond the last star, about 50 pixels to its left, and shares the
  // stars' opacity.
  if (truth(global.gameClear))
    draw_sprite_ext(sprMirvoMenuSaveJustCrown, 0, W - 36 * (global.totalNumberOfCrystalStars + 1.4),
                    H - 42 - pause_bar_y, 1, 1, 0, bgcol, a2);
  // Covers.
  draw_set_alpha(1);
  // These hide whatever was drawn beyond the left and right edges, so they come after everything
  // else. The black set here also colours the fade below.
  draw_set_colour(0);
  draw_rectangle(-5000, -5000, -1, 5000, false);
  draw_rectangle(W, -5000, 5000, 5000, false);
  // Unseen until the exit's fade starts: a clear full-screen pass changes no pixel.
  if (pause_black_overlay_alpha > 0) {
    draw_set_alpha(pause_black_overlay_alpha);
    draw_rectangle(-1, -1, W, H, false);
  }
  // Only the opacity is put back. The black colour, the last font and the right and bottom
  // alignment stay set, so later drawing must choose its own.
  draw_set_alpha(1);
}

// ---- Cosmetics page --------------------------------------------------------------------------------

void objWorld::scrPauseCosmeticsDraw(int text_col, int outline_col) {
  double s = pause_cosmetic_slot_cursor_scale, a = pause_cosmetics_alpha;
  // Returning before the counters advance freezes the page's animations while it is hidden.
  if (!rgt(a, 0)) return;
  // The animations advance here, in the drawing, so their speed follows how often the page is
  // drawn. A second call in the same frame would double it.
  pause_cosmetic_slot_cursor_index += pause_cosmetic_slot_cursor_index_spd;
  pause_cosmetic_image_index += pause_cosmetic_image_index_spd;
  draw_set_alpha(pause_cosmetics_alpha);
  draw_set_font(fMenuLobby12);
  int H = static_cast<int>(global.totalNumberOfHats), P = static_cast<int>(global.totalNumberOfPets);
  double per = pause_cosmetic_tiles_per_line, sep = pause_cosmetic_slot_sep;
  // The loop runs one past the last hat: slot H is the choice of no hat, which currentPlayerHat
  // holds as -1.
  for (int h = 0; h <= H; ++h) {
    double x = pause_cosmetic_x + std::fmod(h, per) * sep, y = pause_cosmetic_hat_y + std::floor(h / per) * sep;
    if (h == 0) scrDrawTextSquareOutline(x, y - 32, "Hat Collection", text_col, outline_col, 2, 0, 2);
    draw_sprite(sprMirvoPauseCosmeticSlot, req(h, global.currentPlayerHat) ? 2 : 0, x, y);
    if (h < H) {
      if (truth(global.playerHat[h]))
        draw_sprite_ext(static_cast<int>(scrGetCosmeticHatSprite(h)), std::floor(pause_cosmetic_image_index), x, y + 12,
                        2, 2, 0, -1, a);
      else
        draw_sprite(sprMirvoPauseCosmeticSlot, 3, x, y);
    } else {
      // The slot number H never equals -1, so the base drawn above is the plain one; the selected
      // look is laid over it here.
      if (req(global.currentPlayerHat, -1)) draw_sprite(sprMirvoPauseCosmeticSlot, 2, x, y);
      draw_sprite(sprMirvoPauseCosmeticSlot, 4, x, y);
    }
    if (req(h, pause_cosmetic_index))
      draw_sprite_ext(sprMirvoPauseCosmeticSlotCursor, std::floor(pause_cosmetic_slot_cursor_index), x, y, s, s, 0, -1, a);
  }
  for (int q = 0; q <= P; ++q) {
    double x = pause_cosmetic_x + std::fmod(q, per) * sep, y = pause_cosmetic_pet_y + std::floor(q / per) * sep;
    if (q == 0) scrDrawTextSquareOutline(x, y - 32, "Pet Collection", text_col, outline_col, 2, 0, 2);
    draw_sprite(sprMirvoPauseCosmeticSlot, req(q, global.currentPlayerPet) ? 2 : 1, x, y);
    if (q < P) {
      if (truth(global.playerPet[q]))
        draw_sprite_ext(static_cast<int>(scrGetCosmeticPetSprite(q)), std::floor(pause_cosmetic_image_index), x, y, 2, 2,
                        0, -1, a);
      else
        draw_sprite(sprMirvoPauseCosmeticSlot, 3, x, y);
    } else {
      if (req(global.currentPlayerPet, -1)) draw_sprite(sprMirvoPauseCosmeticSlot, 2, x, y);
      draw_sprite(sprMirvoPauseCosmeticSlot, 4, x, y);
    }
    // One cursor index runs through both collections. With 10 hats, 0 to 9 are the hats, 10 is no
    // hat and the first pet is 11, hence the offset of H + 1.
    if (req(q + H + 1, pause_cosmetic_index))
      draw_sprite_ext(sprMirvoPauseCosmeticSlotCursor, std::floor(pause_cosmetic_slot_cursor_index), x, y, s, s, 0, -1, a);
  }
  // Preview of the Kid wearing the choice, six times the size, mirrored.
  double k = 6, t = pause_cosmetic_image_index, X = pause_cosmetic_kid_x, Y = pause_cosmetic_kid_y;
  double kf = std::fmod(t, 4);
  // The idle cycle has four frames. On frame 1 the hat drops by k, one sprite pixel at this scale,
  // to follow the Kid's head.
  double hat_y = std::floor(kf) == 1 ? Y + k : Y;
  int hat = static_cast<int>(scrGetCosmeticHatSprite(global.currentPlayerHat));
  // The pet floats 96 to the side and 72 above the Kid, swinging 24 up and down. dsin takes
  // degrees, so one swing lasts 36 units of t.
  double pet_x = X + 16 * k, pet_y = Y - 12 * k + dsin(t * 10) * 4 * k;
  int pet = static_cast<int>(scrGetCosmeticPetSprite(global.currentPlayerPet));
  // The pet, the Kid and the hat are drawn in this order so that the hat lies over the Kid. A
  // sprite of -1 means nothing is worn, and that piece is skipped.
  if (pet != -1) draw_sprite_ext(pet, std::floor(t), pet_x, pet_y, -k, k, 0, -1, a);
  int kid = frameAsset("sprPlayerIdle");
  if (kid >= 0) draw_sprite_ext(kid, std::floor(kf), X, Y, -k, k, 0, -1, a);
  if (hat != -1) draw_sprite_ext(hat, std::floor(t), X, hat_y, -k, k, 0, -1, a);
  draw_set_alpha(1);
}

// ---- Options page ------------------------------------------------------------------------------------

void objWorld::scrPauseOptionsDraw(int text_col, int outline_col) {
  if (!rgt(pause_options_alpha, 0)) return;
  draw_set_font(fMenuLobby12);
  int rows = static_cast<int>(pause_options_max_index);
  // The second bound keeps the loop inside the label list when the row count is larger.
  for (int i = 0; i < rows && i < static_cast<int>(pause_options.size()); ++i) {
    double y = pause_options_target_y + i * pause_options_seperation;
    // The list's rows fade only at the top. The ninth row, ours, also fades past the
    // bottom edge like the binding pages' rows, so it never sits under the bottom bar.
    draw_set_alpha(row_alpha(*this, y, i >= 8) * pause_options_alpha);
    scrDrawTextSquareOutline(pause_options_x, y, pause_options[i], text_col, outline_col, 2, 0, 1);
    std::string value;
    // Row 1 and rows after 6 leave the value empty: row 1 gets the volume bar instead, the others
    // only their label. Case 0 reads a mute flag, so true shows as Off, the reverse of cases 3 to
    // 5.
    switch (i) {
      case 0: value = truth(global.muteMusic) ? "Off" : "On"; break;
      case 2: value = truth(global.fullscreenMode) ? "Fullscreen" : "Windowed"; break;
      case 3: value = truth(global.smoothingMode) ? "On" : "Off"; break;
      case 4: value = truth(global.vsyncMode) ? "On" : "Off"; break;
      case 5: value = truth(global.reduceEffects) ? "On" : "Off"; break;
      case 6: value = truth(global.originalDeathSound) ? "Original" : "Refined"; break;
      default: break;
    }
    // The bar starts its full width left of pause_options_w, so it ends where the other rows'
    // values end. A volume level of 73 gives 7 segments.
    if (i == 1)
      scrMirvoDrawSegmentBar(pause_options_w - pause_options_volume_bar_sep * pause_options_volume_bars, y,
                             pause_options_volume_bar_sep, pause_options_volume_bars,
                             engine::round(global.volumeLevel / 10), sprMirvoPauseActiveVolumeBar,
                             sprMirvoPauseInactiveVolumeBar);
    else if (!value.empty())
      scrDrawTextSquareOutline(pause_options_w, y, value, text_col, outline_col, 2, 2, 1);
  }
  draw_set_alpha(pause_options_alpha);
  // The arrow stays at a fixed height while the rows move under it through pause_options_target_y.
  draw_sprite(sprMirvoPauseContentArrow, 0, pause_options_x - 32, pause_options_y);
  draw_set_alpha(1);
}

// ---- Binding pages -----------------------------------------------------------------------------------

void objWorld::binding_draw(bool gamepad, int text_col, int outline_col) {
  double alpha = gamepad ? pause_options_controller_alpha : pause_options_keyboard_alpha;
  // A reference, so that the reset below reaches the member of the page in use. The label and key
  // lists are shared by both pages.
  double& cursor = gamepad ? pause_options_controller_index : pause_options_keyboard_index;
  double rows = gamepad ? pause_options_controller_max_index : pause_options_keyboard_max_index;
  double top = gamepad ? pause_options_controller_target_y : pause_options_keyboard_target_y;
  if (!rgt(alpha, 0)) {
    // A hidden page puts its cursor back on the first row.
    if (rne(cursor, 0)) cursor = 0;
    return;
  }
  draw_set_font(fMenuLobby12);
  for (int i = 0; rlt(i, rows); ++i) {
    double y = top + i * pause_options_seperation;
    draw_set_alpha(row_alpha(*this, y, true) * alpha);
    // The last row is the reset entry and has a colour of its own.
    int c = req(i, rows - 1) ? static_cast<int>(pause_options_reset_col) : text_col;
    std::string label = i < static_cast<int>(pause_keybind.size()) ? pause_keybind[i] : "";
    scrDrawTextSquareOutline(pause_options_x, y, label, c, outline_col, 2, 0, 1);
    // While a key is being set, the row under the cursor asks for input in place of its binding.
    // Rows beyond either list show empty text instead of reading past its end.
    std::string key = truth(pause_setting_key) && req(i, cursor)
                          ? "waiting for input"
                          : (i < static_cast<int>(pause_keybind_key.size()) ? pause_keybind_key[i] : "");
    scrDrawTextSquareOutline(pause_options_w, y, key, text_col, outline_col, 2, 2, 1);
  }
  draw_set_alpha(alpha);
  draw_sprite(sprMirvoPauseContentArrow, 0, pause_options_x - 32, pause_options_y);
  draw_set_alpha(1);
}

void objWorld::scrPauseKeyboardDraw(int text_col, int outline_col) { binding_draw(false, text_col, outline_col); }
void objWorld::scrPauseControllerDraw(int text_col, int outline_col) { binding_draw(true, text_col, outline_col); }

// ---- Exit pages --------------------------------------------------------------------------------------

void objWorld::scrPauseExitDraw(int text_col, int outline_col) {
  if (!rgt(pause_exit_alpha, 0)) return;
  draw_set_font(fMenuLobby12);
  draw_set_alpha(pause_exit_alpha);
  // Stage 42 offers one exit choice fewer: with a maximum of 3, only rows 0 and 1 are drawn.
  double n = pause_exit_max_index - (req(global.stage, 42) ? 1 : 0);
  for (int i = 0; rlt(i, n); ++i)
    scrDrawTextSquareOutline(pause_exit_x, pause_exit_y + i * pause_options_seperation, pause_exit_text[i], text_col,
                             outline_col, 2, 0, 1);
  draw_sprite(sprMirvoPauseContentArrow, 0, pause_exit_cursor_x, pause_exit_cursor_y);
  draw_set_alpha(1);
}

void objWorld::scrPauseExitHubDraw(int text_col, int outline_col) {
  if (!rgt(pause_exit_hub_alpha, 0)) {
    // As on the binding pages, the cursor returns to the first choice while the page is hidden.
    if (rne(pause_exit_hub_index, 0)) pause_exit_hub_index = 0;
    return;
  }
  draw_set_font(fMenuLobby12);
  draw_set_alpha(pause_exit_hub_alpha);
  std::string q;
  // The question depends on which exit was picked; any other index leaves it empty.
  if (req(fenkor_exit_index, 2)) q = pause_exit_hub_title;
  else if (req(fenkor_exit_index, 1)) q = pause_exit_hub_title_exit;
  else if (req(fenkor_exit_index, 0)) q = pause_exit_hub_title_title;
  scrDrawTextSquareOutline(pause_exit_hub_title_x, pause_exit_hub_title_y, q, text_col, outline_col, 2, 1, 2);
  for (int i = 0; rlt(i, pause_exit_hub_max_index); ++i)
    scrDrawTextSquareOutline(pause_exit_hub_x, pause_exit_hub_y + i * pause_options_seperation,
                             pause_exit_hub_text[i], text_col, outline_col, 2, 0, 1);
  draw_sprite(sprMirvoPauseContentArrow, 0, pause_exit_hub_cursor_x, pause_exit_hub_cursor_y);
  draw_set_alpha(1);
}
