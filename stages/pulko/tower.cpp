/*
 * Draws the black wipes and lets their progress decide when rooms change; the clocks advance one
 * step a draw. Holding up at the exit elevator sets the persistent transition to covering; once
 * covered, it destroys the Kid, goes to the next floor and turns to uncovering. There the entrance
 * creates a new Kid, frozen until the uncovering is nearly done, and the first uncovering draw
 * saves the game. The second transition waits for its state to be 1 and ends in the end room or
 * the stage-clear screen.
 */
#include "stages/pulko/tower.h"

#include <cmath>

#include "assets/ids/pulko.h"
#include "frame/globals.h"
#include "frame/scripts.h"
#include "gimmicks/objBlock.h"
#include "player/objPlayer.h"
#include "stageflow/stage.h"
#include "stages/pulko/narrator.h"

using namespace engine;

// The clamp holds a row still until its delay has passed. Without it, a negative base would be
// squared into a positive edge, or give NaN with a power such as 2.2. Progress 30 with delay 14
// and power 2 gives 16 squared, 256.
double pulkoWipeEdge(double progress, double delay, double power) {
  return std::pow(std::max(progress - delay, 0.0), power);
}

namespace {

// Eight rows of 76 pixels; row 0 is the bottom one.
double rowTop(int n) { return 608 - 76.0 * (n + 1); }

void destroyKids() {
  with<objPlayer>([](objPlayer& k) { k.instance_destroy(); });
}

void fill(double x1, double y1, double x2, double y2) { draw_rectangle(x1, y1, x2, y2, false); }
void tri(double x1, double y1, double x2, double y2, double x3, double y3) {
  draw_triangle(x1, y1, x2, y2, x3, y3, false);
}

// The right-hand band of a row: its head points left, tip at x + 1.
void rightBand(double x, double y) {
  fill(x + 19, y, 800, y + 75);
  tri(x + 19, y + 37, x + 1, y + 37, x + 19, y - 1);
  tri(x + 19, y + 37, x + 1, y + 37, x + 19, y + 75);
}

}  // namespace

void objPulkoTransition::ev_create() {
  state = -1;
  progress = 0;
  // The count includes this instance, so a new copy gives way to the one carried in from the floor
  // before.
  if (instance_number<objPulkoTransition>() > 1) instance_destroy();
}

void objPulkoTransition::ev_room_start() {
  // A restart during a wipe does not cancel it: the Kid already took the
  // elevator, so a covering goes on and still carries him to the next floor.
  if (!scrPulkoIsTowerFloor(room)) instance_destroy();
}

void objPulkoTransition::ev_draw_gui() {
  // Delay 14 is that of the last row, 2 * 7. In steps of 1.5 the edge first passes 854 at progress
  // 43.5, where 29.5 squared is 870.25; at 42 it is 784.
  const bool done = 838 - pulkoWipeEdge(progress, 14, 2) < -16;
  draw_set_colour(0);
  if (req(state, -1)) {
    objPlayer* kid = first<objPlayer>();
    // Progress is 0 on just the first uncovering draw, so the save is not repeated during the
    // wipe.
    if (progress == 0 && kid) scrSaveGame(true);
    if (done) {
      progress = 0;
      state = 0;
      return;
    }
    // First true at 40.5, shortly before the wipe ends at 43.5.
    if (progress >= 40 && kid) kid->frozen = 0;
    for (int n = 0; n < 8; ++n) {
      double x = 838 - pulkoWipeEdge(progress, 2.0 * n, 2), y = rowTop(n);
      fill(-1, y, x - 19, y + 75);
      tri(x - 19, y - 1, x - 1, y - 1, x - 19, y + 36);
      tri(x - 19, y + 75, x - 1, y + 75, x - 19, y + 39);
    }
    progress += 1.5;
  } else if (req(state, 1)) {
    if (done) {
      progress = 0;
      state = -1;
      // The Kid has to go before the room changes: the next floor's entrance creates one just if
      // none exists.
      destroyKids();
      int next = scrPulkoNextFloor(room);
      if (next >= 0) room_goto(next);
      return;
    }
    for (int n = 0; n < 8; ++n) rightBand(838 - pulkoWipeEdge(progress, 2.0 * n, 2), rowTop(n));
    progress += 1.5;
  }
}

void objPulkoTransition2::ev_create() {
  state = progress = timer = type = 0;
  if (instance_number<objPulkoTransition2>() > 1) instance_destroy();
}

void objPulkoTransition2::ev_draw_gui() {
  draw_set_colour(0);
  if (req(type, 1)) {
    if (!req(state, 1)) return;
    // Delay 21 is the last row's, 3 * 7. A row's two bands meet at x 400 when s is 438; the test
    // waits for 1862, so the last row has long closed.
    if (838 - pulkoWipeEdge(progress, 21, 2.2) < -1024) {
      destroyKids();
      createStageEndScreen();
    }
    for (int n = 0; n < 8; ++n) {
      double y = rowTop(n), s = pulkoWipeEdge(progress, 3.0 * n, 2.2);
      rightBand(838 - s, y);
      double h = -38 + s;
      fill(h - 19, y, -1, y + 75);
      tri(h - 19, y + 37, h - 1, y + 37, h - 19, y - 1);
      tri(h - 19, y + 37, h - 1, y + 37, h - 19, y + 75);
    }
    progress += 0.333333333333333;
    return;
  }
  if (req(state, 1)) {
    // Once the columns are up, progress stands still and timer counts instead: at 1 the music
    // starts a two-second fade, above 100 the room changes. The columns go on being drawn
    // meanwhile.
    if (838 - pulkoWipeEdge(progress, 14, 1.85) < -16)
      timer += 1;
    else
      progress += 1;
    for (int j = 0; j < 8; ++j) {
      for (int k : {-1, 1}) {
        // With j 0 both signs give the same centre column, so one is dropped.
        if (j == 0 && k == 1) continue;
        double top = 640 - pulkoWipeEdge(progress, j, 1.85), left = 360 + 80.0 * k * j;
        fill(left, top + 20, left + 79, 608);
        tri(left + 39, top - 1, left + 39, top + 19, left - 1, top + 19);
        tri(left + 39, top - 1, left + 39, top + 19, left + 79, top + 19);
      }
    }
  }
  if (req(timer, 1)) {
    for (const char* m : {"musPulko1", "musPulko2", "musPulko3", "musPulko4"}) {
      int snd = asset_get_index(m);
      if (snd >= 0) audio_sound_gain(snd, 0, 2000);
    }
  } else if (timer > 100) {
    destroyKids();
    int end = room_get_index("rPulkoEnd");
    if (end >= 0) room_goto(end);
  }
}

void objPulkoFloorManager::ev_draw() {
  draw_sprite_ext(sprPulkoVignette, 0, 0, 0, 2, 2, 0, c_white, 1);
  draw_set_alpha(0.15);
  draw_set_colour(0);
  // The four rectangles do not overlap, so the corners are not shaded twice.
  fill(0, 0, 95, 607);
  fill(96, 0, 703, 95);
  fill(96, 512, 703, 607);
  fill(704, 0, 799, 607);
  draw_set_alpha(1);
}

namespace {
void drawElevator(const Instance& e) {
  draw_set_colour(make_colour_hsv(0, 0, 23));
  draw_rectangle(e.x, e.y, e.x + 63, e.y + 95, false);
  draw_sprite(e.sprite_index, e.image_index, e.x, e.y);
}
}  // namespace

void objPulkoElevatorEntrace::ev_create() { sprite_index = sprPulkoElevatorFrame; }

void objPulkoElevatorEntrace::ev_room_start() {
  if (instance_exists<objPlayer>()) return;
  auto* kid = instance_create<objPlayer>(x + 33, y + 87);
  objPulkoTransition* ride = first<objPulkoTransition>();
  // Frozen just for an uncovering wipe, since that wipe is what releases him again.
  if (ride && req(ride->state, -1)) kid->frozen = 1;
}

void objPulkoElevatorEntrace::ev_draw() { drawElevator(*this); }

void objPulkoElevatorExit::ev_create() {
  sprite_index = sprPulkoElevatorFrame;
  t = a = playerOnGround = 0;
}

void objPulkoElevatorExit::ev_step() {
  objPlayer* kid = first<objPlayer>();
  if (!kid || !place_meeting(*this, x, y, kid->id)) return;
  if (!scrButtonCheck(global.upButton) || !req(global.grav, 1)) return;
  // The flag is cleared and then set again if a block lies one pixel below the Kid, so he cannot
  // board in mid-jump.
  playerOnGround = 0;
  if (place_meeting(*kid, kid->x, kid->y + 1, objBlock::kIndex))
    with<objPulkoElevatorExit>([](objPulkoElevatorExit& e) { e.playerOnGround = 1; });
  if (!truth(playerOnGround)) return;
  kid->frozen = 1;
  with<objPulkoTransition>([](objPulkoTransition& ride) { ride.state = 1; });
}

void objPulkoElevatorExit::ev_draw() {
  drawElevator(*this);
  objPlayer* kid = first<objPlayer>();
  // From 0 the arrow needs 50 draws to reach full alpha and 25 to fade; the clamp below keeps a
  // long wait from piling up.
  a += kid && place_meeting(*this, x, y, kid->id) ? 0.02 : -0.04;
  draw_set_alpha(a);
  draw_sprite(sprPulkoUpArrow, 0, x + 32, y + 24 + std::floor(8 * dsin(2 * t)));
  draw_set_alpha(1);
  t += 1;
  a = clamp(a, 0, 1);
}

QLMR_REGISTER(objPulkoTransition, d.sprite = -1; d.depth = -2500; d.persistent = true;);
QLMR_REGISTER(objPulkoTransition2, d.sprite = -1; d.depth = -2500;);
QLMR_REGISTER(objPulkoFloorManager, d.sprite = -1; d.depth = -1000;);
QLMR_REGISTER(objPulkoElevatorEntrace, d.sprite = sprPulkoElevatorEditor; d.depth = 200;);
QLMR_REGISTER(objPulkoElevatorExit, d.sprite = sprPulkoElevatorEditor; d.depth = 200;);
