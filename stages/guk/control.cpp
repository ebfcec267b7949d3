/*
 * Runs the stage's rooms from one controller: it fences the room, picks the music, animates the
 * backdrop and watches for the Kid walking off the right side. Room start builds the boundary
 * blocks and saves, Step restyles hazards and keeps a track playing, and End Step moves the
 * pictures and creates the exit object. The exit removes the Kid, raises the static and changes
 * room eleven steps later, while the static persists into the next room and fades there. The music
 * handle in globalGuk is shared between the track starters and the fades at room start.
 */
#include "stages/guk/control.h"

#include <cmath>

#include "assets/ids/guk.h"
#include "assets/ids/hazards.h"
#include "assets/rooms.h"
#include "frame/globals.h"
#include "frame/scripts.h"
#include "gimmicks/hazard_cherries.h"
#include "gimmicks/hazard_lasers.h"
#include "gimmicks/hazard_spikes.h"
#include "player/objPlayer.h"
#include "stages/guk/blocks.h"
#include "stages/guk/grapple.h"
#include "stages/guk/globals_guk.h"

using namespace engine;

namespace {
// The mute check in End Step walks this list, so a track missing from it would not follow
// muteMusic.
const int kTracks[] = {musGUKPowerOff, musGUKDefaultSong, musGUKBoss, musGUKExit, musGUKEnding};

bool firstFive(int r) {
  return r == rGUKRoom01 || r == rGUKRoom02 || r == rGUKRoom03 || r == rGUKRoom04 || r == rGUKRoom05;
}

// The early return keeps the running copy, so this can be called every step without stacking
// loops. The gain takes 5000 ms to reach 1.
void startPowerOff() {
  if (audio_is_playing(musGUKPowerOff)) return;
  globalGuk.GUKCurrentSound = audio_play_sound(musGUKPowerOff, 50, true);
  audio_sound_gain(globalGuk.GUKCurrentSound, 1, 5000);
}

void startDefault() {
  if (audio_is_playing(musGUKDefaultSong)) return;
  globalGuk.GUKCurrentSound = audio_play_sound(musGUKDefaultSong, 51, true);
  audio_sound_gain(globalGuk.GUKCurrentSound, 1, 0);
}

// The six pictures pinned to the view: slot, offsets, and which bob phase.
struct Pin {
  int slot;
  double dx, dy;
  int phase;
};
// Slot 3 is left out because End Step tiles the screen filter there. The last number is an index
// from 0 to 2 into the controller's three random phases.
const Pin kPins[] = {{0, 89, 0, 0}, {1, 256, -36, 1}, {2, 111, -84, 2}, {5, 24, 460, 2}, {6, 168, 500, 1}, {7, 105, 550, 0}};

// Takes sine values from -1 to 1 and maps them onto base down to base - 2 * span. With base 200
// and span 60, -1 gives 200, 0 gives 140 and 1 gives 80. Both ends must stay within 0 to 255.
int washColour(double r, double g, double b, double base, double span) {
  auto ch = [&](double c) { return std::trunc(base - (c + 1) * span); };
  return make_colour_rgb(ch(r), ch(g), ch(b));
}
}  // namespace

bool guk::poweredOff(int r) { return firstFive(r) || r == rGUKRoomSwitchOff; }

// ---- the controller ----------------------------------------------------------------

void objGrappleControl::ev_create() {
  globalGuk.grappleEnabled = 1;
  // The right side is the way on, so edge death is off while the controller is at work; room end
  // and destroy turn it back on.
  global.edgeDeath = 0;
  image_speed = 0;
  rng_const0 = random_range(-8, 8);
  rng_const1 = random_range(-8, 8);
  rng_const2 = random_range(-8, 8);
  blend = 0;
  tile_swap = 0;
  tile_frames = 0;
}

void objGrappleControl::ev_room_start() {
  // With edge death off, these blocks guard the sides instead: no-grapple blocks at the left and
  // top, a killer 40 pixels under the room, and nothing at the right. Dividing by 32 turns pixels
  // into scale, so a height of 608 gives 19.
  auto* left = instance_create<objGUKNoGrappleBlock>(-32, 0);
  left->image_yscale = room_height / 32.0;
  inst = left->id;
  auto* top = instance_create<objGUKNoGrappleBlock>(0, -32);
  top->image_xscale = room_width / 32.0;
  inst2 = top->id;
  auto* below = instance_create<objKillerBlock>(0, room_height + 40);
  below->image_xscale = room_width / 32.0;
  inst3 = below->id;
  scrSaveGame(true);
  if (firstFive(room)) {
    startPowerOff();
  } else if (room == rGUKRoomSwitchOff) {
    audio_sound_gain(globalGuk.GUKCurrentSound, 0, 4000);
  } else if (room == rGUKRoomBoss) {
    audio_sound_gain(globalGuk.GUKCurrentSound, 0, 2000);
  } else if (room == rGUKRoomChase) {
    // The saucer sets the boss flag and a death leaves it set, so a retry of the chase does not
    // start the exit track over the boss music.
    if (!audio_is_playing(musGUKExit) && req(globalGuk.GUKBossMusicPlaying, 0))
      globalGuk.GUKCurrentSound = audio_play_sound(musGUKExit, 75, true);
  } else {
    startDefault();
  }
}

void objGrappleControl::ev_step() {
  // The stage's own laser look on whatever lasers the room holds.
  auto look = [](Instance& l, int shared, int own) {
    // The swap makes this test false on the next step, when speed 0.3 takes over. The off lasers
    // are compared with the lit sprite too, so they are swapped only while showing that one.
    if (l.sprite_index == shared) {
      l.sprite_index = own;
      l.image_speed = 8;
    } else {
      l.image_speed = 0.3;
    }
  };
  with<objCLaserOnV>([&](Instance& l) { look(l, sprCLaserOnV, sprGUKLaserV); });
  with<objCLaserOnH>([&](Instance& l) { look(l, sprCLaserOnH, sprGUKLaserH); });
  with<objCLaserOffV>([&](Instance& l) { look(l, sprCLaserOnV, sprGUKLaserV); });
  with<objCLaserOffH>([&](Instance& l) { look(l, sprCLaserOnH, sprGUKLaserH); });
  with<objCherryNotDestroyOutsideRoom>([](objCherryNotDestroyOutsideRoom& c) {
    c.image_speed = 0.5;
    c.image_angle += 4;
  });
  if (firstFive(room)) {
    // Returns at once while the track plays and brings it back if something stopped it. The rooms
    // named in the next branch get no such restart.
    startPowerOff();
  } else if (room == rGUKRoomSwitchOff || room == rGUKRoomSwitchOn || room == rGUKRoomBoss ||
             room == rGUKRoomChase || room == rStarLevel2) {
  } else {
    startDefault();
  }
}

void objGrappleControl::ev_end_step() {
  if (background_index[3] != bgGUKScreenFilter) {
    background_index[3] = bgGUKScreenFilter;
    background_vtiled[3] = true;
    background_htiled[3] = true;
    background_foreground[3] = true;
    background_visible[3] = true;
  }
  const bool powered = !guk::poweredOff(room);
  const double phases[3] = {rng_const0, rng_const1, rng_const2};
  // Offsets count from the view's corner, so the pictures travel with it: with the view at x 800,
  // slot 1 sits at 1056. They bob only in powered rooms.
  for (const Pin& p : kPins) {
    background_x[p.slot] = view_xview[0] + p.dx;
    background_y[p.slot] = view_yview[0] + p.dy + (powered ? scrOscillate(8, 40, phases[p.phase]) : 0);
  }
  if (powered) {
    tile_frames += 1;
    // Every 44 powered steps the flag flips and the tiles change sheet. The first flip sets it to
    // 1 and so picks bgGUKTiles2.
    if (tile_frames >= 44) {
      tile_frames = 0;
      tile_swap = req(tile_swap, 0) ? 1 : 0;
      const int bg = req(tile_swap, 1) ? bgGUKTiles2 : bgGUKTiles1;
      for (double t : tile_get_ids()) tile_set_background(t, bg);
    }
    image_speed = 0.25;
    image_angle += 0.5;
    // The increment is 2.5 degrees in radians and the wrap is 4 pi, two whole sine periods, so the
    // colour does not jump when blend starts over. One colour cycle takes 144 steps.
    blend = std::fmod(blend + 0.0436332312998582, 12.5663706143592);
    const double r = std::sin(blend), g = std::sin(blend + 2.0943951023932), b = std::sin(blend + 4.18879020478639);
    background_colour = washColour(r, g, b, 200, 60);
    background_blend[0] = background_blend[1] = washColour(r, g, b, 120, 30);
    background_blend[2] = washColour(r, g, b, 130, 30);
    background_blend[5] = background_blend[0];
    background_blend[6] = background_blend[1];
    background_blend[7] = background_blend[2];
    image_blend = washColour(r, g, b, 90, 20);
  }
  // The way on and the mute hold in the unpowered rooms too: without them the
  // first rooms could not be left.
  if (objPlayer* k = first<objPlayer>(); k && k->x >= room_width + 14) instance_create<objGUKRoomExit>(k->x, k->y);
  for (int t : kTracks)
    if (audio_is_playing(t)) audio_sound_gain(t, truth(global.muteMusic) ? 0 : 1, 0);
}

void objGrappleControl::ev_draw() {
  const double vx = view_xview[0], vy = view_yview[0];
  draw_sprite_ext(sprGUKGearBG, -1, vx + 128, vy + 304, 8, 8, image_angle, image_blend, 0.6);
  draw_sprite_ext(sprGUKGearBG, -1, vx + 400, vy + 304, 8, 8, -image_angle, image_blend, 0.6);
  draw_sprite_ext(sprGUKGearBG, -1, vx + 656, vy + 304, 8, 8, -image_angle, image_blend, 0.6);
}

void objGrappleControl::ev_room_end() { global.edgeDeath = 1; }

// Taken away mid-room (the star stage does), the edges kill again.
void objGrappleControl::ev_destroy() { global.edgeDeath = 1; }

QLMR_REGISTER(objGrappleControl, d.depth = 200000000;);

// ---- the exit ----------------------------------------------------------------------

void objGUKRoomExit::col_objPlayer(objPlayer& k) {
  k.instance_destroy();  // no death: nothing is counted or saved
  instance_create<objGUKFuzz>(view_xview[0], view_yview[0]);
  // Ten steps of 0.1 bring the static to full alpha, so the room changes behind it. With the Kid
  // gone, the controller creates no further exits in the meantime.
  alarm[0] = 11;
}

void objGUKRoomExit::ev_alarm(int n) {
  if (n != 0) return;
  room_goto_next();
}

QLMR_REGISTER(objGUKRoomExit, d.sprite = sprTriggerMask; d.visible = false; d.depth = 10;
              d.collide(&objGUKRoomExit::col_objPlayer););

// ---- the static ----------------------------------------------------------------------

void objGUKFuzz::fill() {
  // Stamps a 5 by 4 grid with random frames and angles; repeating this each step makes the static
  // flicker. Without the render target it must stop here, or the stamps would be drawn elsewhere.
  if (!surface_set_target(surf_fuzz)) return;
  for (double fx = 0; fx <= 400; fx += 100)
    for (double fy = 0; fy <= 300; fy += 100)
      draw_sprite_ext(sprGUKFuzz, choose({0, 1}), fx, fy, 1, 1, random(360), c_white, 1);
  surface_reset_target();
}

void objGUKFuzz::ev_create() {
  audio_play_sound(sndGUKLevelComplete, 50, false);
  surf_fuzz_exists = 0;
  alpha = 0;
  disa = 0;
  surf_fuzz = surface_create(400, 304);
  surf_fuzz_exists = 1;
  if (!surface_exists(surf_fuzz)) {
    surf_fuzz = surface_create(400, 304);
    if (!surface_exists(surf_fuzz)) show_error("Failed to create static surface!", true);
  }
  fill();
  alarm[0] = 20;
}

void objGUKFuzz::ev_step() {
  // Surfaces can be lost while the game runs, so it is made again when missing. If that fails, the
  // next step tries once more.
  if (!surface_exists(surf_fuzz)) surf_fuzz = surface_create(400, 304);
  if (surface_exists(surf_fuzz)) fill();
  // alpha is not clamped: it reaches 1 after ten steps, nears 2 when alarm 0 flips disa at twenty,
  // and is back at 0 around step forty. The 50 steps set in alarm 0 outlast that fade.
  alpha += req(disa, 0) ? 0.1 : -0.1;
}

void objGUKFuzz::ev_alarm(int n) {
  if (n == 0) {
    disa = 1;
    alarm[1] = 50;
  } else if (n == 1) {
    instance_destroy();
  }
}

void objGUKFuzz::ev_draw_gui() {
  if (surface_exists(surf_fuzz)) draw_surface_ext(surf_fuzz, 0, 0, 2, 2, 0, c_white, alpha);
}

void objGUKFuzz::ev_destroy() {
  // A surface is not released along with its instance, so it has to be freed here.
  if (surface_exists(surf_fuzz)) surface_free(surf_fuzz);
}

// Persistence carries the static across the room change; otherwise it would vanish with the old
// room before fading out.
QLMR_REGISTER(objGUKFuzz, d.persistent = true; d.depth = -10000010;);
