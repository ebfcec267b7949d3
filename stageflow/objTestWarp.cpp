/*
 * Draws a warp that lights up while the Kid touches it and, on the up button, sets the stage
 * number and goes to its room. The collision event raises touching, the step event lowers it once
 * contact ends, and the draw event shows the texts in between.
 */
#include "stageflow/objTestWarp.h"

#include "assets/ids/frame.h"
#include "assets/ids/stageflow.h"
#include "assets/rooms.h"
#include "frame/globals.h"
#include "frame/scripts.h"
#include "stageflow/shared.h"

using namespace engine;

void objTestWarp::ev_create() {
  title = "test";
  roomTo = rTemplate;
  stage = 42;
  touching = 0;
  image_alpha = 0.5;
}

void objTestWarp::ev_step() {
  // The collision event cannot report that contact has ended, so the step tests for it.
  if (req(touching, 1) && !place_meeting(*this, x, y, objPlayer::kIndex)) {
    touching = 0;
    image_alpha = 0.5;
  }
}

void objTestWarp::col_objPlayer(objPlayer&) {
  touching = 1;
  image_alpha = 1;
  // A bad room number is reported and the Kid is left in place.
  if (scrButtonCheckPressed(global.upButton) && !room_exists(static_cast<int>(roomTo))) {
    show_debug_message("test warp \"" + title + "\" leads to no room");
  } else if (scrButtonCheckPressed(global.upButton)) {
    // The Kid is persistent and would otherwise go along.
    with<objPlayer>([](objPlayer& p) { p.instance_destroy(); });
    global.stage = stage;
    room_goto(static_cast<int>(roomTo));
  }
  int to = static_cast<int>(std::trunc(roomTo));
  // Set on contact, whether or not up is pressed.
  if (to == rKuvo_1) {
    global.playElevatorStartSound_Kuvo = 1;
    global.turnVisible_Kuvo = 0;
    global.bossDead_Kuvo = 0;
    global.theme = 0;
  } else if (to == rTulmo00) {
    global.theme = 0;
  }
}

void objTestWarp::ev_draw() {
  draw_self();
  if (!req(touching, 1)) return;
  draw_set_font(fDefault12);
  draw_set_halign(fa_center);
  draw_set_valign(fa_bottom);
  // With bottom alignment the lines stack upwards from the warp: title, deaths, time.
  sf::drawTextOutline(x + 16, y - 8, title, c_white, c_black);
  sf::drawTextOutline(x + 16, y - 32, "Death:" + string(sf::getEntry(global.stageDeath, stage)), c_white, c_black);
  sf::drawTextOutline(x + 16, y - 48, "Time:" + string(sf::getEntry(global.stageTime, stage)), c_white, c_black);
}

QLMR_REGISTER(objTestWarp, d.sprite = sprWarp; d.collide(&objTestWarp::col_objPlayer););
