/*
 * Keeps the tower's floor order and runs the narrator's box. The box is persistent, so at room
 * start it compares the room with the one it was made in and goes if they differ; a restart of the
 * same floor keeps its line and typing position. On floor 12 a timer started by trigger 0 stops
 * the typing and slides the box off the top.
 */
#include "stages/pulko/narrator.h"

#include "assets/ids/blocks.h"
#include "assets/ids/pulko.h"
#include "frame/globals.h"
#include "player/objPlayer.h"

using namespace engine;

namespace {
const char* const kTowerFloors[] = {"rPulkoF01", "rPulkoF02", "rPulkoF03", "rPulkoF04", "rPulkoF05", "rPulkoF06",
                                    "rPulkoF07", "rPulkoF08", "rPulkoF09", "rPulkoF10", "rPulkoF11", "rPulkoF12"};
constexpr int kFloorCount = 12;

int floorNumber(double rm) {
  // The result counts from zero, so rPulkoF04 gives 3; the >= 0 test keeps a name the room table
  // lacks from matching a room of -1.
  for (int i = 0; i < kFloorCount; ++i)
    if (room_get_index(kTowerFloors[i]) >= 0 && req(rm, room_get_index(kTowerFloors[i]))) return i;
  return -1;
}
bool onFloor12() { return floorNumber(room) == kFloorCount - 1; }
}  // namespace

bool scrPulkoIsTowerFloor(double rm) { return floorNumber(rm) >= 0; }

int scrPulkoNextFloor(double rm) {
  int f = floorNumber(rm);
  if (f < 0 || f + 1 >= kFloorCount) return -1;
  return room_get_index(kTowerFloors[f + 1]);
}

void objPulkoTextbox::ev_create() {
  text = "text";
  scrollLength = 0;
  r = room;
  f12Timer = 0;
  boxWidth = 640;
  boxHeight = 96;
  boxLeft = (800 - boxWidth) / 2;
  boxTop = 16;
}

void objPulkoTextbox::ev_room_start() {
  if (!req(room, r)) {
    instance_destroy();
    return;
  }
  if (onFloor12()) {
    // The floor was restarted: the box comes back.
    f12Timer = 0;
    boxTop = 16;
  }
  if (!scrPulkoIsTowerFloor(room)) instance_destroy();
}

void objPulkoTextbox::ev_step() {
  if (onFloor12() && !global.trigger.empty() && truth(global.trigger[0])) f12Timer += 1;
  // The depth changes on the first counted step alone. Past 50 the slide speeds up, 1 pixel at 60
  // and 2 at 70, so the box has left the screen by 97.
  if (req(f12Timer, 1))
    depth = -750;
  else if (f12Timer > 50)
    boxTop -= (f12Timer - 50) / 10;
}

void objPulkoTextbox::ev_draw_gui() {
  // Counted in characters, not bytes: floor 4's line holds a three-byte sign.
  double len = string_length(text);
  // Half a character per draw, so a line of 40 characters takes 80 draws.
  if (scrollLength < len && req(f12Timer, 0)) scrollLength += 0.5;
  draw_set_alpha(0.75);
  draw_set_colour(0);
  draw_rectangle(boxLeft, boxTop, boxLeft + boxWidth - 1, boxTop + boxHeight - 1, false);
  draw_set_alpha(1);
  draw_set_colour(make_colour_rgb(255, 255, 255));
  draw_rectangle(boxLeft, boxTop, boxLeft + boxWidth - 1, boxTop + boxHeight - 1, true);
  draw_set_halign(fa_left);
  draw_set_valign(fa_top);
  draw_set_font(fPulko);
  double shown = std::max(0.0, std::min(std::floor(scrollLength), len));
  draw_text_ext(boxLeft + 24, boxTop + 8, string_copy(text, 1, shown), 24, boxWidth - 64);
}

void objPulkoTextboxTrigger::ev_step() {
  if (!place_meeting(*this, x, y, objPlayer::kIndex)) return;
  // A narrator already showing this line keeps typing where it is.
  const std::string& line = text;
  with<objPulkoTextbox>([&](objPulkoTextbox& t) {
    if (t.text != line) {
      t.text = line;
      t.scrollLength = 0;
    }
  });
  // Used up by its first contact, even if no box was there to take the line.
  instance_destroy();
}

QLMR_REGISTER(objPulkoTextbox, d.sprite = -1; d.depth = -2000; d.persistent = true;);
QLMR_REGISTER(objPulkoTextboxTrigger, d.sprite = sprTriggerMask; d.visible = false; d.depth = 0;);
