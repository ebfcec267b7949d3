// Saving, loading and restoring the game, and restarting it.
#include "frame/save.h"

#include <cmath>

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

// Keys 5 to 36 of the record, in the order they are added (the tower-defence keys come first).
void add_record(double m) {
  auto add = [m](const std::string& k, const Value& v) { ds_map_add(m, k, v); };
  add("death", global.death);
  add("time", global.time);
  add("timeMicro", global.timeMicro);
  for (int i = 0; i < 43; ++i) {
    add(idx("stageDeath", i), global.stageDeath[i]);
    add(idx("stageTime", i), global.stageTime[i]);
  }
  add("saveStage", global.saveStage);
  add("attemptDeath", global.attemptDeath);
  add("attemptTime", global.attemptTime);
  add("difficulty", global.difficulty);
  add("saveRoom", global.saveRoom);
  add("savePlayerX", global.savePlayerX);
  add("savePlayerY", global.savePlayerY);
  add("saveGrav", global.saveGrav);
  add("currentPlayerHat", global.currentPlayerHat);
  add("currentPlayerPet", global.currentPlayerPet);
  add("saveTotalSecretsFound", global.saveTotalSecretsFound);
  add("saveTotalStagesCleared", global.saveTotalStagesCleared);
  add("saveTotalCrystalStarsFound", global.saveTotalCrystalStarsFound);
  add("lobbyPlayerSpeedUp", global.lobbyPlayerSpeedUp);
  add("lobbyMinigameHighScore", global.lobbyMinigameHighScore);
  add("skipFBIntro", global.skipFBIntro);
  add("savePermaNumJumps", global.savePermaNumJumps);
  for (int i = 0; i < static_cast<int>(global.secretItemTotal); ++i)
    add(idx("saveSecretItem", i), global.saveSecretItem[i]);
  for (int i = 0; i < static_cast<int>(global.bossItemTotal); ++i) add(idx("saveBossItem", i), global.saveBossItem[i]);
  for (int i = 0; i <= static_cast<int>(global.totalNumberOfStages); ++i)
    add(idx("saveStageClear", i), global.saveStageCleared[i]);
  for (int i = 0; i < static_cast<int>(global.totalNumberOfCrystalStars); ++i)
    add(idx("saveCrystalStar", i), global.saveCrystalStar[i]);
  for (int i = 0; i < static_cast<int>(global.totalNumberOfHats); ++i)
    add(idx("savePlayerHat", i), global.savePlayerHat[i]);
  for (int i = 0; i < static_cast<int>(global.totalNumberOfPets); ++i)
    add(idx("savePlayerPet", i), global.savePlayerPet[i]);
  add("saveGameClear", global.saveGameClear);
  add("saveTheme", global.saveTheme);
  add("saveSeed", global.saveSeed);
  add("saveLayout", global.saveLayout);
  for (int i = 0; i < 12; ++i) add(idx("pulkoSaveProgress", i), global.pulkoSaveProgress[i]);
}

std::string check_value(double map) { return md5_string_unicode(json_encode(map) + global.md5StrAdd); }
}  // namespace

std::string frameSaveName(double slot) { return "Data\\save" + std::to_string(static_cast<long long>(slot)); }

double frameMapNumber(double map, const std::string& key, double def) {
  Value v = ds_map_find_value(map, key);
  if (!v.is_real() || !std::isfinite(v.real())) return def;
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
std::string g_notice;
int g_notice_steps = 0;
bool g_save_failing = false;  // the last save failed: the player has been told
}  // namespace

long frameSavesWritten() { return g_saves_written; }

const std::string& frameSaveNotice() { return g_notice; }

void frameSaveFailed(const std::string& why) {
  if (g_save_failing) return;
  show_debug_message("saving fails (" + why + "); the player is told, and every save tries again");
  g_save_failing = true;
  g_notice = "Progress not saved: " + why;
  g_notice_steps = kNoticeSteps;
}

void frameSaveWorked() {
  if (!g_save_failing) return;
  show_debug_message("saving works again");
  g_save_failing = false;
  g_notice = "Saving works again";
  g_notice_steps = kNoticeSteps;
}

void frameResetSaveNotice() {
  g_save_failing = false;
  g_notice.clear();
  g_notice_steps = 0;
}

void frameSaveNoticeStep() {
  if (g_notice_steps > 0 && --g_notice_steps == 0) g_notice.clear();
}

void frameDrawSaveNotice() {
  if (g_notice.empty()) return;
  draw_set_font(fDefault12);
  draw_set_halign(fa_left);
  draw_set_valign(fa_top);
  double w = string_width(g_notice) + 16, h = string_height(g_notice) + 8;
  draw_set_alpha(0.75);
  draw_set_colour(c_black);
  draw_rectangle(8, 8, 8 + w, 8 + h, false);
  draw_set_alpha(1);
  draw_set_colour(g_save_failing ? make_colour_rgb(255, 200, 64) : c_white);
  draw_text(16, 12, g_notice);
  draw_set_colour(c_white);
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
  std::string path = data_path(frameSaveName(global.savenum));
  // A failed write leaves the old file as it was; the next save tries again.
  std::string why;
  bool saved = write_file_atomic(path, frameSaveText(), &why);
  ++g_saves_written;
  if (saved)
    frameSaveWorked();
  else
    frameSaveFailed(why);
}

// ---- Loading -------------------------------------------------------------------------------------

double frameDecodeSaveMap(const std::string& text) {
  double m = json_decode(base64_decode(text));
  if (m < 0 || !ds_map_exists(m)) return -1;
  return m;
}

bool frameLoadSaveText(const std::string& text) {
  double map = frameDecodeSaveMap(text);
  if (map < 0) return false;
  // Read into a copy; the live state changes only once the whole file has passed.
  // A key that is missing or holds no number leaves its value as it was, but for the
  // three counters that the record gained late, which read as 0.
  GlobalsFrame g = global;
  auto num = [map](const std::string& k, double& out) { out = frameMapNumber(map, k, out); };
  // Numbers later used as an index, a direction or a clock count: out of range they count as missing.
  auto ranged = [&num](const std::string& k, double& out, bool (*ok)(double)) {
    double was = out;
    num(k, out);
    if (ok(out)) return;
    show_debug_message("save: " + k + " = " + string(out) + " is out of range; keeping " + string(was));
    out = was;
  };
  num("death", g.death);
  num("time", g.time);
  ranged("timeMicro", g.timeMicro, [](double v) { return std::fabs(v) < 1e15; });
  for (int i = 0; i < 43; ++i) {
    num(idx("stageDeath", i), g.stageDeath[i]);
    num(idx("stageTime", i), g.stageTime[i]);
  }
  ranged("saveStage", g.saveStage, [](double v) { return v >= 0 && v <= 42 && v == std::floor(v); });
  g.attemptDeath = frameMapNumber(map, "attemptDeath", 0);
  g.attemptTime = frameMapNumber(map, "attemptTime", 0);
  num("difficulty", g.difficulty);
  bool valid = true;
  Value r = ds_map_find_value(map, "saveRoom");
  if (!r.is_string()) {
    valid = false;
  } else {
    g.saveRoom = r.str();
    int ri = room_get_index(g.saveRoom);
    if (ri < 0 || !room_exists(ri)) valid = false;
  }
  num("savePlayerX", g.savePlayerX);
  num("savePlayerY", g.savePlayerY);
  ranged("saveGrav", g.saveGrav, [](double v) { return v == 1 || v == -1; });
  num("currentPlayerHat", g.currentPlayerHat);
  num("currentPlayerPet", g.currentPlayerPet);
  num("saveTotalSecretsFound", g.saveTotalSecretsFound);
  num("saveTotalStagesCleared", g.saveTotalStagesCleared);
  num("saveTotalCrystalStarsFound", g.saveTotalCrystalStarsFound);
  num("lobbyPlayerSpeedUp", g.lobbyPlayerSpeedUp);
  num("lobbyMinigameHighScore", g.lobbyMinigameHighScore);
  g.skipFBIntro = frameMapNumber(map, "skipFBIntro", 0);
  if (!ds_map_exists_key(map, std::string("skipFBIntro")))
    show_debug_message("save: the record lacks skipFBIntro; the final fight's warm-up plays in full");
  // Older records lack the lasting jump count: they start from the normal two.
  if (!ds_map_exists_key(map, std::string("savePermaNumJumps"))) {
    g.savePermaNumJumps = 2;
    show_debug_message("save: the record lacks savePermaNumJumps; the Kid keeps two jumps");
  } else {
    num("savePermaNumJumps", g.savePermaNumJumps);
  }
  for (int i = 0; i < static_cast<int>(g.secretItemTotal); ++i) num(idx("saveSecretItem", i), g.saveSecretItem[i]);
  for (int i = 0; i < static_cast<int>(g.bossItemTotal); ++i) num(idx("saveBossItem", i), g.saveBossItem[i]);
  for (int i = 0; i <= static_cast<int>(g.totalNumberOfStages); ++i)
    num(idx("saveStageClear", i), g.saveStageCleared[i]);
  for (int i = 0; i < static_cast<int>(g.totalNumberOfCrystalStars); ++i)
    num(idx("saveCrystalStar", i), g.saveCrystalStar[i]);
  for (int i = 0; i < static_cast<int>(g.totalNumberOfHats); ++i) num(idx("savePlayerHat", i), g.savePlayerHat[i]);
  for (int i = 0; i < static_cast<int>(g.totalNumberOfPets); ++i) num(idx("savePlayerPet", i), g.savePlayerPet[i]);
  num("saveGameClear", g.saveGameClear);
  num("saveTheme", g.saveTheme);
  num("saveSeed", g.saveSeed);
  num("saveLayout", g.saveLayout);
  // The gravity stage's progress came late to the record: a record without it reads it as 0.
  bool noPulko = false;
  for (int i = 0; i < 12; ++i) {
    const std::string k = idx("pulkoSaveProgress", i);
    if (ds_map_exists_key(map, k)) {
      num(k, g.pulkoSaveProgress[i]);
    } else {
      g.pulkoSaveProgress[i] = 0;
      noPulko = true;
    }
  }
  if (noPulko) show_debug_message("save: the record lacks pulkoSaveProgress; that progress reads as 0");
  Value stored = ds_map_find_value(map, "mapMd5");
  std::string want = stored.is_string() ? stored.str() : std::string();
  ds_map_delete(map, "mapMd5");
  if (want != check_value(map)) {
    valid = false;
    show_debug_message("md5 doesn't match");
  }
  if (valid) {
    static_cast<GlobalsFrame&>(global) = g;
    scrMirvoLoadGame(map);
  }
  ds_map_destroy(map);
  return valid;
}

void scrLoadGame(bool load_file) {
  if (load_file) {
    std::string text;
    read_file(data_path(frameSaveName(global.savenum)), text);
    // The file is one line; anything after its first line end is not part of the record.
    size_t eol = text.find_first_of("\r\n");
    if (eol != std::string::npos) text.resize(eol);
    if (!frameLoadSaveText(text)) {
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
