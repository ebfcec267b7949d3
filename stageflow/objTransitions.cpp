/*
 * Covers the passage between rooms: a music fade that spans the room change, bubble wipes that
 * uncover or cover the view, and a title card with sliding bars. A wipe's controller lays a field
 * of bubbles, and each bubble then times its own start by its distance from the hub player. The
 * music fade can start a wipe itself on arrival. All of them are driven by steps and alarms and
 * draw in the GUI layer, where they draw at all.
 */
#include "stageflow/objTransitions.h"

#include "assets/ids/frame.h"
#include "assets/ids/stageflow.h"
#include "assets/ids/teku.h"
#include "assets/rooms.h"
#include "frame/globals.h"
#include "frame/scripts.h"
#include "stageflow/shared.h"

using namespace engine;

// ---- music fade --------------------------------------------------------------

void objMirvoMusicFadeTransition::ev_create() {
  // On by default; clearing it after creation gives the fade without the wipe.
  bubble_transition = 1;
  // The song is remembered because currentMusic may name another one by the time its gain is
  // restored.
  old_song = global.currentMusic;
  audio_sound_gain(global.currentMusic, 0, 2800);
  saved = 0;
}

void objMirvoMusicFadeTransition::ev_room_start() {
  if (truth(bubble_transition)) instance_create<objMirvoLobbyBubbleTransition>(0, 0);
  // Undoes the fade from the create event, so the old song is not left at gain 0.
  audio_sound_gain(old_song, 1, 10);
  if (room != rFinalBoss) scrStopMusic();
  // The room's start object (smaller depth) has already placed the Kid.
  if (req(saved, 0)) scrSaveGame(true);
  saved = 1;
  alarm[0] = 25;
}

void objMirvoMusicFadeTransition::ev_alarm(int n) {
  if (n != 0) return;
  if (room != rFinalBoss) scrGetMusic();
  // Where a room holds both kinds of music object, the one with the introduction wins.
  for (const char* kind : {"objPlayMusic", "objMirvoPlayMusicWithIntro"}) {
    int k = sf::objectIndex(kind);
    if (k < 0) continue;
    with(k, [](Instance& m) {
      double bgm = sf::musicObjectBGM(m);
      // A music object with -2 asks for no change of song.
      if (rne(bgm, -2)) scrPlayMusic(bgm, true);
    });
  }
  if (room == rPulkoF01) {
    int mus = asset_get_index("musPulko1");
    if (mus >= 0) scrPlayMusic(mus, true);
  }
  instance_destroy();
}

// ---- bubble wipes ------------------------------------------------------------

namespace {
// Rows of bubbles 32 pixels apart, every other row shifted by half a bubble.
template <class Bubble>
void layBubbleField(int firstColumn) {
  // Eleven rows, with s flipping between 0 and 1 for the half-bubble shift. A first column of 0
  // gives 9 bubbles a row, 99 in all; -9 gives 18 a row, 198 in all, starting at x = -576.
  double s = 0;
  for (int i = 0; i <= 10; ++i) {
    for (int j = firstColumn; j <= 8; ++j) instance_create<Bubble>(64.0 * j + 32 * s, 32.0 * i);
    s = 1 - s;
  }
}

// Everything left and right of the GUI area is painted black.
void drawSideMasks() {
  draw_set_colour(c_black);
  double W = display_get_gui_width();
  draw_rectangle(-5000, -5000, -1, 5000, false);
  draw_rectangle(W, -5000, 5000, 5000, false);
}
}  // namespace

// These bubbles start at full size and shrink, uncovering the room from the hub player outwards.
void objMirvoLobbyBubbleTransition::ev_create() { layBubbleField<objMirvoLobbyTransitionBubble>(0); }

void objMirvoLobbyBubbleTransition::ev_step() {
  // The controller, and with it the side masks, lasts until the last bubble has shrunk away.
  if (!instance_exists<objMirvoLobbyTransitionBubble>()) instance_destroy();
}

void objMirvoLobbyBubbleTransition::ev_draw_gui() { drawSideMasks(); }

// The covering counterpart: bubbles grow from nothing and stay, so there is no step that ends it.
// It is not persistent and goes with its room.
void objMirvoLobbyBubbleTransitionOut::ev_create() { layBubbleField<objMirvoLobbyTransitionBubbleOut>(-9); }

void objMirvoLobbyBubbleTransitionOut::ev_draw_gui() { drawSideMasks(); }

void LobbyBubble::dump_vars(VarSink& s) const {
  Instance::dump_vars(s);
  detail::put_fields(s, "active, p", active, p);
}

// Two stages: alarm 0 measures the distance and sets alarm 1, which makes the bubble active.
void LobbyBubble::ev_alarm(int n) {
  if (n == 1) {
    active = 1;
    return;
  }
  if (n != 0) return;
  // The front spreads from the hub player at 16 view pixels per step.
  p = sf::objectIndex("objMirvoLobbyPlayer");
  Instance* hp = p >= 0 ? instance_find(p, 0) : nullptr;
  if (hp) {
    // Bubbles sit in view coordinates, so the view's corner is taken off the player's room
    // position first.
    double D = distance_to_point(*this, hp->x - view_xview[0], hp->y - view_yview[0]);
    // The added 1 keeps the alarm above 0 for a bubble right at the player. At 160 pixels the wait
    // is 160 / 16 + 1 = 11 steps.
    alarm[1] = static_cast<int>(D / 16 + 1);
  } else {
    // Without a hub player there is no centre, and all bubbles start together.
    alarm[1] = 1;
  }
}

void LobbyBubble::ev_draw_gui() {
  // The GUI takes the view's size for this one sprite, so that view coordinates fit, and must go
  // back to the port's size for whatever draws next.
  display_set_gui_size(view_wview[0], view_hview[0]);
  draw_self();
  display_set_gui_size(view_wport[0], view_hport[0]);
}

void objMirvoLobbyTransitionBubble::ev_create() {
  active = 0;
  alarm[0] = 2;
}

void objMirvoLobbyTransitionBubble::ev_step() {
  if (truth(active)) {
    image_xscale -= 0.1;
    image_yscale -= 0.1;
  }
  // Ten shrinks of 0.1 leave a rounding crumb above 0: compared with the game's tolerance.
  if (rle(image_xscale, 0)) instance_destroy();
}

void objMirvoLobbyTransitionBubbleOut::ev_create() {
  image_xscale = 0;
  image_yscale = 0;
  active = 0;
  alarm[0] = 2;
}

void objMirvoLobbyTransitionBubbleOut::ev_step() {
  // Ten additions of 0.1 give slightly less than 1. The tolerant comparison counts that as
  // reached; a plain one would add an eleventh and end at 1.1.
  if (truth(active) && rlt(image_xscale, 1)) {
    image_xscale += 0.1;
    image_yscale += 0.1;
  }
}

// ---- title card --------------------------------------------------------------

void objMirvoStageIntro::ev_create() {
  double W = display_get_gui_width(), H = display_get_gui_height();
  // Title and maker start empty and are to be filled in after creation; the draw event shows
  // whatever they hold.
  stage_title = "";
  stage_title_font = fMenuLobby18;
  stage_title_alpha = 0;
  stage_title_x = W;
  stage_title_y = H - 104;
  stage_title_queue_time = 20;
  stage_title_anim_len = 40;
  maker_name = "";
  maker_font = fLobbySmall24;
  maker_name_alpha = 0;
  maker_name_x = W;
  maker_name_y = H - 72;
  maker_name_queue_time = 30;
  maker_name_anim_len = 40;
  timer = 0;
  outline_size = 2;
  shadow_dist = 8;
  animation_end_queue_time = 120;
  kill_object_queue_time = 150;
  text_col = sf::rgb(245, 255, 232);
  outline_col = sf::rgb(20, 24, 46);
  bar_anim_length = 35;
  bar_scroll_min_speed = 0.5;
  bar_scroll_max_speed = 8;
  bar_scroll_speed = 8;
  bar_y = -96;
  bar_rise_dist = H / 2 + 32;
  bar_render_x = 0;
  bar_length = 32;
  bar_height = 96;
}

void objMirvoStageIntro::ev_step() {
  double W = display_get_gui_width();
  timer += 1;
  // The bars open from the middle: bar_y runs from H / 2 down to -32, where 64 of the 96 pixels
  // still show.
  if (timer <= bar_anim_length) bar_y = bar_rise_dist * sf::easeOutSine(timer, 1, 0, bar_anim_length) - 32;
  bar_render_x = mod(bar_render_x + bar_scroll_speed, bar_length);
  if (timer < animation_end_queue_time) {
    bar_scroll_speed = lerp(bar_scroll_speed, bar_scroll_min_speed, 0.025);
    // Both texts slide in 64 pixels from the right edge, the title over steps 20 to 60 and the
    // maker over 30 to 70, then hold until 120.
    double t = clamp(timer - stage_title_queue_time, 0, stage_title_anim_len);
    stage_title_x = sf::easeOutSine(t, W, W - 64, stage_title_anim_len);
    stage_title_alpha = sf::easeOutSine(t, 0, 1, stage_title_anim_len);
    t = clamp(timer - maker_name_queue_time, 0, maker_name_anim_len);
    maker_name_x = sf::easeOutSine(t, W, W - 64, maker_name_anim_len);
    maker_name_alpha = sf::easeOutSine(t, 0, 1, maker_name_anim_len);
  } else {
    // The way out starts at step 120 and the card is destroyed at 150, so it gets 30 steps.
    double t = clamp(timer - animation_end_queue_time, 0, bar_anim_length);
    bar_y = sf::easeOutSine(t, -32, -bar_height, bar_anim_length);
    bar_scroll_speed = sf::easeOutSine(t, bar_scroll_min_speed, bar_scroll_max_speed, bar_anim_length);
    stage_title_x = sf::easeOutSine(t, W - 64, W, stage_title_anim_len);
    stage_title_alpha = sf::easeOutSine(t, 1, 0, stage_title_anim_len);
    maker_name_x = sf::easeOutSine(t, W - 64, W, maker_name_anim_len);
    maker_name_alpha = sf::easeOutSine(t, 1, 0, maker_name_anim_len);
  }
  if (timer >= kill_object_queue_time) instance_destroy();
}

void objMirvoStageIntro::ev_draw_gui() {
  double W = display_get_gui_width(), H = display_get_gui_height();
  draw_set_alpha(1);
  int n = static_cast<int>(engine::round(W / bar_length));
  double B = H - bar_y - bar_height, L = bar_length - bar_render_x;
  for (int i = 0; i < n && draw_shows(); ++i) {
    double bx = 32.0 * i;
    draw_sprite_part(sprMirvoPauseUITopBar, 0, bar_render_x, 0, bar_length, bar_height, bx, bar_y);
    draw_sprite_part(sprMirvoPauseUIBottomBar, 0, L, 0, bar_length, bar_height, bx, B);
  }
  draw_set_colour(outline_col);
  // While bar_y is positive these panels hide the room behind the bars; once it is negative they
  // lie outside the screen.
  draw_rectangle(-1, -1, W, bar_y, false);
  draw_rectangle(-1, H - bar_y, W, H, false);

  draw_set_font(stage_title_font);
  // The shadow goes first, 8 pixels left and down at 0.6 of the text's alpha, so the text covers
  // it.
  draw_set_alpha(stage_title_alpha * 0.6);
  sf::drawTextSquareOutline(stage_title_x - shadow_dist, stage_title_y + shadow_dist, stage_title, outline_col,
                            outline_col, outline_size, 2, 2);
  draw_set_alpha(stage_title_alpha);
  sf::drawTextSquareOutline(stage_title_x, stage_title_y, stage_title, text_col, outline_col, outline_size, 2, 2);

  std::string maker = "Made by: " + maker_name;
  draw_set_font(maker_font);
  draw_set_alpha(maker_name_alpha * 0.6);
  sf::drawTextSquareOutline(maker_name_x - shadow_dist, maker_name_y + shadow_dist, maker, outline_col, outline_col,
                            outline_size, 2, 2);
  draw_set_alpha(maker_name_alpha);
  sf::drawTextSquareOutline(maker_name_x, maker_name_y, maker, text_col, outline_col, outline_size, 2, 2);
  draw_set_alpha(1);
}

// Persistence is essential here: the object is created in the old room and does its main work in
// the next.
QLMR_REGISTER(objMirvoMusicFadeTransition, d.persistent = true; d.depth = 0;);
QLMR_REGISTER(objMirvoLobbyBubbleTransition, d.persistent = true; d.depth = -1000;);
QLMR_REGISTER(objMirvoLobbyBubbleTransitionOut, d.depth = -1000;);
QLMR_REGISTER(objMirvoLobbyTransitionBubble, d.sprite = sprMirvoLobbyTransitionBubble; d.depth = -999;);
QLMR_REGISTER(objMirvoLobbyTransitionBubbleOut, d.sprite = sprMirvoLobbyTransitionBubble; d.depth = -999;);
QLMR_REGISTER(objMirvoStageIntro, d.persistent = true; d.depth = -1000;);
