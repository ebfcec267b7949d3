/*
 * Plays the power cut from one clock, the manager's t, which counts steps while the first trigger
 * entry is set. Spikes, blackout, doors and flicker all take their timing from it; elevators and
 * tiles look the manager up on each use. Without a manager they read 0, which leaves the doors
 * undrawn and the tiles' frames alone.
 */
#include "stages/pulko/floor12.h"

#include <cmath>

#include "assets/ids/pulko.h"
#include "frame/globals.h"
#include "gimmicks/hazard_spikes.h"
#include "player/objPlayer.h"

using namespace engine;

namespace {

bool triggered() { return !global.trigger.empty() && truth(global.trigger[0]); }

double managerTime() {
  objPulkoF12Manager* m = first<objPulkoF12Manager>();
  return m ? m->t : 0;
}

template <class Spike>
void shift(double dx, double dy) {
  with<Spike>([dx, dy](Spike& s) {
    s.x += dx;
    s.y += dy;
  });
}

// Frame 1 by chance growing with time, redrawn once every 20 steps at the tile's phase.
void flicker(objPulkoF12Tile& tile, double end, double range) {
  double t = managerTime();
  // With range 100, t = 50 gives frame 1 a chance of 25 in 100. Both callers' numbers make it
  // certain 25 steps before end, longer than the 20-step cycle, so each tile has settled by then.
  // The equality needs whole values in t and offset.
  if (triggered() && t > 25 && t < end && std::fmod(t, 20) == tile.offset)
    tile.image_index = random(range) < t - 25 ? 1 : 0;
  else if (t >= end)
    tile.image_index = 1;
}

}  // namespace

// At t = 75 a half is 50 * 32 / 100 = 16 wide; from t = 125 it stays at 32 and the doors meet.
double pulkoF12DoorWidth(double t) { return std::max(0.0, std::min(std::floor(t - 25) * 32 / 100, 32.0)); }

void objPulkoF12Manager::ev_create() {
  t = 0;
  // Greater depth draws further back: 10000 puts the spikes behind the tiles at 1000 but before
  // the background at 100000, so they vanish as they sink.
  with<objSpikeUp>([](objSpikeUp& s) { s.depth = 10000; });
  with<objSpikeRight>([](objSpikeRight& s) { s.depth = 10000; });
  with<objSpikeDown>([](objSpikeDown& s) { s.depth = 10000; });
  with<objSpikeLeft>([](objSpikeLeft& s) { s.depth = 10000; });
}

void objPulkoF12Manager::ev_step() {
  if (!triggered()) return;
  // Without a player the clock still runs, so spike movement missed meanwhile is not made up. The
  // full 32 steps move each spike 32 pixels.
  if (objPlayer* kid = first<objPlayer>()) {
    if (req(t, 0)) {
      kid->frozen = 1;
      audio_play_sound(sndPulkoShutdown, 0, false);
    }
    if (t >= 80 && t < 112) {
      shift<objSpikeUp>(0, 1);
      shift<objSpikeDown>(0, -1);
      shift<objSpikeLeft>(1, 0);
      shift<objSpikeRight>(-1, 0);
    }
    if (req(t, 130)) kid->frozen = 0;
  }
  t += 1;
}

void objPulkoF12Manager::ev_draw() {
  draw_sprite_ext(sprPulkoVignette, 0, 0, 0, 2, 2, 0, c_white, 1);
  draw_set_alpha(0.15);
  draw_set_colour(0);
  draw_rectangle(0, 0, 95, 607, false);
  draw_rectangle(96, 0, 703, 95, false);
  draw_rectangle(96, 512, 351, 607, false);
  draw_rectangle(448, 512, 703, 607, false);
  draw_rectangle(704, 0, 799, 607, false);
  if (t > 0 && t <= 150) {
    draw_set_alpha(1 - t / 150);
    draw_rectangle(0, 0, 799, 607, false);
  }
  draw_set_alpha(1);
}

void objPulkoElevatorF12::ev_create() { sprite_index = sprPulkoElevatorFrame; }

void objPulkoElevatorF12::ev_draw() {
  draw_set_colour(make_colour_hsv(0, 0, 23));
  draw_rectangle(x, y, x + 63, y + 95, false);
  double t = managerTime();
  if (t > 0) {
    px = pulkoF12DoorWidth(t);
    // Before the doors start to move the halves have no width and draw nothing.
    if (px > 0) {
      // Taking the picture's last px columns makes the door slide in with its inner edge leading;
      // at px = 8 these are columns 24 to 31.
      draw_sprite_part_ext(sprPulkoElevatorDoor, 0, 32 - px, 0, px, 96, x, y, 1, 1, c_white, 1);
      draw_sprite_part_ext(sprPulkoElevatorDoor, 0, 32 - px, 0, px, 96, x + 64, y, -1, 1, c_white, 1);
    }
  }
  draw_self();
}

void objPulkoF12Tile::ev_create() {
  image_speed = 0;
  offset = std::floor(random(20));
}

void objPulkoF12Tile::ev_step() { flicker(*this, 150, 100); }
void objPulkoF12Background::ev_step() { flicker(*this, 200, 150); }

QLMR_REGISTER(objPulkoF12Manager, d.sprite = -1; d.depth = -1000;);
QLMR_REGISTER(objPulkoElevatorF12, d.sprite = sprPulkoElevatorFrame; d.depth = 0;);
QLMR_REGISTER(objPulkoF12Tile, d.sprite = sprPulkoF12Tile; d.depth = 1000;);
QLMR_REGISTER(objPulkoF12Background, d.sprite = sprPulkoF12Background; d.depth = 100000;);
