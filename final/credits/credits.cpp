/*
 * Runs the credits on a step count kept by objCreditsController, whose ev_step shows the opening
 * texts, raises the platform, starts the rolling text and calls in the walkers one at a time. A
 * walker makes its own block, swings it in and lets go; the block then falls and settles by itself
 * on the platform or on a resting block. The camera's climb decides when the next walker may come,
 * so the view position is shared by nearly everything here. When the stage list is empty, a chain
 * of alarms leads through the zoom-out and the last picture to the black fade and the room change.
 */
#include "final/credits/credits.h"

#include <algorithm>
#include <cmath>

#include "assets/ids/cosmetics.h"
#include "assets/ids/final_credits.h"
#include "assets/ids/frame.h"
#include "assets/rooms.h"
#include "frame/globals.h"
#include "frame/scripts.h"
#include "stageflow/objTransitions.h"
#include "stageflow/stage.h"

using namespace engine;

// ---- Background and film bars ---------------------------------------------

void objCreditsBGController::ev_create() {
  t = 0;
  black_bars = 1;
  bar_anim_length = 50;
  bar_scroll_min_speed = 0.5;
  bar_scroll_max_speed = 8;
  bar_scroll_speed = bar_scroll_max_speed;
  bar_y = -96;
  bar_rise_distance = 48;
  bar_render_x = 0;
  bar_length = 32;
  bar_height = 96;
  overlay_alpha = 1;
  bg_fade_interval = 2000;
  bg_fade_index = 0;
  bg_amnt = 6;
  bg_sprite.clear();
  for (int b : {bMirvoFloor1, bMirvoFloor2, bMirvoFloor3, bMirvoFloor4, bMirvoFloor5, bMirvoFloor6}) bg_sprite.push_back(b);
  bg_x.assign(6, 0);
  bg_y.assign(6, 0);
  bg_x_spd.assign(6, 0.5);
  bg_y_spd.assign(6, 0);
  bg_alpha.assign(6, 1);
  bg_fade.assign(6, 0);
}

void objCreditsBGController::ev_step() {
  t += 1;
  // Ends with half of each bar in view: -96 plus 48 leaves bar_y at -48. After step 50 the value
  // rests there until black_bars is cleared, and then eases back towards -96.
  if (t <= bar_anim_length) bar_y = -bar_height + bar_rise_distance * scrMirvoEaseOutSine(t, 0, 1, bar_anim_length);
  if (!truth(black_bars)) bar_y = lerp(bar_y, -bar_height, 0.05);
  bar_scroll_speed = lerp(bar_scroll_speed, bar_scroll_min_speed, 0.05);
  // Wrapping at bar_length keeps the offset below 32, so the bar pictures have to repeat every 32
  // pixels or they would jump at each wrap.
  bar_render_x = mod(bar_render_x + bar_scroll_speed, bar_length);
  if (t < 200) overlay_alpha = std::max(overlay_alpha - 0.02, 0.0);
  // t is raised before this test, so the first fade starts at step 2000 and not at once. The index
  // stops at 5, which keeps the last floor opaque; behind it there is only the room's colour.
  if (req(mod(t, bg_fade_interval), 0) && bg_fade_index < bg_amnt - 1) {
    bg_fade[static_cast<size_t>(bg_fade_index)] = 1;
    bg_fade_index += 1;
  }
  for (size_t i = 0; i < bg_x.size(); i++) {
    bg_x[i] += bg_x_spd[i];
    bg_y[i] += bg_y_spd[i];
    if (truth(bg_fade[i])) bg_alpha[i] = std::max(bg_alpha[i] - 0.01, 0.0);
  }
}

// Floor 1 lies on top; as it fades the next floor shows through.
void objCreditsBGController::ev_draw() {
  for (int i = static_cast<int>(bg_x.size()) - 1; i >= 0; i--)
    draw_background_tiled_ext(static_cast<int>(bg_sprite[i]), bg_x[i], bg_y[i], 2, 2, -1, bg_alpha[i]);
}

void objCreditsBGController::ev_draw_gui() {
  double n = engine::round(display_get_gui_width() / bar_length);
  double bottom_y = display_get_gui_height() - bar_y - bar_height;
  // Read from the other end of the period, so the bottom bar runs against the top one: with
  // bar_render_x at 8 the top strip starts at column 8 and the bottom one at 24.
  double bottom_off = bar_length - bar_render_x;
  for (int i = 0; i < n && draw_shows(); i++) {
    double x = i * 32;
    draw_sprite_part(sprMirvoPauseUITopBar, 0, bar_render_x, 0, bar_length, bar_height, x, bar_y);
    draw_sprite_part(sprMirvoPauseUIBottomBar, 0, bottom_off, 0, bar_length, bar_height, x, bottom_y);
  }
  draw_set_alpha(overlay_alpha);
  draw_set_colour(c_black);
  draw_rectangle(-1, -1, 800, 608, false);
  draw_set_alpha(1);
}

// ---- Platform, confetti, stars, fast-forward ------------------------------

void objCreditsPlatform::ev_create() {
  t = 0;
  rise_dur = 150;
  up = 0;
  shakeX = 3.5;
  target_y = 7680;
}

void objCreditsPlatform::ev_step() {
  // Waits until the controller sets up at step 680. t stops at rise_dur, which leaves y resting on
  // target_y, the height the falling blocks then land on.
  if (!req(up, 1) || !(t < rise_dur)) return;
  t += 1;
  y = scrMirvoEaseOutSine(t, ystart, target_y, rise_dur);
  x = xstart + random_range(-shakeX, shakeX);
  // 3.5 at 0.03 a step is used up after 117 steps, so the last 33 steps of the rise are almost
  // free of shaking.
  if (shakeX > 0) shakeX -= 0.03;
}

void objCreditsConfetti::ev_create() {
  rot_speed = random_range(-10, 10);
  fade_out = 0;
  vspeed = random_range(1, 3);
  image_speed = random_range(0.2, 0.4);
  image_xscale = random_range(1, 2);
  image_yscale = image_xscale;
  image_blend = make_colour_hsv(random(255), 150, 255);
}

void objCreditsConfetti::ev_step() {
  image_angle += rot_speed;
  if (y > view_yview[0] + 800) instance_destroy();
  // Set by the controller when the last walker sets out; a full alpha is gone after 200 steps. The
  // destroyed() test keeps a piece that dropped out of view in this same step from being destroyed
  // twice.
  if (truth(fade_out)) {
    image_alpha -= 0.005;
    if (rle(image_alpha, 0) && !destroyed()) instance_destroy();
  }
}

void objCreditsStar::ev_create() {
  image_alpha = 0.5;
  image_speed = 0;
  image_index = irandom_range(0, 3);
  hspeed = random_range(2, 3.5);
  image_blend = make_colour_hsv(random(255), 80, 255);
}

void objCreditsStar::ev_outside_room() {
  if (x > 800) instance_destroy();
}

// The key is read directly: neither the skip binding nor the gamepad counts.
void objSkipForwardTime::ev_step() { room_speed = keyboard_check(83) ? 500 : 50; }

// room_speed outlives the room, so leaving with S held would otherwise carry the speed of 500 into
// the next one.
void objSkipForwardTime::ev_room_end() { room_speed = 50; }

// ---- Blocks and walkers ----------------------------------------------------

void objCreditsBlock::ev_create() {
  state = "swinging";
  index = 0;
  image_speed = 0;
  maker.clear();
  stageName.clear();
  maker_alpha = 0;
  fade_in_name = 0;
  // The controller writes maker and stageName only after it has created the walker, and with him
  // this block. Reading them here would give the previous stage's names, so the read waits one
  // step.
  alarm[0] = 1;
  alarm[3] = 30;
  hue = random(255);
  assignsprite = 0;
}

void objCreditsBlock::ev_alarm(int n) {
  if (n == 0) {
    if (auto* c = first<objCreditsController>()) {
      maker = c->maker;
      stageName = c->stageName;
    }
  } else if (n == 1) {
    // The landing kick adds up to nothing: settle moves the view down 4, this alarm up 6 and the
    // next one down 2. A change to one of the three would shift the camera for good with every
    // block.
    view_yview[0] -= 6;
    alarm[2] = 1;
  } else if (n == 2) {
    view_yview[0] += 2;
  } else if (n == 3) {
    fade_in_name = 1;
  }
}

// Creeps down until the spot one pixel up meets what it rests on, then kicks the camera.
void objCreditsBlock::settle(bool on_blocks) {
  vspeed = 0;
  gravity = 0;
  // Ends only because ev_end_step has already found a support within the next vspeed pixels;
  // called with nothing underneath, it would loop forever. It stops one pixel deeper than the
  // first touch, so a resting block slightly overlaps what carries it.
  while (!place_meeting(*this, x, y - 1, objCreditsPlatform::kIndex) &&
         !(on_blocks && place_meeting(*this, x, y - 1, objCreditsBlock::kIndex)))
    y += 1;
  view_yview[0] += 4;
  alarm[1] = 1;
  state = "idle";
}

void objCreditsBlock::ev_end_step() {
  if (!visible) visible = true;
  if (state == "fall" && place_meeting(*this, x, y + vspeed, objCreditsPlatform::kIndex)) settle(false);
  if (state == "fall" && place_meeting(*this, x, y + vspeed, objCreditsBlock::kIndex)) {
    // Only a block at rest can carry another. If the one found is still swinging or falling, this
    // block keeps falling, and the return also skips this step's name fade, hue and picture
    // change.
    auto* b = static_cast<objCreditsBlock*>(instance_place(*this, x, y + vspeed, objCreditsBlock::kIndex));
    if (b && b->state == "idle") {
      settle(true);
    } else {
      return;
    }
  }
  if (truth(fade_in_name)) maker_alpha = std::min(maker_alpha + 0.02, 1.0);
  hue += 1;
  if (req(assignsprite, 1)) {
    image_index = index;
    assignsprite = 0;
  }
}

void objCreditsBlock::ev_draw() {
  draw_self();
  // "oops" is the controller's starting value, so a block that got no stage data shows no name.
  // Names also go once the zoom-out has made the view 3000 or more high.
  if (maker.empty() || maker == "oops" || !scrInView(*this) || !(view_hview[0] < 3000)) return;
  draw_set_alpha(maker_alpha);
  draw_set_font(fMenuLobby12);
  draw_set_halign(fa_center);
  draw_set_valign(fa_middle);
  int col = make_colour_hsv(hue, 80, 255);
  // The angle less 90 points to the block's underside, so both lines turn with it on the rope; at
  // image_angle 0 they sit 50 and 100 pixels straight below.
  scrDrawTextOutlineTransformed(x + lengthdir_x(50, image_angle - 90), y + lengthdir_y(50, image_angle - 90),
                                stageName, col, 0, 0.55, 0.55, image_angle);
  scrDrawTextOutlineTransformed(x + lengthdir_x(100, image_angle - 90), y + lengthdir_y(100, image_angle - 90),
                                "By: " + maker, col, 0, 0.55, 0.55, image_angle);
  draw_set_alpha(1);
}

void objCreditsDude::ev_create() {
  x = -128;
  myBlock = instance_create<objCreditsBlock>(x, y)->id;
  angle = -90;
  magnitude = 35;
  t = 0;
  X = x;
  Y = y;
  addY = 96;
  addY_spd = 0;
  addY_accel = -0.1;
  rope_len = 64;
  target_x_dur = 150;
  // idx is set by the controller after this event has run, so it is passed on to the block one
  // step later. The block turns it into its image_index in its own end step.
  alarm[0] = 1;
  targX = 176;
  dropped = 0;
  idx = 0;
}

void objCreditsDude::ev_alarm(int n) {
  if (n == 0) {
    if (auto* b = static_cast<objCreditsBlock*>(find_instance(myBlock))) {
      b->index = idx;
      b->assignsprite = 1;
    }
  } else if (n == 1) {
    instance_destroy();
  }
}

void objCreditsDude::ev_end_step() {
  t += 1;
  if (truth(dropped)) {
    // Once the block is gone the walker speeds upwards by 0.1 a step. By the time alarm 1 removes
    // him he has risen about 500 pixels from his place 96 below the view's top, well out of sight.
    addY_spd += addY_accel;
    addY += addY_spd;
  }
  y = view_yview[0] + addY;
  if (t <= target_x_dur) x = scrMirvoEaseOutSine(t, xstart, targX, target_x_dur);
  // The factor is pi / 100, so with the 1.5 one full swing takes about 133 steps. The -90 makes
  // the rope hang straight down at rest, and the swing shrinks from 35 degrees to nothing in 140
  // steps.
  angle = magnitude * std::sin(0.0314159265358979 * t * 1.5) - 90;
  magnitude = std::max(magnitude - 0.25, 0.0);
  auto* b = static_cast<objCreditsBlock*>(find_instance(myBlock));
  if (b && b->state == "swinging") {
    b->x = X + lengthdir_x(rope_len, angle);
    b->y = Y + lengthdir_y(rope_len, angle);
    b->image_angle = angle + 90;
  }
  // Both tests are needed: the walker must have arrived, so that the blocks stack in one column,
  // and the swing must have died out, so that the block drops straight. dropped makes the release
  // happen once.
  if (!truth(dropped) && req(engine::round(x), targX) && req(magnitude, 0)) {
    dropped = 1;
    if (b) {
      b->state = "fall";
      b->image_angle = 0;
      b->gravity = 0.3;
    }
    alarm[1] = 100;
  }
  // The rope's anchor is the middle of the walker, taken after he has moved. The block above was
  // placed from the anchor of the step before.
  X = x + sprite_width() / 2;
  Y = y + sprite_height() / 2;
}

void objCreditsDude::ev_outside_room() {
  if (x > 800) instance_destroy();
}

void objCreditsDude::ev_draw() {
  auto* b = static_cast<objCreditsBlock*>(find_instance(myBlock));
  if (b && b->state == "swinging") {
    draw_set_colour(c_white);
    draw_set_alpha(0.7);
    // The line runs 96 pixels out while the block hangs at 64, so the rope's end is not cut short
    // of the block, which has the lower depth and is drawn over it.
    draw_line_width(X, Y, X + lengthdir_x(96, angle), Y + lengthdir_y(96, angle), 3);
    draw_set_alpha(1);
  }
  draw_self();
}

// ---- The controller ---------------------------------------------------------

std::vector<std::string> creditsReadLines(const std::string& name) {
  std::vector<std::string> lines;
  std::string path = program_path(name), text;
  if (path.empty() || !read_file(path, text, kMaxDataFileBytes)) {
    show_debug_message("credits: cannot read " + name + "; the credits roll without text");
    return lines;
  }
  if (text.find_first_not_of(" \t\r\n") == std::string::npos) {
    show_debug_message("credits: " + name + " is empty; the credits roll without text");
    return lines;
  }
  // Bytes that are not text (a damaged or foreign file) would draw as nothing or as junk.
  size_t first_bad = std::string::npos, bad = 0;
  // Good sequences are stepped over whole, so only their first byte is checked as a control
  // character. A bad byte is replaced one for one, which keeps the text's length and the reported
  // position true to the file.
  for (size_t i = 0; i < text.size();) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    size_t n = utf8_sequence_length(text, i);
    if (n == 0 || (c < 0x20 && c != '\t' && c != '\r' && c != '\n') || c == 0x7F) {
      if (first_bad == std::string::npos) first_bad = i;
      ++bad;
      text[i++] = '?';
    } else {
      i += n;
    }
  }
  if (bad > 0)
    show_debug_message("credits: " + name + " holds " + std::to_string(bad) + " bytes that are not text (the first at byte " +
                       std::to_string(first_bad) + "); they show as '?'");
  // CR, LF and the pair CR LF each end one line. "a", CR LF, CR LF, "b" gives "a", an empty line
  // and "b"; the empty one is kept because ev_draw gives it height as a gap. A line end at the
  // very end of the text adds no further line.
  size_t at = 0;
  while (at < text.size()) {
    size_t end = text.find_first_of("\r\n", at);
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(at, end - at));
    if (end < text.size() && text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') end++;
    at = end + 1;
  }
  return lines;
}

// Stages whose own art is not in the game yet walk in as the plain credits walker.
int creditsStageSprite(double stage) {
  static const char* names[35] = {
      "sprPulkoRise",         "sprTallimorMushroom",       "sprMirvoTrollfaceCredits",   "sprDurbiSnowman",
      "sprDarodidedUrurivCredits", "sprTavloDartTrapD",    "sprMelbovoCredits",          "sprFenkCredits",
      "sprTulmoCreditsEnemy", "sprWexa_Bouncy",            "sprBedoEnergyBall",          "sprJeskCredits",
      "sprDuvospike1",        "sprBattery_Kuvo",           "sprBevuDromBTimeBlockEmpty", "sprVoppMarioCredits",
      "sprOsvikCredits",      "sprRuvoMuncher",            "sprMabbockAnchor",           "sprDoxenCredits",
      "sprBuntoCredits",      "sprTrelkCredits",           "sprBrumoltDiamond",          "sprYoshiDeadCredits",
      "sprRedDown",           "sprDravelCredits",          "sprGesk_Brick",              "spr_WimboBlock3",
      "sprGubbsCredits",      "nuldrapBlock",              "Plim_SmileyUp",              "sprTobbBE",
      "sprBetterBlockExpandBlock", "sprDuudCredits",       "sprGravityDown"};
  int s = static_cast<int>(stage);
  if (s < 0 || s >= 35) return sprCreditsWalker;
  int spr = asset_get_index(names[s]);
  return spr >= 0 && sprite_exists(spr) ? spr : sprCreditsWalker;
}

void objCreditsController::ev_create() {
  t = 0;
  // Holds each stage from 0 to 34 once. The walkers take from the front, so the shuffle alone sets
  // the order of the tower, and the list running empty is what ends the climb.
  remaining = ds_list_create();
  for (int s : {1, 20, 24, 13, 30, 22, 31, 19, 9, 14, 5, 34, 28, 8, 23, 12, 15, 2,
                4, 27, 10, 17, 18, 26, 6, 29, 0, 7, 3, 33, 16, 25, 11, 21, 32})
    ds_list_add(remaining, s);
  ds_list_shuffle(remaining);
  sprites = ds_map_create();
  for (int s = 0; s < 35; s++) ds_map_add(sprites, s, creditsStageSprite(s));
  maker = stageName = "oops";
  spent = zoom = 0;
  fade_in_text_index = -1;
  fade_in_text_alpha = fade_in_text_active = 0;
  fade_out = fade_out_alpha = 0;
  credits_line_list = ds_list_create();
  for (const std::string& line : creditsReadLines("credits.txt")) ds_list_add(credits_line_list, line);
  credits_y_offset = 900;
  credits_scroll_spd = 0;
  credits_y = view_yview[0] + 900;
  credits_current_font = -1;
  cam_scroll_spd = 0.5;
  cam_dist_per_block = sprite_get_height(sprCreditsBlocks);
  // Starting two thirds of the way brings the second walker sooner. With a block height of 150 it
  // starts at 100, so 50 pixels at 0.5 a step need 100 steps, while later walkers are 300 steps
  // apart.
  cam_scrolled_dist = cam_dist_per_block / 1.5;
  can_drop_block = 1;
  zoom_out_dur = 310;
  zoom_out_t = 0;
  walkers = 0;
}

void objCreditsController::ev_room_start() { scrPlayMusic(musCredits, false); }

void objCreditsController::ev_step() {
  t += 1;
  // Fires at steps 20 and 370 only. The first text is switched off about step 270 and needs 67
  // steps to fade, so it is gone before the index moves on; a shorter interval would swap the
  // words while still visible.
  if (req(mod(t - 20, 350), 0) && t <= 700) {
    fade_in_text_index += 1;
    fade_in_text_active = 1;
    alarm[1] = 250;
  }
  fade_in_text_alpha = truth(fade_in_text_active) ? std::min(fade_in_text_alpha + 0.05, 1.0)
                                                  : std::max(fade_in_text_alpha - 0.015, 0.0);
  if (req(t, 680)) with<objCreditsPlatform>([](objCreditsPlatform& p) { p.up = 1; });

  if (t >= 930 && std::trunc(can_drop_block) > 0 && !truth(spent)) {
    can_drop_block = 0;
    double s = ds_list_find_value(remaining, 0).real();
    ds_list_delete(remaining, 0);
    if (ds_list_size(remaining) == 0) {
      spent = 1;
      // 250 steps at 50 a second match the 5000 ms of the music fade. The last walker is still
      // created below, and this wait gives him time to bring and drop his block before the zoom
      // starts.
      alarm[0] = 250;
      audio_sound_gain(global.currentMusic, 0, 5000);
      with<objCreditsConfetti>([](objCreditsConfetti& c) { c.fade_out = 1; });
    }
    auto* dude = instance_create<objCreditsDude>(-400, 0);
    d = dude->id;
    walkers += 1;
    dude->idx = s;
    int spr = static_cast<int>(ds_map_find_value(sprites, s).real());
    if (ds_grid_exists(global.stageData)) {
      maker = ds_grid_get(global.stageData, stagecol::kMaker, s).str();
      stageName = ds_grid_get(global.stageData, stagecol::kTitle, s).str();
    }
    dude->sprite_index = spr;
    // Brings every walker to 64 by 64 whatever his picture's size: one 32 pixels wide gets a scale
    // of 2.
    dude->image_xscale = 64 / sprite_get_width(spr);
    dude->image_yscale = 64 / sprite_get_height(spr);
    dude->image_speed = 0.2;
  }
  if (t > 1100 && !truth(spent)) {
    view_yview[0] -= cam_scroll_spd;
    cam_scrolled_dist += cam_scroll_spd;
    if (cam_scrolled_dist >= cam_dist_per_block) {
      // Subtracting the block height instead of clearing the count keeps the remainder, so the
      // walkers stay in pace with the camera over the whole tower.
      cam_scrolled_dist -= cam_dist_per_block;
      can_drop_block = 1;
    }
    if (req(mod(t, 10), 0)) instance_create<objCreditsConfetti>(random_range(0, 800), view_yview[0] - 100);
  }
  if (t >= 600) {
    if (req(t, 600)) credits_scroll_spd = -0.75;
    if (truth(spent)) credits_scroll_spd = 0;
    // Runs after the camera move above, so the text keeps its place in the view and does not trail
    // by a step. From 900 at 0.75 a step, the first line comes within drawing range at step 962.
    if (rne(credits_scroll_spd, 0)) {
      credits_y_offset += credits_scroll_spd;
      credits_y = view_yview[0] + credits_y_offset;
    }
  }
  if (truth(fade_out)) {
    fade_out_alpha += 0.005;
    // The screen is black at 1, after 200 steps; counting on to 1.3 holds the black for 60 more
    // before the room changes.
    if (rge(fade_out_alpha, 1.3)) {
      global.autosave = 1;
      global.stageFrom = global.stage;
      global.stage = 42;
      instance_create<objMirvoMusicFadeTransition>(0, 0);
      room_goto(rLobbyReception);
    }
  }
  if (std::trunc(zoom) > 0 && zoom_out_t <= zoom_out_dur) {
    zoom_out_t += 1;
    double h = cam_dist_per_block * (sprite_get_number(sprCreditsBlocks) + 1.5) + sprite_get_height(sprCreditsPlatform);
    // This is 800 / 608, which keeps the picture's proportions as the view grows. The view's top
    // stays put, so it opens downwards over the tower, and the -0.5 with the 230 leaves it centred
    // on x = 230.
    const double r = 1.31578947368421;
    view_wview[0] = scrMirvoEaseInSine(zoom_out_t, 800, h * r, zoom_out_dur);
    view_hview[0] = scrMirvoEaseInSine(zoom_out_t, 608, h, zoom_out_dur);
    view_xview[0] = scrMirvoEaseInSine(zoom_out_t, 0, h * r * -0.5 + 230, zoom_out_dur);
    if (req(zoom_out_t, zoom_out_dur)) alarm[2] = 50;
  }
}

void objCreditsController::ev_alarm(int n) {
  if (n == 0) {
    audio_sound_gain(global.currentMusic, 1, 0);
    scrPlayMusic(musDramaticZoomout, false);
    zoom = 1;
    with<objCreditsBGController>([](objCreditsBGController& bg) { bg.black_bars = 0; });
  } else if (n == 1) {
    // Texts 0 and 1 fade away again, but the closing picture stays lit while the black of
    // ev_draw_gui, drawn after it, covers it.
    if (fade_in_text_index < 2) {
      fade_in_text_active = 0;
    } else {
      fade_out = 1;
    }
  } else if (n == 2) {
    fade_in_text_index += 1;
    fade_in_text_active = 1;
    alarm[1] = 250;
  }
}

void objCreditsController::ev_draw() {
  // The scroll speed also serves as the switch for the text: it is zero before step 600 and again
  // once the last walker has been called.
  if (req(credits_scroll_spd, 0)) return;
  double y = credits_y;
  double n = ds_list_size(credits_line_list);
  // A line's height depends on its font alone: each font is measured once.
  std::vector<std::pair<double, double>> lineSteps;
  static const Value kSmall("f6"), kLarge("f12");
  for (int i = 0; i < n; i++) {
    const Value entry = ds_list_find_value(credits_line_list, i);
    // The entries "f6" and "f12" choose the font for the lines after them and take no height
    // themselves. The choice is a member and carries over from one draw to the next.
    if (entry == kSmall) {
      credits_current_font = fMenuLobby6;
      continue;
    }
    if (entry == kLarge) {
      draw_set_font(fMenuLobby12);
      credits_current_font = fMenuLobby12;
      continue;
    }
    draw_set_font(static_cast<int>(credits_current_font));
    // The text is made only for the lines in view.
    const bool inView = y >= view_yview[0] - 20 && y <= view_yview[0] + 628;
    const std::string line = inView ? entry.str() : std::string();
    if (inView && line.size() > 2) {
      if (req(credits_current_font, fMenuLobby12)) {
        scrDrawTextSquareOutline(555, y, line, 15261919, 3020820, 2, 1, 1);
      } else {
        draw_set_halign(fa_center);
        draw_set_valign(fa_middle);
        scrDrawTextOutline(555, y, line, 15261919, 3020820);
      }
    }
    // Lines out of view and those of two bytes or fewer are not drawn but still move y on, or the
    // rest would slide up. The height is measured with the font set above, so that call has to
    // come first.
    auto known = std::find_if(lineSteps.begin(), lineSteps.end(),
                              [&](const auto& f) { return f.first == credits_current_font; });
    if (known == lineSteps.end()) known = lineSteps.insert(known, {credits_current_font, string_height("E") + 10});
    y += known->second;
  }
  draw_set_halign(fa_left);
  draw_set_valign(fa_top);
}

void objCreditsController::ev_draw_gui() {
  if (fade_in_text_alpha > 0) {
    if (fade_in_text_index < 2) {
      draw_set_font(fMenuLobby12);
      draw_set_alpha(fade_in_text_alpha);
      int i = static_cast<int>(clamp(fade_in_text_index, 0, 1));
      scrDrawTextSquareOutline(400, 304, fade_in_text[static_cast<size_t>(i)], 15261919, 3020820, 2, 1, 1);
      draw_set_alpha(1);
    } else {
      draw_set_alpha(fade_in_text_alpha);
      draw_sprite(sprCreditsThankYou, 0, 400, 304);
      draw_set_alpha(1);
    }
  }
  draw_set_colour(c_black);
  draw_set_alpha(fade_out_alpha);
  draw_rectangle(-1, -1, 800, 608, false);
  draw_set_alpha(1);
}

// Leaving the room is made to destroy the controller, so that ev_destroy frees the lists and the
// map.
void objCreditsController::ev_room_end() { instance_destroy(); }

void objCreditsController::ev_destroy() {
  if (remaining >= 0) ds_list_destroy(remaining);
  if (credits_line_list >= 0) ds_list_destroy(credits_line_list);
  if (sprites >= 0) ds_map_destroy(sprites);
  remaining = credits_line_list = sprites = -1;
  audio_sound_gain(global.currentMusic, 1, 0);
  global.noPause = 0;
  global.noRestart = 0;
}

// Lower depths are drawn later: floors, confetti, walkers, blocks, the platform, and the rolling
// text over all of them.
QLMR_REGISTER(objCreditsBGController, d.sprite = -1; d.depth = 1000;);
QLMR_REGISTER(objCreditsPlatform, d.sprite = sprCreditsPlatform; d.depth = 9;);
QLMR_REGISTER(objCreditsConfetti, d.sprite = sprCreditsConfetti; d.depth = 100;);
QLMR_REGISTER(objCreditsStar, d.sprite = sprCreditsStars; d.depth = 0;);
QLMR_REGISTER(objSkipForwardTime, d.sprite = -1; d.depth = 0;);
QLMR_REGISTER(objCreditsBlock, d.sprite = sprCreditsBlocks; d.depth = 10; d.visible = false;);
QLMR_REGISTER(objCreditsDude, d.sprite = -1; d.depth = 11;);
QLMR_REGISTER(objCreditsController, d.sprite = -1; d.depth = 0;);
