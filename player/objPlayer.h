/*
 * Keeps the Kid's state in public fields, which free scripts such as scrPlayerJump and
 * scrPlayerWallJumps change directly, so the rules that tie fields together are kept by those
 * scripts and not by the class. Each type derives straight from engine::Instance and overrides the
 * engine events it reacts to. Collision handlers are ordinary methods that receive the other
 * instance by reference.
 */
#pragma once
// The Kid and the objects that belong to him alone: the player starts, his
// bullet, the bow, the blood and the game-over screens.
#include <string>
#include <vector>

#include "engine/engine.h"

class objPlayer : public engine::Instance {
  QLMR_OBJECT(objPlayer, engine::Instance, 11)
 public:
  // Movement and jumping.
  double frozen = 0;
  // The sign follows gravity: a flip turns 8.5 into -8.5, and a jump sets vspeed to minus this
  // value, so the Kid leaves the floor in either direction. Code that assigns it must multiply by
  // global.grav.
  double jump = 8.5, jump2 = 7;
  // djump is a store of air jumps, not a flag. With numJumps 2 one air jump empties it; with 3
  // each costs 0.5, so 1 buys two; with 1 no air jump is given.
  double djump = 1, numJumps = 2;
  // The Fire vine raises maxSpeed to 6 until the Kid lands, and a dismounting shot puts both
  // limits back to these values.
  double maxSpeed = 3, maxVspeed = 9;
  double onPlatform = 0;
  double xScale = 1;
  double highGrav = 0, lowGrav = 0, lowGravVine = 0, highSpeed = 0;
  // tJump rests at -4 and is 1 while a third jump is on loan; whole() takes -4 as false. vinegrav
  // and vinespeed mark Purple and Fire effects that a landing must end. vineTimer counts calls of
  // scrPlayerWallJumps and paces the particles.
  double vinegrav = 0, vinespeed = 0, tJump = -4, vineTimer = 0;
  double rotateJumpBuffered = 0;
  double iframes = 0;
  // Riding and moving blocks.
  double riding = engine::noone;
  double platCheck = 0, platCounter = 0, hPush = 0, PhSpd = 0, PvSpd = 0;
  // Cosmetics.
  double hat_sprite = -1, pet_sprite = -1;
  double cosmetic_index = 0, cosmetic_img_spd = 0.2;
  double hat_x = 0, hat_y = 0, pet_x = 0, pet_y = 0;
  double pet_x_scale = 1, pet_theta = 0, pet_wiggle_spd = 2, pet_distance = 16, pet_follow_speed = 0.1;
  // Added while objYoshiControl exists, x times xScale and y times global.grav: facing left turns
  // -3 into 3, and flipped gravity turns -37 into 37.
  double hat_yoshi_x_offset = -3, hat_yoshi_y_offset = -37;
  // Propeller wind.
  double mirvo_wind_accel_x = 0, mirvo_wind_accel_y = 0;
  double mirvo_wind_max_accel_x = 9, mirvo_wind_max_accel_y = 9, mirvo_wind_decel = 0.5;
  // Hit points (0: the ordinary one-touch death).
  double hp = 0, max_hp = 0, hp_showtime = 0, hp_max_showtime = 70, hp_sep = 15, hp_y_offset = -28;
  double hp_iframes = 0, hp_max_iframes = 80;
  // Grapple state; only the grapple scripts use it.
  double isswing = 0, hook_dir = 0, reel = 0, len = 0, dir = 0, grplAngVel = 0, prevGrplAngVel = 0,
         hadDjump = 0, grplX = 0, grplY = 0, inst = engine::noone;
  // The Yoshi-dismount effect made by the last shot that dismounted.
  double a = engine::noone;

  // Each field declared above is named here too, so renaming or removing one means editing both
  // places.
  QLMR_VARS(frozen, jump, jump2, djump, numJumps, maxSpeed, maxVspeed, onPlatform, xScale, highGrav, lowGrav,
            lowGravVine, highSpeed, vinegrav, vinespeed, tJump, vineTimer, rotateJumpBuffered, iframes, riding,
            platCheck, platCounter, hPush, PhSpd, PvSpd, hat_sprite, pet_sprite, cosmetic_index, cosmetic_img_spd,
            hat_x, hat_y, pet_x, pet_y, pet_x_scale, pet_theta, pet_wiggle_spd, pet_distance, pet_follow_speed,
            hat_yoshi_x_offset, hat_yoshi_y_offset, mirvo_wind_accel_x, mirvo_wind_accel_y, mirvo_wind_max_accel_x,
            mirvo_wind_max_accel_y, mirvo_wind_decel, hp, max_hp, hp_showtime, hp_max_showtime, hp_sep, hp_y_offset,
            hp_iframes, hp_max_iframes, isswing, hook_dir, reel, len, dir, grplAngVel, prevGrplAngVel, hadDjump, grplX,
            grplY, inst, a)

  void ev_create() override;
  void ev_destroy() override;
  void ev_step() override;
  void ev_end_step() override;
  void ev_room_start() override;
  void ev_room_end() override;
  void ev_draw() override;

  // Collision events (registered in objPlayer.cpp).
  void col_block(engine::Instance& other);
  void col_platform(engine::Instance& other);
  void col_betterBlock(engine::Instance& other);
  void col_killer(engine::Instance& other);

  // Step phases, in the order the step runs them.
  void stepSlopes(bool& notOnBlock);
  void stepLateHooks();
};

class objPlayerStart : public engine::Instance {
  QLMR_OBJECT(objPlayerStart, engine::Instance, 9)
 public:
  double autosave = 0;
  QLMR_VARS(autosave)
  void ev_create() override;
  void ev_room_start() override;
};

// Puts the Kid at the door of the stage he has just left.
class objPlayerStartHub : public engine::Instance {
  QLMR_OBJECT(objPlayerStartHub, engine::Instance, 10)
 public:
  double autosave = 0;
  QLMR_VARS(autosave)
  void ev_create() override;
  void ev_room_start() override;
};

// Drawn with the Kid; no room places it and nothing creates it.
class objBow : public engine::Instance {
  QLMR_OBJECT(objBow, engine::Instance, 12)
 public:
  void ev_step() override;
  void ev_end_step() override;
  void ev_user(int n) override;
};

// scrPlayerShoot creates these only while three or fewer exist, so that script never brings the
// number above four.
class objBullet : public engine::Instance {
  QLMR_OBJECT(objBullet, engine::Instance, 13)
 public:
  void ev_create() override;
  void ev_step() override;
  void ev_alarm(int n) override;
  void col_destroy(engine::Instance& other);
};

class objBloodEmitter : public engine::Instance {
  QLMR_OBJECT(objBloodEmitter, engine::Instance, 14)
 public:
  void ev_create() override;
  void ev_step() override;
  void ev_alarm(int n) override;
};

class objBlood : public engine::Instance {
  QLMR_OBJECT(objBlood, engine::Instance, 15)
 public:
  double gribSpawnNum = 0;
  QLMR_VARS(gribSpawnNum)
  void ev_create() override;
  void ev_outside_room() override;
  void col_block(engine::Instance& other);
};

class objGameOver : public engine::Instance {
  QLMR_OBJECT(objGameOver, engine::Instance, 16)
 public:
  double fade_delay = 40;
  std::string go_string = "GAME OVER";
  // Matches the nine characters of the default text, space included.
  double go_string_size = 9;
  double go_font = -1;
  double go_letter_outline_size = 9, go_letter_delay = 5, go_letter_anim_length = 40, go_letter_distance = 80;
  // Both start empty and must be filled before a letter is looked up by index.
  std::vector<double> go_letter_alpha, go_letter_add_y;
  std::string restart_string;
  double restart_font = -1, restart_alpha = 0, restart_anim_length = 40;
  double timer = 0, overlay_alpha = 0;
  double text_col = 15269877, outline_col = 3020820;
  double bar_anim_length = 20, bar_scroll_min_speed = 0.5, bar_scroll_max_speed = 8, bar_scroll_speed = 8;
  // bar_y starts at minus bar_height (-96 + 96 = 0), so a change to one default affects the other.
  double bar_y = -96, bar_rise_distance = 72, bar_render_x = 0, bar_length = 32, bar_height = 96;
  QLMR_VARS(fade_delay, go_string, go_string_size, go_letter_outline_size, go_letter_delay, go_letter_anim_length,
            go_letter_distance, go_letter_alpha, go_letter_add_y, restart_string, restart_alpha, restart_anim_length,
            timer, overlay_alpha, text_col, outline_col, bar_anim_length, bar_scroll_min_speed, bar_scroll_max_speed,
            bar_scroll_speed, bar_y, bar_rise_distance, bar_render_x, bar_length, bar_height, go_font, restart_font)
  void ev_create() override;
  void ev_step() override;
  QLMR_DRAWS_NOTHING(objGameOver)
  void ev_draw_gui() override;
  void ev_room_end() override;
};

// The plainer game-over image; no room places it and nothing creates it.
class objGameOver_old : public engine::Instance {
  QLMR_OBJECT(objGameOver_old, engine::Instance, 17)
 public:
  void ev_create() override;
  void ev_alarm(int n) override;
  QLMR_DRAWS_NOTHING(objGameOver_old)
  void ev_draw_gui() override;
};
