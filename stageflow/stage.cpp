/*
 * Loads the table of stages into global.stageData and takes the game through the clearing and
 * leaving of a stage. initAllStageData reads the file and hands its text to stageDataLoadText,
 * which puts defaults where a room, secret or number cannot be read, so that stageSecretIds and
 * stageExitRoom can query the grid later. On a clear, createStageEndScreen puts up the result
 * screen, and scrClearStage records the stage, then either starts the all-clear effect or goes on
 * to scrExitStage, which resets the run's globals and changes to the hub floor.
 */
#include "stageflow/stage.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>

#include "assets/rooms.h"
#include "frame/globals.h"
#include "frame/links.h"
#include "frame/scripts.h"
#include "player/objPlayer.h"
#include "stageflow/objStageClearUI.h"
#include "stageflow/objTransitions.h"
#include "stageflow/objWarpStageClear.h"
#include "stageflow/shared.h"

using namespace engine;

namespace {

const char* kStageTableFile = "qlmr_stage_info.txt";

void tableMessage(const std::string& s) { show_debug_message("stage table: " + s); }

// Splits at every separator, left to right, always ending with the text after the last one.
std::vector<std::string> splitText(const std::string& text, const std::string& sep) {
  // `sep` must not be empty, or the search would never move on. Neighbouring separators give an
  // empty part between them, and an empty text gives one empty part, so the result has at least
  // one entry.
  std::vector<std::string> out;
  size_t from = 0;
  for (;;) {
    size_t at = text.find(sep, from);
    if (at == std::string::npos) break;
    out.push_back(text.substr(from, at - from));
    from = at + sep.size();
  }
  out.push_back(text.substr(from));
  return out;
}

// A decimal number and nothing else around it.
bool parseNumber(const std::string& s, double& out) {
  if (s.empty()) return false;
  const char* b = s.c_str();
  char* end = nullptr;
  // strtod sets errno but never clears it, so an old ERANGE would reject a good number.
  errno = 0;
  double v = std::strtod(b, &end);
  // Refuses text without a number ("abc"), text left over behind it ("12x") and values that are
  // not finite ("inf"). `out` is untouched then, so the caller's starting value stands.
  if (end == b || *end != '\0' || errno == ERANGE || !std::isfinite(v)) return false;
  out = v;
  return true;
}

// Room index by name; names of other kinds of asset are no room.
int roomByName(const std::string& name) { return room_get_index(name); }

bool allContestStagesCleared() {
  // With a total of 0 the answer is true. A stage past the end of the flags reads as 0, hence not
  // cleared.
  for (int i = 0; i < static_cast<int>(global.totalNumberOfStages); ++i)
    if (!truth(sf::getEntry(global.stageCleared, i))) return false;
  return true;
}

}  // namespace

// ---- stage table -------------------------------------------------------------

bool stageDataLoadText(const std::string& raw) {
  using namespace stagecol;
  double grid = ds_grid_create(kCount, kRows);
  global.stageData = grid;
  bool ok = true;
  // A damaged table tells its first faults, then how many more it has.
  FileFaults fault("stage table");

  std::string text = raw;
  if (text.size() >= 3 && static_cast<unsigned char>(text[0]) == 0xEF &&
      static_cast<unsigned char>(text[1]) == 0xBB && static_cast<unsigned char>(text[2]) == 0xBF)
    text.erase(0, 3);

  std::vector<std::string> lines = splitText(text, "\r\n");
  // A CR LF after the last line adds an empty 44th part, which counts as a fault too. A file with
  // LF only comes out as one single line.
  if (lines.size() != static_cast<size_t>(kRows)) {
    ok = false;
    std::string why = "expected 43 lines joined by CR LF, found " + std::to_string(lines.size());
    if (lines.size() < static_cast<size_t>(kRows) && text.find('\n') != std::string::npos &&
        text.find("\r\n") == std::string::npos)
      why += " (the lines end in LF only)";
    fault(why);
  }

  size_t rowsRead = 0;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (i >= static_cast<size_t>(kRows)) {
      fault("line " + std::to_string(i) + " is past the last stage and is not stored");
      continue;
    }
    ++rowsRead;
    double row = static_cast<double>(i);
    std::vector<std::string> f = splitText(lines[i], "\t");
    if (f.size() != static_cast<size_t>(kCount)) {
      ok = false;
      fault("line " + std::to_string(i) + " has " + std::to_string(f.size()) + " fields, expected 20");
      // Short lines are padded with empty fields and long ones cut, so the column indices below
      // stay valid. A padded room or number field then reports its own fault.
      f.resize(kCount);
    }
    for (int c : {kTitle, kMaker, kNote}) ds_grid_set(grid, c, row, Value(f[c]));
    for (int c : {kFirstRoom, kHubRoom}) {
      int r = roomByName(f[c]);
      if (r < 0) {
        ok = false;
        fault("line " + std::to_string(i) + " field " + std::to_string(c) + ": no room named \"" + f[c] + "\"");
      }
      ds_grid_set(grid, c, row, Value(r));
    }
    // Each row gets its own list, even for "none", so the column holds a list handle. An empty
    // field is not "none": it splits into one empty part, reported as a bad id.
    double list = ds_list_create();
    if (f[kSecrets] != "none") {
      for (const std::string& part : splitText(f[kSecrets], ",")) {
        double id = 0;
        if (!parseNumber(part, id)) {
          ok = false;
          fault("line " + std::to_string(i) + ": secret id \"" + part + "\" is not a number; left out");
          continue;
        }
        // Ids index the secret flags: whole and within an int.
        if (id < 0 || id > INT_MAX || id != std::floor(id)) {
          ok = false;
          fault("line " + std::to_string(i) + ": secret id \"" + part + "\" is no secret's number; left out");
          continue;
        }
        ds_list_add(list, Value(id));
      }
    }
    ds_grid_set(grid, kSecrets, row, Value(list));
    // The doors show the difficulty out of 100 as tenths, and the rating out of 10.
    for (int c : {kDifficulty, kRating}) {
      // A difficulty of "130" is stored as 100, a rating of "-2" as 0, and text that is no number
      // leaves v at 0.
      double v = 0, top = c == kDifficulty ? 100 : 10;
      if (!parseNumber(f[c], v)) {
        ok = false;
        fault("line " + std::to_string(i) + " field " + std::to_string(c) + ": \"" + f[c] +
                     "\" is not a number; 0 used");
      } else if (v < 0 || v > top) {
        ok = false;
        double near = clamp(v, 0, top);
        fault("line " + std::to_string(i) + " field " + std::to_string(c) + ": " + f[c] + " is outside 0 to " +
              string(top) + "; " + string(near) + " used");
        v = near;
      }
      ds_grid_set(grid, c, row, Value(v));
    }
    for (int c = kJudges; c < kCount; ++c) ds_grid_set(grid, c, row, Value(f[c]));
  }
  // Rows without a line: no rooms and no secrets rather than handles that mean something else.
  for (size_t i = rowsRead; i < static_cast<size_t>(kRows); ++i) {
    double row = static_cast<double>(i);
    ds_grid_set(grid, kFirstRoom, row, Value(-1));
    ds_grid_set(grid, kHubRoom, row, Value(-1));
    ds_grid_set(grid, kSecrets, row, Value(ds_list_create()));
  }
  return ok;
}

void initAllStageData() {
  // The engine's text reading: the data folder first, then beside the program.
  std::string text;
  double f = file_text_open_read(kStageTableFile);
  if (f < 0) {
    tableMessage(std::string("cannot read ") + kStageTableFile + "; every stage keeps empty defaults");
  } else {
    while (!file_text_eof(f)) text += file_text_readln(f);
    file_text_close(f);
  }
  // Runs even when the file could not be read, because empty text still builds the grid that later
  // lookups query.
  stageDataLoadText(text);
}

// Copies the ids out, so changing the result leaves the table alone. A stage outside the table, a
// missing grid or a cell without a list gives an empty vector.
std::vector<double> stageSecretIds(double stage) {
  std::vector<double> out;
  if (stage < 0 || stage >= stagecol::kRows || !ds_grid_exists(global.stageData)) return out;
  Value v = ds_grid_get(global.stageData, stagecol::kSecrets, stage);
  if (!v.is_real() || !ds_list_exists(v.real())) return out;
  double n = ds_list_size(v.real());
  for (double i = 0; i < n; i += 1) out.push_back(ds_list_find_value(v.real(), i).real());
  return out;
}

int stageDefaultHubRoom(double stage) {
  // The fraction is dropped, so 4.7 counts as stage 4. Numbers outside the ranges, such as 42, end
  // at the reception.
  int s = static_cast<int>(stage);
  if (s >= 0 && s <= 4) return rLobbyFloor6;
  if (s >= 5 && s <= 10) return rLobbyFloor5;
  if (s >= 11 && s <= 16) return rLobbyFloor4;
  if (s >= 17 && s <= 22) return rLobbyFloor3;
  if (s >= 23 && s <= 28) return rLobbyFloor2;
  if (s >= 29 && s <= 34) return rLobbyFloor1;
  if (s >= 35 && s <= 41) return rStarFloor;
  return rLobbyReception;
}

int stageExitRoom(double stage) {
  if (ds_grid_exists(global.stageData) && stage >= 0 && stage < stagecol::kRows) {
    Value v = ds_grid_get(global.stageData, stagecol::kHubRoom, stage);
    // Room 0 is the start-up room, never a hub floor.
    if (v.is_real() && v.real() > 0 && room_exists(static_cast<int>(v.real()))) return static_cast<int>(v.real());
  }
  int fallback = stageDefaultHubRoom(stage);
  show_debug_message("stage table names no hub room for stage " + string(stage) + "; going to " +
                     room_get_name(fallback));
  return fallback;
}

// ---- entry, clear and exit ---------------------------------------------------

void resetStageVars() {
  global.playElevatorStartSound_Kuvo = 1;
  global.turnVisible_Kuvo = 0;
  global.bossDead_Kuvo = 0;
  scrTulmoVariableInit();
  global.seed = -1;
  global.saveSeed = -1;
  global.layout = 0;
  global.saveLayout = 0;
  scrPulkoInitializeGlobals();
  scrGUKGlobals();
  global.bg_step = 0;
  global.dmod = 1;
  global.eyeTrigger = 0;
  global.theme = 0;
  global.skipFBIntro = 0;
  global.attemptTime = 0;
  global.attemptDeath = 0;
}

void createStageEndScreen() {
  // A second call while the screen is up must not create another one or restart the fade.
  if (instance_exists<objStageClearUI>()) return;
  with<objPlayer>([](objPlayer& p) { p.instance_destroy(); });
  audio_sound_gain(global.currentMusic, 0, 1500);
  auto* ui = instance_create<objStageClearUI>(0, 0);
  ui->getCurrentStageInfo();
}

void scrClearStage() {
  // Taken before the flag is set, because only the clear that completes the set may start the
  // effect. Clearing a stage again later finds both answers true and leaves through scrExitStage.
  bool before = allContestStagesCleared();
  sf::setEntry(global.stageCleared, global.stage, 1);
  bool after = allContestStagesCleared();
  if (!before && after) {
    int k = sf::objectIndex("objMirvoFB2DefeatCutsceneColorEffect");
    if (k >= 0) {
      Instance* fx = instance_create(0, 0, k);
      sf::allClearEffectStart(*fx, 400);
      if (auto* ui = first<objStageClearUI>()) fx->depth = ui->depth - 1;
      // The effect and the credits take the place of the exit's room change, but the
      // stage's gravity and controls must not follow the Kid into the hotel: a last
      // clear made upside down left him falling up out of the reception.
      if (!truth(global.grav)) sf::flipGrav();
      global.invertControls = 0;
      global.permaNumJumps = 2;
      // Skips scrExitStage, so no room change is asked for here.
      return;
    }
    // Without the all-clear effect there is no road to the credits: back to the hub.
    show_debug_message("all-clear effect missing; returning to the hub");
  }
  scrExitStage();
}

void scrExitStage() {
  // Flipped while the Kid still exists, since the next line destroys him.
  if (!truth(global.grav)) sf::flipGrav();
  with<objPlayer>([](objPlayer& p) { p.instance_destroy(); });
  with<objMirvoStageIntro>([](objMirvoStageIntro& c) { c.instance_destroy(); });
  int tracker = sf::objectIndex("objMirvoWorldTracker");
  if (tracker >= 0) with(tracker, [](Instance& t) { t.event_user(0); });
  scrStopMusic();
  audio_stop_all();
  global.invertControls = 0;
  global.autosave = 1;
  // Kept before global.stage is overwritten, as the room change below needs the old number to pick
  // the hub floor.
  global.stageFrom = global.stage;
  global.stage = 42;
  global.attemptTime = 0;
  global.attemptDeath = 0;
  global.permaNumJumps = 2;
  room_goto(stageExitRoom(global.stageFrom));
}

void scrCheckForSavedSecrets() {
  // Drops items held but not saved: saved 0 and held 1 differ, so held goes back to 0, while 1 and
  // 1 match and the item stays.
  for (int i = 0; i < static_cast<int>(global.secretItemTotal); ++i)
    if (rne(sf::getEntry(global.saveSecretItem, i), sf::getEntry(global.secretItem, i)))
      sf::setEntry(global.secretItem, i, 0);
}

bool clearScreenIsUp() {
  if (instance_exists<objStageClearUI>()) return true;
  if (auto* w = first<objWarpStageClear>()) return std::trunc(w->collided) >= 1;
  return false;
}

void scrResetStageStats() {}

void scrWarpBackToLobby() {
  if (!instance_exists<objPlayer>() && rne(global.lobbyLastX, -1) && rne(global.lobbyLastY, -1))
    instance_create<objPlayer>(0, 0);
  // A Kid created just above stands at (0, 0) only until this moves him to the remembered spot.
  with<objPlayer>([](objPlayer& p) {
    p.x = global.lobbyLastX;
    p.y = global.lobbyLastY;
  });
  // -1 means no floor is remembered. That and a room that does not exist both lead to the
  // reception.
  int to = req(global.lobbyLastFloor, -1) ? rLobbyReception : static_cast<int>(global.lobbyLastFloor);
  room_goto(room_exists(to) ? to : rLobbyReception);
}
