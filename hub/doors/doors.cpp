/*
 * Runs the hub's doors from the up press to the room change, and draws them with their panels. A
 * step refreshes the flags for listening and contact, then a press goes through tryEnter to the
 * lock's wobble or to the ride, which three chained alarms carry on to arrive. Stage, star and
 * final doors override these hooks for their own texts, locks and stage entry. The doors share
 * global.noPause: a ride raises it, and the other doors stop listening until it is lowered.
 */
#include "hub/doors/doors.h"

#include <cstdio>

#include "assets/ids/cosmetics.h"
#include "assets/ids/doors.h"
#include "assets/ids/player.h"
#include "assets/ids/stageflow.h"
#include "assets/rooms.h"
#include "frame/globals.h"
#include "frame/scripts.h"
#include "hub/doors/neighbours.h"
#include "hub/doors/travel.h"
#include "stageflow/objTransitions.h"
#include "stageflow/stage.h"
#include "stageflow/stage_entry.h"

using namespace engine;

namespace {
constexpr int kPanelFill = 3020820, kPanelText = 15269877, kGrey = 8421504;
// Each is the delay from the alarm before, not from the press: 40, then 40 + 50 = 90, then 90 + 60
// = 150.
constexpr double kRideShut = 40, kRideWipe = 50, kRideChange = 60;

std::string oneDecimal(double v) {
  char b[32];
  std::snprintf(b, sizeof b, "%.1f", v);
  return b;
}

std::string whole(double v) {
  char b[32];
  std::snprintf(b, sizeof b, "%.0f", v);
  return b;
}

std::string cellText(double col, double row) {
  Value v = ds_grid_get(global.stageData, col, row);
  return v.is_string() ? v.str() : std::string();
}

// An index outside the list reads as 0, so a stage with no record counts as not cleared, with no
// time and no deaths. The range test comes before the cast because turning -1 into a size_t is
// undefined.
double entry(const std::vector<double>& v, double i) {
  return i >= 0 && i < static_cast<double>(v.size()) ? v[static_cast<size_t>(i)] : 0;
}

// The sprite's sign tells the two kinds of item apart: drawPanel takes -1 as text and 0 or more as
// an icon.
HubDoor::PanelItem text(const std::string& t, int font) { return {-1, 0, t, font}; }
HubDoor::PanelItem icon(int spr, double frame) { return {spr, frame, "", -1}; }
}  // namespace

// ---- the shared machinery ----------------------------------------------------

void HubDoor::dump_vars(VarSink& s) const {
  Instance::dump_vars(s);
  // Names and values stand in the same order, so a new field goes into both lists at the same
  // place.
  detail::put_fields(s,
                     "room_id, spawn_x, spawn_y, active, reading_reviews, colliding, riding, locked, "
                     "lock_shake_limiter, lock_angle, panel_alpha, tag_text",
                     room_id, spawn_x, spawn_y, active, reading_reviews, colliding, riding, locked,
                     lock_shake_limiter, lock_angle, panel_alpha, tag_text);
}

void HubDoor::ev_create() {
  // The frame is set by hand: 1 while the door stands open during a ride, 0 otherwise.
  image_speed = 0;
  arrow_x = x;
  arrow_y = y;
}

bool HubDoor::listens() const {
  return !truth(riding) && !doors::dialogOpen() && !truth(global.noPause);
}

// colliding does not depend on active, so the panel stays up while a dialog is open or the pause
// is barred. A negative kind skips the collision test and counts as no contact.
void HubDoor::look() {
  reading_reviews = doors::reviewsOpen();
  active = listens();
  int k = doors::hubPlayerKind();
  colliding = k >= 0 && place_meeting(*this, x, y, k);
}

bool HubDoor::upPressed() const { return scrButtonCheckPressed(global.upButton); }

void HubDoor::ev_step() {
  // Comes first, so the press is judged by this step's flags and not the last step's.
  look();
  if (truth(active) && !truth(reading_reviews) && truth(colliding) && upPressed()) tryEnter();
}

void HubDoor::tryEnter() {
  if (truth(locked))
    refuse();
  else
    startRide();
}

// Starts the wobble afresh: ev_end_step then counts the limiter down from 20 while timer counts
// up. Pressing again restarts the swing but does not stack a second sound on one still playing.
void HubDoor::refuse() {
  lock_shake_limiter = 20;
  timer = 0;
  if (!audio_is_playing(sndMirvoLootBoxLocked)) audio_play_sound(sndMirvoLootBoxLocked, 0, false);
}

void HubDoor::startRide() {
  riding = 1;
  // Barring the pause also quiets every other door, so one press never rides two.
  global.noPause = 1;
  global.noRestart = 1;
  image_index = 1;
  // The ride runs on its alarms, so it goes on even if no fade comes back here.
  auto* f = instance_create<objMirvoMusicFadeTransition>(0, 0);
  if (f && entersStage()) f->bubble_transition = 0;
  alarm[0] = kRideShut;
}

// Each alarm sets the next, so setting alarm 0 is enough to run the whole ride. The elevator joins
// the chain the same way.
void HubDoor::ev_alarm(int n) {
  if (n == 0) {
    image_index = 0;
    alarm[1] = kRideWipe;
  } else if (n == 1) {
    instance_create<objMirvoLobbyBubbleTransitionOut>(x, y);
    alarm[2] = kRideChange;
  } else if (n == 2) {
    // Over here unless the room changes; a door that cannot go listens again.
    riding = 0;
    // With riding still set, ev_end_step would freeze and fade the players again after arrive had
    // restored them.
    arrive();
  }
}

void HubDoor::arrive() {
  // Both bars come off before the room is checked, so a door that stays put leaves pause and
  // restart usable.
  global.noPause = 0;
  global.noRestart = 0;
  if (!doors::roomUsable(room_id)) {
    show_debug_message("door in " + room_get_name(room) + " names no room; staying");
    doors::restoreHubPlayers();
    return;
  }
  // Only -1 in both means no spot is given, and the hub players are destroyed instead of moved.
  // With 200 and -1 they would be put at (200, -1).
  if (req(spawn_x, -1) && req(spawn_y, -1))
    doors::destroyHubPlayers();
  else
    doors::withHubPlayers([this](objPlayer& p) {
      p.x = spawn_x;
      p.y = spawn_y;
    });
  doors::goToRoom(room_id);
}

void HubDoor::ev_end_step() {
  // Set again on each step of the ride, after the step events have run.
  if (truth(riding))
    doors::withHubPlayers([](objPlayer& p) {
      p.frozen = 1;
      p.sprite_index = sprPlayerRunning;
      p.image_speed = 0.4;
      doors::fadeHubPlayer(p);
    });
  arrow_image_index += 0.3;
  // Without contact the arrow keeps its last place, which does not show because ev_draw needs
  // colliding too. Only the first hub player is followed.
  if (truth(colliding))
    if (objPlayer* p = doors::firstHubPlayer()) {
      arrow_x = p->x;
      arrow_y = p->y - 16;
    }
  if (lock_shake_limiter > 0) {
    timer += 1;
    lock_shake_limiter -= 1;
  }
  // Timer turns the sine and the limiter shrinks the swing. The first step after a refusal has
  // timer 1 and limiter 19, so dsin(40) * 19 is about 12.2 degrees. A full swing takes 360 / 40 =
  // 9 steps, and a limiter of 0 leaves the lock straight.
  lock_angle = dsin(40 * timer) * lock_shake_limiter;
  // A full fade in or out takes 10 steps; turning back halfway carries on from the alpha reached.
  panel_alpha = clamp(panel_alpha + (truth(colliding) ? 0.1 : -0.1), 0, 1);
}

void HubDoor::ev_draw() {
  if (!scrInView(*this, 128)) return;
  bool shut = truth(locked);
  draw_sprite_ext(sprite_index, image_index, x, y, image_xscale, image_yscale, image_angle,
                  shut ? kGrey : image_blend, image_alpha);
  // The right and bottom edges are the last pixels covered, hence the + 1: edges 100 and 131 span
  // 32 pixels with their centre at 116.
  if (shut)
    draw_sprite_ext(sprMirvoLootBoxLock, 0, (bbox_left() + bbox_right() + 1) / 2.0,
                    (bbox_top() + bbox_bottom() + 1) / 2.0, 1, 1, lock_angle, c_white, 1);
  // The same conditions under which ev_step takes the press, so the prompt shows only when up
  // would do something.
  if (truth(colliding) && truth(active) && !truth(reading_reviews))
    draw_sprite(sprMirvoPressUpArrow, arrow_image_index, arrow_x, arrow_y);
}

// Draw End runs after the normal draw events, which keeps the panel above instances drawn there.
void HubDoor::ev_draw_end() { drawPanel(); }

std::vector<HubDoor::PanelRow> HubDoor::panelRows() const {
  if (tag_text.empty()) return {};
  return {{text(tag_text, fLobbySmall)}};
}

// The panel stands over the door, 8 pixels above its top, sized to its rows.
// Icons are drawn at half size: the hub's view is doubled on screen.
void HubDoor::drawPanel() const {
  // Works in two passes: the first measures each row, the second draws. The box and the centring
  // of a row need the widths before anything can be placed.
  if (panel_alpha <= 0) return;
  std::vector<PanelRow> rows = panelRows();
  if (rows.empty()) return;
  constexpr double pad = 5, gap = 3, rowGap = 2, iconScale = 0.5;
  // Headless the fonts are still set as drawing leaves them, but nothing is measured or drawn.
  const bool shows = draw_shows();
  auto itemSize = [&](const PanelItem& it, double& w, double& h) {
    if (it.sprite >= 0) {
      w = sprite_get_width(it.sprite) * iconScale;
      h = sprite_get_height(it.sprite) * iconScale;
    } else {
      // The font must be set before measuring, since the string functions use the current one.
      draw_set_font(it.font);
      w = shows ? string_width(it.text) : 0;
      h = shows ? string_height(it.text) : 0;
    }
  };
  std::vector<double> rowW(rows.size(), 0), rowH(rows.size(), 0);
  double boxW = 0, boxH = 0;
  for (size_t r = 0; r < rows.size(); ++r) {
    for (size_t i = 0; i < rows[r].size(); ++i) {
      double w, h;
      itemSize(rows[r][i], w, h);
      // Gaps go between items only: widths 10 and 20 give 10 + 3 + 20 = 33.
      rowW[r] += w + (i ? gap : 0);
      rowH[r] = max(rowH[r], h);
    }
    boxW = max(boxW, rowW[r]);
    boxH += rowH[r] + (r ? rowGap : 0);
  }
  double left, top, w = boxW + 2 * pad, h = boxH + 2 * pad;
  // Subclasses choose the corner, so the centre line is taken from the result and not from the
  // door.
  panelCorner(w, h, left, top);
  double cx = left + w / 2;
  draw_set_alpha(0.8 * panel_alpha);
  draw_set_colour(kPanelFill);
  if (shows) draw_roundrect(left, top, left + w, top + h, false);
  draw_set_alpha(panel_alpha);
  draw_set_halign(fa_left);
  draw_set_valign(fa_middle);
  double y0 = top + pad;
  for (size_t r = 0; r < rows.size(); ++r) {
    double cursor = cx - rowW[r] / 2, mid = y0 + rowH[r] / 2;
    for (const PanelItem& it : rows[r]) {
      double w, h;
      itemSize(it, w, h);
      if (it.sprite >= 0) {
        if (shows) {
          // Sprites are placed by their origin, so the scaled offset is added to put the top-left
          // corner at the cursor. An icon 32 high with its origin at 16 has h = 16 and oy = 8,
          // which lands the origin on mid.
          double ox = sprite_get_xoffset(it.sprite) * iconScale, oy = sprite_get_yoffset(it.sprite) * iconScale;
          draw_sprite_ext(it.sprite, it.frame, cursor + ox, mid - h / 2 + oy, iconScale, iconScale, 0, c_white,
                          panel_alpha);
        }
      } else {
        draw_set_font(it.font);
        scrDrawTextOutline(cursor, mid, it.text, kPanelText, kPanelFill);
      }
      cursor += w + gap;
    }
    y0 += rowH[r] + rowGap;
  }
  // Alignment and alpha carry over to whatever draws next, so they are put back; font and colour
  // stay as last set.
  draw_set_halign(fa_left);
  draw_set_valign(fa_top);
  draw_set_alpha(1);
}

// ---- stage doors -------------------------------------------------------------

void objMirvoLobbyStageDoor::ev_room_start() {
  // Room start comes after the creation code that sets the stage; a door still at -1 keeps its
  // defaults and never listens.
  if (stage < 0) return;
  stage_number = stage + 1;
  // The table's title, two of them broken over two lines for the title card.
  stage_name = stageDoorTitle(static_cast<int>(stage));
  creator_name = cellText(stagecol::kMaker, stage);
  Value first = ds_grid_get(global.stageData, stagecol::kFirstRoom, stage);
  // A cell that holds no number gives -1, the same value the door is left with when its room is
  // unusable.
  room_id = first.is_real() ? first.real() : -1;
  stage_secret_id = stageSecretIds(stage);
  // Difficulty is stored in tenths, so 75 becomes 7.5; rating is used as stored.
  difficulty = ds_grid_get(global.stageData, stagecol::kDifficulty, stage).real() / 10;
  rating = ds_grid_get(global.stageData, stagecol::kRating, stage).real();
  if (!doors::roomUsable(room_id)) {
    // Locked, the door answers up with the wobble, so a ride cannot start without a room.
    locked = 1;
    room_id = -1;
    show_debug_message("no room for stage " + whole(stage));
  }
}

bool objMirvoLobbyStageDoor::listens() const { return stage >= 0 && HubDoor::listens(); }

void objMirvoLobbyStageDoor::ev_step() {
  HubDoor::ev_step();
  // The base step may just have started a ride, and active still holds the value from before it.
  // Testing upPressed keeps up and down pressed together from opening the reviews over that ride.
  if (truth(colliding) && truth(active) && !truth(reading_reviews) && scrButtonCheckPressed(global.downButton) &&
      !upPressed())
    doors::openReviews(stage_number, stage);
  cleared = entry(global.stageCleared, stage) > 0.5;
}

void objMirvoLobbyStageDoor::ev_draw() {
  HubDoor::ev_draw();
  if (truth(cleared) && scrInView(*this, 128))
    draw_sprite_ext(sprMirvoLobbyStageDoorCleared, 0, x + 16, y - 48, 0.5, 0.5, 0, c_white, 1);
}

// No room check is needed, since ev_room_start locked the door if the room was unusable. The bars
// raised by startRide are still up when enterStage is called.
void objMirvoLobbyStageDoor::arrive() { doors::enterStage(stage, stage_name, creator_name, room_id, x, y); }

std::vector<HubDoor::PanelRow> objMirvoLobbyStageDoor::panelRows() const {
  std::vector<PanelRow> rows;
  rows.push_back({text(stage_name, fLobbySmall)});
  rows.push_back({text("By: " + creator_name, fMenuLobby6)});
  rows.push_back({text("Difficulty " + oneDecimal(difficulty) + "/10   Rating " + oneDecimal(rating) + "/10",
                       fMenuLobby6)});
  PanelRow stats{icon(sprMirvoStageClearIcons, 0), text(formatTime(entry(global.stageTime, stage)), fMenuLobby6),
                 icon(sprMirvoStageClearIcons, 1), text(whole(entry(global.stageDeath, stage)), fMenuLobby6)};
  // A stage without secrets gets no counter instead of "0/0"; with two of three found it reads
  // "2/3".
  if (!stage_secret_id.empty()) {
    int found = 0;
    for (double id : stage_secret_id) found += entry(global.secretItem, id) > 0.5;
    stats.push_back(icon(sprMirvoStageClearIcons, 2));
    stats.push_back(
        text(std::to_string(found) + "/" + std::to_string(stage_secret_id.size()), fMenuLobby6));
  }
  rows.push_back(stats);
  // Element 0 of a button is its key and element 1 its controller bind. Read on each draw, the
  // hint follows a change of mode.
  std::string key = truth(global.controllerMode) ? scrGetControllerBind(global.downButton[1])
                                                 : scrGetKeybind(global.downButton[0]);
  rows.push_back({text("[" + key + "] Reviews", fMenuLobby6)});
  return rows;
}

// ---- star and final doors ----------------------------------------------------

void StarDoor::dump_vars(VarSink& s) const {
  HubDoor::dump_vars(s);
  detail::put_fields(s, "stage, stage_name, creator_name, difficulty, zoom_dur, zoom_t, zoom_y0", stage,
                     stage_name, creator_name, difficulty, zoom_dur, zoom_t, zoom_y0);
}

void StarDoor::arrive() { doors::enterStage(stage, stage_name, creator_name, room_id, x, y); }

// Once entered, the door takes the view and zooms onto itself; the zoom ends as the wipe starts.
void StarDoor::ev_end_step() {
  HubDoor::ev_end_step();
  if (!truth(riding)) return;
  with<objMirvoLobbyTransitionBubbleOut>([](objMirvoLobbyTransitionBubbleOut& b) {
    b.sprite_index = sprMirvoStarTransition;
  });
  doors::starCamsOff();
  // Taken once, while zoom_t is still 0 and before the view is written below; later steps would
  // read the zoom's own result.
  if (req(zoom_t, 0)) zoom_y0 = view_yview[0];
  zoom_t = min(zoom_t + 1, zoom_dur);
  // Both sides shrink to three quarters, 400 to 300 and 304 to 228, so the picture is not
  // stretched.
  double w = scrMirvoEaseOutSine(zoom_t, 400, 300, zoom_dur), h = scrMirvoEaseOutSine(zoom_t, 304, 228, zoom_dur);
  view_wview[0] = w;
  view_hview[0] = h;
  // Across, the view is centred on the door from the first step; only its height eases over from
  // where it stood.
  view_xview[0] = x - w / 2;
  view_yview[0] = scrMirvoEaseOutSine(zoom_t, zoom_y0, y - h / 2, zoom_dur);
}

void StarDoor::timeAndDeaths(std::vector<PanelRow>& rows) const {
  rows.push_back({icon(sprMirvoStageClearIcons, 0), text(formatTime(entry(global.stageTime, stage)), fMenuLobby6),
                  icon(sprMirvoStageClearIcons, 1), text(whole(entry(global.stageDeath, stage)), fMenuLobby6)});
}

void objMirvoLobbyStarStageDoor::ev_step() {
  // Set before the base step, so a press is judged by the current count. Star number 0 needs 5
  // clears, number 5 needs 30.
  locked = global.totalStagesCleared < clearsNeeded(star_number);
  HubDoor::ev_step();
}

void objMirvoLobbyStarStageDoor::ev_draw() {
  HubDoor::ev_draw();
  if (!scrInView(*this, 128)) return;
  bool won = entry(global.crystalStar, star_number) > 0.5;
  // The star is faint until it has been won.
  draw_sprite_ext(sprMirvoCrystalStars, star_number, x, y - 44, 0.35, 0.35, 0, c_white, won ? 1 : 0.35);
}

std::vector<HubDoor::PanelRow> objMirvoLobbyStarStageDoor::panelRows() const {
  std::vector<PanelRow> rows;
  rows.push_back({text(stage_name, fLobbySmall)});
  if (!creator_name.empty()) rows.push_back({text("By: " + creator_name, fMenuLobby6)});
  if (truth(locked))
    rows.push_back({icon(sprMirvoLobbyStageDoorCleared, 0), text("x  " + whole(clearsNeeded(star_number)),
                                                                 fMenuLobby6)});
  else
    rows.push_back({text("Difficulty " + whole(difficulty) + "/10", fMenuLobby6)});
  timeAndDeaths(rows);
  return rows;
}

void objMirvoLobbyFinalStageDoor::ev_create() {
  StarDoor::ev_create();
  // Stays locked until ev_step finds the slots gone.
  locked = 1;
}

namespace {
int crystalStarsWon() {
  int n = 0;
  for (int i = 0; i < 6; ++i) n += entry(global.crystalStar, i) > 0.5;
  return n;
}
}  // namespace

void objMirvoLobbyFinalStageDoor::ev_step() {
  auto* slots = first<objMirvoCrystalStarSlots>();
  int hub = doors::hubPlayerKind();
  if (!slots) {
    // The slots leave only when the door opens: after their insertion, or when the Kid
    // comes back from the final stage onto the return marker.
    locked = 0;
    // holding records that this door froze the players, so they are released once and a freeze
    // from elsewhere is left alone.
    if (truth(holding)) doors::withHubPlayers([](objPlayer& p) { p.frozen = 0; });
    holding = 0;
  } else if (truth(locked) && !truth(slots->inserting) && crystalStarsWon() == 6 && hub >= 0 &&
             instance_exists(hub) && distance_to_object(*this, hub) <= 64) {
    slots->inserting = 1;
    slots->door = id;
  }
  if (slots && truth(slots->inserting)) {
    doors::withHubPlayers([](objPlayer& p) { p.frozen = 1; });
    holding = 1;
  }
  // Runs last, so a door unlocked above can be entered in the same step.
  HubDoor::ev_step();
}

void objMirvoLobbyFinalStageDoor::tryEnter() {
  if (truth(locked))
    refuse();
  else
    event_user(0);
}

void objMirvoLobbyFinalStageDoor::ev_user(int n) {
  // This event starts the ride without looking at locked; tryEnter makes that test before raising
  // it.
  if (n == 0) startRide();
}

std::vector<HubDoor::PanelRow> objMirvoLobbyFinalStageDoor::panelRows() const {
  std::vector<PanelRow> rows;
  rows.push_back({text(stage_name, fLobbySmall)});
  if (!creator_name.empty()) rows.push_back({text("By: " + creator_name, fMenuLobby6)});
  timeAndDeaths(rows);
  if (truth(locked)) rows.push_back({text("Crystal stars: " + std::to_string(crystalStarsWon()) + "/6", fMenuLobby6)});
  return rows;
}

// ---- the other doors ---------------------------------------------------------

void objMirvoLobbyMinigameDoor::ev_create() {
  HubDoor::ev_create();
  // A default only: creation code runs after this event and can name another room.
  room_id = rLobbyFloor1;
}

// Higher depths draw first, so at 1 the doors lie behind whatever stands at 0.
QLMR_REGISTER(objMirvoLobbyStageDoor, d.sprite = sprMirvoLobbyStageDoor; d.depth = 1;);
QLMR_REGISTER(objMirvoLobbyStarStageDoor, d.sprite = sprMirvoLobbyStarStageDoor; d.depth = 1;);
QLMR_REGISTER(objMirvoLobbyFinalStageDoor, d.sprite = sprMirvoLobbyFinalStageDoor; d.depth = 1;);
QLMR_REGISTER(objMirvoLobbyGrandDoor, d.sprite = sprMirvoLobbyGrandDoor; d.depth = 1;);
QLMR_REGISTER(objMirvoLobbyReceptionDoor, d.sprite = sprMirvoLobbyReceptionDoor; d.depth = 1;);
QLMR_REGISTER(objMirvoLobbyMinigameDoor, d.sprite = sprMirvoLobbyMinigameDoor; d.depth = 1;);
