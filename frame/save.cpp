// Saving, loading and restoring the game, and restarting it.
#include "frame/save.h"

#include <cmath>
#include <filesystem>
#include <system_error>

#include "assets/ids/frame.h"
#include "frame/globals.h"
#include "frame/links.h"
#include "frame/scripts.h"
#include "player/objPlayer.h"

using namespace engine;

namespace {
std::string idx(const char* key, int i) { return std::string(key) + "[" + std::to_string(i) + "]"; }

bool in_room(const char* name) {
  int r = frameRoom(name);
  return r >= 0 && room == r;
}

int count_true(const std::vector<double>& v, int n) {
  int c = 0;
  for (int i = 0; i < n && i < static_cast<int>(v.size()); ++i)
    if (truth(v[i])) ++c;
  return c;
}

// Upper ends far past any real play: a billion deaths, a century of seconds, rooms
// a thousand screens wide.
constexpr double kMaxCount = 1e9, kMaxSeconds = 3.2e9, kMaxCoordinate = 1e6;

// The record's numbers: each key, the numbers it may hold, and where it lives in the
// globals. The tower-defence stage writes its own keys; they are read here all the same.
struct KeyField {
  SaveKeyRange range;
  double& (*at)(GlobalsFrame&, int);
  int index;
  bool tower = false;
};

const std::vector<KeyField>& key_fields() {
  static const std::vector<KeyField> fields = [] {
    const GlobalsFrame fresh;  // a new game's sizes and start values
    std::vector<KeyField> f;
    using At = double& (*)(GlobalsFrame&, int);
    auto one = [&f](const char* key, double lo, double hi, bool whole, double start, At at) {
      f.push_back({{key, lo, hi, whole, start}, at, 0});
    };
    auto rows = [&f](const char* key, int n, double lo, double hi, bool whole, At at) {
      for (int i = 0; i < n; ++i) f.push_back({{idx(key, i), lo, hi, whole, 0}, at, i});
    };
    auto count = [&one](const char* key, At at) { one(key, 0, kMaxCount, true, 0, at); };
    auto flags = [&rows](const char* key, double n, At at) {
      rows(key, static_cast<int>(n), 0, 1, false, at);
    };
    using G = GlobalsFrame;
    count("death", [](G& g, int) -> double& { return g.death; });
    one("time", 0, kMaxSeconds, false, 0, [](G& g, int) -> double& { return g.time; });
    // Microseconds not yet counted into the time: under a second, but older files held more.
    one("timeMicro", -1e15, 1e15, false, 0, [](G& g, int) -> double& { return g.timeMicro; });
    rows("stageDeath", 43, 0, kMaxCount, true, [](G& g, int i) -> double& { return g.stageDeath[i]; });
    rows("stageTime", 43, 0, kMaxSeconds, false, [](G& g, int i) -> double& { return g.stageTime[i]; });
    one("saveStage", 0, 42, true, fresh.saveStage, [](G& g, int) -> double& { return g.saveStage; });
    count("attemptDeath", [](G& g, int) -> double& { return g.attemptDeath; });
    one("attemptTime", 0, kMaxSeconds, false, 0, [](G& g, int) -> double& { return g.attemptTime; });
    one("difficulty", 0, 3, true, 0, [](G& g, int) -> double& { return g.difficulty; });
    one("savePlayerX", -kMaxCoordinate, kMaxCoordinate, false, 0, [](G& g, int) -> double& { return g.savePlayerX; });
    one("savePlayerY", -kMaxCoordinate, kMaxCoordinate, false, 0, [](G& g, int) -> double& { return g.savePlayerY; });
    one("saveGrav", -1, 1, true, 1, [](G& g, int) -> double& { return g.saveGrav; });
    one("currentPlayerHat", -1, fresh.totalNumberOfHats - 1, true, -1,
        [](G& g, int) -> double& { return g.currentPlayerHat; });
    one("currentPlayerPet", -1, fresh.totalNumberOfPets - 1, true, -1,
        [](G& g, int) -> double& { return g.currentPlayerPet; });
    one("saveTotalSecretsFound", 0, fresh.secretItemTotal, true, 0,
        [](G& g, int) -> double& { return g.saveTotalSecretsFound; });
    one("saveTotalStagesCleared", 0, fresh.totalNumberOfStages + 1, true, 0,
        [](G& g, int) -> double& { return g.saveTotalStagesCleared; });
    one("saveTotalCrystalStarsFound", 0, fresh.totalNumberOfCrystalStars, true, 0,
        [](G& g, int) -> double& { return g.saveTotalCrystalStarsFound; });
    one("lobbyPlayerSpeedUp", 0, 1, true, 0, [](G& g, int) -> double& { return g.lobbyPlayerSpeedUp; });
    count("lobbyMinigameHighScore", [](G& g, int) -> double& { return g.lobbyMinigameHighScore; });
    one("skipFBIntro", 0, 1, true, 0, [](G& g, int) -> double& { return g.skipFBIntro; });
    one("savePermaNumJumps", 0, 1000, true, 2, [](G& g, int) -> double& { return g.savePermaNumJumps; });
    flags("saveSecretItem", fresh.secretItemTotal, [](G& g, int i) -> double& { return g.saveSecretItem[i]; });
    flags("saveBossItem", fresh.bossItemTotal, [](G& g, int i) -> double& { return g.saveBossItem[i]; });
    flags("saveStageClear", fresh.totalNumberOfStages + 1,
          [](G& g, int i) -> double& { return g.saveStageCleared[i]; });
    flags("saveCrystalStar", fresh.totalNumberOfCrystalStars,
          [](G& g, int i) -> double& { return g.saveCrystalStar[i]; });
    flags("savePlayerHat", fresh.totalNumberOfHats, [](G& g, int i) -> double& { return g.savePlayerHat[i]; });
    flags("savePlayerPet", fresh.totalNumberOfPets, [](G& g, int i) -> double& { return g.savePlayerPet[i]; });
    one("saveGameClear", 0, 1, false, 0, [](G& g, int) -> double& { return g.saveGameClear; });
    one("saveTheme", 0, 1, true, 0, [](G& g, int) -> double& { return g.saveTheme; });
    // The random stage's generator seed (-1: none drawn yet) and its battery count.
    one("saveSeed", -1, 4294967295.0, true, -1, [](G& g, int) -> double& { return g.saveSeed; });
    one("saveLayout", 0, 99, true, 0, [](G& g, int) -> double& { return g.saveLayout; });
    rows("pulkoSaveProgress", 12, 0, kMaxCount, true, [](G& g, int i) -> double& { return g.pulkoSaveProgress[i]; });
    // The tower-defence stage's numbers (its towers are a text of their own).
    const size_t own = f.size();
    one("mirvo_remaining_health", -kMaxCount, kMaxCount, false, fresh.remaining_health,
        [](G& g, int) -> double& { return g.remaining_health; });
    one("mirvo_remaining_cash", -kMaxCount, kMaxCount, false, fresh.remaining_cash,
        [](G& g, int) -> double& { return g.remaining_cash; });
    one("mirvo_last_wave_number", 0, kMaxCount, true, fresh.last_wave_number,
        [](G& g, int) -> double& { return g.last_wave_number; });
    for (size_t i = own; i < f.size(); ++i) f[i].tower = true;
    return f;
  }();
  return fields;
}

// The record's own keys beside the tower-defence ones: the numbers and the room.
void add_record(double m) {
  for (const KeyField& f : key_fields())
    if (!f.tower) ds_map_add(m, f.range.key, f.at(global, f.index));
  ds_map_add(m, "saveRoom", global.saveRoom);
}

std::string check_value(double map) { return md5_string_unicode(json_encode(map) + global.md5StrAdd); }
}  // namespace

std::string frameSaveName(double slot) { return "Data\\save" + std::to_string(static_cast<long long>(slot)); }

double frameMapNumber(double map, const std::string& key, double def) {
  // A nested list or map is held as its id, which is no number of the record.
  Value v = ds_map_find_value(map, key);
  if (!v.is_real() || ds_map_value_kind(map, key) != DsKind::Plain || !std::isfinite(v.real())) return def;
  return v.real();
}

std::string frameSaveText() {
  double m = ds_map_create();
  scrMirvoSaveGame(m);
  add_record(m);
  ds_map_add(m, "mapMd5", check_value(m));
  std::string text = base64_encode(json_encode(m));
  ds_map_destroy(m);
  return text;
}

namespace {
long g_saves_written = 0;

// Long enough to read twice; short enough not to sit over the play.
constexpr int kNoticeSteps = 250;
std::string g_passing;  // a passing notice, shown for g_passing_steps more steps
int g_passing_steps = 0;
bool g_save_failing = false;  // the last save failed: the player has been told
std::string g_fail_why;
std::string g_off;  // why this copy does not save

// A save every step on a full disk would try (and print) every step: after a few failures
// in a row the next try waits a second, and the newest record waits with it, never older.
constexpr int kFailuresBeforeWaiting = 3;
constexpr int kRetrySteps = 50;
int g_failures_in_row = 0;
int g_retry_wait = 0;
std::string g_pending_path, g_pending_text;

void write_save(const std::string& path, const std::string& text) {
  std::string why;
  bool saved = write_file_atomic(path, text, &why);
  ++g_saves_written;
  if (saved) {
    g_failures_in_row = 0;
    g_retry_wait = 0;
    g_pending_path.clear();
    g_pending_text.clear();
    frameSaveWorked();
    return;
  }
  frameSaveFailed(why);
  if (++g_failures_in_row >= kFailuresBeforeWaiting) {
    g_retry_wait = kRetrySteps;
    g_pending_path = path;
    g_pending_text = text;
  }
}
}  // namespace

long frameSavesWritten() { return g_saves_written; }

std::string frameSaveNotice() {
  if (g_passing_steps > 0) return g_passing;
  if (!g_off.empty()) return "Saving is off: " + g_off;
  if (g_save_failing) return "Progress not saved: " + g_fail_why;
  return {};
}

void frameTellPlayer(const std::string& text) {
  g_passing = text;
  g_passing_steps = kNoticeSteps;
}

void frameSaveFailed(const std::string& why) {
  if (g_save_failing) return;
  show_debug_message("saving fails (" + why + "); the player is told, and saves try again");
  g_save_failing = true;
  g_fail_why = why;
  g_passing_steps = 0;
}

void frameSaveWorked() {
  if (!g_save_failing) return;
  show_debug_message("saving works again");
  g_save_failing = false;
  frameTellPlayer("Saving works again");
}

void frameResetSaveNotice() {
  g_save_failing = false;
  g_passing.clear();
  g_passing_steps = 0;
  g_failures_in_row = 0;
  g_retry_wait = 0;
  frameFlushSave();
}

void frameFlushSave() {
  if (g_pending_path.empty()) return;
  std::string path = std::move(g_pending_path), text = std::move(g_pending_text);
  g_pending_path.clear();
  g_pending_text.clear();
  write_save(path, text);
}

void frameSaveNoticeStep() {
  if (g_passing_steps > 0 && --g_passing_steps == 0) g_passing.clear();
  if (g_retry_wait > 0 && --g_retry_wait == 0) frameFlushSave();
}

void frameDrawSaveNotice() {
  const std::string notice = frameSaveNotice();
  if (notice.empty()) return;
  draw_set_font(fDefault12);
  draw_set_halign(fa_left);
  draw_set_valign(fa_top);
  double w = string_width(notice) + 16, h = string_height(notice) + 8;
  draw_set_alpha(0.75);
  draw_set_colour(c_black);
  draw_rectangle(8, 8, 8 + w, 8 + h, false);
  draw_set_alpha(1);
  bool trouble = g_save_failing || !g_off.empty();
  draw_set_colour(trouble ? make_colour_rgb(255, 200, 64) : c_white);
  draw_text(16, 12, notice);
  draw_set_colour(c_white);
}

// ---- The save folder's lock and the slots ---------------------------------------------------------

void frameTakeSaveLock() {
  // Held: asking again costs nothing. Not held: the start of each game tries once more,
  // so a copy whose rival has gone saves from its next game on.
  DataDirLock lock = lock_data_dir();
  if (lock == DataDirLock::Held) {
    g_off.clear();
  } else if (lock == DataDirLock::InUse) {
    g_off = "another copy of the game is using the save folder";
  } else {
    std::error_code ec;
    bool folder = std::filesystem::is_directory(data_dir() + "/qlmr2.lock", ec);
    g_off = folder ? "qlmr2.lock in the save folder is a folder" : "the save folder cannot be locked";
  }
  if (!g_off.empty()) show_debug_message("saving is off: " + g_off + " (" + data_dir() + ")");
}

const std::string& frameSavingOff() { return g_off; }

namespace {
std::string slot_label(double slot) { return "Save " + std::to_string(static_cast<long long>(slot)); }

SlotState state_at(const std::string& path) {
  namespace fs = std::filesystem;
  if (path.empty()) return SlotState::Unreadable;
  std::error_code ec;
  fs::file_status own = fs::symlink_status(path, ec);
  if (ec || !fs::exists(own)) return SlotState::Empty;
  // Where a link leads: nowhere, in a loop (both errors) or to something that is no file.
  fs::file_status target = fs::status(path, ec);
  return !ec && fs::is_regular_file(target) ? SlotState::File : SlotState::Unreadable;
}

// A save replaces its file by a rename, which would replace a pipe, a device or a link
// that leads nowhere too: those are never written over. A folder the rename refuses itself.
bool replaceable(const std::string& path) {
  namespace fs = std::filesystem;
  std::error_code ec;
  return state_at(path) != SlotState::Unreadable || fs::is_directory(fs::symlink_status(path, ec));
}
}  // namespace

SlotState frameSlotState(const std::string& name) { return state_at(data_path(name)); }

bool frameStartNewGame(double slot) {
  std::string name = frameSaveName(slot);
  SlotState state = frameSlotState(name);
  if (state == SlotState::Unreadable) {
    show_debug_message(data_path(name) + " is not a file that can be read; no new game replaces it");
    frameTellPlayer(slot_label(slot) + " cannot be read; it is left as it is");
    return false;
  }
  if (!g_off.empty()) {
    frameTellPlayer(state == SlotState::File ? "Saving is off: " + slot_label(slot) + " is not erased"
                                             : "Saving is off: this game will not be saved");
    return true;
  }
  if (state == SlotState::File) file_delete(name);
  return true;
}

void scrSaveGame(bool save_position) {
  bool kid = instance_exists<objPlayer>();
  if ((in_room("rRuvoTutorial") || in_room("rRuvoLayout")) && !kid) {
    show_debug_message("ruvo skipping save because player doesn't exist...");
    return;
  }
  if (save_position) {
    global.saveRoom = room_get_name(room);
    if (in_room("rMirvoMyStage") || (in_room("rPulkoF01") && !kid)) {
      global.savePlayerX = 0;
      global.savePlayerY = 0;
    } else if (objPlayer* p = first<objPlayer>()) {
      global.savePlayerX = p->x;
      global.savePlayerY = p->y;
    }
    // Elsewhere without a Kid there is no position to read: the last one stays.
    global.saveGrav = global.grav;
    global.saveStage = global.stage;
    with<objPlayer>([](objPlayer& p) {
      int s1 = frameObject("objElbromSaveSpecial"), s2 = frameObject("objElbromSaveSpecial2"),
          s3 = frameObject("objElbromSaveSpecial3");
      if (s1 >= 0 && place_meeting(p, p.x, p.y, s1) && rgt(global.savePlayerY, 407)) global.savePlayerY = 407;
      if (s2 >= 0 && place_meeting(p, p.x, p.y, s2) && req(global.playerV, 1)) global.saveRoom = "rPasteloft3_1";
      if (s3 >= 0 && place_meeting(p, p.x, p.y, s3) && rgt(global.savePlayerY, 535)) global.savePlayerY = 535;
    });
    with<objPlayer>([](objPlayer& p) {
      if (!place_free(p, std::floor(global.savePlayerX), global.savePlayerY)) global.savePlayerX += 1;
      if (!place_free(p, global.savePlayerX, std::floor(global.savePlayerY))) global.savePlayerY += 1;
      if (!place_free(p, std::floor(global.savePlayerX), std::floor(global.savePlayerY))) {
        global.savePlayerX += 1;
        global.savePlayerY += 1;
      }
    });
    global.savePlayerX = std::floor(global.savePlayerX);
    global.savePlayerY = std::floor(global.savePlayerY);
    for (int i = 0; i < static_cast<int>(global.secretItemTotal); ++i) global.saveSecretItem[i] = global.secretItem[i];
    for (int i = 0; i < static_cast<int>(global.bossItemTotal); ++i) global.saveBossItem[i] = global.bossItem[i];
    for (int i = 0; i < static_cast<int>(global.totalNumberOfStages); ++i)
      global.saveStageCleared[i] = global.stageCleared[i];
    for (int i = 0; i < static_cast<int>(global.totalNumberOfCrystalStars); ++i)
      global.saveCrystalStar[i] = global.crystalStar[i];
    global.saveSeed = global.seed;
    global.saveLayout = global.layout;
    global.saveGameClear = global.gameClear;
    global.saveTheme = global.theme;
    for (int i = 0; i < 12; ++i) global.pulkoSaveProgress[i] = global.pulkoProgress[i];
    global.savePermaNumJumps = global.permaNumJumps;
  }
  global.totalSecretsFound = global.saveTotalSecretsFound =
      count_true(global.saveSecretItem, static_cast<int>(global.secretItemTotal));
  global.totalStagesCleared = global.saveTotalStagesCleared =
      count_true(global.saveStageCleared, static_cast<int>(global.totalNumberOfStages) + 1);
  global.totalCrystalStarsFound = global.saveTotalCrystalStarsFound =
      count_true(global.saveCrystalStar, static_cast<int>(global.totalNumberOfCrystalStars));
  for (int i = 0; i < static_cast<int>(global.totalNumberOfHats); ++i) global.savePlayerHat[i] = global.playerHat[i];
  for (int i = 0; i < static_cast<int>(global.totalNumberOfPets); ++i) global.savePlayerPet[i] = global.playerPet[i];
  if (!g_off.empty()) {
    // What the player was just told (a new game that will not be saved) stays.
    if (g_passing_steps == 0) frameTellPlayer("Saving is off: progress not saved");
    return;
  }
  std::string path = data_path(frameSaveName(global.savenum));
  if (!replaceable(path)) {
    if (!g_save_failing) show_debug_message("not saving into " + path + ": it is not a file, and it is left as it is");
    frameSaveFailed(slot_label(global.savenum) + " is not a file");
    return;
  }
  // A failed write leaves the old file as it was; the next save tries again.
  if (g_retry_wait > 0 && g_pending_path == path) {
    g_pending_text = frameSaveText();
    return;
  }
  write_save(path, frameSaveText());
}

// ---- Loading -------------------------------------------------------------------------------------

double frameDecodeSaveMap(const std::string& text) {
  double m = json_decode(base64_decode(text));
  if (m < 0 || !ds_map_exists(m)) return -1;
  return m;
}

namespace {
// A record value as a fault line shows it: numbers as numbers, texts quoted and cut short.
std::string shown(double map, const std::string& key, const Value& v) {
  DsKind kind = ds_map_value_kind(map, key);
  if (kind == DsKind::List) return "a list";
  if (kind == DsKind::Map) return "a map";
  if (v.is_string()) return "\"" + (v.str().size() > 24 ? v.str().substr(0, 24) + "..." : v.str()) + "\"";
  if (v.is_real()) return string(v.real());
  return "nothing";
}
}  // namespace

const std::vector<SaveKeyRange>& frameSaveKeyRanges() {
  static const std::vector<SaveKeyRange> ranges = [] {
    std::vector<SaveKeyRange> r;
    for (const KeyField& f : key_fields()) r.push_back(f.range);
    return r;
  }();
  return ranges;
}

bool frameLoadSaveText(const std::string& text, const std::string& file) {
  double map = frameDecodeSaveMap(text);
  if (map < 0) return false;
  bool valid = true;
  Value saved_room = ds_map_find_value(map, "saveRoom");
  if (!saved_room.is_string()) {
    valid = false;
  } else {
    int ri = room_get_index(saved_room.str());
    if (ri < 0 || !room_exists(ri)) valid = false;
  }
  Value stored = ds_map_find_value(map, "mapMd5");
  std::string want = stored.is_string() ? stored.str() : std::string();
  ds_map_delete(map, "mapMd5");
  if (want != check_value(map)) {
    valid = false;
    show_debug_message("md5 doesn't match");
  }
  if (!valid) {
    ds_map_destroy(map);
    return false;
  }
  // Read into a copy; the live state changes only once the whole file has passed.
  // A key that is missing leaves its value as it was, but for the keys that the record
  // gained late, which read as a new game has them.
  GlobalsFrame g = global;
  g.saveRoom = saved_room.str();
  FileFaults fault(file, 5);
  for (const KeyField& f : key_fields()) {
    const SaveKeyRange& r = f.range;
    double& out = f.at(g, f.index);
    if (!ds_map_exists_key(map, r.key)) continue;
    Value v = ds_map_find_value(map, r.key);
    bool number = v.is_real() && ds_map_value_kind(map, r.key) == DsKind::Plain && std::isfinite(v.real());
    double x = number ? v.real() : 0;
    // Gravity is one way or the other, never between.
    bool fits = number && x >= r.lo && x <= r.hi && (!r.whole || x == std::floor(x)) &&
                (r.key != "saveGrav" || x != 0);
    if (fits) {
      out = x;
      continue;
    }
    fault(r.key + " = " + shown(map, r.key, v) + (number ? " is outside " + string(r.lo) + " to " + string(r.hi) +
                                                              (r.whole ? " (whole numbers)" : "")
                                                        : " is not a number") +
          "; the start value " + string(r.start) + " is used");
    out = r.start;
    // What reads the record after this (the tower-defence load) sees the same.
    ds_map_replace(map, r.key, r.start);
  }
  if (!ds_map_exists_key(map, std::string("attemptDeath"))) g.attemptDeath = 0;
  if (!ds_map_exists_key(map, std::string("attemptTime"))) g.attemptTime = 0;
  if (!ds_map_exists_key(map, std::string("skipFBIntro"))) {
    g.skipFBIntro = 0;
    fault("the record lacks skipFBIntro; the final fight's warm-up plays in full");
  }
  // Older records lack the lasting jump count: they start from the normal two.
  if (!ds_map_exists_key(map, std::string("savePermaNumJumps"))) {
    g.savePermaNumJumps = 2;
    fault("the record lacks savePermaNumJumps; the Kid keeps two jumps");
  }
  // The gravity stage's progress came late to the record: a record without it reads it as 0.
  bool noPulko = false;
  for (int i = 0; i < 12; ++i)
    if (!ds_map_exists_key(map, idx("pulkoSaveProgress", i))) {
      g.pulkoSaveProgress[i] = 0;
      noPulko = true;
    }
  if (noPulko) fault("the record lacks pulkoSaveProgress; that progress reads as 0");
  static_cast<GlobalsFrame&>(global) = g;
  scrMirvoLoadGame(map);
  ds_map_destroy(map);
  return true;
}

void scrLoadGame(bool load_file) {
  if (load_file) {
    std::string text;
    read_file(data_path(frameSaveName(global.savenum)), text);
    // The file is one line; anything after its first line end is not part of the record.
    size_t eol = text.find_first_of("\r\n");
    if (eol != std::string::npos) text.resize(eol);
    if (!frameLoadSaveText(text, data_path(frameSaveName(global.savenum)))) {
      show_message("Save invalid!");
      scrRestartGame();
      return;
    }
  }
  with<objPlayer>([](objPlayer& p) { p.instance_destroy(); });
  global.gameStarted = 1;
  global.noPause = 0;
  global.autosave = 0;
  global.grav = global.saveGrav;
  global.totalSecretsFound = global.saveTotalSecretsFound;
  global.totalStagesCleared = global.saveTotalStagesCleared;
  global.totalCrystalStarsFound = global.saveTotalCrystalStarsFound;
  global.stageCleared = global.saveStageCleared;
  global.crystalStar = global.saveCrystalStar;
  global.playerHat = global.savePlayerHat;
  global.playerPet = global.savePlayerPet;
  global.secretItem = global.saveSecretItem;
  global.bossItem = global.saveBossItem;
  global.gameClear = global.saveGameClear;
  global.seed = global.saveSeed;
  global.layout = global.saveLayout;
  global.theme = global.saveTheme;
  global.pulkoProgress = global.pulkoSaveProgress;
  global.stage = global.saveStage;
  int target = room_get_index(global.saveRoom);
  if (target < 0) {
    // No save point yet (the restart key before the first save): start the room again.
    show_debug_message("restore: no saved room; restarting this room");
    global.permaNumJumps = global.savePermaNumJumps;
    room_restart();
    return;
  }
  int tower = frameRoom("rMirvoMyStage");
  if (tower < 0 || target != tower) instance_create<objPlayer>(global.savePlayerX, global.savePlayerY);
  global.permaNumJumps = global.savePermaNumJumps;
  room_goto(target);
}

void scrRestartGame() {
  if (surface_exists(global.pauseSurf)) surface_free(global.pauseSurf);
  instance_activate_all();
  int theme = frameObject("objTulmoThemeController");
  if (theme >= 0) with(theme, [](Instance& i) { i.instance_destroy(); });
  application_surface_draw_enable(true);
  game_restart();
}
