/*
 * Keeps the stage's look in step with global.theme through one persistent controller, and holds
 * small helpers the other stage objects share. Room start and the switch both raise its user
 * events: 0 swaps the tile sheet, runs the protocol table and ends in 2, which dresses the spikes,
 * while 1 sets the veil's tint and may flash it. Alarm 0 fades that flash and alarm 1 permits
 * flashes once a room has begun. When the surviving controller goes, it puts the fire tiles and
 * the fire theme back.
 */
#include "stages/tulmo/theme.h"

#include <cmath>

#include "assets/ids/stageflow.h"
#include "assets/ids/tulmo.h"
#include "assets/rooms.h"
#include "frame/globals.h"
#include "gimmicks/hazard_jumpspikes.h"
#include "gimmicks/hazard_spikes.h"
#include "stageflow/roomsets.h"
#include "stages/tulmo/backdrop.h"
#include "stages/tulmo/enemies.h"
#include "stages/tulmo/lava.h"
#include "stages/tulmo/music.h"
#include "stages/tulmo/switch.h"
#include "stages/tulmo/traps.h"
#include "stages/tulmo/walls.h"
#include "stages/tulmo/globals_tulmo.h"

using namespace engine;

namespace {

constexpr int kFireTint = 255;         // pure red
// Colours are packed with red in the lowest byte, so 255 is red alone and 16776960, or 0xFFFF00,
// is blue plus green.
constexpr int kIceTint = 16776960;     // aqua
constexpr double kSpikeDepth = 1000001;  // just behind the front tile layer

struct SpikeLook {
  int object, fire, ice;
};
const SpikeLook kSpikeLooks[] = {
    {objSpikeUp::kIndex, sprTulmoSpikeUpFire, sprTulmoSpikeUpIce},
    {objSpikeDown::kIndex, sprTulmoSpikeDownFire, sprTulmoSpikeDownIce},
    {objSpikeLeft::kIndex, sprTulmoSpikeLeftFire, sprTulmoSpikeLeftIce},
    {objSpikeRight::kIndex, sprTulmoSpikeRightFire, sprTulmoSpikeRightIce},
    {objMiniUp::kIndex, sprTulmoMiniUpFire, sprTulmoMiniUpIce},
    {objMiniDown::kIndex, sprTulmoMiniDownFire, sprTulmoMiniDownIce},
    {objMiniLeft::kIndex, sprTulmoMiniLeftFire, sprTulmoMiniLeftIce},
    {objMiniRight::kIndex, sprTulmoMiniRightFire, sprTulmoMiniRightIce},
    {objTulmoTriggerVisible::kIndex, sprTulmoSpikeRightFire, sprTulmoSpikeRightIce},
    {objJumpSpike_UpOut::kIndex, sprTulmoSpikeUpFire, sprTulmoSpikeUpIce},
};

// What applying the theme runs, in this order: (object, user event).
struct ProtocolStep {
  int object, event;
};
// The walls get event 2, not 0: event 0 would also fire their particle burst, which a room start
// must not show.
const ProtocolStep kProtocol[] = {
    {objTulmoParticleBackground::kIndex, 0}, {objTulmoEnemy_1::kIndex, 0},
    {objTulmoEnemy_2::kIndex, 0},            {objTulmoSetMusic::kIndex, 0},
    {objTulmoLavaWall_H::kIndex, 2},         {objTulmoIceWall_H::kIndex, 2},
    {objTulmoLavaWall_V::kIndex, 2},         {objTulmoIceWall_V::kIndex, 2},
    {objTulmoVineR::kIndex, 0},              {objTulmoVineL::kIndex, 0},
    {objTulmoFinalSegment_Top::kIndex, 0},   {objTulmoFinalSegment_Depth::kIndex, 0},
    {objTulmoBlockTriggerFadeIn::kIndex, 0}, {objTulmoBlockTriggerFadeOut::kIndex, 0},
};

bool inRooms(std::initializer_list<int> rooms) {
  for (int r : rooms)
    if (room == r) return true;
  return false;
}

}  // namespace

bool tulmoIce() { return req(global.theme, 1); }

void scrTulmoVariableInit() {
  global.theme = 0;
  global.saveTheme = 0;
  globalTulmo.bgY = 0;
  globalTulmo.musicType = 1;
}

bool scrTulmoCheckThemeRoom() {
  return inRooms({rTulmo00_2, rTulmo01, rTulmo01_2, rTulmo01_Secret, rTulmo02, rTulmo03_Intro, rTulmo03, rTulmo03_2});
}

// Does nothing when no instance matches, so callers can list kinds that the current room lacks.
void scrTulmoObjectEventUser(double target, int n) {
  with(target, [n](Instance& i) { i.event_user(n); });
}

void scrTulmoSpikesSprites(double target, int sprite) {
  with(target, [sprite](Instance& i) {
    i.depth = kSpikeDepth;
    i.sprite_index = sprite;
  });
}

// With amplitude 10 and period 100, a count of 25 gives 10, 75 gives -10, and 125 gives 10 again.
// The period must not be 0, since fmod would then return NaN.
double scrTulmoOscillate(double count_t, double amplitude, double period, double offset) {
  double f = std::fmod(count_t + offset, period);
  return amplitude * std::sin(2 * M_PI * f / period);
}

// Tests against view 0, an 800 by 608 window, not the room's bounds. With the view at x 800 and mx
// 10, x must lie strictly between 790 and 1610.
bool scrTulmoCheck_InsideRoom(const Instance& self, double mx, double my) {
  double vx = view_xview[0], vy = view_yview[0];
  return self.x > vx - mx && self.x < vx + 800 + mx && self.y > vy - my && self.y < vy + 608 + my;
}

// ---- The controller ----------------------------------------------------------------

void objTulmoThemeController::ev_create() {
  // The count includes this instance, so the first controller sees 1 and a second one sees 2 and
  // removes itself.
  if (instance_number<objTulmoThemeController>() < 2) {
    isDuplicated = 0;
    // The theme music takes over this position at its first room start: the stage opens its song from the top.
    audio_sound_set_track_position(global.currentMusic, 0);
    // Event 0 overwrites the fire sheet in place, so a private copy of the fire picture is needed
    // to bring it back after ice.
    bgFire = background_duplicate(bgTulmoTilesFire);
    bgIce = background_duplicate(bgTulmoTilesIce);
    alpha = 0.2;
    color = kFireTint;
    canFade = 0;
    // Chosen once, from the room in which the surviving controller is created; rTulmo03_Intro
    // falls to type 1, not 3.
    if (inRooms({rTulmo03, rTulmo03_2}))
      globalTulmo.musicType = 3;
    else if (room == rTulmo02)
      globalTulmo.musicType = 2;
    else
      globalTulmo.musicType = 1;
  } else {
    // Must be set before the destroy: ev_destroy reads it, and without it a duplicate would reset
    // the theme and stop the music of the controller that stays.
    isDuplicated = 1;
    instance_destroy();
  }
}

void objTulmoThemeController::ev_room_start() {
  if (!scrIsTulmoRoom() || room == rTulmo00) {
    global.theme = 0;
    instance_destroy();
    return;
  }
  // A stage room outside this list keeps the controller alive but applies nothing and draws no
  // veil.
  if (scrTulmoCheckThemeRoom()) {
    canFade = 0;
    // Flashes are allowed again one step later, so the event 1 raised below sets the tint without
    // brightening the veil.
    alarm[1] = 1;
    event_user(0);
    event_user(1);
  }
}

void objTulmoThemeController::ev_alarm(int n) {
  if (n == 1) {
    canFade = 1;
  } else if (n == 0) {
    if (alpha > 0.2) {
      // A flash starts at 0.4 and loses 0.02 a step, so it is back near 0.2 after ten steps; the
      // other branch then sets 0.2 exactly, removing rounding drift.
      alpha -= 0.02;
      alarm[0] = 1;
    } else {
      alpha = 0.2;
    }
  }
}

void objTulmoThemeController::ev_user(int n) {
  if (n == 0) {
    const bool ice = tulmoIce();
    background_assign(bgTulmoTilesFire, static_cast<int>(ice ? bgIce : bgFire));
    with<objTulmoSwitchState>([ice](objTulmoSwitchState& s) { s.image_index = ice ? 1 : 0; });
    for (const ProtocolStep& p : kProtocol) scrTulmoObjectEventUser(p.object, p.event);
    event_user(2);
  } else if (n == 1) {
    color = tulmoIce() ? kIceTint : kFireTint;
    if (truth(canFade)) alpha = 0.4;
    alarm[0] = 1;
  } else if (n == 2) {
    // Any value but 0 shows the ice sprites here; every writer stores 0 or 1.
    const bool fire = req(global.theme, 0);
    for (const SpikeLook& s : kSpikeLooks) scrTulmoSpikesSprites(s.object, fire ? s.fire : s.ice);
  }
}

void objTulmoThemeController::ev_draw_gui() {
  if (!scrTulmoCheckThemeRoom()) return;
  draw_set_colour(static_cast<int>(color));
  draw_set_alpha(alpha);
  draw_rectangle(0, 0, 800, 608, false);
  // Colour and alpha are shared drawing state, so they go back to white and opaque or later
  // drawing would be tinted.
  draw_set_colour(16777215);
  draw_set_alpha(1);
}

void objTulmoThemeController::ev_destroy() {
  if (!req(isDuplicated, 0)) return;
  show_debug_message("objTulmoThemeController Destroy");
  global.theme = 0;
  // The fire picture has to be restored before its copy is deleted, or the sheet could stay on ice
  // after the stage.
  if (background_exists(static_cast<int>(bgFire))) background_assign(bgTulmoTilesFire, static_cast<int>(bgFire));
  background_delete(static_cast<int>(bgFire));
  background_delete(static_cast<int>(bgIce));
  with<objTulmoSetMusic>([](objTulmoSetMusic& m) { m.instance_destroy(); });
}

// Goes through the destroy event so that the sheet copies are released at game end too.
void objTulmoThemeController::ev_game_end() { instance_destroy(); }

QLMR_REGISTER(objTulmoThemeController, d.depth = 500; d.persistent = true; d.visible = true;);
QLMR_REGISTER(objTulmoWall, d.sprite = sprSaveMask; d.visible = false; d.depth = 0;);
