/*
 * Keeps four background layers in place behind a moving view. The room marker makes a controller
 * at room start if none is alive; the controller sets the layers up on creation and again at room
 * start, then sways three of them in its step and positions them in its end step. Init can destroy
 * the controller, so Update follows it only when it returns true.
 */
#include "stages/melbovo/parallax.h"
#include "assets/ids/melbovo.h"

using namespace engine;

void objMelbovoRoom::ev_create() { bg_controller = objMelbovo_BGController::kIndex; }

void objMelbovoRoom::ev_room_start() {
  if (instance_number(bg_controller) == 0) instance_create(0, 0, static_cast<int>(bg_controller));
}

bool scrMelbovoBGControllerInit(objMelbovo_BGController& c) {
  auto* marker = first<objMelbovoRoom>();
  if (!marker || marker->bg_controller != objMelbovo_BGController::kIndex) {
    c.instance_destroy();
    return false;
  }
  for (int i = 0; i < 4; ++i) background_vtiled[i] = false;
  // A room 1824 high gives 3, so layer 0 is stretched to three times its height.
  background_yscale[0] = room_height / 608.0;
  for (int i = 0; i < 4; ++i) background_visible[i] = true;
  background_index[0] = bgMelbovo1;
  background_index[1] = bgMelbovo2_1;
  background_index[2] = bgMelbovo2_2;
  background_index[3] = bgMelbovo2_3;
  return true;
}

void scrMelbovoBGControllerUpdate(objMelbovo_BGController& c) {
  // At view x 400 the layers sit at 400, 320, 200 and 160: layer 0 stays fixed on screen and the
  // higher ones slide past faster.
  background_x[0] = view_xview[0];
  background_x[1] = view_xview[0] / 1.25;
  background_x[2] = view_xview[0] / 2;
  background_x[3] = view_xview[0] / 2.5;
  background_y[1] = view_yview[0] + 304 + c.bg1Mover;
  background_y[2] = view_yview[0] + 275 + c.bg2Mover;
  background_y[3] = view_yview[0] + 304 + c.bg3Mover;
}

void objMelbovo_BGController::ev_create() {
  // Two rooms place a controller of their own as well as the marker: on a
  // way through the stage one is alive already, and two would bob twice.
  for (int i = 0; i < instance_number<objMelbovo_BGController>(); ++i)
    if (instance_find<objMelbovo_BGController>(i) != this) {
      instance_destroy();
      return;
    }
  bg1Mover = -6;
  bg2Mover = -8;
  bg3Mover = -10;
  bg1Speed = 0;
  bg2Speed = 0;
  bg3Speed = 0;
  if (scrMelbovoBGControllerInit(*this)) scrMelbovoBGControllerUpdate(*this);
}

void objMelbovo_BGController::ev_room_start() {
  if (scrMelbovoBGControllerInit(*this)) scrMelbovoBGControllerUpdate(*this);
}

namespace {
// A constant pull toward 0 with no damping: each strip swings forever.
void bob(double mover, double& speed) {
  if (mover < 0) speed += 0.01;
  if (mover > 0) speed -= 0.01;
}
}  // namespace

void objMelbovo_BGController::ev_step() {
  // A start of -8 needs about 40 steps to reach 0 (0.01 * 40 * 40 / 2) and -6 about 35, so the
  // strips drift out of phase.
  bob(bg1Mover, bg1Speed);
  bob(bg2Mover, bg2Speed);
  bob(bg3Mover, bg3Speed);
  bg1Mover += bg1Speed;
  bg2Mover += bg2Speed;
  bg3Mover += bg3Speed;
}

// Done after the step events, so view moves made in them count in the same step.
void objMelbovo_BGController::ev_end_step() { scrMelbovoBGControllerUpdate(*this); }

void objMelbovo_BGController::ev_user(int n) {
  if (n == 0 && scrMelbovoBGControllerInit(*this)) ev_user(1);
  if (n == 1) scrMelbovoBGControllerUpdate(*this);
}

QLMR_REGISTER(objMelbovoRoom, d.sprite = -1; d.depth = -1000;);
QLMR_REGISTER(objMelbovo_BGController, d.sprite = -1; d.depth = -1000; d.persistent = true;);
