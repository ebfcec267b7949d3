#pragma once
// The hotel's talking characters: walk up, press up, and they speak through
// the dialog box while holding the player. The panda, the oil prankster and the
// sign repeat the same pattern with pranks and facts of their own.
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "frame/scripts.h"

namespace lobby {
// What every talking character keeps; the shared procedures below work on it.
struct Talker {
  double dialog_list = -1;
  std::string npc_name = "NPC Name goes here";
  double idle_sprite = -1, talking_sprite = -1, letter_sfx = -1;
  double max_distance = 24, lock_dir = 0, dialog_box = engine::noone;
  Binding dialog_button{};
  double is_talking = 0, show_icons = 0, initial_xscale = 1;
  double arrow_x = 0, arrow_y = 0, arrow_image_index = 0;
};
}  // namespace lobby

class objMirvoNPC : public engine::Instance, public lobby::Talker {
  QLMR_OBJECT(objMirvoNPC, engine::Instance, 18040)
 public:
  double text_font = -1;
  QLMR_VARS(dialog_list, npc_name, idle_sprite, talking_sprite, letter_sfx, text_font, max_distance, lock_dir,
            dialog_box, is_talking, show_icons, initial_xscale, arrow_x, arrow_y, arrow_image_index)
  void ev_create() override;
  void ev_destroy() override;
  void ev_step() override;
  void ev_end_step() override;
  void ev_draw() override;
  void ev_draw_end() override;
  void ev_room_end() override;
  // Room code: the character's name, sprites and lines.
  void say(std::initializer_list<const char*> lines);
};

// Tells of treasure in the pool; the pool then holds a switch, and the panda gloats.
class objMirvoPandaNPC : public engine::Instance, public lobby::Talker {
  QLMR_OBJECT(objMirvoPandaNPC, engine::Instance, 18041)
 public:
  double speech_activated = 0, trigger_num = 1;
  QLMR_VARS(dialog_list, npc_name, idle_sprite, talking_sprite, letter_sfx, max_distance, lock_dir, dialog_box,
            is_talking, show_icons, initial_xscale, arrow_x, arrow_y, arrow_image_index, speech_activated,
            trigger_num)
  void ev_create() override;
  void ev_destroy() override;
  void ev_room_start() override;
  void ev_room_end() override;
  void ev_step() override;
  void ev_end_step() override;
  void ev_draw() override;
};

// Sets its switch at the first touch of any player and is gone.
class objOneTimeTrigger : public engine::Instance {
  QLMR_OBJECT(objOneTimeTrigger, engine::Instance, 18042)
 public:
  double trg = 0;
  QLMR_VARS(trg)
  void ev_create() override { trg = 0; }
  void ev_room_start() override;
  void col_player(engine::Instance& other);
};

// Offers oil "against spikes" and drops a jar of it on the player.
class objMirvoLeTrollNPC : public engine::Instance, public lobby::Talker {
  QLMR_OBJECT(objMirvoLeTrollNPC, engine::Instance, 18043)
 public:
  double dropped_oil = 0, oil_id = engine::noone;
  QLMR_VARS(dialog_list, npc_name, idle_sprite, talking_sprite, letter_sfx, max_distance, lock_dir, dialog_box,
            is_talking, show_icons, initial_xscale, arrow_x, arrow_y, arrow_image_index, dropped_oil, oil_id)
  void ev_create() override;
  void ev_destroy() override;
  void ev_room_end() override;
  void ev_step() override;
  void ev_end_step() override;
  void ev_draw() override;
};

class objMirvoLeTrollOil : public engine::Instance {
  QLMR_OBJECT(objMirvoLeTrollOil, engine::Instance, 18044)
 public:
  double t = 0, expand_dur = 30;
  QLMR_VARS(t, expand_dur)
  void ev_create() override;
  void ev_step() override;
  void ev_destroy() override;
  void col_hubPlayer(engine::Instance& other);
};

// A sign that tells one fact of nine per conversation, in turn.
class objMirvoBillyTheSign : public engine::Instance, public lobby::Talker {
  QLMR_OBJECT(objMirvoBillyTheSign, engine::Instance, 18045)
 public:
  double fact_index = 0, max_fact_index = 9;
  std::vector<std::string> fact_string;
  QLMR_VARS(dialog_list, npc_name, idle_sprite, talking_sprite, letter_sfx, max_distance, lock_dir, dialog_box,
            is_talking, show_icons, initial_xscale, arrow_x, arrow_y, arrow_image_index, fact_index,
            max_fact_index, fact_string)
  void ev_create() override;
  void ev_destroy() override;
  void ev_room_end() override;
  void ev_step() override;
  void ev_end_step() override;
  void ev_draw() override;
};
