/*
 * Moves the two kinds of lava band with one shared step function, and runs the closing fade on a
 * separate object's alarms. User event 0 changes only a band's look; the direction of travel is
 * taken from the theme on every step. In the ending, the flight's touch starts alarm 0, which sets
 * itself again until the screen is black, and alarm 1 then ends the music and opens the end
 * screen.
 */
#include "stages/tulmo/lava.h"

#include "assets/ids/blocks.h"
#include "assets/ids/tulmo.h"
#include "frame/globals.h"
#include "frame/scripts.h"
#include "gimmicks/hazard_triggers.h"
#include "player/objPlayer.h"
#include "stageflow/stage.h"
#include "stages/tulmo/barrels.h"
#include "stages/tulmo/music.h"
#include "stages/tulmo/theme.h"

using namespace engine;

namespace {

bool inStarStage() {
  int star = room_get_index("rStarLevel5");
  return star >= 0 && room == star;
}

// One step of a band; `lowEdge` is how far below y the band's bottom lies
// for the star stage's stop at the view's bottom.
void drift(Instance& band, double trg, double starA, double starB, double starC, double lowEdge) {
  if (instance_exists<objPlayer>() && hazards::trigger_set(trg)) {
    if (tulmoIce()) {
      if (truth(starA)) {
        // The check comes before the move. With the view at 0 the limit is 560, so a band with
        // lowEdge 32 stops once its y is past 528.
        if (band.y + lowEdge > view_yview[0] + 608 - 48) return;  // the star stage's floor: stops there
        band.y += 1.2;
      } else {
        band.y += 1;
      }
    } else if (truth(starA) && band.y < band.ystart) {
      band.y = band.ystart;  // the star stage's lava never rises above its start
      return;
    } else {
      band.y -= 1;
    }
  }
  // This holds even before the trigger is set: a band that started at y 600 stays between 24 and
  // 1176.
  if (truth(starB) || truth(starC)) band.y = clamp(band.y, band.ystart - 576, band.ystart + 576);
}

}  // namespace

void objTulmoFinalSegment_Top::ev_create() {
  image_speed = 0.2;
  image_alpha = 0.9;
  trg = 1;
  xScale = 1;
  starStageA = starStageB = starStageC = 0;
  // Lower depths draw in front, so the band covers nearly everything in that room.
  if (inStarStage()) depth = -9999;
}

void objTulmoFinalSegment_Top::ev_step() { drift(*this, trg, starStageA, starStageB, starStageC, 0); }

void objTulmoFinalSegment_Top::ev_user(int n) {
  if (n != 0) return;
  sprite_index = tulmoIce() ? sprTulmoIce : sprTulmoLava;
  image_speed = tulmoIce() ? 0 : 0.2;
}

void objTulmoFinalSegment_Top::ev_draw() {
  // Copies stand 32 pixels apart: xScale 3 draws them at x, x + 32 and x + 64. A fraction in
  // xScale is dropped.
  for (int i = 0; i < static_cast<int>(xScale); ++i)
    draw_sprite_ext(sprite_index, image_index, x + 32 * i, y, 1, image_yscale, image_angle, image_blend, 0.9);
}

void objTulmoFinalSegment_Depth::ev_create() {
  image_speed = 0;
  image_alpha = 0.9;
  trg = 1;
  starStageA = starStageB = starStageC = 0;
  if (inStarStage()) depth = -9999;
}

void objTulmoFinalSegment_Depth::ev_step() { drift(*this, trg, starStageA, starStageB, starStageC, 32); }

void objTulmoFinalSegment_Depth::ev_user(int n) {
  if (n != 0) return;
  sprite_index = tulmoIce() ? sprTulmoIceDepthSolid : sprTulmoLavaDepthSolid;
  image_speed = tulmoIce() ? 0 : 0.2;
}

// ---- The stage's end ---------------------------------------------------------------

void objTulmoTransitionFinal::ev_create() { alpha = 0; }

void objTulmoTransitionFinal::col_flight(Instance& flight) {
  // With the flight gone the touch cannot repeat, which would set alarm 0 back to 20.
  flight.instance_destroy();
  alarm[0] = 20;
  audio_sound_gain(global.currentMusic, 0, 8000);
}

void objTulmoTransitionFinal::ev_alarm(int n) {
  if (n == 0) {
    if (rlt(alpha, 1)) {
      // From 0 to 1 takes 400 steps, which at 50 steps a second is the same eight seconds as the
      // music's fade.
      alpha += 0.0025;
      alarm[0] = 1;
    } else {
      alarm[1] = 50;
    }
  } else if (n == 1) {
    audio_sound_gain(global.currentMusic, 1, 1);
    // The setter is persistent and reads the current music's position every step, so it goes
    // before the music is stopped.
    with<objTulmoSetMusic>([](objTulmoSetMusic& m) { m.instance_destroy(); });
    scrStopMusic();
    createStageEndScreen();
  }
}

void objTulmoTransitionFinal::ev_draw_gui() {
  draw_set_alpha(alpha);
  draw_set_colour(0);
  draw_rectangle(0, 0, 800, 608, false);
  // Alpha and colour are shared drawing state; left changed, they would tint whatever is drawn
  // next.
  draw_set_alpha(1);
  draw_set_colour(16777215);
}

QLMR_REGISTER(objTulmoFinalSegment_Top, d.sprite = sprTulmoLava; d.depth = -15;);
QLMR_REGISTER(objTulmoFinalSegment_Depth, d.sprite = sprTulmoLavaDepthSolid; d.depth = -15;);
QLMR_REGISTER(objTulmoTransitionFinal, d.sprite = sprTriggerMask; d.depth = 0;
              d.collide_index(objTulmoBarrelPlayerLaunch::kIndex, &objTulmoTransitionFinal::col_flight););
