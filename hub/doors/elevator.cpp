// The elevator: up opens a menu of the floors; the picked floor is ridden to as a
// door would, the menu's own flags keeping pause and restart barred while it is open.
#include "assets/ids/cosmetics.h"
#include "assets/ids/doors.h"
#include "assets/ids/frame.h"
#include "assets/ids/stageflow.h"
#include "frame/globals.h"
#include "frame/scripts.h"
#include "hub/doors/doors.h"
#include "hub/doors/neighbours.h"
#include "hub/doors/travel.h"
#include "stageflow/objTransitions.h"

using namespace engine;

namespace {
constexpr int kBox = 3020820, kText = 15269877, kSelected = 4307952;
// The nine rows fit the box: the last lies at 74 + 8 * 28 = 298 of 336.
constexpr double kBoxW = 280, kBoxH = 336, kRowStep = 28, kFirstRow = 74, kOpenSteps = 15;

// Rows hold plain function pointers, so these read the counts when asked and not when the table is
// built.
double stagesCleared() { return global.totalStagesCleared; }
double secretsFound() { return global.totalSecretsFound; }

void play(int snd) { audio_play_sound(snd, 0, false); }
}  // namespace

// Drawn top to bottom.
const std::vector<objMirvoLobbyElevator::Row>& objMirvoLobbyElevator::rows() {
  // The order also gives the row numbers kept in menu_sel, here and shake_row, so moving a row
  // changes what they mean.
  static const std::vector<Row> kRows = {
      {"Floor 6", "rLobbyFloor6", nullptr, 0, false},
      {"Floor 5", "rLobbyFloor5", nullptr, 0, false},
      {"Floor 4", "rLobbyFloor4", nullptr, 0, false},
      {"Floor 3", "rLobbyFloor3", nullptr, 0, false},
      {"Floor 2", "rLobbyFloor2", nullptr, 0, false},
      {"Floor 1", "rLobbyFloor1", nullptr, 0, false},
      {"Reception", "rLobbyReception", nullptr, 0, false},
      {"Star Floor", "rStarFloor", stagesCleared, 5, false},
      {"Secret Floor", "rLobbyBonusFloor", secretsFound, 10, true},
  };
  return kRows;
}

// The row must be a valid index, as nothing checks it here. A row without a counter is open, and
// reaching the need exactly is enough: 5 clears open the Star Floor.
bool objMirvoLobbyElevator::rowOpen(int row) {
  const Row& r = rows()[static_cast<size_t>(row)];
  return !r.count || r.count() >= r.need;
}

int objMirvoLobbyElevator::rowOf(int rm) {
  for (size_t i = 0; i < rows().size(); ++i)
    if (room_get_index(rows()[i].room) == rm) return static_cast<int>(i);
  // In a room that no row names, the menu marks no floor as the current one.
  return -1;
}

void objMirvoLobbyElevator::ev_create() {
  HubDoor::ev_create();
  here = rowOf(room);
}

// A restart during a ride can leave restarts barred, which would bar the elevator too.
void objMirvoLobbyElevator::ev_room_start() {
  global.noRestart = 0;
  here = rowOf(room);
}

bool objMirvoLobbyElevator::listens() const {
  // Replaces the base test instead of adding to it: here noRestart, not noPause, keeps the
  // elevator quiet during another door's ride.
  return !truth(riding) && !doors::dialogOpen() && !truth(global.noRestart) && !truth(menu_open);
}

void objMirvoLobbyElevator::tryEnter() {
  menu_open = 1;
  menu_t = 0;
  // The cursor starts on the current floor, or on the top row if there is none.
  menu_sel = here >= 0 ? here : 0;
  global.noPause = 1;
  global.noRestart = 1;
  play(sndMirvoMenuConfirm);
}

void objMirvoLobbyElevator::closeMenu() {
  menu_open = 0;
  global.noPause = 0;
  global.noRestart = 0;
  play(sndMirvoMenuGoBack);
  // Back is also the shoot key: the players stay still through the closing press.
  unfreeze_next = 1;
}

void objMirvoLobbyElevator::runMenu() {
  // Repeated on each step the menu is open, so the players stay still under it.
  doors::withHubPlayers([](objPlayer& p) { p.frozen = 1; });
  menu_t += 1;
  menu_anim = scrMirvoEaseInOutSine(min(menu_t, kOpenSteps), 0, 1, kOpenSteps);
  // The opening press does not move the cursor.
  if (menu_t < 2) return;
  int n = static_cast<int>(rows().size()), sel = static_cast<int>(menu_sel);
  if (scrButtonCheckPressed(global.menuUpButton)) {
    // Adding n keeps the remainder from going negative: from row 0, (0 + 9 - 1) % 9 = 8, the
    // bottom row.
    menu_sel = (sel + n - 1) % n;
    play(sndMirvoMenuSwitchOption);
  } else if (scrButtonCheckPressed(global.menuDownButton)) {
    menu_sel = (sel + 1) % n;
    play(sndMirvoMenuSwitchOption);
  } else if (scrButtonCheckPressed(global.menuAcceptButton)) {
    // Picking the floor one is already on only closes the menu.
    if (req(menu_sel, here)) {
      closeMenu();
    } else if (!rowOpen(sel)) {
      play(sndMirvoLootBoxLocked);
      shake_row = sel;
      shake_t = 20;
    } else {
      room_id = room_get_index(rows()[static_cast<size_t>(sel)].room);
      // The bars raised by tryEnter stay up through the ride until arrive lowers them, so
      // closeMenu is not used here.
      menu_open = 0;
      riding = 1;
      image_index = 1;
      instance_create<objMirvoMusicFadeTransition>(0, 0);
      // From here HubDoor's alarms run the ride, and arrive reads the room_id set above.
      alarm[0] = 40;
      play(sndMirvoMenuConfirm);
    }
  } else if (scrButtonCheckPressed(global.menuBackButton)) {
    closeMenu();
  }
}

void objMirvoLobbyElevator::ev_step() {
  // Comes a step after closeMenu. A picked floor does not set the flag, so the players stay frozen
  // for the ride.
  if (truth(unfreeze_next)) {
    doors::withHubPlayers([](objPlayer& p) { p.frozen = 0; });
    unfreeze_next = 0;
  }
  look();
  if (shake_t > 0) shake_t -= 1;
  if (truth(menu_open))
    runMenu();
  else {
    // Closing is linear over 15 steps, while opening is eased. kOpenSteps is a double, so the
    // division does not come out as 0.
    menu_anim = max(menu_anim - 1 / kOpenSteps, 0);
    if (truth(active) && !truth(reading_reviews) && truth(colliding) && upPressed()) tryEnter();
  }
}

void objMirvoLobbyElevator::ev_draw_gui() {
  if (menu_anim <= 0) return;
  double W = display_get_gui_width(), H = display_get_gui_height();
  double cx = W / 2, cy = H / 2, top = cy - kBoxH / 2;
  // The box opens from its middle row.
  auto sy = [&](double y) { return cy + (y - cy) * menu_anim; };
  draw_set_alpha(0.9 * menu_anim);
  draw_set_colour(kBox);
  draw_roundrect_ext(cx - kBoxW / 2, sy(top), cx + kBoxW / 2, sy(top + kBoxH), 16, 16, false);
  draw_set_alpha(menu_anim);
  draw_set_font(fMenuLobby12);
  scrDrawTextSquareOutline(cx, sy(top + 32), "Elevator", kSelected, kBox, 2, 1, 1);
  for (size_t i = 0; i < rows().size(); ++i) {
    const Row& r = rows()[i];
    double y = sy(top + kFirstRow + kRowStep * static_cast<double>(i));
    // Fades out as shake_t falls: at 20 the row is off by dsin(800) * 20 * 0.3, about 5.9 pixels,
    // and at 0 it rests.
    double shake = req(shake_row, static_cast<double>(i)) ? dsin(shake_t * 40) * shake_t * 0.3 : 0;
    int col = req(menu_sel, static_cast<double>(i)) ? kSelected : kText;
    if (rowOpen(static_cast<int>(i))) {
      scrDrawTextSquareOutline(cx + shake, y, r.label, col, kBox, 2, 1, 1);
    } else {
      // A closed floor shows only what opens it.
      int spr = r.secrets ? sprMirvoStageClearIcons : sprMirvoLobbyStageDoorCleared;
      double frame = r.secrets ? 2 : 0, scale = r.secrets ? 1 : 0.625;
      std::string need = "x " + std::to_string(static_cast<int>(r.need));
      // wq and wn each include 8 pixels of space beside the icon, so half of the three widths
      // together centres the whole group.
      double wq = string_width("???") + 8, wn = string_width(need) + 8, wi = sprite_get_width(spr) * scale;
      double left = cx + shake - (wq + wi + wn) / 2;
      scrDrawTextSquareOutline(left, y, "???", col, kBox, 2, 0, 1);
      // The sprite's origin is allowed for, so the icon starts right after the question marks and
      // is centred on the row.
      draw_sprite_ext(spr, frame, left + wq + sprite_get_xoffset(spr) * scale,
                      y - (sprite_get_height(spr) / 2.0 - sprite_get_yoffset(spr)) * scale, scale, scale, 0,
                      c_white, menu_anim);
      scrDrawTextSquareOutline(left + wq + wi + 8, y, need, col, kBox, 2, 0, 1);
    }
    // Marks the current floor, swaying 4 pixels to each side once every 360 / 4 = 90 steps.
    if (req(here, static_cast<double>(i)))
      draw_sprite_ext(sprMirvoLobbyElevatorPresentArrow, 0, cx + 110 + dsin(4 * menu_t) * 4, y, 2, 2, 0, c_white,
                      menu_anim);
  }
  draw_set_alpha(1);
}

QLMR_REGISTER(objMirvoLobbyElevator, d.sprite = sprMirvoLobbyElevator; d.depth = 1;);
