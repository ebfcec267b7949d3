/*
 * One counter, t, drives both fades: it is the alpha in room73 and 1 - t is the alpha elsewhere,
 * reaching 1 in about 223 or 100 steps.
 */
#include "stages/fenk/black_fade.h"

#include "assets/rooms.h"
#include "stageflow/stage.h"

using namespace engine;

namespace {
bool inDreamEnd() { return room == room73; }
}  // namespace

void objFenkBlackFade::ev_create() {
  t = 0;
  roomstarts = 0;
  createdEndScreen = 0;
}

void objFenkBlackFade::ev_step() {
  t += inDreamEnd() ? 0.0045 : 0.01;
  if (!rge(t, 1)) return;
  if (inDreamEnd()) {
    // The fade stays alive to hold the screen black, so this flag keeps later steps from opening
    // another screen.
    if (!truth(createdEndScreen)) {
      createStageEndScreen();
      createdEndScreen = 1;
    }
  } else {
    instance_destroy();
  }
}

void objFenkBlackFade::ev_draw_gui() {
  draw_set_alpha(inDreamEnd() ? t : 1 - t);
  draw_set_colour(c_black);
  draw_rectangle(0, 0, 800, 608, false);
  draw_set_alpha(1);
}

void objFenkBlackFade::ev_room_start() {
  roomstarts += 1;
  if (roomstarts > 1) instance_destroy();
}

QLMR_REGISTER(objFenkBlackFade, d.sprite = -1; d.visible = true; d.depth = -1000; d.persistent = true;);
