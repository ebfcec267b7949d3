/*
 * Plays two scripted scenes as step-driven state machines. A trigger calls ev_user(0) on a waiting
 * scene, which takes the controls and sets active; from then on ev_step counts t, steers view 0
 * and watches the dialog box, while alarms open the box and the end of an animation moves the
 * scene on. The first scene ends by creating the white transition, the second through its own
 * alarm 2. Both set the globals noRestart and noPause at the start and clear them as the room
 * ends. A crown instance follows the monologue by dialog line.
 */
#include "final/scenes/villain.h"

#include "assets/ids/blocks.h"
#include "assets/ids/cosmetics.h"
#include "assets/ids/doors.h"
#include "assets/ids/final_boss1.h"
#include "assets/ids/final_boss2.h"
#include "assets/ids/final_scenes.h"
#include "assets/ids/stageflow.h"
#include "final/pulse.h"
#include "final/scenes/chase.h"
#include "final/scenes/transition.h"
#include "frame/globals.h"
#include "frame/scripts.h"
#include "gimmicks/objBlock.h"
#include "hub/lobby/dialog.h"
#include "player/objPlayer.h"
#include "stageflow/objTransitions.h"
#include "star/camera.h"

using namespace engine;

namespace {

constexpr double kVillainColour = 7820031;  // red 255, green 82, blue 119

void play(int snd) { audio_play_sound(snd, 0, false); }

// Every scene takes the Kid's controls, the pause menu and the camera.
void takeOver() {
  global.noRestart = 1;
  global.noPause = 1;
  with<objPlayer>([](objPlayer& k) { k.frozen = 1; });
  with<objMirvoStarStageCam>([](objMirvoStarStageCam& c) { c.active = 0; });
}

// The caller owns the returned list and has to destroy it, as ds lists are not freed by
// themselves.
double makeList(const std::vector<std::string>& lines) {
  double l = ds_list_create();
  for (size_t i = 0; i < lines.size(); i++) ds_list_set(l, static_cast<double>(i), Value(lines[i]));
  return l;
}

objMirvoDialogBox* openBox(double x, double y, const std::string& name, double sfx, double lines) {
  auto* box = instance_create<objMirvoDialogBox>(x, y);
  box->npc_name = name;
  box->letter_sfx = sfx;
  // The lines are copied into the box's own list, so the scene can destroy its list without taking
  // the text from an open box.
  ds_list_copy(box->dialog_list, lines);
  return box;
}

// A scene left by any road but its own end (the restart key reloading the
// save) would leave the restart flag set; the hub's elevator refuses to ride
// while it is, so the scene clears it as its room ends.
void giveBackFlags() {
  global.noRestart = 0;
  global.noPause = 0;
}

}  // namespace

const std::vector<std::string> kVillainFirstMeeting = {
    "Oh? You made it here already? You are quicker than I thought.",
    "But I cannot have you poking your nose into my plans.",
    "Here, take a little detour instead. I made it full of puzzles, just for you.",
    "Farewell! Try not to get lost, little one.",
};

const std::vector<std::string> kVillainSecondMeeting = {
    "You again? Can you not see I am busy with something important?",
    "Listen, the contest is over. It has been over for you for a while.",
    "Remember the reward the flyer promised? You will not be getting it.",
    "...",
    "But I am generous. Here is a one-way ticket to a place full of chasers.",
    "No creature that went there has ever come back.",
    "Do take some photos. I would love a postcard.",
    "Bye now!",
};

const std::vector<std::string> kBartenderLines = {
    "Well, well. Looks like we have a winner.",
    "And the winner is me! I could not have done it without your help.",
};

const std::vector<std::string> kVillainMonologue = {
    "Forgive my manners, I forgot to introduce myself last time. My name is Venux.",
    "I am impressed you made it this far. Did you enjoy running from the Void Chasers?",
    "You look confused. Very well, let me tell you the whole story.",
    "The contest was only a ploy, to find someone mad enough to gather every Crystal Star so I could reach this "
    "dimension.",
    "You see, I have long had a dream.",
    "A dream where the bad fan games vanish and the brilliant ones shine.",
    "All I see is careless work flooding the wikis, made for praise or for a reaction.",
    "And so the special games get buried, and months of work are lost.",
    "But thanks to your work, all of that is about to change.",
    "Behold! The Astral Crown!",
    "Its power will burn down every wiki there is, and a new one will rise from their ashes.",
    "One that filters out the impurities.",
    "Hm? Why are you shaking your head?",
    "Then you will be cleansed, like the other impurities.",
    "And then, at last, my dream will come true!",
};

// ---- The wall ---------------------------------------------------------------

void objMirvoFinalStageCutsceneTrigger::col_player(objPlayer&) {
  if (Instance* s = instance_nearest(x, y, objMirvoFinalStageCutscene::kIndex)) s->ev_user(0);
  if (Instance* s = instance_nearest(x, y, objMirvoFinalStagePreBossCutscene::kIndex)) s->ev_user(0);
  // Without this, each further step of overlap would call ev_user(0) again and rerun the opening,
  // music call included.
  instance_destroy();
}

// ---- The meeting ------------------------------------------------------------

void objMirvoFinalStageCutscene::ev_create() {
  dialog_list = ds_list_create();
  room_to = room;
  npc_name = "???";
  idle_sprite = sprMirvoFinalBossIdle;
  talking_sprite = sprMirvoFinalBossTalking;
  letter_sfx = sndMirvoDialogSoundBartender;
  zoom_dur = 100;
  t = active = is_talking = snap_finger = show_magic_circles = 0;
  dialog_box = noone;
  floating = place_meeting(*this, x, y + 1, objBlock::kIndex) ? 0 : 1;
  float_y = 0;
  float_amnt = 8;
  show_black_bars = 0;
  bars_y = 0;
  bars_target_y = 96;
  magic_circle_scale = 0;
  magic_circle_target_scale = 1;
  magic_circle_angle = 0;
  magic_circle_angle_incr = 2;
  sprite_index = sprMirvoNoMask;
  image_speed = 0;
}

// Writes from position 0 without clearing first, which suits the empty list of ev_create: two
// lines set over four would leave the old third and fourth in place. It has to run before alarm 0,
// when the box takes its copy.
void objMirvoFinalStageCutscene::setLines(const std::vector<std::string>& lines) {
  for (size_t i = 0; i < lines.size(); i++) ds_list_set(dialog_list, static_cast<double>(i), Value(lines[i]));
}

void objMirvoFinalStageCutscene::ev_destroy() { ds_list_destroy(dialog_list); }

void objMirvoFinalStageCutscene::ev_user(int n) {
  if (n != 0) return;
  if (active < 0.5) {
    auto* cam = first<objMirvoStarStageCam>();
    // The starting view is kept for rooms without a stage camera. ev_step overwrites the view each
    // step, so easing from the live value would start from a moved point every time.
    zoom_from_x = cam ? cam->x : view_xview[0];
    zoom_from_y = cam ? cam->y : view_yview[0];
  }
  takeOver();
  active = 1;
  show_black_bars = 1;
  scrPlayMusic(musFinalStageCutscene, true);
  audio_sound_gain(global.currentMusic, 1, 0);
}

void objMirvoFinalStageCutscene::ev_alarm(int n) {
  if (n != 0) return;
  is_talking = 1;
  show_black_bars = 0;
  auto* box = openBox(x, y, npc_name, letter_sfx, dialog_list);
  box->npc_name_color = kVillainColour;
  dialog_box = box->id;
}

void objMirvoFinalStageCutscene::ev_step() {
  if (active > 0.5) {
    t += 1;
    if (t <= zoom_dur) {
      auto* cam = first<objMirvoStarStageCam>();
      double fx = cam ? cam->x : zoom_from_x, fy = cam ? cam->y : zoom_from_y;
      view_xview[0] = scrMirvoEaseInSine(t, fx, x - view_wview[0] / 2, zoom_dur);
      view_yview[0] = scrMirvoEaseInSine(t, fy, y - view_hview[0] / 2, zoom_dur);
      view_wview[0] = scrMirvoEaseInSine(t, 800, 400, zoom_dur);
      view_hview[0] = scrMirvoEaseInSine(t, 608, 304, zoom_dur);
    }
    // t grows by whole steps and meets zoom_dur once, so the smoke starts at step 100; a
    // fractional zoom_dur would be stepped over and the villain would not appear. From here the
    // chain is smoke, ev_animation_end, 20 steps on alarm 0, then the box.
    if (req(t, zoom_dur)) {
      sprite_index = sprMirvoFinalBossSmokeAppear;
      image_speed = 0.3;
      play(sndMirvoFinalStageCutsceneAppear);
      instance_create<objMirvoScreenPulseEffect>(x, y);
    }
    // dsin takes degrees, so one bob lasts 360 steps: at t = 90 the sprite is drawn 8 pixels
    // lower, at t = 270 it is 8 higher.
    if (floating > 0.5) float_y = dsin(t) * float_amnt;
    if (auto* kid = first<objPlayer>()) image_xscale = kid->x <= x ? -1 : 1;
    if (snap_finger > 0.5) {
      // The zoom-in is over by now, and the view widens again around the villain, covering a tenth
      // of the remaining distance each step: 400, 440, 476 and so on towards 800.
      view_xview[0] = x - view_wview[0] / 2;
      view_yview[0] = y - view_hview[0] / 2;
      view_wview[0] = lerp(view_wview[0], 800, 0.1);
      view_hview[0] = lerp(view_hview[0], 608, 0.1);
      // At an image_speed of 0.2 the index rounds to 15 for about five steps running; the playing
      // check keeps the sound from being started on each of them.
      if (sprite_index == sprMirvoFinalBossFingerSnap && req(engine::round(image_index), 15) &&
          !audio_is_playing(sndMirvoFinalStageCutsceneFingerSnap))
        play(sndMirvoFinalStageCutsceneFingerSnap);
    }
  }
  // Alarm 0 sets is_talking in the same call that opens the box, so a missing box here means the
  // talk is over and not that it has yet to begin. snap_finger then closes this branch, so the
  // change happens once.
  if (snap_finger < 0.5 && is_talking > 0.5) {
    if (instance_exists<objMirvoDialogBox>()) {
      auto* box = static_cast<objMirvoDialogBox*>(find_instance(dialog_box));
      sprite_index = static_cast<int>(box && box->talking > 0.5 ? talking_sprite : idle_sprite);
    } else {
      dialog_box = noone;
      snap_finger = 1;
      show_black_bars = 1;
      show_magic_circles = 1;
      sprite_index = sprMirvoFinalBossFingerSnap;
      image_index = 0;
    }
  }
  bars_y = lerp(bars_y, show_black_bars > 0.5 ? bars_target_y : 0, 0.1);
  if (show_magic_circles > 0.5) {
    magic_circle_scale = lerp(magic_circle_scale, magic_circle_target_scale, 0.05);
    magic_circle_angle += magic_circle_angle_incr;
  }
}

void objMirvoFinalStageCutscene::ev_animation_end() {
  if (sprite_index == sprMirvoFinalBossSmokeAppear) {
    sprite_index = static_cast<int>(idle_sprite);
    image_speed = 0.2;
    alarm[0] = 20;
  }
  if (sprite_index == sprMirvoFinalBossFingerSnap) {
    // Changing the sprite at once keeps the next loop of the snap from creating a second
    // transition.
    sprite_index = sprMirvoFinalBossFingerSnapped;
    instance_create<objMirvoFinalStageCutsceneTransition>(0, 0)->room_to = room_to;
  }
}

void objMirvoFinalStageCutscene::ev_room_end() {
  if (active > 0.5) giveBackFlags();
  instance_destroy();
}

void objMirvoFinalStageCutscene::ev_draw() {
  draw_set_blend_mode(bm_add);
  draw_sprite_ext(sprMirvoFBParticleMagicCircle, 0, x, y, magic_circle_scale, magic_circle_scale, magic_circle_angle,
                  c_white, 0.7);
  draw_sprite_ext(sprMirvoFBParticleMagicCircle, 0, x, y, 2 * magic_circle_scale, 2 * magic_circle_scale,
                  -magic_circle_angle, c_white, 0.7);
  draw_set_blend_mode(bm_normal);
  if (sprite_index >= 0 && image_number() > 0)
    draw_sprite_ext(sprite_index, image_index, x, y + float_y, image_xscale, image_yscale, image_angle, image_blend,
                    image_alpha);
}

void objMirvoFinalStageCutscene::ev_draw_gui() { scrMirvoSceneBars(bars_y); }

// ---- The bartender ----------------------------------------------------------

void objMirvoFinalStagePreBossCutscene::ev_create() {
  image_speed = 0;
  npc_name = "Bartender";
  idle_sprite = sprSpecialNPCBartenderIdle2;
  talking_sprite = sprSpecialNPCBartenderTalk2;
  letter_sfx = sndMirvoDialogSoundDulva;
  cam_move_dur = 100;
  last_cam_pos_x = x;
  last_cam_pos_y = y;
  zoom_dur = 100;
  true_form_revealed = end_cutscene = 0;
  room_to = room_get_index("rFinalBoss");
  t = active = show_black_bars = bars_y = 0;
  bars_target_y = 96;
  walk_spd = 1;
  walk_dist = 380;
  walk_dist_traveled = 0;
  silhouette_alpha = 1;
  clapped = 0;
  dialog_list = makeList(kBartenderLines);
  dialog_list2 = makeList(kVillainMonologue);
  dialog_box = noone;
}

void objMirvoFinalStagePreBossCutscene::ev_destroy() {
  ds_list_destroy(dialog_list);
  ds_list_destroy(dialog_list2);
}

void objMirvoFinalStagePreBossCutscene::ev_user(int n) {
  if (n != 0) return;
  image_speed = 0.1;
  active = 1;
  show_black_bars = 1;
  takeOver();
}

// Alarm 0 opens a box and runs twice, first for the bartender's lines and, once alarm 1 has set
// true_form_revealed, for the monologue. Alarm 1 changes the figure, alarm 2 leaves the room.
void objMirvoFinalStagePreBossCutscene::ev_alarm(int n) {
  if (n == 0) {
    bool villain = true_form_revealed > 0.5;
    auto* box = openBox(x, y, npc_name, letter_sfx, villain ? dialog_list2 : dialog_list);
    if (villain) box->npc_name_color = kVillainColour;
    dialog_box = box->id;
  } else if (n == 1) {
    true_form_revealed = 1;
    sprite_index = sprMirvoFinalBossSmokeAppear;
    image_index = 0;
    image_speed = 0.3;
    play(sndMirvoFinalStageCutsceneAppear);
    instance_create<objMirvoScreenPulseEffect>(x, y);
    npc_name = "???";
    letter_sfx = sndMirvoDialogSoundBartender;
    idle_sprite = sprMirvoFinalBossIdle;
    talking_sprite = sprMirvoFinalBossTalking;
  } else if (n == 2) {
    global.noRestart = 0;
    global.noPause = 0;
    global.autosave = 1;
    with<objPlayer>([](objPlayer& k) { engine::instance_destroy(&k); });
    auto* card = instance_create<objMirvoStageIntro>(0, 0);
    card->stage_title = "The Final Showdown";
    card->maker_name = "Mirvondel";
    room_goto(static_cast<int>(room_to));
  }
}

// The villain's monologue: what each line does while it is shown.
void objMirvoFinalStagePreBossCutscene::secondDialogueAction(Instance& box, double index) {
  struct Mood {
    int line, idle, talking;
  };
  static const Mood kMoods[] = {
      {4, sprMirvoFinalBossIdleSad, sprMirvoFinalBossTalkingSad},
      {6, sprMirvoFinalBossIdleMad, sprMirvoFinalBossTalkingMad},
      {8, sprMirvoFinalBossIdle, sprMirvoFinalBossTalking},
      {9, sprMirvoFinalBossIdleExcited, sprMirvoFinalBossTalkingExcited},
      {12, sprMirvoFinalBossIdle, sprMirvoFinalBossTalking},
      {14, sprMirvoFinalBossIdleExcited, sprMirvoFinalBossTalkingExcited},
  };
  if (req(index, 1)) static_cast<objMirvoDialogBox&>(box).npc_name = "Venux";
  for (const Mood& m : kMoods)
    if (req(index, m.line)) {
      idle_sprite = m.idle;
      talking_sprite = m.talking;
    }
  if (req(index, 9) && !instance_exists<objMirvoCutsceneCrown>()) instance_create<objMirvoCutsceneCrown>(x, y);
  if (req(index, 12)) with<objMirvoCutsceneCrown>([](objMirvoCutsceneCrown& c) { c.active = 0; });
}

void objMirvoFinalStagePreBossCutscene::ev_step() {
  if (active > 0.5) {
    t += 1;
    // Second camera phase: alarm 1 is armed when the bartender's box reports its end, and t
    // restarts from 0 then. The test on the alarm lets the zoom run during the wait, before the
    // figure has changed.
    if (alarm[1] >= 1 || true_form_revealed > 0.5) {
      if (t <= zoom_dur) {
        double tx = x - view_wview[0] / 2, ty = (y - 60) - view_hview[0] / 2;
        view_xview[0] = scrMirvoEaseInOutSine(t, last_cam_pos_x, tx, zoom_dur);
        view_yview[0] = scrMirvoEaseInOutSine(t, last_cam_pos_y, ty, zoom_dur);
        view_wview[0] = scrMirvoEaseInOutSine(t, 800, 400, zoom_dur);
        view_hview[0] = scrMirvoEaseInOutSine(t, 608, 304, zoom_dur);
      }
    } else if (t <= cam_move_dur) {
      auto* kid = first<objPlayer>();
      auto* cam = first<objMirvoStarStageCam>();
      double kx = kid ? kid->x : x, ky = kid ? kid->y : y;
      // For a Kid at x 500, y 400 and a view of 800 by 608, the target is 500 + 200 - 400 = 300
      // and 400 - 64 - 304 = 32, which puts the Kid left of and below the centre.
      double tx = kx + 200 - view_wview[0] / 2, ty = ky - 64 - view_hview[0] / 2;
      view_xview[0] = scrMirvoEaseInOutSine(t, cam ? cam->x : last_cam_pos_x, tx, cam_move_dur);
      view_yview[0] = scrMirvoEaseInOutSine(t, cam ? cam->y : last_cam_pos_y, ty, cam_move_dur);
      if (req(t, cam_move_dur)) {
        // The later zoom eases from this point; without it the view would jump to the spot where
        // the scene was created.
        last_cam_pos_x = tx;
        last_cam_pos_y = ty;
      }
    }
    if (auto* kid = first<objPlayer>()) image_xscale = kid->x <= x ? -1 : 1;
    if (walk_dist_traveled < walk_dist) {
      x += walk_spd * image_xscale;
      walk_dist_traveled += walk_spd;
      // At one pixel a step the silhouette starts to fade past 190 pixels, loses 0.01 a step and
      // is gone near 290, well before the walk ends at 380.
      if (walk_dist_traveled > walk_dist / 2) silhouette_alpha = std::max(silhouette_alpha - 0.01, 0.0);
      if (walk_dist_traveled >= walk_dist) {
        show_black_bars = 0;
        sprite_index = static_cast<int>(idle_sprite);
        image_speed = 0.2;
        alarm[0] = 80;
      }
    }
  }
  if (auto* box = first<objMirvoDialogBox>()) {
    if (true_form_revealed > 0.5) {
      secondDialogueAction(*box, box->dialog_index);
      // end_cutscene lets the wipe start once, however long the box reports its end. A bartender's
      // box still open when alarm 1 fires would also be taken for the finished monologue, so it
      // has to close during that wait.
      if (box->end_reached > 0.5 && end_cutscene < 0.5) {
        end_cutscene = 1;
        instance_create<objMirvoLobbyBubbleTransitionOut>(x, y);
        with<objMirvoLobbyTransitionBubbleOut>(
            [](objMirvoLobbyTransitionBubbleOut& b) { b.sprite_index = sprMirvoStarTransition; });
        alarm[2] = 50;
      }
    }
    sprite_index = static_cast<int>(box->talking > 0.5 ? talking_sprite : idle_sprite);
    // Without the alarm test, each step with end_reached set would put t back to 0 and rearm alarm
    // 1, so neither would get anywhere. The wait is 100 + 20 = 120 steps: the zoom, then a short
    // hold.
    if (box->end_reached > 0.5 && true_form_revealed < 0.5 && !(alarm[1] >= 1)) {
      t = 0;
      alarm[1] = zoom_dur + 20;
    }
  }
  bars_y = lerp(bars_y, show_black_bars > 0.5 ? bars_target_y : 0, 0.1);
  // At an image_speed of 0.1 the index rounds to 2 for about ten steps; clapped lets only the
  // first one sound, and ev_animation_end clears it for the next loop.
  if (sprite_index == sprSpecialNPCBartenderWalkClap && req(engine::round(image_index), 2) && clapped < 0.5) {
    play(sndMirvoFBClap);
    clapped = 1;
  }
}

void objMirvoFinalStagePreBossCutscene::ev_animation_end() {
  if (sprite_index == sprSpecialNPCBartenderWalkClap) clapped = 0;
  if (sprite_index == sprMirvoFinalBossSmokeAppear) {
    sprite_index = static_cast<int>(idle_sprite);
    image_speed = 0.2;
    alarm[0] = 20;
  }
}

// Left before its exit (the restart key during the scene, even while the wipe
// runs), the scene would keep the restart flag set: in the boss rooms and the
// hub that flag refuses the restart key and the elevator.
void objMirvoFinalStagePreBossCutscene::ev_room_end() {
  if (active > 0.5) giveBackFlags();
  instance_destroy();
}

void objMirvoFinalStagePreBossCutscene::ev_draw() {
  draw_self();
  // Blending with black leaves only the shape, so at alpha 1 it hides the figure drawn just
  // before, which comes into sight as silhouette_alpha falls.
  draw_sprite_ext(sprite_index, image_index, x, y, image_xscale, image_yscale, image_angle, c_black, silhouette_alpha);
}

void objMirvoFinalStagePreBossCutscene::ev_draw_gui() { scrMirvoSceneBars(bars_y); }

// ---- The crown --------------------------------------------------------------

void objMirvoCutsceneCrown::ev_create() {
  image_speed = 0;
  active = 1;
  scale = 0;
  hue = 0;
  hue_incr = 1;
  star_col = make_colour_hsv(hue, 100, 250);
  y_travel = 60;
  wiggle_dist = 8;
  wiggle_y = 0;
  halo_angle = 0;
  halo_add_angle = 2;
  t = 0;
  anim_dur = 50;
}

void objMirvoCutsceneCrown::ev_step() {
  if (active > 0.5) {
    // t stays between 0 and anim_dur and both directions share one curve, so putting the crown
    // away retraces its rise from wherever it was: at t = 20 it needs 20 steps.
    t = std::min(t + 1, anim_dur);
  } else {
    t = std::max(t - 1, 0.0);
    if (req(t, 0)) instance_destroy();
  }
  scale = scrMirvoEaseOutSine(t, 0, 1, anim_dur);
  y = scrMirvoEaseOutSine(t, ystart, ystart - y_travel, anim_dur);
  wiggle_y = wiggle_dist * dsin(current_time() / 500);
  hue += hue_incr;
  star_col = make_colour_hsv(hue, 100, 250);
  halo_angle += halo_add_angle;
}

void objMirvoCutsceneCrown::ev_draw() {
  int col = static_cast<int>(star_col);
  draw_set_blend_mode(bm_add);
  draw_sprite_ext(sprMirvoSecretHalo, 0, x, y + 8, scale / 1.5, scale / 1.5, halo_angle, col, scale / 2);
  draw_sprite_ext(sprMirvoSecretHalo, 0, x, y + 8, scale / 2, scale / 2, -halo_angle, col, scale / 2);
  draw_set_blend_mode(bm_normal);
  draw_sprite_ext(sprMirvoAstralCrown, 0, x, y + wiggle_y, scale, scale, 0, c_white, image_alpha);
  // Frame 1 is laid over frame 0 with the running hue, so only that layer changes colour.
  draw_sprite_ext(sprMirvoAstralCrown, 1, x, y + wiggle_y, scale, scale, 0, col, image_alpha);
}

QLMR_REGISTER(objMirvoFinalStageCutsceneTrigger, d.sprite = sprTriggerMask; d.depth = -1000; d.visible = false;
              d.collide(&objMirvoFinalStageCutsceneTrigger::col_player););
QLMR_REGISTER(objMirvoFinalStageCutscene, d.sprite = -1; d.depth = 0;);
QLMR_REGISTER(objMirvoFinalStagePreBossCutscene, d.sprite = sprSpecialNPCBartenderWalkClap; d.depth = 0;);
// A greater depth is drawn earlier, so the crown stays behind the villain at depth 0.
QLMR_REGISTER(objMirvoCutsceneCrown, d.sprite = sprMirvoAstralCrown; d.depth = 1;);
