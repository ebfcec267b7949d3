#pragma once
// The villain's scenes: the wall that starts them, the meeting at the end of
// each of the first two rooms (he appears in smoke, talks, snaps his fingers and
// a white flash carries the Kid on), the bartender who turns out to be him at
// the end of the chase, and the crown he raises there.
#include <string>
#include <vector>

#include "engine/engine.h"

class objPlayer;

// The tall invisible wall before a scene: touching it starts the nearest scene.
class objMirvoFinalStageCutsceneTrigger : public engine::Instance {
  QLMR_OBJECT(objMirvoFinalStageCutsceneTrigger, engine::Instance, 47111)
 public:
  QLMR_DRAWS_NOTHING(objMirvoFinalStageCutsceneTrigger)
  void col_player(objPlayer& other);
};

class objMirvoFinalStageCutscene : public engine::Instance {
  QLMR_OBJECT(objMirvoFinalStageCutscene, engine::Instance, 47112)
 public:
  double dialog_list = -1, room_to = -1;
  std::string npc_name = "???";
  double idle_sprite = -1, talking_sprite = -1, letter_sfx = -1, zoom_dur = 100, t = 0, active = 0, is_talking = 0,
         snap_finger = 0, show_magic_circles = 0, dialog_box = -4, floating = 0, float_y = 0, float_amnt = 8,
         show_black_bars = 0, bars_y = 0, bars_target_y = 96, magic_circle_scale = 0, magic_circle_target_scale = 1,
         magic_circle_angle = 0, magic_circle_angle_incr = 2;
  QLMR_VARS(dialog_list, room_to, npc_name, zoom_dur, t, active, is_talking, snap_finger, show_magic_circles,
            dialog_box, floating, float_y, show_black_bars, bars_y, magic_circle_scale, magic_circle_angle, idle_sprite,
            talking_sprite, letter_sfx, float_amnt, bars_target_y, magic_circle_target_scale, magic_circle_angle_incr)
  void ev_create() override;
  void ev_destroy() override;
  void ev_alarm(int n) override;
  void ev_step() override;
  void ev_user(int n) override;
  void ev_animation_end() override;
  void ev_room_end() override;
  void ev_game_end() override { instance_destroy(); }
  void ev_draw() override;
  void ev_draw_gui() override;

  // Fills the villain's lines from index 0 on, as a room's creation code does.
  void setLines(const std::vector<std::string>& lines);

 private:
  double zoom_from_x = 0, zoom_from_y = 0;  // the view's corner when the scene began
};

// What the villain says at the end of the first room and of the second.
extern const std::vector<std::string> kVillainFirstMeeting;
extern const std::vector<std::string> kVillainSecondMeeting;

class objMirvoFinalStagePreBossCutscene : public engine::Instance {
  QLMR_OBJECT(objMirvoFinalStagePreBossCutscene, engine::Instance, 47113)
 public:
  std::string npc_name = "Bartender";
  double idle_sprite = -1, talking_sprite = -1, letter_sfx = -1, cam_move_dur = 100, last_cam_pos_x = 0,
         last_cam_pos_y = 0, zoom_dur = 100, true_form_revealed = 0, end_cutscene = 0, room_to = -1, t = 0,
         active = 0, show_black_bars = 0, bars_y = 0, bars_target_y = 96, walk_spd = 1, walk_dist = 380,
         walk_dist_traveled = 0, silhouette_alpha = 1, clapped = 0, dialog_list = -1, dialog_list2 = -1,
         dialog_box = -4;
  QLMR_VARS(npc_name, cam_move_dur, last_cam_pos_x, last_cam_pos_y, zoom_dur, true_form_revealed, end_cutscene, room_to,
            t, active, show_black_bars, bars_y, walk_dist_traveled, silhouette_alpha, clapped, dialog_box, idle_sprite,
            talking_sprite, letter_sfx, bars_target_y, walk_spd, walk_dist, dialog_list, dialog_list2)
  void ev_create() override;
  void ev_destroy() override;
  void ev_alarm(int n) override;
  void ev_step() override;
  void ev_user(int n) override;
  void ev_animation_end() override;
  void ev_room_end() override;
  void ev_game_end() override { instance_destroy(); }
  void ev_draw() override;
  void ev_draw_gui() override;

 private:
  void secondDialogueAction(engine::Instance& box, double index);
};

// The bartender's two lines and the villain's fifteen.
extern const std::vector<std::string> kBartenderLines;
extern const std::vector<std::string> kVillainMonologue;

// The Astral Crown: grows out of the villain and rises, shines in cycling
// colours between two turning halos, and sinks away when withdrawn.
class objMirvoCutsceneCrown : public engine::Instance {
  QLMR_OBJECT(objMirvoCutsceneCrown, engine::Instance, 47114)
 public:
  double active = 1, scale = 0, hue = 0, hue_incr = 1, star_col = 0, y_travel = 60, wiggle_dist = 8, wiggle_y = 0,
         halo_angle = 0, halo_add_angle = 2, t = 0, anim_dur = 50;
  QLMR_VARS(active, scale, hue, star_col, y_travel, wiggle_y, halo_angle, t, anim_dur, hue_incr, wiggle_dist,
            halo_add_angle)
  void ev_create() override;
  void ev_step() override;
  void ev_draw() override;
};
